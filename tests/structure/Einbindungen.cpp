/*
 * Reads source files line by line and matches each line against regular expressions, without a
 * preprocessor, so a line inside an inactive #if counts too. Two scans turn the hits into folder
 * relations: one lists includes between the subsystem folders under editor/, the other builds a
 * map of edges over six top-level trees. Both work on root-relative paths with forward slashes,
 * which the path classifiers expect. The circle search takes a map of the same shape as the second
 * scan returns, and the exception functions compare a text list with a set of pairs.
 */
#include "Einbindungen.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace fs = std::filesystem;

namespace einbindungen {

namespace {

// Works on the text of the path alone, so wurzel must already be canonical, as both scans make it.
// Normalising first folds "editor/rooms/../walls/X.h" into "editor/walls/X.h"; generic_string
// keeps forward slashes on Windows, which the patterns need.
std::string relativ(const fs::path& p, const fs::path& wurzel) {
    return p.lexically_normal().lexically_relative(wurzel).generic_string();
}

bool istQuelle(const fs::path& p) {
    const auto e = p.extension().string();
    return e == ".h" || e == ".hpp" || e == ".cpp" || e == ".inl";
}

// Strips '\r' as well, so a list with Windows line ends reads the same elsewhere.
std::string ohneRand(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

} // namespace

// A file directly in editor/ has no second slash and fails the pattern, so it gives "" just as
// frame does.
std::string teilsystem(const std::string& pfad) {
    static const std::regex muster("^editor/([^/]+)/.+");
    std::smatch m;
    if (!std::regex_match(pfad, m, muster) || m[1] == "frame")
        return {};
    return m[1];
}

// Deeper folders match too, through the optional middle group.
bool istDienstkopf(const std::string& pfad) {
    static const std::regex muster("^editor/[^/]+/(.+/)?[A-Za-z0-9_]*Dienst\\.h$");
    return std::regex_match(pfad, muster);
}

// Only headers directly in the folder match. "Tabelle.h" passes because its second letter is lower
// case, while "TRaum.h" is taken for a form class.
bool istRegelkopf(const std::string& pfad) {
    static const std::regex muster("^editor/([^/]+)/([^/]+)\\.h$");
    static const std::regex formklasse("^T[A-Z].*");
    std::smatch m;
    if (!std::regex_match(pfad, m, muster) || m[1] == "frame" || istDienstkopf(pfad))
        return false;
    const std::string name = m[2];
    return !std::regex_match(name, formklasse) || name.rfind("THydraulikRechnung", 0) == 0;
}

std::vector<Einbindung> fremdeEinbindungen(const fs::path& wurzel) {
    static const std::regex zeileMuster(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    const fs::path basis = fs::weakly_canonical(wurzel);
    std::vector<Einbindung> ergebnis;
    // The directory iterator would throw on a missing folder; a tree without editor/ gives an
    // empty result instead.
    if (!fs::is_directory(basis / "editor"))
        return ergebnis;
    for (const auto& eintrag : fs::recursive_directory_iterator(basis / "editor")) {
        if (!eintrag.is_regular_file() || !istQuelle(eintrag.path()))
            continue;
        const std::string datei = relativ(eintrag.path(), basis);
        const std::string eigen = teilsystem(datei);
        if (eigen.empty())
            continue;
        std::ifstream ein(eintrag.path());
        std::string z;
        int nr = 0;
        while (std::getline(ein, z)) {
            ++nr;
            std::smatch m;
            if (!std::regex_search(z, m, zeileMuster))
                continue;
            const fs::path name = m[1].str();
            // From the repository root as the code writes it, else beside the including file.
            std::string kopf = relativ(basis / name, basis);
            // When neither place has the file, kopf keeps the root-relative spelling: an include
            // of a missing "editor/walls/X.h" is still reported, while <vector> drops out below
            // for lack of a subsystem.
            if (!fs::exists(basis / kopf)) {
                const std::string daneben = relativ(eintrag.path().parent_path() / name, basis);
                if (fs::exists(basis / daneben))
                    kopf = daneben;
            }
            const std::string ziel = teilsystem(kopf);
            if (!ziel.empty() && ziel != eigen)
                ergebnis.push_back({datei, kopf, nr});
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(ergebnis.begin(), ergebnis.end());
    return ergebnis;
}

std::set<std::pair<std::string, std::string>> leseAusnahmen(const fs::path& liste) {
    std::set<std::pair<std::string, std::string>> ergebnis;
    std::ifstream ein(liste);
    std::string z;
    while (std::getline(ein, z)) {
        // Without a '#', find gives npos and substr keeps the whole line. "a.cpp -> b.h # why"
        // becomes the pair "a.cpp", "b.h".
        z = ohneRand(z.substr(0, z.find('#')));
        const auto pfeil = z.find("->");
        // Blank and comment-only lines end here. A list that can't be opened yields no lines,
        // hence an empty set.
        if (pfeil == std::string::npos)
            continue;
        ergebnis.insert({ohneRand(z.substr(0, pfeil)), ohneRand(z.substr(pfeil + 2))});
    }
    return ergebnis;
}

std::string erledigteAusnahmen(const fs::path& liste,
                               const std::set<std::pair<std::string, std::string>>& heute) {
    std::string erledigt;
    for (const auto& a : leseAusnahmen(liste))
        if (!heute.count(a))
            erledigt += "\n  " + a.first + " -> " + a.second;
    return erledigt;
}

// Depth-first search: weg holds the folders from the start to the current one, and exactly those
// are offen.
std::vector<std::string> findeKreis(const std::map<std::string, std::set<std::string>>& kanten) {
    enum class Stand { neu, offen, fertig };
    // Looking up an unknown folder with [] creates it with value zero, which is neu, so neu must
    // stay the first enumerator.
    std::map<std::string, Stand> stand;
    std::vector<std::string> weg;
    std::vector<std::string> kreis;
    std::function<bool(const std::string&)> besuche = [&](const std::string& k) {
        stand[k] = Stand::offen;
        weg.push_back(k);
        // A folder that appears only as a target has no entry of its own and counts as one without
        // edges.
        const auto it = kanten.find(k);
        if (it != kanten.end()) {
            for (const auto& n : it->second) {
                if (stand[n] == Stand::offen) {
                    // With weg a, b, c and an edge from c to b, the circle is b, c, b; an edge
                    // from a to itself gives a, a.
                    kreis.assign(std::find(weg.begin(), weg.end(), n), weg.end());
                    kreis.push_back(n);
                    return true;
                }
                if (stand[n] == Stand::neu && besuche(n))
                    return true;
            }
        }
        weg.pop_back();
        // A finished folder leads to no circle, so later paths skip it and none is expanded twice.
        stand[k] = Stand::fertig;
        return false;
    };
    for (const auto& [k, _] : kanten)
        if (stand[k] == Stand::neu && besuche(k))
            return kreis;
    return {};
}

// For "editor/rooms/TRaum.h" the slashes are at 6 and 12, giving "editor/rooms". A path without a
// slash gives "", which ordnerKanten drops.
std::string ordner(const std::string& pfad) {
    const auto a = pfad.find('/');
    if (a == std::string::npos)
        return {};
    const std::string erster = pfad.substr(0, a);
    const auto b = pfad.find('/', a + 1);
    if ((erster == "editor" || erster == "outside" || erster == "platform") && b != std::string::npos)
        return pfad.substr(0, b);
    return erster;
}

std::map<std::string, std::set<std::string>>
ordnerKanten(const fs::path& wurzel, std::map<std::pair<std::string, std::string>, std::string>* beleg) {
    static const std::regex einbindung(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    static const std::regex quelle(R"(\$\{CMAKE_SOURCE_DIR\}/([A-Za-z0-9_./]+\.(cpp|h)))");
    const fs::path basis = fs::weakly_canonical(wurzel);
    std::map<std::string, std::set<std::string>> kanten;
    const auto kante = [&](const std::string& von, const std::string& nach, const std::string& grund) {
        const std::string a = ordner(von), b = ordner(nach);
        if (a.empty() || b.empty() || a == b)
            return;
        kanten[a].insert(b);
        // emplace leaves an existing entry alone, so the first cause met for an edge stays.
        if (beleg)
            beleg->emplace(std::make_pair(a, b), grund);
    };
    for (const char* o : {"app", "catalogue", "common", "editor", "outside", "platform"}) {
        if (!fs::is_directory(basis / o))
            continue;
        for (const auto& eintrag : fs::recursive_directory_iterator(basis / o)) {
            if (!eintrag.is_regular_file())
                continue;
            const std::string datei = relativ(eintrag.path(), basis);
            const bool bCMake = eintrag.path().filename() == "CMakeLists.txt";
            if (!bCMake && !istQuelle(eintrag.path()))
                continue;
            std::ifstream ein(eintrag.path());
            std::string z;
            while (std::getline(ein, z)) {
                std::smatch m;
                if (bCMake) {
                    // Cut before the iterators are made, since they point into z; a source named
                    // in a CMake comment makes no edge.
                    z = z.substr(0, z.find('#'));
                    for (std::sregex_iterator it(z.begin(), z.end(), quelle), ende; it != ende; ++it)
                        kante(datei, (*it)[1], datei + " -> " + (*it)[1].str());
                    continue;
                }
                if (!std::regex_search(z, m, einbindung))
                    continue;
                std::string kopf = relativ(basis / m[1].str(), basis);
                // Unlike in fremdeEinbindungen, an include found neither from the root nor beside
                // the file makes no edge.
                if (!fs::exists(basis / kopf)) {
                    kopf = relativ(eintrag.path().parent_path() / m[1].str(), basis);
                    if (!fs::exists(basis / kopf))
                        continue; // Qt, the standard library, generated headers
                }
                kante(datei, kopf, datei + " -> " + kopf);
            }
        }
    }
    return kanten;
}

} // namespace einbindungen
