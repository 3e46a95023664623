#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A crash at an exact point of a program's work on its files: a forked child runs a routine under
// strace, which kills it with SIGKILL when it enters the n-th call of one system call on one of
// the given files (before the call does anything), as a power cut or kill -9 would end it there.
struct TAbbruchstelle {
    QString sAufruf;     // "fdatasync", "pwrite64", "unlink", ...
    int iMal = 1;        // the n-th such call on the files
    QStringList dateien; // absolute paths (a file the routine creates may be named before it exists)
};

// The steps of a commit in the engine's journal mode (the old pages into the journal, its syncs,
// the new pages into the database file, its sync, the journal's removal), each a point where a
// kill leaves the journal beside the database.
struct TCommitstelle {
    TAbbruchstelle stelle;
    const char* warum;
};
QList<TCommitstelle> Commitstellen(const QString& sDatenbank);

// Runs routine in a child killed at the point. Empty when the child died of SIGKILL there;
// otherwise why not (no strace, the child ended without reaching the point, ...). Connections of
// the database layer must be closed before (the child opens its own).
QString ImKindGetoetet(const TAbbruchstelle& stelle, const std::function<void()>& routine);

// Runs routine in a child traced by strace and returns the calls it made of the system calls
// aufrufe ("unlink", "fsync", ...), one line each as strace writes them, file descriptors followed
// by their paths (fsync(5</tmp/x/temp>) = 0); the last line tells the child's end, which follows
// right after routine returned. Empty with the reason in *pGrund when it could not be traced.
QStringList SystemaufrufeImKind(const QStringList& aufrufe, const std::function<void()>& routine,
                                QString* pGrund);
