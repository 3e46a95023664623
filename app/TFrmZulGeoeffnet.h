#pragma once

#include "common/ProjektDokumente.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class TBib;

namespace platform {
class Grid;
}

// The recently opened projects: every project with a time stamp, newest first, with how long ago
// it was edited and its number of archived documents; a chosen project is opened by the caller.
class TFrmZulGeoeffnet : public QDialog {
    Q_OBJECT
public:
    explicit TFrmZulGeoeffnet(QWidget* parent = nullptr);

    // Places the dialog, sets up the list for the project database of the alias and fills it. The
    // utility object is handed over but not needed.
    void InitListe(TBib* pBib, const QString& sAlias, int iTop, int iLeft);
    void LadeHistorie();
    // Number of archived PDFs of the project (from the folder listing of the last LadeHistorie).
    std::int32_t ZaehleDokumente(const QString& sID) const;
    // Empties TmStmp and ZulBearb of every project, all or none; false after the error boxes.
    bool LoescheHistorie();

    void GrdZGDblClick(); // also "Projekt öffnen"
    void Label1Click();   // "=> Historie löschen"
    void BtnExitClick();
    void FormKeyUp(int iTaste);

    // Columns of GrdZG.
    static constexpr int iSpalteAlter = 0;
    static constexpr int iSpalteName = 1;
    static constexpr int iSpalteDatum = 2;
    static constexpr int iSpalteDokumente = 3;
    static constexpr int iSpalteID = 4;

    QString sAlias;
    std::int32_t iAuswahl = 0; // 1 when a project was chosen
    QString sAuswahlID;
    QString sAuswahlName;

private:
    // Controls (tests reach them by their design names).
    platform::Grid* GrdZG = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* Label1 = nullptr;

    // Headings and widths of GrdZG (also before InitListe, so that the dialog is sized to them).
    void RichteSpaltenEin();

    TDokumentZaehler dokumente;
};
