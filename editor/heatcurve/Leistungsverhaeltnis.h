#pragma once

#include "editor/heatcurve/Heizkurve.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/rooms/Raumheizlast.h"

#include <QString>

#include <optional>
#include <vector>

// The least favourable room of a heat generator's circuits (smallest over-dimensioning of its
// heating surfaces) and, over the outside temperature, its heat load beside the output its
// radiators or underfloor heating give at the heating curve's flow temperature. Radiators after
// EN 442 with the logarithmic mean excess temperature; underfloor heating by its characteristic
// q ~ Δθ^1.1. Pure functions over heating-surface and room records.
//
// Ungünstiger Raum: least favourable room. Überdimensionierung (UeberDim): installed output over
// the room's load. Heizfläche: heating surface (radiator or underfloor area). FBH: underfloor heating.

// A heating-surface row (QOR_HK_Ventile) as these rules read it.
struct THeizflaechenZeile {
    QString sHKName;
    QString sHKID;
    QString sRaumName;
    QString sRaumID;
    QString sBauart;         // construction; "Fußbodenheizung" for underfloor heating
    double dUeberDim = 0;    // over-dimensioning ratio stored by the hydraulic calculation
    double dLeistungW = 0;   // output at rating conditions, W
    double dExponent = 0;    // radiator exponent n
};

// The least favourable room (ErmittleUngRaum).
struct TUngRaum {
    bool bGefunden = false;
    QString sHKName;
    QString sRaumName;
    QString sHKID;
    QString sRaumID;
    bool bFBH = false; // its row is an underfloor heating
    double dUeberDim = 0;
    // "circuit; room#HKID##RaumID;FBH=1" (or ";FBH=0"); empty when no room was found.
    QString Text() const;
    // The chart's hint: "circuit; room; FBH" or "…; HK"; empty when no room was found.
    QString Hinweis() const;
};
// Of the rows with a RaumID, of a listed circuit ("Gesamt" or a text holding its HKID), with a
// circuit name and an over-dimensioning above 0: the first with the smallest ratio below 100.
TUngRaum ErmittleUngRaum(const QString& sListe, const std::vector<THeizflaechenZeile>& zeilen);

// The room record of the least favourable room (QOR_Volumen).
struct TUngRaumDaten {
    TZuDeckendeLast last;    // manual or calculated heat load and the air-network figures
    double dAussenTempC = 0; // the room's design outside temperature (Aussentemperatur)
    double dRaumTempC = 20;  // Raumtemperatur (empty reads 20)
};

// The load to cover: base (manual or calculated) + Z+1 − Z−1 − Z−2, 0 when negative; W.
double ZuDeckendeLast(const TUngRaumDaten& raum);

// The room's heat load for the point at outside temperature Ta (ErmittleRaumHzLast4Raum):
//   Ta = −20: the load carried linearly to −20 °C along a line that is 0 at the heating limit,
//             |trunc(load · (HG + 20) / (HG − design))|, at x −20; no point when the design
//             temperature equals the heating limit;
//   trunc(Ta − design) = 0: the load itself at x = the design temperature (bAnzeige: the label
//             LabRHzLastUngR shows it);
//   any other Ta: no point.
struct TLastPunkt {
    double dLastW = 0;
    double dXC = 0;       // x position before cutting to whole degrees
    bool bAnzeige = false;
};
TLastPunkt ErmittleRaumHzLast4Raum(const TUngRaumDaten& raum, int iHeizgrenzeC, int iAussenTempC);

// Output of a room's heating surfaces, W, whole watts; bFehler: a term was not finite (the row
// counted 0; the page shows "Fehler beim Berechnen der HK-Leistung !").
struct THeizflaechenLeistung {
    double dLeistungW = 0;
    bool bFehler = false;
};
inline const QString sFehlerHKLeistung = QStringLiteral("Fehler beim Berechnen der HK-Leistung !");

// Log-mean excess temperature (a − b) / ln((a − ti) / (b − ti)), K.
double LogUebertemp(double a, double b, double ti);

// One radiator row: its output at room temperature ti, Q₀ (W, unrounded), and its output at flow t
// and spread σ (W, unrounded; not finite when a term is undefined, e.g. ti at or above 65 °C).
double HKLeistungBeiRaumTemp(const THeizflaechenZeile& z, double dRaumTempC);
double HKLeistungZeile(const THeizflaechenZeile& z, double dRaumTempC, double dVorlaufC, double dSpreizungK);
// One underfloor row at flow t (W, unrounded; 0 when nothing is found below four times the output).
double FBHLeistungZeile(const THeizflaechenZeile& z, double dRaumTempC, double dVorlaufC,
                        double dZuschlagUebertempK);

// Radiators (rows not "Fußbodenheizung") of the room at flow t, spread σ, room temperature ti
// (BerechneHKLeistung4Raum). Per row: Q₀ = output at ti, Leistung · (ΔT_ln(75,65,ti) / 49.8)^n
// (45/35 and 19.576 for "WP-Flach"), Leistung itself at 20 °C; then Q = Q₀ · (ΔT_ln(t, t−σ, ti) /
// ΔT_ln(75,65,ti))^n with 49.8 (19.576) at 20 °C, when t − σ > ti; else 0. Q₀ is already at ti, so
// it scales against the rated excess over ti: the result is EN 442's Leistung · (ΔT_ln / 49.8)^n.
THeizflaechenLeistung BerechneHKLeistung4Raum(const std::vector<THeizflaechenZeile>& zeilen, double dRaumTempC,
                                              double dVorlaufC, double dSpreizungK);

// Underfloor rows of the room at flow t (BerechneFBHLeistung4Raum): Q₀ = FBHNormLeistungKor, Leistung
// · ΔT_ln(50,40,ti) / 24.663 (Leistung at 20 °C); ΔT = t − ti − surcharge; the first q of 0, 0.1, 0.2,
// … (repeated addition) with Δθ_B · (q / Q₀)^0.909 ≥ ΔT, searched below four times the output (none:
// 0). Δθ_B is the reference excess at ti (FBHBezugsUebertemp), 25 K at 20 °C: Q₀ is already at ti,
// so the output depends on the flow's excess over the room alone, as EN 1264 has it.
THeizflaechenLeistung BerechneFBHLeistung4Raum(const std::vector<THeizflaechenZeile>& zeilen, double dRaumTempC,
                                               double dVorlaufC, double dZuschlagUebertempK);

// The two lines of the ratio diagram.
inline constexpr int iNrRaumHzLast = 11; // room heat load, kW
inline constexpr int iNrHKLeistung = 12; // output of its heating surfaces, kW

struct TLastKurve {
    std::vector<THeizkurvenZeile> zeilen; // rows of Nr 11 (empty with slope 0)
    QString sHinweis;                     // hint of the chart (TUngRaum::Hinweis)
    std::optional<double> dRaumHzLastW;   // LabRHzLastUngR: load at the design point, when hit
};
// The load line (BerechneRaumHzLastKurve): for Ta from −20 to ObereAussentemp(tR): a 0 point at
// the heating limit, none above it, below it the load point where there is one.
TLastKurve BerechneRaumHzLastKurve(const THeizkurvenSeite& seite, const TUngRaum& raum,
                                   const std::optional<TUngRaumDaten>& daten);

struct TLeistungKurve {
    std::vector<THeizkurvenZeile> zeilen; // rows of Nr 12 (empty with slope 0)
    std::optional<double> dLeistungW;     // LabLeistHKUngR: output at the design outside temperature
    bool bFehler = false;                 // a row gave no finite output
};
// The output line (BerechneHKLeistungKurve): for every Ta the output of the room's radiators (or,
// for an underfloor room, its underfloor rows) at the curve's flow temperature.
// zeilen: the project's heating-surface rows (the room's are picked by HKID and RaumID; none when
// no room was found); dRaumTempC: the room's temperature.
TLeistungKurve BerechneHKLeistungKurve(const THeizkurvenSeite& seite, const TUngRaum& raum,
                                       const std::vector<THeizflaechenZeile>& zeilen, double dRaumTempC,
                                       double dZuschlagUebertempK, double dAussenTempNormC);
