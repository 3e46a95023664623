// Project archive export: one project or every project of the tree, each as a zip holding one
// database file per project table (only the project's rows) and the project's documents.

#include "app/TMainForm1.h"

#include "platform/sys/Files.h"

#include "platform/db/Database.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Events.h"
#include "platform/sys/WorkFolder.h"
#include "common/ProjektTabellen.h"
#include "app/TFrmDirAuswahl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <array>

namespace {

// The archiver's exports: (folder, archive, 1) -> 1 done, 0 failed; the text of the last failure.
using KobzipDirFn = int (*)(const char*, const char*, int);
using KobzipFehlerFn = const char* (*)();

const QString sTrennlinie = QString(56, QLatin1Char('.'));

// An ID becomes part of the archive's name: only plain characters.
bool IstGueltigeID(const QString& sID) {
    // "12", "A_7" and "2024-03" pass; an empty ID, "a/b" and ".." do not. Without slashes and dots
    // the ID cannot change the folder of a path it is put into.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return re.match(sID).hasMatch();
}

// Compares the real paths with links and ".." resolved, so two spellings of one file count as the
// same. A file that does not exist has an empty canonical path; the test for empty keeps two
// missing files from passing as the same file.
bool IstSelbeDatei(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// To be called once for each window: a second call would connect every signal again, and one click
// would then run its export or import twice.
void TMainForm1::VerbindeProjektEinheiten() {
    connect(Kopieren, &QAction::triggered, this, &TMainForm1::BitBtn1Click);
    connect(Export, &QAction::triggered, this, &TMainForm1::ExportClick);
    connect(ExportAll, &QAction::triggered, this, &TMainForm1::ExportAllClick);
    connect(Import, &QAction::triggered, this, &TMainForm1::ImportClick);
    connect(BtnExpOK, &QPushButton::clicked, this, &TMainForm1::BtnExpOKClick);
}

// Writes the list it is given below the program folder and returns whether that worked. The list
// itself is not changed, so lines that could not be written are still there for the next save.
bool TMainForm1::SpeichereLog(const QStringList& slLog, const QString& sDatei) const {
    // An unwritable program folder keeps the lines in memory; the next save tries again.
    return platform::writeTextLines(platform::programPath(sDatei), slLog);
}

void TMainForm1::BtnExpOKClick() {
    ZeigeExportStatus(false);
}

void TMainForm1::ZeigeExportStatus(bool bZeigen) {
    // The group takes its room from the project list above it: the window keeps its size.
    GBExport->setVisible(bZeigen);
}

// Mode 2 unpacks, any other value packs. Each way of failing shows its own message here, so
// callers need only log the failure and stop. True is returned only when the archiver itself
// reports success.
bool TMainForm1::ZipAufruf(const QString& sArchiv, const QString& sOrdner, int iModus) {
    // The function pointers fetched below belong to this library object, so they are used only
    // inside this method and must not be stored beyond it.
    platform::Library lib;
    if (!lib.loadFromProgramFolder(QStringLiteral("Kobzip.so"))) {
        // Without the archiver nothing can be packed or unpacked: the user learns which file is missing.
        platform::showMessage(
            (iModus == 2 ? QStringLiteral("Das Archiv konnte nicht entpackt werden:\n\n")
                         : QStringLiteral("Das Archiv konnte nicht erstellt werden:\n\n")) +
                QStringLiteral(
                    "Die Archiv-Bibliothek 'Kobzip.so' fehlt im Programmverzeichnis oder kann nicht "
                    "geladen werden:\n") +
                QDir::toNativeSeparators(platform::programFolder()),
            QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    const char* sFunktion = iModus == 2 ? "_UnzipDir" : "_ZipDir";
    const auto fn = lib.function<KobzipDirFn>(sFunktion);
    if (!fn) {
        // The normal pointer over the box, also during the export of all projects.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        platform::showMessage(lib.errorText(), QStringLiteral("GetLastError"), platform::Buttons::Ok,
                              platform::Icon::Information);
        // Takes off only the arrow set above. An override cursor that was active before, such as
        // an hourglass, then shows again.
        QApplication::restoreOverrideCursor();
        return false;
    }
    // The two byte arrays are kept in variables because the archiver gets bare pointers into them,
    // which must stay valid until the call returns. Note the order: the archiver wants the folder
    // first, while this method takes the archive first.
    const QByteArray ordner = QFile::encodeName(QDir::toNativeSeparators(sOrdner));
    const QByteArray archiv = QFile::encodeName(QDir::toNativeSeparators(sArchiv));
    if (fn(ordner.constData(), archiv.constData(), 1) == 1)
        return true;
    // The archiver says what went wrong; a failure is never passed over as success.
    const auto fehler = lib.function<KobzipFehlerFn>("_LetzterFehler");
    // The error function may be absent from the library, and its text may be empty. Both cases end
    // in the general text below, so the box always names some cause.
    QString sText = fehler ? QString::fromUtf8(fehler()) : QString();
    if (sText.isEmpty())
        sText = QStringLiteral("Unbekannter Fehler.");
    platform::showMessage((iModus == 2 ? QStringLiteral("Das Archiv konnte nicht entpackt werden:\n\n")
                                       : QStringLiteral("Das Archiv konnte nicht erstellt werden:\n\n")) +
                              sText,
                          QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

// Creates the table's structure in a new database file; the rows follow from
// TBib::KopiereDatensaetze. sQuelle is a base path (database folder plus table name), whereas
// sZiel is the file itself. Errors are logged and turned into false, without a message box.
bool TMainForm1::KopiereTabellenFamilie(const QString& sQuelle, const QString& sZiel) {
    using namespace platform::db;
    try {
        const QFileInfo quelle(sQuelle);
        const QString sOrdner = quelle.absolutePath();
        // The source database must exist: the check never creates an empty one.
        if (!QFileInfo(databaseFile(sOrdner)).isFile())
            throw DbError(QStringLiteral("Die Datenbank '%1' existiert nicht.").arg(databaseFile(sOrdner)));
        // The file must be closed before it is deleted, as a connection still open would go on
        // using the old one. Deleting a leftover makes sure the table is created in a fresh file
        // and does not meet an older table of the same name.
        closeFile(sZiel);
        if (QFileInfo::exists(sZiel) && !QFile::remove(sZiel))
            throw DbError(QStringLiteral("Die Datei '%1' kann nicht ersetzt werden.").arg(sZiel));
        // The archive's table needs no index (the import reads it whole) and its file is packed
        // and removed: both save most of the export's time with large projects. Scratch mode is
        // set before the table is made, so that creating it waits for the disk no more than
        // filling it does.
        writeAsScratchFile(sZiel);
        createTableLike(sOrdner, plainTableName(quelle.fileName()), sZiel, false);
        return true;
    } catch (const DbError& e) {
        slExportLog << ZeitZeile(e.message());
        return false;
    }
}

// Used when there is no template folder: the project database itself serves as the pattern for the
// table. As a last step, rows that belong to other projects are removed from the new file. The
// chain stops at the first step that fails.
bool TMainForm1::ExportiereTabelleOhneDBLeer(const QString& sTabelle, const QString& sQuelle,
                                             const QString& sArbeit, const QString& sID,
                                             const QString& sSchluessel) {
    // The file is named exactly like the table, without an ending. ExportiereProjekt builds the
    // same path again to close the files before packing, so both places have to change together.
    const QString sDatei = sArbeit + QLatin1Char('/') + sTabelle;
    return KopiereTabellenFamilie(sQuelle + QLatin1Char('/') + sTabelle, sDatei) &&
           TBib::KopiereDatensaetze(sTabelle, sTabelle, sID, sID, sSchluessel, sDatei, sQuelle, false) &&
           TBib::LoescheFremdeDatensaetze(sDatei, sTabelle, sID, sSchluessel);
}

// Takes the structure from the template but the rows from sQuelle. Unlike the variant without a
// template it needs no clearing of other projects' rows afterwards.
bool TMainForm1::ExportiereTabelleMitDBLeer(const QString& sTabelle, const QString& sQuelle,
                                            const QString& sArbeit, const QString& sID,
                                            const QString& sSchluessel) {
    // An empty result would make the source path start at the root folder, and
    // KopiereTabellenFamilie would report a missing database. The caller therefore chooses this
    // variant only after it has found the folder.
    const QString sLeer =
        platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("DATABASE_QOR/DBLEER"));
    const QString sDatei = sArbeit + QLatin1Char('/') + sTabelle;
    return KopiereTabellenFamilie(sLeer + QLatin1Char('/') + sTabelle, sDatei) &&
           TBib::KopiereDatensaetze(sTabelle, sTabelle, sID, sID, sSchluessel, sDatei, sQuelle, false);
}

// Returns 1 for success, 0 when the user leaves the file dialog and -1 for a failure. The archive
// is first built in sBasis and, if the user chose another place, copied there at the end. With
// bStill set there is neither dialog nor copy, and so 0 cannot occur.
int TMainForm1::ExportiereProjekt(const QString& sName, const QString& sID, bool bStill,
                                  const QString& sBasis) {
    const QString sPDF = platform::programPath(QStringLiteral("PDFArchiv"));
    // Project "Haus" with ID 12 is proposed as "Haus-ID12.zip".
    const QString sVorschlag = sName + QStringLiteral("-ID") + sID + QStringLiteral(".zip");
    const QString sStart = sExportPfad.isEmpty() ? sBasis : sExportPfad;
    if (!QFileInfo(sStart).isDir())
        QDir().mkdir(sBasis);

    QString sArchiv = sBasis + QLatin1Char('/') + sVorschlag;
    // Target and archive are the same until the dialog changes them; a silent export therefore
    // ends with the archive in sBasis.
    QString sZiel = sArchiv;
    if (!bStill) {
        QFileDialog SDialog(this, QString(), sStart, QStringLiteral("Exportdateien (*.zip)"));
        SDialog.setObjectName(QStringLiteral("SDialog"));
        SDialog.setAcceptMode(QFileDialog::AcceptSave);
        SDialog.setFileMode(QFileDialog::AnyFile);
        SDialog.selectFile(sStart + QLatin1Char('/') + sVorschlag);
        // Leaving the dialog ends the export before the status group opens and before the work
        // folder exists, so there is nothing to undo.
        if (platform::execModal(SDialog) != QDialog::Accepted || SDialog.selectedFiles().isEmpty())
            return 0;
        const QFileInfo gewaehlt(SDialog.selectedFiles().constFirst());
        QString sDateiname = gewaehlt.fileName();
        if (!sDateiname.contains(QLatin1String("-ID"))) {
            const qsizetype p = sDateiname.indexOf(QLatin1String(".zip"), 0, Qt::CaseInsensitive);
            // Puts the ID before the ending. With ID 12, "Haus.zip" has its ending at position 4
            // and becomes "Haus-ID12.zip"; "Haus" has none (p is -1) and gives the same name. A
            // name that already contains "-ID" does not come here, whatever ID follows the mark.
            sDateiname = (p > 0 ? sDateiname.left(p) : sDateiname) + QStringLiteral("-ID") + sID +
                         QStringLiteral(".zip");
        } else if (sDateiname.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
            // Only the last three letters are replaced, which turns "Haus-ID12.ZIP" into
            // "Haus-ID12.zip".
            sDateiname = sDateiname.chopped(3) + QStringLiteral("zip");
        } else {
            // A typed name without the ending keeps every character it has.
            sDateiname += QStringLiteral(".zip");
        }
        sArchiv = sBasis + QLatin1Char('/') + sDateiname;
        // The chosen folder is remembered at once, even if the export fails later. The next dialog
        // starts there, and ExportClick shows it as the export folder.
        sExportPfad = gewaehlt.absolutePath();
        slExportLog << ZeitZeile(QStringLiteral("Exportdatei: ") + sArchiv);
        sZiel = sExportPfad + QLatin1Char('/') + sDateiname;
    }

    ZeigeExportStatus(true);
    // The button that closes the status group is locked while the export runs, so the group stays
    // open until there is a result.
    BtnExpOK->setEnabled(false);
    PBExport->setValue(10);
    // From here on a failure has to leave through this helper, which unlocks the button again; a
    // plain return of -1 would leave it locked.
    auto Fehlschlag = [this] {
        BtnExpOK->setEnabled(true);
        return -1;
    };

    if (!IstGueltigeID(sID)) {
        slExportLog << ZeitZeile(QStringLiteral("Ungültige Projekt-ID: ") + sID);
        return Fehlschlag();
    }
    // The files to pack are gathered in a fresh folder of this export, which goes with everything
    // in it afterwards; no folder of the user is emptied or removed.
    const platform::WorkFolder arbeit(QDir::tempPath(), sExportArbeit);
    if (!arbeit.isValid()) {
        slExportLog << ZeitZeile(QStringLiteral("Arbeitsverzeichnis nicht angelegt: ") +
                                 arbeit.errorString());
        platform::showMessage(
            QStringLiteral("Das Archiv konnte nicht erstellt werden:\n\n"
                           "Das temporäre Arbeitsverzeichnis konnte nicht angelegt werden (") +
                arbeit.errorString() + QStringLiteral(")."),
            QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return Fehlschlag();
    }
    const QString sArbeit = arbeit.path();

    QString sQuelle;
    try {
        // The alias name comes from DatenbankEinrichten. If its folder cannot be found the error
        // is logged and ends this export, without reaching the caller as an exception.
        sQuelle = TBib::AliasPfad(sAliasTemp);
    } catch (const platform::db::DbError& e) {
        slExportLog << ZeitZeile(e.message());
        return Fehlschlag();
    }
    // Decided once before the loop, so all tables of an archive are made in the same way, either
    // from the template or from the project database.
    const bool bLeer =
        !platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("DATABASE_QOR/DBLEER"))
             .isEmpty();
    if (bLeer)
        slExportLog << ZeitZeile(QStringLiteral("DBLeer existiert"));
    // Progress in percent after each table, by its position in ProjektTabellen. There are eight
    // values, and at() throws for a ninth table: whoever extends the table list must extend this
    // one too.
    static constexpr std::array<int, 8> iFortschritt = {20, 40, 50, 70, 80, 90, 95, 95};
    bool bOk = true;
    int i = 0;
    for (const TProjektTabelle& t : ProjektTabellen) {
        bOk = bLeer ? ExportiereTabelleMitDBLeer(t.sTabelle, sQuelle, sArbeit, sID, t.sSchluessel)
                    : ExportiereTabelleOhneDBLeer(t.sTabelle, sQuelle, sArbeit, sID, t.sSchluessel);
        // One failed table gives up the whole archive, as an incomplete one must not be packed.
        // The files made so far are still closed below and go with the work folder.
        if (!bOk)
            break;
        PBExport->setValue(iFortschritt.at(i));
        // Pending events are handled after the first, second and fourth table, so the window can
        // redraw the bar at 20, 40 and 70 percent.
        if (i == 0 || i == 1 || i == 3)
            platform::processPendingEvents();
        ++i;
    }
    // The files are packed (or left) closed.
    for (const TProjektTabelle& t : ProjektTabellen)
        platform::db::closeFile(sArbeit + QLatin1Char('/') + t.sTabelle);
    if (bOk) {
        // Runs only when all tables are complete and adds the project's documents to the same work
        // folder, so that one call packs both.
        bOk = KopierePDFDokumente(sPDF, sArbeit, sID, sID);
        PBExport->setValue(95);
        platform::processPendingEvents();
    }
    if (bOk) {
        // The archiver replaces an archive of the same name only by a complete new one.
        slExportLog << ZeitZeile(QStringLiteral("Zippen..."));
        // Success needs both the archiver's word and a file that is really there. ZipAufruf has
        // already shown its own message, so only the log line is added here.
        bOk = ZipAufruf(sArchiv, sArbeit, 1) && QFileInfo(sArchiv).isFile();
        if (!bOk)
            slExportLog << ZeitZeile(QStringLiteral("Archiv nicht erstellt: ") + sArchiv);
    }
    if (!bOk)
        return Fehlschlag();

    // Done only when the new archive stands at the chosen place; an old one of the same name
    // stays untouched by a failed copy, and the failure is told with its cause.
    QString sUrsache;
    // The copy is skipped when the user picked sBasis itself: the archive already stands there,
    // and copying it would mean replacing a file by itself.
    if (!bStill && !IstSelbeDatei(sArchiv, sZiel) &&
        !platform::copyFileReplacing(sArchiv, sZiel, &sUrsache)) {
        slExportLog << ZeitZeile(QStringLiteral("Kopieren nicht erfolgreich: ") + sZiel +
                                 QStringLiteral(" - ") + sUrsache);
        platform::showMessage(QStringLiteral("Das Archiv konnte nicht nach\n") +
                                  QDir::toNativeSeparators(sZiel) +
                                  QStringLiteral("\ngeschrieben werden:\n\n") + sUrsache,
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        // The archive built in sBasis is not deleted after a failed copy, so it can still be taken
        // from there.
        return Fehlschlag();
    }
    PBExport->setValue(100);
    BtnExpOK->setEnabled(true);
    platform::processPendingEvents();
    return 1;
}

void TMainForm1::ExportClick() {
    // The archive holds the row as the user sees it.
    SpeichereOffeneEingabe();
    const QString sBasis = platform::programPath(QStringLiteral("QorExp"));
    QTreeWidgetItem* pKnoten = Tree1->currentItem();
    // Only a node below the root stands for a project. With nothing selected or the root selected,
    // no export starts, and just the working folder and the log are dealt with at the end.
    if (pKnoten && pKnoten->parent() && pKnoten->text(0) != QLatin1String("Projekte")) {
        const QString sID = KnotenID(pKnoten);
        // The project name becomes part of a file name, so it is converted first; the ID is
        // checked later in ExportiereProjekt.
        const QString sName = TBib::Text2Dateiname(pKnoten->text(0));
        slExportLog << sTrennlinie << ZeitZeile(QStringLiteral("Exportiere Projekt..."));
        MemoExportStatus->setPlainText(QStringLiteral("Exportiere Projekt..."));
        const int iErgebnis = ExportiereProjekt(sName, sID, false, sBasis);
        // A result of 0, the cancelled dialog, matches neither branch: it is neither a success nor
        // an error and adds no further log line.
        if (iErgebnis == 1) {
            MemoExportStatus->setPlainText(QStringLiteral("Export erfolgreich!\n\nExport-Verzeichnis: ") +
                                           QDir::toNativeSeparators(sExportPfad));
            slExportLog << ZeitZeile(QStringLiteral("Export erfolgreich!"));
        } else if (iErgebnis == -1) {
            MemoExportStatus->setPlainText(QStringLiteral("Fehler beim Export aufgetreten!"));
            slExportLog << ZeitZeile(QStringLiteral("Fehler beim Export aufgetreten!"))
                        << ZeitZeile(QStringLiteral("siehe Export.log"));
        }
    }
    // Reached on every normal path, also after a cancelled dialog, so the program folder is the
    // working folder again before the log is saved.
    QDir::setCurrent(platform::programFolder());
    SpeichereLog(slExportLog, QStringLiteral("Export.log"));
}

// Exports the children of the tree's first top-level node one after another into one folder and
// stops at the first failure. Unlike ExportClick it asks for the folder once and then runs each
// export silently.
void TMainForm1::ExportAllClick() {
    SpeichereOffeneEingabe();
    TFrmDirAuswahl FrmDirAuswahl(this);
    const QString sQorExp = platform::programPath(QStringLiteral("QorExp"));
    FrmDirAuswahl.SetzeVerzeichnis(QFileInfo(sQorExp).isDir() ? sQorExp : platform::programFolder());
    FrmDirAuswahl.SetzeHinweise(
        QStringLiteral("Bitte beim Export möglichst kurze Pfade wählen, wie z.B.: '") + QDir::homePath() +
            QStringLiteral("/Export'."),
        QStringLiteral("Bestehende Projekt-Exporte im gleichen Verzeichnis werden überschrieben."));
    platform::execModal(FrmDirAuswahl);

    if (FrmDirAuswahl.iErgebnis == 1) {
        QString sBasis = FrmDirAuswahl.Verzeichnis();
        // File names are joined to sBasis with a slash of their own, so slashes at the end are
        // removed: "/home/x//" becomes "/home/x". The size test keeps the root folder "/" from
        // becoming empty.
        while (sBasis.size() > 1 && sBasis.endsWith(QLatin1Char('/')))
            sBasis.chop(1);
        QString sName, sID;
        // Starting with 1 lets an empty tree end as a success with 0 exported projects.
        int iErgebnis = 1;
        // Refers to sName and sID instead of copying them, so the text names the project the loop
        // had reached when it is called. That is why both variables are declared outside the loop
        // and the try block.
        auto FehlerText = [&] {
            const QString sStriche(24, QLatin1Char('-'));
            return QStringLiteral(
                       "Fehler beim Export aller Projekte.\n\nDer Fehler trat bei folgendem Projekt "
                       "auf:\n") +
                   sName + QStringLiteral(",  ID: ") + sID + QLatin1Char('\n') + sStriche +
                   QStringLiteral("\nExport-Verzeichnis:\n") + sStriche + QLatin1Char('\n') + sBasis +
                   QLatin1Char('\n');
        };
        try {
            slExportLog << sTrennlinie << ZeitZeile(QStringLiteral("Alle Projekte exportieren!"))
                        << ZeitZeile(QStringLiteral("Exportverzeichnis: ") + sBasis);
            // The status speaks of this export, not of an earlier one.
            MemoExportStatus->setPlainText(
                QStringLiteral("Exportiere alle Projekte...\n\nExport-Verzeichnis: ") +
                QDir::toNativeSeparators(sBasis));
            int iAnzahl = 0;
            {
                // The inner block ends the hourglass before any of the result boxes opens.
                const platform::HourglassCursor sanduhr;
                QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
                // The result is tested before each further project. After a failure the loop ends
                // with sName and sID still holding the project that failed, just what FehlerText
                // needs.
                for (int i = 0; pWurzel && i < pWurzel->childCount() && iErgebnis > -1; ++i) {
                    QTreeWidgetItem* pKnoten = pWurzel->child(i);
                    sName = TBib::Text2Dateiname(pKnoten->text(0));
                    sID = KnotenID(pKnoten);
                    PnlStatus->setText(QStringLiteral("Exportiere Projekt: ") + sName +
                                       QStringLiteral(",  ID: ") + sID);
                    slExportLog << ZeitZeile(PnlStatus->text());
                    // A silent export returns only 1 or -1, so the test for 1 after the loop
                    // separates success from failure completely.
                    iErgebnis = ExportiereProjekt(sName, sID, true, sBasis);
                    // Counts a failed project as well, which does no harm: the number is shown
                    // only in the summary of a fully successful run.
                    ++iAnzahl;
                }
            }
            const QString sStriche(25, QLatin1Char('-'));
            const QString sZusammenfassung =
                QStringLiteral("Export erfolgreich.\n\nAnzahl der exportierten Projekte: ") +
                QString::number(iAnzahl) + QStringLiteral("\n\n") + sStriche +
                QStringLiteral("\nExport-Verzeichnis:\n") + sStriche + QLatin1Char('\n') + sBasis +
                QLatin1Char('\n');
            if (iErgebnis == 1) {
                PnlStatus->setText(QStringLiteral("Export aller Projekte abgeschlossen."));
                MemoExportStatus->setPlainText(QStringLiteral("Export erfolgreich!\n\nExport-Verzeichnis: ") +
                                               QDir::toNativeSeparators(sBasis));
                platform::showMessage(sZusammenfassung, QStringLiteral("Export"));
                slExportLog << ZeitZeile(sZusammenfassung);
            } else {
                // The failure is shown, not only logged: the user must not take it for a finished export.
                MemoExportStatus->setPlainText(QStringLiteral("Fehler beim Export aufgetreten!"));
                platform::showMessage(FehlerText(), QStringLiteral("Export"), platform::Buttons::Ok,
                                      platform::Icon::Error);
                slExportLog << ZeitZeile(FehlerText()) << ZeitZeile(QStringLiteral("siehe Export.log"));
            }
        } catch (const std::exception& e) {
            // An exception, for instance from at() in ExportiereProjekt, is logged with its own
            // text, while the user sees the same message as for an ordinary failure. The log is
            // still saved below.
            slExportLog << ZeitZeile(QString::fromStdString(e.what())) << ZeitZeile(FehlerText())
                        << ZeitZeile(QStringLiteral("siehe Export.log"));
            platform::showMessage(FehlerText(), QStringLiteral("Export"), platform::Buttons::Ok,
                                  platform::Icon::Error);
        }
        QDir::setCurrent(platform::programFolder());
    }
    SpeichereLog(slExportLog, QStringLiteral("Export.log"));
}
