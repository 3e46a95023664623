#pragma once

#include "platform/PlatformExport.h"

#include <QColor>

#include <functional>

class QTabWidget;
class QWidget;

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// ---- Tab pages: a page is a widget added to a QTabWidget ------------------------------------------
PLATFORM_EXPORT QTabWidget* pageControlOf(const QWidget* page);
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
// The control takes its parent's background again.
PLATFORM_EXPORT void setParentColor(QWidget* widget);
PLATFORM_EXPORT void setFontColor(QWidget* widget, const QColor& color);
PLATFORM_EXPORT QColor fontColor(const QWidget* widget);

// ---- Placement ---------------------------------------------------------------------------------------
// Keeps the widget covering the whole of its parent, above its siblings.
PLATFORM_EXPORT void fillParent(QWidget* widget);

// ---- Events ------------------------------------------------------------------------------------------
// Calls the handler whenever the input focus leaves the control for another control of the
// application (not when the control's own list opens or another window becomes active).
PLATFORM_EXPORT void onExit(QWidget* widget, std::function<void()> handler);
// Removes the exit handlers of every control below the root (a window being destroyed reports
// no exits).
PLATFORM_EXPORT void removeExitHandlers(QWidget* root);

// Menus and menu entries under the names the window's design gives them (tests and key handlers
// find them by name).
PLATFORM_EXPORT QMenu* addNamedMenu(QMenuBar* bar, const char* name, const QString& text);
PLATFORM_EXPORT QAction* addNamedAction(QMenu* menu, const char* name, const QString& text);

} // namespace platform
