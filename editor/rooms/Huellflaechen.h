#pragma once

#include "editor/rooms/Transmission.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// The envelope rows of QOR_Kor_Mastdat as the room heat load reads and writes them, and the two
// project-wide passes over every room record, without widgets. The rule itself is
// Transmission.h; here only the rows come in and the results go out. Every routine throws
// platform::db::DbError; the window runs the writing ones in one transaction.

// One envelope row: its identifier and what the surface rule needs (numbers read with
// TBib::Text2Zahl), plus the stored texts of the columns the rule writes.
struct TKorZeile {
    QString sID;
    TKorFlaeche flaeche;
    QString sTemp; // Temp as stored
};

// The envelope rows of one room (project key Nummer, HKID, RaumID), in the table's order.
QList<TKorZeile> LeseKorFlaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                 const QString& sRaumID);
// The envelope rows of a whole project, by circuit and room ("HKID\nRaumID").
QHash<QString, QList<TKorZeile>> LeseKorFlaechenProjekt(const QString& sAlias, const QString& sPjID);
QString KorSchluessel(const QString& sHKID, const QString& sRaumID);

// Writes the results of the surface rule into the room's rows: Temp where its number changes (or
// it was empty), Tran and TranWBR where bVerlusteGeaendert says the losses
// changed. Statements are prepared once per call.
void SchreibeKorErgebnisse(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sRaumID, const QList<TKorZeile>& zeilen,
                           const TRaumTransmission& t);

// The losses of one room from its rows, written back (BerechneTransmission4Raum of the room
// heat load): the rule with the given conditions, then SchreibeKorErgebnisse.
TRaumTransmission BerechneUndSchreibeRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                          const QString& sRaumID, const QList<TKorZeile>& zeilen,
                                          const TTransmissionsParameter& p);

// What the project passes need of the project.
struct TProjektPassParameter {
    bool bIstzustand = true;
    bool bDIN = false;
    double dWBRZuschlagWm2K = 0;
    double dAussenTempNormC = 0;
    // Rooms (RaumID) whose ventilation loss is computed first, from their volume and air change as
    // opening the room does (LueftungsverlustAusSatz), and stored with the other losses: rooms an
    // import has just written. Every other room keeps its stored ventilation loss.
    QSet<QString> lueftungAusSatz;
};

// BerechneTransmission4Projekt: every room record of the project (ID empty, RaumID not empty)
// gets its envelope rows recomputed at its own room temperature and the project's outside
// temperature; the room record receives HeizlastTransV, TranWBR and BerechnRaumHeizL (its stored
// ventilation loss plus both; for the rooms of p.lueftungAusSatz the ventilation loss computed
// first, stored as HeizlastLuefV) and SpezRaumHeizL for that heat load (or its manual one), as the
// room page computes it. fnRaum is told each room's name before it is computed. Returns
// the number of rooms.
int BerechneTransmission4Projekt(const QString& sAlias, const QString& sPjID, const TProjektPassParameter& p,
                                 const std::function<void(const QString& sRaumName)>& fnRaum = {});

// BerechneWBRVerluste4Projekt: every envelope row's Tran and TranWBR from its stored adjacent
// temperature (after the surcharge changed), and each room record's TranWBR, HeizlastTransV and
// BerechnRaumHeizL, SpezRaumHeizL. Returns the number of rooms.
int BerechneWBRVerluste4Projekt(const QString& sAlias, const QString& sPjID, const TProjektPassParameter& p);
