#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "editor/rooms/Huellflaechen.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
class TPlanBild;

namespace platform {
class Tree;
}

// Heating circuits and rooms: the project tree with its navigation (the hub every page of the
// editor loads through), the circuit and room records, the room page and the room heat load.
//
// How other subsystems meet it:
//   - a click in the tree runs Tree1Click, which calls the subsystems' hooks at the fixed points
//     of its branches (TTeilsystem.h: RaumVerlassen, AuswahlProjekt, AuswahlHeizkreis,
//     AuswahlRaum(step), RaumlastGeaendert);
//   - the circuit page owns the current circuit record; it is loaded and saved through the
//     model (TEditorModell::HeizkreisLaden / HeizkreisSpeichern);
//   - the current room's record is the model's; loading and saving it are TEditorModell::RaumLaden
//     and RaumSpeichern, which this subsystem supplies (RaumNeuLaden, RaumdatenSpeichern);
//   - other folders call the room routines through its service TRaeumeDienst (load to cover,
//     room temperature, floor area, recalculation, tree navigation, project passes); the room
//     copy in this folder also uses RaumdatenSpeichern, FuegeBaumKnotenEin and FindeBaumKnoten.
class THeizkreiseRaeume : public TTeilsystem, public TRaeumeDienst {
public:
    explicit THeizkreiseRaeume(TEditorKontext& k);
    ~THeizkreiseRaeume() override;

    // The storey last chosen on the room page: a new room starts on it.
    QString sLetztesGeschoss;
    // Refresh of all rooms: a room or circuit saved under another outside temperature asks for it
    // (counts up), the tick runs it (100: running or done).
    int iAktualisiereRaeume = 0;
    // A node shown as stored: rooms keep their stored outside temperature, nothing is computed,
    // written or counted.
    bool m_bWieGespeichert = false;

    // Image indexes of the tree's image list.
    static constexpr int iBildRaumGewaehlt = 0;
    static constexpr int iBildRaum = 1;
    static constexpr int iBildHKOffen = 2;
    static constexpr int iBildHK = 4;
    static constexpr int iBildFBHOffen = 6;
    static constexpr int iBildFBH = 8;

    // The circuit page is covered: no circuit or room is selected.
    bool HeizkreisdatenVerdeckt() const;
    // Lays the plant scheme's layers under the panel that covers the plant page while no circuit
    // is selected.
    void LegeUnterPumpenAbdeckung(TPlanBild& plan) const;
    // An entry of the tree's pop-up menu, placed before its "Abbrechen" (the room copies' entries),
    // and a separator there.
    QAction* NeuerMenueEintrag(const char* sName, const QString& sText);
    void MenueTrennerVorAbbrechen();
    // The tree and its button row, where the room copies put their tools.
    platform::Tree& Baum() const { return *Tree1; }
    QFrame& BaumKnoepfe() const { return *PanelTreeButtons; }

    // ---- The current circuit ------------------------------------------------------------------
    // Loads and saves it through the model (the circuit page owns the record): the navigation
    // loads the circuit that became current, the refresh of all rooms saves it.
    void HKDatenLaden();
    void HKDatenSpeichern();

    // ---- Circuit and room records -----------------------------------------------------------
    void BtnPlusHKClick();
    void BtnPlusRaumClick();
    void KnotenAnlegen(const QString& sArt);
    QString ErmittleFreieHKNummer() const;
    // The upsert of a circuit (level Heizkreis) or room record; false after a database error.
    bool KnotenSatzSpeichern(const QString& sProjektID, const QString& sHKID, const QString& sGeschoss,
                             const QString& sRNr, const QString& sWNr, const QString& sRaumName,
                             const QString& sHKName, TEbene eEbene, const QString& sRaumID);
    // Sender nullptr: the move of a room to another circuit (a room without asking, never a
    // circuit).
    void BtnLoeschenClick(QObject* Sender);

    // ---- Tree and navigation ----------------------------------------------------------------
    void TreeLaden();
    QTreeWidgetItem* FuegeBaumKnotenEin(QTreeWidgetItem* pEltern, const QString& sID, const QString& sFBH,
                                        const QString& sText);
    QTreeWidgetItem* FindeBaumKnoten(const QString& sID) const;
    void SetzeRaumKnotenText();
    void SetzeKnotenBilder();
    void Tree1Click(QObject* Sender);
    // Selects a node of the tree and makes it current, as a click on it does.
    void WaehleKnoten(QTreeWidgetItem* pKnoten);
    // Gives the focus to the room's name (CBRaumBez).
    void FokusAufRaumname() override;
    bool WaehleHeizkreis(const QString& sHKID) override;
    std::pair<QStringList, QStringList> Heizkreise() const override;
    bool FuegeRaumKnotenEin(const QString& sHKID, const QString& sRaumID, const QString& sText) override;
    void SortiereBaum() override;
    void AktualisiereAlleRaeume();
    // After a refresh that was rolled back: the remembered node as the database holds it.
    void ZeigeWieGespeichert(QTreeWidgetItem* gemerkt);
    void VerbergeErgebnisse();
    void Tree1Edited(QTreeWidgetItem* pKnoten, const QString& sAlterText);
    void CBGeschossChange();
    // The room's storey: the item chosen in CBGeschoss, or a stored storey the list does not hold.
    QString Geschoss() const;
    // The room name as the planner sees it: without the blanks around it (five names of the list
    // end with one), as it is stored and stands in the tree.
    QString RaumName() const;
    void FormResize();
    // Whether the current circuit is an underfloor-heating circuit (the tree holds it by the
    // circuit node's icon).
    bool IstFBHKreis() const;
    // The current circuit's node takes the icon of the kind just chosen.
    void ZeigeKreisart(bool bFBH);
    QTreeWidgetItem* ProjektKnoten() const;

    // ---- Room page -------------------------------------------------------------------------
    bool RaumdatenLaden();
    // Writes the page into the loaded room's record: everything it holds, or for a field left
    // (TSpeichern::Aenderung) only when that differs from what the page showed after the room's
    // visit or stored last.
    void RaumdatenSpeichern(TSpeichern art = TSpeichern::Ganz);
    void RaumAenderungSpeichern() { RaumdatenSpeichern(TSpeichern::Aenderung); }
    // The room the page shows, as stored: record, page, figures and load (after an action that
    // recomputed them was rolled back); then what depends on the load is re-evaluated.
    void RaumNeuLaden();
    void EdRaumBezExit();
    void CBRaumBezKeyUp();
    void Timer2Timer();
    void EdWNrExit();
    void SchalteRaumNr(const QString& sRichtung);
    void SchalteWohnNr(const QString& sRichtung);
    QString ErmittleFreieRaumNr(const QString& sWohnNr) const;
    void EdFlaecheExit();
    void CBHeizLastManExit();
    void CBHeizLastManClick();
    void SpeedButton1Click();
    void ZeigeLuftverbundZahl();

    // ---- Room heat load ---------------------------------------------------------------------
    double BerechneLueftungsverlust();
    // The room's transmission loss; the one it had when nothing could be calculated.
    std::optional<double> BerechneTransmissionGesamt();
    double BerechneRaumHzLast();
    double BerechneSpezRaumHzLast();
    double ErmittleZuDeckendeRaumHzLast() const override;
    // The room temperature of the room's record, °C (an empty one counts as shown, 20 °C).
    double RaumTemperatur() const override;
    // The room's floor area as its record holds it: the decimal-comma text.
    QString GrundflaecheText() const override;
    void SetzeGrundflaeche(const QString& sFlaeche) override;
    bool GrundflaecheManuell() const override;
    bool HeizlastManuell() const override;
    bool RaumNeuBerechnen() override;
    double ErmittleDeltaAusLVB();
    void EdLuftWRExit();
    void EdRaumTempExit();
    void LabHeizLastManClick();
    void EdHeizLastManExit();
    void EdZPlus1Exit();
    void EdZPlus1TExit();
    void CBWBRExit();
    void CBDichtheitExit();
    // The project passes, each in one transaction: transmission and thermal bridges of every room
    // recomputed at its own room temperature (after insulation was applied or removed, after the
    // room temperatures of the project were edited, after a CAD import; progress into the
    // insulation page's MemoDaemmInfo), and the losses of every surface after the thermal-bridge
    // surcharge changed. False after a database error (nothing of the pass was written).
    bool BearbeiteRaumTemperaturen(const std::function<bool()>& nachher,
                                   const std::function<void()>& verworfen) override;
    bool BerechneTransmission4Projekt() override;
    bool BerechneImportierteRaeume(const QSet<QString>& raumIDs) override;
    bool BerechneWBRVerluste4Projekt();

    // ---- Circuit heat-load totals -------------------------------------------------------------
    // Totals of one circuit into its circuit record, storey ordinals into its rooms (one
    // transaction); for every circuit node of the tree in tree order, all in one transaction.
    bool BerechneRHzLast(const QString& sHKID) override;
    bool BerechneRHzLast4Projekt() override;

    // The keys of the room record the page shows: set by a successful RaumdatenLaden, cleared by
    // a failed one. A save writes only into that record.
    struct TGeladenerRaum {
        QString sPjID, sHKID, sRaumID;
        bool operator==(const TGeladenerRaum&) const = default;
    };

    // The current room's results as numbers (W; W/m² for the specific load): computed, or loaded
    // from its record, where an empty column is no value. The labels of the room page and the
    // record's columns get them as text (Text, Text1); nothing reads the texts back.
    struct TRaumErgebnis {
        std::optional<double> dTransVW = 0.0;            // LabTransVerl
        std::optional<double> dTranWBRW = 0.0;           // LabWBRVerl
        std::optional<double> dLuefVW = 0.0;             // LabLuefVerl
        std::optional<double> dBerechnRaumHeizLW = 0.0;  // LabBerRHL
        std::optional<double> dSpezRaumHeizLWm2 = 0.0;   // LabSpezRHL (one decimal)
        std::optional<double> dManHeizLastW = 0.0;       // LabHeizLastMan (one decimal)
        // A result as the labels and the record show it ("12,5"; empty for no value).
        static QString Text(const std::optional<double>& d);
        // The same with one decimal ("12,0").
        static QString Text1(const std::optional<double>& d);
    };
    const TRaumErgebnis& RaumErgebnis() const { return m_erg; }
    // Takes the results and shows them.
    void SetzeRaumErgebnis(const TRaumErgebnis& e);

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void Erstellen() override;
    void ProjektGelesen(const TQOR_DatenZeile& projekt) override;
    void ProjektLaden() override;
    void NachLaden() override;
    void Anzeigen() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    void Taste(int iTaste) override;
    void Speichern() override;
    void GroesseGeaendert() override;

private:
    bool BerechneRHzLastKreise(const QStringList& hkids);
    // ---- Tree ------------------------------------------------------------------------------------
    platform::Tree* Tree1 = nullptr;      // placed by the window left of the pages
    QFrame* PanelTreeButtons = nullptr; // the button row below it; the room copy adds its tools
    QToolButton* BtnPlusHK = nullptr;
    QToolButton* BtnPlusRaum = nullptr;
    QToolButton* BtnLoeschen = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* NeuerHeizkreis = nullptr;
    QAction* NeuerRaum = nullptr;
    QAction* Lschen1 = nullptr;
    QAction* Abbrechen1 = nullptr;
    // Panels covering their page while no suitable tree node is selected.
    QLabel* PnlKeineRaumdaten = nullptr;
    QLabel* PnlKeineHeizkreisdaten = nullptr;
    QLabel* PnlKeineErgebnisse = nullptr;
    QLabel* PnlKeineSonderEB = nullptr;
    QLabel* PnlKeinePumpe = nullptr;
    // Progress of the refresh of all rooms, over the window's client area.
    QLabel* PnlAktualisiereRaumdaten = nullptr;

    // ---- Room page: "Raumdaten erfassen" --------------------------------------------------------
    QGroupBox* GBRaumdaten = nullptr;
    QComboBox* CBRaumBez = nullptr;
    QComboBox* CBGeschoss = nullptr;
    QLineEdit* EdWNr = nullptr;
    QLineEdit* EdRNr = nullptr;
    QToolButton* BtnWNrH = nullptr;
    QToolButton* BtnWNrR = nullptr;
    QToolButton* BtnRNrH = nullptr;
    QToolButton* BtnRNrR = nullptr;
    QLineEdit* EdRaumTemp = nullptr;
    QLineEdit* EdAussenTemp = nullptr;
    QLineEdit* EdFlaeche = nullptr;
    QCheckBox* CBGrundFlMan = nullptr;
    QLineEdit* EdLuftWR = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* CBHeizLastMan = nullptr;
    QLineEdit* EdHeizLastMan = nullptr;
    QWidget* Panel11 = nullptr; // lies over EdHeizLastMan
    QLabel* LabHeizLastMan = nullptr;
    QLabel* LabHinwRHzL = nullptr;
    QTimer* Timer2 = nullptr; // name completion

    // ---- Room page: "Ergebnisse" ----------------------------------------------------------------
    QGroupBox* GBErgebnisse = nullptr;
    QLabel* LabTransVerl = nullptr;
    QWidget* PnlWBR = nullptr; // thermal-bridge line (DIN EN/TS 12831 only)
    QLabel* LabWBRT = nullptr;
    QLabel* LabWBRVerl = nullptr;
    QLabel* LabWBRE = nullptr;
    QLabel* LabWBRZu = nullptr;
    QLabel* LabTransVPlusWBR = nullptr;
    QLabel* LabLuefVerl = nullptr;
    QLabel* LabBerRHL = nullptr;
    QLabel* LabSpezRHL = nullptr;
    // Hint of a room with heating surfaces but no transmission loss yet (refresh step 5).
    QLabel* MemoTrans = nullptr;

    // ---- Tab "Luftverbund/Zuschläge" -----------------------------------------------------------
    QLineEdit* EdZPlus1 = nullptr;
    QLineEdit* EdZMinus1 = nullptr;
    QLineEdit* EdZMinus2 = nullptr;
    QLineEdit* EdZPlus1T = nullptr;
    QLineEdit* EdZMinus1T = nullptr;
    QLineEdit* EdZMinus2T = nullptr;
    QLabel* LabRHzLMitLVB = nullptr;
    QLabel* LabDeltaLVB = nullptr;
    QLabel* LabLVBInfo = nullptr;
    QPushButton* BitBtn25 = nullptr;
    QPlainTextEdit* MemoLVB = nullptr;

    void AufbauBaum();
    void AufbauRaumseite();
    void AufbauLuftverbund();
    void VerbindeRaumseite();
    void ZeigePanels(bool bRaum, bool bHeizkreis);
    void RaumBerechnen();
    // The result labels of the room page from m_erg (the manual load has its own label).
    void ZeigeRaumErgebnis();
    // The air network's balance of the circuit, shown in LabDeltaLVB and kept for its colour.
    void ZeigeDeltaLVB(double dDelta);
    // The fields of the two manual boxes editable or read-only, and the tabs a manual heat load
    // hides: by the refresh timer, and at once when a box is clicked.
    void ZeigeManuelleEingaben();
    // "Grundfläche" editable and white with the tick "Manuelle Eingabe", else read-only.
    void ZeigeGrundflaecheManuell();
    // A key that would change the read-only floor area: swallowed, said once (true).
    bool EdFlaecheTasteOhneHaken(const QKeyEvent* k);
    TGeladenerRaum AktuellerRaum() const;
    // The texts of these fields of the room page (temperatures, air change, floor area) go into
    // the model's record of the room they were loaded from, as a save puts them there; a number
    // its field refuses stays out.
    void FelderInsModell(std::initializer_list<const QLineEdit*> felder);
    // The two manual boxes (floor area, heat load) into the model's record of the loaded room, at
    // once when one is clicked: the services answer from the record.
    void HakenInsModell();
    // Stores the loaded room's computed figures with the volume and floor area of its record in
    // the model (which the page's fields reached when they were left), reading no field.
    void SpeichereRaumergebnis();
    TProjektPassParameter ProjektPassParameter() const;
    bool bRaumGeladen() const { return !m_geladen.sRaumID.isEmpty(); }
    // The air change's upper limit (the expert field "Max. Luftwechselrate").
    double LuftwechselMax() const;

    TGeladenerRaum m_geladen;
    // The room record's columns as the page would write them, and their texts ("Spalte=Wert").
    struct TRaumFeld;
    std::vector<TRaumFeld> RaumFelder() const;
    static QStringList Gezeigt(const std::vector<TRaumFeld>& felder);
    // What the page showed of the loaded room when it was loaded or visited, or stored last.
    std::optional<QStringList> m_raumGezeigt;
    void MerkeRaumGezeigt();
    TRaumErgebnis m_erg;
    std::optional<double> m_dDeltaLVB; // none before the first room was shown
    QString m_sGeschossFremd; // a stored storey that is no item of CBGeschoss
    QString m_sRegelName;     // the room name the name's temperature was last proposed for
    QString m_sAktualisiereText; // design text of PnlAktualisiereRaumdaten
    bool m_bFlaecheOhneHakenGesagt = false; // since the planner came into "Grundfläche"
};
