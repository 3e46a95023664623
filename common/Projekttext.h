#pragma once

#include "schema/Feldlaengen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

// What a text of a project may hold. Tab, line feed and carriage return are kept, as text pasted
// into any field brings them; any other control character is none a planner can mean, and an
// archive holding one is refused on import.
inline bool IstFremdesSteuerzeichen(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
}

inline bool HatFremdeSteuerzeichen(const QString& s) {
    return std::any_of(s.cbegin(), s.cend(), IstFremdesSteuerzeichen);
}

// The text without them; *pCaret (a position in s) moves with the characters before it.
inline QString OhneFremdeSteuerzeichen(const QString& s, int* pCaret = nullptr) {
    QString t;
    t.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!IstFremdesSteuerzeichen(s.at(i)))
            t += s.at(i);
        else if (pCaret && i < *pCaret)
            --*pCaret;
    }
    return t;
}

// A text as a message shows it: control characters as blanks, cut after iLaenge characters.
inline QString TextFuerMeldung(QString s, qsizetype iLaenge) {
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return s.size() > iLaenge ? s.left(iLaenge) + QStringLiteral("…") : s;
}

// Why a column of iLaenge characters (0: no limit) could not hold the text, as messages name it
// ("60 Zeichen, das Feld fasst 50", "Steuerzeichen"); empty when it can.
inline QString UnhaltbarWeil(const QString& s, int iLaenge) {
    if (iLaenge > 0 && s.size() > iLaenge)
        return QStringLiteral("%1 Zeichen, das Feld fasst %2").arg(s.size()).arg(iLaenge);
    if (HatFremdeSteuerzeichen(s))
        return QStringLiteral("Steuerzeichen");
    return QString();
}

// The first text of a row record (schema/Zeilen.h) that its column could not hold: the column
// and why ("60 Zeichen, das Feld fasst 50", "Steuerzeichen"), as the archive import names it.
template <class TZeile> std::optional<QPair<QString, QString>> UnpassenderText(const TZeile& z) {
    const QStringList& spalten = TZeile::Spalten();
    const QList<QVariant> werte = z.Werte();
    for (qsizetype i = 0; i < spalten.size() && i < werte.size(); ++i) {
        if (werte.at(i).typeId() != QMetaType::QString)
            continue;
        const QString sWeil =
            UnhaltbarWeil(*static_cast<const QString*>(werte.at(i).constData()), TZeile::Laengen[size_t(i)]);
        if (!sWeil.isEmpty())
            return QPair<QString, QString>(spalten.at(i), sWeil);
    }
    return std::nullopt;
}
