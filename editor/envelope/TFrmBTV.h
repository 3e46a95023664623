#pragma once

#include "editor/envelope/Projektbauteile.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class TBib;
class TFrmMain;

namespace platform {
class Grid;
}

// "Bauteile des aktuellen Projekts erneut verwenden...": the companion window beside the envelope
// editor listing the component definitions the project's envelope rows already use for the code
// of the current row, newest first; a double click copies one into the editor's current row.
// Created hidden with the editor, shown without waiting, hidden by Enter or Esc.
class TFrmBTV : public QDialog {
    Q_OBJECT
public:
    TFrmBTV(TFrmMain* pOwner, bool bIstzustand);

    // Counts the call; only the first places the window (later the planner's position stays).
    void UebergabeSetzen(int iTop, int iLeft, const QString& sProjektID, const QString& sAlias, TBib* pBib);
    // Lists the project's definitions of a component code.
    void BauteileLaden(const QString& sKZ);
    // The double-clicked list row into the editor's current row.
    void GrdBTDblClick();

    int Aufrufe() const { return iAufrufe; }
    const QList<TProjektBauteil>& Liste() const { return m_liste; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFrmMain* pEditor = nullptr;
    TBib* pBib = nullptr;
    QString sAlias;
    QString sProjektID;
    bool bIstzustand = true;
    int iAufrufe = 0;
    QList<TProjektBauteil> m_liste;

    platform::Grid* GrdBT = nullptr;
    QLabel* PnlStatus = nullptr;
};
