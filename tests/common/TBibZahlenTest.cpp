/*
 * Checks TBib's conversions between numbers and text, its text and list helpers, and the functions
 * that act on input fields. Most tests run a table of inputs through one function and name the
 * failing input in the message. Reading accepts comma and point alike, while writing uses the
 * process's separators, which the fixture's formate sets for each test. Several functions build on
 * the same reading and rounding rules, so a change there shows up in more than one test.
 */
#include "common/TBib.h"

#include "tests/common/DeutscheFormate.h"
#include "platform/sys/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TBibZahlen : public ::testing::Test {
protected:
    // Must exist while a test runs, since the expected texts are written with decimal comma and
    // thousands point.
    DeutscheFormate formate;
};

// Spaces at the ends are ignored, spaces inside are not. Zero stands both for a real zero and for
// unreadable text, so a caller cannot tell the two apart from the result.
TEST_F(TBibZahlen, Text2ZahlReadsBothSeparatorsAndGivesZeroForInvalidText) {
    struct Fall {
        const char* sText;
        double dErwartet;
    };
    // One separator may stand first or last (",5" is 0.5, "5," is 5), but not alone and not twice.
    // An exponent needs digits, and a value too large for a double gives 0 instead of infinity.
    const Fall faelle[] = {
        {"", 0},           {"abc", 0},     {"-", 0},
        {"1.234,5", 0}, // two separators
        {",", 0},          {"1.5", 1.5},   {"1,5", 1.5},
        {"  1,5  ", 1.5},  {"-2,5", -2.5}, {"+2", 2},
        {"5,", 5},         {",5", 0.5},    {"1e3", 1000},
        {"1,5E-2", 0.015}, {"1e", 0},      {"1e400", 0}, // overflow
        {"1 5", 0},        {"1.5x", 0},    {"12345678", 12345678},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TBib::Text2Zahl(QString::fromUtf8(f.sText)), f.dErwartet) << f.sText;

    // The same texts read the same when the process runs with a decimal point.
    DeutscheFormate::setze(QLatin1Char('.'), QLatin1Char(','));
    // The result must not depend on the process's separators: both spellings still give 1.5, and
    // two separators still make the text invalid.
    EXPECT_EQ(TBib::Text2Zahl(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(TBib::Text2Zahl(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(TBib::Text2Zahl(QStringLiteral("1.234,5")), 0);
}

TEST_F(TBibZahlen, RoundingIsHalfAwayFromZeroOnTheDoubleProduct) {
    struct Fall {
        double dIst;
        double dErwartet;
        const char* sWarum;
    };
    // The value is multiplied, rounded to a whole number and scaled back, so the product as stored
    // decides: 2.675 reaches 267.5 and goes up to 268, while 1.005 stays just below 100.5 and goes
    // down to 100. Halves go away from zero, so -0.25 gives -0.3.
    const Fall faelle[] = {
        {TBib::Runde2(2.675), 2.68, "2.675 * 100 is exactly 267.5"},
        {TBib::Runde2(1.005), 1.0, "1.005 * 100 is 100.49999999999999"},
        {TBib::Runde2(0.285), 0.28, "0.285 * 100 lies below 28.5"},
        {TBib::Runde1(0.25), 0.3, ""},
        {TBib::Runde1(-0.25), -0.3, ""},
        {TBib::Runde2(-0.125), -0.13, ""},
        {TBib::Runde2(-0.004), 0, ""},
        {TBib::Runde3(1.23456), 1.235, ""},
        {TBib::RundeN(0, 2.5), 3, ""},
        {TBib::RundeN(2, 2.345), 2.35, ""},
        {TBib::RundeN(1, 2.345), 2.3, ""},
        {TBib::RundeN(-1, 1234), 1230, "negative decimals round to tens"},
        {TBib::Runde2(1e300), 1e300, "too large to hold decimals: unchanged"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.dIst, f.dErwartet) << f.dErwartet << " " << f.sWarum;
}

TEST_F(TBibZahlen, FloatToStrWritesFifteenDigitsWithTheProcessSeparator) {
    struct Fall {
        double dWert;
        const char* sErwartet;
    };
    // At most 15 significant digits are written and trailing zeros dropped. 1234567890123456 has
    // 16 digits and so changes to exponent form, while 999999999999999 with 15 stays plain. Among
    // small values 0.0001 stays plain and 1.5e-7 does not. Exponents carry no plus sign.
    const Fall faelle[] = {
        {0, "0"},
        {0.1, "0,1"},
        {3, "3"},
        {-2.5, "-2,5"},
        {123456.789, "123456,789"},
        {1.0 / 3, "0,333333333333333"},
        {0.0001, "0,0001"},
        {1.5e-7, "1,5E-7"},
        {1e20, "1E20"},
        {999999999999999, "999999999999999"},
        // More than 15 digits to round, a carry, and a value with fewer bits.
        {0.1 + 0.2, "0,3"},
        {0.9999999999999999, "1"},
        {123456789012345.67, "123456789012346"},
        {1234567890123456.0, "1,23456789012346E15"},
        {-0.00012345678901234567, "-0,000123456789012346"},
        {5e-324, "4,94065645841247E-324"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TBib::FloatToStr(f.dWert), QString::fromUtf8(f.sErwartet)) << f.sErwartet;
}

TEST_F(TBibZahlen, FixedDecimalsShowZeroWithTwoDecimalsAsEmptyText) {
    // Zero with two decimals gives an empty text, and the test is made on the rounded value:
    // -0.004 becomes 0 and is empty too. With 0, 1 or 3 decimals zero is written out.
    EXPECT_EQ(TBib::Zahl2Text2(0), QString());
    EXPECT_EQ(TBib::Zahl2Text2(-0.004), QString());
    EXPECT_EQ(TBib::Zahl2Text2(1.5), QStringLiteral("1,50"));
    EXPECT_EQ(TBib::Zahl2Text(0, 0), QStringLiteral("0"));
    EXPECT_EQ(TBib::Zahl2Text(1, 0), QStringLiteral("0,0"));
    EXPECT_EQ(TBib::Zahl2Text(3, 0), QStringLiteral("0,000"));
    EXPECT_EQ(TBib::Zahl2Text(0, 2.5), QStringLiteral("3"));
    EXPECT_EQ(TBib::Zahl2Text(2, 2.345), QStringLiteral("2,35"));
    // Unreadable text is read as 0, which with two decimals comes out empty.
    EXPECT_EQ(TBib::FormatiereDezimalen(QStringLiteral("abc"), 2), QString());
    EXPECT_EQ(TBib::FormatiereDezimalen(QStringLiteral("1.5"), 2), QStringLiteral("1,50"));
    EXPECT_EQ(TBib::FormatiereText2(QString()), QString());
    EXPECT_EQ(TBib::FormatiereText2(QStringLiteral("7")), QStringLiteral("7,00"));
    EXPECT_EQ(TBib::Int2Text(-42), QStringLiteral("-42"));
}

TEST_F(TBibZahlen, Zahl2TextTausenderInsertsOnePoint) {
    EXPECT_EQ(TBib::Zahl2TextTausender(0, 999), QStringLiteral("999"));
    EXPECT_EQ(TBib::Zahl2TextTausender(0, 1234), QStringLiteral("1.234"));
    EXPECT_EQ(TBib::Zahl2TextTausender(2, 1234.5), QStringLiteral("1.234,50"));
    // The point goes before the last three digits of the whole part and is not repeated further
    // left.
    EXPECT_EQ(TBib::Zahl2TextTausender(0, 1234567), QStringLiteral("1234.567")); // one point only
    EXPECT_EQ(TBib::Zahl2TextTausender(2, 0), QString());
    // "-123" is four characters long but has three digits; counting the sign would give "-.123".
    EXPECT_EQ(TBib::Zahl2TextTausender(0, -123), QStringLiteral("-123")); // the sign is no digit
}

TEST_F(TBibZahlen, InputFiltersKeepAllowedCharactersAndMoveTheCaret) {
    using Filter = QString (*)(const QString&, int&);
    // iCaret is the position before the filter runs and iCaretErwartet the one it must leave in
    // its reference parameter.
    struct Fall {
        Filter filter;
        const char* sText;
        int iCaret;
        const char* sErwartet;
        int iCaretErwartet;
    };
    const Filter dez = &TBib::EingabeFilterDezimal;
    const Filter vz = &TBib::EingabeFilterVorzeichen;
    const Filter zif = &TBib::EingabeFilterZiffern;
    // The caret moves left by one for each dropped character that stood before it: in "97a1b" with
    // the caret at 5 two letters go, giving 3. Characters dropped behind the caret do not move it.
    // The decimal filter keeps digits and the first separator, vz also a leading minus, zif digits
    // alone.
    const Fall faelle[] = {
        {dez, "12a3", 3, "123", 2},   {dez, "1,2,", 4, "1,2", 3},
        {dez, "1,2.5", 2, "1,25", 2}, // the second separator stood away from the caret
        {dez, "-5", 2, "5", 1},       {dez, "1,5", 3, "1,5", 3}, // a clean text stays as it is
        {vz, "-5-", 3, "-5", 2},      {vz, "+5", 1, "5", 0},
        {vz, "-1,5.", 5, "-1,5", 4},  {zif, "97a1b", 5, "971", 3},
        {zif, "1ab2", 3, "12", 1}, // two adjacent letters both go
        {zif, "a5", 0, "5", 0},    // the caret never goes below 0
    };
    for (const Fall& f : faelle) {
        // A copy is needed because the filter writes to its argument and the table is const.
        int iCaret = f.iCaret;
        EXPECT_EQ(f.filter(QString::fromUtf8(f.sText), iCaret), QString::fromUtf8(f.sErwartet)) << f.sText;
        EXPECT_EQ(iCaret, f.iCaretErwartet) << f.sText;
    }
}

TEST_F(TBibZahlen, InputFilterOnAnEditFieldSetsTextAndCaret) {
    QLineEdit edit;
    // The filter sets the text from inside the signal that reports text changes, so it can be
    // entered again with the cleaned text and must then change nothing, or it would not end.
    QObject::connect(&edit, &QLineEdit::textChanged, [&edit] { TBib::EingabeFilterDezimal(&edit); });
    // A key typed between the digits is dropped and the caret stays where the user typed.
    QTest::keyClicks(&edit, QStringLiteral("123"));
    // With the caret at 2 the key makes "12a3" with the caret at 3; the filter brings back "123"
    // and 2. Setting a QLineEdit's text moves its caret to the end, so the position has to be
    // restored afterwards.
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST_F(TBibZahlen, PruefeWertebereichShowsTheRangeBoxOutsideTheLimits) {
    platform::MessageHook hook;
    // Empty text is read as 0, which lies below 0.1. The message writes the limits with the
    // process's separator and puts the unit after each.
    EXPECT_FALSE(
        TBib::PruefeWertebereich(QString(), QStringLiteral("Raumhöhe"), QStringLiteral("m"), 0.1, 3));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Wertebereichsprüfung"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Ungültige Eingabe im Feld: Raumhöhe.\n\nWertebereich: 0,1 m - 3 m."));
    EXPECT_EQ(hook.shown().at(0).buttons, platform::Buttons::Ok);
    EXPECT_EQ(hook.shown().at(0).icon, platform::Icon::None);

    // Both limits belong to the range, and the value may be typed with point or comma.
    EXPECT_TRUE(TBib::PruefeWertebereich(QStringLiteral("3"), QStringLiteral("Raumhöhe"), QString(), 0.1, 3));
    EXPECT_TRUE(
        TBib::PruefeWertebereich(QStringLiteral("0.1"), QStringLiteral("Raumhöhe"), QString(), 0.1, 3));
    EXPECT_FALSE(TBib::PruefeWertebereich(QStringLiteral("3,01"), QStringLiteral("X"), QString(), 0.1, 3));
    // Of the four calls the two rejected ones showed a box.
    EXPECT_EQ(hook.shown().size(), 2);
}

TEST_F(TBibZahlen, TextHelpersCleanTexts) {
    EXPECT_EQ(TBib::ZeichenErsetzen(QStringLiteral("1.234.5"), QLatin1Char('.'), QLatin1Char(',')),
              QStringLiteral("1,234,5"));
    EXPECT_EQ(TBib::Text2Dateiname(QStringLiteral("Haus: Süd/Nord. 1")), QStringLiteral("Haus_ Süd_Nord. 1"));
    // Sixteen characters, each replaced by its own underscore, so the length stays the same.
    // Spaces, points and umlauts are kept, as the line before shows.
    EXPECT_EQ(TBib::Text2Dateiname(QStringLiteral("/\\§$%&?!\"():|><*")), QString(16, QLatin1Char('_')));
    EXPECT_EQ(TBib::SemikolonEntfernen(QStringLiteral("a;b;;")), QStringLiteral("a;b"));
    // The first character is kept even when it is a semicolon itself, so the text does not become
    // empty.
    EXPECT_EQ(TBib::SemikolonEntfernen(QStringLiteral(";;;")), QStringLiteral(";"));

    QStringList zeilen{QStringLiteral("a \t "), QStringLiteral("   "), QStringLiteral("b"), QString()};
    // Works on the list itself and also removes tabs. As with the semicolons, the first character
    // stays: three spaces become one.
    TBib::ZeilenendenTrimmen(zeilen);
    EXPECT_EQ(zeilen,
              (QStringList{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b"), QString()}));
}

TEST_F(TBibZahlen, FeldAusListeCutsSemicolonFields) {
    struct Fall {
        const char* sZeile;
        int iFeld;
        const char* sErwartet;
    };
    // Fields count from 1. An empty field, field 0 and a field past the end all give an empty
    // text, so the caller cannot tell them apart.
    const Fall faelle[] = {
        {"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"}, {"a;;c", 2, ""},
        {";b", 1, ""},     {"a;b;", 2, "b"},  {"a;b", 5, ""},    {"a;b", 0, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TBib::FeldAusListe(QString::fromUtf8(f.sZeile), f.iFeld), QString::fromUtf8(f.sErwartet))
            << f.sZeile << " " << f.iFeld;

    // The last argument is the largest number of decimals, not a fixed one: 2.5 becomes "2,5" and
    // 1,23456 becomes "1,23". Unlike Zahl2Text2, an empty or unreadable field gives "0".
    EXPECT_EQ(TBib::ZahlAusListe(QStringLiteral("x;2.5;y"), 2, 2), QStringLiteral("2,5"));
    EXPECT_EQ(TBib::ZahlAusListe(QStringLiteral("1,23456"), 1, 2), QStringLiteral("1,23"));
    EXPECT_EQ(TBib::ZahlAusListe(QStringLiteral("x;;y"), 2, 2), QStringLiteral("0"));
    EXPECT_EQ(TBib::ZahlAusListe(QStringLiteral("x;abc"), 2, 2), QStringLiteral("0"));
}

TEST_F(TBibZahlen, WaehleComboEintragSelectsTheLastEqualEntryOrTheFirst) {
    QComboBox combo;
    TBib::WaehleComboEintrag(&combo, QStringLiteral("A")); // empty list: nothing selected
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")});
    TBib::WaehleComboEintrag(&combo, QStringLiteral("A"));
    // "A" stands at 0 and 2, and the later one wins.
    EXPECT_EQ(combo.currentIndex(), 2);
    TBib::WaehleComboEintrag(&combo, QStringLiteral("C"));
    EXPECT_EQ(combo.currentIndex(), 3);
    // Index 3 was selected before, so 0 shows that a failed search goes back to the first entry
    // instead of keeping the selection.
    TBib::WaehleComboEintrag(&combo, QStringLiteral("c")); // case-sensitive: no entry equal
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(TBibZahlen, EditSperrenEmptiesAndDisablesEditFreigebenKeepsTheText) {
    QLineEdit edit;
    edit.setText(QStringLiteral("12"));
    TBib::EditSperren(&edit);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_TRUE(edit.text().isEmpty());
    // A locked field takes the button colour of the active palette as its background, so it looks
    // like part of the form.
    EXPECT_EQ(edit.palette().color(QPalette::Base), edit.palette().color(QPalette::Active, QPalette::Button));

    // Text can still be set by code while the field is disabled; releasing it must keep that text
    // and apply the given background colour.
    edit.setText(QStringLiteral("7"));
    TBib::EditFreigeben(&edit, QColor(Qt::yellow));
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::yellow));
}

} // namespace
