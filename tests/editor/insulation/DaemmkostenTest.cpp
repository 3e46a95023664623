/*
 * Checks the cost of insulation from the table look-up to the project totals. RundeWLG snaps a
 * conductivity to a class, which names the cost column; slot and flat-roof flag give the code, and
 * the level picks the base columns. LeseKosten combines these with the thickness, while windows
 * and doors are priced by their new U alone. BerechneKosten stores the result in the slot, and
 * BerechneGesamtkosten multiplies it by the area and adds it up.
 */
#include "editor/insulation/Daemmkosten.h"

#include "common/Tabellenzeilen.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class Daemmkosten : public ::testing::Test {
    DeutscheFormate formate;
};

// sVoll and sMehr are the two kinds of cost LeseKosten knows; sWdvs must match the sDetails text
// of the table row exactly.
const QString sVoll = QStringLiteral("Vollkosten");
const QString sMehr = QStringLiteral("Mehrkosten");
const QString sWdvs = QStringLiteral("Waermedaemmverbundsystem");

} // namespace

TEST_F(Daemmkosten, ConductivitySnapsToTheClassGrid) {
    struct Fall {
        double x, dKlasse;
        const char* sWarum;
    };
    // The limits lie halfway between neighbouring classes and belong to the lower one: 0,0335 is
    // midway between 0,032 and 0,035 and gives 0,032, 0,0336 gives 0,035. Zero and negative values
    // fall into the first class.
    const Fall faelle[] = {
        {0.023, 0.022, "upper bound of the first class"},  {0.0231, 0.024, "just above it"},
        {0.0335, 0.032, "upper bound of 032"},             {0.0336, 0.035, ""},
        {0.036, 0.035, ""},                                {0.04, 0.04, ""},
        {0.0575, 0.055, "upper bound of the last class"},  {0.058, 0.058, "above the grid: unchanged"},
        {0, 0.022, "zero"},                                {-0.01, 0.022, "negative"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        EXPECT_EQ(RundeWLG(f.x), f.dKlasse) << f.x;
    }
}

TEST_F(Daemmkosten, CodesColumnsAndLevels) {
    for (const char* s : {"WLG022", "WLG024", "WLG028", "WLG030", "WLG032", "WLG035", "WLG040", "WLG045", "WLG050",
                          "WLG055"})
        EXPECT_TRUE(IstWLGSpalte(QString::fromLatin1(s))) << s;
    for (const char* s : {"WLG058", "wlg035", "VKZ_M", "KZ", ""})
        EXPECT_FALSE(IstWLGSpalte(QString::fromLatin1(s))) << s;

    EXPECT_EQ(KostenSpalte(0.035), QStringLiteral("WLG035"));
    EXPECT_EQ(KostenSpalte(0.036), QStringLiteral("WLG035"));
    // Above the grid the value is not snapped, so the name is one that IstWLGSpalte rejects. The
    // look-up then finds no cost column and returns 0.
    EXPECT_EQ(KostenSpalte(0.058), QStringLiteral("WLG058"));

    EXPECT_EQ(KostenKZ(0, 0), QStringLiteral("WA"));
    EXPECT_EQ(KostenKZ(7, 0), QStringLiteral("WK"));
    EXPECT_EQ(KostenKZ(10, 0), QStringLiteral("DA"));
    EXPECT_EQ(KostenKZ(10, 1), QStringLiteral("FD"));
    // The flat-roof flag changes the code of slot 10 only from DA to FD; slot 11 keeps OG with the
    // flag set.
    EXPECT_EQ(KostenKZ(11, 1), QStringLiteral("OG"));
    EXPECT_EQ(KostenKZ(16, 0), QString());

    EXPECT_EQ(KostenStufe(1), QStringLiteral("H"));
    EXPECT_EQ(KostenStufe(2), QStringLiteral("M"));
    EXPECT_EQ(KostenStufe(3), QStringLiteral("G"));
    EXPECT_EQ(KostenStufe(7), QStringLiteral("M"));
    EXPECT_EQ(KostenStufe(0), QStringLiteral("M"));
}

TEST_F(Daemmkosten, WindowAndDoorPricesByNewU) {
    struct Fall {
        bool bFenster;
        double dU;
        int iStufe;
        double dPreis;
    };
    // The price ends at a limit of U: a window still costs 230 at 1,91 and nothing at 1,92, a door
    // 1300 at 1,99 and nothing at 2,0. Levels beyond the known ones use the middle price.
    const Fall faelle[] = {
        {true, 0.95, 1, 536}, {true, 1.5, 1, 300},  {true, 1.7, 1, 280}, {true, 2.0, 1, 0},
        {true, 0.8, 2, 580},  {true, 1.13, 3, 275}, {true, 1.91, 2, 230}, {true, 1.92, 2, 0},
        {true, 0.95, 7, 420}, // any other level counts as "mittel"
        {false, 1.0, 1, 3500}, {false, 1.3, 2, 2100}, {false, 1.99, 1, 1600}, {false, 1.99, 2, 1300},
        {false, 2.0, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.bFenster ? "window " : "door ") << f.dU << " level " << f.iStufe);
        EXPECT_EQ(f.bFenster ? FensterKosten(f.dU, f.iStufe) : TuerKosten(f.dU, f.iStufe), f.dPreis);
        // The look-up takes them for the full cost of slots 4, 14 and 15, without any table row.
        const int iSlot = f.bFenster ? 4 : 15;
        // The table is empty and the thickness 0, which would give 0 for an insulation slot; here
        // the price must come from dU alone.
        EXPECT_EQ(LeseKosten({}, iSlot, QString(), QString(), 0.04, 0, 0, f.iStufe, f.dU, sVoll), f.dPreis);
        EXPECT_EQ(LeseKosten({}, iSlot, QString(), QString(), 0.04, 0, 0, f.iStufe, f.dU, sMehr), 0);
    }
}

// The four rows the installation ships, read through their record as the page reads them.
TEST_F(Daemmkosten, LookUpInTheShippedCostTable) {
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    // The aliases have to be declared before the table is read, and tmp has to live until the read
    // is done.
    tmp.declareAliases();
    const QList<TWDM_KostenZeile> zeilen = LeseZeilen<TWDM_KostenZeile>(QStringLiteral("wdm"), {});
    // Fatal on purpose: the expected sums rest on these four rows, and zeilen.first() below needs
    // a list that is not empty.
    ASSERT_EQ(zeilen.size(), 4);

    struct Fall {
        int iSlot;
        const char* sLage;
        QString sDetails;
        double dWLG, dDicke;
        int iFlachdach, iStufe;
        double dVoll, dMehr;
        const char* sWarum;
    };
    // Full cost is base + cm × cost per cm, and extra cost first takes off the base share that is
    // due anyway; both are rounded to whole numbers. For 14 cm that is 87,35 + 34,16 = 122 and 15
    // + 34,16 = 49. A missing base column counts as 0 but leaves the cost per cm, whereas a
    // missing row or a thickness of 0 gives no cost at all.
    const Fall faelle[] = {
        {0, "aussen", sWdvs, 0.035, 14, 0, 2, 122, 49, "87,35 + 14 × 2,44 = 121,51; 87,35 − 72,35 + 34,16"},
        {0, "aussen", sWdvs, 0.035, 14, 0, 7, 122, 49, "level 7 reads the columns of level 2"},
        {0, "aussen", sWdvs, 0.035, 14, 0, 1, 34, 34, "level 1 is not shipped: only the cost per cm"},
        {0, "aussen", sWdvs, 0.058, 14, 0, 2, 0, 0, "no cost column for 0,058"},
        {0, "aussen", sWdvs, 0.032, 14, 0, 2, 87, 15, "WLG032 empty in this row: the base cost alone"},
        {0, "aussen", QStringLiteral("VorgehaengteFassade"), 0.035, 14, 0, 2, 0, 0, "no row for that system"},
        {0, "innen", QString(), 0.035, 14, 0, 2, 0, 0, "no row for inside insulation"},
        {10, "oberseitig", QString(), 0.032, 20, 1, 2, 175, 48, "flat roof: code FD, 141,8 + 20 × 1,64"},
        {10, "oberseitig", QString(), 0.035, 20, 1, 2, 172, 45, "flat roof, class 035: 141,8 + 30"},
        {10, "oberseitig", QString(), 0.032, 20, 0, 2, 0, 0, "pitched roof: code DA has no row oberseitig"},
        {10, "Zwischensparren", QString(), 0.035, 16, 0, 2, 201, 28, "172,8 + 16 × 1,75"},
        {12, "unterseitig", QString(), 0.035, 8, 0, 2, 35, 35, "26,5 + 8 × 1,04; nothing due anyway"},
        {12, "unterseitig", QString(), 0.035, 0, 0, 2, 0, 0, "no thickness, no cost"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        const QString sLage = QString::fromUtf8(f.sLage);
        EXPECT_EQ(LeseKosten(zeilen, f.iSlot, sLage, f.sDetails, f.dWLG, f.dDicke, f.iFlachdach, f.iStufe, 0, sVoll),
                  f.dVoll);
        EXPECT_EQ(LeseKosten(zeilen, f.iSlot, sLage, f.sDetails, f.dWLG, f.dDicke, f.iFlachdach, f.iStufe, 0, sMehr),
                  f.dMehr);
    }
    // A kind of cost that is neither of the two gives 0, even though the row is found.
    EXPECT_EQ(LeseKosten(zeilen, 0, QStringLiteral("aussen"), sWdvs, 0.035, 14, 0, 2, 0, QStringLiteral("Förderung")),
              0);

    // A second row for one key makes the look-up ambiguous: no table cost.
    QList<TWDM_KostenZeile> doppelt = zeilen;
    doppelt << zeilen.first();
    EXPECT_EQ(LeseKosten(doppelt, 0, QStringLiteral("aussen"), sWdvs, 0.035, 14, 0, 2, 0, sVoll), 0);
}

TEST_F(Daemmkosten, SlotCostsOnlyForAnImprovement) {
    TIoDataWdm d;
    TWDM_KostenZeile z;
    z.sKZ = QStringLiteral("KD");
    z.sLage = QStringLiteral("unterseitig");
    // Only the _M columns and class 035 are filled, so the result of 35 (26,5 + 8 × 1,04 = 34,82)
    // shows which columns the slot read. With a deduction of 0 the extra cost equals the full
    // cost.
    z.dVKZ_M = 26.5;
    z.dABZ_M = 0;
    z.dWLG035 = 1.04;
    d.aKostenZeilen << z;
    WdmData& s = d.aWdmData[12];
    s.sLage = QStringLiteral("unterseitig");
    s.dWLG = 0.035;
    s.dDaemmSt = 8;
    s.dUIst = 1.0;
    s.dUSan = 0.32;
    BerechneKosten(d, 12);
    EXPECT_EQ(s.dVollkosten, 35);
    EXPECT_EQ(s.dMehrkosten, 35);

    // No gain in U: the 35 stored by the first call must be overwritten with 0, not just left
    // alone.
    s.dUSan = s.dUIst;
    EXPECT_FALSE(SlotKosten(d, 12).bVerbessert);
    BerechneKosten(d, 12);
    EXPECT_EQ(s.dVollkosten, 0);

    // Typed costs stay.
    s.dUSan = 0.32;
    s.bKostenPauschal = false;
    s.dVollkosten = 77;
    BerechneKosten(d, 12);
    EXPECT_EQ(s.dVollkosten, 77);
}

TEST_F(Daemmkosten, ExtraCostAboveFullCostIsReported) {
    // The full cost comes first, then the extra cost. Equal amounts are allowed, and a full cost
    // of 0 gives no message whatever the extra cost.
    const std::optional<TWdmMeldung> m = PruefeKosten(100, 150);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sText, QStringLiteral("Die Mehrkosten dürfen nicht größer als die Vollkosten sein."));
    EXPECT_EQ(m->sTitel, QStringLiteral("Hinweis"));
    EXPECT_FALSE(PruefeKosten(150, 100));
    EXPECT_FALSE(PruefeKosten(100, 100));
    EXPECT_FALSE(PruefeKosten(0, 50));
}

TEST_F(Daemmkosten, TotalsRoundEachStepAndShowAThousandsPoint) {
    TIoDataWdm d;
    d.aWdmData[0].dVollkosten = 100;
    d.aWdmData[0].dFlaeche = 10.4;
    d.aWdmData[0].dMehrkosten = 40;
    d.aWdmData[12].dVollkosten = 50;
    d.aWdmData[12].dFlaeche = 3.3;
    BerechneGesamtkosten(d);
    // 100 × 10,4 + 50 × 3,3 = 1040 + 165; the extra cost is 40 × 10,4 = 416, as slot 12 has none.
    EXPECT_EQ(d.dVollkostenGesamt, 1205);
    EXPECT_EQ(d.dMehrkostenGesamt, 416);
    EXPECT_EQ(GesamtkostenText(d.dVollkostenGesamt), QStringLiteral("1.205"));
    EXPECT_EQ(GesamtkostenText(d.dMehrkostenGesamt), QStringLiteral("416"));

    d.aWdmData[15].dVollkosten = 10.25;
    d.aWdmData[15].dFlaeche = 1;
    // The totals start from 0 on each call: 1205 + 10,25 gives 1215 in whole numbers, where adding
    // to the old total would give more than 2400.
    BerechneGesamtkosten(d);
    EXPECT_EQ(d.dVollkostenGesamt, 1215);
}
