#pragma once

#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

#include <optional>

// The table work of the own-component editor, without windows: the own components are rows of
// ZYR_Istb in the program folder's database_qor/main; their uses are the envelope rows
// (QOR_Kor_Mastdat) of the project databases whose Bauteilbezeichnung is "ZYR" and the code.
// Every write runs in one transaction; a database error is shown through the one error path and
// answered with the failure result, leaving the table as it was.
namespace zyr {

// The folder of the own components; empty when the program folder has no database there.
QString Bauteilordner();
// The project databases: the active one (database_qor/temp) and a parked one (temp1, temp2).
QStringList Projektordner();

// The row of a code; none when there is none or the table cannot be read.
std::optional<TZYR_IstbZeile> LiesBauteil(const QString& sCode);
// The renovation variant of a code (ZYR_Sollb); none when there is none.
std::optional<TZYR_SollbZeile> LiesSanierung(const QString& sCode);

// A new component of the type, typology kept as its mark; the new code, empty on failure.
QString Anlegen(const QString& sBauteil, const QString& sTypologie);
// A copy of the component under a new code: a current component (not hidden, not historical,
// not in use); the new code, empty on failure (also when the code has no row).
QString Kopieren(const QString& sCode);
// Hides the component: it keeps its row, the catalogue no longer lists it.
bool Ausblenden(const QString& sCode);
bool Loeschen(const QString& sCode);
// Counts the uses in the project databases and keeps RefCount of the row in step; -1 when the
// own components or a project database cannot be read.
int ZaehleVerwendungen(const QString& sCode);
// Stores what the editor window changes: type, description, period, U- and g-value, source.
bool Speichere(const TZYR_IstbZeile& zeile);

// The texts of a hidden row and of the envelope rows' reference.
QString AusblendText();
QString Bauteilbezeichnung(const QString& sCode);

} // namespace zyr
