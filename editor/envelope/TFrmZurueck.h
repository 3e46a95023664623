#pragma once

#include <QDialog>

class QRadioButton;

// The answer dialog of the envelope editor's take-over: take the changes over (1), go back to the
// room dimensions (2) or cancel (0).
class TFrmZurueck : public QDialog {
    Q_OBJECT
public:
    explicit TFrmZurueck(QWidget* pOwner);

    int iAuswahl = 0;

    void BtnOkClick();
    void BtnExitClick();

private:
    QRadioButton* RBSave = nullptr;
    QRadioButton* RBZurueck = nullptr;
};
