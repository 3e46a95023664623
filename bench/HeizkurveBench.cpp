// One recomputation of the heating-curve page in the real editor window on the large project, all
// of whose 40 circuits are risers of one heat pump (the central entry takes every circuit): the
// working tables emptied, the slope searched, the curve bands written and drawn, the heat-pump
// share, the least favourable room among all heating surfaces and both ratio lines. Goal: under
// 200 ms.

#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"
#include "editor/heatcurve/THeizkurve.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "schema/Spalten.h"
#include "tests/support/Kind.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_Heizkurve_Neuberechnung_Grossprojekt(benchmark::State& state) {
    EditorUmgebung u;
    u.rec.dAussenTempNorm = -12;
    namespace V = Spalten::QOR_Volumen;
    {
        platform::db::Statement st(
            QStringLiteral("qor_temp"),
            platform::db::sqlText("UPDATE", V::Tabelle, "SET", V::WaermeErz, "= :E,", V::Strang, "= :S,", V::GewVorlaufTemp,
                                  "= :VL WHERE", V::PjID, "= :Pj AND", V::RaumID, "= :L AND", V::ID, "= :L"));
        st.bind(QStringLiteral(":E"), QStringLiteral("Wärmepumpe"));
        st.bind(QStringLiteral(":S"), QStringLiteral("x"));
        st.bind(QStringLiteral(":VL"), QStringLiteral("55"));
        st.bind(QStringLiteral(":L"), QString(""));
        st.bind(QStringLiteral(":Pj"), u.rec.sProjektID);
        st.exec();
    }
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    THeizkurve& h = *frm->Teil<THeizkurve>();
    h.TabHeizkurveShow();
    for (auto _ : state)
        h.BtnHeizkurveVClick(true);
    state.counters["Kreise"] = double(Kind<QComboBox>(h, "CBWaermeerzHK")->count());
    state.counters["Meldungen"] = double(hook.shown().size());
    frm.reset();
}
BENCHMARK(BM_Heizkurve_Neuberechnung_Grossprojekt)->Unit(benchmark::kMillisecond)->Iterations(10);
