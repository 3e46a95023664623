/*
 * Checks the periodic calculation behind the envelope grid at two levels: the transmission loss of
 * single rows, and the ticks that run over all rows or follow up on the current one. The functions
 * work on the row list in place, so a test sets cell texts, calls a function, and then reads both
 * the returned result and the cells written back. TaktAlleZeilen sums the losses and lists the
 * changed cells, while TaktAktuelleZeile refreshes net areas and the current row's defaults. What
 * must last from one current-row tick to the next, such as the recalculation countdown, lives in a
 * TTaktZustand the caller keeps.
 */
#include "editor/envelope/Berechnungstakt.h"

#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// The defaults give a difference of 32 K, the factor behind most expected watts below: 10 m² with
// U = 1 lose 10 · 1 · 32 = 320 W.
TTransmissionsParameter Raum(double dTi = 20, double dTe = -12) {
    TTransmissionsParameter p;
    p.dRaumTempC = dTi;
    p.dAussenTempC = dTe;
    return p;
}

// Numbers go in as cell text with a decimal comma. The net area is set explicitly because the loss
// is calculated from it, and the row calculation is called here without the step that derives it.
TFlaechenZeile Flaeche(const QString& sGrenztAn, const QString& sNetto, const QString& sU,
                       const QString& sFX = QString()) {
    TFlaechenZeile z = Huellzeile("WA", sNetto, "S");
    z.Text(SpNetto) = sNetto;
    z.Text(SpGrenztAn) = sGrenztAn;
    z.Text(SpUWert) = sU;
    z.Text(SpFX) = sFX;
    return z;
}

} // namespace

TEST_F(Huelle, AdjacentTemperatureByAdjacency) {
    struct Fall {
        const char* sGrenztAn;
        double dTi;
        double dT;
    };
    // The temperature follows Ti − f · (Ti − Te). An unheated neighbour gives 20 − 0,5 · 32 = 4
    // and soil 20 − 0,3 · 32 = 10,4, although each row carries FX 0,9. Only the attic case uses
    // that cell: 20 − 0,9 · 32 = −8,8.
    const Fall faelle[] = {
        {"unbeheizt", 20, 4.0},         {"Erdreich", 20, 10.4},    {"Außenluft", 20, -12.0},
        {"beheizt", 20, 20.0},          {"teilbeheizt", 20, 15.0}, {"beheizt", 24, 20.0}, // capped
        {"unbeh. Dachboden", 20, -8.8},                                                   // its own FX 0,9
    };
    for (const Fall& f : faelle) {
        TFlaechenZeilen z{Flaeche(QString::fromUtf8(f.sGrenztAn), "10", "1", "0,9")};
        const TFlaechenErgebnis e = BerechneTransmissionZeile(z, 0, Raum(f.dTi));
        EXPECT_DOUBLE_EQ(e.dTempC, f.dT) << f.sGrenztAn;
        // The temperature is also written into the row, so the cell and the returned result have
        // to agree.
        EXPECT_EQ(z[0].Zahl(SpTemp), f.dT) << f.sGrenztAn;
        EXPECT_EQ(e.dTranW, std::round(10 * (f.dTi - f.dT))) << f.sGrenztAn;
    }
    // A surface to a heated room at 24 °C loses A · U · 4.
    TFlaechenZeilen b{Flaeche("beheizt", "10", "1,5")};
    EXPECT_EQ(BerechneTransmissionZeile(b, 0, Raum(24)).dTranW, 60);
}

TEST_F(Huelle, TypedTemperatureWinsOnlyWithItsTick) {
    // With the tick the typed 8 °C counts: 10 · 1 · (20 − 8) = 120 W. Without it the cell is
    // overwritten by the calculated outside temperature, so the typed value is lost.
    TFlaechenZeilen z{Flaeche("Außenluft", "10", "1")};
    z[0].Text(SpTemp) = "8";
    z[0].aHaken[SpManTemp] = true;
    EXPECT_EQ(BerechneTransmissionZeile(z, 0, Raum()).dTranW, 120);
    EXPECT_EQ(z[0].Text(SpTemp), "8");
    z[0].aHaken[SpManTemp] = false;
    BerechneTransmissionZeile(z, 0, Raum());
    EXPECT_EQ(z[0].Text(SpTemp), "-12");
}

// Halves round away from zero on both sides: 123,5 becomes 124 and −0,5 becomes −1. A gain from a
// warmer side therefore keeps its sign.
TEST_F(Huelle, LossesInWholeWattsAndThermalBridgesOnlyInDinMode) {
    // 0,5 m² · 1 W/(m²K) · 247 K = 123,5 W; the same against a warmer side gives −0,5 W.
    TTransmissionsParameter p = Raum(20, -227);
    TFlaechenZeilen z{Flaeche("Außenluft", "0,5", "1")};
    EXPECT_EQ(BerechneTransmissionZeile(z, 0, p).dTranW, 124);
    EXPECT_EQ(z[0].Text(SpTran), "124");
    z[0].Text(SpTemp) = "21";
    z[0].aHaken[SpManTemp] = true;
    EXPECT_EQ(BerechneTransmissionZeile(z, 0, p).dTranW, -1);

    TFlaechenZeilen w{Flaeche("Außenluft", "10", "1")};
    TTransmissionsParameter din = Raum();
    // The surcharge alone has no effect until bDIN is set; then it adds 10 m² · 0,05 · 32 K = 16
    // W, reported apart from the transmission loss.
    din.dWBRZuschlagWm2K = 0.05;
    EXPECT_EQ(BerechneTransmissionZeile(w, 0, din).dTranWBRW, 0);
    din.bDIN = true;
    EXPECT_EQ(BerechneTransmissionZeile(w, 0, din).dTranWBRW, 16);
    EXPECT_EQ(w[0].Text(SpTranWBR), "16");
}

// An empty USan falls back to the ordinary U value, so an unrenovated surface still loses 320 W in
// the variant. With 0,3 it is 10 · 0,3 · 32 = 96 W, and the actual state ignores USan even when it
// is filled.
TEST_F(Huelle, RenovatedUValueCountsOnlyInTheVariant) {
    TFlaechenZeilen z{Flaeche("Außenluft", "10", "1")};
    TTransmissionsParameter p = Raum();
    p.bIstzustand = false;
    EXPECT_EQ(BerechneTransmissionZeile(z, 0, p).dTranW, 320); // USan empty
    z[0].Text(SpUSan) = "0,3";
    EXPECT_EQ(BerechneTransmissionZeile(z, 0, p).dTranW, 96);
    p.bIstzustand = true;
    EXPECT_EQ(BerechneTransmissionZeile(z, 0, p).dTranW, 320);
}

TEST_F(Huelle, TickSumsEveryRowAndReportsWhatChanged) {
    TFlaechenZeilen z{Flaeche("Außenluft", "10", "1,2"), Flaeche("", "5", "1"),
                      Huellzeile("FA", "2", "S", true)};
    z[1].Text(SpKZ) = "WN";
    z[2].Text(SpNetto) = "2";
    z[2].Text(SpUWert) = "1,3";
    z[2].Text(SpGrenztAn) = "bitte wählen";
    TTransmissionsParameter p = Raum();
    p.bDIN = true;
    p.dWBRZuschlagWm2K = 0.1;
    QStringList gefragt;
    // The callback receives the code of a row and may decline with nullopt. Of these three rows it
    // is asked for the window only.
    const TTaktErgebnis t = TaktAlleZeilen(z, p, "500", [&](const QString& sKZ) {
        gefragt << sKZ;
        return std::nullopt;
    });
    // 10 · 1,2 · 32 = 384; WN with FX "0,5" from its code and no adjacency: 5 · 1 · 16 = 80; the
    // window now against outside air: 2 · 1,3 · 32 = 83,2 → 83.
    EXPECT_EQ(z[1].Text(SpFX), "0,5");
    EXPECT_EQ(z[2].Text(SpGrenztAn), "Außenluft");
    EXPECT_EQ(gefragt, QStringList{"FA"});
    EXPECT_EQ(t.dTransmissionW, 384 + 80 + 83);
    // Each bridge loss is rounded before summing, as the transmission losses are: 10 · 0,1 · 32 =
    // 32, 5 · 0,1 · 16 = 8, and 2 · 0,1 · 32 = 6,4 → 6.
    EXPECT_EQ(t.dWBRW, 32 + 8 + 6);
    EXPECT_EQ(t.sTransmissionGes, "547");
    EXPECT_EQ(t.sWBRGes, "46");
    // The room's total adds the ventilation text passed in: 547 + 46 + 500 = 1093. Text that is no
    // number counts as 0, which gives 593 in the next tick.
    EXPECT_EQ(t.sRHzLastGes, "1093");
    EXPECT_TRUE(t.bWBRSichtbar);
    EXPECT_TRUE(t.aenderungen.Enthaelt(0, SpTran));
    EXPECT_TRUE(t.aenderungen.Enthaelt(2, SpGrenztAn));

    // Nothing changed: the next tick repaints nothing.
    const TTaktErgebnis n = TaktAlleZeilen(z, p, "kein Wert");
    EXPECT_TRUE(n.aenderungen.isEmpty());
    EXPECT_EQ(n.sRHzLastGes, "593");

    p.bDIN = false;
    EXPECT_FALSE(TaktAlleZeilen(z, p, "").bWBRSichtbar);
}

TEST_F(Huelle, CurrentRowFollowUps) {
    TFlaechenZeilen z{Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S", true)};
    z[1].Text(SpKWert) = "1,3";
    z[1].Text(SpWDIst) = "5";
    z[1].Text(SpGWert) = "1,2";
    TTaktZustand s;
    // The countdown asks for new net areas on this and the following ticks and drops by one per
    // call. bFrageROHK is a single request: the tick hands it on in its result and clears it.
    s.iNeuBerechnenZaehler = 3;
    s.bFrageROHK = true;
    const TZeilenTaktErgebnis e = TaktAktuelleZeile(z, 1, SpBezeichnung, 0, s);
    EXPECT_TRUE(e.bNettoNeu);
    EXPECT_TRUE(e.bROHKFragen);
    EXPECT_FALSE(s.bFrageROHK);
    EXPECT_EQ(s.iNeuBerechnenZaehler, 2);
    // The net area of row 0 is renewed although row 1 is current: 10 − 2 = 8.
    EXPECT_EQ(z[0].Text(SpNetto), "8,00");
    EXPECT_EQ(z[1].Text(SpFx), "1,00"); // the factor of its code, formatted
    EXPECT_EQ(z[1].Text(SpFs), "0,90"); // window defaults, formatted
    EXPECT_EQ(z[1].Text(SpGWert), "");
    EXPECT_EQ(z[1].Text(SpUWert), "1,30"); // as its column shows numbers
    EXPECT_EQ(z[1].Text(SpWDIst), ""); // windows have no actual-state insulation
    EXPECT_EQ(z[1].Text(SpUSan), "1,3");

    // The counter runs down also without a current row; the factor waits while the code is edited.
    z[1].Text(SpFx) = "7";
    TaktAktuelleZeile(z, 1, SpKZ, 0, s);
    EXPECT_EQ(z[1].Zahl(SpFx), 7);
    TaktAktuelleZeile(z, -1, 0, 0, s);
    EXPECT_EQ(s.iNeuBerechnenZaehler, 0);
    // The three calls before this one took the counter from 3 to 0, so no new net areas are due.
    EXPECT_FALSE(TaktAktuelleZeile(z, 1, SpBezeichnung, 0, s).bNettoNeu);
}

TEST_F(Huelle, FailedStepNamesItsStageAndStillCountsDown) {
    struct Fall {
        const char* sFehlerBei;
        const char* sMeldung;
    };
    const Fall faelle[] = {{"1", "Anwendungsfehler -1"}, {"6", "Anwendungsfehler -6"}, {"8", "Anwendungsfehler -8"}};
    for (const Fall& f : faelle) {
        TFlaechenZeilen z{Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S", true)};
        TTaktZustand s;
        s.bNeuBerechnen = true;
        s.iNeuBerechnenZaehler = 2;
        QStringList schritte;
        // The hook is told the name of each stage, and throwing from it stands for a failure
        // there. The exception does not leave the tick: it becomes a message with the negative
        // stage number, and later stages are skipped, so the failing one is the last recorded.
        const TZeilenTaktErgebnis e = TaktAktuelleZeile(z, 1, SpBezeichnung, 0, s, [&](const QString& sSchritt) {
            schritte << sSchritt;
            if (sSchritt == QLatin1String(f.sFehlerBei))
                throw std::runtime_error("Fehler");
        });
        ASSERT_TRUE(e.sFehler) << f.sFehlerBei;
        EXPECT_EQ(*e.sFehler, f.sMeldung);
        EXPECT_EQ(s.iNeuBerechnenZaehler, 1) << "the countdown runs after a failure too";
        EXPECT_EQ(schritte.last(), f.sFehlerBei);
    }
    // Without a failure every stage is passed in order.
    TFlaechenZeilen z{Huellzeile("WA", "10", "S")};
    TTaktZustand s;
    s.bNeuBerechnen = true;
    QStringList schritte;
    EXPECT_FALSE(TaktAktuelleZeile(z, 0, SpBezeichnung, 0, s, [&](const QString& x) { schritte << x; }).sFehler);
    EXPECT_EQ(schritte, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(Huelle, TenTicksOnRowsWithoutGrossAreaGiveTheSameNet) {
    // A wall stored with a net area only, a window deducted from it.
    TFlaechenZeilen z{Huellzeile("WA", ""), Huellzeile("FA", "2", "", true)};
    // With no gross area the net value is the only source for the wall's size. Deducting the
    // window from the previous result each time would give 8, then 6, then 4, so the loop demands
    // 8,00 after every tick.
    z[0].Text(SpNetto) = "10";
    z[0].Text(SpUWert) = "1";
    z[0].aHaken[SpManUWert] = true;
    const TTransmissionsParameter p = Raum(20, -12);
    for (int i = 0; i < 10; ++i) {
        // A fresh state with the flag set forces the net calculation in each round; a state
        // carried over could leave it out and hide a drift.
        TTaktZustand s;
        s.bNeuBerechnen = true;
        TaktAlleZeilen(z, p, "");
        TaktAktuelleZeile(z, 0, SpBezeichnung, 0, s);
        ASSERT_EQ(z[0].Text(SpNetto), "8,00") << "tick " << i;
    }
    // Only the wall contributes here: 8 · 1 · 32 = 256 W.
    EXPECT_EQ(TaktAlleZeilen(z, p, "").sTransmissionGes, "256");
}
