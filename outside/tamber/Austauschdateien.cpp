/*
 * Turns a parsed gbXML model into three semicolon-separated exchange files for rooms, surfaces and
 * global values. wandleGbxml drives the run: it deletes the old files, reads the model, has a
 * Bauer build the lines in memory and then writes them. Bauer first checks the rooms and fills its
 * lookup tables, and the row builders rely on those checks when they dereference optional values.
 * Each room yields one room line, followed in the surface list by its envelope surfaces and their
 * openings. A failure at any stage stops the run with a German message, and lines already built
 * are dropped.
 */
#include "outside/tamber/Austauschdateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>

namespace tamber {
namespace {

constexpr double GRAD = 180.0 / std::numbers::pi;
// Within this many degrees of horizontal a surface has no orientation.
constexpr double HORIZONTAL_GRAD = 5.0;
// Storeys whose Level differs by no more than this share their number.
constexpr double GLEICHE_HOEHE_M = 0.01;
// RaumName of the room record holds 50 characters.
constexpr int MAX_RAUMNAME = 50;

// A text that cannot split a field or a line.
QString feld(QString s) {
    // Replacing characters instead of deleting them keeps words apart: "A;B" becomes "A,B" and a
    // tab becomes a space. Trimming comes last, so a text made up of control characters ends up
    // empty, which pruefeUndOrdne relies on to reject such an ID.
    for (QChar& c : s) {
        if (c == u';')
            c = u',';
        else if (c.unicode() < 0x20 || c == QChar(0x7f))
            c = u' ';
    }
    return s.trimmed();
}

QString zweiStellen(int i) {
    return QString::number(i).rightJustified(2, u'0');
}

bool istUnbeheizt(const Raum* raum) {
    // A neighbour the file does not describe counts as unheated: the planner sees the row and
    // can delete it, while a missing row would silently lose heat.
    if (!raum)
        return true;
    const QString& n = raum->sNutzung;
    // A room with another usage text, or with none, counts as heated, so interior surfaces towards
    // it get no row.
    return n == u"Unconditioned" || n == u"Vented" || n == u"NaturallyVentedOnly";
}

struct PolygonDaten {
    // Half the length of the summed cross products, so it does not depend on the winding; the
    // normal below does, and flips when the points run the other way round.
    double dFlaecheM2 = 0;
    double nx = 0, ny = 0, nz = 0; // unit normal
};

// Newell's method, relative to the first point so that survey coordinates keep their precision.
std::optional<PolygonDaten> polygonDaten(const std::vector<Punkt>& p) {
    // Fewer than three points span no area. The caller then falls back to width times height.
    if (p.size() < 3)
        return std::nullopt;
    double nx = 0, ny = 0, nz = 0;
    const Punkt& o = p.front();
    // A fan of triangles from the first point. Each cross product is twice a triangle's area along
    // its normal, and signed contributions cancel where the outline is concave.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        const double ax = p[i].x - o.x, ay = p[i].y - o.y, az = p[i].z - o.z;
        const double bx = p[i + 1].x - o.x, by = p[i + 1].y - o.y, bz = p[i + 1].z - o.z;
        nx += ay * bz - az * by;
        ny += az * bx - ax * bz;
        nz += ax * by - ay * bx;
    }
    const double laenge = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Written as a negated comparison so that NaN coordinates are rejected together with collinear
    // or coincident points; the division below needs a positive length.
    if (!(laenge > 0))
        return std::nullopt;
    return PolygonDaten{laenge / 2, nx / laenge, ny / laenge, nz / laenge};
}

double normiereWinkel(double d) {
    // fmod keeps the sign of its argument, so -90 stays -90 here and becomes 270 on the next line,
    // while 450 becomes 90.
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Area, azimuth and tilt of one surface or opening, as its geometry gives them.
struct Masse {
    // Stays empty when there is neither a usable outline nor both width and height; flaechenZeilen
    // treats that as an error.
    std::optional<double> dFlaecheM2;
    // Derived values run clockwise from the y axis: a normal along +x gives 90, one along -y gives
    // 180.
    std::optional<double> dAzimutGrad;
    // Derived values are the angle between the normal and straight up: 0 faces up, 90 is vertical,
    // 180 faces down.
    std::optional<double> dNeigungGrad;
};

// The outline is exact where RectangularGeometry may only approximate; given angles come first.
Masse masse(const Geometrie& g) {
    Masse m;
    const auto poly = polygonDaten(g.polygon);
    if (poly)
        m.dFlaecheM2 = poly->dFlaecheM2;
    else if (g.dBreiteM && g.dHoeheM)
        m.dFlaecheM2 = *g.dBreiteM * *g.dHoeheM;
    m.dAzimutGrad = g.dAzimutGrad;
    m.dNeigungGrad = g.dNeigungGrad;
    // The arguments are x before y, which turns the usual counter-clockwise angle from the x axis
    // into a clockwise one from the y axis. A normal with practically no horizontal part has no
    // azimuth, so the value stays empty instead of being rounding noise.
    if (poly && !m.dAzimutGrad && std::hypot(poly->nx, poly->ny) > 1e-9)
        m.dAzimutGrad = std::atan2(poly->nx, poly->ny) * GRAD;
    // The clamp matters because rounding can push a unit component slightly past 1, and acos would
    // then return NaN.
    if (poly && !m.dNeigungGrad)
        m.dNeigungGrad = std::acos(std::clamp(poly->nz, -1.0, 1.0)) * GRAD;
    if (m.dAzimutGrad)
        m.dAzimutGrad = normiereWinkel(*m.dAzimutGrad);
    return m;
}

// Seen from the second room of an interior surface, the surface faces the other way.
Masse umgekehrt(Masse m) {
    // An azimuth of 270 becomes 450 and wraps to 90. The area is left alone, as it is the same
    // from both sides.
    if (m.dAzimutGrad)
        m.dAzimutGrad = normiereWinkel(*m.dAzimutGrad + 180.0);
    if (m.dNeigungGrad)
        m.dNeigungGrad = 180.0 - *m.dNeigungGrad;
    return m;
}

QString richtungText(const Masse& m) {
    // Both angles are needed. With a tilt of 3 or 177 degrees the field stays empty even if the
    // file gives an azimuth.
    if (!m.dAzimutGrad || !m.dNeigungGrad || *m.dNeigungGrad < HORIZONTAL_GRAD ||
        *m.dNeigungGrad > 180.0 - HORIZONTAL_GRAD)
        return QString();
    return Himmelsrichtung(*m.dAzimutGrad);
}

QString optionalText(const std::optional<double>& d, int iDezimalen) {
    return d ? ZahlText(*d, iDezimalen, true) : QString();
}

// Codes of the surfaces that border outside air or earth.
const QHash<QString, QString>& aussenCodes() {
    // Built once on first use. Looking up a kind that is not listed gives an empty code, so
    // flaechenZeilen tests with contains before it writes a row.
    static const QHash<QString, QString> codes{
        {QStringLiteral("ExteriorWall"), QStringLiteral("WA")},  {QStringLiteral("UndergroundWall"), QStringLiteral("WE")},
        {QStringLiteral("Roof"), QStringLiteral("DA")},          {QStringLiteral("SlabOnGrade"), QStringLiteral("KE")},
        {QStringLiteral("UndergroundSlab"), QStringLiteral("KE")}, {QStringLiteral("ExposedFloor"), QStringLiteral("KL")},
        {QStringLiteral("RaisedFloor"), QStringLiteral("KL")}};
    return codes;
}

// For these kinds the room on the other side decides whether a row is written. A kind found
// neither here nor in aussenCodes gets no row.
bool istInnenflaeche(const QString& sArt) {
    return sArt == u"InteriorWall" || sArt == u"InteriorFloor" || sArt == u"Ceiling" || sArt == u"UndergroundCeiling";
}

bool istBodenArt(const QString& s) {
    return s == u"InteriorFloor" || s == u"SlabOnGrade" || s == u"RaisedFloor" || s == u"ExposedFloor" ||
           s == u"UndergroundSlab";
}

bool istDeckenArt(const QString& s) {
    return s == u"Ceiling" || s == u"Roof" || s == u"UndergroundCeiling";
}

class Bauer {
public:
    // Keeps a reference, and the tables hold pointers into the model, so the model must outlive
    // this object and stay unchanged. One object serves one run: the surface lists and the running
    // number are not reset.
    Bauer(const GbxmlModell& modell) : m(modell) {}
    std::optional<Austausch> baue(const QString& sXmlDatei, QString& sFehler);

private:
    const GbxmlModell& m;
    // Keyed by the ID as it stands in the file, not the cleaned one, because the references from
    // surfaces use the raw text.
    QHash<QString, const Raum*> raumNachId;
    QHash<QString, const Geschoss*> geschossNachId;
    // Storey ID to number: -1 below ground, otherwise counted from 0.
    QHash<QString, int> geschossNummer;
    QHash<QString, const Zone*> zoneNachId;
    QHash<QString, double> uKonstruktion;
    QHash<QString, double> uFenstertyp;
    // Indices into m.flaechen for each room, in file order.
    QHash<QString, std::vector<size_t>> flaechenJeRaum;
    // Set by the private steps just before they return false; baue copies it to its caller.
    QString sFehler;
    // Runs on across rooms, surfaces and openings, so it numbers the whole surface list without
    // gaps.
    int iLfdFlaeche = 0;

    bool pruefeUndOrdne();
    bool nummeriereGeschosse();
    QString raumZeile(const Raum& raum, int iLfd, QHash<QString, int>& zaehler) const;
    bool flaechenZeilen(const Raum& raum, QStringList& zeilen);
    std::optional<double> hoehenlage(const Raum* raum) const;
    bool istBoden(const Flaeche& f, const Nachbar& eigen, const Raum& raum, const Raum* nachbar,
                  const Masse& sicht) const;
    QString flaechenZeile(const QString& sKZ, const QString& sArt, const QString& sName, double dFlaeche,
                          const Masse& sicht, const std::optional<double>& uWert, const QString& sTempText,
                          const QString& sRaumId, const QString& sRef, const QString& sPos);
};

bool Bauer::pruefeUndOrdne() {
    if (m.raeume.empty()) {
        sFehler = QStringLiteral("Die Datei enthält keine Räume (Space).");
        return false;
    }
    // Holds cleaned IDs, since those are what gets written: "a;b" and "a,b" differ in the file but
    // would be the same key in the output.
    QHash<QString, bool> schluessel;
    for (const Raum& r : m.raeume) {
        const QString sName = r.sName.isEmpty() ? r.sId : r.sName;
        if (feld(r.sId).isEmpty()) {
            sFehler = QStringLiteral("Der Raum (Space) in Zeile %1 hat keine ID.").arg(r.iZeile);
            return false;
        }
        if (schluessel.contains(feld(r.sId))) {
            sFehler = QStringLiteral("Die Raum-ID „%1“ kommt mehrfach vor (Zeile %2).").arg(feld(r.sId)).arg(r.iZeile);
            return false;
        }
        // raumZeile dereferences both values without asking again, so a room lacking either has to
        // stop the run here.
        if (!r.dFlaecheM2 || !r.dVolumenM3) {
            sFehler = QStringLiteral("Der Raum „%1“ (Zeile %2) hat %3.")
                          .arg(feld(sName))
                          .arg(r.iZeile)
                          .arg(!r.dFlaecheM2 ? QStringLiteral("keine Fläche (Area)")
                                             : QStringLiteral("kein Volumen (Volume)"));
            return false;
        }
        schluessel.insert(feld(r.sId), true);
        raumNachId.insert(r.sId, &r);
    }
    for (const Zone& z : m.zonen)
        zoneNachId.insert(z.sId, &z);
    // Constructions without a U-value are left out, so a later contains tells a known value from a
    // missing one instead of yielding 0.
    for (const Aufbau& a : m.konstruktionen)
        if (a.dUWert)
            uKonstruktion.insert(a.sId, *a.dUWert);
    for (const Aufbau& a : m.fenstertypen)
        if (a.dUWert)
            uFenstertyp.insert(a.sId, *a.dUWert);
    for (size_t i = 0; i < m.flaechen.size(); ++i) {
        // A surface may name the same room twice. Remembering the rooms already seen keeps it from
        // being listed, and its heat loss counted, twice for that room. Rooms the model does not
        // describe are skipped as well.
        std::vector<QString> schon;
        for (const Nachbar& n : m.flaechen[i].nachbarn) {
            if (!raumNachId.contains(n.sRaumId) || std::find(schon.begin(), schon.end(), n.sRaumId) != schon.end())
                continue;
            schon.push_back(n.sRaumId);
            flaechenJeRaum[n.sRaumId].push_back(i);
        }
    }
    return nummeriereGeschosse();
}

// Storeys ordered by Level: those below ground are -1, the others count up from 0.
bool Bauer::nummeriereGeschosse() {
    std::vector<const Geschoss*> folge;
    for (const Geschoss& g : m.geschosse) {
        // The sort below dereferences the level of every storey, so one without a level fails the
        // run even if no room refers to it.
        if (!g.dHoehenlageM) {
            sFehler = QStringLiteral("Das Geschoss „%1“ (Zeile %2) hat keine Höhenlage (Level).")
                          .arg(feld(g.sName.isEmpty() ? g.sId : g.sName))
                          .arg(g.iZeile);
            return false;
        }
        folge.push_back(&g);
        // A storey without an ID cannot be referred to, but it still takes part in the numbering.
        if (!g.sId.isEmpty())
            geschossNachId.insert(g.sId, &g);
    }
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Geschoss* a, const Geschoss* b) { return *a->dHoehenlageM < *b->dHoehenlageM; });
    // Counts the distinct levels at or above 0; the number stored is one less. Levels -2.5, 0,
    // 0.005 and 3 give -1, 0, 0 and 1.
    int iNaechste = 0;
    std::optional<double> letzte;
    for (const Geschoss* g : folge) {
        const double h = *g->dHoehenlageM;
        if (h < 0) {
            geschossNummer.insert(g->sId, -1);
            continue;
        }
        if (!letzte || h - *letzte > GLEICHE_HOEHE_M)
            ++iNaechste;
        // Moves along with each storey, so the comparison is with the next lower one and not with
        // the first of the group: 0, 0.008 and 0.016 share a number.
        letzte = h;
        geschossNummer.insert(g->sId, iNaechste - 1);
    }
    return true;
}

QString Bauer::raumZeile(const Raum& raum, int iLfd, QHash<QString, int>& zaehler) const {
    // An unknown or missing storey ID gives null. Such a room gets number 0, an empty storey name
    // and a code without the storey part.
    const Geschoss* g = geschossNachId.value(raum.sGeschossId);
    const int iGeschoss = g ? geschossNummer.value(g->sId) : 0;
    const QString sTeil = g ? GeschossTeil(g->sName, iGeschoss) : QString();
    // Two digits for the room: after 99 rooms of a storey the flat number counts on.
    const int k = ++zaehler[g ? g->sId : QString()];
    // The 1st room of a storey gets "01.01", the 99th "01.99" and the 100th "02.01"; with the
    // storey part in front this reads like "EG_02.01".
    const QString sCode = (sTeil.isEmpty() ? QString() : sTeil + u'_') + zweiStellen((k - 1) / 99 + 1) + u'.' +
                          zweiStellen((k - 1) % 99 + 1);
    // Cleaned before it is cut, so surrounding blanks do not use up the length limit.
    const QString sName = feld(raum.sName.isEmpty() ? raum.sId : raum.sName).left(MAX_RAUMNAME);
    return QStringList{QString::number(iLfd),
                       sCode,
                       sName,
                       ZahlText(*raum.dFlaecheM2, 2, false),
                       ZahlText(*raum.dVolumenM3, 2, false),
                       g ? feld(g->sName) : QString(),
                       QString::number(iGeschoss),
                       feld(raum.sId)}
        .join(u';');
}

// Empty for a null room and for a room without a known storey; istBoden then moves on to its next
// criterion.
std::optional<double> Bauer::hoehenlage(const Raum* raum) const {
    const Geschoss* g = raum ? geschossNachId.value(raum->sGeschossId) : nullptr;
    return g ? g->dHoehenlageM : std::nullopt;
}

// Whether a horizontal interior surface is the room's floor (else its ceiling): as the file says
// for this room, else by the storeys' Level, else by the direction the surface faces.
bool Bauer::istBoden(const Flaeche& f, const Nachbar& eigen, const Raum& raum, const Raum* nachbar,
                     const Masse& sicht) const {
    if (istBodenArt(eigen.sFlaechenart))
        return true;
    if (istDeckenArt(eigen.sFlaechenart))
        return false;
    const auto hEigen = hoehenlage(&raum), hNachbar = hoehenlage(nachbar);
    // A neighbour on a lower storey lies under the room: own level 3.0 and neighbour 0.0 mean
    // floor. Levels within the tolerance decide nothing.
    if (hEigen && hNachbar && std::abs(*hEigen - *hNachbar) > GLEICHE_HOEHE_M)
        return *hNachbar < *hEigen;
    // The tilt must already be as seen from this room, where more than 90 degrees means facing
    // down and so a floor. Exactly 90 gives no hint, which leaves the surface's own kind.
    if (sicht.dNeigungGrad && *sicht.dNeigungGrad != 90.0)
        return *sicht.dNeigungGrad > 90.0;
    return f.sArt == u"InteriorFloor";
}

QString Bauer::flaechenZeile(const QString& sKZ, const QString& sArt, const QString& sName, double dFlaeche,
                             const Masse& sicht, const std::optional<double>& uWert, const QString& sTempText,
                             const QString& sRaumId, const QString& sRef, const QString& sPos) {
    // The order and number of fields are the file's format: 17 fields, with the empty ones holding
    // the place of values this conversion does not supply. Numbers carry a decimal comma, which is
    // why the separator is a semicolon.
    return QStringList{QString::number(++iLfdFlaeche),
                       sKZ,
                       richtungText(sicht),
                       ZahlText(dFlaeche, 2, false),
                       feld(sArt),
                       optionalText(sicht.dNeigungGrad, 1),
                       feld(sName),
                       QString(),
                       optionalText(uWert, 3),
                       QString(),
                       QString(),
                       QString(),
                       sTempText.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"),
                       sTempText,
                       feld(sRaumId),
                       feld(sRef),
                       feld(sPos)}
        .join(u';');
}

bool Bauer::flaechenZeilen(const Raum& raum, QStringList& zeilen) {
    for (const size_t i : flaechenJeRaum.value(raum.sId)) {
        const Flaeche& f = m.flaechen[i];
        // Always finds an entry, because flaechenJeRaum lists a surface for a room only if the
        // room is among its neighbours.
        const auto eigen = std::find_if(f.nachbarn.begin(), f.nachbarn.end(),
                                        [&](const Nachbar& n) { return n.sRaumId == raum.sId; });
        const auto anderer = std::find_if(f.nachbarn.begin(), f.nachbarn.end(),
                                          [&](const Nachbar& n) { return n.sRaumId != raum.sId; });
        // Null both when no other room is named and when the named one is not in the model;
        // istUnbeheizt treats the two alike.
        const Raum* nachbar = anderer == f.nachbarn.end() ? nullptr : raumNachId.value(anderer->sRaumId);
        const bool bInnen = istInnenflaeche(f.sArt);
        // Only the neighbour is looked at. A wall between a heated and an unheated room therefore
        // gets a row for the heated one and none for the other.
        if (bInnen && !istUnbeheizt(nachbar))
            continue; // between heated rooms: no envelope
        if (!bInnen && !aussenCodes().contains(f.sArt))
            continue; // shades, air boundaries, columns
        const Masse eigene = masse(f.geo);
        if (!eigene.dFlaecheM2) {
            sFehler = QStringLiteral("Die Fläche „%1“ (Zeile %2) hat keine auswertbare Geometrie "
                                     "(PlanarGeometry oder RectangularGeometry).")
                          .arg(feld(f.sId))
                          .arg(f.geo.iZeile);
            return false;
        }
        // An interior surface's geometry is given as seen from its first room.
        const bool bUmgekehrt = bInnen && eigen != f.nachbarn.begin();
        const Masse sicht = bUmgekehrt ? umgekehrt(eigene) : eigene;
        QString sKZ = aussenCodes().value(f.sArt);
        if (bInnen) {
            if (f.sArt == u"InteriorWall")
                sKZ = QStringLiteral("WN");
            else
                sKZ = istBoden(f, *eigen, raum, nachbar, sicht) ? QStringLiteral("KN") : QStringLiteral("DN");
        }
        // The temperature of the unheated room next door, when the file gives its zone one.
        QString sTemp;
        if (bInnen && nachbar) {
            const Zone* z = zoneNachId.value(nachbar->sZoneId);
            if (z && z->dAuslegungTempC)
                sTemp = ZahlText(*z->dAuslegungTempC, 1, true);
        }
        // The editor takes imported rows as they are, without deducting openings: the surface
        // line carries its net area.
        double dOeffnungen = 0;
        // One entry per opening, including kinds that get no row of their own, so that index k
        // fits both lists in the loop further down.
        std::vector<Masse> oeffnungsMasse;
        for (const Oeffnung& oe : f.oeffnungen) {
            Masse mo = masse(oe.geo);
            if (!mo.dFlaecheM2) {
                sFehler = QStringLiteral("Die Öffnung „%1“ (Zeile %2) hat keine auswertbare Geometrie "
                                         "(PlanarGeometry oder RectangularGeometry).")
                              .arg(feld(oe.sId))
                              .arg(oe.geo.iZeile);
                return false;
            }
            dOeffnungen += *mo.dFlaecheM2;
            // The opening's own angles are turned before gaps are filled from sicht, which is
            // already turned; the other order would turn the borrowed angles twice.
            if (bUmgekehrt)
                mo = umgekehrt(mo);
            if (!mo.dAzimutGrad)
                mo.dAzimutGrad = sicht.dAzimutGrad;
            if (!mo.dNeigungGrad)
                mo.dNeigungGrad = sicht.dNeigungGrad;
            oeffnungsMasse.push_back(mo);
        }
        const auto uFlaeche = uKonstruktion.contains(f.sKonstruktionId)
                                  ? std::optional<double>(uKonstruktion.value(f.sKonstruktionId))
                                  : std::nullopt;
        // A wall of 12.5 m² with a 2.1 m² door and a 1.4 m² window is written with 9.0. Openings
        // larger than their surface give 0, not a negative area.
        zeilen << flaechenZeile(sKZ, f.sArt, f.sName, std::max(0.0, *eigene.dFlaecheM2 - dOeffnungen), sicht,
                                uFlaeche, sTemp, raum.sId, f.sId, QString());
        for (size_t k = 0; k < f.oeffnungen.size(); ++k) {
            const Oeffnung& oe = f.oeffnungen[k];
            const QString& a = oe.sArt;
            QString sOe;
            if (a == u"FixedWindow" || a == u"OperableWindow")
                sOe = bInnen ? QStringLiteral("FW") : QStringLiteral("FA");
            else if (a == u"FixedSkylight" || a == u"OperableSkylight")
                sOe = bInnen ? QStringLiteral("FW") : QStringLiteral("FD");
            else if (a == u"SlidingDoor" || a == u"NonSlidingDoor")
                sOe = bInnen ? QStringLiteral("TN") : QStringLiteral("TA");
            else
                continue; // air openings: only deducted from the surface
            std::optional<double> u;
            // The window type's U-value takes precedence over the construction's. With neither,
            // the field stays empty.
            if (uFenstertyp.contains(oe.sFenstertypId))
                u = uFenstertyp.value(oe.sFenstertypId);
            else if (uKonstruktion.contains(oe.sKonstruktionId))
                u = uKonstruktion.value(oe.sKonstruktionId);
            // The last field names the surface the opening sits in, which ties this row to the
            // surface row written just before the openings. The neighbour's temperature applies to
            // both.
            zeilen << flaechenZeile(sOe, a, oe.sName, *oeffnungsMasse[k].dFlaecheM2, oeffnungsMasse[k], u, sTemp,
                                    raum.sId, oe.sId, f.sId);
        }
    }
    return true;
}

std::optional<Austausch> Bauer::baue(const QString& sXmlDatei, QString& sFehlerAus) {
    if (!pruefeUndOrdne()) {
        sFehlerAus = sFehler;
        return std::nullopt;
    }
    Austausch a;
    // Shared by all raumZeile calls of this run, as the room codes count up per storey.
    QHash<QString, int> zaehler;
    for (size_t i = 0; i < m.raeume.size(); ++i) {
        a.raeume << raumZeile(m.raeume[i], int(i) + 1, zaehler);
        if (!flaechenZeilen(m.raeume[i], a.flaechen)) {
            sFehlerAus = sFehler;
            return std::nullopt;
        }
    }
    QString sPfad = QFileInfo(sXmlDatei).absoluteFilePath();
    // A file name may contain line breaks, and one here would split the "xml=" entry into two
    // lines.
    sPfad.replace(u'\n', u' ').replace(u'\r', u' ');
    // The counts are taken after the loop. The number of surfaces includes the rows of openings.
    a.global << QStringLiteral("xml=") + sPfad << QStringLiteral("raeume=%1").arg(a.raeume.size())
             << QStringLiteral("flaechen=%1").arg(a.flaechen.size());
    return a;
}

} // namespace

QString Himmelsrichtung(double dAzimutGrad) {
    static const char* const sektoren[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
    // The half-sector shift centres each sector on its direction: 45 gives 67.5 / 45, so index 1
    // and "NO". From 337.5 upwards the quotient reaches 8, which the modulo brings back to "N".
    const int i = int(std::floor((normiereWinkel(dAzimutGrad) + 22.5) / 45.0)) % 8;
    return QString::fromLatin1(sektoren[i]);
}

QString GeschossTeil(const QString& sName, int iGeschossNr) {
    QString s;
    // Blanks, underscores and dots are dropped because raumZeile uses "_" and "." to join the
    // code. "1. Ober_Geschoss" becomes "1OberGesch" after the cut to ten characters.
    for (const QChar c : sName)
        if (c != u' ' && c != u'_' && c != u'.' && c != u';' && !c.isSpace() && c.unicode() >= 0x20)
            s += c;
    s = s.left(10);
    if (!s.isEmpty())
        return s;
    // Reached when the name is empty or held nothing but dropped characters, so the result is
    // never empty. The numbers -1, 0, 1 and 2 give "KG", "EG", "OG" and "OG2".
    if (iGeschossNr < 0)
        return QStringLiteral("KG");
    if (iGeschossNr == 0)
        return QStringLiteral("EG");
    if (iGeschossNr == 1)
        return QStringLiteral("OG");
    return QStringLiteral("OG") + QString::number(iGeschossNr);
}

QString ZahlText(double d, int iDezimalen, bool bKuerzen) {
    const double f = std::pow(10.0, iDezimalen);
    double r = std::round(d * f) / f;
    // Negative zero compares equal to zero, so this assignment removes the sign: -0.04 with one
    // decimal is written as 0.
    if (r == 0)
        r = 0; // no "-0"
    QString s = QString::number(r, 'f', iDezimalen);
    // Without the check for a point, a whole number such as "100" would lose its zeros. With
    // shortening, 12.5 at two decimals gives "12,5" and 3 gives "3"; without it they stay "12,50"
    // and "3,00".
    if (bKuerzen && s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s.replace(u'.', u',');
}

std::optional<Austausch> baueAustausch(const GbxmlModell& modell, const QString& sXmlDatei, QString& sFehler) {
    return Bauer(modell).baue(sXmlDatei, sFehler);
}

void entferneAustausch(const QString& sOrdner) {
    // A file that is not there is no error, and the results of the removals are not reported.
    const QDir ordner(sOrdner);
    for (const char* sName : {RAUMDATEI, FLAECHENDATEI, GLOBALDATEI})
        QFile::remove(ordner.filePath(QString::fromLatin1(sName)));
}

bool schreibeAustausch(const QString& sOrdner, const Austausch& austausch, QString& sFehler) {
    const QDir ordner(sOrdner);
    struct Teil {
        QString sName;
        // Points into the caller's Austausch, which outlives this call; nothing is copied.
        const QStringList* zeilen;
        std::unique_ptr<QTemporaryFile> datei;
    };
    std::array<Teil, 3> teile{{{QString::fromLatin1(RAUMDATEI), &austausch.raeume, nullptr},
                               {QString::fromLatin1(FLAECHENDATEI), &austausch.flaechen, nullptr},
                               {QString::fromLatin1(GLOBALDATEI), &austausch.global, nullptr}}};
    const auto misslungen = [&](const QString& sName, const QString& sGrund) {
        sFehler = QStringLiteral("Die Austauschdatei „%1“ kann im Ordner „%2“ nicht geschrieben werden (%3).")
                      .arg(sName, QDir::toNativeSeparators(sOrdner), sGrund);
        return false;
    };
    // Written beside their places first (readable by the owner only, as QTemporaryFile creates them).
    for (Teil& t : teile) {
        // Created in the target folder itself, so that the later rename stays within one file
        // system and need not copy.
        t.datei = std::make_unique<QTemporaryFile>(ordner.filePath(QLatin1Char('.') + t.sName + QStringLiteral(".XXXXXX")));
        if (!t.datei->open())
            return misslungen(t.sName, t.datei->errorString());
        QByteArray inhalt;
        for (const QString& z : *t.zeilen) {
            inhalt += z.toUtf8();
            inhalt += '\n';
        }
        // Writes are buffered, so a full disk may not show until the flush. Checking both keeps a
        // truncated file from being moved into place.
        if (t.datei->write(inhalt) != inhalt.size() || !t.datei->flush())
            return misslungen(t.sName, t.datei->errorString());
        t.datei->close();
    }
    // Renaming starts once the three files are completely written, so a write error leaves the
    // final names untouched.
    for (size_t i = 0; i < teile.size(); ++i) {
        const QString sZiel = ordner.filePath(teile[i].sName);
        if (std::rename(QFile::encodeName(teile[i].datei->fileName()).constData(),
                        QFile::encodeName(sZiel).constData()) != 0) {
            // Takes back the files already placed, so that a reader does not find a partial set.
            // The temporary files not yet moved are removed when their objects are destroyed.
            for (size_t k = 0; k < i; ++k)
                QFile::remove(ordner.filePath(teile[k].sName));
            return misslungen(teile[i].sName, QString::fromLocal8Bit(std::strerror(errno)));
        }
        // The file has left its temporary name, so the object has nothing to delete when it is
        // destroyed.
        teile[i].datei->setAutoRemove(false);
    }
    return true;
}

bool wandleGbxml(const QString& sXmlDatei, const QString& sOrdner, const LeseGrenzen& grenzen, QString& sMeldung) {
    // Done before reading, so that after a failed conversion the files of an earlier run are not
    // mistaken for the new result.
    entferneAustausch(sOrdner);
    QString sGrund;
    const auto modell = leseGbxml(sXmlDatei, grenzen, sGrund);
    // sGrund comes from whichever step failed: without a model the builder is not called and the
    // reader's reason stands.
    const auto austausch = modell ? baueAustausch(*modell, sXmlDatei, sGrund) : std::nullopt;
    if (!austausch) {
        sMeldung = QStringLiteral("Die Datei „%1“ kann nicht eingelesen werden.\n\n%2")
                       .arg(QFileInfo(sXmlDatei).fileName(), sGrund);
        return false;
    }
    // The writer's message already names the file and the folder, so it is passed on without the
    // wording used above.
    if (!schreibeAustausch(sOrdner, *austausch, sMeldung))
        return false;
    return true;
}

} // namespace tamber
