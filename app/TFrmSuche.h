#pragma once

#include "common/ProjektDokumente.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TBib;

namespace platform {
class Grid;
}

// Finding a project by part of its name or number, in the active project database or in the
// parked one; a project of the active database is opened by the caller.
class TFrmSuche : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSuche(QWidget* parent = nullptr);

    // Places the dialog, keeps the aliases and database names, sets up the list and runs the first
    // search. The utility object is handed over but not needed.
    void SucheVorbereiten(TBib* pBib, const QString& sAliasAktiv, int iLeft, int iTop,
                          const QString& sAktiveDB, const QString& sInaktiveDB, const QString& sAliasInaktiv);
    // Fills the list with the projects of the chosen database that match the search text.
    void ProjekteSuchen();
    // Number of archived PDFs of the project (from the folder listing of the last search).
    std::int32_t ZaehleDokumente(const QString& sID) const;

    // True when the project's name or, failing that, its number contains the search text, letters
    // compared without regard to case (umlauts included); an empty text matches every project.
    static bool Passt(const QString& sSuche, const QString& sName, const QString& sNummer);

    void BtnSucheClick();
    void EdSucheChange();
    void RBAktivClick();
    void RBInAktivClick();
    void GrdZGDblClick(); // also "Projekt öffnen"
    void BtnExitClick();
    void FormKeyUp(int iTaste);

    // Columns of GrdZG.
    static constexpr int iSpalteNummer = 0;
    static constexpr int iSpalteName = 1;
    static constexpr int iSpalteDatum = 2;
    static constexpr int iSpalteDokumente = 3;
    static constexpr int iSpalteID = 4;

    std::int32_t iAuswahl = 0; // 1 when a project of the active database was chosen
    QString sAliasAktiv;
    QString sAliasInaktiv;
    QString sAktiveDB;
    QString sInaktiveDB; // empty when there is no second database
    QString sProjektID;
    QString sProjektName;

private:
    // Controls (tests reach them by their design names).
    QGroupBox* GBSuche = nullptr;
    QLineEdit* EdSuche = nullptr;
    QPushButton* BtnSuche = nullptr;
    QRadioButton* RBAktiv = nullptr;
    QRadioButton* RBInAktiv = nullptr;
    platform::Grid* GrdZG = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* PnlStatus = nullptr;

    // Headings and widths of GrdZG (also before SucheVorbereiten, so that the dialog is sized to them).
    void RichteSpaltenEin();

    TDokumentZaehler dokumente;
};
