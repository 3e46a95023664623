#pragma once

#include "common/TBib.h"
#include "app/TIoDataMev.h"
#include "common/TIoDataQor.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QApplication;
class QCloseEvent;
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
class QTreeWidgetItem;
class QWidget;

namespace platform {
class DateButton;
class Grid;
class Library;
} // namespace platform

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

    // ---- Start-up --------------------------------------------------------------------------------
    void FormCreate();
    // Removes the work folders of exports, imports and copied documents that a killed run of
    // this user left behind (only those the program made, for a process that is gone), and the
    // temporary files of PDFs whose writing was killed before its rename (PDFDrucke, PDFArchiv).
    static void RaeumeArbeitsordnerAuf();
    // Prefixes of the work folders of exports and imports in the temporary folder.
    static inline const QString sExportArbeit = QStringLiteral("Velqor-Export");
    static inline const QString sImportArbeit = QStringLiteral("Velqor-Import");

    // Database set-up and installation check.
    void DatenbankEinrichten();
    // Opens and quickly checks each database of the program folder once. A damaged or missing one
    // is reported in one box naming the file; false when the program cannot work without it (the
    // project or the master database): the start then ends cleanly.
    bool PruefeDatenbanken();
    // Folders whose database the start found damaged: nothing more is read from them.
    QStringList slDefekteDatenbanken;
    // Set when the start ended at a damaged database: no window to show.
    bool bStartAbgebrochen = false;
    // Checks once at start whether the program folder and the project database can be written;
    // if not, says so once and the program only shows (nothing is written while browsing).
    void PruefeSchreibrecht();
    bool bNurLesen = false;
    void ErgaenzeFehlendeTabellen();
    // Copies one table (base path = database folder + table name) from a folder database into
    // another; an existing target table is replaced only with bUeberschreiben. True when every
    // copy that was attempted succeeded (true when none was).
    bool KopiereTabellenDateien(const QString& sQuelle, const QString& sZiel, bool bUeberschreiben);
    void PruefeInstallation();
    void PruefeTabelleInAlias(const QString& sAlias, const QString& sTabelle);

    // Adds the columns that databases of older releases lack.
    void AktualisiereDatenbankSchema();

    // ---- Project tree and last opened project ---------------------------------------------------
    // Adds the nodes of all shown projects; the caller has emptied the tree down to the root.
    void ProjektListeLaden();
    // Appends a project node (ID as data) as the root's last child and returns it.
    QTreeWidgetItem* ProjektKnotenEinfuegen(QString sID, QString sName);
    // The project ID a node holds; empty for the root and for no node.
    static QString KnotenID(const QTreeWidgetItem* pKnoten);
    // Makes the selected project current and shows its data.
    void Tree1Click();
    // Renaming in place: false refuses the edit (the root).
    bool Tree1Editing(QTreeWidgetItem* pKnoten);
    void Tree1Edited(QTreeWidgetItem* pKnoten, const QString& sText);
    void Tree1Collapsed(QTreeWidgetItem* pKnoten);
    void Tree1Expanded(QTreeWidgetItem* pKnoten);
    void Label32MouseMove();
    void Tree1MouseMove();
    // Sorts the children of a node by their text (after a node's text changed).
    void SortiereKnoten(QTreeWidgetItem* pEltern);
    void MerkeLetztesProjekt();
    QString LeseLetztesProjekt() const;
    // Stamps TmStmp and ZulBearb of the project's row; a missing row gets nothing.
    void SetzeZuletztBearbeitet(const QString& sID);
    void BtnDeleteClick();
    int AnzahlProjekte() const;

    // ---- Opening a project in the editor -------------------------------------------------------------
    void Tree1DblClick();
    void OeffneProjektAusListe(const QString& sID, const QString& sName);
    // Fills the record, runs the editor of qor_dll.so, takes over again. sModus "Dialog" (the
    // tree) or "DB" (a list dialog: building year and temperature from the project's row).
    void StarteQorDLL(const QString& sModus);
    // A step of the way back from the editor that reads or writes the project database. Off that
    // way its engine errors are shown as runShowingErrors shows them; on it, a database another
    // program holds is said once for the whole way, in German, not as a pair per step.
    bool RueckkehrSchritt(const QString& sText, const QString& sCaption, const std::function<void()>& routine);
    bool bRueckkehr = false;    // the way back runs
    bool bSperreGesagt = false; // it has said that another program holds the database
    void IoDatenFuellen();
    // Building year and design outside temperature from the project's row; returns the stored
    // temperature text (empty when the row is missing).
    QString LeseBaujahrKlimaTemp(const QString& sID);

    // ---- Hiding projects, recently opened projects, search, documents -------------------------------
    void AusblendenClick();
    void Label32Click();
    void BtnSucheClick();
    // Lists the archived documents of the project in GrdDok; returns their number.
    int LadeDokumente(const QString& sID);
    // The documents of the selected project and their number in the tab's caption.
    void TSDokEnter();
    void GrdDokDblClick();

    // ---- Project master data -------------------------------------------------------------------------
    // Loads the current project's row (pIoDataMev) into the master-data controls.
    void ProjektDatenLaden();
    // Writes all controls into the current project's row (every field's leave handler).
    void BtnSaveClick();
    // True when the project's date lies on or after sStichtagDIN.
    bool PruefeDINStichtag() const;
    // The shown project's date (PDatum as stored, today's for an empty or unreadable one): kept
    // as the value that is checked and stored; LabDatum shows it.
    void SetzeProjektDatum(const QString& sDatum);
    const QString& ProjektDatum() const { return m_sProjektDatum; }
    // Writes ID and name into the project's row, appending the row when there is none; false
    // (after the error boxes) when the row could not be written.
    bool ProjektNameSpeichern(const QString& sName, const QString& sID);
    void BtnNewClick();
    // Project names hold at most 50 characters on every path (the column's width).
    static constexpr int iProjektnameMax = 50;
    // False, after a note, for a name that is empty or only blanks.
    static bool PruefeProjektname(const QString& sName);
    void EdPNameExit();
    void DtpDatumCloseUp();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void BtnOpenClick();
    void PlanerVorlageSpeichern();
    void PlanerVorlageLaden();
    // Selects the current project's node again (selecting does not run Tree1Click).
    void SelektiereAktuellesProjekt();
    void Kurzanleitung1Click();

    // ---- Town and climate location -------------------------------------------------------------------
    QString ErmittleOrtZuPLZ(const QString& sPLZ);
    // The text without the first occurrence of the part that stands as a word of its own,
    // trimmed; unchanged when there is none.
    static QString EntferneZusatz(const QString& sText, const QString& sTeil);
    // The climate station for the postcode ("Würzburg" when none); a found station's temperature
    // goes to EdKlimaTempObj when the station has one.
    QString ErmittleKlimaort(const QString& sPLZ);
    // Leaving a postcode the planner changed looks up its town (and the object's climate
    // station) and stores them; leaving one as shown does nothing.
    void EdPlzObjExit();
    void EdPlzEigExit();
    void EdPlzPlanerExit();
    // The object's station and town by its postcode, stored with the page.
    void ObjektOrtNachPLZ();
    // A stored design outside temperature, by the range of its field (box "Wertebereichsprüfung"
    // when it fails).
    bool PruefeKlimaTemp(const QString& sText) const;
    // Leaving the temperature: out of range, the focus goes back and nothing is stored.
    void EdKlimaTempObjExit();
    void BtnManKlimaortClick();

    // True while a routine fills the master-data controls: no leave handler saves meanwhile.
    bool bDatenLaden = false;
    // The project whose row the master-data controls show: saves write into this row only, also
    // when the current project has already moved on (a list dialog, a node not yet shown).
    QString sAngezeigteID;
    // Saves the master-data control that has the focus, before something else takes the shown
    // project away (close, copy, export, import, opening another project): a menu or a dialog
    // takes the focus without a leave.
    void SpeichereOffeneEingabe();

    // ---- Projects as units: copy, delete, export, import ---------------------------------------
    // Deletes the rows of one project table whose key column holds the ID. Throws
    // platform::db::DbError: the caller's transaction then rolls back every table.
    void LoescheProjektZeilen(const QString& sTabelle, const QString& sID, const QString& sSchluessel);
    // The rows of one project in every project table, in one transaction; false (the boxes shown,
    // the project whole) when the engine refuses.
    bool LoescheProjekt(const QString& sID);
    // Menu "Aktuelles Projekt kopieren (duplizieren)".
    void BitBtn1Click();
    // Duplicates the selected project in one transaction; the new ID, empty when nothing was copied
    // (root selected, or a step failed and everything was rolled back).
    QString KopiereProjekt(bool bStill);
    // Copies the PDFs of sQuelle whose name contains sAltID into sZiel, the first occurrence of the
    // ID renamed to sNeuID. Every file written is added to pKopiert, so that a failed operation
    // can remove them again. True when every copy succeeded (also when none matched).
    static bool KopierePDFDokumente(const QString& sQuelle, const QString& sZiel, const QString& sAltID,
                                    const QString& sNeuID, QStringList* pKopiert = nullptr);

    void ExportClick();
    void ExportAllClick();
    void BtnExpOKClick();
    // Shows or hides the export status group under the project list; the window keeps its size.
    void ZeigeExportStatus(bool bZeigen);
    // 1 the archive was written, 0 the save dialog was cancelled, -1 a step failed.
    int ExportiereProjekt(const QString& sName, const QString& sID, bool bStill, const QString& sBasis);
    // One table of a project into its own database file in the working folder (sArbeit): the
    // table's definition from the live table or from the template, then the project's rows.
    bool ExportiereTabelleOhneDBLeer(const QString& sTabelle, const QString& sQuelle, const QString& sArbeit,
                                     const QString& sID, const QString& sSchluessel);
    bool ExportiereTabelleMitDBLeer(const QString& sTabelle, const QString& sQuelle, const QString& sArbeit,
                                    const QString& sID, const QString& sSchluessel);
    // Creates the database file sZiel ("<folder>/<table>.DB") holding an empty table with the
    // definition of the table named by sQuelle ("<database folder>/<table>.DB"); replaces the file.
    bool KopiereTabellenFamilie(const QString& sQuelle, const QString& sZiel);
    // Packs (any mode but 2) or unpacks (mode 2) with Kobzip.so, loaded for this one call. False,
    // after a box with the archiver's text, when the archiver failed; false when it is missing.
    bool ZipAufruf(const QString& sArchiv, const QString& sOrdner, int iModus);

    void ImportClick();
    // Takes over a project from an archive (".zip") or a descriptor (".exp") under a new ID, all
    // or nothing; adds lines to slImportLog.
    bool ImportiereProjekt(const QString& sDatei);

    // ---- Switching the project database; service, update and help menus -------------------------
    // Swaps the active project database (folder TEMP) with the parked one (TEMP1 or TEMP2).
    void DBWechselClick();
    void ServiceToolClick();
    // Starts the service tool's window on the program folder.
    void StarteServiceTool();
    void A1Click();
    // Asks the update library for an update and offers to start its set-up.
    void PruefeUpdate();
    void NeueUpdatefunktionen1Click();
    void Fernwartungstarten1Click();
    // Renews the two heating-curve tables of the active project database from the template.
    void Selbsthilfe1Click();
    // Set once the database folders were swapped: the running program must write nothing more.
    bool bDatenbankGewechselt = false;

    // Writes a log list over a file of the program folder (UTF-8); false when it could not.
    bool SpeichereLog(const QStringList& slLog, const QString& sDatei) const;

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
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ---- Controls (tests reach them by their design names) ----------------------------------------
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
    platform::Grid* GrdDok = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet2 = nullptr;

    QGroupBox* GBProjekt = nullptr;
    QLineEdit* EdPName = nullptr;
    QLineEdit* EdPNummer = nullptr;
    QLabel* LabDatum = nullptr;
    platform::DateButton* DtpDatum = nullptr; // the calendar button beside LabDatum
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

    void BaueFenster();
    void BaueMenue();
    QWidget* BaueProjektSeite();
    QWidget* BaueEigentuemerSeite();
    QWidget* BauePlanerSeite();
    QWidget* BaueObjektGruppe();
    QWidget* BaueDokumentSeite();
    void BaueStartBild();
    void VerbindeSignale();
    // Tree, opening, master data and climate location: settings of the controls and handlers.
    void VerbindeProjektbaum();
    void VerbindeProjektdaten();
    void VerbindeKlimaort();
    // Copy, export and import in the menu, the export status button.
    void VerbindeProjektEinheiten();
    void VerbindeService();
    // Hiding, the recently opened projects, the search and the documents tab.
    void VerbindeListen();
    // The master-data edits with their columns of the project row, and of the planner template.
    struct TProjektFeld;
    struct TVorlageFeld;
    std::vector<TProjektFeld> AdressFelder() const;
    std::vector<TVorlageFeld> VorlageFelder() const;
    // What the planner can change of the project row on the page, column by column, as a save
    // writes it (the defaults a save adds for a row without them are not among them).
    struct TEingabe;
    std::vector<TEingabe> Eingaben() const;
    static QStringList Gezeigt(const std::vector<TEingabe>& eingaben);
    static QString EingabeText(QLatin1String sSpalte, const QString& sWert);
    // The edit's text differs from what the page showed when the row was loaded or last stored
    // (always while none is known, and for a text its field refuses).
    bool EingabeGeaendert(const QLineEdit* pEdit, QLatin1String sSpalte) const;
    // iAnzahlDokumente, GrdDok and the caption of TSDok for the project.
    void ZeigeDokumente(const QString& sID);
    void ErmittleDatenbankVarianten();

    QString m_sProjektDatum;
    // The inputs as the page showed them when the row was loaded or last stored: leaving a field
    // stores only when they changed since (none: the next save stores).
    std::optional<QStringList> m_eingabenGezeigt;
};
