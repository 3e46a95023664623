#pragma once

#include <QString>
#include <QStringList>

// Compass directions of body sides: turning a direction, the choice list of the orientation
// column, and the directions shown beside the four sides of a body's sketch.
// Directions are "N", "O" (east), "S", "W" and the four diagonals.

// The eight directions in the order of the orientation column's choice list.
const QStringList& Himmelsrichtungen();

// Turns a direction: iModus 1 by +90° (clockwise, N → O), 3 by −90°, 2 and 4 not at all, any
// other mode gives the empty text; a text that is none of the eight directions gives the empty
// text under 1 and 3 and itself under 2 and 4. iAuswahl 2 then replaces the result by the
// opposite of a known direction (N ↔ S, NO ↔ SW), whatever the mode.
QString DreheHimmelsrichtung(const QString& sRichtung, int iModus, int iAuswahl);

// The side of a body a generated surface faces, relative to side a.
enum class TSeite { Keine, A, APlus90, AMinus90, Gegenueber };
// Its direction for side a facing sRichtungA (Keine: the empty text).
QString RichtungDerSeite(TSeite seite, const QString& sRichtungA);

// The directions shown at the top, left, bottom and right of the detail sketch of a body, and
// which of the four are shown.
struct TSeitenRichtungen {
    QString sOben, sLinks, sUnten, sRechts;
    bool bOben = false, bLinks = false, bUnten = false, bRechts = false;
    bool operator==(const TSeitenRichtungen&) const = default;
};
// For the body code text sKoerper (compared as text) with side a facing sRichtungA.
TSeitenRichtungen SeitenRichtungen(const QString& sKoerper, const QString& sRichtungA);
