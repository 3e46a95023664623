/*
 * Converts typed text to an optional number and builds the SELECT statements on which the
 * record-reading templates run. NeueAuswahl hands back a bound statement that the template still
 * has to execute.
 */
#include "common/Tabellenzeilen.h"

#include "common/Zeilenfilter.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Formats.h"

std::optional<double> ZahlAusText(const QString& sText, const QString& sSpalte) {
    const QString t = sText.trimmed();
    // Blanks alone count as empty, which gives no value rather than 0.
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = platform::parseNumber(t, &ok);
    if (!ok)
        throw platform::db::DbError(
            QStringLiteral("'%1' ist kein gültiger Zahlenwert für das Feld '%2'.").arg(t, sSpalte));
    return d;
}

std::unique_ptr<platform::db::Statement> NeueAuswahl(const QString& sAlias, const QString& sTabelle,
                                                     const QStringList& spalten,
                                                     const platform::db::ColumnValues& wo,
                                                     const QStringList& ordnung, bool bDannEinfuegefolge) {
    using platform::db::sqlText;
    // Filter text and bound values both come from this one object, so placeholders and values stay
    // in step.
    const platform::db::Conditions filter = Bedingungen(wo);
    QString sql = sqlText("SELECT", spalten, "FROM", platform::db::SqlName{sTabelle}) + FilterText(filter);
    if (!ordnung.isEmpty())
        sql += sqlText(" ORDER BY", ordnung);
    // Insertion order comes last and so decides only between rows equal in all columns of ordnung;
    // with no such columns it opens the ORDER BY itself.
    if (bDannEinfuegefolge)
        sql += ordnung.isEmpty() ? sqlText(" ORDER BY", platform::db::InsertionOrder)
                                 : sqlText(",", platform::db::InsertionOrder);
    auto st = std::make_unique<platform::db::Statement>(sAlias, sql);
    BindeFilter(*st, filter);
    return st;
}
