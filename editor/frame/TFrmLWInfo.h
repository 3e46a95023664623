#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Hint texts of the editor, one page per index: air-change rates (0), tightness (1), radiator
// selection (2), sizing of heating surfaces (4, 5), pipe sizes (6), low-temperature readiness (7).
class TFrmLWInfo : public QDialog {
    Q_OBJECT
public:
    // Design client size and place of the close button.
    static constexpr int iBreite = 503;
    static constexpr int iHoehe = 267;
    static constexpr int iExitTop = 225;

    explicit TFrmLWInfo(QWidget* parent = nullptr);

    // Places the window and shows the page of the index (caption, memo, size).
    void ZeigeInfoSeite(int iTop, int iLeft, int iIndex);

    void BtnExitClick();
    void FormKeyUp(int iTaste);

    // Texts of the memos 1 to 7 (index 0 is Memo1).
    static const std::array<QString, 7>& MemoTexte();

    std::int32_t iSeite = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    std::array<QPlainTextEdit*, 7> Memos{}; // Memo1 .. Memo7
    QPushButton* BtnExit = nullptr;
    QLabel* Label1 = nullptr;
};
