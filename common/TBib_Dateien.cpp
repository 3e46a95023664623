/*
 * Builds time-based identifiers and handles files for the rest of the program: opening documents
 * or addresses, reading a file's version, finding an alias folder. Identifiers take their time
 * from the platform clock, which can be replaced, so a replaced clock shapes them too. File names
 * are resolved to a path before they are opened or their version is read, while addresses skip
 * that step.
 */
#include "common/TBib.h"

#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Version.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

constexpr qint64 iMsProTag = 86400000;
// Julian day of 31 December of the year 0: day numbers count 1 January of the year 1 as day 1.
constexpr qint64 iJulianischerTagNull = 1721425;

bool IstAdresse(const QString& s) {
    return s.contains(QStringLiteral("://")) ||
           s.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) ||
           s.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

} // namespace

QString TBib::NeueID() {
    const QDateTime jetzt = platform::now();
    const qint64 iTag = jetzt.date().toJulianDay() - iJulianischerTagNull;
    const qint64 iMs = jetzt.time().msecsSinceStartOfDay();
    // When the clock has not passed the last identifier, the last plus one millisecond: unique
    // without a pause, and still the 14-character form.
    const qint64 iStempel = platform::claimStamp(iTag * iMsProTag + iMs);
    // Splits the stamp back into day and milliseconds, so an added millisecond at midnight carries
    // into the day. Day 739000 at 01:00 gives 739000 and 03600000; without the zero padding the
    // length would vary.
    return QString::number(iStempel / iMsProTag) +
           QString::number(iStempel % iMsProTag).rightJustified(8, QLatin1Char('0'));
}

void TBib::SetzeUhr(std::function<QDateTime()> uhr) {
    platform::setClock(std::move(uhr));
}

void TBib::DateiOeffnen(const QString& sDatei) {
    if (sDatei.isEmpty())
        return;
    const bool bAdresse = IstAdresse(sDatei);
    QString sZiel = sDatei;
    // Such a name counts as an address but has no scheme, so one is prepended; other addresses
    // pass unchanged.
    if (bAdresse && sDatei.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        sZiel = QStringLiteral("https://") + sDatei;
    else if (!bAdresse)
        sZiel = platform::resolveAnyPath(sDatei);
    if (platform::openDocument(sZiel))
        return;

    QString sErklaerung;
    // The explanation comes from checking the disk after the failure; addresses skip the check
    // because they are not paths.
    if (!bAdresse && !QFileInfo::exists(sZiel))
        sErklaerung = QFileInfo(sZiel).absoluteDir().exists()
                          ? QStringLiteral("Die angegebene Datei wurde nicht gefunden.")
                          : QStringLiteral("Der angegebene Pfad ist ungültig.");
    else
        sErklaerung = QStringLiteral("Es ist keine Anwendung mit dieser Dateierweiterung verknüpft.");

    platform::beep();
    platform::showMessage(
        QStringLiteral("Die Datei ") + sDatei + QStringLiteral(" kann nicht geöffnet werden.\n\n") +
            QStringLiteral("Meldung des Betriebssystems:\n") + sErklaerung + QLatin1Char('\n'),
        QStringLiteral("Meldung"), platform::Buttons::Ok, platform::Icon::None);
}

QString TBib::AliasPfad(const QString& sAlias) {
    return platform::db::aliasFolder(sAlias);
}

QString TBib::DateiVersion(const QString& sDatei) {
    return platform::fileVersion(platform::resolveAnyPath(sDatei));
}
