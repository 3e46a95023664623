// "Dämmung anwenden" in the real editor window on the large project: the planned measures written
// into all 6,000 envelope rows and the measures table in one transaction, then the transmission of
// every room and the circuit totals computed again. Between the runs the rows are cleared again
// ("Dämmung entfernen" answered No, so that the plan stays), outside the measured time. Goal:
// under 1 s.

#include "bench/EditorUmgebung.h"

#include "common/KorMastdatSaetze.h"
#include "editor/frame/TFrmVol.h"
#include "editor/insulation/TDaemmung.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"
#include "tests/support/Kind.h"

#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Codes, orientations and U-values of real envelopes in turn, so that every slot applies.
void SetzeKennzeichen(const QString& sPjId) {
    namespace KM = Spalten::QOR_Kor_Mastdat;
    const std::array<std::array<const char*, 3>, 10> arten = {{{"WA", "N", "1,4"},
                                                               {"WA", "O", "1,3"},
                                                               {"WA", "SW", "1,4"},
                                                               {"WA", "NW", "1,2"},
                                                               {"FA", "S", "2,8"},
                                                               {"DA", "", "0,9"},
                                                               {"KN", "", "1,1"},
                                                               {"WE", "", "1,5"},
                                                               {"DN", "", "0,8"},
                                                               {"TA", "N", "3"}}};
    platform::db::Transaction tr(QStringLiteral("qor_temp"));
    TKorZeilenSchreiber schreiber(QStringLiteral("qor_temp"), {KM::KZ_Neu, KM::HR, KM::KMittel, KM::GrenztAn});
    int i = 0;
    for (TQOR_Kor_MastdatZeile z : LeseKorZeilen(QStringLiteral("qor_temp"), {{KM::Nummer, sPjId}})) {
        const auto& a = arten[i++ % arten.size()];
        z.sKZ_Neu = QString::fromLatin1(a[0]);
        z.sHR = QString::fromLatin1(a[1]);
        z.sKMittel = QString::fromLatin1(a[2]);
        z.sGrenztAn = QStringLiteral("Außenluft");
        schreiber.Schreibe(z);
    }
    tr.commit();
}

} // namespace

static void BM_Daemmung_Anwenden_Grossprojekt(benchmark::State& state) {
    EditorUmgebung u;
    u.rec.dAussenTempNorm = -12;
    SetzeKennzeichen(u.rec.sProjektID);
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    TDaemmung& d = *frm->Teil<TDaemmung>();
    d.TabDaemmenShow();
    // The package of the regulation: every component gets its smallest sufficient measure (with
    // the window's panel chosen the package asks nothing).
    Kind<QSlider>(d, "TBAF")->setValue(14);
    Kind<QToolButton>(d, "BtnPaket0e")->click();
    for (auto _ : state) {
        d.BtnDaemmenClick();
        state.PauseTiming();
        hook.answer(platform::Answer::No);
        d.BtnEntfernenClick();
        state.ResumeTiming();
    }
    state.counters["Huellflaechen"] = 6000;
    state.counters["Meldungen"] = double(hook.shown().size() - state.iterations());
    frm.reset();
}
BENCHMARK(BM_Daemmung_Anwenden_Grossprojekt)->Unit(benchmark::kMillisecond)->Iterations(5);
