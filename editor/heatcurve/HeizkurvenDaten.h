#pragma once

#include "editor/heatcurve/Heizkurve.h"
#include "editor/heatcurve/Leistungsverhaeltnis.h"
#include "editor/heatcurve/Waermeerzeuger.h"
#include "editor/heatcurve/Waermepumpe.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The tables of the heating curve, without widgets: the circuit and room records it reads, the
// circuits' special fittings, the heating-surface rows, the coverage table of the master data and
// the circuit settings it stores. The chart rows stay with the page's charts: showing the page
// stores nothing. Every value is bound;
// every look-up by an inner identifier also filters by the project key. The routines throw
// platform::db::DbError; the page runs them on the error path of its routine
// (platform::db::runShowingErrors / runInTransaction), which shows the boxes.

// ---- Circuit and room records of QOR_Volumen ------------------------------------------------------
// The circuit records of the project (ID and RaumID empty) in table order, with the columns the
// generator list, the flow temperature and the heat-load sum read (others empty).
QList<TQOR_VolumenZeile> LeseKreisSaetze(const QString& sAlias, const QString& sPjID);
// The whole circuit records of the project whose name is sHKName.
QList<TQOR_VolumenZeile> LeseKreisSaetzeNachName(const QString& sAlias, const QString& sPjID,
                                                 const QString& sHKName);
// Writes the page's columns of a circuit record (those SetzeHeizkurvenKreis sets) into the record
// found by project and circuit (RaumID and ID empty); its other columns stay as stored.
void SchreibeKreisSatz(const QString& sAlias, const TQOR_VolumenZeile& kreis);
// The room records of the project (RaumID set, ID empty) as the mean room temperature reads them.
std::vector<TRaumTempZeile> LeseRaumTemperaturen(const QString& sAlias, const QString& sPjID);
// The room record with these keys (ID empty), when there is one.
std::optional<TQOR_VolumenZeile> LeseRaumSatzDesKreises(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                              const QString& sRaumID);

// The circuits of the project that have a mixer among their special fittings (QOR_SonderEB).
QSet<QString> LeseKreiseMitMischer(const QString& sAlias, const QString& sPjID);

// Circuit records as the generator rules read them; a circuit is marked as having a mixer when
// its identifier is in `mischer`.
std::vector<TErzeugerKreis> ErzeugerKreise(const QList<TQOR_VolumenZeile>& kreise, const QSet<QString>& mischer);
// Circuit records as the heat-load sum reads them (BerechnRaumHeizL: kW on a circuit record).
std::vector<THeizlastKreis> HeizlastKreise(const QList<TQOR_VolumenZeile>& kreise);
// A room record as the load line reads it.
TUngRaumDaten UngRaumDaten(const TQOR_VolumenZeile& raum);

// ---- Settings of a circuit on the page ------------------------------------------------------------
// What the circuit record stores of the page: controller settings and heat-pump inputs.
struct THeizkurvenKreis {
    THeizkurvenKreisTexte regler;        // RSollTemp, HGrenzTemp, VLMinTemp, SteigungHK as texts
    QString sWPLeistung, sZuschlag1, sZuschlag2; // kW as texts ("" when empty)
    QString sWQuelle;                    // heat source
    QString sWPBetrieb;                  // operating mode word
    bool operator==(const THeizkurvenKreis&) const = default;
};
THeizkurvenKreis HeizkurvenKreisAusSatz(const TQOR_VolumenZeile& kreis);
// The record with the page's values: numbers as numbers (an empty text stays empty), the mode
// unchanged when sWPBetrieb is empty.
void SetzeHeizkurvenKreis(TQOR_VolumenZeile& kreis, const THeizkurvenKreis& k);

// ---- Heating surfaces and the coverage table ------------------------------------------------------
// The heating-surface rows of the project that belong to a room (QOR_HK_Ventile), table order.
std::vector<THeizflaechenZeile> LeseHeizflaechen(const QString& sAlias, const QString& sPjID);
// Every row of the coverage table QOR_WP_DA (master data), ordered by power share.
std::vector<TDeckungsZeile> LeseDeckungstabelle(const QString& sAliasMain);
