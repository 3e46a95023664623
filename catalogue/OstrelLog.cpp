/*
 * Builds one timestamped line and appends it to a log file, reporting failure only through the
 * result.
 */
#include "catalogue/OstrelLog.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>

bool WriteLog(const QString& sText, const QString& sDatei) {
    const QString sName = sDatei.isEmpty() ? QStringLiteral("OstrelLog.log") : sDatei;
    const QString sPfad = QDir(platform::programFolder()).filePath(sName);

    // Read once, so that date, time and milliseconds belong to the same moment; 7 ms after
    // 14:05:09 is written as 14:05:09.7.
    const QDateTime jetzt = platform::now();
    const QString sZeile = jetzt.date().toString(platform::processFormats().shortDateFormat) +
                           QLatin1Char('\t') + jetzt.time().toString(QStringLiteral("hh:mm:ss")) +
                           QLatin1Char('.') + QString::number(jetzt.time().msec()) + QLatin1Char('\t') +
                           sText + QLatin1Char('\n');

    QFile f(sPfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray zeile = sZeile.toUtf8();
    // A short write counts as failure too.
    const bool bOk = f.write(zeile) == zeile.size();
    f.close();
    return bOk;
}
