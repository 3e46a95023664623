#pragma once

#include "editor/envelope/Flaechenform.h"
#include "editor/envelope/Flaechenzeile.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Auswahl der Flächenform": the planner picks one of ten surface shapes for a row, enters count
// and measures, sees the gross area and takes shape, measures and area over into the row.
class TFrmAndere : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAndere(QWidget* pOwner);

    int iFormel = 1;    // the chosen shape, 0 to 10
    int iErgebnis = 0;  // 1 after "Übernehmen"
    double dFaktor = 1; // the row's area factor

    // Shape (1 when the text is empty or no number), count, measures and area of the row.
    void ZeileEinlesen(const QString& sFormel, const TFlaechenZeile& z);
    // Shows the shape's inputs and picture and the area of the inputs as they stand.
    void FlaecheBerechnen();
    void WaehleForm(int iNeu); // a click on shape picture iNeu
    void BtnOkClick();
    void BtnExitClick();
    // After "Übernehmen": the row takes count, measures, area and shape as they stood.
    void ZeileUebernehmen(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend = nullptr) const;

private:
    TFlaechenformEingabe Eingabe() const;

    QList<QToolButton*> m_bilder; // Image1 … Image10
    QLabel* ImageAkt = nullptr;
    QLineEdit* EdAz = nullptr;
    QLineEdit* Eda = nullptr;
    QLineEdit* Edb = nullptr;
    QLineEdit* Edc = nullptr;
    QLineEdit* Edalpha = nullptr;
    QLineEdit* EdErg = nullptr;
    QList<QWidget*> m_zeileB, m_zeileC, m_zeileAlpha; // input, caption and unit of b, c, alpha
};
