#pragma once

#include "editor/frame/TTeilsystem.h"

class QComboBox;
class QLabel;
class QObject;
class QWidget;

// Heating circuits and rooms: the circuit, room and special-fitting pages, the navigation of the
// project tree and the room heat load. Its controls live on the pages of the editor window.
class THeizkreiseRaeume : public TTeilsystem {
public:
    explicit THeizkreiseRaeume(TEditorKontext& k);

    // Panels covering their page while no suitable tree node is selected.
    QLabel* PnlKeineRaumdaten = nullptr;
    QLabel* PnlKeineHeizkreisdaten = nullptr;
    QLabel* PnlKeineErgebnisse = nullptr;
    QLabel* PnlKeineSonderEB = nullptr;
    QLabel* PnlKeinePumpe = nullptr;
    // Progress of the refresh of all rooms, over the window's client area.
    QLabel* PnlAktualisiereRaumdaten = nullptr;

    // Room page.
    QComboBox* CBRaumBez = nullptr;
    QWidget* PnlWBR = nullptr; // thermal-bridge line of the room results
    QLabel* LabWBRT = nullptr;
    QLabel* LabWBRVerl = nullptr;
    QLabel* LabWBRE = nullptr;
    QLabel* LabWBRZu = nullptr;

    void TreeLaden();
    void InitGrdSonder();
    void LadeCBSonder();
    void RaumdatenSpeichern();
    void HKDatenLaden();
    void HKDatenSpeichern();
    void Tree1Click(QObject* Sender);
    void AktualisiereAlleRaeume();
    void FormResize();
    void CBDichtheitExit();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void ProjektGelesen(const TQOR_DatenZeile& projekt) override;
    void ProjektLaden() override;
    void NachLaden() override;
    void Anzeigen() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    void Speichern() override;
    void GroesseGeaendert() override;

private:
    void AufbauSeiten();
};
