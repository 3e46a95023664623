#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/rooms/RaumKopieren.h"

#include <QList>
#include <QPoint>
#include <QString>

class QAction;
class QFrame;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidgetItem;
class THeizkreiseRaeume;

namespace platform {
class Grid;
} // namespace platform

// The room tools on the circuit-and-room tree: duplicate the selected room, copy or move it into
// another circuit through the transfer panel PnlMove, and copy or move many rooms at once through
// TFrmKopiereRaeume, logged in "Qor_RaeumeKopieren.log". Each room is copied or moved in one
// transaction (RaumKopieren.h); the tree changes only after it committed. Targets are taken by
// their circuit identifier, never by their name (two circuits may share one).
//
// It adds its four tree buttons and its four entries of the tree's pop-up menu to those of
// THeizkreiseRaeume, which must come before it in the list of subsystems.
class TRaumKopieren : public TTeilsystem {
public:
    explicit TRaumKopieren(TEditorKontext& k);
    ~TRaumKopieren() override;

    // What the copies and moves of rooms logged.
    QStringList slLogRaeumeKopieren;

    // Copies the selected room into circuit sZielID (empty: its own circuit; sZielName is kept
    // for the callers' sake), with or without its heating surfaces. False when no room is
    // selected or the copy failed (then nothing was written and the tree is unchanged).
    bool KopiereRaum(const QString& sZielName, const QString& sZielID, bool bHeizflaechen);
    // sQuelle "PopUp" or "Button", sModus "Kopieren" or "Verschieben".
    void ZeigeHKAuswahl(const QString& sQuelle, const QString& sModus);
    void Grd4HKClick();
    void BitBtnExitClick();
    // Whether the circuit node with this ID shows an underfloor-heating icon (false when none).
    bool IstFBHKreis(const QString& sHKID) const;

    void BtnKopiereVieleClick();
    // Copies (bKopie) or moves the rooms of the list, one transaction each, and keeps the tree in
    // step; every room is logged.
    void RaeumeKopieren(const QList<TRaumTransfer>& liste, bool bKopie);
    QString LogDatei() const;

    void Vorbereiten() override;

private:
    QToolButton* BitBtnRaumKopieren = nullptr;
    QToolButton* BtnKopierenInHK = nullptr;
    QToolButton* BtnVerschiebenInHK = nullptr;
    QToolButton* BtnKopiereViele = nullptr;
    QAction* Raumkopierenduplizieren1 = nullptr;
    QAction* RauminanderenHeizkreis1 = nullptr;
    QAction* RauminanderenHeizkreisverschieben1 = nullptr;
    QAction* MehrereRumekopieren1 = nullptr;
    // The transfer panel: the circuits (name, hidden ID column), the mode and "Abbrechen ".
    QFrame* PnlMove = nullptr;
    platform::Grid* Grd4HK = nullptr;
    QRadioButton* CBKopie = nullptr;
    QRadioButton* CBMove = nullptr;
    QPushButton* BitBtnExit = nullptr;

    THeizkreiseRaeume& R() const;
    // Copies or moves the selected room (see KopiereRaum); bVerschieben deletes the source in the
    // same transaction and then selects and loads its circuit.
    bool KopiereOderVerschiebeRaum(const QString& sZielID, bool bHeizflaechen, bool bVerschieben);
    QTreeWidgetItem* KreisKnoten(const QString& sHKID) const;

    QPoint m_panelOrt{20, 20}; // where a right click placed the panel
};
