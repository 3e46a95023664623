// A stand-in for the CAD component in the import's tests: no file dialog; it records how it was
// called (aufruf.txt) and leaves in the folder what the test put into its subfolder "vorlage"
// (a file is copied, a folder of that name is made), nothing else.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

extern "C" __attribute__((visibility("default"))) int _Execute2File(const char* sModus, const char* sOrdner, int iNull) {
    const fs::path ordner(std::string(sOrdner, strnlen(sOrdner, 200)));
    std::ofstream(ordner / "aufruf.txt") << "modus=" << std::string(sModus, strnlen(sModus, 20)) << "\nordner="
                                         << ordner.string() << "\nnull=" << iNull << '\n';
    std::error_code e;
    for (const char* s : {"raumdata.txt", "mastdata.txt", "globdata.txt"}) {
        const fs::path vorlage = ordner / "vorlage" / s;
        if (fs::is_directory(vorlage, e))
            fs::create_directory(ordner / s, e);
        else if (fs::exists(vorlage, e))
            fs::copy_file(vorlage, ordner / s, fs::copy_options::overwrite_existing, e);
    }
    return 1;
}
