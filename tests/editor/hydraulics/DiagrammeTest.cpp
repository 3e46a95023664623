// The result diagrams' rows: labels, storey and range filters, the rows of each chart type read
// from a real project database, and the order and range a chart shows them in.

#include "editor/hydraulics/Diagramme.h"

#include "common/Zeilenschreiber.h"
#include "platform/db/Database.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks how chart rows come about, from single texts up to the finished order. The first tests
// call the label, storey and range functions with plain values. The fixture then fills a temporary
// project database with surfaces and rooms, each chosen to meet or miss a filter, and the table
// tests read them back as rows. Those rows pass through OrdneDiagramm, which sorts them and cuts
// them to a range, and are compared as "label=value" texts. The last test feeds OrdneDiagramm with
// hand-made rows and needs no database.
TEST(Diagramme, LabelsLeaveOutEmptyParts) {
    EXPECT_EQ(RaumLabel(QStringLiteral("Wohnen"), QStringLiteral("EG"), QStringLiteral("1"), QStringLiteral("02")),
              QStringLiteral("Wohnen-EG-1.02"));
    // The dash after the name stays even when nothing follows it.
    EXPECT_EQ(RaumLabel(QStringLiteral("Wohnen"), QString(), QString(), QString()), QStringLiteral("Wohnen-"));
    // The dot belongs to the room number and stays when the number before it is empty.
    EXPECT_EQ(RaumLabel(QStringLiteral("Bad"), QStringLiteral("OG"), QString(), QStringLiteral("3")),
              QStringLiteral("Bad-OG-.3"));
    // Unlike the room label, the two numbers are joined without a dot, so "1" and "02" give "102".
    EXPECT_EQ(FlaechenLabel(QStringLiteral("Wohnen"), QStringLiteral("Flachheizkörper"), QStringLiteral("EG"),
                            QStringLiteral("1"), QStringLiteral("02")),
              QStringLiteral("Wohnen-Flachheizkörper-EG-102"));
    EXPECT_EQ(FlaechenLabel(QStringLiteral("Wohnen"), QStringLiteral("Flachheizkörper"), QString(), QString(), QString()),
              QStringLiteral("Wohnen-Flachheizkörper-"));
}

TEST(Diagramme, StoreyListAndRangeTexts) {
    EXPECT_TRUE(GeschossGewaehlt(QStringLiteral("EG;OG;"), QStringLiteral("EG")));
    EXPECT_TRUE(GeschossGewaehlt(QStringLiteral("EG;OG;"), QStringLiteral("OG")));
    EXPECT_FALSE(GeschossGewaehlt(QStringLiteral("EG;OG;"), QStringLiteral("KG")));
    // Whole entries are compared: "G" is part of the text "EG;" but not an entry of it. An empty
    // list, as in the next check, selects every storey.
    EXPECT_FALSE(GeschossGewaehlt(QStringLiteral("EG;"), QStringLiteral("G")));
    EXPECT_TRUE(GeschossGewaehlt(QString(), QStringLiteral("G")));

    // An expected nullopt means that the text is refused.
    struct Fall {
        const char* sText;
        std::optional<double> erwartet;
    };
    // Comma and point both work as decimal sign, spaces around the number are ignored and an
    // exponent is accepted. Only the empty text yields the fallback, here 7.
    const Fall faelle[] = {{"", 7.0},          {"1,5", 1.5},           {"1.5", 1.5},           {" 2 ", 2.0},
                           {"1e3", 1000.0},    {"1;DROP", std::nullopt}, {"abc", std::nullopt},  {"1,5,5", std::nullopt},
                           // No number the query could not bind: the field's own message instead.
                           {"inf", std::nullopt}, {"-inf", std::nullopt}, {"Infinity", std::nullopt},
                           {"nan", std::nullopt}, {"NaN", std::nullopt}, {"1e999", std::nullopt},
                           {"0x10", std::nullopt}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Bereichswert(QString::fromLatin1(f.sText), 7), f.erwartet) << f.sText;
}

class DiagrammTabelle : public ::testing::Test {
protected:
    // The aliases must be declared before the first insert, because the rows are written through
    // the alias.
    DiagrammTabelle() {
        tmp.declareAliases();
        // Every surface gets the numbers "1" and "02", which is why all the expected surface
        // labels end in "102".
        auto hk = [](const char* sID, const char* sHKID, const char* sRaum, const char* sBauart, const char* sGeschoss,
                     const char* sF) {
            TQOR_HK_VentileZeile z;
            z.sID = QString::fromLatin1(sID);
            z.sPjId = sPj;
            z.sHKID = QString::fromLatin1(sHKID);
            z.sRaumName = QString::fromUtf8(sRaum);
            z.sBauart = QString::fromUtf8(sBauart);
            z.sGeschoss = QString::fromLatin1(sGeschoss);
            z.sWNr = QStringLiteral("1");
            z.sRNr = QStringLiteral("02");
            z.sF = QString::fromLatin1(sF);
            return z;
        };
        // Row 1 is an ordinary surface. Row 2 lies on storey "G", which must not match "EG" or
        // "DG". Row 3 has a factor of 0 and row 4 no kind, so both must drop out. Row 5 belongs to
        // the other circuit and appears only in a selection over the whole project.
        FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{hk("1", "H1", "Wohnen", "Flachheizkörper", "EG", "0,8"),
                                                            hk("2", "H1", "Bad", "Flachheizkörper", "G", "0,3"),
                                                            hk("3", "H1", "Flur", "Flachheizkörper", "EG", "0"),
                                                            hk("4", "H1", "Kind", "", "EG", "0,5"),
                                                            hk("5", "H2", "Dach", "Röhrenradiator", "DG", "0,6")});
        // The name also serves as the room ID, so names must differ within a circuit. Flat and
        // room number stay empty, hence labels such as "Wohnen-EG-".
        auto raum = [](const char* sHKID, const char* sRaum, const char* sGeschoss, const char* sSpez) {
            TQOR_VolumenZeile r;
            r.sPjID = sPj;
            r.sHKID = QString::fromLatin1(sHKID);
            r.sRaumID = QString::fromLatin1(sRaum);
            r.sRaumName = QString::fromLatin1(sRaum);
            r.sGeschoss = QString::fromLatin1(sGeschoss);
            r.sSpezRaumHeizL = QString::fromLatin1(sSpez);
            return r;
        };
        // The circuit's own row lies in the same table but has no room ID, and it must not turn up
        // as a room in the chart.
        TQOR_VolumenZeile kreis;
        kreis.sPjID = sPj;
        kreis.sHKID = QStringLiteral("H1");
        FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{kreis, raum("H1", "Wohnen", "EG", "64,5"),
                                                         raum("H1", "Bad", "OG", "0"), raum("H2", "Dach", "DG", "90,4")});
    }
    // A row without a value would show as -1, which none of the expected lists contains.
    static QStringList Texte(const QList<TQOR_DiagrammZeile>& l) {
        QStringList s;
        for (const auto& z : l)
            s << z.sBeschreibung + QLatin1Char('=') + QString::number(z.dWert.value_or(-1));
        return s;
    }
    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    const QString sAlias = QStringLiteral("qor_temp");
    // Being static, it can be used inside the row lambdas, which capture nothing.
    static inline const QString sPj = QStringLiteral("73717800000001");
};

TEST_F(DiagrammTabelle, OversizingLeavesOutZeroAndKindlessSurfacesAndFiltersStoreysByEntry) {
    // The value is the reciprocal of sF, rounded to two decimals: 1 / 0.8 = 1.25 and 1 / 0.3 =
    // 3.33. Without a storey list, storey "G" stays in.
    TDiagrammAuswahl kreis{sPj, QStringLiteral("H1"), std::nullopt};
    EXPECT_EQ(Texte(UeberDZeilen(sAlias, kreis, Diagrammtyp::UeberD)),
              (QStringList{QStringLiteral("Wohnen-Flachheizkörper-EG-102=1.25"),
                           QStringLiteral("Bad-Flachheizkörper-G-102=3.33")}));
    // An empty circuit ID takes in all circuits of the project, so "Dach" of H2 joins with 1 / 0.6
    // = 1.67. "Bad" on storey "G" goes, although both entries of the list end in that letter.
    TDiagrammAuswahl projekt{sPj, QString(), QStringLiteral("EG;DG;")};
    EXPECT_EQ(Texte(UeberDZeilen(sAlias, projekt, Diagrammtyp::UeberD1)),
              (QStringList{QStringLiteral("Wohnen-Flachheizkörper-EG-102=1.25"),
                           QStringLiteral("Dach-Röhrenradiator-DG-102=1.67")}));
}

TEST_F(DiagrammTabelle, SpecificLoadWithProcedureAAndTheRangeFilter) {
    TDiagrammAuswahl kreis{sPj, QStringLiteral("H1"), std::nullopt};
    const auto zeilen = SpezRHLZeilen(sAlias, kreis, Diagrammtyp::SpezRHL1, 70);
    // Two rooms of H1 plus one row for the 70 passed in as procedure A's value. The stored "64,5"
    // is later expected as 65, so loads are rounded to whole numbers.
    ASSERT_EQ(zeilen.size(), 3);
    for (const auto& z : zeilen)
        EXPECT_EQ(z.sTyp, Diagrammtyp::SpezRHL1);
    // Ascending, the procedure-A row among the rooms; a room of 0 W/m² stays in the chart.
    EXPECT_EQ(Texte(OrdneDiagramm(zeilen, TDiagrammOrdnung::Aufsteigend)),
              (QStringList{QStringLiteral("Bad-OG-=0"), QStringLiteral("Wohnen-EG-=65"),
                           QStringLiteral(">>> nach Verfahren A >>>=70")}));
    // Empty range combos: 0 < Wert <= 1000 drops the room of 0.
    EXPECT_EQ(Texte(OrdneDiagramm(zeilen, TDiagrammOrdnung::Aufsteigend, std::pair{0.0, 1000.0})),
              (QStringList{QStringLiteral("Wohnen-EG-=65"), QStringLiteral(">>> nach Verfahren A >>>=70")}));
    // The range applies to the rounded values: "Wohnen" lies exactly on the lower bound of 1.25
    // and falls out, while 3.33 stays.
    EXPECT_EQ(Texte(OrdneDiagramm(UeberDZeilen(sAlias, kreis, Diagrammtyp::UeberD1),
                                  TDiagrammOrdnung::Absteigend, std::pair{1.25, 5.0})),
              QStringList{QStringLiteral("Bad-Flachheizkörper-G-102=3.33")});
    // The storeys the storey dialog offers, from the rooms.
    EXPECT_EQ(Geschosse(sAlias, sPj),
              (QStringList{QStringLiteral("EG"), QStringLiteral("OG"), QStringLiteral("DG")}));
}

// The chart's order and range: the lower bound is left out, the upper one kept, equal values keep
// the order they were filled in, either way; without an order the rows stay as filled.
TEST(Diagramme, RowsInTheChartsOrderAndRange) {
    const auto zeilen = [](std::initializer_list<std::pair<const char*, double>> l) {
        QList<TQOR_DiagrammZeile> z;
        for (const auto& [s, d] : l)
            z << TQOR_DiagrammZeile{Diagrammtyp::UeberD1, QString::fromLatin1(s), d};
        return z;
    };
    const auto namen = [](const QList<TQOR_DiagrammZeile>& l) {
        QStringList s;
        for (const auto& z : l)
            s << z.sBeschreibung;
        return s;
    };
    // The values 2 and 1 each occur twice, so the result shows whether equal rows keep their
    // filling order.
    const QList<TQOR_DiagrammZeile> gefuellt = zeilen({{"a", 2}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 1}});
    struct Fall {
        TDiagrammOrdnung eOrdnung;
        std::optional<std::pair<double, double>> bereich;
        QStringList erwartet;
    };
    // Descending is not the ascending list reversed, which would give d, c, a, e, b. With the
    // range from 1 to 2, b and e sit on the excluded lower bound and d lies above, leaving a and
    // c. From 3 to 9 even d drops out and the list is empty.
    const Fall faelle[] = {
        {TDiagrammOrdnung::Keine, std::nullopt, {"a", "b", "c", "d", "e"}},
        {TDiagrammOrdnung::Aufsteigend, std::nullopt, {"b", "e", "a", "c", "d"}},
        {TDiagrammOrdnung::Absteigend, std::nullopt, {"d", "a", "c", "b", "e"}},
        {TDiagrammOrdnung::Absteigend, std::pair{1.0, 2.0}, {"a", "c"}},
        {TDiagrammOrdnung::Aufsteigend, std::pair{0.0, 1.0}, {"b", "e"}},
        {TDiagrammOrdnung::Keine, std::pair{3.0, 9.0}, {}},
    };
    for (const Fall& f : faelle) {
        // Names the failing case by its index in the table.
        SCOPED_TRACE(int(&f - faelle));
        EXPECT_EQ(namen(OrdneDiagramm(gefuellt, f.eOrdnung, f.bereich)), f.erwartet);
    }
}

} // namespace
