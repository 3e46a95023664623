#include "editor/surfaces/KatalogHersteller.h"
#include "schema/Spalten.h"

#include "platform/db/Statement.h"

QStringList HerstellerMitKatalog(QStringList slFest, const QStringList& slKatalog) {
    for (const QString& s : slKatalog)
        if (!s.isEmpty() && !slFest.contains(s))
            slFest << s;
    slFest.sort(Qt::CaseInsensitive);
    return slFest;
}

TVentilKatalogTypen LeseVentilKatalogTypen(const QString& sAliasMain) {
    namespace KV = Spalten::QOR_KV_VE_Main;
    // Each row is one connection size and control class of a type: the pairs repeat.
    platform::db::Statement st(
        sAliasMain, QStringLiteral("SELECT %1, %2 FROM %3").arg(KV::Hersteller, KV::Typ, KV::Tabelle));
    TVentilKatalogTypen k;
    for (st.exec(); st.next();) {
        const QString sHersteller = st.text(0);
        const QString sTyp = st.text(1);
        if (sHersteller.isEmpty() || sTyp.isEmpty())
            continue;
        if (!k.typen.contains(sHersteller))
            k.slHersteller << sHersteller;
        QStringList& typen = k.typen[sHersteller];
        if (!typen.contains(sTyp))
            typen << sTyp;
    }
    return k;
}
