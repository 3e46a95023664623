// The whole CAD import through the editor's menu on a generated gbXML of 600 rooms with 6,000
// surfaces: tamber.so (its file dialog answered by the hook), the exchange files, the dialog's
// grids, every room marked and given the first circuit, rooms and envelope rows in one
// transaction, the tree, and the recomputation of the project's heat loads. Goal: under 2 s.
#include "bench/EditorUmgebung.h"
#include "bench/GrossesGbxml.h"

#include "editor/frame/TFrmVol.h"
#include "editor/imports/CADImport.h"
#include "editor/imports/TFrmCADImport.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A small project with its circuits, so that the import's own work is measured.
ProjektGroesse KleinesProjekt() {
    ProjektGroesse g;
    g.iHeizkreise = 4;
    g.iRaeume = 8;
    g.iHeizflaechen = 8;
    g.iHuellflaechen = 40;
    return g;
}

platform::DialogHook Antworten(const QString& sXml) {
    return [sXml](QDialog& d) -> std::optional<int> {
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            f->selectFile(sXml);
            return QDialog::Accepted;
        }
        if (auto* c = dynamic_cast<TFrmCADImport*>(&d)) {
            c->BtnMarkierenClick();
            c->BitBtn1Click();
            c->BtnOkClick();
            return c->result();
        }
        return std::nullopt;
    };
}

void BM_CADImportGrossesHaus(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto u = std::make_unique<EditorUmgebung>(KleinesProjekt());
        const QString sXml = u->dir.filePath(QStringLiteral("gross.xml"));
        {
            QFile f(sXml);
            if (!f.open(QIODevice::WriteOnly) || !QFile::copy(QStringLiteral(QOR_BIN_DIR "/tamber.so"),
                                                              u->dir.filePath(QStringLiteral("tamber.so")))) {
                state.SkipWithError("model or component not in place");
                return;
            }
            f.write(grosses_gbxml::erzeugeModell());
        }
        platform::MessageHook hook;
        const platform::DialogHookGuard antworten(Antworten(sXml));
        auto frm = std::make_unique<TFrmVol>(&u->rec);
        auto* cad = frm->findChild<QAction*>(QStringLiteral("CAD1"));
        state.ResumeTiming();
        cad->trigger();
        state.PauseTiming();
        if (hook.shown().isEmpty() || !hook.shown().last().text.startsWith(QStringLiteral("Es wurden 600 Räume"))) {
            state.SkipWithError("import did not create the rooms");
            return;
        }
        state.counters["Bauteile"] = double(hook.shown().last().text.section(QLatin1Char(' '), 5, 5).toInt());
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        u.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CADImportGrossesHaus)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
