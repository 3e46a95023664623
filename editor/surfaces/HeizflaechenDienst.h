#pragma once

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
