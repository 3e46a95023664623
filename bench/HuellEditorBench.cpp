// Opening the envelope editor on a room with 100 envelope rows inside the generator's large
// project (6,000 envelope rows): the table's start-up steps over the project, the room's rows
// loaded and shown. Goal: under 100 ms.

#include "bench/EditorUmgebung.h"

#include "editor/envelope/TFrmMain.h"
#include "tests/support/Kind.h"

#include "common/Zeilenschreiber.h"
#include "platform/ui/Grid.h"

#include <benchmark/benchmark.h>

static void BM_Huelleditor_Oeffnen_100Zeilen(benchmark::State& state) {
    EditorUmgebung u;
    const TQOR_VolumenZeile raum = ErsterRaum(u);
    QList<TQOR_Kor_MastdatZeile> zeilen;
    for (int i = 0; i < 100; ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = u.rec.sProjektID;
        z.sHKID = raum.sHKID;
        z.sRaumID = raum.sRaumID;
        z.iIndexVar = 0;
        z.sKZ_Neu = i % 2 ? QStringLiteral("FA") : QStringLiteral("WA");
        z.sBruttoflaeche = QStringLiteral("12,5");
        z.sNettoflaeche = QStringLiteral("10");
        z.sKMittel = QStringLiteral("1,4");
        z.sID = QStringLiteral("B%1").arg(i, 13, 10, QLatin1Char('0'));
        zeilen << z;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    for (auto _ : state) {
        TFrmMain f(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName, QStringLiteral("1.0"), true);
        benchmark::DoNotOptimize(f.Zeilen().size());
    }
}
BENCHMARK(BM_Huelleditor_Oeffnen_100Zeilen)->Unit(benchmark::kMillisecond)->Iterations(10);

// One tick of the open envelope editor with 200 rows after a cell edit through the grid: the
// rows recomputed in the row model and the changed cells repainted. Goal: under 5 ms.
static void BM_Huelleditor_Takt_200Zeilen_nachEingabe(benchmark::State& state) {
    EditorUmgebung u;
    const TQOR_VolumenZeile raum = ErsterRaum(u);
    u.rec.dRaumTemp = 20;
    u.rec.dAussenTempRaum = -12;
    const char* aKZ[] = {"WA", "FA", "RO", "KR"};
    const char* aHR[] = {"N", "O", "S", "W"};
    QList<TQOR_Kor_MastdatZeile> zeilen;
    for (int i = 0; i < 200; ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = u.rec.sProjektID;
        z.sHKID = raum.sHKID;
        z.sRaumID = raum.sRaumID;
        z.iIndexVar = 0;
        z.sKZ_Neu = QString::fromLatin1(aKZ[i % 4]);
        z.sHR = i % 4 == 3 ? QString() : QString::fromLatin1(aHR[(i / 4) % 4]);
        z.sGrenztAn = QStringLiteral("Außenluft");
        const char* aBrutto[] = {"12,5", "1,6", "0,16", "0,2"};
        z.sBruttoflaeche = QString::fromLatin1(aBrutto[i % 4]);
        z.sAbziehen = i % 4 == 0 ? QStringLiteral("0") : QStringLiteral("1");
        z.sKWert = QStringLiteral("1,4");
        z.sKMittel = QStringLiteral("1,4");
        z.sLfdNr0 = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        z.sID = QStringLiteral("T%1").arg(i, 13, 10, QLatin1Char('0'));
        zeilen << z;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    TFrmMain f(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName, QStringLiteral("1.0"), true);
    f.SetzeLueftungGes(QStringLiteral("350"));
    f.Timer1Timer();
    platform::Grid& g = *FensterKind<platform::Grid>(f, "GrdFlaeche");
    int i = 0;
    for (auto _ : state) {
        // The planner changes a window's gross area; the next tick recomputes net areas and losses.
        const int r = 2 + 4 * (i++ % 50);
        g.selectCell(SpBrutto, r);
        g.setCell(SpBrutto, r, i % 2 ? QStringLiteral("1,7") : QStringLiteral("1,6"));
        emit g.cellChanged(SpBrutto, r);
        f.Timer1Timer();
        benchmark::DoNotOptimize(f.Zeilen().size());
    }
}
BENCHMARK(BM_Huelleditor_Takt_200Zeilen_nachEingabe)->Unit(benchmark::kMillisecond);
