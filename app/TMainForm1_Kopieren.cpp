// Copying a project within the active project database, and the step that carries a project's
// archived PDF documents along (also used by the export and the import).

#include "app/TMainForm1.h"

#include "platform/sys/Files.h"

#include "platform/db/Database.h"
#include "schema/Spalten.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "common/ProjektDokumente.h"
#include "app/TDokumentAblage.h"
#include "common/ProjektSatz.h"
#include "common/ProjektTabellen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

void TMainForm1::BitBtn1Click() {
    // A read-only database is said once in each click, also when the run has said so before.
    const platform::ReadOnlySaidPerAction einmal;
    // The copy takes the row as the user sees it.
    SpeichereOffeneEingabe();
    KopiereProjekt(false);
}

QString TMainForm1::KopiereProjekt(bool bStill) {
    QTreeWidgetItem* pKnoten = Tree1->currentItem();
    if (!pKnoten || pKnoten->text(0) == QLatin1String("Projekte") || !pKnoten->parent())
        return {};
    const QString sAltID = KnotenID(pKnoten);
    const QString sName = pKnoten->text(0);
    if (sAltID.isEmpty())
        return {};

    const QString sPDF = platform::programPath(QStringLiteral("PDFArchiv"));
    QString sNeuID;
    TDokumentAblage dokumente(sPDF);
    QString sFehler;
    bool bOk = false;
    bool bDokumentFehler = false;
    try {
        // All eight tables and the documents, or nothing: a failure rolls back every row; the
        // documents wait in a work folder until the rows are committed.
        platform::db::Transaction tr(sAliasTemp);
        sNeuID = KopiereProjektSatzNeueID(sAliasTemp, sAliasTemp, sAltID);
        if (sNeuID.isEmpty())
            return {};
        bOk = true;
        for (const TProjektTabelle& t : ProjektTabellen) {
            if (t.sTabelle == Spalten::QOR_Daten::Datei)
                continue;
            if (!TBib::KopiereDatensaetze(t.sTabelle, t.sTabelle, sAltID, sNeuID, t.sSchluessel, sAliasTemp,
                                          sAliasTemp, true)) {
                bOk = false;
                break;
            }
        }
        if (bOk && !dokumente.Kopiere(sPDF, sAltID, sNeuID)) {
            bOk = false;
            bDokumentFehler = true;
        }
        if (bOk)
            tr.commit();
    } catch (const platform::db::DbError& e) {
        bOk = false;
        sFehler = e.message();
    }
    // Documents that cannot be placed take the copied rows back with them.
    if (bOk && !dokumente.Ablegen()) {
        bDokumentFehler = true;
        bOk = false;
        LoescheProjekt(sNeuID);
    }
    if (!bOk) {
        if (!sFehler.isEmpty())
            platform::showDbError(QStringLiteral("Fehler beim Kopieren !"), sFehler);
        if (bDokumentFehler)
            platform::showMessage(
                QStringLiteral("Die Dokumente des Projektes konnten nicht kopiert werden.\n\n"
                               "Das Projekt wurde nicht kopiert."),
                QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return {};
    }

    if (!bStill) {
        ProjektKnotenEinfuegen(sNeuID, sName);
        Tree1->expandAll();
        if (QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0))
            SortiereKnoten(pWurzel);
        LabAnz->setText(QString::number(AnzahlProjekte()));
        PnlStatus->setText(QStringLiteral("Projekt: ") + sName +
                           QStringLiteral(" wurde erfolgreich kopiert... "));
        platform::showMessage(PnlStatus->text(), QStringLiteral("Hinweis"));
    }
    return sNeuID;
}

bool TMainForm1::KopierePDFDokumente(const QString& sQuelle, const QString& sZiel, const QString& sAltID,
                                     const QString& sNeuID, QStringList* pKopiert) {
    const QDir quelle(sQuelle);
    bool bOk = true;
    for (const QString& sDatei : PDFDateien(sQuelle)) {
        if (!GehoertZuProjekt(sDatei, sAltID))
            continue;
        const QString sZielName = sAltID != sNeuID ? TBib::TextErsetzen(sDatei, sAltID, sNeuID) : sDatei;
        const QString sQuellPfad = quelle.filePath(sDatei);
        const QString sZielPfad = QDir(sZiel).filePath(sZielName);
        // A file never replaces itself (export and import into the folder they read from).
        if (QFileInfo(sQuellPfad).canonicalFilePath() == QFileInfo(sZielPfad).canonicalFilePath())
            continue;
        QFile::remove(sZielPfad);
        if (QFile::copy(sQuellPfad, sZielPfad)) {
            platform::makeFilePrivate(sZielPfad);
            if (pKopiert)
                pKopiert->append(sZielPfad);
        } else {
            bOk = false;
        }
    }
    return bOk;
}
