#include "bench/EditorUmgebung.h"

#include "editor/rooms/Huellflaechen.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "schema/Spalten.h"

#include <benchmark/benchmark.h>

namespace {

namespace K = Spalten::QOR_Kor_Mastdat;

// Empties the pass's result columns of the project's envelope rows, so that the next pass writes
// every row (a pass over unchanged results writes none).
void LeereErgebnisse(const QString& sAlias, const QString& sPjID) {
    platform::db::Statement st(sAlias, platform::db::sqlText("UPDATE", K::Tabelle, "SET", K::Temp, "= '',", K::Tran,
                                                             "= '',", K::TranWBR, "= NULL WHERE", K::Nummer, "= :P"));
    st.bind(QStringLiteral(":P"), sPjID);
    st.exec();
}

} // namespace

// The project-wide transmission pass when every envelope row's temperature and losses are written
// (600 rooms, 6,000 envelope rows; Arg 4: four times as many), in one transaction, beside the read.
static void BM_Transmission4ProjektAlleZeilenSchreiben(benchmark::State& state) {
    EditorUmgebung u(ProjektGroesse::Mal(int(state.range(0))));
    const QString sAlias = QStringLiteral("qor_temp");
    const QString sPjID = u.rec.sProjektID;
    TProjektPassParameter p;
    p.dAussenTempNormC = -12;
    MissNebenLesen(
        state, sPjID, [&] { LeereErgebnisse(sAlias, sPjID); },
        [&] {
            return platform::db::runInTransaction(sAlias, {QStringLiteral("Transmission")},
                                                  [&] { BerechneTransmission4Projekt(sAlias, sPjID, p); });
        });
}
BENCHMARK(BM_Transmission4ProjektAlleZeilenSchreiben)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);
