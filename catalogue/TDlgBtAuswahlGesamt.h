#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QList>
#include <QStringList>

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDaBauteile;
class TDataMod;

namespace platform {
class Grid;
class Library;
}
class TDlgManErfassung;

// The catalogue's selection dialog: one building component (or, in list mode, a project list of
// components) chosen from the typology, the user's own components and the historical own
// components. Created, shown and freed by one export call of the library.
class TDlgBtAuswahlGesamt : public QDialog {
    Q_OBJECT
public:
    explicit TDlgBtAuswahlGesamt(QWidget* pOwner = nullptr);
    ~TDlgBtAuswahlGesamt() override;

    // ---- Set-up and results (TDlgBtAuswahlGesamt.cpp) ------------------------------------------------
    void InitDialog(int iKatalogNeu, bool bFlagNeu, const QString& sBauteilNeu, const QString& sStartCodeNeu,
                    const QString& sTypologieNeu, const QString& sTypologie2Neu, const QString& sAlias,
                    bool bListeNeu);
    void SetCaption4Bauteil();
    void HideEigeneBauteile(bool bHide);
    QString GetSelectedCode() const { return sCode; }
    void CbAktivesBatuteilSelect();
    // Frees what the dialog holds while it runs; runs once, however the dialog ended.
    void FormClose();
    void FreeBauteile();
    static QString LogDateiName() { return QStringLiteral("OstrelLog.log"); }
    // The log line of a 93-byte hand-over record of the own-component editor.
    static QString ZyrUebergabeText(const QByteArray& uebergabe);
    // The most bytes a result may take in the caller's buffer, its terminator included (0: no
    // limit); "&Übernehmen" refuses a longer result.
    void SetzePuffergroesse(int iBytes) { iPuffergroesse = iBytes; }

    // ---- Grids, selection and take-over (TDlgBtAuswahlGesamt_Grids.cpp) ------------------------------
    void LoadGrid(const QString& sTypologieLaden);
    void LadeGridTypologie();
    void LadeGridEigene();
    void LadeGridHist();
    void SelectBauteil(const QString& sCodeWahl);
    void SetzeStatusKennung(const QString& sKennung);
    void SetzeMenuEigeneBauteile(int iRow);
    void SetzeMenuHistBauteile();
    void Pc_BtAuswahlChange();
    void BtnUebernehmenClick();
    void BtnAbbrechenClick();
    void BtnListeUebernehmenClick();
    QString LeseMarkiertenCode() const;
    bool PruefeGWert();
    bool IstInProjektliste(const QString& sCodeSuche) const;
    int FreieZeileProjektliste();
    void ZeigeProjektlistenZeile(int iRow);
    int AnzahlProjektliste() const;
    QString GetProjektListe() const;

    // ---- Own components through the component editor zyr.so (TDlgBtAuswahlGesamt_Zyr.cpp) ----------
    void EigBtNeuanlegenClick();
    void MmiEigBtBearbeitenClick();
    void MmiEigBtAnzeigenClick();
    void MmiEigBtKopierenClick();
    void MmiEigBtDruckenClick();
    void MmiEigBtSanDruckenClick();
    void MmiEigBtLoeschenClick();
    // Refills the hand-over record from the selected own row; false when its code does not fit the
    // record (the user has been told when bCodeNoetig): the action then leaves the component alone.
    bool FillZyrUebergabe(bool bCodeNoetig = true);
    bool ShowZyrBauteil();

    // ---- Manual own components (TDlgBtAuswahlGesamt_Manuell.cpp) --------------------------------------
    void mmiManAnlegenClick();
    void MmiManuellBearbeitenClick();
    void MmiManuellKopierenClick();
    void MmiManuellLoeschenClick();
    void sbPdfClick();
    void BearbeiteManBauteil(bool bPdfAnzeigen);
    void KopiereManBauteil();

    // State of one call.
    platform::Library* hZyrDll = nullptr; // zyr.so while one action runs
    std::unique_ptr<QByteArray> pZyrUebergabe;
    std::unique_ptr<TDataMod> pDataMod;
    std::unique_ptr<TDaBauteile> pBauteile;
    std::unique_ptr<QStringList> slSanCodes;
    QString sBauteil;
    QString sTypologie;
    QString sTypologie2;
    QString sCode;
    QString sStartCode;
    bool bListe = false;
    bool bDetailiert = false;
    bool bHistBauteile = false;
    int iKatalog = 0;
    bool bFlag = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls (tests reach them by their design names).
    QFrame* PnlAuswahlTop = nullptr;
    QLabel* lblAktivesBatuteil = nullptr;
    QComboBox* CbAktivesBatuteil = nullptr;
    QTabWidget* Pc_BtAuswahl = nullptr;
    QWidget* TsStammBauteile = nullptr;
    QWidget* TsEigeneBauteile = nullptr;
    QWidget* TsHistBauteile = nullptr;
    QWidget* TabProjektliste = nullptr;
    platform::Grid* GrdBtAuswahl = nullptr;
    platform::Grid* GrdBtAuswahl_EB = nullptr;
    platform::Grid* GrdBtAuswahl_HB = nullptr;
    platform::Grid* GrdProjListe = nullptr;
    QFrame* PnlBauteilSeite = nullptr;
    QLabel* LblMomAuswahl = nullptr;
    QFrame* PnlSanierung = nullptr;
    QLabel* LblSan = nullptr;
    QLabel* LblSan1 = nullptr;
    QLabel* LblSan2 = nullptr;
    QLabel* LblSan3 = nullptr;
    QLabel* LblSan4 = nullptr;
    QFrame* PnlBauteilbild = nullptr;
    QLabel* ImMomAuswahl = nullptr;
    QLabel* LblBeschbg = nullptr;
    QFrame* PnlBeschreibung = nullptr;
    QLabel* LblBeschreibung = nullptr;
    QLabel* LblKwert = nullptr;
    QLabel* LblKwertValue = nullptr;
    QLabel* LblEinheit = nullptr;
    QLabel* LblGWert = nullptr;
    QLabel* LblGwertValue = nullptr;
    QLabel* lblErstZeitraum = nullptr;
    QLabel* LblErstellgZeitraum = nullptr;
    QToolButton* sbPdf = nullptr;
    QFrame* Tbar_BtAuswahl = nullptr;
    QWidget* TbarEinzug = nullptr;
    QPushButton* BtnListeUebernehmen = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QToolButton* BtnEigeneBt = nullptr;
    QPushButton* BtnAbbrechen = nullptr;
    QFrame* Sbar_BtAuswahl = nullptr;
    QLabel* SbarPanel0 = nullptr;
    QLabel* SbarPanel1 = nullptr;
    QLabel* SbarPanel2 = nullptr;
    QMenu* PmEigBt = nullptr;
    QMenu* MmiDetailiert = nullptr;
    QAction* EigBtNeuanlegen = nullptr;
    QAction* MmiEigBtBearbeiten = nullptr;
    QAction* MmiEigBtAnzeigen = nullptr;
    QAction* MmiEigBtKopieren = nullptr;
    QAction* MmiEigBtDrucken = nullptr;
    QAction* MmiEigBtSanDrucken = nullptr;
    QAction* MmiEigBtLoeschen = nullptr;
    QMenu* MmiManuell = nullptr;
    QAction* mmiManAnlegen = nullptr;
    QAction* MmiManuellBearbeiten = nullptr;
    QAction* MmiManuellKopieren = nullptr;
    QAction* MmiManuellLoeschen = nullptr;

    // Form layout (TDlgBtAuswahlGesamt_Form.cpp).
    void BaueForm();
    QFrame* BaueSeitenleiste();
    void BaueWerkzeugleiste();
    void BaueStatusleiste();
    void BaueMenue();
    void Platziere();

    // Columns, colours, details and g-value of one of the component grids.
    void InitGridSpalten(platform::Grid* pGrid);
    void FaerbeZeilen(platform::Grid* pGrid);
    void ZeigeBauteilDetails(int iRow, platform::Grid* pGrid, bool bEigene);
    double LeseGWert(const platform::Grid* pGrid) const;
    // The grid of the active tab.
    platform::Grid* AktivesGrid() const;
    bool IstEigenerTab() const;
    void GridSelectCell(platform::Grid* pGrid);
    void GridCheckBoxChanged(platform::Grid* pGrid, int iCol, int iRow, bool bChecked);
    // Ticks the row as a pick does (also when it is ticked already).
    void TickeZeile(platform::Grid* pGrid, int iRow);
    void ZeigeSeitenleiste(platform::Grid* pGrid, int iRow);
    void ZeigeSanierungen(const QString& sCodeZeile, bool bEigene);
    // Writes record by record of pBauteile into the grid, from row `iErsteZeile` on.
    void SchreibeZeile(platform::Grid* pGrid, int iRow, bool bEigeneSpalten);
    // A load or selection that failed: logged with the engine's text, answered with the message.
    void MeldeFehler(const std::exception& e, const QString& sMeldung);

    // One action with zyr.so: log, load by full path from the program folder, resolve the exports
    // (a missing one: the "GetLastError" box), the calls, unload, log.
    enum class TZyrLauf { NichtGeladen, ExportFehlt, Gelaufen };
    TZyrLauf ZyrAktion(const QString& sAktion, const QList<const char*>& exporte,
                       const std::function<void(platform::Library&)>& aufrufe);
    void ZyrLog(const QString& sText) const;
    // Sets the flags, shows the component through zyr.so and, when that ran, reloads and reselects it.
    void ZeigeZyrBauteil(std::initializer_list<int> flags);
    // The code of the current row of a grid (column 6); empty when there is none.
    QString AktuellerCode(const platform::Grid* pGrid) const;
    // The own tab, after a new own component was made on another tab.
    void ZeigeEigenenTab();
    // Saves the manual-entry dialog's values (origin "M"); the data module's result.
    int SpeichereManBauteil(bool bNeu, const QString& sCodeZeile, const TDlgManErfassung& dlg);

    // Columns of the component grids.
    enum Spalte {
        cWahl = 0,
        cBeschreibung = 1,
        cZeitraum = 2,
        cUWert = 3,
        cGWert = 4,
        cSkizze = 5,
        cCode = 6,
        cKennung = 7,
        cQuelle = 8,
        cLink = 9,
        cHerkunft = 10,
        cPdf = 11,
        cHatLink = 12,
        cHatPdf = 13,
        cEigen = 14,
    };

    int iPuffergroesse = 0;
    bool bGeschlossen = false;
    bool bInitialisiert = false;
};
