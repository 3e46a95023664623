#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;

// The small loading hint shown while the editor window is built.
class TFrmHinweis : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHinweis(QWidget* parent = nullptr);

    void Timer1Timer();

private:
    // Controls (design names; tests reach them with Kind<>).
    QProgressBar* PB1 = nullptr;
    QTimer* Timer1 = nullptr;
};
