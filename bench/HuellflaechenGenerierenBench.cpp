// Regenerating the envelope rows of every room of the large project (600 rooms, one room body
// each, codes 40 … 46: about 6,600 generated rows beside 6,000 rows entered by hand), each room
// in its own transaction as the body table's save does, against merely reading the project's rows.
// Goal: the whole project under 1 s.

#include "bench/ProjektGenerator.h"

#include "editor/volume/Huellflaechenschreiber.h"
#include "editor/volume/KoerperSaetze.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "schema/Spalten.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kTemp = QStringLiteral("bench_temp");

struct Projekt {
    QTemporaryDir dir;
    QString sPjId;
    QList<TRaumSchluessel> raeume;
    explicit Projekt(int iFaktor) {
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(kTemp, dir.filePath(QStringLiteral("database_qor/temp")));
        sPjId = ErzeugeGrossesProjekt(kTemp, QStringLiteral(QOR_SOURCE_DATA_DIR), ProjektGroesse::Mal(iFaktor));
        namespace V = Spalten::QOR_Volumen;
        using platform::db::sqlText;
        platform::db::Statement st(kTemp, sqlText("SELECT", V::HKID, ",", V::RaumID, "FROM", V::Tabelle, "WHERE",
                                                  V::PjID, "= :Pj AND", V::RaumID, "<> '' AND", V::ID, "= ''"));
        st.bind(QStringLiteral(":Pj"), sPjId);
        for (st.exec(); st.next();)
            raeume.append({sPjId, st.text(0), st.text(1)});
    }
    ~Projekt() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
    // Every room: its bodies read, its envelope rows written. False when a room failed.
    bool Generiere() const {
        for (const TRaumSchluessel& r : raeume)
            if (!ErzeugeKorrekturflaechenRaum(kTemp, {r, 1.25, false, 0}, LiesKoerperZeilen(kTemp, r), {}))
                return false;
        return true;
    }
    // The project's envelope rows, entered by hand and generated.
    int Huellzeilen() const {
        namespace K = Spalten::QOR_Kor_Mastdat;
        platform::db::Statement st(kTemp, platform::db::sqlText("SELECT COUNT(*) FROM", K::Tabelle, "WHERE",
                                                                K::Nummer, "= :Pj"));
        st.bind(QStringLiteral(":Pj"), sPjId);
        st.exec();
        return st.next() ? st.value(0).toInt() : -1;
    }
};

} // namespace

// range(0): project size factor; the first generation (rows appended) is measured once, the
// iterations regenerate (rows updated in place).
static void BM_HuellflaechenAllerRaeume(benchmark::State& state) {
    Projekt p(int(state.range(0)));
    platform::MessageHook hook;
    const int iVonHand = p.Huellzeilen();
    QElapsedTimer t;
    t.start();
    const double dCpu0 = CpuMs();
    const bool bErst = p.Generiere();
    const double dErstMs = double(t.nsecsElapsed()) / 1e6, dErstCpuMs = CpuMs() - dCpu0;
    const int iAlle = p.Huellzeilen();

    double dLesenMs = 0, dLesenCpuMs = 0, dMs = 0, dCpuMs = 0;
    bool bOk = bErst;
    for (auto _ : state) {
        const TLesezeit l = LiesProjektzeilen(kTemp, p.sPjId);
        dLesenMs += l.dMs;
        dLesenCpuMs += l.dCpuMs;
        t.restart();
        const double dCpu = CpuMs();
        bOk = p.Generiere() && bOk;
        dMs += double(t.nsecsElapsed()) / 1e6;
        dCpuMs += CpuMs() - dCpu;
    }
    if (!bOk || !hook.shown().isEmpty() || p.Huellzeilen() != iAlle)
        state.SkipWithError("a room was not generated, or regeneration appended rows");
    const double n = double(state.iterations());
    state.counters["Raeume"] = double(p.raeume.size());
    state.counters["Generiert"] = double(iAlle - iVonHand);
    state.counters["Erstmals_ms"] = dErstMs;
    state.counters["Erstmals_cpu_ms"] = dErstCpuMs;
    state.counters["Neu_ms"] = dMs / n;
    state.counters["Neu_cpu_ms"] = dCpuMs / n;
    state.counters["Lesen_ms"] = dLesenMs / n;
    state.counters["Lesen_cpu_ms"] = dLesenCpuMs / n;
}
BENCHMARK(BM_HuellflaechenAllerRaeume)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
