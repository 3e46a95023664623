/*
 * Sets up and takes down a test's program folder. The constructor drops aliases left from before,
 * redirects the program folder and, if asked, builds the databases there; aliases on them exist
 * only after declareAliases has been called.
 */
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempProgramFolder::TempProgramFolder(Databases db) {
    platform::db::resetAliases();
    platform::setProgramFolderOverride(m_dir.path());
    if (db != Databases::None) {
        platform::db::BuildOptions o;
        // SchemaOnly also builds the databases, but with masterData off.
        o.masterData = db == Databases::WithMasterData;
        o.picturesDir = QStringLiteral(QOR_PICTURES_DIR);
        platform::db::buildDatabases(sourceDataDir(), m_dir.path(), o);
    }
}

// m_dir is destroyed after this body, so aliases and override are gone before the folder is
// deleted.
TempProgramFolder::~TempProgramFolder() {
    platform::db::resetAliases();
    platform::clearProgramFolderOverride();
}

void TempProgramFolder::writeFile(const QString& relative, const QByteArray& content) const {
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

// A missing file and an empty one both give an empty array.
QByteArray TempProgramFolder::readFile(const QString& relative) const {
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TempProgramFolder::declareAliases() const {
    using namespace platform::db;
    declareAlias(QStringLiteral("qor_main"), file(QStringLiteral("database_qor/main")));
    declareAlias(QStringLiteral("qor_temp"), file(QStringLiteral("database_qor/temp")));
    declareAlias(QStringLiteral("qor_projdat"), file(QStringLiteral("database_qor/projdat")));
    declareAlias(QStringLiteral("qor_leer"), file(QStringLiteral("database_qor/DBLEER")));
    declareAlias(QStringLiteral("wdm"), file(QStringLiteral("database_wdm")));
}
