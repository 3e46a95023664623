/*
 * Helper functions for plain Qt widgets: tab pages, colours, focus, in-place editors and exit or
 * show handlers. State kept for one widget hangs on that widget, as a child event filter or a
 * dynamic property, and goes when the widget goes. Focus loss reaches ExitWatcher::fire through
 * its event filter, finishFocusedInput calls it directly, and returnFocus suspends it through a
 * shared flag. The tab functions take the page itself, whether or not a scroll area wraps it.
 */
#include "platform/ui/Widgets.h"

#include "platform/ui/Grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// setColor and color must pick the same role, or one would not read what the other wrote.
QPalette::ColorRole backgroundRole(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return QPalette::Base;
    return QPalette::Window;
}

QPalette::ColorRole foregroundRole(const QWidget* w) {
    return backgroundRole(w) == QPalette::Base ? QPalette::Text : QPalette::WindowText;
}

// Keeps a widget as large as its parent and on top of its siblings. It is a child of the widget
// but filters the parent's events, and returns false so that the parent still handles them.
class ParentFiller : public QObject {
public:
    explicit ParentFiller(QWidget* w) : QObject(w), m_widget(w) { setObjectName(name()); }
    static QString name() { return QStringLiteral("qor_parentFiller"); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_widget->parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
            fit();
        return false;
    }
    void fit() {
        if (QWidget* p = m_widget->parentWidget()) {
            m_widget->setGeometry(p->rect());
            m_widget->raise();
        }
    }

private:
    QWidget* m_widget;
};

// The exit handlers of one control, and the check that runs before them. Handlers run in the
// order a filter per handler would run them (the last added first).
class ExitWatcher : public QObject {
public:
    explicit ExitWatcher(QWidget* w) : QObject(w) { setObjectName(name()); }
    static QString name() { return QStringLiteral("qor_exitWatcher"); }
    // Found by name because the class has no Q_OBJECT for findChild to search by type; the name
    // must stay unique for the static_cast to hold.
    static ExitWatcher* of(QWidget* w, bool create) {
        auto* x = static_cast<ExitWatcher*>(w->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
        if (!x && create) {
            x = new ExitWatcher(w);
            w->installEventFilter(x);
        }
        return x;
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // A popup opening or another window becoming active takes the focus only for a time,
            // so neither counts as leaving.
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason)
                fire();
        }
        return false;
    }
    void fire() {
        // The focus going back to a refused field is no leaving of the control that had it.
        if (s_returningFocus)
            return;
        if (m_check && !m_check())
            return;
        // Handlers added as A, B run as B, A. A handler must not add one to the same control or
        // delete the control: the loop still walks this object's vector.
        for (auto i = m_handlers.rbegin(); i != m_handlers.rend(); ++i)
            if (*i)
                (*i)();
    }
    bool hasHandlers() const { return !m_handlers.empty(); }
    void add(std::function<void()> handler) { m_handlers.push_back(std::move(handler)); }
    void setCheck(std::function<bool()> check) { m_check = std::move(check); }

    // Static because the control losing the focus, whose watcher would fire, is another one than
    // the control given to returnFocus.
    static inline bool s_returningFocus = false;

private:
    std::vector<std::function<void()>> m_handlers;
    std::function<bool()> m_check;
};

// Runs its handler at each Show event, not just the first, and before the widget itself handles
// the event.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* w, std::function<void()> handler) : QObject(w), m_handler(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && m_handler)
            m_handler();
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

namespace {

// The widget the page control holds for a page: the page itself, or the scroll area around it.
QWidget* tabWidgetOf(const QWidget* page) {
    if (!page)
        return nullptr;
    QWidget* w = const_cast<QWidget*>(page);
    // A scroll area puts its widget into a viewport, so the area is the page's grandparent.
    if (auto* area =
            qobject_cast<QScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        area && area->widget() == w)
        w = area;
    // QTabWidget keeps its pages in a QStackedWidget; a widget with another parent gives null, and
    // the tab functions below then do nothing or return null, -1 or false.
    return qobject_cast<QStackedWidget*>(w->parentWidget()) ? w : nullptr;
}

} // namespace

QTabWidget* pageControlOf(const QWidget* page) {
    const QWidget* w = tabWidgetOf(page);
    return w ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr;
}

int pageIndex(const QWidget* page) {
    QTabWidget* pc = pageControlOf(page);
    return pc ? pc->indexOf(tabWidgetOf(page)) : -1;
}

void addScrollingPage(QTabWidget* pageControl, QWidget* page, const QString& title) {
    auto* area = new QScrollArea(pageControl);
    // The page must have its name before the call: "Page1" gives "Page1Rollbereich".
    area->setObjectName(page->objectName() + QStringLiteral("Rollbereich"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    pageControl->addTab(area, title);
}

namespace {

const char* const kFocusKept = "platformFocusKept";

} // namespace

// Disabling a focused widget would make Qt move the focus to the next one; clearing it first
// prevents that, and the mark tells enableKeepingFocus to bring it back. clearFocus still sends a
// FocusOut, so the control's exit handlers run.
void disableKeepingFocus(QWidget* control) {
    if (control->hasFocus()) {
        control->setProperty(kFocusKept, true);
        control->clearFocus();
    }
    control->setEnabled(false);
}

// Enabling comes first, as a disabled widget takes no focus. Removing the mark keeps a later call
// from pulling the focus back again.
void enableKeepingFocus(QWidget* control) {
    control->setEnabled(true);
    if (control->property(kFocusKept).toBool()) {
        control->setProperty(kFocusKept, QVariant());
        control->setFocus(Qt::OtherFocusReason);
    }
}

PagePlace::PagePlace(QWidget* root) {
    for (QTabWidget* t : root->findChildren<QTabWidget*>())
        m_pages.emplace_back(t, t->currentWidget());
    for (QScrollBar* b : root->findChildren<QScrollBar*>())
        m_scrollBars.emplace_back(b, b->value());
}

// Pages first, then layouts, then scroll bars: setValue cuts to the current range, so 400 set
// while the maximum is still 150 would stay 150. A page that has left its tab widget is skipped.
void PagePlace::restore() const {
    for (const auto& [pages, page] : m_pages)
        if (pages && page && pages->indexOf(page) >= 0)
            pages->setCurrentWidget(page);
    // The ranges follow the layouts, which settle on posted events: a value set before would be cut
    // to the range a page had while the action hid part of it.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const auto& [bar, value] : m_scrollBars)
        if (bar)
            bar->setValue(value);
}

void setTabVisible(QWidget* page, bool visible) {
    if (QTabWidget* pc = pageControlOf(page))
        pc->setTabVisible(pageIndex(page), visible);
}

bool isTabVisible(const QWidget* page) {
    QTabWidget* pc = pageControlOf(page);
    return pc && pc->isTabVisible(pageIndex(page));
}

void activatePage(QWidget* page) {
    if (QTabWidget* pc = pageControlOf(page))
        pc->setCurrentWidget(tabWidgetOf(page));
}

bool isActivePage(const QWidget* page) {
    QTabWidget* pc = pageControlOf(page);
    return pc && pc->currentWidget() == tabWidgetOf(page);
}

void setColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(backgroundRole(widget), color);
    widget->setPalette(p);
    // A plain widget does not paint its Window colour unless it fills its background; the Base
    // widgets paint theirs.
    if (backgroundRole(widget) == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QColor color(const QWidget* widget) {
    return widget->palette().color(backgroundRole(widget));
}

void setParentColor(QWidget* widget) {
    // The palette falls back to the parent's; the control still paints it, so a panel lying over
    // other controls keeps covering them.
    widget->setPalette(QPalette());
    widget->setAutoFillBackground(true);
}

void setFontColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(foregroundRole(widget), color);
    // Buttons draw their caption with ButtonText, so they need the colour in that role as well.
    if (foregroundRole(widget) == QPalette::WindowText)
        p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

QColor fontColor(const QWidget* widget) {
    return widget->palette().color(foregroundRole(widget));
}

void keepCapitalAccentsWhole(QWidget* root) {
    for (QLabel* l : root->findChildren<QLabel*>()) {
        const QString text = l->text();
        // A canonical decomposition marks letters such as Ä, which is A plus a diaeresis.
        const bool accented = std::any_of(text.begin(), text.end(), [](QChar c) {
            return c.isUpper() && c.decompositionTag() == QChar::Canonical;
        });
        if (!accented || l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            continue;
        const QFontMetrics fm(l->font());
        // top() is negative above the baseline: with -14 and an ascent of 12, need is 2, and
        // margins below 2 become 2. Text that fits gives 0 or less, and a second call adds no
        // more.
        const int need = -fm.tightBoundingRect(text).top() - fm.ascent();
        // As much below as above, so that the text stays on the line of its neighbours' texts.
        const QMargins m = l->contentsMargins();
        if (need > m.top() || need > m.bottom())
            l->setContentsMargins(m.left(), std::max(need, m.top()), m.right(), std::max(need, m.bottom()));
    }
}

void fillParent(QWidget* widget) {
    auto* filler = static_cast<ParentFiller*>(
        widget->findChild<QObject*>(ParentFiller::name(), Qt::FindDirectChildrenOnly));
    // The filter goes onto the parent the widget has at the first call, so the widget must be in
    // its parent by then; later calls only fit it again.
    if (!filler) {
        filler = new ParentFiller(widget);
        if (QWidget* p = widget->parentWidget())
            p->installEventFilter(filler);
    }
    filler->fit();
}

void onExit(QWidget* widget, std::function<void()> handler) {
    ExitWatcher::of(widget, true)->add(std::move(handler));
}

void onShow(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new ShowWatcher(widget, std::move(handler)));
}

// One check per control: a second call replaces the first, unlike onExit, which collects.
void setExitCheck(QWidget* widget, std::function<bool()> check) {
    ExitWatcher::of(widget, true)->setCheck(std::move(check));
}

void returnFocus(QWidget* widget) {
    // The former value is put back, not false, so that a nested call leaves the outer one's
    // suspension on.
    const bool before = ExitWatcher::s_returningFocus;
    ExitWatcher::s_returningFocus = true;
    widget->setFocus(Qt::OtherFocusReason);
    ExitWatcher::s_returningFocus = before;
}

bool keyBelongsToList(int key) {
    if (QApplication::activePopupWidget())
        return true;
    if (key != Qt::Key_F4)
        return false;
    // The focus may lie in an inner part, such as the line edit of a combo box, so the parents are
    // searched too.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w))
            return true;
        // A grid's list cell opens its list by F4 before an editor is open.
        if (const auto* grid = qobject_cast<const Grid*>(w))
            return grid->hasList(grid->currentGridCol(), grid->currentGridRow());
    }
    return false;
}

// Climbs to the widget that lies directly in an item view's viewport: for the line edit inside a
// combo box used as cell editor, that is the combo box. Null when no view encloses the control.
QWidget* inPlaceEditor(QWidget* control) {
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
        const auto* view = qobject_cast<const QAbstractItemView*>(w->parentWidget()->parentWidget());
        if (view && w->parentWidget() == view->viewport())
            return w;
    }
    return nullptr;
}

// closeEditor is a protected slot, hence the call by name. Nothing is committed before it, so the
// typed text is dropped.
void cancelInPlaceEditor(QWidget* editor) {
    QWidget* viewport = editor ? editor->parentWidget() : nullptr;
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    if (!view)
        return;
    // The view's own slot, as its delegate calls it for Escape (a grid ends a borrowed control there).
    QMetaObject::invokeMethod(
        view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
}

// Fires the nearest exit watcher at or above the focused widget without moving the focus. True
// means a watcher was found, even if its check refused and no handler ran.
bool finishFocusedInput(QWidget* window) {
    for (QWidget* w = window ? window->focusWidget() : nullptr; w && w != window; w = w->parentWidget()) {
        if (ExitWatcher* x = ExitWatcher::of(w, false)) {
            x->fire();
            return true;
        }
    }
    return false;
}

// The list is complete before the first delete, since deleting changes the children being
// searched. It includes root's own watcher, and each control's check goes with its handlers.
void removeExitHandlers(QWidget* root) {
    const QList<QObject*> watchers = root->findChildren<QObject*>(ExitWatcher::name());
    for (QObject* w : watchers)
        delete w;
}

void setRadioChecked(QAbstractButton* button, bool checked) {
    if (checked) {
        button->setChecked(true);
        return;
    }
    // A checked auto-exclusive button refuses setChecked(false), so the property is off for that
    // moment. Afterwards the group can be without a checked button.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

} // namespace platform
