#pragma once

#include "platform/PlatformExport.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace platform {

// What a column holds. Numbers are texts with a decimal comma like every other cell; the kind only
// chooses the default alignment (right) and lets the spreadsheet export write them as numbers.
enum class ColumnKind { Text, Number, CheckBox, Picture };

// The set-up of one column, as a form's column table gives it.
struct GridColumn {
    QString caption; // the cell of row 0; "\n" breaks the line
    int width = 64;  // pixels; 0 keeps the column in place but invisible
    ColumnKind kind = ColumnKind::Text;
    bool readOnly = false;        // no editor opens and no box toggles in its cells
    bool hidden = false;          // not shown at all; its cells keep their data
    Qt::Alignment alignment = {}; // of the data cells; empty: by kind (numbers right, boxes centred)
    QString name{};               // what the column holds (a GridTable column: its field)
};

// The cells of a grid without any widget: rows and columns addressed the way the forms address
// them, (column, row), with row 0 the fixed caption row and data rows from 1 to rows() - 1.
// Forms put a platform::Grid on screen over one of these; a page's rules (colouring, checks,
// numbering, copying rows) take a GridModel& so that tests drive them without a window.
//
// Every cell holds a text; a check-box cell holds its tick besides its text; any cell may carry a
// picture (drawn stretched over the cell, its text on top), colours, a font size, bold and its own
// read-only state. Out-of-range addresses read as empty and are ignored when written, so a form's
// loop over "row 1 to the last" is safe on an empty grid.
//
// Events (Qt signals):
//   checkBoxChanged(col, row, checked)  every change of a tick: the user's click and setChecked
//                                      from code alike (a handler that sets the box itself runs
//                                      again, nested, for that change).
//   cellEdited(col, row)               the user changed the text of a cell: an editor was left
//                                      with a new text, Del cleared it, paste or cut wrote it.
//                                      setCell from code does not raise it.
class PLATFORM_EXPORT GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // ---- Size -----------------------------------------------------------------------------------
    int cols() const { return int(m_columns.size()); }
    // New columns take the default width; removed columns lose their cells.
    void setCols(int count);
    // Rows including the caption row: an empty grid has 1 row. setRows(count) keeps the rows that
    // stay and appends empty ones; a count below 1 counts as 1 (the caption row is never removed).
    int rows() const { return int(m_rows.size()) + 1; }
    void setRows(int count);
    int dataRows() const { return int(m_rows.size()); }
    void setDefaultColWidth(int width);
    int defaultColWidth() const { return m_defaultWidth; }

    // ---- Columns --------------------------------------------------------------------------------
    const GridColumn& column(int col) const;
    void setColumn(int col, const GridColumn& column);
    // Sets the column count and every column at once (the form's column table).
    void setColumns(const std::vector<GridColumn>& columns);
    // Width 0 keeps the column in place but invisible; colWidth reads 0 for hidden columns too.
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    void setColHidden(int col, bool hidden);
    bool colHidden(int col) const;
    // Neither hidden nor of width 0: what the user sees, prints and exports.
    bool colVisible(int col) const;
    void setColKind(int col, ColumnKind kind);
    ColumnKind colKind(int col) const;
    void setColReadOnly(int col, bool readOnly);
    bool colReadOnly(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    // The column's alignment, or the one its kind gives.
    Qt::Alignment colAlignment(int col) const;
    // The first column of that name (without regard to case), or -1.
    int colOfName(const QString& name) const;

    // The check of the texts the user gives a column's cells (typed, pasted, chosen in a control,
    // cleared by Del): it sees the row, the text and whether it came with a paste into the grid,
    // may rewrite the text (blanks trimmed, a typed value set to a limit) and returns false to
    // refuse it, after telling the user why. A refused text leaves the cell as it was. Kept apart
    // from the column's look: setColumns keeps it.
    using CellCheck = std::function<bool(int row, QString& text, bool pasted)>;
    void setCellCheck(int col, CellCheck check);
    bool hasCellCheck(int col) const;

    // ---- Cells ----------------------------------------------------------------------------------
    // Row 0 reads and writes the column's caption.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // The tick of a check-box cell; raises checkBoxChanged when it changes.
    bool checked(int col, int row) const;
    void setChecked(int col, int row, bool checked);

    // Colours: an invalid colour returns the cell to the grid's default (white on black unless
    // setDefaultColors says otherwise). The getters return the colour the cell shows.
    void setCellColor(int col, int row, const QColor& background);
    QColor cellColor(int col, int row) const;
    void setCellFontColor(int col, int row, const QColor& text);
    QColor cellFontColor(int col, int row) const;
    // Every cell of a data row, hidden columns included.
    void setRowColors(int row, const QColor& background, const QColor& text);
    void setDefaultColors(const QColor& background, const QColor& text);
    // Font size in points; 0 returns the cell to the grid's font.
    void setCellFontSize(int col, int row, int points);
    int cellFontSize(int col, int row) const;
    void setCellBold(int col, int row, bool bold);
    bool cellBold(int col, int row) const;
    // The cell's own alignment; empty returns it to the column's.
    void setCellAlignment(int col, int row, Qt::Alignment alignment);
    Qt::Alignment cellAlignment(int col, int row) const;
    // A cell's own read-only state wins over its column's until clearCellReadOnly.
    void setCellReadOnly(int col, int row, bool readOnly);
    void clearCellReadOnly(int col, int row);
    bool cellReadOnly(int col, int row) const;
    // A picture drawn stretched over the cell (a null image removes it).
    void setPicture(int col, int row, const QImage& picture);
    QImage picture(int col, int row) const;

    // ---- Rows -----------------------------------------------------------------------------------
    // Inserts an empty data row so that it becomes row `at` (1 <= at <= rows(); rows() appends);
    // the rows from `at` on move down by one. Returns the new row, or -1 for an invalid position.
    int insertRow(int at);
    int appendRow() { return insertRow(rows()); }
    // Removes a data row; the rows below move up. A view moves its current cell to a neighbour.
    void deleteRow(int row);
    // Exchanges two data rows whole (texts, ticks, colours, pictures). A view's current cell
    // follows the row it was on.
    void swapRows(int a, int b);
    // Copies the texts of row `from` into row `to`, hidden columns included, except the listed
    // columns. Ticks, colours and pictures stay: the caller copies those it wants.
    void copyRow(int from, int to, const std::vector<int>& exceptCols = {});
    // Sorts the data rows by the text of one column (stable; plain character order, so "007"
    // before "010"). A view's current cell follows the row it was on.
    void sortRows(int col, Qt::SortOrder order = Qt::AscendingOrder);
    // The first data row from `from` on whose text in `col` equals `text`, or -1.
    int findRow(int col, const QString& text, int from = 1) const;
    // Removes every data row (setRows(1)).
    void clearRows() { setRows(1); }

    // ---- What the user does ---------------------------------------------------------------------
    // True when the user may change the cell: a data row, a text or number column, neither the
    // column nor the cell read-only.
    bool isEditable(int col, int row) const;
    // Writes a text as the user's edit: only into an editable cell whose column check takes it,
    // raising cellEdited when the text changes. Returns true when the cell took the text.
    bool editCell(int col, int row, const QString& text);
    // Toggles a check-box cell as the user's click: only when the cell is editable as a box.
    bool toggleCheckBox(int col, int row);
    // Pastes a clipboard text at (col, row): lines split on newlines, cells on tabs; the values go
    // into the visible columns from `col` on, rows from `row` on. Hidden and zero-width columns are
    // skipped (they hold identifiers the user never sees), read-only cells and cells beyond the
    // last row or column keep their text. The column checks judge every value first: when one
    // refuses, nothing is written. Returns the number of cells written.
    int paste(int col, int row, const QString& text);

    // ---- Bulk changes -----------------------------------------------------------------------------
    // While a batch is open, cell changes notify the view once at its end (filling thousands of
    // cells). Batches nest.
    void beginBatch();
    void endBatch();
    class Batch {
    public:
        explicit Batch(GridModel& m) : m_model(m) { m_model.beginBatch(); }
        ~Batch() { m_model.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        GridModel& m_model;
    };

    // ---- QAbstractTableModel: model row i is grid row i + 1 ---------------------------------------
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override { sortRows(column, order); }
    // Role of a cell's picture (a QImage) in data().
    static constexpr int PictureRole = Qt::UserRole + 1;

signals:
    void checkBoxChanged(int col, int row, bool checked);
    void cellEdited(int col, int row);
    // Widths, hidden state or edit widths of columns changed (the view follows).
    void columnLayoutChanged();

private:
    struct Cell {
        QString text;
        QColor background;
        QColor foreground;
        QImage picture;
        Qt::Alignment alignment = {};
        qint16 fontSize = 0;
        bool checked = false;
        bool bold = false;
        bool readOnlySet = false;
        bool readOnly = false;
    };
    using Row = std::vector<Cell>;

    bool isDataCell(int col, int row) const;
    const Cell* cellAt(int col, int row) const;
    Cell* cellAt(int col, int row);
    void changed(int col, int row);
    void permuteRows(const std::vector<int>& newOrder);

    bool takes(int col, int row, QString& text, bool pasted);

    std::vector<GridColumn> m_columns;
    std::vector<CellCheck> m_checks;
    std::vector<Row> m_rows;
    int m_defaultWidth = 64;
    QColor m_defaultBackground = Qt::white;
    QColor m_defaultForeground = Qt::black;
    int m_batch = 0;
    bool m_batchDirty = false;
    // A check's box is open: an editor that loses the focus to it commits nothing more.
    bool m_checking = false;
};

} // namespace platform
