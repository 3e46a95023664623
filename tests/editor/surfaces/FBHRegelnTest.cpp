/*
 * Checks the small rules around an underfloor zone that need neither window nor database: pipe
 * length, limits for a manual output, pipe sizes and the layout of the detail lines. Most tests
 * run a table of cases placed right at the limits, where a changed comparison or rounding shows
 * first.
 */
#include "editor/surfaces/FBHRegeln.h"

#include "tests/common/DeutscheFormate.h"
#include "common/TBib.h"

#include <gtest/gtest.h>

TEST(FBHRegeln, PipeLengthPerZoneAndTheHundredMetreHint) {
    struct Fall {
        double dFlaeche, dAbstand;
        // Empty means that no length can be given, as for a spacing of 0 or less; this is not the
        // same as 0 m.
        std::optional<double> laenge;
        bool bZuLang;
    };
    const Fall faelle[] = {
        {12, 15, 80, false},                                  // 12 / 0,15
        {12.5, 12.5, 100, false},                             // exactly 100 m: no hint
        {12.5, 10, 125, true},        {10.05, 10, 101, true}, // 100,5 rounds up
        {7, 30, 23, false},                                   // 23,33
        {12, 0, std::nullopt, false}, {12, -5, std::nullopt, false},
    };
    for (const Fall& f : faelle) {
        const std::optional<double> l = BerechneFBHRohrlaenge(f.dFlaeche, f.dAbstand);
        EXPECT_EQ(l, f.laenge) << f.dFlaeche << " / " << f.dAbstand;
        // Dereferencing an empty optional is undefined, so the 100 m rule is asked only when there
        // is a length.
        if (l) {
            EXPECT_EQ(IstFBHRohrlaengeZuLang(*l), f.bZuLang) << *l;
        }
    }
}

TEST(FBHRegeln, ManualOutputWithinThirtyPercent) {
    struct Fall {
        double dEingabe, dNorm;
        bool bAbweichung;
        double dBleibt;
    };
    // Both limits belong to the permitted range, and a refused entry is replaced by the norm
    // output. For 1748 W the lower limit is 1223.6 W, so 1224 stays and 1223 becomes 1748.
    const Fall faelle[] = {
        {700, 1000, false, 700},   {1300, 1000, false, 1300}, {699, 1000, true, 1000},
        {1301, 1000, true, 1000},  {1000, 1000, false, 1000}, {0, 1000, true, 1000},
        {1224, 1748, false, 1224}, {1223, 1748, true, 1748},
    };
    for (const Fall& f : faelle) {
        const TFBHManuelleLeistung e = PruefeManuelleFBHLeistung(f.dEingabe, f.dNorm);
        EXPECT_EQ(e.bAbweichung, f.bAbweichung) << f.dEingabe << " against " << f.dNorm;
        EXPECT_EQ(e.dLeistungW, f.dBleibt) << f.dEingabe << " against " << f.dNorm;
    }
}

TEST(FBHRegeln, PipeSizesGiveInnerAndOuterDiameters) {
    DeutscheFormate formate;
    const QList<TFBHRohr>& rohre = FBHRohrabmessungen();
    // An assertion, because the access by index below needs the entries to exist.
    ASSERT_EQ(rohre.size(), 14);
    EXPECT_EQ(rohre.at(5).sAbmessung, QStringLiteral("17 x 2,0"));
    // Every size: outer = the first number, inner = outer − 2 × wall.
    for (const TFBHRohr& r : rohre) {
        const QStringList teile = r.sAbmessung.split(QStringLiteral(" x "));
        ASSERT_EQ(teile.size(), 2) << qPrintable(r.sAbmessung);
        const double dAussen = TBib::Text2Zahl(teile.at(0));
        const double dWand = TBib::Text2Zahl(teile.at(1));
        EXPECT_EQ(TBib::Text2Zahl(r.sAussen), dAussen) << qPrintable(r.sAbmessung);
        // For "10,5 x 1,3" this is 10.5 - 2 · 1.3 = 7.9; rounding to one decimal removes the
        // binary remainder of the subtraction.
        EXPECT_DOUBLE_EQ(TBib::Text2Zahl(r.sInnen), TBib::Runde1(dAussen - 2 * dWand))
            << qPrintable(r.sAbmessung);
    }
    const std::optional<TFBHRohr> a = ErmittleFBHRohr(QStringLiteral("10,5 x 1,3"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->sInnen, QStringLiteral("7,9"));
    EXPECT_EQ(a->sAussen, QStringLiteral("10,5"));
    const std::optional<TFBHRohr> b = ErmittleFBHRohr(QStringLiteral("20 x 2,8"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->sInnen, QStringLiteral("14,4"));
    EXPECT_EQ(b->sAussen, QStringLiteral("20"));
    // Sizes are found by their exact text: "17 x 2" does not match "17 x 2,0", although the
    // numbers are equal.
    EXPECT_FALSE(ErmittleFBHRohr(QStringLiteral("17 x 2")));
    EXPECT_FALSE(ErmittleFBHRohr(QString()));
}

TEST(FBHRegeln, InfoLinesPadTheLabelAndEndWithABlank) {
    DeutscheFormate formate;
    EXPECT_EQ(FormatiereInfoZahl(QStringLiteral("aB="), 3, 1.058), QStringLiteral("aB=1,058 "));
    // The label is filled up to the given width, here "x" plus three blanks. A longer label such
    // as "Fläche=" is not cut.
    EXPECT_EQ(FormatiereInfoZahl(QStringLiteral("x"), 4, -0.75), QStringLiteral("x   -0,75 "));
    EXPECT_EQ(FormatiereInfoZahl(QStringLiteral("Fläche="), 4, 12), QStringLiteral("Fläche=12 "));
    EXPECT_EQ(FormatiereInfoText(QStringLiteral("Aufbau="), 4, QStringLiteral("nass")),
              QStringLiteral("Aufbau=nass "));
    // Two blanks of padding, no text, then the closing blank: five characters in all.
    EXPECT_EQ(FormatiereInfoText(QStringLiteral("ab"), 4, QString()), QStringLiteral("ab   "));
}
