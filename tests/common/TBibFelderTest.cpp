// Numeric edit fields: a typed key the field cannot take is dropped, but a pasted or stored text is
// never rewritten into another number: a paste that is no number is refused with the field's
// range-check box, a stored one is shown as it is and flagged.

#include "common/TBib.h"
#include "common/Zahlenfelder.h"

#include "platform/sys/Messages.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

enum class Wie { Tippen, Einfuegen, Laden };
using Filter = TZeichen;

struct Fall {
    const char* sName;
    Filter filter;
    QString sVorher;
    Wie wie;
    QString sEingabe;
    QString sErwartet;
    bool bBox;
    bool bMarkiert;
};

// A field as the windows set it up from their table: its characters and range are known.
class Feld {
public:
    explicit Feld(Filter filter) {
        TBib::SetzeZahlenFeld(&edit, TZahlenfeld{"Test", "Ed", nullptr, "Norm-Außentemperatur", "°C", -40, 15,
                                                 filter, false, 0});
        edit.show();
        edit.activateWindow();
        edit.setFocus();
    }
    QLineEdit edit;
};

// Types character by character, as the keyboard does (also characters QTest has no key for).
void Tippe(QLineEdit& edit, const QString& sText) {
    for (const QChar c : sText) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &los);
    }
}

} // namespace

TEST(ZahlenFeld, TypedKeysMayBeDroppedButPastedAndStoredTextsAreNeverRewritten) {
    DeutscheFormate formate;
    const Filter vz = TZeichen::Vorzeichen;
    const Filter dez = TZeichen::Dezimal;
    const Filter zif = TZeichen::Ziffern;
    const QString sMinus = QString(QChar(0x2212));
    const QString sGedanke = QString(QChar(0x2013));
    const Fall faelle[] = {
        // Keys the field cannot take are dropped as they are typed.
        {"getippter Buchstabe", vz, QString(), Wie::Tippen, QStringLiteral("-1a2"), QStringLiteral("-12"),
         false, false},
        {"getippt Ziffern", zif, QString(), Wie::Tippen, QStringLiteral("19a5"), QStringLiteral("195"), false,
         false},
        // The typographic minus signs are a minus.
        {"getipptes Minuszeichen", vz, QString(), Wie::Tippen, sMinus + QStringLiteral("12"),
         QStringLiteral("-12"), false, false},
        {"eingefügtes Minuszeichen", vz, QString(), Wie::Einfuegen, sMinus + QStringLiteral("12"),
         QStringLiteral("-12"), false, false},
        {"eingefügter Gedankenstrich", vz, QString(), Wie::Einfuegen, sGedanke + QStringLiteral("3,5"),
         QStringLiteral("-3,5"), false, false},
        {"geladenes Minuszeichen", vz, QString(), Wie::Laden, sMinus + QStringLiteral("14"),
         QStringLiteral("-14"), false, false},
        // A pasted text that is no number is refused whole: the field keeps what it had.
        {"eingefügt -1a2", vz, QStringLiteral("-10"), Wie::Einfuegen, QStringLiteral("-1a2"),
         QStringLiteral("-10"), true, false},
        {"eingefügt 19a5", zif, QStringLiteral("12"), Wie::Einfuegen, QStringLiteral("19a5"),
         QStringLiteral("12"), true, false},
        {"eingefügt 1,2,3", dez, QString(), Wie::Einfuegen, QStringLiteral("1,2,3"), QString(), true, false},
        {"eingefügte Zahl", vz, QString(), Wie::Einfuegen, QStringLiteral("-12,5"), QStringLiteral("-12,5"),
         false, false},
        // A stored text that is no number is shown as it is and flagged, never changed.
        {"geladen abc", vz, QString(), Wie::Laden, QStringLiteral("abc"), QStringLiteral("abc"), false, true},
        {"geladen 19a5", zif, QString(), Wie::Laden, QStringLiteral("19a5"), QStringLiteral("19a5"), false,
         true},
        {"geladen -12", vz, QString(), Wie::Laden, QStringLiteral("-12"), QStringLiteral("-12"), false,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        platform::MessageHook hook;
        Feld feld(f.filter);
        feld.edit.setText(f.sVorher);
        switch (f.wie) {
        case Wie::Tippen:
            Tippe(feld.edit, f.sEingabe);
            break;
        case Wie::Einfuegen:
            feld.edit.selectAll();
            QApplication::clipboard()->setText(f.sEingabe);
            QTest::keySequence(&feld.edit, QKeySequence::Paste);
            break;
        case Wie::Laden:
            feld.edit.setText(f.sEingabe);
            break;
        }
        EXPECT_EQ(feld.edit.text(), f.sErwartet);
        if (f.bBox) {
            ASSERT_EQ(hook.shown().size(), 1);
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Wertebereichsprüfung"));
            EXPECT_EQ(hook.shown().at(0).text.toStdString(),
                      std::string("Ungültige Eingabe im Feld: Norm-Außentemperatur.\n\n"
                                  "Wertebereich: -40 °C - 15 °C."));
        } else {
            EXPECT_TRUE(hook.shown().isEmpty());
        }
        EXPECT_EQ(TBib::IstZahlenFeldMarkiert(&feld.edit), f.bMarkiert);
    }
}

TEST(ZahlenFeld, FlagGoesWhenTheUserTypesANumber) {
    DeutscheFormate formate;
    Feld feld(TZeichen::Vorzeichen);
    feld.edit.setText(QStringLiteral("abc"));
    ASSERT_TRUE(TBib::IstZahlenFeldMarkiert(&feld.edit));
    feld.edit.selectAll();
    Tippe(feld.edit, QStringLiteral("-7"));
    EXPECT_EQ(feld.edit.text(), QStringLiteral("-7"));
    EXPECT_FALSE(TBib::IstZahlenFeldMarkiert(&feld.edit));
}

TEST(ZahlenFeld, TypographicMinusSignsAreReadAsMinus) {
    DeutscheFormate formate;
    EXPECT_EQ(TBib::Text2Zahl(QString(QChar(0x2212)) + QStringLiteral("12")), -12.0);
    EXPECT_EQ(TBib::Text2Zahl(QString(QChar(0x2013)) + QStringLiteral("3,5")), -3.5);
}

TEST(ZahlenFeld, RangeCheckRefusesATextThatIsNoNumber) {
    DeutscheFormate formate;
    platform::MessageHook hook;
    EXPECT_FALSE(TBib::PruefeWertebereich(QStringLiteral("abc"), QStringLiteral("Norm-Außentemperatur"),
                                          QStringLiteral("°C"), -40, 15));
    EXPECT_EQ(hook.shown().size(), 1);
    // An empty field still counts as 0.
    EXPECT_TRUE(TBib::PruefeWertebereich(QString(), QStringLiteral("X"), QString(), -40, 15));
}

// A memo bounded to its column: what the planner types stays within it, but a stored text the
// memo is given is shown whole, however long (an older version's archive brings such texts), and
// an edit may change it without making it longer, typing into a full text stops there and never
// takes the text's end off; a text given to the next record sets the bound anew.
TEST(MemoFeld, AStoredTextIsShownWholeAndTypingNeverMakesAnyTextLongerThanItsBound) {
    struct Fall {
        const char* sName;
        QString sGespeichert;
        int iPosition; // where the planner types; -1: at the end
        QString sTippen;
        QString sErwartet;
    };
    const QString sLang = QString(300, QLatin1Char('a'));
    const QString sKurz = QStringLiteral("kurz");
    const std::vector<Fall> faelle{
        {"typed into a short text: up to the bound", sKurz, -1, QString(8, QLatin1Char('b')),
         sKurz + QStringLiteral("bbbbbb")},
        {"a longer stored text stays whole", sLang, -1, QString(), sLang},
        {"typed at its end: it grows no longer", sLang, -1, QStringLiteral("xyz"), sLang},
        {"typed inside it: typing stops, its end stays", sLang + QStringLiteral("END"), 5, QStringLiteral("xyz"),
         sLang + QStringLiteral("END")},
        {"typed inside a full short text: its end stays", QStringLiteral("0123456789"), 3, QStringLiteral("x"),
         QStringLiteral("0123456789")},
        {"one character replaced inside it", sLang, 10, QStringLiteral("\bZ"),
         sLang.left(9) + QLatin1Char('Z') + sLang.mid(10)},
        {"stored control characters stay", QStringLiteral("A\x1b\tB"), -1, QString(), QStringLiteral("A\x1b\tB")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        QPlainTextEdit memo;
        TBib::BegrenzeMemo(&memo, 10);
        // The record before held a long text: its bound does not carry over.
        TBib::SetzeMemoText(&memo, QString(50, QLatin1Char('z')));
        TBib::SetzeMemoText(&memo, f.sGespeichert);
        EXPECT_EQ(memo.toPlainText(), f.sGespeichert);
        QTextCursor c = memo.textCursor();
        c.setPosition(f.iPosition < 0 ? int(memo.toPlainText().size()) : f.iPosition);
        memo.setTextCursor(c);
        for (const QChar z : f.sTippen) {
            if (z == QLatin1Char('\b'))
                QTest::keyClick(&memo, Qt::Key_Backspace);
            else
                QTest::keyClicks(&memo, QString(z));
        }
        EXPECT_EQ(memo.toPlainText(), f.sErwartet);
    }
    // A paste inside the text keeps what fits of it, and the text around it whole; the control
    // characters it brought go.
    QPlainTextEdit memo;
    TBib::BegrenzeMemo(&memo, 10);
    TBib::SetzeMemoText(&memo, QStringLiteral("012345"));
    QTextCursor c = memo.textCursor();
    c.setPosition(2);
    memo.setTextCursor(c);
    memo.insertPlainText(QStringLiteral("ab\x01" "cdefgh"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("01abcd2345"));
}
