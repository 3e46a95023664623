#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/volume/VolumenDienst.h"

class QLabel;

namespace platform {
class Grid;
}

// Building volume: the body table of the current room (GrdVolumen), its checks, saving and
// formatting, and the generation of envelope rows from it.
class TVolumen : public TTeilsystem, public TVolumenDienst {
public:
    explicit TVolumen(TEditorKontext& k);

    // Column of the body table that holds a body's volume, its orientation and its body code.
    static constexpr int iSpalteVolumen = 16;
    static constexpr int iSpalteHimmelsrichtung = 6;
    static constexpr int iSpalteKoerper = 19;
    static constexpr int iSpalteUebernommen = 23;

    platform::Grid* GrdVolumen = nullptr; // body table of the current room
    QLabel* L1 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* LabErg = nullptr; // shows the volume total
    // The current room's volume total (m³, its record's Volumen as text): kept as a value, shown
    // in LabErg; the rooms load and save it with the room record.
    void SetzeVolumen(const QString& sWert) override;
    const QString& Volumen() const override { return m_sVolumen; }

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

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void Erstellen() override;
    void Anzeigen() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    bool PruefeVorSpeichern() override;
    void Speichern() override;
    void NachSpeichern() override;
    void Schliessen() override;

private:
    void AufbauSeiten();
    QString m_sVolumen = QStringLiteral("0");
};
