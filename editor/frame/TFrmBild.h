#pragma once

#include <QDialog>

class QLabel;

// One picture: the overview of the heat-load procedure A.
class TFrmBild : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBild(QWidget* parent = nullptr);

    void LadeBilder(const QString& sAlias);
    void FormKeyUp(int iTaste);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QLabel* Image1 = nullptr;
};
