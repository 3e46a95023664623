#include "common/ProjektSatz.h"

#include "common/Tabellenzeilen.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <gtest/gtest.h>

namespace {

namespace D = Spalten::QOR_Daten;
const QString sAlias = QStringLiteral("qor_temp");

class ProjektSatz : public ::testing::Test {
protected:
    ProjektSatz() : tmp(TempProgramFolder::Databases::SchemaOnly) { tmp.declareAliases(); }

    static TQOR_DatenZeile Zeile(const char* sID) {
        TQOR_DatenZeile p;
        p.sID = QString::fromUtf8(sID);
        p.sProjektname = QStringLiteral("Musterstraße");
        p.sBjGebaeude = QStringLiteral("1978");
        p.sWBRZuschlag = QStringLiteral("0,05");
        p.dLaengeZul = 12.5;
        return p;
    }
    static QList<TQOR_DatenZeile> Alle() { return LeseZeilen<TQOR_DatenZeile>(sAlias, {}, {D::ID}); }
    // The stored value of a column as the engine holds it (text or number).
    static QVariant Gespeichert(const QString& sID, const QString& sSpalte) {
        platform::db::Statement st(sAlias, platform::db::sqlText("SELECT", QStringList{sSpalte}, "FROM", D::Tabelle,
                                                                 "WHERE", D::ID, "= :ID"));
        st.bind(QStringLiteral(":ID"), sID);
        st.exec();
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
    EXPECT_TRUE(SchreibeProjektSatz(sAlias, p, {D::BjGebaeude, QStringLiteral("laengezul")}));
    EXPECT_FALSE(SchreibeProjektSatz(sAlias, p, {}));

    TQOR_DatenZeile erwartet = Zeile("PJ1");
    erwartet.sBjGebaeude = QStringLiteral("1995");
    erwartet.dLaengeZul = 40;
    EXPECT_EQ(Alle(), (QList<TQOR_DatenZeile>{erwartet, Zeile("PJ2")}));
}

TEST_F(ProjektSatz, NoneOrSeveralRowsOfTheIdentifierAreLeftAlone) {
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
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{Zeile("A"), Zeile("B")});
    for (const char* s : {"12,5", " 3 ", "", "0,0001", "1.5", "1.234,5", "zwölf"}) {
        const QString sText = QString::fromUtf8(s);
        bool bDirektFehler = false;
        try {
            platform::db::updateRows(sAlias, D::Tabelle, {{D::RohrWider, sText}}, {{D::ID, QStringLiteral("A")}});
        } catch (const platform::db::DbError&) {
            bDirektFehler = true;
        }
        bool bSatzFehler = false;
        try {
            TQOR_DatenZeile p = Zeile("B");
            p.dRohrWider = ZahlAusText(sText, D::RohrWider);
            SchreibeProjektSatz(sAlias, p, {D::RohrWider});
        } catch (const platform::db::DbError&) {
            bSatzFehler = true;
        }
        EXPECT_EQ(bSatzFehler, bDirektFehler) << s;
        const QVariant a = Gespeichert(QStringLiteral("A"), D::RohrWider);
        const QVariant b = Gespeichert(QStringLiteral("B"), D::RohrWider);
        EXPECT_EQ(b, a) << s;
        EXPECT_EQ(b.typeId(), a.typeId()) << s;
    }
}
