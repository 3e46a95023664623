/*
 * Checks a freshly built set of databases in a temporary program folder against the data files it
 * was built from. One test walks the schema catalogue and compares the column names in each
 * database, the other compares row counts and a few known values. Both declare the aliases before
 * the first query, because the queries name their database by alias only.
 */
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// The SQL must name its count n, as that is the field read back. A default QString is null, so a
// query without :w can leave out the third argument; an empty but non-null text would still be
// bound.
int anzahl(const QString& alias, const QString& sql, const QString& wert = {}) {
    Query q(alias, sql);
    if (!wert.isNull())
        q.bind(QStringLiteral(":w"), wert);
    q.open();
    return q.fieldInt(QStringLiteral("n"));
}

} // namespace

TEST(ShippedData, EveryTableOfTheCatalogueExistsWithItsColumns) {
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    tmp.declareAliases();
    const SchemaCatalogue cat =
        SchemaCatalogue::load(TempProgramFolder::sourceDataDir() + QStringLiteral("/schema/tables.csv"));
    const QHash<QString, QStringList> aliase{
        {QStringLiteral("main"), {QStringLiteral("qor_main")}},
        {QStringLiteral("projekt"), {QStringLiteral("qor_temp"), QStringLiteral("qor_leer")}},
        {QStringLiteral("wdm"), {QStringLiteral("wdm")}}};
    for (const TableDef& t : cat.tables()) {
        // An unknown database name would give an empty alias list below, and the loop would then
        // pass without comparing anything. The assertion stops that.
        ASSERT_TRUE(aliase.contains(t.database)) << qPrintable(t.name);
        for (const QString& alias : aliase.value(t.database))
            EXPECT_EQ(columnNames(alias, t.name), t.columnNames())
                << qPrintable(alias + QLatin1Char('/') + t.name);
    }
}

TEST(ShippedData, MasterTablesHoldTheirRows) {
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    tmp.declareAliases();
    Query plz(QStringLiteral("qor_main"), QStringLiteral("SELECT * FROM PLZREF WHERE PLZNEU = :p"));
    plz.bind(QStringLiteral("p"), QStringLiteral("97070"));
    plz.open();
    EXPECT_EQ(plz.fieldText(QStringLiteral("BEZEICH")), QStringLiteral("Würzburg"));
    for (const QString& t : {QStringLiteral("Klima_He"), QStringLiteral("Klima_He_19")})
        EXPECT_GE(anzahl(QStringLiteral("qor_main"),
                         QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE Stadt = :w").arg(t),
                         QStringLiteral("Würzburg")),
                  1)
            << qPrintable(t);
    // Every shipped file arrives whole: as many rows as data lines.
    const QDir data(TempProgramFolder::sourceDataDir());
    for (const QString& f : data.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
        QFile file(data.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Trimming drops the final line end, so the remaining line ends equal the lines minus one,
        // which leaves out the header: a header and 3 rows give 3. A line break inside a field
        // would be counted as a row too.
        const int zeilen = int(file.readAll().trimmed().count('\n'));
        const QString table = QFileInfo(f).completeBaseName();
        const QString alias =
            table.startsWith(QLatin1String("WDM_")) ? QStringLiteral("wdm") : QStringLiteral("qor_main");
        // The table name comes from the file name, so it is quoted before it goes into the SQL.
        EXPECT_EQ(anzahl(alias, QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(quoteIdentifier(table))),
                  zeilen)
            << qPrintable(f);
    }
    // Decimal commas arrive as numbers.
    Query dim(QStringLiteral("qor_main"),
              QStringLiteral("SELECT * FROM Dimensionstabelle WHERE Dimension = :d"));
    dim.bind(QStringLiteral("d"), QStringLiteral("76 x 2,0"));
    dim.open();
    EXPECT_EQ(dim.fieldText(QStringLiteral("Innendurchmesser")), QStringLiteral("72,1"));
    // Project databases start empty.
    EXPECT_EQ(anzahl(QStringLiteral("qor_temp"), QStringLiteral("SELECT COUNT(*) AS n FROM QOR_Daten")), 0);
}
