#pragma once

#include "platform/ui/Dialogs.h"

#include <QFileDialog>
#include <QString>

// A dialog hook that answers an open or save dialog with a file, as a planner would choose it;
// any other dialog is cancelled.
inline platform::DialogHook DateiImDialog(const QString& sDatei) {
    return [sDatei](QDialog& d) -> std::optional<int> {
        auto* f = qobject_cast<QFileDialog*>(&d);
        if (!f)
            return QDialog::Rejected;
        f->selectFile(sDatei);
        return QDialog::Accepted;
    };
}
