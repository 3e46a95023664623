#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;

// The small loading hint shown while the editor window is built.
class TFrmHinweis : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHinweis(QWidget* parent = nullptr);

    QProgressBar* PB1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1Timer();
};
