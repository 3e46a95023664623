#pragma once

#include "editor/imports/Raumheizlastimport.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TBib;

namespace platform {
class Grid;
}

// The dialog "Import von extern berechneten Raumheizlasten": rooms with heat loads computed by
// another program arrive in its grid from a pair of ";"-separated files or from the clipboard;
// the planner marks rows and assigns a heating circuit. The caller (TImporte) creates the rooms.
class TFrmImport : public QDialog {
public:
    explicit TFrmImport(QWidget* pOwner);
    ~TFrmImport() override;

    // The grid with 20 rows; log lines go to slLog (the editor's import log, not owned).
    void DialogVorbelegen(TBib* pBib, QStringList* slLog);
    // The circuit lists: an empty item first, then the circuits (names and identifiers item for item).
    void SetzeHeizkreise(const QStringList& slNamen, const QStringList& slIDs);

    int iErgebnis = 0; // 1: the planner took the rows over

    // The data rows of the grid (row 1 on) as records, and back.
    QList<TImportZeile> Zeilen() const;
    void ZeigeZeilen(const QList<TImportZeile>& zeilen);

    // Reads a room or ventilation file into the grid; its kind (0: not recognised).
    TImportArt LeseCSVDatei(const QString& sDatei);

    // ---- Handlers ---------------------------------------------------------------------------------
    void BitBtn3Click(); // file pair
    void BitBtn2Click(); // clipboard
    void BtnMarkierenClick();
    void BtnAufhebenClick();
    void BitBtn1Click(); // assign the circuit to the marked rows
    void BtnOkClick();
    void BtnExitClick();
    void FormKeyUp(int iTaste);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Log(const QString& sText);

    TBib* pBib = nullptr;
    QStringList* slLog = nullptr;

    QTabWidget* PG1 = nullptr;
    platform::Grid* Grd = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QGroupBox* GBFilter = nullptr;
    QPushButton* BtnMarkieren = nullptr;
    QPushButton* BtnAufheben = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* CBHeizkreis = nullptr;
    QComboBox* CBHeizkreisID = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* PnlStatus = nullptr;
};
