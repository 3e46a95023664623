#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

class QPushButton;

namespace platform {
class Grid;
}

// Choosing the storeys a chart shows: one tick per storey, "alle" in the first row.
class TFrmGeschossAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit TFrmGeschossAuswahl(QWidget* parent = nullptr);

    // Places the window; the choice counts as not taken until BtnOkClick.
    void SetzePosition(int iTop, int iLeft);
    void BtnOkClick();
    void FormKeyUp(int iTaste);

    // The caller's part: fills the list ("alle" first, then the storeys), shows it at the place
    // and, only when the choice was taken with "Übernehmen", sets the filter: empty for "alle",
    // else each ticked storey followed by ";". Returns whether the filter was set.
    static bool WaehleGeschosse(QWidget* pEigentuemer, const QPoint& position, const QStringList& slGeschosse,
                                QString& sFilter);

    // The rows of the list, "alle" in the first; the grid's data rows follow its caption row,
    // which is not shown.
    void FuelleGeschosse(const QStringList& slEintraege);
    int AnzahlZeilen() const;
    bool Angehakt(int iZeile) const;
    void SetzeHaken(int iZeile, bool bHaken);
    QString Geschoss(int iZeile) const;

    bool bUebernommen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    platform::Grid* GrdGeschoss = nullptr;
    QPushButton* BtnOk = nullptr;
};
