// The two circuit reports of a circuit holding all 600 rooms of the large project ("Einstellwerte"
// over its 1,500 radiators, "Raumheizlast" over its rooms and 6,000 envelope rows), as their
// buttons run them: the print queries, the report laid out and written as a PDF, the memory handed
// back. Paired in every iteration with the floor: the rows the report prints, read through the
// engine's own statements from an untouched copy. Goals: "Raumheizlast" under 1 s and under
// +60 MB at its peak, the memory returned afterwards.
//
// Besides the pair's counters: Spitze_MB, the resident memory at the passes' peak above what the
// process held before the session's first report, and Rest_MB, what it still holds
// above that after the last pass (fonts, glyph caches and the engine's page cache stay).

#include "bench/EditorUmgebung.h"
#include "bench/Paarmessung.h"
#include "bench/engine/EngineReader.h"

#include "editor/documents/Druckabfragen.h"
#include "editor/documents/TProjektberichte.h"
#include "platform/db/SqlText.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Memory.h"

#include <QFile>

#include <algorithm>

#include <unistd.h>

namespace {

namespace D = Spalten::QOR_Daten;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace M = Spalten::QOR_Kor_Mastdat;
using platform::db::sqlText;

// The resident memory of the process in MB (/proc/self/statm, its second field in pages).
double ResidentMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> felder = f.readAll().split(' ');
    return felder.size() > 1 ? felder.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// The highest resident memory since it was made: the kernel's own peak (VmHWM), started anew at
// the current size; the kernel brings it up to date before it takes pages away.
class TSpitze {
public:
    TSpitze() {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
    }
    double Ende() const {
        QFile f(QStringLiteral("/proc/self/status"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& z : f.readAll().split('\n'))
                if (z.startsWith("VmHWM:"))
                    return std::max(z.mid(6).trimmed().split(' ').first().toDouble() / 1024, ResidentMB());
        return ResidentMB();
    }
};

// The rows and columns a report prints, read through the engine.
void LiesBoden(EngineReader& r, TProjektbericht eBericht, const QString& sPj, const QString& sHK) {
    const QList<QPair<QString, QString>> pjhk{{QStringLiteral(":Pj"), sPj}, {QStringLiteral(":HK"), sHK}};
    r.read(sqlText("SELECT * FROM", D::Tabelle, "WHERE", D::ID, "= :Pj"), {{QStringLiteral(":Pj"), sPj}});
    r.read(sqlText("SELECT * FROM", V::Tabelle, "WHERE", V::PjID, "= :Pj AND", V::HKID, "= :HK AND", V::ID, "= '' AND",
                   V::RaumID, "= ''"),
           pjhk);
    QList<QPair<QString, QString>> heizflaechen = pjhk;
    heizflaechen.append({QStringLiteral(":FBH"), QStringLiteral("Fußbodenheizung")});
    if (eBericht == TProjektbericht::Einstellwerte) {
        r.read(sqlText("SELECT",
                       QStringList{HV::HKName, HV::Geschoss4P, HV::Geschoss, HV::RaumName, HV::WNr, HV::RNr, HV::Flaeche,
                                   HV::AnteilRHL, HV::HKKomplett, HV::RuecklTemp, HV::NormLeistungKor, HV::Ueberdim,
                                   HV::VHersteller, HV::VTyp, HV::VAnschluss, HV::Entfernung, HV::Dpv, HV::M_str, HV::Kv,
                                   HV::Ve, HV::VeText},
                       "FROM", HV::Tabelle, "WHERE", HV::PjId, "= :Pj AND", HV::HKID, "= :HK AND", HV::Bauart, "<> :FBH"),
               heizflaechen);
        return;
    }
    // The heat-load report names the circuit of its first heating surface.
    r.read(sqlText("SELECT", QStringList{HV::HKName, HV::Geschoss4P, HV::WNr, HV::RNr, HV::RaumName}, "FROM",
                   HV::Tabelle, "WHERE", HV::PjId, "= :Pj AND", HV::HKID, "= :HK AND", HV::Bauart, "<> :FBH"),
           heizflaechen);
    r.read(sqlText("SELECT",
                   QStringList{V::RaumID, V::Geschoss4P, V::Geschoss, V::RaumName, V::WNr, V::RNr, V::Flaeche,
                               V::Volumen, V::Raumtemperatur, V::HeizlastLuefV, V::HeizlastTransV, V::TranWBR,
                               V::BerechnRaumHeizL, V::ManHeizLast, V::CBManEingabe, V::SpezRaumHeizL},
                   "FROM", V::Tabelle, "WHERE", V::PjID, "= :Pj AND", V::HKID, "= :HK AND", V::ID, "= '' AND",
                   V::RaumName, "<> '' AND", V::RaumID, "<> ''"),
           pjhk);
    const QString E = QStringLiteral("E.%1");
    QStringList flaeche;
    for (const QLatin1String s : {M::RaumID, M::LfdNr0, M::HR, M::KZ_Neu, M::Nettoflaeche, M::KMittel, M::WLZ,
                                  M::Daemmstaerke, M::Temp, M::Tran})
        flaeche << E.arg(s);
    r.read(QStringLiteral("SELECT %1 FROM %2 D JOIN %3 E ON E.%4 = D.%5 AND E.%6 = D.%7 "
                          "WHERE D.%7 = :Pj AND D.%8 = :HK AND D.%9 = '' AND D.%10 <> ''")
               .arg(flaeche.join(QStringLiteral(", ")), V::Tabelle, M::Tabelle, M::RaumID, V::RaumID, M::Nummer,
                    V::PjID, V::HKID, V::ID)
               .arg(V::RaumName),
           pjhk);
}

} // namespace

static void BM_Paar_Bericht600(benchmark::State& state, TProjektbericht eBericht) {
    ProjektGroesse g;
    g.iHeizkreise = 1;
    EditorUmgebung u(g);
    const QString sAlias = QStringLiteral("qor_temp");
    const auto kreis = ErsterKreis(u);
    if (!kreis) {
        state.SkipWithError("no circuit");
        return;
    }
    EngineReader boden(KopiereDatenbank(sAlias, u.dir.filePath(QStringLiteral("Boden.sqlite"))));
    const QString sPdf = u.dir.filePath(QStringLiteral("Bericht.pdf"));
    int iSeiten = 0;
    const auto bericht = [&] {
        {
            const TDruckDaten d = SetzeDruckAbfragen(sAlias, u.rec.sProjektID, kreis->sHKID, false,
                                                     eBericht == TProjektbericht::Einstellwerte
                                                         ? TDruckZeilen::Heizflaechen
                                                         : TDruckZeilen::Raeume);
            const platform::report::PreparedReport p = platform::report::prepareReport(ErstelleProjektbericht(eBericht, d));
            if (!platform::report::exportPdf(p, sPdf))
                state.SkipWithError("export failed");
            iSeiten = p.pageCount();
        }
        platform::returnFreedMemory(); // as the report road does when the report is out
    };
    // Memory is counted from before the session's first report: fonts, glyph caches, the PDF
    // engine and the engine's page cache (up to 32 MB) are set up by the first and kept.
    platform::returnFreedMemory();
    const double dBasisMB = ResidentMB();
    double dSpitzeMB = 0, dRestMB = 0;
    const auto miss = [&](const auto& lauf) {
        TSpitze spitze;
        lauf();
        dSpitzeMB = std::max(dSpitzeMB, spitze.Ende() - dBasisMB);
        dRestMB = ResidentMB() - dBasisMB;
    };
    // The first report untimed.
    LiesBoden(boden, eBericht, u.rec.sProjektID, kreis->sHKID);
    miss(bericht);
    TPaarmessung paar;
    for (auto _ : state) {
        paar.Boden([&] { LiesBoden(boden, eBericht, u.rec.sProjektID, kreis->sHKID); });
        miss([&] { paar.Pass(bericht); });
    }
    paar.Zaehler(state);
    state.counters["Spitze_MB"] = dSpitzeMB;
    state.counters["Rest_MB"] = dRestMB;
    state.counters["Seiten"] = iSeiten;
}
BENCHMARK_CAPTURE(BM_Paar_Bericht600, Einstellwerte, TProjektbericht::Einstellwerte)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Paar_Bericht600, Raumheizlast, TProjektbericht::RaumheizlastIst)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
