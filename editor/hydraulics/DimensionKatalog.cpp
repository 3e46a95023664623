#include "editor/hydraulics/DimensionKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Query.h"

namespace D = Spalten::Dimensionstabelle;

std::vector<TDimensionZeile> LeseDimensionstabelle(const QString& sAlias) {
    platform::db::Query q(
        sAlias, QStringLiteral("SELECT %1, %2 FROM %3").arg(D::Dimension, D::Innendurchmesser, D::Tabelle));
    q.open();
    std::vector<TDimensionZeile> zeilen;
    for (q.first(); !q.eof(); q.next())
        zeilen.push_back({q.fieldText(D::Dimension), q.fieldText(D::Innendurchmesser)});
    return zeilen;
}
