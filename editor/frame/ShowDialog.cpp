/*
 * Runs the editor window modally on the caller's record, with German date and number formats set
 * process-wide for the run. A hint window bridges the time the editor window takes to construct.
 * The normal and the failing path both put the date settings back and destroy any window they
 * created before returning 0.
 */
#include "editor/frame/ShowDialog.h"

#include "editor/frame/TFrmHinweis.h"
#include "editor/frame/TFrmVol.h"
#include "common/TIoDataQor.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Version.h"
#include "platform/sys/Events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <memory>

QOR_DEFINE_FILE_VERSION(QOR_FILE_VERSION)

namespace {

// Deletes both windows at once: a deferred delete would run after the library is unloaded.
void Aufraeumen(std::unique_ptr<TFrmVol>& frm, std::unique_ptr<TFrmHinweis>& hinweis) {
    if (frm) {
        frm->hide();
        frm.reset();
    }
    if (hinweis) {
        hinweis->close();
        hinweis.reset();
    }
    // Objects released with deleteLater() still wait in the event queue; the null receiver flushes
    // them for every object, which needs a living application object.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int _ShowDialog(TIoDataQor* pIoData) {
    // While the editor runs, the program's own window is hidden: closing the editor or a window it
    // opens must not end the program.
    const platform::KeepRunningOnLastWindowClose sperre;
    platform::installGermanTranslations();
    platform::Formats& formats = platform::processFormats();
    const QString sAlterDatumsFormat = formats.shortDateFormat;
    const QChar cAlterDatumsTrenner = formats.dateSeparator;

    // Declared outside the try block so that the handler can still destroy them.
    std::unique_ptr<TFrmHinweis> hinweis;
    std::unique_ptr<TFrmVol> frm;
    try {
        formats.decimalSeparator = QLatin1Char(',');
        formats.thousandSeparator = QLatin1Char('.');
        formats.shortDateFormat = QStringLiteral("dd.MM.yyyy");
        formats.dateSeparator = QLatin1Char('.');

        // A null record or any other iToDo opens no window and still ends with 0.
        if (pIoData && pIoData->iToDo == 2) {
            hinweis = std::make_unique<TFrmHinweis>();
            hinweis->show();
            // Lets the hint paint before the constructor below occupies the thread.
            platform::processPendingEvents();

            frm = std::make_unique<TFrmVol>(pIoData);
            hinweis->close();
            platform::execModal(*frm);
            platform::processPendingEvents();
            Aufraeumen(frm, hinweis);
        }
    } catch (...) {
        // Catching everything keeps exceptions from crossing the C entry into the caller.
        formats.shortDateFormat = sAlterDatumsFormat;
        formats.dateSeparator = cAlterDatumsTrenner;
        Aufraeumen(frm, hinweis);
        platform::showMessage(
            QStringLiteral("Fehler in Qor_dll.dll in der Funktion 'ShowDialog' aufgetreten...\n\n") +
                QStringLiteral("Details siehe Datei 'Qor_Start.log' im Programmverzeichnis.\n"),
            QStringLiteral("Fehler"));
        return 0;
    }
    formats.shortDateFormat = sAlterDatumsFormat;
    formats.dateSeparator = cAlterDatumsTrenner;
    return 0;
}
