#pragma once

#include "TBib.h"
#include "TIoDataMev.h"
#include "TIoDataQor.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QApplication;
class QDateEdit;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace platform {
class Library;
}

// Names the program's start checks against; tests use their own so that they never meet a
// running program.
struct TStartNamen {
    QString sQorMutex = QStringLiteral("QorMutex");
    QString sNuvMutex = QStringLiteral("NUVMutex");
};

// The program's main window (project manager): owns the hand-over record for the whole run, the
// current project, the utility object and the logs; every routine of the program works on its
// members. The create event (FormCreate) runs at the end of the constructor.
class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    // The program's entry: single instance, formats, sibling check, main window, message loop.
    // Returns the exit code (always 0).
    static int RunProgram(QApplication& app, const TStartNamen& namen = {});

    // Window position for a design size on a screen: 550 - width / 2 from the left (300 more on
    // screens wider than 1280), 100 from the top when the screen has room, else centred.
    static QPoint FensterPosition(const QSize& bildschirm, const QSize& fenster);

    // ---- Members (the routines of the program share them) -------------------------------------
    std::unique_ptr<platform::Library> hDLL; // the editor library while a project is open
    std::unique_ptr<TBib> pBib;
    QString sAliasMain;
    QString sAliasProjdat;
    QString sAliasTemp;
    QString sAliasLeer;  // "" in the sibling layout
    QString sAliasInakt; // "" in the sibling layout
    int iAnzahlDokumente = 0;
    QString sExportPfad;
    QString sImportPfad;
    std::unique_ptr<TIoDataMev> pIoDataMev;
    std::unique_ptr<TIoDataQor> pIoData;
    QStringList slImportLog;
    QStringList slExportLog;
    QStringList slStarterLog; // QOR_Starter.log; never cleared during a run
    QString sStichtagDIN;     // projects dated on or after this day use DIN EN/TS 12831
    bool bVersionGleich = true;
    QString sAktiveDB;   // "DB1" or "DB2"
    QString sInaktiveDB; // "", "DB2" or "DB1"

    inline static const QString sHinweisProjektname =
        QStringLiteral(" -> Zum Bearbeiten des Projektnamens klicken Sie bitte auf den Eintrag.");
    inline static const QString sHinweisProjektOeffnen = QStringLiteral(
        " -> Zum Bearbeiten des Projektes klicken Sie bitte doppelt auf den Eintrag im Projektbaum..");

    // ---- Controls ------------------------------------------------------------------------------
    // Root "Projekte" and one child per project; a project node holds its ID as Qt::UserRole data.
    QTreeWidget* Tree1 = nullptr;
    QLabel* PnlStatus = nullptr;
    QLabel* LabAnz = nullptr;
    QLabel* LabVersion = nullptr;
    QFrame* PnlStart = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QProgressBar* PB1 = nullptr;
    QLabel* PnlInstallation = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label32 = nullptr;
    QPushButton* BtnStart = nullptr;
    QToolButton* BtnNew = nullptr;
    QToolButton* BtnDelete = nullptr;
    QToolButton* BtnSuche = nullptr;

    QTabWidget* PGProjekt = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TSDok = nullptr;
    QTableWidget* GrdDok = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet2 = nullptr;

    QGroupBox* GBProjekt = nullptr;
    QLineEdit* EdPName = nullptr;
    QLineEdit* EdPNummer = nullptr;
    QLabel* LabDatum = nullptr;
    QDateEdit* DtpDatum = nullptr;
    QPlainTextEdit* MePBeschr = nullptr;
    QLineEdit* EdBaujahr = nullptr;
    QRadioButton* RBNeubau = nullptr;
    QRadioButton* RBSanierung = nullptr;

    QComboBox* CBTitelEig = nullptr;
    QLineEdit* EdNameEig = nullptr;
    QLineEdit* EdVornameEig = nullptr;
    QLineEdit* EdStrasseEig = nullptr;
    QLineEdit* EdPlzEig = nullptr;
    QLineEdit* EdOrtEig = nullptr;
    QLineEdit* EdAnsprEig = nullptr;
    QLineEdit* EdTelEig = nullptr;
    QLineEdit* EdMobilEig = nullptr;
    QLineEdit* EdFaxEig = nullptr;
    QLineEdit* EdEmailEig = nullptr;
    QToolButton* SpeedButton2 = nullptr;

    QComboBox* CBTitelPlaner = nullptr;
    QLineEdit* EdNamePlaner = nullptr;
    QLineEdit* EdVornamePlaner = nullptr;
    QLineEdit* EdFirmaPlaner = nullptr;
    QLineEdit* EdStrassePlaner = nullptr;
    QLineEdit* EdPlzPlaner = nullptr;
    QLineEdit* EdOrtPlaner = nullptr;
    QLineEdit* EdAnsprPlaner = nullptr;
    QLineEdit* EdTelPlaner = nullptr;
    QLineEdit* EdMobilPlaner = nullptr;
    QLineEdit* EdFaxPlaner = nullptr;
    QLineEdit* EdEmailPlaner = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* BtnOpen = nullptr;

    QGroupBox* GBObjekt = nullptr;
    QLineEdit* EdStrasseObj = nullptr;
    QLineEdit* EdPlzObj = nullptr;
    QLineEdit* EdOrtObj = nullptr;
    QLineEdit* EdKlimaOrtObj = nullptr;
    QLineEdit* EdKlimaTempObj = nullptr;
    QLineEdit* EdKlimaPLZObj = nullptr;
    QPushButton* BtnManKlimaort = nullptr;

    QGroupBox* GBExport = nullptr;
    QProgressBar* PBExport = nullptr;
    QPlainTextEdit* MemoExportStatus = nullptr;
    QPushButton* BtnExpOK = nullptr;

    QAction* Beenden1 = nullptr;
    QAction* Kopieren = nullptr;
    QAction* Export = nullptr;
    QAction* ExportAll = nullptr;
    QAction* Import = nullptr;
    QAction* Ausblenden = nullptr;
    QAction* DBWechsel = nullptr;
    QAction* Fernwartungstarten1 = nullptr;
    QAction* A1 = nullptr;
    QAction* NeueUpdatefunktionen1 = nullptr;
    QAction* Kurzanleitung1 = nullptr;
    QAction* ServiceTool = nullptr;
    QAction* Selbsthilfe1 = nullptr;
    QAction* Info1 = nullptr;

    // ---- Start-up --------------------------------------------------------------------------------
    void FormCreate();

    // Database set-up and installation check.
    void DatenbankEinrichten();
    void ErgaenzeFehlendeTabellen();
    // Copies one table (base path = database folder + table name) from a folder database into
    // another; an existing target table is replaced only with bUeberschreiben. True when every
    // copy that was attempted succeeded (true when none was).
    bool KopiereTabellenDateien(const QString& sQuelle, const QString& sZiel, bool bUeberschreiben);
    void PruefeInstallation();
    void PruefeTabelleInAlias(const QString& sAlias, const QString& sTabelle);

    // Adds the columns that databases of older releases lack.
    void AktualisiereDatenbankSchema();

    // ---- Project tree (completed with the project list) ---------------------------------------
    void ProjektListeLaden();
    void Tree1Click();
    void BtnDeleteClick();
    int AnzahlProjekte() const;
    QString LeseLetztesProjekt() const;

    // Loads qor_dll.so from the program folder and runs the editor on the record.
    bool StarteQorDLL();

    // ---- Handlers ------------------------------------------------------------------------------
    void PnlStartClick();
    void Timer1Timer();
    void Info1Click();
    void Beenden1Click();
    void FormKeyUp(QKeyEvent* event);

    // A later start of the program asks this window to come to the front.
    void HoleFensterNachVorne();

    // A timed start-log line: date and time, ": ", text.
    QString ZeitZeile(const QString& sText) const;
    void SpeichereStarterLog() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BaueFenster();
    void BaueMenue();
    QWidget* BaueProjektSeite();
    QWidget* BaueEigentuemerSeite();
    QWidget* BauePlanerSeite();
    QWidget* BaueObjektGruppe();
    QWidget* BaueDokumentSeite();
    void BaueStartBild();
    void VerbindeSignale();
    void ErmittleDatenbankVarianten();
};
