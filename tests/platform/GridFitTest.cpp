// Columns kept inside a grid's width: the widths between minimum and preferred, captions broken
// at blanks where a line no longer fits.
#include "platform/ui/GridFit.h"

#include <gtest/gtest.h>

namespace {

TEST(GridFit, WidthsShrinkTowardTheirMinimumsByOneShareOfTheirSlack) {
    struct Fall {
        const char* sName;
        std::vector<int> preferred, minimum;
        int available;
        std::vector<int> expected;
    };
    const Fall faelle[] = {
        {"room for the preferred widths", {50, 200, 0}, {30, 90, 0}, 300, {50, 200, 0}},
        {"not even the minimums fit: the grid scrolls", {50, 200}, {30, 90}, 100, {30, 90}},
        // Slack 20 and 110 of 130; 65 of it fit: each column keeps half of its slack.
        {"half the slack", {50, 200}, {30, 90}, 185, {40, 145}},
        // A caption wider than the column's width: its minimum counts.
        {"minimum above preferred", {60, 200}, {80, 90}, 1000, {80, 200}},
        {"hidden column stays 0", {0, 120}, {0, 100}, 110, {0, 110}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(platform::fitWidths(f.preferred, f.minimum, f.available), f.expected) << f.sName;
}

TEST(GridFit, CaptionLinesAreBrokenAtBlanksOnlyWhereTheyDoNotFit) {
    // Six pixels a character.
    const auto breite = [](const QString& s) { return int(s.size()) * 6; };
    const QString sLaenge = QStringLiteral(" Länge der Verteilerzuleitung\n (Vor-u.Rücklauf)\n [m]");
    EXPECT_EQ(platform::wrapCaption(sLaenge, breite, 30 * 6), sLaenge);
    EXPECT_EQ(platform::wrapCaption(sLaenge, breite, 19 * 6),
              QStringLiteral(" Länge der\n Verteilerzuleitung\n (Vor-u.Rücklauf)\n [m]"));
    // A word wider than the column stays whole.
    EXPECT_EQ(platform::wrapCaption(QStringLiteral(" Hersteller-\n Typenbezeichnung"), breite, 10 * 6),
              QStringLiteral(" Hersteller-\n Typenbezeichnung"));
    EXPECT_EQ(platform::wrapCaption(QStringLiteral("a b c d"), breite, 3 * 6), QStringLiteral("a b\nc d"));
}

} // namespace
