/*
 * Checks how floor-heating manifolds are balanced: the lookup of a valve presetting in a catalogue
 * row, the reading of such rows through a database alias, and the full pressure calculation for a
 * heating circuit. Small builders supply one catalogue row, one loop and one set of inputs. The
 * calculation tests pass these to BerechneVerteilerVentile and compare the returned figures, and
 * in most cases the hint lists it fills. The expected numbers belong together: changing a flow, a
 * length, the supply temperature or the kvs in a builder or a test shifts several results at once.
 */
#include "editor/hydraulics/VerteilerKatalog.h"
#include "editor/hydraulics/Verteilerventile.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// Maker and type act as a pair of keys: the manifold and the catalogue row must carry the same two
// texts, or no presetting is found. The database test also reads the shipped row by them.
const QString sBeispiel = QStringLiteral("Beispiel");
const QString sGenerisch = QStringLiteral("Verteilerventil generisch");

// The shipped example curve.
TFBHVeZeile Katalogzeile() {
    // Brace order is maker, type, kvs, then sixteen kv columns. The columns stand for settings in
    // half steps starting at "1", and the last one is "N". That one equals the kvs of 2.5, the
    // valve fully open.
    return {sBeispiel,
            sGenerisch,
            2.5,
            {0.05, 0.065, 0.085, 0.11, 0.143, 0.187, 0.243, 0.316, 0.412, 0.536, 0.697, 0.907, 1.181, 1.537,
             2, 2.5}};
}

// The lookup takes the first column whose kv is not below the required one. For 0.37 the columns
// 0.20 and 0.30 are too small and 0.40 is the third, which gives "2". A value equal to a column,
// such as 0.30, already selects it, and one below the first column still gives "1". An unknown
// type or a kv above the last column gives an empty string.
TEST(Verteilerventil, PresettingIsTheFirstColumnReachingTheKv) {
    TFBHVeZeile z{QStringLiteral("M"),
                  QStringLiteral("T"),
                  0,
                  {0.20, 0.30, 0.40, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7}};
    const std::vector<TFBHVeZeile> k{z};
    const QString m = QStringLiteral("M"), t = QStringLiteral("T");
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, m, t, 0.37), QStringLiteral("2"));
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, m, t, 0.30), QStringLiteral("1.5"));
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, m, t, 0.1), QStringLiteral("1"));
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, m, t, 1.7), QStringLiteral("N"));
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, m, t, 1.71), QString()); // above the "N" column
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, m, QStringLiteral("U"), 0.37), QString());
    // kvs: the row's, the default for a missing row or a kvs of exactly 0.
    EXPECT_DOUBLE_EQ(LeseKV(k, m, t, 2.5), 2.5);
    // The list k holds a copy of z made earlier, so this change does not reach it. The next two
    // checks therefore build a new list from z.
    z.dKvsM3h = 3.1;
    EXPECT_DOUBLE_EQ(LeseKV({z}, m, t, 2.5), 3.1);
    EXPECT_DOUBLE_EQ(LeseKV({z}, m, QStringLiteral("U"), 1.8), 1.8);
}

TEST(Verteilerventil, ReadsTheShippedCatalogueWithBoundMakerAndType) {
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    // The reads below address the database by alias name, so the aliases have to be declared
    // first.
    tmp.declareAliases();
    const QString sAlias = QStringLiteral("qor_main");
    const std::vector<TFBHVeZeile> k = LeseFBHVeZeilen(sAlias, sBeispiel, sGenerisch);
    // ASSERT rather than EXPECT, because k[0] on an empty vector would be undefined behaviour.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_DOUBLE_EQ(k[0].dKvsM3h, 2.5);
    EXPECT_DOUBLE_EQ(k[0].adKvM3h[0], 0.05);
    EXPECT_DOUBLE_EQ(k[0].adKvM3h[15], 2.5);
    // In the shipped row 0.316 is below 0.37 and 0.412 is the ninth column: 1 + 8 × 0.5 gives
    // setting "5".
    EXPECT_EQ(ErmittleVEVerteilerVentil(k, sBeispiel, sGenerisch, 0.37), QStringLiteral("5"));
    // Quote characters in maker or type are part of the compared text. The OR conditions inside
    // them therefore select nothing and the result is empty.
    EXPECT_TRUE(
        LeseFBHVeZeilen(sAlias, QStringLiteral("Beispiel\" OR \"1\"=\"1"), QStringLiteral("x' OR '1'='1"))
            .empty());
    TVerteiler v{QStringLiteral("V1"), 10, 20, sBeispiel, sGenerisch};
    // Two manifolds with the same maker and type need the same row, so it is loaded once and not
    // per manifold.
    EXPECT_EQ(LadeFBHVeKatalog(sAlias, {v, v}).size(), 1u);
}

// Builds a loop from flow m and m15 in kg/h, factor F, pipe length L in m and inner diameter d in
// mm. The room name is derived from the room ID, which is why the warnings name "Raum R2". A loop
// finds its manifold through sVertID, while sVerteiler is the name quoted in messages. An empty
// sVertID means no manifold.
TFBHSchleife Schleife(const char* sID, const char* sRaum, double m, double m15, double F, double L, double d,
                      const char* sVertID = "V1") {
    TFBHSchleife s;
    s.sID = QString::fromUtf8(sID);
    s.sRaumID = QString::fromUtf8(sRaum);
    s.sRaumName = QStringLiteral("Raum ") + s.sRaumID;
    s.sGeschoss = QStringLiteral("EG");
    s.dMStrKgh = m;
    s.dMStr15Kgh = m15;
    s.dF = F;
    s.dRohrlaengeM = L;
    s.dInDurchMm = d;
    s.sVerteiler = QStringLiteral("Verteiler EG");
    s.sVertID = QString::fromUtf8(sVertID);
    return s;
}

// Names R2 as the thermally least favourable room, independent of any pressure figure, and limits
// the circuit to rooms R1 and R2. The worked figures use density and viscosity at 40 °C, so
// another supply temperature would invalidate them.
TVerteilerEingabe Eingabe() {
    TVerteilerEingabe e;
    e.sRaumIDUnguenstig = QStringLiteral("R2");
    e.dVorlaufC = 40;
    e.slRaumIDs = {QStringLiteral("R1"), QStringLiteral("R2")};
    e.sPHerkunft = QStringLiteral("MAN");
    return e;
}

// Two loops at 40 °C (ρ 993,22 kg/m³, ν 6,58e-7 m²/s) on one manifold with a 10 m supply line of
// 20 mm; figures worked by hand from the pipe-friction formulas:
//   supply: 210 kg/h, Re 5682, r 0,3272 mbar/m → 0,3272 × 10 × 1,5 = 4,91 mbar
//   loop 1: 120 kg/h in 12 mm, Re 5412, r 1,4197 mbar/m × 80 m = 113,57 mbar (+ 4,91 = 118,5)
//   loop 2:  90 kg/h in 12 mm, Re 4059, r 0,8793 mbar/m × 100 m = 87,93 mbar
//   manifold valve fully open at loop 1: 0,12² / 2,5² × 1000 = 2,3 mbar; network 120,8 mbar
//   loop 1 valve: 120,8 − 113,6 − 4,91 = 2,3 mbar → kv 2,502 (beyond "N"); loop 2: 28 mbar → kv 0,538 → "6"
TEST(BerechneVerteilerVentile, TwoLoopsOnOneManifold) {
    // The expected strings below use a decimal comma, for example "1,42", so this object stays in
    // scope for the whole test.
    DeutscheFormate formate;
    const std::vector<TFBHSchleife> schleifen{Schleife("A", "R1", 120, 100, 0.9, 80, 12),
                                              Schleife("B", "R2", 90, 80, 1.1, 100, 12),
                                              Schleife("C", "R3", 50, 50, 1, 50, 12)};
    const std::vector<TVerteiler> verteiler{{QStringLiteral("V1"), 10, 20, sBeispiel, sGenerisch}};
    THinweisListen h;
    const TVerteilerErgebnis r =
        BerechneVerteilerVentile(Eingabe(), schleifen, verteiler, {Katalogzeile()}, h);

    // Room R3 is not in the room list of the inputs, so loop C is reported for deletion and adds
    // nothing: the manifold carries 120 + 90 = 210 kg/h, not 260.
    EXPECT_EQ(r.slZuLoeschendeIDs, QStringList{QStringLiteral("C")});
    EXPECT_EQ(r.sRaumIDHydraulisch, QStringLiteral("R1"));
    ASSERT_EQ(r.verteiler.count(QStringLiteral("V1")), 1u);
    EXPECT_DOUBLE_EQ(r.verteiler.at(QStringLiteral("V1")).dMassenstromKgh, 210);
    EXPECT_DOUBLE_EQ(r.verteiler.at(QStringLiteral("V1")).dDpZuleitungMbar, 4.91);

    const TVentilKreisErgebnis& k = r.kreis;
    EXPECT_DOUBLE_EQ(k.dVolStrom, 210);
    // Sum of the second flow of the two remaining loops: 100 + 80.
    EXPECT_DOUBLE_EQ(k.dVolStrom15, 180);
    EXPECT_DOUBLE_EQ(k.dDPNetz, 120.8);
    EXPECT_DOUBLE_EQ(k.dDiffDruck, 120.8);
    // Rounded to the nearest whole mbar, 120.8 to 121, while the network drop above keeps one
    // decimal.
    EXPECT_DOUBLE_EQ(k.dDiffDruckMin, 121);
    EXPECT_DOUBLE_EQ(k.dFoerderhPumpeErf, 121);
    EXPECT_DOUBLE_EQ(k.dFoerderhPumpeGew, 121);
    EXPECT_DOUBLE_EQ(k.dDPSystem, 120.8);
    EXPECT_DOUBLE_EQ(k.dSteil, 0.6);
    EXPECT_DOUBLE_EQ(k.dRWert, 0);
    EXPECT_DOUBLE_EQ(k.dStrRegKV, 0);
    EXPECT_TRUE(k.sSpezVeNMF.isEmpty());
    EXPECT_DOUBLE_EQ(k.dPumpeVolStromErfM3h, 0.21);

    ASSERT_EQ(r.zeilen.size(), 2u);
    const TFBHSchleifeErgebnis& a = r.zeilen[0];
    EXPECT_EQ(a.sVHersteller, sBeispiel);
    EXPECT_EQ(a.sVertTyp, sGenerisch);
    EXPECT_EQ(a.sVAnschluss, QStringLiteral("80"));
    // Friction per metre as text with three significant digits: 1.4197 becomes "1,42", and loop 2
    // with 0.8793 becomes "0,879".
    EXPECT_EQ(a.sEntfernung, QStringLiteral("1,42"));
    EXPECT_DOUBLE_EQ(a.dDpSchleife, 113.6);
    EXPECT_DOUBLE_EQ(a.dDpVert, 4.91);
    EXPECT_DOUBLE_EQ(a.dDperf, 120.8);
    EXPECT_DOUBLE_EQ(a.dDpv, 2.3);
    EXPECT_DOUBLE_EQ(a.dKv, 2.502);
    // The kv of 2.502 is just above the last column of 2.5, so no presetting is given. This is the
    // loop that sets the network pressure, and its valve stays fully open.
    EXPECT_EQ(a.sVeFBH, QString());
    EXPECT_EQ(a.sVeText, QStringLiteral("Hydraulisch ungünstigste Heizfläche; "));
    const TFBHSchleifeErgebnis& b = r.zeilen[1];
    EXPECT_EQ(b.sVAnschluss, QStringLiteral("100"));
    EXPECT_EQ(b.sEntfernung, QStringLiteral("0,879"));
    EXPECT_DOUBLE_EQ(b.dDpSchleife, 87.9);
    // What is left for the valve after pipe and supply line: 120.8 − 87.9 − 4.91 = 27.99, rounded
    // to 28. From that follows kv = 0.09 / √0.028 = 0.538, which is just above the column 0.536
    // and so takes the next one, setting "6".
    EXPECT_DOUBLE_EQ(b.dDpv, 28);
    EXPECT_DOUBLE_EQ(b.dKv, 0.538);
    EXPECT_EQ(b.sVeFBH, QStringLiteral("6"));
    // The first text follows the room named in the inputs, the second appears here with factor 1.1
    // but not for loop 1 with 0.9. Texts are joined in this order, each ending in "; ".
    EXPECT_EQ(
        b.sVeText,
        QStringLiteral("Thermisch ungünstigste Heizfläche; Heizleistung ist für Raumheizlast zu klein; "));
    EXPECT_TRUE(h.slHinweiseWarnung.isEmpty());
    EXPECT_TRUE(h.slHinweiseAnlage.isEmpty());
}

// One table row per pump case: aendere edits a fresh set of inputs, and the remaining fields are
// the expected results. dHErf may be given with decimals, as it is rounded before the comparison.
struct PumpenFall {
    const char* sWarum;
    std::function<void(TVerteilerEingabe&)> aendere;
    double dDiffDruckMin, dHErf;
    QStringList slAnlage, slWarnung;
};

TEST(BerechneVerteilerVentile, MinimumHeadRegulatorAndWarnings) {
    DeutscheFormate formate;
    // Without changes the circuit needs 120.8 mbar, and each case moves away from that. The 250
    // mbar limit is tested on the unrounded head: 250.01 warns although the result is rounded to
    // 250. In the last case 120.8 + 1102.5 = 1223.3 mbar exceeds both the limit for the head and
    // the 100 mbar limit for fittings.
    const PumpenFall faelle[] = {
        {"P-min 250: exactly 250 mbar, no warning",
         [](TVerteilerEingabe& e) { e.dPMinVorgabeMbar = 250; },
         250,
         250,
         {},
         {}},
        {"P-min 250,01: the warning quotes this run's head",
         [](TVerteilerEingabe& e) { e.dPMinVorgabeMbar = 250.01; },
         250,
         250,
         {},
         {QStringLiteral("ACHTUNG dp> 250 mbar! (berechnet wurden 250,01 mbar = 2,50 m)")}},
        {"manual regulator 150 above Δp 120,8: raised, no hint",
         [](TVerteilerEingabe& e) {
             e.bDDR = e.bDDRMan = true;
             e.sDDRVonMbar = QStringLiteral("150");
         },
         150,
         150,
         {},
         {}},
        {"manual regulator 110 below Δp 120,8: hint, Δp stays",
         [](TVerteilerEingabe& e) {
             e.bDDR = e.bDDRMan = true;
             e.sDDRVonMbar = QStringLiteral("110");
         },
         121,
         120.8,
         {QStringLiteral("Einstellwert des Differenzdruckreglers zu klein!")},
         {}},
        {"a fitting 'vor' without regulator counts after it; kvs 0 is skipped",
         [](TVerteilerEingabe& e) {
             e.sonderEinbauten = {{0.2, 100, QStringLiteral("vor")}, {0, 100, QStringLiteral("vor")}};
         },
         // (210 / 0,2)² × 0,001 = 1102,5 mbar after the regulator
         1223,
         1223.3,
         {},
         {QStringLiteral("ACHTUNG dp> 250 mbar! (berechnet wurden 1223,3 mbar = 12,23 m)"),
          QStringLiteral("ACHTUNG dp> 100 mbar bei Sondereinbauten! - kvs-Werte ggf. zu klein")}},
    };
    const std::vector<TFBHSchleife> schleifen{Schleife("A", "R1", 120, 100, 0.9, 80, 12),
                                              Schleife("B", "R2", 90, 80, 1.1, 100, 12)};
    const std::vector<TVerteiler> verteiler{{QStringLiteral("V1"), 10, 20, sBeispiel, sGenerisch}};
    for (const PumpenFall& f : faelle) {
        // Inputs and hint list are created anew in each pass, so no case sees the changes or
        // warnings of the one before.
        TVerteilerEingabe e = Eingabe();
        f.aendere(e);
        THinweisListen h;
        const TVerteilerErgebnis r = BerechneVerteilerVentile(e, schleifen, verteiler, {Katalogzeile()}, h);
        SCOPED_TRACE(f.sWarum);
        EXPECT_DOUBLE_EQ(r.kreis.dDiffDruckMin, f.dDiffDruckMin);
        EXPECT_DOUBLE_EQ(r.kreis.dFoerderhPumpeErf, std::round(f.dHErf));
        EXPECT_EQ(h.slHinweiseAnlage, f.slAnlage);
        EXPECT_EQ(h.slHinweiseWarnung, f.slWarnung);
    }
}

TEST(BerechneVerteilerVentile, MissingDiameterOrKvsGivesAHintInsteadOfADivision) {
    DeutscheFormate formate;
    // Another maker with kvs 0, a supply line without diameter and a loop without diameter.
    const std::vector<TFBHSchleife> schleifen{Schleife("A", "R1", 120, 100, 0.9, 80, 12),
                                              Schleife("B", "R2", 90, 80, 1.1, 100, 0)};
    const std::vector<TVerteiler> verteiler{
        {QStringLiteral("V1"), 10, 0, QStringLiteral("anderer Hersteller"), QString()}};
    TVerteilerEingabe e = Eingabe();
    // With a foreign maker and an empty catalogue the kvs comes from this input text, here zero.
    e.sKVVerteiler = QStringLiteral("0");
    THinweisListen h;
    const TVerteilerErgebnis r = BerechneVerteilerVentile(e, schleifen, verteiler, {}, h);
    EXPECT_DOUBLE_EQ(r.verteiler.at(QStringLiteral("V1")).dDpZuleitungMbar, 0);
    EXPECT_DOUBLE_EQ(r.kreis.dDPNetz, 113.6); // loop 1 alone, no valve drop
    EXPECT_DOUBLE_EQ(r.zeilen[1].dDpSchleife, 0);
    EXPECT_TRUE(r.zeilen[0].sVeFBH.isEmpty()); // another maker: no presetting
    // The comparison covers the order as well: supply line first, then the loop, then the valve.
    EXPECT_EQ(
        h.slHinweiseWarnung,
        (QStringList{
            QStringLiteral("Für den Verteiler Verteiler EG ist kein Innendurchmesser der Zuleitung "
                           "erfasst: der Druckverlust der Zuleitung wurde nicht berechnet."),
            QStringLiteral("Für eine Fußbodenheizfläche im Raum EG: Raum R2 ist kein "
                           "Rohrinnendurchmesser erfasst: ihr Rohrdruckverlust wurde nicht berechnet."),
            QStringLiteral("Der kvs-Wert des Verteilerventils ist 0: sein Druckverlust wurde nicht "
                           "berücksichtigt. Bitte den kvs-Wert unter 'Verteiler KV offen' erfassen.")}));
    // Loop 1 sets the network pressure alone, so its valve is left with 113.6 − 113.6 − 0 = 0
    // mbar. A kv formed by dividing by the root of that drop would be infinite, hence the check
    // for finite values.
    for (const TFBHSchleifeErgebnis& z : r.zeilen) {
        EXPECT_TRUE(std::isfinite(z.dKv));
        EXPECT_TRUE(std::isfinite(z.dDpv));
    }
}

// A zone still referring to the manifold of another circuit (copied or moved in an older version):
// its supply line and valve cannot be counted, and the calculation says so for that zone.
TEST(BerechneVerteilerVentile, AZoneWhoseManifoldIsNotInItsCircuitIsNamed) {
    THinweisListen h;
    BerechneVerteilerVentile(
        Eingabe(), {Schleife("A", "R1", 120, 100, 1, 80, 12, "V9"), Schleife("B", "R2", 90, 80, 1, 80, 12)},
        {{QStringLiteral("V1"), 10, 20, sBeispiel, sGenerisch}}, {Katalogzeile()}, h);
    // Exactly one warning is expected: loop B refers to V1, which is in the circuit, and stays
    // silent. The quoted name comes from the loop itself, since V9 has no manifold entry to take
    // it from.
    EXPECT_EQ(
        h.slHinweiseWarnung,
        QStringList{QStringLiteral(
            "Für eine Fußbodenheizfläche im Raum EG: Raum R1 ist der Verteiler 'Verteiler EG' nicht in "
            "diesem Heizkreis erfasst: Druckverlust der Zuleitung und kvs-Wert des Verteilerventils wurden "
            "nicht berücksichtigt. Bitte wählen Sie einen Verteiler dieses Heizkreises.")});
}

TEST(BerechneVerteilerVentile, LoopsWithoutManifoldOrFlow) {
    DeutscheFormate formate;
    // No manifold: no supply line, maker and type empty, kvs from EdKVVerteiler (2,5).
    THinweisListen h;
    TVerteilerErgebnis r = BerechneVerteilerVentile(Eingabe(), {Schleife("A", "R1", 120, 100, 1, 80, 12, "")},
                                                    {}, {Katalogzeile()}, h);
    EXPECT_DOUBLE_EQ(r.zeilen[0].dDpVert, 0);
    EXPECT_TRUE(r.zeilen[0].sVHersteller.isEmpty());
    EXPECT_TRUE(r.zeilen[0].sVeFBH.isEmpty());
    // Pipe friction plus the drop across a valve with kvs 2.5. Compared with the 120.8 mbar of the
    // two-loop test, the 4.91 mbar of the supply line are absent.
    EXPECT_DOUBLE_EQ(r.kreis.dDPNetz, 113.6 + 2.3);
    EXPECT_TRUE(r.verteiler.empty());

    // A manifold without row: its loops get no supply-line drop.
    r = BerechneVerteilerVentile(Eingabe(), {Schleife("A", "R1", 120, 100, 1, 80, 12, "V9")}, {}, {}, h);
    EXPECT_DOUBLE_EQ(r.zeilen[0].dDpVert, 0);
    // Unlike an empty ID, which leaves the map empty, an unknown ID still gets an entry, marked as
    // having no supply line.
    EXPECT_FALSE(r.verteiler.at(QStringLiteral("V9")).bZuleitung);

    // No flow anywhere: no hydraulically least favourable loop, no valve drop.
    r = BerechneVerteilerVentile(
        Eingabe(), {Schleife("A", "R1", 0, 0, 0, 80, 12), Schleife("B", "R2", 0, 0, 0, 80, 12)},
        {{QStringLiteral("V1"), 10, 20, sBeispiel, sGenerisch}}, {Katalogzeile()}, h);
    EXPECT_TRUE(r.sRaumIDHydraulisch.isEmpty());
    EXPECT_DOUBLE_EQ(r.kreis.dDPNetz, 0);
    EXPECT_EQ(r.zeilen[0].sVeText, QStringLiteral("Heizleistung ist für Raumheizlast zu klein; "));
    EXPECT_EQ(
        r.zeilen[1].sVeText,
        QStringLiteral("Thermisch ungünstigste Heizfläche; Heizleistung ist für Raumheizlast zu klein; "));

    // Equal largest sums: the first loop in table order wins.
    r = BerechneVerteilerVentile(
        Eingabe(), {Schleife("A", "R1", 120, 100, 1, 80, 12), Schleife("B", "R2", 120, 100, 1, 80, 12)},
        {{QStringLiteral("V1"), 10, 20, sBeispiel, sGenerisch}}, {Katalogzeile()}, h);
    // Both loops have identical data and so equal sums. A later loop must be strictly larger to
    // replace the first, otherwise R2 would be returned here.
    EXPECT_EQ(r.sRaumIDHydraulisch, QStringLiteral("R1"));
}

} // namespace
