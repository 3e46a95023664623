/*
 * Checks how project data and settings pass through the editor window. The columns of the
 * project's row in QOR_Daten fill controls of the window and of its subsystems, and edits go back
 * into that row. The keys of Qor_P.ini set fields, labels and a menu entry. A test prepares the
 * row or the settings before Oeffne, because the window reads them while it opens, and afterwards
 * looks at the controls, at the column through Spalte, or at the file. Where a case needs a fresh
 * window, frm.reset drops the old one first. The last tests cover the alias of the component
 * tables and the messages about an incomplete installation.
 */
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/hydraulics/THydraulik.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

// The columns with a text to show hold different values, so one that lands in the wrong control is
// noticed. RLTemp and Neubau are empty on purpose, to test the display of a missing value.
TEST_F(FrmVolTest, MasterRowIsShownOnTheProjectPages) {
    ProjektZeile({{"StrasseObj", QStringLiteral("Lindenweg 4")},
                  {"PLZObj", QStringLiteral("12345")},
                  {"OrtObj", QStringLiteral("Musterstadt")},
                  {"KlimaOrtObj", QStringLiteral("Potsdam")},
                  {"KlimaTempObj", QStringLiteral("-14")},
                  {"KlimaOrtPLZ", QStringLiteral("14467")},
                  {"BjGebaeude", QStringLiteral("1978")},
                  {"Dichtheit", QStringLiteral("mittlere Dichtheit, 1977-94")},
                  {"Neubau", QString()},
                  {"Sanierung", QStringLiteral("x")},
                  {"VLTemp", QStringLiteral("70")},
                  {"RLTemp", QString()},
                  {"VolStr", QStringLiteral("1250")},
                  {"DiffDruck", QStringLiteral("180")},
                  {"ZuschlWert", QStringLiteral("12,5")},
                  {"LaengeZul", QStringLiteral("24,5")},
                  {"RohrDimZul", QStringLiteral("28 x 1,5")},
                  {"RohrInDZul", QStringLiteral("25")},
                  {"RohrWider", QStringLiteral("87")},
                  {"DruckVZul", QStringLiteral("31,2")}});
    TFrmVol& f = Oeffne();
    const THydraulik& h = *f.Teil<THydraulik>();
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdStrasseObj")->text(), QStringLiteral("Lindenweg 4"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdPlzObj")->text(), QStringLiteral("12345"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdOrtObj")->text(), QStringLiteral("Musterstadt"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdKlimaOrtObj")->text(), QStringLiteral("Potsdam"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdKlimaTempObj")->text(), QStringLiteral("-14"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdKlimaPLZObj")->text(), QStringLiteral("14467"));
    EXPECT_TRUE(FensterKind<QLineEdit>(f, "EdStrasseObj")->isReadOnly());
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdBaujahr")->text(), QStringLiteral("1978"));
    // The year appears twice, in the edit of the project page and in a label of the hydraulics
    // part.
    EXPECT_EQ(Kind<QLabel>(h, "LabBaujahr")->text(), QStringLiteral("1978"));
    EXPECT_EQ(FensterKind<QComboBox>(f, "CBDichtheit")->currentText(), QStringLiteral("mittlere Dichtheit, 1977-94"));
    // An x in the column means checked, an empty column means unchecked.
    EXPECT_FALSE(Kind<QRadioButton>(h, "RBNeubau")->isChecked());
    EXPECT_TRUE(Kind<QRadioButton>(h, "RBSanierung")->isChecked());
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMax")->text(), QStringLiteral("70"));
    // An empty column of an existing row is shown as five dots, here and in the grid below.
    EXPECT_EQ(Kind<QLabel>(h, "LabRLTemp")->text(), QStringLiteral("....."));
    EXPECT_EQ(Kind<QLabel>(h, "LabAnlVStr")->text(), QStringLiteral("1250"));
    EXPECT_EQ(Kind<QLabel>(h, "LabDiffDruckZP")->text(), QStringLiteral("180"));
    const platform::Grid& zp = *Kind<platform::Grid>(h, "GrdZP");
    // The first index is the column and the second the row: cell(0, 9) is the caption of row 9,
    // cell(1, 0) the heading of the value column.
    EXPECT_EQ(zp.cell(1, 9), QStringLiteral("70"));
    EXPECT_EQ(zp.cell(1, 10), QStringLiteral("....."));
    EXPECT_EQ(zp.cell(1, 11), QStringLiteral("1250"));
    EXPECT_EQ(zp.cell(1, 15), QStringLiteral("180"));
    EXPECT_EQ(zp.cell(1, 13), QStringLiteral("12,5"));
    for (int r : {9, 10, 11, 15})
        EXPECT_TRUE(zp.cellBold(1, r)) << r;
    // Row 13 comes from the same master row, but is not among the bold ones.
    EXPECT_FALSE(zp.cellBold(1, 13));
    // A value that is present is dark red. The dots of a missing one are dark blue, though bold as
    // well.
    EXPECT_EQ(zp.cellFontColor(1, 9), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(zp.cellFontColor(1, 10), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(zp.cell(0, 9), QStringLiteral(" Vorlauftemperatur [°C]"));
    EXPECT_EQ(zp.cell(1, 0), QStringLiteral(" Anlage"));
    EXPECT_EQ(zp.rows(), 18);
    EXPECT_EQ(Kind<QLineEdit>(h, "EdLaengeZul")->text(), QStringLiteral("24,5"));
    // ZuschlWert 12,5 goes into row 13 of the grid only. This edit keeps the 50 it also has
    // without any master row.
    EXPECT_EQ(Kind<QLineEdit>(h, "EdZuschlag")->text(), QStringLiteral("50"));
    EXPECT_EQ(Kind<QComboBox>(h, "CBRohrDimZul")->currentText(), QStringLiteral("28 x 1,5"));
    EXPECT_EQ(Kind<QLineEdit>(h, "EdInnenDZul")->text(), QStringLiteral("25"));
    EXPECT_EQ(Kind<QLabel>(h, "LabRohrWid")->text(), QStringLiteral("87"));
    EXPECT_EQ(Kind<QLabel>(h, "LabDruckVZul")->text(), QStringLiteral("31,2"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, NoMasterRowLeavesTheDesignValues) {
    TFrmVol& f = Oeffne();
    EXPECT_TRUE(FensterKind<QLineEdit>(f, "EdStrasseObj")->text().isEmpty());
    EXPECT_EQ(Kind<QLineEdit>(*f.Teil<THydraulik>(), "EdZuschlag")->text(), QStringLiteral("50"));
    // Without a row the label stays empty. The five dots appear only if the row exists and its
    // column is empty.
    EXPECT_TRUE(Kind<QLabel>(*f.Teil<THydraulik>(), "LabVLMax")->text().isEmpty());
    // This list starts with nothing selected (-1), while CBWBR starts on its empty item, index 0.
    EXPECT_EQ(Kind<QComboBox>(*f.Teil<THydraulik>(), "CBRohrDimZul")->currentIndex(), -1);
    EXPECT_EQ(FensterKind<QComboBox>(f, "CBWBR")->currentIndex(), 0);
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, ThermalBridgeSurchargeSelectsItsItem) {
    // eintrag is the expected index in CBWBR and wert the number expected in the record. The two
    // can differ, as the case 15 shows.
    struct Fall {
        const char* gespeichert;
        int eintrag;
        const char* label;
        double wert;
        const char* warum;
    };
    // The items are the empty one, 0,02, 0,05, 0,10 and 0,15, at the indexes 0 to 4. The value is
    // compared as a number first: 0,1 equals 0,10 and gives 3, although 0,15 contains the text
    // too. Only when no number fits does the text decide, so 15 ends at 0,15, index 4.
    const Fall faelle[] = {
        {" 0,05  ", 2, "(0,05 W/m²K)", 0.05, "blanks around the value are removed"},
        {"0,1", 3, "(0,1 W/m²K)", 0.1, "the item of the same value, not the last one containing the text"},
        {"", 0, "( W/m²K)", 0.0, "empty: the empty item"},
        {"0,15", 4, "(0,15 W/m²K)", 0.15, ""},
        {"15", 4, "(15 W/m²K)", 15.0, "no item of that value: the last item containing the text"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.warum);
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daten")).execSql();
        ProjektZeile({{"WBRZuschlag", QString::fromUtf8(fall.gespeichert)}});
        TFrmVol& f = Oeffne();
        EXPECT_EQ(FensterKind<QComboBox>(f, "CBWBR")->currentIndex(), fall.eintrag);
        EXPECT_EQ(Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "LabWBRZu")->text(), QString::fromUtf8(fall.label));
        // The record takes the stored number and not that of the selected item: 15 stays 15.0
        // although the list shows 0,15.
        EXPECT_DOUBLE_EQ(rec.dWBRZuschlag, fall.wert);
        frm.reset();
    }
}

// A project field changed from code (no leave, no choice from the list) reaches the subsystems
// that depend on it through the project record: they show it and store the master row.
TEST_F(FrmVolTest, ChangedProjectFieldsReachTheirSubsystemsWithoutLeavingTheField) {
    ProjektZeile({{"BjGebaeude", QStringLiteral("1978")}, {"WBRZuschlag", QStringLiteral("0,05")}});
    TFrmVol& f = Oeffne();
    // The changes hold the window by reference and run one after the other in the same window, so
    // the labels checked after the loop show the result of all three.
    struct Fall {
        const char* warum;
        std::function<void()> aendere;
        const char* spalte;
        const char* gespeichert;
    };
    const Fall faelle[] = {
        {"surcharge", [&] { FensterKind<QComboBox>(f, "CBWBR")->setCurrentIndex(4); }, "WBRZuschlag", "0,15"},
        {"tightness", [&] { FensterKind<QComboBox>(f, "CBDichtheit")->setCurrentIndex(2); }, "Dichtheit", "erhebliche Undichtigkeiten"},
        {"year", [&] { FensterKind<QLineEdit>(f, "EdBaujahr")->setText(QStringLiteral("1985")); }, "BjGebaeude", "1985"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.warum);
        // Calls of the setters from code give no focus and no leave event. ProjektDatenSpeichern
        // is not called either, so the change itself must have stored the column.
        fall.aendere();
        EXPECT_EQ(Spalte(fall.spalte), QString::fromUtf8(fall.gespeichert));
    }
    // The label and the record have both moved from the stored 0,05 to 0,15.
    EXPECT_EQ(Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "LabWBRZu")->text(), QStringLiteral("(0,15 W/m²K)"));
    EXPECT_DOUBLE_EQ(rec.dWBRZuschlag, 0.15);
    EXPECT_EQ(Kind<QLabel>(*f.Teil<THydraulik>(), "LabBaujahr")->text(), QStringLiteral("1985"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, PipeGradientAbove150IsPaintedRed) {
    // The limit itself still counts as good: 150 is not red, 150,5 is. The second value also needs
    // the decimal comma to be understood.
    for (const auto& [sWert, bRot] : {std::pair{"150", false}, std::pair{"150,5", true}}) {
        SCOPED_TRACE(sWert);
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daten")).execSql();
        ProjektZeile({{"RohrWider", QString::fromUtf8(sWert)}});
        TFrmVol& f = Oeffne();
        EXPECT_EQ(platform::color(Kind<QLabel>(*f.Teil<THydraulik>(), "LabRohrWid")) == QColor(Qt::red), bRot);
        frm.reset();
    }
}

TEST_F(FrmVolTest, SavingWritesTheFiveColumnsOfTheMasterRow) {
    // wbr is an index in CBWBR and erwWBR the text that must be stored for it. The other members
    // are both the input and the expectation.
    struct Fall {
        int wbr;
        const char* dichtheit;
        bool neubau, sanierung;
        const char* baujahr;
        const char* erwWBR;
    };
    const Fall faelle[] = {
        {0, "dichte Fenster, üblich ab 1995", false, false, "1995", ""},
        {3, "erhebliche Undichtigkeiten", true, false, "2001", "0,10"},
        {1, "", false, true, "", "0,02"},
    };
    // OrtObj is filled although the save does not write it, so that the check after the loop can
    // show it unchanged.
    ProjektZeile({{"Projektname", QStringLiteral("Haus Ahorn")}, {"OrtObj", QStringLiteral("Musterstadt")}});
    TFrmVol& f = Oeffne();
    THydraulik& h = *f.Teil<THydraulik>();
    // All cases use the same window and row, so each save also has to overwrite what the one
    // before it left, such as the x in Neubau.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.erwWBR);
        FensterKind<QComboBox>(f, "CBWBR")->setCurrentIndex(fall.wbr);
        FensterKind<QComboBox>(f, "CBDichtheit")->setCurrentIndex(FensterKind<QComboBox>(f, "CBDichtheit")->findText(QString::fromUtf8(fall.dichtheit)));
        // Qt does not let a checked button of an exclusive group be unchecked on its own. The
        // cases set each button separately, and the first one needs both of them off.
        Kind<QRadioButton>(h, "RBNeubau")->setAutoExclusive(false);
        Kind<QRadioButton>(h, "RBSanierung")->setAutoExclusive(false);
        Kind<QRadioButton>(h, "RBNeubau")->setChecked(fall.neubau);
        Kind<QRadioButton>(h, "RBSanierung")->setChecked(fall.sanierung);
        FensterKind<QLineEdit>(f, "EdBaujahr")->setText(QString::fromUtf8(fall.baujahr));
        f.ProjektDatenSpeichern();
        EXPECT_EQ(Spalte("WBRZuschlag"), QString::fromUtf8(fall.erwWBR));
        EXPECT_EQ(Spalte("Dichtheit"), QString::fromUtf8(fall.dichtheit));
        // An unchecked button empties its column instead of leaving the old x in place.
        EXPECT_EQ(Spalte("Neubau"), fall.neubau ? QStringLiteral("x") : QString());
        EXPECT_EQ(Spalte("Sanierung"), fall.sanierung ? QStringLiteral("x") : QString());
        EXPECT_EQ(Spalte("BjGebaeude"), QString::fromUtf8(fall.baujahr));
    }
    EXPECT_EQ(Spalte("OrtObj"), QStringLiteral("Musterstadt"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, AirTightnessOutsideTheListIsKeptWhenSaving) {
    ProjektZeile({{"Dichtheit", QStringLiteral("sehr dicht (gemessen)")}});
    TFrmVol& f = Oeffne();
    // The text is not an item of the list, yet the control shows it, and the save below writes it
    // back unchanged.
    EXPECT_EQ(FensterKind<QComboBox>(f, "CBDichtheit")->currentText(), QStringLiteral("sehr dicht (gemessen)"));
    f.ProjektDatenSpeichern();
    EXPECT_EQ(Spalte("Dichtheit"), QStringLiteral("sehr dicht (gemessen)"));
}

TEST_F(FrmVolTest, DatabaseErrorsShowTheTwoBoxes) {
    ProjektZeile({});
    TFrmVol& f = Oeffne();
    // The save has to come before the failing read. After a failed read nothing is written back,
    // so a save in second place would show no boxes. The failure is set anew for the read, so that
    // each call meets its own.
    platform::db::injectFailureAfter(0);
    f.ProjektDatenSpeichern();
    platform::db::injectFailureAfter(0);
    f.ProjektDatenEinlesen();
    platform::db::injectFailureAfter(-1);
    // Each failure shows two boxes, its own message and then the SQL Error. The first caption
    // differs: DB-Fehler when saving, Datenbank-Fehler when reading.
    EXPECT_EQ(hook.captions(),
              (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error"),
                           QStringLiteral("Datenbank-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_EQ(hook.shown().at(2).text, QStringLiteral("Fehler beim Datenbank-Zugriff !"));
}

TEST_F(FrmVolTest, StoredValuesSurviveASaveWithoutChanges) {
    struct Fall {
        const char* wbr;
        const char* warum;
    };
    // The stored texts differ from the item shown for them or from its spelling. Writing the
    // selected item back would turn 15 into 0,15 and 0,1 into 0,10, so a save has to notice that
    // the selection was not changed.
    const Fall faelle[] = {
        {"15", "shown as the item 0,15, but not stored as it"},
        {"0", "zero is contained in the last item"},
        {"0,07", "no item holds it"},
        {" 0,05 ", "the blanks stay as stored"},
        {"0,1", "the item 0,10 has the same value"},
        {"", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.warum);
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daten")).execSql();
        ProjektZeile({{"WBRZuschlag", QString::fromUtf8(fall.wbr)},
                      {"BjGebaeude", QStringLiteral("1978")},
                      {"Dichtheit", QStringLiteral("erhebliche Undichtigkeiten")},
                      {"Sanierung", QStringLiteral("x")}});
        TFrmVol& f = Oeffne();
        f.ProjektDatenSpeichern();
        // The comparison is of the exact text, including the blanks of the fourth case.
        EXPECT_EQ(Spalte("WBRZuschlag"), QString::fromUtf8(fall.wbr));
        EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1978"));
        EXPECT_EQ(Spalte("Dichtheit"), QStringLiteral("erhebliche Undichtigkeiten"));
        EXPECT_EQ(Spalte("Neubau"), QString());
        EXPECT_EQ(Spalte("Sanierung"), QStringLiteral("x"));
        // A changed selection writes the item's value.
        FensterKind<QComboBox>(f, "CBWBR")->setCurrentIndex(FensterKind<QComboBox>(f, "CBWBR")->currentIndex() == 1 ? 2 : 1);
        // The line above picks item 1, or item 2 if 1 is already current, so the selection really
        // changes in each case. From here on the stored text may no longer be kept.
        f.ProjektDatenSpeichern();
        // What is stored are the first four characters of the item, for example 0,02 for item 1.
        EXPECT_EQ(Spalte("WBRZuschlag"), FensterKind<QComboBox>(f, "CBWBR")->currentText().left(4));
        frm.reset();
    }
}

TEST_F(FrmVolTest, NothingIsWrittenBackAfterAFailedRead) {
    ProjektZeile({{"BjGebaeude", QStringLiteral("1978")}, {"WBRZuschlag", QStringLiteral("0,05")}});
    TFrmVol& f = Oeffne();
    // The opening has read the row properly. The second read fails, and from then on the contents
    // of the controls no longer count as the project's data.
    platform::db::injectFailureAfter(0);
    f.ProjektDatenEinlesen();
    platform::db::injectFailureAfter(-1);
    // In the normal state these two changes would store at once, as the test of changed project
    // fields shows. After the failed read neither they nor the explicit save may empty the
    // columns.
    FensterKind<QLineEdit>(f, "EdBaujahr")->clear();
    FensterKind<QComboBox>(f, "CBWBR")->setCurrentIndex(0);
    hook.clear();
    f.ProjektDatenSpeichern();
    EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1978"));
    EXPECT_EQ(Spalte("WBRZuschlag"), QStringLiteral("0,05"));
    // The save is left out silently, without a further box.
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, SavingTouchesOnlyTheProjectsRow) {
    const QString sEigene = rec.sProjektID;
    // ProjektZeile and Spalte work on the project named in the record. Changing the ID for a
    // moment creates a row of a second project.
    rec.sProjektID = QStringLiteral("73717845296790");
    ProjektZeile({{"BjGebaeude", QStringLiteral("1960")}, {"Neubau", QStringLiteral("x")}});
    // The own ID must be back before the window opens, or the window would edit the row of the
    // other project.
    rec.sProjektID = sEigene;
    ProjektZeile({{"BjGebaeude", QStringLiteral("1978")}});
    TFrmVol& f = Oeffne();
    FensterKind<QLineEdit>(f, "EdBaujahr")->setText(QStringLiteral("1980"));
    f.ProjektDatenSpeichern();
    EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1980"));
    // Switches to the second project once more, only to read its columns.
    rec.sProjektID = QStringLiteral("73717845296790");
    EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1960"));
    EXPECT_EQ(Spalte("Neubau"), QStringLiteral("x"));
    rec.sProjektID = sEigene;
}

TEST_F(FrmVolTest, SettingsReachTheWindow) {
    // The first line is a heading without a key. Numbers use the decimal comma, so RWert=1,5 has
    // to arrive as 1.5. The values differ from the design state, for example 1,1 instead of 1,25
    // for Flaechenfaktor.
    tmp.writeFile(QStringLiteral("Qor_P.ini"),
                  "QOR-Anwenderspezifische Einstellungen\nRWert=1,5\nAWert=0,25\n"
                  "VorgabeMassenStromV=3\nFlaechenfaktor=1,1\nLog=1\nWunschVL=55\n"
                  "ShowCADImport=1\nShowPanelMode=1\nVorgabeSpreizung=12\nMaxLWR=4\n");
    TFrmVol& f = Oeffne();
    const THydraulik& h = *f.Teil<THydraulik>();
    EXPECT_DOUBLE_EQ(f.dRMax, 1.5);
    EXPECT_DOUBLE_EQ(f.dAWert, 0.25);
    EXPECT_DOUBLE_EQ(f.dVorgabeMassenStromV, 3.0);
    EXPECT_DOUBLE_EQ(f.dFlaechenfaktor, 1.1);
    EXPECT_EQ(f.iLog, 1);
    EXPECT_TRUE(f.bShowPanelMode);
    EXPECT_EQ(f.iVorgabeSpreizung, 12);
    // ShowCADImport=1 makes the menu entry visible. Without settings it is hidden, as the next
    // test shows.
    EXPECT_TRUE(Kind<QAction>(f, "CAD1")->isVisible());
    EXPECT_EQ(Kind<QLabel>(h, "LabWVL")->text(), QStringLiteral("55"));
    EXPECT_EQ(Kind<QLineEdit>(h, "EdMaxLWR")->text(), QStringLiteral("10")); // MaxLWR is never read back
    // The limits are put into the texts of the labels, with the decimal comma and without needless
    // places: 3.0 appears as 3.
    EXPECT_EQ(Kind<QLabel>(h, "LabRErf")->text(), QStringLiteral("R-Wert <1,5 mbar/m erfüllt?"));
    EXPECT_EQ(Kind<QLabel>(h, "LabAWertErf")->text(), QStringLiteral("TV-Regelfähigkeit  > 0,25 erfüllt?"));
    EXPECT_EQ(Kind<QLabel>(h, "LabMStrVErfuellt")->text(), QStringLiteral("Massenstromverhältnis <= 3 erfüllt?"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVorgabeSpreizung")->text(), QStringLiteral("Vorgabe für Spreizung = 12"));
}

TEST_F(FrmVolTest, WithoutSettingsTheDefaultFileIsWrittenAndTheDesignStateKept) {
    // No settings file is prepared here, so the values are those the window has by itself.
    TFrmVol& f = Oeffne();
    EXPECT_EQ(Kind<QLabel>(*f.Teil<THydraulik>(), "LabRErf")->text(), QStringLiteral("R-Wert <1 mbar/m erfüllt?"));
    EXPECT_EQ(Kind<QLabel>(*f.Teil<THydraulik>(), "LabWVL")->text(), QStringLiteral("0"));
    EXPECT_FALSE(Kind<QAction>(f, "CAD1")->isVisible());
    EXPECT_DOUBLE_EQ(f.dFlaechenfaktor, 1.25);
    // The file did not exist before, and its nine line ends show that the whole default text was
    // written.
    EXPECT_EQ(QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini"))).count(QLatin1Char('\n')), 9);
}

TEST_F(FrmVolTest, DesiredFlowTemperatureAndAirChangeLimitAreStoredInTheSettings) {
    tmp.writeFile(QStringLiteral("Qor_P.ini"),
                  "QOR-Anwenderspezifische Einstellungen\nProjektID=4711\nTypologie=D\n");
    TFrmVol& f = Oeffne();
    // The desired temperature is set through a method, while the limit is typed into its edit
    // below. In both cases only the following save call changes the file.
    f.Teil<THydraulik>()->SetzeWunschVL(QStringLiteral("58"));
    f.Teil<THydraulik>()->SpeichereWunschVL();
    Kind<QLineEdit>(*f.Teil<THydraulik>(), "EdMaxLWR")->setText(QStringLiteral("8"));
    f.Teil<THydraulik>()->SpeichereMaxLWR();
    // The whole file is compared: heading and foreign keys stay as they were, and the two new keys
    // are added at the end in the order in which they were saved.
    EXPECT_EQ(
        QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini"))),
        QStringLiteral(
            "QOR-Anwenderspezifische Einstellungen\nProjektID=4711\nTypologie=D\nWunschVL=58\nMaxLWR=8\n"));
}

TEST_F(FrmVolTest, ComponentCatalogueAlias) {
    // A sibling installation whose main database holds the component table.
    const QString sGeschwister = tmp.file(QStringLiteral("geschwister"));
    QDir().mkpath(sGeschwister);
    // The copy holds the same tables as the own main database, so the sibling is a usable source
    // of components.
    QFile::copy(tmp.file(QStringLiteral("database_qor/main/qor.sqlite")),
                sGeschwister + QStringLiteral("/qor.sqlite"));

    // zyr is the value after ZYR= in the settings, and geschwister tells whether the alias
    // nuvtal_main is declared.
    struct Fall {
        const char* zyr;
        bool geschwister;
        const char* erwartet;
    };
    // Only the value qor_main forces the own database. An empty or unknown value such as irgendwas
    // takes nuvtal_main if that alias exists, and otherwise qor_main.
    const Fall faelle[] = {
        {"qor_main", true, "qor_main"}, // forced: the sibling catalogue is not looked for
        {"", true, "nuvtal_main"},
        {"", false, "qor_main"},
        {"irgendwas", true, "nuvtal_main"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.zyr) + (fall.geschwister ? " +nuvtal" : ""));
        tmp.writeFile(QStringLiteral("Qor_P.ini"), QByteArray("Kopf\nZYR=") + fall.zyr + "\n");
        // A declared alias outlives the window, so each case sets or removes it itself. Without
        // the removal the third case would still find the sibling of the second.
        if (fall.geschwister)
            platform::db::declareAlias(QStringLiteral("nuvtal_main"), sGeschwister);
        else
            platform::db::removeAlias(QStringLiteral("nuvtal_main"));
        TFrmVol& f = Oeffne();
        EXPECT_EQ(f.sAliasBauteile, QString::fromUtf8(fall.erwartet));
        frm.reset();
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, MissingCatalogueTablesAreReportedInOrder) {
    // The tables must be gone before the window opens, since the check runs while it is being
    // built.
    platform::db::dropTable(QStringLiteral("qor_main"), QStringLiteral("Ist_baut"));
    platform::db::dropTable(QStringLiteral("qor_main"), QStringLiteral("ZYR_Istb"));
    TFrmVol& f = Oeffne();
    EXPECT_EQ(f.sAliasBauteile, QStringLiteral("qor_main"));
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    // The messages name the tables in lower case and with the ending .db, not as they are written
    // in the database.
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Installation unvollständig ! Fehlende Tabelle: ist_baut.db"));
    EXPECT_EQ(hook.shown().at(1).text,
              QStringLiteral("Installation unvollständig ! Fehlende Tabelle: zyr_istb.db"));
    const QStringList log =
        QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_Start.log"))).split(QLatin1Char('\n'));
    // The lines below are read by index, so the test stops here if the log is too short.
    ASSERT_GE(log.size(), 4);
    // Only the end of each line is compared, because other text stands before the colon. The order
    // shows that the tables are checked before the chosen alias is logged.
    EXPECT_TRUE(log.at(0).endsWith(QStringLiteral(": Konstruktor...")));
    EXPECT_TRUE(
        log.at(1).endsWith(QStringLiteral(": Installation unvollständig ! Fehlende Tabelle: ist_baut.db")));
    EXPECT_TRUE(
        log.at(2).endsWith(QStringLiteral(": Installation unvollständig ! Fehlende Tabelle: zyr_istb.db")));
    EXPECT_TRUE(log.at(3).endsWith(QStringLiteral(": Alias für ZYR = qor_main")));
}

TEST_F(FrmVolTest, UndeclaredMainAliasIsReportedOnce) {
    platform::db::removeAlias(QStringLiteral("qor_main"));
    TFrmVol& f = Oeffne();
    // A single box: with the alias missing, no further messages about missing tables follow.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler in der Installation"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Alias qor_main nicht vorhanden."));
    // The create event declares it again on the own folder.
    EXPECT_EQ(f.sAliasMain, QStringLiteral("qor_main"));
    // The name in sAliasMain alone would not be enough. The alias has to exist again, or later
    // queries on qor_main would have no database.
    EXPECT_TRUE(platform::db::aliasExists(QStringLiteral("qor_main")));
}

} // namespace
