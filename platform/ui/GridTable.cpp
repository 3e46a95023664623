#include "platform/ui/GridTable.h"

#include "platform/db/Query.h"
#include "platform/ui/Grid.h"

namespace platform {

GridTable::GridTable(std::vector<GridTableColumn> columns) : m_columns(std::move(columns)) {}

int GridTable::colOf(const QString& field) const {
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (!m_columns[c].field.isEmpty() && m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

void GridTable::setUp(GridModel& grid) const {
    std::vector<GridColumn> look;
    look.reserve(m_columns.size());
    for (const GridTableColumn& c : m_columns)
        look.push_back(c.look);
    grid.setColumns(look);
}

void GridTable::setUp(Grid& grid) const {
    setUp(grid.cells());
    bool editors = false;
    for (const GridTableColumn& c : m_columns)
        editors = editors || c.editor;
    if (!editors)
        return;
    std::vector<QWidget*> perColumn;
    for (const GridTableColumn& c : m_columns)
        perColumn.push_back(c.editor);
    grid.setEditControlHandler([perColumn](int col, int) -> QWidget* {
        return col >= 0 && size_t(col) < perColumn.size() ? perColumn[size_t(col)] : nullptr;
    });
}

void GridTable::setRow(GridModel& grid, int row,
                       const std::function<QString(const QString& field)>& value) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const GridTableColumn& c = m_columns[i];
        if (c.field.isEmpty())
            continue;
        const int col = int(i);
        QString text = value(c.field);
        if (c.look.kind == ColumnKind::CheckBox) {
            grid.setChecked(col, row, text == c.checkedText);
            continue;
        }
        if (text.isEmpty() && !c.emptyText.isEmpty())
            text = c.emptyText;
        grid.setCell(col, row, c.toCell ? c.toCell(text) : text);
    }
}

int GridTable::load(GridModel& grid, db::Query& query) const {
    GridModel::Batch batch(grid);
    if (grid.cols() != cols())
        setUp(grid);
    grid.setRows(1);
    grid.setRows(query.recordCount() + 1);
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row)
        setRow(grid, row, [&query](const QString& field) { return query.fieldText(field); });
    return row - 1;
}

db::RowValues GridTable::rowValues(const GridModel& grid, int row) const {
    db::RowValues values;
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

std::vector<db::RowValues> GridTable::gather(GridModel& grid, const QString& idColumn,
                                             const Completer& complete,
                                             const std::function<QString()>& newId) const {
    const int idCol = colOf(idColumn);
    std::vector<db::RowValues> rows;
    rows.reserve(size_t(grid.dataRows()));
    for (int r = 1; r < grid.rows(); ++r) {
        if (idCol >= 0 && grid.cell(idCol, r).isEmpty() && newId)
            grid.setCell(idCol, r, newId());
        db::RowValues v = rowValues(grid, r);
        if (complete && !complete(r, v))
            continue;
        rows.push_back(std::move(v));
    }
    return rows;
}

bool GridTable::save(GridModel& grid, const db::GridSave& save, const QString& errorText,
                     const Completer& complete, const std::function<QString()>& newId) const {
    return db::saveByMarkAndSweep(save, gather(grid, save.idColumn, complete, newId), errorText);
}

} // namespace platform
