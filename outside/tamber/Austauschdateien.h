#pragma once

// The three exchange files the editor's CAD import reads, built from a gbXML model. UTF-8, one
// record per line ended by LF, fields separated by ";", numbers with a decimal comma:
//
// raumdata.txt, one line per Space in file order:
//   1 running number; 2 code: storey part, "_", flat number and room number as two digits each
//   with "." between them (EG_01.03; the flat number counts on after 99 rooms of a storey; no "_"
//   for a room without storey); 3 name; 4 Area m² and 5 Volume m³, two decimals; 6 storey name;
//   7 storey number (-1 below ground, then 0, 1, 2 … by Level); 8 link key: the Space's id.
// mastdata.txt, per room of raumdata.txt: each of its surfaces that the editor takes as envelope,
//   followed by that surface's openings:
//   1 running number; 2 component code; 3 orientation (N, NO, O, SO, S, SW, W, NW; empty when
//   horizontal); 4 area m², two decimals (net of its openings for a surface); 5 gbXML
//   surfaceType or openingType; 6 inclination in degrees (Tilt, seen from the room); 7 name;
//   8 empty; 9 U-value W/(m²K) when the file gives one; 10-12 empty; 13 "true" when field 14
//   holds the temperature of the unheated room next door, else "false"; 14 that temperature,
//   °C; 15 link key of the room; 16 id of the surface or opening; 17 for an opening the id of the
//   surface it sits in.
// globdata.txt: name=value lines: xml (the file read), raeume and flaechen (the line counts).

#include "outside/tamber/GbxmlLeser.h"
#include "outside/tamber/GbxmlModell.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tamber {

inline constexpr char RAUMDATEI[] = "raumdata.txt";
inline constexpr char FLAECHENDATEI[] = "mastdata.txt";
inline constexpr char GLOBALDATEI[] = "globdata.txt";

struct Austausch {
    QStringList raeume;
    QStringList flaechen;
    QStringList global;
};

// The lines of the three files; nothing and a German reason when the model lacks what the editor
// needs (a room without id, Area or Volume, a storey without Level, a surface without geometry).
std::optional<Austausch> baueAustausch(const GbxmlModell& modell, const QString& sXmlDatei, QString& sFehler);

// Writes the three files beside their places and renames them into place only when all three
// are complete. False with a German reason; then none of them is in the folder.
bool schreibeAustausch(const QString& sOrdner, const Austausch& austausch, QString& sFehler);

// Removes the three files of an earlier run from the folder.
void entferneAustausch(const QString& sOrdner);

// The whole conversion: removes earlier exchange files, reads the gbXML file and writes the three
// files. False with the German message for the planner.
bool wandleGbxml(const QString& sXmlDatei, const QString& sOrdner, const LeseGrenzen& grenzen, QString& sMeldung);

// Compass sector of an azimuth in degrees clockwise from north, eight sectors of 45° centred on
// the directions; a bound belongs to the sector clockwise of it.
QString Himmelsrichtung(double dAzimutGrad);

// The storey part of a room code: the storey name without blanks, "_", "." and ";" (which would
// split the code), at most ten characters; an empty name becomes KG, EG, OG, OG2, … by number.
QString GeschossTeil(const QString& sName, int iGeschossNr);

// Number text with a decimal comma, rounded half away from zero to iDezimalen places; with
// bKuerzen trailing zeros (and the comma) are dropped.
QString ZahlText(double d, int iDezimalen, bool bKuerzen);

} // namespace tamber
