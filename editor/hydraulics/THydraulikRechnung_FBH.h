#pragma once

#include "editor/hydraulics/Fussbodenheizung.h"
#include "editor/hydraulics/RaumDaten.h"
#include "editor/hydraulics/Verteilerventile.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QString>

#include <vector>

// The circuit calculation of an underfloor circuit, the counterpart of the radiator room loop and
// valve step in THydraulikRechnung: step 1a for every room, the circuit's flow temperature from
// the rooms' needs, step 1b for every room at that temperature, the circuit totals and the
// manifold valves. Its rows are written with the radiator rows in the run's one transaction.

struct THeizkreisDaten;
struct THydraulikAufruf;
struct THeizkreisEingabe;
struct THeizkreisRechnung;

// What one run writes into one underfloor row: the columns of step 1a and 1b (when its room was
// calculated) and those of the manifold-valve step.
struct TFBHSchreiben {
    QString sID;
    bool bSchritt1 = false;
    TRaumDaten raum;
    TFBHErgebnisZeile1a schritt1a;
    TFBHErgebnisZeile1b schritt1b;
    bool bVentil = false;
    TFBHSchleifeErgebnis ventil;
};

// The box text of ErfassungFBHHKVentileOk: underfloor rows without manifold or output, with room
// name and storey from the circuit's room records; empty when every row is complete.
QString ErfassungFBHHKVentileText(const QList<TQOR_HK_VentileZeile>& fbh,
                                  const QList<TQOR_VolumenZeile>& raeume);

// The manifold rows of QOR_Verteiler as the manifold-valve step reads them.
std::vector<TVerteiler> VerteilerAusZeilen(const QList<TQOR_VerteilerZeile>& zeilen);

// Steps 5 to 17 of the run for an underfloor circuit (e.bFBH), into r. Pure.
void BerechneFBHKreis(const THeizkreisDaten& d, const THydraulikAufruf& a, const THeizkreisEingabe& e,
                      THeizkreisRechnung& r);

// The underfloor rows' columns (inside the run's transaction). Throws platform::db::DbError.
void SchreibeFBHZeilen(const QString& sAlias, const QString& sProjektID,
                       const std::vector<TFBHSchreiben>& zeilen);
