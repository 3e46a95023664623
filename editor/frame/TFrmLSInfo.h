#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// How to estimate the longest heating branch of a circuit.
class TFrmLSInfo : public QDialog {
    Q_OBJECT
public:
    static constexpr int iBreite = 489;
    static constexpr int iHoehe = 406;

    explicit TFrmLSInfo(QWidget* parent = nullptr);

    void SetzePosition(int iTop, int iLeft);
    // The sketch of the picture table of the main database (alias).
    void LadeBilder(const QString& sAlias);

    void BtnExitClick();
    void FormKeyUp(int iTaste);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BtnExit = nullptr;
};
