// The catalogue's numeric edit control as a user types into it and leaves it.
#include "catalogue/TMEdit.h"

#include "tests/common/DeutscheFormate.h"

#include "platform/sys/Formats.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Zahlfeld {
    Zahlfeld() {
        feld.SumFormat = true;
        feld.show();
    }
    DeutscheFormate formate;
    TMEdit feld;
};

// Every number the planner sees carries the decimal comma: typed with a comma or a point, the
// field shows a comma, also after leaving it.
TEST(TMEdit, TypedNumbersShowTheDecimalCommaAndLeavingFormatsWithTwoDecimals) {
    for (const char* getippt : {"0,3", "0.3"}) {
        Zahlfeld z;
        QTest::keyClicks(&z.feld, QString::fromLatin1(getippt));
        EXPECT_EQ(z.feld.text(), QStringLiteral("0,3")) << getippt;
        EXPECT_DOUBLE_EQ(z.feld.dWert, 0.3) << getippt;
        z.feld.OnMyExitIntern();
        EXPECT_EQ(z.feld.text(), QStringLiteral("0,30")) << getippt;
    }
    Zahlfeld z;
    QTest::keyClicks(&z.feld, QStringLiteral("0,3"));
    int iAufrufe = 0;
    z.feld.OnExit = [&](TMEdit* p) {
        ++iAufrufe;
        // The user's handler runs after the formatting.
        EXPECT_EQ(p->text(), QStringLiteral("0,30"));
    };
    z.feld.OnMyExitIntern();
    EXPECT_EQ(z.feld.text(), QStringLiteral("0,30"));
    EXPECT_DOUBLE_EQ(z.feld.dWert, 0.3);
    EXPECT_EQ(iAufrufe, 1);
    // The number leaves in the general format with the process's separator.
    EXPECT_EQ(z.feld.GetText(), QStringLiteral("0,3"));
    EXPECT_EQ(platform::processFormats().decimalSeparator, QLatin1Char(','));
}

TEST(TMEdit, JunkIsEmptiedOnLeavingAndTheLastNumberStays) {
    Zahlfeld z;
    QTest::keyClicks(&z.feld, QStringLiteral("1,5x"));
    EXPECT_EQ(z.feld.text(), QStringLiteral("1,5x"));
    EXPECT_DOUBLE_EQ(z.feld.dWert, 1.5);
    z.feld.OnMyExitIntern();
    EXPECT_TRUE(z.feld.text().isEmpty());
    EXPECT_DOUBLE_EQ(z.feld.dWert, 1.5);
    EXPECT_EQ(platform::processFormats().decimalSeparator, QLatin1Char(','));
}

TEST(TMEdit, ClearingGivesZeroOrTheNullValue) {
    Zahlfeld z;
    z.feld.SetText(QStringLiteral("2.5"));
    z.feld.clear();
    EXPECT_DOUBLE_EQ(z.feld.dWert, 0);
    z.feld.OnMyExitIntern();
    EXPECT_TRUE(z.feld.text().isEmpty());
    z.feld.NULL_Val = QStringLiteral("-1");
    z.feld.SetText(QStringLiteral("2.5"));
    z.feld.clear();
    EXPECT_DOUBLE_EQ(z.feld.dWert, -1);
    // The null value itself leaves the field empty.
    z.feld.SetText(QStringLiteral("-1"));
    EXPECT_TRUE(z.feld.text().isEmpty());
    EXPECT_DOUBLE_EQ(z.feld.dWert, -1);
}

TEST(TMEdit, SetTextTakesADecimalPointAndADecimalCommaAlike) {
    struct Fall {
        const char* text;
        const char* angezeigt;
        double wert;
    };
    const Fall faelle[] = {
        {"1,25", "1,25", 1.25},
        {"1.25", "1,25", 1.25},
        {"0,6", "0,60", 0.6},
        {"-1", "-1,00", -1},
        // Not a number: the number of the empty value is shown.
        {"abc", "0,00", 0},
    };
    for (const Fall& f : faelle) {
        Zahlfeld z;
        z.feld.SetText(QString::fromUtf8(f.text));
        EXPECT_EQ(z.feld.text(), QString::fromUtf8(f.angezeigt)) << f.text;
        EXPECT_DOUBLE_EQ(z.feld.dWert, f.wert) << f.text;
        // Leaving the field keeps what SetText showed.
        z.feld.OnMyExitIntern();
        EXPECT_EQ(z.feld.text(), QString::fromUtf8(f.angezeigt)) << f.text;
    }
}

TEST(TMEdit, NullTextsAndConversions) {
    Zahlfeld z;
    z.feld.NULL_Val = QStringLiteral("0");
    z.feld.setText(QString());
    EXPECT_EQ(z.feld.GetTextNULL(), QStringLiteral("0"));
    z.feld.SetText(QStringLiteral("3,5"));
    EXPECT_EQ(z.feld.GetTextNULL(), QStringLiteral("3,50"));
    EXPECT_DOUBLE_EQ(z.feld.GetAsFloat(), 3.5);
    z.feld.SetAsInt(7);
    EXPECT_EQ(z.feld.GetAsInt(), 7);
    z.feld.SetAsFloat(0.125);
    EXPECT_EQ(z.feld.text(), QStringLiteral("0,13"));

    TMEdit leer;
    leer.SumFormat = true;
    EXPECT_DOUBLE_EQ(leer.GetAsFloat(), 0);

    // Outside numeric mode the text is the typed one; a text that is no number raises the
    // conversion error.
    DeutscheFormate formate;
    TMEdit text;
    text.show();
    QTest::keyClicks(&text, QStringLiteral("a.b,c"));
    EXPECT_EQ(text.GetText(), QStringLiteral("a.b,c"));
    EXPECT_THROW(text.GetAsFloat(), EKonvertierungsfehler);
    EXPECT_THROW(text.GetAsInt(), EKonvertierungsfehler);
}

} // namespace
