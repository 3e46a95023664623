/*
 * Composes updates and deletes for a table, either by the key columns of a record or by a free
 * filter, and returns the number of rows affected. The filtered variants build the text first and
 * then bind the values under the same placeholder names.
 */
#include "common/Zeilenschreiber.h"

#include "common/Zeilenfilter.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

QList<int> SpaltenStellen(const QStringList& alle, const QStringList& spalten) {
    QList<int> l;
    l.reserve(spalten.size());
    for (const QString& s : spalten) {
        // Ends at alle.size() when nothing matches, which the test below turns into the exception.
        int i = 0;
        while (i < alle.size() && alle.at(i).compare(s, Qt::CaseInsensitive) != 0)
            ++i;
        if (i == alle.size())
            throw platform::db::DbError(QStringLiteral("Unbekannte Spalte: %1").arg(s));
        l << i;
    }
    return l;
}

// Key columns become conditions and are not set themselves. Each name in schluessel must occur in
// spalten, since conditions arise only from columns listed there.
int AendereZeilenwerte(const QString& sAlias, const QString& sTabelle, const QStringList& spalten,
                       const QList<QVariant>& werte, const QStringList& schluessel) {
    platform::db::ColumnValues setzen, wo;
    for (int i = 0; i < spalten.size(); ++i) {
        if (schluessel.contains(spalten.at(i), Qt::CaseInsensitive))
            wo.append({spalten.at(i), werte.at(i)});
        else
            setzen.append({spalten.at(i), werte.at(i)});
    }
    return platform::db::updateRows(sAlias, sTabelle, setzen, wo);
}

int AendereGefilterteZeilen(const QString& sAlias, const QString& sTabelle, const QStringList& spalten,
                            const QList<QVariant>& werte, const platform::db::Conditions& wo) {
    // The prefix :s keeps these placeholders apart from the filter's :w, so one column can be both
    // set and filtered.
    QStringList set;
    for (int i = 0; i < spalten.size(); ++i)
        set << QStringLiteral("%1 = :s%2").arg(platform::db::sqlIdentifier(spalten.at(i))).arg(i);
    platform::db::Statement st(sAlias,
                               platform::db::sqlText("UPDATE", platform::db::SqlName{sTabelle}, "SET") +
                                   QLatin1Char(' ') + set.join(QStringLiteral(", ")) + FilterText(wo));
    for (int i = 0; i < spalten.size(); ++i)
        st.bind(QStringLiteral(":s%1").arg(i), werte.at(i));
    BindeFilter(st, wo);
    return st.exec();
}

int LoescheGefilterteZeilen(const QString& sAlias, const QString& sTabelle,
                            const platform::db::Conditions& wo) {
    // An empty filter adds no WHERE, so every row is deleted.
    platform::db::Statement st(sAlias, platform::db::sqlText("DELETE FROM", platform::db::SqlName{sTabelle}) +
                                           FilterText(wo));
    BindeFilter(st, wo);
    return st.exec();
}
