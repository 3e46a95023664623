// The first generation of the envelope rows of every room of the large project (600 rooms, one
// room body each, codes 40 … 46: about 6,600 rows appended beside 6,000 rows entered by hand) as
// the program generates them: room by room, each room's run in its own transaction, as saving a
// room's bodies starts it (ErzeugeKorrekturflaechenRaum). Against reading the rows the generation
// reads (each room's bodies and its generated rows). Each iteration starts from the project as it
// was before the first generation. Goal: the first generation of the 600 rooms under 1 s.

#include "bench/Paarmessung.h"
#include "bench/ProjektGenerator.h"
#include "bench/engine/EngineReader.h"

#include "editor/volume/Huellflaechenschreiber.h"
#include "editor/volume/KoerperSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace V = Spalten::QOR_Volumen;
namespace K = Spalten::QOR_Kor_Mastdat;
using platform::db::InsertionOrder;
using platform::db::sqlText;

const QString kTemp = QStringLiteral("bench_temp");

struct Projekt {
    QTemporaryDir dir;
    QString sPjId;
    QString sVorher; // the project before any generation
    QList<TRaumSchluessel> raeume;
    std::unique_ptr<EngineReader> boden;
    Projekt() {
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(kTemp, dir.filePath(QStringLiteral("database_qor/temp")));
        sPjId = ErzeugeGrossesProjekt(kTemp, QStringLiteral(QOR_SOURCE_DATA_DIR));
        platform::db::Statement st(kTemp, sqlText("SELECT", V::HKID, ",", V::RaumID, "FROM", V::Tabelle, "WHERE",
                                                  V::PjID, "= :Pj AND", V::RaumID, "<> '' AND", V::ID, "= ''"));
        st.bind(QStringLiteral(":Pj"), sPjId);
        for (st.exec(); st.next();)
            raeume.append({sPjId, st.text(0), st.text(1)});
        st.finish();
        sVorher = KopiereDatenbank(kTemp, dir.filePath(QStringLiteral("vorher.sqlite")));
        boden = std::make_unique<EngineReader>(
            KopiereDatenbank(kTemp, dir.filePath(QStringLiteral("boden.sqlite"))));
    }
    ~Projekt() {
        boden.reset();
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
    // The project as before the first generation, its connection open again.
    void SetzeZurueck() const {
        const QString sOrdner = platform::db::aliasFolder(kTemp);
        platform::db::closeFolder(sOrdner);
        const QString sDatei = platform::db::databaseFile(sOrdner);
        QFile::remove(sDatei);
        QFile::copy(sVorher, sDatei);
        Huellzeilen();
    }
    // The project's envelope rows, entered by hand and generated.
    int Huellzeilen() const {
        platform::db::Statement st(kTemp, sqlText("SELECT COUNT(*) FROM", K::Tabelle, "WHERE", K::Nummer, "= :Pj"));
        st.bind(QStringLiteral(":Pj"), sPjId);
        st.exec();
        return st.next() ? st.value(0).toInt() : -1;
    }
    // The rows the generation of the rooms reads: each room's bodies and its generated rows.
    qint64 LiesRaeume() const {
        qint64 n = 0;
        for (const TRaumSchluessel& r : raeume) {
            const QList<QPair<QString, QString>> w{
                {QStringLiteral(":Pj"), r.sPjID}, {QStringLiteral(":HK"), r.sHKID}, {QStringLiteral(":R"), r.sRaumID}};
            n += boden->read(sqlText("SELECT * FROM", V::Tabelle, "WHERE", V::PjID, "= :Pj AND", V::HKID, "= :HK AND",
                                     V::RaumID, "= :R AND", V::ID, "<> '' ORDER BY", V::LfdNr, ",", InsertionOrder),
                             w);
            n += boden->read(sqlText("SELECT", K::Vol_ID, ",", K::AutoKorFl, "FROM", K::Tabelle, "WHERE", K::Nummer,
                                     "= :Pj AND", K::HKID, "= :HK AND", K::RaumID, "= :R"),
                             w);
        }
        return n;
    }
    // Every room in turn: its bodies read, its envelope rows generated. False when a room failed.
    bool Generiere() const {
        bool bOk = true;
        for (const TRaumSchluessel& r : raeume) {
            const std::vector<TKoerperZeile> zeilen = LiesKoerperZeilen(kTemp, r);
            bOk = ErzeugeKorrekturflaechenRaum(kTemp, {r, 1.25, false, 0}, zeilen, {}) && bOk;
        }
        return bOk;
    }
};

} // namespace

static void BM_Paar_HuelleErstmals600(benchmark::State& state) {
    Projekt p;
    platform::MessageHook hook;
    const int iVonHand = p.Huellzeilen();
    TPaarmessung paar;
    bool bOk = true;
    int iNachher = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.SetzeZurueck();
        state.ResumeTiming();
        paar.Boden([&] { p.LiesRaeume(); });
        paar.Pass([&] { bOk = p.Generiere() && bOk; });
        iNachher = p.Huellzeilen();
    }
    if (!bOk || !hook.shown().isEmpty() || iNachher <= iVonHand)
        state.SkipWithError("a room was not generated");
    paar.Zaehler(state);
    state.counters["Raeume"] = double(p.raeume.size());
    state.counters["Generiert"] = double(iNachher - iVonHand);
}
BENCHMARK(BM_Paar_HuelleErstmals600)->Unit(benchmark::kMillisecond)->Iterations(3);
