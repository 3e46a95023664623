/*
 * Moves rows between stored field texts and the cells of a GridModel, guided by a column table
 * whose index is also the grid's column number. Loading passes each value through
 * setCellFromStored, and rowValues does the reverse for saving. save first gathers the rows,
 * filling in identifiers, and then hands them to the mark-and-sweep routine. The table itself is
 * not changed by any of this.
 */
#include "platform/ui/GridTable.h"

#include "platform/db/Query.h"
#include "platform/ui/Grid.h"

namespace platform {

GridTable::GridTable(std::vector<GridTableColumn> columns) : m_columns(std::move(columns)) {}

// The first match wins. Columns without a field are passed over, so an empty name finds nothing.
int GridTable::colOf(const QString& field) const {
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (!m_columns[c].field.isEmpty() && m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

void GridTable::setUp(GridModel& grid) const {
    std::vector<GridColumn> look;
    look.reserve(m_columns.size());
    for (const GridTableColumn& c : m_columns) {
        look.push_back(c.look);
        // A column without a name of its own takes its field's, so that GridModel::colOfName can
        // find it.
        if (look.back().name.isEmpty())
            look.back().name = c.field;
    }
    grid.setColumns(look);
}

void GridTable::setUp(Grid& grid) const {
    setUp(grid.cells());
    bool editors = false;
    for (const GridTableColumn& c : m_columns)
        editors = editors || c.editor;
    // With no editor in the table, a handler already installed on the grid is left in place.
    if (!editors)
        return;
    std::vector<QWidget*> perColumn;
    for (const GridTableColumn& c : m_columns)
        perColumn.push_back(c.editor);
    // The handler owns a copy of the pointer list and so does not depend on this GridTable, but
    // the widgets themselves must live as long as it may be called.
    grid.setEditControlHandler([perColumn](int col, int) -> QWidget* {
        return col >= 0 && size_t(col) < perColumn.size() ? perColumn[size_t(col)] : nullptr;
    });
}

// The column must be a valid index, as it is not checked here. A tick needs exactly checkedText,
// case included: with "x", a stored "X" loads unticked.
void GridTable::setCellFromStored(GridModel& grid, int col, int row, const QString& stored) const {
    const GridTableColumn& c = m_columns[size_t(col)];
    if (c.look.kind == ColumnKind::CheckBox) {
        grid.setChecked(col, row, stored == c.checkedText);
        return;
    }
    // emptyText is put in before toCell runs, so toCell receives "100", say, and not the empty
    // text.
    const QString& text = stored.isEmpty() && !c.emptyText.isEmpty() ? c.emptyText : stored;
    grid.setCell(col, row, c.toCell ? c.toCell(text) : text);
}

void GridTable::setRow(GridModel& grid, int row,
                       const std::function<QString(const QString& field)>& value) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i].field.isEmpty())
            setCellFromStored(grid, int(i), row, value(m_columns[i].field));
}

// Looked up once per load, so the names are not compared again for each record. Fields Kv, none
// and ID against the names ID, Kv give 1, -1, 0.
std::vector<int> GridTable::positionsIn(const QStringList& names) const {
    std::vector<int> pos(m_columns.size(), -1);
    for (size_t i = 0; i < m_columns.size(); ++i)
        for (qsizetype k = 0; k < names.size() && !m_columns[i].field.isEmpty(); ++k)
            if (names.at(k).compare(m_columns[i].field, Qt::CaseInsensitive) == 0) {
                pos[i] = int(k);
                break;
            }
    return pos;
}

// pos must come from positionsIn of this same table, as it is indexed by column.
void GridTable::setRowValues(GridModel& grid, int row, const std::vector<int>& pos,
                             const QList<QVariant>& values) const {
    // A field the record lacks reads as an empty text.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i].field.isEmpty())
            setCellFromStored(grid, int(i), row,
                              pos[i] >= 0 && pos[i] < values.size() ? values.at(pos[i]).toString() : QString());
}

// The set-up is repeated only when the column count differs, so widths changed since then survive
// a reload.
void GridTable::prepareRows(GridModel& grid, int count) const {
    if (grid.cols() != cols())
        setUp(grid);
    // setRows keeps rows that stay, so going down to the caption row first drops old ticks,
    // colours and pictures. The + 1 counts the caption row: 3 records need setRows(4).
    grid.setRows(1);
    grid.setRows(count + 1);
}

int GridTable::load(GridModel& grid, db::Query& query) const {
    // Stays open until the function returns, so the view is notified once for the whole load.
    GridModel::Batch batch(grid);
    prepareRows(grid, query.recordCount());
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row)
        setRow(grid, row, [&query](const QString& field) { return query.fieldText(field); });
    // row ends one past the last row filled: after 3 records it is 4, and 3 is returned.
    return row - 1;
}

// A check-box column yields its text from the tick alone; toField is not applied there. A text
// that came from emptyText is returned like any other cell text.
db::ColumnValues GridTable::rowValues(const GridModel& grid, int row) const {
    db::ColumnValues values;
    values.reserve(qsizetype(m_columns.size()));
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const GridTableColumn& c = m_columns[i];
        if (c.field.isEmpty())
            continue;
        const int col = int(i);
        QString text;
        if (c.look.kind == ColumnKind::CheckBox)
            text = grid.checked(col, row) ? c.checkedText : c.uncheckedText;
        else
            text = c.toField ? c.toField(grid.cell(col, row)) : grid.cell(col, row);
        values.append({c.field, text});
    }
    return values;
}

std::vector<db::ColumnValues> GridTable::gather(GridModel& grid, const QString& idColumn,
                                                const Completer& complete,
                                                const std::function<QString()>& newId,
                                                QStringList* leftOut) const {
    const int idCol = colOf(idColumn);
    std::vector<db::ColumnValues> rows;
    rows.reserve(size_t(grid.dataRows()));
    for (int r = 1; r < grid.rows(); ++r) {
        // Done before rowValues, so that the new identifier is among the values complete sees. It
        // also stays in the grid, and the next gather finds it there.
        if (idCol >= 0 && grid.cell(idCol, r).isEmpty() && newId)
            grid.setCell(idCol, r, newId());
        db::ColumnValues v = rowValues(grid, r);
        // complete works on v itself, so its additions and changes go into the row that is kept.
        if (complete && !complete(r, v)) {
            if (leftOut && idCol >= 0 && !grid.cell(idCol, r).isEmpty())
                leftOut->append(grid.cell(idCol, r));
            continue;
        }
        rows.push_back(std::move(v));
    }
    return rows;
}

bool GridTable::save(GridModel& grid, const db::GridSave& save, const db::DbErrorText& error,
                     const Completer& complete, const std::function<QString()>& newId) const {
    // A copy, because gather appends the identifiers of left-out rows to kept; entries the caller
    // put there remain. gather must run before s is passed on. Identifiers it wrote into the grid
    // stay there even when saving returns false.
    db::GridSave s = save;
    const std::vector<db::ColumnValues> rows = gather(grid, save.idColumn, complete, newId, &s.kept);
    return db::saveByMarkAndSweep(s, rows, error);
}

} // namespace platform
