#pragma once

#include "editor/rooms/Transmission.h"

#include "schema/Zeilen.h"

#include <QList>
#include <QString>

// Room heat load in the simplified room-by-room manner of DIN EN 12831: transmission (see
// Transmission.h) + ventilation + thermal bridges, the specific load per m² of floor area, the load
// the heating surfaces must cover and the air-network balance of a circuit. Plain numbers in and
// out; the room page reads its fields with TBib::Text2Zahl, calls, and shows the results:
//   a result "as text" (labels, room record) is TBib::FloatToStr(value);
//   the specific heat load is shown with one decimal: TBib::Zahl2Text(1, value).
// Luftverbund: air network (air flowing between rooms); Z+1 surcharge through it, Z−1 reduction
// through it, Z−2 reduction by an electric auxiliary heater, all in W.

// Ventilation loss Φ_V in whole watts: V·0.34·n·(θi − θe) when V > 0, else 0 (0.34 Wh/(m³K), the
// heat capacity of air). No lower limit: θi below θe gives a negative loss.
double BerechneLueftungsverlust(double dVolumenM3, double dLuftwechsel1h, double dRaumTempC,
                                double dAussenTempC);

// Room heat load in whole watts: ventilation + transmission + thermal bridges.
double BerechneRaumHzLast(double dLueftungsverlustW, double dTransmissionsverlustW, double dWBRVerlustW);

// Specific heat load in W/m², unrounded (dSpezRaumHeizlast): the manual heat load (when the manual
// box is ticked) or the room heat load, divided by the floor area; 0 when the area is not above 0.
double BerechneSpezRaumHzLast(double dFlaecheM2, bool bManHeizlast, double dManHeizlastW,
                              double dRaumHeizlastW);

// The load the room's heating surfaces must cover, in W, unrounded: base (manual heat load when
// ticked, else the calculated room heat load) + Z+1 − Z−1 − Z−2; never below 0.
struct TZuDeckendeLast {
    bool bManHeizlast = false;     // CBHeizLastMan ticked
    double dManHeizlastW = 0;      // LabHeizLastMan
    double dBerechnRaumHeizLW = 0; // LabBerRHL
    double dZPlus1W = 0;           // EdZPlus1
    double dZMinus1W = 0;          // EdZMinus1
    double dZMinus2W = 0;          // EdZMinus2
};
double ErmittleZuDeckendeRaumHzLast(const TZuDeckendeLast& e);
// The base of it: the manual heat load when ticked, else the calculated room heat load.
double BasisRaumHzLast(const TZuDeckendeLast& e);
// The figures of the load to cover of a room record (empty is 0).
TZuDeckendeLast ZuDeckendeLastAusSatz(const TQOR_VolumenZeile& r);

// The room temperature a room record stands for, in °C: an empty stored text counts as "20", as
// the room page shows it and its next save stores it, so that page, calculations, passes, lists
// and reports read the same. The one rule for every reader of a stored room temperature.
inline const QString sRaumtemperaturLeer = QStringLiteral("20");
double RaumtemperaturC(const QString& sGespeichert);
// The same as text: the stored text, or "20" for an empty one.
QString RaumtemperaturText(const QString& sGespeichert);

// The air change an empty stored one shows on the room page, 1/h.
inline const QString sLuftwechselLeer = QStringLiteral("0,5");
// The ventilation loss of a stored room record as opening the room computes it, in whole watts:
// its volume, its air change and its room temperature (empty ones as the page shows them) and the
// project's design outside temperature, which the page always shows.
double LueftungsverlustAusSatz(const TQOR_VolumenZeile& r, double dAussenTempNormC);

// Air-network balance of a circuit, in W: Σ (ZPlus1 − ZMinus1) over all room records of the
// circuit (the current room as last saved). ZMinus2 does not count. The balance should be 0 once
// every room of the air network is entered (shown on lime when its text is "0").
struct TLuftverbundRaum {
    double dZPlus1W = 0;  // ZPlus1 of the room record (empty counts 0)
    double dZMinus1W = 0; // ZMinus1
};
double ErmittleDeltaAusLVB(const QList<TLuftverbundRaum>& raeume);
