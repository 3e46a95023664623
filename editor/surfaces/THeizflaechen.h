#pragma once

class QPlainTextEdit;
class QWidget;
class TFrmVol;

// Heating surfaces: radiators, valves, underfloor heating and manifolds on the room and circuit
// pages of the editor window.
class THeizflaechen {
public:
    explicit THeizflaechen(TFrmVol& frm);

    QWidget* PnlWarnungHK = nullptr;   // flow-temperature warning of the radiator page
    QPlainTextEdit* Memo4 = nullptr;   // its text; the window keeps the design text
    QPlainTextEdit* InfoFBH = nullptr; // calculation details of the underfloor page (key F2)
    QWidget* PanelFBH = nullptr;       // underfloor marker of the circuit page

    void InitGrdVerteiler();
    void LadeCBBauart();

private:
    void AufbauSeiten();

    TFrmVol& frm;
};
