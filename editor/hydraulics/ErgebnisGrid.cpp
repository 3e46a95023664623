/*
 * Turns a circuit's stored heating-surface rows into the 49 display texts of the results grid and
 * supplies that grid's headers, widths and numeric-column test. One table holds headers and widths
 * for radiator circuits, and underfloor circuits override single columns in a switch before
 * falling back to it. The rows built here are the input of BewerteErgebnisse and ErstelleHinweise,
 * which read the texts back as numbers, so a column's position and its empty or filled state carry
 * meaning. Columns 12, 26 and 27 are left empty for the evaluation to write.
 */
#include "editor/hydraulics/ErgebnisGrid.h"

#include "common/TBib.h"
#include "editor/hydraulics/Ventile.h"
#include "editor/surfaces/HeizflaechenDienst.h"

namespace {

// The position in aKoepfe is the column number. An entry left out would still compile, shifting
// the later columns and leaving the last one with a null text, so keep the table in step with
// iErgSpalten.
struct TKopf {
    const char* sText;
    int iBreite;
};

// Headers and widths of InitGrdErg (radiator variant).
constexpr std::array<TKopf, iErgSpalten> aKoepfe = {{
    {" Heizkr.", 0},
    {"Ge-\nscho\nss", 32},
    {" Raum-\n bezeichnung", 75},
    {"W.Nr\nR.Nr", 35},
    {" ti \n [°C]", 30},
    {" Anteil.-\n Heizlast\n [W]", 50},
    {"Beheizte\nFläche\n[m²]", 50},
    {" Spez.\n HzL\n [W/m²]", 40},
    {" Art der\n Heizflächen", 110},
    {" HK-Norm \n 75/65/ti\n    [W]", 55},
    {" Ver-\n hältnis\n QHK/QR", 55},
    {" tr\n [°C]", 30},
    {" dT\n [°C]", 30},
    {"", 2},
    {" Ventil-\n hersteller", 55},
    {" Typ", 30},
    {" An-\n schl.", 35},
    {" Bau\nform", 0},
    {" Vorein\nstellbar", 0},
    {" Entfern.\n zur\n Pumpe", 50},
    {" dp_V\n[mbar]", 40},
    {" Durch-\n fluß\n [l/h]", 45},
    {" Durch-\n fluß\n [l/min]", 0}, // the refresh hides the flow per minute of radiator circuits
    {" kv-\n Wert\n [m³/h]", 40},
    {" Vorein-\n stell-\n wert", 45},
    {" P_Ant\n [W]", 0},
    {"T\nV", 15},
    {"M", 15},
    {" Hinweis", 160},
    {" ", 100},
    {" VL\n erf.\n [°C]", 40},
    {" Ventil\n altern.\n Typ", 45},
    {" VE\n altern.\n Ventil", 45},
    {" dp_erf\n[mbar]", 0},
    {" P_Tats\n [W]", 0},
    {" M'15\n[Liter]", 0},
    {" Erläuterung", 0},
    {" Heizk.\n Typ", 0},
    {" Höhe\n [mm]", 0},
    {" Länge\n [mm]", 0},
    {" Tiefe\n [mm]", 0},
    {" Nisch.\n höhe", 0},
    {" Gl.\n zahl", 0},
    {" Expo-\n nent", 0},
    {" Eink.\n Ventil", 0},
    {" Eink.-\n HK.", 0},
    {"RaumID", 0},
    {"LVB", 15},
    {" HK-Norm \n 90/70/20\n    [W]", 64},
}};

QString Z(double d) {
    return TBib::FloatToStr(d);
}

// Keeps a missing value apart from a zero: nullopt gives an empty cell, 0.0 gives a written zero.
QString Z(const std::optional<double>& d) {
    return d ? TBib::FloatToStr(*d) : QString();
}

} // namespace

// The underfloor switch returns early for its own columns and all others drop through to the
// radiator table. An index outside 0 to 48 gives an empty text instead of reading past the array.
QString ErgKopfText(int iSpalte, bool bFBH) {
    if (iSpalte < 0 || iSpalte >= iErgSpalten)
        return QString();
    if (bFBH) {
        switch (iSpalte) {
        case 9:
            return QStringLiteral(" FB-Norm \n 50/40/ti\n    [W]");
        case 10:
            return QStringLiteral(" Ver-\n hältnis\n QFBH/QR");
        case 14:
            return QStringLiteral(" Verteiler");
        case 15:
            return QStringLiteral(" Verteiler-\n Hersteller");
        case 16:
            return QStringLiteral(" Rohr-\n länge\n [m]");
        case 19:
            return QStringLiteral(" Druck\n pro m\n [mbar]");
        case 26:
        case 27:
            return QString();
        default:
            break;
        }
    }
    return QString::fromUtf8(aKoepfe[std::size_t(iSpalte)].sText);
}

// Works like ErgKopfText but overrides a different set of columns: 22 has width 0 for radiators
// and becomes visible with 45 for underfloor circuits, while 26 and 27 are hidden there.
int ErgSpaltenBreite(int iSpalte, bool bFBH) {
    if (iSpalte < 0 || iSpalte >= iErgSpalten)
        return 0;
    if (bFBH) {
        switch (iSpalte) {
        case 14:
            return 80;
        case 15:
            return 60;
        case 22:
            return 45;
        case 8:
            return 95;
        case 26:
        case 27:
            return 0;
        default:
            break;
        }
    }
    return aKoepfe[std::size_t(iSpalte)].iBreite;
}

// The set is built once, on the first call. It ignores the circuit kind, so a listed column can
// still hold words: 16 is the valve connection for radiators but a pipe length for underfloor
// loops, and 19 may hold a class such as "nah". Numbers outside the grid give false.
bool ErgZahlenSpalte(int iSpalte) {
    static const QSet<int> zahlen = {4,  5,  6,  7,  9,  10, 11, 12, 16, 19, 20, 21, 22, 23, 24, 25, 26,
                                     27, 30, 32, 33, 34, 35, 38, 39, 40, 41, 42, 43, 48};
    return zahlen.contains(iSpalte);
}

std::vector<TErgebnisZeile> ErgebnisZeilen(const QList<TQOR_HK_VentileZeile>& zeilen, bool bFBH,
                                           const QSet<QString>& dvTypen) {
    std::vector<TErgebnisZeile> r;
    r.reserve(std::size_t(zeilen.size()));
    // Points at the previous element of the input list, which stays unchanged during the loop.
    // Because only the direct predecessor is compared, a room whose rows are not adjacent shows
    // its name again, so the query order matters.
    const TQOR_HK_VentileZeile* pVorher = nullptr;
    for (const TQOR_HK_VentileZeile& v : zeilen) {
        TErgebnisZeile g;
        g[0] = v.sHKName;
        g[ErgSp::RaumID] = v.sRaumID;
        g[1] = v.sGeschoss;
        // The room's name only on the first of its rows.
        if (!(pVorher && pVorher->sRaumName == v.sRaumName && pVorher->sRaumID == v.sRaumID))
            g[2] = v.sRaumName;
        // The trailing blank is part of the value: WNr "1" and RNr "02" give "1.02 ", and
        // ErstelleHinweise puts the room name directly behind it when it builds its search key.
        if (!v.sWNr.isEmpty() || !v.sRNr.isEmpty())
            g[3] = v.sWNr + QLatin1Char('.') + v.sRNr + QLatin1Char(' ');
        g[4] = v.sRaumtemperatur;
        g[5] = bFBH ? v.sRHL : v.sAnteilRHL;
        g[6] = v.sFlaeche;
        g[7] = v.sSpezRHzL;
        g[8] = v.sHKKomplett;
        g[9] = v.sNormLeistungKor;
        // F 0.8 gives 1.25. With F at 0 or empty the cell stays empty, which avoids the division
        // and lets ErstelleHinweise skip the row when it looks for the smallest ratio.
        const double F = TBib::Text2Zahl(v.sF);
        if (F > 0)
            g[10] = Z(TBib::Runde2(1 / F));
        g[11] = Z(TBib::Runde1(TBib::Text2Zahl(v.sRuecklTemp)));
        g[14] = bFBH ? v.sVerteiler : v.sVHersteller;
        // Underfloor circuits move the manufacturer one column to the right, so code reading
        // ErgSp::VTyp gets a manufacturer there, not a valve type.
        g[15] = bFBH ? v.sVHersteller : v.sVTyp;
        g[16] = v.sVAnschluss;
        g[17] = v.sVBauform;
        g[18] = v.sVVoreinst;
        g[19] = v.sEntfernung;
        g[20] = v.sDpv;
        g[21] = v.sM_str;
        g[22] = Z(v.dM_str_min);
        g[23] = v.sKv;
        g[24] = bFBH ? v.sVeFBH : v.sVe;
        g[25] = v.sAnteilRHL;
        g[28] = v.sVeText;
        g[30] = Z(v.dVLTempErfHK);
        if (!bFBH) {
            // Valves recognised as pressure-independent get no alternative type, and the cell
            // stays empty.
            if (!IstDruckunabhVentil(v.sVTyp, dvTypen))
                g[31] = ErmittleAlternativVentil(v.sVHersteller, v.sVTyp, v.sVAnschluss);
            g[32] = v.sVeA;
            g[48] = Z(v.dLeist9070);
        }
        g[33] = v.sDperf;
        g[34] = v.sPTatsaechl;
        g[35] = v.sM_str15;
        g[36] = v.sBeschreibung;
        g[37] = v.sTyp;
        g[38] = v.sBauhoehe;
        g[39] = v.sBaulaenge;
        g[40] = v.sBautiefe;
        g[41] = v.sNischenhoehe;
        g[42] = v.sGliederzahl;
        g[43] = v.sExponent;
        g[44] = v.sVEEinkaufNeu;
        g[45] = v.sHKEinkaufNeu;
        g[47] = v.sLVB;
        r.push_back(g);
        pVorher = &v;
    }
    return r;
}
