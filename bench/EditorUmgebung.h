#pragma once

#include "bench/ProjektGenerator.h"

#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ProgramFolder.h"

#include <QTemporaryDir>

// A program folder with the shipped databases and the large synthetic project, as the program
// leaves it before it calls the editor.
struct EditorUmgebung {
    QTemporaryDir dir;
    TIoDataQor rec;
    explicit EditorUmgebung(const ProjektGroesse& groesse = {}) {
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(QStringLiteral("qor_main"),
                                   dir.filePath(QStringLiteral("database_qor/main")));
        platform::db::declareAlias(QStringLiteral("qor_temp"),
                                   dir.filePath(QStringLiteral("database_qor/temp")));
        rec.iToDo = 2;
        rec.sProjektID =
            ErzeugeGrossesProjekt(QStringLiteral("qor_temp"), QStringLiteral(QOR_SOURCE_DATA_DIR), groesse);
        rec.sProjektName = QStringLiteral("Großprojekt");
        platform::Formats& f = platform::processFormats();
        f.decimalSeparator = QLatin1Char(',');
        f.thousandSeparator = QLatin1Char('.');
    }
    ~EditorUmgebung() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
};
