// The program's entry: one instance per user, the process formats, the sibling check.

#include "app/TMainForm1.h"

#include "platform/sys/Files.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/Language.h"

#include <QApplication>

#include <exception>

namespace {

// Restores the date format of the process when the program ends, however it ends.
class TDatumsformatSichern {
public:
    TDatumsformatSichern()
        : sFormat(platform::processFormats().shortDateFormat),
          cTrenner(platform::processFormats().dateSeparator) {}
    ~TDatumsformatSichern() {
        platform::processFormats().shortDateFormat = sFormat;
        platform::processFormats().dateSeparator = cTrenner;
    }
    TDatumsformatSichern(const TDatumsformatSichern&) = delete;
    TDatumsformatSichern& operator=(const TDatumsformatSichern&) = delete;

private:
    QString sFormat;
    QChar cTrenner;
};

} // namespace

int TMainForm1::RunProgram(QApplication& app, const TStartNamen& namen) {
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    platform::keepNewFilesPrivate();
    platform::installGermanTranslations();

    // A second start on the same program folder brings the running window to the front and ends
    // without a word; another program folder runs beside it.
    platform::SingleInstance instanz(namen.sQorMutex, platform::programFolder());
    if (!instanz.acquire()) {
        if (!instanz.failure().isEmpty()) {
            // Without its lock a second Velqor could write the same databases.
            platform::showMessage(QStringLiteral("Velqor kann nicht gestartet werden.\n\n") + instanz.failure() +
                                      QStringLiteral("\n\nBitte Velqor aus einem beschreibbaren Programmordner "
                                                     "starten oder die Schreibrechte ändern lassen."),
                                  QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
            return 0;
        }
        instanz.activateRunning();
        return 0;
    }

    const TDatumsformatSichern sichern;
    platform::Formats& formate = platform::processFormats();
    formate.decimalSeparator = QLatin1Char(',');
    formate.thousandSeparator = QLatin1Char('.');
    formate.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    formate.dateSeparator = QLatin1Char('.');

    if (platform::SingleInstance::isHeld(namen.sNuvMutex, QString())) {
        platform::showMessage(QStringLiteral("Parvane läuft, kein Parallelaufruf möglich."),
                              QStringLiteral("Hinweis"));
        return 0;
    }

    try {
        TMainForm1 fenster;
        // A damaged database was reported; the program ends without its window.
        if (fenster.bStartAbgebrochen)
            return 0;
        instanz.setActivationHandler([&fenster] { fenster.HoleFensterNachVorne(); });
        fenster.show();
        app.exec();
        instanz.setActivationHandler({});
    } catch (const std::exception& e) {
        // The window is gone: a later start must not reach it while the box is open.
        instanz.setActivationHandler({});
        platform::showMessage(QString::fromUtf8(e.what()), QStringLiteral("Velqor"), platform::Buttons::Ok,
                              platform::Icon::Error);
    }
    return 0;
}
