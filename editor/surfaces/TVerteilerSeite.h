#pragma once

#include "editor/frame/TTeilsystem.h"

#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform {
class Grid;
class GridInput;
class GridTable;
} // namespace platform

// Columns of the manifold grid GrdVerteiler (row 0 is the header, data rows from 1).
namespace VerteilerSpalte {
enum : int {
    Nr = 0,          // LfdNr, three digits
    Bezeichnung = 1, // name, at most 50 characters
    Ausstattung = 2, // "mit Durchflussanzeige" / "ohne Durchflussanzeige"
    Hersteller = 3,
    VTyp = 4,        // valve type of the chosen manufacturer (catalogue QOR_FBH_VE_Main)
    LaengeZul = 5,   // supply line, flow and return together, m
    Rohrabm = 6,     // supply pipe size
    InnenDurchm = 7, // its inner diameter, mm
    ID = 8,          // hidden: the manifold's identifier (VertID of its underfloor rows)
    Anzahl = 9
};
}

// The manifolds of the current underfloor circuit: the group "Verteiler" with the grid
// GrdVerteiler on the circuit page (shown only for underfloor circuits), the manifold choice of the
// underfloor grid (CBVerteiler of THeizflaechen, column 14, identifier in column 21) and the
// explanation dialog of the manifold features. Stored in QOR_Verteiler (Verteiler.h).
//
// The grid is saved whole by mark and sweep in one transaction on every action but a new row (a
// new manifold is stored by the next save). A changed name is carried into the underfloor rows of
// the circuit that refer to the manifold, in the table and in the underfloor grid. A manifold that
// a saved underfloor row of the circuit uses is not deleted.
class TVerteilerSeite : public TTeilsystem {
public:
    explicit TVerteilerSeite(TEditorKontext& k);
    ~TVerteilerSeite() override;

    // The current circuit's manifolds (identifier padded to 14, then name); a name was edited.
    QStringList slVerteiler;
    bool bVerteilerNameGeaendert = false;

    void InitGrdVerteiler();
    // The current circuit's manifolds into the grid (LfdNr order).
    void VerteilerDatenEinlesen();
    // The grid into QOR_Verteiler of the circuit it was loaded for: the circuit's rows marked,
    // every grid row written, the rows still marked deleted, in one transaction. Returns false
    // when the database refused (the user was told; the table is as before).
    bool VerteilerDatenSpeichern();
    // The catalogue's types of the manufacturer in column 3 of the selected row into CBVertTyp.
    void LadeCBVertTyp();
    // The circuit's manifold names into CBVerteiler of the underfloor page and "ID + name" lines
    // into slVerteiler.
    void LadeCBVerteiler();
    // The name into the underfloor rows of the circuit that refer to the manifold.
    void UpdateVerteilerNameInDB(const QString& sID, const QString& sName);
    // Whether a saved underfloor row of the circuit refers to the manifold; none when the check
    // failed (the user was told).
    std::optional<bool> VerteilerVerwendet(const QString& sID);

    void BtnNeuVerteilerClick();
    void BtnLoescheVerteilerClick();
    void BtnVerteilerHochClick();
    void BtnVerteilerRunterClick();
    void BtnVerteilerSpeichernClick();
    void GrdVerteilerCellChanged(int ACol, int ARow);
    void GrdVerteilerCellExit(int ACol, int ARow);
    void GrdVerteilerKeyPress(int ACol, QChar& Key);
    QWidget* GrdVerteilerGetEditControl(int ACol, int ARow);
    void CBHerstChange();
    void CBRohrAbmChange();
    void CBAusstattungChange();
    void BitBtn2Click();
    void TabFBHEnter();
    void CBVerteilerChange();

    // ---- Hooks of the editor window ----------------------------------------------------------
    void Vorbereiten() override;
    void NachLaden() override;
    void AuswahlHeizkreis() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    void Speichern() override;
    void SpeichernVerworfen() override;

private:
    QGroupBox* GBVerteiler = nullptr;
    platform::Grid* GrdVerteiler = nullptr;
    QComboBox* CBAusstattung = nullptr;
    QComboBox* CBHerst = nullptr;
    QComboBox* CBVertTyp = nullptr;
    QComboBox* CBRohrAbm = nullptr;
    QPushButton* BtnNeuVerteiler = nullptr;
    QPushButton* BtnKopiereVerteiler = nullptr;
    QPushButton* BtnLoescheVerteiler = nullptr;
    QPushButton* BtnVerteilerHoch = nullptr;
    QPushButton* BtnVerteilerRunter = nullptr;
    QPushButton* BtnVerteilerSpeichern = nullptr;
    QPushButton* BitBtn2 = nullptr; // "Verteilermerkmale"
    QWidget* PnlDFAnz = nullptr;    // hint for manifolds with flow indicators
    QPlainTextEdit* MemoDFAnz = nullptr;

    int AktuelleZeile() const;
    // The group for an underfloor circuit, the flow-indicator hint for such a manifold.
    void ZeigeGruppe();
    void Nummeriere();
    void Vertausche(int iSchritt); // "hoch" -1, "runter" +1
    void TraegtNamenEin(int iZeile);
    void SetzeInnendurchmesser(const QString& sRohr);

    std::unique_ptr<platform::GridTable> m_spalten;
    QString m_sPjID, m_sHKID; // the circuit whose manifolds the grid holds
    // Input of the grid that its table does not hold yet ("Speichern und zurück" stores it).
    platform::GridInput* m_eingabe = nullptr;
    // Taken by Speichern, given back by SpeichernVerworfen.
    std::optional<bool> m_bNameVorSpeichern;
};
