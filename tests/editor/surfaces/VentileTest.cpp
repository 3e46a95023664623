/*
 * Checks the name rules for radiator valves as plain functions, with no window and no database.
 * One test runs a table of type names through the two classifiers, built-in valve and connection
 * fitting. The other checks which types a maker text yields, which makers the two lists hold, and
 * how the connection marks turn into words and back.
 */
#include "editor/surfaces/Ventiltypen.h"
#include "editor/surfaces/Ventilvokabular.h"

#include <gtest/gtest.h>

namespace {

TEST(Ventile, BuiltInInsertsAndConnectionFittingsByWholeName) {
    struct Fall {
        const char* sTyp;
        bool bEinbau;
        bool bArmatur;
    };
    // The false rows are near misses: another case, a letter more, a missing letter at the end.
    // Matching by prefix or without regard to case would turn them true.
    const Fall faelle[] = {
        {"RA-U", true, false},
        {"RA-N", false, false},
        {"RA-U   Serie 3", true, false},
        {"RA-U   Serie 4", true, false},
        {"RA-N   Serie 3", true, false},
        {"RA-N   Serie 4", true, false},
        {"RA-N Serie 3", false, false}, // one blank: another name
        {"VHV8S", true, false},
        {"VHF8S", true, false},
        {"VHV", true, false},
        {"VHF", true, false},
        {"GH", true, false},
        {"GHF", true, false},
        {"V3K-S", true, false},
        {"V3K-F", true, false},
        {"V4K-S", true, false},
        {"V4K-F", true, false},
        {"V5K-S", true, false},
        {"V5K-F", true, false},
        {"V6K-S", true, false},
        {"V7K-L", true, false},
        {"PR-S", true, false},
        {"ra-u", false, false},
        {"RA-UN", false, false},
        {"RAVL", false, false},
        {"Typ VHS", false, true},
        {"Multiblock T", false, true},
        {"Multiblock", false, false},
        {"", false, false},
    };
    int iEinbau = 0;
    for (const Fall& f : faelle) {
        const QString t = QString::fromUtf8(f.sTyp);
        EXPECT_EQ(IstEinbauventil(t), f.bEinbau) << f.sTyp;
        EXPECT_EQ(IstAnschlussarmatur(t), f.bArmatur) << f.sTyp;
        // The bool adds 0 or 1. The sum comes from the table's own expectations, so it notices a
        // row that was dropped or changed here, not a wrong answer of the function.
        iEinbau += f.bEinbau;
    }
    EXPECT_EQ(iEinbau, 20); // every built-in name of the list
}

TEST(Ventile, TypesPerMakerKeyWord) {
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Honeywell/MNG")),
              (QStringList{QStringLiteral("FS"), QStringLiteral("VS"), QStringLiteral("Kombi-TRV")}));
    EXPECT_TRUE(VentiltypenDesHerstellers(QStringLiteral("Anderer Hersteller")).isEmpty());
    const QStringList danfoss = VentiltypenDesHerstellers(QStringLiteral("Danfoss"));
    // The size is asserted before the list is indexed below.
    ASSERT_EQ(danfoss.size(), 10);
    EXPECT_EQ(danfoss[2], QStringLiteral("RA-U   Serie 3"));
    EXPECT_EQ(danfoss.last(), QStringLiteral("Typ VHS"));
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Heimeier")).size(), 9);
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Oventrop")).last(), QStringLiteral("Multiblock T"));
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Kermi")).size(), 6);
    EXPECT_FALSE(VentiltypenDesHerstellers(QStringLiteral("Kermi")).contains(QStringLiteral("V5K-S")));
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Purmo")), QStringList{QStringLiteral("PR-S")});
    // A maker text holding two key words gets both lists, in key-word order.
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Purmo/Danfoss")).size(), 11);
    // The order does not follow the text: Purmo is named first, yet its single type comes after
    // Danfoss's ten (10 + 1 = 11).
    EXPECT_EQ(VentiltypenDesHerstellers(QStringLiteral("Purmo/Danfoss")).first(), QStringLiteral("RA-U"));

    EXPECT_TRUE(VentilHersteller().contains(QStringLiteral("Purmo")));
    EXPECT_FALSE(VentilHerstellerTausch().contains(QStringLiteral("Purmo")));
    // The stored marks are one or two dots; other text such as DN 15 passes through unchanged.
    EXPECT_EQ(AnschlussAlsWort(QStringLiteral(".")), QStringLiteral("Einbauventil"));
    EXPECT_EQ(AnschlussAlsWort(QStringLiteral("..")), QStringLiteral("Anschlussarmatur"));
    EXPECT_EQ(AnschlussAlsWort(QStringLiteral("DN 15")), QStringLiteral("DN 15"));
    EXPECT_EQ(AnschlussAlsMarke(QStringLiteral("Anschlussarmatur")), QStringLiteral(".."));
    EXPECT_EQ(AnschlussAlsMarke(QStringLiteral("Einbauventil")), QStringLiteral("."));
}

} // namespace
