#pragma once

#include "editor/imports/Raumheizlastimport.h"
#include "editor/imports/TFrmRaumImport.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class TBib;

namespace platform {
class Grid;
}

// The dialog "Import von extern berechneten Raumheizlasten": rooms with heat loads computed by
// another program arrive in its grid from a pair of ";"-separated files or from the clipboard;
// the planner marks rows and assigns a heating circuit. The caller (TImporte) creates the rooms.
class TFrmImport : public TFrmRaumImport {
public:
    explicit TFrmImport(QWidget* pOwner);
    ~TFrmImport() override;

    // The grid with 20 rows; log lines go to slLog (the editor's import log, not owned).
    void DialogVorbelegen(TBib* pBib, QStringList* slLog);
    // The data rows of the grid (row 1 on) as records, and back.
    QList<TImportZeile> Zeilen() const;
    void ZeigeZeilen(const QList<TImportZeile>& zeilen);

    // Reads a room or ventilation file into the grid; its kind (0: not recognised).
    TImportArt LeseCSVDatei(const QString& sDatei);

    // The upper limit of the air change, as the room page takes it (the editor's expert field).
    double dMaxLuftwechsel = 10;

    // ---- Handlers ---------------------------------------------------------------------------------
    void BitBtn3Click(); // file pair
    void BitBtn2Click(); // clipboard

protected:
    // Rows with a circuit whose values the room would not take: one box naming them, nothing
    // taken.
    bool PruefeUebernahme() override;

private:
    void Log(const QString& sText);
    // Marks every value of a row with a room name that the room would not take; returns those of
    // the rows that would be imported.
    QList<TImportFehler> MarkiereWerte();

    TBib* pBib = nullptr;
    QStringList* slLog = nullptr;

    platform::Grid* Grd = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};
