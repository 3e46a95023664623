/*
 * Converts edit stamps between QDateTime and text and turns their age into a German phrase. The
 * text overload of AlterText chains the other steps: LeseZulBearb parses the stamp, TageSeit
 * counts the calendar days up to jetzt, and the int overload looks that count up in a table of
 * bands. Unreadable text and negative counts both end as an empty string, not as an error.
 */
#include "app/Historie.h"

#include <array>
#include <limits>

namespace {

const QString sFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

} // namespace

QString ZulBearbText(const QDateTime& zeit) {
    return zeit.toString(sFormat);
}

std::optional<QDateTime> LeseZulBearb(const QString& sText) {
    const QString s = sText.trimmed();
    // "dd.MM.yyyy", then optionally " hh:mm" and ":ss"; read by hand, as a list of thousands of
    // stamps is read at once. Date and time are read apart: a moment in the hour the clocks skip
    // stays readable.
    const auto zahl = [&s](qsizetype iAb, qsizetype iLaenge) {
        int n = 0;
        for (qsizetype i = iAb; i < iAb + iLaenge; ++i) {
            const QChar c = s.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
            n = n * 10 + (c.unicode() - '0');
        }
        return n;
    };
    const auto zeichen = [&s](qsizetype i, char c) { return s.at(i) == QLatin1Char(c); };
    // Date only, with minutes, or with seconds. This test has to come before the first use of
    // zeichen and zahl, because s.at() needs an index inside the text.
    if (s.size() != 10 && s.size() != 16 && s.size() != 19)
        return std::nullopt;
    if (!zeichen(2, '.') || !zeichen(5, '.'))
        return std::nullopt;
    const int iJahr = zahl(6, 4), iMonat = zahl(3, 2), iTag = zahl(0, 2);
    if (iJahr < 0 || iMonat < 0 || iTag < 0 || !QDate::isValid(iJahr, iMonat, iTag))
        return std::nullopt;
    const QDate datum(iJahr, iMonat, iTag);
    QTime zeit(0, 0);
    if (s.size() > 10) {
        if (!zeichen(10, ' ') || !zeichen(13, ':') || (s.size() == 19 && !zeichen(16, ':')))
            return std::nullopt;
        const int iStunde = zahl(11, 2), iMinute = zahl(14, 2), iSekunde = s.size() == 19 ? zahl(17, 2) : 0;
        if (iStunde < 0 || iMinute < 0 || iSekunde < 0 || !QTime::isValid(iStunde, iMinute, iSekunde))
            return std::nullopt;
        zeit = QTime(iStunde, iMinute, iSekunde);
    }
    return QDateTime(datum, zeit);
}

int TageSeit(const QDateTime& damals, const QDateTime& jetzt) {
    // From 23:59 on one day to 00:01 on the next gives 1, although only two minutes have passed.
    return int(damals.date().daysTo(jetzt.date()));
}

QString AlterText(int iTage) {
    // Upper bound of each band (inclusive) and its text; a negative count has none.
    struct Band {
        int iBis;
        const char* sText;
    };
    static constexpr std::array<Band, 32> baender{{
        {0, " heute"},
        {1, " gestern"},
        {2, " vor 2 Tagen"},
        {3, " vor 3 Tagen"},
        {4, " vor 4 Tagen"},
        {5, " vor 5 Tagen"},
        {6, " vor 6 Tagen"},
        {7, " vor 1 Woche"},
        {13, " >1 Woche"},
        {14, " vor 2 Wochen"},
        {20, " >2 Wochen"},
        {21, " vor 3 Wochen"},
        {27, " >3 Wochen"},
        {28, " vor 4 Wochen"},
        {30, " >4 Wochen"},
        {60, " vor 1 Monat"},
        {90, " vor 2 Monaten"},
        {120, " vor 3 Monaten"},
        {150, " vor 4 Monaten"},
        {180, " vor 5 Monaten"},
        {210, " vor 6 Monaten"},
        {240, " vor 7 Monaten"},
        {270, " vor 8 Monaten"},
        {300, " vor 9 Monaten"},
        {330, " vor 10 Monaten"},
        {360, " vor 11 Monaten"},
        {365, " vor 12 Monaten"},
        {730, " > 1 Jahr"},
        {1095, " > 2 Jahre"},
        {1460, " > 3 Jahre"},
        {1825, " > 4 Jahre"},
        {std::numeric_limits<int>::max(), " > 5 Jahre"},
    }};
    if (iTage < 0)
        return {};
    // The first band that reaches the count wins, so the bounds must stay in ascending order. 8
    // days pass the bound 7 and stop at 13, " >1 Woche"; 31 days pass 30 and stop at 60, " vor 1
    // Monat". The last bound is the largest int, so each count from 0 up finds a text.
    for (const Band& b : baender)
        if (iTage <= b.iBis)
            return QString::fromUtf8(b.sText);
    return {};
}

QString AlterText(const QString& sZulBearb, const QDateTime& jetzt) {
    const auto zeit = LeseZulBearb(sZulBearb);
    return zeit ? AlterText(TageSeit(*zeit, jetzt)) : QString();
}
