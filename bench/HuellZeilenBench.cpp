// Row operations of the open envelope editor on a room with 200 rows: a row moved down and back
// up, a row copied and the copy deleted, each with the grid shown again. Goal: under 50 ms per
// operation, so that a held key or repeated clicks stay fluent.

#include "bench/EditorUmgebung.h"

#include "editor/envelope/TFrmMain.h"
#include "tests/support/Kind.h"

#include "common/Zeilenschreiber.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"

#include <benchmark/benchmark.h>

namespace {

// The editor opened on the project's first room, filled with 200 walls and windows.
std::unique_ptr<TFrmMain> Editor200(EditorUmgebung& u) {
    const TQOR_VolumenZeile raum = ErsterRaum(u);
    QList<TQOR_Kor_MastdatZeile> zeilen;
    for (int i = 0; i < 200; ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = u.rec.sProjektID;
        z.sHKID = raum.sHKID;
        z.sRaumID = raum.sRaumID;
        z.iIndexVar = 0;
        z.sKZ_Neu = i % 2 ? QStringLiteral("FA") : QStringLiteral("WA");
        z.sHR = QStringLiteral("S");
        z.sBruttoflaeche = QStringLiteral("12,5");
        z.sKMittel = QStringLiteral("1,4");
        z.sLfdNr0 = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        z.sID = QStringLiteral("Z%1").arg(i, 13, 10, QLatin1Char('0'));
        zeilen << z;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    return std::make_unique<TFrmMain>(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName,
                                      QStringLiteral("1.0"), true);
}

} // namespace

static void BM_Huelleditor_Verschieben_200Zeilen(benchmark::State& state) {
    EditorUmgebung u;
    const std::unique_ptr<TFrmMain> f = Editor200(u);
    FensterKind<platform::Grid>(*f, "GrdFlaeche")->selectCell(SpKZ, 100);
    for (auto _ : state) {
        f->BtnRunterClick();
        f->BtnHochClick();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Huelleditor_Verschieben_200Zeilen)->Unit(benchmark::kMillisecond);

static void BM_Huelleditor_KopierenUndLoeschen_200Zeilen(benchmark::State& state) {
    EditorUmgebung u;
    const std::unique_ptr<TFrmMain> f = Editor200(u);
    platform::MessageHook hook;
    platform::Grid& g = *FensterKind<platform::Grid>(*f, "GrdFlaeche");
    for (auto _ : state) {
        // A wall in the middle: copied below itself, the copy deleted again.
        g.selectCell(SpKZ, 101);
        f->Menu_KopierenClick();
        hook.answer(platform::Answer::Yes);
        f->BtnDeleteClick();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Huelleditor_KopierenUndLoeschen_200Zeilen)->Unit(benchmark::kMillisecond);
