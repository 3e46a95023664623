#include "editor/hydraulics/DimensionKatalog.h"

#include "platform/db/Query.h"

std::vector<TDimensionZeile> LeseDimensionstabelle(const QString& sAlias) {
    platform::db::Query q(sAlias,
                          QStringLiteral("SELECT Dimension, Innendurchmesser FROM Dimensionstabelle"));
    q.open();
    std::vector<TDimensionZeile> zeilen;
    for (q.first(); !q.eof(); q.next())
        zeilen.push_back(
            {q.fieldText(QStringLiteral("Dimension")), q.fieldText(QStringLiteral("Innendurchmesser"))});
    return zeilen;
}
