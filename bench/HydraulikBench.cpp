/*
 * Times the heating calculations on rooms built in memory, without reading or writing project
 * rows. Both benchmarks prepare their input before the timed loop and leave it unchanged, while
 * notes and results are created anew inside it, so each pass repeats the same work. For radiators,
 * the results of the room step become valve rows, which are gathered per circuit and handed to one
 * valve calculation. For floor heating, the first step's results are the input of the second, room
 * by room.
 */
#include "editor/hydraulics/Fussbodenheizung.h"
#include "editor/hydraulics/Heizkoerper.h"
#include "editor/hydraulics/Ventile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The calculation core alone on the size of the large project: 40 circuits of 15 rooms with
// 1,500 radiators, each radiator with a valve and a catalogue row to look up. What the driver
// adds (reading and writing rows) is measured with the driver.
struct Anlage {
    std::vector<std::vector<THeizkoerperRaum>> kreise;
    TVentilKatalog katalog;

    Anlage() {
        TKvVeZeile kv{QStringLiteral("Danfoss"),
                      QStringLiteral("DN 15"),
                      QStringLiteral("RA-N"),
                      QStringLiteral("1"),
                      {0.04, 0.07, 0.10, 0.14, 0.19, 0.25, 0.32, 0.40, 0.50, 0.73}};
        katalog.kv = {kv};
        // The list holds its own copy of the row, so changing kv here leaves the first entry alone
        // and yields a second one that differs in type only.
        kv.sTyp = QStringLiteral("RA-UN");
        katalog.kv.push_back(kv);
        // Runs on across rooms and circuits, which keeps radiator IDs unique in the whole plant.
        // Eight rooms with 3 and seven with 2 make 38 per circuit, so circuit 0 ends at H38 and
        // circuit 1 begins at H39.
        int iHK = 0;
        for (int k = 0; k < 40; ++k) {
            std::vector<THeizkoerperRaum> raeume;
            for (int r = 0; r < 15; ++r) {
                THeizkoerperRaum raum;
                raum.raum.sRaumID = QStringLiteral("R%1-%2").arg(k).arg(r);
                raum.raum.sRaumName = QStringLiteral("Raum %1").arg(r);
                raum.raum.sGeschoss = QStringLiteral("EG");
                raum.raum.dZuDeckendeLastW = 600 + 40 * r;
                raum.raum.dRaumTempC = r % 4 == 0 ? 24 : 20;
                raum.dVorlaufC = 70;
                const int iAnzahl = (r % 2 == 0) ? 3 : 2; // 2.5 radiators per room
                for (int i = 0; i < iAnzahl; ++i)
                    raum.heizkoerper.push_back({QStringLiteral("H%1").arg(++iHK), 400.0 + 50 * i, 1.3,
                                                QStringLiteral("Flachheizkörper")});
                raeume.push_back(raum);
            }
            kreise.push_back(raeume);
        }
    }
};

void BM_HydraulikKern_40Heizkreise1500Heizkoerper(benchmark::State& state) {
    const Anlage a;
    for (auto _ : state) {
        for (const std::vector<THeizkoerperRaum>& raeume : a.kreise) {
            // Scoped to one circuit: the valve step receives only the notes of this circuit's
            // rooms, and the list cannot grow from pass to pass.
            THinweisListen hinweise;
            TVentilEingabe e;
            e.dMaxLaengeM = 40;
            e.dVorlaufC = 70;
            e.dFVerhaeltnis = 1.3;
            e.dPMinVorgabeMbar = 100;
            std::vector<TVentilZeile> zeilen;
            for (const THeizkoerperRaum& raum : raeume) {
                e.slRaumIDs << raum.raum.sRaumID;
                const THeizkoerperRaumErgebnis r = BerechneHeizkoerperStep1(raum, hinweise);
                for (const THeizkoerperErgebnisZeile& z : r.zeilen) {
                    TVentilZeile v;
                    v.sID = z.sID;
                    v.sRaumID = raum.raum.sRaumID;
                    v.dMStrKgh = z.dMStrKgh;
                    v.dMStr15Kgh = z.dMStr15Kgh;
                    // Maker, type and connection must match a catalogue row built in Anlage, here
                    // the first one; a change there has to be repeated here.
                    v.sVHersteller = QStringLiteral("Danfoss");
                    v.sVTyp = QStringLiteral("RA-N");
                    v.sVAnschluss = QStringLiteral("DN 15");
                    v.sEntfernung = QStringLiteral("mittel");
                    v.dF = z.dF;
                    zeilen.push_back(v);
                }
            }
            const TVentilErgebnis v = BerechneVentile(e, zeilen, a.katalog, hinweise);
            benchmark::DoNotOptimize(v.kreis.dFoerderhPumpeGew);
        }
    }
}
BENCHMARK(BM_HydraulikKern_40Heizkreise1500Heizkoerper)->Unit(benchmark::kMillisecond);

void BM_FussbodenKern_600Raeume(benchmark::State& state) {
    std::vector<TFBHRaum1a> raeume;
    for (int r = 0; r < 600; ++r) {
        TFBHRaum1a raum;
        raum.raum.sRaumID = QStringLiteral("R%1").arg(r);
        // With 600 rooms the remainder never wraps, so the loads run from 500 to 1,099 W.
        raum.raum.dZuDeckendeLastW = 500 + r % 700;
        raum.raum.dRaumTempC = r % 3 == 0 ? 24 : 20;
        raum.flaechen = {{QStringLiteral("A"), 700}, {QStringLiteral("B"), 400}};
        raeume.push_back(raum);
    }
    for (auto _ : state) {
        THinweisListen hinweise;
        for (const TFBHRaum1a& raum : raeume) {
            const TFBHRaumErgebnis1a a = BerechneFBHStep1a(raum);
            TFBHRaum1b b;
            // The flow temperature is not a fixed input here but the one step 1a worked out for
            // this same room, so 1a has to run first.
            b.dVorlaufC = a.dVLTempErfMaxC;
            b.dRaumTempC = raum.raum.dRaumTempC;
            for (const TFBHErgebnisZeile1a& z : a.zeilen)
                b.flaechen.push_back({z.sID, z.dF, z.dNormLeistungKorW, z.dAnteilRHLW, 5});
            benchmark::DoNotOptimize(BerechneFBHStep1b(b, hinweise).dMassenstromSummeKgh);
        }
    }
}
BENCHMARK(BM_FussbodenKern_600Raeume)->Unit(benchmark::kMillisecond);

} // namespace
