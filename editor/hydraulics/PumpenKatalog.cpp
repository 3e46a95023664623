/*
 * Reads the pump table through two queries and hands the rows over as plain structs.
 * LesePumpenListe gives the choice of pumps; the model of an entry then selects the curve that
 * LesePumpenPunkte returns, ready for BewertePumpe. Each call opens its own query and keeps
 * nothing afterwards.
 */
#include "editor/hydraulics/PumpenKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <algorithm>
#include <array>

namespace P = Spalten::QOR_Pumpen;
using platform::db::sqlText;

namespace {
// The head of each of the five speeds, in speed order.
const std::array<QLatin1String, 5> aStufen{P::Stufe1, P::Stufe2, P::Stufe3, P::Stufe4, P::Stufe5};
} // namespace

std::vector<TPumpenListenEintrag> LesePumpenListe(const QString& sAlias) {
    // The table holds a row for each curve point, so DISTINCT is needed to fold a pump's points
    // into a single list entry.
    platform::db::Query q(sAlias, sqlText("SELECT DISTINCT", P::Modell, ",", P::Hersteller, ",", P::Typ,
                                          "FROM", P::Tabelle, "ORDER BY", P::Hersteller, ",", P::Typ));
    q.open();
    std::vector<TPumpenListenEintrag> liste;
    for (q.first(); !q.eof(); q.next())
        liste.push_back({q.fieldText(P::Hersteller), q.fieldText(P::Modell), q.fieldText(P::Typ)});
    return liste;
}

std::vector<TPumpenPunkt> LesePumpenPunkte(const QString& sAlias, const QString& sModell) {
    platform::db::Query q(sAlias, sqlText("SELECT",
                                          QStringList{P::Hersteller, P::Modell, P::Typ, P::Volumenstrom,
                                                      P::Stufe1, P::Stufe2, P::Stufe3, P::Stufe4, P::Stufe5},
                                          "FROM", P::Tabelle, "WHERE", P::Modell, "= :Modell"));
    q.bind(QStringLiteral(":Modell"), sModell);
    q.open();
    std::vector<TPumpenPunkt> punkte;
    for (q.first(); !q.eof(); q.next()) {
        TPumpenPunkt p;
        p.sHersteller = q.fieldText(P::Hersteller);
        p.sModell = q.fieldText(P::Modell);
        p.sTyp = q.fieldText(P::Typ);
        p.dVolumenstromM3h = q.fieldDouble(P::Volumenstrom);
        // The array index is the speed number less one: Stufe1 lands in adStufeM[0], which
        // BewertePumpe relies on when it picks minimum, maximum and top stage.
        for (std::size_t k = 0; k < aStufen.size(); ++k)
            p.adStufeM[k] = q.fieldDouble(aStufen[k]);
        punkte.push_back(p);
    }
    // Ordered as numbers here: the stored numbers may be decimal-comma texts.
    std::stable_sort(punkte.begin(), punkte.end(), [](const TPumpenPunkt& a, const TPumpenPunkt& b) {
        // The stable sort leaves points of equal flow in the order in which they were read.
        return a.dVolumenstromM3h < b.dVolumenstromM3h;
    });
    return punkte;
}
