#pragma once

#include "editor/envelope/Flaechenzeile.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QString>

// The component definitions a project's envelope rows already use, for re-use in another row:
// one entry per distinct definition, newest first, and what taking one writes into a row.

// One listed definition: the texts of the re-use list's columns.
struct TProjektBauteil {
    QString sBezeichnung;  // description
    bool bManUWert = false; // manual U-value ("x")
    QString sUWert;        // mean U-value of the actual state
    QString sWDIst;        // actual insulation in whole cm (empty for 0)
    QString sWLSIst;       // its conductivity
    QString sProzent;      // share of the insulated area
    QString sWDSan;        // renovation insulation
    QString sWLSSan;       // its conductivity in W/(mK)
    QString sUSan;         // U-value after the renovation
    QString sBauteilcode;  // catalogue code
    QString sKWert;        // the catalogue component's U-value

    // Equal as the list compares: everything but the renovation values.
    bool GleicheDefinition(const TProjektBauteil& b) const;
};

// The list entry of a stored row: the thickness (metres) in cm rounded to whole cm as the
// stored value rounded to 2 decimals times 100, "0" as empty; the conductivity of the renovation
// from thousandths; the U-value with two decimals as the grid shows it, the other numbers in their
// shortest form (a definition stored as "0,6" and as "0,60" is one entry).
TProjektBauteil ProjektBauteilAusDatensatz(const TQOR_Kor_MastdatZeile& d);

// The entries of stored rows given newest first: a row equal to one already listed, or whose
// description contains "klicken" or "wählen" (the catalogue's prompts), is left out.
QList<TProjektBauteil> ProjektBauteileListe(const QList<TQOR_Kor_MastdatZeile>& neuesteZuerst);

// Writes an entry into row i (code, description, tick, U-value, actual insulation, share,
// catalogue U-value, renovation insulation, renovation U-value).
void ProjektBauteilUebernehmen(TFlaechenZeilen& zeilen, int i, const TProjektBauteil& b,
                               TZellAenderungen* pAend = nullptr);
