#pragma once

#include <QString>

// A room as the driver hands it to a room step (radiator step, underfloor step 1a): the room
// record of QOR_Volumen, the circuit's name and the load the driver derived. The steps copy these
// values into every heating-surface row they calculate, as the room columns of QOR_HK_Ventile:
//   HKName = sHKName, RaumName = sRaumName, LVB = sLVB, WNr = sWNr, RNr = sRNr,
//   Geschoss = sGeschoss, Geschoss4P = iGeschoss4P, Flaeche = sFlaeche (text as stored),
//   RHL = dZuDeckendeLastW, Raumtemperatur = dRaumTempC, SpezRHzL = dSpezRHzLWm2.
struct TRaumDaten {
    QString sRaumID;
    QString sRaumName;
    QString sGeschoss;       // storey text ("EG", "OG1" …)
    int iGeschoss4P = 0;     // storey ordinal (GeschossNr)
    QString sFlaeche;        // floor area as the room record's text
    QString sWNr;            // flat number
    QString sRNr;            // room number
    QString sHKName;         // circuit name (tree text)
    QString sLVB;            // air-network mark: "P", "M" or empty
    double dSpezRHzLWm2 = 0; // specific room load, W/m²
    // Load to cover, W: the room heat load (manual or calculated) + ZPlus1 − ZMinus1 − ZMinus2, not
    // below 0.
    double dZuDeckendeLastW = 0;
    double dRaumTempC = 0; // room temperature ti, °C
};

// Room label of hints and air-network lines: flat and room number as "WNr.RNr " when either is
// given, else empty.
inline QString RaumLabel(const QString& sWNr, const QString& sRNr) {
    if (sWNr.isEmpty() && sRNr.isEmpty())
        return QString();
    return sWNr + QLatin1Char('.') + sRNr + QLatin1Char(' ');
}
