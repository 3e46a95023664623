#pragma once

#include "editor/volume/Koerperkatalog.h"
#include "editor/volume/Koerperzeile.h"

#include <QString>

#include <optional>
#include <vector>

// Checks of a room's body rows before they are saved, copied, extended or turned into envelope
// surfaces: required measures, dormer geometry, volumes, orientations and the volume total. Each
// check walks the rows from the top and answers the first row that fails with the message to show
// and the cell to put the cursor on; the page shows the box.
// Row numbers are those of the grid: the first body row is 1, and 0 asks for every row.

struct TPruefFehler {
    int iZeile = 0;   // grid row of the failing body (0: the table as a whole)
    int iSpalte = -1; // column to put the cursor on (-1: the cursor stays)
    QString sText;
    QString sTitel;   // caption of the box
    bool operator==(const TPruefFehler&) const = default;
};

// One measure cell: fails when it is required (white) and its number is not above 0. The knee-wall
// height c of roof recesses and staircases (16, 17, 25, 26) and the knee walls d and e of the attic
// (18, 181, 182) pass whatever they hold. iCode counts for the columns of c, d and e only.
bool PruefeAbmessungZelle(int iSpalte, const TKoerperZeile& zeile, const TZellenStatus& status, int iCode);

// Required measures and the dormer geometry (20 … 24) of row iZeile, or of every row for 0.
// The cell states are those the table shows (BerechneZellenStatus); the second form derives them.
std::optional<TPruefFehler> PruefeAbmessungen(const std::vector<TKoerperZeile>& zeilen,
                                              const std::vector<TZellenStatus>& status, int iZeile);
std::optional<TPruefFehler> PruefeAbmessungen(const std::vector<TKoerperZeile>& zeilen, int iZeile);

// Every checked row needs a volume above 0.
std::optional<TPruefFehler> PruefeVolumenZeilen(const std::vector<TKoerperZeile>& zeilen, int iZeile);

// Every body that produces envelope surfaces (code above 10) needs the orientation of side a.
std::optional<TPruefFehler> PruefeHimmelsrichtung(const std::vector<TKoerperZeile>& zeilen);

// The volume total as shown (sVolumenText, 2 decimals) must be at least 0,1 m³ when the table has
// body rows.
std::optional<TPruefFehler> PruefeVolumen(const QString& sVolumenText, bool bHatZeilen);
