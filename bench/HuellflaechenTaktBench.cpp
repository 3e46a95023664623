// One recalculation tick of the envelope editor on 200 surface rows after a cell edit: every row's
// temperature and losses with the totals, then the current row's follow-ups with the net areas and
// window defaults recomputed. Goal: under 5 ms.

#include "editor/envelope/Berechnungstakt.h"

#include "platform/sys/Formats.h"

#include <benchmark/benchmark.h>

namespace {

// 50 groups of a wall with a window, its roller-shutter box and a correction row.
TFlaechenZeilen Raumzeilen() {
    const QString aHR[] = {QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("S"),
                           QStringLiteral("W")};
    TFlaechenZeilen z;
    auto zeile = [&](const char* sKZ, const QString& sBrutto, const QString& sHR, bool bAbzug) {
        TFlaechenZeile r;
        r.Text(SpKZ) = QString::fromLatin1(sKZ);
        r.Text(SpBrutto) = sBrutto;
        r.Text(SpHR) = sHR;
        r.Text(SpArt) = QStringLiteral("HH");
        r.Text(SpIndexVar) = QStringLiteral("0");
        r.Text(SpGrenztAn) = QStringLiteral("Außenluft");
        r.Text(SpKWert) = QStringLiteral("1,4");
        r.Text(SpWDIst) = QStringLiteral("8");
        r.Text(SpWLSIst) = QStringLiteral("0,035");
        r.Text(SpProzent) = QStringLiteral("60");
        r.aHaken[SpAbziehen] = bAbzug;
        z.append(r);
    };
    for (int i = 0; i < 50; ++i) {
        const QString& hr = aHR[i % 4];
        zeile("WA", QStringLiteral("12,5"), hr, false);
        zeile("FA", QStringLiteral("1,6"), hr, true);
        zeile("RO", QStringLiteral("0,16"), hr, true);
        zeile("KR", QStringLiteral("0,2"), QString(), true);
    }
    return z;
}

} // namespace

static void BM_Huellflaechen_Takt_200Zeilen(benchmark::State& state) {
    const platform::Formats vorher = platform::processFormats();
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    TFlaechenZeilen zeilen = Raumzeilen();
    TTransmissionsParameter p;
    p.dRaumTempC = 20;
    p.dAussenTempC = -12;
    p.bDIN = true;
    p.dWBRZuschlagWm2K = 0.05;
    for (auto _ : state) {
        // A cell edit asks for the recalculation of net areas.
        zeilen[101].Text(SpBrutto) = state.iterations() % 2 ? QStringLiteral("1,7") : QStringLiteral("1,6");
        TTaktZustand z;
        z.bNeuBerechnen = true;
        const TTaktErgebnis t = TaktAlleZeilen(zeilen, p, QStringLiteral("350"));
        const TZeilenTaktErgebnis r = TaktAktuelleZeile(zeilen, 101, SpBrutto, 0, z);
        benchmark::DoNotOptimize(t.dRaumHeizlastW);
        benchmark::DoNotOptimize(r.bNettoNeu);
    }
    platform::processFormats() = vorher;
}
BENCHMARK(BM_Huellflaechen_Takt_200Zeilen)->Unit(benchmark::kMillisecond);
