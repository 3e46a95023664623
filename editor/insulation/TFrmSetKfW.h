#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Confirmation before a package fills the measures: names the package and offers one uniform
// conductivity class for every component.
class TFrmSetKfW : public QDialog {
public:
    explicit TFrmSetKfW(QWidget* pOwner);

    void SetzePaket(const QString& sBeschriftung);
    // "verwende einheitliche WLS von: " ticked, and the class typed or chosen ("035").
    bool EinheitlicheWLG() const;
    QString WLGKlasse() const;

    int iErgebnis = 0; // 1 after "Weiter", 0 after "Abbrechen"

private:
    void BtnOkClick();
    void BtnExitClick();
    void CBoxWLGChange();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LabPaket = nullptr;
    QCheckBox* CBWLG = nullptr;
    QComboBox* CBoxWLG = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
};
