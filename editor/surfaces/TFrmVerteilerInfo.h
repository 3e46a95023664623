#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Erläuterung der Verteilermerkmale": a picture each of a manifold with and one without flow
// indicators, so that a user recognises which features to choose.
class TFrmVerteilerInfo : public QDialog {
    Q_OBJECT
public:
    // sAlias: the catalogue database holding the picture table.
    TFrmVerteilerInfo(QWidget* parent, const QString& sAlias);

    void SetzePosition(int iTop, int iLeft);
    void BtnExitClick();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QLabel* ImMit = nullptr;
    QLabel* ImOhne = nullptr;
    QPushButton* BtnExit = nullptr;
};
