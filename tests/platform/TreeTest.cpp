/*
 * Drives the tree widget in a shown, active window through calls from code, mouse clicks and keys,
 * and checks look-up, sorting, signals, images and renaming in place. The fixture builds the same
 * five nodes anew for each test, in an order opposite to their text, so a sort visibly moves them.
 * Tests keep raw pointers to nodes the tree owns; a pointer is dead once its node, a parent of it
 * or the whole tree's content is deleted, and is not used after that.
 */
#include "platform/ui/Tree.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::Tree;

namespace {

// Project, two circuits, rooms under the first, as the circuit tree holds them.
class TreeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        projekt = t.addNode(nullptr, QStringLiteral("Projekt"), QStringLiteral("P1"));
        // HK Süd goes in before HK Nord, and room 1.02 before 1.01, so the order of insertion
        // differs from that by text. Several expectations rest on this.
        hkB = t.addNode(projekt, QStringLiteral("HK Süd"), QStringLiteral("H2"));
        hkA = t.addNode(projekt, QStringLiteral("HK Nord"), QStringLiteral("H1"));
        raum2 = t.addNode(hkB, QStringLiteral("EG: 1.02  Bad"), QStringLiteral("R2"));
        raum1 = t.addNode(hkB, QStringLiteral("EG: 1.01  Küche"), QStringLiteral("R1"));
        // A node under a collapsed parent has no visible rectangle, and Mitte would then give no
        // point to click.
        t.expandAll();
        t.resize(300, 300);
        t.show();
        t.activateWindow();
        // Keys and the focus checks need an active window. A failed ASSERT in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    }
    // In viewport coordinates, so clicks at this point must go to t.viewport(), not to the tree
    // itself. The node has to be scrolled into view.
    QPoint Mitte(QTreeWidgetItem* n) const { return t.visualItemRect(n).center(); }
    Tree t;
    QTreeWidgetItem *projekt = nullptr, *hkA = nullptr, *hkB = nullptr, *raum1 = nullptr, *raum2 = nullptr;
};

} // namespace

TEST_F(TreeFixture, NodesCarryIdentifierAndLevelAndAreFoundInTreeOrder) {
    EXPECT_EQ(Tree::nodeId(raum2), QStringLiteral("R2"));
    EXPECT_EQ(Tree::level(projekt), 0);
    EXPECT_EQ(Tree::level(hkA), 1);
    EXPECT_EQ(Tree::level(raum1), 2);
    EXPECT_EQ(t.findNode(QStringLiteral("R1")), raum1);
    EXPECT_EQ(t.findNode(QStringLiteral("fehlt")), nullptr);
    // Two nodes with one identifier: the first in tree order wins.
    QTreeWidgetItem* kopie = t.addNode(hkA, QStringLiteral("Kopie"), QStringLiteral("R2"));
    // raum2 lies under HK Süd, which still stands before HK Nord, the parent of the copy.
    EXPECT_EQ(t.findNode(QStringLiteral("R2")), raum2);
    t.deleteNode(raum2);
    EXPECT_EQ(t.findNode(QStringLiteral("R2")), kopie);
}

// The look-up keeps no stale answer: a changed identifier, a node added before another with the
// same identifier, a node taken out, a sort and a cleared tree are seen by the next look-up.
TEST_F(TreeFixture, FindNodeFollowsEveryChangeOfTheTree) {
    EXPECT_EQ(t.findNode(QStringLiteral("R1")), raum1);
    // The call is static and is given no tree, yet the tree's next look-up must know the new
    // identifier and have dropped the old one.
    Tree::setNodeId(raum1, QStringLiteral("R9"));
    EXPECT_EQ(t.findNode(QStringLiteral("R1")), nullptr);
    EXPECT_EQ(t.findNode(QStringLiteral("R9")), raum1);
    QTreeWidgetItem* neu = t.addNode(hkA, QStringLiteral("Neu"), QStringLiteral("R9"));
    EXPECT_EQ(t.findNode(QStringLiteral("R9")), raum1) << "the first in tree order";
    t.sortAll();
    EXPECT_EQ(t.findNode(QStringLiteral("R9")), neu) << "HK Nord now comes first";
    // Takes the node out by Qt's own call, past deleteNode, and the look-up must notice that too.
    // takeChild hands ownership to the caller, hence the delete.
    delete hkA->takeChild(0);
    EXPECT_EQ(t.findNode(QStringLiteral("R9")), raum1);
    // The rooms go with their circuit, so R9 and R2 both vanish.
    t.deleteNode(hkB);
    EXPECT_EQ(t.findNode(QStringLiteral("R9")), nullptr);
    EXPECT_EQ(t.findNode(QStringLiteral("R2")), nullptr);
    EXPECT_EQ(t.findNode(QStringLiteral("H1")), hkA);
    t.clear();
    EXPECT_EQ(t.findNode(QStringLiteral("H1")), nullptr);
}

TEST_F(TreeFixture, SortAllUsesTheCallersOrderAndKeepsTheCurrentNode) {
    t.selectNode(raum2);
    t.sortAll();
    EXPECT_EQ(projekt->child(0), hkA) << "default: by text";
    EXPECT_EQ(hkB->child(0), raum1);
    EXPECT_EQ(t.currentItem(), raum2);
    // A new node waits at the end until the next sort.
    QTreeWidgetItem* neu = t.addNode(projekt, QStringLiteral("A-Kreis"), QStringLiteral("H3"));
    EXPECT_EQ(projekt->child(2), neu);
    // True means the first argument goes first, so `>` sorts downwards: HK Süd, HK Nord, A-Kreis.
    // By the default order A-Kreis would move to the front.
    t.setComparator(
        [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return a->text(0) > b->text(0); });
    t.sortAll();
    EXPECT_EQ(projekt->child(0), hkB);
    EXPECT_EQ(projekt->child(2), neu);
    EXPECT_EQ(hkB->child(0), raum2);
    EXPECT_EQ(t.currentItem(), raum2);
}

TEST_F(TreeFixture, ClickRaisesTheEventAndSelectingFromCodeDoesNot) {
    QSignalSpy klicks(&t, &Tree::nodeClicked);
    t.selectNode(hkA);
    EXPECT_EQ(klicks.count(), 0);
    EXPECT_EQ(t.selectedNode(), hkA);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, Mitte(raum1));
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(t.selectedNode(), raum1);
    // In the unsorted fixture raum2 stands right above raum1. Moving by key raises the same signal
    // as a click.
    QTest::keyClick(&t, Qt::Key_Up);
    EXPECT_EQ(klicks.count(), 2);
    EXPECT_EQ(t.selectedNode(), raum2);
}

TEST_F(TreeFixture, ImagesFollowTheSelectionAndExpandEventsLetTheCallerSwapThem) {
    QPixmap rot(16, 16), blau(16, 16);
    rot.fill(Qt::red);
    blau.fill(Qt::blue);
    // Images are addressed by position: 0 and 2 are red, 1, 3 and 4 blue. With images 1 and 0,
    // raum1 is blue until selected and then red.
    t.setImages({QIcon(rot), QIcon(blau), QIcon(rot), QIcon(blau), QIcon(blau)});
    t.setNodeImages(raum1, 1, 0);
    EXPECT_EQ(Tree::nodeImage(raum1), 1);
    EXPECT_EQ(Tree::nodeSelectedImage(raum1), 0);
    EXPECT_EQ(raum1->icon(0).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    t.selectNode(raum1);
    EXPECT_EQ(raum1->icon(0).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));

    QObject::connect(&t, &QTreeWidget::itemCollapsed, [&](QTreeWidgetItem* n) { t.setNodeImages(n, 4, 4); });
    QObject::connect(&t, &QTreeWidget::itemExpanded, [&](QTreeWidgetItem* n) { t.setNodeImages(n, 2, 2); });
    // SetUp expanded every node, so this is a real change and the signal comes.
    t.collapseItem(hkB);
    EXPECT_EQ(Tree::nodeImage(hkB), 4);
    t.expandItem(hkB);
    EXPECT_EQ(Tree::nodeImage(hkB), 2);
}

TEST_F(TreeFixture, InPlaceEditingOnlyWhereAllowedThenResortedAmongSiblings) {
    t.setEditingHandler([](QTreeWidgetItem* n) { return Tree::level(n) == 1; });
    QStringList alt;
    QObject::connect(&t, &Tree::nodeEdited, [&](QTreeWidgetItem* n, const QString& vorher) {
        alt << vorher;
        // Runs while the edit is being reported, so the replaced text, not the empty one, counts
        // for the re-sort.
        if (n->text(0).isEmpty())
            n->setText(0, QStringLiteral("Heizkreis x"));
    });
    t.selectNode(raum1);
    QTest::keyClick(&t, Qt::Key_F2);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "rooms are not renamed in place";

    t.selectNode(hkB);
    QTest::keyClick(&t, Qt::Key_F2);
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e);
    e->clear();
    QTest::keyClick(e, Qt::Key_Return);
    // Commit and re-sort may still be queued after the key press, so events are worked off before
    // the result is read.
    QCoreApplication::processEvents();
    // A single entry: the setText inside the handler must not raise nodeEdited again.
    EXPECT_EQ(alt, QStringList{QStringLiteral("HK Süd")});
    EXPECT_EQ(hkB->text(0), QStringLiteral("Heizkreis x"));
    // By character code "HK" would precede "He", as 'K' is smaller than 'e'; the default order
    // therefore cannot be a plain comparison of codes.
    EXPECT_EQ(projekt->child(0), hkB) << "re-sorted: \"Heizkreis x\" before \"HK Nord\"";
}
