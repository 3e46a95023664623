/*
 * Loads catalogue rows of manifold valves into memory for the lookups in Verteilerventile.cpp. One
 * reader runs a single query for one maker and type; the other walks the manifolds, calls it once
 * per distinct pair and joins the results into one list.
 */
#include "editor/hydraulics/VerteilerKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QPair>
#include <QSet>

namespace F = Spalten::QOR_FBH_VE_Main;

std::vector<TFBHVeZeile> LeseFBHVeZeilen(const QString& sAlias, const QString& sHersteller,
                                         const QString& sTyp) {
    platform::db::Query q(sAlias,
                          platform::db::sqlText("SELECT", QStringList{F::Hersteller, F::Typ, F::Kvs}, ",",
                                                QStringList(asFBHVeSpalten.begin(), asFBHVeSpalten.end()),
                                                "FROM", F::Tabelle, "WHERE", F::Hersteller,
                                                "= :Hersteller AND", F::Typ, "= :Typ"));
    q.bind(QStringLiteral(":Hersteller"), sHersteller);
    q.bind(QStringLiteral(":Typ"), sTyp);
    q.open();
    std::vector<TFBHVeZeile> zeilen;
    for (q.first(); !q.eof(); q.next()) {
        TFBHVeZeile z;
        z.sHersteller = q.fieldText(F::Hersteller);
        z.sTyp = q.fieldText(F::Typ);
        z.dKvsM3h = q.fieldDouble(F::Kvs);
        // Position i ties a kv to its column name: ErmittleVEVerteilerVentil turns the same index
        // back into the presetting, so both arrays must keep one order.
        for (std::size_t i = 0; i < asFBHVeSpalten.size(); ++i)
            z.adKvM3h[i] = q.fieldDouble(asFBHVeSpalten[i]);
        zeilen.push_back(z);
    }
    return zeilen;
}

std::vector<TFBHVeZeile> LadeFBHVeKatalog(const QString& sAlias, const std::vector<TVerteiler>& verteiler) {
    std::vector<TFBHVeZeile> katalog;
    QSet<QPair<QString, QString>> gelesen;
    for (const TVerteiler& v : verteiler) {
        // Two manifolds with the same maker and type need one query. The lookups stop at the first
        // matching row, so a second copy would add nothing.
        if (gelesen.contains({v.sHersteller, v.sVTyp}))
            continue;
        gelesen.insert({v.sHersteller, v.sVTyp});
        const std::vector<TFBHVeZeile> neu = LeseFBHVeZeilen(sAlias, v.sHersteller, v.sVTyp);
        katalog.insert(katalog.end(), neu.begin(), neu.end());
    }
    return katalog;
}
