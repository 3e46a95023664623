#pragma once

#include <QList>
#include <QString>

// Specific heat load by the simplified procedure A: a comparison value in W/m² by building year and
// heated area, from the catalogue table QOR_HzLast_A (one row per area step, ascending by area).

// One row of QOR_HzLast_A: heated area in m² and the specific heat load in W/m² per period.
struct THzLastAZeile {
    double dFlaecheM2 = 0; // Flaeche
    double dBis1977 = 0;   // building years up to 1977
    double dBis1983 = 0;   // 1978-1983
    double dBis1994 = 0;   // 1984-1994
    double dBis2001 = 0;   // 1995-2001
    double dBis2008 = 0;   // 2002-2008
    double dAb2009 = 0;    // from 2009
};

// The column of a building year: 1978-1983 Bis1983, 1984-1994 Bis1994, 1995-2001 Bis2001,
// 2002-2008 Bis2008, from 2009 Ab2009, every other year (also 0) Bis1977.
double HzLastAWertFuerBaujahr(const THzLastAZeile& z, int iBaujahr);

// Specific heat load in W/m², a whole number (half away from zero). The year text is read as a
// whole number; any other text (empty, "1990,5") counts as year 0 and so reads Bis1977. The rows
// are walked in order: an area equal to a row's area takes that row's value; an area between two
// rows the plain mean of both (no linear interpolation); an area below the first row the first
// row's value; an area above the last row, an empty table or only zero values give 0.
double ErmittleSpezRHzLast_VerfahrenA(const QString& sBaujahr, double dFlaecheM2,
                                      const QList<THzLastAZeile>& tabelle);

// Reads QOR_HzLast_A from the catalogue database (alias sAliasMain), ordered by ascending area.
// Throws platform::db::DbError; the caller shows "Fehler beim DB-Zugriff! ErmittleSpezRHzLast_VerfahrenA"
// captioned "DB-Fehler" and the engine's message through platform::showDbError, and goes on with 0.
QList<THzLastAZeile> LeseHzLastATabelle(const QString& sAliasMain);
