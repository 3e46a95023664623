/*
 * Builds a complete gbXML document as text in memory. erzeugeModell walks storeys and rooms,
 * collecting storeys and spaces in one buffer and surfaces in another, because the surfaces follow
 * the closed Building element. Its two local helpers number surfaces and openings and take their
 * shapes from geometrie, which formats numbers through zahl. Nothing is random, so each call
 * returns the same bytes.
 */
#pragma once

// A generated gbXML model of 600 rooms on ten storeys with 6,000 surfaces (1,800 openings), for
// the CAD import's benchmarks.

#include <QByteArray>
#include <QList>

namespace grosses_gbxml {

// Writes up to ten significant digits without trailing zeros and with a point whatever the locale,
// so 3.0 becomes "3".
inline QByteArray zahl(double d) {
    return QByteArray::number(d, 'g', 10);
}

// A rectangle given both ways, as CAD programs write it.
inline QByteArray geometrie(double az, double tilt, double x0, double y0, double z0, double dx, double dy, double dz,
                     double breite, double hoehe) {
    QByteArray s = "<RectangularGeometry><Azimuth>" + zahl(az) + "</Azimuth><Tilt>" + zahl(tilt) + "</Tilt><Width>" +
                   zahl(breite) + "</Width><Height>" + zahl(hoehe) + "</Height></RectangularGeometry>";
    s += "<PlanarGeometry><PolyLoop>";
    // The height difference alone decides the shape: with dz the corners form an upright rectangle
    // along (dx, dy), without it a flat one spanned by dx and dy. A wall from the origin with dx 4
    // and dz 3 gets (0,0,0), (4,0,0), (4,0,3) and (0,0,3).
    const bool senkrecht = dz != 0;
    const double p[4][3] = {{x0, y0, z0},
                            {x0 + dx, y0 + dy, z0},
                            {x0 + dx, y0 + dy, z0 + (senkrecht ? dz : 0)},
                            {x0, y0, z0 + (senkrecht ? dz : 0)}};
    const double q[4][3] = {{x0, y0, z0}, {x0 + dx, y0, z0}, {x0 + dx, y0 + dy, z0}, {x0, y0 + dy, z0}};
    for (const auto& k : senkrecht ? p : q)
        s += "<CartesianPoint><Coordinate>" + zahl(k[0]) + "</Coordinate><Coordinate>" + zahl(k[1]) +
             "</Coordinate><Coordinate>" + zahl(k[2]) + "</Coordinate></CartesianPoint>";
    return s + "</PolyLoop></PlanarGeometry>";
}

inline QByteArray erzeugeModell() {
    const int iGeschosse = 10, iJeGeschoss = 60;
    QByteArray gebaeude, flaechen;
    int iFlaeche = 0, iOeffnung = 0;
    // All storeys are written before the first space. The lowest, KG, lies at -3 m, OG1 at 0 and
    // OG9 at 24.
    for (int g = 0; g < iGeschosse; ++g) {
        const QByteArray gid = "st" + QByteArray::number(g);
        gebaeude += "<BuildingStorey id=\"" + gid + "\"><Name>" + (g == 0 ? QByteArray("KG") : "OG" + QByteArray::number(g)) +
                    "</Name><Level>" + zahl(3.0 * (g - 1)) + "</Level></BuildingStorey>\n";
    }
    for (int g = 0; g < iGeschosse; ++g) {
        const double z = 3.0 * (g - 1);
        for (int j = 0; j < iJeGeschoss; ++j) {
            const int i = g * iJeGeschoss + j;
            const QByteArray id = "sp" + QByteArray::number(i);
            // Rooms 3, 10, 17 and so on are unheated and belong to zone zk with 10 degrees, the
            // others to zw with 20.
            const bool bUnbeheizt = i % 7 == 3;
            gebaeude += "<Space id=\"" + id + "\" buildingStoreyIdRef=\"st" + QByteArray::number(g) +
                        "\" conditionType=\"" + (bUnbeheizt ? "Unconditioned" : "Heated") + "\" zoneIdRef=\"" +
                        (bUnbeheizt ? "zk" : "zw") + "\"><Name>Raum " + QByteArray::number(i) +
                        "</Name><Area>20</Area><Volume>60</Volume></Space>\n";
            // Rooms of 4 x 5 m stand in six rows of ten: j = 23 lies at x = 12, y = 10.
            const double x = (j % 10) * 4.0, y = (j / 10) * 5.0;
            // Appends one surface with the next number. The listed rooms become its adjacent
            // spaces, one for an outer surface and two for one between rooms.
            const auto flaeche = [&](const char* art, const QList<QByteArray>& raeume, const QByteArray& geo,
                                     const QByteArray& oeffnungen = {}) {
                const QByteArray nr = QByteArray::number(++iFlaeche);
                flaechen += "<Surface id=\"su" + nr + "\" surfaceType=\"" + art +
                            "\" constructionIdRef=\"k1\"><Name>Fläche " + nr + "</Name>";
                for (const QByteArray& r : raeume)
                    flaechen += "<AdjacentSpaceId spaceIdRef=\"" + r + "\"/>";
                flaechen += geo + oeffnungen + "</Surface>\n";
            };
            // Returns a window of 1.2 x 1.2 m whose lower edge lies 1 m above the storey's floor;
            // the caller places it inside a surface.
            const auto fenster = [&](double az, double x0, double y0) {
                return "<Opening id=\"op" + QByteArray::number(++iOeffnung) +
                       "\" openingType=\"OperableWindow\" windowTypeIdRef=\"wt1\">" +
                       geometrie(az, 90, x0, y0, z + 1, 1.2, 0, 1.2, 1.2, 1.2) + "</Opening>";
            };
            // The last room of a row of ten has no room to its right and takes the one before it:
            // room 9 gets sp8, room 8 gets sp9.
            const QByteArray nachbar = "sp" + QByteArray::number(j % 10 == 9 ? i - 1 : i + 1);
            const char* aussen = g == 0 ? "UndergroundWall" : "ExteriorWall";
            flaechen.reserve(flaechen.size() + 40000);
            // Each room adds ten surfaces (four walls, floor, ceiling and four narrow wall pieces)
            // and three openings, which gives 6,000 and 1,800 for 600 rooms.
            flaeche(aussen, {id}, geometrie(180, 90, x, y, z, 4, 0, 3, 4, 3), fenster(180, x + 1, y));
            flaeche(aussen, {id}, geometrie(0, 90, x + 4, y + 5, z, -4, 0, 3, 4, 3), fenster(0, x + 3, y + 5));
            flaeche("InteriorWall", {id, nachbar}, geometrie(90, 90, x + 4, y, z, 0, 5, 3, 5, 3));
            flaeche("InteriorWall", {nachbar, id}, geometrie(270, 90, x, y + 5, z, 0, -5, 3, 5, 3));
            // The room below has the index i - 60, which would be negative on the lowest storey,
            // so that one gets a slab with a single space. The top storey gets a roof for the same
            // reason, as i + 60 would pass room 599.
            if (g == 0)
                flaeche("UndergroundSlab", {id}, geometrie(0, 180, x, y, z, 4, 5, 0, 4, 5));
            else
                flaeche("InteriorFloor", {id, "sp" + QByteArray::number(i - iJeGeschoss)},
                        geometrie(0, 180, x, y, z, 4, 5, 0, 4, 5));
            if (g == iGeschosse - 1)
                flaeche("Roof", {id}, geometrie(0, 0, x, y, z + 3, 4, 5, 0, 4, 5));
            else
                flaeche("Ceiling", {id, "sp" + QByteArray::number(i + iJeGeschoss)},
                        geometrie(0, 0, x, y, z + 3, 4, 5, 0, 4, 5));
            // Four pieces 1 m wide facing 0, 90, 180 and 270 degrees; only the one at 90 has a
            // window.
            for (int k = 0; k < 4; ++k)
                flaeche("ExteriorWall", {id}, geometrie(90 * k, 90, x, y, z, 1, 0, 3, 1, 3),
                        k == 1 ? fenster(90, x, y) : QByteArray());
        }
    }
    // The IDs k1, wt1, zw and zk defined here are those the surfaces, openings and spaces refer
    // to, so rename them only together.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gbXML xmlns=\"http://www.gbxml.org/schema\" version=\"6.01\" "
           "lengthUnit=\"Meters\" areaUnit=\"SquareMeters\" volumeUnit=\"CubicMeters\" temperatureUnit=\"C\">\n"
           "<Campus id=\"c\"><Building id=\"b\">\n" +
           gebaeude + "</Building>\n" + flaechen +
           "</Campus>\n<Construction id=\"k1\"><U-value unit=\"WPerSquareMeterK\">0.28</U-value></Construction>\n"
           "<WindowType id=\"wt1\"><U-value unit=\"WPerSquareMeterK\">1.1</U-value></WindowType>\n"
           "<Zone id=\"zw\"><DesignHeatT unit=\"C\">20</DesignHeatT></Zone>\n"
           "<Zone id=\"zk\"><DesignHeatT unit=\"C\">10</DesignHeatT></Zone>\n</gbXML>\n";
}

} // namespace grosses_gbxml
