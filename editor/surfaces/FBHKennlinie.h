#pragma once

// The underfloor characteristic that the room check of the underfloor page and the underfloor
// steps of the hydraulic calculation share, pure. Heat flux density and mean excess temperature
// are tied by q = 8.92·Δθ^1.1 W/m²; the inverse used throughout is Δθ = (q/8.92)^0.909 (0.909 as
// the rule of the trade rounds 1/1.1). Catalogue outputs hold at 50/40/20 °C.

namespace FBHKennlinie {
inline constexpr double dNennUebertempK = 24.663;  // log-mean excess temperature of 50/40/20 °C
inline constexpr double dKoeffizient = 8.92;       // q = 8.92·Δθ^1.1
inline constexpr double dExponentInvers = 0.909;   // Δθ = (q/8.92)^0.909
inline constexpr double dAuslegungUebertempK = 25; // scale of the required mean excess temperature
inline constexpr double dMassenstromFaktor = 0.86; // W × 0.86 / K gives kg/h of water
} // namespace FBHKennlinie

// Log-mean excess temperature of the rating temperatures 50/40 °C over the room temperature ti:
// 10 / ln((50 − ti) / (40 − ti)), K; 0 where it is undefined (ti at or above 40 °C).
double FBHLogUebertemp5040(double dRaumTempC);

// Output of an underfloor area at room temperature ti, W: Leistung × ΔT_ln(50,40,ti) / 24.663 K
// (EN 1264: the output follows the log-mean excess temperature over the room), the catalogue
// output itself at exactly 20 °C; 0 where the log-mean is undefined (ti at or above 40 °C). The
// room check, the hydraulic calculation and the heating curve convert through this one rule.
double FBHNormLeistungKor(double dLeistungW, double dRaumTempC);

// The reference excess temperature of an output converted to ti (FBHNormLeistungKor): the excess
// at which the characteristic, 25 K for the catalogue output, gives the converted output,
// 25 × (ΔT_ln(50,40,ti) / 24.663)^0.909; exactly 25 K at 20 °C. A load factor taken against the
// converted output scales against it, so that the room temperature is not corrected for twice:
// the required excess over the room, and with it the output at a flow temperature, depends on the
// flow's excess over the room alone, as EN 1264 has it. 0 where the log-mean is undefined.
double FBHBezugsUebertemp(double dRaumTempC);

// Required mean excess temperature for a load factor F (load / output at ti, FBHNormLeistungKor)
// in a room at ti: FBHBezugsUebertemp(ti) × F^0.909, K; 25 × F^0.909 at 20 °C.
double FBHUebertempErforderlich(double dLastfaktor, double dRaumTempC);

// Radicand of the spread formula, 1 + 4 (tV − ΔθH − ti) / (3 ΔθH); below 1 the flow temperature
// gives no positive spread. ΔθH must be above 0.
double FBHSpreizungRadikand(double dVorlaufC, double dUebertempK, double dRaumTempC);

// The spread σ that satisfies tV − ti − ΔθH = σ/2 + σ² / (12 ΔθH):
// 3 ΔθH (√(1 + 4 (tV − ΔθH − ti) / (3 ΔθH)) − 1), K. 0 when ΔθH is not above 0 or the radicand is
// negative (no real spread), so nothing divides by zero or takes the root of a negative number.
double FBHSpreizung(double dVorlaufC, double dUebertempK, double dRaumTempC);

// The highest mean surface temperature a heated floor may have, DIN EN 1264-2: 29 °C in the occupied
// zone, 35 °C in peripheral zones, θi + 9 K in bathrooms. A zone's kind is not recorded, so a floor
// is held to the highest of them that can apply: 35 °C, or θi + 9 K where that is higher.
double FBHOberflaecheMaxC(double dRaumTempC);
// The heat flux density a floor gives at that surface temperature, the limit of DIN EN 1264-2:
// q_G = 8.92 (θF,max − θi)^1.1 W/m² (the basic characteristic; 9 K give 100 W/m², 11 K at 24 °C
// 125 W/m²). A floor asked for more than q_G cannot give it at any flow temperature.
double FBHGrenzWaermestromdichte(double dRaumTempC);
