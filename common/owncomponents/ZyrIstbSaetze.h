#pragma once

// The one writer of ZYR_Istb, the own components in the program folder's database_qor/main: the
// catalogue (manual entries, sketches, the historical import) and the own-component editor zyr.so
// (create, copy, hide, delete, store, use count) both write through here. The code is the table's
// key. Values are bound, column names come from Spalten::ZYR_Istb. Nothing here opens a
// transaction. Each function throws platform::db::DbError.

#include "platform/db/Statement.h"
#include "schema/Zeilen.h"

#include <QString>

// Whether a row holds the code.
bool EigenerCodeVorhanden(const QString& sAlias, const QString& sCode);

// Appends rows (every column) with one statement prepared for many rows, refusing a code that is
// taken already: FuegeEin is false then and writes nothing.
class TEigeneBauteileEinfueger {
public:
    explicit TEigeneBauteileEinfueger(const QString& sAlias);
    bool FuegeEin(const TZYR_IstbZeile& z);

private:
    QString m_sAlias;
    platform::db::RowWriter m_writer;
};
// One row the same way; a taken code throws DbError "Der Code <code> ist schon vergeben.".
void FuegeEigenesBauteilEin(const QString& sAlias, const TZYR_IstbZeile& z);

// Writes the values (column names from Spalten::ZYR_Istb) into the row of the code; the number of
// rows changed.
int AendereEigenesBauteil(const QString& sAlias, const QString& sCode,
                          const platform::db::ColumnValues& werte);
// Deletes the row of the code; the number of rows deleted.
int LoescheEigenesBauteil(const QString& sAlias, const QString& sCode);
