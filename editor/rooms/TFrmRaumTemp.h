#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TBib;

namespace platform {
class Grid;
}

// ---- Rules of the room temperature list (no widgets, no database) --------------------------------

// Level of a storey for the order of the list: "KG" -1, "EG" 0, "OG1" … "OG9" 1 … 9, "OG" 10,
// "DG1" 97, "DG2" 98, "DG" 99, any other text 100 (listed first within its circuit).
int GeschossSortWert(const QString& sGeschoss);

// Cell colour of a room temperature: up to 19 aqua, up to 20 white, up to 23 yellow, above red.
QColor RaumTempFarbe(double dTempC);

// Lowest and highest room temperature the list accepts, °C.
inline constexpr double dRaumTempMinC = 0;
inline constexpr double dRaumTempMaxC = 25;

// One step of "Höher (+1)" (iRichtung +1) or "Niedriger (-1)" (-1): t ± 1 while t lies below 25
// (above 0), else t unchanged. A fractional temperature near an end stops at the end (24,5 → 25),
// so that a step never leaves the range the typed input is held to.
double RaumTempSchritt(double dTempC, int iRichtung);

// Result of the range check of a typed temperature: the text the cell keeps, and whether the
// range message is due.
struct TRaumTempEingabe {
    QString sText;
    bool bMeldung = false;
};
// Below 0 gives "0", above 25 gives "25" (with the message); an emptied cell gets back the text it
// had before (sVorher, with the message: an empty temperature would be stored as 0 °C).
TRaumTempEingabe PruefeRaumTempEingabe(const QString& sText, const QString& sVorher);

// ---- The dialog -------------------------------------------------------------------------------------

// Room temperatures of the whole project in one list: mark rooms by temperature, raise or lower
// the marked ones in steps of 1 K or type new values; "Übernehmen und zurück" stores each changed
// temperature with the room's ventilation loss recomputed for it, in one transaction.
class TFrmRaumTemp : public QDialog {
    Q_OBJECT
public:
    // Columns of Grd (row 0 is the title row).
    enum Spalte : int {
        Heizkreis = 0,
        Geschoss = 1,
        Raum = 2,
        UeberDim = 3,
        Temperatur = 4,
        Markierung = 5,
        Sort = 6,
        HKID = 7,
        RaumID = 8,
        Anzahl = 9
    };

    TFrmRaumTemp(QWidget* pOwner, const QString& sAliasMain, const QString& sAliasTemp);

    // 1 after "Übernehmen und zurück" with a successful save; 0 otherwise (also when the save
    // failed: nothing was written then).
    int iErgebnis = 0;
    // The project's design outside temperature (the caller's dAussenTempNorm), set before the dialog
    // is shown. A changed room's ventilation loss is computed against it, as on the room page: the
    // room record may still hold an earlier project value until the room is visited again.
    double dAussenTempNorm = 0;
    // What the caller recomputes from the stored temperatures (false when it failed and said so):
    // run in the same action as their save, so that a failure leaves both as they were; after such
    // a rollback, before its boxes, fnVerworfen lets the caller show what is stored again.
    std::function<bool()> fnNachSpeichern;
    std::function<void()> fnVerworfen;

    void InitRaumTempDialog(TBib* pBibliothek, const QString& sProjekt);
    void DatenAnzeigen();
    QString LeseUebDim(const QString& sProjekt, const QString& sHKID, const QString& sRaumID);
    void HeizkreisNamenEinfaerben();
    void TemperaturenEinfaerben();
    void LadeCBFilter();
    // Writes the changed temperatures with their ventilation loss in one transaction; false when
    // the database refused (the user was told, nothing was written).
    bool RaumTempSpeichern();

    void BtnOkClick();
    void BtnExitClick();
    void FormKeyUp(int iTaste);
    void GrdKeyPress(int ACol, QChar& Key);
    void GrdCellExit(int ACol, int ARow);
    void BtnMarkierenClick();
    void BtnHochClick();
    void BtnRunterClick();
    void CBUeberDimClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Aufbau();
    void Schritt(int iRichtung);

    TBib* pBib = nullptr; // not owned
    QString sAliasTemp;
    QString sProjektID;

    // Controls (design names; tests reach them with Kind<>).
    platform::Grid* Grd = nullptr;
    QComboBox* CBFilter = nullptr;
    QPushButton* BtnMarkieren = nullptr;
    QPushButton* BtnHoch = nullptr;
    QPushButton* BtnRunter = nullptr;
    QCheckBox* CBUeberDim = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
    QLabel* PnlStatus = nullptr;
    // The last accepted temperature text of each data row (index = grid row), for an emptied cell.
    QStringList m_slTempVorher;
};
