#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QList>
#include <QString>

#include <optional>

// What a save of the envelope rows completes and checks before it writes: the defaults of window
// and door values, the running numbers, and the plausibility checks with their messages. No
// window: the checks return their messages and the cell to select; the caller shows them.

// Defaults, each over every row (window codes FA, FW, FD, FG):
// windows keep a g-value within 0,1 to 0,9, TA keeps its own, every other row has none;
void GWertVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// an empty Fs of a window becomes "0,9";
void FsVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// a window's Ff outside 0,2 to 0,9 becomes "0,7";
void FfVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// Fc of a window or TA outside 0,2 to 1,0 becomes "1,0";
void FcVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// an empty inclination of FA, FW, FG, TA becomes "90", of FD "45";
void NeigungVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// an empty shape number becomes "1";
void FormelVorbelegen(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// an actual-state conductivity of exactly "0" becomes empty.
void WLZLeeren(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);
// The seven in the order the save button runs them.
void VorgabenVorSpeichern(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);

// SpNr := the running number of each row ("001", …).
void SchreibeLfdNr(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);

// One message of the checks: its box (caption "Warnung") and the cell it selects.
struct TPruefMeldung {
    int iZeile = 0; // row index (the message counts grid rows from 1)
    int iSpalte = 0;
    QString sText;
    bool operator==(const TPruefMeldung&) const = default;
};

// Every check in the order the save runs them, each over every row (the g-value check of doors
// stops at its first failure). The rows may be saved when the list is empty; otherwise the cursor
// goes to the last message's cell.
QList<TPruefMeldung> PruefeZeilen(const TFlaechenZeilen& zeilen);

// The first row whose insulation thickness (SpWDIst) holds a text that is no number: a save
// refuses it with "Fehler (Exception) beim Plausibilisieren der Daten." (caption "Fehler").
std::optional<int> UngueltigeDaemmstaerke(const TFlaechenZeilen& zeilen);

// The first window (FA) whose width and height are both exactly 1: the save asks "Sind die
// Fenstermaße korrekt?" about it.
std::optional<int> FensterMitEinheitsmass(const TFlaechenZeilen& zeilen);
