#pragma once

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

// A C++ source as the structure checks read it: comments blanked (code), and comments and the
// contents of string and character literals blanked too (maske), each the same length as the
// file with its line breaks kept, so that positions and line numbers agree.
namespace quelltext {

struct Text {
    std::string code;
    std::string maske;
};

Text zerlege(const std::string& quelle);
Text lies(const std::filesystem::path& datei);

// A letter, digit or underscore: part of a name.
inline bool wortzeichen(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The first position from i on that is no white space (s.size() when there is none).
inline std::size_t vor(const std::string& s, std::size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

// The position after the bracket that closes the one at `auf` ("(", "[", "{" or "<"): s.size()
// when there is none, or, bImSatz, when the statement ends (";") before it.
std::size_t hinterKlammer(const std::string& s, std::size_t auf, bool bImSatz = false);

// A source (.h or .cpp) of a folder of editor/, read as above.
struct Datei {
    std::string pfad;   // relative to the root
    std::string ordner; // the folder under editor/
    Text t;
    std::vector<std::size_t> anfaenge; // where each line begins

    int zeile(std::size_t pos) const;
};

// The sources of the editor's folders below the root, ordered by path (none without editor/).
std::vector<Datei> editorDateien(const std::filesystem::path& wurzel);

} // namespace quelltext
