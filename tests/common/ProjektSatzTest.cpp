/*
 * Exercises the writing of project records to the table QOR_Daten on a temporary database without
 * rows. Rows are inserted, changed through SchreibeProjektSatz or added through
 * FuegeProjektSatzEin, then checked in two ways: as records through Alle, and as raw column values
 * through Gespeichert, which keeps NULL, empty text and number types apart. Several tests do the
 * same write through the database layer directly and demand the same stored result. One switches
 * the database to read-only to prove that unchanged values cause no write.
 */
#include "common/ProjektSatz.h"

#include "common/Zeilenschreiber.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <gtest/gtest.h>

namespace {

namespace D = Spalten::QOR_Daten;
const QString sAlias = QStringLiteral("qor_temp");

class ProjektSatz : public ::testing::Test {
protected:
    ProjektSatz() : tmp(TempProgramFolder::Databases::SchemaOnly) { tmp.declareAliases(); }

    // Fills a few text columns and one number and leaves the rest empty, so the tests meet both
    // filled and empty columns.
    static TQOR_DatenZeile Zeile(const char* sID) {
        TQOR_DatenZeile p;
        p.sID = QString::fromUtf8(sID);
        p.sProjektname = QStringLiteral("Musterstraße");
        p.sBjGebaeude = QStringLiteral("1978");
        p.sWBRZuschlag = QStringLiteral("0,05");
        p.dLaengeZul = 12.5;
        return p;
    }
    // Sorted by ID, so the result can be compared with a list in ID order.
    static QList<TQOR_DatenZeile> Alle() { return LeseZeilen<TQOR_DatenZeile>(sAlias, {}, {D::ID}); }
    // The stored value of a column as the engine holds it (text or number).
    static QVariant Gespeichert(const QString& sID, const QString& sSpalte) {
        // The column name becomes part of the SQL text, while the ID is bound as a value.
        platform::db::Statement st(sAlias, platform::db::sqlText("SELECT", QStringList{sSpalte}, "FROM", D::Tabelle,
                                                                 "WHERE", D::ID, "= :ID"));
        st.bind(QStringLiteral(":ID"), sID);
        st.exec();
        // A missing row gives an invalid QVariant, for which isNull() is true just as for a stored
        // NULL.
        return st.next() ? st.value(0) : QVariant();
    }

    TempProgramFolder tmp;
};

} // namespace

TEST_F(ProjektSatz, WritesOnlyTheChosenColumnsOfTheProjectsRow) {
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{Zeile("PJ1"), Zeile("PJ2")});
    TQOR_DatenZeile p = Zeile("PJ1");
    p.sBjGebaeude = QStringLiteral("1995");
    p.dLaengeZul = 40;
    p.sProjektname = QStringLiteral("nicht geschrieben");
    // The lower-case name is accepted for LaengeZul, so column names are matched without regard to
    // case.
    EXPECT_TRUE(SchreibeProjektSatz(sAlias, p, {D::BjGebaeude, QStringLiteral("laengezul")}));
    // With no columns chosen the result is false, although the row exists.
    EXPECT_FALSE(SchreibeProjektSatz(sAlias, p, {}));

    TQOR_DatenZeile erwartet = Zeile("PJ1");
    erwartet.sBjGebaeude = QStringLiteral("1995");
    erwartet.dLaengeZul = 40;
    EXPECT_EQ(Alle(), (QList<TQOR_DatenZeile>{erwartet, Zeile("PJ2")}));
}

TEST_F(ProjektSatz, NoneOrSeveralRowsOfTheIdentifierAreLeftAlone) {
    // The table accepts the same ID twice. PJ1 is missing and PJ2 is there twice; neither is the
    // single row that a write needs.
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{Zeile("PJ2"), Zeile("PJ2")});
    TQOR_DatenZeile p = Zeile("PJ1");
    p.sBjGebaeude = QStringLiteral("2001");
    EXPECT_FALSE(SchreibeProjektSatz(sAlias, p, {D::BjGebaeude}));
    p.sID = QStringLiteral("PJ2");
    EXPECT_FALSE(SchreibeProjektSatz(sAlias, p, {D::BjGebaeude}));
    EXPECT_EQ(Alle(), (QList<TQOR_DatenZeile>{Zeile("PJ2"), Zeile("PJ2")}));

    // Without identifier every row of an empty ID would be reached; an unknown column is a fault.
    p.sID.clear();
    EXPECT_THROW(SchreibeProjektSatz(sAlias, p, {D::BjGebaeude}), platform::db::DbError);
    p.sID = QStringLiteral("PJ2");
    EXPECT_THROW(SchreibeProjektSatz(sAlias, p, {QStringLiteral("KeineSpalte")}), platform::db::DbError);
}

// A number column typed as text is stored as a direct write of the text stores it.
TEST_F(ProjektSatz, NumberTextsAreStoredAsTheDatabaseLayerStoresThem) {
    // A takes the direct writes and B the writes through the record, so the two can be compared
    // after each text.
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{Zeile("A"), Zeile("B")});
    for (const char* s : {"12,5", " 3 ", "", "0,0001", "1.5", "1.234,5", "zwölf"}) {
        const QString sText = QString::fromUtf8(s);
        // Both ways must agree on refusing a text too. After a refusal on both sides the columns
        // still hold the values of the pass before, which are equal as well.
        bool bDirektFehler = false;
        try {
            platform::db::updateRows(sAlias, D::Tabelle, {{D::RohrWider, sText}}, {{D::ID, QStringLiteral("A")}});
        } catch (const platform::db::DbError&) {
            bDirektFehler = true;
        }
        bool bSatzFehler = false;
        try {
            TQOR_DatenZeile p = Zeile("B");
            // The conversion stands inside the try, so a refusal counts whether it comes from here
            // or from the write.
            p.dRohrWider = ZahlAusText(sText, D::RohrWider);
            SchreibeProjektSatz(sAlias, p, {D::RohrWider});
        } catch (const platform::db::DbError&) {
            bSatzFehler = true;
        }
        EXPECT_EQ(bSatzFehler, bDirektFehler) << s;
        const QVariant a = Gespeichert(QStringLiteral("A"), D::RohrWider);
        const QVariant b = Gespeichert(QStringLiteral("B"), D::RohrWider);
        EXPECT_EQ(b, a) << s;
        // QVariant treats equal numbers of different types, such as int 3 and double 3, as equal,
        // so the type is compared separately.
        EXPECT_EQ(b.typeId(), a.typeId()) << s;
    }
}

// Unchanged values are not written, so a read-only database refuses none of them; a text column
// holding NULL counts as changed, since a write stores '' there.
TEST_F(ProjektSatz, OnlyColumnsWhoseStoredValueDiffersAreWritten) {
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{Zeile("PJ1")});
    // The NULL has to be set with a statement of its own, because writing a record stores '' for
    // an empty text.
    platform::db::Statement null(sAlias,
                                 platform::db::sqlText("UPDATE", D::Tabelle, "SET", D::NameEig, "= :N"));
    null.bind(QStringLiteral(":N"), QVariant());
    null.exec();
    ASSERT_TRUE(Gespeichert(QStringLiteral("PJ1"), D::NameEig).isNull());

    // From here on SQLite refuses every write on this connection, so a call that succeeds has
    // written nothing.
    platform::db::Statement(sAlias, QStringLiteral("PRAGMA query_only = 1")).exec();
    // True means that the project's row was found and is up to date, not that something was
    // written.
    EXPECT_TRUE(
        SchreibeProjektSatz(sAlias, Zeile("PJ1"), {D::Projektname, D::BjGebaeude, D::LaengeZul, D::DIN}));
    TQOR_DatenZeile p = Zeile("PJ1");
    p.dLaengeZul = 12.75;
    EXPECT_THROW(SchreibeProjektSatz(sAlias, p, {D::LaengeZul}), platform::db::DbError);
    // The record's text is empty and the column holds NULL, so this attempts a write and fails.
    EXPECT_THROW(SchreibeProjektSatz(sAlias, Zeile("PJ1"), {D::NameEig}), platform::db::DbError);
    // Must be lifted before the next call, which really writes.
    platform::db::Statement(sAlias, QStringLiteral("PRAGMA query_only = 0")).exec();

    EXPECT_TRUE(SchreibeProjektSatz(sAlias, Zeile("PJ1"), {D::NameEig}));
    EXPECT_EQ(Gespeichert(QStringLiteral("PJ1"), D::NameEig), QVariant(QStringLiteral("")));
}

// A new row only for a new identifier, stored as a row appended through the database layer: texts
// '' and numbers NULL where the record is empty.
TEST_F(ProjektSatz, NewRowOnlyForANewIdentifierAndStoredAsAnAppendedRow) {
    TQOR_DatenZeile p;
    p.sID = QStringLiteral("PJ1");
    p.sProjektname = QStringLiteral("Neues Projekt");
    EXPECT_TRUE(FuegeProjektSatzEin(sAlias, p));
    TQOR_DatenZeile zweite = p;
    zweite.sProjektname = QStringLiteral("Zweites");
    // The identifier is taken: the result is false, and the row keeps the name "Neues Projekt".
    EXPECT_FALSE(FuegeProjektSatzEin(sAlias, zweite));
    EXPECT_EQ(Alle(), QList<TQOR_DatenZeile>{p});
    zweite.sID.clear();
    EXPECT_THROW(FuegeProjektSatzEin(sAlias, zweite), platform::db::DbError);

    // Adds the row for comparison through the database layer, with just the identifier and the
    // name set, as in p.
    platform::db::Query q(sAlias, platform::db::sqlText("SELECT * FROM", D::Tabelle));
    q.open();
    q.append();
    q.setField(D::ID, QStringLiteral("PJ2"));
    q.setField(D::Projektname, p.sProjektname);
    q.post();
    for (const QString& sSpalte : TQOR_DatenZeile::Spalten()) {
        // The identifiers differ on purpose; every other column has to match.
        if (sSpalte == D::ID)
            continue;
        const QVariant a = Gespeichert(QStringLiteral("PJ2"), sSpalte);
        const QVariant b = Gespeichert(QStringLiteral("PJ1"), sSpalte);
        EXPECT_EQ(b, a) << sSpalte.toStdString();
        EXPECT_EQ(b.typeId(), a.typeId()) << sSpalte.toStdString();
        // Checked on its own, because a null string and an empty one compare as equal.
        EXPECT_EQ(b.isNull(), a.isNull()) << sSpalte.toStdString();
    }
}

TEST_F(ProjektSatz, EmptyingColumnsReachesEveryRowAndOnlyThoseColumns) {
    QList<TQOR_DatenZeile> zeilen{Zeile("PJ1"), Zeile("PJ2")};
    for (TQOR_DatenZeile& z : zeilen) {
        z.sTmStmp = QStringLiteral("73900000000001");
        z.sZulBearb = QStringLiteral("14.03.2024 09:00:00");
    }
    FuegeZeilenEin(sAlias, zeilen);
    // Returns the number of rows reached, here both projects, without any condition on the
    // identifier.
    EXPECT_EQ(LeereSpaltenAllerProjekte(sAlias, {D::ZulBearb, D::TmStmp, D::LaengeZul}), 2);
    for (TQOR_DatenZeile& z : zeilen) {
        // Turns the inserted records into the expected ones: the text columns end up as '', the
        // number column as NULL.
        z.sTmStmp.clear();
        z.sZulBearb.clear();
        z.dLaengeZul.reset();
        EXPECT_EQ(Gespeichert(z.sID, D::ZulBearb), QVariant(QStringLiteral("")));
        EXPECT_TRUE(Gespeichert(z.sID, D::LaengeZul).isNull());
    }
    // The whole records are compared, so a column emptied by mistake, such as the project name,
    // would show.
    EXPECT_EQ(Alle(), zeilen);
}
