#pragma once

#include "data/pictures/generator/Katalog.h"

#include <QString>

// Draws a picture of a family ("=family:parameter" in the catalogue) as SVG text.
// Throws std::runtime_error for an unknown family or parameter.
QString ZeichneFamilie(const TBildEintrag& e, const QString& sDatenDir);

// Expands a hand-made drawing of this folder: checks its size against the catalogue, adds the
// house style sheet and the white ground, and replaces the drawing aids <q:masz>, <q:pfeil>,
// <q:winkel> and <q:text> by plain SVG.
QString ExpandiereSvgDatei(const QString& sPfad, const TBildEintrag& e);

// One family: parameter text -> SVG. Registered by the family files.
using TFamilie = QString (*)(const QString& sParameter, const TBildEintrag& e, const QString& sDatenDir);
struct TFamilienEintrag {
    const char* sName;
    TFamilie fn;
};
QList<TFamilienEintrag>& Familien();
struct TFamilieAnmelden {
    TFamilieAnmelden(const char* sName, TFamilie fn) { Familien().append({sName, fn}); }
};
