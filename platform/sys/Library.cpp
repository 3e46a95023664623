/*
 * Wraps one dlopen handle: a load replaces the library held before, symbol() looks names up in it,
 * and unload() or the destructor closes it. Failures come back as false or nullptr, with the text
 * kept in m_error.
 */
#include "platform/sys/Library.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/ProgramFolder.h"

#include <dlfcn.h>

namespace platform {

Library::~Library() {
    unload();
}

QString findLibraryFile(const QString& fileName) {
    const QString path = findPathCaseInsensitive(programFolder(), fileName);
    // A program folder set apart from the executable (VELQOR_HOME) holds data; the libraries may
    // still lie beside the executable.
    return path.isEmpty() ? findPathCaseInsensitive(executableFolder(), fileName) : path;
}

bool Library::loadFromProgramFolder(const QString& fileName) {
    QString path = findLibraryFile(fileName);
    // The slash makes dlopen take this as a path and not search the system's library folders, so
    // the load fails with an error naming the expected place.
    if (path.isEmpty())
        path = programFolder() + QLatin1Char('/') + fileName;
    return load(path);
}

bool Library::load(const QString& path) {
    // Pointers obtained from the previous library must not be used after this, even when the new
    // load fails.
    unload();
    m_path = path;
    dlerror();
    // RTLD_NOW makes unresolved functions fail here instead of at their first call.
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* e = dlerror();
        m_error =
            e ? QString::fromLocal8Bit(e) : QStringLiteral("Die Bibliothek konnte nicht geladen werden.");
        return false;
    }
    m_error.clear();
    return true;
}

// Success leaves an older m_error standing, so the returned pointer tells the outcome.
void* Library::symbol(const char* name) {
    if (!m_handle) {
        m_error = QStringLiteral("Die Bibliothek ist nicht geladen.");
        return nullptr;
    }
    dlerror();
    void* p = dlsym(m_handle, name);
    if (!p) {
        const char* e = dlerror();
        m_error = e ? QString::fromLocal8Bit(e)
                    : QStringLiteral("Die Prozedur %1 wurde nicht gefunden.").arg(QString::fromLatin1(name));
    }
    return p;
}

// Clearing the handle makes a repeated call, such as the destructor's, do nothing.
void Library::unload() {
    if (m_handle) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

} // namespace platform
