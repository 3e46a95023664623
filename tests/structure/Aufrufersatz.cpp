/*
 * Searches the sources below editor/ for one identifier and returns where it occurs. Each file's
 * masked text is scanned, and each match's offset is turned into a line number.
 */
#include "Aufrufersatz.h"

#include "Quelltext.h"

#include <algorithm>
#include <regex>

namespace fs = std::filesystem;

namespace aufrufersatz {

namespace {

bool darfNennen(const std::string& ordner) {
    return ordner == "frame" || ordner == "envelope";
}

} // namespace

std::vector<Nennung> pruefe(const fs::path& wurzel) {
    std::vector<Nennung> l;
    const fs::path editor = wurzel / "editor";
    if (!fs::exists(editor))
        return l;
    // The word boundaries keep longer identifiers out: pIoDataWdm and m_pIoDataAlt do not match.
    static const std::regex name(R"(\bpIoData\b)");
    for (const auto& e : fs::recursive_directory_iterator(editor)) {
        const fs::path& p = e.path();
        if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h"))
            continue;
        const fs::path rel = fs::relative(p, wurzel);
        // The second path component: "rooms" for editor/rooms/TRaeume.cpp, but the file name
        // itself for a file directly in editor/, which the count below 3 skips.
        const std::string ordner = (++rel.begin())->generic_string();
        if (darfNennen(ordner) || std::distance(rel.begin(), rel.end()) < 3)
            continue;
        const std::string maske = quelltext::lies(p).maske;
        for (auto it = std::sregex_iterator(maske.begin(), maske.end(), name); it != std::sregex_iterator(); ++it) {
            const auto pos = static_cast<std::size_t>(it->position());
            const int zeile = 1 + static_cast<int>(std::count(maske.begin(), maske.begin() + pos, '\n'));
            l.push_back({rel.generic_string(), zeile});
        }
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(l.begin(), l.end(), [](const Nennung& a, const Nennung& b) {
        return a.datei != b.datei ? a.datei < b.datei : a.zeile < b.zeile;
    });
    return l;
}

} // namespace aufrufersatz
