#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QToolButton;
class TBib;

namespace platform {
class Grid;
}

// Hiding projects from the project tree and showing them again: the shown projects on the left,
// the hidden ones on the right; "Ok" writes the mark of every project moved between the lists.
class TFrmAusblenden : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAusblenden(QWidget* parent = nullptr);

    // Sets up both lists for the project database of the alias and fills them. The utility object
    // is handed over but not needed.
    void InitListen(TBib* pBib, const QString& sAlias);
    void LadeAngezeigteProjekte();
    void LadeAusgeblendeteProjekte();
    // Writes the mark ("x" hides, "" shows) into the project's row. Engine errors reach the caller.
    void SetzeAusblenden(const QString& sID, const QString& sMarke);

    void SpeedButton2Click(); // left to right: hide
    void SpeedButton1Click(); // right to left: show
    void BtnOkClick();
    void BtnExitClick();
    void FormKeyUp(int iTaste);

    // Columns of both lists: name, ID (not shown), move mark (not shown; "x" when the row was moved
    // into its list while the dialog is open).
    static constexpr int iSpalteName = 0;
    static constexpr int iSpalteID = 1;
    static constexpr int iSpalteMarke = 2;

    QString sAlias;

private:
    // Controls (tests reach them by their design names).
    platform::Grid* GrdProjekt = nullptr;    // shown projects
    platform::Grid* GrdProjektAus = nullptr; // hidden projects
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;

    void LadeListe(platform::Grid* pListe, bool bAusgeblendet);
    static void Verschiebe(platform::Grid* pQuelle, platform::Grid* pZiel);
};
