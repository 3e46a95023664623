#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TBib;
class TFrmInfo;
class TIoDataQor;

namespace platform {
class Grid;
}

// "Summen je Kurzkennzeichen": the envelope rows of the room open in the editor summed per code
// (optionally per code and orientation), total net area and area-weighted mean U-value, sorted by
// code. Without the orientation split it also writes the record's per-code totals. It changes
// neither the rows nor the envelope table.
class TFrmSummen : public QDialog {
    Q_OBJECT
public:
    TFrmSummen(QWidget* pOwner, const QString& sAliasMain);

    // Keeps the references, hides the costs, builds and sorts the summary, focuses its first row.
    void ZeigeSummen(TBib& bib, TIoDataQor& ioData, const TFlaechenZeilen& zeilen);

    void CBHiRiClick();
    void BtnInfoClick();
    void BtnPrintClick();
    void BtnExitClick();
    // Ctrl+F2: the cost panels and columns.
    void ZeigeKosten();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BildeKZSummen();
    void Platziere();

    TBib* pBib = nullptr;
    TIoDataQor* pIoData = nullptr;
    const TFlaechenZeilen* pZeilen = nullptr;
    TFrmInfo* pFrmInfo = nullptr;

    platform::Grid* GrdSummen = nullptr;
    QLabel* PnlIst = nullptr;
    QLabel* PnlSan = nullptr;
    QLabel* PnlKosten = nullptr;
    QCheckBox* CBHiRi = nullptr;
    QPushButton* BtnInfo = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnExit = nullptr;
    QWidget* PnlGesamt = nullptr;
    QLabel* LabVKSum = nullptr;
    QLabel* LabMKSum = nullptr;
};
