/*
 * Checks the grid model, the widget built on it and the files and pictures made from a model. The
 * model tests fill a bare GridModel through Fuelle. The widget tests take a shown and focused Grid
 * from a fixture, drive it with mouse and key events and compare the recorded event sequence with
 * the expected one, so the order of events counts as much as the cell texts. Cells are addressed
 * column first, then row. Row 0 is the caption row and data starts at row 1, while a Qt model
 * index counts data rows from 0.
 */
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/GridLeave.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridPrint.h"
#include "tests/support/Listenwahl.h"
#include "tests/support/OffeneBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <memory>

using platform::ColumnKind;
using platform::Grid;
using platform::GridColumn;
using platform::GridModel;

namespace {

// Four columns: a running number, a text, a hidden identifier and a number.
std::vector<GridColumn> Spalten() {
    // The fourth value makes a column read-only and the fifth hides it. Many expectations below
    // rest on this layout: column 0 refuses the user's input, column 2 is skipped by pasting and
    // export, and column 3 is the next visible one after column 1.
    return {
        {QStringLiteral(" Nr"), 30, ColumnKind::Text, true},
        {QStringLiteral(" Bezeichnung"), 120},
        {QString(), 40, ColumnKind::Text, false, true},
        {QStringLiteral(" Fläche\n [m²]"), 50, ColumnKind::Number},
    };
}

// Each string is one data row with its cells separated by "|". "003|Tür|A3|" puts "003", "Tür" and
// "A3" into columns 0 to 2 and an empty text into column 3.
void Fuelle(GridModel& m, const QStringList& zeilen) {
    m.setColumns(Spalten());
    // The row count includes the caption, so three strings need four rows.
    m.setRows(int(zeilen.size()) + 1);
    for (int r = 1; r <= zeilen.size(); ++r) {
        const QStringList z = zeilen.at(r - 1).split(QLatin1Char('|'));
        // A short line such as "001|a" sets columns 0 and 1 and leaves the others as setRows made
        // them.
        for (int c = 0; c < z.size(); ++c)
            m.setCell(c, r, z.at(c));
    }
}

// Records the grid's events in the order they arrive.
struct Protokoll {
    // Entries are plain texts such as "exit 1,1" or "box 2,2=1", column before row, so that a test
    // compares a whole sequence in one list and a failure prints it readably.
    QStringList ereignisse;
    // Recording starts here. Tests create the recorder after their own preparation, so the
    // preparation leaves no entries. The handlers write through this, so the object has to stay in
    // place while events arrive.
    explicit Protokoll(Grid& g) {
        QObject::connect(&g, &Grid::cellExit,
                         [this](int c, int r) { ereignisse << QStringLiteral("exit %1,%2").arg(c).arg(r); });
        // A click is logged without its cell. Where the cell matters, the test asks the grid for
        // its current row and column.
        QObject::connect(&g, &Grid::cellClicked, [this] { ereignisse << QStringLiteral("click"); });
        QObject::connect(&g, &Grid::cellChanged, [this](int c, int r) {
            ereignisse << QStringLiteral("changed %1,%2").arg(c).arg(r);
        });
        QObject::connect(&g, &Grid::checkBoxChanged, [this](int c, int r, bool b) {
            ereignisse << QStringLiteral("box %1,%2=%3").arg(c).arg(r).arg(b ? 1 : 0);
        });
    }
};

// Gives each test a fresh grid of three rows in a window that is active. Cell (1,1) is already
// current, set by code, which is why a first click on it brings a "click" but no "exit".
class GridWidget : public ::testing::Test {
protected:
    // The order matters: the window must be shown and active before the focus is set, because the
    // tests send keys to QApplication::focusWidget(), which is null while no window of the
    // application has the focus. If the wait fails, the ASSERT keeps the test body from running.
    void SetUp() override {
        g = std::make_unique<Grid>();
        Fuelle(g->cells(), {QStringLiteral("001|Wand|A1|12,5"), QStringLiteral("002|Fenster|A2|2"),
                            QStringLiteral("003|Tür|A3|")});
        g->resize(400, 200);
        g->show();
        g->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
        g->setFocus();
        g->selectCell(1, 1);
    }
    // Types as a user does: every key goes to the widget that has the focus.
    static void Tippe(const QString& text) {
        // The focus widget is asked for again with every character, since the first key can open
        // an editor and the following ones must go there. Characters outside Latin-1 would turn
        // into 0 here, so the texts have to stay within it.
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    // The index has no caption row, so grid row 2 is index row 1. The column has to be visible,
    // because a hidden one has no rectangle to click on.
    QPoint Mitte(int col, int row) const { return g->visualRect(g->cells().index(row - 1, col)).center(); }
    // The click goes to the viewport because visualRect gives viewport coordinates.
    void Klick(int col, int row) { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Mitte(col, row)); }
    std::unique_ptr<Grid> g;
};

} // namespace

// ---- The model without a window ---------------------------------------------------------------------

TEST(GridModel, HiddenAndZeroWidthColumnsKeepTheirCells) {
    // A column can be out of sight in two ways, by its hidden flag or by width 0. Either way its
    // texts must survive, as pages keep identifiers in such columns.
    GridModel m;
    Fuelle(m, {QStringLiteral("001|Wand|A1|12,5")});
    m.setColWidth(3, 0);
    EXPECT_FALSE(m.colVisible(2)) << "hidden";
    EXPECT_FALSE(m.colVisible(3)) << "width 0";
    // Spalten gives this column 40 pixels; while it is hidden it still reports 0.
    EXPECT_EQ(m.colWidth(2), 0);
    EXPECT_EQ(m.cell(2, 1), QStringLiteral("A1"));
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("12,5"));
    // Giving the width back is enough to show the column again, with the text it had before.
    m.setColWidth(3, 50);
    EXPECT_TRUE(m.colVisible(3));
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("12,5"));
    EXPECT_EQ(m.cell(3, 0), QStringLiteral(" Fläche\n [m²]")) << "row 0 is the caption";
}

// Column 1 goes from a, b, c to a, empty, b, c after the insertion, which makes five rows with the
// caption. Deleting row 2 restores a, b, c, and swapping rows 1 and 3 gives c, b, a.
TEST(GridModel, RowsInsertDeleteSwapFindAndIgnoreOutsideCells) {
    GridModel m;
    Fuelle(m, {QStringLiteral("001|a"), QStringLiteral("002|b"), QStringLiteral("003|c")});
    EXPECT_EQ(m.insertRow(2), 2);
    EXPECT_EQ(m.cell(1, 2), QString());
    EXPECT_EQ(m.cell(1, 3), QStringLiteral("b"));
    EXPECT_EQ(m.rows(), 5);
    m.deleteRow(2);
    m.swapRows(1, 3);
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("c"));
    EXPECT_EQ(m.cell(1, 3), QStringLiteral("a"));
    EXPECT_EQ(m.findRow(1, QStringLiteral("a")), 3);
    // The third argument is the row the search starts from. "c" now stands in row 1, above the
    // start, so the result is -1.
    EXPECT_EQ(m.findRow(1, QStringLiteral("c"), 2), -1);
    EXPECT_EQ(m.insertRow(0), -1) << "the caption row stays first";
    // Neither write may grow the grid or fail: column 9 and row 9 do not exist, and reading such a
    // cell gives an empty text.
    m.setCell(9, 1, QStringLiteral("x"));
    m.setCell(1, 9, QStringLiteral("x"));
    EXPECT_EQ(m.cell(1, 9), QString());
    m.setRows(0);
    EXPECT_EQ(m.rows(), 1) << "an emptied grid keeps its caption row";
    EXPECT_EQ(m.cell(1, 0), QStringLiteral(" Bezeichnung"));
}

// The event reports a change of state, whether code or the user caused it. Setting a box to the
// state it already has raises nothing.
TEST(GridModel, CheckBoxEventFiresForCodeAndUserAndNestedChanges) {
    GridModel m;
    m.setCols(2);
    m.setColKind(1, ColumnKind::CheckBox);
    m.setRows(3);
    QStringList log;
    // The entry is logged before the handler acts, so the outer change stands before the nested
    // one. The recursion ends after one step, because the nested event arrives with b true and
    // does not meet the condition.
    QObject::connect(&m, &GridModel::checkBoxChanged, [&](int c, int r, bool b) {
        log << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(b);
        // A handler that ticks the box again, as the radiator grid's "No" answer does.
        if (r == 2 && !b)
            m.setChecked(c, r, true);
    });
    m.setChecked(1, 1, true);
    m.setChecked(1, 1, true); // no change, no event
    EXPECT_TRUE(m.toggleCheckBox(1, 2));
    // This toggle unticks the box and logs "1,2=0", then the handler ticks it again and logs
    // "1,2=1". It still returns true, since the user's toggle was carried out, although the box
    // ends up ticked.
    EXPECT_TRUE(m.toggleCheckBox(1, 2));
    EXPECT_EQ(log, (QStringList{"1,1=1", "1,2=1", "1,2=0", "1,2=1"}));
    EXPECT_TRUE(m.checked(1, 2));
    m.setColReadOnly(1, true);
    EXPECT_FALSE(m.toggleCheckBox(1, 1)) << "a read-only box does not toggle for the user";
    EXPECT_FALSE(m.toggleCheckBox(0, 1)) << "a text column has no box";
}

// Pasting spreads a tab-separated block to the right and down from a start cell. Each case gives
// the start, the clipboard text, both rows afterwards and the number of cells written.
TEST(GridModel, PasteSplitsCellsIntoVisibleEditableColumns) {
    struct Fall {
        const char* name;
        int col, row;
        const char* text;
        QStringList expected; // the texts of columns 0..3 of rows 1 and 2, "|"-joined
        int written;
    };
    // Hidden and read-only columns are treated differently. In "x\t7,5" from column 1, the hidden
    // column 2 uses up no value, so "7,5" lands in column 3. In "999\tneu" from column 0, the
    // read-only column does use up "999", which is dropped, and "neu" lands in column 1. A line
    // end after the last line adds no further row.
    const Fall faelle[] = {
        {"tab and newline split, the hidden column is skipped",
         1,
         1,
         "x\t7,5\ny\t8\n",
         {"001|x|A1|7,5", "002|y|A2|8"},
         4},
        {"Windows line ends and a single cell",
         3,
         2,
         "9,25\r\n",
         {"001|Wand|A1|12,5", "002|Fenster|A2|9,25"},
         1},
        {"the read-only number column keeps its text",
         0,
         1,
         "999\tneu",
         {"001|neu|A1|12,5", "002|Fenster|A2|2"},
         1},
        {"lines past the last row are dropped", 1, 2, "p\nq\nr", {"001|Wand|A1|12,5", "002|p|A2|2"}, 1},
        {"values past the last column are dropped",
         3,
         1,
         "1\t2\t3",
         {"001|Wand|A1|1", "002|Fenster|A2|2"},
         1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GridModel m;
        // Filled anew for every case, so that no case sees what an earlier one pasted.
        Fuelle(m, {QStringLiteral("001|Wand|A1|12,5"), QStringLiteral("002|Fenster|A2|2")});
        QSignalSpy edited(&m, &GridModel::cellEdited);
        EXPECT_EQ(m.paste(f.col, f.row, QString::fromUtf8(f.text)), f.written);
        // One cellEdited comes for each cell written and none for a value that was dropped, so the
        // signal count has to match the return value.
        EXPECT_EQ(edited.count(), f.written);
        for (int r = 1; r <= 2; ++r) {
            QStringList z;
            for (int c = 0; c < 4; ++c)
                z << m.cell(c, r);
            EXPECT_EQ(z.join(QLatin1Char('|')), f.expected.at(r - 1)) << "row " << r;
        }
    }
}

// A column's check judges every text the user gives its cells: a refused text leaves the cell as
// it was; of a pasted block nothing is written when one value is refused; the check may rewrite.
TEST(GridModel, CellCheckRefusesWholeAndMayRewrite) {
    // Follows four calls of the check: one refused edit, two values of a pasted block, and one
    // edit whose text the check replaces. The log of calls at the end also proves where the check
    // was not asked.
    GridModel m;
    Fuelle(m, {QStringLiteral("001|Wand|A1|12,5"), QStringLiteral("002|Fenster|A2|2")});
    QStringList gesehen;
    m.setCellCheck(3, [&gesehen](int row, QString& text, bool pasted) {
        // Logged before any rewriting, so the list shows the text as it was entered: "2:groß", not
        // "2:99". The "p" marks a pasted value.
        gesehen << QString::number(row) + QLatin1Char(pasted ? 'p' : ':') + text;
        if (text == QStringLiteral("groß")) {
            text = QStringLiteral("99");
            return true;
        }
        // The test for an empty text comes first because at(0) needs at least one character.
        return !text.isEmpty() && text.at(0).isDigit();
    });
    QSignalSpy edited(&m, &GridModel::cellEdited);
    EXPECT_FALSE(m.editCell(3, 1, QStringLiteral("abc")));
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("12,5"));
    // The block is judged before anything is written. Column 1 has no check, "7" passes and "NaN"
    // is refused, so neither "x" nor "7" reaches its cell and no cellEdited is raised.
    EXPECT_EQ(m.paste(1, 1, QStringLiteral("x\t7\ny\tNaN")), 0) << "one refused value stops the block";
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("Wand"));
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("12,5"));
    EXPECT_EQ(edited.count(), 0);
    // The check changes the text through its reference and accepts it, so the cell receives "99"
    // instead of what was entered.
    EXPECT_TRUE(m.editCell(3, 2, QStringLiteral("groß")));
    EXPECT_EQ(m.cell(3, 2), QStringLiteral("99"));
    EXPECT_TRUE(m.editCell(3, 2, QStringLiteral("99"))) << "an unchanged text needs no check";
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("1:abc"), QStringLiteral("1p7"), QStringLiteral("2pNaN"),
                                    QStringLiteral("2:groß")}));
    m.setCell(3, 1, QStringLiteral("von hier")); // the program's own texts are not checked
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("von hier"));
    // Columns set up again keep their checks.
    m.setColumn(3, GridColumn{QStringLiteral("Fläche"), 50, ColumnKind::Number});
    EXPECT_TRUE(m.hasCellCheck(3));
}

// The keys 010, 002, 002, 001 belong to a, b, c, d and sort to d, b, c, a. b stays ahead of c
// because equal keys keep their order. As the keys compare as text, running numbers need their
// leading zeros: "10" would come before "2".
TEST(GridModel, SortIsStableByTextAndCarriesEveryCellOfTheRow) {
    GridModel m;
    Fuelle(m, {QStringLiteral("010|a"), QStringLiteral("002|b"), QStringLiteral("002|c"),
               QStringLiteral("001|d")});
    // The tick and the colour are put on row 4, the one that moves to the top. They have to arrive
    // in row 1 with the text, and the row now in second place must show the plain white.
    m.setColKind(2, ColumnKind::CheckBox);
    m.setChecked(2, 4, true);
    m.setCellColor(1, 4, Qt::red);
    m.sortRows(0);
    QStringList order;
    for (int r = 1; r < m.rows(); ++r)
        order << m.cell(1, r);
    EXPECT_EQ(order, (QStringList{"d", "b", "c", "a"}));
    EXPECT_TRUE(m.checked(2, 1));
    EXPECT_EQ(m.cellColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(m.cellColor(1, 2), QColor(Qt::white));
}

// ---- The widget ---------------------------------------------------------------------------------------

TEST_F(GridWidget, ExitFiresBeforeClickForMouseAndKeysButNotForCode) {
    // Cell (1,1) is already current, so the first click has no cell to leave. The click on (3,2)
    // and the Up key each raise the exit of the old cell before the click of the new one. The last
    // move by code changes the current cell without any entry.
    Protokoll p(*g);
    Klick(1, 1);
    Klick(3, 2);
    QTest::keyClick(g.get(), Qt::Key_Up);
    g->selectCell(1, 3);
    EXPECT_EQ(p.ereignisse, (QStringList{"click", "exit 1,1", "click", "exit 3,2", "click"}));
    EXPECT_EQ(g->currentGridRow(), 3);
    EXPECT_EQ(g->currentGridCol(), 1);
}

// With cut cell tips a cell its column or row cuts shows its text whole as the tooltip; a cell that
// shows it whole, an empty one and a grid without them show the grid's hint.
TEST_F(GridWidget, ACutCellShowsItsWholeTextAsTooltip) {
    const QString sLang = QStringLiteral("Ventil wurde mit 2 K Regeldifferenz gewählt; kv-Wert zu klein; ");
    g->setCell(1, 2, sLang);
    g->setCell(1, 3, QStringLiteral("Tür\noben"));
    // Room for one line only. The text "Tür\noben" is cut by its row here, not by its column.
    g->setGridRowHeight(3, g->fontMetrics().lineSpacing() + 2);
    g->setHint(QStringLiteral("Bauteile"));
    EXPECT_EQ(g->toolTipAt(1, 2), QStringLiteral("Bauteile")) << "off by default";
    g->setCutCellTips(true);
    EXPECT_EQ(g->toolTipAt(1, 2), sLang);
    EXPECT_EQ(g->toolTipAt(1, 3), QStringLiteral("Tür\noben")) << "two lines in a row of one";
    EXPECT_EQ(g->toolTipAt(1, 1), QStringLiteral("Bauteile"));
    EXPECT_EQ(g->toolTipAt(3, 3), QStringLiteral("Bauteile")) << "empty";
    // The column now has room for the long text, so the same cell that showed it as a tooltip goes
    // back to the hint.
    g->setColWidth(1, g->contentWidth(1, 2, 2) + 2);
    EXPECT_EQ(g->toolTipAt(1, 2), QStringLiteral("Bauteile")) << "shown whole";
}

// "Wand" receives number 002 and "Fenster" 001, so sorting by column 0 puts "Wand" into row 2. The
// current cell must follow to row 2 and keep its column 3; otherwise the page's next command would
// act on the wrong row.
TEST_F(GridWidget, SortKeepsTheSelectionOnTheMovedCell) {
    // Moving row 1 down as the pages do: swap the running numbers, sort by them.
    g->selectCell(3, 1);
    g->setCell(0, 1, QStringLiteral("002"));
    g->setCell(0, 2, QStringLiteral("001"));
    g->sortRows(0);
    EXPECT_EQ(g->cell(1, 2), QStringLiteral("Wand"));
    EXPECT_EQ(g->currentGridRow(), 2);
    EXPECT_EQ(g->currentGridCol(), 3);
}

// The exit handler of a page reads the cell, so the typed text must be there before the exit is
// raised. Typing on a selected cell replaces its text: the result is "Dach", not "WandDach".
TEST_F(GridWidget, TypedTextReachesTheCellBeforeTheExit) {
    Protokoll p(*g);
    Klick(1, 1);
    Tippe(QStringLiteral("Dach"));
    Klick(1, 2);
    EXPECT_EQ(g->cell(1, 1), QStringLiteral("Dach"));
    EXPECT_EQ(p.ereignisse, (QStringList{"click", "changed 1,1", "exit 1,1", "click"}));
}

// The handler sees each key before the editor does and may replace it. A key turned into character
// 13 works as Enter.
TEST_F(GridWidget, KeyHookReplacesAndEndsTheGridsOwnEditor) {
    // The pages' key filter: in number columns a letter or Backspace ends the edit like Enter, and
    // everywhere a point becomes a comma.
    g->setKeyPressHandler([](int col, int, QChar& key) {
        // The range from "," to "9" covers the comma, minus, point, slash and the digits. The
        // point has to pass this test so that the next condition can turn it into a comma.
        // Backspace lies below the range and therefore ends the edit.
        if (col == 3 && (key < QLatin1Char(',') || key > QLatin1Char('9')))
            key = QChar(13);
        if (key == QLatin1Char('.'))
            key = QLatin1Char(',');
    });
    Klick(3, 1);
    Tippe(QStringLiteral("12.5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits Enter queued
    EXPECT_EQ(g->cell(3, 1), QStringLiteral("12,5"));
    EXPECT_FALSE(g->isEditing());

    Klick(3, 2);
    // "7" opens the editor and "a" becomes Enter, which commits the "7". Unlike after the Return
    // key above, the result is expected without another round of events.
    Tippe(QStringLiteral("7a"));
    EXPECT_FALSE(g->isEditing()) << "the letter ended the edit";
    EXPECT_EQ(g->cell(3, 2), QStringLiteral("7"));

    Klick(1, 1);
    // In the text column the letters pass unchanged, and only the point is replaced.
    Tippe(QStringLiteral("a.b"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits Enter queued
    EXPECT_EQ(g->cell(1, 1), QStringLiteral("a,b"));
}

// A click on a box first moves the current cell, with its exit and click, and then toggles. The
// space key toggles the current cell without a click, and a change by code raises the box event
// alone.
TEST_F(GridWidget, CheckBoxClickRaisesExitClickThenTheBoxAndCodeRaisesTheBox) {
    // Replaces the hidden identifier column by a visible one, since a hidden column could not be
    // clicked. The texts already in its cells remain.
    g->setColumn(2, {QStringLiteral("-"), 30, ColumnKind::CheckBox});
    Protokoll p(*g);
    Klick(1, 1);
    Klick(2, 2);
    EXPECT_TRUE(g->checked(2, 2));
    QTest::keyClick(g.get(), Qt::Key_Space);
    EXPECT_FALSE(g->checked(2, 2));
    g->setChecked(2, 3, true);
    EXPECT_EQ(p.ereignisse,
              (QStringList{"click", "exit 1,1", "click", "box 2,2=1", "box 2,2=0", "box 2,3=1"}));
    EXPECT_EQ(g->cell(2, 2), QStringLiteral("A2")) << "the box keeps the cell's text";
}

// Column 0 is read-only, so Del leaves "002" there and raises nothing. Moving by selectCell leaves
// no exit in the log, so the one change is its only entry.
TEST_F(GridWidget, DelClearsAnEditableCellOnly) {
    Protokoll p(*g);
    g->selectCell(1, 2);
    QTest::keyClick(g.get(), Qt::Key_Delete);
    g->selectCell(0, 2);
    QTest::keyClick(g.get(), Qt::Key_Delete);
    EXPECT_EQ(g->cell(1, 2), QString());
    EXPECT_EQ(g->cell(0, 2), QStringLiteral("002"));
    EXPECT_EQ(p.ereignisse, (QStringList{"changed 1,2"}));
}

// The keyboard way into the model's paste. From cell (1,2) the block fills rows 2 and 3, and the
// second value of each line skips the hidden column 2 and goes to column 3.
TEST_F(GridWidget, CtrlVPastesTheClipboardAtTheCurrentCell) {
    QApplication::clipboard()->setText(QStringLiteral("Decke\t3,5\nBoden\t4\n"));
    g->selectCell(1, 2);
    QTest::keyClick(g.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->cell(1, 2), QStringLiteral("Decke"));
    EXPECT_EQ(g->cell(3, 2), QStringLiteral("3,5"));
    EXPECT_EQ(g->cell(2, 2), QStringLiteral("A2")) << "the hidden identifier is not overwritten";
    EXPECT_EQ(g->cell(1, 3), QStringLiteral("Boden"));
}

TEST_F(GridWidget, EditControlOfTheFormEditsTheCellAndGoesBack) {
    // The combo belongs to this form and is only lent to the grid while a cell is edited.
    // Afterwards it must be hidden and a child of the form again.
    QWidget form;
    auto* CBArt = new QComboBox(&form);
    CBArt->addItems({QStringLiteral("Fenster"), QStringLiteral("Tür"), QStringLiteral("Wand")});
    CBArt->hide();
    int iAenderungen = 0;
    // Connected before the first edit, so the counter would also catch a change raised while the
    // grid presets the combo to the cell's text.
    QObject::connect(CBArt, &QComboBox::currentIndexChanged, [&] { ++iAenderungen; });
    // Returning null leaves a cell to the grid's own editor; here only column 1 gets the combo.
    g->setEditControlHandler([&](int col, int) -> QWidget* { return col == 1 ? CBArt : nullptr; });
    Protokoll p(*g);

    g->selectCell(1, 1);
    QTest::keyClick(g.get(), Qt::Key_F2);
    ASSERT_EQ(g->openEditControl(), CBArt);
    EXPECT_EQ(QApplication::focusWidget(), CBArt);
    EXPECT_EQ(CBArt->currentText(), QStringLiteral("Wand")) << "the control shows the cell";
    EXPECT_EQ(iAenderungen, 0) << "presetting the control is no change of the user's";
    EXPECT_EQ(g->columnWidth(1), 120) << "the column keeps its width while its editor is open";
    const QRect zelle = g->visualRect(g->model()->index(0, 1));
    EXPECT_EQ(std::pair(CBArt->x(), CBArt->width()), std::pair(zelle.x(), zelle.width())) << "the editor takes its cell's place";
    // Entry 1 is "Tür". A choice made during the edit does raise the form's change handler, and
    // the Return that follows writes the text to the cell.
    CBArt->setCurrentIndex(1);
    EXPECT_EQ(iAenderungen, 1);
    QTest::keyClick(CBArt, Qt::Key_Return);
    EXPECT_EQ(g->openEditControl(), nullptr);
    EXPECT_EQ(g->cell(1, 1), QStringLiteral("Tür"));
    EXPECT_EQ(g->columnWidth(1), 120);
    EXPECT_EQ(CBArt->parentWidget(), &form) << "the control goes back to its form";
    EXPECT_TRUE(CBArt->isHidden());
    EXPECT_EQ(p.ereignisse, (QStringList{"changed 1,1"}));

    // Other columns keep the grid's own editor; a click elsewhere ends the control's edit first.
    g->selectCell(1, 2);
    QTest::keyClick(g.get(), Qt::Key_F2);
    ASSERT_EQ(g->openEditControl(), CBArt);
    CBArt->setCurrentIndex(2);
    Klick(3, 3);
    EXPECT_EQ(g->cell(1, 2), QStringLiteral("Wand"));
    // The first entry was already checked above, so the comparison skips it. The rest shows the
    // order on a click elsewhere: the value is written, then the old cell is left, then the new
    // one is clicked.
    EXPECT_EQ(p.ereignisse.mid(1), (QStringList{"changed 1,2", "exit 1,2", "click"}));
}

// A list in a column narrower than its entries ("22" in a 30-pixel type column) opens in the
// column's width, so that no column moves under the mouse; the dropped list shows every entry
// whole.
TEST_F(GridWidget, AListInANarrowColumnKeepsTheWidthAndDropsItsEntriesWhole) {
    QWidget form;
    auto* CBTyp = new QComboBox(&form);
    CBTyp->addItems({QStringLiteral("10"), QStringLiteral("22"), QStringLiteral("Flachheizkörper 33")});
    CBTyp->hide();
    // The dropped list needs more room than the 30-pixel column. This remembers the form's own
    // minimum width of the list so that the end of the test can show it was restored.
    const int iListeVorher = CBTyp->view()->minimumWidth();
    g->setColWidth(1, 30);
    g->setEditControlHandler([&](int col, int) -> QWidget* { return col == 1 ? CBTyp : nullptr; });
    g->selectCell(1, 1);
    // Column 2 is hidden, so column 3 is the next one on screen. If opening the editor widened
    // column 1, this position would shift.
    const int xNaechste = g->columnViewportPosition(3);
    QTest::keyClick(g.get(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(g->openEditControl(), CBTyp);
    EXPECT_EQ(g->columnWidth(1), 30);
    const QRect zelle = g->visualRect(g->model()->index(0, 1));
    EXPECT_EQ(std::pair(CBTyp->x(), CBTyp->width()), std::pair(zelle.x(), zelle.width())) << "the list lies in its cell";
    EXPECT_EQ(g->columnViewportPosition(3), xNaechste) << "the next column stays where it was";
    ASSERT_TRUE(CBTyp->view()->isVisible());
    // The size hint of the list's column is the room its entries ask for, here led by
    // "Flachheizkörper 33". The list may be wider than its cell, though the closed combo may not.
    EXPECT_GE(CBTyp->view()->width(), CBTyp->view()->sizeHintForColumn(0));
    CBTyp->hidePopup();
    QTest::keyClick(CBTyp, Qt::Key_Return);
    EXPECT_EQ(g->columnWidth(1), 30);
    EXPECT_EQ(CBTyp->view()->minimumWidth(), iListeVorher) << "the list goes back to its form as it came";
}

// A list editor opens its list by its arrow, Alt+Down and F4 (also before the editor is open) and
// a double click, every time; the editor stays open while the list is shown, and
// a text the list does not hold ("bitte wählen") stays in the cell when nothing was chosen.
TEST_F(GridWidget, AListEditorOpensItsListEveryWayAndKeepsTheCellsText) {
    QWidget form;
    auto* CBArt = new QComboBox(&form);
    CBArt->addItems({QStringLiteral("Fenster"), QStringLiteral("Tür"), QStringLiteral("Wand")});
    CBArt->hide();
    g->setEditControlHandler([&](int col, int) -> QWidget* { return col == 1 ? CBArt : nullptr; });
    // None of the combo's entries matches this text. If closing the editor wrote the combo's own
    // current entry back, the cell would change without a choice.
    g->setCell(1, 2, QStringLiteral("bitte wählen"));
    Protokoll p(*g);
    const auto listeOffen = [&] { return CBArt->view()->isVisible(); };
    const auto schliesseListe = [&] {
        CBArt->hidePopup();
        QCoreApplication::processEvents();
    };
    struct Weg {
        const char* sName;
        std::function<void()> oeffnen;
    };
    const Weg wege[] = {
        {"arrow of the open editor",
         [&] {
             QTest::keyClick(g.get(), Qt::Key_F2);
             ASSERT_EQ(g->openEditControl(), CBArt);
             // Six pixels from the right edge is where the combo has its arrow.
             QTest::mouseClick(CBArt, Qt::LeftButton, {}, QPoint(CBArt->width() - 6, CBArt->height() / 2));
         }},
        {"Alt+Down on the cell", [&] { QTest::keyClick(g.get(), Qt::Key_Down, Qt::AltModifier); }},
        {"F4 on the cell", [&] { QTest::keyClick(g.get(), Qt::Key_F4); }},
        {"Alt+Down in the open editor",
         [&] {
             QTest::keyClick(g.get(), Qt::Key_F2);
             QTest::keyClick(CBArt, Qt::Key_Down, Qt::AltModifier);
         }},
        {"F4 in the open editor",
         [&] {
             QTest::keyClick(g.get(), Qt::Key_F2);
             QTest::keyClick(CBArt, Qt::Key_F4);
         }},
        {"double click",
         [&] {
             // As the window system sends it: press, release, double click, release.
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Mitte(1, 2));
             QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, Mitte(1, 2));
             QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, Mitte(1, 2));
         }},
    };
    for (const Weg& w : wege) {
        // Each way runs twice, since a list that opened once must also open after it was closed
        // and the editor went away.
        for (int iMal = 0; iMal < 2; ++iMal) {
            g->selectCell(1, 2);
            g->setFocus();
            w.oeffnen();
            QCoreApplication::processEvents();
            EXPECT_TRUE(listeOffen()) << w.sName << ", time " << iMal + 1;
            EXPECT_EQ(g->openEditControl(), CBArt) << w.sName << ": the editor stays open under its list";
            EXPECT_EQ(g->currentGridRow(), 2) << w.sName;
            schliesseListe();
            // Ends the edit with nothing chosen. The editor has to close and leave "bitte wählen"
            // in the cell.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(g->openEditControl(), nullptr) << w.sName;
            EXPECT_EQ(g->cell(1, 2), QStringLiteral("bitte wählen")) << w.sName << ": nothing chosen, the text stays";
        }
    }
    // Twelve rounds of opening and closing must not have raised a single change.
    EXPECT_TRUE(p.ereignisse.filter(QStringLiteral("changed")).isEmpty()) << p.ereignisse.join(", ").toStdString();

    // A choice from the list still reaches the cell.
    g->selectCell(1, 2);
    QTest::keyClick(g.get(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(listeOffen());
    // Row 1 of the list is "Tür". The first Return picks it in the list, the second ends the edit
    // and brings it to the cell.
    CBArt->view()->setCurrentIndex(CBArt->model()->index(1, 0));
    QTest::keyClick(CBArt->view(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->cell(1, 2), QStringLiteral("Tür"));

    // Alt+Down on a cell without a list moves on as a plain Down; F4 there opens nothing (it is
    // the window's key).
    g->selectCell(3, 1);
    QTest::keyClick(g.get(), Qt::Key_F4);
    EXPECT_FALSE(g->isEditing());
    QTest::keyClick(g.get(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(g->isEditing());
}

// A value picked with the mouse from a cell's list reaches the form's leave rule once, with the
// list still open as the cell's editor, whichever way the grid is left: a click into another field
// of the window (the list goes back to its form as it loses the focus), or the window closed by a
// way that keeps what was entered. A click into another cell is the cell's exit instead.
TEST(GridLeave, AMousePickReachesTheLeaveRuleWhicheverWayTheGridIsLeft) {
    // The three ways out are another field, finishing the input for the whole window, and another
    // cell. Each is tried in a fresh window, so no pending edit carries over from one to the next.
    enum class Weg { Feld, Fenster, Zelle };
    for (const Weg weg : {Weg::Feld, Weg::Fenster, Weg::Zelle}) {
        SCOPED_TRACE(int(weg));
        QWidget fenster;
        auto* g = new Grid(&fenster);
        Fuelle(g->cells(), {QStringLiteral("001|Wand|A1|12,5"), QStringLiteral("002|Fenster|A2|2")});
        g->setGeometry(0, 0, 400, 150);
        auto* feld = new QLineEdit(&fenster);
        feld->setGeometry(0, 160, 100, 20);
        auto* CBArt = new QComboBox(&fenster);
        CBArt->addItems({QStringLiteral("Fenster"), QStringLiteral("Tür"), QStringLiteral("Wand")});
        CBArt->hide();
        g->setEditControlHandler([&](int col, int) -> QWidget* { return col == 1 ? CBArt : nullptr; });
        QStringList verlassen;
        // Collects the cells the leave rule reports. The recorder below collects the grid's own
        // exits, and the test shows that exactly one of the two reports the cell, depending on the
        // way out.
        platform::onLeaveAfterEdit(g,
                                   [&](int c, int r) { verlassen << QStringLiteral("%1,%2").arg(c).arg(r); });
        Protokoll p(*g);
        fenster.resize(400, 200);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        g->setFocus();
        g->selectCell(1, 1);
        QTest::keyClick(g, Qt::Key_F4);
        ASSERT_TRUE(CBArt->view()->isVisible());
        KlickeListeneintrag(CBArt, QStringLiteral("Tür"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster))
            << "the window is active again once the list closed";
        ASSERT_FALSE(CBArt->view()->isVisible());
        ASSERT_EQ(g->openEditControl(), CBArt) << "the editor stays open after the pick";
        // The pick is already in the cell while the combo is still open as its editor. Leaving
        // therefore has to report an edit whose value was written earlier.
        EXPECT_EQ(g->cell(1, 1), QStringLiteral("Tür"));
        EXPECT_TRUE(verlassen.isEmpty()) << "picked, not yet left";
        switch (weg) {
        case Weg::Feld:
            QTest::mouseClick(feld, Qt::LeftButton);
            break;
        case Weg::Fenster:
            platform::finishGridInput(&fenster);
            break;
        case Weg::Zelle:
            // Index row 1 and column 3 are grid cell (3,2), so both the row and the column change.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                              g->visualRect(g->cells().index(1, 3)).center());
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(g->openEditControl(), nullptr);
        EXPECT_EQ(g->cell(1, 1), QStringLiteral("Tür"));
        // Moving to another cell stays inside the grid and raises only the exit. The other two
        // ways raise no exit and call the leave rule once for (1,1).
        EXPECT_EQ(verlassen, weg == Weg::Zelle ? QStringList{} : QStringList{QStringLiteral("1,1")});
        EXPECT_EQ(p.ereignisse.filter(QStringLiteral("exit")),
                  weg == Weg::Zelle ? QStringList{QStringLiteral("exit 1,1")} : QStringList{});
        // Nothing more when the focus moves on.
        g->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(feld, Qt::LeftButton);
        EXPECT_EQ(verlassen.size(), weg == Weg::Zelle ? 0 : 1);
    }
}

// The informing box of a cell's check opens once the grid's own editor has closed, also when the
// commit before has just ended and events run in a loop of their own while the check looks at the
// text (as under a box that asks): what ended the earlier commit's hold does not end this one's.
TEST_F(GridWidget, ACheckBoxWaitsForItsOwnEditorAfterAnEarlierCommit) {
    platform::MessageHook hook;
    TOffeneBox box(hook);
    // Accepts every text but "Gaube". For that one it runs events first, then shows its message
    // and refuses, so the cell keeps "Fenster".
    g->cells().setCellCheck(1, [](int, QString& text, bool) {
        if (text != QStringLiteral("Gaube"))
            return true;
        // The timer ends this loop after events already waiting have had their turn. Anything the
        // earlier commit left queued can thus run in the middle of this check, which is the
        // situation the test needs.
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
        platform::showMessage(QStringLiteral("Eine Gaube gehört in ihre eigene Zeile."),
                              QStringLiteral("Hinweis"));
        return false;
    });
    // Edits one cell from opening to Return. The ASSERT leaves only this lambda, not the test.
    const auto bearbeite = [&](int row, const QString& text) {
        g->selectCell(1, row);
        QTest::keyClick(g.get(), Qt::Key_F2);
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(e) << "no cell editor";
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    };
    // Two commits in a row: moving to the second cell commits the first editor; Return commits
    // the second with the next round of events.
    bearbeite(1, QStringLiteral("Außenwand"));
    bearbeite(2, QStringLiteral("Gaube"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    // Counts boxes that appeared while a cell editor was still open. The message is wanted, but
    // only after the editor has gone.
    EXPECT_EQ(box.UeberEditor(), 0) << "no box opened over the open editor";
    EXPECT_EQ(g->cell(1, 1), QStringLiteral("Außenwand"));
    EXPECT_EQ(g->cell(1, 2), QStringLiteral("Fenster"));
    QCoreApplication::processEvents();
    // Another round of events must not bring the same message a second time.
    EXPECT_EQ(hook.shown().size(), 1);
}

// Two clicks on a list cell open its list, whichever cell was current before: the first click on
// a cell that code made current (a check pointing at it) only makes it the user's. A text cell
// opens the grid's own editor on the second click.
TEST_F(GridWidget, TheSecondClickOnAListCellOpensItsListWhicheverCellWasCurrent) {
    QWidget form;
    auto* CBArt = new QComboBox(&form);
    CBArt->addItems({QStringLiteral("Fenster"), QStringLiteral("Tür"), QStringLiteral("Wand")});
    CBArt->hide();
    g->setEditControlHandler([&](int col, int) -> QWidget* { return col == 1 ? CBArt : nullptr; });
    const auto klick = [&](int col, int row) {
        Klick(col, row);
        // Waiting longer than the double-click interval makes the next click a single one. Without
        // it the two clicks could count as a double click, which opens the list by another route.
        QTest::qWait(QApplication::doubleClickInterval() + 100); // no double click: a click of its own
    };
    for (const bool bVomCode : {true, false}) {
        SCOPED_TRACE(bVomCode ? "made current by code" : "another cell current");
        // Either the clicked cell (1,2) is already current by code, or (3,2) in the same row is.
        // In both cases the first click must only select.
        g->selectCell(bVomCode ? 1 : 3, 2);
        klick(1, 2);
        EXPECT_FALSE(g->isEditing()) << "the first click selects the cell";
        klick(1, 2);
        EXPECT_EQ(g->openEditControl(), CBArt);
        EXPECT_TRUE(CBArt->view()->isVisible()) << "the second click opens the list";
        CBArt->hidePopup();
        // Escape closes the editor, so the second case starts again without an open edit.
        QTest::keyClick(CBArt, Qt::Key_Escape);
        EXPECT_FALSE(g->isEditing());
    }
    g->selectCell(1, 1);
    klick(3, 1);
    EXPECT_FALSE(g->isEditing());
    klick(3, 1);
    EXPECT_TRUE(g->isEditing()) << "a text cell opens the grid's own editor";
    // An editor is open but it is not one lent by a form, so openEditControl stays null while
    // isEditing is true.
    EXPECT_EQ(g->openEditControl(), nullptr);
}

// The lock applies to a single cell in a column that is otherwise editable. F2 does nothing while
// it is set and opens the editor as soon as it is cleared.
TEST_F(GridWidget, ReadOnlyCellsOpenNoEditor) {
    g->setCellReadOnly(1, 1, true);
    g->selectCell(1, 1);
    QTest::keyClick(g.get(), Qt::Key_F2);
    EXPECT_FALSE(g->isEditing());
    g->clearCellReadOnly(1, 1);
    QTest::keyClick(g.get(), Qt::Key_F2);
    EXPECT_TRUE(g->isEditing());
}

// ---- Export and print -----------------------------------------------------------------------------

namespace {

// Reads one entry of a zip archive, the container format of xlsx. A missing archive and a missing
// entry both give an empty array, so callers check for content before they look into it.
QByteArray ZipEintrag(const QString& archiv, const char* name) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, name, 0)) {
            // The buffer gets the uncompressed size from the entry's record, so one read takes in
            // the whole entry.
            out.resize(qsizetype(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

} // namespace

// The caption fills sheet row 1, so grid row 1 is sheet row 2. With the hidden column left out,
// column 3 becomes C, and "12,50" is expected in C2 as the number 12.5.
TEST(GridExport, XlsxOpensWithNumbersAsNumbersAndTextsAsShown) {
    QTemporaryDir dir;
    GridModel m;
    Fuelle(m, {QStringLiteral("001|Wand|A1|12,50"), QStringLiteral("002|Fenster|A2|abc")});
    m.setCellColor(1, 2, QColor(210, 255, 210));
    const QString pfad = dir.filePath(QStringLiteral("tabelle.xlsx"));
    ASSERT_TRUE(platform::exportGridXlsx(m, pfad));
    // The mask keeps the read rights of group and others, and nothing may remain: those two must
    // not be able to read the exported file.
    EXPECT_EQ(QFile::permissions(pfad) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    const QString sheet = QString::fromUtf8(ZipEintrag(pfad, "xl/worksheets/sheet1.xml"));
    const QString strings = QString::fromUtf8(ZipEintrag(pfad, "xl/sharedStrings.xml"));
    ASSERT_FALSE(sheet.isEmpty());
    // Visible columns only: Nr, Bezeichnung, Fläche as A, B, C; the hidden identifier is not there.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("<c r=\"C2\"[^>]*><v>12.5</v></c>")).match(sheet).hasMatch())
        << sheet.toStdString();
    EXPECT_TRUE(strings.contains(QStringLiteral(">001<"))) << "a running number stays text";
    EXPECT_TRUE(strings.contains(QStringLiteral(">abc<")));
    EXPECT_TRUE(strings.contains(QStringLiteral("Fläche\n [m²]")));
    // Searched in the shared strings and not in the sheet, where "A1" could also occur as a cell
    // reference.
    EXPECT_FALSE(strings.contains(QStringLiteral("A1")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("r=\"C3\""))) << "a text in a number column stays text";
    const QString styles = QString::fromUtf8(ZipEintrag(pfad, "xl/styles.xml"));
    // The number itself is stored as 12.5; this format brings back the two decimals of "12,50".
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"0.00\"")));
    // 210, 255, 210 is D2, FF, D2 in hexadecimal.
    EXPECT_TRUE(styles.contains(QStringLiteral("D2FFD2"), Qt::CaseInsensitive)) << "cell colours go along";
}

// Column 0 becomes a box column, so its state is exported instead of "001": "x" for a tick and
// nothing otherwise.
TEST(GridExport, CsvCarriesTheShownTextsQuotedWhereNeeded) {
    QTemporaryDir dir;
    GridModel m;
    Fuelle(m, {QStringLiteral("001|a;b|A1|1,5"), QStringLiteral("002|sagt \"ja\"|A2|")});
    m.setColKind(0, ColumnKind::CheckBox);
    m.setChecked(0, 1, true);
    const QString pfad = dir.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(platform::exportGridCsv(m, pfad));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Expects the UTF-8 byte order mark, semicolons and CRLF line ends. Quotes appear around a
    // text with a semicolon, a line break or a quote, and inner quotes are doubled. The literal is
    // split before "che" because c is a hexadecimal digit and would otherwise be read as part of
    // the escape \xA4.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF Nr; Bezeichnung;\" Fl\xC3\xA4"
                                      "che\n [m\xC2\xB2]\"\r\n"
                                      "x;\"a;b\";1,5\r\n"
                                      ";\"sagt \"\"ja\"\"\";\r\n"));
}

// The folder does not exist, so the export has to return false and fill the message through its
// last argument.
TEST(GridExport, UnwritableTargetGivesAMessageAndNoFile) {
    GridModel m;
    Fuelle(m, {QStringLiteral("001|a|A1|1")});
    QString fehler;
    EXPECT_FALSE(platform::exportGridXlsx(m, QStringLiteral("/nonexistent-folder/t.xlsx"), {}, &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei konnte nicht geschrieben werden")));
}

TEST_F(GridWidget, ExportAsksForAFileWritesItAndOpensIt) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("export"));
    // Answers the file dialog in place of a user: it selects the path and accepts. For other
    // dialogs it gives no answer.
    platform::DialogHookGuard dialogs([&](QDialog& d) -> std::optional<int> {
        auto* fd = qobject_cast<QFileDialog*>(&d);
        if (!fd)
            return std::nullopt;
        fd->selectFile(pfad);
        return QDialog::Accepted;
    });
    QStringList geoeffnet;
    // Catches the request to open the finished file, so the test starts no other program and can
    // check which path was passed.
    platform::setShellHook([&](const QString& what, const QStringList&) {
        geoeffnet << what;
        return true;
    });
    EXPECT_TRUE(g->exportToSpreadsheet());
    // The hook refers to the local list above, so it is taken out before that list goes and before
    // other tests run.
    platform::setShellHook({});
    // The name was chosen without an ending, and ".xlsx" is added to it.
    EXPECT_EQ(geoeffnet, QStringList{pfad + QStringLiteral(".xlsx")});
    EXPECT_FALSE(ZipEintrag(pfad + QStringLiteral(".xlsx"), "xl/worksheets/sheet1.xml").isEmpty());
}

TEST(GridPrint, PdfRendersItsPagesInTheChosenOrientation) {
    QTemporaryDir dir;
    GridModel m;
    m.setColumns(Spalten());
    // 120 data rows and the caption.
    m.setRows(121);
    for (int r = 1; r <= 120; ++r) {
        m.setCell(0, r, QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        m.setCell(1, r, QStringLiteral("Außenwand Nord"));
    }
    platform::GridPrintOptions o;
    o.orientation = QPageLayout::Landscape;
    o.headerText = QStringLiteral("Projekt Muster - Abmessungen");
    // Limits the print to columns 0 and 1. The caption "Fläche" of column 3 must therefore be
    // missing from the page's text.
    o.lastCol = 1;
    const QString pfad = dir.filePath(QStringLiteral("t.pdf"));
    ASSERT_TRUE(platform::writeGridPdf(m, pfad, o));

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(pfad), QPdfDocument::Error::None);
    EXPECT_GE(pdf.pageCount(), 2) << "120 rows need more than one landscape page";
    const QSizeF seite = pdf.pagePointSize(0);
    EXPECT_GT(seite.width(), seite.height());
    // Rendered at one pixel per point, which is enough to tell a filled page from a blank one.
    const QImage bild = pdf.render(0, seite.toSize());
    ASSERT_FALSE(bild.isNull());
    // Counts the pixels darker than middle grey. Reading the text alone would not show that
    // anything visible was drawn.
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dunkel, 500) << "the page shows text and lines";
    const QString text = pdf.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt Muster"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("001")));
    EXPECT_FALSE(text.contains(QStringLiteral("Fläche"))) << "columns after the range are not printed";
}

TEST(GridPrint, ImageShowsCellsTicksAndColours) {
    GridModel m;
    m.setColumns({{QStringLiteral("A"), 60}, {QStringLiteral("B"), 30, ColumnKind::CheckBox}});
    m.setRows(3);
    m.setCell(0, 1, QStringLiteral("Wand"));
    m.setChecked(1, 1, true);
    m.setRowColors(2, QColor(0, 0, 128), Qt::white);
    platform::GridPrintOptions o;
    const QImage bild = platform::renderGridImage(m, o);
    ASSERT_FALSE(bild.isNull());
    // The two columns take 60 and 30 pixels, and the picture is one pixel wider than their sum.
    EXPECT_EQ(bild.width(), 91);
    // The navy row: a pixel in the middle of its first cell.
    const int yZeile2 = bild.height() - 10;
    // Ten pixels above the lower edge lies in the last row, and x = 30 is the middle of the
    // 60-pixel first column. The cell is empty, so the pixel shows the row's background and no
    // text.
    EXPECT_EQ(QColor(bild.pixel(30, yZeile2)), QColor(0, 0, 128));
}
