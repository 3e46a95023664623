/*
 * Supplies the schema data compiled into the program: the numbered list of column additions and
 * the table catalogue. SchemaErweiterungen reads the resource and passes its text to
 * LeseSchemaErweiterungen, which checks each entry and throws at the first bad one, so a caller
 * gets the whole list or none. List and catalogue are loaded at first use and then kept in
 * function statics, so the references handed out stay valid while the program runs.
 */
#include "app/SchemaErweiterungen.h"

#include "platform/db/Schema.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

std::runtime_error Fehler(int iZeile, const QString& sText) {
    return std::runtime_error(
        QStringLiteral("upgrade.csv, Zeile %1: %2").arg(iZeile).arg(sText).toStdString());
}

} // namespace

QList<TSpaltenErweiterung> LeseSchemaErweiterungen(const QString& sText) {
    // Only plain names, a type word and a bracketed size reach the ALTER statement.
    static const QRegularExpression reName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.DB)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reTyp(QStringLiteral("^[A-Za-z]+$"));
    // The size may be absent, or be one or two numbers in brackets: "", "(5)" and "(10,2)" match,
    // "(10,)" does not.
    static const QRegularExpression reGroesse(QStringLiteral("^(\\(\\d+(,\\d+)?\\))?$"));

    QList<TSpaltenErweiterung> liste;
    const QStringList zeilen = sText.split(QLatin1Char('\n'));
    bool bKopf = true;
    for (int i = 0; i < zeilen.size(); ++i) {
        // Trimming also takes off the carriage return that a file with Windows line ends leaves
        // after the split at the line feed.
        const QString sZeile = zeilen.at(i).trimmed();
        if (sZeile.isEmpty() || sZeile.startsWith(QLatin1Char('#')))
            continue;
        // The header is the first line that is neither blank nor a comment, whatever it contains;
        // a list without a header would lose its first entry here.
        if (bKopf) {
            bKopf = false;
            continue;
        }
        // Empty fields are kept by the split, so an entry without a size still has six fields.
        const QStringList f = sZeile.split(QLatin1Char(';'));
        if (f.size() != 6)
            throw Fehler(i + 1, QStringLiteral("6 Felder erwartet."));
        TSpaltenErweiterung e;
        bool bOk = false;
        e.iNr = f.at(0).trimmed().toInt(&bOk);
        QString sTabelle = f.at(1).trimmed();
        if (!sTabelle.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            sTabelle += QStringLiteral(".DB");
        e.sTabelle = sTabelle;
        e.sSpalte = f.at(2).trimmed();
        e.sTyp = f.at(3).trimmed();
        e.sGroesse = f.at(4).trimmed();
        const QString sVorlage = f.at(5).trimmed().toLower();
        e.bVorlage = sVorlage == QLatin1String("ja");
        // Numbers run from 1 without gaps or repeats: with two entries in the list, the next one
        // must carry 3.
        if (!bOk || e.iNr != int(liste.size()) + 1)
            throw Fehler(i + 1, QStringLiteral("Nummer nicht fortlaufend."));
        if (!reName.match(e.sTabelle).hasMatch() || !reName.match(e.sSpalte).hasMatch() ||
            !reTyp.match(e.sTyp).hasMatch() || !reGroesse.match(e.sGroesse).hasMatch() ||
            (sVorlage != QLatin1String("ja") && sVorlage != QLatin1String("nein")))
            throw Fehler(i + 1, QStringLiteral("ungültiger Eintrag."));
        liste.append(e);
    }
    return liste;
}

const QList<TSpaltenErweiterung>& SchemaErweiterungen() {
    // If the initialiser throws, the static stays uninitialised and the next call tries to load
    // the list again.
    static const QList<TSpaltenErweiterung> liste = [] {
        QFile f(QStringLiteral(":/schema/upgrade.csv"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("Die Liste der Tabellenerweiterungen fehlt im Programm.");
        return LeseSchemaErweiterungen(QString::fromUtf8(f.readAll()));
    }();
    return liste;
}

const platform::db::SchemaCatalogue& Schemakatalog() {
    static const platform::db::SchemaCatalogue katalog =
        platform::db::SchemaCatalogue::load(QStringLiteral(":/schema/tables.csv"));
    return katalog;
}

QStringList KatalogTabellen(const QString& sGruppe) {
    QStringList l;
    for (const platform::db::TableDef& t : Schemakatalog().tablesOf(sGruppe))
        l << t.name;
    return l;
}
