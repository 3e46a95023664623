#pragma once

#include "editor/hydraulics/Pumpenwahl.h"

#include <QString>

#include <vector>

// Readers of the pump table QOR_Pumpen (catalogue database, alias sAliasMain). The model reaches
// SQL only as a bound value. Engine errors throw platform::db::DbError; the dialog shows
// "Fehler beim Lesen in Tabelle QOR_Pumpen.db!".

// One entry of the pump list (GrdPumpen): distinct model, maker and type, by maker and type.
struct TPumpenListenEintrag {
    QString sHersteller;
    QString sModell;
    QString sTyp;
};
std::vector<TPumpenListenEintrag> LesePumpenListe(const QString& sAlias);

// The curve points of one model, by ascending flow.
std::vector<TPumpenPunkt> LesePumpenPunkte(const QString& sAlias, const QString& sModell);
