/*
 * Sets up databases and a generated project for as long as one object lives. The constructor
 * redirects the process-wide program folder and aliases, generates the project and reads its
 * circuit IDs; the destructor undoes the redirection. Two objects at once would therefore disturb
 * each other.
 */
#pragma once

// The large synthetic project in a temporary program folder, its aliases declared, with the
// identifiers of its circuits in order: the set-up of the benchmarks of the circuit calculation.

#include "bench/ProjektGenerator.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/ProgramFolder.h"

#include <QStringList>
#include <QTemporaryDir>

struct TGrossesProjektAnlage {
    // Declared first and so destroyed last: the folder is removed only after the destructor has
    // released the aliases.
    QTemporaryDir dir;
    QString sPjId;
    QStringList hkids;
    TGrossesProjektAnlage(int iFaktor, const QString& sTemp, const QString& sMain) {
        namespace V = Spalten::QOR_Volumen;
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(sTemp, dir.filePath(QStringLiteral("database_qor/temp")));
        platform::db::declareAlias(sMain, dir.filePath(QStringLiteral("database_qor/main")));
        sPjId = ErzeugeGrossesProjekt(sTemp, QStringLiteral(QOR_SOURCE_DATA_DIR), ProjektGroesse::Mal(iFaktor));
        // Rows with empty RaumID and ID are the circuits themselves, without their rooms and
        // surfaces.
        platform::db::Statement st(sTemp, platform::db::sqlText("SELECT", V::HKID, "FROM", V::Tabelle, "WHERE",
                                                                V::PjID, "= :Pj AND", V::RaumID, "= '' AND", V::ID,
                                                                "= '' ORDER BY", V::HKID));
        st.bind(QStringLiteral(":Pj"), sPjId);
        for (st.exec(); st.next();)
            hkids << st.text(0);
    }
    ~TGrossesProjektAnlage() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
    // A copy's destructor would reset aliases and folder while the original still uses them.
    TGrossesProjektAnlage(const TGrossesProjektAnlage&) = delete;
    TGrossesProjektAnlage& operator=(const TGrossesProjektAnlage&) = delete;
};
