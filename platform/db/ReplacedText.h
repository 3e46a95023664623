#pragma once

#include <QMetaType>
#include <QString>

namespace platform::db {

// A text a database file holds as bytes that are not well-formed UTF-8 (only a file from outside
// can): the text as the layer reads it, each malformed sequence replaced by U+FFFD. A row handed
// to a copy's adjust (copySelectedRows) holds such a value in place of the plain text, so that the
// copy can tell the replacement from a stored U+FFFD and name it; written as it stands, the text
// is stored.
struct ReplacedText {
    QString text;
};

} // namespace platform::db

Q_DECLARE_METATYPE(platform::db::ReplacedText)
