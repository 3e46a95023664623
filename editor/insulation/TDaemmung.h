#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/insulation/DaemmungDienst.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Insulation measures: the insulation page of the editor window, its alias and the test whether
// the project shows its actual state.
class TDaemmung : public TTeilsystem, public TDaemmungDienst {
public:
    explicit TDaemmung(TEditorKontext& k);

    // Appends a line to MemoDaemmInfo.
    void Protokolliere(const QString& sZeile) override;

    void SetzeAliasWdm();
    bool PruefeIstzustand();
    // Room temperatures of the whole project in their dialog; once stored, every room's heat load
    // and the circuit totals are computed again.
    void BtnRaumTempClick();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Erstellen() override;
    void NachLaden() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;

private:
    QLabel* Label255 = nullptr;
    QLabel* LabVariante = nullptr;
    // Read-only information memo of the page; the project-wide recalculations append their
    // progress to it.
    QPlainTextEdit* MemoDaemmInfo = nullptr;
    QPushButton* BtnRaumTemp = nullptr; // "Raumtemperatur bearbeiten"

    void AufbauSeiten();
};
