#pragma once

// What the CAD import takes from a gbXML file, in metres, square metres, cubic metres, degrees,
// W/(m²K) and °C. Optional values stay empty when the file does not give them.

#include <QString>

#include <optional>
#include <vector>

namespace tamber {

struct Punkt {
    double x = 0, y = 0, z = 0;
};

// RectangularGeometry and the first PolyLoop of PlanarGeometry of a surface or opening.
struct Geometrie {
    std::optional<double> dAzimutGrad; // surface normal, clockwise from north
    std::optional<double> dNeigungGrad; // 0: facing up, 90: vertical, 180: facing down
    std::optional<double> dBreiteM;
    std::optional<double> dHoeheM;
    std::vector<Punkt> polygon;
    int iZeile = 0; // line of the owning element in the file, for messages
};

struct Geschoss {
    QString sId;
    QString sName;
    std::optional<double> dHoehenlageM; // Level
    int iZeile = 0;
};

struct Zone {
    QString sId;
    std::optional<double> dAuslegungTempC; // DesignHeatT
};

struct Raum {
    QString sId;
    QString sName;
    QString sGeschossId; // buildingStoreyIdRef
    QString sZoneId; // zoneIdRef
    QString sNutzung; // conditionType
    std::optional<double> dFlaecheM2; // Area
    std::optional<double> dVolumenM3; // Volume
    int iZeile = 0;
};

struct Nachbar {
    QString sRaumId; // spaceIdRef
    QString sFlaechenart; // surfaceType of the AdjacentSpaceId, as seen from that space
};

struct Oeffnung {
    QString sId;
    QString sName;
    QString sArt; // openingType
    QString sKonstruktionId;
    QString sFenstertypId;
    Geometrie geo;
};

struct Flaeche {
    QString sId;
    QString sName;
    QString sArt; // surfaceType
    QString sKonstruktionId;
    std::vector<Nachbar> nachbarn;
    Geometrie geo;
    std::vector<Oeffnung> oeffnungen;
};

// Construction or WindowType: only the U-value is used.
struct Aufbau {
    QString sId;
    std::optional<double> dUWert;
};

struct GbxmlModell {
    std::vector<Geschoss> geschosse;
    std::vector<Zone> zonen;
    std::vector<Raum> raeume;
    std::vector<Flaeche> flaechen;
    std::vector<Aufbau> konstruktionen;
    std::vector<Aufbau> fenstertypen;
};

} // namespace tamber
