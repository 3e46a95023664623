// The single-instance lock lives in the folder it guards.
#include "platform/sys/SingleInstance.h"

#include "platform/sys/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using platform::SingleInstance;

namespace {

const QString sName = QStringLiteral("QorMutexTest");

void Schreibe(const QString& sPfad, const QByteArray& inhalt) {
    QFile f(sPfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// What a lock file of this process holds, with the first line (the process id) replaced.
QByteArray LockInhaltMitPid(qint64 pid) {
    QTemporaryDir d;
    QLockFile l(d.filePath(QStringLiteral("muster.lock")));
    EXPECT_TRUE(l.tryLock(0));
    QFile f(d.filePath(QStringLiteral("muster.lock")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    l.unlock();
    return QByteArray::number(pid) + inhalt.mid(inhalt.indexOf('\n'));
}

// The id of a process that has ended.
qint64 BeendeterProzess() {
    QProcess p;
    p.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    EXPECT_TRUE(p.waitForStarted());
    const qint64 pid = p.processId();
    p.kill();
    p.waitForFinished();
    return pid;
}

} // namespace

TEST(SingleInstance, OneInstancePerFolderAndFoldersRunSideBySide) {
    QTemporaryDir a, b;
    SingleInstance ersteA(sName, a.path());
    ASSERT_TRUE(ersteA.acquire());
    EXPECT_TRUE(QFile::exists(a.filePath(sName + QStringLiteral(".lock"))));
    EXPECT_EQ(SingleInstance::lockFile(sName, a.path()),
              QDir(a.path()).canonicalPath() + QLatin1Char('/') + sName + QStringLiteral(".lock"));

    SingleInstance zweiteA(sName, a.path());
    EXPECT_FALSE(zweiteA.acquire());
    // The same folder by another spelling is the same folder.
    SingleInstance dritteA(sName, a.path() + QStringLiteral("/./"));
    EXPECT_FALSE(dritteA.acquire());
    // Another temporary folder of the user changes nothing.
    QTemporaryDir andererTmp;
    const QByteArray alt = qgetenv("TMPDIR");
    qputenv("TMPDIR", andererTmp.path().toLocal8Bit());
    SingleInstance vierteA(sName, a.path());
    const bool bVierte = vierteA.acquire();
    if (alt.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", alt);
    EXPECT_FALSE(bVierte);

    EXPECT_FALSE(SingleInstance::isHeld(sName, b.path()));
    SingleInstance ersteB(sName, b.path());
    EXPECT_TRUE(ersteB.acquire());
    EXPECT_TRUE(SingleInstance::isHeld(sName, a.path()));
    EXPECT_TRUE(SingleInstance::isHeld(sName, b.path()));
    // Each one is asked on its own folder.
    int iA = 0, iB = 0;
    ersteA.setActivationHandler([&iA] { ++iA; });
    ersteB.setActivationHandler([&iB] { ++iB; });
    EXPECT_TRUE(zweiteA.activateRunning());
    for (int i = 0; i < 100 && iA == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(iA, 1);
    EXPECT_EQ(iB, 0);
}

TEST(SingleInstance, LockLeftByAProcessThatIsGoneIsTakenOver) {
    QTemporaryDir a;
    const QString sLock = SingleInstance::lockFile(sName, a.path());
    Schreibe(sLock, LockInhaltMitPid(BeendeterProzess()));
    EXPECT_FALSE(SingleInstance::isHeld(sName, a.path()));
    SingleInstance erste(sName, a.path());
    ASSERT_TRUE(erste.acquire());
    EXPECT_TRUE(SingleInstance::isHeld(sName, a.path()));
    QFile f(sLock);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

TEST(SingleInstance, FilesOthersPutIntoTheTemporaryFolderHaveNoEffect) {
    QTemporaryDir a;
    // Files named like a lock of this user, naming a live process (this one), as another user could
    // leave them in the shared temporary folder.
    const QByteArray lebend = LockInhaltMitPid(QCoreApplication::applicationPid());
    const QStringList slFremd = {
        QDir::tempPath() + QLatin1Char('/') + sName + QLatin1Char('-') + QString::number(::getuid()) +
            QStringLiteral(".lock"),
        QDir::tempPath() + QLatin1Char('/') + SingleInstance::key(sName, a.path()) + QStringLiteral(".lock"),
    };
    for (const QString& s : slFremd)
        Schreibe(s, lebend);
    EXPECT_FALSE(SingleInstance::isHeld(sName, a.path()));
    SingleInstance erste(sName, a.path());
    EXPECT_TRUE(erste.acquire());
    for (const QString& s : slFremd)
        QFile::remove(s);
}

TEST(SingleInstance, AReadOnlyFolderIsLockedOnlyWhereNoOtherUserCanReach) {
    enum class Laufzeit { Keiner, Privat, Geteilt };
    struct Fall {
        Laufzeit laufzeit;   // XDG_RUNTIME_DIR: none, the user's own (0700), one open to all (0777)
        bool bSperrdatei;    // a lock file placed in the folder beforehand
        bool bGenommen;
    };
    const Fall faelle[] = {
        {Laufzeit::Keiner, false, false}, {Laufzeit::Geteilt, false, false}, {Laufzeit::Privat, false, true},
        {Laufzeit::Keiner, true, true},   {Laufzeit::Geteilt, true, true},
    };
    const QByteArray altXdg = qgetenv("XDG_RUNTIME_DIR");
    platform::setWritableCheck([](const QString&) { return false; });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.laufzeit) * 10 + int(f.bSperrdatei));
        QTemporaryDir ordner, laufzeit;
        QFile::setPermissions(laufzeit.path(), f.laufzeit == Laufzeit::Privat
                                                   ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   : QFile::Permissions(0x7777));
        if (f.laufzeit == Laufzeit::Keiner)
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
        if (f.bSperrdatei)
            Schreibe(SingleInstance::lockFile(sName, ordner.path()), QByteArray());

        SingleInstance erste(sName, ordner.path());
        EXPECT_EQ(erste.acquire(), f.bGenommen);
        EXPECT_EQ(SingleInstance::isHeld(sName, ordner.path()), f.bGenommen);
        if (f.bGenommen) {
            EXPECT_TRUE(erste.failure().isEmpty());
            SingleInstance zweite(sName, ordner.path());
            EXPECT_FALSE(zweite.acquire());
            EXPECT_TRUE(zweite.failure().isEmpty()); // held: the later start asks the first one
        } else {
            // Said in German, naming the folder; nothing was put anywhere.
            EXPECT_TRUE(erste.failure().contains(QStringLiteral("schreibgeschützt")));
            EXPECT_TRUE(erste.failure().contains(QDir(ordner.path()).canonicalPath()));
            EXPECT_TRUE(QDir(laufzeit.path()).isEmpty());
        }
        // The folder itself was never written to.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), f.bSperrdatei ? 1 : 0);
    }
    platform::setWritableCheck({});
    if (altXdg.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", altXdg);
}
