#pragma once

#include "editor/rooms/RaumKopieren.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TBib;

// "Mehrere Räume auswählen und kopieren": picks the rooms of one source circuit, narrowed to a
// flat number and a storey, and the target circuit with an optional new flat number and storey.
// Every change rebuilds the caller's result list, one record per room with a fresh identifier
// for its copy. The caller fills the lists (LadeAuswahllisten), runs it modally, reads iErgebnis,
// the result list and Verschieben(), and frees it.
class TFrmKopiereRaeume : public QDialog {
    Q_OBJECT
public:
    TFrmKopiereRaeume(QWidget* pOwner, const QString& sAliasMain, const QString& sAliasTemp);
    ~TFrmKopiereRaeume() override;

    // Lends the utility object, the project key, the log list and the result list (not owned);
    // the mode panel is shown only with bShowPanelMode (without it the dialog always copies).
    void InitKopiereRaeumeDialog(TBib* pBib, const QString& sProjektID, bool bShowPanelMode,
                                 QStringList* slLog, QList<TRaumTransfer>* slAuswahl);
    // The circuits (names and identifiers, item for item) as source and target, the first chosen
    // in both; the storeys offered for the copies (none chosen). Then the source's rooms are read.
    void LadeAuswahllisten(const QStringList& slNamen, const QStringList& slIDs, const QStringList& slGeschosse);

    void CBHeizkreisChange();
    void CBWNrChange();
    void CBGeschossChange();
    void CBZielHeizkreisChange();
    void BtnOkClick();
    void BtnExitClick();
    void LeseWohnungsNummernUndGeschosse();
    int LeseGewaehlteRaeumeInListe();

    int iErgebnis = 0;

    // The circuit IDs of the selected source and target (empty when none is selected).
    QString QuellHKID() const;
    QString ZielHKID() const;
    // The rooms are moved, not copied: the mode panel is shown and "Verschieben" chosen.
    bool Verschieben() const;

private:
    void ZeigeAnzahl(int n);

    TBib* pBib = nullptr;
    QString sAliasTemp;
    QString sProjektID;
    QList<TRaumTransfer>* slAuswahl = nullptr;
    QStringList* slLog = nullptr;

    // Controls (design names; tests reach them with Kind<>).
    QComboBox* CBHeizkreis = nullptr;
    QComboBox* CBHeizkreisID = nullptr; // hidden, parallel to CBHeizkreis
    QComboBox* CBWNr = nullptr;
    QComboBox* CBGeschoss = nullptr;
    QComboBox* CBZielHeizkreis = nullptr;
    QComboBox* CBZielHeizkreisID = nullptr; // hidden, parallel to CBZielHeizkreis
    QLineEdit* EdZielWNr = nullptr;
    QComboBox* CBZielGeschoss = nullptr;
    QLabel* PanelAnzahl = nullptr;
    QWidget* PanelMode = nullptr;
    QRadioButton* CBKopie = nullptr;
    QRadioButton* CBMove = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnExit = nullptr;
};
