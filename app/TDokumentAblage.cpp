/*
 * Stages the PDFs of a project in a work folder and later renames them into the archive. Kopiere
 * may run several times and collects the file names in slDateien; Ablegen then moves what was
 * collected and belongs after the commit.
 */
#include "app/TDokumentAblage.h"

#include "common/ProjektDokumente.h"
#include "app/TMainForm1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

TDokumentAblage::TDokumentAblage(const QString& sArchiv) : sArchiv(sArchiv) {}

bool TDokumentAblage::Kopiere(const QString& sQuelle, const QString& sAltID, const QString& sNeuID) {
    if (DokumenteDesProjekts(PDFDateien(sQuelle), sAltID).isEmpty())
        return true;
    // One work folder serves all calls, and it is made only once a document is found to copy.
    if (!arbeit) {
        QDir().mkpath(sArchiv);
        arbeit = std::make_unique<platform::WorkFolder>(sArchiv, Praefix());
    }
    if (!arbeit->isValid())
        return false;
    QStringList slKopiert;
    const bool bOk = TMainForm1::KopierePDFDokumente(sQuelle, arbeit->path(), sAltID, sNeuID, &slKopiert);
    // The names are recorded even when the copy as a whole failed; the caller learns of that from
    // bOk.
    for (const QString& s : std::as_const(slKopiert))
        slDateien << QFileInfo(s).fileName();
    return bOk;
}

bool TDokumentAblage::Ablegen() {
    QStringList slAbgelegt;
    // Without copied documents the list is empty and the loop does not run, so arbeit may still be
    // null here.
    for (const QString& sName : std::as_const(slDateien)) {
        const QString sZiel = QDir(sArchiv).filePath(sName);
        // One rename in one folder: the document appears whole or not at all.
        if (std::rename(QFile::encodeName(arbeit->filePath(sName)).constData(),
                        QFile::encodeName(sZiel).constData()) != 0) {
            for (const QString& s : std::as_const(slAbgelegt))
                QFile::remove(s);
            return false;
        }
        slAbgelegt << sZiel;
    }
    return true;
}
