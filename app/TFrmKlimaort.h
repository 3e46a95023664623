#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class TBib;

namespace platform {
class Grid;
}

// Choosing the climate reference station by hand: the stations whose postcode starts with a
// filter, taken over with Ok or a double click.
class TFrmKlimaort : public QDialog {
    Q_OBJECT
public:
    explicit TFrmKlimaort(QWidget* parent = nullptr);

    // Called once before the dialog is shown: place, headings, filter from the postcode, list.
    void KlimaortVorbereiten(TBib* pBib, const QString& sPLZ, const QString& sAlias, int iLeft, int iTop,
                             bool bDIN);
    void KlimaorteLaden();

    void EdPLZFilterChange();
    void EdPLZFilterExit();
    void GrdKODblClick();
    void BtnExitClick();
    void FormKeyUp(int iTaste);

    // The full name of a federal state's code; other values unchanged.
    static QString Bundesland(const QString& sKuerzel);

    std::int32_t iErgebnis = 0; // 1 when a station was taken
    bool bFormBereit = false;   // false until the list was filled the first time
    bool bDIN = false;          // DIN EN/TS 12831: the station table Klima_He_19
    TBib* pBib = nullptr;       // the caller's, not owned
    QString sAliasMain;
    QString sKlimaOrt;
    QString sKlimaTemp;
    QString sKlimaPLZ;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls (tests reach them by their design names).
    platform::Grid* GrdKO = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EdPLZFilter = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;

    void ListeLeeren();
};
