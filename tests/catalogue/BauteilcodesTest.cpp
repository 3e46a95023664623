// Codes of new own components.
#include "catalogue/Bauteilcodes.h"

#include "platform/sys/Clock.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct UhrGuard {
    explicit UhrGuard(const QDateTime& t) {
        platform::setClock([t] { return t; });
    }
    ~UhrGuard() { platform::setClock({}); }
};

TEST(NeuerBauteilCode, DayOrdinalThenUnpaddedMillisecondsStrictlyIncreasingWithoutPause) {
    struct Fall {
        QTime zeit;
        const char* code; // 15 December 2026 is day 739965 (1 January of the year 1 is day 1)
    };
    const Fall faelle[] = {
        {QTime(0, 0, 0, 5), "7399655"},             // just after midnight: seven digits
        {QTime(0, 0, 1, 0), "7399651000"},          // no padding of the milliseconds
        {QTime(23, 59, 59, 999), "73996586399999"}, // the longest: fourteen digits
    };
    for (const Fall& f : faelle) {
        const UhrGuard uhr(QDateTime(QDate(2026, 12, 15), f.zeit));
        EXPECT_EQ(NeuerBauteilCode(), QString::fromLatin1(f.code));
    }

    // The clock standing still: each next code is one millisecond on, never a repeat.
    const UhrGuard uhr(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    QStringList codes;
    for (int i = 0; i < 5; ++i)
        codes << NeuerBauteilCode();
    for (int i = 1; i < codes.size(); ++i)
        EXPECT_GT(codes.at(i).toLongLong(), codes.at(i - 1).toLongLong()) << codes.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(codes.first(), QStringLiteral("73996536000000"));
    const QRegularExpression ziffern(QStringLiteral("^[0-9]{7,14}$"));
    for (const QString& s : codes)
        EXPECT_TRUE(ziffern.match(s).hasMatch()) << s.toStdString();
}

} // namespace
