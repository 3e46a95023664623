#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The results grid GrdErg as the evaluation sees it: one row of 49 texts per heating surface,
// exactly as the grid shows them (decimal comma, empty cells empty). ErgebnisZeilen fills the data
// rows from the heating-surface rows (SchreibeErg2Grid / SchreibeErg2GridFBH), the evaluation
// (Ergebnisbewertung.h) colours them and writes columns 12, 26 and 27, the hints
// (Ergebnishinweise.h) read them and append the three summary rows. The window applies texts and
// formats to its platform::Grid; nothing here knows widgets.
//
// Wiring for SchreibeErg2Grid(x) / SchreibeErg2GridFBH(x): row count 1, headers and widths from
// ErgKopfText / ErgSpaltenBreite (InitGrdErg; the refresh timer re-applies the variant of the
// circuit kind); read the circuit's rows of QOR_HK_Ventile (Bauart <> or = "Fußbodenheizung")
// ordered by Geschoss4P descending, WNr, RNr, RaumName; zeilen = ErgebnisZeilen(rows, bFBH);
// BewerteErgebnisse, ErstelleHinweise(x); write texts and formats; with bVollstaendig show GrdErg,
// BtnErg2Excel and PCErg with TabErgebnisse in front.

inline constexpr int iErgSpalten = 49;
using TErgebnisZeile = std::array<QString, iErgSpalten>;

// Column numbers of GrdErg (radiator meaning; the underfloor variant in brackets).
namespace ErgSp {
inline constexpr int HKName = 0;
inline constexpr int Geschoss = 1;
inline constexpr int RaumName = 2;     // shown on the first row of a room only
inline constexpr int Nummer = 3;       // "WNr.RNr " or empty
inline constexpr int Raumtemp = 4;     // ti
inline constexpr int Anteil = 5;       // AnteilRHL (RHL)
inline constexpr int Art = 8;          // HKKomplett: type of heating surface
inline constexpr int Norm = 9;         // NormLeistungKor
inline constexpr int Verhaeltnis = 10; // Runde2(1 / F), empty when F is 0
inline constexpr int Ruecklauf = 11;   // Runde1(RuecklTemp)
inline constexpr int Spreizung = 12;   // written by the evaluation: tV − tR
inline constexpr int Trenner = 13;     // black separator
inline constexpr int VHersteller = 14; // (Verteiler)
inline constexpr int VTyp = 15;        // (VHersteller)
inline constexpr int Entfernung = 19;  // distance class (loop gradient, mbar/m)
inline constexpr int Dpv = 20;
inline constexpr int Durchfluss = 21; // M_str, l/h
inline constexpr int DurchflussMin = 22;
inline constexpr int Kv = 23;
inline constexpr int Ve = 24; // Ve (VeFBH)
inline constexpr int PAnteil = 25;
inline constexpr int TV = 26;      // written by the evaluation: controllability
inline constexpr int M = 27;       // written by the evaluation: mass-flow ratio
inline constexpr int Hinweis = 28; // the valve's notes
inline constexpr int VLErf = 30;   // VLTempErfHK
inline constexpr int VeA = 32;
inline constexpr int PTats = 34;
inline constexpr int M15 = 35; // M_str15
inline constexpr int RaumID = 46;
inline constexpr int LVB = 47; // the room's air-network mark "P", "M" or empty
} // namespace ErgSp

// Colours of the results page. ErgFarbeRgb gives the colour as 0xRRGGBB for QColor::fromRgb.
enum class TErgFarbe : std::uint8_t {
    Standard,  // the grid's default: leave the cell as it is
    Gruen,     // clGreen
    Rot,       // clRed
    Gelb,      // clYellow
    Aqua,      // clAqua
    Schwarz,   // clBlack
    Weiss,     // clWhite
    Hellgelb,  // pale yellow $CEFFFF
    Lavendel,  // lavender $F4DDDE
    Hellgruen, // pale green $DFFFDF
    Orange,    // $4080FF
};
std::uint32_t ErgFarbeRgb(TErgFarbe farbe);

// Format of one cell: background, font colour, and font size (0 = the grid's default).
struct TErgZellFormat {
    TErgFarbe farbe = TErgFarbe::Standard;
    TErgFarbe schrift = TErgFarbe::Standard;
    int iSchriftgroesse = 0;
};
using TErgZeilenFormat = std::array<TErgZellFormat, iErgSpalten>;

// Header text of a column in the variant of the circuit kind (radiator headers for columns 0 to
// 48; the underfloor variant changes 9, 10, 14, 15, 16, 19, 26 and 27).
QString ErgKopfText(int iSpalte, bool bFBH);
// Width in pixels (0 hides the column) in the variant of the circuit kind: a radiator circuit
// shows 30 columns, an underfloor circuit 29.
int ErgSpaltenBreite(int iSpalte, bool bFBH);
// Whether a column holds figures (temperatures, loads, flows, pressures, kv, presettings, sizes,
// the controllability and mass-flow ratios TV and M):
// exported as numbers a spreadsheet computes with. Names, storeys, room numbers, types and hints
// stay text.
bool ErgZahlenSpalte(int iSpalte);

// The data rows of GrdErg from the circuit's heating-surface rows in query order: stored texts as
// they are; the room name only on the first row of a run of rows of one room (same RaumName and
// RaumID as the row before); column 3 "WNr.RNr " or empty; column 10 Runde2(1 / F) only for F > 0;
// column 11 Runde1(RuecklTemp) (empty reads 0); column 31 the alternative valve type of an ordinary
// valve. An underfloor circuit shows RHL in column 5, Verteiler in 14, VHersteller in 15, VeFBH in
// 24 and leaves 31, 32 and 48 empty. dvTypen: the flow catalogue's types (LeseDvVentiltypen).
std::vector<TErgebnisZeile> ErgebnisZeilen(const QList<TQOR_HK_VentileZeile>& zeilen, bool bFBH,
                                           const QSet<QString>& dvTypen);
