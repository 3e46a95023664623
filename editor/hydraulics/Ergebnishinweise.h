#pragma once

#include "editor/hydraulics/ErgebnisGrid.h"
#include "editor/hydraulics/Hinweise.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Last stage of a circuit's evaluation (ErstelleHinweise), pure: missing inputs per heating
// surface, rooms without heating surface, the flow-weighted return temperature with its condensing
// labels and spread hints, the uniformity of the sizing, the circuit results of step 3, the three
// summary rows and the least favourable surfaces.
//
// Wiring for the window, right after BewerteErgebnisse on the same rows: fill THinweisEingabe from
// the circuit page (flow temperature, kind, heat generator, the stored pump head and pressures of
// the special fittings) and slLuftverbund; call
// ErstelleHinweise; then LabMStr15 = sLabMStr15; the circuit page shows the sizing's uniformity
// and factor (step3), dRuecklaufC when bRuecklaufBerechnet, the condensing operation bLabOel/
// bLabGas/bLabPellets and the chosen pump head (THeizkreisDienst::ZeigeBerechnet); append the
// summary rows (texts and formats); colour columns 2 and 10 of the rows in aiUnguenstigeZeilen
// orange. The answer bVollstaendig decides whether the grid is brought to the front
// (SchreibeErg2Grid step 5).
// SchreibeErgebnisseAmHeizkreisStep3 writes step3 into the circuit record. Its Hinweise ("ja"/
// "nein") must reflect the calculation's hints: the driver writes step 3 after it has added its
// own last hints and joined the memo, with step3.sHinweise = HinweiseJaNein(lists) at that time.

struct THinweisEingabe {
    bool bFBH = false; // RBFBH checked
    QString sVorlauf;  // text of EdVorlauf (tV = Text2Zahl of it; the values row shows the text)
    double dMaxVorlaufC = 0; // MaxTV, the circuit's "Maximale Vorlauftemperatur"; 0: none
    // slLuftverbund of the driver: one line per room, storey + ": " + label + name + ":LVB-" + mark.
    QStringList slLuftverbund;
    QString sWaermeerz;        // text of CBWaermeerz
    bool bWaermepumpe = false; // IstWaermepumpe
    QString sDpPumpeGew;       // caption of LabDpPumpeGew, mbar
    QString sDpSonderVor;      // caption of LabDpSonderVor, mbar
    QString sDpSonderNach;     // caption of LabDpSonderNach, mbar
    double dFVerhaeltnis = 0;  // x: largest / smallest load factor of the circuit's rooms
    // The circuit's return temperature as the run stored it (RuecklaufTemp, the flow-weighted mean of
    // the unrounded values): tR is it, rounded once, so that the page, the condensing labels and every
    // print show one return temperature. None: the rows' flow-weighted mean.
    std::optional<double> dRuecklaufKreisC;
    // The run's flow temperature is no result (VorlaufUngueltig): no return temperature, no condensing
    // operation and no warning that names it as determined; the warning sVorlaufUngueltigHinweis.
    bool bVorlaufUngueltig = false;
    // The run computed no flow (OhneDurchfluss): no return temperature and no condensing operation
    // either, whatever rows an earlier run left; its hints stay as the run gave them.
    bool bOhneDurchfluss = false;
};

// Circuit columns written by SchreibeErgebnisseAmHeizkreisStep3 into the circuit record.
struct TErgebnisseStep3 {
    QString sHKDimText;      // HKDimText: "uneinheitlich" or "einheitlich"
    double dHKDimFaktor = 0; // HKDimFaktor: x to 2 decimals
    bool bBWOel = false;     // BWOel: "x" when true, else empty
    bool bBWGas = false;     // BWGas
    bool bBWPel = false;     // BWPel
    QString sHinweise;       // Hinweise: "ja" or "nein"
};

struct TSummenZeile {
    TErgebnisZeile texte;
    TErgZeilenFormat formate;
};

struct THinweisErgebnis {
    bool bVollstaendig = true;        // no room hint of a missing input or a room without surface
    QString sLabMStr15;               // Σ M'15, general number format
    bool bRuecklaufBerechnet = false; // some flow: tR and the condensing labels were determined
    double dRuecklaufC = 0;           // tR, whole degrees (only with bRuecklaufBerechnet)
    bool bLabOel = false;             // visibility after the routine (only with bRuecklaufBerechnet)
    bool bLabGas = false;
    bool bLabPellets = false;
    TErgebnisseStep3 step3;
    // Totals, captions and values row, appended in this order below the data rows.
    std::vector<TSummenZeile> summenZeilen;
    // Data rows (index into the rows given) whose columns 2 and 10 turn orange: the thermally
    // least favourable surfaces, those with the smallest output-to-share ratio.
    std::vector<int> aiUnguenstigeZeilen;
};

// "ja" when any of the three lists holds a line, else "nein".
QString HinweiseJaNein(const THinweisListen& hinweise);

// The warnings of a flow temperature that is no result: the warning that names it as determined
// above the circuit's maximum goes, sVorlaufUngueltigHinweis stands once in its place.
void HinweiseVorlaufUngueltig(THinweisListen& hinweise, double dVorlaufC, double dMaxVorlaufC);

// "uneinheitlich" when Runde2(x) is 1.2 or more, else "einheitlich" (1,196 → "uneinheitlich",
// 1,194 → "einheitlich").
QString Einheitlichkeit(double dFVerhaeltnis);

// The room name for row iZeile whose name cell is empty: the nearest non-empty column 2 among at
// most 10 rows above, never above the first data row; empty when none.
QString ErmittleRaumNameOberhalb(const std::vector<TErgebnisZeile>& zeilen, int iZeile);

// Adds the room, warning and plant hints to hinweise. A flow temperature above the circuit's
// maximum is a warning of every run that calculates it (VorlaufUeberMaximumText), so that the
// circuit's hints keep it until a run lies within the maximum; no condensing operation is claimed
// beside it (the heat generator does not run the circuit as calculated). Condensing is claimed
// only from this run's return temperature: rows without flow give none, and an earlier run's
// claim is not carried over beside them. Mended against the plain rules: a row
// without output-to-share ratio (empty column 10) is never taken as least favourable, so an empty
// cell neither makes the smallest ratio 0 nor marks unrelated rows or the totals row; a room whose
// storey text is empty is matched against the air-network list like any other, so it gets no
// false "no heat exchanger" hint.
THinweisErgebnis ErstelleHinweise(const std::vector<TErgebnisZeile>& zeilen, const THinweisEingabe& eingabe,
                                  THinweisListen& hinweise);
