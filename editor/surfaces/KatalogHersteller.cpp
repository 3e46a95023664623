/*
 * Collects makers and their valve types from two catalogue tables and merges maker names into a
 * fixed list. Both steps drop empty names and add a name only once.
 */
#include "editor/surfaces/KatalogHersteller.h"
#include "schema/Spalten.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

// slFest is a copy that grows in the loop, so a maker repeated in slKatalog is added once. The
// comparison minds case, the sorting does not: "ABC" and "Abc" both stay.
QStringList HerstellerMitKatalog(QStringList slFest, const QStringList& slKatalog) {
    for (const QString& s : slKatalog)
        if (!s.isEmpty() && !slFest.contains(s))
            slFest << s;
    slFest.sort(Qt::CaseInsensitive);
    return slFest;
}

TVentilKatalogTypen LeseVentilKatalogTypen(const QString& sAliasMain) {
    namespace KV = Spalten::QOR_KV_VE_Main;
    namespace DV = Spalten::QOR_DV_VE_Main;
    TVentilKatalogTypen k;
    const auto lese = [&](QLatin1String hersteller, QLatin1String typ, QLatin1String tabelle) {
        // Each row is one connection size and control class of a type: the pairs repeat.
        platform::db::Statement st(sAliasMain,
                                   platform::db::sqlText("SELECT", hersteller, ",", typ, "FROM", tabelle));
        for (st.exec(); st.next();) {
            const QString sHersteller = st.text(0);
            const QString sTyp = st.text(1);
            if (sHersteller.isEmpty() || sTyp.isEmpty())
                continue;
            // Must come before the operator[] below, which creates the entry and would hide that
            // the maker is new.
            if (!k.typen.contains(sHersteller))
                k.slHersteller << sHersteller;
            QStringList& typen = k.typen[sHersteller];
            if (!typen.contains(sTyp))
                typen << sTyp;
        }
    };
    lese(KV::Hersteller, KV::Typ, KV::Tabelle);
    // The pressure-independent valves, which the calculation sets by their flow.
    lese(DV::Hersteller, DV::Typ, DV::Tabelle);
    return k;
}
