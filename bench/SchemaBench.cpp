// Balancing the 40 circuits of the large project to the central pump on the scheme page, in the
// editor window: every circuit a branch, flow temperatures 55 to 70 °C, every fifth with its own
// pump, every seventh with a three-way mixer, radiators that serve every room at 55 °C, one branch
// that needs a higher head than the others. Goal: under 3 s per balancing.

#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/THydraulik.h"

#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "tests/support/Kind.h"

#include <QElapsedTimer>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

const QString kTemp = QStringLiteral("qor_temp");

// The generator's radiators leave some rooms unserved at 55 to 70 °C: those circuits' runs end
// without a valid flow temperature, and the balancing refuses a plant with such a branch. Twice
// their output serves every room at 55 °C, the lowest flow temperature here (a mixer circuit keeps
// its own), so every branch has a result to balance.
void HeizkoerperFuer55Grad(const QString& sPjId) {
    platform::db::Statement st(
        kTemp, QStringLiteral("UPDATE QOR_HK_Ventile SET Leistung = CAST(CAST(Leistung AS INTEGER) * 2 AS TEXT) "
                              "WHERE PjId = :Pj"));
    st.bind(QStringLiteral(":Pj"), sPjId);
    st.exec();
    platform::db::Statement k(kTemp, QStringLiteral("UPDATE QOR_HK_Ventile SET HKKomplett = Bauart || ' ' || "
                                                    "Leistung || ' W' WHERE PjId = :Pj"));
    k.bind(QStringLiteral(":Pj"), sPjId);
    k.exec();
}

// Sets every circuit to its branch state before the balancing and calculates it once, as the
// planner did before opening the scheme.
void Ausgangslage(const QString& sPjId, const QStringList& hkids) {
    for (int k = 0; k < hkids.size(); ++k) {
        platform::db::Statement st(
            kTemp, QStringLiteral("UPDATE QOR_Volumen SET Strang = 'x', GewVorlaufTemp = :VL, "
                                  "OhnePumpe = :OP, PTyp = 'nicht stufenlos einstellbar', "
                                  "PMin = '' WHERE PjID = :Pj AND HKID = :HK AND RaumID = '' "
                                  "AND ID = ''"));
        st.bind(QStringLiteral(":VL"), QString::number(55 + (k % 4) * 5));
        st.bind(QStringLiteral(":OP"), k % 5 == 4 ? QString() : QStringLiteral("x"));
        st.bind(QStringLiteral(":Pj"), sPjId);
        st.bind(QStringLiteral(":HK"), hkids.at(k));
        st.exec();
        platform::db::Statement m(kTemp,
                                  QStringLiteral("UPDATE QOR_SonderEB SET Geraet = :G, Kv = :Kv WHERE PjId = :Pj "
                                                 "AND HKID = :HK"));
        m.bind(QStringLiteral(":G"),
               k % 7 == 6 ? QStringLiteral("3-Wege-Mischer") : QStringLiteral("Schmutzfänger"));
        // The second circuit's narrow strainer asks for the highest head of the centrally fed
        // branches: the balancing gives it to the others as their pumps' minimum head.
        m.bind(QStringLiteral(":Kv"), k == 1 ? QStringLiteral("1") : QStringLiteral("2,5"));
        m.bind(QStringLiteral(":Pj"), sPjId);
        m.bind(QStringLiteral(":HK"), hkids.at(k));
        m.exec();
    }
    THydraulikRechnung rechnung(kTemp, QStringLiteral("qor_main"));
    for (const QString& sHKID : hkids) {
        THydraulikAufruf a;
        a.sProjektID = sPjId;
        a.sHKID = sHKID;
        a.sHKName = sHKID;
        a.dAussenTempNormC = -12;
        rechnung.Berechne(a);
    }
}

} // namespace

static void BM_Anlagenschema_Abgleich40Straenge(benchmark::State& state) {
    EditorUmgebung u;
    platform::MessageHook hook;
    QStringList hkids;
    {
        platform::db::Statement st(kTemp, QStringLiteral("SELECT HKID FROM QOR_Volumen WHERE PjID = :Pj AND "
                                                         "RaumID = '' AND ID = '' ORDER BY HKID"));
        st.bind(QStringLiteral(":Pj"), u.rec.sProjektID);
        for (st.exec(); st.next();)
            hkids << st.text(0);
    }
    HeizkoerperFuer55Grad(u.rec.sProjektID);
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    THydraulik& h = *frm->Teil<THydraulik>();
    Kind<QLineEdit>(h, "EdLaengeZul")->setText(QStringLiteral("60"));
    Kind<QLineEdit>(h, "EdInnenDZul")->setText(QStringLiteral("39"));
    int iAbgeschlossen = 0, iAngehoben = 0;
    double dMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Ausgangslage(u.rec.sProjektID, hkids);
        h.BtnZentrPumpeClick();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        h.BtnBerechnenZPClick();
        dMs += double(t.nsecsElapsed()) / 1e6;
        iAbgeschlossen += h.ZPAbgleich.bAbgeschlossen ? 1 : 0;
        iAngehoben += int(h.ZPAbgleich.slVorlaufAngehoben.size() + h.ZPAbgleich.slPMinAngehoben.size());
    }
    const double n = double(state.iterations());
    if (iAbgeschlossen != int(state.iterations())) {
        QStringList texte;
        for (const platform::ShownMessage& m : hook.shown())
            texte << m.caption + QStringLiteral(": ") + m.text.section(QLatin1Char('\n'), 0, 0);
        state.SkipWithError(qPrintable(QStringLiteral("balancing not completed: ") + texte.join('|')));
    }
    state.counters["Straenge"] = double(hkids.size());
    state.counters["Neuberechnungen"] = iAngehoben / n;
    state.counters["Abgleich_ms"] = dMs / n;
    frm.reset();
}
BENCHMARK(BM_Anlagenschema_Abgleich40Straenge)->Unit(benchmark::kMillisecond)->Iterations(3);
