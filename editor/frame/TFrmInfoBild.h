#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QTabWidget;

// Holds the two heating-curve pictures (1: heating curves, 2: parallel shift) that the editor
// copies into its heating-curve page; it is never shown.
class TFrmInfoBild : public QDialog {
    Q_OBJECT
public:
    explicit TFrmInfoBild(QWidget* parent = nullptr);

    void LadeBilder(const QString& sAlias);
    // The picture of Image1 for 1, of Image2 for 2, an empty one for any other number.
    QPixmap GibBild(int iNummer) const;
    void FormKeyUp(int iTaste);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
};
