#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace platform {
class Grid;
}

// The button bar of a grid of rows: "einfügen", "kopieren", "löschen", "hoch", "runter",
// "übernehm." (insert, copy, delete, move up, move down, take the edits over), in that order.
// Each page keeps the buttons in its own members and names them by design.
using TZeilenknopfMitglieder = std::array<std::reference_wrapper<QPushButton*>, 6>;
using TZeilenknopfNamen = std::array<const char*, 6>;

// What differs between the pages' bars.
struct TLeistenArt {
    // The insert and copy buttons hint at their keys ("F8", "F10").
    bool bTastenHinweise = false;
    // Enter belongs to the page's fields: it never presses one of the bar's buttons.
    bool bOhneEnter = false;
};

// Creates the six buttons under pEltern into the members, with the names, and adds them to pLeiste
// in their order; each is at least as wide as its caption. Returns them in that order.
QList<QPushButton*> BaueZeilenknoepfe(QWidget* pEltern, QBoxLayout* pLeiste,
                                      const TZeilenknopfMitglieder& knoepfe, const TZeilenknopfNamen& namen,
                                      const TLeistenArt& art = {});

// A further button of such a bar, made as the bar's own are.
QPushButton* Leistenknopf(QWidget* pEltern, QBoxLayout* pLeiste, const char* sName, const QString& sText,
                          const TLeistenArt& art = {}, const QString& sHinweis = {});

// "hoch" (iSchritt -1) and "runter" (+1) of a grid of rows: the chosen row, by its place in the grid
// whichever of its cells is current, changes places with its neighbour; the current cell goes
// with it, and the rows are numbered afresh in column iNrSpalte ("001", "002", ...), so that the
// order stored by LfdNr is the order shown, whatever numbers the rows held before (empty ones, or
// equal ones from a table written elsewhere). False when nothing moves (no row chosen, the first
// row up, the last row down): the page then has nothing to store.
bool VerschiebeZeile(platform::Grid& grid, int iNrSpalte, int iSchritt);

// VerschiebeZeile in a grid whose moves are stored at once, by `speichere` (true when stored). A
// store that failed (a read-only database, another program's lock, a full disk) moves the row back
// and gives the rows the numbers they showed, so that the grid shows the order its table holds
// rather than one nothing holds; the store's boxes come after. True when the row moved and was
// stored.
bool VerschiebeUndSpeichere(platform::Grid& grid, int iNrSpalte, int iSchritt,
                            const std::function<bool()>& speichere);

// The rows from iAb to the last numbered by their place in column iNrSpalte ("001", "002", ...).
void SetzeLaufnummern(platform::Grid& grid, int iNrSpalte, int iAb = 1);
