#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/rooms/HeizkreisDienst.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TPlanBild;

// The circuit page "Heizkreisdaten" (TabHK) and the plant-component page "Anlagenkomponenten"
// (TabAnlKomp), with the controls of the results page that show the stored circuit record: the
// editable copy of the current circuit's record of QOR_Volumen (RaumID and ID empty).
//
// How other subsystems meet it:
//   - HKDatenLaden / HKDatenSpeichern move the record between table and controls. This page
//     supplies them to the model (TEditorModell::SetzeHeizkreisEigner); the tree and the hydraulic
//     calculation call the model's HeizkreisLaden / HeizkreisSpeichern (the calculation saves
//     before it reads the circuit and loads after it wrote its results).
//   - A save writes only into the record the page loaded (GeladenerHeizkreis): after a failed
//     load, or before any, it writes nothing.
//   - The flow-temperature mode and the heating curve (VorlAuto / VorlManu, Steil / Paral) are
//     edited on the results page (THydraulik), which puts them into the model's circuit record;
//     this page saves them from that record.
//   - Other folders read, set and show the circuit's values through its service THeizkreisDienst
//     (kind, heat generator, flow temperature, calculated results, pump, remark, riser-pipe
//     fields); they touch none of the controls. Values the page only shows are read from the
//     loaded record (Heizkreis()).
class THeizkreisSeite : public TTeilsystem, public THeizkreisDienst {
public:
    explicit THeizkreisSeite(TEditorKontext& k);
    ~THeizkreisSeite() override;

    // ---- The record ---------------------------------------------------------------------------------
    void HKDatenLaden();
    // Writes the input controls into the loaded circuit's record: the whole input column, or for
    // a field left (TSpeichern::Aenderung) only when the inputs differ from what the pages
    // showed at the load or the last store.
    void HKDatenSpeichern(TSpeichern art = TSpeichern::Ganz);
    void HKAenderungSpeichern() { HKDatenSpeichern(TSpeichern::Aenderung); }
    // The two confirmation forms of one circuit exclude each other in the print set: ticking one
    // (by the planner or by loading a circuit) clears the other.
    void CB3Click();
    void CB4Click();
    static void FaerbeDruckLabel(QLabel* pLabel, const QString& sFlag, double dWertMbar);
    // The circuit record the controls hold (project and circuit key); empty before the first
    // successful load.
    struct TGeladenerHeizkreis {
        QString sPjID, sHKID;
        bool operator==(const TGeladenerHeizkreis&) const = default;
    };
    const TGeladenerHeizkreis& GeladenerHeizkreis() const { return m_geladen; }
    bool HeizkreisGeladen() const override;
    // The circuit record as last loaded, held by the model: the calculated values the page only
    // shows (R value, flow, required and chosen pump head, pressures of the special fittings) are
    // read from there, never from their labels. Before the first load the heads are 0, as the
    // labels show.
    const TQOR_VolumenZeile& Heizkreis() const { return frm.Modell().Heizkreis(); }
    // The current circuit's heat generator is a heat pump.
    bool IstWaermepumpe() const override;
    // The circuit's flow temperature (the model's circuit record) and longest branch
    // (EdLaengeMax, m) as numbers, read with TBib::Text2Zahl.
    double Vorlauf() const { return frm.Modell().Vorlauf(); }
    double LaengeMax() const override;
    // The circuit's maximum flow temperature (EdMaxTV), °C.
    double MaxVorlauf() const override;
    // The return temperature in whole degrees, shown on the results and plant pages
    // (LabRuecklauf, LabRuecklauf1, LabRuecklauf2) and kept as the number: none before a
    // calculation stored one and while the flow temperature is no result (shown "xx°C").
    void ZeigeRuecklauf(std::optional<double> dRuecklaufC);
    std::optional<double> Ruecklauf() const override { return m_dRuecklaufC; }
    // The pump fields as the calculation reads them, heads in mbar (a head entered in metres
    // counts 100 mbar per metre).
    TPumpenDaten PumpenDaten() const override;

    // ---- What other subsystems set, read and show here -----------------------------------------
    // The answers come from the circuit record in the model, never from the controls.
    // The circuit is an underfloor heating circuit (FBH), not a radiator circuit.
    bool IstFBH() const override;
    // The report is ticked in the print set the record holds (as the boxes show it).
    bool DruckMarkiert(int iBericht) const override;
    // The heat generator as one of the list's items; empty when the record holds none of them.
    QString Waermeerzeuger() const override;
    // The flow temperature as the circuit record holds it.
    QString VorlaufText() const { return frm.Modell().Heizkreis().sGewVorlaufTemp; }
    // A new flow temperature for the circuit (into the model); ZeigeVorlauf also shows it on the
    // plant page at once ("62 °C"), before the refresh tick shows it everywhere.
    void SetzeVorlauf(double dVorlaufC) { frm.Modell().SetzeVorlauf(dVorlaufC); }
    void ZeigeVorlauf(double dVorlaufC) override;
    // The results of a calculation of the circuit; its condensing result goes into the record
    // too (the calculation stores the same), which Brennwert answers from.
    void ZeigeBerechnet(const TKreisErgebnis& e) override;
    TBrennwertBetrieb Brennwert() const override;
    // The origin of the pump data: the pump table ("DB") or the planner ("MAN").
    bool PumpeAusKatalog() const;
    QString PumpenHersteller() const override;
    void UebernehmePumpe(const TPumpenWahl& p) override;
    // A stepless pump with this minimum head; the type text it is stored with.
    void SetzeStufenlosePumpe(const QString& sPMinMbar) override;
    void PumpenwahlLaeuft(bool bLaeuft) override;
    // The circuit's remark (on the hints page).
    QString Anmerkungen() const override;
    void SetzeAnmerkungen(const QString& sText) override;
    // A regulating device is ticked (differential-pressure regulator, overflow valve or riser
    // regulating valve): the special fittings then sit before or after it.
    bool ReglerGewaehlt() const;
    // Runs bearbeiten when the planner asks to edit the special fittings (BitBtn3, BitBtn4).
    void BeiSonderEBBearbeiten(const std::function<void()>& bearbeiten);
    // The special fittings before and after the regulator (MemoSonderEBVor / MemoSonderEBNach);
    // the memos are rewritten only when the lists changed.
    void ZeigeSonderEB(const TSonderEBListen& l);

    // ---- Handlers -----------------------------------------------------------------------------------
    void EdLaengeMaxExit();
    void EdMaxTVExit();
    void EdMaxTRExit();
    void CBWaermeerzChange();
    void CBPTypExit();
    void CBPTypChange();
    void CBPumpeEinhChange();
    void EdSt1Exit();
    void EdDDRPVerlExit();
    void CBDDRManExit();
    void CBStrangExit();
    void CBOhnePExit();
    void SpeedButton2Click();
    void BtnInfoRDClick();
    void SpeedButton6Click();
    void SpeedButton19Click();
    void RBFBHExit();
    // The planner chose the circuit's kind (RBHK or RBFBH clicked, also by the arrow keys).
    void KreisartGewaehlt(QRadioButton* pKnopf);
    // The three plant devices exclude each other (a box unticked from code runs its handler).
    void CBDDRClick();
    void CBUebStrClick();
    void CBStrRegClick();
    void CBDDRExit();
    // The plant page's controls whose work is another subsystem's (TAnlagenrechnungDienst): the
    // switch to manual pump data, the pump choice, the riser pipe's size and fields.
    void BtnModusClick();
    void BtnPumpenWerteClick();
    void CBRohrDimLStrChange();
    void CBRohrDimLStrExit();
    void EdInnenDLStrExit();
    void EdZuschlagLStrExit();
    void RBHKAnlAnExit();
    void RBPauschalDVExit();
    // The remark is saved when the planner leaves it.
    void MemoAnmerkungenExit();
    // The batch print of the ticked reports (TSchnelldruckDienst).
    void BtnAlleClick();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void Erstellen() override;
    void NachLaden() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;

private:
    // The current circuit's name heading the circuit, plant and results pages: the model's
    // selection, shown at once when it changes (a click, a rename in the tree).
    void ZeigeHKName();
    QLabel* LabHK = nullptr;
    QLabel* LabHK1 = nullptr;
    QLabel* LabHK2 = nullptr;

    // ---- Circuit page TabHK ----------------------------------------------------------------------
    QVBoxLayout* m_pDruckauswahl = nullptr; // the print-set boxes (the batch button joins them)
    QLabel* Label119 = nullptr;      // "Länge des längsten Stranges in  "
    QLineEdit* EdLaengeMax = nullptr;
    QToolButton* SpeedButton2 = nullptr; // the longest-branch info
    QCheckBox* CBStrang = nullptr;
    QGroupBox* GBArt = nullptr;
    QRadioButton* RBHK = nullptr;
    QRadioButton* RBFBH = nullptr;
    QComboBox* CBWaermeerz = nullptr;
    QLabel* Label58 = nullptr; // "Maximale Vorlauftemperatur"
    QLineEdit* EdMaxTV = nullptr;
    QLabel* Label62 = nullptr; // "Maximale Rücklauftemperatur"
    QLineEdit* EdMaxTR = nullptr;

    // ---- Plant-component page TabAnlKomp --------------------------------------------------------
    // Layers over the window's plant scheme ImageO (ImageR, ImageU, ImageS, the fittings, the pump,
    // the mixer and the further risers); ImageFBH and ImageStrang are the window's own.
    TPlanBild* PlanAnlage = nullptr;
    QGroupBox* GBRegler = nullptr;
    QCheckBox* CBDDR = nullptr;
    QCheckBox* CBDDRMan = nullptr;
    QLineEdit* EdDDRVon = nullptr;
    // Covers of the regulator's fields EdDDRVon, EdDDRPVerl and EdAnsprDr: the refresh narrows a
    // cover to uncover its field while the device is chosen.
    QWidget* Panel22 = nullptr;
    QWidget* Panel23 = nullptr;
    QWidget* Panel24 = nullptr;
    QLabel* Label77 = nullptr; // "Druckverlust des Reglers"
    QLineEdit* EdDDRPVerl = nullptr;
    QCheckBox* CBUebStr = nullptr;
    QLineEdit* EdAnsprDr = nullptr;
    QCheckBox* CBStrReg = nullptr;
    QCheckBox* CBOhneP = nullptr;
    // Special fittings before and after the regulator (filled by ZeigeSonderEBVorNach).
    QGroupBox* GBSEBVor = nullptr;
    QPlainTextEdit* MemoSonderEBVor = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QGroupBox* GBSEBNach = nullptr;
    QPlainTextEdit* MemoSonderEBNach = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QGroupBox* GBPumpenDaten = nullptr; // "Angaben des Pumpenherstellers"
    QComboBox* CBPTyp = nullptr;
    QLineEdit* EdPHerst = nullptr;
    QWidget* PnlA = nullptr; // stages of a stage pump
    QLineEdit* EdSt1 = nullptr;
    QLineEdit* EdSt2 = nullptr;
    QLineEdit* EdSt3 = nullptr;
    QLineEdit* EdSt4 = nullptr;
    QLineEdit* EdSt5 = nullptr;
    QWidget* PnlB = nullptr; // range of a stepless pump
    QLineEdit* EdPMin = nullptr;
    QLineEdit* EdPMax = nullptr;
    QComboBox* CBPumpeEinh = nullptr;
    QLabel* EdPHerkunft = nullptr; // origin of the pump data, "MAN" or "DB"
    QPushButton* BtnModus = nullptr;       // "Manuell erfassen"
    QPushButton* BtnPumpenWerte = nullptr; // "Pumpenkennwerte wählen*"
    QCheckBox* CB_Aktualisieren = nullptr;
    QLabel* LabHinwPumpe = nullptr;
    QGroupBox* GBLStr = nullptr; // "Druckverlust (Rohrleitungen)"
    QRadioButton* RBPauschalDV = nullptr;
    QRadioButton* RBHKAnlAn = nullptr;
    QWidget* PnlAA = nullptr; // pipe data of the plant connection
    QToolButton* BtnInfoRD = nullptr; // pipe sizes by flow
    QComboBox* CBRohrDimLStr = nullptr;
    QLineEdit* EdInnenDLStr = nullptr;
    QLineEdit* EdZuschlagLStr = nullptr;
    QLabel* LabRohrWidLStr = nullptr;
    QGroupBox* GBAKErgebnisse = nullptr; // calculated values of the plant
    QLabel* LabVolStrom = nullptr;
    QLabel* LabDiffDruck = nullptr;
    QLabel* LabDpSonderVor = nullptr;
    QLabel* LabDpSonderNach = nullptr;
    QLabel* LabDpPumpeErf = nullptr;
    QLabel* LabDpPumpeGew = nullptr;
    QLabel* LabDruckRohrnetz = nullptr;
    QLabel* LabDruckVentileM = nullptr;
    QLabel* LabDPNah1 = nullptr;
    QLabel* LabDPMittel1 = nullptr;
    QLabel* LabDPWeit1 = nullptr;
    QLabel* MemoWarnung = nullptr; // "Achtung:" / "dp>200 mbar"
    QLabel* LabVorlauf2 = nullptr;
    QLabel* LabRuecklauf2 = nullptr;
    QLabel* LabSpezialVeNMF = nullptr; // hidden

    // ---- Results page TabHKErg: what the circuit record shows there -----------------------------
    QGroupBox* GBBHKD = nullptr; // "Berechnete Heizkreisdaten"
    QLabel* LabAT = nullptr;
    QLabel* LabVorlauf = nullptr;
    QLabel* LabVorlauf1 = nullptr;
    QLabel* LabRuecklauf = nullptr;
    QLabel* LabRuecklauf1 = nullptr;
    QLabel* LabTempDiff = nullptr;
    QLabel* LabVLRLTemp = nullptr;
    QLabel* LabNTReady = nullptr;
    QWidget* PnlNTReady = nullptr; // "Niedertemperatur-Ready (NT-ready)" with LabNTReady
    QToolButton* SpeedButton19 = nullptr;
    QWidget* PnlDim = nullptr; // "Dimensionierung der Heizflächen:" with LabDim
    QToolButton* SpeedButton6 = nullptr;
    QLabel* LabOel = nullptr;
    QLabel* LabGas = nullptr;
    QLabel* LabPellets = nullptr;
    QLabel* LabBrennwertnutzung = nullptr; // "Ganzjährig Brennwertnutzung", the row's caption
    QLabel* LabDim = nullptr;
    QLabel* LabPumpe = nullptr;
    QLabel* LabRWert = nullptr;
    QLabel* LabVolumenstrom = nullptr;
    QLabel* LabLaengeMax1 = nullptr;
    QLabel* Label116 = nullptr; // "Differenzdruck an den Ventilen"
    QLabel* Label118 = nullptr; // "nah / mittel / weit "
    QLabel* LabDPNah = nullptr;
    QLabel* LabDPMittel = nullptr;
    QLabel* LabDPWeit = nullptr;
    QLabel* LabGFl = nullptr;
    QLabel* LabHzL = nullptr;
    QLabel* LabSHzL = nullptr;
    QPlainTextEdit* MemoAnmerkungen = nullptr; // on TabAnmerkung
    // Print set: the reports marked for the quick print.
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QCheckBox* CB3 = nullptr;
    QCheckBox* CB4 = nullptr;
    QCheckBox* CB5 = nullptr;
    QPushButton* BtnAlle = nullptr; // "Schnelldruck der markierten Berichte"

    std::array<QLineEdit*, 5> Stufen() const { return {EdSt1, EdSt2, EdSt3, EdSt4, EdSt5}; }
    std::array<QCheckBox*, 5> Druckset() const { return {CB1, CB2, CB3, CB4, CB5}; }
    void AufbauHeizkreisSeite();
    void AufbauAnlagenSeite();
    void AufbauErgebnisFelder();
    // The pump-choice controls and the batch print's button, built when every subsystem exists.
    void AufbauPumpenwahl();
    void AufbauSchnelldruck();
    void Verbinden();
    void ZeigePumpenArt(int iArt);
    // A value the page changed in code goes into the model's record of the loaded circuit at
    // once, before it is stored: the services answer from there.
    void AendereModell(const std::function<void(TQOR_VolumenZeile&)>& aendere);
    void SetzeWaermeerzeuger(const QString& sWaermeErz);
    QString WaermeerzeugerText() const;
    // The condensing operations possible (LabOel, LabGas, LabPellets); the row's caption only
    // beside one of them, so that it never reads as a claim that none supports.
    void ZeigeBrennwert(const TBrennwertBetrieb& b);
    void TimerRegler();
    void TimerAnlage(TTimerTick& t);
    void TimerBilder(TTimerTick& t);
    void TimerKreisart();
    void TimerPumpe();
    void TimerPumpenDaten();
    void ZeigeRohrUndDeckel();
    // The pump choice of a riser: "Heizstrang besitzt keine eigene Pumpe" only for a riser.
    void ZeigeOhnePumpe();
    // The groups and marks the loaded circuit calls for (the refresh tick's steps of these pages
    // that follow from its inputs alone), shown with the circuit rather than up to a second later.
    void ZeigeGruppenDesKreises();
    // A layer of the plant scheme by name.
    void Zeige(const char* sName, bool bSichtbar) const;
    void KlickWeg(QCheckBox* cb, void (THeizkreisSeite::*handler)());

    // The flow labels (LabVorlauf, LabVorlauf1, LabVorlauf2): the record's flow temperature, "xx°C"
    // while the record is marked VorlaufUngueltig (the refresh tick too), until a new flow
    // temperature is set or a run stores one that serves the rooms.
    void ZeigeVorlaufTexte();
    // The marked record's values: "xx" for flow, return, spread, flow rate, heads and pressures, no
    // condensing operation, no low-temperature mark (after the loaded values, over them).
    void ZeigeVorlaufUngueltig();

    // The circuit record as the input controls and the model's record would write it: the
    // record, its columns, the number columns converted when it is written, and the inputs as
    // text column by column ("Spalte=Wert").
    struct TKreisEingaben;
    TKreisEingaben KreisEingaben() const;

    TGeladenerHeizkreis m_geladen;
    // The inputs as the pages showed them when the circuit was loaded or last stored (none
    // before a load): leaving a field stores only when they changed since.
    std::optional<QStringList> m_kreisGezeigt;
    std::optional<double> m_dRuecklaufC;
    TSonderEBListen m_sonderEB;
    // A stored heat generator that is none of the list's items: kept and saved back unchanged.
    QString m_sWaermeErzFremd;
    // The remark as the memo showed it after loading (a longer stored one than it takes, as an
    // older version's archive brings, only in part): while it holds that, a save leaves the stored
    // remark as it is.
    QString m_sAnmerkungGezeigt;
};
