#pragma once

#include "platform/PlatformExport.h"

#include <QString>

namespace platform {

// Where loadFromProgramFolder finds a library file: in the program folder, else beside the
// executable (found without regard to case); empty when it is in neither.
PLATFORM_EXPORT QString findLibraryFile(const QString& fileName);

// A shared library loaded for one use (dlopen/dlsym/dlclose). Unloads when destroyed.
class PLATFORM_EXPORT Library {
public:
    Library() = default;
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Loads a file of the program folder by its name ("qor_dll.so"), found without regard to case;
    // when the program folder lacks it, the folder of the executable is tried.
    bool loadFromProgramFolder(const QString& fileName);
    bool load(const QString& path);
    bool isLoaded() const { return m_handle != nullptr; }
    void* symbol(const char* name);
    template <typename F> F function(const char* name) { return reinterpret_cast<F>(symbol(name)); }
    void unload();

    // The loader's text of the last failure (what the user sees in the "GetLastError" box).
    QString errorText() const { return m_error; }
    QString path() const { return m_path; }

private:
    void* m_handle = nullptr;
    QString m_error;
    QString m_path;
};

} // namespace platform
