#pragma once

#include "editor/hydraulics/Ergebnisbewertung.h"
#include "editor/hydraulics/Hinweise.h"

#include <QString>

#include <optional>
#include <vector>

// Flow-temperature steps and the search for the lowest flow temperature at which the circuit's
// lights are green (BtnVorlErmClick), pure: the search drives the circuit calculation through
// IVorlaufKreis, so that a test can give it a fake circuit.
//
// Wiring for the window:
// - BtnVorlHochClick / BtnVorlRunterClick / VorlaufSenken: EdVorlauf = VorlaufHochWert(...) or
//   VorlaufSenkenWert(...), LabVorlauf1 = EdVorlauf + " °C", disable the button, HKDatenSpeichern,
//   BtnErgebnisseClick without sender, enable. With a sender the step down first asks
//   VorlaufSenkenMoeglich(Vorlauf(), Ruecklauf()) of the circuit page and otherwise shows
//   sVorlaufNichtSenkbar
//   ("Hinweis").
// - BtnVorlErmClick: bVorlaufErmittlung = true; EdVorlauf = VorlaufSucheStart(...);
//   LoescheVerwaisteHKVentile; the input checks of the circuit's kind (their boxes); then
//   SucheVorlauf with an IVorlaufKreis over the window (each Berechne sets bVorlaufIteration as
//   told, EdVorlauf, LabVorlauf1, HKDatenSpeichern, BtnErgebnisseClick without sender, and returns
//   the lights the evaluation set and EdVorlauf afterwards). BtnVorlErm is disabled while it runs.
//   Status LaengeFehlt: the box sLaengeFehlt ("Hinweis"). Gefunden: ImVorlOK. NichtGefunden:
//   LabVorlaufUngueltig shown, the captions "xx°C", the box sVorlaufNichtErmittelt ("Hinweis"),
//   MemoHinweis rebuilt from the lists (bWarnung89 added the ">89 Grad" warning). A found flow
//   temperature above the circuit's maximum: the box sUeberMaximum ("Hinweis"). Finally
//   bVorlaufErmittlung = false.
// - BtnWVLHochClick / BtnWVLRunterClick: SetzeWunschVL(WunschVLSchritt(sWunschVL, ...)), SpeichereWunschVL.

inline const QString sVorlaufNichtSenkbar =
    QStringLiteral("Die Vorlauftemperatur kann nicht weiter reduziert werden !");
inline const QString sVorlaufNichtErmittelt =
    QStringLiteral("Die Vorlauftemperatur konnte nicht ermittelt werden!");
inline const QString sLaengeFehlt =
    QStringLiteral("Länge von der Pumpe zum entferntesten Heizkörper bitte erfassen!");

// One step up: RundeN(0, t) + 1, at most 100 (100 stays 100).
double VorlaufHochWert(double dVorlaufC);
// n steps down: RundeN(0, t) − n when that is above the floor iVorlaufMinTemp, otherwise
// unchanged. Never ends below the floor (a step of 3 from 42 ends at 40, not 39).
double VorlaufSenkenWert(double dVorlaufC, int n, int iVorlaufMinTemp);
// The user's step down is allowed when the flow temperature − 1 lies above the return
// temperature the circuit page shows. No return temperature yet (none loaded, or a search that
// found none) counts as 0 °C, so that only the floor of the step limits it.
bool VorlaufSenkenMoeglich(double dVorlaufC, std::optional<double> dRuecklaufC);
// The desired flow temperature one step up or down: from 10 to 90 ±1, anything else 55.
QString WunschVLSchritt(const QString& sWunschVL, bool bHoch);
// Start of a search: a radiator circuit below the floor starts at 75 °C, and so does any circuit
// whose stored value lies above the ceiling of the steps (dVorlaufHoechstC) or is no number.
double VorlaufSucheStart(double dVorlaufC, int iVorlaufMinTemp, bool bFBH);

// One calculation of the circuit as the search drives it.
struct TVorlaufLauf {
    TAmpeln ampeln;       // the lights the evaluation set
    double dVorlaufC = 0; // EdVorlauf after the run (underfloor: the rooms' highest need)
    // The run is no design at its flow temperature (a heating surface too small for its room).
    bool bUngueltig = false;
};
class IVorlaufKreis {
public:
    virtual ~IVorlaufKreis() = default;
    // Calculates the circuit at dVorlaufC; bIteration: the first phase of the search (the driver
    // then skips procedure A, the wrong-kind clean-up and the diagrams).
    virtual TVorlaufLauf Berechne(double dVorlaufC, bool bIteration) = 0;
};

struct TVorlaufSucheEingabe {
    double dVorlaufC = 0;      // EdVorlauf as VorlaufSucheStart left it
    int iVorlaufMinTemp = 40;  // setting VorlaufMinTemp: the floor
    bool bFBH = false;         // underfloor circuit: one run, no stepping
    bool bWaermepumpe = false; // lights judged by AlleAmpelnGruen
    double dLaengeMaxM = 0;    // EdLaengeMax: a radiator circuit needs at least 1 m
    double dMaxVorlaufC = 0;   // EdMaxTV, "Maximale Vorlauftemperatur"; 0: none entered
};

enum class TVorlaufSucheStatus {
    Gefunden,      // green: show ImVorlOK
    NichtGefunden, // not green up to 90 °C: the failure display
    LaengeFehlt,   // radiator circuit without length: the box, nothing calculated
    Fussboden,     // underfloor circuit: calculated once at the rooms' highest need
};
// An underfloor circuit whose run at the rooms' highest need is no design (areas too small for any
// flow temperature it may run at) ends NichtGefunden, as a radiator circuit not green up to 90 °C.

struct TVorlaufSuche {
    TVorlaufSucheStatus status = TVorlaufSucheStatus::Gefunden;
    double dVorlaufC = 0;            // EdVorlauf at the end
    TAmpeln ampeln;                  // the lights at the end
    std::vector<double> adBerechnet; // every flow temperature calculated, in order
    bool bWarnung89 = false;         // the ">89 Grad" warning was added to slHinweiseWarnung
    // A flow temperature found (green, or an underfloor circuit's need) above the circuit's maximum:
    // the text of the one "Hinweis" box that names both; empty otherwise.
    QString sUeberMaximum;
};

// Phase 1 lowers in steps of 3 K (start above 65 °C) or 1 K while every calculation is green and
// the value is above the floor; phase 2 raises 1 K at a time from the first failing value until
// green, 90 °C the last value tried (never one above: each step is judged by the value it would
// calculate). Mended: a search that starts at the floor calculates once
// before it judges the lights (they are never taken as green without a calculation), and phase 1
// stops at the floor instead of 1 or 2 K below it.
TVorlaufSuche SucheVorlauf(IVorlaufKreis& kreis, const TVorlaufSucheEingabe& eingabe,
                           THinweisListen& hinweise);
