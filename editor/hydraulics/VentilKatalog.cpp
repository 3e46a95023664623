/*
 * Gathers from the two valve tables the rows that a list of valves needs and returns them as one
 * in-memory catalogue. LadeVentilKatalog first reads the set of types in the DV table, because
 * that set helps decide which table a valve is looked up in. It then queries by manufacturer and
 * type, once per pair and table. Both tables are read by the same template, which is given the
 * column names, the value columns and the array member to fill. Nothing is kept between calls, so
 * each call queries the database again.
 */
#include "editor/hydraulics/VentilKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <QPair>
#include <QSet>

namespace KV = Spalten::QOR_KV_VE_Main;
namespace DV = Spalten::QOR_DV_VE_Main;

namespace {

// The columns the valve tables QOR_KV_VE_Main and QOR_DV_VE_Main have alike; the value columns
// "1", "2", … follow them.
struct TVeTabelle {
    QLatin1String tabelle, hersteller, anschluss, typ, xp;
};
// Filled by position, so the order must follow the fields of TVeTabelle; all of them have the same
// type, and a swapped pair would still compile.
constexpr TVeTabelle kKvTabelle{KV::Tabelle, KV::Hersteller, KV::Anschluss, KV::Typ, KV::Xp};
constexpr TVeTabelle kDvTabelle{DV::Tabelle, DV::Hersteller, DV::Anschluss, DV::Typ, DV::Xp};
// The order here is the order in the SELECT and so the index in the row: KV::n1 ends up in
// adKvM3h[0], KV::n10 in adKvM3h[9].
const std::array<QLatin1String, 10> aKvSpalten{KV::n1, KV::n2, KV::n3, KV::n4, KV::n5,
                                               KV::n6, KV::n7, KV::n8, KV::n9, KV::n10};
const std::array<QLatin1String, 18> aDvSpalten{DV::n1,  DV::n2,  DV::n3,  DV::n4,  DV::n5,  DV::n6,
                                               DV::n7,  DV::n8,  DV::n9,  DV::n10, DV::n11, DV::n12,
                                               DV::n13, DV::n14, DV::n15, DV::n16, DV::n17, DV::n18};

// N is deduced from the column list and from the array member alike, so a differing number of
// values does not compile. The query has no ORDER BY: callers cannot rely on a row order.
template <typename Zeile, std::size_t N>
std::vector<Zeile> LeseZeilen(const QString& sAlias, const TVeTabelle& t,
                              const std::array<QLatin1String, N>& werte, const QString& sHersteller,
                              const QString& sTyp, std::array<double, N> Zeile::*pWerte) {
    // Streamed: the catalogue is read at every run of a circuit.
    platform::db::Statement q(
        sAlias, platform::db::sqlText("SELECT", QStringList{t.hersteller, t.anschluss, t.typ, t.xp}, ",",
                                      QStringList(werte.begin(), werte.end()), "FROM", t.tabelle, "WHERE",
                                      t.hersteller, "= :Hersteller AND", t.typ, "= :Typ"));
    q.bind(QStringLiteral(":Hersteller"), sHersteller);
    q.bind(QStringLiteral(":Typ"), sTyp);
    std::vector<Zeile> zeilen;
    for (q.exec(); q.next();) {
        Zeile z;
        z.sHersteller = q.text(0);
        z.sAnschluss = q.text(1);
        z.sTyp = q.text(2);
        z.sXp = q.text(3);
        // Columns 0 to 3 are the texts, so value i is column 4 + i: up to 13 for the KV table, up
        // to 21 for the DV table.
        for (std::size_t i = 0; i < N; ++i)
            (z.*pWerte)[i] = q.number(int(4 + i));
        zeilen.push_back(z);
    }
    return zeilen;
}

} // namespace

std::vector<TKvVeZeile> LeseKvVeZeilen(const QString& sAlias, const QString& sHersteller,
                                       const QString& sTyp) {
    return LeseZeilen(sAlias, kKvTabelle, aKvSpalten, sHersteller, sTyp, &TKvVeZeile::adKvM3h);
}

std::vector<TDvVeZeile> LeseDvVeZeilen(const QString& sAlias, const QString& sHersteller,
                                       const QString& sTyp) {
    return LeseZeilen(sAlias, kDvTabelle, aDvSpalten, sHersteller, sTyp, &TDvVeZeile::adDurchflussLh);
}

QSet<QString> LeseDvVentiltypen(const QString& sAlias) {
    platform::db::Statement st(sAlias,
                               platform::db::sqlText("SELECT DISTINCT", DV::Typ, "FROM", DV::Tabelle));
    QSet<QString> typen;
    for (st.exec(); st.next();)
        if (const QString sTyp = st.text(0); !sTyp.isEmpty())
            typen.insert(sTyp);
    return typen;
}

TVentilKatalog LadeVentilKatalog(const QString& sAlias, const std::vector<TVentilZeile>& zeilen) {
    TVentilKatalog k;
    k.dvTypen = LeseDvVentiltypen(sAlias);
    QSet<QPair<QString, QString>> kvGelesen;
    QSet<QPair<QString, QString>> dvGelesen;
    // The pair is noted before the query, so one without rows is not asked for again. Two valves
    // of type A with the alternative B cost two queries, A and B, and no row is appended twice.
    const auto ladeKv = [&](const QString& sH, const QString& sT) {
        if (sT.isEmpty() || kvGelesen.contains({sH, sT}))
            return;
        kvGelesen.insert({sH, sT});
        const std::vector<TKvVeZeile> neu = LeseKvVeZeilen(sAlias, sH, sT);
        k.kv.insert(k.kv.end(), neu.begin(), neu.end());
    };
    for (const TVentilZeile& z : zeilen) {
        // The normalised name serves as key and as query value, so spellings that normalise alike
        // share one read.
        const QString sH = NormiereVentilHersteller(z.sVHersteller);
        if (IstDruckunabhVentil(z.sVTyp, k.dvTypen)) {
            if (z.sVTyp.isEmpty() || dvGelesen.contains({sH, z.sVTyp}))
                continue;
            dvGelesen.insert({sH, z.sVTyp});
            const std::vector<TDvVeZeile> neu = LeseDvVeZeilen(sAlias, sH, z.sVTyp);
            k.dv.insert(k.dv.end(), neu.begin(), neu.end());
        } else {
            ladeKv(sH, z.sVTyp);
            // The alternative is determined from the manufacturer as the valve row has it, but
            // looked up under the normalised one. An empty result loads nothing.
            ladeKv(sH, ErmittleAlternativVentil(z.sVHersteller, z.sVTyp, z.sVAnschluss));
        }
    }
    return k;
}
