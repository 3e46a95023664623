#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;

// "Ventilmerkmale erkennen": per valve maker a page with a picture by which a user recognises the
// valve inserts.
class TFrmVInfo : public QDialog {
    Q_OBJECT
public:
    // sAlias: the catalogue database holding the picture table.
    TFrmVInfo(QWidget* parent, const QString& sAlias);

    void SetzePosition(int iTop, int iLeft);
    void BtnExitClick();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QTabWidget* PageControl1 = nullptr;
    QPushButton* BtnExit = nullptr;
};
