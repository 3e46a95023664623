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

// Tab and line breaks belong to memos: the text of a one-line field (an edit, a grid cell, a name
// in a tree) without them. Each run of them, as a copied table row or line brings, becomes one
// blank; the other control characters go as in every text. *pCaret moves with the text before it.
inline QString EinzeiligerText(const QString& s, int* pCaret = nullptr) {
    QString t;
    t.reserve(s.size());
    bool bUmbruch = false; // the last character kept stands for a break
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const bool bIstUmbruch = c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (IstFremdesSteuerzeichen(c) || (bIstUmbruch && bUmbruch)) {
            if (pCaret && i < *pCaret)
                --*pCaret;
            continue;
        }
        t += bIstUmbruch ? QChar(QLatin1Char(' ')) : c;
        bUmbruch = bIstUmbruch;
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
            UnhaltbarWeil(werte.at(i).toString(), Feldlaenge(QString(TZeile::Tabelle()), spalten.at(i)));
        if (!sWeil.isEmpty())
            return QPair<QString, QString>(spalten.at(i), sWeil);
    }
    return std::nullopt;
}
