#pragma once

#include "editor/hydraulics/Pumpenwahl.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TBib;

namespace platform {
class Chart;
class Grid;
} // namespace platform

// The pump table dialog (TFrmPumpenDB, "Auswahl einer geeigneten Pumpe..."): the list of pumps of
// QOR_Pumpen, the evaluation of the selected pump at the required operating point with its curves
// and the operating point in the chart, and the verdict. Interactive, the user takes a suitable
// pump with "Ok"; automatic (StartePumpenauswahl with bAutomatisch), nothing is shown and the
// caller takes the circuit's pump when it was found in the list.
class TFrmPumpenDB : public QDialog {
public:
    TFrmPumpenDB(QWidget* owner, const QString& sAliasMain, const QString& sAliasTemp);

    // Series of the chart: the curves of Stufe1 to Stufe3 and the operating point.
    static constexpr int iSerieStufe1 = 0;
    static constexpr int iSerieStufe3 = 2;
    static constexpr int iSerieArbeitspunkt = 3;

    void StartePumpenauswahl(TBib* pBib, const QString& sPumpe, bool bAutomatisch, double dQErfM3h,
                             double dHErfM);
    // Shows the required flow (m³/h) and head (m, and in mbar) in the head labels.
    void ZeigeAnforderung(double dFoerderstromM3h, double dFoerderhoeheM);
    void LadePumpenListe();
    void SchreibeArbeitspunkt();
    // Evaluates the selected row (nothing while no data row is selected).
    void GrdPumpenClick();
    void BtnOkClick();
    void BtnExitClick();

    // Result: 1 when the user took the pump with "Ok".
    int iErgebnis = 0;
    // The circuit's model was found in the list (automatic mode takes it then).
    bool bGefunden = false;
    // The evaluated pump: name "Hersteller; Modell", type, fields, verdict; origin of the row.
    TPumpenBewertung Bewertung;
    QString sHerkunft;

private:
    // Controls (design names; tests reach them with Kind<>).
    platform::Grid* GrdPumpen = nullptr; // Hersteller, Modell, Pumpentyp; hidden origin
    platform::Chart* DBChart1 = nullptr;
    QLabel* LabFoerderstrom = nullptr;     // Q_req, m³/h
    QLabel* LabFoerderhoehe = nullptr;     // H_req, m
    QLabel* LabFoerderhoeheMbar = nullptr; // H_req × 100, mbar
    QWidget* PnlA = nullptr;               // stage heads (stage pump)
    QLineEdit* EdSt1 = nullptr;
    QLineEdit* EdSt2 = nullptr;
    QLineEdit* EdSt3 = nullptr;
    QLineEdit* EdSt4 = nullptr;
    QLineEdit* EdSt5 = nullptr;
    QWidget* PnlB = nullptr; // minimum and maximum head (stepless pump)
    QLineEdit* EdPMin = nullptr;
    QLineEdit* EdPMax = nullptr;
    QLabel* LabOK = nullptr;    // green check: suitable
    QLabel* LabNotOK = nullptr; // maroon cross
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;

    void LeseArbeitspunkt();
    void ZeigeBewertung();

    QString m_sAliasMain;
    QString m_sAliasTemp;
    TBib* m_pBib = nullptr;
    double m_dQErfM3h = 0;
    double m_dHErfM = 0;
    bool m_bAutomatisch = false;
};
