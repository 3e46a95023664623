#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QRadioButton;
class QSlider;

// The small dialogs of the envelope editor. Each is created by the editor, shown modally and read
// through its members after it closed.

// Turning all orientations of the room clockwise in steps of 45° (track bar 0 to 8).
class TFrmHiRi : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHiRi(QWidget* pOwner, const QString& sAliasMain = QString());
    int iErgebnis = 0; // 1 after "Übernehmen und schließen", 0 after "Abbrechen und schließen"
    // The track bar's position: the number of 45° steps.
    int Schritte() const;
    void BtnOkClick();
    void BtnExitClick();

private:
    QSlider* TB1 = nullptr;
};

// After a window row: add a roller-shutter box and a radiator niche below it?
class TFrmFrage : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFrage(QWidget* pOwner);
    bool bRO = false; // ticks the boxes get when the dialog is shown
    bool bHK = false;
    bool RollladenGewaehlt() const;
    bool NischeGewaehlt() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* CB_RO = nullptr;
    QCheckBox* CB_HK = nullptr;
};

// Temperature factor of a ceiling to an unheated attic: 1,00, 0,90 or 0,65.
class TFrmFrageFx : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFrageFx(QWidget* pOwner);
    double dFx = 0;
    // Selects the button whose factor equals d (none for another value).
    void WaehleFx(double d);
    void BtnOkClick();

private:
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;
};

// The regional building typology the component catalogue offers.
class TFrmTypo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTypo(QWidget* pOwner);
    QString sTypologie; // the chosen code after "Übernehmen"
    // Selects the button of a code ("D", "Han", "Hess", "NS", "Sac"); another code leaves
    // "Deutschland".
    void ZeigeTypologie(const QString& sCode);
    // Stores the selected code in Qor_P.ini and closes.
    void BtnOkClick();

private:
    QList<QPair<QString, QRadioButton*>> m_knoepfe;
};
