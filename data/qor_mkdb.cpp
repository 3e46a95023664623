// Creates the databases of a program folder from the schema catalogue and the shipped CSV files.
// Usage: qor_mkdb DATADIR PROGRAMFOLDER [--renew] [--schema-only] [--pictures DIR]
// The pictures (rendered by the build into build/pictures) are taken from --pictures, else from
// the folder "pictures" beside the folder of this tool.

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    platform::keepNewFilesPrivate();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "Aufruf: qor_mkdb DATENVERZEICHNIS PROGRAMMVERZEICHNIS [--renew] [--schema-only] "
                     "[--pictures BILDVERZEICHNIS]\n");
        return 2;
    }
    platform::db::BuildOptions o;
    o.onlyMissing = !args.contains(QStringLiteral("--renew"));
    o.masterData = !args.contains(QStringLiteral("--schema-only"));
    const qsizetype iBilder = args.indexOf(QStringLiteral("--pictures"));
    o.picturesDir =
        iBilder > 0 && iBilder + 1 < args.size()
            ? args.at(iBilder + 1)
            : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../pictures"));
    if (o.masterData && !QFileInfo(o.picturesDir).isDir()) {
        std::fprintf(stderr, "Fehler: Bildverzeichnis %s fehlt (die Bilder entstehen beim Build).\n",
                     qPrintable(o.picturesDir));
        return 1;
    }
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
