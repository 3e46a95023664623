#pragma once

#include "platform/PlatformExport.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QAbstractButton;
class QScrollBar;
class QTabWidget;
class QWidget;

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// ---- Named controls ----------------------------------------------------------------------------------
// The one way a window creates a control under the name its design gives it (tests and key
// handlers find it by that name): Element<T>(parent, name, constructor arguments before the
// parent). A menu put into a menu bar or menu, or an entry (QAction) put into a menu, is added
// to it; any other parent simply owns the new object:
//   auto* e = Element<QLineEdit>(page, "EdName");
//   auto* l = Element<QLabel>(page, "LabInfo", QStringLiteral("Info"));
//   QMenu* m = Element<QMenu>(menuBar, "Datei1", QStringLiteral("&Datei"));
//   QAction* a = Element<QAction>(m, "Speichere", QStringLiteral("&Speichern"));
//   auto* s = Element<QWidget>(nullptr, "TabSheet1"); // a page a page control takes over later
template <class T, class P, class... A> T* Element(P* parent, const char* name, A&&... args) {
    T* p = nullptr;
    constexpr bool inMenu = std::is_base_of_v<QMenu, P>;
    constexpr bool inMenuBar = inMenu || std::is_base_of_v<QMenuBar, P>;
    if constexpr (std::is_same_v<T, QMenu> && inMenuBar)
        p = parent->addMenu(std::forward<A>(args)...);
    else if constexpr (std::is_same_v<T, QAction> && inMenu)
        p = parent->addAction(std::forward<A>(args)...);
    else
        p = new T(std::forward<A>(args)..., parent);
    p->setObjectName(QLatin1String(name));
    return p;
}
template <class T, class... A> T* Element(std::nullptr_t, const char* name, A&&... args) {
    T* p = new T(std::forward<A>(args)...);
    p->setObjectName(QLatin1String(name));
    return p;
}

// Checks or clears one radio button of a group. Checking clears the others as a click does;
// clearing lifts the group's rule for the moment, so that a loaded row can leave all cleared.
PLATFORM_EXPORT void setRadioChecked(QAbstractButton* button, bool checked);

// ---- Tab pages: a page is a widget added to a QTabWidget ------------------------------------------
// Adds a page that scrolls when the window is lower or narrower than the page needs, instead of
// squeezing its controls over each other. The functions below take the page itself.
PLATFORM_EXPORT void addScrollingPage(QTabWidget* pageControl, QWidget* page, const QString& title);
PLATFORM_EXPORT QTabWidget* pageControlOf(const QWidget* page);
// The page's tab index in its page control, -1 if it is none.
PLATFORM_EXPORT int pageIndex(const QWidget* page);
// Shows or hides the page's tab; the page keeps its place among the pages.
PLATFORM_EXPORT void setTabVisible(QWidget* page, bool visible);
PLATFORM_EXPORT bool isTabVisible(const QWidget* page);
// Makes the page the current page of its page control.
PLATFORM_EXPORT void activatePage(QWidget* page);
PLATFORM_EXPORT bool isActivePage(const QWidget* page);

// ---- Colours -----------------------------------------------------------------------------------------
// The background of a control: the input area of edits, combo boxes and grids, else the control.
PLATFORM_EXPORT void setColor(QWidget* widget, const QColor& color);
PLATFORM_EXPORT QColor color(const QWidget* widget);
// The control takes its parent's background colour again and keeps painting it.
PLATFORM_EXPORT void setParentColor(QWidget* widget);
PLATFORM_EXPORT void setFontColor(QWidget* widget, const QColor& color);
PLATFORM_EXPORT QColor fontColor(const QWidget* widget);

// ---- Texts -------------------------------------------------------------------------------------------
// Gives every label below the root whose text holds a capital with marks above it (Ä, Ö, Ü) the
// room those marks need above the font's ascent: at screen sizes they reach above it, and a label
// at its natural height cuts them off, so that "Öl" reads "Ol". Labels without such a capital
// keep their size. Call it once the window's labels have their texts.
PLATFORM_EXPORT void keepCapitalAccentsWhole(QWidget* root);

// ---- Placement ---------------------------------------------------------------------------------------
// Keeps the widget covering the whole of its parent, above its siblings.
PLATFORM_EXPORT void fillParent(QWidget* widget);

// ---- Keeping the planner's place ---------------------------------------------------------------------
// Disables a control while its own action runs, and enables it again. Qt hands the keyboard focus
// of a control it disables on to the next one, and a scrolling page scrolls to show that one: the
// control keeps the focus instead (none holds it meanwhile) and has it again once enabled.
PLATFORM_EXPORT void disableKeepingFocus(QWidget* control);
PLATFORM_EXPORT void enableKeepingFocus(QWidget* control);

// Where the planner is in a window: the position of every scroll bar below the root and the page
// every page control below it shows. An action that is refused puts them back (restore), so that
// it leaves the window as it was and the planner's next click lands where it was aimed.
class PLATFORM_EXPORT PagePlace {
public:
    explicit PagePlace(QWidget* root);
    void restore() const;

private:
    std::vector<std::pair<QPointer<QTabWidget>, QPointer<QWidget>>> m_pages;
    std::vector<std::pair<QPointer<QScrollBar>, int>> m_scrollBars;
};

// ---- Events ------------------------------------------------------------------------------------------
// Calls the handler whenever the input focus leaves the control for another control of the
// application (not when the control's own list opens or another window becomes active).
PLATFORM_EXPORT void onExit(QWidget* widget, std::function<void()> handler);
// The control's exit check: runs before its exit handlers whenever they would run (leaving it,
// finishFocusedInput); when it returns false the handlers do not run (a refused value).
PLATFORM_EXPORT void setExitCheck(QWidget* widget, std::function<bool()> check);
// Puts the focus back into a control whose value was refused; the control the user went to is
// not left by that (its exit handlers do not run), so two refused fields never toss the focus.
PLATFORM_EXPORT void returnFocus(QWidget* widget);
// Runs the exit check and handlers of the control that holds the window's input focus (or of the
// nearest control around it that has some), as leaving it would. For commands that take no focus
// (menu entries, keys, closing the window): a value still being typed is handled before the
// command acts on the data. False when no control around the focus has exit handlers.
PLATFORM_EXPORT bool finishFocusedInput(QWidget* window);
// Removes the exit handlers of every control below the root (a window being destroyed reports
// no exits).
PLATFORM_EXPORT void removeExitHandlers(QWidget* root);
// True when a released key belongs to a list rather than to the window's key table: any key while
// a list (or menu) is dropped down, and F4, which opens and closes a list, while the input focus
// is in one or on a grid cell edited by one.
PLATFORM_EXPORT bool keyBelongsToList(int key);
// The in-place editor a control is or belongs to: the widget a view shows over one of its cells
// (a delegate's editor, or a control a grid borrowed), or nullptr for a control of a page.
PLATFORM_EXPORT QWidget* inPlaceEditor(QWidget* control);
// Ends an in-place editor as Escape does: its cell keeps the text it had.
PLATFORM_EXPORT void cancelInPlaceEditor(QWidget* editor);
// Calls the handler each time the widget becomes visible (a page brought to the front, or its
// window or outer page shown): the OnShow of a page.
PLATFORM_EXPORT void onShow(QWidget* widget, std::function<void()> handler);

} // namespace platform
