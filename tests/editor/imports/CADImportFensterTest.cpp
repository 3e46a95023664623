// The CAD import through the editor's menu: the real tamber.so on the sample house (its file dialog
// answered by the dialog hook), the dialog's pages, circuits assigned, rooms in the tree with their
// envelope rows and recomputed transmission; with a stand-in component: the call's arguments, stale
// and missing exchange files, the closing messages; a database error, a missing component, a
// program folder too long for the component's text, the log.

#include "editor/imports/TFrmCADImport.h"
#include "editor/imports/TImporte.h"

#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"

#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Schreibschutz.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace F = HeizkurveFixture;
namespace V = Spalten::QOR_Volumen;
namespace M = Spalten::QOR_Kor_Mastdat;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

// One room with four surfaces, as a component writes them.
const QByteArray sEinRaum = "1;EG_01.03;Gäste-Bad;4,5;11,25;EG;0;r1\n";
const QByteArray sVierFlaechen = "1;FA;S;1,2;OperableWindow;90;;;1,3;;;;false;;r1;12;\n"
                                 "2;WA;S;6,3;ExteriorWall;90;;;0,28;;;;false;;r1;;3\n"
                                 "3;KN;;4,5;InteriorFloor;180;;;0,52;;;;true;15;r1;12;3\n"
                                 "4;WE;N;7;UndergroundWall;90;;;0,9;;;;false;;r1;;;\n"
                                 "5;WA;N;9;ExteriorWall;90;;;0,28;;;;false;;r2;;;\n";

class CADImportFenster : public EditorFensterTest {
protected:
    CADImportFenster() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("CAD Musterweg");
        rec.dAussenTempNorm = -12;
        // The menu entry is shown with this setting.
        tmp.writeFile(QStringLiteral("Qor_P.ini"), "QOR-Anwenderspezifische Einstellungen\nRWert=1,0\nAWert=0,2\n"
                                                   "Flaechenfaktor=1,25\nVorgabeMassenStromV=2,0\nShowCADImport=1\n");
    }

    // The component in the program folder, as the installation puts it there.
    void Komponente(const char* sDatei) {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(sDatei), tmp.file(QStringLiteral("tamber.so"))));
    }
    // What the stand-in component leaves in the folder at its call.
    void Vorlage(const QString& sName, const QByteArray& inhalt) { tmp.writeFile(QStringLiteral("vorlage/") + sName, inhalt); }

    // The menu entry; fn acts in the open CAD dialog (counted in iDialoge); a file dialog picks
    // sDatei.
    void Importiere(const std::function<void(TFrmCADImport&)>& fn) {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
                fd->selectFile(sDatei);
                return QDialog::Accepted;
            }
            auto* c = dynamic_cast<TFrmCADImport*>(&d);
            if (!c)
                return std::nullopt;
            ++iDialoge;
            fn(*c);
            return c->result();
        });
        Kind<QAction>(*frm, "CAD1")->trigger();
    }
    // Marks every room and gives it the circuit.
    static void Zuordnen(TFrmCADImport& d, const QString& sKreis) {
        d.BtnMarkierenClick();
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        kreis->setCurrentIndex(kreis->findText(sKreis));
        d.BitBtn1Click();
    }

    QList<TQOR_VolumenZeile> Raeume() {
        return LeseZeilen<TQOR_VolumenZeile>(sTemp, {{V::PjID, F::sPjId}, {V::ID, QString()}}, {V::RaumName});
    }
    QList<TQOR_Kor_MastdatZeile> Bauteile(const QString& sRaumID) {
        return LeseKorZeilen(sTemp, {{M::Nummer, F::sPjId}, {M::RaumID, sRaumID}});
    }
    // A room of the circuit (the fixture's rooms of the same name are in another).
    TQOR_VolumenZeile Raum(const QString& sName, const QString& sHKID) {
        for (const TQOR_VolumenZeile& r : Raeume())
            if (r.sRaumName == sName && r.sHKID == sHKID)
                return r;
        ADD_FAILURE() << "no room " << qPrintable(sName);
        return {};
    }
    QString Log() const { return QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_ImportCAD.log"))); }

    QString sDatei;
    int iDialoge = 0;
};

// Types as a user does into the shown grid: every key to the widget with the focus.
void Tippe(platform::Grid& g, int iSpalte, int iZeile, const QString& sText) {
    g.setFocus();
    g.selectCell(iSpalte, iZeile);
    for (QChar c : sText)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits Enter queued
}

} // namespace

TEST_F(CADImportFenster, SampleHouseBecomesRoomsWithTheirEnvelopeInTheChosenCircuit) {
    Komponente(QOR_TAMBER);
    sDatei = QStringLiteral(QOR_TAMBER_TESTDATEN "/Musterhaus.xml");
    TFrmVol& f = Oeffne();
    EXPECT_TRUE(Kind<QAction>(f, "CAD1")->isVisible());
    EXPECT_EQ(Kind<QAction>(f, "CAD1")->text(), QStringLiteral("Import CAD aus XML-Datei"));
    const auto vorher = Raeume().size();
    hook.clear();
    Importiere([&](TFrmCADImport& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("CAD-Import"));
        auto* pg = Kind<QTabWidget>(d, "PG1");
        EXPECT_EQ(pg->currentIndex(), 0);
        EXPECT_EQ(pg->tabText(0), QStringLiteral("Räume"));
        EXPECT_EQ(pg->tabText(1), QStringLiteral("Flächen"));
        const QList<TCADRaumZeile> raeume = d.Raeume();
        ASSERT_EQ(raeume.size(), 6);
        EXPECT_EQ(raeume.first().sRaum, QStringLiteral("Keller")) << "the cellar first";
        EXPECT_EQ(raeume.at(1).sCode, QStringLiteral("EG_01.01"));
        EXPECT_EQ(d.Flaechen().size(), 31);
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        EXPECT_EQ(kreis->itemText(0), QString());
        EXPECT_EQ(kreis->currentIndex(), 1);
        // Nothing assigned yet: the hint, the dialog stays.
        d.BtnOkClick();
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
        EXPECT_EQ(hook.shown().value(0).text, QStringLiteral("Bitte zum Übernehmen je Raum einen Heizkreis zuordnen!"));
        EXPECT_EQ(d.iErgebnis, 0);
        Zuordnen(d, QStringLiteral("Strang Nord"));
        EXPECT_EQ(d.Raeume().at(2).sHKID, F::sNord);
        EXPECT_EQ(d.Raeume().at(2).sHeizkreis, QStringLiteral("Strang Nord"));
        d.BtnOkClick();
        EXPECT_EQ(d.iErgebnis, 1);
    });
    EXPECT_EQ(iDialoge, 1);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Import"));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Es wurden 6 Räume mit 31 Bauteilen importiert."));
    EXPECT_EQ(Raeume().size(), vorher + 6);

    const TQOR_VolumenZeile wohnen = Raum(QStringLiteral("Wohnen"), F::sNord);
    EXPECT_EQ(wohnen.sHKID, F::sNord);
    EXPECT_EQ(wohnen.sFlaeche, QStringLiteral("48"));
    EXPECT_EQ(wohnen.sVolumen, QStringLiteral("132"));
    EXPECT_EQ(wohnen.sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(wohnen.sAussentemperatur, QStringLiteral("-12"));
    EXPECT_EQ(Raum(QStringLiteral("Bad"), F::sNord).sRaumtemperatur, QStringLiteral("23"));
    QStringList nummern, codes;
    for (const TQOR_Kor_MastdatZeile& z : Bauteile(wohnen.sRaumID)) {
        nummern << z.sLfdNr0;
        codes << z.sKZ_Neu;
        EXPECT_EQ(z.sHKID, F::sNord);
    }
    EXPECT_EQ(codes, (QStringList{"WA", "FA", "WA", "FA", "WA", "KN"}));
    EXPECT_EQ(nummern, (QStringList{"01", "102", "03", "104", "05", "06"}));
    const QList<TQOR_Kor_MastdatZeile> kn = Bauteile(wohnen.sRaumID).mid(5);
    EXPECT_EQ(kn.value(0).sGrenztAn, QStringLiteral("unbeheizt"));
    EXPECT_EQ(kn.value(0).sTemp, QStringLiteral("10"));
    EXPECT_EQ(kn.value(0).sBeschreibung, QStringLiteral("Ref.su-6"));

    // Transmission recomputed from the envelope rows: walls, windows at 32 K, the floor over the
    // cellar at 10 K (Ti 20, te -12).
    EXPECT_FALSE(wohnen.sHeizlastTransV.isEmpty());
    const double dErwartet = (13.5 + 20.13 + 16.5) * 0.28 * 32 + (3 + 1.88) * 1.1 * 32 + 48 * 0.52 * 10;
    EXPECT_NEAR(TBib::Text2Zahl(wohnen.sHeizlastTransV), dErwartet, 1) << qPrintable(wohnen.sHeizlastTransV);

    // In the tree under its circuit, the circuit's rooms sorted.
    QTreeWidgetItem* k = Kind<platform::Tree>(f, "Tree1")->findNode(wohnen.sRaumID);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(platform::Tree::nodeId(k->parent()), F::sNord);
    EXPECT_TRUE(k->text(0).endsWith(QStringLiteral("EG: 01.01  Wohnen"))) << qPrintable(k->text(0));
    QStringList texte;
    for (int i = 0; i < k->parent()->childCount(); ++i)
        texte << k->parent()->child(i)->text(0);
    EXPECT_EQ(texte.size(), 7);
    Kind<platform::Tree>(f, "Tree1")->sortAll();
    QStringList sortiert;
    for (int i = 0; i < k->parent()->childCount(); ++i)
        sortiert << k->parent()->child(i)->text(0);
    EXPECT_EQ(texte, sortiert);

    const QString sLog = Log();
    for (const QString& s : {QStringLiteral("START-------------------------------------------------------"),
                             QStringLiteral(": Qor_ImportCAD.log"), QStringLiteral(": Starte tamber.dll"),
                             QStringLiteral(": Importierte Datei: ") + sDatei, QStringLiteral(": Projekt: CAD Musterweg"),
                             QStringLiteral(": CADImportDialogAnzeigen"), QStringLiteral(": Raum importieren: ***Wohnen***"),
                             QStringLiteral(": Bauteil importieren: ***WA-sRef/Pos:Ref.su-1-Fläche:13,5m²***"),
                             QStringLiteral(": Es wurden 6 Räume mit 31 Bauteilen importiert."),
                             QStringLiteral("ENDE-------------------------------------------------------\n")})
        EXPECT_TRUE(sLog.contains(s)) << qPrintable(s);
}

TEST_F(CADImportFenster, OneRoomWithFourSurfacesAndARoomTypedByHand) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    Vorlage(QStringLiteral("raumdata.txt"), sEinRaum);
    Vorlage(QStringLiteral("mastdata.txt"), sVierFlaechen);
    Vorlage(QStringLiteral("globdata.txt"), "xml=/plaene/haus.xml\n");
    Oeffne();
    const auto vorher = Raeume().size();
    struct Fall {
        bool bVonHand;
        const char* meldung;
    } faelle[] = {
        // A circuit name typed into the grid passes the check, but without its identifier the
        // row creates nothing.
        {true, "Es wurden 0 Räume mit 0 Bauteilen importiert."},
        {false, "Es wurde 1 Raum mit 4 Bauteilen importiert."},
    };
    for (const Fall& fall : faelle) {
        hook.clear();
        Importiere([&](TFrmCADImport& d) {
            if (fall.bVonHand)
                Kind<platform::Grid>(d, "Grd")->setCell(10, 1, QStringLiteral("Strang Nord"));
            else
                Zuordnen(d, QStringLiteral("Strang Süd"));
            d.BtnOkClick();
        });
        EXPECT_EQ(hook.shown().value(0).text, QString::fromUtf8(fall.meldung));
    }
    EXPECT_EQ(Raeume().size(), vorher + 1);
    const TQOR_VolumenZeile r = Raum(QStringLiteral("Gäste-Bad"), F::sSued);
    EXPECT_EQ(r.sHKID, F::sSued);
    EXPECT_EQ(r.sRaumtemperatur, QStringLiteral("23"));
    EXPECT_EQ(r.sGeschoss, QStringLiteral("EG"));
    EXPECT_EQ(r.sWNr, QStringLiteral("01"));
    EXPECT_EQ(r.sRNr, QStringLiteral("03"));
    const QList<TQOR_Kor_MastdatZeile> b = Bauteile(r.sRaumID);
    ASSERT_EQ(b.size(), 4);
    EXPECT_EQ(b.at(0).sLfdNr0, QStringLiteral("101"));
    EXPECT_EQ(b.at(1).sLfdNr0, QStringLiteral("02"));
    EXPECT_EQ(b.at(2).sManTemp, QStringLiteral("x"));
    EXPECT_EQ(b.at(2).sTemp, QStringLiteral("15"));
    EXPECT_EQ(b.at(2).sBeschreibung, QStringLiteral("Ref.12 / Pos.3"));
    EXPECT_EQ(b.at(3).sGrenztAn, QStringLiteral("Erdreich"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Importierte Datei: /plaene/haus.xml")));
}

// The import's recomputation stores every imported room with the ventilation loss its volume and
// air change give, as opening the room does: opening it afterwards changes none of its losses.
TEST_F(CADImportFenster, ImportedRoomsCarryTheVentilationLossOpeningThemGives) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    Vorlage(QStringLiteral("raumdata.txt"), sEinRaum);
    Vorlage(QStringLiteral("mastdata.txt"), sVierFlaechen);
    Vorlage(QStringLiteral("globdata.txt"), "xml=/plaene/haus.xml\n");
    TFrmVol& f = Oeffne();
    Importiere([&](TFrmCADImport& d) {
        Zuordnen(d, QStringLiteral("Strang Süd"));
        d.BtnOkClick();
    });
    const TQOR_VolumenZeile r = Raum(QStringLiteral("Gäste-Bad"), F::sSued);
    EXPECT_EQ(r.sVolumen, QStringLiteral("11,25"));
    EXPECT_EQ(r.sLuftwechselrate, QString()) << "the page shows 0,5 for it";
    // 11,25 m³ × 0,34 Wh/(m³K) × 0,5 1/h × (23 − (−12)) K = 66,9 W.
    EXPECT_EQ(r.sHeizlastLuefV, QStringLiteral("67"));
    EXPECT_FALSE(r.sHeizlastTransV.isEmpty());
    EXPECT_EQ(TBib::Text2Zahl(r.sBerechnRaumHeizL),
              67 + TBib::Text2Zahl(r.sHeizlastTransV) + r.dTranWBR.value_or(0));
    const auto kreis = LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sSued}, {V::RaumID, QString()}, {V::ID, QString()}});
    ASSERT_TRUE(kreis);
    double dLueftungKreisW = 0;
    for (const TQOR_VolumenZeile& z : Raeume())
        if (z.sHKID == F::sSued)
            dLueftungKreisW += TBib::Text2Zahl(z.sHeizlastLuefV);
    EXPECT_NEAR(TBib::Text2Zahl(kreis->sHeizlastLuefV), dLueftungKreisW / 1000, 0.05)
        << "the circuit's total holds it (kW)";

    // Opening the room computes what is stored.
    Kind<platform::Tree>(f, "Tree1")->selectNode(Kind<platform::Tree>(f, "Tree1")->findNode(r.sRaumID));
    f.Teil<THeizkreiseRaeume>()->Tree1Click(Kind<platform::Tree>(f, "Tree1"));
    const TQOR_VolumenZeile geoeffnet = Raum(QStringLiteral("Gäste-Bad"), F::sSued);
    EXPECT_EQ(geoeffnet.sHeizlastLuefV, r.sHeizlastLuefV);
    EXPECT_EQ(geoeffnet.sHeizlastTransV, r.sHeizlastTransV);
    EXPECT_EQ(geoeffnet.sBerechnRaumHeizL, r.sBerechnRaumHeizL);
    EXPECT_EQ(geoeffnet.sLuftwechselrate, QStringLiteral("0,5"));
}

TEST_F(CADImportFenster, ComponentGetsModeAndFolderAndStaleFilesAreNotReadAgain) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    // An earlier drawing's files, and a log just below its limit.
    tmp.writeFile(QStringLiteral("raumdata.txt"), sEinRaum);
    tmp.writeFile(QStringLiteral("mastdata.txt"), sVierFlaechen);
    tmp.writeFile(QStringLiteral("globdata.txt"), "xml=alt.xml\n");
    QByteArray alt = "alte Zeile\n";
    tmp.writeFile(QStringLiteral("Qor_ImportCAD.log"), alt + QByteArray(101375 - alt.size(), 'x'));
    Oeffne();
    const auto vorher = Raeume().size();
    hook.clear();
    Importiere([](TFrmCADImport&) {});
    EXPECT_EQ(iDialoge, 0);
    EXPECT_TRUE(hook.shown().isEmpty()) << "the component wrote nothing: nothing to tell";
    EXPECT_EQ(Raeume().size(), vorher);
    for (const char* s : {"raumdata.txt", "mastdata.txt", "globdata.txt"})
        EXPECT_FALSE(QFile::exists(tmp.file(QString::fromLatin1(s)))) << s;
    EXPECT_EQ(QString::fromUtf8(tmp.readFile(QStringLiteral("aufruf.txt"))),
              QStringLiteral("modus=GBXM\nordner=") + tmp.path() + QStringLiteral("/\nnull=0\n"));
    const QString sLog = Log();
    EXPECT_TRUE(sLog.startsWith(QStringLiteral("alte Zeile\n"))) << "101 375 bytes: the log goes on";
    EXPECT_TRUE(sLog.contains(QStringLiteral("Keine Austauschdateien erhalten")));
    EXPECT_TRUE(sLog.endsWith(QStringLiteral("ENDE-------------------------------------------------------\n\n")));
}

TEST_F(CADImportFenster, MissingOrUnreadableExchangeFileIsNamedAndNothingImported) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    Vorlage(QStringLiteral("raumdata.txt"), sEinRaum);
    Vorlage(QStringLiteral("globdata.txt"), "xml=haus.xml\n");
    Oeffne();
    const auto vorher = Raeume().size();
    struct Fall {
        bool bOrdner;
        const char* text;
    } faelle[] = {{false, "fehlt"}, {true, "kann nicht gelesen werden"}};
    for (const Fall& fall : faelle) {
        if (fall.bOrdner) {
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("vorlage/mastdata.txt")));
        }
        hook.clear();
        Importiere([](TFrmCADImport&) {});
        EXPECT_EQ(iDialoge, 0);
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
        EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("mastdata.txt"))) << qPrintable(hook.shown().at(0).text);
        EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8(fall.text))) << qPrintable(hook.shown().at(0).text);
        EXPECT_TRUE(Log().contains(QStringLiteral("mastdata.txt"))) << "the log is saved";
        QDir(tmp.path()).rmdir(QStringLiteral("mastdata.txt"));
    }
    EXPECT_EQ(Raeume().size(), vorher);
}

TEST_F(CADImportFenster, DatabaseErrorLeavesNoRoomWithoutItsEnvelope) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    Vorlage(QStringLiteral("raumdata.txt"), sEinRaum + "2;EG_01.04;Flur;8;20;EG;0;r2\n");
    Vorlage(QStringLiteral("mastdata.txt"), sVierFlaechen);
    Vorlage(QStringLiteral("globdata.txt"), "xml=haus.xml\n");
    Oeffne();
    const auto vorher = Raeume().size();
    const int iKnoten = Kind<platform::Tree>(*frm, "Tree1")->findNode(F::sNord)->childCount();
    // The second room's wall cannot be stored.
    platform::db::Statement(sTemp, QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON QOR_Kor_Mastdat "
                                                  "WHEN NEW.Bruttoflaeche = '9' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"))
        .exec();
    hook.clear();
    Importiere([](TFrmCADImport& d) {
        Zuordnen(d, QStringLiteral("Strang Nord"));
        d.BtnOkClick();
    });
    EXPECT_EQ(hook.captions(), (QStringList{"DB-Fehler", "SQL Error", "Import"}));
    EXPECT_EQ(hook.shown().value(0).text, QStringLiteral("Fehler beim Speichern der Räume in DB !"));
    EXPECT_EQ(hook.shown().value(2).text, QStringLiteral("Es wurden 0 Räume mit 0 Bauteilen importiert."));
    EXPECT_EQ(Raeume().size(), vorher) << "the first room went back with the second's surfaces";
    EXPECT_TRUE(LeseKorZeilen(sTemp, {{M::Nummer, F::sPjId}, {M::Bau_Art, QStringLiteral("HH")}}).isEmpty());
    EXPECT_EQ(Kind<platform::Tree>(*frm, "Tree1")->findNode(F::sNord)->childCount(), iKnoten) << "no node for a room not stored";
    EXPECT_TRUE(Log().contains(QStringLiteral(": Fehler beim Speichern der Räume in DB !")));
}

// A drawing's texts pass the columns the rooms and their surfaces are stored in: a room name, a
// storey or a surface code too long for its column keeps the dialog open with one box naming
// them, and nothing is stored.
TEST_F(CADImportFenster, TextsTheirColumnsCannotHoldAreNamedAndNothingIsImported) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    const QByteArray sLang(51, 'W');
    Vorlage(QStringLiteral("raumdata.txt"),
            "1;EG_01.03;" + sLang + ";4,5;11,25;EG;0;r1\n2;Dachgeschoss_01.04;Flur;8;20;DG;0;r2\n");
    Vorlage(QStringLiteral("mastdata.txt"), "1;FA;S;1,2;OperableWindow;90;;;1,3;;;;false;;r1;12;\n"
                                            "2;WAXXXX;N;9;ExteriorWall;90;;;0,28;;;;false;;r2;;;\n");
    Vorlage(QStringLiteral("globdata.txt"), "xml=haus.xml\n");
    Oeffne();
    const QStringList vorher = databaseRows(sTemp);
    hook.clear();
    Importiere([&](TFrmCADImport& d) {
        Zuordnen(d, QStringLiteral("Strang Nord"));
        d.BtnOkClick();
        EXPECT_EQ(d.iErgebnis, 0);
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
        const QString sBox = hook.shown().first().text;
        for (const QString& s :
             {QStringLiteral("Raum 1 (") + QString(30, QLatin1Char('W')) +
                  QStringLiteral("…): Feld RaumName (51 Zeichen, das Feld fasst 50)."),
              QStringLiteral("Raum 2 (Flur): Feld Geschoss (12 Zeichen, das Feld fasst 10)."),
              QStringLiteral("Raum 2 (Flur), Bauteil 1: Feld KZ_Neu (6 Zeichen, das Feld fasst 5).")})
            EXPECT_TRUE(sBox.contains(s)) << qPrintable(sBox);
        d.BtnExitClick();
    });
    EXPECT_EQ(iDialoge, 1);
    EXPECT_EQ(databaseRows(sTemp), vorher);
}

TEST_F(CADImportFenster, WithoutComponentOrWithATooLongFolderNothingHappensButTheLog) {
    Oeffne();
    hook.clear();
    Importiere([](TFrmCADImport&) {});
    EXPECT_TRUE(hook.shown().isEmpty()) << "a missing component is passed over silently";
    EXPECT_TRUE(Log().contains(QStringLiteral("tamber.so nicht geladen")));

    // 200 bytes with the trailing / and no room for the terminating zero.
    QString sLang = tmp.path();
    while (sLang.size() < 199)
        sLang += QStringLiteral("/o");
    sLang = sLang.left(199);
    ASSERT_TRUE(QDir().mkpath(sLang));
    platform::setProgramFolderOverride(sLang);
    hook.clear();
    Importiere([](TFrmCADImport&) {});
    platform::setProgramFolderOverride(tmp.path());
    EXPECT_EQ(iDialoge, 0);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("zu lang"))) << qPrintable(hook.shown().at(0).text);
    QFile log(sLang + QStringLiteral("/Qor_ImportCAD.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("zu lang")));
}

TEST(CADImportDialog, CircuitListsAssignOnlyWithAnIdentifier) {
    platform::MessageHook hook;
    TFrmCADImport d(nullptr);
    const QStringList slRaeume{QStringLiteral("1;EG_01.01;A;1;1;;0;a"), QStringLiteral("2;EG_01.02;B;1;1;;0;b")};
    const QStringList leer;
    d.DialogVorbelegen(nullptr, &slRaeume, &leer, &leer);
    auto* namen = Kind<QComboBox>(d, "CBHeizkreis");
    auto* ids = Kind<QComboBox>(d, "CBHeizkreisID");
    struct Fall {
        QStringList namen;
        bool bLeer;
        QStringList liste;
        int iGewaehlt;
    } faelle[] = {
        {{"A", "B"}, true, {"", "A", "B"}, 1},
        {{"A", "B"}, false, {"A", "B"}, 1},
        {{"A"}, false, {"A"}, -1},
    };
    for (const Fall& f : faelle) {
        d.LadeCBHeizkreise(f.namen, QStringList{QStringLiteral("ID-A"), QStringLiteral("ID-B")}.mid(0, f.namen.size()), f.bLeer);
        QStringList l;
        for (int i = 0; i < namen->count(); ++i)
            l << namen->itemText(i);
        EXPECT_EQ(l, f.liste);
        EXPECT_EQ(namen->currentIndex(), f.iGewaehlt);
        EXPECT_EQ(ids->count(), namen->count());
    }
    // A project without circuits: only the empty item; the marked rows stay unassigned.
    d.LadeCBHeizkreise({}, {}, true);
    d.BtnMarkierenClick();
    d.BitBtn1Click();
    EXPECT_EQ(d.Raeume().at(0).sHeizkreis, QString());
    EXPECT_EQ(d.Raeume().at(0).sHKID, QString());
    d.BtnOkClick();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(d.iErgebnis, 0);
    // Choosing the empty item clears the marked rows' circuit; unmarked rows keep theirs.
    d.LadeCBHeizkreise({QStringLiteral("A")}, {QStringLiteral("ID-A")}, true);
    d.BitBtn1Click();
    EXPECT_EQ(d.Raeume().at(1).sHKID, QStringLiteral("ID-A"));
    d.BtnAufhebenClick();
    Kind<platform::Grid>(d, "Grd")->setChecked(9, 1, true);
    namen->setCurrentIndex(0);
    d.BitBtn1Click();
    EXPECT_EQ(d.Raeume().at(0).sHKID, QString());
    EXPECT_EQ(d.Raeume().at(1).sHKID, QStringLiteral("ID-A"));
}

TEST(CADImportDialog, TypedPointBecomesACommaExceptInTheRoomName) {
    TFrmCADImport d(nullptr);
    const QStringList slRaeume{QStringLiteral("1;EG_01.01;A;1;1;;0;a")};
    const QStringList slFlaechen{QStringLiteral("1;WA;S;1;;90;;;0,3;;;;false;;a;;")};
    const QStringList leer;
    d.DialogVorbelegen(nullptr, &slRaeume, &slFlaechen, &leer);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* grd = Kind<platform::Grid>(d, "Grd");
    Tippe(*grd, 8, 1, QStringLiteral("12.5"));
    EXPECT_EQ(grd->cell(8, 1), QStringLiteral("12,5"));
    Tippe(*grd, 6, 1, QStringLiteral("Zi.1"));
    EXPECT_EQ(grd->cell(6, 1), QStringLiteral("Zi.1"));
    Kind<QTabWidget>(d, "PG1")->setCurrentIndex(1);
    auto* bt = Kind<platform::Grid>(d, "GrdBt");
    Tippe(*bt, 3, 1, QStringLiteral("0.24"));
    EXPECT_EQ(bt->cell(3, 1), QStringLiteral("0,24"));
}

// The take-over of a drawing is one transaction: the rooms, their surfaces, their computed losses
// and heat loads and the circuits' totals. A failure at any of its statements, once or from there
// on (a full disk), leaves every table as it was, one pair of boxes, no node in the tree and the
// closing message of nothing imported; the closing message of a take-over comes after its commit,
// so that nothing of it waits while the box is open. Undisturbed, it stores what it always stored.
TEST_F(CADImportFenster, TheTakeOverWithItsLoadsIsStoredWholeOrNotAtAll) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    Vorlage(QStringLiteral("raumdata.txt"), sEinRaum + "2;EG_01.04;Flur;8;20;EG;0;r2\n");
    Vorlage(QStringLiteral("mastdata.txt"), sVierFlaechen);
    Vorlage(QStringLiteral("globdata.txt"), "xml=haus.xml\n");
    Oeffne();
    const int iKnoten = Kind<platform::Tree>(*frm, "Tree1")->findNode(F::sSued)->childCount();
    const DatabaseCopy kopie(sTemp);
    const QStringList vorher = databaseRows(sTemp);
    // The failure is due from the click on "OK" of the dialog on: every statement after it is the
    // take-over's. Each statement notes how many boxes were shown before it.
    int iFehlerNach = -1;
    bool bVollePlatte = false;
    QList<QPair<QString, qsizetype>> anweisungen;
    const auto importiere = [&] {
        hook.clear();
        anweisungen.clear();
        Importiere([&](TFrmCADImport& d) {
            Zuordnen(d, QStringLiteral("Strang Süd"));
            platform::db::observeStatements([&](const QString& sql) { anweisungen.append({sql, hook.shown().size()}); });
            platform::db::injectFailureAfter(iFehlerNach, bVollePlatte);
            d.BtnOkClick();
        });
        platform::db::injectFailureAfter(-1);
        platform::db::observeStatements({});
    };
    importiere();
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Import")});
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Es wurden 2 Räume mit 5 Bauteilen importiert."));
    // Nothing is written once the closing message has been shown.
    for (const auto& [sql, iBoxen] : anweisungen)
        if (iBoxen > 0) {
            EXPECT_FALSE(sql.startsWith(QStringLiteral("RELEASE")) || sql.startsWith(QStringLiteral("INSERT")) ||
                         sql.startsWith(QStringLiteral("UPDATE")))
                << qPrintable(sql);
        }
    const QStringList nachher = rowsWithNewIdsMasked(databaseRows(sTemp), vorher);
    ASSERT_NE(nachher, vorher);
    const TQOR_VolumenZeile flur = Raum(QStringLiteral("Flur"), F::sSued);
    EXPECT_FALSE(flur.sBerechnRaumHeizL.isEmpty()) << "stored with its heat load";

    const QString sRaeume = QStringLiteral("Fehler beim Speichern der Räume in DB !");
    const QString sTransmission = QStringLiteral("Fehler beim DB-Zugriff! \nBerechneTransmission4Projekt");
    for (const bool bVoll : {false, true}) {
        SCOPED_TRACE(bVoll ? "full disk" : "one failure");
        bVollePlatte = bVoll;
        Schliesse();
        kopie.restore();
        Oeffne();
        ASSERT_EQ(databaseRows(sTemp), vorher);
        std::set<QString> getroffen;
        for (iFehlerNach = 0;; ++iFehlerNach) {
            SCOPED_TRACE(iFehlerNach);
            ASSERT_LT(iFehlerNach, 3000);
            importiere();
            const int iKinder = Kind<platform::Tree>(*frm, "Tree1")->findNode(F::sSued)->childCount();
            // Stored: all of it, and from here on the failure falls after the take-over.
            if (databaseRows(sTemp) != vorher) {
                EXPECT_EQ(rowsWithNewIdsMasked(databaseRows(sTemp), vorher), nachher);
                EXPECT_EQ(hook.captions().last(), QStringLiteral("Import"));
                EXPECT_EQ(iKinder, iKnoten + 2);
                break;
            }
            // One routine's two boxes, then the closing message of nothing imported.
            ASSERT_EQ(hook.captions().size(), 3) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.captions().at(1), QStringLiteral("SQL Error"));
            EXPECT_EQ(hook.shown().at(2).text, QStringLiteral("Es wurden 0 Räume mit 0 Bauteilen importiert."));
            getroffen.insert(hook.shown().at(0).text);
            ASSERT_EQ(databaseRows(sTemp), vorher);
            EXPECT_EQ(iKinder, iKnoten) << "no node for a room not stored";
        }
        EXPECT_TRUE(getroffen.count(sRaeume));
        EXPECT_TRUE(getroffen.count(sTransmission));
        EXPECT_GE(getroffen.size(), 3U) << "the circuits' totals failed as well";
    }
}

// On a database that refuses every write (a read-only file), each take-over stores no room and says
// so once, also after the start has said it.
TEST_F(CADImportFenster, OnAReadOnlyDatabaseEachTakeOverSaysOnceThatNothingWasStored) {
    Komponente(QOR_TAMBER_ATTRAPPE);
    Vorlage(QStringLiteral("raumdata.txt"), sEinRaum);
    Vorlage(QStringLiteral("mastdata.txt"), sVierFlaechen);
    Vorlage(QStringLiteral("globdata.txt"), "xml=haus.xml\n");
    Oeffne();
    const SchreibschutzVergessen vergessen{sTemp};
    platform::db::Statement(sTemp, QStringLiteral("PRAGMA query_only = 1")).exec();
    const auto vorher = Raeume().size();
    const int iKnoten = Kind<platform::Tree>(*frm, "Tree1")->findNode(F::sNord)->childCount();
    KlickeMitUndOhneStarthinweis([&] {
        hook.clear();
        Importiere([](TFrmCADImport& d) {
            Zuordnen(d, QStringLiteral("Strang Nord"));
            d.BtnOkClick();
        });
        ASSERT_EQ(hook.shown().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("schreibgeschützt")));
        EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Es wurden 0 Räume mit 0 Bauteilen importiert."));
        EXPECT_EQ(Raeume().size(), vorher);
        EXPECT_EQ(Kind<platform::Tree>(*frm, "Tree1")->findNode(F::sNord)->childCount(), iKnoten);
    });
}
