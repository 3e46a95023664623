#pragma once

#include "editor/imports/CADImport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TBib;

namespace platform {
class Grid;
}

// The dialog "CAD-Import": the rooms and surfaces the CAD component left in the exchange files,
// on the pages "Räume" and "Flächen". The planner marks rooms and assigns a heating circuit to
// them; the caller (TImporte) creates the rooms with a circuit.
class TFrmCADImport : public QDialog {
public:
    explicit TFrmCADImport(QWidget* pOwner);
    ~TFrmCADImport() override;

    // Sets up both grids with the lines of raumdata.txt, mastdata.txt and globdata.txt (kept, not
    // owned) and shows the page "Räume".
    void DialogVorbelegen(TBib* pBib, const QStringList* slRaeume, const QStringList* slFlaechen,
                          const QStringList* slGlobal);
    void GridsFuellen();
    // The circuit lists, item for item; with bLeer an empty item first. Item 1 is selected when
    // there is one.
    void LadeCBHeizkreise(const QStringList& slNamen, const QStringList& slIDs, bool bLeer);

    int iErgebnis = 0; // 1: the planner took the rooms over

    // The data rows of the grids (row 1 on) as records, and back.
    QList<TCADRaumZeile> Raeume() const;
    QList<TCADFlaechenZeile> Flaechen() const;
    void ZeigeRaeume(const QList<TCADRaumZeile>& raeume);
    void ZeigeFlaechen(const QList<TCADFlaechenZeile>& flaechen);
    // Openings are deducted from their wall (the box is hidden and stays unticked).
    bool AbzugFA() const;

    // ---- Handlers ---------------------------------------------------------------------------------
    void BtnOkClick();
    void BtnExitClick();
    void BtnMarkierenClick();
    void BtnAufhebenClick();
    void BitBtn1Click(); // the circuit to the marked rows; also a change of CBHeizkreis
    void FormKeyUp(int iTaste);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBib* pBib = nullptr;
    const QStringList* slRaeume = nullptr;
    const QStringList* slFlaechen = nullptr;
    const QStringList* slGlobal = nullptr;

    QTabWidget* PG1 = nullptr;
    platform::Grid* Grd = nullptr;
    platform::Grid* GrdBt = nullptr;
    QGroupBox* GBFilter = nullptr;
    QPushButton* BtnMarkieren = nullptr;
    QPushButton* BtnAufheben = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* CBHeizkreis = nullptr;
    QComboBox* CBHeizkreisID = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QCheckBox* CBAbzugFA = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* PnlStatus = nullptr;
};
