/*
 * Sorts radiator valve types into two special groups by their exact text, built-in inserts and
 * connection fittings. Both predicates look only at the string passed in, and no type text is in
 * both groups.
 */
#include "editor/surfaces/Ventiltypen.h"

#include <QStringList>

bool IstEinbauventil(const QString& sVTyp) {
    static const QStringList slTypen = {QStringLiteral("RA-U"),
                                        QStringLiteral("RA-U   Serie 3"),
                                        QStringLiteral("RA-U   Serie 4"),
                                        QStringLiteral("RA-N   Serie 3"),
                                        QStringLiteral("RA-N   Serie 4"),
                                        QStringLiteral("VHV8S"),
                                        QStringLiteral("VHF8S"),
                                        QStringLiteral("VHV"),
                                        QStringLiteral("VHF"),
                                        QStringLiteral("GH"),
                                        QStringLiteral("GHF"),
                                        QStringLiteral("V3K-S"),
                                        QStringLiteral("V3K-F"),
                                        QStringLiteral("V4K-S"),
                                        QStringLiteral("V4K-F"),
                                        QStringLiteral("V5K-S"),
                                        QStringLiteral("V5K-F"),
                                        QStringLiteral("V6K-S"),
                                        QStringLiteral("V7K-L"),
                                        QStringLiteral("PR-S")};
    // QStringList::contains compares whole entries, not substrings, so "RA-U" matches but "RA-UN"
    // does not. "RA-U Serie 3" with a single blank fails too, because the entry has three. Empty
    // text gives false.
    return slTypen.contains(sVTyp, Qt::CaseSensitive);
}

// Such a type gives false in IstEinbauventil, so callers must ask both questions to tell the
// groups apart.
bool IstAnschlussarmatur(const QString& sVTyp) {
    return sVTyp == QStringLiteral("Typ VHS") || sVTyp == QStringLiteral("Multiblock T");
}
