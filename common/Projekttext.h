#pragma once

#include <QString>

#include <algorithm>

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
