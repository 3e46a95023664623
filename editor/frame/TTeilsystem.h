#pragma once

#include "editor/frame/TEditorKontext.h"

#include <memory>
#include <vector>

// ==== The editor's subsystem interface =============================================================
//
// Every subsystem of the editor (rooms, surfaces, hydraulics, volume, envelope, heating curve,
// insulation, documents) is one class derived from TTeilsystem, in its own folder under editor/.
// The window (TFrmVol) creates the subsystems once, in the order of the list in
// editor/Teilsysteme.cpp, and calls the hooks below; a hook a subsystem does not need stays empty.
// A subsystem owns the controls of its pages; it reaches the shared state, the menu and the page
// structure through `frm` (TEditorKontext) and another subsystem's routines through
// frm.Teil<TAndere>() — never through the window class. The window touches no subsystem control.
//
// Adding a subsystem: create editor/<folder>/T<Name>.h/.cpp with a class derived from TTeilsystem
// (constructor taking TEditorKontext&), and add one line to the list in editor/Teilsysteme.cpp,
// where the list position fixes when its hooks run relative to the others. Nothing in
// editor/frame changes. Example: editor/insulation/TDaemmung.h/.cpp (a page, a start check, a
// refresh step).
//
// ---- The fixed orders (each step calls the hook on every subsystem in list order) ---------------
// Construction of the window (TFrmVol::TFrmVol):
//   1. the window builds its menu and page structure and the project data page;
//   2. each subsystem is constructed: it builds its controls on the pages and its menu entries;
//   3. Vorbereiten()            grids' columns, colours, design values;
//   4. the window reads the settings (Qor_P.ini), then EinstellungenGelesen();
//   5. FormCreate (below).
// FormCreate:
//   1. the window declares the aliases;                  then Erstellen()
//   2. the window reads the project's master row into frm.Projekt; then ProjektGelesen(Projekt)
//      (only when the row was read whole);
//   3. ProjektLaden()           what is shown for the whole project (the rooms fill the tree);
//   4. the window activates its start pages and shows the DIN controls of the project page;
//   5. NachLaden()              selection lists, start checks (the insulation sets bIstzustand);
//   6. the window sets its caption and is ready (bFormBereit).
// FormShow: Anzeigen(), then the window selects the tree's root and starts the refresh timer.
// A click in the tree (the rooms subsystem owns the tree and its branches):
//   the tree owner sets the record's circuit/room, then calls frm.MeldeAuswahl(...), which calls
//   AuswahlProjekt() / AuswahlHeizkreis() / AuswahlRaum() on every subsystem.
// Refresh tick (Timer1Timer, once a second): steps 0 to 9; in each step the window's own part,
//   then TimerSchritt(step, tick) of every subsystem. A step that throws stops the timer and shows
//   "Anwendungsfehler(QOR-Timer-Funktion) ! Step:<n>"; a running tick is not entered again.
//   Step owners today: 0 rooms (refresh of all rooms), 2-4 volume (body table), 7 the window
//   (pages), 9 insulation (variant label).
// Keys (FormKeyUp, every key released in the window): the window handles F4 and F6 and its own
//   part of F2; then Taste(key) of every subsystem (F2 surfaces, F3 hydraulics).
// "Speichern und zurück" (BtnOkClick):
//   1. PruefeVorSpeichern() in list order; the first false stops the save (the window stays open);
//   2. Speichern() in list order (the volume writes its table before the rooms write theirs),
//      then the window saves the project's master row (a menu entry takes no focus, so a value
//      still in a control of the project page has not been left);
//   3. NachSpeichern() (the volume generates the correction surfaces);
//   4. the window sets iSpeicherStatus = 1 and closes.
// Leaving the window (FormClose, also "Abbrechen"): Schliessen() in list order.
// Resizing the window: GroesseGeaendert().
// Saving the project's master row (TEditorKontext::ProjektDatenSpeichern): the window gathers its
//   own fields, then ProjektSammeln(Projekt) of every subsystem, then writes the row.
//
// Calculations a subsystem runs are plain functions on records (schema/Zeilen.h), without
// widgets or SQL; the hooks load records, call them and show the results.
class TTeilsystem {
public:
    explicit TTeilsystem(TEditorKontext& k) : frm(k) {}
    virtual ~TTeilsystem();
    TTeilsystem(const TTeilsystem&) = delete;
    TTeilsystem& operator=(const TTeilsystem&) = delete;

    // ---- Construction and start ----------------------------------------------------------------
    virtual void Vorbereiten() {}
    virtual void EinstellungenGelesen() {}
    virtual void Erstellen() {}
    virtual void ProjektGelesen(const TQOR_DatenZeile& projekt) {}
    virtual void ProjektLaden() {}
    virtual void NachLaden() {}
    virtual void Anzeigen() {}

    // ---- Selection in the project tree ----------------------------------------------------------
    virtual void AuswahlProjekt() {}
    virtual void AuswahlHeizkreis() {}
    virtual void AuswahlRaum() {}

    // ---- Refresh tick and keys ------------------------------------------------------------------
    virtual void TimerSchritt(int iSchritt, TTimerTick& tick) {}
    virtual void Taste(int iTaste) {}

    // ---- Saving and leaving ---------------------------------------------------------------------
    virtual void ProjektSammeln(TQOR_DatenZeile& projekt) const {}
    virtual bool PruefeVorSpeichern() { return true; }
    virtual void Speichern() {}
    virtual void NachSpeichern() {}
    virtual void Schliessen() {}
    virtual void GroesseGeaendert() {}

protected:
    TEditorKontext& frm;
};

// The editor's subsystems in their fixed order (editor/Teilsysteme.cpp).
std::vector<std::unique_ptr<TTeilsystem>> ErzeugeTeilsysteme(TEditorKontext& k);
