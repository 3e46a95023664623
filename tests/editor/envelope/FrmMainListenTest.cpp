// The list editors of the envelope editor's grid (code, adjacency, orientation), driven through
// the real window offscreen: each opens its list by its arrow, Alt+Down and F4 every time, keeps
// the cell's text when nothing is chosen, and F4 without an open editor still shows the summary.
#include "editor/envelope/TFrmMain.h"
#include "editor/envelope/TFrmSummen.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "tests/editor/envelope/Huellfenster.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

class FrmMainListenTest : public AuswahlFensterTest {
protected:
    // The editor shown and active, a new wall row whose adjacency still asks for a choice.
    TFrmMain& Oeffne() {
        TFlaechenZeile wand = Zeile("WA", "10", "S");
        wand.Text(SpGrenztAn) = QStringLiteral("bitte wählen");
        TFrmMain& f = AuswahlFensterTest::Oeffne({wand, Zeile("FA", "2", "N")});
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        G().setFocus();
        return f;
    }
    static void Warte() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Summary dialogs opened while fn runs.
    int Summen(const std::function<void()>& fn) {
        int n = 0;
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            n += qobject_cast<TFrmSummen*>(&d) != nullptr;
            return QDialog::Rejected;
        });
        fn();
        Warte();
        return n;
    }
};

} // namespace

TEST_F(FrmMainListenTest, EachListOpensByArrowAltDownAndF4AndKeepsItsText) {
    TFrmMain& f = Oeffne();
    struct Fall {
        int iSpalte;
        const char* sList;
        QString sText; // the cell's text, kept when nothing is chosen
    };
    const Fall faelle[] = {
        {SpGrenztAn, "CBGA", QStringLiteral("bitte wählen")},
        {SpKZ, "CBKZ", QStringLiteral("WA")},
        {SpHR, "CBHR", QStringLiteral("S")},
    };
    for (const Fall& fall : faelle) {
        auto* cb = Teil<QComboBox>(fall.sList);
        const auto zu = [&] {
            cb->hidePopup();
            Warte();
        };
        // The editor closed (Esc keeps the cell) or open with its list up.
        const auto geschlossen = [&] {
            if (G().openEditControl())
                QTest::keyClick(cb, Qt::Key_Escape);
            G().setFocus();
        };
        const auto offen = [&] {
            if (!G().openEditControl()) {
                QTest::keyClick(&G(), Qt::Key_Down, Qt::AltModifier);
                zu();
            }
        };
        struct Weg {
            const char* sName;
            std::function<void()> oeffnen;
        };
        const Weg wege[] = {
            {"Alt+Down on the cell",
             [&] {
                 geschlossen();
                 QTest::keyClick(&G(), Qt::Key_Down, Qt::AltModifier);
             }},
            {"arrow",
             [&] {
                 offen();
                 QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(cb->width() - 6, cb->height() / 2));
             }},
            {"F4",
             [&] {
                 offen();
                 QTest::keyClick(cb, Qt::Key_F4);
             }},
            {"Alt+Down in the editor",
             [&] {
                 offen();
                 QTest::keyClick(cb, Qt::Key_Down, Qt::AltModifier);
             }},
        };
        Waehle(fall.iSpalte, 1);
        G().setFocus();
        for (const Weg& w : wege) {
            SCOPED_TRACE(std::string(fall.sList) + " by " + w.sName);
            for (int iMal = 0; iMal < 2; ++iMal) {
                const int n = Summen(w.oeffnen);
                EXPECT_TRUE(cb->view()->isVisible()) << "time " << iMal + 1;
                EXPECT_EQ(G().openEditControl(), cb);
                EXPECT_EQ(n, 0) << "F4 in an open list is no summary";
                EXPECT_EQ(G().currentGridRow(), 1);
                zu();
            }
        }
        QTest::keyClick(cb, Qt::Key_Return);
        Warte();
        EXPECT_EQ(G().openEditControl(), nullptr);
        EXPECT_EQ(G().cell(fall.iSpalte, 1), fall.sText) << fall.sList;
        EXPECT_EQ(f.Zeilen().at(0).Text(fall.iSpalte), fall.sText) << fall.sList;
    }
    // Without an open editor F4 is the summary, as the window's keys say.
    Waehle(SpBezeichnung, 1);
    G().setFocus();
    EXPECT_EQ(Summen([&] { QTest::keyClick(&G(), Qt::Key_F4); }), 1);
}
