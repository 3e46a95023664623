#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class TBib;

// Asks before the service tool starts (the program ends for it) and opens the tool's manual.
class TFrmHinweisST : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHinweisST(QWidget* parent = nullptr);
    ~TFrmHinweisST() override;

    void BtnOkClick();
    void BtnPDFClick();

    std::int32_t iErgebnis = 0; // 1 when closed with "Service-Tool starten"
    std::unique_ptr<TBib> pBib;

private:
    // Controls (tests reach them by their design names).
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BtnPDF = nullptr;
    QPushButton* BtnOk = nullptr;
};
