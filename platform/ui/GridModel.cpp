/*
 * Holds the columns and data rows of a grid in memory and serves them to Qt views. Its own methods
 * count data rows from 1, with row 0 standing for the captions, while Qt indexes count data rows
 * from 0, so code crossing between the two adds or subtracts one. Program setters write cells
 * directly; user input comes through editCell, toggleCheckBox and paste, which respect read-only
 * cells, and entered or pasted text also passes the column's check. Single cell changes are
 * reported through changed(), which a batch folds into one signal. Swapping and sorting share
 * permuteRows.
 */
#include "platform/ui/GridModel.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace platform {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

// ---- Size -------------------------------------------------------------------------------------------

void GridModel::setCols(int count) {
    count = std::max(0, count);
    const int old = cols();
    if (count == old)
        return;
    if (count > old) {
        beginInsertColumns({}, old, count - 1);
        GridColumn c;
        c.width = m_defaultWidth;
        m_columns.resize(size_t(count), c);
        for (Row& r : m_rows)
            r.resize(size_t(count));
        endInsertColumns();
    } else {
        beginRemoveColumns({}, count, old - 1);
        m_columns.resize(size_t(count));
        // m_checks may be shorter than m_columns, as growing leaves it alone. It is cut here so
        // that a column added later at the same place does not inherit the check of the removed
        // one.
        if (m_checks.size() > size_t(count))
            m_checks.resize(size_t(count));
        for (Row& r : m_rows)
            r.resize(size_t(count));
        endRemoveColumns();
    }
    emit columnLayoutChanged();
}

void GridModel::setRows(int count) {
    // The count includes the caption row: setRows(5) leaves 4 data rows, and 0 or 1 leaves none.
    // Rows that remain keep their contents.
    const int wanted = std::max(0, count - 1);
    const int old = dataRows();
    if (wanted == old)
        return;
    if (wanted > old) {
        beginInsertRows({}, old, wanted - 1);
        m_rows.resize(size_t(wanted), Row(size_t(cols())));
        endInsertRows();
    } else {
        beginRemoveRows({}, wanted, old - 1);
        m_rows.resize(size_t(wanted));
        endRemoveRows();
    }
}

void GridModel::setDefaultColWidth(int width) {
    // Replaces the width of every existing column too, even one set through setColWidth, so
    // individual widths have to be set afterwards.
    m_defaultWidth = std::max(0, width);
    for (GridColumn& c : m_columns)
        c.width = m_defaultWidth;
    emit columnLayoutChanged();
}

// ---- Columns ----------------------------------------------------------------------------------------

const GridColumn& GridModel::column(int col) const {
    // An index out of range yields a default column, so getters such as colKind and colReadOnly
    // need no range test of their own.
    static const GridColumn none;
    return col >= 0 && col < cols() ? m_columns[size_t(col)] : none;
}

void GridModel::setColumn(int col, const GridColumn& column) {
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)] = column;
    emit headerDataChanged(Qt::Horizontal, col, col);
    emit columnLayoutChanged();
    if (dataRows() > 0)
        emit dataChanged(index(0, col), index(dataRows() - 1, col));
}

void GridModel::setColumns(const std::vector<GridColumn>& columns) {
    // setCols first brings the cells of each row to the new count and tells the views; only then
    // can the definitions be replaced one for one. Texts and checks of columns that remain stay at
    // their positions.
    setCols(int(columns.size()));
    m_columns = columns;
    if (cols() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, cols() - 1);
        if (dataRows() > 0)
            emit dataChanged(index(0, 0), index(dataRows() - 1, cols() - 1));
    }
    emit columnLayoutChanged();
}

void GridModel::setColWidth(int col, int width) {
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].width = std::max(0, width);
    emit columnLayoutChanged();
}

int GridModel::colWidth(int col) const {
    // A hidden column reports 0 but its stored width stays, so showing it again brings that width
    // back.
    return colVisible(col) ? m_columns[size_t(col)].width : 0;
}

void GridModel::setColHidden(int col, bool hidden) {
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].hidden = hidden;
    emit columnLayoutChanged();
}

bool GridModel::colHidden(int col) const {
    return column(col).hidden;
}

bool GridModel::colVisible(int col) const {
    return col >= 0 && col < cols() && !m_columns[size_t(col)].hidden && m_columns[size_t(col)].width > 0;
}

void GridModel::setColKind(int col, ColumnKind kind) {
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].kind = kind;
    if (dataRows() > 0)
        emit dataChanged(index(0, col), index(dataRows() - 1, col));
}

ColumnKind GridModel::colKind(int col) const {
    return column(col).kind;
}

void GridModel::setColReadOnly(int col, bool readOnly) {
    if (col < 0 || col >= cols())
        return;
    m_columns[size_t(col)].readOnly = readOnly;
}

bool GridModel::colReadOnly(int col) const {
    return column(col).readOnly;
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols())
        return;
    // Vertical bits are dropped. What is left may be 0, which makes colAlignment choose by the
    // column's kind.
    m_columns[size_t(col)].alignment = alignment & Qt::AlignHorizontal_Mask;
    if (dataRows() > 0)
        emit dataChanged(index(0, col), index(dataRows() - 1, col), {Qt::TextAlignmentRole});
}

Qt::Alignment GridModel::colAlignment(int col) const {
    const GridColumn& c = column(col);
    if (c.alignment)
        return c.alignment;
    switch (c.kind) {
    case ColumnKind::Number:
        return Qt::AlignRight;
    case ColumnKind::CheckBox:
    case ColumnKind::Picture:
        return Qt::AlignHCenter;
    case ColumnKind::Text:
        break;
    }
    return Qt::AlignLeft;
}

// ---- Cells ------------------------------------------------------------------------------------------

bool GridModel::isDataCell(int col, int row) const {
    return col >= 0 && col < cols() && row >= 1 && row <= dataRows();
}

// Points into m_rows, so the pointer holds only until rows or columns are added, removed or
// reordered. Null for captions and for anything outside the table.
const GridModel::Cell* GridModel::cellAt(int col, int row) const {
    return isDataCell(col, row) ? &m_rows[size_t(row - 1)][size_t(col)] : nullptr;
}

GridModel::Cell* GridModel::cellAt(int col, int row) {
    return isDataCell(col, row) ? &m_rows[size_t(row - 1)][size_t(col)] : nullptr;
}

void GridModel::changed(int col, int row) {
    // Inside a batch the cell is not remembered, only that something changed; endBatch then
    // reports the whole table.
    if (m_batch > 0) {
        m_batchDirty = true;
        return;
    }
    const QModelIndex i = index(row - 1, col);
    emit dataChanged(i, i);
}

QString GridModel::cell(int col, int row) const {
    if (row == 0)
        return column(col).caption;
    const Cell* c = cellAt(col, row);
    return c ? c->text : QString();
}

void GridModel::setCell(int col, int row, const QString& text) {
    // Captions live in the columns, not in m_rows, and are reported as header data, at once even
    // inside a batch.
    if (row == 0) {
        if (col < 0 || col >= cols())
            return;
        m_columns[size_t(col)].caption = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    Cell* c = cellAt(col, row);
    // An equal text ends here without a signal. Unlike editCell, this path asks neither the
    // read-only state nor the column's check and does not emit cellEdited.
    if (!c || c->text == text)
        return;
    c->text = text;
    changed(col, row);
}

bool GridModel::checked(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return c && c->checked;
}

void GridModel::setChecked(int col, int row, bool checked) {
    Cell* c = cellAt(col, row);
    if (!c || c->checked == checked)
        return;
    c->checked = checked;
    changed(col, row);
    // Goes out for program and user changes alike, and is not held back by a batch.
    emit checkBoxChanged(col, row, checked);
}

void GridModel::setCellColor(int col, int row, const QColor& background) {
    // An invalid colour is stored as such and makes cellColor fall back to the default, so passing
    // one removes the cell's own colour.
    if (Cell* c = cellAt(col, row); c && c->background != background) {
        c->background = background;
        changed(col, row);
    }
}

QColor GridModel::cellColor(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return c && c->background.isValid() ? c->background : m_defaultBackground;
}

void GridModel::setCellFontColor(int col, int row, const QColor& text) {
    if (Cell* c = cellAt(col, row); c && c->foreground != text) {
        c->foreground = text;
        changed(col, row);
    }
}

QColor GridModel::cellFontColor(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return c && c->foreground.isValid() ? c->foreground : m_defaultForeground;
}

void GridModel::setRowColors(int row, const QColor& background, const QColor& text) {
    // Column 0 stands for the row: the test also fails when there are no columns, so the last
    // index reported below is valid.
    if (!isDataCell(0, row))
        return;
    for (Cell& c : m_rows[size_t(row - 1)]) {
        c.background = background;
        c.foreground = text;
    }
    if (m_batch > 0)
        m_batchDirty = true;
    else
        emit dataChanged(index(row - 1, 0), index(row - 1, cols() - 1));
}

void GridModel::setDefaultColors(const QColor& background, const QColor& text) {
    m_defaultBackground = background;
    m_defaultForeground = text;
    if (dataRows() > 0 && cols() > 0)
        emit dataChanged(index(0, 0), index(dataRows() - 1, cols() - 1));
}

void GridModel::setCellFontSize(int col, int row, int points) {
    if (Cell* c = cellAt(col, row); c && c->fontSize != points) {
        c->fontSize = qint16(std::clamp(points, 0, 200));
        changed(col, row);
    }
}

int GridModel::cellFontSize(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return c ? c->fontSize : 0;
}

void GridModel::setCellBold(int col, int row, bool bold) {
    if (Cell* c = cellAt(col, row); c && c->bold != bold) {
        c->bold = bold;
        changed(col, row);
    }
}

bool GridModel::cellBold(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return c && c->bold;
}

void GridModel::setCellAlignment(int col, int row, Qt::Alignment alignment) {
    if (Cell* c = cellAt(col, row)) {
        c->alignment = alignment & Qt::AlignHorizontal_Mask;
        changed(col, row);
    }
}

Qt::Alignment GridModel::cellAlignment(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return (c && c->alignment ? c->alignment : colAlignment(col)) | Qt::AlignVCenter;
}

void GridModel::setCellReadOnly(int col, int row, bool readOnly) {
    if (Cell* c = cellAt(col, row)) {
        // The mark makes the cell's own value count in either direction: false opens a single cell
        // of a read-only column. clearCellReadOnly returns it to the column's setting.
        c->readOnlySet = true;
        c->readOnly = readOnly;
    }
}

void GridModel::clearCellReadOnly(int col, int row) {
    if (Cell* c = cellAt(col, row))
        c->readOnlySet = false;
}

bool GridModel::cellReadOnly(int col, int row) const {
    const Cell* c = cellAt(col, row);
    if (c && c->readOnlySet)
        return c->readOnly;
    return colReadOnly(col);
}

void GridModel::setPicture(int col, int row, const QImage& picture) {
    if (Cell* c = cellAt(col, row)) {
        c->picture = picture;
        changed(col, row);
    }
}

QImage GridModel::picture(int col, int row) const {
    const Cell* c = cellAt(col, row);
    return c ? c->picture : QImage();
}

// ---- Rows -------------------------------------------------------------------------------------------

int GridModel::insertRow(int at) {
    // The argument is the number the new row will have: 1 puts it ahead of the other data rows,
    // and 0, the caption row, is refused.
    if (at < 1 || at > rows())
        return -1;
    beginInsertRows({}, at - 1, at - 1);
    m_rows.insert(m_rows.begin() + (at - 1), Row(size_t(cols())));
    endInsertRows();
    return at;
}

void GridModel::deleteRow(int row) {
    if (row < 1 || row > dataRows())
        return;
    beginRemoveRows({}, row - 1, row - 1);
    m_rows.erase(m_rows.begin() + (row - 1));
    endRemoveRows();
}

void GridModel::swapRows(int a, int b) {
    if (a == b || a < 1 || b < 1 || a > dataRows() || b > dataRows())
        return;
    // With four rows, swapping 1 and 3 gives the order {2, 1, 0, 3}. Whole rows move, colours and
    // ticks included, and a view's current cell goes with its row.
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::swap(order[size_t(a - 1)], order[size_t(b - 1)]);
    permuteRows(order);
}

void GridModel::copyRow(int from, int to, const std::vector<int>& exceptCols) {
    if (from == to || !isDataCell(0, from) || !isDataCell(0, to))
        return;
    // Only texts are copied; colours, ticks, pictures and read-only marks of the target stay.
    // Checks are not asked.
    for (int c = 0; c < cols(); ++c)
        if (std::find(exceptCols.begin(), exceptCols.end(), c) == exceptCols.end())
            m_rows[size_t(to - 1)][size_t(c)].text = m_rows[size_t(from - 1)][size_t(c)].text;
    if (m_batch > 0)
        m_batchDirty = true;
    else if (cols() > 0)
        emit dataChanged(index(to - 1, 0), index(to - 1, cols() - 1));
}

void GridModel::sortRows(int col, Qt::SortOrder order) {
    if (col < 0 || col >= cols() || m_rows.size() < 2)
        return;
    std::vector<int> newOrder(m_rows.size());
    std::iota(newOrder.begin(), newOrder.end(), 0);
    const auto c = size_t(col);
    // Texts are compared case-sensitively by character code, numbers too, so "10" sorts before
    // "9". The stable sort keeps rows with equal texts in their previous order, and comparing with
    // > instead of reversing the result keeps that true for descending order.
    if (order == Qt::AscendingOrder)
        std::stable_sort(newOrder.begin(), newOrder.end(), [&](int x, int y) {
            return QString::compare(m_rows[size_t(x)][c].text, m_rows[size_t(y)][c].text) < 0;
        });
    else
        std::stable_sort(newOrder.begin(), newOrder.end(), [&](int x, int y) {
            return QString::compare(m_rows[size_t(x)][c].text, m_rows[size_t(y)][c].text) > 0;
        });
    permuteRows(newOrder);
}

// newOrder[i] is the old index of the row that ends up at i. Persistent indexes (a view's current
// cell and selection) move with their rows.
void GridModel::permuteRows(const std::vector<int>& newOrder) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of newOrder: for {2, 0, 1}, old row 2 goes to 0, 0 to 1 and 1 to 2, so whereTo
    // is {1, 2, 0}.
    std::vector<int> whereTo(newOrder.size());
    for (size_t i = 0; i < newOrder.size(); ++i)
        whereTo[size_t(newOrder[i])] = int(i);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int old : newOrder)
        sorted.push_back(std::move(m_rows[size_t(old)]));
    m_rows = std::move(sorted);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to.append(i.isValid() && i.row() < int(whereTo.size()) ? index(whereTo[size_t(i.row())], i.column())
                                                               : QModelIndex());
    // Has to come before layoutChanged, after which views rely on their persistent indexes again.
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int GridModel::findRow(int col, const QString& text, int from) const {
    if (col < 0 || col >= cols())
        return -1;
    // A start below 1 is raised to the first data row. To find the next match, pass the last hit
    // plus one.
    for (int r = std::max(1, from); r <= dataRows(); ++r)
        if (m_rows[size_t(r - 1)][size_t(col)].text == text)
            return r;
    return -1;
}

// ---- What the user does -----------------------------------------------------------------------------

bool GridModel::isEditable(int col, int row) const {
    if (!isDataCell(col, row) || cellReadOnly(col, row))
        return false;
    const ColumnKind k = colKind(col);
    return k == ColumnKind::Text || k == ColumnKind::Number;
}

int GridModel::colOfName(const QString& name) const {
    // Nameless columns never match, so an empty name finds nothing; of equal names the leftmost
    // wins.
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (!m_columns[c].name.isEmpty() && m_columns[c].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

void GridModel::setCellCheck(int col, CellCheck check) {
    if (col < 0 || col >= cols())
        return;
    // Makes room for columns added since the last check was set. Columns without a check hold an
    // empty function, which hasCellCheck reports as none, so passing an empty function removes a
    // check.
    m_checks.resize(m_columns.size());
    m_checks[size_t(col)] = std::move(check);
}

bool GridModel::hasCellCheck(int col) const {
    return col >= 0 && size_t(col) < m_checks.size() && m_checks[size_t(col)];
}

bool GridModel::takes(int col, int row, QString& text, bool pasted) {
    // A text equal to the cell's passes without a call, so closing an editor unchanged does not
    // trigger the check.
    if (!hasCellCheck(col) || text == cell(col, row))
        return true;
    // Reached when a running check itself leads to another edit of a checked column: that edit is
    // refused instead of running one check inside another.
    if (m_checking)
        return false;
    m_checking = true;
    const bool ok = m_checks[size_t(col)](row, text, pasted);
    m_checking = false;
    return ok;
}

bool GridModel::editCell(int col, int row, const QString& text) {
    if (!isEditable(col, row))
        return false;
    QString t = text;
    if (!takes(col, row, t, false))
        return false;
    Cell* c = cellAt(col, row);
    // An unchanged text still returns true, as the input was accepted, but emits no cellEdited.
    // What is stored is the text as the check left it, not necessarily what was typed.
    if (c->text != t) {
        c->text = t;
        changed(col, row);
        emit cellEdited(col, row);
    }
    return true;
}

bool GridModel::toggleCheckBox(int col, int row) {
    if (!isDataCell(col, row) || colKind(col) != ColumnKind::CheckBox || cellReadOnly(col, row))
        return false;
    setChecked(col, row, !checked(col, row));
    return true;
}

int GridModel::paste(int col, int row, const QString& text) {
    // Line breaks become \n, with \r\n replaced first; the other order would turn each pair into
    // two breaks and leave an empty line between rows.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Spreadsheets end the copied block with a line break: no empty last line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // Values go to visible columns only: pasting two values at column 1 with column 2 hidden fills
    // 1 and 3.
    std::vector<int> targets;
    for (int c = std::max(0, col); c < cols(); ++c)
        if (colVisible(c))
            targets.push_back(c);
    // Every value the checked columns would take is judged before anything is written.
    std::vector<std::vector<QString>> values;
    // Lines past the last data row and values past the last visible column are dropped; paste adds
    // no rows.
    for (int i = 0; i < lines.size() && row + i <= dataRows(); ++i) {
        const QStringList line = lines.at(i).split(QLatin1Char('\t'));
        std::vector<QString> taken;
        for (int k = 0; k < line.size() && size_t(k) < targets.size(); ++k) {
            QString v = line.at(k);
            const int c = targets[size_t(k)];
            // One refused value abandons the whole paste with nothing written. As writing comes
            // later, a check that reads neighbouring cells sees the texts from before the paste.
            // Cells that are not editable are not judged.
            if (isEditable(c, row + i) && !takes(c, row + i, v, true))
                return 0;
            // Kept for read-only cells as well, so that values[i][k] continues to belong to
            // targets[k].
            taken.push_back(v);
        }
        values.push_back(std::move(taken));
    }
    int written = 0;
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t k = 0; k < values[i].size(); ++k) {
            const int c = targets[k];
            const int r = row + int(i);
            if (!isEditable(c, r))
                continue;
            // Judged above: written as the check left it.
            Cell* cellp = cellAt(c, r);
            if (cellp->text != values[i][k]) {
                cellp->text = values[i][k];
                changed(c, r);
                emit cellEdited(c, r);
            }
            // Counts cells that already held the text too, so the result says how many were
            // accepted, not how many changed.
            ++written;
        }
    return written;
}

// ---- Bulk changes -----------------------------------------------------------------------------------

void GridModel::beginBatch() {
    // Batches nest; only the endBatch matching the first beginBatch reports. cellEdited,
    // checkBoxChanged and the signals for added or removed rows and columns are not held back.
    ++m_batch;
}

void GridModel::endBatch() {
    // A surplus endBatch stops at the first test, so the counter cannot go below zero.
    if (m_batch == 0 || --m_batch > 0)
        return;
    if (m_batchDirty && dataRows() > 0 && cols() > 0)
        emit dataChanged(index(0, 0), index(dataRows() - 1, cols() - 1));
    m_batchDirty = false;
}

// ---- QAbstractTableModel ----------------------------------------------------------------------------

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : dataRows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int col = index.column();
    // An invalid index has row -1, which becomes row 0 here, so cellAt gives null and the result
    // is empty.
    const int row = index.row() + 1;
    const Cell* c = cellAt(col, row);
    if (!c)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // A box shows its tick, not its text.
        return colKind(col) == ColumnKind::CheckBox ? QVariant() : QVariant(c->text);
    case Qt::EditRole:
        return c->text;
    case Qt::CheckStateRole:
        return colKind(col) == ColumnKind::CheckBox ? QVariant(c->checked ? Qt::Checked : Qt::Unchecked)
                                                    : QVariant();
    case Qt::BackgroundRole:
        return c->background.isValid() ? c->background : m_defaultBackground;
    case Qt::ForegroundRole:
        return c->foreground.isValid() ? c->foreground : m_defaultForeground;
    case Qt::TextAlignmentRole:
        return int(cellAlignment(col, row));
    case Qt::FontRole: {
        // Without a size or bold of its own the cell returns no font and leaves the choice to the
        // view. Otherwise the font starts from the application's default.
        if (c->fontSize == 0 && !c->bold)
            return {};
        QFont f;
        if (c->fontSize > 0)
            f.setPointSize(c->fontSize);
        if (c->bold)
            f.setBold(true);
        return f;
    }
    case PictureRole:
        return c->picture.isNull() ? QVariant() : QVariant(c->picture);
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int col = index.column();
    const int row = index.row() + 1;
    if (role == Qt::EditRole)
        return editCell(col, row, value.toString());
    if (role == Qt::CheckStateRole) {
        const bool want = value.toInt() == Qt::Checked;
        // Being in the wanted state already counts as success, even for a read-only box. Past this
        // line the state differs, so one toggle reaches it.
        if (want == checked(col, row))
            return true;
        return toggleCheckBox(col, row);
    }
    return false;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= cols())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[size_t(section)].caption;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column();
    const int row = index.row() + 1;
    if (isEditable(col, row))
        f |= Qt::ItemIsEditable;
    // A read-only box keeps the enabled and selectable flags but cannot be ticked by the user.
    if (colKind(col) == ColumnKind::CheckBox && !cellReadOnly(col, row))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace platform
