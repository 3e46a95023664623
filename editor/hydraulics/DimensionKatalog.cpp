/*
 * Runs a single SELECT for dimension and inner diameter with no ORDER BY, so rows keep the
 * engine's delivery order, and copies both columns as text; an empty table gives an empty vector.
 */
#include "editor/hydraulics/DimensionKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

namespace D = Spalten::Dimensionstabelle;

std::vector<TDimensionZeile> LeseDimensionstabelle(const QString& sAlias) {
    platform::db::Query q(
        sAlias, platform::db::sqlText("SELECT", D::Dimension, ",", D::Innendurchmesser, "FROM", D::Tabelle));
    q.open();
    std::vector<TDimensionZeile> zeilen;
    for (q.first(); !q.eof(); q.next())
        zeilen.push_back({q.fieldText(D::Dimension), q.fieldText(D::Innendurchmesser)});
    return zeilen;
}
