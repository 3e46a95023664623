#pragma once

#include "editor/envelope/Flaechenzeile.h"
#include "editor/envelope/Huellflaechentabelle.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;
class TBib;
class TFrmBTV;
class TFrmKZ;
class TIoDataQor;
class TIoDataWdm;
struct TZuGrosserAbzug;
struct TNachbarLage;

namespace platform {
class Grid;
}

// The envelope editor: the modal window on the envelope surfaces of one room (the record's
// project, circuit and room). Its rows live in a widget-free row model (TFlaechenZeilen) that
// every calculation reads and writes; the grid GrdFlaeche shows them. The constructor prepares
// the envelope table (delete marks, identifiers, running numbers), loads the room and opens in
// edit mode; the caller then shows it and reads iErgebnisFlaechen of its record (0 cancelled,
// 1 taken over, 2 back to the room dimensions).
class TFrmMain : public QDialog {
    Q_OBJECT
public:
    TFrmMain(QWidget* pOwner, TIoDataQor* pIoData, const QString& sAliasBauteile, const QString& sProjektName,
             const QString& sVersion, bool bIstzustand);
    ~TFrmMain() override;

    // Area factor of the project settings, set by the caller before showing (code choice).
    double dFlaechenfaktor = 1.25;
    // Set by the caller before showing: what follows each save of the rows in the same action (the
    // room's figures; false after a failure it has said), and what shows the stored state again
    // after a save that was rolled back (called before its boxes).
    std::function<bool()> fnNachSpeichern;
    std::function<void()> fnVerworfen;

    // ---- What the later steps (calculation, editing, saving) build on ---------------------------
    TFlaechenZeilen& Zeilen() { return m_zeilen; }
    const TFlaechenZeilen& Zeilen() const { return m_zeilen; }
    // Shows the rows of the model in the grid again (all, or the changed cells).
    void ZeigeZeilen();
    void ZeigeAenderungen(const TZellAenderungen& aend);
    // Index in Zeilen() of the grid's current row; -1 when no row is current.
    int AktuelleZeile() const;
    TIoDataWdm& IoDataWdm() { return *m_pIoDataWdm; }
    TBib& Bib() { return *pBib; }

    // The save of the rows with or without checks; true when the room's rows were stored
    // completely. A failed check or a database error stores nothing and returns false.
    bool DoSpeichern(bool bMitPruefung);
    // Save button: the defaults of window and door values, the running numbers, the checked save.
    void BtnSaveClick();
    // The mark-and-sweep save of the room's rows in one transaction; false after a database error
    // (its boxes shown, the stored rows as before).
    bool Speichern();
    // False when the planner says the size of a 1 × 1 window is wrong.
    bool PruefeFenstermasse();

    // The once-a-second recalculation (decision: a tick still running is not entered again).
    void Timer1Timer();
    bool TaktLaeuft() const;
    // Edits of the grid reach the rows: a cell left with a new text, a tick changed.
    void GrdFlaecheCellChanged(int iSpalte, int iZeile);
    void GrdFlaecheCheckBoxChanged(int iSpalte, int iZeile, bool bHaken);
    // The code or the adjacency of the current row changed (defaults of code and adjacency).
    void CBKZChange(const QString& sKZ, bool bMitAuswahl);
    void CBGAChange(const QString& sGrenztAn);
    // The shape dialog on the current row.
    void FlaechenformWaehlen();

    const QString& AliasMain() const { return sAliasMain; }
    const QString& AliasTemp() const { return sAliasTemp; }
    const QString& Typologie() const { return sTypologie; }
    const QString& KostenDialog() const { return sKostenDialog; }
    bool Ansichtsmodus() const { return bAnsichtsmodus; }
    bool Bearbeitet() const { return bBearbeitet; }
    bool Istzustand() const { return bIstzustand; }

    // Toggles view and edit mode (leaving the edit mode asks whether to take the data over).
    void PnlEditClick();
    // Applies the current mode to menus, buttons, the comment and the grid columns.
    void ModusAnwenden();
    // Take over (the answer dialog), cancel.
    void BtnOkClick();
    void BtnExitClick();
    // The grid's selection changed: comment, body, help text, widths and colours follow.
    void GrdFlaecheClick();
    // Colours of every row (by code, not relevant, current row and cell).
    void ZeilenFaerben();
    // The help text of the current column as the grid's hint (kept when the column has none).
    QString SpaltenHilfeText();
    // The actual-state or renovation insulation columns by bIstzustand (the recalculation tick).
    void SpaltenNachZustand();

protected:
    // Each stage of the current-row steps of the tick, as it is reached.
    virtual void TaktSchritt(const QString& /*sSchritt*/) {}
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BaueFenster();
    void InitGrdFlaeche();
    void LadeHRListe();
    void FormCreate();
    void DatenEinlesen();
    void MemoKommExit();
    void ZeigeKZHilfe();
    void FrageROHK(int iZeile);
    std::function<std::optional<TQOR_Kor_MastdatZeile>(const QString&)> Vorbelegung();
    void ZeigeAenderungenUndFarben(const TZellAenderungen& aend);
    void FaerbePnlEdit(const QColor& farbe);
    void LogDatenbankOrdner();
    void ZeigeBauteilskizze(const QString& sCode);
    // The look-ups of the window and the net areas, each with its lines in the editor's log.
    QString LeseBt(const QString& sCode, double* pKWert = nullptr, double* pGWert = nullptr);
    std::optional<QByteArray> LeseBild(const QString& sCode);
    QString LeseKoerper(const QString& sKoerperID);
    void NettoFlaechenBerechnung(TZellAenderungen* pAend = nullptr,
                                 std::vector<TZuGrosserAbzug>* pZuGross = nullptr);

    // Members of the window, as the envelope editor names them.
    std::unique_ptr<TIoDataQor> pIoDataEigen;
    TFrmKZ* pFrmKZ = nullptr;
    std::unique_ptr<TBib> pBib;
    std::unique_ptr<TIoDataWdm> m_pIoDataWdm;
    QString sAliasMain;
    QString sAliasTemp;
    QString sLfdNrFeld;
    QString sKostenDialog;
    bool bNichtUebernommen = true;
    bool bAnsichtsmodus = true;
    bool bBearbeitet = false;
    int iMausZaehler = 0;
    int iNeuBerechnenZaehler = 0;
    bool bFrageROHK = false;
    QString sTabelle;
    QString sTypologie;
    TIoDataQor* pIoData = nullptr;
    platform::Grid* GrdFlaeche = nullptr;
    bool bNeuBerechnen = false;
    bool bImTakt = false;
    QString sAliasBauteile;
    QString sNuvtalPfad;
    bool bIstzustand = true;

    TFlaechenZeilen m_zeilen;
    // The room's rows as the table holds them (loaded, then as each save left them): what a save
    // compares the grid with.
    TGespeicherteRaumZeilen m_gespeichert;
    // The delete marks as the start found them, until a save stores rows: a window closed without
    // having stored anything gives them back.
    std::optional<TLoeschmarken> m_markenVorher;
    QImage m_bildRechteck; // shape column: rectangle, any other shape
    QImage m_bildForm;

    // Controls.
    QMenu* Datei = nullptr;
    QAction* Speichere = nullptr;
    QAction* Abbrechen = nullptr;
    QAction* Menu_Einfuegen = nullptr;
    QAction* Menu_Kopieren = nullptr;
    QAction* Menu_Auswahl = nullptr;
    QAction* Loeschen = nullptr;
    QAction* DelAll = nullptr;
    QAction* HiRi = nullptr;
    QAction* UebersichtKZ = nullptr;
    QAction* TypologieAuswaehlen = nullptr;
    QAction* A1 = nullptr;
    QAction* A2 = nullptr;
    QMenu* PopAuswahl = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* RBSchwer = nullptr;
    QRadioButton* RBLeicht = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* PnlEdit = nullptr;
    QPushButton* BtnEdit = nullptr;
    QLabel* LabHinweis = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QPushButton* BtnNew = nullptr;
    QPushButton* BtnCopy = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnHoch = nullptr;
    QPushButton* BtnRunter = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnAuswahl = nullptr;
    QPushButton* BtnSummen = nullptr;
    QComboBox* CBSearch = nullptr;
    QLabel* LabSearch = nullptr;
    QComboBox* CBKZ = nullptr;
    QComboBox* CBHR = nullptr;
    QLabel* PnlStatus = nullptr;
    QLabel* LabZYR = nullptr;
    QLabel* LabHinw = nullptr;
    QLineEdit* EdKomm = nullptr;
    QLineEdit* EdKoerper = nullptr;
    QLabel* ImBt = nullptr; // sketch of the current row's component
    QLabel* LabTransmissionGes = nullptr;
    QLabel* LabLueftungGes = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* LabWBRGes = nullptr;
    QLabel* LabWBRE = nullptr;
    QLabel* LabRHzLastGes = nullptr;
    QTimer* Timer1 = nullptr;

public:
    // The captions the caller sets before showing.
    void SetzeLueftungGes(const QString& s);
    void SetzeWBRGes(const QString& s);

    // ---- Row operations and shortcuts (TFrmMain_Zeilen.cpp) -------------------------------------
public:
    // Insert a row below the current one; insert one with a code; copy the current row (a window
    // with its roller-shutter box and niche); delete it; empty the table; move it.
    void BtnNewClick();
    void NeueZeileMitKZ(const QString& sKZ);
    void Menu_KopierenClick();
    void BtnDeleteClick();
    void DelAllClick();
    void BtnHochClick();
    void BtnRunterClick();
    // Search the code of CBSearch after the current row, wrapping round.
    void BitBtn1Click();
    // Turn every orientation of the room (TFrmHiRi).
    void HiRiClick();
    // Component choice (double click on the description, button, menu, F7), summary (button, F4),
    // export of the grid, typology, the re-use window beside the editor.
    void GrdFlaecheDoubleClick();
    void BtnAuswahlClick();
    void BtnSummenClick();
    void BtnExportClick();
    void Typologieauswhlen1Click();
    void ZeigeProjektbauteile();
    // A function key released anywhere in the window (F1, F2, F4, F5, F7, F8, F10).
    void FormKeyUp(int iTaste);
    // F2: the record's transfer values in one box.
    void ZeigeUebergabeWerte();

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pEreignis) override;

private:
    void VerbindeZeilenoperationen();
    TNeueZeileSchluessel NeuerZeilenSchluessel() const;
    void ZeigeZeilenUndBilder();
    void WaehleZeile(int iZeile);
    void ZeigeAnzahl();
    void VerschiebeAktuelleZeile(int iRichtung);
    // The question after a window row: add a roller-shutter box, a radiator niche?
    std::pair<bool, bool> FrageKastenUndNische();
    void ZeigeSummenDialog(int iModus);
    void VerbergeProjektbauteile();
    bool bGefunden = false;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtnExport = nullptr;

    // ---- Component choice, per-code summary, re-use window (TFrmMain_Auswahl.cpp) ----------------
public:
    // The catalogue choice for the current row (button, double click on the description, F7).
    void BauteilAuswahl();
    // The catalogue once for the current row: the chosen code, or empty.
    QString StarteKatalogDialog();
    // The exchange question after a choice and the exchange of the rows with the old code.
    void TauscheGleicheBauteile(const QString& sAlterCode);
    // Help menu: the database folders.
    void UebersichtVerzClick();
    void ZeigeDatenbankVerzeichnisse();
    // The per-code summary of the rows, modal.
    void ZeigeKZSummen();
    // Fills the re-use window for the current row's code and shows it beside the editor or over
    // the grid away from the current row, never over the bottom buttons.
    void ZeigeBTV();
    TFrmBTV& FrmBTV() { return *pFrmBTV; }

private:
    // The editor, its grid's current row and its buttons on the screen, for placing the re-use window.
    TNachbarLage NachbarLage() const;
    TFrmBTV* pFrmBTV = nullptr;
    QAction* UebersichtVerz = nullptr;

public:
    // ---- Cell editing (TFrmMain_Zellen.cpp) ------------------------------------------------------
    // The editor control of a cell, nullptr for the grid's own text editor.
    QWidget* GrdFlaecheGetEditControl(int iSpalte, int iZeile);
    // A key typed into the grid's own editor (may become Enter or ',').
    void GrdFlaecheKeyPress(int iSpalte, QChar& cTaste);
    // Leaving a cell: range checks with their reset, the description's length, the U-values.
    void GrdFlaecheCellExit(int iSpalte, int iZeile);
    // The gross area of the current row from its own cells.
    void CBAZChange();
    // The shape mark of grid row iZeile (column 9 picture and text, column 44).
    void SetzeFlaechenform(int iZeile, int iFormel);

private:
    void BaueZelleneditoren();
    void EditorVerlassen(int iSpalte);
    void EdBFLKeyPress();
    int iEditorZeile = 0; // grid row of the editor control last opened
    QComboBox* CBArt = nullptr;
    QComboBox* CBGA = nullptr;
    QLineEdit* EdLfd = nullptr;
    QLineEdit* EdB = nullptr;
    QLineEdit* EdH = nullptr;
    QLineEdit* EdBFL = nullptr;
    QLineEdit* EdNFL = nullptr;
    QLineEdit* EdUWert = nullptr;
    QLineEdit* EdFWert = nullptr;
};
