/*
 * Judges pumps at a duty point, flow in m³/h and head in m, against the points of their curves.
 * BewertePumpe interpolates between neighbouring points and returns texts with the heads × 100;
 * PumpenDatenAusBewertung carries them over as numbers in mbar. Hand-made stage pumps cover the
 * edges of a curve, and an electronic pump is read from the catalogue of a temporary program
 * folder. The last test splits suggestion lines into ten columns.
 */
#include "editor/hydraulics/PumpenKatalog.h"
#include "editor/hydraulics/Pumpenwahl.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// H runs from the highest stage to the lowest, the reverse of the asStufen texts. A head of 0
// means the stage has no point at this flow.
TPumpenPunkt Punkt(const char* sTyp, double Q, std::array<double, 5> H) {
    return {QStringLiteral("Muster"), QStringLiteral("M1"), QString::fromUtf8(sTyp), Q, H};
}

// A three-stage pump whose lowest stage ends before 1,5 m³/h; given out of order on purpose.
std::vector<TPumpenPunkt> Stufenpumpe() {
    // The last two heads are 0 at each flow, so those stages don't exist and their texts stay
    // blank. The third is 0 only at 1,5 m³/h, so its text can fall to "0" but not to blank.
    return {Punkt("Stufen", 1.0, {4, 3, 2, 0, 0}), Punkt("Stufen", 0.5, {5, 4, 3, 0, 0}),
            Punkt("Stufen", 1.5, {3, 2, 0, 0, 0})};
}

// bAufKennlinie only says that Q lies within the points; bGeeignet also needs the top stage to
// reach H.
struct StufenFall {
    const char* sWarum;
    double Q, H;
    std::array<const char*, 5> asStufen;
    bool bAufKennlinie, bGeeignet;
};

// At 0,75 m³/h, midway between two points, the top stage gives (5 + 4) / 2 = 4,5 m, so a demand of
// 4,5 suits and 4,51 does not. At 1,25 the third stage has 2 m on one side and 0 on the other; the
// result is 0, not the mean of 1 m.
TEST(BewertePumpe, StagePumpAtBetweenAndOutsideItsPoints) {
    DeutscheFormate formate;
    const StufenFall faelle[] = {
        {"on a point: heads × 100, lowest stage in EdSt1",
         1.0,
         3.5,
         {"200", "300", "400", "", ""},
         true,
         true},
        {"between two points", 0.75, 4.5, {"250", "350", "450", "", ""}, true, true},
        {"just above the top stage", 0.75, 4.51, {"250", "350", "450", "", ""}, true, false},
        {"a stage without a point on one side is 0", 1.25, 3, {"0", "250", "350", "", ""}, true, true},
        {"below the first point", 0.4, 1, {"0", "0", "0", "", ""}, false, false},
        {"above the last point", 2.0, 1, {"0", "0", "0", "", ""}, false, false},
    };
    for (const StufenFall& f : faelle) {
        const TPumpenBewertung b = BewertePumpe(Stufenpumpe(), f.Q, f.H);
        SCOPED_TRACE(f.sWarum);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(b.asStufen[k], QString::fromUtf8(f.asStufen[k])) << k;
        EXPECT_EQ(b.bAufKennlinie, f.bAufKennlinie);
        EXPECT_EQ(b.bGeeignet, f.bGeeignet);
        // These hold for each row, even off the curve: the stage display depends on the pump, not
        // on the duty point.
        EXPECT_TRUE(b.bStufenPanel);
        EXPECT_TRUE(b.bDritteKurve);
        EXPECT_TRUE(b.sPMin.isEmpty());
        EXPECT_EQ(b.sName, QStringLiteral("Muster; M1"));
    }

    // Five stages: EdSt1 … EdSt5 from the lowest to the highest.
    const TPumpenBewertung fuenf = BewertePumpe({Punkt("Stufen", 1, {6, 5, 4, 3, 2})}, 1, 6);
    // A curve of one point is enough when the flow hits it exactly, and a demand equal to the top
    // stage still suits.
    EXPECT_EQ(fuenf.asStufen,
              (std::array<QString, 5>{QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"),
                                      QStringLiteral("500"), QStringLiteral("600")}));
    EXPECT_TRUE(fuenf.bGeeignet);
    const TPumpenDaten d = PumpenDatenAusBewertung(fuenf, TPumpenDaten{});
    EXPECT_TRUE(d.bStufenpumpe);
    EXPECT_DOUBLE_EQ(d.adStufenMbar[0], 200);
    EXPECT_DOUBLE_EQ(d.adStufenMbar[4], 600);
}

TEST(BewertePumpe, ShippedElectronicPumpFromTheTable) {
    DeutscheFormate formate;
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    tmp.declareAliases();
    const QString sAlias = QStringLiteral("qor_main");
    const std::vector<TPumpenListenEintrag> liste = LesePumpenListe(sAlias);
    EXPECT_EQ(liste.size(), 9u);
    const QString sModell = QStringLiteral("Pump_DN25_H1_4_V3 (AixLib)");
    const std::vector<TPumpenPunkt> punkte = LesePumpenPunkte(sAlias, sModell);
    // ASSERT ends the test here, because punkte[1] is read next and must exist.
    ASSERT_EQ(punkte.size(), 30u);
    EXPECT_DOUBLE_EQ(punkte[1].dVolumenstromM3h, 0.11);
    // The quotes must stay part of the model name. If they ended the literal, the condition would
    // hold for each row and points would come back.
    EXPECT_TRUE(LesePumpenPunkte(sAlias, QStringLiteral("x\" OR \"1\"=\"1")).empty());

    // On the point 0,11 m³/h: min 0,48 m, max 3,924 m.
    TPumpenBewertung b = BewertePumpe(punkte, 0.11, 3.9);
    EXPECT_EQ(b.sPMin, QStringLiteral("48"));
    // 3,924 m × 100 = 392,4 is rounded to 392. The demand of 3,9 m lies below the curve, 3,93 m
    // above it.
    EXPECT_EQ(b.sPMax, QStringLiteral("392"));
    EXPECT_TRUE(b.bGeeignet);
    EXPECT_FALSE(b.bDritteKurve);
    EXPECT_FALSE(b.bStufenPanel);
    EXPECT_EQ(b.asStufen, (std::array<QString, 5>{}));
    EXPECT_EQ(b.sName, QStringLiteral("Generisch; ") + sModell);
    EXPECT_FALSE(BewertePumpe(punkte, 0.11, 3.93).bGeeignet);
    // Halfway between 0,11 and 0,22: (3,924 + 3,751) / 2 = 3,8375 m.
    b = BewertePumpe(punkte, 0.165, 1.25);
    EXPECT_EQ(b.sPMax, QStringLiteral("384"));
    EXPECT_TRUE(b.bGeeignet);
    const TPumpenDaten d = PumpenDatenAusBewertung(b, TPumpenDaten{});
    EXPECT_FALSE(d.bStufenpumpe);
    EXPECT_DOUBLE_EQ(d.dPMinMbar, 48);
    // A model without points.
    b = BewertePumpe({}, 0.5, 1);
    EXPECT_FALSE(b.bGeeignet);
    // Without points the maximum reads "0", not blank.
    EXPECT_EQ(b.sPMax, QStringLiteral("0"));

    // The model is the text after the first "; ", so it may contain that separator itself. Without
    // one the result is empty.
    EXPECT_EQ(ModellAusPumpenText(QStringLiteral("Generisch; ") + sModell), sModell);
    EXPECT_EQ(ModellAusPumpenText(QStringLiteral("A; B; C")), QStringLiteral("B; C"));
    EXPECT_EQ(ModellAusPumpenText(QStringLiteral("Generisch ") + sModell), QString());
    EXPECT_EQ(FuerPumpendienst(QStringLiteral("1,25")), QStringLiteral("1.25"));
    // Only the decimal sign changes; the semicolon between the fields stays.
    EXPECT_EQ(VomPumpendienst(QStringLiteral("4.5;1.2")), QStringLiteral("4,5;1,2"));
}

struct VorschlagFall {
    const char* sZeile;
    std::array<const char*, 10> asSpalten;
};

TEST(Pumpenvorschlaege, LinesSplitIntoTheTenColumns) {
    // Up to six fields are cut at ";", then three at "/", and the remainder lands in the last
    // column. That is why "nur Text" ends up in column 9, and ";A;B" too, since its first field is
    // empty.
    const VorschlagFall faelle[] = {
        {"UPS 25-60;96401234;4,5;1,2;350;10;S1 4m/S2 5m/S3 6m/S4 rest",
         {"UPS 25-60", "96401234", "4,5", "1,2", "350", "10", "S1 4m", "S2 5m", "S3 6m", "S4 rest"}},
        // An empty second field stops the ";" fields; column 6 takes everything up to the first "/".
        {"A;;x;y;z;w;p1/p2/p3/p4", {"A", "", "", "", "", "", ";x;y;z;w;p1", "p2", "p3", "p4"}},
        {"A;B;C;D;E;F;", {"A", "B", "C", "D", "E", "F", "", "", "", ""}},
        {"nur Text", {"", "", "", "", "", "", "", "", "", "nur Text"}},
        {";A;B", {"", "", "", "", "", "", "", "", "", ";A;B"}},
        {"", {"", "", "", "", "", "", "", "", "", ""}},
    };
    for (const VorschlagFall& f : faelle) {
        const std::array<QString, 10> s = ZerlegeVorschlagsZeile(QString::fromUtf8(f.sZeile));
        for (std::size_t k = 0; k < 10; ++k)
            EXPECT_EQ(s[k], QString::fromUtf8(f.asSpalten[k])) << f.sZeile << " column " << k;
    }
    EXPECT_TRUE(ZerlegeVorschlaege(QString()).empty());
    // The carriage return belongs to the line break, and the final break adds no third line.
    EXPECT_EQ(ZerlegeVorschlaege(QStringLiteral("a;b\r\nc;d\n")).size(), 2u);
    EXPECT_EQ(QString::fromUtf8(asVorschlagKoepfe[2]), QStringLiteral(" Förderhöhe\n  [m]"));
}

} // namespace
