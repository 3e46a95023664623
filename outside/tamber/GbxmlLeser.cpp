/*
 * Reads a gbXML file as a stream, in one pass, into a GbxmlModell whose measures are in metres,
 * m², m³, W/(m²K) and °C. leseGbxml() checks the file itself, then Leser::lies() takes the default
 * units from the root element and descends through the lese… methods. These build on kinder(),
 * text() and zahl(), which draw their tokens from weiter(), where the limits are enforced. A
 * reader method is entered on the start tag of its element and on success leaves the stream on the
 * matching end tag. The first failure ends the run with a German message and no model.
 */
#include "outside/tamber/GbxmlLeser.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>
#include <span>

namespace tamber {
namespace {

// One row of a unit table. The name is compared exactly, including case, with the unit attribute,
// and the value read is multiplied by the factor.
struct Einheit {
    const char16_t* sName;
    double dFaktor; // to the SI unit
};

constexpr Einheit LAENGEN[] = {{u"Kilometers", 1000},  {u"Meters", 1},       {u"Centimeters", 0.01},
                               {u"Millimeters", 0.001}, {u"Miles", 1609.344}, {u"Yards", 0.9144},
                               {u"Feet", 0.3048},       {u"Inches", 0.0254}};
// "SqaureKilometers" is the spelling of some schema versions.
constexpr Einheit FLAECHEN[] = {{u"SquareKilometers", 1e6},       {u"SqaureKilometers", 1e6},
                                {u"SquareMeters", 1},             {u"SquareCentimeters", 1e-4},
                                {u"SquareMillimeters", 1e-6},     {u"SquareMiles", 2589988.110336},
                                {u"SquareYards", 0.83612736},     {u"SquareFeet", 0.09290304},
                                {u"SquareInches", 0.00064516}};
constexpr Einheit VOLUMINA[] = {{u"CubicKilometers", 1e9},       {u"CubicMeters", 1},
                                {u"CubicCentimeters", 1e-6},     {u"CubicMillimeters", 1e-9},
                                {u"CubicMiles", 4168181825.440579584}, {u"CubicYards", 0.764554857984},
                                {u"CubicFeet", 0.028316846592},  {u"CubicInches", 1.6387064e-5}};
// 1 Btu/(h ft² °F) in W/(m² K): international-table Btu, the foot of 0.3048 m, 1.8 K per °F.
constexpr Einheit UWERTE[] = {{u"WPerSquareMeterK", 1},
                              {u"BtuPerHourSquareFtF", 1055.05585262 / 3600.0 / 0.09290304 * 1.8}};

// Plausible ranges after conversion. Coordinates may be survey coordinates (UTM northings).
constexpr double MAX_KOORDINATE_M = 1e7;
// Bounds Width and Height, which are sizes and therefore need far less room than coordinates.
constexpr double MAX_LAENGE_M = 1e4;
constexpr double MAX_FLAECHE_M2 = 1e6;
constexpr double MAX_VOLUMEN_M3 = 1e7;
constexpr double MAX_UWERT = 100;
// The temperature bounds are in °C and are tested in temperatur() after conversion, because zahl()
// can apply a factor but no offset.
constexpr double MIN_TEMPERATUR_C = -100;
constexpr double MAX_TEMPERATUR_C = 200;
// Applies to Azimuth in both directions. The angle is stored as given, so values below 0 or from
// 360 upwards can reach the model.
constexpr double MAX_WINKEL_GRAD = 1e4;

// Limits text from the file that is quoted in a message to 40 characters plus an ellipsis.
QString kurz(QString s) {
    if (s.size() > 40)
        s = s.left(40) + QStringLiteral("…");
    return s;
}

// Holds the state of one run over one file. Limits and model are held by reference, so both must
// outlive the object, as must the device.
class Leser {
public:
    Leser(QIODevice* geraet, const LeseGrenzen& grenzen, GbxmlModell& modell)
        : r(geraet), g(grenzen), m(modell) {}

    bool lies();
    QString sFehler;

private:
    QXmlStreamReader r;
    const LeseGrenzen& g;
    GbxmlModell& m;
    // Counts the start tags of the whole file, skipped elements included; it does not go down
    // again at end tags.
    qint64 iElemente = 0;
    // Current nesting depth, 1 inside the root element. Its limit also bounds the recursion of
    // ueberspringe() and the reader methods.
    int iTiefe = 0;
    bool bFehler = false;
    // Factors for values without a unit of their own. lies() sets them from the root element
    // before any child is read; 1 stands for metres, m² and m³.
    double fLaenge = 1, fFlaeche = 1, fVolumen = 1;
    QString sTemperatureinheit = QStringLiteral("C");

    // Keeps the first message only, since callers further up may report a follow-up error while
    // the failure is passed on. The constant false lets a method report and return in one
    // statement.
    bool fehlschlag(const QString& s) {
        if (!bFehler)
            sFehler = s;
        bFehler = true;
        return false;
    }
    // Works on the current start tag, so attributes have to be fetched before kinder(), text() or
    // zahl() moves the stream on. A missing attribute gives an empty string, just like an empty
    // one.
    QString attribut(const char* sName) const { return r.attributes().value(QLatin1String(sName)).toString(); }

    bool weiter();
    template <class F> bool kinder(F&& f);
    // Recurses through the whole subtree instead of jumping over it, so that elements nobody
    // evaluates still count towards the limits.
    bool ueberspringe() {
        return kinder([this](QStringView) { return ueberspringe(); });
    }
    // sElement: the name of the element being read (a literal: no copy per value), for messages.
    bool text(const char16_t* sElement, QString& s);
    bool zahl(const char16_t* sElement, double dFaktor, double dMin, double dMax, std::optional<double>& ziel);
    bool einheit(std::span<const Einheit> tabelle, const QString& sEinheit, double dStandard, double& dFaktor);
    bool temperatur(std::optional<double>& ziel);

    bool leseCampus();
    bool leseGebaeude();
    bool leseGeschoss();
    bool leseRaum();
    bool leseZone();
    bool leseAufbau(std::vector<Aufbau>& ziel);
    bool leseFlaeche();
    bool leseOeffnung(Flaeche& wirt);
    bool leseRechteck(Geometrie& geo);
    bool lesePlanar(Geometrie& geo);
    bool lesePolyLoop(Geometrie& geo, double dFaktor);
};

// Every token passes here, so that the limits hold for skipped parts as well.
bool Leser::weiter() {
    // After a failure no further token is read, so that loops still running in the callers come to
    // an end.
    if (bFehler)
        return false;
    switch (r.readNext()) {
    case QXmlStreamReader::Invalid: {
        QString sGrund = r.errorString();
        // The reason is placed in the middle of a sentence, so its own full stop is dropped.
        if (sGrund.endsWith(u'.'))
            sGrund.chop(1);
        return fehlschlag(QStringLiteral("Der Inhalt ist kein gültiges XML: %1 (Zeile %2, Spalte %3).")
                              .arg(sGrund)
                              .arg(r.lineNumber())
                              .arg(r.columnNumber()));
    }
    // Refused as soon as the declaration appears, before any entity it declares could be used in
    // the content. Predefined entities such as &amp;amp; are not affected; the reader delivers
    // them as characters.
    case QXmlStreamReader::DTD:
        return fehlschlag(QStringLiteral("Die Datei enthält eine Dokumenttypdefinition (DOCTYPE). Solche Dateien "
                                         "werden aus Sicherheitsgründen nicht eingelesen."));
    case QXmlStreamReader::EntityReference:
        return fehlschlag(QStringLiteral("Die Datei verwendet eine Entität (Zeile %1).").arg(r.lineNumber()));
    case QXmlStreamReader::StartElement:
        if (++iElemente > g.iMaxElemente)
            return fehlschlag(QStringLiteral("Die Datei enthält mehr als %1 Elemente.")
                                  .arg(QLocale(QLocale::German).toString(g.iMaxElemente)));
        // The limit itself is still allowed: with iMaxTiefe 3, the third level passes and the
        // fourth fails.
        if (++iTiefe > g.iMaxTiefe)
            return fehlschlag(QStringLiteral("Die Elemente der Datei sind tiefer als %1 Ebenen verschachtelt.")
                                  .arg(g.iMaxTiefe));
        break;
    case QXmlStreamReader::EndElement:
        --iTiefe;
        break;
    default:
        break;
    }
    return true;
}

// Calls f for each child element of the current one; f reads the child to its end.
template <class F> bool Leser::kinder(F&& f) {
    // When weiter() fails, the loop ends at the message below it, but fehlschlag() then keeps the
    // more precise one already set.
    while (weiter()) {
        if (r.isStartElement()) {
            // f must consume the child up to its end tag. Otherwise that end tag would be taken
            // below for the end of the parent, and the remaining siblings would be read at the
            // wrong level.
            if (!f(r.name()))
                return false;
        } else if (r.isEndElement()) {
            return true;
        } else if (r.isEndDocument()) {
            break;
        }
    }
    return fehlschlag(QStringLiteral("Die Datei endet mitten in einem Element."));
}

// Joins the character data directly inside the element, which may arrive in several pieces, and
// leaves out child elements with their content. Blanks at both ends are trimmed; an empty element
// gives an empty string and counts as success.
bool Leser::text(const char16_t* sElement, QString& s) {
    const qint64 iZeile = r.lineNumber();
    s.clear();
    while (weiter()) {
        if (r.isCharacters()) {
            // Tested before appending, so the sum of all pieces stays within the limit and not
            // just each single piece.
            if (s.size() + r.text().size() > g.iMaxTextZeichen)
                return fehlschlag(
                    QStringLiteral("Der Text im Element <%1> (Zeile %2) ist zu lang.").arg(QStringView(sElement)).arg(iZeile));
            s += r.text();
        } else if (r.isStartElement()) {
            if (!ueberspringe())
                return false;
        } else if (r.isEndElement()) {
            s = s.trimmed();
            return true;
        }
    }
    return false;
}

// Sets ziel only on success. The bounds are inclusive and apply after conversion, so they are
// given in the target unit. An empty element is an error, because an empty string is not a number.
bool Leser::zahl(const char16_t* sElement, double dFaktor, double dMin, double dMax, std::optional<double>& ziel) {
    // Noted before text() moves on to the end tag, so that the message points to where the element
    // starts.
    const qint64 iZeile = r.lineNumber();
    QString s;
    if (!text(sElement, s))
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok) * dFaktor;
    // The test for finite values is needed besides the range: NaN compares false with both bounds
    // and would pass them.
    if (!ok || !std::isfinite(v) || v < dMin || v > dMax)
        return fehlschlag(QStringLiteral("Der Wert „%1“ im Element <%2> (Zeile %3) ist keine gültige Zahl oder "
                                         "liegt außerhalb des zulässigen Bereichs.")
                              .arg(kurz(s), QStringView(sElement))
                              .arg(iZeile));
    ziel = v;
    return true;
}

// Finds the factor for a unit name. Without a name dStandard applies, which is how a unit is
// inherited from the enclosing element or the file; an unknown name is an error rather than a
// silent fallback. Must be called while the stream is still on the start tag, as the message takes
// the element name from there.
bool Leser::einheit(std::span<const Einheit> tabelle, const QString& sEinheit, double dStandard, double& dFaktor) {
    if (sEinheit.isEmpty()) {
        dFaktor = dStandard;
        return true;
    }
    for (const Einheit& e : tabelle) {
        if (sEinheit == QStringView(e.sName)) {
            dFaktor = e.dFaktor;
            return true;
        }
    }
    return fehlschlag(QStringLiteral("Unbekannte Einheit „%1“ im Element <%2> (Zeile %3).")
                          .arg(kurz(sEinheit), r.name().toString())
                          .arg(r.lineNumber()));
}

// Temperatures in °C, from the element's unit or the file's.
bool Leser::temperatur(std::optional<double>& ziel) {
    const QString sEinheit = attribut("unit").isEmpty() ? sTemperatureinheit : attribut("unit");
    double a = 1, b = 0; // °C = a * value + b
    // Example: 68 °F gives 68 · 5/9 − 32 · 5/9 = 37.78 − 17.78 = 20 °C.
    if (sEinheit == u"F") {
        a = 5.0 / 9.0;
        b = -32.0 * 5.0 / 9.0;
    } else if (sEinheit == u"K") {
        b = -273.15;
    } else if (sEinheit == u"R") {
        // This scale starts at absolute zero but has Fahrenheit steps: 527.67 · 5/9 − 273.15 = 20
        // °C.
        a = 5.0 / 9.0;
        b = -273.15;
    } else if (sEinheit != u"C") {
        return fehlschlag(QStringLiteral("Unbekannte Einheit „%1“ im Element <%2> (Zeile %3).")
                              .arg(kurz(sEinheit), r.name().toString())
                              .arg(r.lineNumber()));
    }
    std::optional<double> wert;
    // Read unconverted, with wide bounds in the file's own unit; the plausible range is tested on
    // the °C value below.
    if (!zahl(u"DesignHeatT", 1, -1e6, 1e6, wert))
        return false;
    const double t = a * *wert + b;
    if (t < MIN_TEMPERATUR_C || t > MAX_TEMPERATUR_C)
        return fehlschlag(QStringLiteral("Die Temperatur %1 °C (Zeile %2) liegt außerhalb des zulässigen Bereichs.")
                              .arg(t)
                              .arg(r.lineNumber()));
    ziel = t;
    return true;
}

// Runs once per object: finds the root element, takes over the file's units, reads the children
// and then goes on to the end of the document.
bool Leser::lies() {
    // Skips what may precede the root element, such as the XML declaration and comments.
    while (weiter() && !r.isStartElement()) {
    }
    if (bFehler)
        return false;
    if (r.name() != u"gbXML")
        return fehlschlag(QStringLiteral("Die Datei ist keine gbXML-Datei (sie beginnt mit dem Element <%1>).")
                              .arg(kurz(r.name().toString())));
    // Has to come before kinder(): the attributes belong to the root's start tag, and the readers
    // below fall back on these factors.
    if (!einheit(LAENGEN, attribut("lengthUnit"), 1, fLaenge) ||
        !einheit(FLAECHEN, attribut("areaUnit"), 1, fFlaeche) ||
        !einheit(VOLUMINA, attribut("volumeUnit"), 1, fVolumen))
        return false;
    if (!attribut("temperatureUnit").isEmpty())
        sTemperatureinheit = attribut("temperatureUnit");
    // Elements may come in any order, since references between them are stored as ids and not
    // looked up here.
    const bool ok = kinder([this](QStringView n) {
        if (n == u"Campus")
            return leseCampus();
        if (n == u"Construction")
            return leseAufbau(m.konstruktionen);
        if (n == u"WindowType")
            return leseAufbau(m.fenstertypen);
        if (n == u"Zone")
            return leseZone();
        return ueberspringe();
    });
    if (!ok)
        return false;
    // What follows the root element must still be well-formed (comments, blanks).
    while (!r.isEndDocument()) {
        if (!weiter())
            return false;
    }
    return true;
}

// Surfaces are expected directly below Campus, beside the buildings, while storeys and rooms are
// read inside Building.
bool Leser::leseCampus() {
    return kinder([this](QStringView n) {
        if (n == u"Building")
            return leseGebaeude();
        if (n == u"Surface")
            return leseFlaeche();
        return ueberspringe();
    });
}

bool Leser::leseGebaeude() {
    return kinder([this](QStringView n) {
        if (n == u"BuildingStorey")
            return leseGeschoss();
        if (n == u"Space")
            return leseRaum();
        return ueberspringe();
    });
}

bool Leser::leseGeschoss() {
    Geschoss gs;
    gs.sId = attribut("id");
    gs.iZeile = int(r.lineNumber());
    const bool ok = kinder([&](QStringView n) {
        if (n == u"Name")
            return text(u"Name", gs.sName);
        if (n == u"Level") {
            double f = 1;
            // The && fixes the order: the unit comes from the start tag, which zahl() leaves
            // behind. Level may be negative for storeys below the zero height; if it is missing,
            // dHoehenlageM stays unset.
            return einheit(LAENGEN, attribut("unit"), fLaenge, f) &&
                   zahl(u"Level", f, -MAX_KOORDINATE_M, MAX_KOORDINATE_M, gs.dHoehenlageM);
        }
        return ueberspringe();
    });
    m.geschosse.push_back(std::move(gs));
    return ok;
}

// Area and Volume stay unset when the file lacks them, which differs from a given 0. That is
// accepted here, as 0 is the lower bound.
bool Leser::leseRaum() {
    Raum rm;
    rm.sId = attribut("id");
    rm.sGeschossId = attribut("buildingStoreyIdRef");
    rm.sZoneId = attribut("zoneIdRef");
    rm.sNutzung = attribut("conditionType");
    rm.iZeile = int(r.lineNumber());
    const bool ok = kinder([&](QStringView n) {
        double f = 1;
        if (n == u"Name")
            return text(u"Name", rm.sName);
        if (n == u"Area")
            return einheit(FLAECHEN, attribut("unit"), fFlaeche, f) && zahl(u"Area", f, 0, MAX_FLAECHE_M2, rm.dFlaecheM2);
        if (n == u"Volume")
            return einheit(VOLUMINA, attribut("unit"), fVolumen, f) && zahl(u"Volume", f, 0, MAX_VOLUMEN_M3, rm.dVolumenM3);
        return ueberspringe();
    });
    // Added even after a failure, which has no effect outside, because leseGbxml() then discards
    // the whole model.
    m.raeume.push_back(std::move(rm));
    return ok;
}

bool Leser::leseZone() {
    Zone z;
    z.sId = attribut("id");
    const bool ok = kinder([&](QStringView n) {
        if (n == u"DesignHeatT")
            return temperatur(z.dAuslegungTempC);
        return ueberspringe();
    });
    m.zonen.push_back(std::move(z));
    return ok;
}

// Construction and WindowType: their own U-value (the first one given).
bool Leser::leseAufbau(std::vector<Aufbau>& ziel) {
    Aufbau a;
    a.sId = attribut("id");
    const bool ok = kinder([&](QStringView n) {
        // Once a value is set, further U-value elements are skipped unread, so an unknown unit in
        // one of them does not stop the import.
        if (n == u"U-value" && !a.dUWert) {
            double f = 1;
            // The root element has no say in this unit; without an attribute the value counts as
            // W/(m²K). Example: 0.2 in BtuPerHourSquareFtF gives 0.2 · 5.678 = 1.136 W/(m²K).
            return einheit(UWERTE, attribut("unit"), 1, f) && zahl(u"U-value", f, 0, MAX_UWERT, a.dUWert);
        }
        return ueberspringe();
    });
    ziel.push_back(std::move(a));
    return ok;
}

bool Leser::leseFlaeche() {
    Flaeche fl;
    fl.sId = attribut("id");
    fl.sArt = attribut("surfaceType");
    fl.sKonstruktionId = attribut("constructionIdRef");
    fl.geo.iZeile = int(r.lineNumber());
    const bool ok = kinder([&](QStringView n) {
        if (n == u"Name")
            return text(u"Name", fl.sName);
        if (n == u"AdjacentSpaceId") {
            // One entry per neighbour, in file order. The attributes must be copied before
            // ueberspringe() moves the stream on.
            fl.nachbarn.push_back({attribut("spaceIdRef"), attribut("surfaceType")});
            return ueberspringe();
        }
        if (n == u"RectangularGeometry")
            return leseRechteck(fl.geo);
        if (n == u"PlanarGeometry")
            return lesePlanar(fl.geo);
        // The opening is appended to fl while fl is still local, so fl may be moved into the model
        // only after all children are read.
        if (n == u"Opening")
            return leseOeffnung(fl);
        return ueberspringe();
    });
    m.flaechen.push_back(std::move(fl));
    return ok;
}

// Reads an opening and attaches it to its surface wirt. Construction and window type are kept as
// separate ids, and either may be empty.
bool Leser::leseOeffnung(Flaeche& wirt) {
    Oeffnung oe;
    oe.sId = attribut("id");
    oe.sArt = attribut("openingType");
    oe.sKonstruktionId = attribut("constructionIdRef");
    oe.sFenstertypId = attribut("windowTypeIdRef");
    oe.geo.iZeile = int(r.lineNumber());
    const bool ok = kinder([&](QStringView n) {
        if (n == u"Name")
            return text(u"Name", oe.sName);
        if (n == u"RectangularGeometry")
            return leseRechteck(oe.geo);
        if (n == u"PlanarGeometry")
            return lesePlanar(oe.geo);
        return ueberspringe();
    });
    wirt.oeffnungen.push_back(std::move(oe));
    return ok;
}

// Takes angles and size; other children, a position point for example, are skipped. The unit is
// inherited in steps: Width or Height first, then RectangularGeometry, then the file. With "Feet"
// in the file alone, a Width of 10 becomes 3.048 m.
bool Leser::leseRechteck(Geometrie& geo) {
    double fRechteck = 1;
    if (!einheit(LAENGEN, attribut("unit"), fLaenge, fRechteck))
        return false;
    return kinder([&](QStringView n) {
        if (n == u"Azimuth")
            return zahl(u"Azimuth", 1, -MAX_WINKEL_GRAD, MAX_WINKEL_GRAD, geo.dAzimutGrad);
        if (n == u"Tilt")
            return zahl(u"Tilt", 1, 0, 180, geo.dNeigungGrad);
        if (n == u"Width" || n == u"Height") {
            const bool bBreite = n == u"Width";
            auto& ziel = bBreite ? geo.dBreiteM : geo.dHoeheM;
            double f = 1;
            return einheit(LAENGEN, attribut("unit"), fRechteck, f) &&
                   zahl(bBreite ? u"Width" : u"Height", f, 0, MAX_LAENGE_M, ziel);
        }
        return ueberspringe();
    });
}

// Only the first PolyLoop outlines the surface.
bool Leser::lesePlanar(Geometrie& geo) {
    double f = 1;
    if (!einheit(LAENGEN, attribut("unit"), fLaenge, f))
        return false;
    return kinder([&](QStringView n) {
        // The test is for stored points, so a loop without any leaves the way open for the next
        // one.
        if (n == u"PolyLoop" && geo.polygon.empty())
            return lesePolyLoop(geo, f);
        return ueberspringe();
    });
}

// Appends the corners in file order, converted to metres. With the factor 0.3048 the point 10, 0,
// 3 becomes 3.048, 0, 0.9144.
bool Leser::lesePolyLoop(Geometrie& geo, double dFaktor) {
    return kinder([&](QStringView n) {
        if (n != u"CartesianPoint")
            return ueberspringe();
        const qint64 iZeile = r.lineNumber();
        std::vector<double> k;
        const bool ok = kinder([&](QStringView c) {
            if (c != u"Coordinate")
                return ueberspringe();
            std::optional<double> v;
            if (!zahl(u"Coordinate", dFaktor, -MAX_KOORDINATE_M, MAX_KOORDINATE_M, v))
                return false;
            k.push_back(*v);
            return true;
        });
        if (!ok)
            return false;
        // Checked before the access to k[0] to k[2]; a point with two or four coordinates ends the
        // import instead of being padded or cut.
        if (k.size() != 3)
            return fehlschlag(QStringLiteral("Der Punkt (CartesianPoint) in Zeile %1 hat %2 statt drei Koordinaten.")
                                  .arg(iZeile)
                                  .arg(k.size()));
        geo.polygon.push_back({k[0], k[1], k[2]});
        return true;
    });
}

} // namespace

// Returns the model only after the whole file has been read without error; otherwise sFehler holds
// the reason. On success sFehler is left untouched.
std::optional<GbxmlModell> leseGbxml(const QString& sDatei, const LeseGrenzen& grenzen, QString& sFehler) {
    const QFileInfo info(sDatei);
    // Only regular files: a device or pipe would have no end.
    if (!info.isFile()) {
        sFehler = QStringLiteral("Die Datei wurde nicht gefunden.");
        return std::nullopt;
    }
    if (info.size() == 0) {
        sFehler = QStringLiteral("Die Datei ist leer.");
        return std::nullopt;
    }
    // Tested before opening, so an oversized file is not read at all. Limits from 1 MB upwards are
    // shown in whole MB (52428800 >> 20 = 50); smaller ones are shown in bytes, as they would come
    // out as 0 MB.
    if (info.size() > grenzen.iMaxBytes) {
        sFehler = grenzen.iMaxBytes >= (qint64(1) << 20)
                      ? QStringLiteral("Die Datei ist größer als %1 MB.").arg(grenzen.iMaxBytes >> 20)
                      : QStringLiteral("Die Datei ist größer als %1 Bytes.").arg(grenzen.iMaxBytes);
        return std::nullopt;
    }
    QFile datei(sDatei);
    if (!datei.open(QIODevice::ReadOnly)) {
        sFehler = QStringLiteral("Die Datei kann nicht geöffnet werden (%1).").arg(datei.errorString());
        return std::nullopt;
    }
    GbxmlModell modell;
    // The reader pulls its data from datei while lies() runs, so the file must stay open and in
    // scope until then.
    Leser leser(&datei, grenzen, modell);
    if (!leser.lies()) {
        sFehler = leser.sFehler;
        return std::nullopt;
    }
    return modell;
}

} // namespace tamber
