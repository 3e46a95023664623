// The heat-load estimate's tables on real databases: the project's one stored row and the climate
// station look-up.

#include "editor/heatcurve/HeizlastrechnerDaten.h"

#include "common/Zeilenschreiber.h"
#include "platform/db/Database.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sMain = QStringLiteral("qor_main");
const QString sPj = QStringLiteral("73717800000001");
const QString sAnderes = QStringLiteral("73717800000002");

// The tests tell rows apart by the two parameters: the ID names the project, the consumption names
// the row, as with "100" and "200" for two rows of one project.
TQOR_HeizLastRZeile Zeile(const QString& sID, const char* sVerbrauch) {
    TQOR_HeizLastRZeile z;
    z.sID = sID;
    z.sEnergieverbrauch = QString::fromLatin1(sVerbrauch);
    z.sWaermeErzTyp = QStringLiteral("Brennwertkessel");
    z.sKlimaort = QStringLiteral("Dresden-Klotzsche");
    return z;
}

class HeizlastrechnerDaten : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so no test sees rows another one
    // stored. The aliases are declared here, before a test body uses qor_temp or qor_main.
    HeizlastrechnerDaten() : tmp(TempProgramFolder::Databases::SchemaOnly) { tmp.declareAliases(); }
    // Reduces a project's rows to their consumption texts in the order read, so that one
    // comparison covers both the number of rows and their order.
    QStringList Verbrauch(const QString& sID) {
        QStringList l;
        for (const TQOR_HeizLastRZeile& z : LeseHeizlastRZeilen(sTemp, sID))
            l << z.sEnergieverbrauch;
        return l;
    }
    TempProgramFolder tmp;
};

} // namespace

TEST_F(HeizlastrechnerDaten, SavingEditsTheProjectsOneRowElseLeavesExactlyOne) {
    // The other project's row is never touched.
    FuegeZeilenEin<TQOR_HeizLastRZeile>(sTemp, {Zeile(sAnderes, "999")});
    struct Fall {
        const char* sFall;
        QList<TQOR_HeizLastRZeile> vorher;
    } faelle[] = {
        {"no row: appended", {}},
        {"one row: edited", {Zeile(sPj, "100")}},
        // Several rows could never be shown again; they give way to the one stored.
        {"two rows: one left", {Zeile(sPj, "100"), Zeile(sPj, "200")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sFall);
        // Removes what the previous case left for this project, so that vorher alone decides the
        // start. The filter on the ID keeps the row of sAnderes, which is checked again at the end
        // of the loop.
        platform::db::Statement loesche(sTemp, QStringLiteral("DELETE FROM QOR_HeizLastR WHERE ID = :id"));
        loesche.bind(QStringLiteral(":id"), sPj);
        loesche.exec();
        FuegeZeilenEin<TQOR_HeizLastRZeile>(sTemp, f.vorher);
        TQOR_HeizLastRZeile neu = Zeile(sPj, "20000");
        // The rows in vorher have no Heizlast. Setting it here makes the comparison of whole rows
        // below show that an edited row takes over more than the consumption.
        neu.sHeizlast = QStringLiteral("8,4");
        SpeichereHeizlastRZeile(sTemp, neu);
        const QList<TQOR_HeizLastRZeile> nachher = LeseHeizlastRZeilen(sTemp, sPj);
        // An ASSERT, because first() must not be called on an empty list.
        ASSERT_EQ(nachher.size(), 1);
        EXPECT_EQ(nachher.first(), neu);
        EXPECT_EQ(Verbrauch(sAnderes), QStringList{"999"});
    }
}

TEST_F(HeizlastrechnerDaten, AFailedSaveLeavesTheStoredRowsWhole) {
    FuegeZeilenEin<TQOR_HeizLastRZeile>(sTemp, {Zeile(sPj, "100"), Zeile(sPj, "200")});
    // A text longer than the engine takes is no failure in SQLite; a missing table is.
    platform::db::Statement(sTemp, QStringLiteral("ALTER TABLE QOR_HeizLastR RENAME TO QOR_HeizLastR_weg")).exec();
    EXPECT_THROW(SpeichereHeizlastRZeile(sTemp, Zeile(sPj, "300")), platform::db::DbError);
    platform::db::Statement(sTemp, QStringLiteral("ALTER TABLE QOR_HeizLastR_weg RENAME TO QOR_HeizLastR")).exec();
    // The table must have its own name back before Verbrauch can read it. Both texts still being
    // there shows that the failed save removed neither row, although a successful one leaves a
    // single row.
    EXPECT_EQ(Verbrauch(sPj), (QStringList{"100", "200"}));
}

TEST_F(HeizlastrechnerDaten, ClimateRowsByPostcodeOrStationFromTheTableOfTheMode) {
    auto klima = [](const char* sPLZ, const char* sStadt, std::optional<double> dAussen, const char* sMittel) {
        TKlima_HeZeile z;
        z.sPLZ = QString::fromLatin1(sPLZ);
        z.sStadt = QString::fromUtf8(sStadt);
        z.dAussentemp = dAussen;
        z.sMittl_Aussentemp = QString::fromLatin1(sMittel);
        z.sHoehe = QStringLiteral("100");
        return z;
    };
    // The higher postcode goes in first, so 8,1 before 8,8 in the result comes from sorting and
    // not from the order of insertion.
    FuegeZeilenEin<TKlima_HeZeile>(sMain, {klima("99002", "Neustadt", -12, "8,8"), klima("99001", "Neustadt", -14, "8,1"),
                                           klima("99003", "Altdorf", std::nullopt, "9,9")});
    // Same postcode and station as a row of Klima_He, but with a mean of its own: 7,7 in a result
    // tells that this table was read.
    TKlima_He_19Zeile din;
    din.sPLZ = QStringLiteral("99001");
    din.sStadt = QStringLiteral("Neustadt");
    din.sMittl_Aussentemp = QStringLiteral("7,7");
    FuegeZeilenEin<TKlima_He_19Zeile>(sMain, {din});

    auto mittel = [](const QList<TKlimaZeile>& l) {
        QStringList s;
        for (const TKlimaZeile& z : l)
            s << z.sMittlTemp;
        return s;
    };
    // By station ordered by postcode; by postcode the station name does not count.
    EXPECT_EQ(mittel(LeseKlimaZeilen(sMain, false, QStringLiteral("Neustadt"), QString())),
              (QStringList{"8,1", "8,8"}));
    EXPECT_EQ(mittel(LeseKlimaZeilen(sMain, false, QStringLiteral("Irgendwo"), QStringLiteral("99002"))),
              QStringList{"8,8"});
    EXPECT_EQ(mittel(LeseKlimaZeilen(sMain, true, QStringLiteral("Neustadt"), QString())), QStringList{"7,7"});
    // A name with a quote is a value like any other.
    EXPECT_TRUE(LeseKlimaZeilen(sMain, false, QStringLiteral("Neu\" OR \"1\"=\"1"), QString()).isEmpty());
}

TEST(HeizlastrechnerKlima, FirstRowOfTheDesignTemperatureOrWithoutOneMatches) {
    // The row without a design temperature stands between two that have one. For -14 the first row
    // matches before it is reached; for -12 it is met before the exact row at the end.
    const QList<TKlimaZeile> zeilen{{-14, "8,1", "300"}, {std::nullopt, "9,0", "200"}, {-12, "8,8", "100"}};
    struct Fall {
        double dNorm;
        QList<TKlimaZeile> zeilen;
        const char* sMittel; // nullptr: no match
    } faelle[] = {
        {-14, zeilen, "8,1"},
        // A row without a design temperature (the shipped tables) counts, before a later exact one.
        {-12, zeilen, "9,0"},
        {-12, {{-14, "8,1", "300"}, {-12, "8,8", "100"}, {-12, "7,0", "50"}}, "8,8"},
        {-16, {{-14, "8,1", "300"}, {-12, "8,8", "100"}}, nullptr},
        {-12, {}, nullptr},
    };
    for (const Fall& f : faelle) {
        // The list order decides among several matches: the third case has two rows for -12 and
        // expects 8,8, the earlier one, not 7,0. With no matching row, or an empty list, the
        // result holds no value.
        const std::optional<TKlimaZeile> z = WaehleKlimaZeile(f.zeilen, f.dNorm);
        ASSERT_EQ(z.has_value(), f.sMittel != nullptr) << f.dNorm;
        if (z) {
            EXPECT_EQ(z->sMittlTemp, QString::fromLatin1(f.sMittel)) << f.dNorm;
        }
    }
}
