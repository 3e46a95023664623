#pragma once

#include "platform/PlatformExport.h"

#include <QColor>
#include <QHash>
#include <QTableWidget>

namespace platform {

// The system's grid: cells are addressed (column, row) with the heading row as row 0, so that a
// grid with one heading row and no data has 1 row. The heading row is the table's header;
// data row r is the table's row r - 1.
class PLATFORM_EXPORT Grid : public QTableWidget {
public:
    explicit Grid(QWidget* parent = nullptr);

    int cols() const { return columnCount(); }
    void setCols(int count);
    // Rows including the heading row.
    int rows() const { return rowCount() + 1; }
    void setRows(int count);
    void setDefaultRowHeight(int height);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // The current cell; row 0 when no data row is current.
    int currentGridRow() const { return currentRow() + 1; }
    int currentGridCol() const { return currentColumn() < 0 ? 0 : currentColumn(); }
    void selectCell(int col, int row);

    // A width of 0 hides the column; it keeps its cells.
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment cellAlignment(int col, int row) const;
    void setColReadOnly(int col, bool readOnly);
    bool colReadOnly(int col) const;

    void setCellBold(int col, int row, bool bold);
    bool cellBold(int col, int row) const;
    void setCellFontColor(int col, int row, const QColor& color);
    QColor cellFontColor(int col, int row) const;
    void setCellColor(int col, int row, const QColor& color);
    QColor cellColor(int col, int row) const;

protected:
    // A cell without an item takes its column's properties before the user edits it: a
    // read-only column stays read-only and a typed value gets the column's alignment.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    QTableWidgetItem* gridItem(int col, int row, bool create);
    const QTableWidgetItem* gridItem(int col, int row) const;
    void applyColumn(QTableWidgetItem* it, int col) const;

    QHash<int, Qt::Alignment> m_colAlignment;
    QHash<int, bool> m_colReadOnly;
};

} // namespace platform
