#pragma once

#include <QDialog>

class QPushButton;

// The exchange question after a component choice: only the current component (1), every component
// of the same build-up and orientation (2) or every component of the same build-up (3). Closed any
// other way, iAuswahl stays 0, which counts as 1.
class TFrmAuswahl1 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAuswahl1(QWidget* pOwner);

    int iAuswahl = 0;

private:
    void Waehle(int i);

    QPushButton* BtnEins = nullptr;
    QPushButton* BtnZwei = nullptr;
    QPushButton* BtnAll = nullptr;
};
