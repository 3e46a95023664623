#pragma once

class QLabel;
class TFrmVol;

// Insulation measures: the insulation page of the editor window, its alias and the test whether
// the project shows its actual state.
class TDaemmung {
public:
    explicit TDaemmung(TFrmVol& frm);

    QLabel* Label255 = nullptr;
    QLabel* LabVariante = nullptr;

    void SetzeAliasWdm();
    bool PruefeIstzustand();

private:
    void AufbauSeiten();

    TFrmVol& frm;
};
