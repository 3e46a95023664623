#pragma once

#include "platform/PlatformExport.h"

namespace platform {

// Qt's own texts (Yes/No, file dialogs) from Debian's German Qt translations, and German month
// and day names in the calendar. Every deliverable calls it at its entry; the translations live
// in this library, so a library that is unloaded leaves nothing behind. Calling it again does
// nothing. False when the translations are not installed (the texts stay English).
PLATFORM_EXPORT bool installGermanTranslations();

} // namespace platform
