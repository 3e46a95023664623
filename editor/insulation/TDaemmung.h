#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/insulation/DaemmungDienst.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFrameDmMn;

// Insulation measures: the insulation page of the editor window with its measures frame, applying
// and removing the measures in the project's envelope surfaces, the measures report, the alias of
// the insulation tables and the test whether the project shows its actual state.
class TDaemmung : public TTeilsystem, public TDaemmungDienst {
public:
    explicit TDaemmung(TEditorKontext& k);
    ~TDaemmung() override;

    // Appends a line to MemoDaemmInfo.
    void Protokolliere(const QString& sZeile) override;

    void SetzeAliasWdm();
    // The alias of the insulation tables (SetzeAliasWdm).
    const QString& AliasWdm() const { return sAliasWdm; }
    bool PruefeIstzustand();
    // Every time the page is shown: the stored measures and the project's surfaces into the
    // window's record, which the measures frame then shows.
    void TabDaemmenShow();
    // "Dämmung anwenden": the measures into every envelope surface and the measures table, the
    // heat loads computed again, all in one transaction.
    void BtnDaemmenClick();
    // "Dämmung entfernen": asks whether the planned measures go too; the surfaces lose their
    // insulation whatever the answer, the heat loads are computed again, all in one transaction.
    void BtnEntfernenClick();
    // Room temperatures of the whole project in their dialog; once stored, every room's heat load
    // and the circuit totals are computed again.
    void BtnRaumTempClick();
    // "Maßnahmen-Report": the measures of the 16 slots as a one-page PDF.
    void BtnMassnRClick();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Erstellen() override;
    void NachLaden() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;

private:
    QLabel* Label255 = nullptr;
    QLabel* LabVariante = nullptr;
    TFrameDmMn* FrameDmMn1 = nullptr;
    QGroupBox* GroupBox13 = nullptr;
    // Read-only information memo of the page; the project-wide recalculations append their
    // progress to it.
    QPlainTextEdit* MemoDaemmInfo = nullptr;
    QLabel* LabGHzLGesamt = nullptr;
    QPushButton* BtnDaemmen = nullptr;   // "Dämmung anwenden"
    QPushButton* BtnEntfernen = nullptr; // "Dämmung entfernen"
    QPushButton* BtnRaumTemp = nullptr;  // "Raumtemperatur bearbeiten"
    QPushButton* BtnMassnR = nullptr;    // "Maßnahmen-Report"
    bool bKostenGelesen = false;
    QString sAliasWdm; // insulation tables
    bool bBilderGeladen = false;

    void AufbauSeiten();
    void LadeDaemmwerte();
    void LadeKZ_und_UIst();
    void InitWdmKopf();
    // The measures into every envelope row of the project (bEntfernen: out of them) and the
    // applying slots into the measures table, in one transaction; false after an error, which
    // has been shown and has changed nothing.
    bool SchreibeMassnahmen(bool bEntfernen);
    // The variant from the measures table, then the transmission of every room and the circuits'
    // totals; false after a database error (shown).
    bool NeuBerechnen();
    // Applying (or removing) as one action and one transaction: SchreibeMassnahmen, then
    // NeuBerechnen. The first database error (its routine's boxes) ends it and rolls all of it
    // back: the memo is emptied and the model keeps the variant the tables hold. True when stored.
    bool WendeMassnahmenAn(bool bEntfernen);
    void ZeigeGebaeudeheizlast();
};
