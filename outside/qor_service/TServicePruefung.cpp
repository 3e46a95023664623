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
    // The program cannot start without it: missing also when its folder is.
    bool Noetig() const {
        return sRelativ.compare(QLatin1String("database_qor/main"), Qt::CaseInsensitive) == 0 ||
               sRelativ.compare(QLatin1String("database_qor/temp"), Qt::CaseInsensitive) == 0;
    }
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

// The newest file beside the database that a repair rebuilt and that is sound and holds tables:
// one left by a repair that ended before it took the database's place. Empty when there is none.
QString BereitgelegterNeubau(const QString& sDatei, QDeadlineTimer frist,
                             platform::db::InterruptedSave journal) {
    for (const QString& sNeu : platform::db::rebuiltFilesBeside(sDatei)) {
        try {
            // A rebuild cut short leaves its journal: rolled back, it holds no table.
            if (platform::db::integrityProblems(sNeu, 1, frist, journal).isEmpty() &&
                !platform::db::catalogueTables(sNeu, {}).noTables)
                return sNeu;
        } catch (const platform::db::DbTimeout&) {
            throw;
        } catch (const platform::db::DbError&) {
        }
    }
    return {};
}

QString Name(const QString& sPfad) {
    return QFileInfo(sPfad).fileName();
}

} // namespace

int TPruefErgebnis::AnzahlBeschaedigt() const {
    int n = 0;
    for (const TDatenbankBefund& b : befunde)
        n += b.Beschaedigt() ? 1 : 0;
    return n;
}

int TPruefErgebnis::AnzahlFehlend() const {
    int n = 0;
    for (const TDatenbankBefund& b : befunde)
        n += b.bFehlt ? 1 : 0;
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

QStringList TPruefErgebnis::ReparierbareDateien() const {
    QStringList l;
    for (const TDatenbankBefund& b : befunde)
        if (b.Reparierbar())
            l << b.sDatei;
    return l;
}

QString TPruefErgebnis::Bericht() const {
    QStringList z;
    z << QStringLiteral("Prüfung der Datenbanken in %1").arg(QDir::toNativeSeparators(sOrdner)) << QString();
    if (befunde.isEmpty())
        z << QStringLiteral("Keine Datenbank gefunden.");
    for (const TDatenbankBefund& b : befunde) {
        if (b.bFehlt) {
            z << QStringLiteral("%1: FEHLT").arg(b.sRelativ)
              << QStringLiteral("    Die Datenbankdatei ist nicht vorhanden.");
            if (!b.sNeubau.isEmpty())
                z << QStringLiteral("    Eine abgebrochene Reparatur hat die neu aufgebaute Datenbank "
                                    "hinterlassen:")
                  << QStringLiteral("    %1; die Reparatur setzt sie ein.").arg(Name(b.sNeubau));
            else if (!b.sGesichert.isEmpty())
                z << QStringLiteral("    Eine Reparatur hat die beschädigte Datei gesichert:")
                  << QStringLiteral("    %1; die Reparatur baut die Datenbank daraus neu auf.")
                         .arg(Name(b.sGesichert));
            else if (!b.bZeitlimit)
                z << QStringLiteral("    Bitte die Datenbank aus einer Datensicherung zurückholen.");
            if (b.bZeitlimit)
                z << QStringLiteral("    Die Prüfung der daneben liegenden Dateien wurde nach dem Zeitlimit "
                                    "abgebrochen.");
            continue;
        }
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
        for (const QString& s : b.slReste)
            z << QStringLiteral("    Von einer abgebrochenen Reparatur liegt noch %1 hier;").arg(Name(s))
              << QStringLiteral("    die Datei wird nicht verwendet.");
    }
    z << QString();
    if (!Befund()) {
        z << QStringLiteral("Ergebnis: keine Schäden gefunden.");
    } else {
        QString sErgebnis = QStringLiteral("Ergebnis: %1 beschädigte Datenbank(en), ").arg(AnzahlBeschaedigt());
        if (AnzahlFehlend() > 0)
            sErgebnis += QStringLiteral("%1 fehlende, ").arg(AnzahlFehlend());
        if (AnzahlUnvollstaendig() > 0)
            sErgebnis += QStringLiteral("%1 leere oder unvollständige, ").arg(AnzahlUnvollstaendig());
        if (AnzahlNichtGeprueft() > 0)
            sErgebnis += QStringLiteral("%1 nicht vollständig geprüfte, ").arg(AnzahlNichtGeprueft());
        z << sErgebnis + QStringLiteral("%1 Zeile(n) ohne Projekt.").arg(AnzahlZeilenOhneProjekt());
        for (const QString& s : ReparierbareDateien())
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
        // An optional database may be absent with its folder; a folder that is there holds one.
        if (sDbOrdner.isEmpty() && !o.Noetig())
            continue;
        const QString sDatei = platform::db::databaseFile(
            sDbOrdner.isEmpty() ? QDir(sOrdner).filePath(o.sRelativ) : sDbOrdner);
        TDatenbankBefund b;
        b.sDatei = sDatei;
        b.sRelativ = QDir(sOrdner).relativeFilePath(sDatei);
        const QDeadlineTimer frist(iZeitlimitMs);
        // The running program finishes an interrupted save itself; opened to write here, the
        // file would be changed under it.
        const platform::db::InterruptedSave journal = VelqorLaeuft(sDatei)
                                                          ? platform::db::InterruptedSave::Leave
                                                          : platform::db::InterruptedSave::Finish;
        if (!QFileInfo(sDatei).isFile()) {
            b.bFehlt = true;
            try {
                b.sNeubau = BereitgelegterNeubau(sDatei, frist, journal);
            } catch (const platform::db::DbTimeout&) {
                b.bZeitlimit = true;
            }
            if (b.sNeubau.isEmpty())
                b.sGesichert = platform::db::keptDamagedFilesBeside(sDatei).value(0);
            e.befunde.append(b);
            continue;
        }
        b.slReste = platform::db::rebuiltFilesBeside(sDatei);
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

namespace {

enum class TEinsetzen { Eingesetzt, Unveraendert, NichtAufDemDatentraeger };

// Puts the rebuilt file sNeu in the place of sDatei. What stands there (the damaged file and any
// journal beside it, which would be applied to the new file at its next opening) moves aside under
// sGesichert first. Each step is synced before the next: the damaged file is aside on the disk
// before the new one takes its name, and the new one is in its place on the disk before the
// repair says so. A power cut in between leaves the damaged file in place, or the database
// missing beside the rebuilt file, which the check names and the repair then puts in place.
// A step that fails before the new file took its place moves everything back.
TEinsetzen SetzeNeubauEin(const QString& sDatei, const QString& sNeu, const QString& sGesichert) {
    QStringList slVerschoben; // pairs: ending, where it went
    bool bOk = true;
    for (const QString& sEnde : {QString(), sEnden[0], sEnden[1], sEnden[2]}) {
        if (!QFileInfo::exists(sDatei + sEnde))
            continue;
        QString sZiel = sGesichert + sEnde;
        // A journal left without its database goes beside the damaged file it belongs to, or
        // under a name of its own when that file has one already.
        if (!sEnde.isEmpty() && QFileInfo::exists(sZiel))
            sZiel = platform::db::keptDamagedFileName(
                        sDatei, platform::now().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"))) +
                    sEnde;
        bOk = platform::renameNoReplace(sDatei + sEnde, sZiel);
        if (!bOk)
            break;
        slVerschoben << sEnde << sZiel;
    }
    const QString sOrdner = QFileInfo(sDatei).absolutePath();
    if (bOk && !slVerschoben.isEmpty())
        bOk = platform::syncFolder(sOrdner);
    if (bOk)
        bOk = platform::renameNoReplace(sNeu, sDatei);
    if (!bOk) {
        for (qsizetype i = 0; i + 1 < slVerschoben.size(); i += 2)
            platform::renameNoReplace(slVerschoben.at(i + 1), sDatei + slVerschoben.at(i));
        platform::syncFolder(sOrdner);
        return TEinsetzen::Unveraendert;
    }
    return platform::syncFolder(sOrdner) ? TEinsetzen::Eingesetzt : TEinsetzen::NichtAufDemDatentraeger;
}

QString Nativ(const QString& s) {
    return QDir::toNativeSeparators(s);
}

} // namespace

TReparaturErgebnis RepariereDatenbank(const QString& sDateiEingabe) {
    TReparaturErgebnis r;
    const QString sDatei = QFileInfo(sDateiEingabe).absoluteFilePath();
    if (VelqorLaeuft(sDatei)) {
        r.sBericht = QStringLiteral("Velqor läuft noch. Bitte das Programm beenden und die Reparatur erneut "
                                    "starten.\n");
        return r;
    }
    const bool bFehlt = !QFileInfo(sDatei).isFile();
    // A missing database gets what an interrupted repair rebuilt, else what a repair kept of it.
    const QString sNeubau =
        bFehlt ? BereitgelegterNeubau(sDatei, QDeadlineTimer(QDeadlineTimer::Forever),
                                      platform::db::InterruptedSave::Finish)
               : QString();
    const QString sQuelle = !bFehlt ? sDatei : sNeubau.isEmpty() ? platform::db::keptDamagedFilesBeside(sDatei).value(0)
                                                                 : QString();
    if (bFehlt && sNeubau.isEmpty() && sQuelle.isEmpty()) {
        r.sBericht = QStringLiteral("Die Datei %1 existiert nicht, und keine Reparatur hat etwas von ihr "
                                    "hinterlassen. Bitte die Datenbank aus einer Datensicherung zurückholen.\n")
                         .arg(Nativ(sDatei));
        return r;
    }
    if (!bFehlt && platform::db::integrityProblems(sDatei).isEmpty()) {
        r.bErfolg = true;
        r.sBericht = QStringLiteral("Die Datenbank %1 ist in Ordnung; eine Reparatur ist nicht nötig.\n")
                         .arg(Nativ(sDatei));
        return r;
    }

    const QString sStempel = platform::now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString sNeu = sNeubau;
    platform::db::SalvageResult s;
    if (sNeu.isEmpty()) {
        sNeu = platform::db::rebuiltFileName(sDatei, sStempel);
        try {
            s = platform::db::salvageDatabase(sQuelle, sNeu);
        } catch (const platform::db::DbError& e) {
            r.sBericht = QStringLiteral("Die Datenbank %1 konnte nicht neu aufgebaut werden:\n%2\nDie Datei ist "
                                        "unverändert.\n")
                             .arg(Nativ(sQuelle), e.message());
            return r;
        }
    }

    // The damaged file and its journal move aside together: a journal left beside the new file
    // would be applied to it at the next opening. A missing database's journal goes beside the
    // damaged file a repair kept.
    r.sGesichert = !bFehlt ? platform::db::keptDamagedFileName(sDatei, sStempel)
                           : platform::db::keptDamagedFilesBeside(sDatei).value(
                                 0, platform::db::keptDamagedFileName(sDatei, sStempel));
    const TEinsetzen eingesetzt = SetzeNeubauEin(sDatei, sNeu, r.sGesichert);
    if (eingesetzt == TEinsetzen::NichtAufDemDatentraeger) {
        r.sBericht = QStringLiteral("Die Datenbank %1 wurde ersetzt, aber das Verzeichnis konnte nicht auf den "
                                    "Datenträger geschrieben werden. Bitte die Prüfung erneut ausführen.\n")
                         .arg(Nativ(sDatei));
        return r;
    }
    if (eingesetzt == TEinsetzen::Unveraendert) {
        if (sNeubau.isEmpty())
            QFile::remove(sNeu);
        r.sGesichert.clear();
        r.sBericht = QStringLiteral("Die Datenbank %1 konnte nicht ersetzt werden; die Datei ist unverändert.\n")
                         .arg(Nativ(sDatei));
        return r;
    }
    r.bErfolg = true;
    QStringList z;
    if (!sNeubau.isEmpty()) {
        z << QStringLiteral("Die fehlende Datenbank %1\nwurde durch %2 ersetzt,\ndie eine abgebrochene Reparatur "
                            "neu aufgebaut hatte.")
                 .arg(Nativ(sDatei), Name(sNeubau));
    } else {
        z << QStringLiteral("Die Datenbank %1\nwurde neu aufgebaut: %2 Tabelle(n), %3 Zeile(n) übernommen.")
                 .arg(Nativ(sDatei))
                 .arg(s.tables)
                 .arg(s.rowsCopied);
        if (bFehlt)
            z << QStringLiteral("Sie fehlte und wurde aus der gesicherten beschädigten Datei\n%1 aufgebaut.")
                     .arg(Name(sQuelle));
        if (!s.tablesWithLoss.isEmpty())
            z << QStringLiteral("Nicht vollständig lesbar waren: %1 (Zeilen auf beschädigten Seiten fehlen).")
                     .arg(s.tablesWithLoss.join(QStringLiteral(", ")));
        if (!s.skipped.isEmpty())
            z << QStringLiteral("Nicht übernommen: %1.").arg(s.skipped.join(QStringLiteral(", ")));
    }
    if (!bFehlt)
        z << QStringLiteral("Die beschädigte Datei bleibt erhalten als\n%1.").arg(Nativ(r.sGesichert));
    r.sBericht = z.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return r;
}
