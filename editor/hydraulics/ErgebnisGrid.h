#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The results grid GrdErg as the evaluation sees it: one row of 49 texts per heating surface,
// exactly as the grid shows them (decimal comma, empty cells empty). The grid filler writes the
// data rows, the evaluation (Ergebnisbewertung.h) colours them and writes columns 12, 26 and 27,
// the hints (Ergebnishinweise.h) read them and append the three summary rows. The window applies
// texts and formats to its platform::Grid; nothing here knows widgets.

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
inline constexpr int TV = 26;    // written by the evaluation: controllability
inline constexpr int M = 27;     // written by the evaluation: mass-flow ratio
inline constexpr int VLErf = 30; // VLTempErfHK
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
