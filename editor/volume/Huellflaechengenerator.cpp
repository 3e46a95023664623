/*
 * Turns body rows into the envelope surfaces they produce. ErzeugeKorrekturflaechen filters the
 * rows with WirdGeneriert and calls ErzeugeKorFlaechenKoerper, which fills a hash of named sizes
 * with the row's cells. The function for the code's family adds derived sizes to that hash and
 * returns a table of TVorlage rows, whose names Wert then replaces by their values. The family
 * function therefore has to finish before the first look-up. Sizes travel as text from cell to
 * surface, and numbers are parsed only to derive further sizes. SetzeWerte adds description or
 * component values last.
 */
#include "editor/volume/Huellflaechengenerator.h"

#include "common/TBib.h"
#include "editor/volume/Himmelsrichtung.h"
#include "editor/volume/Koerperkatalog.h"
#include "editor/volume/Winkel.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Seite = TSeite;

// Where a surface's component values come from.
struct TWerte {
    // Standard leaves the component fields of a surface untouched, Text sets only the description,
    // and Satz copies values from a component set of the context.
    enum Art { Standard, Text, Satz } art = Standard;
    int i = 0; // description text (from 1) or component set (from 0)
};
constexpr TWerte Std{};
constexpr TWerte Text(int i) {
    return {TWerte::Text, i};
}
constexpr TWerte Satz(int i) {
    return {TWerte::Satz, i};
}

// One row of a surface table. Sizes, C, area and inclination name a value of the body (a cell
// letter such as "a", or a derived size such as "L") or, when there is none of that name, are the
// text itself ("1", "90", "").
struct TVorlage {
    // Within one body, numbers with the same last digit face the same side, such as 1 and 11 or 3
    // and 33. Number 7 is used only for the window placeholder, which ErzeugeKorFlaechenKoerper
    // recognises by it.
    int iNr;
    QString sKZ;
    Seite seite;
    const char* sBreite;
    const char* sHoehe;
    // Copied to the surface as it stands, like sAbziehen, without a look-up in the hash.
    const char* sFormel;
    const char* sNeigung;
    const char* sAbziehen;
    TWerte werte;
    // Only rows of code 21 fill sC, and only the gables of 18, 181 and 182 fill sFlaeche; those
    // gables leave width and height empty and carry an area instead.
    const char* sC = "";
    const char* sFlaeche = "";
};

using TGroessen = QHash<QString, QString>;

// The value of that name, or the name itself as the text.
QString Wert(const TGroessen& g, const char* sName) {
    // Names are case-sensitive: "alpha" is the cell's own text, "Alpha" the number Dachgeschoss
    // writes back. A name nobody has stored reaches the surface as plain text without notice, so a
    // key must be set even when its value is empty.
    const QString s = QString::fromUtf8(sName);
    const auto it = g.constFind(s);
    return it != g.constEnd() ? *it : s;
}

QString Z(double d) {
    return TBib::FloatToStr(d);
}
QString T2(double d) {
    // Rounds in the text, and 0 becomes the empty text, as KennwertText shows it.
    return TBib::Zahl2Text2(d);
}
QString R2(double d) {
    // Rounds the number before it is converted, unlike Z, which passes it on as calculated.
    return TBib::FloatToStr(TBib::Runde2(d));
}
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// ---- Description texts of the families ---------------------------------------------------------

const QStringList& TexteVorRueck() {
    // The position is the key: Text(9) in the winter garden rows picks the ninth entry. A text
    // inserted in the middle would shift the descriptions of the rows that use later ones.
    static const QStringList l = {
        U("Hier klicken um für die Seitenwand (Vorsprung) den U-Wert zu wählen..."),
        U("Hier klicken um für die entfallene Wand den U-Wert zu wählen..."),
        U("Hier klicken um für die Wand (Vorsprung) den U-Wert zu wählen..."),
        U("Hier klicken um für den Boden (Vorsprung) den U-Wert zu wählen..."),
        U("Hier klicken um für das Dach (Vorsprung) den U-Wert zu wählen..."),
        U("Hier klicken um für die Seitenwand (Rücksprung) den U-Wert zu wählen..."),
        U("Hier klicken um für den Boden (Rücksprung) den U-Wert zu wählen..."),
        U("Hier klicken um für die Decke (Rücksprung) den U-Wert zu wählen..."),
        U("Hier klicken um für den Wintergarten den U-Wert zu wählen..."),
        U("Hier klicken um für den Wintergarten-Boden den U-Wert zu wählen..."),
        U("Hier klicken um für das Wintergartendach den U-Wert zu wählen..."),
    };
    return l;
}

const QStringList& TexteDach() {
    // Recesses and staircases share these texts, so a changed wording shows in codes 16, 17, 25
    // and 26 alike.
    static const QStringList l = {
        U("Hier klicken um für die Seitenwand (Rücksprung) den U-Wert zu wählen..."),
        U("Hier klicken um für die Wand (entfallener Drempel) den U-Wert zu wählen..."),
        U("Hier klicken um für die Wand (Rücksprung) den U-Wert zu wählen..."),
        U("Hier klicken um für den Boden (Rücksprung) den U-Wert zu wählen..."),
        U("Hier klicken um für die entfallene Dachfläche den U-Wert zu wählen..."),
    };
    return l;
}

const QStringList& TexteGauben() {
    // Used by the dormers 21, 23 and 24; codes 20 and 22 take component sets in each of their
    // rows.
    static const QStringList l = {
        U("Hier klicken um für Dach (Gaubenwände) den U-Wert zu wählen..."),
        U("Hier klicken um für Dach (Gaubenfront) den U-Wert zu wählen..."),
        U("Hier klicken um für Gaubenfenster den U-Wert zu wählen..."),
        U("Hier klicken um U-Wert für durch Gaube entfallene Dachfläche zu wählen..."),
        U("Hier klicken um für Gaubendach den U-Wert zu wählen..."),
        U("Hier klicken um für Dach (Gaubendach) den U-Wert zu wählen..."),
    };
    return l;
}

// ---- Surface tables -----------------------------------------------------------------------------
// Seite: A side a, P a+90, M a−90, G opposite, K none.
constexpr Seite A = Seite::A, P = Seite::APlus90, M = Seite::AMinus90, G = Seite::Gegenueber, K = Seite::Keine;

// Projections, recesses, cellar part, winter garden and passage (11 … 15, 19).
std::vector<TVorlage> VorUndRuecksprung(const TKoerperZeile& z, TGroessen& g) {
    // Only the exact text "1" means heated; an empty cell or any other text counts as unheated.
    const bool bBoden = z.sBodenBeheizt == QLatin1String("1");
    const bool bDecke = z.sDeckeBeheizt == QLatin1String("1");
    const QString& k = z.sKoerper;
    // Row 2 is the wall piece lost behind the projection and the only one here with sAbziehen "1";
    // row 4 is the new front of the same size.
    if (k == QLatin1String("11"))
        return {
            {1, "WA", P, "b", "c", "1", "90", "0", Text(1)}, {2, "WA", A, "a", "c", "1", "90", "1", Text(2)},
            {3, "WA", M, "b", "c", "1", "90", "0", Text(1)}, {4, "WA", A, "a", "c", "1", "90", "0", Text(3)},
            {5, "KE", K, "a", "b", "1", "0", "0", Text(4)},  {6, "DF", K, "a", "b", "1", "0", "0", Text(5)},
        };
    // A recess: the floor is a flat roof over heated space, else a floor over unheated space; the
    // ceiling a floor against outside air under heated space, else a ceiling under the roof space.
    const std::vector<TVorlage> bodenUndDecke = {
        {5, bBoden ? "DF" : "KN", K, "a", "b", "1", "0", bBoden ? "0" : "1", Text(7)},
        {6, bDecke ? "KL" : "DN", K, "a", "b", "1", "0", bDecke ? "0" : "1", Text(8)},
    };
    // The recess has its two side walls and then the shared floor and ceiling, while code 14 below
    // consists of the shared pair alone.
    if (k == QLatin1String("12")) {
        std::vector<TVorlage> v = {{1, "WA", P, "b", "c", "1", "90", "0", Text(6)},
                                   {3, "WA", M, "b", "c", "1", "90", "0", Text(6)}};
        v.insert(v.end(), bodenUndDecke.begin(), bodenUndDecke.end());
        return v;
    }
    if (k == QLatin1String("14"))
        return bodenUndDecke;
    // Codes 13 and 19 take component sets in every row, so the description texts handed over for
    // this family have no effect on them.
    if (k == QLatin1String("13"))
        return {
            {1, "WO", P, "b", "c", "1", "90", "0", Satz(0)}, {2, "WO", A, "a", "c", "1", "90", "0", Satz(0)},
            {3, "WO", M, "b", "c", "1", "90", "0", Satz(0)}, {4, "WE", G, "a", "c", "1", "90", "0", Satz(0)},
            {5, "KE", K, "a", "b", "1", "0", "0", Satz(2)},  {6, "KN", K, "a", "b", "1", "0", "1", Satz(4)},
        };
    if (k == QLatin1String("15")) {
        // Gable height of the glazed side triangles and length of the sloped glass roof. A roof
        // pitch of 90° or more (or below 0) has no such roof: sizes 0, nothing is written.
        const double alpha = TBib::Text2Zahl(z.sAlpha), b = TBib::Text2Zahl(z.sB);
        const bool bGueltig = alpha >= 0 && alpha < 90;
        const double r = alpha * kPiLang / 180;
        // With alpha 30 and b 2, t is 1.15 and the glass roof 2.31 long. At 0° t is 0 and the roof
        // is as long as b, which is why 0 counts as valid here.
        g[QStringLiteral("t")] = bGueltig ? R2(std::tan(r) * b) : QStringLiteral("0");
        g[QStringLiteral("Glasdach")] = bGueltig ? R2(b / std::cos(r)) : QStringLiteral("0");
        return {
            {1, "FA", P, "b", "c", "1", "90", "0", Text(9)},          {11, "FA", P, "b", "t", "6", "90", "0", Text(9)},
            {2, "WA", A, "a", "c", "1", "90", "1", Text(2)},          {3, "FA", M, "b", "c", "1", "90", "0", Text(9)},
            {13, "FA", M, "b", "t", "6", "90", "0", Text(9)},         {4, "FA", A, "a", "c", "1", "90", "0", Text(9)},
            {5, "KE", K, "a", "b", "1", "0", "0", Text(10)},          {6, "FD", A, "a", "Glasdach", "1", "alpha", "0", Text(11)},
        };
    }
    // The wall on side a and the one opposite both carry sAbziehen "1", each with a × c, while the
    // side walls of the passage carry "0".
    if (k == QLatin1String("19"))
        return {
            {1, "WA", P, "b", "c", "1", "90", "0", Satz(0)},
            {2, "WA", A, "a", "c", "1", "90", "1", Satz(0)},
            {3, "WA", M, "b", "c", "1", "90", "0", Satz(0)},
            {4, "WA", G, "a", "c", "1", "90", "1", Satz(0)},
            {5, bBoden ? "KP" : "KN", K, "a", "b", "1", "0", "1", Satz(2)},
            {6, bDecke ? "KL" : "DN", K, "a", "b", "1", "0", "0", bDecke ? Satz(3) : Satz(8)},
        };
    return {};
}

// Roof recesses and staircases (16, 17, 25, 26).
std::vector<TVorlage> DachRuecksprung(const TKoerperZeile& z, TGroessen& g) {
    const double b = TBib::Text2Zahl(z.sB), c = TBib::Text2Zahl(z.sC), d = TBib::Text2Zahl(z.sD);
    g[QStringLiteral("d-c")] = Z(d - c);
    // L is the length of the roof slope over the depth b: with b 3, c 1 and d 5 the height
    // difference is 4 and L is 5.
    g[QStringLiteral("L")] = R2(std::sqrt((d - c) * (d - c) + b * b));
    const QString& k = z.sKoerper;
    if (k == QLatin1String("16") || k == QLatin1String("17")) {
        std::vector<TVorlage> v;
        // Code 17 has no side walls, so rows 1, 11, 3 and 13 are added for 16 only. Each side is
        // split into a part up to height c and a part for the remaining d − c.
        if (k == QLatin1String("16"))
            v = {{1, "WA", P, "b", "c", "1", "90", "0", Text(1)}, {11, "WA", P, "b", "d-c", "6", "90", "0", Text(1)}};
        v.push_back({2, "WA", A, "a", "c", "1", "90", "1", Text(2)});
        if (k == QLatin1String("16"))
            v.insert(v.end(), {{3, "WA", M, "b", "c", "1", "90", "0", Text(1)},
                               {13, "WA", M, "b", "d-c", "6", "90", "0", Text(1)}});
        v.insert(v.end(), {{4, "WA", A, "a", "d", "1", "90", "0", Text(3)},
                           {5, "DF", K, "a", "b", "1", "0", "0", Text(4)},
                           {6, "DA", K, "a", "L", "1", "Dach", "1", Text(5)}});
        return v;
    }
    // Staircases: the walls of the stair shaft stand against the knee-wall space; at the house
    // corner the side a−90 is an outer wall.
    const char* sSeiteM = k == QLatin1String("26") ? "WA" : "WD";
    // Unlike codes 16 and 17 there is no row 5, and no row carries sAbziehen "1".
    return {
        {1, "WD", P, "b", "c", "1", "90", "0", Text(1)},     {11, "WD", P, "b", "d-c", "6", "90", "0", Text(1)},
        {2, "WA", A, "a", "c", "1", "90", "0", Text(2)},     {3, sSeiteM, M, "b", "c", "1", "90", "0", Text(1)},
        {13, sSeiteM, M, "b", "d-c", "6", "90", "0", Text(1)}, {4, "WD", A, "a", "d", "1", "90", "0", Text(3)},
        {6, "DA", K, "a", "L", "1", "Dach", "0", Text(5)},
    };
}

// The partly heated attic storey (18, 181, 182).
std::vector<TVorlage> Dachgeschoss(const TKoerperZeile& z, TGroessen& g) {
    // The side without a knee wall rises to the full height c.
    if (z.sKoerper == QLatin1String("181"))
        g[QStringLiteral("e")] = z.sC;
    // The entry is replaced before d and e are read back from the hash below. For 182, wall row 3
    // so gets the height c, and the roof above it, Dach33, comes out as 0; 181 does the same with
    // e, row 1 and Dach31.
    if (z.sKoerper == QLatin1String("182"))
        g[QStringLiteral("d")] = z.sC;
    const double a = TBib::Text2Zahl(z.sA), c = TBib::Text2Zahl(z.sC);
    const double d = TBib::Text2Zahl(Wert(g, "d")), e = TBib::Text2Zahl(Wert(g, "e"));
    const double alpha = TBib::Text2Zahl(z.sAlpha);
    g[QStringLiteral("Alpha")] = Z(alpha);
    // Outside (0°, 90°) the roof planes have no horizontal run: the gables, roofs and the ceiling
    // get no size and are not written.
    if (alpha > 0 && alpha < 90) {
        const double t = std::tan(alpha * kPiLang / 180);
        // These are the horizontal runs of the two roof planes. With a 10, c 2.5, d and e 1 and
        // alpha 45, both are 1.5, the gable is 25 − 1.125 − 1.125 = 22.75, each roof plane is 2.12
        // long and the ceiling 10 − 1.5 − 1.5 = 7 wide.
        const double xd = (c - d) / t, xe = (c - e) / t;
        const double dGiebel = TBib::Runde2(a * c - (c - e) * xe * 0.5 - (c - d) * xd * 0.5);
        // Roof triangles larger than the gable leave no gable wall (never a negative area).
        g[QStringLiteral("G")] = dGiebel > 0 ? Z(dGiebel) : QString();
        g[QStringLiteral("Dach33")] = R2(std::sqrt((c - d) * (c - d) + xd * xd));
        g[QStringLiteral("Dach31")] = R2(std::sqrt((c - e) * (c - e) + xe * xe));
        g[QStringLiteral("Decke")] = Z(a - xd - xe);
    } else {
        // G has to be stored although it is empty, or Wert would write the letter itself as the
        // area.
        g[QStringLiteral("G")] = QString();
        g[QStringLiteral("Dach33")] = g[QStringLiteral("Dach31")] = g[QStringLiteral("Decke")] = QStringLiteral("0");
    }
    // Knee wall d belongs to the side a+90 with rows 3 and 33, knee wall e to the side a−90 with
    // rows 1 and 31. Swapping d and e in the calculation alone would put the sizes on the wrong
    // side.
    return {
        {4, "WA", A, "", "", "1", "90", "0", Std, "", "G"},
        {7, "FA", A, "1", "1", "1", "90", "1", Std},
        {3, "WA", P, "b", "d", "1", "90", "0", Std},
        {33, "DA", P, "b", "Dach33", "1", "Alpha", "0", Std},
        {2, "WA", G, "", "", "1", "90", "0", Std, "", "G"},
        {1, "WA", M, "b", "e", "1", "90", "0", Std},
        {31, "DA", M, "b", "Dach31", "1", "Alpha", "0", Std},
        {5, "KN", K, "a", "b", "1", "0", "0", Std},
        {6, "DN", K, "Decke", "b", "1", "0", "0", Std},
    };
}

// Dormers (20 … 24).
std::vector<TVorlage> Gaube(const TKoerperZeile& z, TGroessen& g) {
    const double a = TBib::Text2Zahl(z.sA), b = TBib::Text2Zahl(z.sB), e = TBib::Text2Zahl(z.sE);
    const double alpha = TBib::Text2Zahl(z.sAlpha), beta = TBib::Text2Zahl(z.sBeta);
    // Depth of the dormer, the angle between dormer roof and main roof, the dormer roof's length S
    // and the length R of the main roof it covers. Roof pitches outside (0°, 90°) and dormer roofs
    // that never meet the main roof leave them 0.
    const bool bAlpha = alpha > 0 && alpha < 90;
    // Horizontal depth over which the main roof rises by b: 1.5 for b 1.5 at 45°, and less for a
    // steeper roof.
    const double Tb = bAlpha ? TanGrad(90 - alpha) * b : 0;
    // This reduces to alpha − beta, so it is positive only while the dormer roof is flatter than
    // the main roof.
    const double gamma = 180 - (beta + (180 - alpha));
    const bool bGamma = bAlpha && SinGrad(gamma) > 0 && gamma > 0;
    // With alpha 45, beta 15 and b 1.5, gamma is 30, S is 0.707 · 1.5 / 0.5 = 2.12 and R is 0.966
    // · 1.5 / 0.5 = 2.90. Codes 22 and 23 use neither, so a gable dormer steeper than the main
    // roof still gets its sizes.
    const double S = bGamma ? SinGrad(180 - alpha) * Tb / SinGrad(gamma) : 0;
    const double R = bGamma ? std::max(0.0, SinGrad(180 - (gamma + 90 - alpha)) * b / SinGrad(gamma)) : 0;
    // Second size of the cheek triangles; 1,57075 is taken as radians (90° with the constant 3,1415).
    const double s90 = std::sin(1.57075);
    const double o = SinGrad(beta) * S / s90;
    const double K2 = S * S - o * o;
    // With o as the rise of S, Kk is its horizontal run. The test keeps a K2 below 0 from turning
    // the root into NaN.
    const double Kk = K2 > 0 ? std::sqrt(K2) : 0;
    const double W = std::sqrt((a / 2) * (a / 2) + b * b);
    // Gable height of a gable dormer; a dormer roof of 90° or more has none.
    const double Hb = beta >= 0 && beta < 90 ? TanGrad(beta) * a / 2 : 0;

    g[QStringLiteral("Beta")] = Z(beta);
    const QString& k = z.sKoerper;
    if (k == QLatin1String("20")) {
        g[QStringLiteral("S")] = T2(S);
        g[QStringLiteral("W")] = T2(W);
        g[QStringLiteral("R")] = T2(R);
        // With a 3 and b 1.5 this is the arc tangent of 1, about 45°. Without a width there is
        // nothing to divide by, and beta is used instead.
        g[QStringLiteral("Neigung")] = a > 0 ? T2(std::atan(2 * b / a) * 180 * (1 / kPiKoerper)) : Z(beta);
        return {
            {1, "DA", P, "S", "W", "6", "Neigung", "0", Satz(6)},
            {2, "DA", A, "a", "b", "6", "90", "0", Satz(6)},
            {12, "FG", A, "c", "d", "6", "90", "1", Satz(5)},
            {3, "DA", M, "S", "W", "6", "Neigung", "0", Satz(6)},
            {5, "DA", A, "a", "R", "6", "Dach", "1", Satz(6)},
        };
    }
    if (k == QLatin1String("21")) {
        g[QStringLiteral("K")] = T2(Kk);
        // The cheek leans inwards by half the difference of a and e: with a 3, e 2 and b 1.2 the
        // root of 0.25 + 1.44 gives 1.3.
        g[QStringLiteral("Wange")] = T2(std::sqrt(((a - e) / 2) * ((a - e) / 2) + b * b));
        // R goes on unrounded here and in code 24, while code 20 rounds it to two decimals.
        g[QStringLiteral("R")] = Z(R);
        // Rows 2 and 5 are the trapezoid with the sides a and e, once upright with b as the third
        // size and once along the main roof with R.
        return {
            {1, "DA", P, "K", "Wange", "6", "Beta", "0", Text(1)},
            {2, "DA", A, "a", "e", "4", "90", "0", Text(2), "b"},
            {12, "FG", A, "c", "d", "1", "90", "1", Text(3)},
            {3, "DA", M, "K", "Wange", "6", "Beta", "0", Text(1)},
            {5, "DA", A, "a", "e", "4", "Dach", "1", Text(4), "R"},
            {15, "DA", A, "e", "R", "1", "Beta", "0", Text(5)},
        };
    }
    if (k == QLatin1String("22")) {
        g[QStringLiteral("T2b")] = T2(b);
        g[QStringLiteral("Tb")] = T2(Tb);
        g[QStringLiteral("a/2")] = Z(a / 2);
        // Multiplied by the a/2 of its row this is the area of half an ellipse, the semicircular
        // front carried onto the sloping main roof, with the semi-axes a/2 and (a/2) / cos(90 −
        // alpha). With a 2 and alpha 30 it is about 3.14.
        g[QStringLiteral("Bogen")] = bAlpha ? Z(kPiKoerper * (a / 2) / CosGrad(90 - alpha) * 0.5) : Z(0);
        // Length along the main roof beside the upright height b: 2.12 for b 1.5 at 45°. Stueck is
        // the horizontal depth that belongs to the height a/2 of the arch.
        g[QStringLiteral("Schraege")] = Z(std::sqrt(b * b + Tb * Tb));
        g[QStringLiteral("Stueck")] = bAlpha ? Z(TanGrad(90 - alpha) * a / 2) : Z(0);
        // Arc length of the semicircle over the width a, which row 35 combines with the depth.
        // Tiefe holds that depth unrounded, while the key Tb holds it as text with two decimals.
        g[QStringLiteral("Umfang")] = Z(kPiKoerper * a / 2);
        g[QStringLiteral("Tiefe")] = Z(Tb);
        return {
            {1, "DA", P, "T2b", "Tb", "6", "Dach", "0", Satz(6)},
            {2, "DA", A, "a", "b", "1", "90", "0", Satz(6)},
            {12, "DA", A, "a", "", "3", "90", "0", Satz(6)},
            {22, "FG", A, "c", "d", "1", "90", "1", Satz(5)},
            {3, "DA", M, "T2b", "Tb", "6", "Dach", "0", Satz(6)},
            {5, "DA", A, "a/2", "Bogen", "1", "Dach", "1", Satz(6)},
            {15, "DA", A, "a", "Schraege", "1", "Dach", "1", Satz(6)},
            {25, "DA", A, "a", "Stueck", "1", "0", "0", Satz(6)},
            {35, "DA", A, "Umfang", "Tiefe", "1", "0", "0", Satz(6)},
        };
    }
    if (k == QLatin1String("23")) {
        // With a 4 and both angles 45, Hb is 2 and the rafter about 2.83. Kehle is the depth, here
        // 2, by which the ridge runs on beyond Tb before it meets the main roof. Giebel is the
        // gable height measured along the main roof, again about 2.83.
        g[QStringLiteral("Sparren")] = T2(std::sqrt((a / 2) * (a / 2) + Hb * Hb));
        g[QStringLiteral("Tb")] = T2(Tb);
        g[QStringLiteral("Kehle")] = T2(bAlpha ? TanGrad(90 - alpha) * Hb : 0);
        g[QStringLiteral("T2b")] = T2(b);
        g[QStringLiteral("Hb")] = T2(Hb);
        g[QStringLiteral("Schraege")] = Z(std::sqrt(b * b + Tb * Tb));
        g[QStringLiteral("Giebel")] = bAlpha ? Z(Hb / CosGrad(90 - alpha)) : Z(0);
        return {
            {1, "DA", P, "Sparren", "Tb", "1", "Beta", "0", Text(6)},
            {11, "DA", P, "Sparren", "Kehle", "6", "Beta", "0", Text(6)},
            {21, "DA", P, "T2b", "Tb", "6", "90", "0", Text(1)},
            {2, "DA", A, "a", "b", "1", "90", "0", Text(2)},
            {12, "DA", A, "a", "Hb", "6", "90", "0", Text(2)},
            {22, "FG", A, "c", "d", "1", "90", "1", Text(3)},
            {3, "DA", M, "Sparren", "Tb", "1", "Beta", "0", Text(6)},
            {13, "DA", M, "Sparren", "Kehle", "6", "Beta", "0", Text(6)},
            {23, "DA", M, "T2b", "Tb", "6", "90", "0", Text(1)},
            {5, "DA", A, "a", "Schraege", "1", "Dach", "1", Text(4)},
            {15, "DA", A, "a", "Giebel", "6", "Dach", "1", Text(4)},
        };
    }
    if (k == QLatin1String("24")) {
        g[QStringLiteral("T2b")] = T2(b);
        g[QStringLiteral("K")] = T2(Kk);
        g[QStringLiteral("R")] = Z(R);
        g[QStringLiteral("S")] = Z(S);
        // Row 5 is the main roof area a × R that the dormer covers, with sAbziehen "1", and row 15
        // the single dormer roof plane a × S that takes its place. The cheeks are built from b and
        // the horizontal run Kk.
        return {
            {1, "DA", P, "T2b", "K", "6", "90", "0", Text(1)},
            {2, "DA", A, "a", "b", "1", "90", "0", Text(2)},
            {12, "FG", A, "c", "d", "1", "90", "1", Text(3)},
            {3, "DA", M, "T2b", "K", "6", "90", "0", Text(1)},
            {5, "DA", A, "a", "R", "1", "Dach", "1", Text(4)},
            {15, "DA", A, "a", "S", "1", "Beta", "0", Text(5)},
        };
    }
    return {};
}

// Rooms (40 … 46, 50).
std::vector<TVorlage> Raum(const TKoerperZeile& z, TGroessen& g) {
    const double a = TBib::Text2Zahl(z.sA), b = TBib::Text2Zahl(z.sB), c = TBib::Text2Zahl(z.sC);
    const double d = TBib::Text2Zahl(z.sD), f = TBib::Text2Zahl(z.sF);
    // Wert calculates nothing: "c-a" is just a key. A new expression in the tables below needs its
    // own entry here.
    g[QStringLiteral("c-a")] = Z(c - a);
    g[QStringLiteral("b-d")] = Z(b - d);
    g[QStringLiteral("a+f")] = Z(a + f);
    const QString& k = z.sKoerper;
    if (k == QLatin1String("40"))
        return {
            {4, "WA", A, "a", "H", "1", "90", "0", Std}, {7, "FA", A, "1", "1", "1", "90", "1", Std},
            {3, "WA", M, "b", "H", "1", "90", "0", Std}, {2, "WA", G, "a", "H", "1", "90", "0", Std},
            {1, "WA", P, "b", "H", "1", "90", "0", Std}, {5, "KN", K, "a", "b", "1", "90", "0", Std},
            {6, "DN", K, "a", "b", "1", "90", "0", Std},
        };
    if (k == QLatin1String("50")) {
        const bool bBoden = z.sBodenBeheizt == QLatin1String("1");
        const bool bDecke = z.sDeckeBeheizt == QLatin1String("1");
        // Floors over, and ceilings under, heated space are no envelope: their rows are removed.
        const auto boden = [&](int iNr, const char* sB, const char* sH) {
            // Under heating the row stays in the result with its number but without sKZ and sizes,
            // so there are still three floor and three ceiling rows.
            return bBoden ? TVorlage{iNr, "", K, "", "", "1", "0", "1", Satz(2)}
                          : TVorlage{iNr, "KN", K, sB, sH, "1", "0", "1", Satz(2)};
        };
        const auto decke = [&](int iNr, const char* sB, const char* sH) {
            return bDecke ? TVorlage{iNr, "", K, "", "", "1", "0", "1", Satz(3)}
                          : TVorlage{iNr, "DF", K, sB, sH, "1", "0", "1", Satz(3)};
        };
        // The widths on side a and on the opposite side add up to the same total: with a 4, c 6
        // and f 2 they are 6 + 2 and 6 + 2.
        return {
            {1, "WA", M, "b", "H", "1", "90", "0", Satz(0)},   {2, "WA", A, "a+f", "H", "1", "90", "0", Satz(0)},
            {12, "WA", A, "c-a", "H", "1", "90", "0", Satz(0)}, {3, "WA", P, "b", "H", "1", "90", "0", Satz(0)},
            {4, "WA", G, "c", "H", "1", "90", "0", Satz(0)},   {14, "WA", G, "f", "H", "1", "90", "0", Satz(0)},
            boden(5, "a", "b"),  boden(15, "c-a", "d"),  boden(25, "f", "e"),
            decke(6, "a", "b"),  decke(16, "c-a", "d"),  decke(26, "f", "e"),
        };
    }
    // 41 … 46: the plan a × b plus (c − a) × d; 44 … 46 are mirrored (sides a+90 and a−90 swap).
    const bool bGespiegelt = IstCodeEinerVon(k, {"44", "45", "46"});
    const Seite s3 = bGespiegelt ? P : M;
    const Seite s1 = bGespiegelt ? M : P;
    // Codes other than 40 and 50 all get this table. The split walls add up to the full sides:
    // with a 3, b 5, c 7 and d 2 the widths are 3 + 4 = 7, the depths 2 + 3 = 5, and the floor is
    // 15 + 8 = 23.
    return {
        {4, "WA", A, "a", "H", "1", "90", "0", Std},    {14, "WA", A, "c-a", "H", "1", "90", "0", Std},
        {7, "FA", A, "1", "1", "1", "90", "1", Std},    {3, "WA", s3, "b", "H", "1", "90", "0", Std},
        {2, "WA", G, "c", "H", "1", "90", "0", Std},    {1, "WA", s1, "d", "H", "1", "90", "0", Std},
        {11, "WA", s1, "b-d", "H", "1", "90", "0", Std}, {5, "KN", K, "a", "b", "1", "0", "0", Std},
        {15, "KN", K, "c-a", "d", "1", "0", "0", Std},  {6, "DN", K, "a", "b", "1", "0", "0", Std},
        {16, "DN", K, "c-a", "d", "1", "0", "0", Std},
    };
}

void SetzeWerte(TErzeugteKorFlaeche& f, const TWerte& w, const QStringList* pTexte,
                const TGeneratorKontext& k) {
    // A text number out of range, or a family without texts, falls through to the next test and
    // returns there with the description unset.
    if (w.art == TWerte::Text && pTexte && w.i >= 1 && w.i <= pTexte->size()) {
        f.sBeschreibung = pTexte->at(w.i - 1);
        return;
    }
    // A set number beyond the context's sets leaves the surface without component values instead
    // of reading past the end.
    if (w.art != TWerte::Satz || w.i < 0 || w.i >= int(k.aBauteilVorgabe.size()))
        return;
    const KorBaut& s = k.aBauteilVorgabe[std::size_t(w.i)];
    f.sBauteilbezeichnung = s.sBauteilbezeichnung;
    f.sBeschreibung = s.sBeschreibung;
    f.sKWert2 = Z(s.dKWert2);
    f.sKMittel = Z(s.dKMittel);
    // The dormer window set carries no insulation; only windows carry a g-value.
    if (w.i != 5) {
        f.sDaemmstaerke = Z(s.dDaemmstaerke);
        f.sWLZ = Z(s.dWLZ);
        f.sProzentSatzNeu = Z(s.dProzentSatzNeu);
    }
    // This reads f.sKZ, so the caller has to set it before the call.
    if (f.sKZ == QLatin1String("FG"))
        f.sGWert = Z(s.dGWert);
}

} // namespace

bool WirdGeneriert(const TKoerperZeile& zeile) {
    // The lock is tested only here; ErzeugeKorFlaechenKoerper called directly builds the surfaces
    // of a locked body too.
    return ErzeugtHuellflaechen(zeile.sKoerper) && !zeile.Gesperrt();
}

std::vector<TErzeugteKorFlaeche> ErzeugeKorFlaechenKoerper(const TKoerperZeile& z,
                                                           const TGeneratorKontext& kontext) {
    // Cells enter as their own text, so a size that is used unchanged keeps its spelling and an
    // empty cell gives an empty size. The family functions may add entries or, as for 181 and 182,
    // replace them.
    TGroessen g = {{QStringLiteral("a"), z.sA}, {QStringLiteral("b"), z.sB}, {QStringLiteral("c"), z.sC},
                   {QStringLiteral("d"), z.sD}, {QStringLiteral("e"), z.sE}, {QStringLiteral("f"), z.sF},
                   {QStringLiteral("H"), z.sH}, {QStringLiteral("alpha"), z.sAlpha},
                   // the project's roof pitch, for roofs that take no angle of the body
                   {QStringLiteral("Dach"), Z(kontext.dDachneigung)}};
    const QString& k = z.sKoerper;
    std::vector<TVorlage> vorlagen;
    // Stays null for the attic and the rooms, whose rows use no Text value. A code in none of the
    // lists leaves vorlagen empty, and the result is empty too.
    const QStringList* pTexte = nullptr;
    if (IstCodeEinerVon(k, {"11", "12", "13", "14", "15", "19"})) {
        vorlagen = VorUndRuecksprung(z, g);
        pTexte = &TexteVorRueck();
    } else if (IstCodeEinerVon(k, {"16", "17", "25", "26"})) {
        vorlagen = DachRuecksprung(z, g);
        pTexte = &TexteDach();
    } else if (IstCodeEinerVon(k, {"18", "181", "182"})) {
        vorlagen = Dachgeschoss(z, g);
    } else if (IstCodeEinerVon(k, {"20", "21", "22", "23", "24"})) {
        vorlagen = Gaube(z, g);
        pTexte = &TexteGauben();
    } else if (IstCodeEinerVon(k, {"40", "41", "42", "43", "44", "45", "46", "50"})) {
        vorlagen = Raum(z, g);
    }

    std::vector<TErzeugteKorFlaeche> flaechen;
    flaechen.reserve(vorlagen.size());
    for (const TVorlage& v : vorlagen) {
        TErzeugteKorFlaeche f;
        f.sVolID = z.sID;
        f.sKZ = v.sKZ;
        f.sBauArt = z.sTyp;
        f.sHR = RichtungDerSeite(v.seite, z.sHiRi);
        // The window placeholder stands for one window whatever the count of bodies.
        const bool bPlatzhalter = v.iNr == 7 && v.sKZ == QLatin1String("FA");
        f.sAZ = bPlatzhalter ? QStringLiteral("1") : z.sAZ;
        // From here on the hash is only read, so the rows do not influence one another.
        f.sBreite = Wert(g, v.sBreite);
        f.sHoehe = Wert(g, v.sHoehe);
        f.sAbziehen = QString::fromUtf8(v.sAbziehen);
        f.iAutoKorFl = v.iNr;
        f.sFormel = QString::fromUtf8(v.sFormel);
        f.sNeigung = Wert(g, v.sNeigung);
        f.sFlaeche = Wert(g, v.sFlaeche);
        f.sC = Wert(g, v.sC);
        SetzeWerte(f, v.werte, pTexte, kontext);
        flaechen.push_back(std::move(f));
    }
    return flaechen;
}

std::vector<TErzeugteKorFlaeche> ErzeugeKorrekturflaechen(const std::vector<TKoerperZeile>& zeilen,
                                                          const TGeneratorKontext& kontext) {
    std::vector<TErzeugteKorFlaeche> alle;
    for (const TKoerperZeile& z : zeilen)
        if (WirdGeneriert(z)) {
            // Bodies keep their order in the table and surfaces the order of their template rows;
            // sVolID, taken from the row's sID, tells which body each one belongs to.
            std::vector<TErzeugteKorFlaeche> f = ErzeugeKorFlaechenKoerper(z, kontext);
            alle.insert(alle.end(), std::make_move_iterator(f.begin()), std::make_move_iterator(f.end()));
        }
    return alle;
}
