#include "outside/qor_service/TServicePruefung.h"

#include "common/ProjektTabellen.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Repair.h"
#include "platform/db/Schema.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/sys/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

struct TOrdner {
    QString sRelativ;
    QString sGruppe; // the catalogue's group of its tables: main, projekt, projdat, wdm
    bool Projekt() const { return sGruppe == QLatin1String("projekt"); }
};

QList<TOrdner> DatenbankOrdner() {
    QList<TOrdner> l;
    for (const platform::db::DatabaseFolder& f : platform::db::standardDatabaseFolders())
        l.append({f.relativePath, f.database});
    // The parked second project database.
    l.append({QStringLiteral("database_qor/temp1"), QStringLiteral("projekt")});
    l.append({QStringLiteral("database_qor/temp2"), QStringLiteral("projekt")});
    return l;
}

// The tables the schema catalogue (compiled into the tool) puts into a database of the group.
QStringList KatalogTabellen(const QString& sGruppe) {
    static const platform::db::SchemaCatalogue katalog =
        platform::db::SchemaCatalogue::load(QStringLiteral(":/schema/tables.csv"));
    QStringList l;
    for (const platform::db::TableDef& t : katalog.tablesOf(sGruppe))
        l << t.name;
    return l;
}

const QString sEnden[] = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

} // namespace

int TPruefErgebnis::AnzahlBeschaedigt() const {
    int n = 0;
    for (const TDatenbankBefund& b : befunde)
        n += b.Beschaedigt() ? 1 : 0;
    return n;
}

int TPruefErgebnis::AnzahlUnvollstaendig() const {
    int n = 0;
    for (const TDatenbankBefund& b : befunde)
        n += b.Unvollstaendig() ? 1 : 0;
    return n;
}

int TPruefErgebnis::AnzahlNichtGeprueft() const {
    int n = 0;
    for (const TDatenbankBefund& b : befunde)
        n += b.bZeitlimit || b.bVelqorStelltWiederHer ? 1 : 0;
    return n;
}

int TPruefErgebnis::AnzahlZeilenOhneProjekt() const {
    int n = 0;
    for (const TDatenbankBefund& b : befunde)
        for (const auto& z : b.zeilenOhneProjekt)
            n += z.second;
    return n;
}

QStringList TPruefErgebnis::BeschaedigteDateien() const {
    QStringList l;
    for (const TDatenbankBefund& b : befunde)
        if (b.Beschaedigt())
            l << b.sDatei;
    return l;
}

QString TPruefErgebnis::Bericht() const {
    QStringList z;
    z << QStringLiteral("Prüfung der Datenbanken in %1").arg(QDir::toNativeSeparators(sOrdner)) << QString();
    if (befunde.isEmpty())
        z << QStringLiteral("Keine Datenbank gefunden.");
    for (const TDatenbankBefund& b : befunde) {
        if (b.Beschaedigt()) {
            z << QStringLiteral("%1: BESCHÄDIGT").arg(b.sRelativ);
            for (const QString& s : b.slSchaeden)
                for (const QString& sZeile : s.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    z << QStringLiteral("    ") + sZeile;
        }
        if (b.bLeer) {
            z << QStringLiteral("%1: LEER").arg(b.sRelativ)
              << QStringLiteral("    Die Datenbank enthält keine Tabelle.");
        } else if (b.Unvollstaendig()) {
            z << QStringLiteral("%1: UNVOLLSTÄNDIG").arg(b.sRelativ);
            for (const QString& t : b.slFehlendeTabellen)
                z << QStringLiteral("    Die Tabelle %1 fehlt.").arg(t);
            for (const QString& t : b.slFremdeObjekte)
                z << QStringLiteral("    %1 ist keine Tabelle; es wird nicht gelesen.").arg(t);
        }
        if (b.bZeitlimit)
            z << QStringLiteral("%1: NICHT VOLLSTÄNDIG GEPRÜFT").arg(b.sRelativ)
              << QStringLiteral("    Die Prüfung wurde nach dem Zeitlimit abgebrochen.");
        if (b.bVelqorStelltWiederHer)
            z << QStringLiteral("%1: NICHT GEPRÜFT").arg(b.sRelativ)
              << QStringLiteral("    Velqor läuft; ein unterbrochenes Speichern stellt das Programm selbst "
                                "wieder her.")
              << QStringLiteral("    Bitte nach dem Beenden von Velqor erneut prüfen.");
        for (const auto& t : b.zeilenOhneProjekt)
            z << QStringLiteral("%1: %2 Zeile(n) ohne Projekt in %3")
                     .arg(b.sRelativ)
                     .arg(t.second)
                     .arg(t.first);
        if (!b.Beschaedigt() && !b.Unvollstaendig() && !b.bZeitlimit && !b.bVelqorStelltWiederHer &&
            b.zeilenOhneProjekt.isEmpty())
            z << QStringLiteral("%1: in Ordnung").arg(b.sRelativ);
    }
    z << QString();
    if (!Befund()) {
        z << QStringLiteral("Ergebnis: keine Schäden gefunden.");
    } else {
        QString sErgebnis = QStringLiteral("Ergebnis: %1 beschädigte Datenbank(en), ").arg(AnzahlBeschaedigt());
        if (AnzahlUnvollstaendig() > 0)
            sErgebnis += QStringLiteral("%1 leere oder unvollständige, ").arg(AnzahlUnvollstaendig());
        if (AnzahlNichtGeprueft() > 0)
            sErgebnis += QStringLiteral("%1 nicht vollständig geprüfte, ").arg(AnzahlNichtGeprueft());
        z << sErgebnis + QStringLiteral("%1 Zeile(n) ohne Projekt.").arg(AnzahlZeilenOhneProjekt());
        for (const QString& s : BeschaedigteDateien())
            z << QStringLiteral("Reparatur: qor_service --repair \"%1\"").arg(s);
        if (AnzahlUnvollstaendig() > 0)
            z << QStringLiteral("Eine leere oder unvollständige Datenbank kann die Reparatur nicht ergänzen: "
                                "bitte aus einer Datensicherung zurückholen.");
        if (AnzahlZeilenOhneProjekt() > 0)
            z << QStringLiteral("Zeilen ohne Projekt gehören zu keinem Projekt mehr (z. B. nach einem "
                                "Absturz beim Löschen); sie werden nicht angezeigt und nicht gelöscht.");
    }
    return z.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TPruefErgebnis PruefeProgrammordner(const QString& sOrdner, qint64 iZeitlimitMs) {
    TPruefErgebnis e;
    e.sOrdner = sOrdner;
    for (const TOrdner& o : DatenbankOrdner()) {
        const QString sDbOrdner = platform::findPathCaseInsensitive(sOrdner, o.sRelativ);
        if (sDbOrdner.isEmpty())
            continue;
        const QString sDatei = platform::db::databaseFile(sDbOrdner);
        if (!QFileInfo(sDatei).isFile())
            continue;
        TDatenbankBefund b;
        b.sDatei = sDatei;
        b.sRelativ = QDir(sOrdner).relativeFilePath(sDatei);
        const QDeadlineTimer frist(iZeitlimitMs);
        // The running program finishes an interrupted save itself; opened to write here, the
        // file would be changed under it.
        const platform::db::InterruptedSave journal = VelqorLaeuft(sDatei)
                                                          ? platform::db::InterruptedSave::Leave
                                                          : platform::db::InterruptedSave::Finish;
        try {
            b.slSchaeden = platform::db::integrityProblems(sDatei, 20, frist, journal);
            const QStringList slTabellen = KatalogTabellen(o.sGruppe);
            if (!b.Beschaedigt() && !slTabellen.isEmpty()) {
                const platform::db::CatalogueTables t = platform::db::catalogueTables(sDatei, slTabellen);
                b.bLeer = t.noTables;
                b.slFehlendeTabellen = t.missing;
                for (const auto& [sName, sArt] : t.notTables)
                    b.slFremdeObjekte << QStringLiteral("%1 (%2)").arg(sName, sArt);
            }
            if (o.Projekt() && !b.Beschaedigt()) {
                for (const TProjektTabelle& t : ProjektTabellen) {
                    const QString sTabelle = platform::db::plainTableName(t.sTabelle);
                    if (sTabelle.compare(QLatin1String("QOR_Daten"), Qt::CaseInsensitive) == 0)
                        continue;
                    try {
                        const int n = platform::db::rowsWithoutMaster(sDatei, sTabelle, t.sSchluessel,
                                                                      QStringLiteral("QOR_Daten"),
                                                                      QStringLiteral("ID"), frist);
                        if (n > 0)
                            b.zeilenOhneProjekt.append({sTabelle, n});
                    } catch (const platform::db::DbTimeout&) {
                        throw;
                    } catch (const platform::db::DbError& err) {
                        b.slSchaeden << err.message();
                    }
                }
            }
        } catch (const platform::db::DbTimeout&) {
            b.bZeitlimit = true;
        } catch (const platform::db::DbRecoveryPending&) {
            b.bVelqorStelltWiederHer = true;
        } catch (const platform::db::DbError& err) {
            b.slSchaeden << err.message();
        }
        e.befunde.append(b);
    }
    return e;
}

bool VelqorLaeuft(const QString& sPfad) {
    // The program holds its lock in its program folder: a database file lies below it, so the
    // folder itself and every folder above count.
    QFileInfo info(QFileInfo(sPfad).absoluteFilePath());
    QString sOrdner = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!sOrdner.isEmpty()) {
        if (platform::SingleInstance::isHeld(QStringLiteral("QorMutex"), sOrdner))
            return true;
        const QString sOben = QFileInfo(sOrdner).absolutePath();
        if (sOben == sOrdner)
            break;
        sOrdner = sOben;
    }
    return false;
}

TReparaturErgebnis RepariereDatenbank(const QString& sDateiEingabe) {
    TReparaturErgebnis r;
    const QString sDatei = QFileInfo(sDateiEingabe).absoluteFilePath();
    if (VelqorLaeuft(sDatei)) {
        r.sBericht = QStringLiteral("Velqor läuft noch. Bitte das Programm beenden und die Reparatur erneut "
                                    "starten.\n");
        return r;
    }
    if (!QFileInfo(sDatei).isFile()) {
        r.sBericht = QStringLiteral("Die Datei %1 existiert nicht.\n").arg(QDir::toNativeSeparators(sDatei));
        return r;
    }
    if (platform::db::integrityProblems(sDatei).isEmpty()) {
        r.bErfolg = true;
        r.sBericht = QStringLiteral("Die Datenbank %1 ist in Ordnung; eine Reparatur ist nicht nötig.\n")
                         .arg(QDir::toNativeSeparators(sDatei));
        return r;
    }

    const QString sStempel = platform::now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString sNeu = sDatei + QStringLiteral(".neu-") + sStempel;
    platform::db::SalvageResult s;
    try {
        s = platform::db::salvageDatabase(sDatei, sNeu);
    } catch (const platform::db::DbError& e) {
        r.sBericht = QStringLiteral("Die Datenbank %1 konnte nicht neu aufgebaut werden:\n%2\nDie Datei ist "
                                    "unverändert.\n")
                         .arg(QDir::toNativeSeparators(sDatei), e.message());
        return r;
    }

    // The damaged file and its journal move aside together: a journal left beside the new file
    // would be applied to it at the next opening.
    r.sGesichert = sDatei + QStringLiteral(".defekt-") + sStempel;
    QStringList slVerschoben;
    bool bOk = platform::renameNoReplace(sDatei, r.sGesichert);
    if (bOk)
        slVerschoben << QString();
    for (const QString& sEnde : sEnden) {
        if (!bOk)
            break;
        if (QFileInfo::exists(sDatei + sEnde)) {
            bOk = platform::renameNoReplace(sDatei + sEnde, r.sGesichert + sEnde);
            if (bOk)
                slVerschoben << sEnde;
        }
    }
    if (bOk)
        bOk = platform::renameNoReplace(sNeu, sDatei);
    if (!bOk) {
        for (const QString& sEnde : slVerschoben)
            platform::renameNoReplace(r.sGesichert + sEnde, sDatei + sEnde);
        QFile::remove(sNeu);
        r.sGesichert.clear();
        r.sBericht =
            QStringLiteral("Die Datenbank %1 konnte nicht ersetzt werden; die Datei ist unverändert.\n")
                .arg(QDir::toNativeSeparators(sDatei));
        return r;
    }
    r.bErfolg = true;
    QStringList z;
    z << QStringLiteral("Die Datenbank %1\nwurde neu aufgebaut: %2 Tabelle(n), %3 Zeile(n) übernommen.")
             .arg(QDir::toNativeSeparators(sDatei))
             .arg(s.tables)
             .arg(s.rowsCopied);
    if (!s.tablesWithLoss.isEmpty())
        z << QStringLiteral("Nicht vollständig lesbar waren: %1 (Zeilen auf beschädigten Seiten fehlen).")
                 .arg(s.tablesWithLoss.join(QStringLiteral(", ")));
    if (!s.skipped.isEmpty())
        z << QStringLiteral("Nicht übernommen: %1.").arg(s.skipped.join(QStringLiteral(", ")));
    z << QStringLiteral("Die beschädigte Datei bleibt erhalten als\n%1.")
             .arg(QDir::toNativeSeparators(r.sGesichert));
    r.sBericht = z.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return r;
}
