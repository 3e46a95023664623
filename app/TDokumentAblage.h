#pragma once

#include "platform/sys/WorkFolder.h"

#include <QString>
#include <QStringList>

#include <memory>

// The documents of a project copy or import whose rows are not committed yet. They are copied into
// a work folder inside PDFArchiv and moved into PDFArchiv only after the commit: a run killed on
// the way leaves no document of a project that does not exist, only the work folder, which the
// next start removes (RaeumeArbeitsordnerAuf).
class TDokumentAblage {
public:
    explicit TDokumentAblage(const QString& sArchiv);

    // Copies the PDFs of sQuelle that belong to sAltID, renamed to sNeuID, into the work folder
    // (made only when there is something to copy). False when one could not be copied.
    bool Kopiere(const QString& sQuelle, const QString& sAltID, const QString& sNeuID);
    // Moves the copied documents into PDFArchiv, each replacing a file of its name. False when one
    // could not be moved: those moved already are removed again.
    bool Ablegen();

    // The prefix of the work folders in PDFArchiv.
    static QString Praefix() { return QStringLiteral(".Velqor-Dokumente"); }

private:
    QString sArchiv;
    std::unique_ptr<platform::WorkFolder> arbeit;
    QStringList slDateien; // names in the work folder
};
