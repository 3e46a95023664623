#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class TBib;

namespace platform {
class Grid;
}

// The outside pump service's proposals (TFrmPumpen, "Auswahl einer geeigneten Pumpe..."): one
// grid row per proposal line; the list takes nothing over into the circuit.
class TFrmPumpen : public QDialog {
public:
    explicit TFrmPumpen(QWidget* owner);

    // Keeps the utility object and the proposal text and fills the grid.
    void SetzeVorschlaege(TBib* pBib, const QString& sText);
    void FuelleVorschlagsGrid();
    void BtnExitClick();

private:
    // Controls (design names; tests reach them with Kind<>).
    platform::Grid* GrdPumpen = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;

    TBib* m_pBib = nullptr;
    QString m_sVorschlaege;
};
