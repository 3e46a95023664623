/*
 * Checks how stored heating-surface rows become the text rows of the results grid, and which
 * columns and headings a circuit shows. The first test asks for widths and headings of both
 * circuit types. The second builds four rows with one helper, alters single fields, and converts
 * the same list twice with only the underfloor flag changed. A difference between the two results
 * therefore comes from that flag alone.
 */
#include "editor/hydraulics/ErgebnisGrid.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// The paired fields hold different values on purpose, so a column shows which one was taken: 812,5
// against 1200 for the load, 5 against 2.5 for the presetting.
TQOR_HK_VentileZeile Zeile(const char* sRaumID, const char* sName, const char* sWNr, const char* sRNr) {
    TQOR_HK_VentileZeile z;
    z.sRaumID = QString::fromUtf8(sRaumID);
    z.sRaumName = QString::fromUtf8(sName);
    z.sWNr = QString::fromUtf8(sWNr);
    z.sRNr = QString::fromUtf8(sRNr);
    z.sHKName = QStringLiteral("HK Nord");
    z.sGeschoss = QStringLiteral("EG");
    z.sAnteilRHL = QStringLiteral("812,5");
    z.sRHL = QStringLiteral("1200");
    z.sF = QStringLiteral("0,8");
    z.sRuecklTemp = QStringLiteral("52,46");
    z.sVHersteller = QStringLiteral("Danfoss");
    z.sVTyp = QStringLiteral("RA-N");
    z.sVAnschluss = QStringLiteral("DN 15");
    z.sVerteiler = QStringLiteral("Verteiler EG");
    z.sVe = QStringLiteral("5");
    z.sVeFBH = QStringLiteral("2.5");
    z.dVLTempErfHK = 61;
    z.dLeist9070 = 1420.5;
    z.sLVB = QStringLiteral("P");
    return z;
}

// A width of 0 hides a column, so counting the positive widths gives the number of columns shown.
TEST(ErgebnisGrid, ShowsThirtyColumnsForRadiatorsAndTwentyNineForUnderfloor) {
    int iHK = 0, iFBH = 0;
    for (int c = 0; c < iErgSpalten; ++c) {
        iHK += ErgSpaltenBreite(c, false) > 0 ? 1 : 0;
        iFBH += ErgSpaltenBreite(c, true) > 0 ? 1 : 0;
    }
    EXPECT_EQ(iHK, 30);
    EXPECT_EQ(iFBH, 29);
    EXPECT_EQ(ErgSpaltenBreite(22, false), 0);
    EXPECT_EQ(ErgSpaltenBreite(22, true), 45);
    EXPECT_EQ(ErgSpaltenBreite(8, true), 95);
    EXPECT_EQ(ErgKopfText(9, false), QStringLiteral(" HK-Norm \n 75/65/ti\n    [W]"));
    EXPECT_EQ(ErgKopfText(9, true), QStringLiteral(" FB-Norm \n 50/40/ti\n    [W]"));
    EXPECT_EQ(ErgKopfText(26, true), QString());
    EXPECT_EQ(ErgKopfText(35, false), QStringLiteral(" M'15\n[Liter]"));
}

TEST(ErgebnisGrid, RowsOfRadiatorAndUnderfloorCircuits) {
    DeutscheFormate formate;
    // The room is recognised by its ID, not its name: rows one and two share R1, row three repeats
    // only the name.
    QList<TQOR_HK_VentileZeile> zeilen{Zeile("R1", "Wohnen", "1", "02"), Zeile("R1", "Wohnen", "1", "02"),
                                       Zeile("R2", "Wohnen", "", "03"), Zeile("R3", "Bad", "", "")};
    zeilen[1].sF = QStringLiteral("0");        // no load share: no ratio
    zeilen[2].sRuecklTemp = QString();         // empty return temperature reads 0
    zeilen[3].sVTyp = QStringLiteral("RA-DV"); // pressure-independent: no alternative valve
    const std::vector<TErgebnisZeile> hk = ErgebnisZeilen(zeilen, false, {});
    ASSERT_EQ(hk.size(), 4u);
    EXPECT_EQ(hk[0][2], QStringLiteral("Wohnen"));
    EXPECT_EQ(hk[1][2], QString());                // a further row of the same room
    EXPECT_EQ(hk[2][2], QStringLiteral("Wohnen")); // same name, another room
    EXPECT_EQ(hk[0][3], QStringLiteral("1.02 "));
    EXPECT_EQ(hk[1][3], QStringLiteral("1.02 "));
    // Without the first part the dot stays; the text is empty only when both parts are missing, as
    // in the next row.
    EXPECT_EQ(hk[2][3], QStringLiteral(".03 "));
    EXPECT_EQ(hk[3][3], QString());
    EXPECT_EQ(hk[0][5], QStringLiteral("812,5"));
    // The inverse of the stored ratio: 1 / 0,8 = 1,25. A stored 0 leaves the cell empty.
    EXPECT_EQ(hk[0][10], QStringLiteral("1,25"));
    EXPECT_EQ(hk[1][10], QString());
    EXPECT_EQ(hk[0][11], QStringLiteral("52,5"));
    EXPECT_EQ(hk[2][11], QStringLiteral("0"));
    EXPECT_EQ(hk[0][14], QStringLiteral("Danfoss"));
    EXPECT_EQ(hk[0][15], QStringLiteral("RA-N"));
    EXPECT_EQ(hk[0][24], QStringLiteral("5"));
    EXPECT_EQ(hk[0][30], QStringLiteral("61"));
    EXPECT_EQ(hk[0][31], QStringLiteral("RA-UN")) << "the alternative of an ordinary Danfoss valve";
    EXPECT_EQ(hk[3][31], QString());
    EXPECT_EQ(hk[0][48], QStringLiteral("1420,5"));
    EXPECT_EQ(hk[0][ErgSp::RaumID], QStringLiteral("R1"));
    EXPECT_EQ(hk[0][ErgSp::LVB], QStringLiteral("P"));

    // Underfloor rows take other source fields: the manifold moves into column 14 and pushes the
    // maker to 15.
    const std::vector<TErgebnisZeile> fbh = ErgebnisZeilen(zeilen, true, {});
    EXPECT_EQ(fbh[0][5], QStringLiteral("1200"));
    EXPECT_EQ(fbh[0][14], QStringLiteral("Verteiler EG"));
    EXPECT_EQ(fbh[0][15], QStringLiteral("Danfoss"));
    EXPECT_EQ(fbh[0][24], QStringLiteral("2.5"));
    EXPECT_EQ(fbh[0][31], QString());
    EXPECT_EQ(fbh[0][32], QString());
    EXPECT_EQ(fbh[0][48], QString());
}

} // namespace
