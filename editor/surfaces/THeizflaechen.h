#pragma once

#include "editor/frame/TTeilsystem.h"

class QPlainTextEdit;
class QWidget;

// Heating surfaces: radiators, valves, underfloor heating and manifolds on the room and circuit
// pages of the editor window.
class THeizflaechen : public TTeilsystem {
public:
    explicit THeizflaechen(TEditorKontext& k);

    QWidget* PnlWarnungHK = nullptr;   // flow-temperature warning of the radiator page
    QPlainTextEdit* Memo4 = nullptr;   // its text; the window keeps the design text
    QPlainTextEdit* InfoFBH = nullptr; // calculation details of the underfloor page (key F2)
    QWidget* PanelFBH = nullptr;       // underfloor marker of the circuit page

    void InitGrdVerteiler();
    void LadeCBBauart();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void NachLaden() override;
    void Taste(int iTaste) override;

private:
    void AufbauSeiten();
};
