// One room's save in the envelope editor (the mark-and-sweep save of its rows in one transaction)
// for a room of 200 rows inside the large project (6,000 envelope rows; Arg 4: four times as many),
// against reading that room's rows through the engine from an untouched copy of the project. Each
// iteration opens the editor on the room (which marks the project's rows) and changes one row as
// the planner would; the save is the first after opening. Goal: at most twice the floor, flat from 1x to 4x.

#include "bench/EditorUmgebung.h"
#include "bench/Paarmessung.h"
#include "bench/engine/EngineReader.h"
#include "bench/engine/EngineWriter.h"

#include "editor/envelope/TFrmMain.h"

#include "common/Tabellenzeilen.h"
#include "common/Zeilenschreiber.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace K = Spalten::QOR_Kor_Mastdat;
using platform::db::sqlText;

// The room's 200 rows: walls, windows, boxes and correction rows, as the editor stored them.
void RaumMit200Zeilen(const TIoDataQor& rec) {
    const char* aKZ[] = {"WA", "FA", "RO", "KR"};
    const char* aHR[] = {"N", "O", "S", "W"};
    const char* aBrutto[] = {"12,50", "1,60", "0,16", "0,20"};
    QList<TQOR_Kor_MastdatZeile> zeilen;
    for (int i = 0; i < 200; ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = rec.sProjektID;
        z.sHKID = rec.sHKID.str();
        z.sRaumID = rec.sRaumID.str();
        z.iIndexVar = 0;
        z.sBau_Art = QStringLiteral("HH");
        z.sKZ_Neu = QString::fromLatin1(aKZ[i % 4]);
        z.sHR = i % 4 == 3 ? QString() : QString::fromLatin1(aHR[(i / 4) % 4]);
        z.sGrenztAn = QStringLiteral("Außenluft");
        z.sBeschreibung = QStringLiteral("Bauteil %1").arg(i + 1);
        z.sAZ = QStringLiteral("1");
        z.sBruttoflaeche = QString::fromLatin1(aBrutto[i % 4]);
        z.sNettoflaeche = z.sBruttoflaeche;
        z.sAbziehen = i % 4 == 0 ? QStringLiteral("0") : QStringLiteral("1");
        z.sKWert = QStringLiteral("1,4");
        z.sKMittel = QStringLiteral("1,4");
        z.sLfdNr0 = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        z.sID = QStringLiteral("T%1").arg(i, 13, 10, QLatin1Char('0'));
        zeilen << z;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
}

} // namespace

static void BM_Paar_HuelleRaumSpeichern(benchmark::State& state) {
    EditorUmgebung u(ProjektGroesse::Mal(int(state.range(0))));
    ErsterRaum(u);
    RaumMit200Zeilen(u.rec);
    EngineReader boden(
        KopiereDatenbank(QStringLiteral("qor_temp"), u.dir.filePath(QStringLiteral("boden.sqlite"))));
    const QString sBoden = sqlText("SELECT * FROM", K::Tabelle, "WHERE", K::Nummer, "= :Pj AND", K::RaumID,
                                   "= :Raum AND", K::IndexVar, "= 0");
    const QList<QPair<QString, QString>> bodenWerte{{QStringLiteral(":Pj"), u.rec.sProjektID},
                                                    {QStringLiteral(":Raum"), u.rec.sRaumID.str()}};
    platform::MessageHook hook;
    // The room saved once by the editor, as a room that is edited again.
    {
        TFrmMain f(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName, QStringLiteral("1.0"), true);
        if (!f.Speichern())
            state.SkipWithError("first save failed");
    }
    // The least a durable save of one changed value costs: the engine writes the value into one
    // of the room's rows of a copy of the project and commits (Schreibboden_*), in each iteration.
    EngineWriter schreiber(
        KopiereDatenbank(QStringLiteral("qor_temp"), u.dir.filePath(QStringLiteral("schreiben.sqlite"))));
    const QString sSchreiben = sqlText("UPDATE", K::Tabelle, "SET", K::Bruttoflaeche, "= :B,",
                                       K::Nettoflaeche, "= :B WHERE", K::Nummer, "= :Pj AND", K::RaumID,
                                       "= :Raum AND", K::IndexVar, "= 0 AND", K::LfdNr0, "= '002'");
    TZeitmessung schreiben;
    TPaarmessung m;
    // Beside the wall clock the thread's CPU: the save's synced commit waits for the disk, which
    // a machine shared with other work makes slow and uneven.
    double dBodenCpuMs = 0, dPassCpuMs = 0;
    qint64 iZeilen = 0;
    int i = 0;
    std::unique_ptr<TFrmMain> f;
    for (auto _ : state) {
        state.PauseTiming();
        // The editor opened on the room (which marks the project's rows), one window's gross area
        // changed by the planner.
        f.reset();
        f = std::make_unique<TFrmMain>(nullptr, &u.rec, QStringLiteral("qor_main"), u.rec.sProjektName,
                                       QStringLiteral("1.0"), true);
        TFlaechenZeile& z = f->Zeilen()[1 + 4 * (i++ % 50)];
        z.Text(SpBrutto) = i % 2 ? QStringLiteral("1,70") : QStringLiteral("1,60");
        z.Text(SpNetto) = z.Text(SpBrutto);
        state.ResumeTiming();
        double dCpu = CpuMs();
        m.Boden([&] { iZeilen = boden.read(sBoden, bodenWerte); });
        dBodenCpuMs += CpuMs() - dCpu;
        dCpu = CpuMs();
        m.Pass([&] {
            if (!f->Speichern())
                state.SkipWithError("save failed");
        });
        dPassCpuMs += CpuMs() - dCpu;
        schreiben.Miss([&] {
            schreiber.write(sSchreiben, {bodenWerte + QList<QPair<QString, QString>>{
                                                          {QStringLiteral(":B"), z.Text(SpBrutto)}}});
        });
    }
    f.reset();
    if (!hook.shown().isEmpty())
        state.SkipWithError(qPrintable(hook.shown().first().text));
    state.counters["Zeilen"] = double(iZeilen);
    m.Zaehler(state);
    state.counters["Verhaeltnis_CPU"] = dBodenCpuMs > 0 ? dPassCpuMs / dBodenCpuMs : 0;
    state.counters["Schreibboden_ms"] = schreiben.dMs / double(state.iterations());
    state.counters["Schreibboden_cpu_ms"] = schreiben.dCpuMs / double(state.iterations());
}
BENCHMARK(BM_Paar_HuelleRaumSpeichern)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(20);
