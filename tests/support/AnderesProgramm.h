#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Another program holding a database for as long as the object lives: a connection of its own on
// the same file (through a link, since the path itself would share the program's connection),
// either a writer in the middle of its transaction or one that locks the file even against
// reading. Its end lets go of the lock and closes that connection.
class AnderesProgramm {
public:
    enum class Sperre {
        Schreiber, // writes in its open transaction: reading goes on, writing waits in vain
        Exklusiv,  // locks the file even against reading
    };

    AnderesProgramm(const QString& sDatenbankOrdner, Sperre eSperre)
        : m_sDatei(m_ordner.filePath(QStringLiteral("anderes-programm.sqlite"))) {
        EXPECT_TRUE(QFile::link(platform::db::databaseFile(sDatenbankOrdner), m_sDatei));
        if (eSperre == Sperre::Exklusiv) {
            Fuehre(QStringLiteral("BEGIN EXCLUSIVE"));
            return;
        }
        Fuehre(QStringLiteral("BEGIN IMMEDIATE"));
        Fuehre(QStringLiteral("UPDATE QOR_Daten SET Projektname = Projektname"));
    }
    ~AnderesProgramm() {
        Fuehre(QStringLiteral("ROLLBACK"));
        platform::db::closeFile(m_sDatei);
    }
    AnderesProgramm(const AnderesProgramm&) = delete;
    AnderesProgramm& operator=(const AnderesProgramm&) = delete;

    static const char* Name(Sperre e) { return e == Sperre::Schreiber ? "another writer" : "an exclusive lock"; }

private:
    void Fuehre(const QString& sSql) { platform::db::Query(m_sDatei, sSql).execSql(); }

    QTemporaryDir m_ordner;
    QString m_sDatei;
};

// The database pairs among the boxes: the routine's box, then the cause ("SQL Error").
inline QStringList Ursachen(const platform::MessageHook& hook) {
    QStringList l;
    for (const platform::ShownMessage& m : hook.shown())
        if (m.caption == QLatin1String("SQL Error"))
            l << m.text;
    return l;
}

// Whether a box says, in the planner's words, that another program holds the database.
inline bool SagtSperre(const QString& sText) {
    return sText.startsWith(
        QStringLiteral("Die Datenbank von Velqor wird gerade von einem anderen Programm verwendet und ist gesperrt."));
}
