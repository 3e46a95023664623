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
// structure through `frm` (TEditorKontext), the current project, circuit and room through the
// model (frm.Modell()), and another folder's subsystem only through the services that one
// publishes (frm.Dienst<TAndererDienst>(), editor/<folder>/…Dienst.h) — never through the window
// class or another subsystem's controls. The window touches no subsystem control.
//
// Adding a subsystem: create editor/<folder>/T<Name>.h/.cpp with a class derived from TTeilsystem
// (constructor taking TEditorKontext&), and add one line Registriere<T<Name>, its services…>(k, l)
// to the list in editor/Teilsysteme.cpp, where the list position fixes when its hooks run relative
// to the others. Nothing in editor/frame changes. Example: editor/insulation/TDaemmung.h/.cpp (a
// page, a start check, a refresh step). The whole map: docs/ARCHITECTURE.md.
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
//   5. NachLaden()              selection lists, start checks (the insulation sets the model's
//                               Istzustand);
//   6. the window sets its caption and is ready (bFormBereit).
// FormShow: Anzeigen() (the rooms select the tree's root), then the window puts the focus into the
//   tree and starts the refresh timer.
// A click in the tree (THeizkreiseRaeume::Tree1Click, the hub of the navigation; the rooms
//   subsystem owns the tree). Its three branches run their steps in one fixed order; where a step
//   belongs to another subsystem the hub calls a hook on every subsystem (frm.MeldeAuswahl /
//   frm.MeldeRaumSchritt), so a subsystem plugs in by overriding the hook of its step:
//   project node and circuit node first: RaumVerlassen() while the record still names the room
//                  the selection leaves (the body table takes over its rows);
//   project node:  record emptied, panels shown; then AuswahlProjekt().
//   circuit node:  panels; only when another circuit became current: the record's circuit, the
//                  circuit loaded through the model (TEditorModell::HeizkreisLaden, which the
//                  circuit page supplies), then AuswahlHeizkreis() (manifolds, special fittings,
//                  the results as stored ...), then the air-network balance.
//   room node:     panels, the record's room and circuit, then
//                  AuswahlRaum(Koerper)       the body table emptied and filled (volume);
//                  RaumdatenLaden             (rooms);
//                  AuswahlRaum(Volumen)       volume total unless the heat load is manual, details
//                                             of the body row (volume);
//                  the room's losses recomputed and RaumdatenSpeichern (rooms);
//                  AuswahlRaum(Heizflaechen)  cell states of the body table (volume), radiator and
//                                             underfloor grids, their colours and comments (surfaces);
//                  when the circuit changed: HKDatenLaden, AuswahlHeizkreis(), air-network balance;
//                  RaumlastGeaendert()        required flow temperature, underfloor check (surfaces).
//   every node, last: the window caption. The click runs under one guard: a failure of any step
//   shows "Fehler: Tree1Click" and skips the steps after it.
// Refresh tick (Timer1Timer, once a second): steps 0 to 9; in each step the window's own part,
//   then TimerSchritt(step, tick) of every subsystem. A step that throws stops the timer and shows
//   "Anwendungsfehler(QOR-Timer-Funktion) ! Step:<n>"; a running tick is not entered again.
//   Who takes part in which step today (within a step in the order of the list):
//     0  rooms (refresh of all rooms), hydraulics
//     1  circuit page (regulator)
//     2  volume (floor area)          3  volume (volume total)
//     4  volume (body table), rooms, circuit page, special fittings, hydraulics
//     5  circuit page (plant scheme)
//     6  surfaces, manifolds, circuit page, hydraulics (layout by circuit kind)
//     7  the window (pages), hydraulics
//     8  circuit page (pump-size hint)
//     9  surfaces, circuit page (pump data, manual-entry switch), insulation (variant label)
// Keys (FormKeyUp, every key released in the window): the window handles F4 and F6 and its own
//   part of F2; then Taste(key) of every subsystem (F2 surfaces, F3 hydraulics).
// "Speichern und zurück" (BtnOkClick):
//   1. PruefeVorSpeichern() in list order; the first false stops the save (the window stays open);
//   2. Speichern() in list order (the volume writes its table before the rooms write theirs),
//      then the window saves the project's master row (a menu entry takes no focus, so a value
//      still in a control of the project page has not been left);
//   3. NachSpeichern() (the volume generates the correction surfaces);
//   steps 2 and 3 are one action (one transaction): the first failure rolls all of it back, then
//   SpeichernVerworfen() in list order, the boxes, and the window stays open for another try (a
//   read-only database is said once on every click: nothing was stored, "Abbrechen" leaves);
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
    // The project node was selected (the record's circuit and room are empty).
    virtual void AuswahlProjekt() {}
    // Another circuit became current (record's sHKID/sHKName set, circuit page loaded): load
    // what the subsystem shows of the circuit.
    virtual void AuswahlHeizkreis() {}
    // One step of a click on a room node (record's sRaumID/sHKID set), see the order above.
    virtual void AuswahlRaum(TRaumSchritt eSchritt) {}
    // A circuit or the project node was clicked: the selection leaves the room level. The record
    // still names the room last loaded (and its circuit); what a subsystem holds of that room and
    // has not stored yet is stored here, under that room's keys.
    virtual void RaumVerlassen() {}
    // The current room's heat load, room temperature or heating surfaces may have changed (the
    // room page's inputs, the refresh tick, the last step of a room click): re-evaluate what
    // depends on them (the surfaces: required flow temperature, underfloor room check).
    virtual void RaumlastGeaendert() {}

    // ---- Refresh tick and keys ------------------------------------------------------------------
    virtual void TimerSchritt(int iSchritt, TTimerTick& tick) {}
    virtual void Taste(int iTaste) {}

    // ---- Saving and leaving ---------------------------------------------------------------------
    virtual void ProjektSammeln(TQOR_DatenZeile& projekt) const {}
    virtual bool PruefeVorSpeichern() { return true; }
    virtual void Speichern() {}
    virtual void NachSpeichern() {}
    // The save of "Speichern und zurück" was rolled back: what Speichern/NachSpeichern consumed of
    // the planner's unsaved inputs is given back for the next try; the pages keep their inputs.
    virtual void SpeichernVerworfen() {}
    virtual void Schliessen() {}
    virtual void GroesseGeaendert() {}

    // The window holding the subsystem's pages; their controls carry their design names as
    // object names (how tests reach the private controls).
    QWidget& Fenster() const { return frm.Fenster(); }

protected:
    TEditorKontext& frm;
};

// The editor's subsystems in their fixed order (editor/Teilsysteme.cpp).
std::vector<std::unique_ptr<TTeilsystem>> ErzeugeTeilsysteme(TEditorKontext& k);
