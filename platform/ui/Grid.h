#pragma once

#include "platform/ui/GridModel.h"
#include "platform/ui/GridPrint.h"
#include "platform/PlatformExport.h"
#include "platform/sys/Messages.h"

#include <QBasicTimer>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>

class QComboBox;

namespace platform {

// The system's editable grid: a QTableView over a GridModel (GridModel.h), addressed the way the
// forms address it, (column, row), row 0 the fixed caption row, data rows 1 to rows() - 1, no fixed
// column. The grid forwards the model's cell and row operations, so forms write
//     GrdHK->setCell(1, r, s);   GrdHK->checked(10, r);   GrdHK->insertRow(r + 1);
// and hand GrdHK->cells() (the GridModel) to rules that must be testable without a window.
//
// Column set-up: setColumns() with a table of GridColumn (caption with "\n" line breaks, width
// including 0, hidden, kind text / number / check box / picture, read-only, alignment, edit width),
// or column by column (setCell(c, 0, caption), setColWidth, setColHidden, setColKind ...).
//
// Events, in the order a user's action raises them:
//   cellChanged(col, row)   an editor was left with a new text (before the current cell moves),
//                          Del cleared the cell, paste or cut wrote it. Not for setCell from code.
//   cellExit(col, row)      the user moved the current cell away from (col, row): mouse, arrow
//                          keys, Tab, also to another row. Raised before cellClicked.
//   cellClicked()           the user selected a cell (mouse press, also on the current cell, or a
//                          keyboard move). Connect it to the form's handler with the grid as sender;
//                          a form may call the same handler itself, without a sender.
//   cellDoubleClicked()     double click on a data cell.
//   checkBoxChanged(col, row, checked)  every change of a tick: the user's click or Space and
//                          setChecked from code alike. A click on a box in another cell raises
//                          cellExit and cellClicked first, then checkBoxChanged.
//   mouseMoved()            the mouse moved over the cells (hint expiry counters).
// selectCell() from code moves the current cell without any event: a form that wants its click
// handler to run calls it itself.
//
// Editors: the grid's own text editor opens by typing, F2, double click or a click on the current
// cell (the second click: a cell that code made current takes one click to become the user's) in
// editable text and number cells. setEditControlHandler() chooses per cell a control of
// the form instead (a QComboBox, editable or a drop-down list, or a QLineEdit): the grid places
// it over the cell with the cell's text, the control's own signals (change, key, exit through
// platform::onExit) fire as the form bound them, and the cell takes the control's text when the
// editor ends (Enter, Tab, leaving the cell or the control; Esc drops the edit). An editor takes
// its cell's place: no column changes its width while it is open, so that nothing the user aims at
// moves. A list (QComboBox) drops down, at least as wide as its entries, by its arrow, by F4 or
// Alt+Down on the cell or in the open editor, by a double click and by the second click on it; F4 on a list cell is the
// grid's, never the window's (keyBelongsToList, Widgets.h). A list left without a choice keeps a
// cell text that it does not hold. setKeyPressHandler() sees every character typed
// into the grid's own text editor and may replace it: '\r' ends the edit like Enter, 0 swallows
// the key; Backspace arrives as '\b'.
//
// Keys: Del clears the current cell, Ctrl+C / Ctrl+X / Ctrl+V copy, cut and paste (tab and
// newline split the pasted text into cells, see GridModel::paste). Space toggles a box.
class PLATFORM_EXPORT Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // The widget-free cells.
    GridModel& cells() { return *m_model; }
    const GridModel& cells() const { return *m_model; }

    // ---- Size and columns (see GridModel) --------------------------------------------------------
    int cols() const { return m_model->cols(); }
    void setCols(int count) { m_model->setCols(count); }
    int rows() const { return m_model->rows(); }
    void setRows(int count) { m_model->setRows(count); }
    void setColumns(const std::vector<GridColumn>& columns) { m_model->setColumns(columns); }
    void setColumn(int col, const GridColumn& column) { m_model->setColumn(col, column); }
    const GridColumn& column(int col) const { return m_model->column(col); }
    void setDefaultColWidth(int width) { m_model->setDefaultColWidth(width); }
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const;
    // Height of one data row.
    void setGridRowHeight(int row, int height);
    int gridRowHeight(int row) const;
    void setColWidth(int col, int width) { m_model->setColWidth(col, width); }
    int colWidth(int col) const { return m_model->colWidth(col); }
    // Width the column needs to show the text lines of rows first to last whole: each cell in its
    // own font size and weight, with the margin the grid draws around a text.
    int contentWidth(int col, int firstRow, int lastRow) const;
    void setColHidden(int col, bool hidden) { m_model->setColHidden(col, hidden); }
    bool colHidden(int col) const { return m_model->colHidden(col); }
    void setColKind(int col, ColumnKind kind) { m_model->setColKind(col, kind); }
    ColumnKind colKind(int col) const { return m_model->colKind(col); }
    void setColReadOnly(int col, bool readOnly) { m_model->setColReadOnly(col, readOnly); }
    bool colReadOnly(int col) const { return m_model->colReadOnly(col); }
    void setColAlignment(int col, Qt::Alignment a) { m_model->setColAlignment(col, a); }

    // ---- Cells (see GridModel) -----------------------------------------------------------------
    QString cell(int col, int row) const { return m_model->cell(col, row); }
    void setCell(int col, int row, const QString& text) { m_model->setCell(col, row, text); }
    bool checked(int col, int row) const { return m_model->checked(col, row); }
    void setChecked(int col, int row, bool c) { m_model->setChecked(col, row, c); }
    void setCellColor(int col, int row, const QColor& c) { m_model->setCellColor(col, row, c); }
    QColor cellColor(int col, int row) const { return m_model->cellColor(col, row); }
    void setCellFontColor(int col, int row, const QColor& c) { m_model->setCellFontColor(col, row, c); }
    QColor cellFontColor(int col, int row) const { return m_model->cellFontColor(col, row); }
    void setRowColors(int row, const QColor& bg, const QColor& fg) { m_model->setRowColors(row, bg, fg); }
    void setCellFontSize(int col, int row, int points) { m_model->setCellFontSize(col, row, points); }
    int cellFontSize(int col, int row) const { return m_model->cellFontSize(col, row); }
    void setCellBold(int col, int row, bool bold) { m_model->setCellBold(col, row, bold); }
    bool cellBold(int col, int row) const { return m_model->cellBold(col, row); }
    void setCellAlignment(int col, int row, Qt::Alignment a) { m_model->setCellAlignment(col, row, a); }
    Qt::Alignment cellAlignment(int col, int row) const { return m_model->cellAlignment(col, row); }
    void setCellReadOnly(int col, int row, bool ro) { m_model->setCellReadOnly(col, row, ro); }
    void clearCellReadOnly(int col, int row) { m_model->clearCellReadOnly(col, row); }
    bool cellReadOnly(int col, int row) const { return m_model->cellReadOnly(col, row); }
    void setPicture(int col, int row, const QImage& p) { m_model->setPicture(col, row, p); }
    QImage picture(int col, int row) const { return m_model->picture(col, row); }

    // ---- Rows (see GridModel) ------------------------------------------------------------------
    int insertRow(int at) { return m_model->insertRow(at); }
    int appendRow() { return m_model->appendRow(); }
    void deleteRow(int row) { m_model->deleteRow(row); }
    void swapRows(int a, int b) { m_model->swapRows(a, b); }
    void copyRow(int from, int to, const std::vector<int>& exceptCols = {}) {
        m_model->copyRow(from, to, exceptCols);
    }
    // Sorts the data rows by one column's text; the current cell stays on the row it was on.
    void sortRows(int col, Qt::SortOrder order = Qt::AscendingOrder) { m_model->sortRows(col, order); }
    int findRow(int col, const QString& text, int from = 1) const {
        return m_model->findRow(col, text, from);
    }
    void clearRows() { m_model->clearRows(); }

    // ---- Current cell ----------------------------------------------------------------------------
    // Row 0 when no data row is current; column 0 when no cell is current.
    int currentGridRow() const;
    int currentGridCol() const;
    // Makes (col, row) the current cell without raising any event; outside cells are ignored.
    void selectCell(int col, int row);

    // ---- Editing ---------------------------------------------------------------------------------
    // The form's edit-control event: the control that edits (col, row), or nullptr for the grid's
    // own text editor. The control stays the form's: the grid borrows it while the editor is open.
    using EditControlHandler = std::function<QWidget*(int col, int row)>;
    void setEditControlHandler(EditControlHandler handler) { m_editControl = std::move(handler); }
    // The form's key-press event for the grid's own text editor (see above).
    using KeyPressHandler = std::function<void(int col, int row, QChar& key)>;
    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }
    // True when (col, row) is edited by a list (asks the form's edit-control handler, as opening
    // the editor does): F4 and Alt+Down on it drop the list down.
    bool hasList(int col, int row) const;
    // The control of the editor now open (nullptr for none or the grid's own editor).
    QWidget* openEditControl() const { return m_control.data(); }
    // True while an editor (the grid's own or a control) is open over a cell.
    bool isEditing() const { return m_control || state() == EditingState; }
    // Ends an open editor as Enter would (the cell takes its text).
    void commitEditor();

    // ---- Hints -------------------------------------------------------------------------------------
    // The grid's hint: shown as the tooltip over its cells; an empty hint shows none.
    void setHint(const QString& hint) { m_hint = hint; }
    QString hint() const { return m_hint; }
    // With cut cell tips on, a cell whose text its column or row cuts shows that text whole as its
    // tooltip, instead of the grid's hint.
    void setCutCellTips(bool on) { m_cutCellTips = on; }
    // The tooltip over the cell (col, row).
    QString toolTipAt(int col, int row) const;

    // ---- Print and export --------------------------------------------------------------------------
    // Prints through the print dialog (answered by platform::DialogHookGuard in tests); false when
    // the user cancelled.
    bool print(const GridPrintOptions& options);
    // Prints straight onto the given printer (also a PDF printer).
    void printTo(QPrinter& printer, const GridPrintOptions& options) const;
    // Writes the grid as a PDF file.
    bool writePdf(const QString& path, const GridPrintOptions& options) const;
    // The grid drawn into one image, all its rows on one page (for reports and tests).
    QImage renderImage(const GridPrintOptions& options = {}) const;
    // The grid's own spreadsheet export: asks for a file (.xlsx or .csv), writes the visible
    // columns (allColumns: every column but the hidden ones) and opens the file with the desktop's
    // spreadsheet program. False when cancelled or the file could not be written (the user was told).
    bool exportToSpreadsheet(bool allColumns = false, const QString& suggestedName = QString());

signals:
    void cellExit(int col, int row);
    void cellChanged(int col, int row);
    void cellClicked();
    void cellDoubleClicked();
    void checkBoxChanged(int col, int row, bool checked);
    void mouseMoved();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void timerEvent(QTimerEvent* event) override;
    void updateEditorGeometries() override;

private:
    friend class GridDelegate;
    void syncColumns();
    void openControl(QWidget* control, const QModelIndex& index, QEvent* event);
    // Puts the borrowed control over its cell.
    void placeControl();
    void closeControl(bool commit);
    // Ends the hold the commit of the grid's own editor took.
    void endHold();
    // Opens the list editor of a cell with its list dropped down; false when the cell has none.
    bool openList(const QModelIndex& index);
    // The list editor of a cell, or nullptr.
    QComboBox* listOf(int col, int row) const;
    // The widget is the open control, a part of it or its list.
    bool insideControl(const QWidget* widget) const;
    bool filterOwnEditorKey(QWidget* editor, QKeyEvent* event);
    void copyToClipboard(bool cut);

    GridModel* m_model = nullptr;
    EditControlHandler m_editControl;
    KeyPressHandler m_keyPress;
    QString m_hint;
    bool m_cutCellTips = false;
    int m_userAction = 0;
    bool m_syncing = false;

    // The borrowed control while it edits a cell.
    QPointer<QWidget> m_control;
    QPersistentModelIndex m_controlIndex;
    QPointer<QWidget> m_controlParent;
    QRect m_controlGeometry;
    bool m_controlWasVisible = false;
    bool m_closing = false;
    // The hold of the boxes the checks of the grid's own editor's text met, taken by its commit:
    // shown once that editor has closed (an object of the editor's, see Grid.cpp).
    QPointer<QObject> m_hold;
    // A list's own minimum width, restored when it goes back to its form.
    int m_listMinimumWidth = 0;

    // A click on the current cell opens its editor once no double click follows.
    QBasicTimer m_clickEdit;
    QPersistentModelIndex m_clickEditIndex;
    // The cell the user made current (a click, a key); a cell code made current (a check pointing
    // at it, a new row) counts as the user's only after a click on it.
    QPersistentModelIndex m_userCell;
};

} // namespace platform
