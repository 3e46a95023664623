// The radiator page of the editor on the large project: entering a radiator row and leaving its
// last cell (catalogue look-up, required flow temperature, save), and loading a room's radiators.

#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"
#include "editor/surfaces/THeizflaechen.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "tests/support/Kind.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kBauart = QStringLiteral("Flachheizkörper (Beispiel)");

// The large project in a program folder with the shipped catalogue, its editor window open on a
// room with radiators.
struct HKUmgebung {
    EditorUmgebung u;
    TIoDataQor& rec = u.rec;
    platform::MessageHook hook;
    std::unique_ptr<TFrmVol> frm;
    THeizflaechen* hz = nullptr;

    HKUmgebung() {
        frm = std::make_unique<TFrmVol>(&rec);
        hz = frm->Teil<THeizflaechen>();

        platform::db::Statement st(QStringLiteral("qor_temp"),
                                   QStringLiteral("SELECT HKID, RaumID FROM QOR_HK_Ventile WHERE PjId = :Pj "
                                                  "ORDER BY ID"));
        st.bind(QStringLiteral(":Pj"), rec.sProjektID);
        st.exec();
        st.next();
        frm->Modell().SetzeHeizkreisAuswahl(st.text(0), QString());
        frm->Modell().SetzeRaumAuswahl(st.text(1), QString());
        st.finish();
        hz->AuswahlRaum(TRaumSchritt::Heizflaechen);
    }
    ~HKUmgebung() {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::Grid& G() { return *Kind<platform::Grid>(*hz, "GrdHK"); }

    // The user types a cell and leaves it.
    void Tippe(int c, int r, const QString& s) {
        G().selectCell(c, r);
        G().setCell(c, r, s);
        hz->GrdHKCellExit(c, r);
    }
    // A new row with the example panel radiator, type 22, 600 mm high; returns its row.
    int NeueZeile() {
        hz->BtnNewHKClick(nullptr);
        const int r = G().currentGridRow();
        G().selectCell(HKSpalte::Bauart, r);
        {
            const QSignalBlocker block(Kind<QComboBox>(*hz, "CBBauart"));
            Kind<QComboBox>(*hz, "CBBauart")->setCurrentIndex(-1);
        }
        Kind<QComboBox>(*hz, "CBBauart")->setCurrentIndex(Kind<QComboBox>(*hz, "CBBauart")->findText(kBauart));
        Tippe(HKSpalte::Typ, r, QStringLiteral("22"));
        Tippe(HKSpalte::Hoehe, r, QStringLiteral("600"));
        return r;
    }
};

} // namespace

// Leaving the length cell of a complete radiator row: catalogue look-up, required flow
// temperature of the room and the save of the room's rows.
static void BM_HKZelleVerlassen(benchmark::State& state) {
    HKUmgebung u;
    const int r = u.NeueZeile();
    int i = 0;
    for (auto _ : state) {
        u.Tippe(HKSpalte::Laenge, r, (++i % 2) ? QStringLiteral("1000") : QStringLiteral("1200"));
        benchmark::DoNotOptimize(u.G().cell(HKSpalte::Leistung, r));
    }
    state.counters["Zeilen"] = u.G().rows() - 1;
    if (u.G().cell(HKSpalte::Leistung, r).isEmpty() ||
        u.G().cell(HKSpalte::Leistung, r) == QLatin1String("0"))
        state.SkipWithError("no catalogue output");
}
BENCHMARK(BM_HKZelleVerlassen)->Unit(benchmark::kMillisecond);

// Entering a whole radiator row: new row (pre-fill and full save), construction, type, height and
// length each left with its look-up, estimate and save.
static void BM_HKZeileEingeben(benchmark::State& state) {
    HKUmgebung u;
    for (auto _ : state) {
        const int r = u.NeueZeile();
        u.Tippe(HKSpalte::Laenge, r, QStringLiteral("1000"));
        state.PauseTiming();
        u.hook.answer(platform::Answer::Yes);
        u.hz->BitBtn6Click(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HKZeileEingeben)->Unit(benchmark::kMillisecond);

// Selecting a room: its radiator rows loaded, coloured and estimated.
static void BM_HKRaumLaden(benchmark::State& state) {
    HKUmgebung u;
    for (auto _ : state)
        u.hz->AuswahlRaum(TRaumSchritt::Heizflaechen);
    state.counters["Zeilen"] = u.G().rows() - 1;
}
BENCHMARK(BM_HKRaumLaden)->Unit(benchmark::kMillisecond);
