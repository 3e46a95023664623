// The re-use window filled beside the envelope editor, as on every click into one of its columns:
// the project's envelope rows of the current row's code read, de-duplicated and listed. The
// generator's large project (6,000 envelope rows at Mal(1), 24,000 at Mal(4)) gets 1,500 outer
// walls per factor in 50 definitions. Goal: under 50 ms, so a click does not stall the grid.

#include "bench/EditorUmgebung.h"

#include "editor/envelope/TFrmBTV.h"
#include "editor/envelope/TFrmMain.h"
#include "tests/support/Kind.h"

#include "common/Zeilenschreiber.h"
#include "platform/ui/Grid.h"

#include <benchmark/benchmark.h>

static void BM_Projektbauteile_Laden(benchmark::State& state) {
    EditorUmgebung u(ProjektGroesse::Mal(int(state.range(0))));
    const TQOR_VolumenZeile raum = ErsterRaum(u);
    QList<TQOR_Kor_MastdatZeile> waende;
    for (int i = 0; i < 1500 * int(state.range(0)); ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = u.rec.sProjektID;
        z.sHKID = raum.sHKID;
        z.sRaumID = raum.sRaumID;
        z.iIndexVar = 0;
        z.sKZ_Neu = QStringLiteral("WA");
        z.sBeschreibung = QStringLiteral("Wand %1").arg(i % 50);
        z.sKMittel = QStringLiteral("1,4");
        z.sDaemmstaerke = QStringLiteral("0,12");
        z.sBauteilbezeichnung = QStringLiteral("W-%1").arg(i % 50);
        z.sID = QStringLiteral("W%1").arg(i, 13, 10, QLatin1Char('0'));
        waende << z;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), waende);
    TFrmMain f(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName, QStringLiteral("1.0"), true);
    TFlaechenZeile wand;
    wand.Text(SpKZ) = QStringLiteral("WA");
    wand.Text(SpIndexVar) = QStringLiteral("0");
    f.Zeilen() = {wand};
    f.ZeigeZeilen();
    FensterKind<platform::Grid>(f, "GrdFlaeche")->selectCell(SpBezeichnung, 1);
    for (auto _ : state) {
        f.ZeigeProjektbauteile();
        benchmark::DoNotOptimize(f.FrmBTV().Liste().size());
    }
    state.counters["Eintraege"] = double(f.FrmBTV().Liste().size());
}
BENCHMARK(BM_Projektbauteile_Laden)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
