/*
 * Forks a child, holds it until strace is attached, then lets it run a routine whose system calls
 * strace either records or answers with SIGKILL. Both public functions build strace's arguments
 * and share one runner, which reports its own failures as a text and the child's end as a wait
 * status. That text must be looked at first, since the status means something only when it is
 * empty.
 */
#include "tests/support/Systemaufruf.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// True once a tracer is attached to the process.
bool WirdVerfolgt(pid_t pid) {
    // A line such as "TracerPid:", a tab and "4711" gives 4711 after the first 10 characters are
    // cut off; 0 means no tracer. A process that is already gone has no such file and counts as
    // not traced.
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("TracerPid:"))
            return z.mid(10).trimmed().toInt() != 0;
    return false;
}

} // namespace

// The number counts calls on the named file only. The database's sync is therefore its fdatasync
// number 1, although the journal has been synced twice before it.
QList<TCommitstelle> Commitstellen(const QString& sDatenbank) {
    const QString sJournal = sDatenbank + QStringLiteral("-journal");
    const auto stelle = [](const char* sAufruf, int iMal, const QString& sDatei) {
        return TAbbruchstelle{QString::fromLatin1(sAufruf), iMal, {sDatei}};
    };
    return {
        {stelle("fdatasync", 1, sJournal), "at the journal's first sync: the old pages written into it"},
        {stelle("fdatasync", 2, sJournal), "at the journal's second sync: its page count written"},
        {stelle("pwrite64", 1, sDatenbank), "at the first page written into the database"},
        {stelle("pwrite64", 4, sDatenbank), "amid the database's pages: old and new pages side by side"},
        {stelle("fdatasync", 1, sDatenbank), "at the database's sync: every page new, the journal not yet removed"},
        {stelle("unlink", 1, sJournal), "at the journal's removal, the commit itself"},
    };
}

namespace {

// Runs routine in a forked child traced by strace with args (the child's -p is added); stores the
// child's wait status in *pStatus. Empty when the child ran traced to its end; otherwise why not.
QString UnterStrace(const QStringList& args, const std::function<void()>& routine, int* pStatus) {
    // Looked up before the fork, so that a missing strace leaves no child to clean up.
    const QString sStrace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (sStrace.isEmpty())
        return QStringLiteral("strace fehlt");
    // The pipe is the start signal: the child blocks reading one byte until the parent has seen
    // strace attach.
    int los[2];
    if (::pipe(los) != 0)
        return QStringLiteral("pipe");
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("fork");
    // The child closes its copy of the write end, or it would never see the pipe's end if the
    // parent went away. strace is the child's sibling, not its ancestor, and a kernel that
    // restricts ptrace lets it attach only with the prctl permission.
    if (pid == 0) {
        ::close(los[1]);
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        char c = 0;
        // Waits until strace is attached.
        // Nothing of the routine may reach the caller's code in this copy of the process.
        try {
            // A read of 0 bytes means the parent closed the pipe without a signal; the routine is
            // then skipped.
            if (::read(los[0], &c, 1) == 1)
                routine();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(los[0]);
    // Without -q strace says "Process N attached" once every later call of the child is traced.
    QProcess strace;
    // strace reports the attachment on stderr, so both channels are read as one.
    strace.setProcessChannelMode(QProcess::MergedChannels);
    strace.start(sStrace, QStringList(args) << QStringLiteral("-p") << QString::number(pid));
    QString sGrund;
    const QDeadlineTimer frist(10000);
    if (!strace.waitForStarted()) {
        sGrund = QStringLiteral("strace startet nicht");
    } else {
        QByteArray ausgabe;
        // The message may arrive in pieces and is collected until it is complete, strace ends, or
        // the ten seconds are over.
        while (!ausgabe.contains("attached") && !frist.hasExpired() && strace.state() == QProcess::Running) {
            strace.waitForReadyRead(50);
            ausgabe += strace.readAll();
        }
        if (!ausgabe.contains("attached") || !WirdVerfolgt(pid))
            sGrund = QStringLiteral("strace hängt sich nicht an: ") + QString::fromLocal8Bit(ausgabe);
    }
    // Up to here the child has run nothing of the routine, so killing it after a failed attachment
    // leaves the files as they were. waitpid then reaps it in both cases.
    if (sGrund.isEmpty())
        (void)!::write(los[1], "x", 1);
    else
        ::kill(pid, SIGKILL);
    ::close(los[1]);
    ::waitpid(pid, pStatus, 0);
    // strace ends by itself once the child is gone; waiting for that lets it finish its log before
    // the caller reads it.
    if (!strace.waitForFinished(10000)) {
        strace.kill();
        strace.waitForFinished();
    }
    return sGrund;
}

} // namespace

QString ImKindGetoetet(const TAbbruchstelle& stelle, const std::function<void()>& routine) {
    // For the second fdatasync this gives "inject=fdatasync:signal=SIGKILL:when=2". The trace
    // itself is not needed and goes to /dev/null.
    QStringList args{QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                     QStringLiteral("trace=") + stelle.sAufruf, QStringLiteral("-e"),
                     QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(stelle.sAufruf).arg(stelle.iMal)};
    for (const QString& d : stelle.dateien)
        args << QStringLiteral("-P") << d;
    int status = 0;
    const QString sGrund = UnterStrace(args, routine, &status);
    // Must come before the status check: after a failed attachment UnterStrace kills the child
    // with SIGKILL itself, which would look like a hit.
    if (!sGrund.isEmpty())
        return sGrund;
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return QStringLiteral("Das Kind endete, ohne %1 Nr. %2 zu erreichen (Status %3).")
            .arg(stelle.sAufruf)
            .arg(stelle.iMal)
            .arg(status);
    return {};
}

QStringList SystemaufrufeImKind(const QStringList& aufrufe, const std::function<void()>& routine,
                                QString* pGrund) {
    QTemporaryDir ordner;
    const QString sProtokoll = ordner.filePath(QStringLiteral("strace.txt"));
    int status = 0;
    QString sGrund = ordner.isValid() ? UnterStrace({QStringLiteral("-o"), sProtokoll, QStringLiteral("-y"),
                                                     QStringLiteral("-e"),
                                                     QStringLiteral("trace=") + aufrufe.join(QLatin1Char(','))},
                                                    routine, &status)
                                      : QStringLiteral("kein temporäres Verzeichnis");
    // Exit code 3, from an exception in the routine, ends up here too.
    if (sGrund.isEmpty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
        sGrund = QStringLiteral("Das Kind endete nicht regulär (Status %1).").arg(status);
    QStringList zeilen;
    QFile f(sProtokoll);
    if (sGrund.isEmpty() && !f.open(QIODevice::ReadOnly))
        sGrund = QStringLiteral("Kein Protokoll von strace.");
    if (sGrund.isEmpty())
        for (const QByteArray& z : f.readAll().split('\n'))
            if (!z.isEmpty())
                zeilen << QString::fromLocal8Bit(z);
    // Written on success as well, so an older reason in the caller's variable is cleared.
    if (pGrund)
        *pGrund = sGrund;
    return zeilen;
}
