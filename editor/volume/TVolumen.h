#pragma once

class QLabel;
class TFrmVol;

// Building volume: the body table of the current room (GrdVolumen, created by the window), its
// checks, saving and formatting, and the generation of envelope rows from it.
class TVolumen {
public:
    explicit TVolumen(TFrmVol& frm);

    // Column of the body table that holds a body's volume, its orientation and its body code.
    static constexpr int iSpalteVolumen = 16;
    static constexpr int iSpalteHimmelsrichtung = 6;
    static constexpr int iSpalteKoerper = 19;
    static constexpr int iSpalteUebernommen = 23;

    QLabel* L1 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* LabErg = nullptr; // volume total of the table

    void InitGrdVolumen();
    void SetzeAnsichtsmodus();
    void LoeschKZReset();
    void LadeCBHimmelsrichtung();
    int IDsEintragen();
    void InitGridSpalten();
    bool PruefeAbmessungen(int iZeile);
    bool PruefeVolumenZeilen(int iZeile);
    bool PruefeVolumen();
    bool PruefeHimmelsrichtung();
    void VolumenDatenSpeichern();
    void ErzeugeKorrekturflaechen();
    void SetzeZellenStatus();
    void FormatiereGrdVolumen();
    void FormatiereVolumenSpalte(int iSpalte);

private:
    void AufbauSeiten();

    TFrmVol& frm;
};
