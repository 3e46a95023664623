// Members of the utility object that only the program uses: the schema upgrade, the column
// check of the project import and the row copies of whole projects.

#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Events.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Only plain names, a type word and a bracketed size reach a statement.
bool IstName(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

bool IstTyp(const QString& sTyp, const QString& sGroesse) {
    static const QRegularExpression reTyp(QStringLiteral("^[A-Za-z]+$"));
    static const QRegularExpression reGroesse(QStringLiteral("^(\\(\\d+(,\\d+)?\\))?$"));
    return reTyp.match(sTyp).hasMatch() && reGroesse.match(sGroesse).hasMatch();
}

// The table name without ".db"; throws for anything but a plain name.
QString TabellenName(const QString& sTabelle) {
    const QString sName = platform::db::plainTableName(sTabelle);
    if (!IstName(sName))
        throw platform::db::DbError(QStringLiteral("Ungültiger Tabellenname '%1'.").arg(sTabelle));
    return sName;
}

// The name under which the database layer reaches a database given by an alias or by a folder
// (an absolute folder path names its database). The database file must exist: a check never
// creates an empty database.
QString Datenbank(const QString& sDatenbank) {
    using namespace platform::db;
    QString sName = sDatenbank;
    if (sName.contains(QLatin1Char('/')) || sName.contains(QLatin1Char('\\'))) {
        sName = QDir::cleanPath(QDir(platform::resolveAnyPath(sName)).absolutePath());
        if (!QFileInfo(sName).isDir())
            throw DbError(QStringLiteral("Das Datenbankverzeichnis '%1' existiert nicht.").arg(sName));
    }
    const QString sDatei = databaseFile(aliasFolder(sName)); // an unknown alias throws
    if (!QFileInfo(sDatei).isFile())
        throw DbError(QStringLiteral("Die Datenbank '%1' existiert nicht.").arg(sDatei));
    return sName;
}

void PruefeTabelleVorhanden(const QString& sAlias, const QString& sTabelle) {
    if (!platform::db::tableExists(sAlias, sTabelle))
        throw platform::db::DbError(QStringLiteral("Die Tabelle '%1' existiert nicht.").arg(sTabelle));
}

// The database holding a table: an unpacked project archive is a folder with one database file
// per table ("QOR_Daten.DB"); a single database file stands for itself; otherwise as Datenbank.
QString DatenbankDerTabelle(const QString& sDatenbank, const QString& sName) {
    if (sDatenbank.contains(QLatin1Char('/')) || sDatenbank.contains(QLatin1Char('\\'))) {
        const QFileInfo fi(platform::resolveAnyPath(sDatenbank));
        if (fi.isFile())
            return fi.absoluteFilePath();
        if (fi.isDir() && !QFileInfo(platform::db::databaseFile(fi.absoluteFilePath())).isFile()) {
            const QString sDatei =
                platform::findPathCaseInsensitive(fi.absoluteFilePath(), sName + QStringLiteral(".DB"));
            if (sDatei.isEmpty() || !QFileInfo(sDatei).isFile())
                throw platform::db::DbError(
                    QStringLiteral("Die Tabellendatei '%1.DB' fehlt im Verzeichnis '%2'.")
                        .arg(sName, fi.absoluteFilePath()));
            return sDatei;
        }
    }
    return Datenbank(sDatenbank);
}

} // namespace

void TBib::SpalteHinzufuegen(const QString& sAlias, const QString& sTabelle, const QString& sSpalte,
                             const QString& sTyp, const QString& sGroesse) {
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("DB-Fehler"),
         QStringLiteral("DB-Error")},
        [&] {
            const QString sName = TabellenName(sTabelle);
            if (!IstName(sSpalte) || !IstTyp(sTyp, sGroesse))
                throw platform::db::DbError(
                    QStringLiteral("Ungültige Spaltenangabe '%1 %2%3'.").arg(sSpalte, sTyp, sGroesse));
            const QString sDb = Datenbank(sAlias);
            PruefeTabelleVorhanden(sDb, sName);
            if (platform::db::columnExists(sDb, sName, sSpalte))
                return;
            platform::db::addColumn(sDb, sName, sSpalte, sTyp + sGroesse);
        });
}

int TBib::PruefeTabelle(const QString& sTabelle, const QString& sReferenz, const QString& sDaten) {
    int iDelta = 0;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Check !")}, [&] {
        const QString sName = TabellenName(sTabelle);
        const QString sReferenzDb = Datenbank(sReferenz);
        const QString sDatenDb = DatenbankDerTabelle(sDaten, sName);
        PruefeTabelleVorhanden(sReferenzDb, sName);
        PruefeTabelleVorhanden(sDatenDb, sName);
        const int iReferenz = int(platform::db::columnNames(sReferenzDb, sName).size());
        // One row is enough to know that the table holds data.
        platform::db::Query q(
            sDatenDb, platform::db::sqlText("SELECT * FROM", platform::db::SqlName{sName}, "LIMIT 1"));
        q.open();
        if (!q.isEmpty())
            iDelta = int(q.fieldNames().size()) - iReferenz;
    });
    return iDelta;
}

QString TBib::TextErsetzen(const QString& sText, const QString& sAlt, const QString& sNeu) {
    const qsizetype p = sAlt.isEmpty() ? -1 : sText.indexOf(sAlt);
    if (p < 0)
        return sText;
    return sText.left(p) + sNeu + sText.mid(p + sAlt.size());
}

void TBib::Warteschleife(int iAnzahl) {
    for (int i = 0; i < iAnzahl; ++i)
        platform::processPendingEvents();
}

QString TBib::KopiereDatensatzNeueID(const QString& sQuellTabelle, const QString& sZielTabelle,
                                     const QString& sSchluessel, const QString& sSchluesselFeld,
                                     const QString& sZielDB, const QString& sQuellDB, bool bNeueID,
                                     const TZeilenpruefung& pruefen) {
    using platform::db::Query;
    const QString sNeueID = NeueID();
    QString sErgebnis;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Kopieren !")}, [&] {
        if (!IstName(sSchluesselFeld))
            throw platform::db::DbError(QStringLiteral("Ungültiger Feldname '%1'.").arg(sSchluesselFeld));
        // Only the first row found is copied: no more is read.
        using platform::db::SqlName;
        const QString sql =
            platform::db::sqlText("SELECT * FROM", SqlName{TabellenName(sQuellTabelle)}, "WHERE",
                                  SqlName{sSchluesselFeld}, "= :qor_schluessel LIMIT 1");
        // From another database (an archive's table file) the row streams as every other table's
        // rows of a copy do, so that a check sees its values as those copies read them.
        if (!platform::db::sameDatabase(sQuellDB, sZielDB)) {
            const int iKopiert = platform::db::copySelectedRows(
                sQuellDB, sql, {{QStringLiteral(":qor_schluessel"), sSchluessel}}, sZielDB,
                TabellenName(sZielTabelle),
                [&](platform::db::ColumnValues& werte) {
                    if (bNeueID)
                        werte.append({sSchluesselFeld, sNeueID});
                },
                pruefen);
            if (iKopiert > 0)
                sErgebnis = bNeueID ? sNeueID : sSchluessel;
            return;
        }
        Query quelle(sQuellDB, sql);
        quelle.bind(QStringLiteral(":qor_schluessel"), sSchluessel);
        quelle.open();
        if (quelle.isEmpty())
            return;
        platform::db::copyRows(
            quelle, sZielDB, TabellenName(sZielTabelle),
            [&](platform::db::ColumnValues& zeile) {
                if (bNeueID)
                    platform::db::setColumnValue(zeile, sSchluesselFeld, sNeueID);
                if (pruefen)
                    pruefen(zeile);
            },
            1);
        quelle.first();
        sErgebnis = bNeueID ? sNeueID : quelle.fieldText(sSchluesselFeld);
    });
    return sErgebnis;
}

bool TBib::LoescheFremdeDatensaetze(const QString& sDB, const QString& sTabelle, const QString& sSchluessel,
                                    const QString& sSchluesselFeld) {
    return platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff !")}, [&] {
        if (!IstName(sSchluesselFeld))
            throw platform::db::DbError(QStringLiteral("Ungültiger Feldname '%1'.").arg(sSchluesselFeld));
        // IS NOT: a row without a key belongs to no project and goes as well.
        using platform::db::SqlName;
        platform::db::Query q(sDB,
                              platform::db::sqlText("DELETE FROM", SqlName{TabellenName(sTabelle)}, "WHERE",
                                                    SqlName{sSchluesselFeld}, "IS NOT :qor_schluessel"));
        q.bind(QStringLiteral(":qor_schluessel"), sSchluessel);
        q.execSql();
    });
}
