#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QString>

#include <optional>

// The tables of the heat-load estimate, without widgets: the project's one stored row of inputs
// and results (QOR_HeizLastR, key ID = the project identifier) and the climate stations of the
// master data (Klima_He, or Klima_He_19 for a project in DIN EN/TS 12831 mode). Every value is
// bound. The routines throw platform::db::DbError; the dialog runs them on the error path of its
// routine, which shows the boxes.

// ---- Stored row -----------------------------------------------------------------------------------
// The project's rows of QOR_HeizLastR, in table order (the dialog loads only exactly one).
QList<TQOR_HeizLastRZeile> LeseHeizlastRZeilen(const QString& sAlias, const QString& sProjektID);
// Stores the row under its sID in one transaction: the project's one row is changed; without a row
// it is appended; several rows of the project (which no opening can show) give way to the one
// appended, so that the next opening shows what was stored.
void SpeichereHeizlastRZeile(const QString& sAlias, const TQOR_HeizLastRZeile& zeile);

// ---- Climate stations -------------------------------------------------------------------------------
// What the estimate reads of a station row.
struct TKlimaZeile {
    std::optional<double> dAussentemp; // design outside temperature, °C (empty in shipped tables)
    QString sMittlTemp;                // mean annual outside temperature, as text
    QString sHoehe;                    // altitude in m, as text
};
// The rows of the station: by postcode when sPLZ is not empty, else by station name ordered by
// postcode.
QList<TKlimaZeile> LeseKlimaZeilen(const QString& sAliasMain, bool bDIN, const QString& sKlimaort,
                                   const QString& sPLZ);
// The first row whose design outside temperature equals dNormTemp. A row without a design outside
// temperature counts as a match too: the shipped tables carry none, and the row was found by the
// project's station already.
std::optional<TKlimaZeile> WaehleKlimaZeile(const QList<TKlimaZeile>& zeilen, double dNormTemp);
