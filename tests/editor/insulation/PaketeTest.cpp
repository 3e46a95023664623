/*
 * Checks the planning rules for insulation measures directly on a record, without a window. Each
 * test takes a building from Gebaeude, changes a few slots, calls one of the planning functions
 * and reads the result from the same record, which is changed in place. The rule behind most
 * numbers is a search for the smallest whole centimetre whose rounded U meets the limit of the
 * scheme, raised to an even number if the options ask for it. Costs, subsidy marks and the choice
 * of scheme and conductivity are checked at the end.
 */
#include "editor/insulation/Pakete.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

class Pakete : public ::testing::Test {
    DeutscheFormate formate;
};

// The first flag raises found thicknesses to even numbers, the second looks up the costs; the cost
// test below sets both.
const TPaketOptionen gerade{true, false};
const TPaketOptionen ungerade{false, false};

// Every slot applies with the given U before and no measure yet.
TIoDataWdm Gebaeude(double dUIst) {
    // Class 035 is set in every slot because the thicknesses worked out in the tests rest on it. U
    // after equal to U before means no measure yet.
    TIoDataWdm d;
    for (WdmData& s : d.aWdmData) {
        s.bMassnahme = true;
        s.dUIst = dUIst;
        s.dUSan = dUIst;
        s.dWLG = 0.035;
    }
    return d;
}

} // namespace

// A single measure for the walls treats slots 0 to 3, each on its own. Slot 3 meets the limit
// already: it gets no thickness, and its U after, still 1,4 from Gebaeude, is set to its U before
// of 0,18.
TEST_F(Pakete, SubsidyWallsTakeTheSmallestSufficientThickness) {
    TIoDataWdm d = Gebaeude(1.4);
    d.aWdmData[3].dUIst = 0.18;
    // The returned message is empty for walls; the window test below shows the case that gives
    // one.
    ASSERT_FALSE(SetzeEinzelmassnahme(d, TSchema::KfW, TBauteil::WA, gerade));
    // 15 cm gives 0,2 (the first not above 0,2001), raised to 16 cm with 0,19.
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(d.aWdmData[i].dDaemmSt, 16) << i;
        EXPECT_EQ(d.aWdmData[i].dUSan, 0.19) << i;
        EXPECT_EQ(d.aWdmData[i].sLage, QStringLiteral("aussen"));
        EXPECT_EQ(d.aWdmData[i].sDetails, QStringLiteral("Waermedaemmverbundsystem"));
    }
    EXPECT_EQ(d.aWdmData[3].dDaemmSt, 0);
    EXPECT_EQ(d.aWdmData[3].dUSan, 0.18);

    TIoDataWdm u = Gebaeude(1.4);
    SetzeEinzelmassnahme(u, TSchema::KfW, TBauteil::WA, ungerade);
    EXPECT_EQ(u.aWdmData[0].dDaemmSt, 15);
    EXPECT_EQ(u.aWdmData[0].dUSan, 0.2);
    // Other components keep their values.
    EXPECT_EQ(u.aWdmData[10].dDaemmSt, 0);
}

// The limit is compared with the rounded U, so 12 cm are enough for 0,24, where 11 cm give 0,26.
TEST_F(Pakete, RegulationWallsAndComponentsThatAlreadyMeet) {
    TIoDataWdm d = Gebaeude(1.4);
    EXPECT_TRUE(SetzeMassnahme(d, 0, TSchema::EnEV, gerade));
    EXPECT_EQ(d.aWdmData[0].dDaemmSt, 12); // 0,2414 shows as 0,24, which meets 0,24
    EXPECT_EQ(d.aWdmData[0].dUSan, 0.24);

    // A U before of 0 counts as met and gets no thickness, yet the position is still filled in.
    TIoDataWdm leer = Gebaeude(0);
    EXPECT_TRUE(SetzeMassnahme(leer, 12, TSchema::EnEV, gerade));
    EXPECT_EQ(leer.aWdmData[12].dDaemmSt, 0);
    EXPECT_EQ(leer.aWdmData[12].sLage, QStringLiteral("unterseitig"));

    // A conductivity above 0,035 is replaced by 0,035: 13 cm give 0,25, raised to 14 cm.
    TIoDataWdm k = Gebaeude(3.0);
    k.aWdmData[5].dWLG = 0.045;
    EXPECT_TRUE(SetzeMassnahme(k, 5, TSchema::KfW, gerade));
    EXPECT_EQ(k.aWdmData[5].dWLG, 0.035);
    EXPECT_EQ(k.aWdmData[5].dDaemmSt, 14);
    EXPECT_EQ(k.aWdmData[5].dUSan, 0.23);
}

// Core insulation is not searched for: it gets a fixed 2 cm of class 032, even though 1 / (2 / 3,2
// + 1 / 1,4) = 0,75 is far from the limits used for the other walls.
TEST_F(Pakete, CoreInsulationTakesClass032AndTwoCentimetres) {
    TIoDataWdm d = Gebaeude(1.4);
    d.aWdmData[1].sLage = QStringLiteral("Kerndaemmung");
    SetzeMassnahme(d, 1, TSchema::KfW, gerade);
    EXPECT_EQ(d.aWdmData[1].dWLG, 0.032);
    EXPECT_EQ(d.aWdmData[1].dDaemmSt, 2);
}

// The uniform class goes to every insulated slot except core insulation, which keeps its own 032.
// Slots 4 and 14, window and outer door, get a new U and no thickness.
TEST_F(Pakete, PackageWithUniformConductivity) {
    TIoDataWdm d = Gebaeude(1.4);
    d.aWdmData[2].sLage = QStringLiteral("Kerndaemmung");
    d.aWdmData[15].dWLG = 0.045;
    d.aWdmData[15].dUSan = 1.1;
    // The reset comes first, as the package leaves slot 15 alone: the 1,4 expected at the end is
    // its U before, put back here in place of the 1,1.
    MassnahmenZuruecksetzen(d);
    SetzePaket(d, TSchema::EnEV, PaketWLG(true, QStringLiteral("022")), gerade);
    for (int i = 0; i <= 13; ++i) {
        if (i == 4)
            continue;
        EXPECT_EQ(d.aWdmData[i].dWLG, i == 2 ? 0.032 : 0.022) << i;
        EXPECT_GT(d.aWdmData[i].dDaemmSt, 0) << i;
        EXPECT_TRUE(IstGerade(d.aWdmData[i].dDaemmSt)) << i;
    }
    EXPECT_EQ(d.aWdmData[4].dUSan, 1.3);
    EXPECT_EQ(d.aWdmData[14].dUSan, 1.8);
    // The inner door is left alone.
    EXPECT_EQ(d.aWdmData[15].dWLG, 0.045);
    EXPECT_EQ(d.aWdmData[15].dUSan, 1.4);
}

// Windows and doors get the fixed U of the scheme even where the U before is better, as the 0,8
// here is.
TEST_F(Pakete, WindowsAndDoorsGetTheirNewU) {
    TIoDataWdm d = Gebaeude(0.8);
    // One wall above the new window's 0,95 is enough for the message; the other walls stay at 0,8.
    d.aWdmData[0].dUSan = 1.2;
    const std::optional<TWdmMeldung> m = SetzeEinzelmassnahme(d, TSchema::KfW, TBauteil::AF, gerade);
    EXPECT_EQ(d.aWdmData[4].dUSan, 0.95);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->sTitel, QStringLiteral("Hinweis"));
    EXPECT_EQ(m->sText, QStringLiteral("Hinweis: Bedingung für die Förderung von Fenstern und Fenstertüren ist, dass "
                                       "durch den Sachverständigen bestätigt wird, dass der U-Wert der Außenwand "
                                       "kleiner ist als der U-Wert der neu eingebauten Fenster und Türen. \n\nFür "
                                       "das Gebäude sind die Fenster nicht als 'Einzelmaßnahme' förderbar.\n"));
    // At exactly 0,95 the wall is no longer above the window, and no message comes.
    d.aWdmData[0].dUSan = 0.95;
    EXPECT_FALSE(SetzeEinzelmassnahme(d, TSchema::KfW, TBauteil::AF, gerade));
    EXPECT_FALSE(SetzeEinzelmassnahme(d, TSchema::EnEV, TBauteil::AF, gerade));
    EXPECT_EQ(d.aWdmData[4].dUSan, 1.3);

    // The door panel treats the outer door, also with "innen" chosen.
    SetzeEinzelmassnahme(d, TSchema::KfW, TBauteil::TA, gerade);
    EXPECT_EQ(d.aWdmData[14].dUSan, 1.3);
    EXPECT_EQ(d.aWdmData[15].dUSan, 0.8);
    SetzeEinzelmassnahme(d, TSchema::EnEV, TBauteil::TA, gerade);
    EXPECT_EQ(d.aWdmData[14].dUSan, 1.8);
}

// Only odd thicknesses are raised, by one centimetre and up to the largest of the component; 0
// stays 0, so no measure appears where none was planned. The U after is worked out again with the
// new thickness.
TEST_F(Pakete, EvenThicknessAction) {
    TIoDataWdm d = Gebaeude(1.0);
    d.aWdmData[0].dDaemmSt = 7;
    d.aWdmData[5].dDaemmSt = 13;  // largest 14
    d.aWdmData[1].dDaemmSt = 29;  // above the walls' largest 28
    d.aWdmData[13].dDaemmSt = 14; // largest, already even
    d.aWdmData[12].dDaemmSt = 0;
    SetzeGeradeDaemmstaerken(d, gerade);
    EXPECT_EQ(d.aWdmData[0].dDaemmSt, 8);
    EXPECT_EQ(d.aWdmData[0].dUSan, 0.3); // 1 / (8 / 3,5 + 1)
    EXPECT_EQ(d.aWdmData[5].dDaemmSt, 14);
    EXPECT_EQ(d.aWdmData[1].dDaemmSt, 29);
    EXPECT_EQ(d.aWdmData[13].dDaemmSt, 14);
    EXPECT_EQ(d.aWdmData[12].dDaemmSt, 0);
    EXPECT_EQ(d.aWdmData[12].dUSan, 1.0);
    EXPECT_EQ(d.aWdmData[0].sLage, QStringLiteral("aussen"));
}

// The reset clears what belongs to a measure, such as thickness, own text and costs, and puts the
// U after back to the U before. Conductivity, position and g value stay.
TEST_F(Pakete, ResetKeepsMaterialAndPosition) {
    TIoDataWdm d = Gebaeude(1.2);
    // A reference into the record, so the checks after the reset see the changed slot.
    WdmData& s = d.aWdmData[0];
    s.dDaemmSt = 12;
    s.dUSan = 0.25;
    s.sLage = QStringLiteral("innen");
    s.dGWert = 0.6;
    s.bStandardText = false;
    s.sEigenerText = QStringLiteral("x");
    s.dVollkosten = 90;
    s.bKostenPauschal = false;
    s.iKostenFaktor = 3;
    MassnahmenZuruecksetzen(d);
    EXPECT_EQ(s.dDaemmSt, 0);
    EXPECT_EQ(s.dUSan, 1.2);
    EXPECT_TRUE(s.bStandardText);
    EXPECT_EQ(s.sEigenerText, QString());
    EXPECT_EQ(s.dVollkosten, 0);
    EXPECT_TRUE(s.bKostenPauschal);
    EXPECT_EQ(s.iKostenFaktor, 2);
    EXPECT_EQ(s.dWLG, 0.035);
    EXPECT_EQ(s.sLage, QStringLiteral("innen"));
    EXPECT_EQ(s.dGWert, 0.6);
}

// A cost row is found by component, position and details, so these three must equal what the
// planning writes for an outer wall. The extra cost is the full cost less dABZ_M: 116,63 − 72,35 =
// 44,28, rounded to 44.
TEST_F(Pakete, CostsAreLookedUpForTheFoundMeasure) {
    TIoDataWdm d = Gebaeude(1.4);
    TWDM_KostenZeile z;
    z.sKZ = QStringLiteral("WA");
    z.sLage = QStringLiteral("aussen");
    z.sDetails = QStringLiteral("Waermedaemmverbundsystem");
    z.dVKZ_M = 87.35;
    z.dABZ_M = 72.35;
    z.dWLG035 = 2.44;
    d.aKostenZeilen << z;
    SetzeMassnahme(d, 0, TSchema::EnEV, TPaketOptionen{true, true});
    EXPECT_EQ(d.aWdmData[0].dVollkosten, 117); // 87,35 + 12 × 2,44
    EXPECT_EQ(d.aWdmData[0].dMehrkosten, 44);
    // With the second flag off the same row is ignored and the cost stays 0.
    SetzeMassnahme(d, 1, TSchema::EnEV, TPaketOptionen{true, false});
    EXPECT_EQ(d.aWdmData[1].dVollkosten, 0);
}

// Index 0 asks for the whole package, 5 for one component alone. The marks in m live on between
// the calls, and a check that ends early leaves the later ones untouched.
TEST_F(Pakete, FulfilmentOfPackageAndSingleMeasure) {
    TIoDataWdm d = Gebaeude(1.4);
    TKfWMarken m;
    EXPECT_FALSE(PaketErfuellt(d, 0, m));
    // The package stops at the walls: the roof marks stay as they were.
    m.sDA = QStringLiteral("?");
    PaketErfuellt(d, 0, m);
    EXPECT_EQ(m.sDA, QStringLiteral("?"));
    // The single check does reach the roof mark and empties it.
    EXPECT_FALSE(PaketErfuellt(d, 5, m));
    EXPECT_EQ(m.sDA, QString());

    SetzeEinzelmassnahme(d, TSchema::KfW, TBauteil::WE, gerade);
    EXPECT_TRUE(PaketErfuellt(d, 5, m));
    EXPECT_EQ(m.sWE, QStringLiteral("E"));
    // One treated component does not make the package: the other slots still have 1,4.
    EXPECT_FALSE(PaketErfuellt(d, 0, m));

    SetzePaket(d, TSchema::KfW, 0, gerade);
    EXPECT_TRUE(PaketErfuellt(d, 0, m));
    EXPECT_FALSE(PaketErfuellt(d, 3, m));
}

// The wording of the button chooses the scheme, and "KfW" in it is not what counts: "KfW-Paket"
// leads to EnEV.
TEST_F(Pakete, ButtonsSchemeConfirmationAndConductivity) {
    EXPECT_EQ(SchemaFuerButton(QStringLiteral("Einzelmaßnahme BEG")), TSchema::KfW);
    EXPECT_EQ(SchemaFuerButton(QStringLiteral("KfW-Paket")), TSchema::EnEV);
    EXPECT_EQ(SchemaFuerButton(QStringLiteral("Einzelmaßnahme GEG")), TSchema::EnEV);

    TIoDataWdm d;
    d.sEnevVersion = QStringLiteral("2014");
    d.iBaujahr = 1990;
    // The year matters for the regulation's scheme: 1990 needs no question and 1983 does, while
    // the subsidy scheme asks for 1990 as well.
    EXPECT_FALSE(BestaetigungNoetig(d, TSchema::EnEV));
    EXPECT_TRUE(BestaetigungNoetig(d, TSchema::KfW));
    d.iBaujahr = 1983;
    EXPECT_TRUE(BestaetigungNoetig(d, TSchema::EnEV));

    // The class is read as thousandths, "022" giving 0,022. Without the tick, or with a text that
    // is no number, 0,035 is taken.
    EXPECT_EQ(PaketWLG(true, QStringLiteral("022")), 0.022);
    EXPECT_EQ(PaketWLG(false, QStringLiteral("022")), 0.035);
    EXPECT_EQ(PaketWLG(true, QStringLiteral("abc")), 0.035);
}
