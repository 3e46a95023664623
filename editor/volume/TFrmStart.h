#pragma once

#include <QDialog>
#include <QImage>
#include <QMap>
#include <QString>

class QLabel;
class QPushButton;
class QTabWidget;

// The body picker: one picture per body code on the pages of the catalogue; a click on a picture
// chooses its code and closes. Its pictures are also the sketches of the body table (Skizze), so
// every code has one, also those the picker does not offer (hidden).
class TFrmStart : public QDialog {
    Q_OBJECT
public:
    // sAlias: the database with the picture table.
    TFrmStart(QWidget* pEigentuemer, const QString& sAlias);

    // The code chosen at the last close: 0 after "Abbrechen", Enter or Escape.
    int iKoerper = 0;

    // Places the window (screen pixels) and shows the first pages again.
    void SetzePosition(int iTop, int iLeft);
    // A click on the picture of a code (offered codes only; a hidden one is ignored).
    void BildKlick(int iCode);
    void BtnExitClick();
    void FormKeyUp(int iTaste);

    // The picture of a code (empty for a code without one).
    QImage Skizze(int iCode) const;
protected:
    bool eventFilter(QObject* pObjekt, QEvent* pEreignis) override;
    void keyReleaseEvent(QKeyEvent* pEreignis) override;
    void keyPressEvent(QKeyEvent* pEreignis) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QTabWidget* PC1 = nullptr;
    QTabWidget* PC2 = nullptr;
    QWidget* TabVuF = nullptr;
    QWidget* TabVoll = nullptr;
    QWidget* TabDach = nullptr;
    QWidget* TabGaube = nullptr;
    QWidget* TabVorRueck = nullptr;
    QWidget* TabVoK = nullptr;
    QPushButton* BtnExit = nullptr;

    void FuelleSeite(QWidget* pSeite, int iSeite, const QString& sAlias);
    QMap<int, QLabel*> m_bilder;
    QMap<int, QImage> m_skizzen;
};
