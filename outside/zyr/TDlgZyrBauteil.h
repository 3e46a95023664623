#pragma once

#include "schema/Zeilen.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The own-component editor's window: one component's fields, editable or view only. Saving
// writes them back to the component's row and closes the window.
class TDlgZyrBauteil : public QDialog {
public:
    TDlgZyrBauteil(const TZYR_IstbZeile& zeile, bool bNurAnzeigen, QWidget* pEltern = nullptr);

    // Checks the numbers and stores the row; the window stays open after a refused value.
    void BtnSpeichernClick();
    const TZYR_IstbZeile& Zeile() const { return z; }

private:
    // Controls (tests reach them by their design names).
    QLabel* LblBauteil = nullptr;
    QPlainTextEdit* EdBeschreibung = nullptr;
    QLineEdit* EdErstellungszeitraum = nullptr;
    QLineEdit* EdUWert = nullptr;
    QLabel* LblGWert = nullptr;
    QLineEdit* EdGWert = nullptr;
    QLineEdit* EdQuelle = nullptr;
    QLabel* ImBauteil = nullptr;
    QPushButton* BtnSpeichern = nullptr;
    QPushButton* BtnSchliessen = nullptr;

    TZYR_IstbZeile z;
    bool bFenster = false;
};
