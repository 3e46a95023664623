#pragma once

#include "editor/envelope/Nachbarlage.h"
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
// Created hidden with the editor, shown without waiting and without taking the keyboard from the
// editor's grid, hidden by Enter or Esc. Its place is kept while the program runs.
class TFrmBTV : public QDialog {
    Q_OBJECT
public:
    TFrmBTV(TFrmMain* pOwner, bool bIstzustand);

    // Counts the call and keeps the project, its database and the editor's utility object.
    void UebergabeSetzen(const QString& sProjektID, const QString& sAlias, TBib* pBib);
    // Puts the window where it stood last, unless it would cover the editor's current row or its
    // bottom buttons; then beside the editor or over its grid away from the current row
    // (LageDesNachbarn), lower when the room asks for it.
    void Platzieren(const TNachbarLage& lage);
    // Lists the project's definitions of a component code.
    void BauteileLaden(const QString& sKZ);
    // The double-clicked list row into the editor's current row.
    void GrdBTDblClick();

    int Aufrufe() const { return iAufrufe; }
    const QList<TProjektBauteil>& Liste() const { return m_liste; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TFrmMain* pEditor = nullptr;
    TBib* pBib = nullptr;
    QString sAlias;
    QString sProjektID;
    bool bIstzustand = true;
    int iAufrufe = 0;
    QList<TProjektBauteil> m_liste;
    QSize m_groesse; // the wanted size (inside the frame)
    // Shown and not yet reached by the planner's mouse: an activation now came from showing it.
    bool m_bNurGezeigt = false;

    platform::Grid* GrdBT = nullptr;
    QLabel* PnlStatus = nullptr;
};
