// Members of the utility object that only the program uses: the schema upgrade and the column
// check of the project import.

#include "TBib.h"

#include "Database.h"
#include "FileLookup.h"
#include "Message.h"
#include "Query.h"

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

// A database named by an alias, or by a folder (a path) reached under a private alias while this
// lives.
// Its database file must exist: a check never creates an empty database.
class TDatenbank {
public:
    explicit TDatenbank(const QString& sDatenbank) {
        using namespace platform::db;
        QString sOrdner;
        const bool bOrdner = sDatenbank.contains(QLatin1Char('/')) || sDatenbank.contains(QLatin1Char('\\'));
        if (!bOrdner) {
            sAlias = sDatenbank;
            sOrdner = aliasFolder(sDatenbank); // an unknown alias throws
        } else {
            sOrdner = QDir::cleanPath(QDir(platform::resolveAnyPath(sDatenbank)).absolutePath());
            static int iZaehler = 0;
            sAlias = QStringLiteral("qor_pruefordner_%1").arg(++iZaehler);
            sEigenerOrdner = sOrdner;
        }
        if (!QFileInfo(sOrdner).isDir())
            throw DbError(QStringLiteral("Das Datenbankverzeichnis '%1' existiert nicht.").arg(sOrdner));
        if (!QFileInfo(databaseFile(sOrdner)).isFile())
            throw DbError(QStringLiteral("Die Datenbank '%1' existiert nicht.").arg(databaseFile(sOrdner)));
        if (!sEigenerOrdner.isEmpty())
            declareAlias(sAlias, sEigenerOrdner);
    }
    ~TDatenbank() {
        if (sEigenerOrdner.isEmpty())
            return;
        using namespace platform::db;
        removeAlias(sAlias);
        // The folder may be removed right after the check (an unpacked archive): let it go, unless
        // a declared alias works on it.
        for (const QString& a : aliasNames())
            if (aliasFolder(a) == sEigenerOrdner)
                return;
        closeFolder(sEigenerOrdner);
    }
    TDatenbank(const TDatenbank&) = delete;
    TDatenbank& operator=(const TDatenbank&) = delete;

    QString sAlias;

private:
    QString sEigenerOrdner;
};

void PruefeTabelleVorhanden(const QString& sAlias, const QString& sTabelle) {
    if (!platform::db::tableExists(sAlias, sTabelle))
        throw platform::db::DbError(QStringLiteral("Die Tabelle '%1' existiert nicht.").arg(sTabelle));
}

} // namespace

void TBib::SpalteHinzufuegen(const QString& sAlias, const QString& sTabelle, const QString& sSpalte,
                             const QString& sTyp, const QString& sGroesse) {
    try {
        const QString sName = TabellenName(sTabelle);
        if (!IstName(sSpalte) || !IstTyp(sTyp, sGroesse))
            throw platform::db::DbError(
                QStringLiteral("Ungültige Spaltenangabe '%1 %2%3'.").arg(sSpalte, sTyp, sGroesse));
        const TDatenbank db(sAlias);
        PruefeTabelleVorhanden(db.sAlias, sName);
        if (platform::db::columnExists(db.sAlias, sName, sSpalte))
            return;
        platform::db::addColumn(db.sAlias, sName, sSpalte, sTyp + sGroesse);
    } catch (const platform::db::DbError& e) {
        platform::showDbError(QStringLiteral("Fehler beim Datenbank-Zugriff !"), e.message(),
                              QStringLiteral("DB-Fehler"), QStringLiteral("DB-Error"));
    }
}

int TBib::PruefeTabelle(const QString& sTabelle, const QString& sReferenz, const QString& sDaten) {
    try {
        const QString sName = TabellenName(sTabelle);
        const TDatenbank referenz(sReferenz);
        const TDatenbank daten(sDaten);
        PruefeTabelleVorhanden(referenz.sAlias, sName);
        PruefeTabelleVorhanden(daten.sAlias, sName);
        const int iReferenz = int(platform::db::columnNames(referenz.sAlias, sName).size());
        // One row is enough to know that the table holds data.
        platform::db::Query q(daten.sAlias, QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(sName));
        q.open();
        if (q.isEmpty())
            return 0;
        return int(q.fieldNames().size()) - iReferenz;
    } catch (const platform::db::DbError& e) {
        platform::showDbError(QStringLiteral("Fehler beim Check !"), e.message(), QStringLiteral("DB-Fehler"),
                              QStringLiteral("SQL Error"));
        return 0;
    }
}
