#include "editor/hydraulics/PumpenKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Query.h"

#include <algorithm>

namespace P = Spalten::QOR_Pumpen;

std::vector<TPumpenListenEintrag> LesePumpenListe(const QString& sAlias) {
    platform::db::Query q(sAlias, QStringLiteral("SELECT DISTINCT %1, %2, %3 FROM %4 ORDER BY %2, %3")
                                      .arg(P::Modell, P::Hersteller, P::Typ, P::Tabelle));
    q.open();
    std::vector<TPumpenListenEintrag> liste;
    for (q.first(); !q.eof(); q.next())
        liste.push_back({q.fieldText(P::Hersteller), q.fieldText(P::Modell), q.fieldText(P::Typ)});
    return liste;
}

std::vector<TPumpenPunkt> LesePumpenPunkte(const QString& sAlias, const QString& sModell) {
    platform::db::Query q(
        sAlias, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9 FROM %10 WHERE %2 = :Modell")
                    .arg(P::Hersteller, P::Modell, P::Typ, P::Volumenstrom, P::Stufe1, P::Stufe2, P::Stufe3,
                         P::Stufe4, P::Stufe5, P::Tabelle));
    q.bind(QStringLiteral(":Modell"), sModell);
    q.open();
    std::vector<TPumpenPunkt> punkte;
    for (q.first(); !q.eof(); q.next()) {
        TPumpenPunkt p;
        p.sHersteller = q.fieldText(P::Hersteller);
        p.sModell = q.fieldText(P::Modell);
        p.sTyp = q.fieldText(P::Typ);
        p.dVolumenstromM3h = q.fieldDouble(P::Volumenstrom);
        for (int k = 0; k < 5; ++k)
            p.adStufeM[std::size_t(k)] = q.fieldDouble(QStringLiteral("Stufe") + QString::number(k + 1));
        punkte.push_back(p);
    }
    // Ordered as numbers here: the stored numbers may be decimal-comma texts.
    std::stable_sort(punkte.begin(), punkte.end(), [](const TPumpenPunkt& a, const TPumpenPunkt& b) {
        return a.dVolumenstromM3h < b.dVolumenstromM3h;
    });
    return punkte;
}
