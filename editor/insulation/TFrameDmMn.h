#pragma once

#include "editor/frame/TIoDataWdm.h"
#include "editor/insulation/Bauteilpanels.h"
#include "editor/insulation/Daemmregeln.h"
#include "editor/insulation/Pakete.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class QWidget;

// The measures frame: shows one insulation-measure record and lets the planner choose, per kind of
// component, a thickness or a new U-value, the conductivity class, the description and the costs,
// and fill the record by packages and single measures. It edits the caller's record in place and
// never saves; the caller keeps ownership and decides when the record is stored.
class TFrameDmMn : public QFrame {
public:
    explicit TFrameDmMn(QWidget* pOwner);
    ~TFrameDmMn() override;

    // 1: show the caller's record and keep a backup; 2: copy the backup back into the record last
    // shown (pDaten unused); 3: show the record again after the frame changed it.
    void SetzeDaten(TIoDataWdm* pDaten, int iModus);
    // "Aktuelle Änderungen verwerfen ".
    void BtnNeuLadenClick();
    // Asks, and on Yes removes every measure of the record.
    void BtnEntfClick();
    // The five package and single-measure buttons.
    void BtnPaket0Click(QAbstractButton* pSender);
    // "gerade Dämmstärken" ticked.
    void CB_GeradeClick();
    // Writes the dump WDM.txt into the program folder and opens it; false when it could not be written.
    bool Label111DblClick();

    // What the host sets: the sketches of the 16 slots, the design outside temperature's label,
    // and the controls the insulation page does not offer.
    void SetzeSlotBilder(const std::array<QPixmap, kWdmSlots>& bilder);
    // The small pictures beside the panels, from the picture table of the alias.
    void LadeBilder(const QString& sAlias);
    void SetzeAussentemperatur(const QString& sText);
    void BlendeSeitenfremdesAus();

    bool Geladen() const { return bGeladen; }

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pEreignis) override;

private:
    struct TPanel {
        TBauteil b;
        QRadioButton* RB = nullptr;
        QSlider* TB = nullptr;
        QLineEdit* EdUW = nullptr;
        QLabel* LabMax = nullptr;    // "!": the regulation is not met
        QLabel* LabMaxKfW = nullptr; // "E"/"F": the subsidy
        QLabel* Image = nullptr;     // none for the doors
    };

    // ---- Set-up (TFrameDmMn.cpp) -----------------------------------------------------------------
    void AufbauRahmen();
    QWidget* AufbauPanel(TBauteil b, const QString& sTitel, QWidget* pZusatz);
    QWidget* AufbauDetails();
    QWidget* AufbauMassnahmen();
    QWidget* AufbauGesamtkosten();
    void Verbinde();

    // ---- Panels (TFrameDmMn_Panels.cpp) ----------------------------------------------------------
    TPanel& Panel(TBauteil b) { return aPanels[static_cast<int>(b)]; }
    int PanelSlot(TBauteil b) const;
    void LadeCBHR();
    void LadeCBTyp();
    void LadeCBLage();
    void SperrePanel(TPanel& p);
    void FreigabePanel(TPanel& p);
    void ZeigeDicke(TBauteil b); // ZeigeWE, ZeigeKB, ZeigeDA, ZeigeOG, ZeigeKD, ZeigeBP
    void ZeigeWA();
    void ZeigeWK();
    void ZeigeAF();
    void ZeigeTA();
    void ZeigeStatus(TBauteil b);
    void ZeigeAllePanels();
    void TBChange(TBauteil b, int iPosition);
    void TBDickeChange(TBauteil b, int iPosition);
    void TBWAChange(int iPosition);
    void TBErsatzChange(TBauteil b, int iPosition); // TBAFChange, TBTAChange
    void NachBalken();
    void RBClick(TBauteil b);
    void CBHRChange();
    void CBTypChange();
    void CBLageChange();
    void SetzeRadioButton();
    void ZeigeMassnahmenGruppe();
    bool UnbehAlle() const;
    TBauteil GewaehltesBauteil() const;

    // ---- Detail panel and costs (TFrameDmMn_Details.cpp) -----------------------------------------
    void ZeigeDetails();
    void DrueckeNur(QButtonGroup* pGruppe, const QString& sName);
    void SetzeLesbar(QLineEdit* pEdit, bool bNurLesen);
    void ZeigeSparrenfelder();
    void AktiviereSystemknoepfe();
    void BalkenDesSlots(int iBisSlot);
    void SB020Click(QAbstractButton* pKnopf);
    void EdWLGExit();
    void CBWLGPauschClick();
    void aussenClick(QAbstractButton* pKnopf);
    void PSClick(QAbstractButton* pKnopf);
    void CBTextPauschClick();
    void EdMassnExit();
    void EdVollChange(QLineEdit* pEdit);
    void EdVKostenExit();
    void CBKostenPauschClick();
    void TB_KostenChange();
    void PnlKostenfGlobalClick();
    void EdSparrenExit(QLineEdit* pEdit);
    void KostenUebernehmen();
    void PruefeKosten();
    void ZeigeKosten();
    void BerechneKosten(int iSlot);
    void BerechneGesamtkosten();
    void ZeigeDaemmwiderstand(int iSlot);
    QList<int> Wandziele(bool bUnbeheizt) const;

    // ---- Packages (TFrameDmMn_Pakete.cpp) --------------------------------------------------------
    void ZeigeErfuellung();
    void ZeigeErfuelltButton(QAbstractButton* pButton, QLabel* pLabel, bool bErfuellt);
    void ZeigeMarken();
    TPaketOptionen Optionen() const;

    // ---- Members ---------------------------------------------------------------------------------
    TIoDataWdm* pIoDataWdm = nullptr; // the caller's record, not owned
    std::unique_ptr<TIoDataWdm> pIoDataWdmSicherung;
    std::unique_ptr<TIoDataWdm> pIoDataWdmPruef;
    bool bGeladen = false;
    bool bWAAktiv = false;
    int iBreiteGBMassnahme = 0;
    QString sVersion;
    TKfWMarken m_marken; // marks as the labels show them; each group check renews its own
    std::array<QPixmap, kWdmSlots> m_bilder;

    std::array<TPanel, 10> aPanels;
    QButtonGroup* GrpBauteile = nullptr;
    QComboBox* CBHR = nullptr;
    QComboBox* CBTyp = nullptr;
    QComboBox* CBLage = nullptr;
    QLabel* Label111 = nullptr; // "Wärmeschutzmaßnahmen"
    // The editor window has controls named LabVersion, LabAT, LabBaujahr and CBHR too: the
    // frame's carry the suffix "Dm" as object names.
    QLabel* LabVersion = nullptr;
    QLabel* LabAT = nullptr;
    QLabel* LabBaujahr = nullptr;
    QLabel* LabEnevTitel = nullptr;
    QLabel* LabEnev = nullptr;
    QLabel* LabDenkmal = nullptr;
    QWidget* Panel1 = nullptr;
    QCheckBox* CBLuef = nullptr;
    QCheckBox* CBHeiz = nullptr;
    QPushButton* BtnNeuLaden1 = nullptr;
    QPushButton* BtnEntf = nullptr;
    QCheckBox* CB_Gerade = nullptr;

    // Detail panel.
    QGroupBox* GBMassnahme = nullptr;
    QLabel* ImageAkt = nullptr;
    QButtonGroup* GrpWLG = nullptr;    // SB022 … SB055
    QButtonGroup* GrpLage = nullptr;   // aussen … oberseitig
    QToolButton* aussen = nullptr;     // pressed: the system buttons apply
    QToolButton* Zwischensparren = nullptr; // pressed: the rafter fields are shown
    QButtonGroup* GrpSystem = nullptr; // Waermedaemmverbundsystem, VorgehaengteFassade
    QLineEdit* EdWLG = nullptr;
    QCheckBox* CBWLGPausch = nullptr;
    QLineEdit* EdMassn = nullptr;
    QCheckBox* CBTextPausch = nullptr;
    QLineEdit* EdVKosten = nullptr;
    QLineEdit* EdMKosten = nullptr;
    QLineEdit* EdFoerd = nullptr;
    QCheckBox* CBKostenPausch = nullptr;
    QSlider* TB_Kosten = nullptr;
    QLineEdit* EdDaemmWiderst = nullptr;
    QWidget* PnlSparren = nullptr;
    QLineEdit* EdSparrenhoehe = nullptr;
    QLineEdit* EdSparrenbreite = nullptr;
    QLineEdit* EdSparrenabstand = nullptr;
    QPlainTextEdit* MemoHinweis1 = nullptr;

    QGroupBox* GBGesKosten = nullptr;
    QLabel* LabVKGes = nullptr;
    QLabel* LabMKGes = nullptr;
    QPushButton* PnlKostenfGlobal = nullptr;

    // Group "Maßnahmen".
    QGroupBox* GBKfW = nullptr;
    QToolButton* BtnPaket0 = nullptr;
    QToolButton* BtnPaket4 = nullptr;
    QToolButton* BtnEinzelM = nullptr;
    QToolButton* BtnPaket0e = nullptr;
    QToolButton* BtnEinzelMe = nullptr;
    QLabel* LabErf0 = nullptr;
    QLabel* LabErfEM = nullptr;
};
