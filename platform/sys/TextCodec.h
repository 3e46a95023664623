#pragma once

#include "platform/PlatformExport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// A control character no text of the program holds: any below U+0020 but tab, line feed and
// carriage return (which pasted text brings into any field), and DEL. The one rule of the inputs,
// the archives and the database layer's checked copies.
constexpr bool isForeignControl(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0x7F;
}

// Text of a file that may come from another program: UTF-8 when the bytes are valid UTF-8
// (a leading byte-order mark is dropped), otherwise Windows-1252.
PLATFORM_EXPORT QString decodeExternalText(const QByteArray& bytes);

// Windows-1252, for records and files exchanged with programs that expect it. A character the code
// page lacks is written as "?".
PLATFORM_EXPORT QString decodeWindows1252(const QByteArray& bytes);
PLATFORM_EXPORT QByteArray encodeWindows1252(const QString& text);

// Lines of a text as a string list reads them: CR, LF or CR LF end a line; a final line break
// adds no empty line.
PLATFORM_EXPORT QStringList splitTextLines(const QString& text);

// Writes lines as our own text files are written: UTF-8, each line ended by LF. With atomic the
// file is written beside and renamed into place, so that a failed write leaves the old file
// whole. False when the file cannot be written (the caller keeps its lines for a later save).
PLATFORM_EXPORT bool writeTextLines(const QString& path, const QStringList& lines, bool atomic = false);

} // namespace platform
