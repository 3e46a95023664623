/*
 * Blanks comments and literals out of C++ text without moving a character, and gathers the sources
 * below editor/ with their line starts. editorDateien walks the folders and hands each matching
 * file to lies, which reads its bytes and lets zerlege build both texts in one pass. A position
 * found in code or maske therefore points to the same place in the file, and Datei::zeile turns it
 * into a line number through anfaenge.
 */
#include "Quelltext.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace quelltext {

Text zerlege(const std::string& q) {
    Text t{q, q};
    const auto leere = [&](std::size_t i, bool auchCode) {
        if (q[i] == '\n')
            return;
        t.maske[i] = ' ';
        if (auchCode)
            t.code[i] = ' ';
    };
    std::size_t i = 0;
    while (i < q.size()) {
        if (q.compare(i, 2, "//") == 0) {
            for (; i < q.size() && q[i] != '\n'; ++i)
                leere(i, true);
        } else if (q.compare(i, 2, "/*") == 0) {
            const std::size_t e = q.find("*/", i + 2);
            const std::size_t bis = e == std::string::npos ? q.size() : e + 2;
            for (; i < bis; ++i)
                leere(i, true);
        } else if (q[i] == 'R' && i + 1 < q.size() && q[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(q[i - 1])) || q[i - 1] == '_'))) {
            // A raw string R"x( … )x": its contents are blanked in the mask.
            const std::size_t klammer = q.find('(', i + 2);
            if (klammer == std::string::npos) {
                ++i;
                continue;
            }
            // The closing mark is built from the delimiter: R"x( is closed by )x", so a plain )"
            // within the contents does not end it.
            std::string ende(1, ')');
            ende.append(q, i + 2, klammer - i - 2);
            ende.push_back('"');
            const std::size_t e = q.find(ende, klammer);
            const std::size_t bis = e == std::string::npos ? q.size() : e;
            for (i = klammer + 1; i < bis; ++i)
                leere(i, false);
            i = bis + ende.size();
        } else if (q[i] == '"' || q[i] == '\'') {
            const char zeichen = q[i++];
            // An unescaped line break ends the literal too, so an unclosed quote does not swallow
            // the lines after it. A backslash is blanked together with its successor, so \" does
            // not close the string.
            for (; i < q.size() && q[i] != zeichen && q[i] != '\n'; ++i) {
                if (q[i] == '\\' && i + 1 < q.size())
                    leere(i++, false);
                leere(i, false);
            }
            ++i;
        } else {
            ++i;
        }
    }
    return t;
}

Text lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return zerlege(s.str());
}

// Only brackets of the same kind as the opening one count: for "(a(b))" from 0 the depth runs 1,
// 2, 1, 0 and the result is 6.
std::size_t hinterKlammer(const std::string& s, std::size_t auf, bool bImSatz) {
    const char a = s[auf];
    const char z = a == '(' ? ')' : a == '[' ? ']' : a == '<' ? '>' : '}';
    int tiefe = 0;
    for (std::size_t i = auf; i < s.size(); ++i) {
        if (s[i] == a)
            ++tiefe;
        else if (s[i] == z && --tiefe == 0)
            return i + 1;
        else if (bImSatz && s[i] == ';')
            break;
    }
    return s.size();
}

int Datei::zeile(std::size_t pos) const {
    return static_cast<int>(std::upper_bound(anfaenge.begin(), anfaenge.end(), pos) - anfaenge.begin());
}

std::vector<Datei> editorDateien(const std::filesystem::path& wurzel) {
    namespace fs = std::filesystem;
    std::vector<Datei> dateien;
    const fs::path basis = fs::weakly_canonical(wurzel);
    if (!fs::is_directory(basis / "editor"))
        return dateien;
    static const std::regex ordnerMuster("^editor/([^/]+)/.+\\.(h|cpp)$");
    for (const auto& e : fs::recursive_directory_iterator(basis / "editor")) {
        if (!e.is_regular_file())
            continue;
        Datei d;
        d.pfad = e.path().lexically_relative(basis).generic_string();
        std::smatch m;
        if (!std::regex_match(d.pfad, m, ordnerMuster))
            continue;
        d.ordner = m[1].str();
        d.t = lies(e.path());
        d.anfaenge.push_back(0);
        for (std::size_t i = 0; i < d.t.maske.size(); ++i)
            if (d.t.maske[i] == '\n')
                d.anfaenge.push_back(i + 1);
        dateien.push_back(std::move(d));
    }
    // The directory iterator promises no order, so the sort makes the result repeatable.
    std::sort(dateien.begin(), dateien.end(), [](const Datei& a, const Datei& b) { return a.pfad < b.pfad; });
    return dateien;
}

} // namespace quelltext
