#include "editor/hydraulics/Zentralpumpe.h"

#include "common/TBib.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

TStrangDaten Strang(const char* sID, const char* sName, const char* sVL, const char* sRL, const char* sV,
                    const char* sGew, const char* sOhnePumpe, const char* sSonder = "##NACH##") {
    TStrangDaten s;
    s.sHKID = QString::fromUtf8(sID);
    s.sHKName = QString::fromUtf8(sName);
    s.sBerechnRaumHeizL = QStringLiteral("4,567");
    s.sGewVorlaufTemp = QString::fromUtf8(sVL);
    s.sRuecklaufTemp = QString::fromUtf8(sRL);
    s.sVolStrom = QString::fromUtf8(sV);
    s.sFoerderhPumpeErf = QString::fromUtf8(sGew); // without own pump the head chosen is the one needed
    s.sFoerderhPumpeGew = QString::fromUtf8(sGew);
    s.sOhnePumpe = QString::fromUtf8(sOhnePumpe);
    s.sSonderEinbauten = QString::fromUtf8(sSonder);
    s.sHinweise = QStringLiteral("nein");
    return s;
}

// Recalculating a branch at a higher flow temperature raises its return temperature by 5 K and
// lowers its flow by 50 l/h; a minimum head makes its chosen head the larger of it and the head
// the branch needs.
class FakeRechner : public IStrangRechner {
public:
    std::vector<TStrangDaten> straenge;
    QStringList slAufrufe;
    QString sFehlschlag;      // the branch whose recalculation fails
    QString sBleibtUngueltig; // the branch whose recalculation is no result

    bool BerechneMitVorlauf(const QString& sHKID, double dVorlaufC) override {
        slAufrufe << QStringLiteral("VL ") + sHKID + QLatin1Char(' ') + TBib::FloatToStr(dVorlaufC);
        TStrangDaten& s = finde(sHKID);
        s.bVorlaufUngueltig = sHKID == sBleibtUngueltig;
        s.sGewVorlaufTemp = TBib::FloatToStr(dVorlaufC);
        s.sRuecklaufTemp = TBib::FloatToStr(TBib::Text2Zahl(s.sRuecklaufTemp) + 5);
        s.sVolStrom = TBib::FloatToStr(TBib::Text2Zahl(s.sVolStrom) - 50);
        return sHKID != sFehlschlag;
    }
    bool BerechneMitPMin(const QString& sHKID, double dPMinMbar) override {
        slAufrufe << QStringLiteral("PMin ") + sHKID + QLatin1Char(' ') + TBib::FloatToStr(dPMinMbar);
        TStrangDaten& s = finde(sHKID);
        s.sFoerderhPumpeGew = TBib::FloatToStr(std::max(dPMinMbar, TBib::Text2Zahl(s.sFoerderhPumpeErf)));
        return sHKID != sFehlschlag;
    }
    std::vector<TStrangDaten> LadeStraenge() override { return straenge; }

private:
    TStrangDaten& finde(const QString& sHKID) {
        for (TStrangDaten& s : straenge)
            if (s.sHKID == sHKID)
                return s;
        throw std::runtime_error("unknown branch");
    }
};

TVerteilleitung Leitung() {
    TVerteilleitung l;
    l.sLaengeZul = QStringLiteral("40");
    l.sRohrDimZul = QStringLiteral("28 x 1,5");
    l.sInnenDZul = QStringLiteral("25");
    l.sZuschlag = QStringLiteral("50");
    return l;
}

// Five branches by name; two share the name "C Altbau". H2 has a mixer ("M"), H4 its own pump
// ("P", with the highest head of all, which must not size the central pump).
TEST(Zentralpumpe, BalancesFlowTemperatureMixerFlowAndHead) {
    DeutscheFormate formate;
    FakeRechner f;
    f.straenge = {Strang("H1", "A Heizkörper", "60", "45", "500", "150", "x"),
                  Strang("H2", "B Fußboden", "40", "32", "800", "200", "", "##NACH##3-Wege-Mischer, "),
                  Strang("H3", "C Altbau", "70", "55", "300", "120", "x"),
                  Strang("H5", "C Altbau", "50", "40", "100", "100", "x"),
                  Strang("H4", "D Eigen", "55", "40", "200", "400", "")};
    const TZPAbgleich r = GleicheZentralpumpeAb(f, Leitung());
    ASSERT_TRUE(r.bAbgeschlossen);
    EXPECT_EQ(r.iSpalteVorlaufMax, 2);
    EXPECT_DOUBLE_EQ(r.dVorlaufMaxC, 70);
    // Each branch once, by its identifier; the mixer branch is not recalculated.
    EXPECT_EQ(f.slAufrufe,
              (QStringList{QStringLiteral("VL H1 70"), QStringLiteral("VL H5 70"), QStringLiteral("VL H4 70"),
                           QStringLiteral("PMin H3 150"), QStringLiteral("PMin H5 150")}));
    EXPECT_EQ(r.slVorlaufAngehoben,
              (QStringList{QStringLiteral("H1"), QStringLiteral("H5"), QStringLiteral("H4")}));
    EXPECT_EQ(r.slPMinAngehoben, (QStringList{QStringLiteral("H3"), QStringLiteral("H5")}));
    // Mixer: 800 × (40 − 32) / (70 − 32) = 168,42 → 168 l/h.
    ASSERT_EQ(r.volumenstromKorrektur.size(), 1u);
    EXPECT_DOUBLE_EQ(r.volumenstromKorrektur.at(QStringLiteral("H2")), 168);
    // H_max from the centrally fed branches only (150 of H1, not 400 of the "P" branch H4).
    EXPECT_DOUBLE_EQ(r.dHMaxMbar, 150);
    // Σ V = 450 + 168 + 300 + 50 + 150 = 1118; Σ V·tR = 53376 → 47,7 → 48 °C.
    EXPECT_DOUBLE_EQ(r.dVolStromLh, 1118);
    EXPECT_DOUBLE_EQ(r.dRuecklaufC, 48);
    // 25 mm, 40 m, 1118 kg/h at 70 °C (IAPWS-IF97 row; computed independently: Re 39195,
    // 177.15 Pa/m): 177 Pa/m, 71 mbar; surcharge 50 %.
    EXPECT_DOUBLE_EQ(r.dRohrWiderPaM, 177);
    EXPECT_TRUE(r.bRohrWidRot);
    EXPECT_DOUBLE_EQ(r.dZuschlagMbar, 35.5);
    EXPECT_DOUBLE_EQ(r.dDruckVZulMbar, 106.5);
    EXPECT_DOUBLE_EQ(r.dDiffDruckZentralMbar, 256.5);
    EXPECT_EQ(r.zentral.sVLTemp, QStringLiteral("70"));
    EXPECT_EQ(r.zentral.sRLTemp, QStringLiteral("48"));
    EXPECT_EQ(r.zentral.sVolStr, QStringLiteral("1118"));
    EXPECT_EQ(r.zentral.sDiffDruck, QStringLiteral("256,5"));
    EXPECT_EQ(r.zentral.sZuschlWert, QStringLiteral("35,5"));
    EXPECT_EQ(r.zentral.sRohrWider, QStringLiteral("177"));
    EXPECT_EQ(r.zentral.sDruckVZul, QStringLiteral("106,5"));
    EXPECT_EQ(r.zentral.sRohrDimZul, QStringLiteral("28 x 1,5"));
    EXPECT_EQ(r.zentral.sRohrInDZul, QStringLiteral("25"));
    EXPECT_EQ(r.zentral.sLaengeZul, QStringLiteral("40"));
    EXPECT_EQ(r.zentral.sZuschlProz, QStringLiteral("50"));
}

TEST(Zentralpumpe, TheCentralPumpIsSizedByWhatTheBranchesNeedNotByAnEarlierBalancing) {
    DeutscheFormate formate;
    FakeRechner f;
    // An earlier balancing gave both centrally fed branches 180 mbar; now they need 150 and 120.
    f.straenge = {Strang("H1", "A", "70", "50", "300", "180", "x"),
                  Strang("H3", "B", "70", "50", "200", "180", "x")};
    f.straenge[0].sFoerderhPumpeErf = QStringLiteral("150");
    f.straenge[1].sFoerderhPumpeErf = QStringLiteral("120");
    const TZPAbgleich r = GleicheZentralpumpeAb(f, Leitung());
    ASSERT_TRUE(r.bAbgeschlossen);
    EXPECT_DOUBLE_EQ(r.dHMaxMbar, 150);
    // Both get the central pump's new pressure, the one that needs it as well.
    EXPECT_EQ(f.slAufrufe, (QStringList{QStringLiteral("PMin H1 150"), QStringLiteral("PMin H3 150")}));
    for (const TStrangDaten& s : r.straenge)
        EXPECT_EQ(s.sFoerderhPumpeGew, QStringLiteral("150")) << qPrintable(s.sHKID);
}

TEST(Zentralpumpe, WithoutFlowTemperatureNothingChanges) {
    FakeRechner f;
    f.straenge = {Strang("H1", "A", "", "45", "500", "150", "x"),
                  Strang("H2", "B", "0", "45", "500", "150", "x")};
    const TZPAbgleich r = GleicheZentralpumpeAb(f, Leitung());
    EXPECT_FALSE(r.bAbgeschlossen);
    EXPECT_TRUE(f.slAufrufe.isEmpty());
    EXPECT_EQ(r.iSpalteVorlaufMax, -1);
}

TEST(Zentralpumpe, AFailedRecalculationEndsTheBalancingUnfinished) {
    FakeRechner f;
    f.straenge = {Strang("H1", "A", "60", "45", "500", "150", "x"),
                  Strang("H2", "B", "50", "40", "500", "150", "x"),
                  Strang("H3", "C", "70", "55", "300", "120", "x")};
    f.sFehlschlag = QStringLiteral("H1");
    const TZPAbgleich r = GleicheZentralpumpeAb(f, Leitung());
    EXPECT_FALSE(r.bAbgeschlossen);
    EXPECT_EQ(r.sAbbruchHKID, QStringLiteral("H1"));
    // H2 is not touched after H1 failed, and nothing central was computed.
    EXPECT_EQ(f.slAufrufe, QStringList{QStringLiteral("VL H1 70")});
    EXPECT_TRUE(r.zentral.sDiffDruck.isEmpty());
}

// A branch whose stored run is no result (no valid flow temperature, or no flow at all) never sizes
// the central pump: whatever its temperature or fittings, the balancing refuses before anything is
// recalculated and names each such branch with its own reason. A branch with a result whose
// recalculation at t_max has none ends the balancing unfinished.
TEST(Zentralpumpe, ABranchWhoseRunIsNoResultRefusesTheBalancingBeforeAnythingChanges) {
    DeutscheFormate formate;
    const QString sKeller = QStringLiteral("F Keller");
    struct Fall {
        const char* sWas;
        const char* sVorlauf;  // the branch's stored flow temperature
        const char* sSonder;   // its fittings
        bool bUngueltig;       // its stored run is no result
        bool bOhneDurchfluss;  // … and gave no flow
        bool bBleibtUngueltig; // its recalculation at t_max is no result
        QStringList slVerweigert, slOhneDurchfluss, slAufrufe;
        QString sAbbruch;
    };
    const QString sVL = QStringLiteral("VL F 70");
    const Fall faelle[] = {
        {"failed, a search up to 90 °C", "90", "##NACH##", true, false, false, {sKeller}, {}, {}, {}},
        {"failed, as high as the plant", "70", "##NACH##", true, false, false, {sKeller}, {}, {}, {}},
        {"failed, below the plant", "60", "##NACH##", true, false, false, {sKeller}, {}, {}, {}},
        {"failed, a mixer branch", "55", "##NACH##3-Wege-Mischer, ", true, false, false, {sKeller}, {}, {}, {}},
        {"no flow, below the plant", "67", "##NACH##", true, true, false, {sKeller}, {sKeller}, {}, {}},
        {"no flow, above the plant", "75", "##NACH##", true, true, false, {sKeller}, {sKeller}, {}, {}},
        {"a result, none at 70 °C", "60", "##NACH##", false, false, true, {}, {}, {sVL}, QStringLiteral("F")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sWas);
        FakeRechner f;
        f.straenge = {Strang("H1", "A Nord", "70", "50", "300", "150", "x"),
                      Strang("F", "F Keller", fall.sVorlauf, fall.bOhneDurchfluss ? "" : "45",
                             fall.bOhneDurchfluss ? "" : "120", "100", "x", fall.sSonder)};
        f.straenge[1].bVorlaufUngueltig = fall.bUngueltig;
        f.straenge[1].bOhneDurchfluss = fall.bOhneDurchfluss;
        f.sBleibtUngueltig = fall.bBleibtUngueltig ? QStringLiteral("F") : QString();
        const TZPAbgleich r = GleicheZentralpumpeAb(f, Leitung());
        EXPECT_FALSE(r.bAbgeschlossen);
        EXPECT_EQ(r.slVorlaufUngueltig, fall.slVerweigert);
        EXPECT_EQ(r.slOhneDurchfluss, fall.slOhneDurchfluss);
        EXPECT_EQ(f.slAufrufe, fall.slAufrufe);
        EXPECT_TRUE(r.zentral.sVLTemp.isEmpty());
        EXPECT_EQ(r.sAbbruchHKID, fall.sAbbruch);
        EXPECT_EQ(r.bAbbruchOhneErgebnis, !fall.sAbbruch.isEmpty());
    }

    // Both kinds, one below and one above the plant: refused, each named with its own reason.
    FakeRechner f;
    f.straenge = {Strang("H1", "A Nord", "70", "50", "300", "150", "x"),
                  Strang("F", "F Keller", "60", "45", "120", "100", "x"),
                  Strang("G", "G Dach", "90", "", "", "100", "x")};
    f.straenge[1].bVorlaufUngueltig = true;
    f.straenge[2].bVorlaufUngueltig = true;
    f.straenge[2].bOhneDurchfluss = true;
    const TZPAbgleich r = GleicheZentralpumpeAb(f, Leitung());
    EXPECT_EQ(r.slVorlaufUngueltig, (QStringList{sKeller, QStringLiteral("G Dach")}));
    EXPECT_EQ(r.slOhneDurchfluss, QStringList{QStringLiteral("G Dach")});
    EXPECT_TRUE(f.slAufrufe.isEmpty());
    EXPECT_EQ(ZPAbgleichVerweigertText(r.slVorlaufUngueltig, r.slOhneDurchfluss),
              QStringLiteral(
                  "Der Heizkreis 'F Keller' hat keine gültige Vorlauftemperatur: Sie konnte nicht ermittelt "
                  "werden oder reicht für seine Heizkörper nicht aus.\nDer Heizkreis 'G Dach' hat kein "
                  "Ergebnis: Seine Berechnung ergab keinen Volumenstrom, der die Raumheizlast seiner Räume "
                  "deckt (siehe „Wichtige Hinweise“ des "
                  "Heizkreises).\n\nDer Abgleich auf die zentrale Pumpe wird nicht ausgeführt: Die zentralen "
                  "Werte der Anlage hingen von Werten ab, die keine Auslegung sind. Bitte berechnen Sie den "
                  "Heizkreis 'F Keller' mit einer gültigen Vorlauftemperatur; erfassen Sie, was dem "
                  "Heizkreis 'G Dach' fehlt (Heizflächen, Raumheizlast), und berechnen Sie ihn erneut."));
    // The scheme: "xx" for every value of their runs, and their names for the line over it.
    const TZPSchema schema = BildeSchema(f.straenge);
    EXPECT_EQ(schema.slVorlaufUngueltig, r.slVorlaufUngueltig);
    EXPECT_EQ(schema.slOhneDurchfluss, r.slOhneDurchfluss);
    for (int z = 9; z <= 15; ++z)
        EXPECT_EQ(schema.straenge[2][std::size_t(z)].sText, QStringLiteral("xx")) << z;
    EXPECT_EQ(schema.straenge[2][1].sText, QStringLiteral("4,57"));
}

// The line over the scheme names each branch without a result with the reason the prints give: no
// valid flow temperature as it always did, no flow as a run without flow.
TEST(Zentralpumpe, TheSchemeNamesEachBranchWithoutAResultWithItsOwnReason) {
    const QString sXX = QStringLiteral(" Die zentralen Werte der Anlage sind keine Auslegungswerte (xx).");
    struct Fall {
        QStringList slNamen, slOhneDurchfluss;
        QString sZeile;
    };
    const Fall faelle[] = {
        {{QStringLiteral("F Keller")},
         {},
         QStringLiteral("Vorlauftemperatur ungültig! Heizkreis 'F Keller': Seine Werte und die zentralen Werte "
                        "der Anlage sind keine Auslegungswerte (xx).")},
        {{QStringLiteral("F Keller"), QStringLiteral("G Dach")},
         {},
         QStringLiteral("Vorlauftemperatur ungültig! Heizkreise 'F Keller', 'G Dach': Ihre Werte und die "
                        "zentralen Werte der Anlage sind keine Auslegungswerte (xx).")},
        {{QStringLiteral("FBH Erdgeschoss")},
         {QStringLiteral("FBH Erdgeschoss")},
         QStringLiteral("Der Heizkreis 'FBH Erdgeschoss' hat kein Ergebnis: Seine Berechnung ergab keinen "
                        "Volumenstrom, der die Raumheizlast seiner Räume deckt (siehe „Wichtige Hinweise“ des "
                        "Heizkreises).") +
             sXX},
        {{QStringLiteral("FBH Erdgeschoss"), QStringLiteral("HK Leer")},
         {QStringLiteral("FBH Erdgeschoss"), QStringLiteral("HK Leer")},
         QStringLiteral("Die Heizkreise 'FBH Erdgeschoss', 'HK Leer' haben kein Ergebnis: Ihre Berechnung ergab "
                        "keinen Volumenstrom, der die Raumheizlast ihrer Räume deckt (siehe „Wichtige Hinweise“ "
                        "der Heizkreise).") +
             sXX},
        {{QStringLiteral("F Keller"), QStringLiteral("HK Leer")},
         {QStringLiteral("HK Leer")},
         QStringLiteral("Vorlauftemperatur ungültig! Heizkreis 'F Keller': Seine Werte und die zentralen Werte "
                        "der Anlage sind keine Auslegungswerte (xx).\nDer Heizkreis 'HK Leer' hat kein "
                        "Ergebnis: Seine Berechnung ergab keinen Volumenstrom, der die Raumheizlast seiner "
                        "Räume deckt (siehe „Wichtige Hinweise“ des "
                        "Heizkreises).")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZPVorlaufUngueltigText(f.slNamen, f.slOhneDurchfluss), f.sZeile);
}

TEST(Zentralpumpe, EqualMaximaAndOnlyMixerOrPumpBranches) {
    DeutscheFormate formate;
    FakeRechner f;
    // Two equal highest temperatures: the leftmost is marked, neither is recalculated. No centrally
    // fed branch: H_max 0, the central pressure is the pipe loss alone; an empty surcharge is 0 %.
    f.straenge = {Strang("H1", "A", "70", "50", "300", "150", ""),
                  Strang("H2", "B", "70", "50", "300", "180", ""),
                  Strang("H3", "C", "50", "72", "200", "100", "x", "3-Wege-Mischer, ##NACH##")};
    TVerteilleitung l = Leitung();
    l.sZuschlag = QString();
    const TZPAbgleich r = GleicheZentralpumpeAb(f, l);
    EXPECT_EQ(r.iSpalteVorlaufMax, 0);
    EXPECT_TRUE(f.slAufrufe.isEmpty());
    // A mixer branch whose return is not below t_max keeps its own flow.
    EXPECT_DOUBLE_EQ(r.volumenstromKorrektur.at(QStringLiteral("H3")), 200);
    EXPECT_DOUBLE_EQ(r.dHMaxMbar, 0);
    EXPECT_DOUBLE_EQ(r.dZuschlagMbar, 0);
    EXPECT_DOUBLE_EQ(r.dDiffDruckZentralMbar, r.dDruckVZulMbar);
}

TEST(Zentralpumpe, SchemePicturesAndMarks) {
    DeutscheFormate formate;
    EXPECT_EQ(MischerVorhanden({{QStringLiteral("Schmutzfänger"), QStringLiteral("vor")},
                                {QStringLiteral("3-Wege-Mischer"), QStringLiteral("nach")},
                                {QStringLiteral("Wärmezähler"), QString()}}),
              QStringLiteral("Schmutzfänger, ##NACH##3-Wege-Mischer, Wärmezähler, "));

    TStrangDaten a =
        Strang("H1", "A", "70", "50,4", "300", "150", "", "Schmutzfänger, ##NACH##Wärmezähler, ");
    a.sFBH = QStringLiteral("x");
    a.sDDRVorh = QStringLiteral("1");
    a.sUebVorh = QStringLiteral("x");
    TStrangDaten b =
        Strang("H2", "B", "60", "45", "300", "150", "x", "##NACH##3-Wege-Mischer, Rückschlagklappe, ");
    b.sBerechnRaumHeizL = QStringLiteral("1,004");
    TZPSchema s = BildeSchema({a, b});
    ASSERT_EQ(s.straenge.size(), 2u);
    EXPECT_FALSE(s.bKeineStraenge);
    const auto& sa = s.straenge[0];
    EXPECT_EQ(sa[0].sText, QStringLiteral("A"));
    EXPECT_EQ(sa[1].sText, QStringLiteral("4,57"));
    EXPECT_EQ(sa[2].bild, TZPBild::FussbH);
    EXPECT_EQ(sa[2].sText, QStringLiteral("FBH"));
    EXPECT_EQ(sa[3].bild, TZPBild::Leit35); // nothing of the six after the regulator
    EXPECT_EQ(sa[4].bild, TZPBild::WMZ);
    EXPECT_EQ(sa[5].bild, TZPBild::USV);    // the last present device wins
    EXPECT_EQ(sa[6].bild, TZPBild::LMSond); // Schmutzfänger before the regulator
    EXPECT_EQ(sa[7].bild, TZPBild::Leit);
    EXPECT_EQ(sa[8].bild, TZPBild::StrangMP);
    EXPECT_EQ(sa[8].sText, QStringLiteral("P"));
    EXPECT_EQ(sa[10].sText, QStringLiteral("50"));
    const auto& sb = s.straenge[1];
    EXPECT_EQ(sb[2].bild, TZPBild::HK);
    EXPECT_EQ(sb[3].bild, TZPBild::LMSond);
    EXPECT_EQ(sb[7].sText, QStringLiteral("M"));
    EXPECT_EQ(sb[7].bild, TZPBild::Mischer3WM);
    EXPECT_EQ(sb[8].bild, TZPBild::StrangOPEnde);
    EXPECT_TRUE(sb[8].sText.isEmpty());
    EXPECT_EQ(s.anlage[0].sText, QStringLiteral(" Anlage"));
    EXPECT_EQ(s.anlage[1].sText, QStringLiteral("5,57"));
    EXPECT_EQ(s.anlage[8].bild, TZPBild::PumpeZOhne); // every branch is "M" or "P"

    b.sSonderEinbauten = QStringLiteral("##NACH##");
    EXPECT_EQ(BildeSchema({a, b}).anlage[8].bild, TZPBild::PumpeZ);
    EXPECT_TRUE(BildeSchema({}).bKeineStraenge);
    EXPECT_EQ(QString::fromUtf8(asZPTitel[16]),
              QStringLiteral(" Volumenstromkorrektur [l/h] \n bezogen auf die Systemtemp."));
}

} // namespace
