#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QToolButton;

namespace platform {
class Grid;
}

// Choosing up to three heating circuits for the confirmation form of several circuits: the
// project's circuits on the left, the chosen ones with their column in the form on the right.
// The running numbers of the circuits count in the order of LeseVdzKreise (VdzWerte.h), which
// the form's values read in too.
class TFrmAuswahlDruck : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAuswahlDruck(QWidget* pEigentuemer);
    ~TFrmAuswahlDruck() override;

    // Fills the list of available circuits of the project (database alias of the project tables).
    void InitAuswahlDruck(const QString& sAlias, const QString& sProjektID);

    void BtnAusClick();
    void BtnZurueckClick();
    void BtnOkClick();
    void FormKeyUp(int iTaste);

    int iErgebnis = 0;  // 1 after a valid OK
    QString sAuswahl;   // the choice text ("03#1.01#2.")

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Nummeriere();

    QString sAlias;
    QString sProjektID;
    platform::Grid* GrdHK = nullptr;
    platform::Grid* GrdHKAus = nullptr;
    QToolButton* BtnAus = nullptr;
    QToolButton* BtnZurueck = nullptr;
    QPushButton* BtnOk = nullptr;
};
