#include "platform/ui/Grid.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/GridExport.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimerEvent>

#include <algorithm>
#include <utility>
#include <QToolTip>

namespace platform {

// Paints pictures and centred check boxes, toggles boxes, and runs the key hook of the grid's own
// text editor.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        const QVariant pic = index.data(GridModel::PictureRole);
        if (!pic.isNull()) {
            p->fillRect(opt.rect, opt.backgroundBrush);
            p->drawImage(opt.rect, pic.value<QImage>());
            opt.backgroundBrush = Qt::NoBrush;
        }
        const bool box = m_grid->cells().colKind(index.column()) == ColumnKind::CheckBox;
        if (box)
            opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        if (box) {
            QStyleOptionViewItem b = opt;
            const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, w);
            const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, w);
            b.rect = QRect(opt.rect.center().x() - iw / 2, opt.rect.center().y() - ih / 2, iw, ih);
            b.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
            b.state |=
                index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
            if (!(index.flags() & Qt::ItemIsUserCheckable))
                b.state &= ~QStyle::State_Enabled;
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &b, p, w);
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        return e;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        GridModel& m = m_grid->cells();
        if (m.colKind(index.column()) != ColumnKind::CheckBox)
            return false;
        if (m_grid->editTriggers() == QAbstractItemView::NoEditTriggers)
            return event->type() == QEvent::MouseButtonDblClick;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton || !option.rect.contains(me->position().toPoint()))
                return false;
            m.toggleCheckBox(index.column(), index.row() + 1);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
            m.toggleCheckBox(index.column(), index.row() + 1);
            return true;
        }
        default:
            return false;
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress && m_grid->m_keyPress && !m_injecting) {
            auto* ke = static_cast<QKeyEvent*>(event);
            QChar ch;
            if (ke->key() == Qt::Key_Backspace)
                ch = QChar(8);
            else if (!ke->text().isEmpty() && ke->text().at(0).isPrint() &&
                     !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                ch = ke->text().at(0);
            if (!ch.isNull()) {
                const QChar typed = ch;
                const QModelIndex i = m_grid->currentIndex();
                m_grid->m_keyPress(i.column(), i.row() + 1, ch);
                if (ch != typed) {
                    if (ch.isNull())
                        return true;
                    if (ch == QChar(13)) {
                        emit commitData(editor);
                        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                        return true;
                    }
                    m_injecting = true;
                    QKeyEvent replaced(QEvent::KeyPress,
                                       ch == QChar(8) ? int(Qt::Key_Backspace) : int(Qt::Key_unknown),
                                       Qt::NoModifier, QString(ch));
                    QCoreApplication::sendEvent(editor, &replaced);
                    m_injecting = false;
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Grid* m_grid;
    bool m_injecting = false;
};

namespace {

// Events of the grid are the user's: code that moves the current cell raises none.
class Counter {
public:
    explicit Counter(int& n) : m_n(n) { ++m_n; }
    ~Counter() { --m_n; }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

private:
    int& m_n;
};

// The hold of informing boxes a commit of the grid's own editor takes, an object of that editor:
// it ends when the grid closes the editor, or, should the view drop the editor without closing it
// (its row removed), as the editor goes, the boxes then coming with the next round of events.
class EditorHold : public QObject {
public:
    explicit EditorHold(QWidget* editor) : QObject(editor) {}
    ~EditorHold() override { m_held.releaseLater(); }
    // Shows what was held, now.
    void release() { m_held.release(); }

private:
    HeldMessages m_held;
};

} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this)) {
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(true);
    setMouseTracking(true);
    connect(m_model, &GridModel::columnLayoutChanged, this, &Grid::syncColumns);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &Grid::syncColumns);
    connect(m_model, &GridModel::cellEdited, this, &Grid::cellChanged);
    connect(m_model, &GridModel::checkBoxChanged, this, &Grid::checkBoxChanged);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                if (m_control && m_controlIndex.row() >= first && m_controlIndex.row() <= last)
                    closeControl(false);
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // The user dragged a column border: the model keeps the width.
        if (!m_syncing && size > 0 && !(m_control && m_controlIndex.column() == col))
            m_model->setColWidth(col, size);
    });
}

Grid::~Grid() {
    closeControl(false);
}

void Grid::setDefaultRowHeight(int height) {
    verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
}

int Grid::defaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

int Grid::contentWidth(int col, int firstRow, int lastRow) const {
    constexpr int margin = 8; // both sides together
    int width = 0;
    for (int r = std::max(0, firstRow); r <= lastRow && r < rows(); ++r) {
        QFont f = font();
        if (const int points = cellFontSize(col, r); points > 0)
            f.setPointSize(points);
        f.setBold(cellBold(col, r));
        const QFontMetrics fm(f);
        for (const QString& line : cell(col, r).split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line) + margin);
    }
    return width;
}

void Grid::setGridRowHeight(int row, int height) {
    if (row >= 1 && row < rows())
        setRowHeight(row - 1, height);
}

int Grid::gridRowHeight(int row) const {
    return row >= 1 && row < rows() ? rowHeight(row - 1) : horizontalHeader()->height();
}

void Grid::syncColumns() {
    m_syncing = true;
    for (int c = 0; c < m_model->cols(); ++c) {
        const bool visible = m_model->colVisible(c);
        if (isColumnHidden(c) == visible)
            setColumnHidden(c, !visible);
        if (!visible)
            continue;
        // An open editor changes no width: what the user aims at next stays where it was seen.
        const int w = m_model->colWidth(c);
        if (columnWidth(c) != w)
            setColumnWidth(c, w);
    }
    m_syncing = false;
}

// ---- Current cell -----------------------------------------------------------------------------------

int Grid::currentGridRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int Grid::currentGridCol() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void Grid::selectCell(int col, int row) {
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    const int saved = m_userAction;
    m_userAction = 0;
    const QModelIndex i = m_model->index(row - 1, col);
    setCurrentIndex(i);
    if (isVisible())
        scrollTo(i);
    m_userAction = saved;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (m_control)
        closeControl(true);
    m_userCell = m_userAction > 0 ? QPersistentModelIndex(current) : QPersistentModelIndex();
    // The base class commits the grid's own editor of the cell being left.
    QTableView::currentChanged(current, previous);
    if (m_userAction > 0 && previous.isValid() && previous != current)
        emit cellExit(previous.column(), previous.row() + 1);
}

// ---- User actions -----------------------------------------------------------------------------------

void Grid::mousePressEvent(QMouseEvent* event) {
    {
        Counter user(m_userAction);
        QTableView::mousePressEvent(event);
    }
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit cellClicked();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    m_clickEdit.stop();
    {
        Counter user(m_userAction);
        QTableView::mouseDoubleClickEvent(event);
    }
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit cellDoubleClicked();
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QTableView::mouseMoveEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex cur = currentIndex();
    if (state() != EditingState && cur.isValid()) {
        const int col = cur.column();
        const int row = cur.row() + 1;
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            m_model->editCell(col, row, QString());
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
            copyToClipboard(event->matches(QKeySequence::Cut));
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            if (const QClipboard* cb = QApplication::clipboard())
                m_model->paste(col, row, cb->text());
            event->accept();
            return;
        }
        // F4 and Alt+Down on a list cell open its editor with the list dropped down (in the open
        // editor the list takes them itself); elsewhere Alt+Down moves on as Down does, and F4 is
        // the window's.
        const bool listKey = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
                             (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
        if (listKey && !m_control && openList(cur)) {
            event->accept();
            return;
        }
    }
    {
        Counter user(m_userAction);
        QTableView::keyPressEvent(event);
    }
    if (currentIndex() != cur && currentIndex().isValid())
        emit cellClicked();
}

void Grid::copyToClipboard(bool cut) {
    const QModelIndex cur = currentIndex();
    QClipboard* cb = QApplication::clipboard();
    if (!cur.isValid() || !cb)
        return;
    cb->setText(m_model->cell(cur.column(), cur.row() + 1));
    if (cut)
        m_model->editCell(cur.column(), cur.row() + 1, QString());
}

QString Grid::toolTipAt(int col, int row) const {
    if (!m_cutCellTips || col < 0 || col >= cols() || row < 1 || row >= rows() || cell(col, row).isEmpty())
        return m_hint;
    QFont f = font();
    if (const int points = cellFontSize(col, row); points > 0)
        f.setPointSize(points);
    f.setBold(cellBold(col, row));
    const int lines = int(cell(col, row).count(QLatin1Char('\n'))) + 1;
    const bool cut = contentWidth(col, row, row) > columnWidth(col) ||
                     lines * QFontMetrics(f).lineSpacing() > rowHeight(row - 1);
    return cut ? cell(col, row) : m_hint;
}

bool Grid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(he->pos());
        const QString tip = index.isValid() ? toolTipAt(index.column(), index.row() + 1) : m_hint;
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), tip, viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

// ---- Editors ----------------------------------------------------------------------------------------

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid())
        return false;
    if (m_control && m_controlIndex == index)
        return true;
    const int col = index.column();
    const int row = index.row() + 1;
    if (trigger == SelectedClicked) {
        // A click on the current cell opens its editor unless a double click follows; unlike the
        // base class, typing in the meantime still opens the editor at once. The first click on a
        // cell that code made current (a check pointing at it) only makes it the user's, so that
        // the same two clicks open the same editor whatever happened before.
        const bool userCell = m_userCell == index;
        m_userCell = index;
        if (!userCell || !(editTriggers() & SelectedClicked) || !m_model->isEditable(col, row))
            return QTableView::edit(index, NoEditTriggers, event);
        m_clickEditIndex = index;
        m_clickEdit.start(QApplication::doubleClickInterval(), this);
        return true;
    }
    if (trigger != NoEditTriggers)
        m_clickEdit.stop();
    // Boxes toggle through the delegate.
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (opens && m_editControl && m_model->isEditable(col, row)) {
        if (QWidget* control = m_editControl(col, row)) {
            // Only a typed character goes on into the control; F2 or a click just opens it, a
            // double click on a list drops its list down as well.
            openControl(control, index, trigger == AnyKeyPressed ? event : nullptr);
            if (auto* cb = qobject_cast<QComboBox*>(control); cb && trigger == DoubleClicked)
                cb->showPopup();
            return true;
        }
    }
    if (opens && !m_model->isEditable(col, row) && m_model->colKind(col) != ColumnKind::CheckBox)
        return false;
    return QTableView::edit(index, trigger, event);
}

QComboBox* Grid::listOf(int col, int row) const {
    if (!m_editControl || !m_model->isEditable(col, row) || editTriggers() == NoEditTriggers)
        return nullptr;
    return qobject_cast<QComboBox*>(m_editControl(col, row));
}

bool Grid::hasList(int col, int row) const {
    // The open editor answers for its cell without asking the form again.
    if (m_control && m_controlIndex == m_model->index(row - 1, col))
        return qobject_cast<const QComboBox*>(m_control.data()) != nullptr;
    return listOf(col, row) != nullptr;
}

bool Grid::openList(const QModelIndex& index) {
    QComboBox* cb = listOf(index.column(), index.row() + 1);
    if (!cb)
        return false;
    m_clickEdit.stop();
    openControl(cb, index, nullptr);
    cb->showPopup();
    return true;
}

bool Grid::insideControl(const QWidget* widget) const {
    // Across windows: a list drops down in a window of its own whose parent is the control.
    for (; widget; widget = widget->parentWidget())
        if (widget == m_control)
            return true;
    return false;
}

void Grid::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_clickEdit.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    m_clickEdit.stop();
    // A list opens with its list dropped down, as by a double click.
    if (m_clickEditIndex.isValid() && m_clickEditIndex == currentIndex() && !isEditing() &&
        !openList(m_clickEditIndex))
        edit(m_clickEditIndex, AllEditTriggers, nullptr);
}

void Grid::openControl(QWidget* control, const QModelIndex& index, QEvent* event) {
    if (m_control)
        closeControl(true);
    if (state() == EditingState)
        commitEditor();
    const int col = index.column();
    const int row = index.row() + 1;
    m_control = control;
    m_controlIndex = index;
    m_controlParent = control->parentWidget();
    m_controlGeometry = control->geometry();
    m_controlWasVisible = !control->isHidden();

    const QString text = m_model->cell(col, row);
    {
        // Presetting the control is no change of the user's.
        const QSignalBlocker block(control);
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            if (cb->isEditable())
                cb->setEditText(text);
            else
                cb->setCurrentIndex(cb->findText(text));
        } else if (auto* le = qobject_cast<QLineEdit*>(control)) {
            le->setText(text);
            le->selectAll();
        }
    }
    control->setParent(viewport());
    placeControl();
    control->show();
    control->raise();
    control->setFocus(Qt::OtherFocusReason);
    control->installEventFilter(this);
    if (auto* cb = qobject_cast<QComboBox*>(control)) {
        if (cb->lineEdit())
            cb->lineEdit()->installEventFilter(this);
        // The editor is as narrow as its column; its list shows the entries whole.
        m_listMinimumWidth = cb->view()->minimumWidth();
        const int entries = cb->view()->sizeHintForColumn(0) + 2 * cb->view()->frameWidth() +
                            (cb->count() > cb->maxVisibleItems()
                                 ? cb->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cb)
                                 : 0);
        cb->view()->setMinimumWidth(std::max(m_listMinimumWidth, entries));
        // A choice from the list reaches the cell at once; the editor stays open.
        connect(cb, &QComboBox::activated, this, [this, cb] {
            if (m_control == cb && m_controlIndex.isValid())
                m_model->editCell(m_controlIndex.column(), m_controlIndex.row() + 1, cb->currentText());
        });
    }
    if (event && event->type() == QEvent::KeyPress) {
        auto* target = qobject_cast<QComboBox*>(control) && qobject_cast<QComboBox*>(control)->lineEdit()
                           ? static_cast<QWidget*>(qobject_cast<QComboBox*>(control)->lineEdit())
                           : control;
        QCoreApplication::sendEvent(target, event);
    }
}

void Grid::placeControl() {
    if (!m_control || !m_controlIndex.isValid())
        return;
    QRect r = visualRect(m_controlIndex);
    r.setHeight(std::max(r.height(), m_control->minimumSizeHint().height()));
    m_control->setGeometry(r);
}

// Columns fitted anew or rows moved while an editor is open: the control stays on its cell.
void Grid::updateEditorGeometries() {
    QTableView::updateEditorGeometries();
    placeControl();
}

void Grid::closeControl(bool commit) {
    if (!m_control || m_closing)
        return;
    // The boxes of the cell's check and of the control's exit come once it is back on its form.
    HeldMessages held;
    m_closing = true;
    const QPointer<QWidget> control = m_control;
    const QPersistentModelIndex index = m_controlIndex;
    m_control = nullptr;
    m_controlIndex = QPersistentModelIndex();
    control->removeEventFilter(this);
    auto* cb = qobject_cast<QComboBox*>(control.data());
    if (cb) {
        disconnect(cb, &QComboBox::activated, this, nullptr);
        if (cb->lineEdit())
            cb->lineEdit()->removeEventFilter(this);
        cb->view()->setMinimumWidth(m_listMinimumWidth);
    }
    // A list that holds no entry of the cell's text ("bitte wählen") and was given no choice
    // leaves the cell as it was.
    const bool unchosen = cb && !cb->isEditable() && cb->currentIndex() < 0;
    if (commit && !unchosen && index.isValid()) {
        QString text;
        if (cb)
            text = cb->currentText();
        else if (auto* le = qobject_cast<QLineEdit*>(control.data()))
            text = le->text();
        else
            text = control->property("text").toString();
        m_model->editCell(index.column(), index.row() + 1, text);
    }
    // The focus goes back to the grid before the control hides: hiding a focused child would
    // make the view move on to the next cell. The control's exit handlers run here.
    const bool hadFocus = control->hasFocus() || (cb && cb->lineEdit() && cb->lineEdit()->hasFocus());
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    if (!control) {
        m_closing = false;
        return;
    }
    control->hide();
    // Back to its form; a control whose form is gone stays with the grid and goes with it.
    if (m_controlParent) {
        control->setParent(m_controlParent.data());
        control->setGeometry(m_controlGeometry);
        if (m_controlWasVisible)
            control->show();
    }
    m_closing = false;
}

void Grid::commitData(QWidget* editor) {
    // A check's box waits until the editor is closed: open over it, the box would take its
    // focus, and the view would close and destroy the editor under the check. The hold is the
    // commit's own: events running meanwhile (a box that asks) do not end it.
    if (!m_hold && editor)
        m_hold = new EditorHold(editor);
    QTableView::commitData(editor);
}

void Grid::endHold() {
    // Taken off first: a box shown here runs events, and may see another commit or the editor go.
    const QPointer<QObject> hold = std::exchange(m_hold, nullptr);
    if (hold)
        static_cast<EditorHold*>(hold.data())->release();
    delete hold.data();
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // A borrowed control is ended as the grid ends it (cancelInPlaceEditor asks this slot).
    if (m_control && editor == m_control) {
        closeControl(hint != QAbstractItemDelegate::RevertModelCache);
        return;
    }
    // Tab in the grid's own editor moves on like a key of the user's.
    const QModelIndex before = currentIndex();
    {
        Counter user(m_userAction);
        QTableView::closeEditor(editor, hint);
    }
    endHold();
    if (currentIndex() != before && currentIndex().isValid())
        emit cellClicked();
}

void Grid::commitEditor() {
    if (m_control) {
        closeControl(true);
        return;
    }
    if (state() != EditingState)
        return;
    QWidget* editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    if (editor) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        endHold();
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (m_control && (watched == m_control || m_control->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            switch (ke->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                closeControl(true);
                return true;
            case Qt::Key_Escape:
                closeControl(false);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: {
                closeControl(true);
                Counter user(m_userAction);
                const QModelIndex before = currentIndex();
                const QModelIndex next =
                    moveCursor(ke->key() == Qt::Key_Tab ? MoveNext : MovePrevious, ke->modifiers());
                if (next.isValid() && next != before) {
                    setCurrentIndex(next);
                    emit cellClicked();
                }
                return true;
            }
            default:
                break;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The control's own list (a window of its own that takes the focus as it opens), or
            // focus moving inside the control, is no leaving.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                !insideControl(QApplication::focusWidget()))
                closeControl(true);
        }
    }
    return QTableView::eventFilter(watched, event);
}

// ---- Print and export -------------------------------------------------------------------------------

bool Grid::print(const GridPrintOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(options.orientation);
    QPrintDialog dialog(&printer, this);
    if (execModal(dialog) != QDialog::Accepted)
        return false;
    printTo(printer, options);
    return true;
}

void Grid::printTo(QPrinter& printer, const GridPrintOptions& options) const {
    GridPrintOptions o = options;
    o.font = font();
    printGrid(*m_model, printer, o);
}

bool Grid::writePdf(const QString& path, const GridPrintOptions& options) const {
    GridPrintOptions o = options;
    o.font = font();
    return writeGridPdf(*m_model, path, o);
}

QImage Grid::renderImage(const GridPrintOptions& options) const {
    GridPrintOptions o = options;
    o.font = font();
    o.rowHeight = defaultRowHeight();
    return renderGridImage(*m_model, o);
}

bool Grid::exportToSpreadsheet(bool allColumns, const QString& suggestedName) {
    commitEditor();
    QFileDialog dialog(this, QStringLiteral("Tabelle exportieren"), suggestedName,
                       QStringLiteral("Excel-Arbeitsmappe (*.xlsx);;CSV-Datei (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString path = dialog.selectedFiles().constFirst();
    const bool csv =
        path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
        (QFileInfo(path).suffix().isEmpty() && dialog.selectedNameFilter().contains(QLatin1String("csv")));
    if (QFileInfo(path).suffix().isEmpty())
        path += csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    GridExportOptions o;
    o.allColumns = allColumns;
    QString error;
    const bool ok =
        csv ? exportGridCsv(*m_model, path, o, &error) : exportGridXlsx(*m_model, path, o, &error);
    if (!ok) {
        showMessage(error, QStringLiteral("Fehler"));
        return false;
    }
    openDocument(path);
    return true;
}

} // namespace platform
