/*
 * Times the calculation core of a synthetic radiator circuit in two ways. Both benchmarks build a
 * KernKreis, whose Zeilen turns the stored rooms into result rows for a given flow temperature. In
 * the search benchmark, SucheVorlauf is given the circuit as an IVorlaufKreis; Berechne computes
 * the rows, evaluates them, creates the hints and returns the lights. The second benchmark
 * computes the rows once before timing and then repeats only evaluation and hints. The rooms stay
 * unchanged after construction, so each calculation starts from the same circuit.
 */
#include "common/TBib.h"
#include "editor/hydraulics/Ergebnisbewertung.h"
#include "editor/hydraulics/Ergebnishinweise.h"
#include "editor/hydraulics/Heizkoerper.h"
#include "editor/hydraulics/Ventile.h"
#include "editor/hydraulics/Vorlaufsuche.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A radiator circuit on the calculation core alone: each calculation runs the radiator step of
// every room, the valve pass, the evaluation and the hints, as the driver does between reading and
// writing rows.
class KernKreis : public IVorlaufKreis {
public:
    // Fills rooms with up to three radiators each until iHeizkoerper is reached, so the last room
    // may hold fewer: 20 radiators give seven rooms, the last with two, and 60 give exactly
    // twenty.
    explicit KernKreis(int iHeizkoerper) {
        // The maker, type and connection texts are the same ones Zeilen writes into every valve
        // row, so change them in both places together.
        TKvVeZeile kv{QStringLiteral("Danfoss"),
                      QStringLiteral("DN 15"),
                      QStringLiteral("RA-N"),
                      QStringLiteral("1"),
                      {0.04, 0.07, 0.10, 0.14, 0.19, 0.25, 0.32, 0.40, 0.50, 0.73}};
        katalog.kv = {kv};
        int iHK = 0;
        for (int r = 0; iHK < iHeizkoerper; ++r) {
            THeizkoerperRaum raum;
            raum.raum.sRaumID = QStringLiteral("R%1").arg(r);
            raum.raum.sRaumName = QStringLiteral("Raum %1").arg(r);
            raum.raum.sGeschoss = r % 2 ? QStringLiteral("OG") : QStringLiteral("EG");
            // Loads run from 700 to 1060 W and repeat every seven rooms; from the first room on,
            // every fourth is kept at 24 degrees instead of 20.
            raum.raum.dZuDeckendeLastW = 700 + 60 * (r % 7);
            raum.raum.dRaumTempC = r % 4 == 0 ? 24 : 20;
            // The second condition ends the last room early. iHK is raised before it is used, so
            // the names start at H1 and run on across rooms.
            for (int i = 0; i < 3 && iHK < iHeizkoerper; ++i)
                raum.heizkoerper.push_back({QStringLiteral("H%1").arg(++iHK), 900.0 + 80 * ((r + i) % 5), 1.3,
                                            QStringLiteral("Flachheizkörper")});
            raeume.push_back(raum);
        }
    }

    // Returns one row per radiator in room order, adds hints to h and hands the circuit's R value
    // back through dRWert.
    std::vector<TErgebnisZeile> Zeilen(double dVorlaufC, THinweisListen& h, double& dRWert) const {
        TVentilEingabe e;
        e.dMaxLaengeM = 40;
        e.dVorlaufC = dVorlaufC;
        e.dFVerhaeltnis = 1.3;
        std::vector<TVentilZeile> ventile;
        std::vector<TErgebnisZeile> zeilen;
        // The room is copied on purpose: the flow temperature is set on the copy, and raeume stays
        // as built for the next calculation.
        for (THeizkoerperRaum raum : raeume) {
            raum.dVorlaufC = dVorlaufC;
            e.slRaumIDs << raum.raum.sRaumID;
            const THeizkoerperRaumErgebnis r = BerechneHeizkoerperStep1(raum, h);
            for (const THeizkoerperErgebnisZeile& z : r.zeilen) {
                // Each radiator adds exactly one valve row and one result row, so both lists share
                // their indexes. The valve results are matched by that index below.
                TVentilZeile v;
                v.sID = z.sID;
                v.sRaumID = raum.raum.sRaumID;
                v.dMStrKgh = z.dMStrKgh;
                v.dMStr15Kgh = z.dMStr15Kgh;
                v.sVHersteller = QStringLiteral("Danfoss");
                v.sVTyp = QStringLiteral("RA-N");
                v.sVAnschluss = QStringLiteral("DN 15");
                v.sEntfernung = QStringLiteral("mittel");
                v.dF = z.dF;
                ventile.push_back(v);
                TErgebnisZeile g;
                g[ErgSp::Geschoss] = raum.raum.sGeschoss;
                g[ErgSp::RaumName] = raum.raum.sRaumName;
                g[ErgSp::Raumtemp] = TBib::FloatToStr(raum.raum.dRaumTempC);
                g[ErgSp::Anteil] = TBib::FloatToStr(z.dAnteilRHLW);
                g[ErgSp::Art] = QStringLiteral("Flachheizkörper");
                g[ErgSp::Norm] = TBib::FloatToStr(z.dNormLeistungKorW);
                // Guards the division. The cell holds the reciprocal to two decimals, so a dF of
                // 0.8 gives 1.25; at zero or below it is left unset.
                if (z.dF > 0)
                    g[ErgSp::Verhaeltnis] = TBib::FloatToStr(TBib::Runde2(1 / z.dF));
                g[ErgSp::Ruecklauf] = TBib::FloatToStr(TBib::Runde1(z.dRuecklTempC));
                g[ErgSp::VHersteller] = v.sVHersteller;
                g[ErgSp::VTyp] = v.sVTyp;
                g[ErgSp::Entfernung] = v.sEntfernung;
                g[ErgSp::Durchfluss] = TBib::FloatToStr(z.dMStrKgh);
                g[ErgSp::M15] = TBib::FloatToStr(z.dMStr15Kgh);
                g[ErgSp::VLErf] = TBib::FloatToStr(z.dVLTempErfHKC);
                zeilen.push_back(g);
            }
        }
        // Runs once after the room loop, because it takes the valves of the whole circuit
        // together.
        const TVentilErgebnis v = BerechneVentile(e, ventile, katalog, h);
        for (std::size_t i = 0; i < zeilen.size() && i < v.zeilen.size(); ++i) {
            zeilen[i][ErgSp::Dpv] = TBib::FloatToStr(v.zeilen[i].dDpv);
            zeilen[i][ErgSp::Kv] = TBib::FloatToStr(v.zeilen[i].dKv);
            zeilen[i][ErgSp::Ve] = v.zeilen[i].sVe;
        }
        dRWert = v.kreis.dRWert;
        return zeilen;
    }

    // Ignores the second argument and returns the flow temperature exactly as it was passed in.
    TVorlaufLauf Berechne(double dVorlaufC, bool) override {
        THinweisListen h;
        double dRWert = 0;
        std::vector<TErgebnisZeile> zeilen = Zeilen(dVorlaufC, h, dRWert);
        TBewertungEingabe b;
        b.dVorlaufC = dVorlaufC;
        b.sWunschVL = QStringLiteral("55");
        b.dRWertMbarM = dRWert;
        b.dRMax = 1.2;
        // The evaluation comes before the hints; both work on the same rows and the same hint
        // list.
        const TBewertungErgebnis r = BewerteErgebnisse(zeilen, b, h);
        THinweisEingabe eh;
        eh.sVorlauf = TBib::FloatToStr(dVorlaufC);
        benchmark::DoNotOptimize(ErstelleHinweise(zeilen, eh, h).bVollstaendig);
        ++iBerechnungen;
        return {r.ampeln, dVorlaufC};
    }

    std::vector<THeizkoerperRaum> raeume;
    TVentilKatalog katalog;
    int iBerechnungen = 0;
};

// The flow-temperature search on the calculation core alone (no window, no database); the search in
// the real window is BM_Vorlaufsuche_Fenster_20Heizkoerper.
void BM_Vorlaufsuche_Kern_20Heizkoerper(benchmark::State& state) {
    KernKreis kreis(20);
    TVorlaufSucheEingabe e;
    e.dVorlaufC = 75;
    e.iVorlaufMinTemp = 40;
    e.dLaengeMaxM = 40;
    double dErgebnis = 0;
    for (auto _ : state) {
        // Reset in every iteration, so the counter reports the calculations of one search and not
        // the sum over all iterations.
        kreis.iBerechnungen = 0;
        THinweisListen h;
        dErgebnis = SucheVorlauf(kreis, e, h).dVorlaufC;
        benchmark::DoNotOptimize(dErgebnis);
    }
    state.counters["Berechnungen"] = kreis.iBerechnungen;
    state.counters["Vorlauf"] = dErgebnis;
}
BENCHMARK(BM_Vorlaufsuche_Kern_20Heizkoerper)->Unit(benchmark::kMillisecond);

// What the results page adds after the calculation for 60 radiators, on the calculation core without
// window or database: evaluation, lights and hints.
void BM_Bewertung_Hinweise_Kern_60Heizkoerper(benchmark::State& state) {
    KernKreis kreis(60);
    THinweisListen h0;
    double dRWert = 0;
    // Computed once outside the timing, and the hints of this step stay in h0, apart from those of
    // the measured loop.
    const std::vector<TErgebnisZeile> zeilen = kreis.Zeilen(70, h0, dRWert);
    TBewertungEingabe b;
    b.dVorlaufC = 70;
    b.sWunschVL = QStringLiteral("55");
    b.dRWertMbarM = dRWert;
    THinweisEingabe eh;
    eh.sVorlauf = QStringLiteral("70");
    // One entry per room, the first being "EG: Raum 0:LVB-".
    for (const THeizkoerperRaum& r : kreis.raeume)
        eh.slLuftverbund << r.raum.sGeschoss + QStringLiteral(": ") + r.raum.sRaumName +
                                QStringLiteral(":LVB-");
    for (auto _ : state) {
        // A fresh copy of the rows and an empty hint list keep the iterations independent of each
        // other. The copying is part of the measured time.
        std::vector<TErgebnisZeile> z = zeilen;
        THinweisListen h;
        const TBewertungErgebnis r = BewerteErgebnisse(z, b, h);
        benchmark::DoNotOptimize(r.ampeln.AmpelA);
        benchmark::DoNotOptimize(ErstelleHinweise(z, eh, h).bVollstaendig);
    }
}
BENCHMARK(BM_Bewertung_Hinweise_Kern_60Heizkoerper)->Unit(benchmark::kMicrosecond);

} // namespace
