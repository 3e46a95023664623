#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;

// "Heizkörper umrechnen...": the rated output at 75/65/20 of a manually entered radiator from its
// rated output at 90/70/20.
class TFrmErf9070 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmErf9070(QWidget* parent = nullptr);

    void SetzePosition(int iTop, int iLeft);

    void EdWert90Exit();
    void SpeedButton1Click();
    void BtnExitClick();

    int iErgebnis = 0; // 1 after "Übernehmen und schließen"

    // The rated outputs at 90/70/20 and 75/65/20 as the fields show them.
    void SetzeLeistungen(const QString& s90, const QString& s75);
    QString Leistung90() const;
    QString Leistung75() const;

private:
    // Controls (design names; tests reach them with Kind<>).
    QLineEdit* EdWert90 = nullptr;
    QLineEdit* EdWert75 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* BtnExit = nullptr;
};
