#include "platform/sys/Formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace platform {

namespace {

bool IstZiffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The typographic minus sign and the en dash, as text from other programs writes a minus.
bool IstMinus(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212) || c == QChar(0x2013);
}

} // namespace

Formats& processFormats() {
    static Formats f;
    return f;
}

double parseNumber(const QString& text, bool* ok) {
    // Read on the stack without Qt's locale machinery: the database layer and the reports read
    // every number field through here.
    QStringView t = QStringView(text).trimmed();
    const bool comma = t.contains(QLatin1Char(','));
    char buffer[64];
    qsizetype n = 0;
    bool good = !t.isEmpty() && t.size() < qsizetype(sizeof buffer);
    for (qsizetype i = 0; good && i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (comma && c == u'.')
            continue; // thousands point
        if (c > 0x7f || c == u' ' || (c == u'+' && i > 0))
            good = false;
        else if (!(c == u'+' && i == 0))
            buffer[n++] = c == u',' ? '.' : char(c);
    }
    double d = 0;
    good = good && n > 0; // a lone sign is no number
    if (good) {
        const auto [end, ec] = std::from_chars(buffer, buffer + n, d);
        good = ec == std::errc() && end == buffer + n && std::isfinite(d);
    }
    if (ok)
        *ok = good;
    return good ? d : 0.0;
}

// Parsed by hand and converted by from_chars, so that no locale takes part.
double readNumber(const QString& s, QChar cTrenner, bool* bOk) {
    if (bOk)
        *bOk = false;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s.at(i) == QLatin1Char(' '))
        ++i;
    std::string zahl;
    if (i < n && (s.at(i) == QLatin1Char('+') || IstMinus(s.at(i)))) {
        if (IstMinus(s.at(i)))
            zahl += '-';
        ++i;
    }
    int iZiffern = 0;
    while (i < n && IstZiffer(s.at(i))) {
        zahl += char(s.at(i).unicode());
        ++i;
        ++iZiffern;
    }
    if (i < n && s.at(i) == cTrenner) {
        zahl += '.';
        ++i;
        while (i < n && IstZiffer(s.at(i))) {
            zahl += char(s.at(i).unicode());
            ++i;
            ++iZiffern;
        }
    }
    if (iZiffern == 0)
        return 0;
    if (i < n && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e'))) {
        zahl += 'e';
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || IstMinus(s.at(i)))) {
            zahl += IstMinus(s.at(i)) ? '-' : '+';
            ++i;
        }
        int iExpZiffern = 0;
        while (i < n && IstZiffer(s.at(i))) {
            zahl += char(s.at(i).unicode());
            ++i;
            ++iExpZiffern;
        }
        if (iExpZiffern == 0)
            return 0;
    }
    while (i < n && s.at(i) == QLatin1Char(' '))
        ++i;
    if (i != n)
        return 0;

    double d = 0;
    const char* pEnde = zahl.data() + zahl.size();
    const auto [p, ec] = std::from_chars(zahl.data(), pEnde, d);
    if (ec != std::errc() || p != pEnde || !std::isfinite(d))
        return 0; // overflow (and underflow) give 0 like any unreadable text
    if (bOk)
        *bOk = true;
    return d;
}

QString generalNumberText(double dWert) {
    if (std::isnan(dWert))
        return QStringLiteral("NAN");
    if (std::isinf(dWert))
        return dWert > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (dWert == 0)
        return QStringLiteral("0");

    // 15 significant digits: d.dddddddddddddde±x. Where the shortest digits that read back as
    // the value are no more than 15, rounding to 15 gives them, and they are much faster to
    // find. Built on the stack: the calculations' logs write thousands of numbers per run.
    char puffer[64];
    const double dBetrag = std::fabs(dWert);
    char* pEnde = std::to_chars(puffer, std::end(puffer), dBetrag, std::chars_format::scientific).ptr;
    const char* pE = std::find(puffer, pEnde, 'e');
    if (pE - puffer > 16 || !std::isnormal(dWert)) { // more than 15 digits, or fewer bits
        pEnde = std::to_chars(puffer, std::end(puffer), dBetrag, std::chars_format::scientific, 14).ptr;
        pE = std::find(puffer, pEnde, 'e');
    }
    char ziffern[24];
    int n = 0;
    ziffern[n++] = puffer[0];
    for (const char* p = puffer + 2; p < pE && n < int(sizeof ziffern); ++p)
        ziffern[n++] = *p;
    int iExp = 0;
    if (pE < pEnde)
        std::from_chars(pE + (pE[1] == '+' ? 2 : 1), pEnde, iExp);
    while (n > 1 && ziffern[n - 1] == '0')
        --n;

    const QChar cTrenner = processFormats().decimalSeparator;
    const int iVorKomma = iExp + 1;
    const auto ziffernVon = [&](int i, int m) { return QLatin1StringView(ziffern + i, m); };
    QString sErgebnis;
    sErgebnis.reserve(n + 24);
    if (dWert < 0)
        sErgebnis += QLatin1Char('-');
    if (iVorKomma > 15 || iVorKomma < -3) {
        sErgebnis += QLatin1Char(ziffern[0]);
        if (n > 1)
            sErgebnis += cTrenner + ziffernVon(1, n - 1);
        sErgebnis += QLatin1Char('E') + QString::number(iExp);
    } else if (iVorKomma <= 0) {
        sErgebnis += QLatin1Char('0');
        sErgebnis += cTrenner;
        sErgebnis.append(QString(-iVorKomma, QLatin1Char('0')));
        sErgebnis += ziffernVon(0, n);
    } else if (iVorKomma >= n) {
        sErgebnis += ziffernVon(0, n);
        sErgebnis.append(QString(iVorKomma - n, QLatin1Char('0')));
    } else {
        sErgebnis += ziffernVon(0, iVorKomma);
        sErgebnis += cTrenner;
        sErgebnis += ziffernVon(iVorKomma, n - iVorKomma);
    }
    return sErgebnis;
}

QChar decimalCommaKey(QChar typed) {
    return typed == QLatin1Char('.') ? QLatin1Char(',') : typed;
}

} // namespace platform
