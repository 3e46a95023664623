#pragma once

#include "schema/Zeilen.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The rules by which the circuit page shows a stored circuit record and gathers it back: flags,
// the print set, the derived texts and the colours of the pressure and pipe-gradient labels.
// Plain functions on texts and numbers, so that each rule is tested without a window.

// A flag column is set by "x"; the device flags DDRVorh, UebVorh and StrRegVorh also by "1".
bool FlagGesetzt(const QString& sFlag, bool bEinsZaehlt = false);
// A flag as it is written: "x" or empty.
QString FlagText(bool bGesetzt);

// Druckset: one character per report of the print set, "x" marked, "-" not.
constexpr int iDrucksetLaenge = 5;
QString DrucksetText(const std::array<bool, iDrucksetLaenge>& markiert);
// The boxes a stored print set ticks; nothing for an empty one (the boxes stay as they are).
std::optional<std::array<bool, iDrucksetLaenge>> DrucksetLesen(const QString& sDruckset);
// The boxes a loaded circuit shows: the stored print set, of whose two confirmation forms (3 and
// 4) the second wins as the boxes exclude each other; an empty one leaves the boxes as they were.
std::array<bool, iDrucksetLaenge> DrucksetGeladen(const QString& sDruckset,
                                                  const std::array<bool, iDrucksetLaenge>& bisher);

// The heat generators of the circuit page's list; a stored generator that is none of them is
// kept but counts as none chosen.
inline const QStringList slWaermeerzeuger{
    QStringLiteral("Gaskessel"),          QStringLiteral("Gas-Brennwertkessel"), QStringLiteral("Ölkessel"),
    QStringLiteral("Öl-Brennwertkessel"), QStringLiteral("Pelletkessel"),        QStringLiteral("Scheitholzkessel"),
    QStringLiteral("Gas-Wandtherme"),     QStringLiteral("Nah-oder Fernwärme"),  QStringLiteral("Blockheizkraftwerk"),
    QStringLiteral("Wärmepumpe")};
// The generator of a circuit record as chosen in the list: empty when it is none of its items.
QString GewaehlterWaermeerzeuger(const QString& sWaermeErz);

// The heat generator's limits of a circuit that holds none: the highest flow temperature a
// stored empty MaxTV shows, and the highest return temperature the page shows before a circuit
// is loaded. A new circuit is stored with both, so that its page never opens on an empty
// required field.
inline const QString sMaxVorlaufVorgabe = QStringLiteral("60");
inline const QString sMaxRuecklaufVorgabe = QStringLiteral("50");

// The minimum pump pressure (PMinVorgabe) as the hidden label carries it: 50 mbar or more as
// stored, anything lower or empty as "100".
QString PMinText(const std::optional<double>& dPMinMbar);
// A circuit record as the editor works with it: the defaults for what the stored record leaves
// empty (flow temperature 75 °C, the generator's highest flow temperature 60 °C, valve authority
// "0,5", smallest differential pressure as PMinText, the automatic flow-temperature mode when
// neither mode is chosen).
TQOR_VolumenZeile MitKreisVorgaben(TQOR_VolumenZeile k);

// Return temperature and spread from the stored flow and return temperatures, both rounded to
// whole degrees (LabRuecklauf, LabTempDiff, LabVLRLTemp). A circuit without a stored return
// temperature (none calculated yet) shows none: "xx°C", no spread, never a return of 0 °C.
struct TRuecklaufAnzeige {
    std::optional<double> dRuecklaufC; // r, whole degrees; none before a calculation stored one
    QString sRuecklauf;                // r + "°C", "xx°C" without
    QString sTempDiff;                 // "dT=" + (v - r) + "°C"
    bool bTempDiffSichtbar = false;
    QString sVLRLTemp;                 // "(bei Vor-/ Rücklauftemperatur v°C/ r°C)", "xx°C" for both without
};
TRuecklaufAnzeige RuecklaufAnzeige(const QString& sGewVorlaufTemp, const QString& sRuecklaufTemp);

// The chosen pump head in metres (LabPumpe): two decimals + " m", 1 m taken as 100 mbar; a head
// of 0 gives " m" alone, as the two-decimal text of 0 is empty.
QString PumpeMeterText(const QString& sFoerderhPumpeGewMbar);
QString PumpeMeterText(double dFoerderhPumpeGewMbar);

// Minimum differential pressure at the valves: DiffDruckMin - SonderEBDruckNach - DPNetz.
QString DruckVentileMinText(const QString& sDiffDruckMin, const QString& sSonderEBDruckNach,
                            const QString& sDPNetz);

// A valve-pressure label turns red above 200 mbar unless every valve at that distance is
// pressure-independent (flag character "1").
bool DruckLabelRot(const QString& sFlag, double dDruckMbar);

// Background and font colour of the riser-pipe gradient (Pa/m).
struct TLabelFarben {
    QColor hintergrund;
    QColor schrift;
};
TLabelFarben RohrWiderstandFarben(double dPaProM);

// A list of special fittings as its memo shows it: each device followed by ";  ".
QString SonderEBText(const QStringList& slGeraete);

// The flow temperature shows the low-temperature mark up to 55 °C (55 itself included).
bool NiedertemperaturTauglich(double dVorlaufC);
// A circuit record is fit for low temperature only beside a result: a calculation stored its
// return temperature, its flow temperature is one (not VorlaufUngueltig) and lies up to 55 °C. A
// circuit not calculated yet, whatever flow temperature it holds, claims nothing.
bool NiedertemperaturBereit(const TQOR_VolumenZeile& kreis);

// "Die ermittelte Vorlauftemperatur von 58 °C liegt über der maximalen Vorlauftemperatur des
// Heizkreises von 55 °C!" when the flow temperature lies above the maximum; empty when it does not
// or no maximum is entered (0 or less).
QString VorlaufUeberMaximumText(double dVorlaufC, double dMaxVorlaufC);
// The same for a circuit record's texts, as the calculation stored them: no flow temperature
// stored, nothing calculated (empty); an empty MaxTV is the page's default (sMaxVorlaufVorgabe).
// The circuit's hints and its setting values carry it as long as the stored flow lies above.
QString VorlaufUeberMaximumText(const QString& sGewVorlaufTemp, const QString& sMaxTV);

// ---- A flow temperature that is no result ---------------------------------------------------------
// A circuit's stored flow temperature serves no design when its search found none (no green
// lights up to 90 °C) or a run at it found a radiator that cannot give its load there. The
// calculation marks the circuit record (VorlaufUngueltig "x") with its results, the search when it
// ends without one; the pages show "Vorlauftemperatur ungültig!" and "xx" for every value of that
// run after every opening, and no print certifies them.
bool VorlaufUngueltig(const TQOR_VolumenZeile& kreis);
// A run that computed no flow (no heating surface, no heat load) is no result either: it marks the
// record the same way but stores no return temperature. Its hints keep what the run gave and say
// why; it claims no sizing of its heating surfaces.
bool OhneDurchfluss(const TQOR_VolumenZeile& kreis);
// A run stored its results in the record: a return temperature, or the mark that they are none.
bool LaufGespeichert(const TQOR_VolumenZeile& kreis);
// The warning that stands for it among the circuit's hints ("Wichtige Hinweise").
inline const QString sVorlaufUngueltigHinweis = QStringLiteral(
    "Vorlauftemperatur ungültig! Die Vorlauftemperatur konnte nicht ermittelt werden oder reicht für die "
    "Heizkörper nicht aus: Die Werte dieser Berechnung sind keine Auslegungswerte.");
// "Der Heizkreis 'A' hat keine gültige Vorlauftemperatur: …" (or "Die Heizkreise 'A', 'B' haben …"):
// the sentence that names circuits without a valid flow temperature where an action refuses them.
QString VorlaufUngueltigKreiseText(const QStringList& slKreise);
// The box of a document refused for circuits without a valid flow temperature, naming them.
QString VorlaufUngueltigDruckText(const QStringList& slKreise, const QString& sDokument);
// Where some of the refused circuits (slOhneDurchfluss, named in slKreise too) ran without flow:
// the sentences naming them, those as "Der Heizkreis 'A' hat kein Ergebnis: Seine Berechnung ergab
// keinen Volumenstrom, der die Raumheizlast seiner Räume deckt (…)" and the others as
// VorlaufUngueltigKreiseText; the request that ends the refusal ("Bitte erfassen Sie, was dem
// Heizkreis fehlt …"); and a document's box. Without such
// circuits the box is VorlaufUngueltigDruckText's.
QString KeinErgebnisKreiseText(const QStringList& slKreise, const QStringList& slOhneDurchfluss);
QString KeinErgebnisBitteText(const QStringList& slKreise, const QStringList& slOhneDurchfluss);
QString KeinErgebnisDruckText(const QStringList& slKreise, const QStringList& slOhneDurchfluss,
                              const QString& sDokument);
// The line a page shows of a stored run that is no result, naming its reason as the refusals do: the
// circuit's run without flow by KeinErgebnisKreiseText, a flow temperature that is none as
// "Vorlauftemperatur ungültig!"; empty for a result.
inline const QString sVorlaufUngueltigZeile = QStringLiteral("Vorlauftemperatur ungültig!");
QString KeinErgebnisZeile(const TQOR_VolumenZeile& kreis);

// The pump-head warning of an underfloor circuit above 250 mbar, quoting the required head in mbar
// and metres, and the one of special fittings after the regulator above 100 mbar.
bool PumpendruckWarnung(double dFoerderhPumpeErfMbar);
QString PumpendruckWarnungText(double dFoerderhPumpeErfMbar);
bool SonderEBDruckWarnung(double dSonderEBDruckNachMbar);
inline const QString sSonderEBDruckWarnung =
    QStringLiteral("ACHTUNG dp> 100 mbar bei Sondereinbauten! - kvs-Werte ggf. zu klein");
// An underfloor circuit above 49 °C: its surfaces are too small for the load.
bool FBHVorlaufZuHoch(double dVorlaufC);
inline const QString sFBHVorlaufWarnung = QStringLiteral(
    "ACHTUNG: Erforderliche Vorlauftemperatur >49 Grad. Gewählte Fußbodenheizung für berechnete Heizlast zu klein.");
// The warnings a circuit's stored values carry, in the order its page lists them: a flow
// temperature that is no result (then alone: nothing of that run is a design value), an underfloor
// circuit's pressure and flow-temperature warnings, one above the circuit's maximum; none before a
// calculation stored its results (a return temperature). The circuit's hints show them
// after the circuit is opened, its setting values print them under "Wichtige Hinweise".
QStringList KreisWarnungen(const TQOR_VolumenZeile& kreis);
