#pragma once

#include "editor/envelope/Flaechenzeile.h"
#include "editor/envelope/Zeilenvorgaben.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/Transmission.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The envelope editor's once-a-second recalculation on its rows: adjacent temperature,
// transmission and thermal-bridge loss of every surface through the shared surface rule of the
// room heat load, the room totals and their label texts, and the follow-ups of the current row
// (factor, net areas and window defaults when asked for, U-values). Returns what changed, so that
// the window repaints only those cells.

// The surface rule on row i: SpTemp (unless the temperature is typed by hand), SpTran and
// SpTranWBR, whole watts. p: the room's temperature, the outside temperature of the room, actual
// state or insulation variant, DIN mode and the thermal-bridge surcharge.
TFlaechenErgebnis BerechneTransmissionZeile(TFlaechenZeilen& zeilen, int iZeile,
                                            const TTransmissionsParameter& p,
                                            TZellAenderungen* pAend = nullptr);

struct TTaktErgebnis {
    double dTransmissionW = 0; // Σ transmission
    double dWBRW = 0;          // Σ thermal bridges
    double dRaumHeizlastW = 0; // transmission + ventilation + thermal bridges, whole watts
    QString sTransmissionGes;  // LabTransmissionGes
    QString sWBRGes;           // LabWBRGes
    QString sRHzLastGes;       // LabRHzLastGes
    bool bWBRSichtbar = false; // Label10, LabWBRGes, LabWBRE shown (thermal bridges not 0)
    TZellAenderungen aenderungen;
};

// The part of the tick that runs over every row: FX default of the code where empty; FA and FD
// rows whose adjacency still says "… wählen" get "Außenluft" and the project's stored component
// (fnVorbelegung); the surface rule; the totals with the ventilation loss sLueftungGes (the text
// of LabLueftungGes; not a number counts 0).
TTaktErgebnis TaktAlleZeilen(TFlaechenZeilen& zeilen, const TTransmissionsParameter& p,
                             const QString& sLueftungGes, const TVorbelegungsQuelle& fnVorbelegung = {});

// The window's recalculation requests between ticks.
struct TTaktZustand {
    bool bNeuBerechnen = false;   // one recalculation of net areas and window defaults is due
    int iNeuBerechnenZaehler = 0; // further ticks that recalculate (3 after a box or niche got its size)
    bool bFrageROHK = false;      // a window got its size: ask for a roller-shutter box and a niche
};

struct TZeilenTaktErgebnis {
    bool bNettoNeu = false;   // the net areas were recomputed (the window recolours its rows)
    bool bROHKFragen = false; // ask now for a roller-shutter box and a radiator niche
    QString sSchritt;         // the last stage reached ("1" … "8"), named by an error message
    // "Anwendungsfehler -" and the stage when a step failed: the window stops its timer and
    // shows it (caption "Fehler"). The cells written before the failure stay written.
    std::optional<QString> sFehler;
    TZellAenderungen aenderungen;
};

// Called with each stage as the current-row steps reach it.
using TTaktSchritt = std::function<void(const QString& sSchritt)>;

// The follow-ups of the current row iZeile (-1: none) in column iSpalte: the factor of its code
// (not while its code, adjacency, orientation, count or size is being edited), the recalculation
// of net areas and window defaults when requested, the U-values, empty actual-state insulation
// cells for windows and TA, and the window question. Counts iNeuBerechnenZaehler down, also
// after a failed step.
TZeilenTaktErgebnis TaktAktuelleZeile(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, int iZiel,
                                      TTaktZustand& z, const TTaktSchritt& fnSchritt = {});
