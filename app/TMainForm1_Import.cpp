// Project archive import: a project from an archive of the export (or an older descriptor file)
// is taken over under a new ID, all of it or nothing.

#include "app/TMainForm1.h"

#include "platform/sys/Files.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "common/ProjektTabellen.h"
#include "platform/db/Query.h"
#include "platform/sys/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

const QString sTrennlinie = QString(58, QLatin1Char('.'));
const QString sKeineID = QStringLiteral("Keine neue ID erhalten...");

// A project ID as NeueID makes it: 14 digits. It names the data folder, so nothing else passes.
bool IstProjektID(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{14}$"));
    return re.match(s).hasMatch();
}

// The table's file in the data folder (names compare without regard to case); empty when absent.
QString TabellenDatei(const QString& sOrdner, const QString& sTabelle) {
    const QString s = platform::findPathCaseInsensitive(sOrdner, sTabelle);
    return !s.isEmpty() && QFileInfo(s).isFile() ? s : QString();
}

void SchliesseTabellenDateien(const QString& sOrdner) {
    for (const TProjektTabelle& t : ProjektTabellen) {
        const QString s = TabellenDatei(sOrdner, t.sTabelle);
        if (!s.isEmpty())
            platform::db::closeFile(s);
    }
}

// Empties the data folder before unpacking, so that no file of an earlier archive is taken over.
bool LeereDatenordner(const QString& sOrdner) {
    const QFileInfo fi(sOrdner);
    if (fi.isSymLink() || (fi.exists() && !fi.isDir())) {
        if (!QFile::remove(sOrdner))
            return false;
    } else if (fi.exists()) {
        SchliesseTabellenDateien(sOrdner);
        if (!QDir(sOrdner).removeRecursively())
            return false;
    }
    return QDir().mkpath(sOrdner);
}

} // namespace

bool TMainForm1::ImportiereProjekt(const QString& sDatei) {
    auto Log = [this](const QString& sText) { slImportLog << ZeitZeile(sText); };
    auto KeineID = [&] {
        Log(sKeineID);
        platform::showMessage(sKeineID, QStringLiteral("Hinweis"));
        return false;
    };
    QString sAltID, sName, sNeuID, sDaten;
    const QFileInfo datei(sDatei);
    const QString sDateiname = datei.fileName();
    // The ending in any letter case; the folder's name does not count.
    const qsizetype iZip = sDateiname.indexOf(QLatin1String(".zip"), 0, Qt::CaseInsensitive);
    const bool bArchiv = iZip >= 0;
    const bool bBeschreibung = !bArchiv && sDateiname.contains(QLatin1String(".exp"), Qt::CaseInsensitive);

    if (bBeschreibung) {
        QFile f(sDatei);
        if (!f.open(QIODevice::ReadOnly)) {
            Log(QStringLiteral("Datei kann nicht gelesen werden: ") + sDatei);
            platform::showMessage(QStringLiteral("Die Importdatei kann nicht gelesen werden:\n\n") +
                                      QDir::toNativeSeparators(sDatei),
                                  QStringLiteral("Hinweis"));
            return false;
        }
        bool bID = false, bName = false;
        for (const QString& sZeile : platform::splitTextLines(platform::decodeExternalText(f.readAll()))) {
            const qsizetype p = sZeile.indexOf(QLatin1Char('='));
            if (p < 0)
                continue;
            const QString sSchluessel = sZeile.left(p).trimmed();
            if (!bID && sSchluessel.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
                sAltID = sZeile.mid(p + 1).trimmed();
                bID = true;
            } else if (!bName &&
                       sSchluessel.compare(QLatin1String("Projektname"), Qt::CaseInsensitive) == 0) {
                sName = sZeile.mid(p + 1);
                bName = true;
            }
        }
        if (!IstProjektID(sAltID))
            return KeineID();
        sDaten = datei.absolutePath() + QLatin1Char('/') + sAltID;
    } else if (bArchiv) {
        // "<name>-ID<14-digit ID>.zip": the ID stands right before the ending.
        if (iZip >= 14) {
            sAltID = sDateiname.mid(iZip - 14, 14);
            sName = sDateiname.left(iZip - 14);
            if (sName.endsWith(QLatin1String("-ID")))
                sName.chop(3);
        }
        Log(QStringLiteral("Projekt-ID: ") + sAltID);
        Log(QStringLiteral("Projekt-Name: ") + sName);
        if (!IstProjektID(sAltID))
            return KeineID();
        sDaten = datei.absolutePath() + QLatin1Char('/') + sAltID;
        if (!LeereDatenordner(sDaten)) {
            Log(QStringLiteral("Datenverzeichnis nicht beschreibbar: ") + sDaten);
            return false;
        }
        Log(QStringLiteral("Datenverzeichnis: ") + QDir::toNativeSeparators(sDaten + QLatin1Char('/')));
        Log(QStringLiteral("Entpacken ins Datenverzeichnis."));
        const bool bEntpackt = ZipAufruf(sDatei, sDaten, 2);
        const bool bKobzip =
            !platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("Kobzip.so"))
                 .isEmpty() ||
            !platform::findPathCaseInsensitive(platform::executableFolder(), QStringLiteral("Kobzip.so"))
                 .isEmpty();
        Log(bKobzip ? QStringLiteral("Kobzip.so vorhanden") : QStringLiteral("Kobzip.so nicht vorhanden"));
        if (!bEntpackt) {
            Log(QStringLiteral("Entpacken nicht erfolgreich."));
            return false;
        }
    } else {
        return KeineID();
    }

    for (const TProjektTabelle& t : ProjektTabellen)
        if (!TabellenDatei(sDaten, t.sTabelle).isEmpty())
            Log(t.sTabelle + QStringLiteral(" vorhanden"));

    // Archives of a newer release have more columns than the local tables.
    bool bOk = true;
    int iDelta = 0;
    for (const TProjektTabelle& t : ProjektTabellen)
        if (t.sTabelle != QLatin1String("QOR_Daemmen.DB") && t.sTabelle != QLatin1String("QOR_HeizLastR.DB"))
            iDelta += TBib::PruefeTabelle(t.sTabelle, sAliasTemp, sDaten);
    slImportLog << sTrennlinie;
    Log(QStringLiteral("Tabellen-Feldanzahl checken"));
    if (iDelta <= 0) {
        Log(QStringLiteral("Tabellen-Feldanzahl im Import ok."));
        Log(QStringLiteral("Delta: ") + QString::number(iDelta));
    } else {
        Log(QStringLiteral("Tabellen-Feldanzahl im Import zu hoch."));
        Log(QStringLiteral("Delta: ") + QString::number(iDelta));
        bOk = false;
        const QString sText = QStringLiteral(
            "Import von Projekten höherer Software-Stände wird nicht unterstützt.\n\nFühren Sie ggf. "
            "ein Update auf die aktuelle Version durch.\n\n");
        platform::showMessage(sText, QStringLiteral("Hinweis"));
        slImportLog << sText;
    }

    slImportLog << sTrennlinie;
    Log(QStringLiteral("Tabellen-Einträge des Projektes kopieren"));
    const QString sPDF = platform::programPath(QStringLiteral("PDFArchiv"));
    QStringList slKopiert;
    bool bKeineID = false;
    QString sFehlt;
    try {
        // The project's rows and documents all arrive, or none do.
        platform::db::Transaction tr(sAliasTemp);
        if (bOk) {
            Log(QStringLiteral("Kopiere QOR_Daten.DB"));
            const QString sQuelle = TabellenDatei(sDaten, QStringLiteral("QOR_Daten.DB"));
            if (!sQuelle.isEmpty())
                sNeuID = TBib::KopiereDatensatzNeueID(QStringLiteral("QOR_Daten.DB"),
                                                      QStringLiteral("QOR_Daten.DB"), sAltID,
                                                      QStringLiteral("ID"), sAliasTemp, sQuelle, true);
        }
        if (sNeuID.isEmpty()) {
            bKeineID = bOk;
            Log(sKeineID);
            bOk = false;
        }
        Log(QStringLiteral("Neue ID: ") + sNeuID);

        int iTabelle = 0;
        for (const TProjektTabelle& t : ProjektTabellen) {
            if (t.sTabelle == QLatin1String("QOR_Daten.DB"))
                continue;
            // The first four must be in the archive; the later three came with later releases.
            const bool bPflicht = iTabelle++ < 4;
            if (!bOk)
                break;
            const QString sQuelle = TabellenDatei(sDaten, t.sTabelle);
            if (sQuelle.isEmpty() && !bPflicht)
                continue;
            Log(QStringLiteral("Kopiere ") + t.sTabelle);
            if (sQuelle.isEmpty()) {
                sFehlt = QStringLiteral("Die Tabellendatei '%1' fehlt im Verzeichnis '%2'.")
                             .arg(t.sTabelle, QDir::toNativeSeparators(sDaten));
                bOk = false;
                break;
            }
            bOk = TBib::KopiereDatensaetze(t.sTabelle, t.sTabelle, sAltID, sNeuID, t.sSchluessel, sAliasTemp,
                                           sQuelle, true);
        }

        if (bOk) {
            QDir().mkpath(sPDF);
            Log(QStringLiteral("Kopiere Dokumente."));
            bOk = KopierePDFDokumente(sDaten, sPDF, sAltID, sNeuID, &slKopiert);
            Log(bOk ? QStringLiteral("Dokumente erfolgreich kopiert.")
                    : QStringLiteral("Dokumente nicht erfolgreich kopiert."));
        }
        if (bOk) {
            // The tree shows the archive's name; a name the file could not give comes from the row.
            if (sName.isEmpty()) {
                platform::db::Query q(sAliasTemp,
                                      QStringLiteral("SELECT Projektname FROM QOR_Daten WHERE ID = :id"));
                q.bind(QStringLiteral(":id"), sNeuID);
                q.open();
                if (!q.isEmpty())
                    sName = q.fieldText(QStringLiteral("Projektname"));
            }
            tr.commit();
        }
    } catch (const std::exception& e) {
        bOk = false;
        Log(QStringLiteral("Fehler aufgetreten...Funktion...ImportiereProjekt"));
        const auto* pDb = dynamic_cast<const platform::db::DbError*>(&e);
        Log(pDb ? pDb->message() : QString::fromLocal8Bit(e.what()));
    }
    SchliesseTabellenDateien(sDaten);
    if (!bOk) {
        // Rolled back by now: remove the documents too, then tell.
        for (const QString& s : std::as_const(slKopiert))
            QFile::remove(s);
        if (bKeineID)
            platform::showMessage(sKeineID, QStringLiteral("Hinweis"));
        if (!sFehlt.isEmpty())
            platform::showDbError(QStringLiteral("Fehler beim Kopieren !"), sFehlt);
        return false;
    }
    ProjektKnotenEinfuegen(sNeuID, sName);
    Tree1->expandAll();
    return true;
}

void TMainForm1::ImportClick() {
    // The imported project is shown afterwards: what is typed for the shown one is saved first.
    SpeichereOffeneEingabe();
    auto Log = [this](const QString& sText) { slImportLog << ZeitZeile(sText); };
    const QString sImportOrdner = platform::programPath(QStringLiteral("QorExp"));
    const QString sLaenge =
        QString::number(QDir::toNativeSeparators(sImportOrdner + QLatin1Char('/')).size() + 32);
    Log(QStringLiteral("Importieren..."));
    QDir().mkpath(sImportOrdner);

    QFileDialog ODialog(this, QString(), sImportPfad.isEmpty() ? sImportOrdner : sImportPfad);
    ODialog.setObjectName(QStringLiteral("ODialog"));
    ODialog.setAcceptMode(QFileDialog::AcceptOpen);
    ODialog.setFileMode(QFileDialog::ExistingFile);
    ODialog.setNameFilters({QStringLiteral("Exportdateien (zip) (*.zip *.ZIP)"),
                            QStringLiteral("Exportdateien (exp) (*.exp *.EXP)")});
    if (platform::execModal(ODialog) == QDialog::Accepted && !ODialog.selectedFiles().isEmpty()) {
        const QString sGewaehlt = ODialog.selectedFiles().constFirst();
        const QFileInfo gewaehlt(sGewaehlt);
        QString sDatei = sGewaehlt;
        if (gewaehlt.fileName().contains(QLatin1String(".zip"), Qt::CaseInsensitive)) {
            Log(QStringLiteral("Gewählte Datei: ") + sGewaehlt);
            Log(QStringLiteral("Importdatei: ") + sDatei);
            sImportPfad = gewaehlt.absolutePath() + QLatin1Char('/');
            if (QDir::cleanPath(gewaehlt.absolutePath()) != QDir::cleanPath(sImportOrdner)) {
                sDatei = sImportOrdner + QLatin1Char('/') + gewaehlt.fileName();
                // Never over itself (the import folder reached by another path).
                const bool bSelbe = QFileInfo(sDatei).canonicalFilePath() == gewaehlt.canonicalFilePath();
                // A failed copy keeps an archive of the same name that lies there already.
                if ((bSelbe || platform::copyFileReplacing(sGewaehlt, sDatei)) && QFileInfo::exists(sDatei)) {
                    Log(QStringLiteral("Kopieren erfolgreich."));
                } else {
                    Log(QStringLiteral("Kopieren nicht erfolgreich."));
                    sDatei = sGewaehlt;
                    Log(QStringLiteral("Importiere von: ") + sDatei);
                }
            }
        }
        const bool bOk = ImportiereProjekt(sDatei);
        if (bOk) {
            platform::showMessage(QStringLiteral("Import erfolgreich.\n\nImportdatei: \n") +
                                      QDir::toNativeSeparators(sDatei) +
                                      QStringLiteral("\n\nLänge des DB-Pfades: ") + sLaenge,
                                  QStringLiteral("Import"));
            Log(QStringLiteral("Import erfolgreich"));
            QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
            if (pWurzel && pWurzel->childCount() > 0) {
                QTreeWidgetItem* pNeu = pWurzel->child(pWurzel->childCount() - 1);
                Tree1->setCurrentItem(pNeu);
                pIoDataMev->SetzeProjektID(KnotenID(pNeu));
                pIoDataMev->SetzeProjektName(pNeu->text(0));
                ProjektDatenLaden();
            }
        } else {
            platform::showMessage(QStringLiteral("Fehler beim Import!\n\nImportdatei: \n") +
                                      QDir::toNativeSeparators(sDatei) +
                                      QStringLiteral("\n\nLänge des DB-Pfades: ") + sLaenge +
                                      QStringLiteral("\n\nWeitere Details siehe Datei 'Import.log'"),
                                  QStringLiteral("Import"));
            Log(QStringLiteral("Fehler beim Import."));
            Log(QStringLiteral("Importdatei: ") + sDatei);
            Log(QStringLiteral("Länge des DB-Pfades: ") + sLaenge);
        }
    }
    QDir::setCurrent(platform::programFolder());
    LabAnz->setText(QString::number(AnzahlProjekte()));
    SpeichereLog(slImportLog, QStringLiteral("Import.log"));
}
