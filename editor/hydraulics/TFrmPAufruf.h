#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TBib;

// The pump choice's first dialog (TFrmPAufruf, "Erforderliche Daten für Pumpenauslegung"): the
// required operating point and the circuit's pump, the links to two pump makers' selection pages,
// and (after Ctrl+F3) the pump table (TFrmPumpenDB) or the outside pump service (TFrmPumpen).
// Automatic mode runs LabAuswahlClick without sender and shows nothing.
class TFrmPAufruf : public QDialog {
public:
    TFrmPAufruf(QWidget* owner, const QString& sAliasMain, const QString& sAliasTemp);
    ~TFrmPAufruf() override;

    // Places the dialog and clears the result flag.
    void SetzePosition(int iTop, int iLeft);
    // The required operating point and the circuit's pump: kept as values, shown by the labels.
    void SetzeBedarf(double dFoerderstromM3h, double dFoerderhoeheM, const QString& sModell);
    void FormKeyUp(int iTaste, Qt::KeyboardModifiers modifiers);
    void Label8Click();
    void Label10Click();
    // Without a sender automatic: no dialog, the circuit's pump is taken when found in the list.
    void LabAuswahlClick(QObject* Sender);
    void LabGrundfosClick();
    void ZeigePumpenVorschlaege(const QString& sText);

    // The addresses the two links open (from the settings; empty when not set up).
    QString AdresseAuswahlseite() const;
    QString AdresseProduktseite() const;

    // For the caller: 1 when pump data were taken over, and the taken texts.
    int iErgebnis = 0;
    QString sName;
    QString sTyp;
    QString sHerkunft;
    std::array<QString, 5> asStufen; // EdSt1 … EdSt5
    QString sPMin;
    QString sPMax;
    // The pump taken over does not reach the operating point (automatic mode takes it anyway).
    bool bUngeeignet = false;

    const QString sAliasMain;
    const QString sAliasTemp;
    std::unique_ptr<TBib> pBib;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pEreignis) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QLabel* LabFoerderstrom = nullptr; // Q_req, m³/h
    QLabel* LabFoerderhoehe = nullptr; // H_req, m
    QLabel* LabModell = nullptr;       // the circuit's "Hersteller; Modell"
    QPushButton* Label8 = nullptr;     // first maker's selection page
    QPushButton* Label10 = nullptr;    // second maker's product page
    QPushButton* LabAuswahl = nullptr; // "1 - Pumpe aus lokaler Datenbank auswählen"
    QPushButton* LabGrundfos = nullptr;
    QComboBox* CBAnz = nullptr;
    QPlainTextEdit* MemoErg = nullptr; // the service's answer, hidden

    double m_dFoerderstromM3h = 0;
    double m_dFoerderhoeheM = 0;
    QString m_sModell;
};
