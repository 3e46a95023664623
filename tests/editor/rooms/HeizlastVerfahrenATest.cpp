/*
 * Checks the lookup of a specific heat load by building year and floor area. The year text picks
 * one period column of the table, the area picks the row or the two neighbouring rows, and the
 * result is a whole number. The first two tests pass hand-built rows straight to the lookup. The
 * last two go through the database reader, one with the master data and one with an empty folder.
 */
#include "editor/rooms/HeizlastVerfahrenA.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

// Sets only the 1984 to 1994 column, so callers have to look up a year in that band, such as 1990.
THzLastAZeile Zeile(double dFlaeche, double dBis1994) {
    THzLastAZeile z;
    z.dFlaecheM2 = dFlaeche;
    z.dBis1994 = dBis1994;
    return z;
}

} // namespace

TEST(HeizlastVerfahrenA, PlainMeanOfTheNeighbouringRows) {
    const QList<THzLastAZeile> tabelle{Zeile(100, 80), Zeile(150, 70)};
    struct Fall {
        double dFlaeche;
        double dErwartet;
        const char* sWarum;
    };
    // At 120 m² the mean is (80 + 70) / 2 = 75, where interpolation would give 76.
    const Fall faelle[] = {
        {120, 75, "between two rows: the plain mean, not an interpolation"},
        {149, 75, "still the mean next to the upper row"},
        {150, 70, "equal to a row"},
        {100, 80, "equal to the first row"},
        {80, 80, "below the first row"},
        {200, 0, "above the last row"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1990"), f.dFlaeche, tabelle), f.dErwartet)
            << f.dFlaeche << " m²: " << f.sWarum;
    // 72,5 and 80 around the area: 76,25, returned as 76.
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1990"), 120, {Zeile(100, 72.5), Zeile(150, 80)}),
              76);
    // An empty table yields 0, the same answer as an area above the last row.
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1990"), 120, {}), 0);
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1990"), 120, {Zeile(100, 0), Zeile(150, 0)}), 0);
}

TEST(HeizlastVerfahrenA, PeriodByBuildingYear) {
    // Each column holds a different value and the area equals the row's, so the result names the
    // column that was read, with no averaging.
    THzLastAZeile z;
    z.dFlaecheM2 = 100;
    z.dBis1977 = 1;
    z.dBis1983 = 2;
    z.dBis1994 = 3;
    z.dBis2001 = 4;
    z.dBis2008 = 5;
    z.dAb2009 = 6;
    struct Fall {
        const char* sJahr;
        double dWert;
    };
    // Both edges of each period are covered. Text that is not a whole number counts as the oldest
    // period, while surrounding blanks are ignored.
    const Fall faelle[] = {{"2024", 6}, {"2009", 6},   {"2008", 5}, {"2002", 5},  {"2001", 4}, {"1995", 4},
                           {"1994", 3}, {"1984", 3},   {"1983", 2}, {"1978", 2},  {"1977", 1}, {"1900", 1},
                           {"", 1},     {"1990,5", 1}, {"neu", 1},  {" 1990 ", 3}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QString::fromUtf8(f.sJahr), 100, {z}), f.dWert) << f.sJahr;
}

TEST(HeizlastVerfahrenA, ShippedTableFromTheCatalogue) {
    DeutscheFormate formate;
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    tmp.declareAliases();
    const QList<THzLastAZeile> tabelle = LeseHzLastATabelle(QStringLiteral("qor_main"));
    // Must stop the test on failure, since first() on an empty list is invalid.
    ASSERT_EQ(tabelle.size(), 10);
    EXPECT_EQ(tabelle.first().dFlaecheM2, 100);
    // 1990 reads Bis1994: 100 m² → 99; 120 m² between 99 and 98 → 98,5 → 99; 2015 reads Ab2009:
    // 250 m² between 37 and 36 → 36,5 → 37; 1975, 3000 m² → 138.
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1990"), 100, tabelle), 99);
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1990"), 120, tabelle), 99);
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("2015"), 250, tabelle), 37);
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1975"), 3000, tabelle), 138);
    EXPECT_EQ(ErmittleSpezRHzLast_VerfahrenA(QStringLiteral("1975"), 3001, tabelle), 0);
}

TEST(HeizlastVerfahrenA, ReaderReportsAMissingTableAsAnEngineError) {
    TempProgramFolder tmp(TempProgramFolder::Databases::None);
    platform::db::declareAlias(QStringLiteral("leer"), tmp.path());
    EXPECT_THROW(LeseHzLastATabelle(QStringLiteral("leer")), platform::db::DbError);
    // Reached even if the expectation above fails, so the alias does not outlive the temporary
    // folder.
    platform::db::removeAlias(QStringLiteral("leer"));
}
