#pragma once

#include "editor/frame/TEditorKontext.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
namespace platform::db {
class Query;
}
class TFrmLSInfo;
class TFrmLWInfo;

// The project editor window. It holds what all editor subsystems share (TEditorKontext) and runs
// the window's life cycle, calling the registered subsystems (TTeilsystem, list in
// editor/Teilsysteme.cpp) in the fixed orders documented in editor/frame/TTeilsystem.h. It
// builds the menu and the page structure and the project data page, and touches no control of a
// subsystem.
class TFrmVol : public QDialog, public TEditorKontext {
    Q_OBJECT
public:
    // Construction includes the window's whole start-up (FormCreate). Throws when the project
    // database cannot be found, after writing the reason into the start log.
    explicit TFrmVol(TIoDataQor* pIoData, QWidget* parent = nullptr);
    ~TFrmVol() override;

    // ---- Life cycle --------------------------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormKeyUp(int iKey);
    void BtnOkClick();
    void BtnExitClick();

    // Start log Qor_Start.log: one time-stamped line per step, always written whole.
    void StartLogSchreiben(const QString& sText) override;
    void StartLogSpeichern();

    // ---- Aliases ---------------------------------------------------------------------------------------
    void AliaseEinrichten();
    QString ErmittleAliasBauteile();
    void PruefeTabelleVorhanden(const QString& sAlias, const QString& sTabelle);

    // ---- Settings --------------------------------------------------------------------------------------
    void LeseEinstellungen();

    // ---- Project master record -------------------------------------------------------------------------
    void ProjektDatenEinlesen();
    void ProjektDatenSpeichern() override;

    // ---- Caption and tree view -------------------------------------------------------------------------
    void SetzeFensterTitel() override;
    QWidget& Fenster() override { return *this; }
    void MeldeAuswahl(TAuswahl eAuswahl) override;
    void AktualisiereSofort() override { Timer1Timer(); }
    void ZeigeFBHBilder(bool bFBH) override;
    void ZeigeStrangBild(bool bStrang) override;
    QWidget& Anlagenschema() override;
    void PlatziereProjektbaum(QWidget& baum, QWidget& knoepfe) override;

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
    void ZeigeLWInfo(int iSeite) override;
    void ZeigeLSInfo() override;
    // The address of a page of this program's web help (key HilfeAdresse of Qor_P.ini); empty,
    // after a box saying why, when none or no web address is set.
    static QString HilfeSeite(const QString& sSeite);
    TFrmLWInfo* pFrmLWInfo = nullptr; // only while shown
    TFrmLSInfo* pFrmLSInfo = nullptr; // only while shown
    void Projektbaumeinausblenden1Click();
    void Projektbaumbreiterschmaler1Click();

    // ---- Pictures of the tab pages ---------------------------------------------------------------------
    // A picture control takes part while its Tag is 22; LadeBild loads the picture of that name from
    // QOR_Bilder into the control of that name among the page's direct children and sets the Tag
    // to 0, so that each picture is read once per window. The handlers run each time their page
    // becomes visible. Names and pages: editor/frame/Bilder.h.
    void LadeBild(const QString& sName, QWidget* pSeite);
    void TabUeberShow();
    void TabInfoShow();
    void TabAnlKompShow();
    void TabSonderShow();
    void TabHKShow();
    void TabHKErgShow();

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
    // Controls (design names; tests reach them with Kind<>).
    QTimer* Timer1 = nullptr;
    QWidget* pClient = nullptr; // client area below the menu: tree, its buttons, pages
    // The rooms' project tree and its button row (PlatziereProjektbaum); the window only places,
    // hides and widens them.
    QWidget* m_pBaum = nullptr;
    QWidget* m_pBaumKnoepfe = nullptr;
    QMenu* Datei1 = nullptr;
    QAction* Speichere = nullptr;
    QAction* Zurueck = nullptr;
    QMenu* Projektbaum1 = nullptr; // "Ansicht"
    QAction* Projektbaumeinausblenden1 = nullptr;
    QAction* Projektbaumbreiterschmaler1 = nullptr;
    QAction* FernwartungStarten = nullptr;
    QAction* UebersichtVerz = nullptr;
    QAction* Kurzanleitung1 = nullptr;
    QAction* Einheitenumrechnen1 = nullptr;
    QAction* WiloP1 = nullptr;
    QAction* Info1 = nullptr;
    QWidget* TabUeber = nullptr;
    QWidget* TabDrucken = nullptr; // holds the print pages PageControl6
    QLabel* Image18 = nullptr;     // the picture of the about page
    // Project data page: the object's address and climate station, the building's year, and (shown
    // for room-by-room heat loads) air tightness and thermal bridges. The project record holds
    // their values; the page writes into it as they change.
    QLineEdit* EdStrasseObj = nullptr;
    QLineEdit* EdPlzObj = nullptr;
    QLineEdit* EdOrtObj = nullptr;
    QLineEdit* EdKlimaOrtObj = nullptr;
    QLineEdit* EdKlimaTempObj = nullptr;
    QLineEdit* EdKlimaPLZObj = nullptr;
    QLineEdit* EdBaujahr = nullptr;
    QComboBox* CBDichtheit = nullptr;
    QComboBox* CBWBR = nullptr;
    QLabel* LabDichtheit = nullptr;
    QPushButton* BtnInfoD = nullptr;
    QLabel* LabWBR1 = nullptr;
    QLabel* LabWBR2 = nullptr;
    QLabel* LabDIN = nullptr;
    // The picture controls; ImageFBH, ImFBH1, ImFBH2 and ImageStrang start hidden (the circuit
    // page's refresh shows them). The circuit page's layers of the plant scheme go over ImageO in
    // PnlAnlagenschema; the circuit's picture on the results page stands in PnlErgebnisbild. The
    // radiator page's pictures are the heating surfaces' own.
    QLabel* ImageFBH = nullptr;
    QLabel* ImageStrang = nullptr;
    QLabel* ImFBH1 = nullptr;
    QLabel* ImFBH2 = nullptr;
    QWidget* PnlAnlagenschema = nullptr;
    QWidget* PnlErgebnisbild = nullptr;
    QLabel* Image9 = nullptr;
    QLabel* Image10 = nullptr;
    QLabel* Image11 = nullptr;
    QLabel* Image12 = nullptr;
    QLabel* Image20 = nullptr; // holds the window's own picture, never passed to LadeBild
    QLabel* ImageO = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Image8 = nullptr;
    QLabel* Image14 = nullptr;
    QLabel* Image1 = nullptr;

    void AufbauFenster();
    void AufbauMenue();
    void AufbauHilfeMenue();
    // The about page's picture and the help handlers, once the pages exist.
    void VerbindeHilfe();
    void AufbauSeiten();
    void AufbauProjektdaten();
    // Picture controls on their pages and the page handlers that load them.
    void AufbauBilder();
    QLabel* NeuesBildfeld(QWidget* pSeite, const char* sName, bool bSichtbar = true);
    QList<QLabel*> BilderMitTitel(QWidget* pSeite, const QList<std::pair<const char*, QString>>& bilder,
                                  int iSpalten, bool bUmbruch);
    void LadeFensterBilder();
    void LadeSeitenBilder(QWidget* pSeite);
    void AnordneFensterteile();
    void PlatziereFenster();
    void PruefeDatenbankVorhanden();
    bool TabelleVorhanden(const QString& sAlias, const QString& sTabelle) const;
    void WaehleWBREintrag(const QString& sWert);
    void VerbindeProjektfelder();
    void ProjektfeldGeaendert();

    // The frame's own part of a refresh step (pages); the subsystems do the rest.
    void TimerSchrittFenster(int iSchritt, TTimerTick& t);

    QString sStartLogDatei;
    QStringList slStartLog;
    bool bTimerLaeuft = false; // a tick is running (no re-entry)
    // Keys pressed in this window whose release has not yet run FormKeyUp: one press, one action.
    QSet<int> m_gedrueckteTasten;
    // The master row was read whole: only then may its values be written back.
    bool bProjektDatenGelesen = false;
    bool bProjektLaedt = false; // the master row is being read into the page
    // The surcharge as stored and the item it selected, so that an unchanged selection writes
    // the stored text back as it was.
    QString sWBRGelesen;
    int iWBRGelesen = -1;
    bool bPasswortGesetzt = false;
    QString sPasswortVorher; // the session's password before the editor set its own

    std::unique_ptr<platform::db::Query> QBMP; // the picture table, for LadeBild alone
    QStringList slFehlendeBilder;              // names already logged as missing
    bool bBildFehler = false;                  // LadeBild met a database error
};
