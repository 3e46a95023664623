#include "Quelltext.h"

#include <fstream>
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

} // namespace quelltext
