// Database set-up of the program: aliases of the folder layout, the table password, restoring two
// project tables from the template and the installation check.

#include "app/TMainForm1.h"

#include "app/SchemaErweiterungen.h"

#include "platform/db/Database.h"
#include "platform/db/Repair.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "common/TQorEinstellungen.h"
#include "schema/Spalten.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace {

// An empty folder is turned down before a path is built from it, so callers may pass the empty
// result of a failed folder lookup. A folder without its database file also gives false, which
// spares callers from opening a database that does not exist.
bool DatenbankDateiDa(const QString& sOrdner) {
    return !sOrdner.isEmpty() && QFileInfo(platform::db::databaseFile(sOrdner)).isFile();
}

// Folder and plain table name of a table's base path (database folder + table name).
bool ZerlegeBasis(const QString& sBasis, QString& sOrdner, QString& sTabelle) {
    // The name is tested after plainTableName has worked on it. It must start with a letter or an
    // underscore: QOR_Daemmen passes, while "2Daten", "a b" and an empty name fail. Both output
    // values are filled in even when the result is false, so the caller has to look at the result
    // first.
    static const QRegularExpression reName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QString s = sBasis;
    // Backslashes become slashes first, because QFileInfo splits at slashes.
    // "C:\Db\Temp\QOR_Daten" would otherwise count as one long file name on a system that does not
    // use backslashes as separators.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo fi(s);
    // An absolute folder path names its database.
    sOrdner = QDir::cleanPath(QDir(platform::resolveAnyPath(fi.path())).absolutePath());
    sTabelle = platform::db::plainTableName(fi.fileName());
    return reName.match(sTabelle).hasMatch();
}

// Appends the rows of the source table to the table of the same name in sZiel. That table must
// already exist, which is why KopiereTabellenDateien creates it just before. Database errors are
// not caught here but reach the caller, whose open transaction then ends without a commit.
void KopiereZeilen(const QString& sQuelle, const QString& sZiel, const QString& sTabelle) {
    using platform::db::Query;
    Query q(sQuelle, platform::db::sqlText("SELECT * FROM", platform::db::SqlName{sTabelle}));
    q.open();
    platform::db::copyRows(q, sZiel, sTabelle);
}

} // namespace

// Sets the alias names that the other methods work with, so it has to run before
// PruefeDatenbanken, PruefeSchreibrecht and PruefeInstallation. They look up these names or the
// declared aliases, not the folder layout itself.
void TMainForm1::DatenbankEinrichten() {
    using namespace platform::db;
    // The aliases are removed and declared anew below, so connections from an earlier set-up are
    // closed before that.
    closeConnections();

    const QString sProgramm = platform::programFolder();
    auto Ordner = [&sProgramm](const QString& sRelativ) {
        return platform::resolvePath(sProgramm, sRelativ);
    };
    auto Vorhanden = [&sProgramm](const QString& sRelativ) {
        return !platform::findPathCaseInsensitive(sProgramm, sRelativ).isEmpty();
    };

    // TEMP1 wins when both parking folders exist.
    QString sParkOrdner = sProgramm;
    // With neither folder present the qor_inakt alias points to the program folder itself. The
    // order of the two tests matters, as the later assignment overwrites the earlier one.
    if (Vorhanden(QStringLiteral("DATABASE_QOR/TEMP2")))
        sParkOrdner = Ordner(QStringLiteral("database_qor/temp2"));
    if (Vorhanden(QStringLiteral("DATABASE_QOR/TEMP1")))
        sParkOrdner = Ordner(QStringLiteral("database_qor/temp1"));

    const QString sProjdat = Ordner(QStringLiteral("database_qor/projdat"));
    const QString sMain = Ordner(QStringLiteral("database_qor/main"));
    const QString sTemp = Ordner(QStringLiteral("database_qor/temp"));
    const QString sLeer = Ordner(QStringLiteral("database_qor/DBLEER"));

    // The main folder alone decides which layout applies. The projdat and temp aliases are
    // declared whether or not their folders exist; a missing one comes to light in
    // PruefeDatenbanken.
    if (QFileInfo(sMain).isDir()) {
        sAliasProjdat = QStringLiteral("qor_projdat");
        sAliasMain = QStringLiteral("qor_main");
        sAliasTemp = QStringLiteral("qor_temp");
        sAliasLeer = QStringLiteral("qor_leer");
        sAliasInakt = QStringLiteral("qor_inakt");
        // Removing all five first matters most for qor_leer, which is declared only when its
        // folder exists. Without this step a second set-up could keep an alias to a template
        // folder that has gone.
        for (const QString& a : {sAliasProjdat, sAliasMain, sAliasTemp, sAliasLeer, sAliasInakt})
            removeAlias(a);
        declareAlias(sAliasProjdat, sProjdat);
        declareAlias(sAliasMain, sMain);
        declareAlias(sAliasTemp, sTemp);
        declareAlias(sAliasInakt, sParkOrdner);
        // The name in sAliasLeer stays set even when the alias is not declared.
        // PruefeTabelleInAlias tells the two cases apart: a name without a declared alias means
        // missing tables, an empty name means that there is nothing to check.
        if (QFileInfo(sLeer).isDir())
            declareAlias(sAliasLeer, sLeer);
    } else {
        // The sibling program's databases under its own aliases; nothing is declared for them.
        sAliasMain = QStringLiteral("nuvtal_main");
        sAliasProjdat = QStringLiteral("nuvtal_projdat");
        sAliasTemp = QStringLiteral("nuvtal_temp");
        sAliasLeer.clear();
        sAliasInakt.clear();
    }
    setSessionPassword(TQorEinstellungen::TabellenPasswort());
    // Lock files, temporary query files and the engine's network directory have no counterpart
    // with one database file per folder: nothing to clean up.
}

// Returns false only when a database the program needs is missing or damaged. Problems in optional
// databases are shown and logged, yet the result is still true. The folders collected in
// slDefekteDatenbanken are read later by PruefeTabelleInAlias, so this check belongs before
// PruefeInstallation.
bool TMainForm1::PruefeDatenbanken() {
    using namespace platform::db;
    slDefekteDatenbanken.clear();
    const QString sProgramm = platform::programFolder();
    struct TDatenbank {
        // Empty means that the entry does not apply in this layout or that its folder was not
        // found; the loop skips it.
        QString sOrdner;
        bool bNoetig;   // without it the program cannot work
        QString sGruppe; // the catalogue's group of its tables
    };
    // In the sibling layout (no main folder) nothing is declared: the program's own databases are
    // missing then.
    const bool bEigene = aliasExists(QStringLiteral("qor_main")) && aliasExists(QStringLiteral("qor_temp"));
    // The two needed databases get a path even without declared aliases, so that they are reported
    // as missing instead of being skipped. The optional ones get an empty path in that case. The
    // template is checked against the same table group as the project database.
    const QList<TDatenbank> liste = {
        {bEigene ? aliasFolder(QStringLiteral("qor_main"))
                 : platform::resolvePath(sProgramm, QStringLiteral("database_qor/main")),
         true, QStringLiteral("main")},
        {bEigene ? aliasFolder(QStringLiteral("qor_temp"))
                 : platform::resolvePath(sProgramm, QStringLiteral("database_qor/temp")),
         true, QStringLiteral("projekt")},
        {bEigene && aliasExists(QStringLiteral("qor_leer")) ? aliasFolder(QStringLiteral("qor_leer"))
                                                            : QString(),
         false, QStringLiteral("projekt")},
        {bEigene ? aliasFolder(QStringLiteral("qor_projdat")) : QString(), false, QStringLiteral("projdat")},
        {platform::findPathCaseInsensitive(sProgramm, QStringLiteral("database_wdm")), false,
         QStringLiteral("wdm")},
    };
    QStringList slZeilen;
    bool bNoetigDefekt = false;
    for (const TDatenbank& d : liste) {
        if (d.sOrdner.isEmpty() || slDefekteDatenbanken.contains(d.sOrdner))
            continue;
        const QString sDatei = databaseFile(d.sOrdner);
        const QString sName = QDir::toNativeSeparators(sDatei);
        const bool bDa = QFileInfo(sDatei).isFile();
        // Optional databases may be absent with their folder; a present one must be sound, and a
        // folder that is there holds its database.
        if (!bDa && !d.bNoetig && !QFileInfo(d.sOrdner).isDir())
            continue;
        // Stays empty as long as nothing is wrong. The checks form one chain, so a database gets
        // one line at most: missing file first, then the quick check, then the tables. The later
        // steps need a file that passed the earlier ones.
        QString sZeile;
        if (!bDa) {
            sZeile = QStringLiteral("%1 fehlt.").arg(sName);
            // A repair cut short between its renames leaves the rebuilt file beside it.
            if (const QString sNeubau = rebuiltFilesBeside(sDatei).value(0); !sNeubau.isEmpty())
                sZeile +=
                    QStringLiteral(" Daneben liegt %1 von einer abgebrochenen Reparatur; das Service-Tool "
                                   "schließt die Reparatur ab.")
                        .arg(QFileInfo(sNeubau).fileName());
        } else if (const QStringList slBefund = quickCheckProblems(sDatei, 3); !slBefund.isEmpty()) {
            sZeile = QStringLiteral("%1 ist beschädigt (%2).").arg(sName, slBefund.value(0));
        } else if (const QStringList slTabellen = KatalogTabellen(d.sGruppe); !slTabellen.isEmpty()) {
            // An empty file or a view in a table's place: every later read would fail or never end.
            try {
                // A table of the catalogue that is simply absent gets no line here; the
                // table-by-table check in PruefeInstallation looks for names. Only the first wrong
                // object is named, to keep the message to one line for each database.
                const CatalogueTables t = catalogueTables(sDatei, slTabellen);
                if (t.noTables)
                    sZeile = QStringLiteral("%1 enthält keine Tabelle.").arg(sName);
                else if (!t.notTables.isEmpty())
                    sZeile = QStringLiteral("%1 ist beschädigt: %2 ist keine Tabelle (%3).")
                                 .arg(sName, t.notTables.first().first, t.notTables.first().second);
            } catch (const DbError& e) {
                // A file whose table list cannot be read counts as damaged, just like one that
                // fails the quick check, so the error does not leave this method.
                sZeile = QStringLiteral("%1 ist beschädigt (%2).").arg(sName, e.message());
            }
        }
        if (sZeile.isEmpty())
            continue;
        // The folder is stored, not the file, because PruefeTabelleInAlias compares it with the
        // folder of an alias. The comparison is by exact text, so both places must get the folder
        // in the same way.
        slDefekteDatenbanken << d.sOrdner;
        bNoetigDefekt = bNoetigDefekt || d.bNoetig;
        slZeilen << sZeile;
        slStarterLog << ZeitZeile(slZeilen.last());
    }
    if (slZeilen.isEmpty())
        return true;
    // Nothing more is read from a damaged database in this run.
    closeConnections();

    QString sText = (slZeilen.size() == 1 ? QStringLiteral("Eine Datenbank von Velqor ist nicht lesbar:\n\n")
                                          : QStringLiteral("Datenbanken von Velqor sind nicht lesbar:\n\n")) +
                    slZeilen.join(QLatin1Char('\n'));
    if (!bNoetigDefekt) {
        sText +=
            QStringLiteral("\n\nVelqor arbeitet ohne sie weiter. Bitte prüfen und reparieren Sie sie mit dem "
                           "Service-Tool (Menü \"Hilfe\" -> \"Service-Tool\").");
        // Only optional databases are affected: the user is told and the start goes on.
        platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return true;
    }
    sText += QStringLiteral(
        "\n\nOhne sie kann Velqor nicht arbeiten und wird beendet. Bitte prüfen und reparieren "
        "Sie die Datenbank mit dem Service-Tool.\n\nService-Tool jetzt starten?");
    // The log is written before the question appears, so the reason for the ended start is on disk
    // whatever the user answers.
    slStarterLog << ZeitZeile(QStringLiteral("Start beendet: Datenbank nicht lesbar."));
    SpeichereStarterLog();
    if (platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::YesNo,
                              platform::Icon::Error) == platform::Answer::Yes)
        StarteServiceTool();
    // Both answers end here. Yes only starts the service tool in addition; it does not let the
    // program go on.
    return false;
}

// Sets bNurLesen from two folders: the program folder, and the project folder if its alias is
// declared. It relies on sAliasTemp, so DatenbankEinrichten must have run. Without a declared
// alias the program folder alone decides.
void TMainForm1::PruefeSchreibrecht() {
    const QString sProgramm = platform::programFolder();
    const QString sProjekte =
        platform::db::aliasExists(sAliasTemp) ? platform::db::aliasFolder(sAliasTemp) : QString();
    QStringList slNicht;
    if (!platform::isWritableFolder(sProgramm))
        slNicht << sProgramm;
    if (!sProjekte.isEmpty() &&
        !platform::isWritableFolder(sProjekte, {platform::db::databaseFile(sProjekte)}))
        slNicht << sProjekte;
    bNurLesen = !slNicht.isEmpty();
    // Said here once; a save refused later is not said again.
    platform::setReadOnlySaid(bNurLesen);
    if (!bNurLesen)
        return;
    for (QString& s : slNicht)
        s = QDir::toNativeSeparators(s);
    const QString sText =
        QStringLiteral("In den Ordner %1 kann nicht geschrieben werden (schreibgeschützt).\n\n"
                       "Velqor zeigt die Projekte an, kann aber nichts speichern. Bitte Velqor "
                       "aus einem beschreibbaren Programmordner starten oder die Schreibrechte "
                       "ändern lassen.")
            .arg(slNicht.join(QStringLiteral(" und ")));
    slStarterLog << ZeitZeile(QStringLiteral("Schreibgeschützt: ") + slNicht.join(QStringLiteral(", ")));
    platform::showMessage(sText, QStringLiteral("Hinweis"));
}

// Works on fixed folders below the program folder and not on the aliases. Passing false keeps a
// table that already exists, with its rows. The result is not looked at: both tables are also in
// the project list of PruefeInstallation, which reports them if they are still missing.
void TMainForm1::ErgaenzeFehlendeTabellen() {
    const QString sProgramm = platform::programFolder();
    for (const QString& sName :
         {QString(Spalten::QOR_Daemmen::Tabelle), QString(Spalten::QOR_HeizLastR::Tabelle)}) {
        KopiereTabellenDateien(sProgramm + QStringLiteral("/DATABASE_QOR/DBLeer/") + sName,
                               sProgramm + QStringLiteral("/DATABASE_QOR/Temp/") + sName, false);
    }
}

// True means "copied" or "nothing to do": no source database, no source table, or a target table
// that may not be replaced. False is left for an unusable target and for database errors. Both
// paths are base paths, that is folder plus table name.
bool TMainForm1::KopiereTabellenDateien(const QString& sQuelle, const QString& sZiel, bool bUeberschreiben) {
    using namespace platform::db;
    QString sQuellOrdner, sQuellTabelle, sZielOrdner, sZielTabelle;
    const bool bQuelleOk = ZerlegeBasis(sQuelle, sQuellOrdner, sQuellTabelle);
    const bool bZielOk = ZerlegeBasis(sZiel, sZielOrdner, sZielTabelle);
    // Nothing at the source: nothing to copy, which is no failure.
    if (!bQuelleOk || !DatenbankDateiDa(sQuellOrdner))
        return true;
    try {
        // Stands inside the try block because even looking for a table opens the database and may
        // throw for a damaged file.
        if (!tableExists(sQuellOrdner, sQuellTabelle))
            return true;
        // A table keeps its name when copied.
        if (!bZielOk || sZielTabelle.compare(sQuellTabelle, Qt::CaseInsensitive) != 0 ||
            !QFileInfo(sZielOrdner).isDir())
            return false;
        const bool bVorhanden = tableExists(sZielOrdner, sZielTabelle);
        if (bVorhanden && !bUeberschreiben)
            return true;
        // Replaced as a whole or not at all.
        Transaction t(sZielOrdner);
        // The old table must go before the new one can be created under its name. The drop belongs
        // to the transaction, so an error in the steps after it leaves t uncommitted.
        if (bVorhanden)
            dropTable(sZielOrdner, sZielTabelle);
        createTableLike(sQuellOrdner, sQuellTabelle, sZielOrdner);
        KopiereZeilen(sQuellOrdner, sZielOrdner, sQuellTabelle);
        // The commit has to stay the last step: an exception before it destroys t on the way to
        // the catch block, and the target keeps its former state.
        t.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// Only reports and stops nothing: different versions and missing tables are shown and logged, and
// the check runs to its end. PruefeDatenbanken must come first, or a damaged database would bring
// one box for each of its tables.
void TMainForm1::PruefeInstallation() {
    const QString sStriche(50, QLatin1Char('-'));
    slStarterLog << sStriche << QStringLiteral("Velqor.exe -> Version: ") + LabVersion->text() << sStriche;
    if (!bVersionGleich) {
        slStarterLog << ZeitZeile(QStringLiteral("Versionen UNGLEICH!!!"));
        platform::showMessage(
            QStringLiteral("Die Versionen zwischen Projektverwaltung und DLL sind unterschiedlich!\n\n"),
            QStringLiteral("Hinweis"));
    }
    slStarterLog << ZeitZeile(QStringLiteral("Checke Tabellen..."));

    static const QStringList slMain = {Spalten::QOR_Bilder::Datei,      Spalten::QOR_DV_VE_Main::Datei,
                                       Spalten::QOR_FBH_VE_Main::Datei, Spalten::QOR_HK_Main::Datei,
                                       Spalten::QOR_KV_SonderEB::Datei, Spalten::QOR_KV_VE_Main::Datei,
                                       Spalten::QOR_WP_DA::Datei,       Spalten::Klima_He_19::Datei};
    // This list is used twice, for the project database and for the template. A table added here
    // is therefore expected in both.
    static const QStringList slProjekt = {
        Spalten::QOR_Arbeitspunkt::Datei, Spalten::QOR_AUSST::Datei,      Spalten::QOR_Daten::Datei,
        Spalten::QOR_Diagramm::Datei,     Spalten::QOR_HK_Ventile::Datei, Spalten::QOR_Kor_Mastdat::Datei,
        Spalten::QOR_SonderEB::Datei,     Spalten::QOR_Verteiler::Datei,  Spalten::QOR_Volumen::Datei,
        Spalten::QOR_Vorlagen::Datei,     Spalten::QOR_Heizkurven::Datei, Spalten::QOR_Daemmen::Datei,
        Spalten::QOR_HeizLastR::Datei};
    static const QStringList slWdm = {Spalten::WDM_Kosten::Datei, Spalten::WDM_UMax::Datei};

    for (const QString& t : slMain)
        PruefeTabelleInAlias(sAliasMain, t);
    for (const QString& t : slProjekt)
        PruefeTabelleInAlias(sAliasTemp, t);
    // In the sibling layout sAliasLeer is empty and each call returns at once.
    for (const QString& t : slProjekt)
        PruefeTabelleInAlias(sAliasLeer, t);
    // This is a folder name and not a declared alias; PruefeTabelleInAlias recognises it and looks
    // for the folder beside the program.
    for (const QString& t : slWdm)
        PruefeTabelleInAlias(QStringLiteral("database_wdm"), t);

    slStarterLog << ZeitZeile(QStringLiteral("Fertig: Checke Tabellen..."));
    SpeichereStarterLog();
}

// Returns without a word in three cases: empty alias, database already reported, table found.
// Otherwise it shows a box, adds a log line and makes the installation panel visible.
void TMainForm1::PruefeTabelleInAlias(const QString& sAlias, const QString& sTabelle) {
    using namespace platform::db;
    // The sibling layout has no template database at all.
    if (sAlias.isEmpty())
        return;
    // An alias that is not set up (no template folder) has no table at all.
    QString sOrdner;
    if (sAlias == QLatin1String("database_wdm"))
        sOrdner =
            platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("database_wdm"));
    else if (!sAlias.isEmpty() && aliasExists(sAlias))
        sOrdner = aliasFolder(sAlias);

    // A damaged database was reported once by the start's check: no table-by-table boxes for it.
    if (!sOrdner.isEmpty() && slDefekteDatenbanken.contains(sOrdner))
        return;
    // An undeclared alias or a folder not found leaves sOrdner empty. DatenbankDateiDa then says
    // false, so the table is reported as missing without a database being opened.
    bool bVorhanden = false;
    if (DatenbankDateiDa(sOrdner)) {
        try {
            // The folder names its database.
            bVorhanden = tableExists(sOrdner, sTabelle);
        } catch (const DbError&) {
            bVorhanden = false; // an unreadable database holds no usable table
        }
    }
    if (bVorhanden)
        return;
    const QString sText =
        QStringLiteral("Ihre Installation ist unvollständig ! \n\n---> Fehlende Tabelle: ") + sTabelle +
        QStringLiteral("; ") + QStringLiteral("Alias: ") + sAlias + QStringLiteral("; ");
    platform::showMessage(sText, QStringLiteral("Fehler"));
    slStarterLog << ZeitZeile(sText);
    // The panel is only switched on here. A later table that is found does not hide it again, so
    // one missing table is enough to keep it visible.
    PnlInstallation->setVisible(true);
}
