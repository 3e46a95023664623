#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Opens a document or an address with the program the desktop associates with it.
PLATFORM_EXPORT bool openDocument(const QString& pathOrUrl);

// Starts a program without waiting for it.
PLATFORM_EXPORT bool startProgram(const QString& program, const QStringList& arguments = {});

// Tests replace the desktop: the hook receives what would be opened or started and returns success.
using ShellHook = std::function<bool(const QString& what, const QStringList& arguments)>;
PLATFORM_EXPORT void setShellHook(ShellHook hook);

} // namespace platform
