// The CAD import component on a large model: a generated gbXML of 600 rooms on ten storeys with
// 6,000 surfaces (1,800 openings), through tamber.so as the editor calls it, the file dialog
// answered by the dialog hook. The whole CAD import has 2 s; this is its first step.
#include "bench/GrossesGbxml.h"
#include "outside/tamber/Tamber.h"
#include "platform/sys/Library.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/DateiDialog.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using grosses_gbxml::erzeugeModell;

void BM_TamberGbxmlGrossesHaus(benchmark::State& state) {
    QTemporaryDir dir;
    const QString sXml = dir.filePath(QStringLiteral("gross.xml"));
    {
        QFile f(sXml);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("model not written");
            return;
        }
        f.write(erzeugeModell());
    }
    const platform::DialogHookGuard hook(DateiImDialog(sXml));
    char modus[TAMBER_MODUS_BYTES] = {};
    char ordner[TAMBER_ORDNER_BYTES] = {};
    qstrncpy(modus, TAMBER_MODUS_GBXML, sizeof modus);
    qstrncpy(ordner, QFile::encodeName(dir.path() + u'/').constData(), sizeof ordner);
    for (auto _ : state) {
        // Loaded for the one call and unloaded after it, as the editor does.
        platform::Library lib;
        if (!lib.load(QStringLiteral(QOR_BIN_DIR "/tamber.so"))) {
            state.SkipWithError("tamber.so not loaded");
            return;
        }
        const auto f = lib.function<TamberExecute2FileFn>("_Execute2File");
        if (!f || f(modus, ordner, 0) != 1) {
            state.SkipWithError("no exchange files");
            return;
        }
    }
    state.counters["MB"] = double(QFile(sXml).size()) / 1e6;
}
BENCHMARK(BM_TamberGbxmlGrossesHaus)->Unit(benchmark::kMillisecond);

} // namespace
