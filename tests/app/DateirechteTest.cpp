// Files the programs create hold personal data: readable by the owner only.
#include "tests/app/AppTestHilfe.h"

#include "outside/kobzip/Kobzip.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Files.h"
#include "platform/sys/Library.h"

#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Gives the permission bits of a path, or -1 when stat fails. A missing file therefore cannot pass
// either kind of check below: -1 equals no expected mode, and -1 & 077 is 63, not 0.
int Rechte(const QString& sPfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(sPfad).constData(), &st) != 0)
        return -1;
    // Drops the file type and the special bits: 0100600 becomes 0600.
    return int(st.st_mode & 0777);
}

// Restores the process's file creation mask after the test.
class UmaskSichern {
public:
    // umask sets the new mask and returns the old one in the same call. Under 022 a file asked for
    // with 0666 ends as 0644, so 0600 can only come from the program's own doing.
    UmaskSichern() : m_alt(::umask(022)) {}
    ~UmaskSichern() { ::umask(m_alt); }

private:
    mode_t m_alt;
};

} // namespace

TEST(Dateirechte, FilesAndFoldersTheProgramCreatesAreReadableByTheOwnerOnly) {
    const UmaskSichern umaskSichern; // the usual 022 of a desktop session
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    // The process id keeps the mutex names of test processes running side by side apart.
    const QString sZusatz = QStringLiteral("-%1").arg(QCoreApplication::applicationPid());
    // Fires as soon as an event loop runs and closes the main window from inside it, since no user
    // is there to end the program.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TMainForm1*>(w))
                f->Beenden1Click();
    });
    // Runs in this process, so a process-wide setting made during the run still holds for the
    // files created below.
    ASSERT_EQ(TMainForm1::RunProgram(*qApp, {QStringLiteral("QorMutexTest") + sZusatz,
                                             QStringLiteral("NUVMutexTest") + sZusatz}),
              0);
    EXPECT_EQ(Rechte(tmp.file(QStringLiteral("QOR_Starter.log"))), 0600);

    // What the running program creates next: a database folder and its database, a copy of a file
    // that others may read, an archive.
    const QString sOrdner = tmp.file(QStringLiteral("neu/datenbank"));
    ASSERT_TRUE(QDir().mkpath(sOrdner));
    platform::db::Query(sOrdner, QStringLiteral("CREATE TABLE T (A TEXT)")).execSql();
    platform::db::closeConnections();
    const QString sOeffentlich = tmp.file(QStringLiteral("oeffentlich.pdf"));
    tmp.writeFile(QStringLiteral("oeffentlich.pdf"), "%PDF-1.4\n");
    // The source is 0644 here, so the copy's expected 0600 shows that it does not take over the
    // mode of its source.
    ASSERT_TRUE(QFile::setPermissions(sOeffentlich, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
    ASSERT_TRUE(platform::copyFileReplacing(sOeffentlich, tmp.file(QStringLiteral("kopie.pdf"))));
    platform::Library lib;
    ASSERT_TRUE(lib.load(QStringLiteral(QOR_BIN_DIR "/Kobzip.so")));
    const auto zip = lib.function<KobzipDirFn>("_ZipDir");
    ASSERT_TRUE(zip);
    const QString sArchiv = tmp.file(QStringLiteral("Projekt.zip"));
    // The encoded names are temporaries that live until the call has returned, so their pointers
    // stay valid during it.
    ASSERT_EQ(zip(QFile::encodeName(tmp.file(QStringLiteral("neu"))).constData(),
                  QFile::encodeName(sArchiv).constData(), 1),
              1);

    struct Fall {
        QString sPfad;
        int iRechte;
    };
    // Folders need the execute bit to be entered, hence 0700 for them and 0600 for files.
    const Fall faelle[] = {
        {tmp.file(QStringLiteral("neu")), 0700},
        {sOrdner, 0700},
        {platform::db::databaseFile(sOrdner), 0600},
        {tmp.file(QStringLiteral("kopie.pdf")), 0600},
        {sArchiv, 0600},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Rechte(f.sPfad), f.iRechte) << f.sPfad.toStdString();
}

TEST(Dateirechte, DatabasesBuiltForAProgramFolderAreReadableByTheOwnerOnly) {
    const UmaskSichern umaskSichern;
    QTemporaryDir ordner;
    QProcess p;
    // The child process inherits the 022 mask set above.
    p.start(QStringLiteral(QOR_BIN_DIR "/../tools/qor_mkdb"),
            {TempProgramFolder::sourceDataDir(), ordner.filePath(QStringLiteral("programm")),
             QStringLiteral("--schema-only")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    int iGeprueft = 0;
    QDirIterator it(ordner.filePath(QStringLiteral("programm")), QDir::AllEntries | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        // Tests the group and other bits only: 0700 & 077 is 0, while 0640 & 077 leaves 040.
        EXPECT_EQ(Rechte(s) & 077, 0) << s.toStdString();
        ++iGeprueft;
    }
    // Without this an empty folder would pass, because the loop would check nothing.
    EXPECT_GT(iGeprueft, 5);
}
