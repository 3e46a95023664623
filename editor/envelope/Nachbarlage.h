#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the re-use window ("Bauteile des aktuellen Projekts erneut verwenden...") stands beside
// the envelope editor. Screen coordinates; window rectangles include their frames.
struct TNachbarLage {
    QRect bildschirm; // the part of the screen windows may cover
    QRect editor;     // the editor window
    int iGitterOben = 0;  // top of the surface grid
    QRect zeile;      // the grid's current row (empty when none is shown)
    QRect fuss;       // the editor's foot under the grid: comment, the room's totals, mode and buttons
};

// The re-use window's rectangle for its wanted size: where it stood last (the planner's place)
// while that keeps it on the screen and off the current row and the editor's foot; else beside
// the editor, 100 pixels below its top, right and then left of it, where the screen has room;
// else at the editor's right edge over the grid, below the current row where it fits (down to
// the foot), else above it (up to the grid's top), made lower when neither side holds it.
QRect LageDesNachbarn(const TNachbarLage& lage, QSize groesse, std::optional<QPoint> zuletzt);

// True when the window at r covers the current row or the editor's foot, or leaves the screen.
bool NachbarStoert(const TNachbarLage& lage, const QRect& r);
