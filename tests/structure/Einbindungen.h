#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The include graph between the editor's subsystem folders (editor/<folder>/, the window's own
// folder editor/frame aside), read from the #include lines of the source tree.
namespace einbindungen {

// One include of a header in another subsystem folder; paths relative to the repository root.
struct Einbindung {
    std::string datei;
    std::string kopf;
    int zeile = 0;

    bool operator<(const Einbindung& b) const {
        return datei != b.datei ? datei < b.datei : kopf != b.kopf ? kopf < b.kopf : zeile < b.zeile;
    }
};

// The subsystem folder a repository-relative path lies in ("rooms" for editor/rooms/TRaum.h), or
// "" for a path outside every subsystem folder (the frame, editor/Teilsysteme.cpp, the rest).
std::string teilsystem(const std::string& pfad);

// What a subsystem publishes to the others: a header of its folder named …Dienst.h.
bool istDienstkopf(const std::string& pfad);

// A header of a subsystem folder's calculation library, which editor/CMakeLists.txt builds from
// the folder's files but the T… classes of forms and dialogs (THydraulikRechnung*, the run without
// a window, included): a rule another folder's code may include, as the calculation libraries
// link their owners'. Service headers aside; a table writer module is no rule (the check holds
// Schreiber.txt against it).
bool istRegelkopf(const std::string& pfad);

// The patterns of editor/CMakeLists.txt that istRegelkopf mirrors, as they stand there.
inline constexpr const char* sRechenAusschluss = R"(EXCLUDE REGEX "/T[A-Z][^/]*$")";
inline constexpr const char* sRechenKlassen = R"(INCLUDE REGEX "/THydraulikRechnung[^/]*$")";

// Every include from a subsystem folder into another one, by file and line.
std::vector<Einbindung> fremdeEinbindungen(const std::filesystem::path& wurzel);

// The known exceptions: lines "datei -> kopf"; '#' starts a comment.
std::set<std::pair<std::string, std::string>> leseAusnahmen(const std::filesystem::path& liste);

// The entries of an exception list that no longer occur in `heute`, one "\n  datei -> was" each:
// such a list only shrinks, and an entry that is gone must go from it too.
std::string erledigteAusnahmen(const std::filesystem::path& liste,
                               const std::set<std::pair<std::string, std::string>>& heute);

// A circle of subsystem folders ("rooms", "hydraulics", "rooms"), or empty when there is none.
std::vector<std::string> findeKreis(const std::map<std::string, std::set<std::string>>& kanten);

// ---- The whole tree ----------------------------------------------------------------------------
// The folder of a repository-relative path for the circle check over the whole tree: the second
// level under editor/, outside/ and platform/ ("outside/zyr", "editor/rooms"), else the first
// ("catalogue", "common", and "editor" for the files beside the subsystem folders).
std::string ordner(const std::string& pfad);

// The edges between the folders of app/, catalogue/, common/, editor/, outside/ and platform/:
// an include of another folder's header, and a source of another folder that a CMakeLists.txt
// compiles (${CMAKE_SOURCE_DIR}/<path>). With `beleg` one cause per edge ("file -> header").
std::map<std::string, std::set<std::string>>
ordnerKanten(const std::filesystem::path& wurzel,
             std::map<std::pair<std::string, std::string>, std::string>* beleg = nullptr);

} // namespace einbindungen
