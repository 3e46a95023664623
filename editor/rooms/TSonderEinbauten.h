#pragma once

#include "editor/frame/TTeilsystem.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class THeizkreisSeite;

namespace platform {
class Grid;
class GridInput;
class GridTable;
} // namespace platform

// Special fittings of a circuit (heat meters, dirt traps, non-return valves, mixers ...): the grid
// GrdSonder on the page "Sondereinbauten" (TabSonder) with the catalogue QOR_KV_SonderEB, saved
// into QOR_SonderEB by the grid layer's one mark-and-sweep save, and the two lists before and
// after the regulator on the plant-component page (ZeigeSonderEBVorNach). The regulator boxes
// CBDDR, CBUebStr, CBStrReg and the lists belong to the circuit page (THeizkreisSeite).
//
// The grid holds the fittings of the circuit that was current when it was last read: it is read
// again only when another circuit becomes current, and saved by the save button, the way back to
// the plant components, and with what the planner entered since by "Speichern und zurück" and by
// leaving the circuit (before the other circuit's fittings are read). The hydraulic calculation
// reads the stored rows.
class TSonderEinbauten : public TTeilsystem {
public:
    explicit TSonderEinbauten(TEditorKontext& k);
    ~TSonderEinbauten() override;

    void InitGrdSonder();
    void LadeCBSonder();
    void SonderEBEinlesen();
    // The mark-and-sweep save of the grid (marking and sweeping in one transaction).
    bool SonderEBSpeichern();
    QString SetzeSonderKV(const QString& sGeraet);
    void ZeigeSonderEBVorNach();

    QWidget* GrdSonderGetEditControl(int iSpalte);
    void GrdSonderKeyPress(int iSpalte, QChar& key);
    void CBSonderChange();
    void BitBtn10Click();
    void BitBtn12Click();
    void BitBtn15Click();
    void BitBtn3Click();
    void BitZurueck2AKClick();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void NachLaden() override;
    void AuswahlHeizkreis() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    void Speichern() override;
    void SpeichernVerworfen() override;

private:
    platform::Grid* GrdSonder = nullptr;
    QComboBox* CBSonder = nullptr;  // device list of the catalogue (editor of column 0)
    QCheckBox* CBFrei = nullptr;    // "frei erfassen": column 0 takes free text
    QComboBox* CBProz = nullptr;    // share in %, editor of column 2
    QComboBox* CBVorNach = nullptr; // "nach", "vor", editor of column 3
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* BitBtn15 = nullptr;
    QPushButton* BitZurueck2AK = nullptr;

    THeizkreisSeite* Seite() const;
    bool EinGeraetGewaehlt() const;

    std::unique_ptr<platform::GridTable> m_spalten;
    // Input of the grid that its table does not hold yet.
    platform::GridInput* m_eingabe = nullptr;
    // The circuit whose fittings the grid holds (project and circuit key).
    QString m_sPjID, m_sHKID;
};
