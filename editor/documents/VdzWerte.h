#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The values of the confirmation forms of hydraulic balancing for up to three circuits.
//
// A choice of circuits is a text: for each chosen circuit in list order its running number
// ("0" followed by its position among the project's circuit records, from 1), "#", its column in
// the form (1 to 3) and ".": circuit 3 first and circuit 1 second give "03#1.01#2.". The text
// is read back into (number, column) pairs, never searched for a number's digits, so that
// circuit 1 is not found inside "010" or "0101".

// Values per column, in this order (sVdZWerte holds column 1 at 0..7, column 2 at 8..15 ...).
inline constexpr int iVdzWerteJeSpalte = 8;
inline constexpr int iVdzSpalten = 3;
const QStringList& VdzWertNamen(); // "HK", "ZR", "FH", "VL", "RL", "WM", "PH", "DR"

// "0" followed by n: "01", "09", "010", "0101".
QString VdzNummer(int n);

struct TVdzWahl {
    int iNummer = 0; // position among the circuit records, from 1
    int iSpalte = 0; // column of the form, 1 to 3
    bool operator==(const TVdzWahl&) const = default;
};

// The choice text of the circuits with these running numbers, in list order.
QString VdzAuswahlText(const QList<int>& nummern);
// The pairs of a choice text. A part that is not "0<n>#<c>" with n from 1 and c from 1 to 3 is
// passed over (it can fill no column).
QList<TVdzWahl> VdzAuswahlLesen(const QString& sAuswahl);

// The 24 form values: every column named in the choice filled from the circuit record with that
// running number (kreise in the order the numbers count), the others empty.
QStringList VdzWerte(const QList<TQOR_VolumenZeile>& kreise, const QString& sAuswahl);

// The names of the chosen circuits whose flow temperature is no result (VorlaufUngueltig), in the
// order of the choice: their column would certify values that are no design. With another test
// (OhneDurchfluss) the names of the chosen circuits it holds for.
QStringList VdzUngueltigeKreise(const QList<TQOR_VolumenZeile>& kreise, const QString& sAuswahl,
                                bool (*pruefe)(const TQOR_VolumenZeile&) = nullptr);

// The values of one filled column: circuit name, "x" (two-pipe heating), FBH, flow and return
// temperature and flow with 0 decimals, pump head with 2, DDRVorh as stored. A number field
// that is empty stays empty (a circuit without results shows no made-up 0).
QStringList VdzSpalte(const TQOR_VolumenZeile& kreis);

// Answers a form variable: "HK1" ... "DR3" from the 24 values; with bEffizienz also "NEU"
// ("x" with bNeubau) and "SAN" ("x" without). False for every other name (value untouched).
bool VdzVariable(const QStringList& sVdZWerte, bool bEffizienz, bool bNeubau, const QString& sName,
                 QVariant& wert);

// The circuit records of the project in the one order the dialog and the values share: the order
// in which they were created. Throws platform::db::DbError.
QList<TQOR_VolumenZeile> LeseVdzKreise(const QString& sAlias, const QString& sProjektID);
