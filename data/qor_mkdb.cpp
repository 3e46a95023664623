// Creates the databases of a program folder from the schema catalogue and the shipped CSV files.
// Usage: qor_mkdb DATADIR PROGRAMFOLDER [--renew] [--schema-only]

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "Aufruf: qor_mkdb DATENVERZEICHNIS PROGRAMMVERZEICHNIS [--renew] [--schema-only]\n");
        return 2;
    }
    platform::db::BuildOptions o;
    o.onlyMissing = !args.contains(QStringLiteral("--renew"));
    o.masterData = !args.contains(QStringLiteral("--schema-only"));
    QElapsedTimer t;
    t.start();
    try {
        platform::db::buildDatabases(args.at(1), args.at(2), o);
    } catch (const platform::db::DbError& e) {
        std::fprintf(stderr, "Fehler: %s\n", qPrintable(e.message()));
        return 1;
    }
    platform::db::closeConnections();
    std::printf("Datenbanken in %s bereit (%lld ms)\n", qPrintable(args.at(2)),
                static_cast<long long>(t.elapsed()));
    return 0;
}
