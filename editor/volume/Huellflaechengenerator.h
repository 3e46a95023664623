#pragma once

#include "common/TIoDataQor.h"
#include "editor/volume/Koerperzeile.h"

#include <QString>

#include <array>
#include <vector>

// The envelope surfaces of a body: walls, floors, ceilings, roofs, dormer faces and a window
// placeholder, each with its component code (KZ), orientation, sizes and area formula, derived
// from the body row alone. The row writer stores each surface, or removes the stored one when the
// sizes leave nothing to store (Korflaechenregeln.h).

// One generated surface as the row writer takes it (texts as they are stored; numbers with
// decimal comma). Not the surface row the transmission pass reads (rooms/Transmission.h).
struct TErzeugteKorFlaeche {
    QString sVolID;              // the body row's ID
    QString sKZ;                 // empty together with empty sizes: remove the stored surface
    QString sBauArt;             // building part of the body ("HH", "AB")
    QString sHR;                 // orientation, or empty
    QString sAZ;                 // count of equal surfaces
    QString sBreite;             // width in m
    QString sHoehe;              // height in m
    QString sAbziehen;           // "1": deducted from its host surface in the envelope editor
    int iAutoKorFl = 0;          // number of the surface within the body
    QString sBauteilbezeichnung; // component name
    QString sBeschreibung;       // description (empty: the writer's default by surface number)
    QString sKWert2;             // U-value
    QString sKMittel;            // mean U-value
    QString sProzentSatzNeu;     // percentage
    QString sDaemmstaerke;       // insulation thickness in cm
    QString sWLZ;                // thermal conductivity
    QString sGWert;              // g-value (windows)
    QString sFormel;             // "1" rectangle, "3" half circle, "4" trapezoid, "6" triangle
    QString sNeigung;            // inclination in degrees
    QString sFlaeche;            // area in m², used only when width and height are both empty
    QString sC;                  // third size: the height of a trapezoid
    bool operator==(const TErzeugteKorFlaeche&) const = default;
};

// What the surfaces take from the room beyond the body row.
struct TGeneratorKontext {
    double dDachneigung = 0; // default roof pitch of the project, in degrees
    std::array<KorBaut, TIoDataQor::iAnzBauteilVorgaben> aBauteilVorgabe{}; // default component sets
};

// Whether a row's surfaces are (re)generated: a code with surfaces, and not taken over in the
// envelope editor (ReadOnly reads the whole number 1; any other text counts as 0).
bool WirdGeneriert(const TKoerperZeile& zeile);

// The surfaces of one body in the order they are written; none for a code without surfaces.
std::vector<TErzeugteKorFlaeche> ErzeugeKorFlaechenKoerper(const TKoerperZeile& zeile,
                                                           const TGeneratorKontext& kontext);
// The surfaces of every row that is generated, in table order.
std::vector<TErzeugteKorFlaeche> ErzeugeKorrekturflaechen(const std::vector<TKoerperZeile>& zeilen,
                                                          const TGeneratorKontext& kontext);
