#pragma once

#include <QList>
#include <QString>

// Transmission of envelope surfaces: the one rule that the room heat load (per room and in the
// project passes) and the envelope editor (per grid row) apply to an envelope surface. No SQL and
// no widgets: callers read the rows of QOR_Kor_Mastdat (or the grid cells) into TKorFlaeche,
// call, and write Temp, Tran and TranWBR back.
//
// GrenztAn: what the surface borders on ("Außenluft", "Erdreich", "unbeheizt", "beheizt",
// "teilbeheizt", "unbeh. Dachboden", "unbeh. Dachgeschoss", any other text).

// One envelope surface, as its row of QOR_Kor_Mastdat holds it (numbers already read with
// TBib::Text2Zahl: empty or unreadable text is 0).
struct TKorFlaeche {
    double dNettoflaecheM2 = 0; // Nettoflaeche
    double dKMittelWm2K = 0;    // KMittel: U-value of the actual state
    double dUSanWm2K = 0;       // USan: U-value after renovation, 0 when there is none
    double dFX = 0;             // the row's temperature-correction factor (ZeilenFaktor)
    QString sGrenztAn;          // GrenztAn
    bool bManTemp = false;      // ManTemp is "x": the adjacent temperature was typed by hand
    double dTempC = 0;          // Temp: stored adjacent temperature (used as is when bManTemp)
    double dTranW = 0;          // Tran: stored transmission loss (to tell whether the row changed)
    double dTranWBRW = 0;       // TranWBR: stored thermal-bridge loss
};

// The conditions of the room and the project under which the surfaces are computed.
struct TTransmissionsParameter {
    double dRaumTempC = 20;      // θi: room temperature
    double dAussenTempC = 0;     // θe: outside temperature of the room (the project's design value)
    bool bIstzustand = true;     // actual state: KMittel counts; false (insulation variant): USan > 0 counts
    bool bDIN = false;           // DIN EN/TS 12831 mode: thermal bridges count
    double dWBRZuschlagWm2K = 0; // thermal-bridge surcharge ΔU_WB of the project
};

// Result for one surface.
struct TFlaechenErgebnis {
    double dTempC = 0;    // adjacent temperature T: to write into Temp (every row, also unchanged)
    double dTranW = 0;    // transmission loss, whole watts: Tran
    double dTranWBRW = 0; // thermal-bridge loss, whole watts (0 outside the DIN mode): TranWBR
    // True when Tran or TranWBR differ from the stored values: the row's losses must be written.
    bool bVerlusteGeaendert = false;
};

// Result for all surfaces of one room.
struct TRaumTransmission {
    QList<TFlaechenErgebnis> zeilen; // one per input row, same order
    double dTransmissionW = 0;       // ΣΦ_T, whole watts
    double dWBRW = 0;                // ΣΦ_WB, whole watts
};

// The temperature-correction factor of a row: its own FX, or, when the row has none (empty text),
// the default of its code (FxVorgabe: what the envelope editor fills in), so that a generated row
// counts alike on the room page and in the editor before and after the editor has stored it.
double ZeilenFaktor(const QString& sFX, const QString& sKZ);

// Temperature-correction factor by adjacency: "Außenluft" 1, "Erdreich" 0.3, "unbeheizt" 0.5,
// "beheizt" 0; every other text (also "unbeh. Dachboden"/"unbeh. Dachgeschoss", "teilbeheizt" and the
// empty text) keeps the row's own FX. Exact, case-sensitive comparison.
double ErmittleTempFaktor(const QString& sGrenztAn, double dFX);

// Adjacent temperature T in °C: θi − (θi − θe)·f rounded half away from zero to 1 decimal;
// "teilbeheizt" gives 15; above 20 it is capped to 20; with bManTemp the stored Temp unchanged.
double ErmittleAngrenzTemp(const TKorFlaeche& f, double dRaumTempC, double dAussenTempC);

// The U-value that counts: KMittel, or USan when not in the actual state and USan > 0.
double ErmittleUWert(const TKorFlaeche& f, bool bIstzustand);

// The surface rule: T as above, Φ_T = A·U·(θi − T) and Φ_WB = A·ΔU_WB·(θi − T) (0 without bDIN),
// each rounded half away from zero to whole watts.
TFlaechenErgebnis BerechneTransmissionFlaeche(const TKorFlaeche& f, const TTransmissionsParameter& p);

// The losses of a surface at a given adjacent temperature (no new T): the rule's step for
// BerechneWBRVerluste4Projekt, which keeps each row's stored Temp.
TFlaechenErgebnis BerechneVerlusteBeiTemp(const TKorFlaeche& f, double dTempC,
                                          const TTransmissionsParameter& p);

// Transmission of one room over its envelope rows (the rows of QOR_Kor_Mastdat with the room's
// Nummer, HKID and RaumID, in any order). Per row the caller writes Temp := zeilen[i].dTempC, and
// Tran, TranWBR when bVerlusteGeaendert. It serves
//   BerechneTransmissionGesamt (current room, θi = dRaumTemp, θe = dAussenTempRaum):
//     dTransmissionsVerlust := dTransmissionW, dWBRVerlust := dWBRW, LabWBRVerl := FloatToStr(dWBRW),
//     LabTransVerl := FloatToStr(dTransmissionW);
//   BerechneTransmission4Projekt (every room record, θi = its Raumtemperatur, θe = dAussenTempNorm):
//     HeizlastTransV := dTransmissionW, TranWBR := dWBRW, BerechnRaumHeizL := its stored
//     HeizlastLuefV + dTransmissionW + dWBRW (the ventilation loss is not recomputed there).
TRaumTransmission BerechneTransmission4Raum(const QList<TKorFlaeche>& zeilen,
                                            const TTransmissionsParameter& p);

// The same over the stored adjacent temperatures (Temp is not derived again): the per-room step of
// BerechneWBRVerluste4Projekt after the surcharge changed; every row's Tran and TranWBR are rewritten
// (bVerlusteGeaendert is true for each), and the room record gets TranWBR := dWBRW,
// HeizlastTransV := dTransmissionW, BerechnRaumHeizL := HeizlastLuefV + both.
TRaumTransmission BerechneWBRVerluste4Raum(const QList<TKorFlaeche>& zeilen,
                                           const TTransmissionsParameter& p);
