#pragma once

#include "editor/heatcurve/Heizlastrechner.h"

#include <QDialog>
#include <QString>
#include <QVariant>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class TBib;
class TDokumenteDienst;
struct THeizlastBerichtWerte;
struct TQOR_HeizLastRZeile;

namespace platform::report {
struct Report;
}

// The object and climate texts of the project page that the caller copies into the dialog.
struct THzLstRObjekt {
    QString sStrasse;   // EdStrasseObj
    QString sPlz;       // EdPlzObj
    QString sOrt;       // EdOrtObj
    QString sKlimaOrt;  // EdKlimaOrtObj: climate station
    QString sKlimaTemp; // EdKlimaTempObj: design outside temperature, °C
    QString sKlimaPLZ;  // EdKlimaPLZObj: postcode of the station
};

// The dialog "Heizlastrechner ": a building's heat load estimated from its annual consumption
// (Heizlastrechner.h does the arithmetic), with the project's one stored row of inputs and results
// in QOR_HeizLastR, the climate station's mean temperature and altitude, the calculation log in an
// information panel, and a one-page report shown in the preview.
//
// The caller constructs it, copies the object texts (SetzeObjektdaten), calls InitHzLstRDialog,
// runs it modally (platform::execModal) and frees it. Controls are reached by their design names
// (findChild), as tests do.
class TFrmHzLstR : public QDialog {
public:
    TFrmHzLstR(QWidget* Owner, const QString& sAliasMain, const QString& sAliasTemp);
    ~TFrmHzLstR() override;

    void SetzeObjektdaten(const THzLstRObjekt& o);
    // sTabelle is kept for the caller's record only: the stored table is always QOR_HeizLastR.
    void InitHzLstRDialog(TBib* pBib, const QString& sProjektID, const QString& sProjektName, const QString& sTabelle,
                          bool bDIN);
    // Where the report's preview offers its PDF (the documents service); null: no path offered.
    void SetzeDokumente(TDokumenteDienst* p) { pDokumente = p; }

    bool Initialisiert() const { return bInitialisiert; }

    // ---- Routines ---------------------------------------------------------------------------------
    void DatenEinlesen();
    void DatenSpeichern();
    void LeseKlimadaten(const QString& sKlimaort, const QString& sNormTemp, const QString& sPLZ);
    // "u", "o", "m" of the drinking-water rate for the kind and living area shown; else 0.
    double ErmittleNutzungsgradWW(const QString& sArt) const;
    QString WertebereichText() const;
    // What the controls hold, as the calculation reads it.
    THeizlastEingabe Eingabe() const;

    // ---- Handlers ---------------------------------------------------------------------------------
    void BtnBerechnenZPClick();
    void CBWErzTypChange();
    void EdBaujahrExit();
    void CBTrinkWChange();
    void EdWohnFlExit();
    void EdNGExit();
    void EdNGWWExit();
    void EdWMengeExit();
    void EdKlimaTempMittelExit();
    void BtnOkClick();
    void BtnExitClick();
    void BtnReportClick();
    void BtnInfoClick();
    void FormKeyUp(int iTaste);
    void Timer1Timer();

    // ---- Report -----------------------------------------------------------------------------------
    // Answers the report's variables; any other name leaves value unchanged.
    void frxReport1GetValue(const QString& sName, QVariant& value) const;
    platform::report::Report frxReport1() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AufbauFenster();
    void Verbinde();
    // The living area as the bounds and the calculation read it.
    double Wohnflaeche() const;
    TQOR_HeizLastRZeile Zeile() const;
    THeizlastBerichtWerte BerichtsWerte() const;
    // The range check of a field on leaving it: false (box shown, focus back) when outside.
    bool PruefeFeld(QLineEdit* pEdit, const TFeldBereich& b);

    bool bInitialisiert = false;
    bool bDIN = false;
    TBib* pBib = nullptr; // not owned
    TDokumenteDienst* pDokumente = nullptr;
    QString sAliasMain;
    QString sAliasTemp;
    QString sProjektID;
    QString sProjektName;
    QString sTabelle;

    QLabel* LabTitel = nullptr;
    QPlainTextEdit* MemoHinweis = nullptr;
    QLineEdit* EdEnergieV = nullptr;
    QLineEdit* EdWohnFl = nullptr;
    QLineEdit* EdBaujahr = nullptr;
    QComboBox* CBWErzTyp = nullptr;
    QLineEdit* EdNG = nullptr;
    QComboBox* CBTrinkW = nullptr;
    QLineEdit* EdNGWW = nullptr;
    QLabel* LabWB = nullptr;
    QComboBox* CBAnzPers = nullptr;
    QLineEdit* EdWMenge = nullptr;
    QLabel* LabWWAntProz = nullptr;
    QComboBox* CBHeizGTemp = nullptr;
    QLineEdit* EdVollBSt = nullptr;
    QFrame* PnlErg = nullptr;
    QLabel* LabErg = nullptr;
    QLabel* LabErgProQM = nullptr;
    QGroupBox* GBObjekt = nullptr;
    QLineEdit* EdStrasseObj = nullptr;
    QLineEdit* EdPlzObj = nullptr;
    QLineEdit* EdOrtObj = nullptr;
    QLineEdit* EdKlimaOrtObj = nullptr;
    QLineEdit* EdKlimaTempObj = nullptr;
    QLineEdit* EdKlimaPLZObj = nullptr;
    QLineEdit* EdKlimaTempMittel = nullptr;
    QLineEdit* EdKlimaHoehe = nullptr;
    QLabel* PnlStatus = nullptr;
    QGroupBox* GBInfo = nullptr;
    QPlainTextEdit* MemoInfo = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QPushButton* BtnReport = nullptr;
    QToolButton* BtnInfo = nullptr;
    QToolButton* BtnBerechnenZP = nullptr;
    QTimer* Timer1 = nullptr;
};
