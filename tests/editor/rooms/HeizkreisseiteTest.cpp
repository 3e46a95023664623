// The circuit page and the plant-component page in the real editor window: the circuit record
// between table and controls, the derived displays, the checks, the heat-pump preset and the
// three exclusive plant devices.

#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/hydraulics/THydraulik.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/THeizkreisSeite.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "common/Tabellenzeilen.h"

#include "platform/db/Statement.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Layoutruhe.h"
#include "tests/support/Schreibschutz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

namespace V = Spalten::QOR_Volumen;
using Spalten_t = std::vector<std::pair<QString, QString>>;

// Fixture for both pages. Circuit rows go straight into qor_temp, and a test then makes one of
// them current, either through the model (Waehle) or by a tree click (KlickeKreis). Rows have to
// be written before their circuit is selected, because the page shows what the load finds in the
// table.
class HeizkreisSeiteTest : public FrmVolTest {
protected:
    // A circuit record of the project (ID and RaumID empty) with the given columns.
    void Kreis(const QString& sHKID, const Spalten_t& spalten) {
        // The empty ID and RaumID are written explicitly because Gespeichert looks the row up by
        // these same four columns. The key is the caller's to keep unique: two rows with one HKID
        // make the load show nothing, which one test below uses on purpose.
        platform::db::ColumnValues w{
            {V::PjID, rec.sProjektID}, {V::HKID, sHKID}, {V::ID, QString()}, {V::RaumID, QString()}};
        for (const auto& s : spalten)
            w.append({s.first, s.second});
        platform::db::insertRow(QStringLiteral("qor_temp"), V::Tabelle, w);
    }
    TQOR_VolumenZeile Gespeichert(const QString& sHKID) const {
        // Reads the table and not the model or the controls, so an expectation on the result
        // proves that a save really reached the database.
        const QList<TQOR_VolumenZeile> z = LeseZeilen<TQOR_VolumenZeile>(
            QStringLiteral("qor_temp"),
            {{V::PjID, rec.sProjektID}, {V::HKID, sHKID}, {V::ID, QString()}, {V::RaumID, QString()}});
        // A non-fatal check, since an ASSERT cannot be used in a function that returns a value. If
        // the row is missing, value(0) gives a default-constructed row, so the test goes on and
        // reports empty columns instead of reading past the list.
        EXPECT_EQ(z.size(), 1);
        return z.value(0);
    }
    THeizkreisSeite& Seite() {
        // The window is opened on first use, so a test can still set rec and insert its rows
        // beforehand. After frm.reset() the next call opens a new window, and references taken
        // from the old one must not be used any more.
        if (!frm) {
            Oeffne();
            frm->show();
            frm->activateWindow();
            // Qt gives keyboard focus only within an active window. Without this wait the hasFocus
            // checks and the saves that happen on leaving a field would depend on how fast the
            // window system answers.
            EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        }
        return *frm->Teil<THeizkreisSeite>();
    }
    // Dereferences frm without opening it, so Seite, Waehle or KlickeKreis has to run first.
    THydraulik& Hydraulik() { return *frm->Teil<THydraulik>(); }
    // A circuit becomes current as the tree makes it current.
    THeizkreisSeite& Waehle(const QString& sHKID) {
        // Seite comes first because it creates the window that the next lines use.
        THeizkreisSeite& s = Seite();
        // The order matters: HKDatenLaden takes no key and so depends on the selection set here,
        // and the change is announced only after the circuit has been loaded. The empty second
        // argument selects the circuit itself and no room.
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, QString());
        frm->Teil<THeizkreiseRaeume>()->HKDatenLaden();
        frm->MeldeAuswahl(TAuswahl::Heizkreis);
        return s;
    }
    // The circuit is clicked in the tree and its plant page shown, as the user does.
    THeizkreisSeite& KlickeKreis(const QString& sHKID) {
        THeizkreisSeite& s = Seite();
        THeizkreiseRaeume& r = *frm->Teil<THeizkreiseRaeume>();
        // The node is selected before the click handler is called by hand, so that the handler
        // finds the tree in the state a real click leaves behind.
        Kind<platform::Tree>(r, "Tree1")->selectNode(Kind<platform::Tree>(r, "Tree1")->findNode(sHKID));
        r.Tree1Click(Kind<platform::Tree>(r, "Tree1"));
        platform::activatePage(frm->TabAnlKomp);
        // The tick is run by hand so that the test need not wait for the timer. The pending events
        // are then delivered, which lets layout and painting settle before a test looks at the
        // page.
        frm->Timer1Timer();
        QCoreApplication::processEvents();
        return s;
    }
};

// Leaves the focus of an edit after typing into it, as the user's Tab does.
void Verlasse(QWidget* w) {
    // The focus is set first because a field that never had it cannot lose it. Tab then moves it
    // on along the tab order, and the page's leaving code runs just as it does for the planner.
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Tab);
}

// Types with key events instead of setText, because the page judges only a text that was typed.
// The old text is selected first, so the keys replace it and do not append to it. The focus stays
// in the field, and the caller decides how it is left.
void Tippe(QLineEdit* e, const QString& s) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, s);
    // An empty string sends no key at all, so the selected text would stay. Delete removes it and
    // counts as typing, which is what makes an emptied required field subject to the check.
    if (s.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
}

// ---- Round trip ---------------------------------------------------------------------------------

TEST_F(HeizkreisSeiteTest, EveryInputOfTheRecordComesBackAsStoredAndResultsStayUntouched) {
    // The project's temperature equals the one in the record, so the load sees no difference and
    // the save is expected to write -12 again.
    rec.dAussenTempNorm = -12;
    // The values differ from what the page shows for empty inputs, for example 62 against 75, 0,6
    // against 0,5, 70 against 60, 30 against 50 and DB against MAN. A control that was not loaded
    // therefore shows up as a wrong value and not as a lucky default.
    Kreis(QStringLiteral("HK1"), {{V::FBH, QString()},
                                  {V::MaxLaenge, QStringLiteral("85")},
                                  {V::GewVorlaufTemp, QStringLiteral("62")},
                                  {V::VentilAutori, QStringLiteral("0,6")},
                                  {V::PMinVorgabe, QStringLiteral("120")},
                                  {V::Aussentemperatur, QStringLiteral("-12")},
                                  {V::VorlAuto, QString()},
                                  {V::VorlManu, QStringLiteral("x")},
                                  {V::PTyp, QStringLiteral("stufenlos einstellbar")},
                                  {V::PHersteller, QStringLiteral("Pumpen AG; P 25-60")},
                                  {V::PStufe1, QStringLiteral("120")},
                                  {V::PStufe2, QStringLiteral("250,5")},
                                  {V::PMin, QStringLiteral("40")},
                                  {V::PMax, QStringLiteral("600")},
                                  {V::PEinheit, QStringLiteral("[m]")},
                                  {V::PHerkunft, QStringLiteral("DB")},
                                  {V::DDRVorh, QStringLiteral("1")},
                                  {V::CBDDRMan, QStringLiteral("x")},
                                  {V::UebVorh, QString()},
                                  {V::StrRegVorh, QString()},
                                  {V::DDRVon, QStringLiteral("150")},
                                  {V::DDRPVerl, QStringLiteral("70")},
                                  {V::AnsprDr, QString()},
                                  {V::Strang, QStringLiteral("x")},
                                  {V::OhnePumpe, QStringLiteral("x")},
                                  {V::WaermeErz, QStringLiteral("Pelletkessel")},
                                  {V::MaxTV, QStringLiteral("70")},
                                  {V::MaxTR, QStringLiteral("55")},
                                  {V::Steil, QStringLiteral("1,2")},
                                  {V::Paral, QStringLiteral("0,5")},
                                  {V::Anmerkungen, QStringLiteral("Zeile 1\nZeile 2")},
                                  {V::Druckset, QStringLiteral("-x-x-")},
                                  {V::ZuschlProzLStr, QStringLiteral("30")},
                                  {V::RohrDimLStr, QStringLiteral("28 x 1,5")},
                                  {V::RohrInDLStr, QStringLiteral("25")},
                                  {V::HKAnlAn, QStringLiteral("x")},
                                  {V::VolStrom, QStringLiteral("812")},
                                  {V::RuecklaufTemp, QStringLiteral("47,4")},
                                  {V::FoerderhPumpeGew, QStringLiteral("250")},
                                  {V::BerechnRaumHeizL, QStringLiteral("12,34")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK1"));

    EXPECT_TRUE(Kind<QRadioButton>(s, "RBHK")->isChecked());
    EXPECT_EQ(Kind<QLineEdit>(s, "EdLaengeMax")->text(), QStringLiteral("85"));
    // Index 1 is "stufenlos einstellbar", which goes with PnlB; the stepped type goes with PnlA.
    EXPECT_EQ(Kind<QComboBox>(s, "CBPTyp")->currentIndex(), 1);
    // isHidden asks about the widget's own state. isVisible would also be false whenever the page
    // around it is not the one shown, so it could not tell the two panels apart here.
    EXPECT_TRUE(Kind<QWidget>(s, "PnlA")->isHidden());
    EXPECT_FALSE(Kind<QWidget>(s, "PnlB")->isHidden());
    EXPECT_TRUE(Kind<QCheckBox>(s, "CBDDR")->isChecked()) << "\"1\" counts as set";
    EXPECT_EQ(Kind<QComboBox>(s, "CBPumpeEinh")->currentText(), QStringLiteral("[m]"));
    EXPECT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->currentText(), QStringLiteral("Pelletkessel"));
    EXPECT_EQ(Kind<QComboBox>(s, "CBRohrDimLStr")->currentText(), QStringLiteral("28 x 1,5"));
    EXPECT_TRUE(Kind<QRadioButton>(s, "RBHKAnlAn")->isChecked());
    EXPECT_TRUE(Kind<QRadioButton>(Hydraulik(), "RBManu")->isChecked());
    EXPECT_FALSE(Kind<QCheckBox>(s, "CB1")->isChecked());
    EXPECT_TRUE(Kind<QCheckBox>(s, "CB2")->isChecked());
    EXPECT_EQ(Kind<QLabel>(s, "LabVolumenstrom")->text(), QStringLiteral("812 l/h"));
    // Temperatures are shown as whole degrees, so 47,4 appears as 47. The combined label beneath
    // uses the same rounding.
    EXPECT_EQ(Kind<QLabel>(s, "LabRuecklauf")->text(), QStringLiteral("47°C"));
    EXPECT_EQ(Kind<QLabel>(s, "LabVLRLTemp")->text(), QStringLiteral("(bei Vor-/ Rücklauftemperatur 62°C/ 47°C)"));
    // The pump head is stored in mbar and shown in metres with two decimals at 100 mbar to the
    // metre: 250 gives 2,50 m.
    EXPECT_EQ(Kind<QLabel>(s, "LabPumpe")->text(), QStringLiteral("2,50 m"));
    EXPECT_EQ(Kind<QLabel>(s, "LabHzL")->text(), QStringLiteral("12,3 kW"));
    EXPECT_EQ(Kind<QLabel>(Hydraulik(), "LabPMin")->text(), QStringLiteral("120"));

    // Read before the save, so the comparison below is between two states of the same row, and
    // columns the test never set, such as PStufe3, are covered as well.
    const TQOR_VolumenZeile vorher = Gespeichert(QStringLiteral("HK1"));
    s.HKDatenSpeichern();
    const TQOR_VolumenZeile z = Gespeichert(QStringLiteral("HK1"));
    EXPECT_EQ(z.sDDRVorh, QStringLiteral("x")) << "flags are written as \"x\"";
    EXPECT_EQ(z.sNTReady, QString()) << "62 °C is above 55";
    EXPECT_EQ(z.sAussentemperatur, QStringLiteral("-12"));
    // Everything else as stored, results and totals untouched.
    const QStringList gleich{V::FBH,
                             V::MaxLaenge,
                             V::GewVorlaufTemp,
                             V::VentilAutori,
                             V::PMinVorgabe,
                             V::VorlAuto,
                             V::VorlManu,
                             V::PTyp,
                             V::PHersteller,
                             V::PStufe1,
                             V::PStufe2,
                             V::PStufe3,
                             V::PMin,
                             V::PMax,
                             V::PEinheit,
                             V::PHerkunft,
                             V::CBDDRMan,
                             V::UebVorh,
                             V::StrRegVorh,
                             V::DDRVon,
                             V::DDRPVerl,
                             V::AnsprDr,
                             V::Strang,
                             V::OhnePumpe,
                             V::WaermeErz,
                             V::MaxTV,
                             V::MaxTR,
                             V::Steil,
                             V::Paral,
                             V::Anmerkungen,
                             V::Druckset,
                             V::ZuschlProzLStr,
                             V::RohrDimLStr,
                             V::RohrInDLStr,
                             V::HKAnlAn,
                             V::VolStrom,
                             V::RuecklaufTemp,
                             V::FoerderhPumpeGew,
                             V::BerechnRaumHeizL};
    // Werte() lists the values in the order of Spalten(), so the position of a column's name is
    // also the position of its value in both rows.
    const QStringList namen = TQOR_VolumenZeile::Spalten();
    for (const QString& sSpalte : gleich) {
        const qsizetype i = namen.indexOf(sSpalte);
        // indexOf gives -1 for a name that is no column. The fatal check ends the test there,
        // before at() would be called with that index.
        ASSERT_GE(i, 0) << sSpalte.toStdString();
        EXPECT_EQ(z.Werte().at(i), vorher.Werte().at(i)) << sSpalte.toStdString();
    }
}

// ---- Derived displays -------------------------------------------------------------------------------

TEST_F(HeizkreisSeiteTest, DerivedDisplaysFollowTheStoredValues) {
    // One case is a set of stored columns and a check. The check receives both parts because the
    // displays derived from one record are spread over the circuit pages and the hydraulics part.
    struct Fall {
        const char* sName;
        Spalten_t spalten;
        std::function<void(THeizkreisSeite&, THydraulik&)> pruefe;
    };
    const auto rot = [](QLabel* l) { return platform::fontColor(l) == QColor(Qt::red); };
    // Several cases sit on the two sides of a limit: 55 carries the low-temperature mark and 55,5
    // does not, and a minimum pressure of 50 is shown while 49 falls back to 100. When a limit is
    // changed, both neighbours have to move with it. The case with 35 has no return temperature,
    // so without a result there is no mark however low the flow is.
    const std::vector<Fall> faelle{
        {"Vorlauf 55 ist NT-fähig",
         {{V::GewVorlaufTemp, QStringLiteral("55")}, {V::RuecklaufTemp, QStringLiteral("45")}},
         [](THeizkreisSeite& s, THydraulik&) { EXPECT_FALSE(Kind<QLabel>(s, "LabNTReady")->isHidden()); }},
        {"Vorlauf 55,5 nicht",
         {{V::GewVorlaufTemp, QStringLiteral("55,5")}, {V::RuecklaufTemp, QStringLiteral("45")}},
         [](THeizkreisSeite& s, THydraulik&) { EXPECT_TRUE(Kind<QLabel>(s, "LabNTReady")->isHidden()); }},
        {"Vorlauf 35 vor dem ersten Ergebnis nicht",
         {{V::GewVorlaufTemp, QStringLiteral("35")}},
         [](THeizkreisSeite& s, THydraulik&) { EXPECT_TRUE(Kind<QLabel>(s, "LabNTReady")->isHidden()); }},
        {"PMin 49 zeigt 100",
         {{V::PMinVorgabe, QStringLiteral("49")}},
         [](THeizkreisSeite&, THydraulik& h) { EXPECT_EQ(Kind<QLabel>(h, "LabPMin")->text(), QStringLiteral("100")); }},
        {"PMin 50",
         {{V::PMinVorgabe, QStringLiteral("50")}},
         [](THeizkreisSeite&, THydraulik& h) { EXPECT_EQ(Kind<QLabel>(h, "LabPMin")->text(), QStringLiteral("50")); }},
        {"PMin leer",
         {},
         [](THeizkreisSeite&, THydraulik& h) { EXPECT_EQ(Kind<QLabel>(h, "LabPMin")->text(), QStringLiteral("100")); }},
        {"Rohrwiderstand 99 lime",
         {{V::RohrWiderLStr, QStringLiteral("99")}},
         [](THeizkreisSeite& s, THydraulik&) {
             // The background shows how high the resistance is: 99 is lime, 120 fuchsia, 135 red
             // and 135,5 maroon. The value 135 thus still belongs to red.
             EXPECT_EQ(platform::color(Kind<QLabel>(s, "LabRohrWidLStr")), QColor(0, 255, 0));
         }},
        {"Rohrwiderstand 120 fuchsia",
         {{V::RohrWiderLStr, QStringLiteral("120")}},
         [](THeizkreisSeite& s, THydraulik&) {
             EXPECT_EQ(platform::color(Kind<QLabel>(s, "LabRohrWidLStr")), QColor(255, 0, 255));
         }},
        {"Rohrwiderstand 135 rot",
         {{V::RohrWiderLStr, QStringLiteral("135")}},
         [](THeizkreisSeite& s, THydraulik&) {
             EXPECT_EQ(platform::color(Kind<QLabel>(s, "LabRohrWidLStr")), QColor(255, 0, 0));
         }},
        {"Rohrwiderstand 135,5 maroon, weiße Schrift",
         {{V::RohrWiderLStr, QStringLiteral("135,5")}},
         [](THeizkreisSeite& s, THydraulik&) {
             EXPECT_EQ(platform::color(Kind<QLabel>(s, "LabRohrWidLStr")), QColor(128, 0, 0));
             // The dark background is the one case here that also checks the font, which turns
             // white to stay readable.
             EXPECT_EQ(platform::fontColor(Kind<QLabel>(s, "LabRohrWidLStr")), QColor(Qt::white));
         }},
        {"dp weit 200 schwarz",
         {{V::DPVentileWeit, QStringLiteral("200")}, {V::SpezVeNMF, QStringLiteral("000")}},
         [rot](THeizkreisSeite& s, THydraulik&) {
             // Exactly 200 is still within the limit; red and the warning start above it, as the
             // next case shows with 200,5.
             EXPECT_FALSE(rot(Kind<QLabel>(s, "LabDPWeit")));
             EXPECT_TRUE(Kind<QLabel>(s, "MemoWarnung")->isHidden());
         }},
        {"dp weit 200,5 rot",
         {{V::DPVentileWeit, QStringLiteral("200,5")}, {V::SpezVeNMF, QStringLiteral("000")}},
         [rot](THeizkreisSeite& s, THydraulik&) {
             // Going over the limit has to show in three places together: both labels turn red and
             // the warning text appears.
             EXPECT_TRUE(rot(Kind<QLabel>(s, "LabDPWeit")));
             EXPECT_TRUE(rot(Kind<QLabel>(s, "LabDPWeit1")));
             EXPECT_EQ(Kind<QLabel>(s, "LabDPWeit1")->text(), QStringLiteral("200,5 mbar"));
             EXPECT_FALSE(Kind<QLabel>(s, "MemoWarnung")->isHidden());
         }},
        {"dp weit 200,5 druckunabhängig",
         {{V::DPVentileWeit, QStringLiteral("200,5")}, {V::SpezVeNMF, QStringLiteral("001")}},
         [rot](THeizkreisSeite& s, THydraulik&) {
             // The same 200,5 as before, and only SpezVeNMF differs ("001" instead of "000"). That
             // alone takes away both the red font and the warning, so the colour cannot be derived
             // from the pressure by itself.
             EXPECT_FALSE(rot(Kind<QLabel>(s, "LabDPWeit")));
             EXPECT_TRUE(Kind<QLabel>(s, "MemoWarnung")->isHidden());
         }},
        {"Pumpe 0 mbar",
         {{V::FoerderhPumpeGew, QStringLiteral("0")}},
         [](THeizkreisSeite& s, THydraulik&) { EXPECT_EQ(Kind<QLabel>(s, "LabPumpe")->text(), QStringLiteral(" m")); }},
        {"Vorlauf 70,4 Rücklauf 55,6",
         {{V::GewVorlaufTemp, QStringLiteral("70,4")}, {V::RuecklaufTemp, QStringLiteral("55,6")}},
         [](THeizkreisSeite& s, THydraulik&) {
             EXPECT_EQ(Kind<QLabel>(s, "LabRuecklauf")->text(), QStringLiteral("56°C"));
             EXPECT_EQ(Kind<QLabel>(s, "LabRuecklauf2")->text(), QStringLiteral("56°C"));
             // The difference is taken from the rounded temperatures that the page shows: 70,4
             // becomes 70 and 55,6 becomes 56, which leaves 14. Subtracting first would give 14,8
             // and a label of 15 that does not fit the numbers beside it.
             EXPECT_EQ(Kind<QLabel>(s, "LabTempDiff")->text(), QStringLiteral("dT=14°C"));
             // The label is hidden once the rounded values are equal. The next case has 55,6 and
             // 56,4, which both round to 56, although the stored values differ.
             EXPECT_FALSE(Kind<QLabel>(s, "LabTempDiff")->isHidden());
         }},
        {"gleiche gerundete Temperaturen",
         {{V::GewVorlaufTemp, QStringLiteral("55,6")}, {V::RuecklaufTemp, QStringLiteral("56,4")}},
         [](THeizkreisSeite& s, THydraulik&) { EXPECT_TRUE(Kind<QLabel>(s, "LabTempDiff")->isHidden()); }},
        {"Differenzdruck an den Ventilen",
         {{V::DiffDruckMin, QStringLiteral("180,5")},
          {V::SonderEBDruckNach, QStringLiteral("20")},
          {V::DPNetz, QStringLiteral("60")}},
         [](THeizkreisSeite& s, THydraulik&) {
             // What is left for the valves is the minimum differential pressure less the two other
             // stored losses: 180,5 - 20 - 60 = 100,5.
             EXPECT_EQ(Kind<QLabel>(s, "LabDruckVentileM")->text(), QStringLiteral("100,5"));
         }},
        {"Vorgaben leerer Felder",
         {},
         [](THeizkreisSeite& s, THydraulik& h) {
             // The record holds nothing but its key, so everything checked here is a default that
             // the page supplies for an empty column. These defaults are only shown; the load does
             // not write them.
             EXPECT_EQ(s.VorlaufText(), QStringLiteral("75"));
             EXPECT_EQ(Kind<QLabel>(h, "LabVAUnEinh")->text(), QStringLiteral("0,5"));
             EXPECT_EQ(Kind<QLineEdit>(s, "EdMaxTV")->text(), QStringLiteral("60"));
             EXPECT_EQ(Kind<QLineEdit>(s, "EdZuschlagLStr")->text(), QStringLiteral("50"));
             EXPECT_EQ(Kind<QLabel>(s, "EdPHerkunft")->text(), QStringLiteral("MAN"));
             EXPECT_TRUE(Kind<QRadioButton>(h, "RBAuto")->isChecked());
             EXPECT_TRUE(Kind<QRadioButton>(s, "RBPauschalDV")->isChecked());
             EXPECT_EQ(Kind<QComboBox>(s, "CBRohrDimLStr")->currentIndex(), 0);
         }},
    };
    // Each case gets a key of its own, HK1, HK2 and so on, because the rows of earlier cases stay
    // in the table and a repeated key would make the load fail.
    int n = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sName);
        const QString sHKID = QStringLiteral("HK%1").arg(++n);
        Kreis(sHKID, fall.spalten);
        THeizkreisSeite& s = Waehle(sHKID);
        // Hydraulik() is called only after Waehle, which has opened the window by then.
        fall.pruefe(s, Hydraulik());
    }
    // Checked once for all cases: showing a circuit must never open a message box, not even with
    // values beyond a limit.
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HeizkreisSeiteTest, LowTemperatureMarkAndPrintSetReachTheNextSave) {
    // Both calculated (a return temperature stored).
    Kreis(QStringLiteral("A"), {{V::GewVorlaufTemp, QStringLiteral("55")},
                                {V::RuecklaufTemp, QStringLiteral("45")},
                                {V::Druckset, QStringLiteral("x-x-x")}});
    // B starts with the mark already stored although its 55,5 is too warm for it. The save has to
    // work the mark out afresh and clear it; a save that merely kept the column would pass for A
    // and fail here.
    Kreis(QStringLiteral("B"), {{V::GewVorlaufTemp, QStringLiteral("55,5")},
                                {V::RuecklaufTemp, QStringLiteral("45")},
                                {V::NTReady, QStringLiteral("x")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("A"));
    s.HKDatenSpeichern();
    EXPECT_EQ(Gespeichert(QStringLiteral("A")).sNTReady, QStringLiteral("x"));
    // B has no print set: the boxes keep A's marks, and B's save stores them.
    Waehle(QStringLiteral("B"));
    EXPECT_TRUE(Kind<QCheckBox>(s, "CB5")->isChecked());
    EXPECT_FALSE(Kind<QCheckBox>(s, "CB4")->isChecked());
    s.HKDatenSpeichern();
    const TQOR_VolumenZeile b = Gespeichert(QStringLiteral("B"));
    EXPECT_EQ(b.sNTReady, QString());
    EXPECT_EQ(b.sDruckset, QStringLiteral("x-x-x"));
}

// The circuit's heat load counts each room's ventilation at the building's tightness: the caption
// beside it says so, so that nobody takes it for the sum of the room pages' loads, and names it as
// the setting values and the confirmation form print it.
TEST_F(HeizkreisSeiteTest, TheCircuitsHeatLoadSaysItsVentilationFollowsTheBuildingsTightness) {
    // The figures fit together: 2,8 kW over an area of 20 are 140 W for each unit of area.
    Kreis(QStringLiteral("A"), {{V::Flaeche, QStringLiteral("20")},
                                {V::BerechnRaumHeizL, QStringLiteral("2,8")},
                                {V::SpezRaumHeizL, QStringLiteral("140")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("A"));
    auto* wert = Kind<QLabel>(s, "LabHzL");
    EXPECT_EQ(wert->text(), QStringLiteral("2,8 kW"));
    // The caption is reached through the layout: the grid gives the row of the value label, and
    // the caption is the item in column 0 of that row. This also proves that the text really
    // stands beside the value it explains.
    auto* g = qobject_cast<QGridLayout*>(Kind<QGroupBox>(s, "GBBHKD")->layout());
    ASSERT_TRUE(g);
    // The -1 stands for a position that was not found, so the assertion stops the test before
    // itemAtPosition is asked for a row that does not exist.
    int iZeile = -1, iSpalte = -1, iZeilen = 0, iSpalten = 0;
    g->getItemPosition(g->indexOf(wert), &iZeile, &iSpalte, &iZeilen, &iSpalten);
    ASSERT_GE(iZeile, 0);
    auto* titel = qobject_cast<QLabel*>(g->itemAtPosition(iZeile, 0)->widget());
    ASSERT_TRUE(titel);
    // simplified() folds line breaks and runs of spaces into one space, so the caption may be
    // wrapped differently without breaking the test.
    EXPECT_EQ(titel->text().simplified(), QStringLiteral("Heizlast des Heizkreises (Lüftung nach Gebäudedichtheit)"));
    EXPECT_TRUE(wert->toolTip().contains(QStringLiteral("nicht die Summe der Raumheizlasten")));
}

// ---- Heat generator ---------------------------------------------------------------------------------

// A circuit whose generator was never chosen, or holds a text of no item, never takes over the
// generator of the circuit shown before.
TEST_F(HeizkreisSeiteTest, EmptyOrUnknownHeatGeneratorNeverInheritsThePreviousCircuits) {
    // The three circuits cover an item of the list, an empty column and a text that is no item.
    // OEL is shown first so that the box holds something that could be carried over.
    Kreis(QStringLiteral("OEL"), {{V::WaermeErz, QStringLiteral("Ölkessel")}});
    Kreis(QStringLiteral("LEER"), {});
    Kreis(QStringLiteral("FREMD"), {{V::WaermeErz, QStringLiteral("Holzvergaser")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("OEL"));
    EXPECT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->currentText(), QStringLiteral("Ölkessel"));

    Waehle(QStringLiteral("LEER"));
    // Index -1 is a combo box without a choice. The save that follows has to turn it into an empty
    // column and not into the first item or the previous circuit's text.
    EXPECT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->currentIndex(), -1);
    s.HKDatenSpeichern();
    EXPECT_EQ(Gespeichert(QStringLiteral("LEER")).sWaermeErz, QString());

    // OEL is shown again in between because LEER left the box without a choice. Going straight to
    // FREMD could not reveal a generator carried over from the circuit before.
    Waehle(QStringLiteral("OEL"));
    Waehle(QStringLiteral("FREMD"));
    EXPECT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->currentIndex(), -1);
    // QComboBox draws its placeholder text while no item is chosen. The stored text stays visible
    // that way without becoming an item, and the save below returns it to the record unchanged.
    EXPECT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->placeholderText(), QStringLiteral("Holzvergaser"))
        << "the stored text stays shown";
    EXPECT_FALSE(s.IstWaermepumpe());
    s.HKDatenSpeichern();
    EXPECT_EQ(Gespeichert(QStringLiteral("FREMD")).sWaermeErz, QStringLiteral("Holzvergaser"));
    // Two other circuits were saved in the meantime, and neither save may have gone to the circuit
    // shown before it.
    EXPECT_EQ(Gespeichert(QStringLiteral("OEL")).sWaermeErz, QStringLiteral("Ölkessel"));

    // Choosing an item replaces the unknown text.
    Kind<QComboBox>(s, "CBWaermeerz")->setCurrentIndex(Kind<QComboBox>(s, "CBWaermeerz")->findText(QStringLiteral("Gaskessel")));
    // QComboBox raises activated only for a choice made by the user, so after setting the index
    // from code the test calls the handler itself. The handler also stores the circuit, as no
    // separate save follows.
    s.CBWaermeerzChange();
    EXPECT_EQ(Gespeichert(QStringLiteral("FREMD")).sWaermeErz, QStringLiteral("Gaskessel"));
}

// Works through two generators on one circuit. The condensing boiler stores only its name and
// leaves 75 and the riser connection alone, whereas the heat pump overwrites the limits 75 and 60
// with 55 and 45 and switches the riser connection on.
TEST_F(HeizkreisSeiteTest, HeatPumpPresetsTemperaturesAndRiserConnectionOtherGeneratorsOnlySave) {
    Kreis(QStringLiteral("HK"), {{V::MaxTV, QStringLiteral("75")}, {V::MaxTR, QStringLiteral("60")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    // The starting point must be the other radio button, or the later check of RBHKAnlAn would not
    // show that the preset switched it.
    ASSERT_TRUE(Kind<QRadioButton>(s, "RBPauschalDV")->isChecked());

    Kind<QComboBox>(s, "CBWaermeerz")->setCurrentIndex(Kind<QComboBox>(s, "CBWaermeerz")->findText(QStringLiteral("Gas-Brennwertkessel")));
    s.CBWaermeerzChange();
    TQOR_VolumenZeile z = Gespeichert(QStringLiteral("HK"));
    EXPECT_EQ(z.sWaermeErz, QStringLiteral("Gas-Brennwertkessel"));
    EXPECT_EQ(z.sMaxTV, QStringLiteral("75"));
    EXPECT_EQ(z.sHKAnlAn, QString());

    Kind<QComboBox>(s, "CBWaermeerz")->setCurrentIndex(Kind<QComboBox>(s, "CBWaermeerz")->findText(QStringLiteral("Wärmepumpe")));
    // findText gives -1 for a missing item, and the handler would then run with nothing chosen.
    // The assertion separates a changed list from a failing preset.
    ASSERT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->currentText(), QStringLiteral("Wärmepumpe"));
    s.CBWaermeerzChange();
    EXPECT_TRUE(Kind<QRadioButton>(s, "RBHKAnlAn")->isChecked());
    EXPECT_TRUE(s.IstWaermepumpe());
    z = Gespeichert(QStringLiteral("HK"));
    EXPECT_EQ(z.sWaermeErz, QStringLiteral("Wärmepumpe"));
    // The limits that the planner had stored are replaced, not merely filled in when empty.
    EXPECT_EQ(z.sMaxTV, QStringLiteral("55"));
    EXPECT_EQ(z.sMaxTR, QStringLiteral("45"));
    EXPECT_EQ(z.sHKAnlAn, QStringLiteral("x"));
}

// The plant values other subsystems calculate with are the circuit record's in the model: the page
// writes what it stores into it, and an empty highest flow temperature counts as the 60 °C shown.
TEST_F(HeizkreisSeiteTest, OthersReadThePlantValuesTheRecordInTheModelHolds) {
    Kreis(QStringLiteral("HK"), {{V::MaxLaenge, QStringLiteral("50")},
                                 {V::PTyp, QStringLiteral("nicht stufenlos einstellbar")},
                                 {V::PStufe1, QStringLiteral("100")},
                                 {V::PEinheit, QStringLiteral("[mbar]")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    // The page is read through the service interface, as other subsystems do, so the expectations
    // do not depend on its controls.
    const THeizkreisDienst& d = s;
    EXPECT_EQ(d.LaengeMax(), 50);
    EXPECT_EQ(d.MaxVorlauf(), 60);
    EXPECT_TRUE(d.PumpenDaten().bStufenpumpe);
    // With the unit [mbar] the step is taken as stored. Below, the same step is given in metres
    // and has to be converted.
    EXPECT_EQ(d.PumpenDaten().adStufenMbar[0], 100);

    Kind<QLineEdit>(s, "EdLaengeMax")->setText(QStringLiteral("80"));
    s.EdLaengeMaxExit();
    Kind<QLineEdit>(s, "EdMaxTV")->setText(QStringLiteral("65"));
    s.EdMaxTVExit();
    // This text is set from code and is not left as a field, so nothing stores it yet. The change
    // of the unit does so, because that handler saves the whole record, the step included. In
    // metres 1,5 then counts as 150 mbar.
    Kind<QLineEdit>(s, "EdSt1")->setText(QStringLiteral("1,5"));
    Kind<QComboBox>(s, "CBPumpeEinh")->setCurrentIndex(1);
    s.CBPumpeEinhChange();
    EXPECT_EQ(d.LaengeMax(), 80);
    EXPECT_EQ(d.MaxVorlauf(), 65);
    EXPECT_EQ(d.PumpenDaten().adStufenMbar[0], 150) << "1,5 m";
    const TQOR_VolumenZeile z = Gespeichert(QStringLiteral("HK"));
    // A reference to the record in the model, compared with the row just read from the table. The
    // two must agree after a page save, as the services answer from the model and a later load
    // reads the table.
    const TQOR_VolumenZeile& m = frm->Modell().Heizkreis();
    EXPECT_EQ(m.sMaxLaenge, z.sMaxLaenge);
    EXPECT_EQ(m.sMaxTV, z.sMaxTV);
    EXPECT_EQ(m.sPStufe1, z.sPStufe1);
    EXPECT_EQ(m.sPEinheit, z.sPEinheit);
}

// ---- Checks and handlers -------------------------------------------------------------------------------

TEST_F(HeizkreisSeiteTest, RangeChecksRefuseAndKeepTheFocusPassingValuesAreSaved) {
    // The accepted range runs from 1 to 300 with both ends included. The values just outside,
    // 300,1 and 0,5, are refused, and so is an empty text, because the field is required.
    struct Fall {
        const char* sText;
        bool bGilt;
    };
    Kreis(QStringLiteral("HK"), {{V::MaxLaenge, QStringLiteral("50")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    for (const Fall& f :
         {Fall{"300", true}, Fall{"300,1", false}, Fall{"0,5", false}, Fall{"", false}, Fall{"1", true}}) {
        SCOPED_TRACE(f.sText);
        // The hook collects boxes over the whole test, so it is emptied before each case;
        // otherwise the count of one below would include earlier refusals.
        hook.clear();
        // Typed: a text as the program set it is not judged again.
        Tippe(Kind<QLineEdit>(s, "EdLaengeMax"), QString::fromUtf8(f.sText));
        s.EdLaengeMaxExit();
        if (f.bGilt) {
            EXPECT_TRUE(hook.shown().isEmpty());
            EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sMaxLaenge, QString::fromUtf8(f.sText));
        } else {
            // Fatal, because the next lines read the first box and there would be none to read.
            ASSERT_EQ(hook.shown().size(), 1);
            EXPECT_EQ(hook.shown().front().caption, QStringLiteral("Wertebereichsprüfung"));
            EXPECT_TRUE(hook.shown().front().text.startsWith(
                QStringLiteral("Ungültige Eingabe im Feld: Länge des längsten Stranges in  .")));
            // The refusal keeps the planner in the field that has to be corrected.
            EXPECT_TRUE(Kind<QLineEdit>(s, "EdLaengeMax")->hasFocus());
            // The first case stored 300, and the three refused texts after it must leave that
            // value in the record.
            EXPECT_NE(Gespeichert(QStringLiteral("HK")).sMaxLaenge, QString::fromUtf8(f.sText));
        }
    }

    // The regulator's pressure loss is checked only while the regulator is ticked. (Leaving a
    // field saves the whole record: the focus is put there first.)
    Kind<QLineEdit>(s, "EdDDRPVerl")->setFocus();
    // Emptied only after the focus has moved, so that a box raised by leaving the previous field
    // would not be counted here.
    hook.clear();
    Kind<QCheckBox>(s, "CBDDR")->setChecked(false);
    // 1200 is more than the check allows with the regulator ticked, yet it is stored now because
    // the unticked box switches the check off. The value is needed again further down as a stored
    // one that is out of range.
    Kind<QLineEdit>(s, "EdDDRPVerl")->setText(QStringLiteral("1200"));
    s.EdDDRPVerlExit();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sDDRPVerl, QStringLiteral("1200"));
    Kind<QCheckBox>(s, "CBDDR")->setChecked(true);
    Tippe(Kind<QLineEdit>(s, "EdDDRPVerl"), QStringLiteral("1001"));
    s.EdDDRPVerlExit();
    ASSERT_EQ(hook.shown().size(), 1);
    // The refused 1001 did not reach the record, which still holds the 1200 stored while the box
    // was unticked.
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sDDRPVerl, QStringLiteral("1200"));

    // A refused field gives one box and keeps the focus; the stored value it shows again, and the
    // stored value the pressure loss shows after its refusal, are not judged again: no field
    // tosses the focus to another, and the next way out is free.
    hook.clear();
    // Typing here first moves the focus out of the pressure loss field, which again shows its
    // stored 1200. That value would fail the check, but nobody typed it, so no box may appear.
    Tippe(Kind<QLineEdit>(s, "EdMaxTV"), QStringLiteral("24"));
    EXPECT_TRUE(hook.shown().isEmpty());
    Kind<QLineEdit>(s, "EdDDRPVerl")->setFocus();
    // Exactly one box: the refusal moves the focus back, and this second focus change must not set
    // off the check of the field that was entered for a moment.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(hook.shown().front().text.contains(QStringLiteral("Maximale Vorlauftemperatur")));
    EXPECT_TRUE(Kind<QLineEdit>(s, "EdMaxTV")->hasFocus());
    // The refused 24 is replaced by the earlier value, which counts as set by the program. That is
    // why the next attempt to leave the field succeeds.
    EXPECT_EQ(Kind<QLineEdit>(s, "EdMaxTV")->text(), QStringLiteral("60"));
    hook.clear();
    Kind<QLineEdit>(s, "EdMaxTR")->setFocus();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(Kind<QLineEdit>(s, "EdMaxTR")->hasFocus());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sDDRPVerl, QStringLiteral("1200"));
}

// A new circuit is stored with the heat generator's limits its page shows; a required field left
// empty (the longest branch of a new circuit, a limit of an older record) is not judged again
// when the planner passes it unchanged: no box, and the focus moves on. Typed empty, it is refused.
TEST_F(HeizkreisSeiteTest, NewCircuitHasItsLimitsAndUnchangedEmptyFieldsLetTheFocusPass) {
    // ALT has a name and its longest branch but neither of the two limits, like a record that was
    // stored without them.
    Kreis(QStringLiteral("ALT"), {{V::HKName, QStringLiteral("Alt")}, {V::MaxLaenge, QStringLiteral("40")}});
    THeizkreisSeite& s = Seite();
    THeizkreiseRaeume& r = *frm->Teil<THeizkreiseRaeume>();
    auto* baum = Kind<platform::Tree>(r, "Tree1");
    baum->selectNode(baum->topLevelItem(0));
    r.Tree1Click(baum);
    // The circuit is made with the page's own button and not with Kreis, because the defaults that
    // the button writes are what is tested here.
    r.BtnPlusHKClick();
    const QString sNeu = rec.sHKID;
    // The new circuit's key is read from rec, and this check proves that rec has moved on from the
    // old circuit. The key is copied because the loop below goes back and forth between circuits.
    ASSERT_NE(sNeu, QStringLiteral("ALT"));
    TQOR_VolumenZeile z = Gespeichert(sNeu);
    EXPECT_EQ(z.sMaxTV, QStringLiteral("60"));
    EXPECT_EQ(z.sMaxTR, QStringLiteral("50"));
    EXPECT_EQ(z.sMaxLaenge, QString()) << "the longest branch has no default: the calculation asks for it";
    EXPECT_EQ(Kind<QLineEdit>(s, "EdMaxTR")->text(), QStringLiteral("50"));
    ASSERT_TRUE(platform::isActivePage(frm->TabHK));

    // Each case is a field whose column is empty: the branch length of the new circuit and the two
    // limits of the old one.
    struct Fall {
        QString sHKID;
        const char* sFeld;
    };
    for (const Fall& f : {Fall{sNeu, "EdLaengeMax"}, Fall{QStringLiteral("ALT"), "EdMaxTR"},
                          Fall{QStringLiteral("ALT"), "EdMaxTV"}}) {
        SCOPED_TRACE(f.sFeld);
        Waehle(f.sHKID);
        QLineEdit* e = Kind<QLineEdit>(s, f.sFeld);
        // Only the return limit is shown empty. The flow limit of the same record is displayed as
        // 60 although its column is empty, so this expectation would not hold for EdMaxTV.
        if (f.sHKID == QLatin1String("ALT") && QLatin1String(f.sFeld) == QLatin1String("EdMaxTR")) {
            EXPECT_EQ(e->text(), QString()) << "an older record's empty limit is shown as stored";
        }
        const TQOR_VolumenZeile vorher = Gespeichert(f.sHKID);
        hook.clear();
        e->setFocus();
        // The field is left forwards here and backwards below. The two ways lead to different
        // neighbours, and a check that pulled the focus back could show itself in only one of
        // them.
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_TRUE(hook.shown().isEmpty());
        EXPECT_FALSE(e->hasFocus());
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Backtab);
        EXPECT_TRUE(hook.shown().isEmpty());
        EXPECT_FALSE(e->hasFocus());
        const TQOR_VolumenZeile nachher = Gespeichert(f.sHKID);
        // Passing through may not fill the column either: a default written here would look like a
        // value the planner had entered.
        EXPECT_EQ(nachher.sMaxLaenge, vorher.sMaxLaenge);
        EXPECT_EQ(nachher.sMaxTR, vorher.sMaxTR);
    }

    // Typed empty, the required field is refused and keeps the focus.
    Waehle(QStringLiteral("ALT"));
    QLineEdit* e = Kind<QLineEdit>(s, "EdLaengeMax");
    hook.clear();
    // Tippe deletes the text with a key, which makes the field count as edited. This is the only
    // difference from the unchanged empty fields above, which were let through.
    Tippe(e, QString());
    QTest::keyClick(e, Qt::Key_Tab);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().front().caption, QStringLiteral("Wertebereichsprüfung"));
    EXPECT_TRUE(e->hasFocus());
    // The refusal puts the stored 40 back into the field, and the record was never changed.
    EXPECT_EQ(e->text(), QStringLiteral("40"));
    EXPECT_EQ(Gespeichert(QStringLiteral("ALT")).sMaxLaenge, QStringLiteral("40"));
}

TEST_F(HeizkreisSeiteTest, TypedValuesReachTheRecordWhenTheUserLeavesTheField) {
    Kreis(QStringLiteral("HK"), {{V::Strang, QStringLiteral("x")}, {V::OhnePumpe, QStringLiteral("x")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    // The page has to be the active one, since a widget on a page that is not shown cannot take
    // the focus or the keys.
    platform::activatePage(frm->TabAnlKomp);
    Tippe(Kind<QLineEdit>(s, "EdPHerst"), QStringLiteral("Umwaelz GmbH; U 30"));
    Verlasse(Kind<QLineEdit>(s, "EdPHerst"));
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sPHersteller, QStringLiteral("Umwaelz GmbH; U 30"));
    // The pump heads take digits and one decimal separator only.
    Tippe(Kind<QLineEdit>(s, "EdSt1"), QStringLiteral("1a2,5,1"));
    // The letter and the second separator are dropped while typing and the remaining characters
    // close up: from 1a2,5,1 the keys 1, 2, comma, 5 and 1 are left.
    EXPECT_EQ(Kind<QLineEdit>(s, "EdSt1")->text(), QStringLiteral("12,51"));
    Verlasse(Kind<QLineEdit>(s, "EdSt1"));
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sPStufe1, QStringLiteral("12,51"));

    // Leaving the branch box clears "no pump of its own", checked or not.
    platform::activatePage(frm->TabHK);
    ASSERT_TRUE(Kind<QCheckBox>(s, "CBOhneP")->isChecked());
    // The branch box stays ticked here and is only left. Even so the other box is cleared and the
    // record saved, while the branch mark itself remains stored.
    s.CBStrangExit();
    EXPECT_FALSE(Kind<QCheckBox>(s, "CBOhneP")->isChecked());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sOhnePumpe, QString());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sStrang, QStringLiteral("x"));
    // Leaving the box also returns the side pages to the info page.
    EXPECT_EQ(frm->PageControl4->currentWidget(), frm->TabInfo);
}

// Starts with the stepped pump and its panel PnlA. The change of type swaps the panels and stores
// the new type in the same handler, with no separate save.
TEST_F(HeizkreisSeiteTest, PumpTypeSwitchesItsPanelAndIsSaved) {
    Kreis(QStringLiteral("HK"), {{V::PTyp, QStringLiteral("nicht stufenlos einstellbar")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    EXPECT_FALSE(Kind<QWidget>(s, "PnlA")->isHidden());
    EXPECT_TRUE(Kind<QWidget>(s, "PnlB")->isHidden());
    Kind<QComboBox>(s, "CBPTyp")->setCurrentIndex(1);
    s.CBPTypChange();
    EXPECT_TRUE(Kind<QWidget>(s, "PnlA")->isHidden());
    EXPECT_FALSE(Kind<QWidget>(s, "PnlB")->isHidden());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sPTyp, QStringLiteral("stufenlos einstellbar"));
}

// ---- What a calculation shows --------------------------------------------------------------------------

TEST_F(HeizkreisSeiteTest, CalculatedResultsAreShownInThePagesFormats) {
    Kreis(QStringLiteral("HK"), {{V::GewVorlaufTemp, QStringLiteral("60")},
                                 {V::RuecklaufTemp, QStringLiteral("45")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    // One calculation result with the texts expected for it. Dimension and factor share one label,
    // where the factor is printed without trailing zeros: 1.2 gives 1,2 and 1 gives 1.
    struct Fall {
        TKreisErgebnis e;
        const char* sDim;
        const char* sPumpe;
        const char* sRuecklauf; // none computed: the shown one stays
    };
    // The order of the cases matters. The second has no return temperature and must keep the 44°C
    // of the first, and the third then replaces it with 38°C. A head of 0 leaves the number out
    // and prints only the unit.
    const std::vector<Fall> faelle{
        {{QStringLiteral("uneinheitlich"), 1.2, 44.0, {true, true, false}, 250}, "uneinheitlich, 1,2", "2,50 m",
         "44°C"},
        {{QStringLiteral("einheitlich"), 1.19, std::nullopt, {false, false, true}, 125}, "einheitlich, 1,19",
         "1,25 m", "44°C"},
        {{QStringLiteral("einheitlich"), 1, 38.0, {}, 0}, "einheitlich, 1", " m", "38°C"},
    };
    for (const Fall& f : faelle) {
        s.ZeigeBerechnet(f.e);
        EXPECT_EQ(Kind<QLabel>(s, "LabDim")->text(), QString::fromUtf8(f.sDim));
        EXPECT_EQ(Kind<QLabel>(s, "LabPumpe")->text(), QString::fromUtf8(f.sPumpe));
        for (const QLabel* l : {Kind<QLabel>(s, "LabRuecklauf"), Kind<QLabel>(s, "LabRuecklauf1"), Kind<QLabel>(s, "LabRuecklauf2")})
            EXPECT_EQ(l->text(), QString::fromUtf8(f.sRuecklauf)) << f.sDim;
        // The third result has no condensing operation at all, so the flags of the earlier results
        // have to be cleared and not merely added to.
        const TBrennwertBetrieb b = s.Brennwert();
        EXPECT_EQ(b.bOel, f.e.brennwert.bOel);
        EXPECT_EQ(b.bGas, f.e.brennwert.bGas);
        EXPECT_EQ(b.bPellets, f.e.brennwert.bPellets);
    }
}

// ---- The three plant devices --------------------------------------------------------------------------

TEST_F(HeizkreisSeiteTest, RegulatorOverflowValveAndRiserValveExcludeEachOther) {
    Kreis(QStringLiteral("HK"), {});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    platform::activatePage(frm->TabAnlKomp);
    // Emptied so that the 50 below can only come from ticking the regulator.
    Kind<QLineEdit>(s, "EdDDRPVerl")->clear();

    // click() goes through the box's clicked signal as a user's click does, whereas setChecked
    // would only change its state.
    Kind<QCheckBox>(s, "CBDDR")->click();
    EXPECT_TRUE(Kind<QCheckBox>(s, "CBDDR")->isChecked());
    EXPECT_EQ(Kind<QLineEdit>(s, "EdDDRPVerl")->text(), QStringLiteral("50")) << "ticking the regulator puts 50";
    // A value is put in so that the empty field further down proves the clearing; a field that was
    // empty all along would prove nothing. The response pressure is used the same way for the
    // overflow valve.
    Kind<QLineEdit>(s, "EdDDRVon")->setText(QStringLiteral("120"));

    Kind<QCheckBox>(s, "CBUebStr")->click();
    EXPECT_TRUE(Kind<QCheckBox>(s, "CBUebStr")->isChecked());
    EXPECT_FALSE(Kind<QCheckBox>(s, "CBDDR")->isChecked());
    EXPECT_EQ(Kind<QLineEdit>(s, "EdDDRVon")->text(), QString()) << "unticked from code: its handler empties its values";
    EXPECT_EQ(Kind<QLineEdit>(s, "EdDDRPVerl")->text(), QString());
    Kind<QLineEdit>(s, "EdAnsprDr")->setText(QStringLiteral("200"));

    Kind<QCheckBox>(s, "CBStrReg")->click();
    EXPECT_TRUE(Kind<QCheckBox>(s, "CBStrReg")->isChecked());
    // Ticking the third device releases the second, whose own value is emptied as well. No device
    // leaves numbers behind that would be stored for something that is not installed.
    EXPECT_FALSE(Kind<QCheckBox>(s, "CBUebStr")->isChecked());
    EXPECT_EQ(Kind<QLineEdit>(s, "EdAnsprDr")->text(), QString());

    Kind<QCheckBox>(s, "CBDDR")->click();
    EXPECT_TRUE(Kind<QCheckBox>(s, "CBDDR")->isChecked());
    EXPECT_FALSE(Kind<QCheckBox>(s, "CBStrReg")->isChecked());
    // The loss was emptied when the regulator was released, so ticking it again puts the 50 in
    // once more.
    EXPECT_EQ(Kind<QLineEdit>(s, "EdDDRPVerl")->text(), QStringLiteral("50"));

    // Leaving a box saves the circuit.
    s.CBDDRExit();
    const TQOR_VolumenZeile z = Gespeichert(QStringLiteral("HK"));
    EXPECT_EQ(z.sDDRVorh, QStringLiteral("x"));
    EXPECT_EQ(z.sUebVorh, QString());
    EXPECT_EQ(z.sStrRegVorh, QString());
    EXPECT_EQ(z.sDDRPVerl, QStringLiteral("50"));
    EXPECT_EQ(frm->PageControl4->currentWidget(), frm->TabInfo);
}

// ---- Loading and the refresh -----------------------------------------------------------------------------

TEST_F(HeizkreisSeiteTest, OtherOutsideTemperatureRaisesTheRefreshOncePerLoad) {
    // The circuits hold the project's temperature, none at all, and a different one. Only the last
    // may raise the refresh counter, so an empty column does not count as a difference.
    rec.dAussenTempNorm = -14;
    Kreis(QStringLiteral("GLEICH"), {{V::Aussentemperatur, QStringLiteral("-14")}});
    Kreis(QStringLiteral("LEER"), {});
    Kreis(QStringLiteral("ANDERS"), {{V::Aussentemperatur, QStringLiteral("-12")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("GLEICH"));
    Waehle(QStringLiteral("LEER"));
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 0);
    Waehle(QStringLiteral("ANDERS"));
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 1);
    EXPECT_EQ(Kind<QLabel>(s, "LabAT")->text(), QStringLiteral("-12°C"));
    s.HKDatenLaden();
    // Loading the same circuit again raises the counter again: the load itself does not correct
    // the stored -12, so the difference persists until the tick deals with it.
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 2);

    // The tick refreshes all rooms, then saves the circuit shown with the project's temperature.
    frm->Timer1Timer();
    // The tick does not set the counter back to 0. After two loads with a difference it stands at
    // 100, which is thus the state once the refresh has run.
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 100);
}

// A failed load leaves the previous circuit's values in the controls; no save may write them into
// the circuit that is now current.
TEST_F(HeizkreisSeiteTest, AfterAFailedLoadNothingIsSavedIntoTheNewCircuit) {
    // A has both values that could leak into B. B exists twice with different lengths, so its load
    // finds two rows and gives up.
    Kreis(QStringLiteral("A"),
          {{V::MaxLaenge, QStringLiteral("80")}, {V::WaermeErz, QStringLiteral("Ölkessel")}});
    Kreis(QStringLiteral("B"), {{V::MaxLaenge, QStringLiteral("20")}});
    Kreis(QStringLiteral("B"), {{V::MaxLaenge, QStringLiteral("30")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("A"));
    Waehle(QStringLiteral("B"));
    EXPECT_EQ(Kind<QLineEdit>(s, "EdLaengeMax")->text(), QStringLiteral("80")) << "two records: nothing loaded";
    // At this point the selection already names B while the controls still hold A's values. An
    // unguarded save would write 80 into B.
    s.HKDatenSpeichern();
    // Read by the circuit's key directly, because Gespeichert expects exactly one row and would
    // report the deliberate duplicate as a failure.
    for (const TQOR_VolumenZeile& z :
         LeseZeilen<TQOR_VolumenZeile>(QStringLiteral("qor_temp"), {{V::HKID, QStringLiteral("B")}}))
        EXPECT_NE(z.sMaxLaenge, QStringLiteral("80"));
    // The save is skipped silently: the planner gets no box for it.
    EXPECT_TRUE(hook.shown().isEmpty());
}

// ---- The rules on their own ---------------------------------------------------------------------------

TEST(HeizkreisAnzeige, FlagsAndPrintSet) {
    EXPECT_TRUE(FlagGesetzt(QStringLiteral("x")));
    EXPECT_FALSE(FlagGesetzt(QStringLiteral("1")));
    // The second argument makes the reading lenient towards a 1, as in records where a device was
    // marked that way. It does not relax the case: a capital X is not a mark with it either.
    EXPECT_TRUE(FlagGesetzt(QStringLiteral("1"), true));
    EXPECT_FALSE(FlagGesetzt(QStringLiteral("X"), true));
    EXPECT_EQ(DrucksetText({true, false, true, false, false}), QStringLiteral("x-x--"));
    // An empty text gives no value at all, which is different from five cleared boxes. The caller
    // needs this to tell a circuit without a print set from one whose boxes were all cleared.
    EXPECT_FALSE(DrucksetLesen(QString()).has_value());
    // A text that is too short is read as far as it goes, and the missing positions count as
    // cleared.
    const auto kurz = DrucksetLesen(QStringLiteral("-x"));
    ASSERT_TRUE(kurz.has_value());
    // The extra parentheses keep the comma in the array's template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(*kurz, (std::array<bool, 5>{false, true, false, false, false}));
}

} // namespace

// ---- Layout of the plant page ----------------------------------------------------------------------

// A regulator's fields are hidden under their cover until the regulator is ticked; the user
// never types into a field that the calculation ignores.
TEST_F(HeizkreisSeiteTest, RegulatorFieldsStayCoveredUntilTheirDeviceIsTicked) {
    Kreis(QStringLiteral("HK"), {});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK"));
    // True when the field can be seen (its frame and face differ from a plain cover) and a click
    // on its middle reaches it.
    const auto erreichbar = [](QLineEdit* e) {
        // The point is looked up in the parent because the cover is a sibling of the field and not
        // its child. childAt returns the topmost widget there, which is the cover as long as it
        // lies over the field.
        QWidget* zeile = e->parentWidget();
        QWidget* w = zeile->childAt(e->geometry().center());
        // Grabbing the parent paints the siblings on top as well, so the picture shows the field
        // as the planner sees it. Grabbing the field itself would leave the cover out.
        const QImage bild = zeile->grab(e->geometry()).toImage();
        bool bEinfarbig = true;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bEinfarbig = bEinfarbig && bild.pixel(x, y) == bild.pixel(0, 0);
        // Three conditions, as each of them alone can be met by a covered field: it is visible for
        // Qt, its area is not one flat colour, and the click arrives at the field or at something
        // inside it.
        return e->isVisible() && !bEinfarbig && (w == e || e->isAncestorOf(w));
    };
    // True when nothing of the field shows through.
    const auto verdeckt = [](QLineEdit* e) {
        // A bare cover has one colour, so the first pixel that differs from the corner already
        // proves that something of the field shows through.
        const QImage bild = e->parentWidget()->grab(e->geometry()).toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != bild.pixel(0, 0))
                    return false;
        return true;
    };
    // A device with the fields that belong to it. Each one is ticked and released before the next,
    // because the devices exclude each other and a box left ticked would disturb the following
    // case.
    struct Fall {
        QCheckBox* pBox;
        std::vector<QLineEdit*> felder;
    };
    for (const Fall& f : {Fall{Kind<QCheckBox>(s, "CBDDR"), {Kind<QLineEdit>(s, "EdDDRVon"), Kind<QLineEdit>(s, "EdDDRPVerl")}}, Fall{Kind<QCheckBox>(s, "CBUebStr"), {Kind<QLineEdit>(s, "EdAnsprDr")}}}) {
        for (QLineEdit* e : f.felder)
            EXPECT_TRUE(verdeckt(e)) << e->objectName().toStdString() << " covered while unticked";
        f.pBox->click();
        // The tick and the pending events run before looking, as the covers may change with either
        // of them.
        frm->Timer1Timer();
        QCoreApplication::processEvents();
        for (QLineEdit* e : f.felder)
            EXPECT_TRUE(erreichbar(e)) << e->objectName().toStdString() << " open once ticked";
        f.pBox->click();
        frm->Timer1Timer();
        QCoreApplication::processEvents();
        for (QLineEdit* e : f.felder)
            EXPECT_TRUE(verdeckt(e)) << e->objectName().toStdString() << " covered again";
    }
}

// On a window lower than the page, the page scrolls; its rows are never squeezed over each other.
TEST_F(HeizkreisSeiteTest, PlantPageScrollsInsteadOfSqueezingItsRows) {
    Kreis(QStringLiteral("HK"), {});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK"));
    EXPECT_TRUE(platform::isActivePage(frm->TabAnlKomp));
    // Much lower than the page needs, so the layout has to choose between scrolling and squeezing.
    frm->resize(frm->width(), 480);
    ASSERT_TRUE(LayoutsSetzen());
    QWidget* werte = Kind<QGroupBox>(s, "GBAKErgebnisse");
    // Below its minimum size hint a group would draw its rows over each other. The page as a whole
    // must keep its minimum too, which is possible in a lower window only if it scrolls.
    EXPECT_GE(werte->height(), werte->minimumSizeHint().height());
    EXPECT_GE(frm->TabAnlKomp->height(), frm->TabAnlKomp->minimumSizeHint().height());
}

// ---- Circuit kind ----------------------------------------------------------------------------------

// The kind is stored when the planner chooses it: a tree click or "Speichern und zurück" that
// follows at once (neither leaves the button first) finds it in the record, and the pages, the
// tree icon and the circuit's picture follow the kind without waiting for the refresh tick.
TEST_F(HeizkreisSeiteTest, ChosenKindIsStoredAtOnceAndThePagesFollowIt) {
    // Two pictures of one colour each: red for radiators, green for the underfloor variant.
    for (const auto& [sName, farbe] : {std::pair{QStringLiteral("Image14"), QColor(Qt::red)},
                                       std::pair{QStringLiteral("ImFBH1"), QColor(Qt::green)}}) {
        // The pictures are stored before the first circuit is clicked, since that click opens the
        // window. With one flat colour each, a single pixel is enough to tell which of them is
        // shown.
        platform::db::Query q(QStringLiteral("qor_main"),
                              QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:N, :B)"));
        q.bind(QStringLiteral(":N"), sName);
        q.bind(QStringLiteral(":B"), PngBild(farbe));
        q.execSql();
    }
    Kreis(QStringLiteral("HK1"), {});
    Kreis(QStringLiteral("HK2"), {});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK1"));
    platform::activatePage(frm->TabHK);
    QCoreApplication::processEvents();
    THeizkreiseRaeume& r = *frm->Teil<THeizkreiseRaeume>();
    QTreeWidgetItem* k1 = Kind<platform::Tree>(r, "Tree1")->findNode(QStringLiteral("HK1"));
    auto* verteiler = frm->findChild<QGroupBox*>(QStringLiteral("GBVerteiler"));
    ASSERT_NE(verteiler, nullptr);
    // The colour in the middle of the circuit page's picture, as the page shows it.
    auto* bild = frm->TabHK->findChild<QLabel*>(QStringLiteral("Image14"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bild, nullptr);
    // Takes the pixel from the painted page and not from the label's pixmap, so a picture that is
    // loaded but covered would be noticed. It is evaluated anew at each call.
    const auto bildfarbe = [&] {
        return QColor(
            frm->TabHK->grab(bild->geometry()).toImage().pixel(bild->width() / 2, bild->height() / 2));
    };
    // The kind's column is empty in the new record, and that means radiators.
    EXPECT_EQ(bildfarbe(), QColor(Qt::red));

    struct Fall {
        QRadioButton* pKnopf;
        QString sFBH;
        int iSymbol; // a circuit without rooms: 8 underfloor, 4 radiators
        QColor bild;
    };
    // Underfloor first and radiators second, so both directions of the change are covered and the
    // circuit ends with an empty mark again.
    for (const Fall& f :
         {Fall{Kind<QRadioButton>(s, "RBFBH"), QStringLiteral("x"), 8, Qt::green}, Fall{Kind<QRadioButton>(s, "RBHK"), QString(), 4, Qt::red}}) {
        SCOPED_TRACE(f.pKnopf->objectName().toStdString());
        QTest::mouseClick(f.pKnopf, Qt::LeftButton);
        // The focus is still on the button, so the value checked next cannot have been stored by
        // leaving it.
        EXPECT_TRUE(f.pKnopf->hasFocus());
        EXPECT_EQ(Gespeichert(QStringLiteral("HK1")).sFBH, f.sFBH);
        const bool bFBH = !f.sFBH.isEmpty();
        // The two tabs exclude each other, and the distributor group goes with the underfloor
        // kind.
        EXPECT_EQ(platform::isTabVisible(frm->TabFBH), bFBH);
        EXPECT_EQ(platform::isTabVisible(frm->TabHKV), !bFBH);
        EXPECT_EQ(verteiler->isVisible(), bFBH);
        EXPECT_EQ(platform::Tree::nodeImage(k1), f.iSymbol);
        EXPECT_EQ(bildfarbe(), f.bild);
        // Another circuit and back: the kind comes back as chosen.
        KlickeKreis(QStringLiteral("HK2"));
        // The other circuit must come up with its own kind and not with the one just chosen.
        EXPECT_FALSE(Kind<QRadioButton>(s, "RBFBH")->isChecked());
        KlickeKreis(QStringLiteral("HK1"));
        EXPECT_EQ(Kind<QRadioButton>(s, "RBFBH")->isChecked(), bFBH);
        // KlickeKreis has switched to the plant page, so the circuit page is brought back for the
        // next case's mouse click.
        platform::activatePage(frm->TabHK);
    }
    // "Speichern und zurück" right after the choice.
    QTest::mouseClick(Kind<QRadioButton>(s, "RBFBH"), Qt::LeftButton);
    // The save follows the click directly, while the button still has the focus.
    frm->BtnOkClick();
    EXPECT_EQ(Gespeichert(QStringLiteral("HK1")).sFBH, QStringLiteral("x"));
    EXPECT_EQ(Gespeichert(QStringLiteral("HK2")).sFBH, QString());
}

// The print-set boxes are stored when the planner ticks or clears one: another circuit, and the
// window opened again, show them as chosen.
TEST_F(HeizkreisSeiteTest, PrintSetChosenSurvivesOtherCircuitsAndReopening) {
    // Both circuits start with the same marks, so a change that reached the wrong one is visible.
    // For HK1 the second box is cleared and the fifth ticked, which turns xxx-- into x-x-x.
    Kreis(QStringLiteral("HK1"), {{V::Druckset, QStringLiteral("xxx--")}});
    Kreis(QStringLiteral("HK2"), {{V::Druckset, QStringLiteral("xxx--")}});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK1"));
    platform::activatePage(frm->TabHK);
    QTest::mouseClick(Kind<QCheckBox>(s, "CB2"), Qt::LeftButton);
    QTest::mouseClick(Kind<QCheckBox>(s, "CB5"), Qt::LeftButton);
    KlickeKreis(QStringLiteral("HK2"));
    EXPECT_TRUE(Kind<QCheckBox>(s, "CB2")->isChecked());
    KlickeKreis(QStringLiteral("HK1"));
    EXPECT_FALSE(Kind<QCheckBox>(s, "CB2")->isChecked());
    EXPECT_TRUE(Kind<QCheckBox>(s, "CB5")->isChecked());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK1")).sDruckset, QStringLiteral("x-x-x"));
    EXPECT_EQ(Gespeichert(QStringLiteral("HK2")).sDruckset, QStringLiteral("xxx--"));
    // Closes the window for good, and s refers to nothing from here on. The page is fetched again
    // as s2, which can know the marks only from the database.
    frm.reset();
    THeizkreisSeite& s2 = KlickeKreis(QStringLiteral("HK1"));
    EXPECT_FALSE(Kind<QCheckBox>(s2, "CB2")->isChecked());
    EXPECT_TRUE(Kind<QCheckBox>(s2, "CB5")->isChecked());
}

// "Speichern und zurück" from the menu takes no focus: a value still being typed in a field of the
// circuit page is checked and stored as leaving the field would; an out-of-range one is refused.
TEST_F(HeizkreisSeiteTest, ValueBeingTypedIsKeptBySaveFromTheMenu) {
    Kreis(QStringLiteral("HK1"), {});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK1"));
    platform::activatePage(frm->TabHK);
    frm->activateWindow();
    Kind<QLineEdit>(s, "EdLaengeMax")->setFocus();
    QCoreApplication::processEvents();
    Kind<QLineEdit>(s, "EdLaengeMax")->selectAll();
    QTest::keyClicks(Kind<QLineEdit>(s, "EdLaengeMax"), QStringLiteral("250"));
    // Makes sure that the value is still being typed when the save comes. Had the focus already
    // moved, leaving the field would have stored it and the test would prove nothing.
    ASSERT_EQ(frm->focusWidget(), Kind<QLineEdit>(s, "EdLaengeMax"));
    frm->BtnOkClick();
    EXPECT_EQ(Gespeichert(QStringLiteral("HK1")).sMaxLaenge, QStringLiteral("250"));
}

// "No pump of its own" is stored when the box is left, also by a click on the plant page's
// recalculation, which reloads the circuit from its record.
TEST_F(HeizkreisSeiteTest, NoOwnPumpIsStoredWhenTheBoxIsLeftAndSurvivesTheReload) {
    Kreis(QStringLiteral("HK"), {{V::Strang, QStringLiteral("x")}});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK"));
    // The box lies on one of the side pages, which has to be in front before a mouse click can
    // reach it.
    frm->PageControl4->setCurrentWidget(frm->TabZentP);
    ASSERT_TRUE(Kind<QCheckBox>(s, "CBOhneP")->isVisible());
    ASSERT_FALSE(Kind<QCheckBox>(s, "CBOhneP")->isChecked());
    QTest::mouseClick(Kind<QCheckBox>(s, "CBOhneP"), Qt::LeftButton);
    ASSERT_TRUE(Kind<QCheckBox>(s, "CBOhneP")->isChecked());
    // Ticking alone stores nothing yet; this separates the box from the kind and print-set
    // buttons, which are stored at the click.
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sOhnePumpe, QString()) << "stored before it was left";
    // The recalculation takes the focus; the page is loaded again from the record.
    Kind<QPushButton>(Hydraulik(), "BtnErgUpdate")->setFocus();
    // The reload fills the controls from the record. Had the focus change not stored the tick
    // before, the box would come back cleared.
    frm->Teil<THeizkreiseRaeume>()->HKDatenLaden();
    EXPECT_TRUE(Kind<QCheckBox>(s, "CBOhneP")->isChecked());
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sOhnePumpe, QStringLiteral("x"));
    EXPECT_EQ(frm->PageControl4->currentWidget(), frm->TabInfo);
    // Cleared and left by Tab likewise.
    QTest::mouseClick(Kind<QCheckBox>(s, "CBOhneP"), Qt::LeftButton);
    // The opposite change: a cleared box must be stored on leaving as well, not only a ticked one.
    Verlasse(Kind<QCheckBox>(s, "CBOhneP"));
    EXPECT_EQ(Gespeichert(QStringLiteral("HK")).sOhnePumpe, QString());
}

namespace {

// Every input of a page that the planner can reach, focused and left by Tab as the user does;
// their names.
QStringList VerlasseAlleFelder(QWidget* pSeite) {
    platform::activatePage(pSeite);
    QCoreApplication::processEvents();
    QStringList namen;
    for (QWidget* w : pSeite->findChildren<QWidget*>()) {
        // Leaves out what Tab cannot reach and also the inner edit of an editable combo box, which
        // would otherwise be visited a second time. Visibility is tested when the widget's turn
        // comes, since leaving an earlier field may have changed the page.
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const auto* e = qobject_cast<QLineEdit*>(w);
        const auto* m = qobject_cast<QPlainTextEdit*>(w);
        // Read-only texts are no inputs and are left out, as are buttons, which Tab would reach
        // but whose names would only blur the list.
        if ((e && !e->isReadOnly()) || (m && !m->isReadOnly()) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            Verlasse(w);
            // The names let the caller prove that the round really came past certain fields; an
            // empty round would otherwise pass as one that stored nothing.
            namen << w->objectName();
        }
    }
    return namen;
}

} // namespace

// A circuit record written by another program or an older state, every input that the pages
// show with a default left empty: leaving the fields of the circuit, plant, results and remark
// pages unchanged stores nothing, and on a read-only database adds no box to the start's notice.
// The planner's first change stores itself with the defaults the pages showed; the press of
// "Ergebnisse neu berechnen" stores them before the calculation reads the record.
TEST_F(HeizkreisSeiteTest, UnchangedFieldsOfACircuitWithoutDefaultsStoreNothing) {
    rec.dAussenTempNorm = -12;
    // The flag is written as 1 on purpose. A save would turn it into x, so even a save that
    // changed nothing else would show up in the comparison of the rows.
    Kreis(QStringLiteral("ALT"), {{V::HKName, QStringLiteral("Alt")},
                                  {V::MaxLaenge, QStringLiteral("40")},
                                  {V::WaermeErz, QStringLiteral("Gaskessel")},
                                  {V::UebVorh, QStringLiteral("1")}});
    Kreis(QStringLiteral("NEU"), {{V::HKName, QStringLiteral("Neu")}, {V::MaxLaenge, QStringLiteral("30")}});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("ALT"));
    const std::array<QWidget*, 4> seiten{frm->TabHK, frm->TabAnlKomp, frm->TabHKErg, frm->TabAnmerkung};
    // One round over the four pages, run once with the database read-only and once with it
    // writable.
    const auto rundgang = [&] {
        QStringList felder;
        for (QWidget* pSeite : seiten)
            felder << VerlasseAlleFelder(pSeite);
        // The focus leaves the pages for the tree.
        const platform::UserInput eingabe(platform::UserInput::Kind::Begins);
        // After the last Tab some field still has the focus, and it has to be left as well for the
        // round to be complete.
        Kind<platform::Tree>(*frm->Teil<THeizkreiseRaeume>(), "Tree1")->setFocus();
        QCoreApplication::processEvents();
        return felder;
    };
    // A copy of the whole table and not just of this circuit, so a write to the other record would
    // be noticed too.
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    {
        // The guard lives as long as this block, and the later part of the test needs a writable
        // database again. It therefore has to stay inside these braces.
        const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
        // With this SQLite setting each attempt to write fails, so a stray save is caught even if
        // it would have left the same values.
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
        platform::setReadOnlySaid(true);
        // The refusals are compared with the count before the round, as the counter may already
        // contain earlier ones.
        const int iVerweigert = platform::readOnlyRefusals();
        const QStringList felder = rundgang();
        // A sample of inputs from the pages: edits, combo boxes, check boxes, radio buttons and
        // the remark. It guards against a round that skipped one of these groups.
        for (const char* sFeld : {"EdLaengeMax", "EdMaxTV", "CBWaermeerz", "CBStrang", "EdPHerst", "CBUebStr",
                                  "CBPTyp", "RBPauschalDV", "CB2", "RBAuto", "MemoAnmerkungen"})
            EXPECT_TRUE(felder.contains(QLatin1String(sFeld))) << sFeld << " in " << felder.join(' ').toStdString();
        EXPECT_EQ(Schreibschutzhinweise(hook), 0);
        EXPECT_EQ(platform::readOnlyRefusals(), iVerweigert) << "nothing tried to write";
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    }
    hook.clear();
    // The second round can write, so a stray save would succeed here and appear in the rows, while
    // above it would have been a refusal.
    rundgang();
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.captions().join(QLatin1Char('|')).toStdString();

    // The planner's first change: stored with what the pages showed for the empty inputs.
    platform::activatePage(frm->TabHK);
    Tippe(Kind<QLineEdit>(s, "EdLaengeMax"), QStringLiteral("80"));
    QTest::keyClick(Kind<QLineEdit>(s, "EdLaengeMax"), Qt::Key_Tab);
    // What the pages show for the empty inputs, as stored.
    const auto mitVorgaben = [](const TQOR_VolumenZeile& k) {
        EXPECT_EQ(k.sMaxTV, QStringLiteral("60"));
        EXPECT_EQ(k.sGewVorlaufTemp, QStringLiteral("75"));
        EXPECT_EQ(k.sVentilAutori, QStringLiteral("0,5"));
        EXPECT_EQ(k.dPMinVorgabe, 100);
        EXPECT_EQ(k.sVorlAuto, QStringLiteral("x"));
        EXPECT_EQ(k.sPHerkunft, QStringLiteral("MAN"));
        EXPECT_EQ(k.sDruckset, QStringLiteral("xxx--"));
        EXPECT_EQ(k.dZuschlProzLStr, 50);
        EXPECT_EQ(k.sAussentemperatur, QStringLiteral("-12"));
    };
    const TQOR_VolumenZeile alt = Gespeichert(QStringLiteral("ALT"));
    EXPECT_EQ(alt.sMaxLaenge, QStringLiteral("80"));
    // The save writes flags in one form, so the 1 of the old record has become an x.
    EXPECT_EQ(alt.sUebVorh, QStringLiteral("x"));
    EXPECT_EQ(alt.sWaermeErz, QStringLiteral("Gaskessel"));
    mitVorgaben(alt);

    // The press stores the circuit first, as the calculation reads it from its record.
    KlickeKreis(QStringLiteral("NEU"));
    platform::activatePage(frm->TabHKErg);
    // The planner has changed nothing in NEU, so these defaults can only have come from the press.
    // Without that save the calculation would read empty columns while the pages show values.
    Hydraulik().BtnErgebnisseClick(Kind<QPushButton>(Hydraulik(), "BtnErgebnisse"));
    SCOPED_TRACE("the press");
    mitVorgaben(Gespeichert(QStringLiteral("NEU")));
}

// ---- What other subsystems read -------------------------------------------------------------------------

namespace {

// The circuit's values other subsystems ask for, as THeizkreisDienst answers them.
struct TAntworten {
    bool bFBH, bWaermepumpe;
    QString sWaermeerzeuger, sPumpenHersteller, sAnmerkungen;
    bool bOel, bGas, bPellets;
    QString sDruck; // DruckMarkiert of the five reports, "x" or "-"
    // Compares all members in turn, so a new member takes part in the comparison by itself.
    // PrintTo and Antworten have to be extended by hand.
    bool operator==(const TAntworten&) const = default;
};

// GoogleTest finds this function through the argument's namespace, so it has to stay beside the
// struct. Without it a failed comparison would print raw bytes.
void PrintTo(const TAntworten& a, std::ostream* os) {
    *os << a.bFBH << a.bWaermepumpe << " " << a.sWaermeerzeuger.toStdString() << " / "
        << a.sPumpenHersteller.toStdString() << " / " << a.sAnmerkungen.toStdString() << " " << a.bOel << a.bGas
        << a.bPellets << " " << a.sDruck.toStdString();
}

// Collects the answers through the interface only. One comparison thus shows both that the changed
// value is right and that no other answer moved with it.
TAntworten Antworten(const THeizkreisDienst& d) {
    const TBrennwertBetrieb b = d.Brennwert();
    QString sDruck;
    for (int i = 0; i < 5; ++i)
        sDruck += d.DruckMarkiert(i) ? QLatin1Char('x') : QLatin1Char('-');
    // The values are matched to the members by position, so their order here must follow the
    // declaration above.
    return {d.IstFBH(),   d.IstWaermepumpe(), d.Waermeerzeuger(), d.PumpenHersteller(), d.Anmerkungen(),
            b.bOel,       b.bGas,             b.bPellets,         sDruck};
}

} // namespace

// The service answers from the circuit's record in the model: a change of the record (a load,
// a calculation's result, another page) is its answer at once, while the page's controls still
// show what they showed; a generator the list does not hold counts as none.
TEST_F(HeizkreisSeiteTest, ServicesAnswerFromTheCircuitsRecordInTheModel) {
    Kreis(QStringLiteral("HK"), {{V::FBH, QStringLiteral("x")},
                                 {V::WaermeErz, QStringLiteral("Wärmepumpe")},
                                 {V::PHersteller, QStringLiteral("Pumpwerk; P 25")},
                                 {V::Anmerkungen, QStringLiteral("Strang Nord")},
                                 {V::BWGas, QStringLiteral("x")},
                                 {V::Druckset, QStringLiteral("x---x")}});
    THeizkreisSeite& s = Waehle(QStringLiteral("HK"));
    const THeizkreisDienst& d = s;
    // The answers after the load, which all cases below start from.
    const TAntworten geladen{true,  true,  QStringLiteral("Wärmepumpe"), QStringLiteral("Pumpwerk; P 25"),
                             QStringLiteral("Strang Nord"), false, true, false, QStringLiteral("x---x")};
    EXPECT_EQ(Antworten(d), geladen);

    // One change to the record and the complete set of answers expected after it.
    struct Fall {
        const char* sWas;
        std::function<void(TQOR_VolumenZeile&)> aendern;
        TAntworten erwartet;
    };
    // Works on a copy of the loaded answers, so a case names only what changes and everything else
    // is expected as loaded.
    const auto mit = [&](auto f) {
        TAntworten a = geladen;
        f(a);
        return a;
    };
    const std::vector<Fall> faelle{
        {"kind", [](auto& k) { k.sFBH.clear(); }, mit([](auto& a) { a.bFBH = false; })},
        {"generator",
         [](auto& k) { k.sWaermeErz = QStringLiteral("Gaskessel"); },
         mit([](auto& a) {
             a.bWaermepumpe = false;
             a.sWaermeerzeuger = QStringLiteral("Gaskessel");
         })},
        {"generator the list does not hold",
         [](auto& k) { k.sWaermeErz = QStringLiteral("Luft-Wärmepumpe"); },
         mit([](auto& a) {
             // The text contains "Wärmepumpe" but is no item of the list. Both answers have to
             // treat it as no generator, so a search for a part of the name would fail here.
             a.bWaermepumpe = false;
             a.sWaermeerzeuger.clear();
         })},
        {"pump maker",
         [](auto& k) { k.sPHersteller = QStringLiteral("Umwälz AG"); },
         mit([](auto& a) { a.sPumpenHersteller = QStringLiteral("Umwälz AG"); })},
        {"remark", [](auto& k) { k.sAnmerkungen.clear(); }, mit([](auto& a) { a.sAnmerkungen.clear(); })},
        {"condensing result",
         [](auto& k) {
             k.sBWGas.clear();
             k.sBWOel = QStringLiteral("x");
             k.sBWPel = QStringLiteral("x");
         },
         mit([](auto& a) {
             a.bGas = false;
             a.bOel = a.bPellets = true;
         })},
        {"print set", [](auto& k) { k.sDruckset = QStringLiteral("-xx--"); },
         mit([](auto& a) { a.sDruck = QStringLiteral("-xx--"); })},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        // Read again from the table for each case. The model's record is changed but never saved,
        // so the cases start from the same row and do not add up.
        TQOR_VolumenZeile k = Gespeichert(QStringLiteral("HK"));
        f.aendern(k);
        // The record is replaced in the model behind the page's back, which is how a change from
        // elsewhere arrives. The answers must follow without a reload of the page.
        frm->Modell().SetzeHeizkreis(MitKreisVorgaben(k));
        EXPECT_EQ(Antworten(d), f.erwartet);
        // The controls still show the circuit as loaded.
        EXPECT_TRUE(Kind<QRadioButton>(s, "RBFBH")->isChecked());
        // These controls have not been touched, and this is what proves the answers above came
        // from the record: for the changed value the two now disagree.
        EXPECT_EQ(Kind<QComboBox>(s, "CBWaermeerz")->currentText(), QStringLiteral("Wärmepumpe"));
        EXPECT_EQ(Kind<QLineEdit>(s, "EdPHerst")->text(), QStringLiteral("Pumpwerk; P 25"));
        EXPECT_EQ(Kind<QPlainTextEdit>(s, "MemoAnmerkungen")->toPlainText(), QStringLiteral("Strang Nord"));
        EXPECT_FALSE(Kind<QLabel>(s, "LabGas")->isHidden());
        EXPECT_TRUE(Kind<QCheckBox>(s, "CB1")->isChecked());
    }
}

// What the page changes reaches the answers before another tick runs: the planner's choices, a
// remark template and a calculation's result before they are stored, a pump taken from the table
// as the caller stores it; and
// a circuit loaded without a print set answers with the boxes it keeps showing, one with both
// confirmation forms with the second, as the boxes show it.
TEST_F(HeizkreisSeiteTest, ThePagesChangesReachTheServicesAtOnce) {
    // Three circuits for three situations: a stored print set, none at all, and one with both the
    // third and the fourth mark.
    Kreis(QStringLiteral("HK1"), {{V::Druckset, QStringLiteral("x---x")}});
    Kreis(QStringLiteral("HK2"), {});
    Kreis(QStringLiteral("HK3"), {{V::Druckset, QStringLiteral("--xx-")}});
    THeizkreisSeite& s = KlickeKreis(QStringLiteral("HK1"));
    const THeizkreisDienst& d = s;
    platform::activatePage(frm->TabHK);
    QTest::mouseClick(Kind<QRadioButton>(s, "RBFBH"), Qt::LeftButton);
    EXPECT_TRUE(d.IstFBH());
    QComboBox* erz = Kind<QComboBox>(s, "CBWaermeerz");
    erz->setCurrentIndex(erz->findText(QStringLiteral("Wärmepumpe")));
    s.CBWaermeerzChange();
    EXPECT_TRUE(d.IstWaermepumpe());
    QTest::mouseClick(Kind<QCheckBox>(s, "CB2"), Qt::LeftButton);
    // The boxes are numbered from 1 and the reports from 0, so CB2 is report 1.
    EXPECT_TRUE(d.DruckMarkiert(1));

    s.SetzeAnmerkungen(QStringLiteral("Vorlage"));
    EXPECT_EQ(d.Anmerkungen(), QStringLiteral("Vorlage"));
    s.ZeigeBerechnet({QStringLiteral("einheitlich"), 1, 40.0, {false, true, false}, 0});
    // The result is in the answers although ZeigeBerechnet has stored nothing.
    EXPECT_TRUE(d.Brennwert().bGas);
    EXPECT_EQ(Gespeichert(QStringLiteral("HK1")).sAnmerkungen, QString()) << "stored by the caller, not here";
    // A pump taken from the table is the answer once the caller stored it, as it does at once.
    TPumpenWahl p;
    p.sName = QStringLiteral("Pumpwerk; P 40");
    p.sPMin = QStringLiteral("20");
    s.UebernehmePumpe(p);
    // The caller's part: UebernehmePumpe hands the pump to the page, and the model's save
    // completes it. The answers about the pump are expected only after this call.
    frm->Modell().HeizkreisSpeichern();
    EXPECT_EQ(d.PumpenHersteller(), QStringLiteral("Pumpwerk; P 40"));
    EXPECT_FALSE(d.PumpenDaten().bStufenpumpe);
    EXPECT_EQ(d.PumpenDaten().dPMinMbar, 20);
    // Storing the pump must not lose the remark that was set before it and had not been stored at
    // that time.
    EXPECT_EQ(d.Anmerkungen(), QStringLiteral("Vorlage"));

    KlickeKreis(QStringLiteral("HK2"));
    EXPECT_EQ(Kind<QCheckBox>(s, "CB2")->isChecked(), d.DruckMarkiert(1));
    // HK1 was loaded with x---x and CB2 was ticked as well, which makes xx--x. HK2 has no print
    // set of its own and therefore answers with the marks at 0, 1 and 4.
    EXPECT_TRUE(d.DruckMarkiert(0) && d.DruckMarkiert(1) && d.DruckMarkiert(4));
    KlickeKreis(QStringLiteral("HK3"));
    // Of the two marks stored in --xx- only the fourth remains, and box and answer agree on that.
    EXPECT_FALSE(Kind<QCheckBox>(s, "CB3")->isChecked());
    EXPECT_FALSE(d.DruckMarkiert(2));
    EXPECT_TRUE(d.DruckMarkiert(3));
}

TEST(HeizkreisAnzeige, LoadedPrintSetAndChosenGenerator) {
    // Chosen so that it differs from the results expected for the other texts; a mark carried over
    // from the earlier boxes would be seen.
    const std::array<bool, 5> bisher{true, false, false, true, false};
    EXPECT_EQ(DrucksetGeladen(QString(), bisher), bisher) << "an empty print set keeps the boxes";
    EXPECT_EQ(DrucksetGeladen(QStringLiteral("--xx-"), bisher),
              (std::array<bool, 5>{false, false, false, true, false}));
    // A short but non-empty text replaces the boxes completely. The missing positions are cleared
    // and not taken from the earlier state, which had the first and fourth set.
    EXPECT_EQ(DrucksetGeladen(QStringLiteral("-x-"), bisher), (std::array<bool, 5>{false, true, false, false, false}));
    EXPECT_EQ(GewaehlterWaermeerzeuger(QStringLiteral("Wärmepumpe")), QStringLiteral("Wärmepumpe"));
    // The generator has to match an item letter for letter, so a lower-case spelling already
    // counts as none, just like a text that is not in the list.
    EXPECT_EQ(GewaehlterWaermeerzeuger(QStringLiteral("wärmepumpe")), QString());
    EXPECT_EQ(GewaehlterWaermeerzeuger(QStringLiteral("Holzvergaser")), QString());
}
