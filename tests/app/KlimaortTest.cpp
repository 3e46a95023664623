/*
 * Checks how a postcode leads to a climate station, its outdoor temperature and a town: through
 * lookups of TMainForm1 called directly, through leaving the postcode fields, and through the
 * TFrmKlimaort dialog. The fixture writes two station tables and a postcode table into qor_main
 * and creates one project under sId, whose stored columns the tests read back with Spalte. The
 * flag pIoData->bDIN decides which station table answers. Message boxes end up in hook, which
 * stays empty wherever an action has to run silently.
 */
#include "tests/app/ProjektverwaltungFixture.h"

#include "app/TFrmKlimaort.h"

#include "platform/db/Statement.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Schreibschutz.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString sId = QStringLiteral("73900000000001");

// A small station and postcode fixture: its stations tell which table and which try answered.
class Klimaort : public ProjektverwaltungTest {
protected:
    void SetUp() override {
        ProjektverwaltungTest::SetUp();
        const QString m = QStringLiteral("qor_main");
        // An empty sTemp makes a station without a temperature. A lookup has to find such a
        // station and still leave the temperature field as it was.
        const auto station = [&m](const char* sTabelle, const char* sPLZ, const char* sStadt,
                                  const char* sLand, const char* sTemp, const char* sHoehe) {
            Zeile(sTabelle,
                  {{"PLZ", QString::fromUtf8(sPLZ)},
                   {"Stadt", QString::fromUtf8(sStadt)},
                   {"Bundesland", QString::fromUtf8(sLand)},
                   {"Aussentemp", QString::fromUtf8(sTemp)},
                   {"Hoehe", QString::fromUtf8(sHoehe)},
                   {"Klimazone", QStringLiteral("")}},
                  m);
        };
        // 97070 goes in first although 10115 and 80331 are smaller, so insertion order and
        // postcode order differ. The empty prefix therefore answers with 97070, while the dialog
        // lists 10115 first.
        station("Klima_He", "97070", "Würzburg-Stadt", "BY", "-12", "268");
        station("Klima_He", "97421", "Schweinfurt", "BY", "", "220");
        station("Klima_He", "10115", "Berlin-Mitte", "BE", "-14", "34");
        station("Klima_He", "80331", "München", "BY", "-16", "519");
        station("Klima_He_19", "97070", "Würzburg-19", "BY", "-11,5", "268");
        // XX is a state code that Bundesland has no name for, and the missing temperature lets the
        // dialog test see that the planner's own value stays.
        station("Klima_He_19", "97082", "Würzburg-Heidingsfeld", "XX", "", "180");
        station("Klima_He_19", "10115", "Berlin-19", "BE", "", "34");
        // 97080, 97082 and 54321 have no entry here on purpose: a station may be found for a
        // postcode whose town lookup comes back empty.
        for (const auto& [sPLZ, sOrt] : {std::pair{"10115", "Berlin Zustellung"},
                                         {"39240", "Zuchau"},
                                         {"12345", "Musterstadt Postf."},
                                         {"20095", "Hamburg Zs."},
                                         {"06794", "Sandersdorf Zscherndorf"},
                                         {"97070", "Würzburg"}})
            Zeile("PLZREF", {{"PLZNEU", QString::fromUtf8(sPLZ)}, {"BEZEICH", QString::fromUtf8(sOrt)}}, m);
        Projekt(sId, QStringLiteral("Haus Ahorn"), {{"PDatum", QStringLiteral("01.02.2018")}});
    }
};

} // namespace

// The lookup starts with the whole postcode and drops the last character after each miss, until a
// station begins with the rest. For 97080 the tries are 97080, 9708 and 970, and 970 hits 97070.
// 55555 gets down to 5 without a hit, and the answer is then plain Würzburg. No station of the
// fixture has exactly that name, so the fallback cannot be mistaken for a hit. The name is
// returned, while the temperature goes straight into EdKlimaTempObj.
TEST_F(Klimaort, StationIsFoundByPrefixTriesOrFallsBackToWuerzburg) {
    struct Fall {
        const char* sPLZ;
        bool bDIN;
        const char* sStation;
        const char* sTemp; // EdKlimaTempObj afterwards, "-5" before
        const char* sWarum;
    };
    // Where several stations fit the prefix, the first row wins: 9" shrinks to 9, which fits 97070
    // and 97421, and 97070 is taken. _0115 shrinks to a single underscore and matches nothing;
    // read as a wildcard it would have found 10115 at the first try.
    const Fall faelle[] = {
        {"97070", false, "Würzburg-Stadt", "-12", "all five digits"},
        {"97080", false, "Würzburg-Stadt", "-12", "third try: 970"},
        {"97422", false, "Schweinfurt", "-5", "fourth digit matches; no temperature keeps the typed one"},
        {"55555", false, "Würzburg", "-5", "no station even with one digit"},
        {"1", false, "Berlin-Mitte", "-14", "first try of a short postcode"},
        {"", false, "Würzburg-Stadt", "-12", "empty prefix: first row of the table"},
        {"_0115", false, "Würzburg", "-5", "an underscore is data, no wildcard"},
        {"%", false, "Würzburg-Stadt", "-12", "a percent sign is data: only the empty prefix matches"},
        {"9\"", false, "Würzburg-Stadt", "-12", "a double quote is data"},
        {"97070", true, "Würzburg-19", "-11,5", "DIN EN/TS 12831: Klima_He_19"},
        {"97083", true, "Würzburg-Heidingsfeld", "-5", "DIN, fourth try"},
        {"80331", true, "Würzburg", "-5", "DIN table has no Munich"},
    };
    TMainForm1& w = Fenster();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        // The table is chosen by this shared flag and not by an argument, so it is set anew for
        // each case. A value left over from the case before would query the other table.
        w.pIoData->bDIN = f.bDIN;
        // No station has -5, so reading it afterwards proves that the lookup left the field alone.
        // Resetting it also keeps the previous case's temperature out of this one.
        FensterKind<QLineEdit>(w, "EdKlimaTempObj")->setText(QStringLiteral("-5"));
        EXPECT_EQ(w.ErmittleKlimaort(QString::fromUtf8(f.sPLZ)), QString::fromUtf8(f.sStation));
        EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaTempObj")->text(), QString::fromUtf8(f.sTemp));
    }
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

// The town comes from an exact match of the postcode, without delivery words such as Zustellung,
// Postf. or Zs., and is empty when the table lacks the postcode, as with 54321. The last case
// contains quotes and an OR: it has to be compared as one piece of text, because as part of the
// condition it would be true and bring back a town.
TEST_F(Klimaort, TownOfAPostcodeLosesItsPostalQualifier) {
    struct Fall {
        const char* sPLZ;
        const char* sOrt;
    };
    const Fall faelle[] = {
        {"10115", "Berlin"},
        {"12345", "Musterstadt"},
        {"20095", "Hamburg"},
        // Qualifiers are words of their own: town names that begin like one stay whole.
        {"39240", "Zuchau"},
        {"06794", "Sandersdorf Zscherndorf"},
        {"54321", ""},
        {"10115\" OR \"1\"=\"1", ""},
    };
    TMainForm1& w = Fenster();
    for (const Fall& f : faelle)
        EXPECT_EQ(w.ErmittleOrtZuPLZ(QString::fromUtf8(f.sPLZ)), QString::fromUtf8(f.sOrt)) << f.sPLZ;

    // When the qualifier is found, the rest is also trimmed at both ends.
    EXPECT_EQ(
        TMainForm1::EntferneZusatz(QStringLiteral("  Berlin Zustellung "), QStringLiteral("Zustellung")),
        QStringLiteral("Berlin"));
    // Without a match the text comes back exactly as given, outer spaces included.
    EXPECT_EQ(TMainForm1::EntferneZusatz(QStringLiteral(" Berlin "), QStringLiteral("Pf.")),
              QStringLiteral(" Berlin "));
    // Only the first match is cut out and the spaces on both sides of it stay, so "Ort " and " Zu"
    // join with two spaces between them.
    EXPECT_EQ(TMainForm1::EntferneZusatz(QStringLiteral("Ort Zu Zu"), QStringLiteral("Zu")),
              QStringLiteral("Ort  Zu"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// The lookup runs when a postcode field loses the focus after typing. The test therefore moves the
// focus in, sends real key strokes and moves the focus on to another field. Leaving also saves,
// which is why the columns can be read at once without a further action.
TEST_F(Klimaort, LeavingThePostcodesFillsTownAndStationAndSaves) {
    TMainForm1& w = Fenster();
    // Both starting values differ from what 10115 yields, so a replaced field can be told from an
    // untouched one: the temperature has to become -14, the station postcode has to stay 97421.
    FensterKind<QLineEdit>(w, "EdKlimaTempObj")->setText(QStringLiteral("-13"));
    FensterKind<QLineEdit>(w, "EdKlimaPLZObj")->setText(QStringLiteral("97421"));
    FensterKind<QLineEdit>(w, "EdPlzObj")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPlzObj"), QStringLiteral("10115"));
    FensterKind<QLineEdit>(w, "EdStrasseObj")->setFocus();
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Berlin-Mitte"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdOrtObj")->text(), QStringLiteral("Berlin"));
    EXPECT_EQ(Spalte(sId, "KlimaOrtObj"), QStringLiteral("Berlin-Mitte"));
    EXPECT_EQ(Spalte(sId, "KlimaTempObj"), QStringLiteral("-14"));
    EXPECT_EQ(Spalte(sId, "OrtObj"), QStringLiteral("Berlin"));
    // The station postcode comes from the dialog only.
    EXPECT_EQ(Spalte(sId, "KlimaOrtPLZ"), QStringLiteral("97421"));

    // The postcode typed next has no town in the table. For a changed postcode this empties the
    // town field instead of keeping Altort, and the postcode itself is stored all the same.
    FensterKind<QLineEdit>(w, "EdOrtEig")->setText(QStringLiteral("Altort"));
    FensterKind<QLineEdit>(w, "EdPlzEig")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPlzEig"), QStringLiteral("54321"));
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdOrtEig")->text(), QString());
    EXPECT_EQ(Spalte(sId, "PLZEig"), QStringLiteral("54321"));

    // The planner's fields are stored in the columns ending in Aus, so the town for EdPlzPlaner is
    // read from OrtAus.
    FensterKind<QLineEdit>(w, "EdPlzPlaner")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPlzPlaner"), QStringLiteral("20095"));
    FensterKind<QLineEdit>(w, "EdNamePlaner")->setFocus();
    EXPECT_EQ(Spalte(sId, "OrtAus"), QStringLiteral("Hamburg"));

    // The owner's address copied to the object looks up the object's station and town.
    FensterKind<QLineEdit>(w, "EdStrasseEig")->setText(QStringLiteral("Am Main 2"));
    FensterKind<QLineEdit>(w, "EdPlzEig")->setText(QStringLiteral("97070"));
    // Wü differs from the town listed for 97070, so Würzburg in OrtObj shows that the looked-up
    // town wins over the copied one.
    FensterKind<QLineEdit>(w, "EdOrtEig")->setText(QStringLiteral("Wü"));
    w.SpeedButton2Click();
    EXPECT_EQ(Spalte(sId, "StrasseObj"), QStringLiteral("Am Main 2"));
    EXPECT_EQ(Spalte(sId, "OrtObj"), QStringLiteral("Würzburg"));
    EXPECT_EQ(Spalte(sId, "KlimaOrtObj"), QStringLiteral("Würzburg-Stadt"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

// The click opens the dialog and waits for it, so the test has to work it from inside the guard's
// handler: select a row, confirm by double click and hand back the result. Both station tables are
// run through the same window one after the other.
TEST_F(Klimaort, StationDialogListsThePostcodeAreaAndTakesTheChosenStation) {
    TMainForm1& w = Fenster();
    FensterKind<QLineEdit>(w, "EdPlzObj")->setText(QStringLiteral("97082"));
    FensterKind<QLineEdit>(w, "EdKlimaTempObj")->setText(QStringLiteral("-13"));
    QStringList stationen;
    int iBreiteLand = -1;
    {
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmKlimaort&>(d);
            platform::Grid* pListe = Kind<platform::Grid>(dlg, "GrdKO");
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Auswahl des Klimaortes..."));
            // The filter opens with the first three digits of the object's postcode: 97082 gives
            // 970, which keeps 97421 out of the list.
            EXPECT_EQ(Kind<QLineEdit>(dlg, "EdPLZFilter")->text(), QStringLiteral("970"));
            // Row 0 holds the headings, so stations start at row 1. cell takes the column first
            // and the row second.
            for (int r = 1; r < pListe->rows(); ++r)
                stationen << pListe->cell(0, r) + QLatin1Char(' ') + pListe->cell(1, r) + QLatin1Char(' ') +
                                 pListe->cell(2, r) + QLatin1Char(' ') + pListe->cell(3, r);
            // Rows and widths are copied into outer variables because the dialog is at hand only
            // inside the handler.
            iBreiteLand = pListe->colWidth(2);
            EXPECT_EQ(pListe->cell(3, 0), QStringLiteral(" Außentemperatur \n            [°C]"));
            pListe->selectCell(0, 1);
            dlg.GrdKODblClick();
            return dlg.result();
        });
        w.BtnManKlimaortClick();
    }
    EXPECT_EQ(stationen, (QStringList{QStringLiteral("97070 Würzburg-Stadt Bayern -12")}));
    EXPECT_EQ(iBreiteLand, 110);
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Würzburg-Stadt"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaTempObj")->text(), QStringLiteral("-12"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaPLZObj")->text(), QStringLiteral("97070"));
    EXPECT_EQ(Spalte(sId, "KlimaOrtPLZ"), QStringLiteral("97070"));

    // Under DIN EN/TS 12831 the state column is hidden and the station column wider; a station
    // without a temperature is taken and the planner's temperature stays.
    w.pIoData->bDIN = true;
    // The first choice left -12 in the field. Putting -13 back makes it visible whether the second
    // choice writes a temperature.
    FensterKind<QLineEdit>(w, "EdKlimaTempObj")->setText(QStringLiteral("-13"));
    stationen.clear();
    int iBreiteStation = -1;
    {
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmKlimaort&>(d);
            platform::Grid* pListe = Kind<platform::Grid>(dlg, "GrdKO");
            for (int r = 1; r < pListe->rows(); ++r)
                stationen << pListe->cell(1, r);
            iBreiteLand = pListe->colWidth(2);
            iBreiteStation = pListe->colWidth(1);
            // Row 2 is 97082, the station without a temperature; row 1 would have brought -11,5.
            pListe->selectCell(0, 2);
            dlg.GrdKODblClick();
            return dlg.result();
        });
        w.BtnManKlimaortClick();
    }
    EXPECT_EQ(stationen,
              (QStringList{QStringLiteral("Würzburg-19"), QStringLiteral("Würzburg-Heidingsfeld")}));
    // Width 0 hides the state column while its cells stay in the grid, so the column numbers are
    // the same for both tables.
    EXPECT_EQ(iBreiteLand, 0);
    EXPECT_EQ(iBreiteStation, 230);
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Würzburg-Heidingsfeld"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaTempObj")->text(), QStringLiteral("-13"));
    EXPECT_EQ(Spalte(sId, "KlimaOrtObj"), QStringLiteral("Würzburg-Heidingsfeld"));
    EXPECT_EQ(Spalte(sId, "KlimaTempObj"), QStringLiteral("-13"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

// Both ways out, the exit button and Escape, are tried with a station row selected, so that only
// the cancelling keeps the station from being taken. The click on the main window saves
// nevertheless: the project number typed beforehand has to reach the stored row.
TEST_F(Klimaort, CancellingTheDialogChangesNoFieldButSaves) {
    TMainForm1& w = Fenster();
    FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->setText(QStringLiteral("Schweinfurt"));
    FensterKind<QLineEdit>(w, "EdPNummer")->setText(QStringLiteral("P-1"));
    for (const bool bEscape : {false, true}) {
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmKlimaort&>(d);
            Kind<platform::Grid>(dlg, "GrdKO")->selectCell(0, 1);
            if (bEscape)
                QTest::keyClick(Kind<QLineEdit>(dlg, "EdPLZFilter"), Qt::Key_Escape);
            else
                dlg.BtnExitClick();
            // iErgebnis remains 0 as long as no station has been taken.
            EXPECT_EQ(dlg.iErgebnis, 0);
            return dlg.result();
        });
        w.BtnManKlimaortClick();
        EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Schweinfurt"));
        EXPECT_EQ(Spalte(sId, "PNummer"), QStringLiteral("P-1"));
    }
}

// An empty filter means two things. Opened without a postcode, the dialog lists the whole table,
// here four stations and the heading row, so 5 rows. Emptied by a key stroke, it lists no station
// and only the heading row is left.
TEST_F(Klimaort, FilterListsEveryStationWhenOpenedEmptyAndNoneWhenEmptiedByTyping) {
    TFrmKlimaort dlg;
    dlg.KlimaortVorbereiten(nullptr, QString(), QStringLiteral("qor_main"), 10, 20, false);
    platform::Grid* pListe = Kind<platform::Grid>(dlg, "GrdKO");
    QLineEdit* pFilter = Kind<QLineEdit>(dlg, "EdPLZFilter");
    EXPECT_EQ(pListe->rows(), 5);
    EXPECT_EQ(pListe->cell(0, 1), QStringLiteral("10115"));
    // Column 2 is the state, so Berlin is the name for the code BE here and not the town, which is
    // Berlin-Mitte.
    EXPECT_EQ(pListe->cell(2, 1), QStringLiteral("Berlin"));
    // The x is refused and the 8 stays, which leaves the heading row and 80331.
    QTest::keyClicks(pFilter, QStringLiteral("8x"));
    EXPECT_EQ(pFilter->text(), QStringLiteral("8"));
    EXPECT_EQ(pListe->rows(), 2);
    QTest::keyClick(pFilter, Qt::Key_Backspace);
    EXPECT_EQ(pListe->rows(), 1);
    // With no station row there is nothing to take.
    dlg.GrdKODblClick();
    EXPECT_EQ(dlg.iErgebnis, 0);
    EXPECT_TRUE(dlg.sKlimaOrt.isEmpty());
    // The filter takes digits only; under DIN EN/TS 12831 it selects in the query as well.
    TFrmKlimaort dlg19;
    dlg19.KlimaortVorbereiten(nullptr, QString(), QStringLiteral("qor_main"), 10, 20, true);
    EXPECT_EQ(Kind<platform::Grid>(dlg19, "GrdKO")->rows(), 4);
    QTest::keyClicks(Kind<QLineEdit>(dlg19, "EdPLZFilter"), QStringLiteral("%"));
    EXPECT_EQ(Kind<QLineEdit>(dlg19, "EdPLZFilter")->text(), QString());
    // Text set by the program refreshes the list just as typing does: 1 leaves the heading row and
    // 10115.
    Kind<QLineEdit>(dlg19, "EdPLZFilter")->setText(QStringLiteral("1"));
    EXPECT_EQ(Kind<platform::Grid>(dlg19, "GrdKO")->rows(), 2);
    EXPECT_EQ(TFrmKlimaort::Bundesland(QStringLiteral("TH")), QStringLiteral("Thüringen"));
    // A code without a known name is returned unchanged, so the list still shows something for it.
    EXPECT_EQ(TFrmKlimaort::Bundesland(QStringLiteral("XX")), QStringLiteral("XX"));
}

// A station the planner chose by hand ("Klimaref.-Ort wählen") and towns typed over the looked-up
// ones, the object's postcode one that the postcode table does not know: leaving the postcodes
// unchanged looks nothing up, says nothing and stores nothing, on a database that stores and on
// one that cannot (no box after the start's notice). A changed postcode looks up and stores.
TEST_F(Klimaort, LeavingAnUnchangedPostcodeLooksNothingUpAndStoresNothing) {
    // The stored values differ from what a lookup would give: 97080 would bring Würzburg-Stadt
    // with -12, 10115 the town Berlin and 54321 an empty town. A lookup that ran although nothing
    // was typed would therefore change a field.
    platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten"),
                             {{QStringLiteral("PLZObj"), QStringLiteral("97080")},
                              {QStringLiteral("OrtObj"), QStringLiteral("Würzburg-Lengfeld")},
                              {QStringLiteral("KlimaOrtObj"), QStringLiteral("Schweinfurt")},
                              {QStringLiteral("KlimaTempObj"), QStringLiteral("-13")},
                              {QStringLiteral("KlimaOrtPLZ"), QStringLiteral("97421")},
                              {QStringLiteral("PLZEig"), QStringLiteral("10115")},
                              {QStringLiteral("OrtEig"), QStringLiteral("Berlin-Pankow")},
                              {QStringLiteral("PLZAus"), QStringLiteral("54321")},
                              {QStringLiteral("OrtAus"), QStringLiteral("Feldheim")}},
                             {{QStringLiteral("ID"), sId}});
    TMainForm1& w = Fenster();
    // Selecting the project's node loads the row into the fields, and the postcodes loaded this
    // way count as unchanged.
    Klick(Knoten(0));
    ASSERT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Schweinfurt"));
    const auto verlasseAlle = [&] {
        for (const char* sFeld : {"EdPlzObj", "EdPlzEig", "EdPlzPlaner"})
            Verlasse(FensterKind<QLineEdit>(w, sFeld), FensterKind<QLineEdit>(w, "EdStrasseObj"));
    };
    // Comparing the rows of the database, not just single columns, also catches a write to some
    // other place.
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    verlasseAlle();
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    const std::pair<const char*, const char*> felder[] = {{"EdKlimaOrtObj", "Schweinfurt"},
                                                          {"EdKlimaTempObj", "-13"},
                                                          {"EdOrtObj", "Würzburg-Lengfeld"},
                                                          {"EdOrtEig", "Berlin-Pankow"},
                                                          {"EdOrtPlaner", "Feldheim"}};
    for (const auto& [sFeld, sText] : felder)
        EXPECT_EQ(FensterKind<QLineEdit>(w, sFeld)->text(), QString::fromUtf8(sText)) << sFeld;

    {
        // The typing after this block has to store again, so the ban on writing must end together
        // with the block.
        const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
        // query_only makes SQLite refuse writes on this connection while reads go on, so the rows
        // can still be compared.
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
        // With the notice marked as already said, a refused write could pass without a box. The
        // count of refusals therefore proves what an empty hook alone could not.
        platform::setReadOnlySaid(true);
        const int iVerweigert = platform::readOnlyRefusals();
        verlasseAlle();
        verlasseAlle();
        EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(platform::readOnlyRefusals(), iVerweigert) << "nothing tried to write";
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    }

    // Typed anew, the postcodes look up their town and station again, and the row stores them.
    const auto tippe = [&](const char* sFeld, const QString& sPLZ) {
        QLineEdit* e = FensterKind<QLineEdit>(w, sFeld);
        e->setFocus();
        // Selecting the old postcode makes the typed digits replace it instead of being added to
        // it.
        e->selectAll();
        QTest::keyClicks(e, sPLZ);
        FensterKind<QLineEdit>(w, "EdStrasseObj")->setFocus();
    };
    tippe("EdPlzObj", QStringLiteral("10115"));
    tippe("EdPlzEig", QStringLiteral("97070"));
    EXPECT_EQ(Spalte(sId, "KlimaOrtObj"), QStringLiteral("Berlin-Mitte"));
    EXPECT_EQ(Spalte(sId, "KlimaTempObj"), QStringLiteral("-14"));
    EXPECT_EQ(Spalte(sId, "OrtObj"), QStringLiteral("Berlin"));
    EXPECT_EQ(Spalte(sId, "OrtEig"), QStringLiteral("Würzburg"));
    // The planner's postcode was not typed anew, so Feldheim stays although the table has no town
    // for 54321.
    EXPECT_EQ(Spalte(sId, "OrtAus"), QStringLiteral("Feldheim"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}
