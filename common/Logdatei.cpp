/*
 * Decides which lines a log resumes with and builds its timed, start and end lines; nothing is
 * written to disk here.
 */
#include "common/Logdatei.h"

#include "common/TBib.h"

#include "platform/sys/Clock.h"
#include "platform/sys/TextCodec.h"

#include <QFile>
#include <QFileInfo>

QStringList LogFortsetzen(const QString& sPfad, int iGrenzeKB, const QStringList& slBisher) {
    if (!QFileInfo::exists(sPfad))
        return slBisher;
    // Reaching the limit is enough: with iGrenzeKB 100, a file counted as 100 starts empty.
    if (TBib::DateiGroesseKB(sPfad) >= iGrenzeKB)
        return {};
    QFile f(sPfad);
    // An unreadable file must not cost the owner its lines.
    if (!f.open(QIODevice::ReadOnly))
        return slBisher;
    return platform::splitTextLines(platform::decodeExternalText(f.readAll()));
}

QString LogZeitzeile(const QString& sText) {
    return TBib::DateTimeToStr(platform::now()) + QStringLiteral(": ") + sText;
}

namespace {

QString Strichzeile(const QString& sWort) {
    return sWort + QString(55, QLatin1Char('-'));
}

} // namespace

QString LogStartzeile() {
    return Strichzeile(QStringLiteral("START"));
}

QString LogEndzeile() {
    return Strichzeile(QStringLiteral("ENDE")) + QLatin1Char('\n');
}
