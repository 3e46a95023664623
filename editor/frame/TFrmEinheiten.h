#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QPushButton;
class TBib;

// The pressure unit converter: a value typed in one of seven units, shown in all seven.
class TFrmEinheiten : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEinheiten(QWidget* parent = nullptr);
    ~TFrmEinheiten() override;

    void SetzePosition(int iTop, int iLeft);

    void EdWertExit();
    void CBNKChange();
    void SpeedButton1Click();
    void BtnExitClick();
    void FormKeyUp(int iTaste);

    std::unique_ptr<TBib> pBib;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QTabWidget* PageControl1 = nullptr;
    QWidget* TSDruck = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* LabMbar = nullptr;
    QLabel* LabPascal = nullptr;
    QLabel* LabHPa = nullptr;
    QLabel* LabKPa = nullptr;
    QLabel* LabMmWs = nullptr;
    QLabel* LabMWs = nullptr;
    QLabel* LabBar = nullptr;
    QLineEdit* EdWert = nullptr;
    QComboBox* CBEinheit = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* CBNK = nullptr;
    QPushButton* BtnExit = nullptr;

    // The value labels in the order of the units.
    std::array<QLabel*, 7> Werte() const;
};
