/*
 * Runs the valve sizing of a heating circuit against figures worked out by hand, in two passes.
 * The first turns a circuit input and its valve rows into network loss, required and chosen pump
 * head and the pressure left per distance class; the second turns that pressure into a kv value, a
 * presetting and notes for each valve. Small builders supply a valid baseline circuit, rows and
 * catalogue, and each case changes just what it is about, so a wrong figure points at one rule.
 * Hints are gathered in lists that the caller owns and passes in. Expected numbers are the rounded
 * ones, and hint and log texts are compared word for word, so a change of rounding or wording
 * shows up here.
 */
#include "editor/hydraulics/Ventile.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The defaults describe an ordinary Danfoss RA-N in DN 15, which the test catalogue has rows for.
// A case overrides type, maker or connection only when it is about them.
TVentilZeile Zeile(const char* sID, const char* sRaumID, const char* sEntfernung, double dMStr,
                   double dMStr15, const char* sTyp = "RA-N", const char* sHersteller = "Danfoss",
                   const char* sAnschluss = "DN 15") {
    TVentilZeile z;
    z.sID = QString::fromUtf8(sID);
    z.sRaumID = QString::fromUtf8(sRaumID);
    // The name itself starts with "Raum ", which is why a hint text that puts "im Raum" before the
    // name reads "im Raum Raum R3" further down.
    z.sRaumName = QStringLiteral("Raum ") + z.sRaumID;
    z.dMStrKgh = dMStr;
    z.dMStr15Kgh = dMStr15;
    z.sVHersteller = QString::fromUtf8(sHersteller);
    z.sVTyp = QString::fromUtf8(sTyp);
    z.sVAnschluss = QString::fromUtf8(sAnschluss);
    z.sEntfernung = QString::fromUtf8(sEntfernung);
    // At 0.8 the row draws no note about an undersized radiator; the case with 1.25 does. Raising
    // this default would add that note to the expected text of many cases.
    z.dF = 0.8;
    z.sBauart = QStringLiteral("Flachheizkörper");
    return z;
}

// Σ M_str 200 kg/h against Σ M_str15 160 kg/h, longest branch 30 m, RWert 1,0.
TVentilEingabe Eingabe() {
    // Baseline of the first pass: 1.5 × 1.5625 × 30 m = 70.3125 mbar network loss, and 70.3125 /
    // (1 − 0.3) = 100.45 mbar needed. Most cases below repeat these two figures, so a change here
    // moves nearly the whole table.
    TVentilEingabe e;
    e.sHKName = QStringLiteral("HK Nord");
    e.sRaumIDUnguenstig = QStringLiteral("R1");
    e.dMaxLaengeM = 30;
    e.dVorlaufC = 70;
    // Takes effect only from a ratio of 1.2 upwards. With the 1.0 set below, the calculation uses
    // 0.3 instead, which the first three cases pin from both sides of the limit.
    e.dVentilautoritaet = 0.5;
    e.dFVerhaeltnis = 1.0;
    e.dRMaxMbarM = 1.0;
    // Rooms that belong to the circuit. A row whose room is not in this list is left out of the
    // totals and its ID is reported for deletion, so a new test row needs one of these rooms.
    e.slRaumIDs = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};
    e.sRohrWiderLStrPaM = QStringLiteral("0");
    e.dDDRPVerlMbar = 50;
    // Lower bound for the required pressure: a need of 47.14 mbar is still raised to 100, while
    // 140.63 passes and gives 141.
    e.dPMinVorgabeMbar = 100;
    // With "MAN" the pumpenwahl callback is not asked; the test of the pump choice switches to
    // "DB" to have it called.
    e.sPHerkunft = QStringLiteral("MAN");
    // A fixed time, because the log prints it in its heading and the log is compared line by line.
    e.zeit = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    return e;
}

// Both rows have the same ratio of 1.25 between the two flows, lie in rooms of the circuit and use
// an ordinary valve type, so no rule for pressure-independent valves applies.
std::vector<TVentilZeile> Zeilen() {
    return {Zeile("A", "R1", "nah", 120, 96), Zeile("B", "R2", "weit", 80, 64)};
}

// What the first pass gives the circuit; pressures in mbar.
struct Kreiswerte {
    // Rounded to one decimal, but the steps after it use the unrounded loss: 70.3125 / 0.7 gives
    // 100.45, whereas 70.3 / 0.7 would give 100.43.
    double dDPNetz = 0;       // network
    double dRWert = 0;        // ratio of the mass flows, squared
    double dDiffDruck = 0;    // pressure the circuit needs
    // The larger of the rounded need and the preset minimum, and a manual regulator value above
    // both raises it further. It is a whole number: 140.63 becomes 141.
    double dDiffDruckMin = 0; // at least
    double dHErf = 0;         // pump head required
    double dHGew = 0;         // pump head chosen
    // Pressure that the valves are worked out from. It is the larger of need and minimum, unless a
    // manual regulator or an overflow valve with a lower value holds it down, as in the cases with
    // 80 mbar.
    double dDPSystem = 0;
    // What is left of dDPSystem after the fittings behind the regulator and a share of the network
    // loss: all of it for far, two thirds for middle, one third for near. In the baseline 100.45 −
    // 70.31, − 46.88 and − 23.44 give 30, 54 and 77.
    double dWeit = 0, dMittel = 0, dNah = 0; // valves by distance class
    // Loss is (flow share in m³/h / kv)² in bar. For 200 kg/h, kv 2.5 at 100 % gives 0.08² =
    // 0.0064 bar = 6.4 mbar, and kv 5 at 50 % gives 0.02² = 0.4 mbar.
    double dVor = 0, dNach = 0;              // fittings before and after the regulator
    double dDDRVon = 0;                      // regulator set value
    double dStrRegKV = 0;                    // kv of the balancing valve
    // The default holds for circuits with ordinary valves; the cases whose rows contain a
    // pressure-independent type expect "111".
    const char* sSpezVeNMF = "010";
};

// One row of the table. The callback receives fresh copies of the baseline input and rows and may
// change either, so cases do not influence one another and can be reordered.
struct Durchgang1Fall {
    const char* sWarum;
    std::function<void(TVentilEingabe&, std::vector<TVentilZeile>&)> aendere;
    Kreiswerte soll;
    QStringList slAnlage;
};

// The ratio is tested at 1.0, 1.19 and 1.2 because the authority switches at 1.2: 70.3125 / 0.7 =
// 100.45 below it, 70.3125 / 0.5 = 140.63 from it on.
TEST(BerechneVentile, NetworkPressureRegulatorsAndPumpHead) {
    const QString sDDRKlein = QStringLiteral("Einstellwert des Differenzdruckreglers zu klein!");
    const QString sUebKlein = QStringLiteral("Ansprechdruck des Überstromventils zu klein!");
    const auto nichts = [](TVentilEingabe&, std::vector<TVentilZeile>&) {};
    const Durchgang1Fall faelle[] = {
        {"r = (200/160)² = 1.5625: dRWert 1.56, dpNetz 70.3; ratio 1.0 uses authority 0.3",
         nichts,
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 100,
          .dDPSystem = 100.45,
          .dWeit = 30,
          .dMittel = 54,
          .dNah = 77},
         {}},
        {"ratio 1.19 still uses 0.3: × 1.4286",
         [](TVentilEingabe& e, auto&) { e.dFVerhaeltnis = 1.19; },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 100,
          .dDPSystem = 100.45,
          .dWeit = 30,
          .dMittel = 54,
          .dNah = 77},
         {}},
        {"ratio 1.2 uses the setting 0,5: × 2",
         [](TVentilEingabe& e, auto&) { e.dFVerhaeltnis = 1.2; },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 140.63,
          .dDiffDruckMin = 141,
          .dHErf = 141,
          .dHGew = 141,
          .dDPSystem = 140.63,
          .dWeit = 70,
          .dMittel = 94,
          .dNah = 117},
         {}},
        {"fittings without a regulator all count after it: 6.4 + 0.4 mbar",
         [](TVentilEingabe& e, auto&) {
             // The third fitting has a kv of 0 and must add nothing, though the loss divides by
             // kv. The other two give 6.8 mbar, which enters before the division by the authority
             // share: (70.3125 + 6.8) / 0.7 = 110.16.
             e.sonderEinbauten = {
                 {2.5, 100, QStringLiteral("vor")}, {5, 50, QStringLiteral("nach")}, {0, 100, {}}};
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 110.16,
          .dDiffDruckMin = 110,
          .dHErf = 110,
          .dHGew = 110,
          .dDPSystem = 110.16,
          .dWeit = 33,
          .dMittel = 56,
          .dNah = 80,
          .dNach = 6.8},
         {}},
        {"with a regulator the 'vor' fitting counts before it; the regulator follows the need, its loss 50 "
         "mbar",
         [](TVentilEingabe& e, auto&) {
             // Only the fitting after the regulator is part of the regulated circuit: (70.3125 +
             // 0.4) / 0.7 = 101.02. The pump has to supply the 6.4 mbar in front and the
             // regulator's 50 mbar on top, about 157 in total.
             e.sonderEinbauten = {{2.5, 100, QStringLiteral("vor")}, {5, 50, QStringLiteral("nach")}};
             e.bDDR = true;
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 101.02,
          .dDiffDruckMin = 101,
          .dHErf = 157,
          .dHGew = 157,
          .dDPSystem = 101.02,
          .dWeit = 30,
          .dMittel = 54,
          .dNah = 77,
          .dVor = 6.4,
          .dNach = 0.4,
          .dDDRVon = 101},
         {}},
        {"manual regulator 150 mbar raises the minimum",
         [](TVentilEingabe& e, auto&) {
             // The set value of 150 replaces the smaller need in both minimum and system pressure,
             // and the pump head becomes 150 + 50. The far valves then have 150 − 70.31, rounded
             // 80 mbar.
             e.bDDR = e.bDDRMan = true;
             e.sDDRVonMbar = QStringLiteral("150");
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 150,
          .dHErf = 200,
          .dHGew = 200,
          .dDPSystem = 150,
          .dWeit = 80,
          .dMittel = 103,
          .dNah = 127,
          .dDDRVon = 150},
         {}},
        {"manual regulator 80 mbar below the need: hint",
         [](TVentilEingabe& e, auto&) {
             // The set value is used although it is too small: the valves are worked out from 80
             // mbar, while the pump head still follows the minimum, 100 + 50 = 150.
             e.bDDR = e.bDDRMan = true;
             e.sDDRVonMbar = QStringLiteral("80");
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 150,
          .dHGew = 150,
          .dDPSystem = 80,
          .dWeit = 10,
          .dMittel = 33,
          .dNah = 57,
          .dDDRVon = 80},
         {sDDRKlein}},
        {"overflow valve responding at 80 mbar: hint, and the circuit gets 80",
         [](TVentilEingabe& e, auto&) {
             // The pump head stays at 100 because the overflow valve limits only what reaches the
             // circuit: 80 − 70.31 leaves 10 mbar for the far valves.
             e.bUebStr = true;
             e.dAnsprDrMbar = 80;
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 100,
          .dDPSystem = 80,
          .dWeit = 10,
          .dMittel = 33,
          .dNah = 57},
         {sUebKlein}},
        {"balancing valve: stage pump gives 150, the valve takes the rest, kv 0,2/√0,04955",
         [](TVentilEingabe& e, auto&) {
             // The first stage that reaches the required 100 is 150. The surplus 150 − 100.45 =
             // 49.55 mbar falls on the balancing valve, so the system pressure keeps the need and
             // does not follow the stage.
             e.bStrReg = true;
             e.pumpe.bStufenpumpe = true;
             e.pumpe.adStufenMbar = {150, 250, 350, 0, 0};
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 150,
          .dDPSystem = 100.45,
          .dWeit = 30,
          .dMittel = 54,
          .dNah = 77,
          .dStrRegKV = 0.9},
         {}},
        {"only pressure-independent valve an Eclipse 300 in the middle: dpNetz × 2/3 + 200",
         [](TVentilEingabe&, std::vector<TVentilZeile>& z) {
             // Equal flows make the ratio 1, so the network takes 1.5 × 30 = 45 mbar. Two thirds
             // of that plus the base of 200 give 230, with no division by the authority share.
             z = {Zeile("A", "R1", "mittel", 50, 50, "Eclipse 300", "Heimeier")};
         },
         {.dDPNetz = 45,
          .dRWert = 1,
          .dDiffDruck = 230,
          .dDiffDruckMin = 230,
          .dHErf = 230,
          .dHGew = 230,
          .dDPSystem = 230,
          .dWeit = 185,
          .dMittel = 200,
          .dNah = 215,
          .sSpezVeNMF = "111"},
         {QStringLiteral("Durchfluss der Heizkörper direkt am Thermostat-Ventil Eclipse 300 einstellen.")}},
        {"a pressure-independent valve other than RA-DV carries 100 kg/h: base 150, farthest class counts",
         [](TVentilEingabe&, std::vector<TVentilZeile>& z) {
             // The farther row sets the share of the network although the other row sets the base:
             // 150 + the full 45 = 195. Taking the class of the AQ row would give 150 + 15.
             z = {Zeile("A", "R1", "weit", 50, 50, "RA-DV"),
                  Zeile("B", "R2", "nah", 100, 100, "AQ", "Oventrop")};
         },
         {.dDPNetz = 45,
          .dRWert = 1,
          .dDiffDruck = 195,
          .dDiffDruckMin = 195,
          .dHErf = 195,
          .dHGew = 195,
          .dDPSystem = 195,
          .dWeit = 150,
          .dMittel = 165,
          .dNah = 180,
          .sSpezVeNMF = "111"},
         {}},
        {"RA-DV alone with a large flow keeps base 100",
         [](TVentilEingabe&, std::vector<TVentilZeile>& z) {
             // The flow exceeds the 100 kg/h that lifts the base to 150 in the case above, so this
             // pins that RA-DV is exempt from that step: 100 + 45 = 145.
             z = {Zeile("A", "R1", "weit", 120, 120, "RA-DV")};
         },
         {.dDPNetz = 45,
          .dRWert = 1,
          .dDiffDruck = 145,
          .dDiffDruckMin = 145,
          .dHErf = 145,
          .dHGew = 145,
          .dDPSystem = 145,
          .dWeit = 100,
          .dMittel = 115,
          .dNah = 130,
          .sSpezVeNMF = "111"},
         {}},
        // Water at 70 °C (IAPWS-IF97; the 60 °C row gave 78 Pa/m, 23 mbar): 200 kg/h in 16 mm over
        // 30 m, computed independently: Re 10956, 74.81 Pa/m, 22.4 mbar.
        {"connection pipe 16 mm: 75 Pa/m, 22 mbar + 50 %",
         [](TVentilEingabe& e, auto&) {
             // The loss is rounded to 22 mbar before the surcharge, giving 33; 22.44 × 1.5 would
             // round to 34. The ratio follows the pipe as well: 75 / 100 × 1.5 = 1.125, shown as
             // 1.13. The need of 33 / 0.7 = 47.14 lies below the preset minimum, so the system
             // works with 100.
             e.bHKAnlAn = true;
             e.sRohrDimLStr = QStringLiteral("18 x 1,0");
             e.sInnenDLStrMm = QStringLiteral("16");
             e.dZuschlagLStrProz = 50;
         },
         {.dDPNetz = 33,
          .dRWert = 1.13,
          .dDiffDruck = 47.14,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 100,
          .dDPSystem = 100,
          .dWeit = 67,
          .dMittel = 78,
          .dNah = 89},
         {}},
        {"connection pipe not described: the gradient setting stays",
         [](TVentilEingabe& e, auto&) {
             // The inner diameter alone is not enough: without the text of the pipe dimension the
             // calculation falls back to the gradient and gives the baseline figures.
             e.bHKAnlAn = true;
             e.sInnenDLStrMm = QStringLiteral("16");
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 100,
          .dDPSystem = 100.45,
          .dWeit = 30,
          .dMittel = 54,
          .dNah = 77},
         {}},
        {"rows of a room that left the circuit are set aside before any total",
         [](TVentilEingabe&, std::vector<TVentilZeile>& z) {
             // The two flows are far apart on purpose: if the row were counted, the ratio would be
             // (1200 / 170)², about 50, and every figure of the case would move.
             z.push_back(Zeile("Z", "R9", "nah", 1000, 10));
         },
         {.dDPNetz = 70.3,
          .dRWert = 1.56,
          .dDiffDruck = 100.45,
          .dDiffDruckMin = 100,
          .dHErf = 100,
          .dHGew = 100,
          .dDPSystem = 100.45,
          .dWeit = 30,
          .dMittel = 54,
          .dNah = 77},
         {}},
    };
    // Input, rows and hint lists are built anew in each round. Hints are appended to the list
    // handed in, so a shared one would carry texts from one case into the next.
    for (const Durchgang1Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        TVentilEingabe e = Eingabe();
        std::vector<TVentilZeile> zeilen = Zeilen();
        f.aendere(e, zeilen);
        THinweisListen hinweise;
        // The empty catalogue is enough for the circuit figures, since they do not depend on
        // presettings.
        const TVentilErgebnis r = BerechneVentile(e, zeilen, {}, hinweise);
        // An assertion rather than an expectation: after an input error the circuit figures mean
        // nothing, and comparing them would only bury the cause.
        ASSERT_TRUE(r.bOk);
        const TVentilKreisErgebnis& k = r.kreis;
        EXPECT_DOUBLE_EQ(k.dDPNetz, f.soll.dDPNetz);
        EXPECT_DOUBLE_EQ(k.dRWert, f.soll.dRWert);
        EXPECT_DOUBLE_EQ(k.dDiffDruck, f.soll.dDiffDruck);
        EXPECT_DOUBLE_EQ(k.dDiffDruckMin, f.soll.dDiffDruckMin);
        EXPECT_DOUBLE_EQ(k.dFoerderhPumpeErf, f.soll.dHErf);
        EXPECT_DOUBLE_EQ(k.dFoerderhPumpeGew, f.soll.dHGew);
        EXPECT_NEAR(k.dDPSystem, f.soll.dDPSystem, 1e-9);
        EXPECT_DOUBLE_EQ(k.dDPVentileWeit, f.soll.dWeit);
        EXPECT_DOUBLE_EQ(k.dDPVentileMittel, f.soll.dMittel);
        EXPECT_DOUBLE_EQ(k.dDPVentileNah, f.soll.dNah);
        EXPECT_DOUBLE_EQ(k.dSonderEBDruckVor, f.soll.dVor);
        EXPECT_DOUBLE_EQ(k.dSonderEBDruckNach, f.soll.dNach);
        EXPECT_DOUBLE_EQ(k.dDDRVon, f.soll.dDDRVon);
        EXPECT_DOUBLE_EQ(k.dStrRegKV, f.soll.dStrRegKV);
        EXPECT_EQ(k.sSpezVeNMF, QString::fromUtf8(f.soll.sSpezVeNMF));
        EXPECT_DOUBLE_EQ(k.dSteil, 1.4); // (70 − 20) / 35
        // These cases have no valve catalogue: the valve pass's hint about it is tested below.
        QStringList slAnlage = hinweise.slHinweiseAnlage;
        // Only the hint that mentions the catalogue is dropped. All others must match exactly, so
        // an unexpected hint in any case still fails.
        slAnlage.removeIf(
            [](const QString& sHinweis) { return sHinweis.contains(QLatin1String("Ventilkatalog")); });
        EXPECT_EQ(slAnlage, f.slAnlage);
    }
}

// Field and log round differently: the ratio 1.5625 is 1.56 in the result but "1,6" in the log,
// and the chosen head is 100 in the result but "100,45" in the log.
TEST(BerechneVentile, TotalsOrphansAndLogOfTheGradientSetting) {
    DeutscheFormate formate;
    std::vector<TVentilZeile> zeilen = Zeilen();
    zeilen.push_back(Zeile("Z", "R9", "nah", 1000, 10));
    THinweisListen hinweise;
    const TVentilErgebnis r = BerechneVentile(Eingabe(), zeilen, {}, hinweise);
    // The row of the foreign room is handed back by ID, so that the caller can delete it, and is
    // missing from the result rows; the others keep their order.
    EXPECT_EQ(r.slZuLoeschendeIDs, QStringList{QStringLiteral("Z")});
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_EQ(r.zeilen[0].sID, QStringLiteral("A"));
    EXPECT_EQ(r.zeilen[1].sID, QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(r.kreis.dVolStrom, 200);
    EXPECT_DOUBLE_EQ(r.kreis.dVolStrom15, 160);
    // Flow in m³/h, 200 kg/h / 1000, and below it the head in metres, 100.45 mbar / 100. The head
    // is taken from the unrounded need, not from the 100 of the required head.
    EXPECT_DOUBLE_EQ(r.kreis.dPumpeVolStromErfM3h, 0.2);
    EXPECT_DOUBLE_EQ(r.kreis.dPumpeFoerderhoeheErfM, 1.0045);
    // The text from the input passes through unchanged as long as no connection pipe is
    // calculated.
    EXPECT_EQ(r.kreis.sRohrWiderLStr, QStringLiteral("0"));
    const QStringList erwartet = {
        QString(56, QLatin1Char('-')),
        QStringLiteral("Qor_Druck_Berechnung.log"),
        QStringLiteral("Druckverhältnisse HK Nord 05.03.2024 14:07:09"),
        QStringLiteral("dRWert = dRMax* pow(m_str_ges/m_str15_ges,2) =  1,6"),
        QStringLiteral("dRMax = 1"),
        QStringLiteral("m_str_ges = 200"),
        QStringLiteral("m_str15_ges = 160"),
        QStringLiteral("dpNetz = 1.5*pow(m_str_ges/m_str15_ges,2)*dMaxLaenge) =  70,3 mbar"),
        QStringLiteral("dMaxLaenge = 30 m"),
        QStringLiteral("Pumpendruck erforderlich= 100,45 mbar"),
        QStringLiteral("Pumpendruck gewählt= 100,45 mbar"),
        QStringLiteral("dpNetz= 70,3 mbar"),
        QStringLiteral("dPVentileWeit= 30 mbar"),
        QStringLiteral("dPVentileMittel= 54 mbar"),
        QStringLiteral("dPVentileNah= 77 mbar"),
    };
    EXPECT_EQ(r.slLog, erwartet);
}

TEST(BerechneVentile, ConnectionPipeGradientAndItsRedMark) {
    DeutscheFormate formate;
    // No surcharge is set here, yet the log is expected to name 50 %, so this test also pins the
    // default.
    TVentilEingabe e = Eingabe();
    e.bHKAnlAn = true;
    e.sRohrDimLStr = QStringLiteral("18 x 1,0");
    e.sInnenDLStrMm = QStringLiteral("16");
    THinweisListen hinweise;
    // Water at 70 °C (IAPWS-IF97), computed independently: 251 kg/h: 110.24 → 110 Pa/m, not red;
    // 252 kg/h: 110.99 → 111 Pa/m, red.
    for (const auto& [dM, sR, bRot] : {std::tuple{251.0, "110", false}, std::tuple{252.0, "111", true}}) {
        // A single row with equal flows makes the circuit flow exactly dM, which puts the two
        // rounds on either side of the limit: 110 Pa/m is still unmarked, 111 is marked.
        const TVentilErgebnis r = BerechneVentile(e, {Zeile("A", "R1", "weit", dM, dM)}, {}, hinweise);
        EXPECT_EQ(r.kreis.sRohrWiderLStr, QString::fromUtf8(sR));
        EXPECT_EQ(r.kreis.bRohrWidRot, bRot);
    }
    // Back to 200 kg/h for the log. The lines are looked up one by one, so their order and any
    // further lines are not fixed here.
    const TVentilErgebnis r = BerechneVentile(e, Zeilen(), {}, hinweise);
    EXPECT_TRUE(r.slLog.contains(QStringLiteral("----->Achtung<------")));
    EXPECT_TRUE(r.slLog.contains(QStringLiteral("Alternative dpNetz-Berechnung...05.03.2024 14:07:09")));
    EXPECT_TRUE(r.slLog.contains(QStringLiteral("DruckVerlustLStrProMeter ohne Zuschlag = 75 Pa/m")));
    EXPECT_TRUE(r.slLog.contains(QStringLiteral("Zuschlag = 50%")));
    EXPECT_TRUE(r.slLog.contains(QStringLiteral("Druckverlust des Rohrnetzes = 33 mbar")));
    EXPECT_TRUE(r.slLog.contains(QStringLiteral(
        "dRWert inkl. Zuschlag = (dDruckVerlustLStrProMeter/100) * (100+dZuschlag)/100 =  1,13")));
}

TEST(IstDruckunabhVentil, FixedTypesAndTheTypesOfTheFlowCatalogue) {
    // Stands for the types found in the flow catalogue. Only "DV generisch" depends on it; the
    // fixed types are recognised with an empty set too, and the comparison is case-sensitive, as
    // "ra-dv" shows.
    const QSet<QString> dvTypen{QStringLiteral("DV generisch")};
    const struct {
        const char* sTyp;
        bool bOhneKatalog;
        bool bMitKatalog;
    } faelle[] = {
        {"RA-DV", true, true},         {"Eclipse", true, true},
        {"Eclipse 300", true, true},   {"AQ", true, true},
        {"V7K-L", true, true},         {"Kombi-TRV", true, true},
        {"DV generisch", false, true}, {"TV generisch", false, false},
        {"ra-dv", false, false},       {"", false, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IstDruckunabhVentil(QString::fromUtf8(f.sTyp), {}), f.bOhneKatalog) << f.sTyp;
        EXPECT_EQ(IstDruckunabhVentil(QString::fromUtf8(f.sTyp), dvTypen), f.bMitKatalog) << f.sTyp;
    }
}

// bOhneP means there is no pump of its own; then stages are ignored. Heads are in mbar.
struct PumpenFall {
    bool bStufen;
    bool bOhneP;
    double dPMin;
    double dHErf;
    double dHGew;
};

TEST(ErmittleFoerderhoeheGew, StagesMinimumAndNoOwnPump) {
    // For 260 the stages 150, 250, 350 give 350; without an own pump the same requirement stays
    // 260. Stepless pumps take the larger of minimum and requirement and are not capped at their
    // maximum: 500 stays 500.
    const PumpenFall faelle[] = {
        {true, false, 0, 260, 350},    // first stage at least as high
        {true, false, 0, 250, 250},    // equality counts
        {true, false, 0, 400, 400},    // no stage high enough: the requirement
        {true, true, 0, 260, 260},     // no own pump
        {false, false, 200, 150, 200}, // stepless: its minimum
        {false, false, 200, 500, 500}, // above EdPMax (300) too
        {false, true, 200, 150, 200},  // no own pump: the central pressure the balancing stored
        {false, true, 200, 250, 250},
    };
    for (const PumpenFall& f : faelle) {
        TPumpenDaten p;
        p.bStufenpumpe = f.bStufen;
        p.bOhnePumpe = f.bOhneP;
        // Unused stages are 0 and cannot be chosen for a positive requirement. The stages are
        // filled in the stepless cases too, which shows that bStufenpumpe alone decides whether
        // they count.
        p.adStufenMbar = {150, 250, 350, 0, 0};
        p.dPMinMbar = f.dPMin;
        p.dPMaxMbar = 300;
        EXPECT_DOUBLE_EQ(ErmittleFoerderhoeheGew(f.dHErf, p), f.dHGew) << f.dHErf;
    }
}

TEST(BerechneVentile, PumpChoiceRunsBetweenRequiredAndChosenHead) {
    TVentilEingabe e = Eingabe();
    double dVolStrom = 0, dHoehe = 0;
    // Records what it is asked with and answers with a pump whose single stage of 250 differs from
    // the required 100, so the chosen head proves that the answer was used.
    e.pumpenwahl = [&](double dV, double dH) {
        dVolStrom = dV;
        dHoehe = dH;
        TPumpenDaten p;
        p.bStufenpumpe = true;
        p.adStufenMbar = {250, 0, 0, 0, 0};
        return p;
    };
    THinweisListen hinweise;
    // Must run before the switch to "DB": the recorded flow is still 0 only because the callback
    // has not been called yet.
    EXPECT_DOUBLE_EQ(BerechneVentile(e, Zeilen(), {}, hinweise).kreis.dFoerderhPumpeGew,
                     100); // "MAN": not asked
    EXPECT_EQ(dVolStrom, 0);
    e.sPHerkunft = QStringLiteral("DB");
    EXPECT_DOUBLE_EQ(BerechneVentile(e, Zeilen(), {}, hinweise).kreis.dFoerderhPumpeGew, 250);
    // The callback gets m³/h and metres, not kg/h and mbar: 200 kg/h as 0.2 and 100.45 mbar as
    // 1.0045.
    EXPECT_DOUBLE_EQ(dVolStrom, 0.2);
    EXPECT_DOUBLE_EQ(dHoehe, 1.0045);
}

TEST(BerechneVentile, ManualRegulatorWithoutSetValueIsAnInputError) {
    TVentilEingabe e = Eingabe();
    e.bDDR = e.bDDRMan = true;
    // Blanks count as no value, otherwise the text would have to be read as a number and could
    // pass for 0.
    e.sDDRVonMbar = QStringLiteral("  ");
    const QString sFehler = QStringLiteral(
        "Bitte den Einstellwert des Differenzdruckreglers unter 'Anlagenkomponenten' erfassen!");
    EXPECT_EQ(PruefeDifferenzdruckregler(e), sFehler);
    THinweisListen hinweise;
    // The full calculation stops with the same message as the check on its own. It returns no rows
    // and adds no hints, so a caller has to look at bOk before using the result.
    const TVentilErgebnis r = BerechneVentile(e, Zeilen(), {}, hinweise);
    EXPECT_FALSE(r.bOk);
    EXPECT_EQ(r.sFehler, sFehler);
    EXPECT_TRUE(r.zeilen.empty());
    EXPECT_TRUE(hinweise.slHinweiseAnlage.isEmpty());

    e.sDDRVonMbar = QStringLiteral("0"); // a value, even 0, is the planner's choice
    EXPECT_TRUE(PruefeDifferenzdruckregler(e).isEmpty());
    e.sDDRVonMbar.clear();
    e.bDDRMan = false; // the regulator follows the need: no value required
    EXPECT_TRUE(PruefeDifferenzdruckregler(e).isEmpty());
}

// ---- Pass 2 ---------------------------------------------------------------------------------------

TKvVeZeile Kv(const char* sT, std::array<double, 10> adKv, const char* sXp = "1", const char* sA = "DN 15") {
    // The members are filled by position: maker, connection, type, Xp and then the ten kv values.
    // A new member in between would shift them.
    return {QStringLiteral("Danfoss"), QString::fromUtf8(sA), QString::fromUtf8(sT), QString::fromUtf8(sXp),
            adKv};
}

// A presetting is the first column whose kv reaches the required one: 0.19 gives "5" in RA-N and,
// since 0.16 is too small, "6" in RA-UN. The tenth column is "N". The second RA-N row, for Xp 2,
// is used when the first ends too early, as with 0.8 against 0.73.
TVentilKatalog Katalog() {
    TVentilKatalog k;
    k.kv = {
        Kv("RA-N", {0.04, 0.07, 0.10, 0.14, 0.19, 0.25, 0.32, 0.40, 0.50, 0.73}),
        Kv("RA-N", {0.05, 0.09, 0.13, 0.18, 0.25, 0.33, 0.42, 0.53, 0.66, 0.95}, "2"),
        Kv("RA-UN", {0.03, 0.06, 0.09, 0.12, 0.16, 0.21, 0.27, 0.34, 0.42, 0.60}),
        Kv("RA-U", {0.02, 0.03, 0.05, 0.08, 0.11, 0.15, 0.20, 0.26, 0.33, 0.45}, "1", ""),
    };
    TDvVeZeile dv{
        QStringLiteral("Danfoss"), QStringLiteral("DN 15"), QStringLiteral("RA-DV"), QStringLiteral("1"), {}};
    // Flows of 30, 60, 90, 120 and so on up to 540 l/h. The first one that reaches the flow names
    // the setting, so 95 l/h gives 4.
    for (int i = 0; i < 18; ++i)
        dv.adDurchflussLh[std::size_t(i)] = 30.0 * (i + 1);
    k.dv = {dv};
    return k;
}

// With both defaults at 0 the valve pressure equals dC in every distance class, so a case can
// state pressure and kv directly.
TVentilDurchgang2 Kreis(double dC, double dNach = 0, double dNetz = 0) {
    TVentilDurchgang2 k;
    k.dDPSystemMbar = dC;
    k.dSonderEBDruckNachMbar = dNach;
    k.dDPNetzMbar = dNetz;
    // An odd value that nothing else produces, so finding it in dDperf proves it was passed on
    // unchanged.
    k.dDiffDruckMbar = 123.45;
    // No default row lies in this room, so the note on the least favourable room appears only in
    // the case that moves its row there.
    k.sRaumIDUnguenstig = QStringLiteral("R0");
    return k;
}

// sVe is the setting of the valve itself, sVeA that of the RA-UN alternative, and "0" there is
// what the pressure-independent types get. bKvFlag is the return value of the second pass.
struct VentilFall {
    const char* sWarum;
    TVentilZeile zeile;
    double dC;
    double dDpv;
    double dKv;
    const char* sVe;
    const char* sVeA;
    const char* sVeText;
    bool bKvFlag;
};

TEST(BerechneVentile, ValvePressureKvPresettingAndNotes) {
    // Both flows are set to the same value, and the far class is the default. The kv is M_str in
    // m³/h over the root of the pressure in bar, rounded to three decimals: 0.05 / √0.1 = 0.158.
    const auto z = [](const char* sTyp, const char* sAnschluss, double dM,
                      const char* sHersteller = "Danfoss", const char* sEntfernung = "weit") {
        return Zeile("X", "R1", sEntfernung, dM, dM, sTyp, sHersteller, sAnschluss);
    };
    TVentilZeile klein = z("RA-N", "DN 15", 60);
    klein.dF = 1.25;
    TVentilZeile wp = z("RA-N", "DN 15", 60);
    wp.sBauart = QStringLiteral("WP-Flach 22");
    TVentilZeile ungenstig = z("RA-N", "DN 15", 60);
    ungenstig.sRaumID = QStringLiteral("R0");
    // Notes are joined in a fixed order and keep their trailing separators, which the comparison
    // includes. The flag is true only where a note says the kv is too large or too small; missing
    // catalogue rows, another maker or a missing connection size leave it false.
    const VentilFall faelle[] = {
        {"kv 0,06/√0,1 = 0.190: setting 5, RA-UN alternative 6", z("RA-N", "DN 15", 60), 100, 100, 0.19, "5",
         "6", "", false},
        {"kv 0,8 beyond Xp 1: N from Xp 2", z("RA-N", "DN 15", 252.98), 100, 100, 0.8, "N", "",
         "Ventil wurde mit 2 K Regeldifferenz gewählt; ", false},
        {"kv 1,0 beyond every setting", z("RA-N", "DN 15", 316.23), 100, 100, 1.0, "", "",
         "kv-Wert zu groß; ", true},
        {"M_str 50 at 100 mbar: kv 0.158", z("RA-N", "DN 15", 50), 100, 100, 0.158, "5", "5", "", false},
        {"M_str 5 at 150 mbar: kv 0.013", z("RA-N", "DN 15", 5), 150, 150, 0.013, "1", "1",
         "kv-Wert zu klein; ", true},
        {"no pressure at the valve", z("RA-N", "DN 15", 60), 0, 0, 0, "", "",
         "kv-Wert zu groß; kv-Wert zu klein; ", true},
        {"other maker: no 'too large' note", z("", "", 60, "Anderer Hersteller"), 100, 100, 0.19, "", "", "",
         false},
        {"built-in RA-U", z("RA-U", ".", 60), 100, 100, 0.19, "7", "", "Einbauventil; ", false},
        {"RA-N with the built-in marker", z("RA-N", ".", 60), 100, 100, 0.19, "", "",
         "Einbauventil; kv-Wert zu groß; ", true},
        // A type the catalogue holds no row of: the cause is named instead of a kv out of range.
        {"connection fitting without catalogue rows", z("Typ VHS", "..", 60), 100, 100, 0.19, "", "",
         "Anschlussarmatur; keine Voreinstellwerte im Ventilkatalog; ", false},
        {"maker and type without catalogue rows", z("VHV8S", "DN 15", 60, "Heimeier"), 100, 100, 0.19, "", "",
         "Einbauventil; keine Voreinstellwerte im Ventilkatalog; ", false},
        {"pressure-independent type without flow rows", z("AQ", "DN 15", 60, "Heimeier"), 100, 100, 0.19, "",
         "0", "keine Voreinstellwerte im Ventilkatalog; ", false},
        {"type with rows, but none for the connection: kv too large", z("RA-N", "DN 20", 60), 100, 100, 0.19,
         "", "", "kv-Wert zu groß; ", true},
        {"no connection size: a room hint instead of 'too large'", z("RA-N", "", 60), 100, 100, 0.19, "", "",
         "", false},
        {"radiator too small (F 1,25)", klein, 100, 100, 0.19, "5", "6",
         "Heizkörper ist für Raumheizlast zu klein; ", false},
        {"flat heat-pump radiator", wp, 100, 100, 0.19, "5", "6", "HK-Norm 45/35/ti [W]; ", false},
        {"thermally least favourable room", ungenstig, 100, 100, 0.19, "5", "6",
         "Thermisch ungünstigste Heizfläche; ", false},
        {"pressure-independent valve by flow: 95 l/h gives 4", z("RA-DV", "DN 15", 95), 100, 100, 0.3, "4",
         "0", "", false},
        {"Eclipse 300 at 120 l/h: class 2, flow set at the thermostat",
         z("Eclipse 300", "DN 15", 120, "Heimeier"), 100, 100, 0.379, "0", "0",
         "Ventil wurde mit 2 K Regeldifferenz gewählt; Durchfluss l/h einstellen; ", false},
        {"Eclipse 300 at 90 l/h: class 1", z("Eclipse 300", "DN 15", 90, "Heimeier"), 100, 100, 0.285, "0",
         "0", "Durchfluss l/h einstellen; ", false},
        {"ordinary valve above 200 mbar", z("RA-N", "DN 15", 100), 250, 250, 0.2, "6", "6",
         "Geräusche am Ventil möglich  ", false},
        {"pressure-independent valve above 200 mbar: no noise note", z("RA-DV", "DN 15", 95), 250, 250, 0.19,
         "4", "0", "", false},
    };
    const TVentilKatalog katalog = Katalog();
    for (const VentilFall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        THinweisListen hinweise;
        std::vector<TVentilZeileErgebnis> erg;
        // The second pass is called directly with a given system pressure, so an error in the
        // first pass cannot disturb these cases.
        const bool bFlag = BerechneVentileDurchgang2(Kreis(f.dC), {f.zeile}, katalog, hinweise, erg);
        ASSERT_EQ(erg.size(), 1u);
        EXPECT_EQ(erg[0].sID, QStringLiteral("X"));
        EXPECT_DOUBLE_EQ(erg[0].dDpv, f.dDpv);
        EXPECT_DOUBLE_EQ(erg[0].dKv, f.dKv);
        EXPECT_EQ(erg[0].sVe, QString::fromUtf8(f.sVe));
        EXPECT_EQ(erg[0].sVeA, QString::fromUtf8(f.sVeA));
        EXPECT_EQ(erg[0].sVeText, QString::fromUtf8(f.sVeText));
        EXPECT_EQ(bFlag, f.bKvFlag);
        EXPECT_EQ(erg[0].dDpSonderEB, 0);
        EXPECT_EQ(erg[0].dDperf, 123.45);
    }
}

// Valves of makers and types the catalogue holds no presetting rows for: one plant hint per
// circuit names each once; no kv hint.
TEST(BerechneVentile, ValvesWithoutCatalogueRowsGetOneHintNamingThem) {
    THinweisListen hinweise;
    std::vector<TVentilZeileErgebnis> erg;
    // Two rows share one maker and type, so the hint has to name that pair once. Row D is a type
    // the catalogue knows and must neither be named nor lose its setting.
    const bool bFlag = BerechneVentileDurchgang2(Kreis(100, 0, 0),
                                                 {Zeile("A", "R1", "weit", 60, 60, "VHV8S", "Heimeier"),
                                                  Zeile("B", "R2", "weit", 60, 60, "VHV8S", "Heimeier"),
                                                  Zeile("C", "R2", "weit", 60, 60, "AV 9", "Oventrop"),
                                                  Zeile("D", "R3", "weit", 60, 60)},
                                                 Katalog(), hinweise, erg);
    // Missing rows are not a kv out of range, so the flag stays false although three of the valves
    // have no setting.
    EXPECT_FALSE(bFlag);
    EXPECT_EQ(
        hinweise.slHinweiseAnlage,
        QStringList{QStringLiteral(
            "Für die Ventile Heimeier VHV8S, Oventrop AV 9 enthält der Ventilkatalog keine "
            "Voreinstellwerte. Bitte ermitteln Sie die Voreinstellung aus dem Datenblatt des Herstellers. "
            "Der erforderliche kv-Wert wird Ihnen in der Ergebnisliste angezeigt.")});
    ASSERT_EQ(erg.size(), 4u);
    EXPECT_EQ(erg[3].sVe, QStringLiteral("5")); // the catalogue's own valve is preset as before
}

TEST(BerechneVentile, DistanceClassesAndCircuitHintsOnce) {
    THinweisListen hinweise;
    // An entry already in the list has to stay in front: the second pass appends and does not
    // clear.
    hinweise.slHinweiseAnlage << QStringLiteral("vorher");
    TVentilDurchgang2 k = Kreis(300, 10, 60);
    k.bKleinerVolumenstrom = true;
    // The first four rows differ only in their distance class. The pairs A1/A2 and E1/E2 would
    // each raise the same hint twice, and K lacks its connection size.
    std::vector<TVentilZeile> zeilen = {
        Zeile("N", "R1", "nah", 100, 100),
        Zeile("M", "R1", "mittel", 100, 100),
        Zeile("W", "R1", "weit", 100, 100),
        Zeile("F", "R1", "fern", 100, 100),
        Zeile("A1", "R2", "weit", 100, 100, "", "Anderer Hersteller", ""),
        Zeile("A2", "R2", "weit", 100, 100, "", "Anderer Hersteller", ""),
        Zeile("E1", "R3", "weit", 100, 100, "Eclipse 300", "Heimeier"),
        Zeile("E2", "R3", "weit", 100, 100, "Eclipse 300", "Heimeier"),
        Zeile("K", "R3", "weit", 100, 100, "RA-N", "Danfoss", ""),
    };
    std::vector<TVentilZeileErgebnis> erg;
    BerechneVentileDurchgang2(k, zeilen, Katalog(), hinweise, erg);
    // The results are read by index below, so there has to be one per input row, in the same
    // order.
    ASSERT_EQ(erg.size(), zeilen.size());
    EXPECT_DOUBLE_EQ(erg[0].dDpv, 270.0); // 300 − 10 − 60/3
    EXPECT_DOUBLE_EQ(erg[1].dDpv, 250.0);
    EXPECT_DOUBLE_EQ(erg[2].dDpv, 230.0);
    EXPECT_DOUBLE_EQ(erg[3].dDpv, 230.0); // "fern" as "weit"
    // All four pressures exceed 200 mbar, so each row carries the noise note, while the circuit
    // gets a single warning for all of them.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(erg[std::size_t(i)].sVeText.endsWith(QStringLiteral("Geräusche am Ventil möglich  ")));
    EXPECT_EQ(hinweise.slHinweiseWarnung,
              QStringList{QStringLiteral("Ventile mit Differenzdruck größer 200 mbar vorhanden!")});
    // The list is compared in order. Rows of 'Anderer Hersteller' have no catalogue rows either,
    // but they get their own hint and not the one that names maker and type.
    EXPECT_EQ(
        hinweise.slHinweiseAnlage,
        QStringList(
            {QStringLiteral("vorher"),
             QStringLiteral("Für eine gute Regelbarkeit sollte der Heizkörper-Volumenstrom von 10 l/h "
                            "nicht unterschritten werden!"),
             QStringLiteral("Bitte ermitteln Sie die Voreinstellung für Ventile 'Anderer Hersteller' aus "
                            "dem Datenblatt des Herstellers. Der erforderliche kv-Wert wird Ihnen in der "
                            "Ergebnisliste angezeigt. Sie sollten die ermittelten Angaben in die "
                            "Ergebnisfelder händisch im Ausdruck eintragen."),
             QStringLiteral("Durchfluss der Heizkörper direkt am Thermostat-Ventil Eclipse 300 "
                            "einstellen.")}));
    // The missing connection size goes to the list for rooms, not to the plant hints, because it
    // has to be put right at one particular radiator.
    EXPECT_EQ(
        hinweise.slHinweiseRaum,
        QStringList{QStringLiteral("Für Danfoss-RA-N-Ventil im Raum Raum R3 wurde kein Ventilanschluss "
                                   "(Nennweite) erfasst. Somit kann kein Einstellwert ausgewiesen werden!")});
}

} // namespace
