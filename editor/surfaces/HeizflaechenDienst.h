#pragma once

// The rules of the heating surfaces that other subsystems use (standard outputs, underfloor
// curves, the rows of heating surfaces, water properties and pipe friction, valve types,
// vocabulary and presetting look-ups), reached through this service header.
#include "editor/surfaces/FBHKennlinie.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/NormLeistung.h"
#include "editor/surfaces/Rohrreibung.h"
#include "editor/surfaces/Ventiltypen.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "editor/surfaces/Voreinstellung.h"

#include <QString>
#include <QStringList>

// What other subsystems use of the heating surfaces (surfaces folder): the valve catalogue.
class THeizflaechenDienst {
public:
    static constexpr const char* sDienstName = "Heizflächen";
    virtual ~THeizflaechenDienst() = default;

    // The valve catalogue's makers that are none of slFest, and the valve types of one maker.
    virtual QStringList VentilKatalogHersteller(const QStringList& slFest) const = 0;
    virtual QStringList Ventiltypen(const QString& sHersteller) const = 0;
};
