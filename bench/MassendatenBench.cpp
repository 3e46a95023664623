// Bulk work on the project database: the look-ups and writes that the envelope and room editors
// repeat for every room of a large project.

#include "bench/ProjektGenerator.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kAlias = QStringLiteral("bench_temp");

struct ProjektDatenbank {
    QTemporaryDir dir;
    QString sPjId;
    explicit ProjektDatenbank(bool bMitProjekt) {
        platform::db::resetAliases();
        platform::db::BuildOptions o;
        o.masterData = false;
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path(), o);
        platform::db::declareAlias(kAlias, dir.filePath(QStringLiteral("database_qor/temp")));
        if (bMitProjekt)
            sPjId = ErzeugeGrossesProjekt(kAlias, QStringLiteral(QOR_SOURCE_DATA_DIR));
    }
    ~ProjektDatenbank() { platform::db::resetAliases(); }
};

} // namespace

// One room's envelope rows out of 6,000 (project key and room identifier, indexed).
static void BM_HuelleEinesRaumesLesen(benchmark::State& state) {
    ProjektDatenbank db(true);
    // Room identifiers of the generator: every room is followed by its body and its rows.
    platform::db::Statement raeume(kAlias, QStringLiteral("SELECT DISTINCT RaumID FROM QOR_Kor_Mastdat "
                                                          "WHERE Nummer = :Nr"));
    raeume.bind(QStringLiteral(":Nr"), db.sPjId);
    QStringList ids;
    for (raeume.exec(); raeume.next();)
        ids << raeume.text(QStringLiteral("RaumID"));
    platform::db::Statement st(kAlias, QStringLiteral("SELECT * FROM QOR_Kor_Mastdat WHERE Nummer = :Nr "
                                                      "AND RaumID = :Raum ORDER BY LfdNr0"));
    st.bind(QStringLiteral(":Nr"), db.sPjId);
    qsizetype i = 0;
    int iZeilen = 0;
    for (auto _ : state) {
        st.bind(QStringLiteral(":Raum"), ids.at(i++ % ids.size()));
        st.exec();
        while (st.next()) {
            benchmark::DoNotOptimize(st.value(QStringLiteral("Nettoflaeche")));
            ++iZeilen;
        }
    }
    state.counters["Zeilen/Raum"] = double(iZeilen) / double(state.iterations());
}
BENCHMARK(BM_HuelleEinesRaumesLesen)->Unit(benchmark::kMicrosecond);

// 6,000 envelope rows of every column written in one transaction.
static void BM_HuelleSchreiben6000(benchmark::State& state) {
    ProjektDatenbank db(false);
    const auto cat =
        platform::db::SchemaCatalogue::load(QStringLiteral(QOR_SOURCE_DATA_DIR "/schema/tables.csv"));
    const platform::db::TableDef& def = *cat.find(QStringLiteral("QOR_Kor_Mastdat"));
    // The rows as the writer takes them (one value per column, in the table's order), gathered
    // before the clock runs: the figure is the writing alone.
    const QStringList spalten = def.columnNames();
    QList<QList<QVariant>> zeilen;
    for (int i = 0; i < 6000; ++i) {
        QList<QVariant> z;
        // Integer columns take whole numbers: the layer refuses a fraction there.
        for (const platform::db::ColumnDef& c : def.columns)
            z << (c.type == QLatin1String("CHAR")      ? QVariant(QStringLiteral("%1,5").arg(i % 100))
                  : c.type == QLatin1String("INTEGER") ? QVariant(qlonglong((i + 1) / 2))
                                                       : QVariant(i * 0.5));
        z[spalten.indexOf(QStringLiteral("Nummer"))] = GeneratorId(1);
        z[spalten.indexOf(QStringLiteral("RaumID"))] = GeneratorId(10 + i / 10);
        z[spalten.indexOf(QStringLiteral("ID"))] = GeneratorId(100000 + i);
        zeilen << z;
    }
    for (auto _ : state) {
        platform::db::runInTransaction(kAlias, {QStringLiteral("Fehler beim Speichern !")}, [&] {
            platform::db::RowWriter w(kAlias, QStringLiteral("QOR_Kor_Mastdat"), spalten);
            for (const QList<QVariant>& z : std::as_const(zeilen))
                w.insert(z);
        });
        state.PauseTiming();
        platform::db::Statement(kAlias, QStringLiteral("DELETE FROM QOR_Kor_Mastdat")).exec();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HuelleSchreiben6000)->Unit(benchmark::kMillisecond)->Iterations(5);
