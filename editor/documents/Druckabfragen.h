#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QString>

#include <optional>

// The rows the circuit reports print: the project's master row, the circuit's heating-surface
// rows, the circuit record and its rooms with their envelope rows. Read with bound values; an
// engine error throws platform::db::DbError (the caller shows it and prints nothing).

// One line of the room heat-load report: a room and one of its envelope rows (none for a room
// without envelope rows).
struct TRaumBauteilZeile {
    TQOR_VolumenZeile raum;
    std::optional<TQOR_Kor_MastdatZeile> flaeche;
};

struct TDruckDaten {
    TQOR_DatenZeile projekt;                  // empty when the project row is missing
    QList<TQOR_HK_VentileZeile> ventile;      // heating-surface rows in storey order
    std::optional<TQOR_VolumenZeile> kreis;   // the circuit record
    QList<TRaumBauteilZeile> raeume;          // rooms in storey order, each with its surfaces
};

// SetzeDruckAbfragen: the project row, the circuit's underfloor rows (bFBH) or all its other
// rows, the circuit record, and its rooms joined with their envelope rows (every variant index),
// surfaces of a room by their running number LfdNr0.
TDruckDaten SetzeDruckAbfragen(const QString& sAlias, const QString& sProjektID, const QString& sHKID, bool bFBH);

// The project row and the circuit record alone (what the confirmation forms print).
TDruckDaten SetzeDruckAbfragenKopf(const QString& sAlias, const QString& sProjektID, const QString& sHKID);

// SetzeDruckAbfragenEinkauf: the project row, the circuit record and its radiator rows with a
// radiator or a valve to buy.
TDruckDaten SetzeDruckAbfragenEinkauf(const QString& sAlias, const QString& sProjektID, const QString& sHKID);

// The storey order of the reports: storey key Geschoss4P descending (as a number), then flat
// number, room number and room name.
bool VorInGeschossfolge(const QString& sWNr1, const QString& sRNr1, const QString& sRaum1,
                        std::optional<qint64> iGeschoss1, const QString& sWNr2, const QString& sRNr2,
                        const QString& sRaum2, std::optional<qint64> iGeschoss2);
