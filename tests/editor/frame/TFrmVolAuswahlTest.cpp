// What the user chose or typed on the project page reaches the project's row, whichever way he
// leaves the control: a menu entry takes no focus, so no leave handler runs before it.

#include "tests/editor/frame/FrmVolFixture.h"

#include "tests/support/Kind.h"
#include "tests/support/Listenwahl.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// One way of entering a value: eingabe acts on the open window, and after the menu entry has run
// the column sSpalte must hold sErwartet.
struct Fall {
    const char* sName;
    std::function<void(TFrmVol&)> eingabe;
    const char* sSpalte;
    QString sErwartet;
};

} // namespace

TEST_F(FrmVolTest, ChoiceOrTypedValueIsSavedWhenTheEditorIsLeftThroughTheMenu) {
    // Each expected text differs from the start value of its column, so a case in which nothing
    // was stored cannot pass.
    const Fall faelle[] = {
        {"WBR mit der Maus", [](TFrmVol& f) { WaehleMitMaus(FensterKind<QComboBox>(f, "CBWBR"), QStringLiteral("0,15")); },
         "WBRZuschlag", QStringLiteral("0,15")},
        {"Dichtheit mit der Maus",
         [](TFrmVol& f) { WaehleMitMaus(FensterKind<QComboBox>(f, "CBDichtheit"), QStringLiteral("erhebliche")); }, "Dichtheit",
         QStringLiteral("erhebliche Undichtigkeiten")},
        {"WBR mit der Tastatur",
         [](TFrmVol& f) {
             FensterKind<QComboBox>(f, "CBWBR")->setFocus();
             // The row starts with 0,10 and the item after it is 0,15, so one press of the down
             // key makes the choice.
             QTest::keyClick(FensterKind<QComboBox>(f, "CBWBR"), Qt::Key_Down);
         },
         "WBRZuschlag", QStringLiteral("0,15")},
        {"Baujahr getippt",
         [](TFrmVol& f) {
             FensterKind<QLineEdit>(f, "EdBaujahr")->setFocus();
             // Without the selection the typed digits would be added to the 1970 already shown.
             FensterKind<QLineEdit>(f, "EdBaujahr")->selectAll();
             QTest::keyClicks(FensterKind<QLineEdit>(f, "EdBaujahr"), QStringLiteral("1985"));
         },
         "BjGebaeude", QStringLiteral("1985")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sName);
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daten")).execSql();
        ProjektZeile({{"WBRZuschlag", QStringLiteral("0,10")},
                      {"Dichtheit", QStringLiteral("dichte Fenster, üblich ab 1995")},
                      {"BjGebaeude", QStringLiteral("1970")}});
        rec.bDIN = true;
        TFrmVol& f = Oeffne();
        f.show();
        // The input functions set the focus and send mouse and key events, so the window has to be
        // on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        fall.eingabe(f);
        // trigger() runs the action without moving the focus, so the edited control still has it
        // when the save starts.
        f.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
        EXPECT_EQ(Spalte(fall.sSpalte), fall.sErwartet);
        EXPECT_EQ(rec.iSpeicherStatus, 1);
        frm.reset();
    }
}

TEST_F(FrmVolTest, BuildingYearTakesNoLetters) {
    ProjektZeile({{"BjGebaeude", QStringLiteral("1970")}});
    TFrmVol& f = Oeffne();
    f.show();
    FensterKind<QLineEdit>(f, "EdBaujahr")->setFocus();
    FensterKind<QLineEdit>(f, "EdBaujahr")->selectAll();
    // The a and the x are dropped and the four digits get through, so 19a8x5 leaves 1985.
    QTest::keyClicks(FensterKind<QLineEdit>(f, "EdBaujahr"), QStringLiteral("19a8x5"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdBaujahr")->text(), QStringLiteral("1985"));
}
