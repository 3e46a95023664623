#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Underfloor room check (PruefeFBHRaum without its widgets): what the room's underfloor zones need
// to cover the room's load, and the hints of the underfloor page. The characteristic and the
// spread are those of FBHKennlinie.h, which the hydraulic calculation uses as well; mass flow
// m = 0.86·Q/σ kg/h, heat check Q = m·σ·1.16.
// The page fills TFBHRaumEingabe, calls PruefeFBHRaum, and shows:
//   all four hints hidden first;
//   bBerechnet false: LabVLFBH, LabOBFBH, LabUebFBH "-", InfoFBH and the ratio's colour unchanged;
//   bBerechnet true: LabVLFBH = FloatToStr(dVorlaufC) + " °C", LabOBFBH = FloatToStr(dOberflaecheC)
//   + " °C", LabUebFBH = FloatToStr(dVerhaeltnis) (red when bVerhaeltnisRot), the four lines of
//   slInfo appended to InfoFBH, and the four memos by the b…Hinweis flags (MemoVerteiler with
//   sVerteilerHinweis).

// One zone (row of GrdFBH).
struct TFBHZone {
    double dFlaecheM2 = 0; // column 5
    double dLeistungW = 0; // column 13: output at 50/40/20
    QString sNr;           // zone number ("001")
    QString sVerteiler;    // column 14: manifold name; empty when the zone has none
};

struct TFBHRaumEingabe {
    double dRaumTempC = 20;           // ti: EdRaumTemp
    double dZuDeckendeLastW = 0;      // Q_R: ErmittleZuDeckendeRaumHzLast
    QList<TFBHZone> zonen;            // every data row of GrdFBH
    double dZuschlagUebertempK = 2.5; // Z: the window's dZuschlagUebertemp
    double dRohrlaengeAktuellM = 0;   // L_Z: column 7 of the current row (0 without a data row)
    QString sVerteilerAktuell;        // column 14 of the current row (manifold name)
    // Pressure gradient in Pa/m of the single zone's pipe at the flow temperature and mass flow
    // given (the out-parameter of BerechneDruckverlust with the inner diameter and pipe-length texts
    // of the first data row). Called only when the room has exactly one zone; none: gradient 0.
    std::function<double(double dVorlaufC, double dMassenstromKgh)> druckgefaellePaM;
};

struct TFBHRaumErgebnis {
    bool bBerechnet = false; // outputs, area and load all above 0 and Z above 0
    // Z of 0 or less: no check (labels "-"); the surcharge field should refuse such a value.
    bool bZuschlagUngueltig = false;
    // Rounded as shown: θV, θF, σ and m to 1 decimal, the ratio to 2.
    double dVorlaufC = 0;           // required flow temperature θV
    double dOberflaecheC = 0;       // floor surface temperature θF (capped at θV)
    double dVerhaeltnis = 0;        // installed output at ti / load
    double dSpreizungK = 0;         // spread σ
    double dMassenstromKgh = 0;     // mass flow, shown as l/h
    double dDruckgefaelleMbarM = 0; // R in mbar/m (0 with two or more zones)
    bool bVerhaeltnisRot = false;   // rounded ratio below 1
    // Hints: MemoInfoVLFBH (θV > 50), MemoVerteiler (current row without manifold),
    // MemoInfoFBH (L_Z > 100 m), MemoInfoDruckProMeterFBH (R > 2 mbar/m).
    bool bVorlaufHinweis = false;
    bool bVerteilerHinweis = false;
    // The text of MemoVerteiler: the current zone as before, or, when other zones have no manifold
    // either (a room copied into a circuit without its manifold), every zone that needs one.
    QString sVerteilerHinweis;
    bool bRohrlaengeHinweis = false;
    bool bDruckHinweis = false;
    QStringList slInfo; // the four lines for InfoFBH
};

TFBHRaumErgebnis PruefeFBHRaum(const TFBHRaumEingabe& e);
