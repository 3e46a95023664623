/*
 * Composes SQL text from typed pieces. The append overloads turn names, name lists, raw SQL and
 * engine words into text, and piece() joins it to the output with its blank. Names pass through
 * sqlIdentifier(), which quotes those that bare() turns down.
 */
#include "platform/db/SqlText.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

bool bare(QStringView name) {
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == u'_'))
        return false;
    // isLetter() also takes letters such as "ö", so the limit of 127 is what sends "Größe" to the
    // quotes.
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 127)
            return false;
    const QByteArray utf8 = name.toUtf8();
    return !sqlite3_keyword_check(utf8.constData(), int(utf8.size()));
}

void piece(QString& out, const QString& text) {
    if (text.isEmpty())
        return;
    // "count(" then "ID" then ")" gives "count(ID)"; an empty piece adds not even a blank.
    if (!out.isEmpty() && !out.endsWith(u'(') && !text.startsWith(u',') && !text.startsWith(u')'))
        out += u' ';
    out += text;
}

} // namespace

QString sqlIdentifier(const QString& name) {
    return bare(name) ? name : quoteIdentifier(name);
}

namespace sqltext {

void append(QString& out, const char* sql) {
    piece(out, QString::fromUtf8(sql));
}

void append(QString& out, QLatin1String name) {
    piece(out, sqlIdentifier(name));
}

void append(QString& out, const SqlName& name) {
    piece(out, sqlIdentifier(name.name));
}

void append(QString& out, const QStringList& names) {
    QStringList l;
    l.reserve(names.size());
    for (const QString& n : names)
        l << sqlIdentifier(n);
    piece(out, l.join(QLatin1String(", ")));
}

void append(QString& out, SqlEngineWord word) {
    switch (word) {
    case SqlEngineWord::InsertionOrder:
        piece(out, QStringLiteral("rowid"));
        break;
    case SqlEngineWord::IgnoringCase:
        piece(out, QStringLiteral("COLLATE NOCASE"));
        break;
    }
}

} // namespace sqltext

} // namespace platform::db
