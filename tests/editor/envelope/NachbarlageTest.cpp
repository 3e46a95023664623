// Where the re-use window stands beside the envelope editor.
#include "editor/envelope/Nachbarlage.h"

#include <gtest/gtest.h>

namespace {

// The editor filling a 1024 × 700 screen: grid from 80 down, bottom buttons from 665 at the right.
TNachbarLage KleinerBildschirm(int iZeileOben) {
    // The height of the current row is the only thing that varies. A negative value leaves the row
    // as a null QRect, which intersects nothing, so it stands for "no current row".
    TNachbarLage l;
    l.bildschirm = QRect(0, 0, 1024, 700);
    l.editor = QRect(0, 0, 1024, 700);
    l.iGitterOben = 80;
    l.zeile = iZeileOben < 0 ? QRect() : QRect(20, iZeileOben, 990, 19);
    l.fuss = QRect(525, 665, 480, 26);
    return l;
}

} // namespace

TEST(Nachbarlage, BesideTheEditorOrOverTheGridAwayFromTheRowNeverOverTheButtons) {
    // The wanted size. In the cases below only the height is ever cut, and only when the row
    // stands mid-grid.
    const QSize fenster(449, 330);
    TNachbarLage breit;
    breit.bildschirm = QRect(0, 0, 1920, 1080);
    breit.editor = QRect(200, 50, 1132, 760);
    breit.iGitterOben = 130;
    breit.zeile = QRect(220, 160, 1050, 19);
    breit.fuss = QRect(700, 780, 600, 26);
    // Editor, row and buttons move together. The editor's right edge is then 1832, and 1832 + 449
    // exceeds 1920, so the window goes to 700 - 449 = 251.
    TNachbarLage links = breit;
    links.editor.moveLeft(700);
    links.zeile.moveLeft(720);
    links.fuss.moveLeft(1200);
    struct Fall {
        const char* sWas;
        TNachbarLage lage;
        std::optional<QPoint> zuletzt;
        QRect erwartet;
    };
    // On the small screen x is 1024 - 449 = 575, and the lowest place is 665 - 330 = 335. With the
    // row at 360 there are 280 above it (360 - 80) and 286 below it (665 - 379), so the window
    // goes below and shrinks to 286.
    const Fall faelle[] = {
        {"a wide screen: right of the editor, 100 below its top", breit, std::nullopt,
         QRect(QPoint(1332, 150), fenster)},
        {"no room on the right: left of it", links, std::nullopt, QRect(QPoint(251, 150), fenster)},
        {"the planner's place, clear of row and buttons, stays", breit, QPoint(1400, 600),
         QRect(QPoint(1400, 600), fenster)},
        {"a remembered place over the current row is left", breit, QPoint(400, 100),
         QRect(QPoint(1332, 150), fenster)},
        {"a remembered place off the screen is left", breit, QPoint(1700, 100), QRect(QPoint(1332, 150), fenster)},
        {"a small screen, row near the top: over the grid's foot, just above the buttons",
         KleinerBildschirm(120), std::nullopt, QRect(QPoint(575, 335), fenster)},
        {"row near the foot: over the grid's head", KleinerBildschirm(600), std::nullopt,
         QRect(QPoint(575, 80), fenster)},
        {"row in the middle: lower, on the side with more room", KleinerBildschirm(360), std::nullopt,
         QRect(575, 379, 449, 286)},
        {"a remembered place over the buttons is left", KleinerBildschirm(120), QPoint(575, 360),
         QRect(QPoint(575, 335), fenster)},
        {"a remembered place over the status line beside the buttons stays", KleinerBildschirm(120),
         QPoint(20, 360), QRect(QPoint(20, 360), fenster)},
        {"no current row shown: above the buttons", KleinerBildschirm(-1), std::nullopt,
         QRect(QPoint(575, 335), fenster)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        const QRect r = LageDesNachbarn(f.lage, fenster, f.zuletzt);
        EXPECT_EQ(r, f.erwartet);
        // These rules hold for remembered places as well as computed ones. NachbarStoert has to
        // agree with LageDesNachbarn, or a freshly placed window would count as being in the way.
        EXPECT_TRUE(f.lage.bildschirm.contains(r));
        EXPECT_FALSE(r.intersects(f.lage.zeile));
        EXPECT_FALSE(r.intersects(f.lage.fuss));
        EXPECT_FALSE(NachbarStoert(f.lage, r));
    }
}
