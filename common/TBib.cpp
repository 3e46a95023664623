#include "common/TBib.h"
#include "common/Logdatei.h"
#include "platform/sys/TextCodec.h"

#include "platform/sys/Clock.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

QString ProgrammName() {
    const QString sDatei = QCoreApplication::instance()
                               ? QCoreApplication::applicationFilePath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(sDatei).completeBaseName();
}

} // namespace

TBib::TBib() = default;

// The log is not saved here: owners call LogSpeichern before they delete the object.
TBib::~TBib() = default;

int TBib::DateiGroesseKB(const QString& sPfad) {
    QFile f(sPfad.isEmpty() ? sPfad : platform::resolveAnyPath(sPfad));
    qint64 iBytes = 0;
    if (f.open(QIODevice::ReadOnly))
        iBytes = f.size();
    return int(std::min<qint64>(iBytes / 1024 + 1, std::numeric_limits<int>::max()));
}

QString TBib::LogPfadAufPlatte() const {
    return platform::resolveAnyPath(sLogDatei);
}

void TBib::LogOeffnen(const QString& sPfad) {
    if (bLogOffen)
        return;
    sLogDatei = sPfad.isEmpty() ? platform::programPath(ProgrammName() + QStringLiteral(".log")) : sPfad;
    slLog = std::make_unique<QStringList>();
    bLogOffen = true;

    const QString sDatei = LogPfadAufPlatte();
    iLogGroesseKB = DateiGroesseKB(sDatei);
    // An unreadable file is treated like a missing one: the log starts afresh instead of failing
    // the window that opens it.
    *slLog = LogFortsetzen(sDatei, 100, {});
    iGeladeneZeilen = int(slLog->size());
    LogKopfSchreiben(sLogDatei.chopped(std::min<qsizetype>(4, sLogDatei.size())));

    // A large file keeps its length: the oldest lines of the previous run make room for the
    // header and for each new line. Only reloaded lines are dropped, never this run's.
    bKuerzen = iLogGroesseKB > 50;
    if (bKuerzen) {
        const int iWeg = std::min(4, iGeladeneZeilen);
        slLog->erase(slLog->begin(), slLog->begin() + iWeg);
        iGeladeneZeilen -= iWeg;
    }
}

void TBib::LogKopfSchreiben(const QString& sName) {
    if (!bLogOffen)
        return;
    slLog->append(QString());
    slLog->append(QString(80, QLatin1Char('.')));
    slLog->append(QStringLiteral(" Logdatei für die Anwendung ") + sName);
    slLog->append(QString());
}

void TBib::LogSchreiben(const QString& sText) {
    if (!bLogOffen)
        return;
    slLog->append(QLatin1Char(' ') + DateTimeToStr(platform::now()) + QStringLiteral("    ") + sText);
    if (bKuerzen && iGeladeneZeilen > 0) {
        slLog->removeFirst();
        --iGeladeneZeilen;
    }
}

void TBib::LogSpeichern() {
    if (!bLogOffen)
        return;
    // A read-only file or missing folder: the lines stay in memory for a later save.
    platform::writeTextLines(LogPfadAufPlatte(), *slLog);
}

QStringList TBib::LogZeilen() const {
    return slLog ? *slLog : QStringList();
}

QString TBib::DateTimeToStr(const QDateTime& zeit) {
    const QString sDatum = zeit.date().toString(platform::processFormats().shortDateFormat);
    if (zeit.time() == QTime(0, 0))
        return sDatum;
    return sDatum + QLatin1Char(' ') + zeit.time().toString(QStringLiteral("hh:mm:ss"));
}
