#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/heatcurve/Heizkurve.h"
#include "editor/heatcurve/HeizkurveDienst.h"
#include "editor/heatcurve/HeizkurvenDaten.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct THeizkurvenDiagramm;
struct THeizkurvenWerte;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace platform {
class Chart;
}

// The heating-curve page ("Heizkurve" on the project page): for one heat generator and the
// circuits it supplies, the controller setting (slope, parallel shift, heating limit, minimum flow
// temperature) with the curve chart, the heat-pump coverage group, and the diagram of the least
// favourable room's heat load beside the output of its heating surfaces. Each circuit's settings
// are stored in its circuit record.
//
// The page's settings live in one record (Seite()); the labels show it, the step buttons change
// it, the calculations read it. The calculations themselves are the widget-free functions of
// Heizkurve.h, Waermeerzeuger.h, Waermepumpe.h and Leistungsverhaeltnis.h; the tables are read and
// written through HeizkurvenDaten.h.
class THeizkurve : public TTeilsystem, public THeizkurveDienst {
public:
    explicit THeizkurve(TEditorKontext& k);
    ~THeizkurve() override;

    // The settings the page shows.
    const THeizkurvenSeite& Seite() const { return m_seite; }
    // "#" and the HKID of each circuit the chosen heat generator supplies (the last computation).
    const QString& HKIDsWaermeErz() const { return sHKIDsWaermeErz; }

    // ---- Handlers -------------------------------------------------------------------------------
    void TabHeizkurveShow();
    // The recompute; bVonSteuerelement: the button sent it, so the slope is searched again.
    void BtnHeizkurveVClick(bool bVonSteuerelement);
    void CBWaermeerzHKChange();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void BtnHGrenzHochClick();
    void BtnHGrenzRunterClick();
    void BtnVLMinHochClick();
    void BtnVLMinRunterClick();
    void EdNLWPExit();
    void CBWQuelleChange();
    void RBAlternativClick();
    void RBAlternativExit();
    void BtnInfoHKClick();
    // The report of the chosen generator and circuit through the report road.
    void BtnDruckHzKurve1Click();
    // The heat-load estimate from the annual consumption, modally (menu entry Heizlastrechner1).
    void Heizlastrechner1Click();
    // The close button of an information panel hides it.
    void SpeedButton14Click(QFrame* pPanel);

    // ---- Routines -------------------------------------------------------------------------------
    void LadeListBoxWErzHK();
    void AusHKDatenLaden(const QString& sEintrag);
    // The page's settings into the entry's circuit record; for a field left or a choice made
    // (TSpeichern::Aenderung) only when they differ from what the page showed for the entry
    // or stored last.
    void ZuHKDatenSpeichern(const QString& sEintrag, TSpeichern art = TSpeichern::Ganz);
    void BerechneHeizkurve();
    void BerechneWPAnteil();
    // 0: the panel of the checked operating mode (heat pumps only); 1: the controller curves;
    // 2: none; any other mode changes nothing.
    void ZeigeInfoPanel(int iModus);
    void BerechneRaumHzLastKurve();
    void BerechneHKLeistungKurve();

    // ---- Hooks of the editor window (TTeilsystem) ---------------------------------------------------
    void Erstellen() override;

    // ---- Service ----------------------------------------------------------------------------------
    QString ErmittleHKID(const QString& sHKName) const override;
    double ErmittleHzLast4ProjektbzwHK(const QString& sListe) override;

private:
    QString sHKIDsWaermeErz;

    // The chosen generator entry ("generator; circuit>>>kind"), the key behind the shown text.
    QString Eintrag() const;
    // The curve chart's flow-temperature axis from 20 °C up to dObenC, a line every 5 K.
    void ZeigeVorlaufachse(double dObenC);

    // ---- Controls of the page (design names) ---------------------------------------------------------
    QComboBox* CBWaermeerzHK = nullptr; // shows ErzeugerAnzeige, holds "generator; circuit>>>kind"
    QComboBox* CBHersteller = nullptr;  // controller make
    QLabel* LabAT1 = nullptr;           // design outside temperature
    QLabel* LabVLMax2Temp = nullptr;    // highest flow temperature of the generator's circuits
    // Shown when a circuit of the entry has no valid flow temperature, naming it (its maximum "xx").
    QLabel* LabVLUngueltig = nullptr;
    QLabel* LabRHzLastUngR = nullptr;   // least favourable room: heat load, W
    QLabel* LabLeistHKUngR = nullptr;   // … and its installed output, W
    QLabel* LabReglerVaillant = nullptr; // slope
    QLabel* LabRSollTemp = nullptr;      // parallel shift
    QLabel* LabHGrenzTemp = nullptr;     // heating limit
    QLabel* LabVLMinTemp = nullptr;      // minimum flow temperature
    QToolButton* SpeedButton8 = nullptr;  // slope +0.05
    QToolButton* SpeedButton9 = nullptr;  // slope −0.05
    QToolButton* SpeedButton10 = nullptr; // shift +0.1
    QToolButton* SpeedButton11 = nullptr; // shift −0.1
    QToolButton* BtnHGrenzHoch = nullptr;
    QToolButton* BtnHGrenzRunter = nullptr;
    QToolButton* BtnVLMinHoch = nullptr;
    QToolButton* BtnVLMinRunter = nullptr;
    QPushButton* BtnHeizkurveV = nullptr;    // recompute
    QPushButton* BtnDruckHzKurve1 = nullptr; // report (joins with the reports)
    QPushButton* BtnInfoHK = nullptr;        // controller curves panel
    QGroupBox* GroupBox12 = nullptr;         // "Reserve", hidden
    QLabel* LabSpreizung = nullptr;
    QLabel* LabUngRaum = nullptr;
    QToolButton* SpeedButton12 = nullptr; // spread +1
    QToolButton* SpeedButton13 = nullptr; // spread −1
    platform::Chart* DBChart3 = nullptr;  // heating curve, series Nr 1-5
    platform::Chart* DBChart5 = nullptr;  // ratio: LineSeries1 (Nr 11), Series7 (Nr 12)

    // Heat-pump group.
    QGroupBox* GBBiVaPu = nullptr;
    QLabel* LabGHzL = nullptr;
    QLineEdit* EdZuschlag1 = nullptr;
    QLineEdit* EdZuschlag2 = nullptr;
    QLineEdit* EdNLWP = nullptr;
    QComboBox* CBWQuelle = nullptr;
    QRadioButton* RBMonovalent = nullptr;
    QRadioButton* RBParallel = nullptr;
    QRadioButton* RBAlternativ = nullptr;
    QRadioButton* RBTeilParallel = nullptr;
    QLabel* LabDA = nullptr;
    QLabel* LabHinweisDA = nullptr;
    // Information panels, each with a button that closes it.
    QFrame* PnlHK1 = nullptr;
    QFrame* PnlMonovalent = nullptr;
    QFrame* PnlAlternativ = nullptr;
    QFrame* PnlParallel = nullptr;
    QFrame* PnlTeilParallel = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QToolButton* SpeedButton15 = nullptr;
    QToolButton* SpeedButton16 = nullptr;
    QToolButton* SpeedButton17 = nullptr;
    QToolButton* SpeedButton18 = nullptr;

    void AufbauSeite();
    QWidget* AufbauObjektdaten(QWidget* pEltern);
    QWidget* AufbauRegler(QWidget* pEltern);
    QWidget* AufbauWaermepumpe(QWidget* pEltern);
    QWidget* AufbauDiagramme(QWidget* pEltern);
    QWidget* AufbauInfoPanels(QWidget* pEltern);
    void Verbinde();
    void VerbindeHeizlastrechner();

    // Labels from the page record.
    void ZeigeSeite();
    // The page with a circuit's stored settings (sEintrag: the entry they belong to).
    void ZeigeKreis(const QString& sEintrag, const THeizkurvenKreis& k);
    void Schritt(THeizkurvenSchritt eSchritt);
    TWPBetrieb Betriebsweise() const;
    QString BetriebswortGewaehlt() const; // empty when no mode button is checked
    // What the report prints of the page: its values and its curve chart.
    THeizkurvenWerte BerichtsWerte() const;
    THeizkurvenDiagramm BerichtsDiagramm() const;
    // The project's circuit records; empty after a database error, which is shown with sFehler.
    QList<TQOR_VolumenZeile> KreisSaetze(const QString& sFehler);
    // The least favourable room of the generator's circuits and the heating-surface rows it came
    // from; nullopt after a database error.
    std::optional<std::pair<TUngRaum, std::vector<THeizflaechenZeile>>> UngRaum();
    std::optional<std::vector<THeizflaechenZeile>> LeseHeizflaechenEinmal();

    QString PjID() const;

    THeizkurvenSeite m_seite;
    // The entry's circuits whose flow temperature is no result: no curve, no report.
    QStringList m_slVorlaufUngueltig;
    QStringList m_slOhneDurchfluss; // those of them whose run gave no flow
    // The generator entry whose circuit the page's settings belong to.
    QString m_sEintragGeladen;
    // What a store of the page writes into the entry's circuit record.
    THeizkurvenKreis KreisAufSeite() const;
    // The entry and its settings as the page showed them (loaded and computed) or stored last.
    std::optional<std::pair<QString, THeizkurvenKreis>> m_kreisGezeigt;
    void MerkeGezeigt() { m_kreisGezeigt = std::pair{Eintrag(), KreisAufSeite()}; }
    // The project's heating-surface rows while one recompute draws both ratio lines.
    std::optional<std::vector<THeizflaechenZeile>> m_heizflaechen;
};
