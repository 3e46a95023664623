#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/hydraulics/Ergebnisbewertung.h"
#include "editor/hydraulics/Ergebnishinweise.h"
#include "editor/hydraulics/Anlagenkomponenten.h"
#include "editor/hydraulics/THydraulikRechnung.h"
#include "editor/hydraulics/Zentralpumpe.h"
#include "editor/rooms/HeizkreisDienst.h"

#include <QHash>
#include <QImage>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QObject;
class QPlainTextEdit;
class QProgressBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace platform {
class Grid;
}
class QChartView;

// Hydraulic calculation and results: the results page, the optimisation inputs, the system scheme
// with the distribution pipe; the pump choice and the pipe sizes the plant-components page asks for.
class THydraulik : public TTeilsystem, public TAnlagenrechnungDienst {
public:
    explicit THydraulik(TEditorKontext& k);

    // ---- What the calculation runs leave and share --------------------------------------------
    // The last run's hints (rooms, warnings, plant), circuits to exchange, the rooms
    // visited and the pressure log; the flow-temperature search is running (and iterating).
    QStringList slHinweiseRaum, slHinweiseWarnung, slHinweiseAnlage;
    // The warnings of the last run naming the rooms whose radiators cannot give their share at its
    // flow temperature: what the hints of a flow temperature that is no result keep of it.
    QStringList slHinweiseUnterversorgt;
    QStringList slAnzHKTausch, slRaumIDs;
    QStringList slLogDruck;
    bool bVorlaufErmittlung = false;
    bool bVorlaufIteration = false;

    TZPAbgleich ZPAbgleich;                     // the last balancing
    void BtnZentrPumpeClick();
    void LoescheGrdZPWerte();
    void SetzeGrdZPFarbenZurueck();
    void HKErgebnisseLaden();
    QString MischerVorhanden(const QString& sHKID);
    void BtnBerechnenZPClick();
    // Writes the central values of the last completed balancing; false when nothing was written.
    bool ZentralDatenSpeichern();
    void CBRohrDimZulChange();
    void BtnDruckeUebersichtClick();
    void BtnUebersicht2ClpBClick();
    // "Stranguebersicht.bmp" in the user's data folder.
    static QString UebersichtDatei();

    void SpeedButton7Click();

    // The last calculation of the selected circuit (grid, evaluation and diagrams read it).
    THydraulikErgebnis Ergebnis;

    // Sender given: the button (the circuit is saved and orphan rows removed first).
    void BtnErgebnisseClick(QObject* Sender);
    // The circuit's fields saved and the circuit recalculated, as one press (a step of the flow
    // temperature or the minimum head, a pump taken over).
    void SpeichereUndRechne();
    void BtnErgUpdateClick();
    void EdSteilExit();
    void EdParalExit();
    void RBManuExit();
    void RBAutoExit();
    // The circuit record's values these pages show and edit (VentilAutori, PMinVorgabe, VorlAuto,
    // VorlManu, Steil, Paral): shown whenever the model's circuit record changes.
    void ZeigeKreisWerte();
    // Every save of the circuit from these pages: the results page's fields into the record, then
    // the record's owner saves the circuit (a field left: only a change).
    void HeizkreisFelderSpeichern(TSpeichern art = TSpeichern::Ganz);
    // An edit of the current circuit's record (no circuit loaded: nothing to edit).
    void AendereKreis(const std::function<void(TQOR_VolumenZeile&)>& aendere);

    void InitGrdAnm();
    void InitGrdZP();
    void RBNeubauExit();
    void EdMaxLWRExit();

    // The desired flow temperature (setting "WunschVL"): kept as a value, shown in LabWVL.
    void SetzeWunschVL(const QString& sWert);
    // The current circuit's valve authority and smallest differential pressure (its record's
    // VentilAutori and PMinVorgabe, as text): shown in LabVAUnEinh and LabPMin, a new value goes
    // into the circuit record.
    void SetzeVentilautoritaet(const QString& sWert);
    const QString& Ventilautoritaet() const { return sVentilAutori; }
    void SetzePMinVorgabe(const QString& sWert);
    const QString& PMinVorgabe() const { return sPMinVorgabe; }
    // Floor area of the circuit's stored result (m²), shown in LabFlaecheGes (as m_sFlaecheGes).
    double dFlaecheGesM2 = 0;
    QString m_sFlaecheGes;
    // The expert field "Verteiler KV offen" as typed (the calculation checks it): the value the
    // circuit is calculated with, kept when the field changes.
    QString m_sKVVerteiler = QStringLiteral("2,5");
    // The settings the hydraulics keeps in Qor_P.ini, each written alone.
    void SpeichereWunschVL();
    void SpeichereMaxLWR();

    // The lights as the last evaluation (or the flow-temperature search) set them.
    TAmpeln Ampeln;
    void SetzeAmpeln(const TAmpeln& ampeln);
    void InitGrdErg();
    // A press's evaluation: the grid filled from the circuit's stored rows and evaluated (x: the
    // circuit's sizing spread), its hints added to the run's lists, its circuit results kept for
    // SpeichereHinweise. False when the rows could not be read (the box was shown, nothing evaluated).
    bool SchreibeErg2Grid(double x);
    bool SchreibeErg2GridFBH(double x);
    void BtnErg2ExcelClick();
    // The counts of slAnzHKTausch into the chart table and the chart (a press); drawn alone when a
    // stored evaluation is shown.
    void GrafikAnzHKTausch();
    void ZeichneAnzHKTausch(const std::vector<TDiagrammWert>& werte);
    // The end of a press's evaluation, inside the press's transaction: the memo's text (HinweisText
    // of the run's lists; of a flow temperature that is no result only HinweiseUngueltigerLauf)
    // stored with the circuit results of the evaluation, Hinweise "ja" or "nein" by it. Nothing
    // when no evaluation awaits storing.
    void SpeichereHinweise();
    // The hints and the evaluation as stored (ZeigeBewertung); writes nothing.
    void ZeigeHinweise();
    // MemoHinweis shows the current circuit's stored hints (GespeicherteHinweise), none for the
    // project.
    void ZeigeKreisHinweise();
    // The current circuit's evaluation as stored, the one both a press and any opening show:
    // lights, ticks, heated area, hints, grid, and the circuit page's sizing and condensing. Built
    // from the stored rows and record; computes no result and writes nothing. bBeimZeigen: what
    // the stored rows give (grid, lights, ticks) is evaluated once the results page is shown.
    void ZeigeGespeicherteErgebnisse(bool bBeimZeigen = false);
    void SchreibeErgebnisseAmHeizkreisStep3(const QString& sHKID, const TErgebnisseStep3& s,
                                            const QString& sHinweisText);
    // Writes the columns setze fills into the current project's record of circuit sHKID, in a
    // transaction of its own (sRoutine names it in the error box); none or several records: nothing.
    // True when written.
    bool SchreibeKreisSpalten(const QString& sHKID, const QString& sRoutine,
                              const std::function<void(TQOR_VolumenZeile&)>& setze, const QStringList& spalten);
    // The procedure-A value of the last full calculation or building-year change (W/m²): what the
    // chart of specific heat loads draws as its comparison line.
    double dSpezRHzLastA = 0;

    void BtnVorlHochClick(QObject* Sender);
    void BtnVorlRunterClick(QObject* Sender);
    void VorlaufSenken(int n);
    void BtnVorlErmClick();
    // A search that ends without a flow temperature marks the circuit record (VorlaufUngueltig,
    // and neither condensing operation nor low-temperature fitness) and stores its hints, inside
    // the search's transaction.
    void SpeichereVorlaufUngueltig(const QString& sHinweisText);
    bool AlleAmpelnGruen() const;
    // The stored result holds: every light green (an underfloor circuit, whose lights are not
    // shown: at 49 °C or below), the flow temperature within the circuit's maximum and a result
    // (stored, not marked VorlaufUngueltig). Only then do the green marks ImOK and ImVorlOK show.
    bool ErgebnisHaelt() const;
    // The marks of the stored result: ImOK when it holds, ImVorlOK too when the flow temperature is
    // one found (an underfloor circuit's run, a radiator circuit's automatic mode).
    void ZeigeHaken();
    void BtnWVLHochClick();
    void BtnWVLRunterClick();
    // The radiator input checks with their boxes, as the calculation runs them.
    bool ErfassungHKVentileOk();
    void BtnTauschClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    double ErmittleSpezRHzLast_VerfahrenA(const QString& sBaujahr, double dFlaecheM2);
    void BtnBaujahrAktClick();
    void GrafikSpezRHL(double dSpezRHzLastA);
    void ImageAnmClick();
    void BitBtn5Click();
    void BitBtn16Click();
    void BitBtn14Click();
    void BitBtn11Click();
    void BitBtn17Click();
    void BitBtn13Click();
    void GrdAnmDblClick();
    void MemoVorlageExit();
    void BitBtn18Click();
    void BitBtn29Click();
    void LadeAnmerkungen(const QString& sTyp);
    void ErgaenzeStandardVorlage(const QString& sText, const QString& sID);
    bool SpeichereVorlagen();
    bool LoescheVorlageAnmerkung(const QString& sID);
    bool SpeichereAnmerkungAlsVorlage(const QString& sText);

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void EinstellungenGelesen() override;
    void ProjektGelesen(const TQOR_DatenZeile& projekt) override;
    void NachLaden() override;
    void Taste(int iTaste) override;
    // The results page's share: its circuit fields on selection; the refresh tick's steps 0
    // (finished progress bar) and 7 (the results button with a manual flow temperature).
    void AuswahlProjekt() override;
    void AuswahlHeizkreis() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    void ProjektSammeln(TQOR_DatenZeile& projekt) const override;

    void CBZuschlagChange();
    void BtnPMinHochClick();
    void BtnPMinRunterClick();
    void PageControl1Exit();
    // ---- What the plant-components page asks (TAnlagenrechnungDienst) ----
    void WaehlePumpe(bool bAktualisieren) override;
    std::optional<QString> InnenDurchmesser(const QString& sDimension) override;
    // The calculation's pump choice: runs the automatic choice at the given point and returns the
    // pump fields as it left them.
    TPumpenDaten AutomatischePumpenwahl(double dVolStromM3h, double dFoerderhoeheM);
    // The plant page holds the circuit being calculated (its pump fields can be taken over).
    bool PumpenwahlUeberSeite() const;

    // The circuit results' pages the diagrams fill (specific heat load, oversizing); the hydraulics
    // add their own lines under the charts.
    QWidget* SeiteSpezHL() const { return TabSpezHL; }
    QWidget* SeiteUeberD() const { return TabUeberD; }

private:
    // The pages of the circuit's results (in the window's results page control PCErg).
    QWidget* TabErgebnisse = nullptr;
    QWidget* TabSpezHL = nullptr;
    QWidget* TabUeberD = nullptr;
    QWidget* TabAnzHK = nullptr;
    // Its pages beside the shared remarks page (page control PageControl3): the hints first, the
    // optimisation and the heating curve as set after it.
    QWidget* TabHinweis = nullptr;
    QWidget* TabOpt = nullptr;
    QWidget* TabRegler = nullptr;

    // System scheme (TabZentP).
    platform::Grid* GrdZP = nullptr;
    QGroupBox* GBVerteilleitung = nullptr;
    QLineEdit* EdLaengeZul = nullptr;
    QComboBox* CBRohrDimZul = nullptr;
    QLineEdit* EdInnenDZul = nullptr;
    QLineEdit* EdZuschlag = nullptr;
    QLabel* LabRohrWid = nullptr;
    QLabel* LabDruckVZul = nullptr;
    QWidget* PnlZentralwerte = nullptr; // central values, not shown
    QLabel* LabVLMax = nullptr;
    QLabel* LabRLTemp = nullptr;
    QLabel* LabAnlVStr = nullptr;
    QLabel* LabDiffDruckZP = nullptr;

    // ---- System scheme and central-pump balancing (THydraulik_Schema.cpp) ----
    QWidget* PnlKeineZP = nullptr;              // "Keine Stränge vorhanden..." over the page
    QLabel* LabZPVorlaufUngueltig = nullptr;    // names the branches whose run is no result
    QWidget* PnlBerechnung = nullptr;           // shown while the balancing runs
    QLabel* ImOKZP = nullptr;                   // balancing completed
    QToolButton* BtnBerechnenZP = nullptr;      // "Volumenstrom neu berechnen"
    QToolButton* BtnDruckeUebersicht = nullptr; // "Übersicht als Bitmap speichern."
    QToolButton* BtnUebersicht2ClpB = nullptr;  // "Bitmap in die Zwischenablage kopieren."
    QPushButton* BtnZentrPumpe = nullptr;       // hidden "Go"
    // Results page.
    QWidget* Panel35 = nullptr;
    QRadioButton* RBNeubau = nullptr;
    QRadioButton* RBSanierung = nullptr;
    QLabel* LabRErf = nullptr;
    QLabel* LabAWertErf = nullptr;
    QLabel* LabMStrVErfuellt = nullptr;
    QLabel* LabBaujahr = nullptr;
    QWidget* PanelFBH1 = nullptr; // underfloor marker of the results page
    QToolButton* SpeedButton7 = nullptr; // the sizing hint on the oversizing page
    QLabel* ImageAnm = nullptr;   // opens the remark templates
    QPushButton* BitBtn18 = nullptr;
    // Expert inputs, hidden until the key F3.
    QLabel* LabZuschlag = nullptr;
    QComboBox* CBZuschlag = nullptr;
    QLabel* LabKVVerteiler = nullptr;
    QLineEdit* EdKVVerteiler = nullptr;
    QLabel* LabMaxLWR = nullptr;
    QLineEdit* EdMaxLWR = nullptr;
    QLabel* LabUebPMin = nullptr;
    QLabel* LabPMin = nullptr;
    QToolButton* BtnPMinHoch = nullptr;
    QToolButton* BtnPMinRunter = nullptr;
    QLabel* LabUebWVL = nullptr;
    QLabel* LabWVL = nullptr;
    QToolButton* BtnWVLHoch = nullptr;
    QToolButton* BtnWVLRunter = nullptr;
    QLabel* LabVAUnEinh = nullptr;
    QLabel* LabVAEinh = nullptr;
    QLabel* Label113 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* LabVorgabeSpreizung = nullptr;

    // ---- Circuit calculation (THydraulik_Ergebnisse.cpp) ----
    // Results page, group "Heizkreis-Parameter".
    QGroupBox* GBHKParameter = nullptr;
    QPushButton* BtnErgebnisse = nullptr;
    QProgressBar* PB1 = nullptr;
    QLabel* ImOK = nullptr;
    QLabel* LabVorlaufUngueltig = nullptr;
    QRadioButton* RBAuto = nullptr;
    QRadioButton* RBManu = nullptr;
    QLabel* LabFlaecheGes = nullptr;
    QPlainTextEdit* MemoHinweis = nullptr; // "Wichtige Hinweise"
    // "Eingestellte Heizkurve:" (TabRegler).
    QLabel* LabSteil = nullptr;
    QLineEdit* EdSteil = nullptr;
    QLabel* LabParal = nullptr;
    QLineEdit* EdParal = nullptr;
    // Plant components page.
    QPushButton* BtnErgUpdate = nullptr;

    // ---- Results grid, lights and hints (THydraulik_Ergebnisgrid.cpp) ----
    platform::Grid* GrdErg = nullptr; // on TabErgebnisse, a view of the last calculation
    QPushButton* BtnErg2Excel = nullptr;
    QWidget* PnlUrteil = nullptr; // the four lights with their labels
    QLabel* AmpelA = nullptr;
    QLabel* AmpelM = nullptr;
    QLabel* AmpelR = nullptr;
    QLabel* AmpelVL = nullptr;
    QLabel* LabAmpelVL = nullptr;
    QLabel* LabMStr15 = nullptr;    // total M'15 of the last evaluation (not shown)
    QLabel* LabZeilenHinweis = nullptr; // the current result row's hint, whole (its cell cuts it)
    QChartView* DBChart6 = nullptr; // on TabAnzHK
    QPushButton* BitBtn27 = nullptr;
    QPushButton* BitBtn28 = nullptr;
    QPushButton* BitBtn29 = nullptr;

    // ---- Flow temperature, optimisation, remarks, procedure A ----
    // (THydraulik_Vorlauf.cpp, THydraulik_Optimierung.cpp, THydraulik_Anmerkungen.cpp)
    QToolButton* BtnVorlHoch = nullptr;
    QToolButton* BtnVorlRunter = nullptr;
    QPushButton* BtnVorlErm = nullptr;
    QLabel* ImVorlOK = nullptr;
    QLabel* Label131 = nullptr;
    QComboBox* CBVHerst1 = nullptr;
    QComboBox* CBVTyp1 = nullptr;
    QPushButton* BtnTausch = nullptr;
    QPushButton* BtnBaujahrAkt = nullptr; // hidden
    QWidget* PnlAnm = nullptr;
    platform::Grid* GrdAnm = nullptr;
    QPlainTextEdit* MemoVorlage = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn16 = nullptr;
    QPushButton* BitBtn14 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn17 = nullptr;
    QPushButton* BitBtn13 = nullptr;
    QRadioButton* RBUe = nullptr;
    QRadioButton* RBAn = nullptr;

    friend class TFensterStrangRechner;
    void AufbauSeiten();
    void AufbauErgebnisse();
    void AufbauErgebnisgrid();
    // The hint of the result row the planner selected, whole, under the grid.
    void ZeigeZeilenHinweis();
    // What the evaluation of the stored rows gives beside the grid and the lights it shows.
    struct TKreisBewertung {
        THinweisErgebnis h;
        bool bAnzHKTausch = false; // the chart of radiators to replace belongs to it
    };
    // Fills the grid from the circuit's stored rows and its rooms' air-network lines, evaluated with
    // its stored record: colours, lights, summary rows; the evaluation's hints are added to
    // hinweise. None when the rows could not be read (the box shown).
    std::optional<TKreisBewertung> SchreibeErgebnisGrid(double x, bool bFBH, THinweisListen& hinweise);
    // The press's evaluation of SchreibeErg2Grid, kept for SpeichereHinweise.
    bool BewerteDruck(double x, bool bFBH);
    // The last evaluation found every row complete (no room hint of a missing input).
    bool m_bErgVollstaendig = false;
    // What a stored evaluation shows beside grid and lights: heated area, hints, the circuit page's
    // sizing and condensing operation.
    void ZeigeBewertung();
    void ZeigeFlaeche();
    // The ticks, and the grid of a result that is one (the page control and export with it when
    // every row is complete).
    void ZeigeHakenUndGrid();
    // The stored rows of the circuit shown evaluated into grid, lights and ticks, when still due.
    void BewerteGespeichert();
    bool m_bBewertungOffen = false;
    // The circuit kind whose header texts and widths the grid shows (none: to be applied).
    std::optional<bool> m_bErgKopfFBH;
    // The header texts and widths of the circuit kind (the refresh applies them when it changed).
    void ErgKopfVariante(bool bFBH);
    void VerbergeLaufergebnisse();
    void VerbergeErgebnisgrid();
    void OrdneErgebnisseiteAn();
    void AufbauDruckknoepfe();
    void TimerErgebnisgrid(int iSchritt);
    // One press of the results: the save before it (the button's or a step's; none when empty),
    // the calculation's results, the circuit record's evaluation and the chart rows are one
    // transaction. The first database error (its routine's two boxes) ends the press and undoes all
    // of it: no finished mark, the grid hidden, the model and the pages back at the stored circuit.
    // A step (no sender, a save) whose calculation stores nothing (its box shown) is undone alike.
    void Druck(bool bMitSender, const std::function<void()>& speichern);
    // The calculation and its display inside a press; true when the results were calculated and
    // shown, false when the inputs stopped the run (its box shown) or fehlerfrei() turned false.
    // bNeuGeladen: the circuit's pages were reloaded with the press's results.
    bool RechneUndZeige(bool bMitSender, const std::function<bool()>& fehlerfrei, bool& bNeuGeladen);
    // The marks of a press whose results are stored: the ticks, the grid, the full progress bar.
    void ZeigeDruckFertig();
    // A press inside a larger transaction whose results await its commit (KreisSchluessel of its
    // circuit; empty: none).
    QString m_sFertigOffen;
    // Circuit results of the last evaluation, written with the memo (SpeichereHinweise).
    std::optional<TErgebnisseStep3> m_step3;
    QString KreisSchluessel() const;
    int m_iErgZeilen = 0; // result rows of the grid, above its summary rows
    void AufbauAnlage();
    // bKnopf: the plant page's button (the circuit recalculated first when bAktualisieren, the
    // dialog shown); otherwise the calculation's automatic choice at dPumpeVolStromErf /
    // dPumpeFoerderhoeheErf.
    void Pumpenwahl(bool bKnopf, bool bAktualisieren);
    void PMinSchrittKlick(QToolButton* pKnopf, bool bHoch);
    std::vector<TDimensionZeile> m_dimensionen; // pipe dimension table, read once
    void AufbauVorlauf();
    void AufbauOptimierung();
    void AufbauAnmerkungen();
    // Sets EdVorlauf, saves the circuit and recalculates it with pButton disabled.
    void RechneMitVorlauf(double dVorlaufC, QWidget* pButton);
    void AufbauSchema();
    void ZeigeStraenge(const std::vector<TStrangDaten>& straenge);
    // The line naming the branches the scheme shows whose run is no result (ZPVorlaufUngueltigText);
    // empty while every branch has one.
    QString m_sStrangUngueltig;
    // The central values as the page shows them: stored with the project or of the last completed
    // balancing (none before the project row was read), and the pipe gradient above 150 Pa/m.
    std::optional<TZentralDaten> m_anlagenwerte;
    bool m_bRohrWidRot = false;
    // Shows them in the plant column, the group "Verteilleitung" and the central labels; "xx"
    // while a branch has no result (they would size the pump for values that are no design).
    void ZeigeAnlagenwerte();
    // The scheme as one picture (saved, copied): the grid, under the line naming branches whose
    // run is no result.
    QImage UebersichtBild() const;
    QImage ZPBild(TZPBild bild);
    QHash<int, QImage> m_zpBilder;
    bool m_bAbgleichLaeuft = false;
    // The end of the balancing's transaction: committed, the current circuit's marks of a press
    // that waited for it; rolled back, the circuit, its hints and the scheme as stored.
    void AbgleichBeenden(bool bGespeichert);
    // Nothing of the last press is stored (rolled back): the current circuit loaded again and shown
    // as selecting it shows it, without the press's marks.
    void ZeigeKreisWieGespeichert();
    // Nothing of the last press is stored: its result, its evaluation and its progress go.
    void VerwirfDruck();

    QString sWunschVL = QStringLiteral("0");
    QString sVentilAutori = QStringLiteral("0,5");
    QString sPMinVorgabe = QStringLiteral("100");
    // The pump's required flow (m³/h) and head (m) of the circuit's last calculation.
    double m_dPumpeVolStromErf = 0;
    double m_dPumpeFoerderhoeheErf = 0;
};
