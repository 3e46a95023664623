#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Maker lists that offer the fixed makers and, beside them, the makers the catalogue database
// holds rows for, so that every catalogue entry can be chosen (the shipped catalogue holds only
// an openly licensed example maker).

// The fixed makers and those of slKatalog that are neither empty nor among them, sorted without
// regard to case.
QStringList HerstellerMitKatalog(QStringList slFest, const QStringList& slKatalog);

// Makers and valve types of the valve catalogues (alias sAliasMain): those of QOR_KV_VE_Main, then
// those only the flow catalogue QOR_DV_VE_Main holds, each in table order.
// Engine errors throw platform::db::DbError; the caller shows its boxes.
struct TVentilKatalogTypen {
    QStringList slHersteller;
    QHash<QString, QStringList> typen; // maker → its types
};
TVentilKatalogTypen LeseVentilKatalogTypen(const QString& sAliasMain);
