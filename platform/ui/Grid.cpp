#include "platform/ui/Grid.h"

#include <QHeaderView>

namespace platform {

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
}

void Grid::setCols(int count) {
    setColumnCount(std::max(0, count));
    // Headings are empty until set, not the column numbers a table shows by default.
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem);
}

void Grid::setRows(int count) {
    setRowCount(std::max(0, count - 1));
}

void Grid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
}

const QTableWidgetItem* Grid::gridItem(int col, int row) const {
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return nullptr;
    return row == 0 ? horizontalHeaderItem(col) : QTableWidget::item(row - 1, col);
}

QTableWidgetItem* Grid::gridItem(int col, int row, bool create) {
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return nullptr;
    QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col) : QTableWidget::item(row - 1, col);
    if (!it && create) {
        it = new QTableWidgetItem;
        if (row == 0) {
            setHorizontalHeaderItem(col, it);
        } else {
            applyColumn(it, col);
            setItem(row - 1, col, it);
        }
    }
    return it;
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.isValid() && !QTableWidget::item(index.row(), index.column()) &&
        (trigger == AllEditTriggers || (trigger != NoEditTriggers && editTriggers().testFlag(trigger))))
        gridItem(index.column(), index.row() + 1, true);
    return QTableWidget::edit(index, trigger, event);
}

void Grid::applyColumn(QTableWidgetItem* it, int col) const {
    it->setTextAlignment(m_colAlignment.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    if (m_colReadOnly.value(col, false))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    else
        it->setFlags(it->flags() | Qt::ItemIsEditable);
}

QString Grid::cell(int col, int row) const {
    const QTableWidgetItem* it = gridItem(col, row);
    return it ? it->text() : QString();
}

void Grid::setCell(int col, int row, const QString& text) {
    if (QTableWidgetItem* it = gridItem(col, row, true))
        it->setText(text);
}

void Grid::selectCell(int col, int row) {
    if (row >= 1 && row <= rowCount() && col >= 0 && col < columnCount())
        setCurrentCell(row - 1, col);
}

void Grid::setColWidth(int col, int width) {
    if (col < 0 || col >= columnCount())
        return;
    setColumnHidden(col, width <= 0);
    if (width > 0)
        setColumnWidth(col, width);
}

int Grid::colWidth(int col) const {
    return isColumnHidden(col) ? 0 : columnWidth(col);
}

void Grid::setColAlignment(int col, Qt::Alignment alignment) {
    m_colAlignment.insert(col, alignment | Qt::AlignVCenter);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = QTableWidget::item(r, col))
            it->setTextAlignment(alignment | Qt::AlignVCenter);
}

Qt::Alignment Grid::cellAlignment(int col, int row) const {
    const QTableWidgetItem* it = gridItem(col, row);
    if (it)
        return Qt::Alignment(it->textAlignment());
    return m_colAlignment.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void Grid::setColReadOnly(int col, bool readOnly) {
    m_colReadOnly.insert(col, readOnly);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = QTableWidget::item(r, col))
            applyColumn(it, col);
}

bool Grid::colReadOnly(int col) const {
    return m_colReadOnly.value(col, false);
}

void Grid::setCellBold(int col, int row, bool bold) {
    if (QTableWidgetItem* it = gridItem(col, row, true)) {
        QFont f = it->font();
        f.setBold(bold);
        it->setFont(f);
    }
}

bool Grid::cellBold(int col, int row) const {
    const QTableWidgetItem* it = gridItem(col, row);
    return it && it->font().bold();
}

void Grid::setCellFontColor(int col, int row, const QColor& color) {
    if (QTableWidgetItem* it = gridItem(col, row, true))
        it->setForeground(color);
}

QColor Grid::cellFontColor(int col, int row) const {
    const QTableWidgetItem* it = gridItem(col, row);
    return it && it->foreground().style() != Qt::NoBrush ? it->foreground().color()
                                                         : palette().color(QPalette::Text);
}

void Grid::setCellColor(int col, int row, const QColor& color) {
    if (QTableWidgetItem* it = gridItem(col, row, true))
        it->setBackground(color);
}

QColor Grid::cellColor(int col, int row) const {
    const QTableWidgetItem* it = gridItem(col, row);
    return it && it->background().style() != Qt::NoBrush ? it->background().color()
                                                         : palette().color(QPalette::Base);
}

} // namespace platform
