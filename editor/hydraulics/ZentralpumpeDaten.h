#pragma once

#include "editor/hydraulics/Zentralpumpe.h"

#include <QString>

#include <vector>

// Table access of the system scheme: the branch circuits and the central values of the project
// row. Values reach SQL only as bound parameters. Engine errors throw platform::db::DbError.

// The branch circuits of the project (circuit records with Strang "x"), ordered by HKName, each
// with its special-fitting text (MischerVorhanden of its QOR_SonderEB rows, table order). Two
// reads, however many branches there are.
std::vector<TStrangDaten> LeseStraenge(const QString& sAlias, const QString& sProjektID);

// The special-fitting text of one circuit.
QString LeseSonderEinbauText(const QString& sAlias, const QString& sProjektID, const QString& sHKID);

// Writes the eleven central columns into the project row of QOR_Daten; nothing when the project
// has no row or more than one (returns false then). Call inside a transaction.
bool SchreibeZentralDaten(const QString& sAlias, const QString& sProjektID, const TZentralDaten& z);
