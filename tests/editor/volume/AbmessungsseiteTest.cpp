// The page "Abmessungen" in the real editor window: a room described by bodies, its volume,
// floor area and building figures, the commands, the picker and the checks.
#include "tests/editor/rooms/RaeumeFixture.h"
#include "tests/editor/volume/Koerperbeispiel.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/OffeneBox.h"

#include "editor/frame/TFrmMemo1.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/volume/Huellflaechenschreiber.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/TFrmStart.h"
#include "editor/volume/TVolumen.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace Sp = KoerperSpalte;

namespace {

class Abmessungsseite : public RaeumeTest {
protected:
    ~Abmessungsseite() override { platform::db::injectFailureAfter(-1); }

    TVolumen& V() { return *frm->Teil<TVolumen>(); }
    platform::Grid& G() { return *Kind<platform::Grid>(V(), "GrdVolumen"); }

    // A project with one circuit and one room, the editor open on the room's page "Abmessungen".
    void OeffneRaum(const QList<TKoerperZeile>& koerper = {}) {
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"),
                                                                          Raum(sPj, sHK1, sR1, "Wohnen")});
        if (!koerper.isEmpty()) {
            ASSERT_TRUE(SpeichereKoerperZeilen(QStringLiteral("qor_temp"), {sPj, sHK1, sR1},
                                               std::vector<TKoerperZeile>(koerper.begin(), koerper.end())));
        }
        Oeffne();
        Klicke(sR1);
        platform::activatePage(frm->TabLueftung);
    }
    TKoerperZeile Koerper(const char* sID, const char* sLfdNr, const char* sCode, std::initializer_list<const char*> masse,
                          const char* sHiRi = "N") {
        return KoerperBeispiel(sPj, sID, sLfdNr, sCode, masse, sHiRi);
    }
    // The picker answers with a click on the picture of a code (0: "Abbrechen"; -1: Escape).
    platform::DialogHookGuard Waehle(int iCode) {
        return platform::DialogHookGuard([iCode](QDialog& d) -> std::optional<int> {
            auto& p = dynamic_cast<TFrmStart&>(d);
            // Every choice starts on the first pages.
            EXPECT_EQ(Kind<QTabWidget>(p, "PC1")->currentWidget(), Kind<QWidget>(p, "TabVuF"));
            EXPECT_EQ(Kind<QTabWidget>(p, "PC2")->currentWidget(), Kind<QWidget>(p, "TabVoll"));
            if (iCode > 0)
                p.BildKlick(iCode);
            else if (iCode == 0)
                p.BtnExitClick();
            else
                p.FormKeyUp(Qt::Key_Escape);
            return p.result();
        });
    }
    std::vector<TKoerperZeile> Gespeichert() {
        return LiesKoerperZeilen(QStringLiteral("qor_temp"), {sPj, sHK1, sR1});
    }
    TRaeumeDienst& Raeume() { return frm->Dienst<TRaeumeDienst>(); }

    // Two circuits with a room each (R1 "Wohnen" in HK1, R2 "Bad" in HK2), each room described by
    // one body whose envelope rows are stored; the editor is not open yet.
    void ZweiKreise(const TKoerperZeile& k1, const TKoerperZeile& k2) {
        const QString q = QStringLiteral("qor_temp");
        FuegeZeilenEin(q, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Wohnen"),
                                                   Kreis(sPj, sHK2, "Süd"), Raum(sPj, sHK2, sR2, "Bad")});
        for (const auto& [r, k] : {std::pair{TRaumSchluessel{sPj, sHK1, sR1}, k1}, {TRaumSchluessel{sPj, sHK2, sR2}, k2}}) {
            ASSERT_TRUE(SpeichereKoerperZeilen(q, r, {k}));
            ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(q, {r, 1.25, false, 0}, {k}, {}));
        }
    }
    // Project, circuit and room of every body row and every envelope row of the project, and how
    // many rows stand under each.
    QStringList Schluessel() {
        const QString q = QStringLiteral("qor_temp");
        QMap<QString, int> n;
        for (const TQOR_VolumenZeile& z : LeseZeilen<TQOR_VolumenZeile>(q, {}, {}))
            if (!z.sID.isEmpty())
                ++n[QStringLiteral("Körper ") + z.sPjID + QLatin1Char('/') + z.sHKID + QLatin1Char('/') + z.sRaumID];
        for (const TQOR_Kor_MastdatZeile& z : LeseZeilen<TQOR_Kor_MastdatZeile>(q, {}, {}))
            ++n[QStringLiteral("Hülle ") + z.sNummer + QLatin1Char('/') + z.sHKID + QLatin1Char('/') + z.sRaumID];
        QStringList l;
        for (auto it = n.cbegin(); it != n.cend(); ++it)
            l << it.key() + QStringLiteral(": ") + QString::number(it.value());
        return l;
    }

    // Opens the room R1, changes its body's width a to 6 m without saving, leaves for the node,
    // then "Speichern und zurück".
    void VerlasseRaumUndSpeichere(const QString& sKnoten) {
        ZweiKreise(Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                   Koerper("K2", "001", "40", {"3", "2", "", "", "", "", "2,5"}, "S"));
        Oeffne();
        Klicke(sR2);
        Klicke(sR1);
        platform::activatePage(frm->TabLueftung);
        const QStringList vorher = Schluessel();
        const auto huelleR2 = LeseZeilen<TQOR_Kor_MastdatZeile>(QStringLiteral("qor_temp"), {{QStringLiteral("RaumID"), sR2}}, {});
        G().setCell(Sp::A, 1, QStringLiteral("6"));
        frm->Timer1Timer();
        Klicke(sKnoten);
        frm->BtnOkClick();
        EXPECT_EQ(rec.iSpeicherStatus, 1);
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();

        // Every row stays under its own room: as many as before, none under the other circuit or
        // under empty keys; the other room's rows as they were.
        EXPECT_EQ(Schluessel(), vorher);
        EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(QStringLiteral("qor_temp"), {{QStringLiteral("RaumID"), sR2}}, {}),
                  huelleR2);
        // The change went into the room's body, its envelope rows and its figures.
        ASSERT_EQ(Gespeichert().size(), 1u);
        EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sA), 6);
        QStringList breiten;
        for (const TQOR_Kor_MastdatZeile& z : LeseZeilen<TQOR_Kor_MastdatZeile>(
                 QStringLiteral("qor_temp"), {{QStringLiteral("HKID"), sHK1}, {QStringLiteral("RaumID"), sR1}}, {}))
            breiten << z.sBreite;
        EXPECT_TRUE(breiten.contains(QStringLiteral("6"))) << breiten.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(Satz(sHK1, sR1)->sVolumen, QStringLiteral("75,00"));

        Schliesse();
        Oeffne();
        Klicke(sR1);
        ASSERT_EQ(G().rows(), 2);
        EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 6);
        Klicke(sR2);
        ASSERT_EQ(G().rows(), 2);
        EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 3);
    }
};

// Stands for a box or dialog that took the window's activation: when it has closed, the window has
// not got its focus back yet while the key's release goes on to the parents of the control.
class FokusGehtMitDemFenster : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease)
            if (QWidget* f = QApplication::focusWidget())
                f->clearFocus();
        return false;
    }
};

} // namespace

TEST_F(Abmessungsseite, ARoomDescribedByABodyIsShownComputedSavedAndReloaded) {
    rec.iVolumenAuswahl = 0;
    OeffneRaum();
    ASSERT_EQ(G().rows(), 1);
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("40"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 1), QStringLiteral("001"));
    EXPECT_EQ(G().cell(Sp::Beschreibung, 1), QStringLiteral("Raum rechtwinklig\na=Breite\nb=Tiefe\nH=Höhe"));
    G().setCell(Sp::HiRi, 1, QStringLiteral("SO"));
    G().setCell(Sp::A, 1, QStringLiteral("4"));
    G().setCell(Sp::B, 1, QStringLiteral("5"));
    G().setCell(Sp::H, 1, QStringLiteral("2,5"));
    frm->Timer1Timer();
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QStringLiteral("50,00"));
    EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::Volumen, 1)), 50);
    EXPECT_EQ(Raeume().GrundflaecheText(), QStringLiteral("20"));
    EXPECT_EQ(Kind<QLineEdit>(V(), "EdVE")->text(), QStringLiteral("50,00"));
    EXPECT_EQ(Kind<QLineEdit>(V(), "EdAN")->text(), QStringLiteral("16,00"));
    EXPECT_EQ(Kind<QLineEdit>(V(), "EdV")->text(), QStringLiteral("38,00"));

    G().selectCell(Sp::A, 1);
    V().GrdVolumenClick();
    EXPECT_EQ(Kind<QLabel>(V(), "LabHR1")->text() + Kind<QLabel>(V(), "LabHR2")->text() + Kind<QLabel>(V(), "LabHR3")->text() + Kind<QLabel>(V(), "LabHR4")->text(),
              QStringLiteral("NONWSWSO"));
    V().BtnSaveClick();
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    ASSERT_EQ(Gespeichert().size(), 1u);
    EXPECT_EQ(Gespeichert()[0].sKoerper, QStringLiteral("40"));
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sVolumen), 50);
    EXPECT_EQ(rec.iVolumenAuswahl, 3);
    EXPECT_EQ(rec.dAN, 16);
    EXPECT_EQ(Satz(sHK1, sR1)->sVolumen, QStringLiteral("50,00"));

    // A failure while saving leaves the stored rows as they were.
    G().setCell(Sp::A, 1, QStringLiteral("6"));
    platform::db::injectFailureAfter(2);
    V().BtnSaveClick();
    platform::db::injectFailureAfter(-1);
    ASSERT_FALSE(hook.shown().isEmpty());
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sA), 4);

    Schliesse();
    Oeffne();
    Klicke(sR1);
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("40"));
    EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 4);
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QStringLiteral("50,00"));
}

TEST_F(Abmessungsseite, APickerLeftWithoutAChoiceAddsNoRowAndChangesNothing) {
    OeffneRaum({Koerper("K1", "001", "12", {"2", "1", "2,5"})});
    for (int iAntwort : {0, -1}) {
        auto w = Waehle(iAntwort);
        V().BtnNewClick();
        EXPECT_EQ(G().rows(), 2) << iAntwort;
    }
    // A chosen code is not repeated by a later Escape.
    G().selectCell(Sp::Skizze, 1);
    {
        auto w = Waehle(14);
        V().GrdVolumenClick();
    }
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("14"));
    G().selectCell(Sp::Skizze, 1);
    {
        auto w = Waehle(-1);
        V().GrdVolumenClick();
    }
    EXPECT_EQ(G().cell(Sp::Koerper, 1), QStringLiteral("14"));
    EXPECT_EQ(V().VorgemerkteKorFlaechen(), QStringList{QStringLiteral("K1")});
    EXPECT_EQ(Gespeichert()[0].sKoerper, QStringLiteral("12"));
    // A hidden picture is never chosen; the last page shown does not stay.
    V().FrmStart().BildKlick(20);
    EXPECT_EQ(V().FrmStart().iKoerper, 0);
    Kind<QTabWidget>(V().FrmStart(), "PC1")->setCurrentWidget(Kind<QWidget>(V().FrmStart(), "TabVoK"));
    G().selectCell(Sp::Skizze, 1);
    {
        auto w = Waehle(0);
        V().GrdVolumenClick();
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Abmessungsseite, ChecksStopTheSaveAndPointAtTheRow) {
    struct Fall {
        TKoerperZeile z;
        QString sText;
        int iSpalte;
    };
    const QString sFehlt = QStringLiteral("Fehlender Wert in Zeile: 2\n\n");
    const std::vector<Fall> faelle{
        {Koerper("K2", "002", "40", {"4", "", "", "", "", "", "2,5"}),
         sFehlt + QStringLiteral("Bitte prüfen Sie im Register 'Abmessungen' die vollständige Erfassung\nder "
                                 "Abmessungen für diesen Raum. \n"),
         Sp::HiRi},
        {Koerper("K2", "002", "21", {"3", "2", "1", "1", "2", "", "", "5", "0"}),
         QStringLiteral("Bitte Eingabe prüfen in Zeile: 2\n\nalpha muss zwischen 10 und 80 Grad sein!"), Sp::HiRi},
        {Koerper("K2", "002", "40", {"4", "5", "", "", "", "", "2,5"}, ""),
         sFehlt + QStringLiteral("Bitte prüfen Sie im Register 'Abmessungen' die Erfassung\nder Himmelsrichtung für "
                                 "diesen Raum. \n"),
         Sp::HiRi},
    };
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})});
    G().setRows(3);
    for (const Fall& f : faelle) {
        V().SchreibeZeile(2, f.z);
        V().SetzeZellenStatus();
        frm->Timer1Timer();
        hook.clear();
        V().BtnSaveClick();
        ASSERT_EQ(hook.shown().size(), 1u) << f.sText.toStdString();
        EXPECT_EQ(hook.shown().at(0).text, f.sText);
        EXPECT_EQ(G().currentGridRow(), 2);
        EXPECT_EQ(G().currentGridCol(), f.iSpalte);
        // Nothing was saved.
        EXPECT_EQ(Gespeichert().size(), 1u);
    }
}

TEST_F(Abmessungsseite, KeysTicksRadiosAndStoreyHeight) {
    OeffneRaum({Koerper("K1", "001", "11", {"2", "1", "2,5"}), Koerper("K2", "002", "12", {"2", "1", "2,5"}),
                Koerper("K3", "003", "40", {"4", "5", "", "", "", "", "2,5"})});
    struct Taste {
        int iSpalte;
        char cEin, cAus;
    };
    for (const Taste& t : {Taste{Sp::A, '.', ','}, Taste{Sp::A, 'a', '\r'}, Taste{Sp::A, '7', '7'},
                           Taste{Sp::Beschreibung, 'a', 'a'}, Taste{Sp::HiRi, 'N', '\r'}}) {
        QChar c = QLatin1Char(t.cEin);
        V().GrdVolumenKeyPress(t.iSpalte, c);
        EXPECT_EQ(c, QLatin1Char(t.cAus)) << t.cEin;
    }
    // A tick the user sets stays on the recess only.
    G().setChecked(Sp::Abziehen, 1, true);
    G().setChecked(Sp::Abziehen, 2, true);
    EXPECT_FALSE(G().checked(Sp::Abziehen, 1));
    EXPECT_TRUE(G().checked(Sp::Abziehen, 2));

    // A room row with an empty ceiling flag, clicked after one whose radio showed "beheizt".
    G().setCell(Sp::DeckeBeheizt, 2, QStringLiteral("1"));
    G().selectCell(Sp::A, 2);
    V().GrdVolumenClick();
    EXPECT_TRUE(Kind<QRadioButton>(V(), "RBDeckeBeh")->isChecked());
    G().selectCell(Sp::A, 3);
    V().GrdVolumenClick();
    EXPECT_EQ(G().cell(Sp::DeckeBeheizt, 3), QStringLiteral("0"));
    EXPECT_EQ(G().cell(Sp::DeckeBeheizt, 2), QStringLiteral("1"));
    Kind<QRadioButton>(V(), "RBBodenBeh")->setChecked(true);
    V().RBBodenBehClick();
    EXPECT_EQ(G().cell(Sp::BodenBeheizt, 3), QStringLiteral("1"));

    for (const auto& [sHoehe, bGut] : {std::pair{"2", true}, {"4", true}, {"1,9", false}, {"4,1", false}}) {
        hook.clear();
        rec.dGeschosshoehe = 3;
        Kind<QLineEdit>(V(), "EdGH")->setText(QString::fromUtf8(sHoehe));
        EXPECT_EQ(V().EdGHExit(), bGut) << sHoehe;
        EXPECT_EQ(rec.dGeschosshoehe, bGut ? TBib::Text2Zahl(QString::fromUtf8(sHoehe)) : 3.0) << sHoehe;
        EXPECT_EQ(hook.captions(), bGut ? QStringList() : QStringList{QStringLiteral("Wertebereichsprüfung")});
    }
}

// The floor area follows the bodies: a room without any keeps the area its record holds (an
// imported room), which the refresh and the room's next save leave as it is; with a body the area
// is the bodies', and deleting the last body sets it to 0 with the volume.
TEST_F(Abmessungsseite, ARoomWithoutBodiesKeepsItsStoredFloorArea) {
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord")});
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Wohnen");
    r.sFlaeche = QStringLiteral("7,5");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{r});
    Oeffne();
    Klicke(sR1);
    platform::activatePage(frm->TabLueftung);
    auto* flaeche = Kind<QLineEdit>(R(), "EdFlaeche");
    frm->Timer1Timer();
    EXPECT_EQ(flaeche->text(), QStringLiteral("7,5"));
    R().RaumdatenSpeichern();
    EXPECT_EQ(Satz(sHK1, sR1)->sFlaeche, QStringLiteral("7,5"));
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    G().setCell(Sp::A, 1, QStringLiteral("4"));
    G().setCell(Sp::B, 1, QStringLiteral("5"));
    frm->Timer1Timer();
    EXPECT_EQ(flaeche->text(), QStringLiteral("20"));
    hook.answer(platform::Answer::Yes);
    G().selectCell(Sp::A, 1);
    V().BtnDeleteClick();
    frm->Timer1Timer();
    EXPECT_EQ(flaeche->text(), QStringLiteral("0"));
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QString()) << "the volume 0, formatted";
}

// A click on another room reloads the body table without storing it, and a row is stored only
// complete: what the planner typed and did not store ("übernehm.") goes, and a box says so once,
// naming a row that is not complete yet. Nothing typed, or all of it stored: no box.
TEST_F(Abmessungsseite, InputLeftUnstoredForAnotherRoomIsNamedOnce) {
    const QString sHinweis = QStringLiteral(
        "Die Eingaben in der Tabelle \"Abmessungen\" des Raumes \"Wohnen\" wurden nicht gespeichert.");
    const QString sZeile2 = QStringLiteral(
        "\n\nZeile 2 ist noch nicht vollständig erfasst: eine Zeile wird erst mit allen Abmessungen gespeichert.");
    const QString sWie = QStringLiteral("\n\nGespeichert wird die Tabelle mit \"übernehm.\" oder \"Speichern und zurück\".");
    struct Fall {
        const char* sWas;
        std::function<void()> eingabe;
        const char* sUeber; // the node clicked before the other room ("": none)
        QString sBox;       // the one box of the room click ("": none)
        double dA;          // the first body's width a stored afterwards
        std::size_t nZeilen; // body rows stored afterwards
    };
    const auto nurName = [&] {
        {
            auto w = Waehle(40);
            V().BtnNewClick();
        }
        G().setCell(Sp::Beschreibung, 2, QStringLiteral("Erker"));
    };
    const Fall faelle[] = {
        {"a new row with its name only", nurName, "", sHinweis + sZeile2 + sWie, 4, 1},
        {"a new row with its name only, left for the circuit first", nurName, "HK", sHinweis + sZeile2 + sWie, 4, 1},
        {"a measure changed", [&] { G().setCell(Sp::A, 1, QStringLiteral("6")); }, "", sHinweis + sWie, 4, 1},
        {"a row looked at", [&] { G().selectCell(Sp::A, 1); V().GrdVolumenClick(); }, "", QString(), 4, 1},
        {"a measure changed and taken over",
         [&] {
             G().setCell(Sp::A, 1, QStringLiteral("6"));
             frm->Timer1Timer();
             V().BtnSaveClick();
         },
         "", QString(), 6, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        ZweiKreise(Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                   Koerper("K2", "001", "40", {"3", "2", "", "", "", "", "2,5"}, "S"));
        Oeffne();
        Klicke(sR1);
        platform::activatePage(frm->TabLueftung);
        frm->Timer1Timer();
        f.eingabe();
        frm->Timer1Timer();
        hook.clear();
        if (QLatin1String(f.sUeber) == QLatin1String("HK")) {
            Klicke(sHK1);
            EXPECT_TRUE(hook.shown().isEmpty()) << "the rows stay in the table for \"Speichern und zurück\"";
        }
        Klicke(sR2);
        EXPECT_EQ(hook.shown().size(), f.sBox.isEmpty() ? 0 : 1);
        if (!f.sBox.isEmpty()) {
            EXPECT_EQ(hook.shown().value(0).text, f.sBox);
            EXPECT_EQ(hook.shown().value(0).caption, QStringLiteral("Hinweis"));
        }
        // The other room shows its own row; the room left keeps what was stored.
        ASSERT_EQ(G().rows(), 2);
        EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 3);
        ASSERT_EQ(Gespeichert().size(), f.nZeilen);
        EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sA), f.dA);
        hook.clear();
        Klicke(sR1);
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
        Schliesse();
        // The next case starts on the same project anew.
        platform::db::runInTransaction(QStringLiteral("qor_temp"), {QStringLiteral("")}, [] {
            LoescheGefilterteZeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"), {});
            LoescheGefilterteZeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Kor_Mastdat"), {});
        });
    }
}

TEST_F(Abmessungsseite, DeleteCopyAndMoveChangeOnlyTheGridUntilSaved) {
    rec.dVolumenBerechnet = 500;
    OeffneRaum({Koerper("K0", "001", "10", {}), Koerper("K1", "002", "12", {"2", "1", "2,5"}),
                Koerper("K2", "003", "40", {"4", "5", "", "", "", "", "2,5"})});
    frm->Timer1Timer();
    EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::Volumen, 1)), 500);
    EXPECT_EQ(Kind<QLabel>(V(), "LabErg")->text(), QStringLiteral("555,00"));
    G().selectCell(Sp::A, 1);
    V().BtnDeleteClick();
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Die Zeile mit dem Gebäudevolumen darf nicht gelöscht werden!"));
    hook.clear();
    hook.answer(platform::Answer::No);
    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick();
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Wollen Sie diesen Eintrag löschen ?"));
    EXPECT_EQ(G().rows(), 4);

    // Copy of the middle row: below it, its own ID and number, open for generation.
    G().setCell(Sp::ReadOnly, 2, QStringLiteral("1"));
    G().selectCell(Sp::A, 2);
    V().BtnKoerpCopyClick();
    ASSERT_EQ(G().rows(), 5);
    EXPECT_EQ(G().currentGridRow(), 3);
    EXPECT_EQ(G().cell(Sp::Koerper, 3), QStringLiteral("12"));
    EXPECT_EQ(G().cell(Sp::ReadOnly, 3), QStringLiteral("2"));
    EXPECT_NE(G().cell(Sp::ID, 3), QStringLiteral("K1"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 3), QStringLiteral("003"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 4), QStringLiteral("004"));

    G().selectCell(Sp::A, 4);
    V().BtnHochClick();
    EXPECT_EQ(G().cell(Sp::Koerper, 3), QStringLiteral("40"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 3), QStringLiteral("003"));

    hook.clear();
    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick();
    EXPECT_EQ(G().rows(), 4);
    EXPECT_EQ(V().VorgemerkteKorFlaechen(), QStringList{QStringLiteral("K1")});
    // Not saved yet: the table keeps the deleted body.
    EXPECT_EQ(Gespeichert().size(), 3u);
}

TEST_F(Abmessungsseite, HochAndRunterMoveTheChosenBodyByItsPlaceWhateverItsNumber) {
    // Numbers a table written elsewhere can hold: equal ones, empty ones. The chosen row moves
    // whichever of its cells is current, and its cell states (which say what to empty) go with it.
    OeffneRaum({Koerper("K0", "001", "10", {}), Koerper("K1", "002", "12", {"2", "1", "2,5"}),
                Koerper("K2", "003", "40", {"4", "5", "", "", "", "", "2,5"})});
    ASSERT_EQ(G().rows(), 4);
    const std::vector<TZellenStatus> vorher = V().ZellenStatus();
    ASSERT_NE(vorher[1], vorher[2]);
    struct Fall {
        const char* sNr;
        int iSpalte;
    };
    for (const Fall& f : {Fall{"001", Sp::LfdNr}, Fall{"001", Sp::A}, Fall{"", Sp::LfdNr}, Fall{"", Sp::Beschreibung}}) {
        SCOPED_TRACE(std::string("Nr '") + f.sNr + "', Spalte " + std::to_string(f.iSpalte));
        for (int r = 1; r <= 3; ++r)
            G().setCell(Sp::LfdNr, r, QString::fromLatin1(f.sNr));
        G().selectCell(f.iSpalte, 3);
        V().BtnHochClick();
        EXPECT_EQ(G().cell(Sp::ID, 2), QStringLiteral("K2"));
        EXPECT_EQ(G().cell(Sp::ID, 3), QStringLiteral("K1"));
        EXPECT_EQ(G().currentGridRow(), 2);
        EXPECT_EQ(G().cell(Sp::LfdNr, 1), QStringLiteral("001"));
        EXPECT_EQ(G().cell(Sp::LfdNr, 2), QStringLiteral("002"));
        EXPECT_EQ(G().cell(Sp::LfdNr, 3), QStringLiteral("003"));
        EXPECT_EQ(V().ZellenStatus()[1], vorher[2]);
        EXPECT_EQ(V().ZellenStatus()[2], vorher[1]);
        V().BtnRunterClick();
        EXPECT_EQ(G().cell(Sp::ID, 3), QStringLiteral("K2"));
        EXPECT_EQ(V().ZellenStatus(), vorher);
        // Nothing to move: the last row down, the first row up.
        V().BtnRunterClick();
        G().selectCell(f.iSpalte, 1);
        V().BtnHochClick();
        EXPECT_EQ(G().cell(Sp::ID, 1), QStringLiteral("K0"));
        EXPECT_EQ(G().cell(Sp::ID, 3), QStringLiteral("K2"));
        EXPECT_EQ(V().ZellenStatus(), vorher);
    }
}

TEST_F(Abmessungsseite, BuildingFiguresFollowTheTableTotalWithItsSign) {
    struct Fall {
        double dGeschosse;
        std::vector<TKoerperZeile> koerper;
        const char *sVE, *sAN, *sV;
    };
    TKoerperZeile basis = Koerper("K0", "001", "10", {});
    TKoerperZeile ruecksprung = Koerper("K1", "002", "12", {"4", "2", "2,5"});
    ruecksprung.bAbziehen = true;
    const std::vector<Fall> faelle{
        {0, {basis, ruecksprung}, "480,00", "153,60", "364,80"},
        {4, {basis}, "500,00", "160,00", "400,00"},
        {3, {basis}, "500,00", "160,00", "380,00"},
        {0, {ruecksprung}, "-20,00", "-6,40", "-15,20"},
    };
    rec.dVolumenBerechnet = 500;
    rec.iVolumenAuswahl = 3;
    OeffneRaum();
    for (const Fall& f : faelle) {
        TEditorModell::TGebaeude g = frm->Modell().Gebaeude();
        g.dAnzGeschosse = f.dGeschosse;
        frm->Modell().SetzeGebaeude(g);
        G().setRows(int(f.koerper.size()) + 1);
        for (std::size_t i = 0; i < f.koerper.size(); ++i)
            V().SchreibeZeile(int(i) + 1, f.koerper[i]);
        V().SetzeBasisVolumen(rec.dVolumenBerechnet);
        frm->Timer1Timer();
        EXPECT_EQ(Kind<QLineEdit>(V(), "EdVE")->text(), QString::fromUtf8(f.sVE)) << f.sVE;
        EXPECT_EQ(Kind<QLineEdit>(V(), "EdAN")->text(), QString::fromUtf8(f.sAN)) << f.sVE;
        EXPECT_EQ(Kind<QLineEdit>(V(), "EdV")->text(), QString::fromUtf8(f.sV)) << f.sVE;
    }
}

TEST_F(Abmessungsseite, TheCallerGetsBackTheBuildingFiguresThePageSet) {
    rec.dVolumenBerechnet = 500.004;
    rec.dVolumenTabelle = -3;
    rec.iVolumenAuswahl = 1;
    rec.dGeschosshoehe = 2.5;
    OeffneRaum({Koerper("K0", "001", "10", {})});
    // The room's load rounds the volumes and drops a negative one.
    EXPECT_EQ(rec.dVolumenBerechnet, 500);
    EXPECT_EQ(rec.dVolumenTabelle, 0);
    Kind<QRadioButton>(V(), "RB_Manuell")->setChecked(true);
    V().RB_ManuellClick();
    Kind<QLineEdit>(V(), "EdVE")->setText(QStringLiteral("420,5"));
    Kind<QLineEdit>(V(), "EdAnzG")->setText(QStringLiteral("3"));
    Kind<QLineEdit>(V(), "EdEBF")->setText(QStringLiteral("130,25"));
    Kind<QLineEdit>(V(), "EdAnzW")->setText(QStringLiteral("2"));
    Kind<QLineEdit>(V(), "EdGH")->setText(QStringLiteral("2,8"));
    ASSERT_TRUE(V().EdGHExit());
    EXPECT_EQ(rec.dGeschosshoehe, 2.8);
    V().BtnSaveClick();
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    const TEditorModell::TGebaeude g = frm->Modell().Gebaeude();
    const double dAN = TBib::Text2Zahl(Kind<QLineEdit>(V(), "EdAN")->text());
    const double dV = TBib::Text2Zahl(Kind<QLineEdit>(V(), "EdV")->text());
    frm->BtnOkClick();

    struct Wert {
        const char* sName;
        double dRecord, dModell, dErwartet;
    };
    for (const Wert& w : {Wert{"Auswahl", double(rec.iVolumenAuswahl), double(g.iVolumenAuswahl), 2},
                          Wert{"manuell", rec.dVolumenManuell, g.dVolumenManuell, 420.5},
                          Wert{"berechnet", rec.dVolumenBerechnet, g.dVolumenBerechnet, 500},
                          Wert{"Tabelle", rec.dVolumenTabelle, g.dVolumenTabelle, 0},
                          Wert{"AN", rec.dAN, g.dAN, dAN},
                          Wert{"V", rec.dVolumenV, g.dVolumenV, dV},
                          Wert{"Geschosse", rec.dAnzGeschosse, g.dAnzGeschosse, 3},
                          Wert{"Höhe", rec.dGeschosshoehe, g.dGeschosshoehe, 2.8},
                          Wert{"EBF", rec.dEBF, g.dEBF, 130.25},
                          Wert{"Wohnungen", rec.dAnzWohnungen, g.dAnzWohnungen, 2}}) {
        EXPECT_EQ(w.dRecord, w.dErwartet) << w.sName;
        EXPECT_EQ(w.dModell, w.dErwartet) << w.sName;
    }
}

TEST_F(Abmessungsseite, ANewRowTakesItsHeightFromTheProjectOrTheRowAbove) {
    TQOR_VolumenZeile fremd = Raum(sPj, sHK1, sR2, "Bad");
    fremd.sID = QStringLiteral("73717800000999");
    fremd.sH = QStringLiteral("2,75");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{fremd});
    OeffneRaum();
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(Sp::H, 1), QStringLiteral("2,75"));
    G().setCell(Sp::HiRi, 1, QStringLiteral("N"));
    G().setCell(Sp::A, 1, QStringLiteral("4"));
    G().setCell(Sp::B, 1, QStringLiteral("5"));
    G().setCell(Sp::H, 1, QStringLiteral("3"));
    frm->Timer1Timer();
    {
        auto w = Waehle(40);
        V().BtnNewClick();
    }
    ASSERT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(Sp::H, 2), QStringLiteral("3,00"));
    EXPECT_EQ(G().cell(Sp::LfdNr, 2), QStringLiteral("002"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Abmessungsseite, LeavingTheRoomForAnotherCircuitKeepsItsRowsUnderItsKeys) {
    VerlasseRaumUndSpeichere(sHK2);
}

TEST_F(Abmessungsseite, LeavingTheRoomForTheProjectKeepsItsRowsUnderItsKeys) {
    VerlasseRaumUndSpeichere(sPj);
}

TEST_F(Abmessungsseite, AFailedReadOfTheBodiesLeavesNothingThatSavesOverTheStoredRows) {
    ZweiKreise(Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
               Koerper("K2", "001", "12", {"3", "1", "2,5"}));
    Oeffne();
    Klicke(sR2);
    platform::activatePage(frm->TabLueftung);
    G().selectCell(Sp::A, 1);
    V().GrdVolumenClick();
    platform::db::injectFailureAfter(0);
    Klicke(sR1);
    platform::db::injectFailureAfter(-1);
    ASSERT_GE(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Datenbank-Zugriff-DatenEinlesen !"));
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Datenbank-Fehler"));
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("SQL Error"));
    EXPECT_EQ(hook.captions().count(QStringLiteral("Fehler")), 0) << "no 'Fehler: Tree1Click'";
    EXPECT_FALSE(frm->LaedtDaten());
    EXPECT_EQ(V().AnzahlKoerper(), 0);
    for (const char* sKnopf : {"BtnNew", "BtnKoerpCopy", "BtnDelete", "BtnSave"})
        EXPECT_FALSE(Kind<QPushButton>(V(), sKnopf)->isEnabled()) << sKnopf;
    // Nothing of the room before is shown beside the empty table.
    EXPECT_TRUE(Kind<QGroupBox>(V(), "PnlBeh")->isHidden());

    // Neither "übernehm." nor the commands, the refresh, the envelope button or "Speichern und
    // zurück" change a body row or an envelope row.
    hook.clear();
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    V().BtnSaveClick();
    V().BtnNewClick();
    V().BtnKoerpCopyClick();
    V().TabFlaechenShow();
    frm->Timer1Timer();
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    const QStringList koerperVorher = Schluessel();
    const auto huelleVorher = LeseZeilen<TQOR_Kor_MastdatZeile>(QStringLiteral("qor_temp"), {}, {});
    const auto r1Vorher = Gespeichert();
    frm->BtnOkClick();
    EXPECT_EQ(rec.iSpeicherStatus, 1);
    EXPECT_EQ(Schluessel(), koerperVorher);
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(QStringLiteral("qor_temp"), {}, {}), huelleVorher);
    EXPECT_EQ(Gespeichert(), r1Vorher);
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
}

TEST_F(Abmessungsseite, F8AndF10ActOncePerKeyPressAlsoWhenABoxOpened) {
    const TKoerperZeile raum = Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"});
    TKoerperZeile ohneRichtung = raum;
    ohneRichtung.sHiRi.clear();
    struct Fall {
        const char* sWas;
        int iTaste;
        TKoerperZeile zeile;
        int iAntwort; // of the picker: a code, or -1 for Escape
        int iPicker, iBoxen, iZeilen;
    };
    const std::vector<Fall> faelle{
        {"F8, the picker left with Escape", Qt::Key_F8, raum, -1, 1, 0, 2},
        {"F8, a body chosen", Qt::Key_F8, raum, 40, 1, 0, 3},
        {"F10 on a row without orientation", Qt::Key_F10, ohneRichtung, 40, 0, 1, 2},
    };
    OeffneRaum({raum});
    frm->show();
    QApplication::setActiveWindow(frm.get());
    FokusGehtMitDemFenster fokusWeg;
    G().installEventFilter(&fokusWeg);
    for (const Fall& f : faelle) {
        G().setRows(2);
        V().SchreibeZeile(1, f.zeile);
        V().SetzeZellenStatus();
        frm->Timer1Timer();
        G().selectCell(Sp::A, 1);
        G().setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &G()) << f.sWas;
        hook.clear();
        int iPicker = 0;
        platform::DialogHookGuard w([&](QDialog& d) -> std::optional<int> {
            auto& p = dynamic_cast<TFrmStart&>(d);
            ++iPicker;
            if (f.iAntwort > 0)
                p.BildKlick(f.iAntwort);
            else
                p.FormKeyUp(Qt::Key_Escape);
            return p.result();
        });
        QTest::keyClick(&G(), Qt::Key(f.iTaste));
        EXPECT_EQ(iPicker, f.iPicker) << f.sWas;
        EXPECT_EQ(hook.shown().size(), qsizetype(f.iBoxen)) << f.sWas;
        EXPECT_EQ(G().rows(), f.iZeilen) << f.sWas;
    }
    G().removeEventFilter(&fokusWeg);
}

TEST_F(Abmessungsseite, ACommentLongerThan255CharactersIsStoredWhole) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})});
    G().selectCell(Sp::A, 1);
    V().GrdVolumenClick();
    QString sLang;
    while (sLang.size() < 600)
        sLang += QStringLiteral("Erker mit bodentiefem Fenster, Außenwand gedämmt; ");
    {
        platform::DialogHookGuard w([&](QDialog& d) -> std::optional<int> {
            auto& m = dynamic_cast<TFrmMemo1&>(d);
            m.SetzeText(sLang);
            m.BitBtn2Click();
            return m.result();
        });
        V().EdKommClick();
    }
    EXPECT_EQ(Kind<QPlainTextEdit>(V(), "EdKomm")->toPlainText(), sLang);
    ASSERT_EQ(Gespeichert().size(), 1u);
    EXPECT_EQ(Gespeichert()[0].sKommentar, sLang);

    Schliesse();
    Oeffne();
    Klicke(sR1);
    G().selectCell(Sp::A, 1);
    V().GrdVolumenClick();
    EXPECT_EQ(Kind<QPlainTextEdit>(V(), "EdKomm")->toPlainText(), sLang);
    EXPECT_TRUE(hook.shown().isEmpty());
}

// What the planner pastes into the body table stays within the row's columns: a name longer than
// its 255 characters is refused with the field's hint; a measure that is no number the page can
// take ("NaN", "1e308", 20 digits, 26 characters) with "Ungültige Eingabe im Feld: …", pasted into
// the table or into a cell's editor (that box once the editor has closed). The cells keep their
// values, and the save stores them without a word about a missing value.
TEST_F(Abmessungsseite, PastedNamesAndMeasuresStayWithinTheBodyRowsColumns) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})});
    const auto Ungueltig = [](const char* sFeld) {
        return QStringLiteral("Ungültige Eingabe im Feld: %1.\n\nBitte geben Sie eine Zahl ein.")
            .arg(QLatin1String(sFeld));
    };
    struct Fall {
        int iSpalte;
        QString sText;
        bool bImEditor; // pasted into the cell's open editor, then Return
        QString sMeldung;
    };
    const Fall faelle[] = {
        {Sp::Beschreibung, QString(300, QLatin1Char('B')), false,
         QStringLiteral("Der eingefügte Text ist zu lang: dieses Feld nimmt höchstens 255 Zeichen auf.")},
        {Sp::Beschreibung, QString(300, QLatin1Char('B')), true,
         QStringLiteral("Der Text ist zu lang: dieses Feld nimmt höchstens 255 Zeichen auf.")},
        {Sp::A, QStringLiteral("NaN"), false, Ungueltig("a")},
        {Sp::A, QStringLiteral("1e308"), false, Ungueltig("a")},
        {Sp::B, QStringLiteral("12345678901234567890"), false, Ungueltig("b")},
        {Sp::H, QStringLiteral("2,500000000000000000000001"), false, Ungueltig("H")},
        {Sp::B, QStringLiteral("NaN"), true, Ungueltig("b")},
        {Sp::H, QStringLiteral("2,500000000000000000000001"), true, Ungueltig("H")},
    };
    const auto Texte = [this] {
        QStringList l;
        for (const platform::ShownMessage& m : hook.shown())
            l << m.text;
        return l;
    };
    TOffeneBox box(hook);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.iSpalte) + " " + f.sText.left(30).toStdString() +
                     (f.bImEditor ? " Editor" : ""));
        const QString sVorher = G().cell(f.iSpalte, 1);
        hook.clear();
        G().setFocus();
        G().selectCell(f.iSpalte, 1);
        QApplication::clipboard()->setText(f.sText);
        if (f.bImEditor) {
            static_cast<QAbstractItemView&>(G()).edit(G().model()->index(0, f.iSpalte));
            auto* e = G().viewport()->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            e->setFocus();
            e->selectAll();
            QTest::keySequence(e, QKeySequence::Paste);
            QTest::keyClick(e, Qt::Key_Return);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(G().isEditing());
        } else {
            QTest::keySequence(&G(), QKeySequence::Paste);
        }
        EXPECT_EQ(Texte(), QStringList{f.sMeldung});
        EXPECT_EQ(G().cell(f.iSpalte, 1), sVorher);
    }
    EXPECT_EQ(box.UeberEditor(), 0) << "no box opened over the open editor";

    // A name that fits is taken without the control characters that came with it; its lines stay,
    // as in the bodies' own names.
    hook.clear();
    G().selectCell(Sp::Beschreibung, 1);
    QApplication::clipboard()->setText(QStringLiteral("Anbau\x1b\nWest"));
    static_cast<QAbstractItemView&>(G()).edit(G().model()->index(0, Sp::Beschreibung));
    auto* e = G().viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(e);
    e->selectAll();
    QTest::keySequence(e, QKeySequence::Paste);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(G().cell(Sp::Beschreibung, 1), QStringLiteral("Anbau\nWest"));

    V().BtnSaveClick();
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(Gespeichert().size(), 1u);
    EXPECT_EQ(Gespeichert()[0].sBeschreibung, QStringLiteral("Anbau\nWest"));
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sA), 4);
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sB), 5);
    EXPECT_EQ(TBib::Text2Zahl(Gespeichert()[0].sH), 2.5);
}

TEST_F(Abmessungsseite, ARoomLoadedShowsNothingOfTheRowShownBefore) {
    // A recess shows the ceiling and floor radios, an attic storey the gable radios; both the
    // labels of their sides. The room loaded after them has a body, none of its rows current.
    const QString q = QStringLiteral("qor_temp");
    FuegeZeilenEin(q, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Wohnen"),
                                               Raum(sPj, sHK1, sR2, "Bad"), Raum(sPj, sHK1, sR3, "Flur")});
    ASSERT_TRUE(SpeichereKoerperZeilen(q, {sPj, sHK1, sR1}, {Koerper("K1", "001", "12", {"3", "1", "2,5"})}));
    ASSERT_TRUE(SpeichereKoerperZeilen(
        q, {sPj, sHK1, sR2}, {Koerper("K2", "001", "18", {"8", "10", "2,5", "1", "1", "", "", "35"})}));
    ASSERT_TRUE(SpeichereKoerperZeilen(q, {sPj, sHK1, sR3},
                                       {Koerper("K3", "001", "40", {"3", "2", "", "", "", "", "2,5"})}));
    Oeffne();
    for (const auto& [sRaum, sPanel] : {std::pair{sR1, "PnlBeh"}, {sR2, "PnlBehG"}}) {
        Klicke(sRaum);
        platform::activatePage(frm->TabLueftung);
        G().selectCell(Sp::A, 1);
        V().GrdVolumenClick();
        ASSERT_FALSE(Kind<QGroupBox>(V(), sPanel)->isHidden()) << sPanel;
        ASSERT_FALSE(Kind<QLabel>(V(), "LabHR2")->isHidden()) << sPanel;
        Klicke(sR3);
        for (const char* sName : {"LabHR1", "LabHR2", "LabHR3", "LabHR4", "PnlBeh", "PnlBehG"})
            EXPECT_TRUE(Kind<QWidget>(V(), sName)->isHidden()) << sPanel << " " << sName;
        EXPECT_FALSE(Kind<QPlainTextEdit>(V(), "EdKomm")->isEnabled()) << sPanel;
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Abmessungsseite, ADeletedRoomGetsNoRowsBackFromTheTable) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})});
    G().setCell(Sp::A, 1, QStringLiteral("6"));
    frm->Timer1Timer();
    // Without a sender a room is deleted without asking; the tree then selects its circuit.
    Baum().selectNode(Knoten(sR1));
    R().BtnLoeschenClick(nullptr);
    ASSERT_FALSE(Satz(sHK1, sR1));
    const QStringList vorher = Schluessel();
    frm->BtnOkClick();
    EXPECT_EQ(rec.iSpeicherStatus, 1);
    EXPECT_EQ(Schluessel(), vorher);
    EXPECT_TRUE(Gespeichert().empty());
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
}

// Two clicks on "Himmelsrichtung" open its list in every room: also where a check has just
// pointed the cursor at the cell ("Fehlender Wert"), the first click only selects it. F4 on the
// selected cell opens the list as well, with the project tree left as it is.
TEST_F(Abmessungsseite, TwoClicksOnTheOrientationOpenItsListInEveryRoom) {
    const QString q = QStringLiteral("qor_temp");
    FuegeZeilenEin(q, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Wohnen"),
                                               Raum(sPj, sHK1, sR2, "Bad")});
    ASSERT_TRUE(SpeichereKoerperZeilen(q, {sPj, sHK1, sR1},
                                       {Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}, "")}));
    ASSERT_TRUE(SpeichereKoerperZeilen(q, {sPj, sHK1, sR2},
                                       {Koerper("K2", "001", "40", {"3", "2", "", "", "", "", "2,5"}, "S")}));
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    auto* cb = Kind<QComboBox>(V(), "CBHR");
    auto* baum = frm->findChild<QWidget*>(QStringLiteral("Tree1"));
    ASSERT_NE(baum, nullptr);
    const auto klick = [&] {
        const QPoint p = G().visualRect(G().model()->index(0, Sp::HiRi)).center();
        QTest::mouseClick(G().viewport(), Qt::LeftButton, {}, p);
        QTest::qWait(QApplication::doubleClickInterval() + 100); // no double click: a click of its own
    };
    const auto zu = [&] {
        cb->hidePopup();
        QApplication::processEvents();
        QTest::keyClick(cb, Qt::Key_Escape);
    };
    for (const QString& sRaum : {sR1, sR2}) {
        SCOPED_TRACE(sRaum.toStdString());
        Klicke(sRaum);
        platform::activatePage(frm->TabLueftung);
        QApplication::processEvents();
        if (sRaum == sR1) {
            // The body lacks its orientation: the check says so and points at the cell.
            V().BtnSaveClick();
            ASSERT_EQ(hook.shown().size(), 1);
            ASSERT_EQ(G().currentGridCol(), Sp::HiRi);
        }
        klick();
        EXPECT_EQ(G().openEditControl(), nullptr) << "the first click selects the cell";
        klick();
        EXPECT_EQ(G().openEditControl(), cb);
        EXPECT_TRUE(cb->view()->isVisible()) << "the second click opens the list";
        zu();
        EXPECT_EQ(G().openEditControl(), nullptr);

        G().setFocus();
        QTest::keyClick(&G(), Qt::Key_F4);
        QApplication::processEvents();
        EXPECT_TRUE(cb->view()->isVisible()) << "F4 on the selected cell";
        EXPECT_TRUE(baum->isVisible());
        zu();
    }
    EXPECT_EQ(hook.shown().size(), 1);
}
