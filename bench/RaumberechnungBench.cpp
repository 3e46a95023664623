/*
 * Times three room calculations without the editor window. The first works on envelope rows built
 * in memory before the loop: every room's transmission goes into a record, and fifteen records at
 * a time are summed to a circuit's heat load. The other two read their catalogue table again in
 * each iteration and hand it to the output calculation. These two need KatalogUmgebung alive for
 * the whole loop, since its destructor takes back the alias and the process-wide number formats.
 */
#include "editor/rooms/Heizkreissummen.h"
#include "editor/rooms/Transmission.h"
#include "editor/surfaces/FBHLeistung.h"
#include "editor/surfaces/HKLeistung.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Formats.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The shipped catalogue database in a temporary folder, alias qor_main, decimal comma.
struct KatalogUmgebung {
    // Members are destroyed after the destructor's body, so the folder still exists when the
    // aliases are reset.
    QTemporaryDir dir;
    // Copied before the constructor's body runs, so it keeps the separators that were in force
    // before the change.
    platform::Formats vorher = platform::processFormats();
    KatalogUmgebung() {
        platform::db::resetAliases();
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(QStringLiteral("qor_main"),
                                   dir.filePath(QStringLiteral("database_qor/main")));
        platform::processFormats().decimalSeparator = QLatin1Char(',');
        platform::processFormats().thousandSeparator = QLatin1Char('.');
    }
    ~KatalogUmgebung() {
        platform::db::resetAliases();
        platform::processFormats() = vorher;
    }
};

} // namespace

// The calculation share of the project-wide transmission pass: 600 rooms with 10 envelope rows
// each, then the totals of 40 circuits of 15 rooms. Reading and writing the rows is the pass's.
static void BM_Transmission600Raeume6000Flaechen(benchmark::State& state) {
    static const char* const kGrenzt[] = {"Außenluft", "Erdreich", "unbeheizt", "beheizt", "teilbeheizt"};
    QList<QList<TKorFlaeche>> raeume;
    for (int r = 0; r < 600; ++r) {
        QList<TKorFlaeche> zeilen;
        for (int i = 0; i < 10; ++i) {
            TKorFlaeche f;
            f.dNettoflaecheM2 = 4.5 + i;
            f.dKMittelWm2K = 0.3 + 0.1 * (i % 5);
            f.dUSanWm2K = 0.2;
            f.dFX = 0.6;
            // Each of the five kinds falls on two of a room's ten rows, and r shifts which ones:
            // Außenluft meets 4.5 and 9.5 m² in room 0 but 8.5 and 13.5 m² in room 1.
            f.sGrenztAn = QString::fromUtf8(kGrenzt[(r + i) % 5]);
            zeilen.append(f);
        }
        raeume.append(zeilen);
    }
    TTransmissionsParameter p;
    p.dRaumTempC = 20;
    p.dAussenTempC = -12;
    p.bDIN = true;
    p.dWBRZuschlagWm2K = 0.05;
    for (auto _ : state) {
        QList<TRaumHzLast> kreis;
        double dSumme = 0;
        for (int r = 0; r < raeume.size(); ++r) {
            const TRaumTransmission t = BerechneTransmission4Raum(raeume.at(r), p);
            TRaumHzLast z;
            z.dFlaecheM2 = 20;
            z.dHeizlastTransVW = t.dTransmissionW;
            z.dTranWBRW = t.dWBRW;
            z.dHeizlastLuefVW = 300;
            z.dLuftwechselrate1h = 0.5;
            z.sGeschoss = QStringLiteral("OG1");
            kreis.append(z);
            // 600 rooms divide evenly into 40 groups of 15, so the last circuit is closed inside
            // the loop and no remainder is left to total.
            if (kreis.size() == 15) {
                dSumme +=
                    BerechneRHzLast(kreis, QStringLiteral("mittlere Dichtheit, 1977-94"), -12).dHeizlastW;
                kreis.clear();
            }
        }
        benchmark::DoNotOptimize(dSumme);
    }
}
BENCHMARK(BM_Transmission600Raeume6000Flaechen)->Unit(benchmark::kMillisecond);

// Leaving the last cell of a radiator row: the construction's catalogue rows read with a bound
// parameter, then the look-up.
static void BM_HKLeistungAusKatalog(benchmark::State& state) {
    KatalogUmgebung u;
    THKZeile z;
    z.sBauart = QStringLiteral("Flachheizkörper (Beispiel)");
    z.sTyp = QStringLiteral("22");
    z.sBauhoehe = QStringLiteral("600");
    z.sBaulaenge = QStringLiteral("1200");
    // Depends on the construction alone, so it is worked out once, outside the timed loop.
    z.weiss = ErmittleWeisseHKZellen(z.sBauart, false);
    for (auto _ : state) {
        const THKLeistung e = HKLeistungErmitteln(z, 1, LeseHKKatalog(QStringLiteral("qor_main"), z.sBauart));
        benchmark::DoNotOptimize(e.dLeistungW);
    }
}
BENCHMARK(BM_HKLeistungAusKatalog)->Unit(benchmark::kMicrosecond);

// Leaving a cell of a complete underfloor row: the factor table read, then the output.
static void BM_FBHLeistungAusFaktoren(benchmark::State& state) {
    KatalogUmgebung u;
    TFBHZeile z;
    z.sBodenbelag = QStringLiteral("Fliesen");
    z.dFlaecheM2 = 12;
    z.dVerlegeabstandCm = 15;
    z.dInnendurchmesserMm = 13;
    z.dAussendurchmesserMm = 17;
    z.dEstrichUeberdeckungMm = 45;
    z.sAufbau = QStringLiteral("nass");
    for (auto _ : state) {
        // The table is read in the argument, so every iteration pays for the query as well as the
        // calculation.
        const TFBHLeistung e = FBHLeistungErmitteln(z, LeseAlphaTabelle(QStringLiteral("qor_main")));
        benchmark::DoNotOptimize(e.dLeistungW);
    }
}
BENCHMARK(BM_FBHLeistungAusFaktoren)->Unit(benchmark::kMicrosecond);
