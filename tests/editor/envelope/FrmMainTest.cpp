// The envelope editor window constructed offscreen on a project record over a real project
// database: start-up, rows, modes, captions, placement, the ways out.
#include "editor/envelope/TFrmMain.h"
#include "editor/envelope/TFrmAndere.h"
#include "editor/envelope/TFrmInfo.h"
#include "editor/envelope/TFrmZurueck.h"
#include "editor/envelope/THuellDialoge.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "platform/db/Statement.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "tests/editor/envelope/Huellfenster.h"
#include "tests/support/QtAusgabe.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

namespace K = Spalten::QOR_Kor_Mastdat;
// The database with the project's envelope rows; the component catalogue is under qor_main.
const QString kTemp = QStringLiteral("qor_temp");

// Works on project P1, room R1. The editor reads its rows and its option files while it is built,
// so a case stores them, and sets rec, before Oeffne. hook collects the message boxes and gives
// the prepared answers, and tmp is the program folder with the log.
class FrmMainTest : public HuellFensterTest {
protected:
    // Net and gross area get the same text. Description and U-value are left out, so such a row
    // does not pass the checked save until a case completes it.
    static TQOR_Kor_MastdatZeile Satz(const char* sPj, const char* sRaum, const char* sID, const char* sKZ,
                                      const char* sNetto = "10") {
        TQOR_Kor_MastdatZeile z = Huellsatz(sPj, sRaum, sID);
        z.sKZ_Neu = QString::fromUtf8(sKZ);
        z.sNettoflaeche = QString::fromUtf8(sNetto);
        z.sBruttoflaeche = QString::fromUtf8(sNetto);
        return z;
    }
    // Only a and b belong to the opened room. Row c shows what happens to another room of the
    // project and d what happens to another project.
    void ZweiProjekte() {
        FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{Satz("P1", "R1", "a", "WA"), Satz("P1", "R1", "b", "FA", "2"),
                                                           Satz("P1", "R2", "c", "DA"), Satz("P2", "R1", "d", "WA")});
    }
    // The indexes of the read-only columns in ascending order, so that they can be compared with a
    // fixed list.
    QList<int> NurLesen() {
        QList<int> l;
        for (int c = 0; c < iAnzFlaechenSpalten; ++c)
            if (G().colReadOnly(c))
                l << c;
        return l;
    }
};

TEST_F(FrmMainTest, OeffnetDenRaumImBearbeitungsmodus) {
    ZweiProjekte();
    TFrmMain& f = Oeffne();
    // The heading and the rows a and b; those of room R2 and project P2 stay out.
    ASSERT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(SpKZ, 1), "WA");
    EXPECT_EQ(G().cell(SpKZ, 2), "FA");
    EXPECT_EQ(G().cell(SpNr, 2), "002");
    EXPECT_EQ(G().cell(SpNetto, 2), "2,00");
    EXPECT_EQ(f.Zeilen().size(), 2);
    EXPECT_FALSE(G().picture(SpKZBild, 1).isNull());
    EXPECT_FALSE(f.Ansichtsmodus());
    EXPECT_TRUE(f.Bearbeitet());
    EXPECT_EQ(Teil<QPushButton>("PnlEdit")->text(), "Bearbeitungsmodus");
    // Compares the first 26 characters, which name the column, and leaves the rest of the help
    // text open.
    EXPECT_EQ(Teil<QLabel>("PnlStatus")->text().left(26), " Spalte KZ: Bauteilkurzzei");
    EXPECT_EQ(rec.iErgebnisFlaechen, 0);
    EXPECT_EQ(NurLesen(), QList<int>({1, 2, 5, 9, 16, 22, 29, 31, 34}));
    EXPECT_TRUE(hook->shown().isEmpty());
    // Opening marks the project, not the other one; the log lies in the program folder.
    for (const auto& z : LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}))
        EXPECT_EQ(z.sGeloescht, z.sNummer == "P1" ? "ja" : "") << z.sID.toStdString();
    EXPECT_TRUE(tmp.readFile(QStringLiteral("qor2fem.log")).contains("FormCreate durchlaufen"));

    // To view mode: the question, every column read-only, "Verlassen"; and back.
    hook->answer(platform::Answer::No);
    // The question is answered inside this call, so the answer has to be prepared before it. "No"
    // discards the data but still changes the mode.
    f.PnlEditClick();
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].text, "Wollen Sie die Daten übernehmen ?");
    EXPECT_EQ(hook->shown()[0].caption, "Sicherheitsabfrage");
    EXPECT_TRUE(f.Ansichtsmodus());
    EXPECT_EQ(NurLesen().size(), iAnzFlaechenSpalten);
    EXPECT_EQ(Teil<QPushButton>("BtnExit")->text(), "Verlassen");
    // The window is never shown here, so isVisible would be false anyway; isHidden tells whether
    // the button itself was hidden.
    EXPECT_TRUE(Teil<QPushButton>("BtnOk")->isHidden());
    EXPECT_FALSE(Teil<QPushButton>("BtnNew")->isEnabled());
    EXPECT_EQ(Teil<QPushButton>("BtnEdit")->text(), "Umschalten auf Bearb.-Modus");
    f.PnlEditClick();
    EXPECT_EQ(Teil<QPushButton>("BtnExit")->text(), "Abbrechen und schließen");
    EXPECT_EQ(Teil<QPushButton>("BtnEdit")->text(), "Umschalten auf Ansichts-Modus");
    // The same number of columns as before the change: the way back must not leave any column
    // locked.
    EXPECT_EQ(NurLesen().size(), 9);
}

// A wall of 5 m x 2,5 m with the area factor 1,25: every number column shows its value whole, the
// factor included (it explains why the wall has 15,63 m²).
TEST_F(FrmMainTest, ZahlenspaltenZeigenIhreWerteGanz) {
    // 5 · 2,5 · 1,25 = 15,625, rounded to the 15,63 given here as the area.
    TQOR_Kor_MastdatZeile z = Satz("P1", "R1", "a", "WA", "15,63");
    z.sAZ = QStringLiteral("1");
    z.sBreite = QStringLiteral("5");
    z.sHoehe = QStringLiteral("2,5");
    z.sFaktorFl = QStringLiteral("1,25");
    z.sKMittel = QStringLiteral("1,2");
    z.sTemp = QStringLiteral("-12");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{z});
    Oeffne();
    ASSERT_EQ(G().cell(SpFaktor, 1), "1,25");
    // contentWidth is asked for row 1 alone, so the heading's width does not count.
    for (int c : {SpAZ, SpBreite, SpHoehe, SpFaktor, SpBrutto, SpNetto, SpUWert, SpTemp, SpTran})
        EXPECT_GE(G().colWidth(c), G().contentWidth(c, 1, 1)) << c << ": " << G().cell(c, 1).toStdString();
}

TEST_F(FrmMainTest, SpaltenFarbenUndHinweis) {
    auto grau = Satz("P1", "R1", "g", "WA");
    // Marks the row as not relevant. It is a wall like row 1 but must turn grey instead of yellow.
    grau.sNotRel4San = QStringLiteral("1");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{Satz("P1", "R1", "a", "WA"), grau, Satz("P1", "R1", "f", "FA"),
                                                       Satz("P1", "R1", "t", "TA")});
    TFrmMain& f = Oeffne(false);
    platform::Grid& g = G();
    // Width 0 closes a column without hiding it; the identifier below is hidden through colHidden.
    const std::pair<int, int> breiten[] = {{SpArt, 0}, {SpWD, 0}, {SpNr, 30}, {SpKZ, 45}, {SpKZBild, 25},
                                           {SpBezeichnung, 180}, {SpFormel, 16}, {SpUSan, 50}, {SpFx, 0}};
    for (const auto& [c, b] : breiten)
        EXPECT_EQ(g.colWidth(c), b) << c;
    EXPECT_TRUE(g.colHidden(SpID));
    EXPECT_EQ(g.colKind(SpAbziehen), platform::ColumnKind::CheckBox);
    // Colours by code (not relevant wins), the current row navy with its cell blue.
    g.selectCell(SpKZ, 4);
    // Choosing a cell in code is no mouse click, so the click handler that sets colours, widths
    // and help text is called by hand.
    f.GrdFlaecheClick();
    // The rows in order: wall yellow, irrelevant wall grey, window green, and the door navy
    // because it is current.
    EXPECT_EQ(g.cellColor(SpBezeichnung, 1), QColor(255, 255, 204));
    EXPECT_EQ(g.cellColor(SpBezeichnung, 2), QColor(229, 229, 229));
    EXPECT_EQ(g.cellColor(SpBezeichnung, 3), QColor(210, 255, 210));
    EXPECT_EQ(g.cellColor(SpBezeichnung, 4), QColor(0, 0, 128));
    EXPECT_EQ(g.cellFontColor(SpBezeichnung, 4), QColor(Qt::white));
    EXPECT_EQ(g.cellColor(SpKZ, 4), QColor(0, 0, 255));
    EXPECT_EQ(g.cellFontColor(SpKZ, 4), QColor(255, 255, 0));
    // The adjacency column widens while current.
    g.selectCell(SpGrenztAn, 1);
    f.GrdFlaecheClick();
    EXPECT_EQ(g.colWidth(SpGrenztAn), 125);
    // The description column gives up width at the same time, from 180 to 140.
    EXPECT_EQ(g.colWidth(SpBezeichnung), 140);
    // The help text stays for a column without one and goes on the eleventh mouse move.
    g.selectCell(SpBezeichnung, 1);
    f.GrdFlaecheClick();
    g.selectCell(SpFaktor, 1);
    f.GrdFlaecheClick();
    EXPECT_TRUE(g.hint().startsWith("Bezeichnung: Bauteilbezeichnung"));
    for (int i = 0; i < 10; ++i)
        emit g.mouseMoved();
    EXPECT_FALSE(g.hint().isEmpty());
    emit g.mouseMoved();
    EXPECT_TRUE(g.hint().isEmpty());
    // The insulation columns of the state: renovation here.
    f.SpaltenNachZustand();
    // In the renovation the three columns of the actual insulation are closed and those of the
    // renovation are open.
    const std::pair<int, int> zustand[] = {{SpWDIst, 0}, {SpWLSIst, 0}, {SpProzent, 0},
                                           {SpWDSan, 30}, {SpWLSSan, 45}, {SpUSan, 50}};
    for (const auto& [c, b] : zustand)
        EXPECT_EQ(g.colWidth(c), b) << c;
}

TEST_F(FrmMainTest, BauteilskizzeUndKatalogbeschreibung) {
    namespace I = Spalten::Ist_baut;
    // A small picture made in memory and encoded as PNG, because the catalogue holds the sketch as
    // the bytes of an image file.
    QImage bild(20, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    platform::db::insertRow(QStringLiteral("qor_main"), I::Tabelle,
                            {{I::Code, "T-9"}, {I::Beschreibung, "Katalogwand"}, {I::Bauteilskizze, png}});
    // Has a catalogue code but no description of its own, so the grid shows the catalogue's text.
    // The next row has both, and its own text wins.
    auto mit = Satz("P1", "R1", "a", "WA");
    mit.sBauteilbezeichnung = QStringLiteral("T-9");
    auto eigen = Satz("P1", "R1", "b", "WA");
    eigen.sBauteilbezeichnung = QStringLiteral("T-9");
    eigen.sBeschreibung = QStringLiteral("eigene Bezeichnung");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{mit, eigen, Satz("P1", "R1", "c", "FA")});
    TFrmMain& f = Oeffne();
    EXPECT_EQ(G().cell(SpBezeichnung, 1), "Katalogwand");
    EXPECT_EQ(G().cell(SpBezeichnung, 2), "eigene Bezeichnung");
    // Row 1 is current after opening and has a sketch. Row 3 has no catalogue code, and the label
    // shrinks to 1 × 1 for it.
    EXPECT_EQ(Teil<QLabel>("ImBt")->size(), QSize(110, 98));
    G().selectCell(SpKZ, 3);
    f.GrdFlaecheClick();
    EXPECT_EQ(Teil<QLabel>("ImBt")->size(), QSize(1, 1));
    const QByteArray log = tmp.readFile(QStringLiteral("qor2fem.log"));
    EXPECT_TRUE(log.contains("Parvane-Programm nicht vorhanden"));
    EXPECT_TRUE(log.contains("Verzeichnis für Alias qor_main gefunden: "));
    EXPECT_TRUE(hook->shown().isEmpty());
}

TEST_F(FrmMainTest, ProjektOhneZeilenBekommtEineLeereZeile) {
    TFrmMain& f = Oeffne();
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(SpArt, 1), "HH");
    EXPECT_EQ(G().cell(SpVolID, 1), "0000");
    EXPECT_EQ(G().cell(SpRaumID, 1), "R1");
    EXPECT_FALSE(f.Ansichtsmodus());
    // The new row exists in the editor alone; opening an empty room must not write to the
    // database.
    EXPECT_TRUE(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}).isEmpty());
}

TEST_F(FrmMainTest, TitelNachZustand) {
    for (const bool bIst : {true, false}) {
        TFrmMain& f = Oeffne(bIst);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Erfassung der Hüllflächen: 2.1 - Projekt: Projekt A, Heizkreis 1, "
                                                  "Wohnen, Variante: ") +
                                       (bIst ? "Ist-Zustand" : "Sanierung"));
    }
}

TEST_F(FrmMainTest, PlatzImBildschirmBis1920x1080) {
    // The window is 1124 × 732 and stands in the middle of the screen, of which at most 1920 ×
    // 1080 counts. For 2560 × 1440 this gives (1920 - 1124) / 2 = 398 and (1080 - 732) / 2 = 174,
    // for 1280 × 1024 it gives 78 and 146.
    const std::tuple<int, int, int, int> faelle[] = {{2560, 1440, 398, 174}, {1280, 1024, 78, 146}};
    for (const auto& [b, h, x, y] : faelle) {
        platform::setScreenSizeOverride(QSize(b, h));
        TFrmMain& f = Oeffne();
        EXPECT_EQ(f.pos(), QPoint(x, y)) << b;
    }
    // A smaller screen: the window takes the screen rather than starting off its edges.
    platform::setScreenSizeOverride(QSize(1024, 700));
    // Centred at full size the window would start at -50 and -16, since 1124 × 732 does not fit
    // into 1024 × 700.
    TFrmMain& f = Oeffne();
    EXPECT_TRUE(QRect(0, 0, 1024, 700).contains(f.frameGeometry())) << f.frameGeometry().x();
}

// A record with another interface version gives one message and no more: the editor still opens in
// edit mode.
TEST_F(FrmMainTest, AndereSchnittstelleMeldetEinmal) {
    rec.sSSTVersion = QStringLiteral("01.01.2000");
    TFrmMain& f = Oeffne();
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].caption, "Fehler");
    EXPECT_TRUE(hook->shown()[0].text.contains("01.01.2000"));
    EXPECT_FALSE(f.Ansichtsmodus());
}

TEST_F(FrmMainTest, UebernehmenUndAbbrechen) {
    ZweiProjekte();
    TFrmMain& f = Oeffne();
    // Shown so that isVisible can tell whether an answer closed the window.
    f.show();
    // The answer dialog cancelled: the window stays, the record holds 0.
    {
        // Each guard has its own block, so that its answer ends before the next dialog is due.
        platform::DialogHookGuard g([](QDialog&) -> std::optional<int> { return QDialog::Rejected; });
        f.BtnOkClick();
    }
    EXPECT_EQ(rec.iErgebnisFlaechen, 0);
    EXPECT_TRUE(f.isVisible());
    // Take over (1) with rows that fail the checks: the window stays with the hint, the record holds 1.
    {
        platform::DialogHookGuard g([](QDialog& d) -> std::optional<int> {
            // Pressing the button sets the dialog's iAuswahl to 1. Accepting alone would leave it
            // at 0, which stands for cancelled.
            static_cast<TFrmZurueck&>(d).BtnOkClick();
            return QDialog::Accepted;
        });
        f.BtnOkClick();
    }
    // The answer is kept in the record although the checks refused the save.
    EXPECT_EQ(rec.iErgebnisFlaechen, 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Teil<QLabel>("LabHinw")->text(), "-> Bitte korrigieren Sie Ihre Eingaben. ");
    ASSERT_FALSE(hook->shown().isEmpty());
    EXPECT_EQ(hook->shown()[0].caption, "Warnung");
    hook->clear();
    // Cancelling asks; "no" keeps it open, "yes" closes with 0.
    hook->answer(platform::Answer::No);
    f.BtnExitClick();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].text, "Wollen Sie wirklich abbrechen ?\n\nEs werden keine Änderungen gespeichert !\n\n");
    hook->answer(platform::Answer::Yes);
    // Set to a value other than 0, so that the 0 found after closing must have been written by the
    // closing itself.
    rec.iErgebnisFlaechen = 1;
    // Closing through the window frame asks the same question as the button, and "yes" lets it
    // happen.
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(rec.iErgebnisFlaechen, 0);
    // Nothing was deleted by cancelling.
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}).size(), 4);
}

// The choice as the editor reads it: 0 before any button, 1 for OK with the preset option, 2 for
// OK with RBZurueck, and 0 again after cancelling, even if 2 was chosen before.
TEST_F(FrmMainTest, ZurueckDialogAntworten) {
    TFrmZurueck d(nullptr);
    EXPECT_EQ(d.iAuswahl, 0);
    d.BtnOkClick();
    EXPECT_EQ(d.iAuswahl, 1);
    Kind<QRadioButton>(d, "RBZurueck")->setChecked(true);
    d.BtnOkClick();
    EXPECT_EQ(d.iAuswahl, 2);
    d.BtnExitClick();
    EXPECT_EQ(d.iAuswahl, 0);
    EXPECT_EQ(d.windowTitle(), "Auswahl der Aktion....");
}

TEST_F(FrmMainTest, SchlechteEingabenOeffnenDasFensterUndSchreibenNurMarken) {
    // No identifier, and words where numbers belong. Opening has to give the row an identifier,
    // show the unreadable numbers as empty cells and leave the stored texts alone.
    auto a = Satz("P1", "R1", "", "WA", "zwölf");
    a.sBreite = QStringLiteral("x");
    a.sDaemmstaerke = QStringLiteral("viel");
    // Quotes and a semicolon belong to the text: the look-up must take the code as a value, and it
    // must come back unchanged.
    a.sBauteilbezeichnung = QStringLiteral("ZYR\"'; DROP TABLE Ist_baut; --");
    auto b = Satz("P1", "R1", "b", "FA");
    b.sBauteilbezeichnung = QString(60, QLatin1Char('Q'));
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{a, b});
    // The length is given because the text contains zero bytes; without it the array would end at
    // the first one. The bytes 0xFF and 0xFE are not valid UTF-8, so the option must not be
    // recognised.
    tmp.writeFile(QStringLiteral("FEM_Optionen.txt"), QByteArray("\x00\xff\xfeKostenDialog\x00", 16));
    TFrmMain& f = Oeffne();
    EXPECT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(SpBreite, 1), "");
    EXPECT_EQ(G().cell(SpWDIst, 1), "");
    EXPECT_TRUE(hook->shown().isEmpty());
    EXPECT_NE(f.KostenDialog(), "1");
    // Only marks, identifiers and numbers changed.
    auto nachher = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {});
    ASSERT_EQ(nachher.size(), 2);
    EXPECT_EQ(nachher[0].sID.size(), 14);
    EXPECT_EQ(nachher[1].sLfdNr0, "002");
    // Empties the fields that opening may fill, so that the rest of each row can be compared with
    // the inserted row as a whole.
    for (auto* z : {&nachher[0], &nachher[1]}) {
        EXPECT_EQ(z->sGeloescht, "ja");
        z->sGeloescht.clear();
        z->sLfdNr0.clear();
        z->sLfdNr2.clear();
        z->sLfdNr3.clear();
    }
    // Only the first row was stored without an identifier; the second must still have its "b".
    nachher[0].sID.clear();
    EXPECT_EQ(nachher[0], a);
    EXPECT_EQ(nachher[1], b);
}

TEST_F(FrmMainTest, OptionenUndTypologie) {
    struct Fall {
        const char* sIni;     // nullptr: no file
        const char* sOptionen; // nullptr: no file
        const char* sTypologie;
        const char* sKosten;
        bool bA2;
    };
    // A missing file and a file without the key are different cases: the first gives the defaults
    // "D" and "0", the second empty texts. The action A2 is visible for the typology "NS" alone.
    const Fall faelle[] = {
        {nullptr, nullptr, "D", "0", false},
        {"[Qor]\nTypologie=NS\n", "KostenDialog=1\n", "NS", "1", true},
        {"[Qor]\nRMax=1\n", "Anderes=1\n", "", "", false},
    };
    for (const Fall& c : faelle) {
        // Removes the files of the previous pass; otherwise a case with nullptr would still find
        // them.
        QFile::remove(tmp.file(QStringLiteral("Qor_P.ini")));
        QFile::remove(tmp.file(QStringLiteral("FEM_Optionen.txt")));
        if (c.sIni)
            tmp.writeFile(QStringLiteral("Qor_P.ini"), c.sIni);
        if (c.sOptionen)
            tmp.writeFile(QStringLiteral("FEM_Optionen.txt"), c.sOptionen);
        TFrmMain& f = Oeffne();
        EXPECT_EQ(f.Typologie(), c.sTypologie);
        EXPECT_EQ(f.KostenDialog(), c.sKosten);
        EXPECT_EQ(Teil<QAction>("A2")->isVisible(), c.bA2);
    }
}

} // namespace

// For looking at the window on a real screen (QT_QPA_PLATFORM=xcb, --gtest_also_run_disabled_tests):
// a room of typical rows, the window shown modally; QOR_DIALOG=info|hiri|frage|fx|typo|zurueck
// shows that dialog over it instead.
TEST_F(FrmMainTest, DISABLED_Zeigen) {
    QList<TQOR_Kor_MastdatZeile> zeilen;
    const char* aKZ[] = {"WA", "FA", "RO", "HK", "WA", "FA", "TA", "DN", "KE", "WN", "TN", "KR", "DA", "FD"};
    const char* aHR[] = {"N", "N", "N", "N", "O", "O", "O", "", "", "W", "W", "", "S", "S"};
    // The index runs through both lists, which need 14 entries each. Every third row, from the
    // first on, gets 12,75 m² and the others 2,5 m².
    for (int i = 0; i < 14; ++i) {
        auto z = Satz("P1", "R1", "", aKZ[i], i % 3 ? "2,5" : "12,75");
        z.sHR = QString::fromLatin1(aHR[i]);
        z.sGrenztAn = QStringLiteral("Außenluft");
        z.sKMittel = QStringLiteral("1,4");
        z.sBreite = QStringLiteral("2,5");
        z.sHoehe = QStringLiteral("1");
        z.sAZ = QStringLiteral("1");
        z.sTemp = QStringLiteral("-12");
        z.sTran = QString::number(100 + i * 7);
        z.sBeschreibung = QStringLiteral("Bauteil %1").arg(QLatin1String(aKZ[i]));
        z.sAbziehen = QLatin1String(aKZ[i]) == QLatin1String("FA") ? QStringLiteral("1") : QStringLiteral("0");
        zeilen << z;
    }
    FuegeZeilenEin(kTemp, zeilen);
    rec.dRaumTemp = 20;
    rec.dAussenTempRaum = -12;
    // The variable only has to exist; an empty value also switches DIN mode on.
    rec.bDIN = qEnvironmentVariableIsSet("QOR_DIN");
    rec.dWBRZuschlag = 0.05;
    TFrmMain& f = Oeffne();
    f.SetzeLueftungGes(QStringLiteral("412"));
    f.SetzeWBRGes(QStringLiteral("55"));
    hook->answer(platform::Answer::Yes);
    // Without the variable no name matches and the editor itself is shown. "andere" is accepted as
    // well and opens its dialog with the first row.
    const QByteArray d = qgetenv("QOR_DIALOG");
    if (d == "info")
        TFrmInfo(&f, QStringLiteral("qor_main")).exec();
    else if (d == "hiri")
        TFrmHiRi(&f, QStringLiteral("qor_main")).exec();
    else if (d == "frage")
        TFrmFrage(&f).exec();
    else if (d == "fx")
        TFrmFrageFx(&f).exec();
    else if (d == "typo")
        TFrmTypo(&f).exec();
    else if (d == "zurueck")
        TFrmZurueck(&f).exec();
    else if (d == "andere") {
        TFrmAndere a(&f);
        a.ZeileEinlesen(QStringLiteral("4"), f.Zeilen().first());
        a.exec();
    }
    else
        f.exec();
}

// ---- Editing, the tick and the save through the window ------------------------------------------

namespace {

// A cell left with a new text, as the grid's editor reports it.
void Tippe(TFrmMain& f, int c, int r, const QString& s) {
    // The editor works on the current cell, so the cell is chosen first. The signal is emitted by
    // hand because no cell editor is open here that could report the change.
    Flaechengitter(f).selectCell(c, r);
    Flaechengitter(f).setCell(c, r, s);
    emit Flaechengitter(f).cellChanged(c, r);
}

// A wall facing south with a window in it, each with a typed U-value and a description.
void WandUndFenster(TFrmMain& f) {
    // A fatal check leaves only this helper, not the calling case, which goes on with its next
    // line.
    ASSERT_EQ(Flaechengitter(f).rows(), 2); // the empty room's first row
    // The whole list entry, as chosen from the list; the row is later saved with the code "WA"
    // alone.
    Tippe(f, SpKZ, 1, QStringLiteral("WA - Außenwand"));
    Tippe(f, SpHR, 1, QStringLiteral("S"));
    Tippe(f, SpBezeichnung, 1, QStringLiteral("Außenwand Süd"));
    Tippe(f, SpAZ, 1, QStringLiteral("1"));
    Tippe(f, SpBreite, 1, QStringLiteral("4"));
    Tippe(f, SpHoehe, 1, QStringLiteral("2,5"));
    Flaechengitter(f).setChecked(SpManUWert, 1, true);
    Tippe(f, SpUWert, 1, QStringLiteral("1,4"));
    TNeueZeileSchluessel k;
    k.sID = QStringLiteral("F1");
    k.sProjektID = QStringLiteral("P1");
    k.sVolumenID = QStringLiteral("0000");
    k.sHKID = QStringLiteral("HK1");
    k.sRaumID = QStringLiteral("R1");
    // Appended to the editor's rows directly. ZeigeZeilen has to follow before anything is typed,
    // because the grid has no row 2 until then. The window's orientation is left out on purpose of
    // the later check: it comes from the wall above.
    f.Zeilen().append(NeueEditorZeile(k));
    f.ZeigeZeilen();
    Tippe(f, SpKZ, 2, QStringLiteral("FA"));
    Tippe(f, SpBezeichnung, 2, QStringLiteral("Fenster"));
    Tippe(f, SpAZ, 2, QStringLiteral("1"));
    Tippe(f, SpBreite, 2, QStringLiteral("1,6"));
    Tippe(f, SpHoehe, 2, QStringLiteral("1,25"));
    Flaechengitter(f).setChecked(SpManUWert, 2, true);
    Tippe(f, SpUWert, 2, QStringLiteral("1,3"));
}

} // namespace

TEST_F(FrmMainTest, EineWandUndEinFensterInEinemTaktUndUebernommen) {
    // 20 inside and -12 outside give the 32 degrees of the losses below.
    rec.dRaumTemp = 20;
    rec.dAussenTempRaum = -12;
    TFrmMain& f = Oeffne();
    f.SetzeLueftungGes(QStringLiteral("100"));
    WandUndFenster(f);
    // The text after << is evaluated only on failure, so the first message is not read from an
    // empty list.
    ASSERT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
    EXPECT_EQ(G().cell(SpBrutto, 1), "12,50") << "4 · 2,5 with the wall's area factor 1,25";
    EXPECT_EQ(G().cell(SpBrutto, 2), "2,00") << "a window's factor is 1";
    EXPECT_EQ(G().cell(SpHR, 2), "S") << "the window takes the orientation of the row above";
    EXPECT_TRUE(G().checked(SpAbziehen, 2));

    // One tick: net areas, adjacent temperatures, losses and totals.
    {
        // A dialog raised by the tick would wait for an answer; it is rejected at once.
        platform::DialogHookGuard g([](QDialog&) -> std::optional<int> { return QDialog::Rejected; });
        f.Timer1Timer();
    }
    // The window is deducted from the wall: 12,50 - 2,00 = 10,50.
    EXPECT_EQ(G().cell(SpNetto, 1), "10,50");
    EXPECT_EQ(G().cell(SpNetto, 2), "2,00");
    EXPECT_EQ(G().cell(SpTemp, 1), "-12");
    EXPECT_EQ(G().cell(SpTran, 1), "470"); // 10,5 · 1,4 · 32 = 470,4
    EXPECT_EQ(G().cell(SpTran, 2), "83");  // 2 · 1,3 · 32 = 83,2
    // 470 + 83, the whole numbers of the rows; the exact sum of 553,6 would round to 554.
    EXPECT_EQ(Teil<QLabel>("LabTransmissionGes")->text(), "553");
    // The transmission of 553 plus the 100 set for ventilation.
    EXPECT_EQ(Teil<QLabel>("LabRHzLastGes")->text(), "653");
    EXPECT_TRUE(Teil<QLabel>("Label10")->isHidden()) << "no thermal bridges outside DIN mode";

    // Take over (1): the checked save writes the room, the window closes.
    f.show();
    {
        platform::DialogHookGuard g([](QDialog& d) -> std::optional<int> {
            static_cast<TFrmZurueck&>(d).BtnOkClick();
            return QDialog::Accepted;
        });
        f.BtnOkClick();
    }
    ASSERT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(rec.iErgebnisFlaechen, 1);
    // Read back in the order of the running number, so that the wall is element 0 and the window
    // element 1.
    const auto gespeichert = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::RaumID, QStringLiteral("R1")}}, {K::LfdNr0});
    ASSERT_EQ(gespeichert.size(), 2);
    EXPECT_EQ(gespeichert[0].sKZ_Neu, "WA");
    EXPECT_EQ(gespeichert[0].sNettoflaeche, "10,50");
    EXPECT_EQ(gespeichert[0].sTran, "470");
    EXPECT_EQ(gespeichert[0].sManUWert, "x");
    EXPECT_EQ(gespeichert[0].sLfdNr0, "001");
    EXPECT_EQ(gespeichert[1].sKZ_Neu, "FA");
    EXPECT_EQ(gespeichert[1].sAbziehen, "1");
    EXPECT_EQ(gespeichert[1].sQWert, "0,90") << "the tick completed the window's values";
    EXPECT_EQ(gespeichert[1].sGeloescht, "");
    EXPECT_EQ(gespeichert[1].sNummer, "P1");
}

TEST_F(FrmMainTest, EinFehlerBeimSpeichernLaesstFensterUndZeilenWieSie) {
    ZweiProjekte();
    const auto vorher = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {});
    TFrmMain& f = Oeffne();
    // Read after opening, because opening already writes marks and numbers. This is the state the
    // failed save has to return to; the earlier copy serves for the number of rows.
    const auto geoeffnet = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {});
    // Completes both rows so that the checks pass and the save really reaches the database.
    for (int r : {1, 2}) {
        Tippe(f, SpBezeichnung, r, QStringLiteral("geändert"));
        G().setChecked(SpManUWert, r, true);
        Tippe(f, SpUWert, r, QStringLiteral("1,1"));
        Tippe(f, SpHR, r, QStringLiteral("N"));
    }
    // The engine refuses to change the window row: the save fails after the wall was written.
    platform::db::Statement(kTemp, QStringLiteral("CREATE TRIGGER kaputt BEFORE UPDATE ON QOR_Kor_Mastdat "
                                                  "WHEN NEW.KZ_Neu = 'FA' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"))
        .exec();
    f.show();
    {
        platform::DialogHookGuard g([](QDialog& d) -> std::optional<int> {
            static_cast<TFrmZurueck&>(d).BtnOkClick();
            return QDialog::Accepted;
        });
        f.BtnOkClick();
    }
    EXPECT_TRUE(f.isVisible());
    // One message says that saving failed, the second brings the engine's error.
    ASSERT_EQ(hook->shown().size(), 2);
    EXPECT_EQ(hook->shown()[0].text, "Fehler beim Speichern in DB !");
    EXPECT_EQ(hook->shown()[0].caption, "DB-Fehler");
    EXPECT_EQ(hook->shown()[1].caption, "SQL Error");
    // The wall was written before the window was refused, so equality here means that its change
    // was taken back as well.
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}), geoeffnet) << "nothing half written";
    EXPECT_EQ(G().cell(SpBezeichnung, 1), "geändert") << "the planner's edits stay in the window";
    EXPECT_EQ(vorher.size(), geoeffnet.size());
}

TEST_F(FrmMainTest, PruefungenMeldenJedeZeileUndSpeichernNichts) {
    // Both rows lack the code. The loop below fills in the description and the U-value, so the
    // code is the one thing the checks can report.
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{Satz("P1", "R1", "a", ""), Satz("P1", "R1", "b", "")});
    TFrmMain& f = Oeffne();
    for (int r : {1, 2}) {
        Tippe(f, SpBezeichnung, r, QStringLiteral("Wand"));
        G().setChecked(SpManUWert, r, true);
        Tippe(f, SpUWert, r, QStringLiteral("1"));
    }
    const auto vorher = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {});
    EXPECT_FALSE(f.DoSpeichern(true));
    // The checks go on after the first faulty row, so the planner sees both at once.
    ASSERT_EQ(hook->shown().size(), 2);
    EXPECT_EQ(hook->shown()[0].text, "Fehlender Wert in Zeile: 1\n\nBauteil-Kennung fehlt !");
    EXPECT_EQ(hook->shown()[1].text, "Fehlender Wert in Zeile: 2\n\nBauteil-Kennung fehlt !");
    EXPECT_EQ(hook->shown()[1].caption, "Warnung");
    EXPECT_EQ(Teil<QLabel>("LabHinw")->text(), "-> Bitte korrigieren Sie Ihre Eingaben. ");
    // The cursor ends on the last row reported, in the column whose value is missing.
    EXPECT_EQ(G().currentGridRow(), 2);
    EXPECT_EQ(G().currentGridCol(), SpKZ);
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}), vorher);

    // Back to the room dimensions saves without checks; a thickness that is no number is refused.
    hook->clear();
    // Even the save without checks has to convert the thickness from centimetres to metres, which
    // fails for a word.
    Tippe(f, SpWDIst, 1, QStringLiteral("zehn"));
    EXPECT_FALSE(f.DoSpeichern(false));
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].text, "Fehler (Exception) beim Plausibilisieren der Daten.");
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}), vorher);
    Tippe(f, SpWDIst, 1, QStringLiteral("10"));
    // Succeeds although both rows still have no code: false switches the checks off. The 10 typed
    // above is stored as "0,1".
    EXPECT_TRUE(f.DoSpeichern(false));
    const auto nachher = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, QStringLiteral("a")}});
    ASSERT_EQ(nachher.size(), 1);
    EXPECT_EQ(nachher[0].sDaemmstaerke, "0,1");
    EXPECT_EQ(nachher[0].sBeschreibung, "Wand");
}

namespace {

// A window whose tick fails once the given stage is reached.
class TFrmMainMitFehler : public TFrmMain {
public:
    using TFrmMain::TFrmMain;
    // The stage to fail at, compared with the text the tick passes for each stage. It is set after
    // construction, before the tick is called.
    QString sFehlerBei;

protected:
    // Throws from inside the tick, so the exception takes the same way as an error in the
    // calculation of that stage.
    void TaktSchritt(const QString& s) override {
        if (s == sFehlerBei)
            throw std::runtime_error("Fehler im Takt");
    }
};

} // namespace

TEST_F(FrmMainTest, EinFehlerImTaktHaeltIhnAnUndNenntDenSchritt) {
    ZweiProjekte();
    // Built here instead of through Oeffne because the window has to be of the derived class. frm
    // takes ownership, and p stays for access to the stage.
    auto* p = new TFrmMainMitFehler(nullptr, &rec, QStringLiteral("qor_main"), QStringLiteral("Projekt A"),
                                    QStringLiteral("2.1"), true);
    frm.reset(p);
    p->sFehlerBei = QStringLiteral("6");
    Tippe(*p, SpBezeichnung, 2, QStringLiteral("Fenster")); // asks for a recalculation
    p->Timer1Timer();
    ASSERT_EQ(hook->shown().size(), 1);
    // The number in the message is the stage at which the tick stopped.
    EXPECT_EQ(hook->shown()[0].text, "Anwendungsfehler -6");
    EXPECT_EQ(hook->shown()[0].caption, "Fehler");
    // The tick must stay off, or the same message would come back with every interval.
    EXPECT_FALSE(p->TaktLaeuft());
    EXPECT_EQ(G().cell(SpFs, 2), "0,9") << "what the tick wrote before stays";
    EXPECT_EQ(G().cell(SpFf, 2), "") << "nothing after the failed stage";
}

TEST_F(FrmMainTest, SpeichernKnopfVervollstaendigtNummeriertUndBleibtOffen) {
    auto fd = Satz("P1", "R1", "d", "FD", "1,2");
    fd.sHR = QStringLiteral("S");
    fd.sKMittel = QStringLiteral("1,3");
    fd.sManUWert = QStringLiteral("x");
    fd.sBeschreibung = QStringLiteral("Dachfenster");
    // The values that saving has to correct: the frame share 0,95 becomes 0,7 and the conductivity
    // "0" becomes empty. Inclination, glazing value and shading are missing and get their
    // defaults.
    fd.sRahmenanteil = QStringLiteral("0,95");
    fd.sWLZ = QStringLiteral("0");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{fd, Satz("P1", "R2", "n", "DA")});
    TFrmMain& f = Oeffne();
    f.show();
    Teil<QPushButton>("BtnSave")->click();
    ASSERT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Bearbeitet());
    const auto d = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, QStringLiteral("d")}});
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].sNeigung, "45");
    EXPECT_EQ(d[0].sQWert, "0,9");
    EXPECT_EQ(d[0].sRahmenanteil, "0,7");
    EXPECT_EQ(d[0].sFC, "1,0");
    EXPECT_EQ(d[0].sWLZ, "");
    EXPECT_EQ(d[0].sLfdNr0, "001");
    // The other room keeps its row and its mark.
    const auto n = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, QStringLiteral("n")}});
    ASSERT_EQ(n.size(), 1);
    // Opening marked the rows of the whole project, but saving lifts the mark only in its own
    // room.
    EXPECT_EQ(n[0].sGeloescht, "ja");
}

// Enter and Esc with no cell editor open do nothing: no key press switches the mode or leaves the
// window, whatever the sequence, with the focus in the grid or in the comment.
TEST_F(FrmMainTest, EnterUndEscOhneZelleneditorTunNichts) {
    ZweiProjekte();
    TFrmMain& f = Oeffne();
    f.show();
    // focusWidget() needs an active window, and the keys below are sent to it.
    QApplication::setActiveWindow(&f);
    const Qt::Key aTasten[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter};
    for (QWidget* pFokus : {static_cast<QWidget*>(&G()), static_cast<QWidget*>(Teil<QLineEdit>("EdKomm"))}) {
        for (int n = 1; n <= 4; ++n) {
            // Three keys in n places give 3 to the power of n sequences: 3, 9, 27 and 81, together
            // 120 for each of the two starting widgets.
            int iFolgen = 1;
            for (int k = 0; k < n; ++k)
                iFolgen *= 3;
            for (int iFolge = 0; iFolge < iFolgen; ++iFolge) {
                // Each sequence starts from the same cell and focus, whatever the one before did.
                G().selectCell(SpBezeichnung, 1);
                pFokus->setFocus();
                QString sFolge;
                // Reads the sequence number as digits to the base 3, lowest first. For n = 2 and
                // number 5 the digits are 2 and 1: Enter, then Esc.
                for (int k = 0, m = iFolge; k < n; ++k, m /= 3) {
                    const Qt::Key t = aTasten[m % 3];
                    sFolge += QString::number(int(t)) + QLatin1Char(' ');
                    // Goes to the widget that has the focus now, so if a key moves the focus, the
                    // next one follows it as on a real keyboard.
                    QTest::keyClick(QApplication::focusWidget(), t);
                }
                SCOPED_TRACE(sFolge.toStdString());
                ASSERT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
                ASSERT_TRUE(f.isVisible());
                ASSERT_FALSE(f.Ansichtsmodus());
                ASSERT_FALSE(G().isEditing());
            }
        }
    }
    // The mode button is still there for the mouse (and Space), with the question.
    hook->answer(platform::Answer::No);
    Teil<QPushButton>("BtnEdit")->click();
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].text, "Wollen Sie die Daten übernehmen ?");
    EXPECT_TRUE(f.Ansichtsmodus());
}

// Leaving the edit mode with "Ja" runs the save button's steps: the defaults (shape number, an
// actual-state conductivity "0" emptied, a window's shading), the numbering, the checked save.
TEST_F(FrmMainTest, AnsichtsmodusMitJaSpeichertWieDerSpeichernKnopf) {
    TFrmMain& f = Oeffne();
    ASSERT_EQ(f.Zeilen().size(), 1) << "an empty room starts with one row";
    Tippe(f, SpKZ, 1, QStringLiteral("KR"));
    Tippe(f, SpWLSIst, 1, QStringLiteral("0"));
    // Noted before saving, since the identifier is the way to find the new row in the database.
    const QString sID = f.Zeilen()[0].Text(SpID);
    // Empty before the save, so the "1" stored later must come from the defaults that the save
    // fills in.
    ASSERT_EQ(f.Zeilen()[0].Text(SpFormelNr), "");
    hook->answer(platform::Answer::Yes);
    f.PnlEditClick();
    // The question is the single message; a second one would be a refusal by the checks.
    ASSERT_EQ(hook->shown().size(), 1) << hook->shown().last().text.toStdString();
    EXPECT_TRUE(f.Ansichtsmodus());
    EXPECT_FALSE(f.Bearbeitet()) << "saved: closing asks nothing more";
    const auto d = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, sID}});
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].sKZ_Neu, "KR");
    EXPECT_EQ(d[0].sFormel, "1");
    EXPECT_EQ(d[0].sWLZ, "");
    EXPECT_EQ(d[0].sLfdNr0, "001");
}

// A window larger than its wall is not deducted (the rule for the numbers), but the checked save
// names both rows in a hint; the rows are saved all the same.
TEST_F(FrmMainTest, FensterGroesserAlsSeineWandGibtEinenHinweis) {
    // Again 32 degrees between inside and outside.
    rec.dRaumTemp = 20;
    rec.dAussenTempRaum = -12;
    auto wa = Satz("P1", "R1", "w", "WA", "15,63");
    auto fa = Satz("P1", "R1", "f", "FA", "24");
    // The same orientation and adjacency for both, so that the window belongs to this wall, and
    // complete values, so that the checks have nothing else to report.
    for (TQOR_Kor_MastdatZeile* z : {&wa, &fa}) {
        z->sHR = QStringLiteral("S");
        z->sKMittel = QStringLiteral("1");
        z->sManUWert = QStringLiteral("x");
        z->sGrenztAn = QStringLiteral("Außenluft");
        z->sAZ = QStringLiteral("1");
    }
    wa.sBeschreibung = QStringLiteral("Außenwand");
    fa.sBeschreibung = QStringLiteral("Fenster");
    // Asks for the deduction; without this mark the size of the window would not matter.
    fa.sAbziehen = QStringLiteral("1");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{wa, fa});
    TFrmMain& f = Oeffne();
    f.show();
    f.Timer1Timer();
    EXPECT_EQ(G().cell(SpNetto, 1), "15,63") << "not deducted";
    EXPECT_EQ(Teil<QLabel>("LabTransmissionGes")->text(), "1268") << "(15,63 + 24) · 1 · 32";
    // The tick leaves the window undeducted in silence. The hint comes with the save, not with
    // every recalculation.
    ASSERT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
    Teil<QPushButton>("BtnSave")->click();
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].caption, "Hinweis");
    EXPECT_EQ(hook->shown()[0].text,
              "Folgende Flächen sind größer als die Fläche, von der sie abgezogen werden sollen, und werden "
              "nicht abgezogen:\n\nZeile 2 (FA, 24,00 m²) in Zeile 1 (WA, 15,63 m²)\n\nBitte prüfen Sie die Maße.");
    EXPECT_FALSE(f.Bearbeitet()) << "saved all the same";
    const auto w = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, QStringLiteral("w")}});
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].sNettoflaeche, "15,63");
    EXPECT_EQ(w[0].sGeloescht, "");

    // A window that fits says nothing.
    hook->clear();
    // Now the window fits and is deducted: 15,63 - 2 = 13,63. No tick is called before the save,
    // so the save has to bring the net area up to date itself.
    Tippe(f, SpBrutto, 2, QStringLiteral("2"));
    Teil<QPushButton>("BtnSave")->click();
    EXPECT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, QStringLiteral("w")}})[0].sNettoflaeche, "13,63");
}

// The editor's log has the lines of its look-ups and of the net areas.
TEST_F(FrmMainTest, LogNenntNachschlagenUndNettoflaechen) {
    // The component code and the volume identifier give the editor something to look up when the
    // row is chosen.
    auto wa = Satz("P1", "R1", "w", "WA");
    wa.sBauteilbezeichnung = QStringLiteral("DE.AW.01");
    wa.sVol_ID = QStringLiteral("K1");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{wa});
    TFrmMain& f = Oeffne();
    Waehle(SpBezeichnung, 1);
    // The changed gross area makes the next tick calculate the net areas again, which produces the
    // last log lines expected below.
    Tippe(f, SpBrutto, 1, QStringLiteral("12"));
    f.Timer1Timer();
    // Taken from the lines held in memory, which need not be in the file yet.
    const QString sLog = f.Bib().LogZeilen().join(QLatin1Char('\n'));
    for (const char* s : {"LeseBt", "LeseBild", "LeseKoerper", "Start NettoFlaechenBerechnung...",
                          "NettoFlaechenBerechnung durchlaufen", "Nettofläche wird neu berechnet."})
        EXPECT_TRUE(sLog.contains(QString::fromUtf8(s))) << s;
    // The file has them once the window saves its log (at the latest when it closes).
    frm.reset();
    // Read after the window is gone, so f must not be used any more here.
    EXPECT_TRUE(QString::fromUtf8(tmp.readFile(QStringLiteral("qor2fem.log"))).contains(QStringLiteral("LeseBild")));
}
