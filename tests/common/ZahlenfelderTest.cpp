// The table of number inputs and the one check every field and grid column runs: what a number
// input takes, what the field shows after a refusal, when the range box comes, and that the
// table fits the values the system itself produces.

#include "common/TBib.h"
#include "common/Zahlenfelder.h"

#include "platform/sys/Messages.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Widgets.h"
#include "tests/common/DeutscheFormate.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const QString sVierzigZiffern = QString(40, QLatin1Char('7'));
const QString sMinusNull = QString(QChar(0x2212)) + QLatin1Char('0');

TZahlenfeld Feld(TZeichen e, bool bPflicht, double dMin = 0, double dMax = 100, int iLaenge = 0) {
    return TZahlenfeld{"Test", "EdTest", nullptr, "Testwert", "W", dMin, dMax, e, bPflicht, iLaenge};
}

// A window with the field and a second one to leave it for.
struct Fenster {
    explicit Fenster(const TZahlenfeld& f) {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(edit);
        l->addWidget(anderes);
        TBib::SetzeZahlenFeld(edit, f);
        platform::onExit(edit, [this] { ++iExits; });
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        edit->setFocus();
    }
    void Einfuegen(const QString& s) {
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(s);
        QTest::keySequence(edit, QKeySequence::Paste);
    }
    void Verlassen() { anderes->setFocus(); }

    QWidget w;
    QLineEdit* edit = new QLineEdit(&w);
    QLineEdit* anderes = new QLineEdit(&w);
    int iExits = 0;
};

} // namespace

TEST(Zahlenfelder, TextsNoInputTakesAreRefusedWhateverTheirValue) {
    DeutscheFormate formate;
    struct Fall {
        TZeichen e;
        bool bPflicht;
        QString s;
        TEingabe erwartet;
    };
    const TZeichen dez = TZeichen::Dezimal, vz = TZeichen::Vorzeichen, zif = TZeichen::Ziffern;
    const Fall faelle[] = {
        {dez, false, QStringLiteral("12,5"), TEingabe::Gut},
        {dez, false, QStringLiteral("12.5"), TEingabe::Gut},
        {dez, false, QString(), TEingabe::Gut},
        {dez, true, QString(), TEingabe::Leer},
        {dez, false, QStringLiteral("abc"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("NaN"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("inf"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("1e308"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("2,5e1"), TEingabe::KeineZahl}, // no exponent: 25 is typed as 25
        {dez, false, QStringLiteral("12\n34"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("1 2"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral(","), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("1,2,3"), TEingabe::KeineZahl},
        {dez, false, QStringLiteral("-5"), TEingabe::Ausserhalb}, // the range says why
        {dez, false, sVierzigZiffern, TEingabe::Ausserhalb},
        {dez, false, QStringLiteral("100,01"), TEingabe::Ausserhalb},
        {vz, false, QStringLiteral("-5"), TEingabe::Ausserhalb},
        {vz, false, sMinusNull, TEingabe::KeineZahl}, // a negative zero is no value anyone means
        {vz, false, QStringLiteral("-0,0"), TEingabe::KeineZahl},
        {vz, false, QStringLiteral("--5"), TEingabe::KeineZahl},
        {zif, false, QStringLiteral("12,5"), TEingabe::KeineZahl},
        {zif, false, QStringLiteral("0042"), TEingabe::Gut}, // leading zeros stay a number
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.s.toStdString());
        EXPECT_EQ(PruefeZahlenText(Feld(f.e, f.bPflicht), f.s, 0, 100), f.erwartet);
    }
    EXPECT_EQ(PruefeZahlenText(Feld(vz, false), QStringLiteral("-5"), -10, 10), TEingabe::Gut);
}

// One row per input, each with a caption for the box and a range; the lengths fit the limits, so
// no value the range allows is cut or stopped while typed.
TEST(Zahlenfelder, TableHoldsEveryInputOnceWithARangeItsLengthFits) {
    DeutscheFormate formate;
    QSet<QString> schluessel;
    for (const TZahlenfeld& f : Zahlenfelder()) {
        const QString s = QString::fromUtf8(f.sFenster) + QLatin1Char('.') + QString::fromUtf8(f.sElement) +
                          QLatin1Char('.') + QString::fromUtf8(f.sSpalte ? f.sSpalte : "");
        SCOPED_TRACE(s.toStdString());
        EXPECT_FALSE(schluessel.contains(s));
        schluessel.insert(s);
        EXPECT_FALSE(QString::fromUtf8(f.sLabel).isEmpty());
        EXPECT_LT(f.dMin, f.dMax);
        EXPECT_EQ(Zahlenfeld(QString::fromUtf8(f.sFenster), QString::fromUtf8(f.sElement),
                             QString::fromUtf8(f.sSpalte)),
                  &f);
        if (f.iLaenge > 0) {
            EXPECT_LE(TBib::FloatToStr(f.dMax).size(), f.iLaenge);
            EXPECT_LE(TBib::FloatToStr(f.dMin).size(), f.iLaenge);
        }
    }
    // A manual floor area with two decimals, as the room's bodies give it.
    EXPECT_LE(QStringLiteral("123,45").size(), Zahlenfeld(QStringLiteral("TFrmVol"), QStringLiteral("EdFlaeche"))->iLaenge);
    EXPECT_GE(Zahlenfelder().size(), 60u);
}

// A refused paste leaves the field showing what is stored (also after the user typed), with one
// box naming the field's caption and real range; a taken one is trimmed of line ends.
TEST(Zahlenfelder, RefusedPasteShowsTheStoredValueWithOneRangeBox) {
    DeutscheFormate formate;
    Fenster f(Feld(TZeichen::Dezimal, true, 0, 1000, 6));
    f.edit->setText(QStringLiteral("50"));
    for (const QString& s : {QStringLiteral("abc"), QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("1e308"),
                             sVierzigZiffern, sMinusNull}) {
        SCOPED_TRACE(s.toStdString());
        platform::MessageHook hook;
        QTest::keyClicks(f.edit, QStringLiteral("7"));
        f.Einfuegen(s);
        EXPECT_EQ(f.edit->text(), QStringLiteral("50"));
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Wertebereichsprüfung"));
        EXPECT_EQ(hook.shown().at(0).text,
                  QStringLiteral("Ungültige Eingabe im Feld: Testwert.\n\nWertebereich: 0 W - 1000 W."));
        f.Verlassen();
        EXPECT_EQ(hook.shown().size(), 1) << "leaving the restored field gives no second box";
    }
    platform::MessageHook hook;
    f.Einfuegen(QStringLiteral(" 12,5\n"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// Leaving a field whose typed text is refused: one box, the stored value back, the focus back,
// and the field's exit handler (which would save) does not run. A taken value runs it.
TEST(Zahlenfelder, RefusedTypedValueKeepsTheExitHandlerFromRunning) {
    DeutscheFormate formate;
    struct Fall {
        const char* sName;
        QString sTippen; // typed over the whole text; empty: the text deleted
        bool bGenommen;
        QString sDanach;
    };
    const Fall faelle[] = {
        {"im Bereich", QStringLiteral("22"), true, QStringLiteral("22")},
        {"zu groß", QStringLiteral("26"), false, QStringLiteral("20")},
        {"geleert (Pflichtfeld)", QString(), false, QStringLiteral("20")},
        {"nur Komma", QStringLiteral(","), false, QStringLiteral("20")},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.sName);
        Fenster f(Feld(TZeichen::Dezimal, true, -5, 25, 5));
        f.edit->setText(QStringLiteral("20"));
        platform::MessageHook hook;
        f.edit->selectAll();
        QTest::keyClick(f.edit, Qt::Key_Delete);
        QTest::keyClicks(f.edit, c.sTippen);
        f.Verlassen();
        EXPECT_EQ(f.edit->text(), c.sDanach);
        EXPECT_EQ(f.iExits, c.bGenommen ? 1 : 0);
        EXPECT_EQ(hook.shown().size(), c.bGenommen ? 0 : 1);
        EXPECT_EQ(f.edit->hasFocus(), !c.bGenommen);
        EXPECT_EQ(TBib::GueltigerText(f.edit), std::optional<QString>(c.sDanach));
    }
}

// Typing stops at the field's length, a stored text longer than it is shown whole and may be
// shortened; a stored text the field would refuse is flagged and saves leave it alone.
TEST(Zahlenfelder, LengthStopsTypingButNeverCutsAStoredValue) {
    DeutscheFormate formate;
    platform::MessageHook hook;
    Fenster f(Feld(TZeichen::Dezimal, false, 0, 200, 5));
    f.edit->setText(QStringLiteral("123,45"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("123,45"));
    EXPECT_FALSE(TBib::IstZahlenFeldMarkiert(f.edit));
    f.edit->end(false);
    QTest::keyClicks(f.edit, QStringLiteral("6"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("123,45"));
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    EXPECT_EQ(f.edit->text(), QStringLiteral("123,4"));

    f.edit->setText(QStringLiteral("999"));
    EXPECT_TRUE(TBib::IstZahlenFeldMarkiert(f.edit));
    EXPECT_EQ(TBib::GueltigerText(f.edit), std::optional<QString>(QStringLiteral("999")))
        << "a stored value is written back as it is";
    // Not judged again: the exit handler has nothing new to act on, and no box keeps the focus.
    EXPECT_FALSE(TBib::PruefeZahlenFeld(f.edit));
    EXPECT_TRUE(hook.captions().isEmpty());
    EXPECT_EQ(TBib::GueltigerText(f.edit), std::optional<QString>(QStringLiteral("999")));
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    EXPECT_EQ(TBib::GueltigerText(f.edit), std::optional<QString>(QStringLiteral("99")));
    f.edit->setReadOnly(true); // a value the program computed, shown read-only, is saved as it is
    f.edit->setText(QStringLiteral("250"));
    EXPECT_FALSE(TBib::IstZahlenFeldMarkiert(f.edit));
    EXPECT_EQ(TBib::GueltigerText(f.edit), std::optional<QString>(QStringLiteral("250")));
}

// A text field's length: typing stops, a longer stored text is shown whole, a longer paste is
// refused with a hint instead of being cut.
TEST(Zahlenfelder, TextFieldLengthNeverCutsWhatIsStoredOrPasted) {
    QWidget w;
    auto* e = new QLineEdit(&w);
    TBib::SetzeLaenge(e, 2);
    e->setText(QStringLiteral("100"));
    EXPECT_EQ(e->text(), QStringLiteral("100"));
    EXPECT_EQ(TBib::FeldLaenge(e), 2);
    e->clear();
    QTest::keyClicks(e, QStringLiteral("123"));
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    platform::MessageHook hook;
    e->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
}

// A grid column takes the same check: a refused text leaves the cell, a value outside a window's
// clamping range becomes the limit with the window's own message.
TEST(Zahlenfelder, GridColumnsRefuseAndClampAsTheTableSays) {
    DeutscheFormate formate;
    platform::GridModel m;
    m.setColumns({platform::GridColumn{QStringLiteral("Leistung"), 50, platform::ColumnKind::Number},
                  platform::GridColumn{QStringLiteral("Exponent"), 50, platform::ColumnKind::Number}});
    m.setRows(2);
    m.setCell(0, 1, QStringLiteral("800"));
    m.setCell(1, 1, QStringLiteral("1,3"));
    TBib::SetzeZahlenSpalte(m, 0, *Zahlenfeld(QStringLiteral("TFrmVol"), QStringLiteral("GrdHK"), QStringLiteral("Leistung")));
    TBib::SetzeZahlenSpalte(m, 1, *Zahlenfeld(QStringLiteral("TFrmVol"), QStringLiteral("GrdHK"), QStringLiteral("Exponent")));
    for (const QString& s : {QStringLiteral("-800"), QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("abc"),
                             QStringLiteral("1e308"), sVierzigZiffern, sMinusNull, QStringLiteral("12\n34")}) {
        SCOPED_TRACE(s.toStdString());
        platform::MessageHook hook;
        EXPECT_FALSE(m.editCell(0, 1, s));
        EXPECT_EQ(m.cell(0, 1), QStringLiteral("800"));
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
    }
    platform::MessageHook hook;
    EXPECT_TRUE(m.editCell(1, 1, QStringLiteral("1,7")));
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("1,5"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Der Wertebereich für den Exponent ist 1,1-1,5 !"));
    EXPECT_TRUE(m.editCell(0, 1, QStringLiteral(" 1200\r\n")));
    EXPECT_EQ(m.cell(0, 1), QStringLiteral("1200"));
}
