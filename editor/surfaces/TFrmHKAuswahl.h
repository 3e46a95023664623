#pragma once

#include "editor/surfaces/HKAuswahl.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TBib;

namespace platform {
class Grid;
}

// Radiator selection for new planning: the radiators of one construction of the catalogue that
// cover the room's load (or a share of it) at the circuit's maximum flow temperature, with their
// return temperature, spread and flow, narrowed by type, height, length and spread. The caller
// reads iAuswahlErgebnis and the selected row of GrdHK (AuswahlText).
class TFrmHKAuswahl : public QDialog {
    Q_OBJECT
public:
    // Columns of the result grid GrdHK.
    enum Spalte : int {
        Nr = 0,
        Bauart = 1,
        Skizze = 2,
        Leer3 = 3,
        Typ = 4,
        Hoehe = 5,
        Laenge = 6,
        Tiefe = 7,
        Nischenhoehe = 8,
        Glieder = 9,
        Manuell = 10,
        Leistung = 11,
        Exponent = 12,
        Ruecklauf = 13,
        Spreizung = 14,
        Durchfluss = 15,
        ProMeter = 16,
        ProGlied = 17,
        Leer18 = 18,
        Anzahl = 19
    };

    TFrmHKAuswahl(QWidget* pOwner, const QString& sAliasMain, const QString& sAliasTemp);

    int iAuswahlErgebnis = 0;
    bool bWaermepumpe = false;
    double dVorlaufTemperatur = 0;
    double dZuDeckendeHeizlast = 0;
    double dAnteilHeizlast = 0;
    double dZielLeistung = 0;
    double dRaumTemperatur = 0;
    double dVolumenstrom = 0;

    void InitHKAuswahlDialog(TBib* pBibliothek, const QString& sBauartVorgabe);
    void LadeCBBauart();
    void LadeCBFilterTyp();
    void LadeCBFilterHoehe();
    void LadeCBFilterLaenge(const QString& sBauart);
    void SetzeSpreizungVorgabe();
    void SetzeFilterVorgaben();
    // Rebuilds the list. A call while a listing runs (from a change made while it yields to the
    // window) does not start a second one: the running listing is repeated once it has finished.
    void DatenAnzeigen();
    bool ListeLaeuft() const { return m_bListet; }

    // The text of a column in the selected data row; empty when no data row is selected.
    QString AuswahlText(int iSpalte) const;
    // The selected data row, 0 for none.
    int AuswahlZeile() const;

    void BtnOkClick();
    void BtnExitClick();
    void FormKeyUp(int iTaste);
    void CBBauartChange();
    void CBAnteilChange();
    void CBH1FilterChange(QComboBox* pCombo);
    void BtnFilterAusClick();
    void BtnInfoVLClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QComboBox* CBBauart = nullptr;
    QComboBox* CBAnteil = nullptr;
    QLabel* LabAnteil = nullptr;
    QLabel* LabRHzLAnteil = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* LabVLTemp = nullptr;
    QLabel* LabRHzL = nullptr;
    QLabel* LabRaumTemp = nullptr;
    QPushButton* BtnInfoVL = nullptr;
    QComboBox* CBSchritt = nullptr;
    platform::Grid* GrdHK = nullptr;
    QGroupBox* GBFilter = nullptr;
    QComboBox* CBTypFilter = nullptr;
    QComboBox* CBH1Filter = nullptr;
    QComboBox* CBH2Filter = nullptr;
    QComboBox* CBL1Filter = nullptr;
    QComboBox* CBL2Filter = nullptr;
    QPushButton* BtnFilterAus = nullptr;
    QWidget* PnlSpreiz = nullptr;
    QComboBox* CBSpreizMinFilter = nullptr;
    QComboBox* CBSpreizMaxFilter = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* PnlStatus = nullptr;
    QComboBox* CBLaengeHK = nullptr; // hidden: 300 … 3000

    void Aufbau();
    void InitGrid();
    void SetzeGroesse(int iBreite, int iHoehe);
    void Auflisten();
    THKAuswahlEingabe Eingabe() const;
    void SetzeText(QComboBox* pCombo, const QString& sText);

    TBib* m_pBib = nullptr; // not owned
    QString m_sAliasMain;
    QString m_sAliasTemp; // kept; no query uses it
    bool m_bListet = false;
    bool m_bNochmal = false;
};
