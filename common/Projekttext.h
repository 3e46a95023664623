#pragma once

#include "platform/sys/TextCodec.h"
#include "schema/Feldlaengen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

// What a text of a project may hold. Tab, line feed and carriage return are kept, as text pasted
// into any field brings them; any other control character is none a planner can mean: inputs drop
// it, and an archive's text loses it on import (PasseArchivzeileAn).
inline bool IstFremdesSteuerzeichen(QChar c) {
    return platform::isForeignControl(c.unicode());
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

// Characters (Zeichen) are counted here as everywhere in the program's texts, in the units a
// QString and a line edit count (UTF-16): a character beyond the Basic Multilingual Plane, such as
// an emoji, counts two. A text is cut only between whole characters.

// The first iLaenge characters of s, one fewer where the cut would split such a character.
inline qsizetype GanzeZeichen(const QString& s, qsizetype iLaenge) {
    if (iLaenge >= s.size())
        return s.size();
    return iLaenge > 0 && s.at(iLaenge - 1).isHighSurrogate() && s.at(iLaenge).isLowSurrogate() ? iLaenge - 1
                                                                                                : iLaenge;
}

// A text as a message shows it: control characters as blanks, cut after iLaenge characters.
inline QString TextFuerMeldung(QString s, qsizetype iLaenge) {
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return s.size() > iLaenge ? s.left(GanzeZeichen(s, iLaenge)) + QStringLiteral("…") : s;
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

// ---- Values of project archives ---------------------------------------------------------------
// One rule for every value an archive brings, whichever state of the program wrote it: what a
// planner entered arrives, what no input could write is refused.
// - A text longer than its column is kept whole (older inputs let it through; the pages show a
//   stored text whole and let it be shortened), up to the most a one-line field ever took.
// - Control characters other than tab and line breaks are dropped, once, and named in a notice.
// - An infinite number (a computed result an older version stored) becomes an empty value, which
//   the next calculation of its room or circuit fills again; named in the notice as well.
// - Binary values, and a text of a one-line column longer than any field took, are refused.
// - A circuit's stored hints longer than any run writes are cut (they are a result: the next run
//   of the circuit writes them anew), named in the notice.
// - Text whose bytes are not well-formed UTF-8 (no input of the program writes such) is read with
//   each malformed sequence replaced by U+FFFD, named in the notice.

// The most characters a one-line field of the program ever took (a line edit's own limit).
inline constexpr int iMaxEinzeiligerText = 32767;

// The most characters of a circuit's stored hints (QOR_Volumen.HinweisText) an archive brings. A
// run writes a few lines of a few hundred characters for each room and radiator of the circuit:
// eight such lines for each of 500 rooms stay below it.
inline constexpr int iMaxHinweisText = 1000000;

// A value of an archive that no input of the program could have written: the archive is refused.
struct TUnzulaessigerArchivwert : std::exception {
    QString sTabelle;
    QString sFeld;
    bool bText = true;
    QString sWeil; // as UnhaltbarWeil says it ("10485765 Zeichen, das Feld fasst 50"), or "Binärdaten"
    TUnzulaessigerArchivwert(QString tabelle, QString feld, bool text, QString weil)
        : sTabelle(std::move(tabelle)), sFeld(std::move(feld)), bText(text), sWeil(std::move(weil)) {}
    const char* what() const noexcept override { return "value no input could write"; }
};

// A value the rule changed: its table and column, the old value as a message shows it, and what
// was done.
struct TArchivAnpassung {
    QString sTabelle;
    QString sFeld;
    QString sAlt;
    QString sWas;
};

// Applies the rule to a row of table sTabelle (its name or its file's, "QOR_Volumen.DB"; column,
// value as read); each changed value is appended to angepasst. Throws TUnzulaessigerArchivwert.
void PasseArchivzeileAn(const QString& sTabelle, QList<QPair<QString, QVariant>>& zeile,
                        QList<TArchivAnpassung>& angepasst);
