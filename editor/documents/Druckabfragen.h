#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QString>

#include <optional>

// The rows the circuit reports print: the project's master row, the circuit's heating-surface
// rows, the circuit record and its rooms with their envelope rows. Read with bound values; an
// engine error throws platform::db::DbError (the caller shows it and prints nothing).

// An envelope row as the room heat-load report prints it: only these columns are read.
struct TBerichtsFlaeche {
    QString sLfdNr0;
    QString sHR;
    QString sKZ_Neu;
    QString sNettoflaeche;
    QString sKMittel;       // U-value of the actual state
    std::optional<double> dUSan;
    QString sWLZ;           // conductivity of the actual state
    std::optional<qint64> iWLGPauschal;
    QString sDaemmstaerke;  // thickness of the actual state, m
    QString sDaemstaerkeSan;
    QString sTemp;
    QString sTran;

    static const QStringList& Spalten();
    static TBerichtsFlaeche Aus(const TQOR_Kor_MastdatZeile& z);
};

// A room of the heat-load report (its printed columns) with its envelope rows in running order.
struct TBerichtsRaum {
    TQOR_VolumenZeile raum;
    QList<TBerichtsFlaeche> flaechen;
};

// What a report prints of the circuit besides its project row and circuit record: its
// heating-surface lines (setting values), or its rooms with their envelope rows (heat load).
enum class TDruckZeilen { Heizflaechen, Raeume };

struct TDruckDaten {
    TQOR_DatenZeile projekt;                  // empty when the project row is missing
    QList<TQOR_HK_VentileZeile> ventile;      // heating-surface rows in storey order (printed columns)
    std::optional<TQOR_VolumenZeile> kreis;   // the circuit record
    QList<TBerichtsRaum> raeume;              // rooms in storey order, each with its surfaces
};

// SetzeDruckAbfragen: the project row, the circuit record and, as eZeilen says, the circuit's
// underfloor rows (bFBH) or all its other rows, or its rooms with their envelope rows (every
// variant index, joined by room and project), surfaces of a room by their running number LfdNr0.
// Only the columns the reports print are read; the titles take the circuit's name from its record.
TDruckDaten SetzeDruckAbfragen(const QString& sAlias, const QString& sProjektID, const QString& sHKID, bool bFBH,
                               TDruckZeilen eZeilen);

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
