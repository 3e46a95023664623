#pragma once

#include <QString>
#include <QStringList>

// The three hint lists of one circuit calculation. The driver empties them at the start of a run,
// the calculation steps append to them, and the driver shows them joined in this order in the
// hint memo (room hints sorted by storey first, then warnings, then plant hints).
struct THinweisListen {
    QStringList slHinweiseRaum;    // room hints
    QStringList slHinweiseWarnung; // warnings
    QStringList slHinweiseAnlage;  // plant hints
};

// Appends each list of weitere to the same list of h.
inline THinweisListen& operator<<(THinweisListen& h, const THinweisListen& weitere) {
    h.slHinweiseRaum << weitere.slHinweiseRaum;
    h.slHinweiseWarnung << weitere.slHinweiseWarnung;
    h.slHinweiseAnlage << weitere.slHinweiseAnlage;
    return h;
}

// Sorts hint lines by the first storey code they contain ("KG", "EG", "OG", "DG", in this order
// of testing; lines without one last), alphabetically (locale-aware, case-insensitive) within.
// Defined with the circuit calculation (THydraulikRechnung.cpp).
void SortiereHinweise(QStringList& sl);
