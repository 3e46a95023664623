// Opening the envelope editor on a room with 100 envelope rows inside the generator's large
// project (6,000 envelope rows): the table's start-up steps over the project, the room's rows
// loaded and shown. Goal: under 100 ms.

#include "bench/EditorUmgebung.h"

#include "editor/envelope/TFrmMain.h"

#include "common/Tabellenzeilen.h"

#include <benchmark/benchmark.h>

static void BM_Huelleditor_Oeffnen_100Zeilen(benchmark::State& state) {
    EditorUmgebung u;
    namespace V = Spalten::QOR_Volumen;
    const auto raum = LeseErsteZeile<TQOR_VolumenZeile>(QStringLiteral("qor_temp"),
                                                        {{V::PjID, u.rec.sProjektID}, {V::ID, QString()}}, {V::RaumID});
    u.rec.sHKID = raum->sHKID;
    u.rec.sRaumID = raum->sRaumID;
    u.rec.sVolumenID = QStringLiteral("0000");
    QList<TQOR_Kor_MastdatZeile> zeilen;
    for (int i = 0; i < 100; ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = u.rec.sProjektID;
        z.sHKID = raum->sHKID;
        z.sRaumID = raum->sRaumID;
        z.iIndexVar = 0;
        z.sKZ_Neu = i % 2 ? QStringLiteral("FA") : QStringLiteral("WA");
        z.sBruttoflaeche = QStringLiteral("12,5");
        z.sNettoflaeche = QStringLiteral("10");
        z.sKMittel = QStringLiteral("1,4");
        z.sID = QStringLiteral("B%1").arg(i, 13, 10, QLatin1Char('0'));
        zeilen << z;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    for (auto _ : state) {
        TFrmMain f(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName, QStringLiteral("1.0"), true);
        benchmark::DoNotOptimize(f.Zeilen().size());
    }
}
BENCHMARK(BM_Huelleditor_Oeffnen_100Zeilen)->Unit(benchmark::kMillisecond)->Iterations(10);
