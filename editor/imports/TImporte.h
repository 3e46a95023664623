#pragma once

#include "editor/frame/TTeilsystem.h"

#include <QStringList>

class QAction;
class TFrmImport;

// Imports into the project: rooms with heat loads computed by another program (menu "Import",
// "Import von extern berechneten Raumheizlasten"), from a pair of files or the clipboard, into
// chosen circuits. The rules are in Raumheizlastimport.h.
class TImporte : public TTeilsystem {
public:
    explicit TImporte(TEditorKontext& k);
    ~TImporte() override;

    void CopyPasteClick();
    // The whole import: log, dialog, rooms, closing message.
    void ImportDialogAnzeigen();
    // The rows with a name and a circuit become room records (one transaction) and tree nodes;
    // the number of rooms created (0 after a database error: nothing half-imported).
    int ImportiereRaeume(const TFrmImport& dlg);

    // The import log: kept while the window is open, written to Qor_Import.log.
    QStringList slLogImport;

private:
    void LogSpeichern() const;
    void Log(const QString& sText);

    QAction* CopyPaste = nullptr;
};
