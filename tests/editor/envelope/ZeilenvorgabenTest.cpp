/*
 * Tests what happens to a row when its code or its adjacency is chosen. CBKZChange fills the row
 * from a row above with the same code, failing that from the project's stored rows through the
 * fnVorbelegung callback, and sets defaults that depend on the code. CBGAChange writes the
 * adjacency, may switch the code to match, and gives a row without a component the prefill and
 * defaults of its new code. The adjacency and the attic factor just chosen have to survive that
 * second step. Results appear in the row's cells and, for a code choice, in the TKZWahlErgebnis
 * handed back to the caller.
 */
#include "editor/envelope/Zeilenvorgaben.h"

#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// A wall with its component chosen and both insulation layers filled. Values such as the factor
// 1,1 differ from the code's defaults, so a copy can be told from a default.
TFlaechenZeile WandMitBauteil() {
    TFlaechenZeile z = Huellzeile("WA", "10", "S");
    z.Text(SpBauteilcode) = "DE.AW.05";
    z.Text(SpBezeichnung) = "Massivwand 36,5";
    z.Text(SpUWert) = "0,28";
    z.Text(SpKWert) = "1,4";
    z.Text(SpFx) = "1";
    z.Text(SpWDIst) = "10";
    z.Text(SpWLSIst) = "0,035";
    z.Text(SpProzent) = "100";
    z.Text(SpFaktor) = "1,1";
    z.aHaken[SpManUWert] = true;
    z.Text(SpWDSan) = "12";
    z.Text(SpWLSSan) = "0,04";
    z.Text(SpUSan) = "0,16";
    return z;
}

// A stored row keeps other units than the grid: the thickness 0,08 is in metres and the
// conductivity 35 in thousandths. Only the U-value and the description vary between the tests, as
// these two decide whether the row is eligible.
TQOR_Kor_MastdatZeile Gespeichert(const QString& sKMittel, const QString& sBeschreibung) {
    TQOR_Kor_MastdatZeile d;
    d.sKMittel = sKMittel;
    d.sBeschreibung = sBeschreibung;
    d.sBauteilbezeichnung = "DE.AW.09";
    d.sKWert = "1,2";
    d.sFX = "1";
    d.sGrenztAn = "Außenluft";
    d.sTemp = "-12";
    d.sWLZ = "0,04";
    d.sProzentsatzneu = "50";
    d.sDaemmstaerke = "0,08";
    d.sFWert = "1";
    d.sManUWert = "x";
    d.sDaemstaerkeSan = "16";
    d.iWLGPauschal = 35;
    d.dUSan = 0.2;
    return d;
}

// Leaves fnVorbelegung unset, so no stored row can fill cells and only the rows above and the
// code's defaults count.
TKZWahlParameter Ohne() {
    return {};
}

} // namespace

TEST_F(Huelle, CodeChoiceCopiesTheNearestRowOfTheSameCode) {
    TFlaechenZeilen z{Huellzeile("DA", "30"), WandMitBauteil(), Huellzeile("", "")};
    bool bGefragt = false;
    TKZWahlParameter p;
    p.fnVorbelegung = [&](const QString&) {
        bGefragt = true;
        return std::optional<TQOR_Kor_MastdatZeile>();
    };
    const TKZWahlErgebnis e = CBKZChange(z, 2, "WA", true, p);
    const TFlaechenZeile& r = z[2];
    // The project's stored rows are not asked for when a row above already supplies the values.
    EXPECT_FALSE(bGefragt);
    EXPECT_EQ(r.KZ(), "WA");
    EXPECT_EQ(r.Text(SpBauteilcode), "DE.AW.05");
    EXPECT_EQ(r.Text(SpBezeichnung), "Massivwand 36,5");
    EXPECT_EQ(r.Text(SpUWert), "0,28");
    EXPECT_EQ(r.Text(SpUSan), "0,16");
    EXPECT_TRUE(r.Haken(SpManUWert));
    EXPECT_EQ(r.Text(SpFaktor), "1,1"); // the copy outweighs the area-factor default
    EXPECT_EQ(r.Text(SpHR), "S");
    EXPECT_EQ(r.Text(SpGrenztAn), "Außenluft");
    EXPECT_EQ(r.Text(SpFX), "1");
    EXPECT_EQ(r.Text(SpKZAlt), "WA");
    EXPECT_TRUE(e.aenderungen.Enthaelt(2, SpBauteilcode));
    EXPECT_FALSE(e.bGaubenHinweis);
}

TEST_F(Huelle, CodeChoiceWithoutRowAboveTakesTheProjectsStoredRow) {
    // The first entry fails for its U-value of 0, the second for its placeholder description
    // despite the 1,1. The third is the first to pass both tests, so the fourth is never taken.
    const QList<TQOR_Kor_MastdatZeile> gespeichert = {
        Gespeichert("0", "Neueste ohne U-Wert"),
        Gespeichert("1,1", "Hier klicken um für Wand den U-Wert zu wählen..."),
        Gespeichert("0,9", "Ältere mit U-Wert"), Gespeichert("0,5", "Noch ältere")};
    ASSERT_EQ(WaehleVorbelegung(gespeichert)->sBeschreibung, "Ältere mit U-Wert");
    // With no eligible row the result is empty, which the caller treats as nothing to prefill.
    EXPECT_FALSE(WaehleVorbelegung({Gespeichert("0", "a"), Gespeichert("", "b")}));

    TFlaechenZeilen z{Huellzeile("", "")};
    TKZWahlParameter p;
    QStringList gefragt;
    // Records each request, so the test can show that exactly one was made and with the newly
    // chosen code.
    p.fnVorbelegung = [&](const QString& sKZ) {
        gefragt << sKZ;
        return WaehleVorbelegung(gespeichert);
    };
    CBKZChange(z, 0, "WA", true, p);
    EXPECT_EQ(gefragt, QStringList{"WA"});
    EXPECT_EQ(z[0].Text(SpBezeichnung), "Ältere mit U-Wert");
    EXPECT_EQ(z[0].Text(SpUWert), "0,90");   // as the grid shows its U-values
    EXPECT_EQ(z[0].Text(SpWDIst), "8");      // metres to cm
    EXPECT_EQ(z[0].Text(SpWLSSan), "0,035"); // thousandths
    EXPECT_EQ(z[0].Text(SpUSan), "0,2");
    // The stored mark "x" becomes the tick.
    EXPECT_TRUE(z[0].Haken(SpManUWert));

    // No stored row: the row keeps its cells.
    TFlaechenZeilen leer{Huellzeile("", "")};
    leer[0].Text(SpBezeichnung) = "eigene";
    p.fnVorbelegung = [](const QString&) { return std::optional<TQOR_Kor_MastdatZeile>(); };
    CBKZChange(leer, 0, "WA", true, p);
    EXPECT_EQ(leer[0].Text(SpBezeichnung), "eigene");
}

TEST_F(Huelle, AreaFactorByCodeAndDinMode) {
    struct Fall {
        const char* sKZ;
        bool bDIN;
        double dEinstellung;
        const char* sFaktor;
    };
    // Outside DIN mode the wall gets 1,25 whatever the setting says. In DIN mode the setting 1.10
    // is taken over, but 1.30 and 0.99 are refused and fall back to 1,25. The roof gets 1,00 at
    // the setting 1.10, and a window stays at 1,0 in both modes.
    const Fall faelle[] = {
        {"WA", false, 1.10, "1,25"}, {"WA", true, 1.10, "1,1"},  {"DA", true, 1.10, "1,00"},
        {"WA", true, 1.30, "1,25"},  {"WE", true, 0.99, "1,25"}, {"FA", false, 1.10, "1,0"},
        {"FA", true, 1.10, "1,0"},
    };
    for (const Fall& f : faelle) {
        // A single empty row has none above it to copy from, which would outweigh the default
        // under test.
        TFlaechenZeilen z{Huellzeile("", "")};
        TKZWahlParameter p;
        p.bDIN = f.bDIN;
        p.dFlaechenfaktor = f.dEinstellung;
        CBKZChange(z, 0, f.sKZ, true, p);
        EXPECT_EQ(z[0].Text(SpFaktor), f.sFaktor) << f.sKZ << " " << f.bDIN << " " << f.dEinstellung;
    }
}

TEST_F(Huelle, DeductionCodesTickAndCorrectionRowsDescribeThemselves) {
    TFlaechenZeilen z{Huellzeile("WA", "10", "S"), Huellzeile("", "")};
    CBKZChange(z, 1, "FA", true, Ohne());
    EXPECT_TRUE(z[1].Haken(SpAbziehen));
    // The tick and the mark text are separate cells of the row and are set together.
    EXPECT_EQ(z[1].Text(SpAbziehen), " -");
    EXPECT_EQ(z[1].Text(SpFaktor), "1,0");
    EXPECT_EQ(z[1].Text(SpFX), "1");
    EXPECT_EQ(z[1].Text(SpGrenztAn), "Außenluft");

    z.append(Huellzeile("", ""));
    CBKZChange(z, 2, "KR", true, Ohne());
    EXPECT_EQ(z[2].Text(SpBezeichnung),
              "Korrekturzeile - eingetragene Fläche wird an vorherigem Bauteil abgezogen");
    EXPECT_EQ(z[2].Text(SpGrenztAn), "");
    EXPECT_EQ(z[2].Text(SpHR), "S"); // KR takes the orientation from above

    z.append(Huellzeile("", ""));
    CBKZChange(z, 3, "DA", true, Ohne());
    EXPECT_EQ(z[3].Text(SpHR), ""); // a roof has none
    z.append(Huellzeile("", ""));
    // The hint is only a flag in the result; showing it is left to the caller.
    EXPECT_TRUE(CBKZChange(z, 4, "FG", true, Ohne()).bGaubenHinweis);
}

TEST_F(Huelle, BoxAndNicheTakeTheirSizeFromTheWindowAbove) {
    struct Fall {
        const char* sKZ;
        int iAbstand; // rows below the window
        const char* sBrutto;
    };
    // The box gets a tenth of the window's area, 1,6 to 0,16. The niche gets half: 1,55 gives
    // 0,775, shown as 0,8. The window is looked for at most two rows up, so that a niche still
    // finds it past a box; at three rows nothing is taken.
    const Fall faelle[] = {{"RO", 1, "0,16"}, {"HK", 1, "0,8"}, {"HK", 2, "0,8"}, {"RO", 3, ""}};
    for (const Fall& f : faelle) {
        TFlaechenZeile fenster = Huellzeile("FA", "1,6", "W", true, "AB");
        fenster.Text(SpNeigung) = "90";
        if (QString::fromUtf8(f.sKZ) == "HK")
            fenster.Text(SpBrutto) = "1,55";
        TFlaechenZeilen z{fenster};
        for (int i = 0; i < f.iAbstand; ++i)
            z.append(Huellzeile("", ""));
        const int r = f.iAbstand;
        const TKZWahlErgebnis e = CBKZChange(z, r, f.sKZ, true, Ohne());
        SCOPED_TRACE(std::string(f.sKZ) + " " + std::to_string(f.iAbstand));
        EXPECT_EQ(z[r].Text(SpBrutto), f.sBrutto);
        // The request to recalculate is raised exactly when a window was found.
        EXPECT_EQ(e.bNeuBerechnenDreimal, f.iAbstand <= 2);
        if (f.iAbstand <= 2) {
            EXPECT_EQ(z[r].Text(SpArt), "AB");
            EXPECT_EQ(z[r].Text(SpHR), "W");
            EXPECT_EQ(z[r].Text(SpNeigung), "90");
        }
    }
    // The first row has no window above.
    TFlaechenZeilen erste{Huellzeile("", "")};
    EXPECT_FALSE(CBKZChange(erste, 0, "RO", true, Ohne()).bNeuBerechnenDreimal);
    EXPECT_EQ(erste[0].Text(SpBrutto), "");
}

TEST_F(Huelle, AdjacencyChangeSwitchesWallAndFloorCodes) {
    struct Fall {
        const char* sKZ;
        const char* sGrenztAn;
        const char* sNeu;
    };
    // The adjacency picks the variant of the wall: Erdreich gives WE, unbeheizt or teilbeheizt
    // gives WN, Außenluft gives WA. The KN and KE codes switch between each other in the same way.
    // A roof keeps its code, as does a wall towards the attic.
    const Fall faelle[] = {
        {"WA", "Erdreich", "WE"},    {"WE", "unbeheizt", "WN"}, {"WN", "Außenluft", "WA"},
        {"WD", "teilbeheizt", "WN"}, {"DA", "Erdreich", "DA"},  {"KN", "Erdreich", "KE"},
        {"KE", "unbeheizt", "KN"},   {"KE", "Erdreich", "KE"},  {"WA", "unbeh. Dachboden", "WA"}};
    for (const Fall& f : faelle) {
        TFlaechenZeilen z{Huellzeile(f.sKZ, "10", "S")};
        // A real description marks the row as having a component, so only the code and adjacency
        // are at stake and no prefill steps in.
        z[0].Text(SpBezeichnung) = "gewählt";
        // The callback answers the attic question with the factor it is offered.
        CBGAChange(z, 0, QString::fromUtf8(f.sGrenztAn), Ohne(), [](double d) { return d; });
        EXPECT_EQ(z[0].KZ(), f.sNeu) << f.sKZ << " " << f.sGrenztAn;
        EXPECT_EQ(z[0].Text(SpGrenztAn), QString::fromUtf8(f.sGrenztAn));
    }
}

TEST_F(Huelle, AtticQuestionPreselectsTheRowsFactor) {
    // 0.65 and 1.0 come back unchanged, while 0.5 and 0 are replaced by 0.9.
    EXPECT_EQ(FxVorauswahl(0.5), 0.9);
    EXPECT_EQ(FxVorauswahl(0.65), 0.65);
    EXPECT_EQ(FxVorauswahl(1.0), 1.0);
    EXPECT_EQ(FxVorauswahl(0), 0.9);
    TFlaechenZeilen z{Huellzeile("DN", "20")};
    z[0].Text(SpFX) = "0,5";
    z[0].Text(SpBezeichnung) = "gewählt";
    // Starts at a value the question never offers, so the 0.9 below proves that the callback ran.
    double dGefragt = 0;
    CBGAChange(z, 0, "unbeh. Dachboden", Ohne(), [&](double d) {
        dGefragt = d;
        return 0.65;
    });
    EXPECT_EQ(dGefragt, 0.9);
    EXPECT_EQ(z[0].Text(SpFX), "0,65");
}

TEST_F(Huelle, RowWithoutComponentTakesTheDefaultsOfItsNewCode) {
    TFlaechenZeile g = Huellzeile("WA", "10", "S");
    // The placeholder text is what marks a row as still without a component.
    g.Text(SpBezeichnung) = "Hier klicken um für Wand den U-Wert zu wählen...";
    g.Text(SpGrenztAn) = "bitte wählen";
    TFlaechenZeilen z{g};
    CBGAChange(z, 0, "Erdreich", Ohne());
    EXPECT_EQ(z[0].KZ(), "WE");
    EXPECT_EQ(z[0].Text(SpGrenztAn), "Erdreich"); // not reset to the code's default
    // The factor belongs to WE, not WA: the code is switched first and the defaults are looked up
    // afterwards.
    EXPECT_EQ(z[0].Text(SpFX), "0,3");
    EXPECT_EQ(z[0].Text(SpKZAlt), "WE");

    // The factor answered for an attic survives the code's defaults.
    TFlaechenZeile d = Huellzeile("DN", "20");
    d.Text(SpBezeichnung) = "Hier klicken um für Decke den U-Wert zu wählen...";
    TFlaechenZeilen dz{d};
    CBGAChange(dz, 0, "unbeh. Dachboden", Ohne(), [](double) { return 0.65; });
    EXPECT_EQ(dz[0].Text(SpFX), "0,65"); // not the code's "1"
    // Shows that the code's defaults did run, so the kept 0,65 above is no accident of a skipped
    // step.
    EXPECT_EQ(dz[0].Text(SpFaktor), "1,25");
}

TEST_F(Huelle, PrefillFromTheProjectKeepsTheAdjacencyJustChosen) {
    // A generated row without a component takes the project's newest stored row of its code, but
    // the adjacency stays the planner's, whatever the stored row had.
    struct Fall {
        const char* sKZ;
        const char* sGewaehlt;
        const char* sGespeichert;
    };
    // The chosen and the stored adjacency differ in each case, so a stored value that slipped
    // through would be noticed.
    const Fall faelle[] = {{"WN", "beheizt", "unbeheizt"},
                           {"DN", "beheizt", "unbeh. Dachboden"},
                           {"DN", "unbeh. Dachboden", "beheizt"},
                           {"WA", "Außenluft", "Erdreich"}};
    for (const Fall& f : faelle) {
        TFlaechenZeile g = Huellzeile(f.sKZ, "10", "S");
        g.Text(SpBezeichnung) = "Hier klicken um für das Bauteil den U-Wert zu wählen...";
        g.Text(SpGrenztAn) = "bitte wählen";
        TFlaechenZeilen z{g};
        TKZWahlParameter p;
        p.fnVorbelegung = [&](const QString&) {
            TQOR_Kor_MastdatZeile d = Gespeichert("0,8", "Innenwand");
            d.sGrenztAn = QString::fromUtf8(f.sGespeichert);
            d.sFX = "0,9";
            return std::optional<TQOR_Kor_MastdatZeile>(d);
        };
        CBGAChange(z, 0, QString::fromUtf8(f.sGewaehlt), p, [](double d) { return d; });
        EXPECT_EQ(z[0].Text(SpGrenztAn), QString::fromUtf8(f.sGewaehlt)) << f.sKZ << " " << f.sGewaehlt;
        // Without this check the adjacency test would also pass if the prefill had not happened at
        // all.
        EXPECT_EQ(z[0].Text(SpBezeichnung), "Innenwand") << "the component is still taken over";
        EXPECT_EQ(z[0].Text(SpUWert), "0,80");
    }
    // A code picked by the planner still takes the stored row's adjacency.
    TFlaechenZeilen z{Huellzeile("", "")};
    TKZWahlParameter p;
    p.fnVorbelegung = [](const QString&) {
        TQOR_Kor_MastdatZeile d = Gespeichert("0,8", "Innenwand");
        d.sGrenztAn = "unbeheizt";
        return std::optional<TQOR_Kor_MastdatZeile>(d);
    };
    // Here the adjacency was not chosen by hand, so there is nothing to protect from the stored
    // row.
    CBKZChange(z, 0, "WN", true, p);
    EXPECT_EQ(z[0].Text(SpGrenztAn), "unbeheizt");
}

TEST_F(Huelle, FactorOfTheCodeExceptForInnerDoors) {
    TFlaechenZeile z = Huellzeile("KE", "10");
    z.Text(SpFx) = "0,9";
    EXPECT_TRUE(FaktorInZeile(z, 0));
    EXPECT_EQ(z.Text(SpFx), "0,5");
    // The result tells whether the cell changed; the second call finds 0,5 already in place and
    // reports nothing.
    EXPECT_FALSE(FaktorInZeile(z, 0));
    TFlaechenZeile tn = Huellzeile("TN", "2");
    tn.Text(SpFx) = "0,8";
    // An inner door keeps the factor it has, here 0,8, and so counts as unchanged.
    EXPECT_FALSE(FaktorInZeile(tn, 0));
    EXPECT_EQ(tn.Text(SpFx), "0,8");
}
