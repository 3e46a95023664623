#pragma once

// The rules of the heating surfaces that other subsystems use (standard outputs, underfloor
// curves, valve types and vocabulary), reached through this service header.
#include "editor/surfaces/FBHKennlinie.h"
#include "editor/surfaces/NormLeistung.h"
#include "editor/surfaces/Ventiltypen.h"
#include "editor/surfaces/Ventilvokabular.h"

#include <QString>
#include <QStringList>

// What other subsystems use of the heating surfaces (surfaces folder): the valve catalogue, the
// current room's heating surfaces, and the circuit's kind as the surfaces follow it.
class THeizflaechenDienst {
public:
    static constexpr const char* sDienstName = "Heizflächen";
    virtual ~THeizflaechenDienst() = default;

    // The valve catalogue's makers that are none of slFest, and the valve types of one maker.
    virtual QStringList VentilKatalogHersteller(const QStringList& slFest) const = 0;
    virtual QStringList Ventiltypen(const QString& sHersteller) const = 0;
    // Radiators and underfloor zones of the current room.
    virtual int AnzahlHeizkoerper() const = 0;
    virtual int AnzahlFBHZonen() const = 0;
    // The circuit's kind was chosen (radiators or underfloor heating).
    virtual void RBHKClick(bool bGewaehlt) = 0;
    virtual void RBFBHClick(bool bGewaehlt) = 0;
};
