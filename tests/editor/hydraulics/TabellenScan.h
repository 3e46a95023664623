#pragma once

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

// Every value of every table of a database (alias) that is not a finite number: a REAL that is
// NaN or infinite, or a text that reads as one ("nan", "inf", "-INF", "Infinity"). One line per
// value, "table.column = value".
inline QStringList NichtEndlicheWerte(const QString& sAlias) {
    static const QRegularExpression nichtEndlich(QStringLiteral("^\\s*[+-]?(nan|inf|infinity)\\s*$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QStringList sl;
    for (const QString& sTabelle : platform::db::tableNames(sAlias)) {
        platform::db::Statement st(sAlias, QStringLiteral("SELECT * FROM ") +
                                               platform::db::quoteIdentifier(sTabelle));
        st.exec();
        const QStringList spalten = st.fieldNames();
        while (st.next())
            for (int i = 0; i < spalten.size(); ++i) {
                const QVariant v = st.value(i);
                const bool bDouble = v.typeId() == QMetaType::Double;
                if ((bDouble && !std::isfinite(v.toDouble())) ||
                    (!bDouble && nichtEndlich.match(v.toString()).hasMatch()))
                    sl << sTabelle + QLatin1Char('.') + spalten.at(i) + QStringLiteral(" = ") + v.toString();
            }
    }
    return sl;
}
