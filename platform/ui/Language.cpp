/*
 * Loads Qt's German catalogues into the running application and makes German the default locale;
 * after one success, later calls return at once.
 */
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool installGermanTranslations() {
    static bool installed = false;
    if (installed)
        return true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QLocale german(QLocale::German, QLocale::Germany);
    // Dates and month names only: numbers are never converted by a Qt locale (TBib does it).
    QLocale::setDefault(german);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto* translator = new QTranslator(app);
        if (translator->load(german, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            loaded = true;
        } else {
            delete translator;
        }
    }
    // One loaded catalogue is enough; when neither loads, the flag stays false and a later call
    // tries again, though German is already the default locale.
    installed = loaded;
    return loaded;
}

} // namespace platform
