/*
 * Pins down how a valve's presetting is chosen from catalogue rows, first on hand-built rows and
 * then on rows read from a temporary master-data database. Ordinary valves are looked up by the Kv
 * value they need, pressure-independent ones by flow in l/h. Both lookups return the setting as
 * text and write the Xp of the chosen row through their last argument, with both empty when
 * nothing fits. A separate rule table covers the replacement type for a given maker, type and
 * connection. The last test joins reader and lookup, so its expectations depend on the shipped
 * example rows.
 */
#include "editor/hydraulics/VentilKatalog.h"
#include "editor/surfaces/Voreinstellung.h"

#include "tests/support/TempProgramFolder.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// The order here is maker, connection, type, while the case tables below use maker, type,
// connection. All are plain C strings, so a swapped pair compiles and simply matches no row.
TKvVeZeile Kv(const char* sH, const char* sA, const char* sT, const char* sXp, std::array<double, 10> adKv) {
    return {QString::fromUtf8(sH), QString::fromUtf8(sA), QString::fromUtf8(sT), QString::fromUtf8(sXp),
            adKv};
}

// A small catalogue in table order: the Danfoss RA-N row of the presetting example first.
std::vector<TKvVeZeile> KvKatalog() {
    // Row order matters: for Kv 0.60 the first row answers with N (0.73), although the Xp 2 row
    // would already suffice at setting 9 (0.66).
    return {
        Kv("Danfoss", "DN 15", "RA-N", "1", {0.04, 0.07, 0.10, 0.14, 0.19, 0.25, 0.32, 0.40, 0.50, 0.73}),
        Kv("Danfoss", "DN 15", "RA-N", "2", {0.05, 0.09, 0.13, 0.18, 0.25, 0.33, 0.42, 0.53, 0.66, 0.95}),
        Kv("Danfoss", "", "RA-N", "1", {0.02, 0.03, 0.05, 0.08, 0.11, 0.15, 0.20, 0.26, 0.33, 0.45}),
        Kv("Danfoss", "DN 15", "RA-UN", "1", {0.03, 0.06, 0.09, 0.12, 0.16, 0.21, 0.27, 0.34, 0.42, 0.60}),
        Kv("Honeywell", "DN 15", "VS", "1", {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50}),
        Kv("Oventrop", "DN 10", "AV 9", "1", {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50}),
        // An empty catalogue field reads 0 and never satisfies a requirement.
        Kv("Kermi", "DN 15", "V4K-S", "1", {0.05, 0, 0.15, 0, 0, 0, 0, 0, 0, 0}),
    };
}

struct VEFall {
    const char* sHersteller;
    const char* sTyp;
    const char* sAnschluss;
    double dKv;
    // Empty when no row fits; the same holds for the expected Xp below.
    const char* sVe;
    const char* sXp;
    const char* sWarum;
};

TEST(ErmittleVE, FirstSettingWhoseKvSuffices) {
    const std::vector<TKvVeZeile> katalog = KvKatalog();
    // The needed Kv is met by the first column that is not smaller: 0.15 passes over 0.14 in
    // column 4 and takes 0.19 in column 5. With "." the row without a connection is used, so 0.09
    // gives 5 (0.11), where the DN 15 row would give 3 (0.10). For AV 9, 0.48 needs column 10
    // (0.50), which is reported as 9 instead of N.
    const VEFall faelle[] = {
        {"Danfoss", "RA-N", "DN 15", 0.14, "4", "1", "equality counts"},
        {"Danfoss", "RA-N", "DN 15", 0.15, "5", "1", ""},
        {"Danfoss", "RA-N", "DN 15", 0.04, "1", "1", ""},
        {"Danfoss", "RA-N", "DN 15", 0.60, "N", "1", "column 10 is N"},
        {"Danfoss", "RA-N", "DN 15", 0.80, "N", "2", "beyond Xp 1: the Xp 2 row"},
        {"Danfoss", "RA-N", "DN 15", 0.70, "N", "1", "Xp 1 first"},
        {"Danfoss", "RA-N", "DN 15", 1.00, "", "", "nothing fits"},
        {"Danfoss", "RA-N", ".", 0.09, "5", "1", "built-in insert: rows with empty connection"},
        {"Danfoss", "RA-N", "..", 0.09, "5", "1", "fitting: rows with empty connection"},
        {"Danfoss", "RA-N", "", 0.09, "", "", "no connection matches no row"},
        {"Danfoss", "RA-N", "DN 10", 0.09, "", "", "other size"},
        {"Honeywell/MNG", "VS", "DN 15", 0.22, "5", "1", "Honeywell/MNG is looked up as Honeywell"},
        {"Oventrop", "AV 9", "DN 10", 0.48, "9", "1", "AV 9 fully open is 9"},
        {"Kermi", "V4K-S", "DN 15", 0.10, "3", "1", "empty fields are skipped"},
        {"danfoss", "RA-N", "DN 15", 0.14, "", "", "maker compared exactly"},
    };
    for (const VEFall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        // Starts with a value no row has, so the failing cases also prove that the lookup empties
        // it.
        QString sXp = QStringLiteral("x");
        EXPECT_EQ(ErmittleVE(katalog, QString::fromUtf8(f.sHersteller), QString::fromUtf8(f.sTyp),
                             QString::fromUtf8(f.sAnschluss), f.dKv, sXp),
                  QString::fromUtf8(f.sVe));
        EXPECT_EQ(sXp, QString::fromUtf8(f.sXp));
    }
}

TEST(ErmittleVESpezial, PressureIndependentValvesByFlow) {
    TDvVeZeile z{
        QStringLiteral("Danfoss"), QStringLiteral("DN 15"), QStringLiteral("RA-DV"), QStringLiteral("1"), {}};
    // Column n holds 30·n l/h, from 30 to 540. A flow of 95 therefore needs column 4 (120), 90 is
    // met exactly by column 3, and 511 just exceeds column 17 (510).
    for (int i = 0; i < 18; ++i)
        z.adDurchflussLh[std::size_t(i)] = 30.0 * (i + 1);
    const std::vector<TDvVeZeile> katalog{z};
    QString sXp;
    const auto ve = [&](double dLh) {
        return ErmittleVESpezial(katalog, QStringLiteral("Danfoss"), QStringLiteral("RA-DV"),
                                 QStringLiteral("DN 15"), dLh, sXp);
    };
    EXPECT_EQ(ve(95), QStringLiteral("4"));
    EXPECT_EQ(sXp, QStringLiteral("1"));
    EXPECT_EQ(ve(90), QStringLiteral("3"));
    EXPECT_EQ(ve(511), QStringLiteral("N")); // column 18
    EXPECT_EQ(ve(540), QStringLiteral("N"));
    EXPECT_EQ(ve(541), QString());
    // Filled by the calls before, so this shows that a failed lookup clears the old Xp.
    EXPECT_EQ(sXp, QString());
}

struct AlternativFall {
    const char* sHersteller;
    const char* sTyp;
    const char* sAnschluss;
    // Empty means that no alternative is expected.
    const char* sAlternativ;
};

TEST(ErmittleAlternativVentil, RuleTable) {
    const AlternativFall faelle[] = {
        {"Danfoss", "RA-N", "DN 15", "RA-UN"},
        {"Danfoss", "RA-N", ".", "RA-UN"}, // the marker counts as given
        {"Danfoss", "RA-N", "", "RA-U"},
        {"Danfoss", "RAVL", "", "RA-UN"},
        {"Danfoss", "RA-U", "DN 15", ""},
        {"Heimeier", "V-exakt", "DN 15", "F-exakt"},
        {"Heimeier", "V-exakt II", "DN 15", "F-exakt"},
        {"Heimeier", "VHV8S", ".", "VHF8S"},
        {"Heimeier", "VHV", ".", "VHF"},
        {"Heimeier", "Eclipse", "DN 15", ""},
        {"Honeywell/MNG", "VS", "DN 15", "FS"},
        {"Kermi", "V3K-S", ".", "V3K-F"},
        {"Kermi", "V4K-S", ".", "V4K-F"},
        {"Kermi", "V6K-S", ".", "V4K-F"},
        {"Oventrop", "AV 9", "DN 15", "F"},
        {"Oventrop", "AV 6", "DN 15", "F"},
        {"Oventrop", "RFV 6", "DN 15", "F"},
        {"Oventrop", "ADV 6", "DN 15", "F"},
        {"Oventrop", "GH", ".", "GHF"},
        {"Oventrop", "AQ", "DN 15", ""},
        {"Purmo", "PR-S", ".", ""},
        {"Anderer Hersteller", "", "", ""},
    };
    // The inputs are streamed into the failure message, with the connection in quotes so that an
    // empty one can be told from ".".
    for (const AlternativFall& f : faelle)
        EXPECT_EQ(ErmittleAlternativVentil(QString::fromUtf8(f.sHersteller), QString::fromUtf8(f.sTyp),
                                           QString::fromUtf8(f.sAnschluss)),
                  QString::fromUtf8(f.sAlternativ))
            << f.sHersteller << " " << f.sTyp << " '" << f.sAnschluss << "'";
}

TEST(VentilKatalog, ReadsTheShippedExampleRowsWithBoundMakerAndType) {
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    // Must come before the first read, because the readers reach the database through this alias
    // name.
    tmp.declareAliases();
    const QString sAlias = QStringLiteral("qor_main");
    const std::vector<TKvVeZeile> kv =
        LeseKvVeZeilen(sAlias, QStringLiteral("Beispiel"), QStringLiteral("TV generisch"));
    // Stops the test on a wrong count, since the next lines index the first row.
    ASSERT_EQ(kv.size(), 6u);
    EXPECT_EQ(kv[0].sAnschluss, QStringLiteral("DN 10"));
    EXPECT_EQ(kv[0].sXp, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(kv[0].adKvM3h[0], 0.04);
    EXPECT_DOUBLE_EQ(kv[0].adKvM3h[9], 0.439);

    // The checks stated with the example curve.
    QString sXp;
    // Filters for DN 15, so the DN 10 row checked above takes no part in these results.
    const auto ve = [&](double dKv) {
        return ErmittleVE(kv, QStringLiteral("Beispiel"), QStringLiteral("TV generisch"),
                          QStringLiteral("DN 15"), dKv, sXp);
    };
    EXPECT_EQ(ve(0.2), QStringLiteral("5"));
    EXPECT_EQ(sXp, QStringLiteral("1"));
    // The Xp 1 row for DN 15 does not reach 0.44, so the answer comes from the Xp 2 row.
    EXPECT_EQ(ve(0.44), QStringLiteral("7"));
    EXPECT_EQ(sXp, QStringLiteral("2"));
    EXPECT_EQ(ve(0.9), QString());

    const std::vector<TDvVeZeile> dv =
        LeseDvVeZeilen(sAlias, QStringLiteral("Beispiel"), QStringLiteral("DV generisch"));
    ASSERT_EQ(dv.size(), 3u);
    EXPECT_EQ(ErmittleVESpezial(dv, QStringLiteral("Beispiel"), QStringLiteral("DV generisch"),
                                QStringLiteral("DN 20"), 95, sXp),
              QStringLiteral("4"));

    // Quotes in a maker name are data, not SQL.
    EXPECT_TRUE(
        LeseKvVeZeilen(sAlias, QStringLiteral("Beispiel\" OR \"1\"=\"1"), QStringLiteral("x' OR '1'='1"))
            .empty());

    // The loader reads what the rows need: kv rows for ordinary valves, flow rows for
    // pressure-independent ones (none shipped for "RA-DV").
    TVentilZeile a;
    a.sVHersteller = QStringLiteral("Beispiel");
    a.sVTyp = QStringLiteral("TV generisch");
    a.sVAnschluss = QStringLiteral("DN 15");
    TVentilZeile b = a;
    b.sVTyp = QStringLiteral("RA-DV");
    // The same valve is passed twice, yet six rows are expected and not twelve: a repeated maker
    // and type must not load its rows again.
    const TVentilKatalog k = LadeVentilKatalog(sAlias, {a, a, b});
    EXPECT_EQ(k.kv.size(), 6u);
    // The three flow rows of "DV generisch" stay out because no valve in the list has that type.
    EXPECT_TRUE(k.dv.empty());
}

} // namespace
