#pragma once

#include "editor/frame/TTeilsystem.h"

#include <QStringList>

class QAction;
class QMenu;
class TFrmCADImport;
class TFrmImport;
class TFrmRaumImport;
class TKorZeilenEinfueger;
struct TCADImportRaum;

// Imports into the project (menu "Import"): rooms with their envelope from a CAD drawing through
// the CAD component tamber.so ("Import CAD aus XML-Datei", rules in CADImport.h), and rooms with
// heat loads computed by another program from a pair of files or the clipboard ("Import von extern
// berechneten Raumheizlasten", rules in Raumheizlastimport.h), into chosen circuits.
class TImporte : public TTeilsystem {
public:
    explicit TImporte(TEditorKontext& k);
    ~TImporte() override;

    // ---- CAD import ------------------------------------------------------------------------------
    // The whole CAD import: log, the component's call, its exchange files, dialog, rooms.
    void CAD1Click();
    // Dialog, rooms, closing message and the recomputation of the project's heat loads.
    void CADImportDialogAnzeigen(const QStringList& slRaeume, const QStringList& slFlaechen,
                                 const QStringList& slGlobal);
    // The rooms with a circuit, their envelope rows, their recomputed losses and heat loads and the
    // circuits' totals in one transaction, then their tree nodes; the closing message (after a
    // database error with nothing written: 0 rooms).
    QString ImportiereCADRaeume(const TFrmCADImport& dlg);
    // A room's envelope rows (inside the caller's transaction); how many.
    int ImportiereCADBauteile(TKorZeilenEinfueger& einfueger, const TCADImportRaum& raum);
    // A node for a new room under its circuit; nothing when the tree lacks the circuit.
    void FuegeRaumKnotenEin(const QString& sText, const QString& sRaumID, const QString& sHKID);
    // The tree's circuits, names and identifiers item for item.
    void LadeCBHeizkreise(TFrmRaumImport& dlg, bool bLeer) const;

    // The CAD import log: kept while the window is open, written to Qor_ImportCAD.log.
    QStringList slLogImportCAD;

    // ---- Room heat loads -------------------------------------------------------------------------
    void CopyPasteClick();
    // The whole import: log, dialog, rooms, closing message.
    void ImportDialogAnzeigen();
    // The rows with a name and a circuit become room records (one transaction) and tree nodes;
    // the number of rooms created (0 after a database error: nothing half-imported).
    int ImportiereRaeume(const TFrmImport& dlg);

    // The import log: kept while the window is open, written to Qor_Import.log.
    QStringList slLogImport;

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void EinstellungenGelesen() override;

private:
    void LogSpeichern() const;
    void Log(const QString& sText);
    void LogCAD(const QString& sText);
    void LogCADSpeichern() const;
    void SortiereBaum();

    // The menu "Import" of the window's menu bar (before "Hilfe") and its entries; the CAD entry
    // shows when the settings say so.
    QMenu* Import1 = nullptr;
    QAction* CAD1 = nullptr;
    QAction* CopyPaste = nullptr;
};
