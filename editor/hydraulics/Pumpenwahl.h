#pragma once

#include "editor/hydraulics/Ventile.h"

#include <QString>

#include <array>
#include <vector>

// Pump selection, pure: the evaluation of a pump of the pump table at the required operating
// point (GrdPumpenClick: interpolation per stage, the zero rule of stage pumps, the fields and the
// verdict), the hand-over into the circuit's pump fields, and the parsing of the outside pump
// service's proposal lines (TFrmPumpen).
//
// Wiring for the pump dialogs: LesePumpenListe / LesePumpenPunkte (PumpenKatalog.h) read the table;
// GrdPumpenClick calls BewertePumpe with the selected model's points and shows its fields (PnlA
// over PnlB when bStufenPanel), the three curves (Stufe3 only when bDritteKurve) and LabOK or
// LabNotOK by bGeeignet. Automatic mode (THydraulik::Pumpenwahl without the button, through
// TAnlagenKomponenten::pumpenwahl): ModellAusPumpenText finds the current model; when it is in the
// list, BewertePumpe at the new point and PumpenDatenAusBewertung take it over whatever the
// verdict (tell the user with sPumpeUngeeignetUebernommen when bGeeignet is false).
// FuelleVorschlagsGrid fills the proposal grid from ZerlegeVorschlaege of the returned text.

inline const QString sPumpeUngeeignetUebernommen = QStringLiteral(
    "Die Pumpe des Heizkreises wurde für den neuen Betriebspunkt übernommen, erreicht ihn aber nicht. Bitte "
    "wählen Sie unter 'Pumpenkennwerte wählen' eine geeignete Pumpe.");

// One curve point of QOR_Pumpen.
struct TPumpenPunkt {
    QString sHersteller;
    QString sModell;
    QString sTyp;                     // "Stufen", "elektronisch", other stepless types
    double dVolumenstromM3h = 0;      // Volumenstrom
    std::array<double, 5> adStufeM{}; // Stufe1 … Stufe5, m (stepless: Stufe1 min, Stufe2 max)
};

struct TPumpenBewertung {
    QString sName;                          // "Hersteller; Modell" of the last point read (EdPHerst)
    QString sTyp;                           // type of the last point read
    std::array<double, 5> adErgebnisMbar{}; // heads at the operating point, mbar; 0 without result
    bool bAufKennlinie = false;             // the operating point lies within the curve points
    // Field texts, whole mbar ("0" where a used field has no result, empty where unused):
    std::array<QString, 5> asStufen; // EdSt1 … EdSt5, lowest stage first
    QString sPMin;                   // EdPMin
    QString sPMax;                   // EdPMax
    bool bStufenPanel = false;       // type "Stufen": PnlA over PnlB
    bool bDritteKurve = true;        // the Stufe3 line is off for "elektronisch"
    bool bGeeignet = false;          // verdict: LabOK, else LabNotOK
};

// Evaluates one pump at Q_req (m³/h) and H_req (m). The points are taken in ascending flow (they
// are sorted here). A flow equal to a point takes its heads × 100; between two points each stage is
// interpolated linearly, a stage pump's stage 0 where either point holds 0; below the first or
// above the last point (or without points) there is no result. Suitable when on the curve and
// H_req × 100 ≤ result 1 (stage pump) or ≤ result 2 (other types).
TPumpenBewertung BewertePumpe(std::vector<TPumpenPunkt> punkte, double dQErfM3h, double dHErfM);

// The model of a "Hersteller; Modell" text: the part after the first "; "; empty without one.
QString ModellAusPumpenText(const QString& sPumpenText);

// The circuit's pump fields after a pump was taken over: CBPTyp "nicht stufenlos" for type
// "Stufen", stage heads, minimum and maximum from the field texts; bOhnePumpe as before.
TPumpenDaten PumpenDatenAusBewertung(const TPumpenBewertung& bewertung, const TPumpenDaten& bisher);

// One proposal line in the ten columns of the proposal grid: six fields ended by ";", three
// ended by "/", the rest. A field is taken only when its separator occurs after the first
// character of what is left; otherwise it stays empty and nothing is removed.
std::array<QString, 10> ZerlegeVorschlagsZeile(const QString& sZeile);
// The lines of the service's answer (empty text: no rows).
std::vector<std::array<QString, 10>> ZerlegeVorschlaege(const QString& sText);
// Header texts of the proposal grid.
extern const std::array<const char*, 10> asVorschlagKoepfe;

// Texts to and from the outside service: decimal point out, decimal comma back.
QString FuerPumpendienst(const QString& sText);
QString VomPumpendienst(const QString& sText);
