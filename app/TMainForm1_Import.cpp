// Project archive import: a project from an archive of the export (or an older descriptor file)
// is taken over under a new ID, all of it or nothing.

#include "app/TMainForm1.h"

#include "app/SchemaErweiterungen.h"
#include "app/TDokumentAblage.h"

#include "platform/sys/Files.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "common/ProjektSatz.h"
#include "common/ProjektTabellen.h"
#include "common/Projekttext.h"
#include "common/Tabellenzeilen.h"
#include "schema/Spalten.h"
#include "platform/db/Schema.h"
#include "platform/sys/TextCodec.h"
#include "platform/sys/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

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

// The columns the local table of an archived table file has (the catalogue this program was
// built with); empty for a table it does not know.
QStringList BekannteSpalten(const QString& sTabelle) {
    const platform::db::TableDef* def = Schemakatalog().find(platform::db::plainTableName(sTabelle));
    return def ? def->columnNames() : QStringList();
}

// The notice of the values the archive rule changed: the project, each field with its table file,
// old value and what was done; the first ten, the rest in the import log.
QString AnpassungsHinweis(const QString& sName, const QList<TArchivAnpassung>& angepasst) {
    QStringList zeilen;
    for (qsizetype i = 0; i < angepasst.size() && i < 10; ++i) {
        const TArchivAnpassung& a = angepasst.at(i);
        zeilen << QStringLiteral("Feld '%1' der Tabellendatei '%2', alter Wert '%3': %4.")
                      .arg(a.sFeld, a.sTabelle, a.sAlt, a.sWas);
    }
    if (angepasst.size() > 10)
        zeilen << QStringLiteral("… und %1 weitere, siehe Datei 'Import.log'.").arg(angepasst.size() - 10);
    return QStringLiteral("Im Projekt '%1' wurden beim Import Werte angepasst, die das Programm so nicht "
                          "speichert:\n\n")
               .arg(TextFuerMeldung(sName, 60)) +
           zeilen.join(QLatin1Char('\n'));
}

// The project an unpacked archive holds, by its project table: the one the file name names, else
// its only project. Empty with the reason, in the planner's words, where the archive does not say
// which project it holds.
struct TArchivProjekt {
    QString sID;
    QString sGrund;
};

TArchivProjekt ProjektImArchiv(const QString& sDatei, const QString& sNamensID, const QString& sArchiv) {
    namespace D = Spalten::QOR_Daten;
    const QString sNameRegel =
        QStringLiteral("Der Name eines Projektarchivs endet, wie der Export ihn bildet, auf „-ID“, die "
                       "14-stellige Projekt-ID und „.zip“ (z. B. „Musterhaus-ID73996826718103.zip“); beim "
                       "Umbenennen muss dieser Teil erhalten bleiben.");
    if (sDatei.isEmpty())
        return {{},
                QStringLiteral("Das Archiv '%1' enthält kein Projekt: Die Tabellendatei '%2' mit den "
                               "Projektdaten fehlt darin.")
                    .arg(sArchiv, D::Datei)};
    if (!sNamensID.isEmpty()) {
        const auto st = NeueAuswahl(sDatei, D::Tabelle, {D::ID}, {{D::ID, sNamensID}}, {});
        st->exec();
        if (st->next())
            return {sNamensID, {}};
    }
    // An export holds the project's row alone: two are enough to tell.
    QStringList ids;
    const auto st = NeueAuswahl(sDatei, D::Tabelle, {D::ID}, {}, {});
    for (st->exec(); ids.size() < 2 && st->next();)
        if (const QString s = st->text(0); !ids.contains(s))
            ids << s;
    st->finish();
    if (ids.isEmpty())
        return {{},
                QStringLiteral("Das Archiv '%1' enthält kein Projekt: Seine Tabellendatei '%2' ist leer.")
                    .arg(sArchiv, D::Datei)};
    if (ids.size() > 1)
        return {{},
                QStringLiteral("Das Archiv '%1' enthält mehrere Projekte, und sein Dateiname nennt keines "
                               "davon.\n\n")
                        .arg(sArchiv) +
                    sNameRegel};
    if (!IstProjektID(ids.first()))
        return {{},
                QStringLiteral("Das Archiv '%1' enthält kein Projekt mit gültiger Projekt-ID.").arg(sArchiv)};
    return {ids.first(), {}};
}

const QString sHoehererStand =
    QStringLiteral("Import von Projekten höherer Software-Stände wird nicht unterstützt.\n\nFühren Sie ggf. "
                   "ein Update auf die aktuelle Version durch.\n\n");

} // namespace

bool TMainForm1::ImportiereProjekt(const QString& sDatei) {
    auto Log = [this](const QString& sText) { slImportLog << ZeitZeile(sText); };
    auto KeineID = [&] {
        Log(sKeineID);
        platform::showMessage(sKeineID, QStringLiteral("Hinweis"));
        return false;
    };
    QString sAltID, sName, sNeuID, sDaten;
    std::optional<platform::WorkFolder> entpackt;
    // Every table file read is closed again, before its folder goes.
    struct Schliessen {
        const QString& sOrdner;
        ~Schliessen() {
            if (!sOrdner.isEmpty())
                SchliesseTabellenDateien(sOrdner);
        }
    } schliessen{sDaten};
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
        // "<name>-ID<14-digit ID>.zip": the ID stands right before the ending. A name without it
        // (the archive renamed) names no project; the archive's own project table tells (below).
        if (iZip >= 14) {
            sAltID = sDateiname.mid(iZip - 14, 14);
            sName = sDateiname.left(iZip - 14);
            if (sName.endsWith(QLatin1String("-ID")))
                sName.chop(3);
        }
        if (!IstProjektID(sAltID)) {
            sAltID.clear();
            sName = sDateiname.left(iZip);
        }
        Log(QStringLiteral("Projekt-ID: ") + sAltID);
        Log(QStringLiteral("Projekt-Name: ") + sName);
        // Unpacked into a fresh folder of this import, which goes afterwards with all in it: no
        // folder beside the archive is emptied or written.
        entpackt.emplace(QDir::tempPath(), sImportArbeit);
        if (!entpackt->isValid()) {
            Log(QStringLiteral("Datenverzeichnis nicht angelegt: ") + entpackt->errorString());
            platform::showMessage(QStringLiteral("Das Archiv konnte nicht entpackt werden:\n\nDas temporäre "
                                                 "Arbeitsverzeichnis konnte nicht angelegt werden (") +
                                      entpackt->errorString() + QStringLiteral(")."),
                                  QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
            return false;
        }
        sDaten = entpackt->path();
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

    // Before any row is read, each table file is opened read-only and defensively and must hold
    // its table alone, with columns this version knows. A file the engine cannot read, a table
    // missing from it or a column unknown here come from another software version.
    bool bOk = true;
    int iDelta = 0;
    bool bAndererStand = false;
    QString sFremd, sBeschaedigt;

    slImportLog << sTrennlinie;
    Log(QStringLiteral("Tabellen-Feldanzahl checken"));
    for (const TProjektTabelle& t : ProjektTabellen) {
        const QString sQuelle = TabellenDatei(sDaten, t.sTabelle);
        if (sQuelle.isEmpty())
            continue;
        const platform::db::ForeignTableCheck p =
            platform::db::openForeignTable(sQuelle, platform::db::plainTableName(t.sTabelle));
        if (p.result == platform::db::ForeignTableCheck::ForeignObjects) {
            Log(t.sTabelle + QStringLiteral(": unzulässige Objekte: ") + p.detail);
            if (sFremd.isEmpty())
                sFremd = t.sTabelle;
            continue;
        }
        if (p.result == platform::db::ForeignTableCheck::Unreadable) {
            Log(t.sTabelle + QStringLiteral(" beschädigt: ") + p.detail);
            if (sBeschaedigt.isEmpty())
                sBeschaedigt = t.sTabelle;
            continue;
        }
        if (p.result != platform::db::ForeignTableCheck::Ok) {
            Log(t.sTabelle + QStringLiteral(" nicht lesbar: ") + p.detail);
            bAndererStand = true;
            continue;
        }
        const QStringList bekannt = BekannteSpalten(t.sTabelle);
        for (const QString& sSpalte : p.columns)
            if (!bekannt.contains(sSpalte, Qt::CaseInsensitive)) {
                Log(t.sTabelle + QStringLiteral(": unbekannte Spalte ") + sSpalte);
                bAndererStand = true;
            }
        iDelta += int(p.columns.size() - bekannt.size());
    }
    if (!sFremd.isEmpty()) {
        bOk = false;
        const QString sText =
            QStringLiteral(
                "Das Archiv wird nicht importiert: Die Tabellendatei '%1' enthält Objekte, die ein "
                "Projektarchiv nicht enthält (Sichten, Trigger, virtuelle, berechnete oder fremde "
                "Tabellen).")
                .arg(sFremd);
        platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        slImportLog << sText;
    } else if (!sBeschaedigt.isEmpty()) {
        bOk = false;
        const QString sText = QStringLiteral("Das Archiv wird nicht importiert: Die Tabellendatei '%1' ist "
                                             "beschädigt und kann nicht gelesen werden.")
                                  .arg(sBeschaedigt);
        platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        slImportLog << sText;
    } else if (bAndererStand || iDelta > 0) {
        Log(QStringLiteral("Tabellen-Feldanzahl im Import zu hoch."));
        Log(QStringLiteral("Delta: ") + QString::number(iDelta));
        bOk = false;
        platform::showMessage(sHoehererStand, QStringLiteral("Hinweis"));
        slImportLog << sHoehererStand;
    } else {
        Log(QStringLiteral("Tabellen-Feldanzahl im Import ok."));
        Log(QStringLiteral("Delta: ") + QString::number(iDelta));
    }

    // The archive's project is the one its project table holds: the name's ID only picks it out.
    if (bOk && bArchiv) {
        TArchivProjekt p;
        try {
            p = ProjektImArchiv(TabellenDatei(sDaten, Spalten::QOR_Daten::Datei), sAltID, sDateiname);
        } catch (const platform::db::DbError& e) {
            p.sGrund = QStringLiteral("Die Tabellendatei '%1' des Archivs kann nicht gelesen werden (%2).")
                           .arg(Spalten::QOR_Daten::Datei, e.message());
        }
        if (p.sID.isEmpty()) {
            bOk = false;
            platform::showMessage(p.sGrund, QStringLiteral("Hinweis"));
            slImportLog << p.sGrund;
        } else if (p.sID != sAltID) {
            Log(QStringLiteral("Der Dateiname nennt das Projekt des Archivs nicht; importiert wird das Projekt, das "
                               "das Archiv enthält: Projekt-ID ") +
                p.sID);
            sAltID = p.sID;
        }
    }

    slImportLog << sTrennlinie;
    Log(QStringLiteral("Tabellen-Einträge des Projektes kopieren"));
    const QString sPDF = platform::programPath(QStringLiteral("PDFArchiv"));
    // The documents wait in a work folder until the rows are committed.
    TDokumentAblage dokumente(sPDF);
    bool bKeineID = false;
    QString sFehlt, sUnzulaessig;
    // Every value passes the one rule of archives (common/Projekttext.h) on its way in: what it
    // changed is told once the project is in, a value it refuses refuses the archive.
    QList<TArchivAnpassung> angepasst;
    auto Pruefung = [&angepasst](const QString& sTabelle) -> TBib::TZeilenpruefung {
        return [&angepasst, sTabelle](QList<QPair<QString, QVariant>>& zeile) {
            PasseArchivzeileAn(sTabelle, zeile, angepasst);
        };
    };
    try {
        // The project's rows and documents all arrive, or none do.
        platform::db::Transaction tr(sAliasTemp);
        // A copy the engine refused has said why itself: the archive may well hold the project.
        const platform::FailureMark kopie;
        if (bOk) {
            Log(QStringLiteral("Kopiere QOR_Daten.DB"));
            const QString sQuelle = TabellenDatei(sDaten, Spalten::QOR_Daten::Datei);
            if (!sQuelle.isEmpty())
                sNeuID = KopiereProjektSatzNeueID(sAliasTemp, sQuelle, sAltID,
                                                  Pruefung(Spalten::QOR_Daten::Datei));
        }
        if (sNeuID.isEmpty()) {
            bKeineID = bOk && !kopie.failed();
            Log(bOk && !bKeineID ? QStringLiteral("Projektzeile nicht kopiert (Datenbankfehler).") : sKeineID);
            bOk = false;
        }
        Log(QStringLiteral("Neue ID: ") + sNeuID);

        int iTabelle = 0;
        for (const TProjektTabelle& t : ProjektTabellen) {
            if (t.sTabelle == Spalten::QOR_Daten::Datei)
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
            bOk = TBib::KopiereGeprueft(t.sTabelle, sAltID, sNeuID, t.sSchluessel, sAliasTemp, sQuelle, true,
                                        Pruefung(t.sTabelle));
        }

        if (bOk) {
            Log(QStringLiteral("Kopiere Dokumente."));
            bOk = dokumente.Kopiere(sDaten, sAltID, sNeuID);
            Log(bOk ? QStringLiteral("Dokumente erfolgreich kopiert.")
                    : QStringLiteral("Dokumente nicht erfolgreich kopiert."));
        }
        if (bOk) {
            // The tree shows the name the project row holds, as it will after the next reload.
            if (const auto p =
                    LeseErsteZeile<TQOR_DatenZeile>(sAliasTemp, {{Spalten::QOR_Daten::ID, sNeuID}}))
                sName = p->sProjektname;
            tr.commit();
        }
    } catch (const TUnzulaessigerArchivwert& u) {
        // Rolled back; told below.
        bOk = false;
        sUnzulaessig =
            QStringLiteral("Das Archiv wird nicht importiert: Im Projekt '%1' enthält das Feld '%2' der "
                           "Tabellendatei '%3' %4, den das Feld nicht aufnehmen kann (%5).")
                .arg(TextFuerMeldung(sName, 60), u.sFeld, u.sTabelle,
                     u.bText ? QStringLiteral("einen Text") : QStringLiteral("einen Wert"), u.sWeil);
        slImportLog << sUnzulaessig;
    } catch (const std::exception& e) {
        bOk = false;
        Log(QStringLiteral("Fehler aufgetreten...Funktion...ImportiereProjekt"));
        const auto* pDb = dynamic_cast<const platform::db::DbError*>(&e);
        Log(pDb ? pDb->message() : QString::fromLocal8Bit(e.what()));
        // No routine inside has said it (the transaction could not begin or commit): rolled back
        // by now, the engine's cause is told (a read-only database as its notice).
        if (pDb)
            platform::showDbError(QStringLiteral("Fehler beim Speichern in DB !"), pDb->message());
    }
    // Documents that cannot be placed take the imported rows back with them.
    if (bOk && !dokumente.Ablegen()) {
        Log(QStringLiteral("Dokumente nicht erfolgreich abgelegt."));
        bOk = false;
        LoescheProjekt(sNeuID);
    }
    if (!bOk) {
        // Rolled back by now (the documents never reached PDFArchiv): tell.
        if (bKeineID)
            platform::showMessage(sKeineID, QStringLiteral("Hinweis"));
        if (!sFehlt.isEmpty())
            platform::showDbError(QStringLiteral("Fehler beim Kopieren !"), sFehlt);
        if (!sUnzulaessig.isEmpty())
            platform::showMessage(sUnzulaessig, QStringLiteral("Fehler"), platform::Buttons::Ok,
                                  platform::Icon::Error);
        return false;
    }
    if (!angepasst.isEmpty()) {
        for (const TArchivAnpassung& a : std::as_const(angepasst))
            Log(QStringLiteral("Angepasst: Feld '%1' der Tabellendatei '%2', alter Wert '%3': %4.")
                    .arg(a.sFeld, a.sTabelle, a.sAlt, a.sWas));
        platform::showMessage(AnpassungsHinweis(sName, angepasst), QStringLiteral("Hinweis"));
    }
    ProjektKnotenEinfuegen(sNeuID, sName);
    Tree1->expandAll();
    return true;
}

void TMainForm1::ImportClick() {
    // A read-only database is said once in each click, also when the run has said so before.
    const platform::ReadOnlySaidPerAction einmal;
    const int iSchreibschutz = platform::readOnlyRefusals();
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
        const bool bArchiv = gewaehlt.fileName().contains(QLatin1String(".zip"), Qt::CaseInsensitive);
        if (bArchiv) {
            Log(QStringLiteral("Gewählte Datei: ") + sGewaehlt);
            Log(QStringLiteral("Importdatei: ") + sDatei);
            sImportPfad = gewaehlt.absolutePath() + QLatin1Char('/');
        }
        // The archive is read where it lies; only an imported one is kept in the import folder,
        // so that a refused archive leaves that folder as it was.
        const bool bOk = ImportiereProjekt(sGewaehlt);
        if (bOk && bArchiv && QDir::cleanPath(gewaehlt.absolutePath()) != QDir::cleanPath(sImportOrdner)) {
            const QString sKopie = sImportOrdner + QLatin1Char('/') + gewaehlt.fileName();
            // Never over itself (the import folder reached by another path).
            const bool bSelbe = QFileInfo(sKopie).canonicalFilePath() == gewaehlt.canonicalFilePath();
            QString sUrsache;
            if (bSelbe || platform::copyFileReplacing(sGewaehlt, sKopie, &sUrsache)) {
                Log(QStringLiteral("Kopieren erfolgreich."));
                sDatei = sKopie;
            } else {
                Log(QStringLiteral("Kopieren nicht erfolgreich: ") + sUrsache);
                Log(QStringLiteral("Importiert von: ") + sDatei);
            }
        }
        if (bOk) {
            // The window shows the imported project at once, as a click on its node does: its
            // data, its documents and the number of projects, already behind the message.
            QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
            if (pWurzel && pWurzel->childCount() > 0) {
                QTreeWidgetItem* pNeu = pWurzel->child(pWurzel->childCount() - 1);
                Tree1->setCurrentItem(pNeu);
                pIoDataMev->SetzeProjektName(pNeu->text(0));
                Tree1Click();
            }
            LabAnz->setText(QString::number(AnzahlProjekte()));
            platform::showMessage(QStringLiteral("Import erfolgreich.\n\nImportdatei: \n") +
                                      QDir::toNativeSeparators(sDatei),
                                  QStringLiteral("Import"));
            Log(QStringLiteral("Import erfolgreich"));
        } else {
            Log(QStringLiteral("Fehler beim Import."));
            Log(QStringLiteral("Importdatei: ") + sDatei);
            Log(QStringLiteral("Länge des DB-Pfades: ") + sLaenge);
            // A database that refuses every write has said so in its notice: nothing else failed.
            if (platform::readOnlyRefusals() == iSchreibschutz) {
                // The log is named only when it is there to be read (not in a read-only folder).
                const bool bLog = SpeichereLog(slImportLog, QStringLiteral("Import.log"));
                platform::showMessage(QStringLiteral("Fehler beim Import!\n\nImportdatei: \n") +
                                          QDir::toNativeSeparators(sDatei) +
                                          (bLog ? QStringLiteral("\n\nWeitere Details siehe Datei 'Import.log'")
                                                : QString()),
                                      QStringLiteral("Import"));
            }
        }
    }
    QDir::setCurrent(platform::programFolder());
    LabAnz->setText(QString::number(AnzahlProjekte()));
    SpeichereLog(slImportLog, QStringLiteral("Import.log"));
}
