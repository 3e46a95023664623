/*
 * Checks the share of the heating demand that a heat pump covers. The pump's output over the
 * demand gives the power share LA in percent; a table with rows per medium turns LA into the two
 * coverage shares DAP and DAA, and the operating mode decides which of them is shown and whether a
 * warning appears. Most tests use a small table with round numbers, so that results can be checked
 * by hand. The last one reads the shipped CSV file and runs it through the same lookup.
 */
#include "editor/heatcurve/Waermepumpe.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include "common/TBib.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Small fixture with round shares: LA 47 lies between the rows 40 and 50.
const std::vector<TDeckungsZeile> tabelle = {
    {"Sole", 50, 0.8, 0.5}, {"Sole", 30, 0.5, 0.2}, {"Sole", 40, 0.6, 0.3}, // unordered on purpose
    {"Sole", 60, 0.9, 0.7}, {"Sole", 100, 1, 1},   {"Sole", 20, 0.4, 0.1},
    {"Luft", 20, 0.3, 0.05}, {"Luft", 40, 0.5, 0.2}, {"Luft", 50, 0.7, 0.4},
};

// The entry names a heat pump, so the group is visible unless a test replaces it. The output is
// passed as text, as the calculation parses it itself. The supplements keep their defaults.
TWPEingabe Eingabe(double dHL, const QString& sP, TWPBetrieb b, const QString& sQuelle = QStringLiteral("Erdwärmesonde")) {
    TWPEingabe e;
    e.sEintrag = QStringLiteral("Wärmepumpe; EG>>>Einzel");
    e.dHeizlastKW = dHL;
    e.sLeistungWP = sP;
    e.sWaermequelle = sQuelle;
    e.betrieb = b;
    return e;
}

} // namespace

// For LA 47, DAP is 0,3 · 0,6 + 0,7 · 0,8 = 0,74 and DAA is 0,3 · 0,3 + 0,7 · 0,5 = 0,44. LA 19
// giving 0 is a rule of its own, not an effect of lying below the first row: the next test gives
// LA 30 the shares of a first row at 60.
TEST(Waermepumpe, CoverageInterpolatesBetweenTheEnclosingRows) {
    struct Fall {
        const char* sFall;
        double dLA;
        QString sQuelle;
        int iDAP, iDAA;
    } faelle[] = {
        {"LA 47: 0,3 row 40 + 0,7 row 50", 47, "Erdwärmesonde", 74, 44},
        {"a row value gives that row", 40, "Erdkollektor", 60, 30},
        {"ground water uses the brine rows", 47, "Grundwasser", 74, 44},
        {"only Luft uses the air rows", 45, "Luft", 60, 30},
        {"LA 19 gives 0", 19, "Luft", 0, 0},
        {"no heat source gives 0", 47, "", 0, 0},
        // Gap 60 → 100: interpolated between the two.
        {"between 60 and 100", 80, "Sole", 95, 85},
        {"LA 100", 100, "Sole", 100, 100},
        // Beyond the last air row: no upper row, the last row's shares (no division by zero).
        {"no upper row", 58, "Luft", 70, 40},
        {"air rows end at 50", 70, "Luft", 70, 40},
    };
    for (const Fall& f : faelle) {
        const TDeckungsanteil d = ErmittleDeckungsanteil(f.dLA, f.sQuelle, tabelle);
        EXPECT_EQ(d.iDAP, f.iDAP) << f.sFall;
        EXPECT_EQ(d.iDAA, f.iDAA) << f.sFall;
    }
}

TEST(Waermepumpe, TableWithGapsOrTwinRowsNeverDividesByZeroOrExtrapolates) {
    const std::vector<TDeckungsZeile> luecken = {
        {"Sole", 60, 0.9, 0.6}, {"Sole", 70, 0.95, 0.8}, {"Sole", 80, 1, 0.9}, {"Sole", 80, 1, 0.95}};
    // LA 30 lies below the first row (60): its shares, not a line through 60 and 70.
    TDeckungsanteil d = ErmittleDeckungsanteil(30, QStringLiteral("Sole"), luecken);
    // A line through 60 and 70 drawn down to 30 would give 75 and 0 instead of 90 and 60.
    EXPECT_EQ(d.iDAP, 90);
    EXPECT_EQ(d.iDAA, 60);
    // Twin rows at 80: LA 75 interpolates towards the first, LA 85 takes the last row.
    d = ErmittleDeckungsanteil(75, QStringLiteral("Sole"), luecken);
    // Halfway between 0,95 and 1 lies 97,5, rounded to 98. For DAA the first twin gives 85; the
    // second, with 0,95, would give 87,5.
    EXPECT_EQ(d.iDAP, 98);
    EXPECT_EQ(d.iDAA, 85);
    d = ErmittleDeckungsanteil(85, QStringLiteral("Sole"), luecken);
    EXPECT_EQ(d.iDAP, 100);
    EXPECT_EQ(d.iDAA, 95);
    EXPECT_EQ(ErmittleDeckungsanteil(50, QStringLiteral("Sole"), {}).iDAP, 0);
}

// LA is capped at 100, as 12 kW for 10 kW shows. The warning belongs to monovalent operation: the
// other modes stay without one even at LA 47. Monovalent shows LA itself, and partly parallel
// shows DAA before DAP, or a single number when both are 100.
TEST(Waermepumpe, PowerShareWarningAndShownShareByMode) {
    // The outputs below are texts with a decimal comma, such as "9,8", so this object is created
    // before the first of them is parsed.
    DeutscheFormate formate;
    struct Fall {
        const char* sFall;
        double dHL;
        QString sP;
        TWPBetrieb b;
        double dLA;
        bool bHinweis;
        QString sDA;
    } faelle[] = {
        {"P 8 of 10 kW", 10, "8", TWPBetrieb::Monovalent, 80, true, "80"},
        {"P above the demand", 10, "12", TWPBetrieb::Monovalent, 100, false, "100"},
        {"0,98 warns", 10, "9,8", TWPBetrieb::Monovalent, 98, true, "98"},
        {"0,99 does not", 10, "9,9", TWPBetrieb::Monovalent, 99, false, "99"},
        {"no heat load", 0, "", TWPBetrieb::Parallel, 0, false, "0"},
        {"alternative shows DAA", 10, "4,7", TWPBetrieb::Alternativ, 47, false, "44"},
        {"parallel shows DAP", 10, "4,7", TWPBetrieb::Parallel, 47, false, "74"},
        {"partly parallel shows both", 10, "4,7", TWPBetrieb::TeilParallel, 47, false, "44 - 74"},
        {"partly parallel at 100", 10, "10", TWPBetrieb::TeilParallel, 100, false, "100"},
        {"LA 19", 10, "1,9", TWPBetrieb::Alternativ, 19, false, "0"},
    };
    for (const Fall& f : faelle) {
        const TWPAnteil a = BerechneWPAnteil(Eingabe(f.dHL, f.sP, f.b), tabelle);
        EXPECT_TRUE(a.bSichtbar) << f.sFall;
        EXPECT_DOUBLE_EQ(a.dLA, f.dLA) << f.sFall;
        EXPECT_EQ(a.bHinweisDA, f.bHinweis) << f.sFall;
        EXPECT_EQ(a.sDA, f.sDA) << f.sFall;
    }
}

TEST(Waermepumpe, SupplementsAddToTheDemandAndAnEmptyOutputTakesTheLoad) {
    DeutscheFormate formate;
    TWPEingabe e = Eingabe(8.04, QString(), TWPBetrieb::Monovalent);
    TWPAnteil a = BerechneWPAnteil(e, tabelle);
    // The heat load is rounded first, and the rounded 8 is what fills the missing output.
    EXPECT_DOUBLE_EQ(a.dHeizlastKW, 8);
    EXPECT_EQ(a.sLeistungWP, QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(a.dLA, 100);

    // The text "0" is treated like a missing output and takes the heat load, but not the
    // supplements, so LA drops below 100.
    e.sLeistungWP = QStringLiteral("0");
    e.sZuschlag1 = QStringLiteral("1,5");
    e.sZuschlag2 = QStringLiteral("0,5");
    a = BerechneWPAnteil(e, tabelle);
    EXPECT_EQ(a.sLeistungWP, QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(a.dLA, 80); // 8 / (8 + 1,5 + 0,5)

    // Non-numbers count as 0.
    e.sZuschlag1 = QStringLiteral("abc");
    // Unlike "0", a text that is no number is not replaced by the heat load. It counts as an
    // output of 0 against a demand of 8 + 0 + 0,5 kW, hence LA 0 and the warning.
    e.sLeistungWP = QStringLiteral("x");
    a = BerechneWPAnteil(e, tabelle);
    EXPECT_DOUBLE_EQ(a.dLA, 0);
    EXPECT_TRUE(a.bHinweisDA);
}

// The same 8 of 10 kW in monovalent operation warns for a heat pump. Here the warning is held back
// together with the group, while the output text is handed back unchanged.
TEST(Waermepumpe, OtherGeneratorsHideTheGroup) {
    TWPEingabe e = Eingabe(10, QStringLiteral("8"), TWPBetrieb::Monovalent);
    e.sEintrag = QStringLiteral("Gas-Brennwert; EG>>>Einzel");
    const TWPAnteil a = BerechneWPAnteil(e, tabelle);
    EXPECT_FALSE(a.bSichtbar);
    EXPECT_FALSE(a.bHinweisDA);
    EXPECT_EQ(a.sLeistungWP, QStringLiteral("8"));
}

// The round trip alone would accept a wrong word used in both directions, so one word is also
// checked literally. Unknown or missing text falls back to Alternativ.
TEST(Waermepumpe, OperatingModeWords) {
    for (TWPBetrieb b : {TWPBetrieb::Monovalent, TWPBetrieb::Alternativ, TWPBetrieb::Parallel, TWPBetrieb::TeilParallel})
        EXPECT_EQ(WPBetriebAusText(WPBetriebText(b)), b);
    EXPECT_EQ(WPBetriebText(TWPBetrieb::TeilParallel), QStringLiteral("teilparallel"));
    EXPECT_EQ(WPBetriebAusText(QStringLiteral("bivalent")), TWPBetrieb::Alternativ);
    EXPECT_EQ(WPBetriebAusText(QString()), TWPBetrieb::Alternativ);
}

TEST(Waermepumpe, ShippedTableHasBothMediaEveryTenPercent) {
    QFile f(QStringLiteral(QOR_SOURCE_DATA_DIR "/QOR_WP_DA.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    // Reading the header here also keeps it out of the loop below, which expects numbers in the
    // last three columns.
    EXPECT_EQ(in.readLine(), QStringLiteral("Medium;LA;DAP;DAA"));
    DeutscheFormate formate;
    std::vector<TDeckungsZeile> zeilen;
    while (!in.atEnd()) {
        const QStringList t = in.readLine().split(QLatin1Char(';'));
        // Must be an ASSERT: it ends the test before t[3] is read from a line that is too short. A
        // blank line within the file fails here too, as it splits into one part.
        ASSERT_EQ(t.size(), 4);
        zeilen.push_back({t[0], TBib::Text2Zahl(t[1]), TBib::Text2Zahl(t[2]), TBib::Text2Zahl(t[3])});
    }
    for (const QString& m : {QStringLiteral("Sole"), QStringLiteral("Luft")}) {
        std::vector<double> la;
        for (const TDeckungsZeile& z : zeilen)
            if (z.sMedium == m) {
                la.push_back(z.dLA);
                // Partly parallel operation shows the range as "DAA - DAP", which only reads
                // upwards if DAP is not the smaller one.
                EXPECT_GE(z.dDAP, z.dDAA);
                EXPECT_LE(z.dDAP, 1);
                EXPECT_GE(z.dDAA, 0);
            }
        // The values are compared in file order, so a missing, doubled or misplaced row fails as
        // well.
        EXPECT_EQ(la, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100})) << m.toStdString();
        // Every power share from 20 to 100 finds two enclosing rows; the shares rise with it.
        int iVorher = -1;
        // Starts at 20 because a smaller share, such as 19, gives 0 without a look at the rows.
        // iVorher begins at -1 for each medium, so a first DAA of 0 would pass.
        for (int iLA = 20; iLA <= 100; ++iLA) {
            // The brine rows are reached through the heat source name "Erdkollektor", which covers
            // the mapping from source to medium along with the table.
            const TDeckungsanteil d = ErmittleDeckungsanteil(iLA, m == QLatin1String("Luft") ? m : "Erdkollektor", zeilen);
            EXPECT_GE(d.iDAA, iVorher);
            iVorher = d.iDAA;
        }
        // Holds the DAA found last, at LA 100: a pump that meets the full demand must reach full
        // coverage.
        EXPECT_EQ(iVorher, 100);
    }
}
