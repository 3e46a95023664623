/*
 * Checks the typed row records and the functions that write, read and change table rows through
 * them. A record supplies its table name, column names and values, which the general functions use
 * to reach the database, so column lists, value order and catalogue have to agree. The tests
 * compare the records with the catalogue, send rows to a temporary database and back, and compare
 * single column values with the full list.
 */
#include "common/Zeilenschreiber.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "schema/Zeilenwert.h"

#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

namespace V = Spalten::QOR_Volumen;

class TabellenzeilenTest : public ::testing::Test {
protected:
    void SetUp() override { tmp.declareAliases(); }
    // Aliases are kept outside the fixture and would outlast it, so they are reset while tmp still
    // exists.
    void TearDown() override { platform::db::resetAliases(); }
    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    const QString sAlias = QStringLiteral("qor_temp");
};

TEST_F(TabellenzeilenTest, RecordsAndConstantsFollowTheCatalogue) {
    const auto kat = platform::db::SchemaCatalogue::load(TempProgramFolder::sourceDataDir() +
                                                         QStringLiteral("/schema/tables.csv"));
    // The lists are compared in order as well as in content, so a column moved in the catalogue
    // fails here too.
    for (const auto& [spalten, tabelle] :
         {std::pair{TQOR_VolumenZeile::Spalten(), TQOR_VolumenZeile::Tabelle()},
          std::pair{TQOR_HK_VentileZeile::Spalten(), TQOR_HK_VentileZeile::Tabelle()},
          std::pair{TQOR_Kor_MastdatZeile::Spalten(), TQOR_Kor_MastdatZeile::Tabelle()},
          std::pair{TQOR_DatenZeile::Spalten(), TQOR_DatenZeile::Tabelle()},
          std::pair{TQOR_KV_VE_MainZeile::Spalten(), TQOR_KV_VE_MainZeile::Tabelle()}})
        EXPECT_EQ(spalten, kat.find(tabelle)->columnNames()) << tabelle.data();
    EXPECT_EQ(TQOR_VolumenZeile::Schluessel(), kat.find(V::Tabelle)->keyColumns());
    // A C++ name cannot begin with a digit, so the constant has an n in front while its text stays
    // the real column name.
    EXPECT_EQ(QString(Spalten::QOR_FBH_VE_Main::n1_5), QStringLiteral("1_5"));
}

TEST_F(TabellenzeilenTest, ARowTravelsThroughItsRecordUnchanged) {
    TQOR_VolumenZeile raum;
    raum.sPjID = QStringLiteral("P1");
    raum.sHKID = QStringLiteral("H1");
    raum.sRaumID = QStringLiteral("R1");
    raum.sRaumName = QStringLiteral("Küche");
    raum.sFlaeche = QStringLiteral("12,75"); // decimal-comma text of a CHAR column stays text
    TQOR_VolumenZeile koerper = raum;
    koerper.sID = QStringLiteral("K1");
    // The two rows differ in ID alone. Sorted by ID, the room row with its empty ID comes first
    // when read back.
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{raum, koerper});

    const auto gelesen = LeseZeilen<TQOR_VolumenZeile>(sAlias, {{V::PjID, QStringLiteral("P1")}}, {V::ID});
    ASSERT_EQ(gelesen.size(), 2);
    EXPECT_EQ(gelesen.at(0), raum);
    EXPECT_EQ(gelesen.at(1), koerper);

    // The writer changes only the rows of its key, every column.
    koerper.sRaumName = QStringLiteral("Bad");
    // All four key columns are needed to single out koerper: the first three are the same in both
    // rows, and without ID the room row would be changed as well.
    EXPECT_EQ(AendereZeile(sAlias, koerper, {V::PjID, V::HKID, V::RaumID, V::ID}), 1);
    const auto k = LeseErsteZeile<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, QStringLiteral("P1")}, {V::ID, QStringLiteral("K1")}});
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(*k, koerper);
    // An empty text as condition finds the row with the empty ID, and its name is still the old
    // one.
    EXPECT_EQ(LeseErsteZeile<TQOR_VolumenZeile>(sAlias, {{V::ID, QString()}})->sRaumName,
              QStringLiteral("Küche"));
    EXPECT_FALSE(LeseErsteZeile<TQOR_VolumenZeile>(sAlias, {{V::PjID, QStringLiteral("P2")}}).has_value());
}

// A chosen-column writer takes single values; they must be those of the whole list.
TEST_F(TabellenzeilenTest, OneColumnsValueIsTheOneOfTheWholeList) {
    TQOR_Kor_MastdatZeile k;
    k.sNummer = QStringLiteral("P1");
    k.iIndexVar = 3;
    k.sTemp = QStringLiteral("20");
    // Text, whole number, decimal number and empty column all occur, so the comparison covers each
    // kind of value.
    k.dTranWBR = 12.5; // dUSan stays empty
    TQOR_DatenZeile p;
    p.sID = QStringLiteral("P1");
    p.dLaengeZul = 0;
    const auto vergleiche = [](const auto& z) {
        const QList<QVariant> w = z.Werte();
        for (int i = 0; i < w.size(); ++i) {
            EXPECT_EQ(Spaltenwert(z, i), w.at(i)) << i;
            // Types are compared separately because QVariant's == can hold between different
            // number types, such as 3 and 3.0.
            EXPECT_EQ(Spaltenwert(z, i).typeId(), w.at(i).typeId()) << i;
        }
        // The index just past the last column gives an invalid value.
        EXPECT_FALSE(Spaltenwert(z, int(w.size())).isValid());
    };
    vergleiche(k);
    vergleiche(p);
}

TEST_F(TabellenzeilenTest, NumberColumnsKeepTheDifferenceBetweenEmptyAndZero) {
    TQOR_HK_VentileZeile a;
    a.sPjId = QStringLiteral("P1");
    a.sID = QStringLiteral("A");
    a.dEstUeb = 0.0;
    TQOR_HK_VentileZeile b = a;
    b.sID = QStringLiteral("B");
    // b was copied from a and so held 0.0; the reset makes its column empty.
    b.dEstUeb.reset();
    FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{a, b});
    const auto z = LeseZeilen<TQOR_HK_VentileZeile>(
        sAlias, {{Spalten::QOR_HK_Ventile::PjId, QStringLiteral("P1")}}, {Spalten::QOR_HK_Ventile::ID});
    ASSERT_EQ(z.size(), 2);
    // A stored zero must come back as a value and an empty column as no value; reading both as 0
    // would lose the difference.
    EXPECT_EQ(z.at(0).dEstUeb, std::optional<double>(0.0));
    EXPECT_FALSE(z.at(1).dEstUeb.has_value());
}

} // namespace
