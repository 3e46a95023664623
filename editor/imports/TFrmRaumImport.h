#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace platform {
class Grid;
}

// What both import dialogs share: a page control over a grid of rooms, the groups "Auswählen"
// (mark all, unmark all) and "Zuordnen des Heizkreises" (a circuit for the marked rooms), the
// buttons "Übernehmen und zurück" and "Abbrechen", the status panel, Escape to close.
class TFrmRaumImport : public QDialog {
public:
    ~TFrmRaumImport() override;

    int iErgebnis = 0; // 1: the planner took the rooms over

    // The circuit lists, item for item; with bLeer an empty item first. Item 1 is selected when
    // there is one.
    void LadeCBHeizkreise(const QStringList& slNamen, const QStringList& slIDs, bool bLeer);

    // ---- Handlers ---------------------------------------------------------------------------------
    void BtnMarkierenClick();
    void BtnAufhebenClick();
    void BitBtn1Click(); // the circuit to the marked rows; also a change of CBHeizkreis
    void BtnOkClick();
    void BtnExitClick();
    void FormKeyUp(int iTaste);

protected:
    // The room grid's columns of the mark, the circuit name and its identifier.
    struct TZuordnungsSpalten {
        int iAuswahl;
        int iHeizkreis;
        int iHKID;
    };
    TFrmRaumImport(QWidget* pOwner, const char* sName, const QString& sTitel);
    // The two groups below the room grid, in a row the page adds.
    QHBoxLayout* Zuordnungsgruppen(QWidget* pSeite);
    // The room grid and its columns; a row may be marked when fnMarkierbar says so (all rows when
    // empty).
    void SetzeRaumGrid(platform::Grid* pGrid, TZuordnungsSpalten spalten, std::function<bool(int)> fnMarkierbar = {});
    // Asked by "Übernehmen und zurück" once a room has a circuit: false keeps the dialog open
    // (the dialog told the planner why).
    virtual bool PruefeUebernahme() { return true; }
    // Buttons and status under the pages, the size (or what a smaller screen leaves) centred, the
    // keys to the dialog first. Called last by the derived dialog's constructor.
    void Abschliessen(int iBreite, int iHoehe);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* pHaupt = nullptr;
    QTabWidget* PG1 = nullptr;
    QGroupBox* GBFilter = nullptr;
    QPushButton* BtnMarkieren = nullptr;
    QPushButton* BtnAufheben = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* CBHeizkreis = nullptr;
    QComboBox* CBHeizkreisID = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* PnlStatus = nullptr;

private:
    platform::Grid* pRaumGrid = nullptr;
    TZuordnungsSpalten m_spalten{};
    std::function<bool(int)> m_fnMarkierbar;
};
