#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

class TBib;
class TFrmLSInfo;
class TFrmLWInfo;
class TIoDataQor;
class TIoDataWdm;
class THeizkreiseRaeume;
class THeizflaechen;
class THydraulik;
class TVolumen;
class TDaemmung;

namespace platform {
class Grid;
namespace db {
class Query;
}
} // namespace platform

// The project editor window. It holds what all editor subsystems share (the caller's record, the
// utility object, aliases, settings, logs, hint lists) and the page structure; each subsystem owns
// the controls of its pages in a class of its own, created here and reached through the p...
// members below.
class TFrmVol : public QDialog {
    Q_OBJECT
public:
    // Construction includes the window's whole start-up (FormCreate). Throws when the project
    // database cannot be found, after writing the reason into the start log.
    explicit TFrmVol(TIoDataQor* pIoData, QWidget* parent = nullptr);
    ~TFrmVol() override;

    // ---- Constants shared by the editor's subsystems ----------------------------------------------
    static inline const QString sVolumenTabelle = QStringLiteral("QOR_Volumen.db");
    static inline const QString sRahmenanteil = QStringLiteral("0,7"); // frame share of generated windows

    // ---- Shared members --------------------------------------------------------------------------
    TIoDataQor* pIoData = nullptr; // the caller's record, not owned
    std::unique_ptr<TBib> pBib;
    std::unique_ptr<TIoDataWdm> pIoDataWdm;
    platform::Grid* GrdVolumen = nullptr; // body table of the current room

    QString sAliasMain;     // catalogue and master tables
    QString sAliasTemp;     // the project working copy
    QString sAliasWdm;      // insulation tables
    QString sAliasBauteile; // building-component catalogue

    QString sStartLogDatei;
    QStringList slStartLog;
    QStringList slLogHeizkoerper, slLogDruck;
    QStringList slLogImport, slLogImportCAD;
    QStringList slLogRaeumeKopieren;
    QStringList slHinweiseRaum, slHinweiseWarnung, slHinweiseAnlage;
    QStringList slAnzHKTausch, slLuftverbund, slRaumIDs, slVerteilerBerechnung;
    QStringList slVerteiler;

    QString sWarnungVLText;
    QString sVersion;

    // Settings (Qor_P.ini).
    double dRMax = 1.0;
    double dAWert = 0.2;
    double dVorgabeMassenStromV = 2.0;
    double dFlaechenfaktor = 1.25;
    int iLog = 0;
    int iVorlaufMinTemp = 40;
    int iVorgabeSpreizung = 15;
    bool bShowPanelMode = false;
    bool bDialogHKAuswahlSichtbar = false;
    bool bShowTabBilder = false;

    bool bIstzustand = true; // actual state, not an insulation variant
    bool bFormBereit = false;
    bool bAnsichtsmodus = false;
    bool bLadeDaten = false;
    bool bVorlaufErmittlung = false;
    bool bVorlaufIteration = false;
    bool bVerteilerNameGeaendert = false;
    int iAktualisiereRaeume = 0;
    int iLfdNrKorFl = 0;
    int iMausZaehler = 0;
    double dZuschlagUebertemp = 2.5; // K
    double dPumpeVolStromErf = 0;
    double dPumpeFoerderhoeheErf = 0;
    QString sRaumNamePraefix, sLetztesGeschoss, sDruckset, sDruckHeizkreise, sHKIDsWaermeErz;
    std::array<QString, 24> sVdZWerte;

    // Queries of the window; a routine points one at its alias before use.
    std::unique_ptr<platform::db::Query> Q;
    std::unique_ptr<platform::db::Query> Q1;
    std::unique_ptr<platform::db::Query> QWDM;

    // ---- Subsystems, each with the controls of its pages ------------------------------------------
    std::unique_ptr<THeizkreiseRaeume> pRaeume;
    std::unique_ptr<THeizflaechen> pHeizflaechen;
    std::unique_ptr<THydraulik> pHydraulik;
    std::unique_ptr<TVolumen> pVolumen;
    std::unique_ptr<TDaemmung> pDaemmung;

    // ---- Window, menu and page structure -----------------------------------------------------------
    QMenuBar* MainMenu = nullptr;
    QMenu* Datei1 = nullptr;
    QAction* Speichere = nullptr;
    QAction* Zurueck = nullptr;
    QMenu* Projektbaum1 = nullptr;
    QAction* Projektbaumeinausblenden1 = nullptr;
    QAction* Projektbaumbreiterschmaler1 = nullptr;
    QMenu* Import1 = nullptr;
    QAction* CAD1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QAction* FernwartungStarten = nullptr;
    QAction* UebersichtVerz = nullptr;
    QAction* Kurzanleitung1 = nullptr;
    QAction* Einheitenumrechnen1 = nullptr;
    // The heat-load estimate joins the menu with its dialog; until then F2 toggles it unseen.
    QAction* Heizlastrechner1 = nullptr;
    QAction* JAZ = nullptr;
    QAction* WiloP1 = nullptr;
    QAction* Info1 = nullptr;
    QLabel* Image18 = nullptr; // the picture of the about page

    QWidget* pClient = nullptr; // client area below the menu
    QTreeWidget* Tree1 = nullptr;
    QFrame* PanelTreeButtons = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabProjekt = nullptr;
    QWidget* TabHK = nullptr;
    QWidget* TabRaumdaten = nullptr;
    QWidget* TabAnlKomp = nullptr;
    QWidget* TabSonder = nullptr;
    QWidget* TabHKErg = nullptr;
    QWidget* TabDok = nullptr;
    QWidget* TabUeber = nullptr;

    QTabWidget* PageControl4 = nullptr; // on TabProjekt
    QWidget* TabProjektdaten = nullptr;
    QWidget* TabZentP = nullptr;
    QWidget* TabHeizkurve = nullptr;
    QWidget* TabDaemmen = nullptr;
    QWidget* TabDrucken = nullptr;
    QWidget* TabInfo = nullptr;

    QTabWidget* PageControl6 = nullptr; // on TabDrucken
    QWidget* TabDiagramme = nullptr;
    QWidget* TabVDZ = nullptr;

    QTabWidget* PageControl2 = nullptr; // on TabRaumdaten
    QWidget* TabLueftung = nullptr;
    QWidget* TabFlaechen = nullptr;
    QWidget* TabHKV = nullptr;
    QWidget* TabFBH = nullptr;
    QWidget* TabLuftverbund = nullptr;

    QTabWidget* PCErg = nullptr; // on TabHKErg
    QWidget* TabErgebnisse = nullptr;
    QWidget* TabSpezHL = nullptr;
    QWidget* TabUeberD = nullptr;
    QWidget* TabAnzHK = nullptr;

    QTabWidget* PageControl3 = nullptr; // on TabHKErg
    QWidget* TabHinweis = nullptr;
    QWidget* TabOpt = nullptr;
    QWidget* TabRegler = nullptr;

    QTimer* Timer1 = nullptr;

    // ---- Project data page -----------------------------------------------------------------------------
    QLineEdit* EdStrasseObj = nullptr;
    QLineEdit* EdPlzObj = nullptr;
    QLineEdit* EdOrtObj = nullptr;
    QLineEdit* EdKlimaOrtObj = nullptr;
    QLineEdit* EdKlimaTempObj = nullptr;
    QLineEdit* EdKlimaPLZObj = nullptr;
    QLineEdit* EdBaujahr = nullptr;
    QLabel* LabDichtheit = nullptr;
    QComboBox* CBDichtheit = nullptr;
    QPushButton* BtnInfoD = nullptr;
    QLabel* LabWBR1 = nullptr;
    QComboBox* CBWBR = nullptr;
    QLabel* LabWBR2 = nullptr;
    QLabel* LabDIN = nullptr;

    // ---- Life cycle --------------------------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormKeyUp(int iKey);
    void BtnOkClick();
    void BtnExitClick();

    // Start log Qor_Start.log: one time-stamped line per step, always written whole.
    void StartLogSchreiben(const QString& sText);
    void StartLogSpeichern();

    // ---- Aliases ---------------------------------------------------------------------------------------
    void AliaseEinrichten();
    QString ErmittleAliasBauteile();
    void PruefeTabelleVorhanden(const QString& sAlias, const QString& sTabelle);

    // ---- Settings --------------------------------------------------------------------------------------
    void LeseEinstellungen();
    void SpeichereWunschVL();
    void SpeichereMaxLWR();

    // ---- Project master record -------------------------------------------------------------------------
    void ProjektDatenEinlesen();
    void ProjektDatenSpeichern();

    // ---- Caption and tree view -------------------------------------------------------------------------
    void SetzeFensterTitel();
    void Projektbaumeinausblenden1Click();
    void Projektbaumbreiterschmaler1Click();

    // ---- Help menu and information windows ---------------------------------------------------------
    void FernwartungStartenClick();
    void UebersichtVerzClick();
    void ZeigeDBVerzeichnisse();
    void Kurzanleitung1Click();
    void Einheitenumrechnen1Click();
    void JAZClick();
    void WiloP1Click();
    void Info1Click();
    void Image18Click();
    void BtnInfoDClick();
    // Shows one page of the hint window over this window (the info buttons of the pages).
    void ZeigeLWInfo(int iSeite);
    void ZeigeLSInfo();
    // The address of a page of this program's web help (key HilfeAdresse of Qor_P.ini); empty,
    // after a box saying why, when none or no web address is set.
    static QString HilfeSeite(const QString& sSeite);
    TFrmLWInfo* pFrmLWInfo = nullptr; // only while shown
    TFrmLSInfo* pFrmLSInfo = nullptr; // only while shown

    // ---- Refresh timer ---------------------------------------------------------------------------------
    void Timer1Timer();
    static int ZaehleSemikolons(const QString& sText);
    // Called at the start of every step of a tick with the step number; tests raise a failure here.
    std::function<void(int)> fnTimerSchrittPruefung;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What a tick keeps from one step to the next.
    struct TTimerTick {
        QString sLabErgVorher;
        int iErkanntVor = 0;
        int iErkanntNach = 0;
        int iGelistetVor = 0;
        int iGelistetNach = 0;
        double dVorlauf = 0;
    };

    void AufbauFenster();
    void AufbauMenue();
    void AufbauHilfeMenue();
    // The about page's picture and the help handlers, once the pages exist.
    void VerbindeHilfe();
    void AufbauSeiten();
    void AufbauProjektdaten();
    void AnordneFensterteile();
    void PlatziereFenster();
    void PruefeDatenbankVorhanden();
    bool TabelleVorhanden(const QString& sAlias, const QString& sTabelle) const;
    void WaehleWBREintrag(const QString& sWert);

    void TimerSchritt0(TTimerTick& t);
    void TimerSchritt1(TTimerTick& t);
    void TimerSchritt2(TTimerTick& t);
    void TimerSchritt3(TTimerTick& t);
    void TimerSchritt4(TTimerTick& t);
    void TimerSchritt5(TTimerTick& t);
    void TimerSchritt6(TTimerTick& t);
    void TimerSchritt7(TTimerTick& t);
    void TimerSchritt8(TTimerTick& t);
    void TimerSchritt9(TTimerTick& t);

    bool bTimerLaeuft = false; // a tick is running (no re-entry)
    // The master row was read whole: only then may its values be written back.
    bool bProjektDatenGelesen = false;
    // The surcharge as stored and the item it selected, so that an unchanged selection writes
    // the stored text back as it was.
    QString sWBRGelesen;
    int iWBRGelesen = -1;
    bool bPasswortGesetzt = false;
    QString sPasswortVorher; // the session's password before the editor set its own
};
