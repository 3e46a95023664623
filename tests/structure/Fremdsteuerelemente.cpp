#include "Fremdsteuerelemente.h"

#include "Quelltext.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace fremdsteuerelemente {

namespace {

using Ordner = std::set<std::string>;

using quelltext::Datei;

using quelltext::hinterKlammer;
using quelltext::vor;
using quelltext::wortzeichen;

bool istBezeichner(const std::string& s) {
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), wortzeichen);
}

// Each identifier of a masked text, with where it begins and ends.
template <class F> void jedesWort(const std::string& s, F&& f) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (!wortzeichen(s[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && wortzeichen(s[j]))
            ++j;
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            f(s.substr(i, j - i), i, j);
        i = j;
    }
}

// The string literals in [von, bis) whose contents are a name, with their positions.
std::vector<std::pair<std::string, std::size_t>> namensliterale(const Datei& d, std::size_t von,
                                                                std::size_t bis) {
    std::vector<std::pair<std::string, std::size_t>> l;
    for (std::size_t i = von; i < bis && i < d.t.code.size(); ++i) {
        if (d.t.code[i] != '"')
            continue;
        const std::size_t e = d.t.maske.find('"', i + 1);
        if (e == std::string::npos || e >= bis)
            break;
        const std::string inhalt = d.t.code.substr(i + 1, e - i - 1);
        if (istBezeichner(inhalt))
            l.push_back({inhalt, i});
        i = e;
    }
    return l;
}

// Widgets that show or take a value; pages, frames, group boxes and menus are structure.
const std::regex& steuerelementDeklaration() {
    static const std::regex r(
        R"(\b(Q(LineEdit|ComboBox|CheckBox|RadioButton|PushButton|ToolButton|AbstractButton|Label|)"
        R"(PlainTextEdit|TextEdit|SpinBox|DoubleSpinBox|DateEdit|Slider|ProgressBar|ListWidget|TreeWidget|)"
        R"(TableWidget|ChartView)|platform::(Grid|Tree|Chart|BarChart|DateButton))\s*\*\s*([A-Za-z_]\w*)\s*)"
        R"((=\s*nullptr\s*|\{\s*(nullptr)?\s*\}\s*)?;)");
    return r;
}

const std::regex& seitenDeklaration() {
    static const std::regex r(
        R"(\b(QWidget|QTabWidget|QFrame|QGroupBox|QScrollArea)\s*\*\s*([A-Za-z_]\w*)\s*=\s*nullptr;)");
    return r;
}

struct Besitz {
    std::map<std::string, Ordner> erzeugt;               // control name -> folders that create it
    std::map<std::string, Ordner> deklariert;            // control member -> folders that declare it
    std::set<std::string> kontext;                       // the shared context's controls
    std::set<std::string> seiten;                        // its pages and panels
    std::map<std::string, Ordner> kontextEigner;         // context control -> subsystems setting it
    std::map<std::string, std::set<std::string>> griffe; // folder -> names the context goes by

    // Who creates a control of that name, or declares one.
    Ordner eigner(const std::string& name) const {
        Ordner o;
        if (const auto it = erzeugt.find(name); it != erzeugt.end())
            o = it->second;
        if (const auto it = deklariert.find(name); it != deklariert.end())
            o.insert(it->second.begin(), it->second.end());
        return o;
    }
    // Who owns the context's control of that name: the subsystem setting it, else the frame.
    Ordner eignerImKontext(const std::string& name) const {
        const auto it = kontextEigner.find(name);
        return it != kontextEigner.end() ? it->second : Ordner{"frame"};
    }
};

void leseBesitz(const Datei& d, Besitz& b, const std::set<std::string>& erzeuger) {
    static const std::regex griff(R"(\bTEditorKontext\s*(const\s*)?[&*]\s*([A-Za-z_]\w*))");
    const bool kopf = d.pfad.size() > 2 && d.pfad.compare(d.pfad.size() - 2, 2, ".h") == 0;
    const bool kontextKopf = d.pfad == "editor/frame/TEditorKontext.h";
    std::istringstream zeilen(d.t.maske);
    for (std::string z; std::getline(zeilen, z);) {
        std::smatch m;
        if (kontextKopf && std::regex_search(z, m, seitenDeklaration()))
            b.seiten.insert(m[2].str());
        if (kopf && z.find('*') != std::string::npos && std::regex_search(z, m, steuerelementDeklaration())) {
            b.deklariert[m[4].str()].insert(d.ordner);
            if (kontextKopf)
                b.kontext.insert(m[4].str());
        }
        if (z.find("TEditorKontext") == std::string::npos)
            continue;
        for (std::sregex_iterator it(z.begin(), z.end(), griff), e; it != e; ++it)
            b.griffe[d.ordner].insert((*it)[2].str());
    }
    const std::string& s = d.t.maske;
    jedesWort(s, [&](const std::string& w, std::size_t, std::size_t j) {
        std::size_t n = vor(s, j);
        if (n >= s.size())
            return;
        if (erzeuger.count(w)) {
            if (s[n] == '<')
                n = vor(s, hinterKlammer(s, n, true));
            if (n < s.size() && s[n] == '(') {
                const auto l = namensliterale(d, n, hinterKlammer(s, n, true));
                if (!l.empty())
                    b.erzeugt[l.front().first].insert(d.ordner);
            }
        } else if (s[n] == '=' && n + 1 < s.size() && s[n + 1] != '=') {
            // "EdX = Feld(p, \"EdX\")": a helper that names the control after the member.
            const std::size_t ende = s.find(';', n);
            for (const auto& [name, pos] : namensliterale(d, n, ende))
                if (name == w)
                    b.erzeugt[w].insert(d.ordner);
        }
    });
}

// Functions and lambdas of the editor that take a name as const char* (they create controls under
// it), besides the platform's Element and Qt's setObjectName.
void leseErzeuger(const Datei& d, std::set<std::string>& erzeuger) {
    static const std::regex r(
        R"(\b([A-Za-z_]\w*)\s*(=\s*\[[^\]]*\]\s*)?\(\s*([^()]*,\s*)?const\s+char\s*\*)");
    static const std::set<std::string> schluesselwoerter{"for", "if", "while", "switch", "return", "catch"};
    std::istringstream zeilen(d.t.maske);
    for (std::string z; std::getline(zeilen, z);)
        if (z.find("char") != std::string::npos)
            for (std::sregex_iterator it(z.begin(), z.end(), r), e; it != e; ++it)
                if (!schluesselwoerter.count((*it)[1].str()))
                    erzeuger.insert((*it)[1].str());
}

// The object a member access at `i` is made on ("frm", "m_k", "Kontext()"; "?" for an expression
// such as "Teil<T>()" or "a[i]"), or "" when the word at `i` is no member access; `anfang` gets
// where the object's name begins.
std::string objektVor(const std::string& s, std::size_t i, std::size_t* anfang = nullptr) {
    std::size_t p = i;
    while (p > 0 && std::isspace(static_cast<unsigned char>(s[p - 1])))
        --p;
    if (p >= 1 && s[p - 1] == '.')
        p -= 1;
    else if (p >= 2 && s[p - 1] == '>' && s[p - 2] == '-')
        p -= 2;
    else
        return {};
    while (p > 0 && std::isspace(static_cast<unsigned char>(s[p - 1])))
        --p;
    std::size_t ende = p;
    std::string klammern;
    if (p >= 1 && s[p - 1] == ')') {
        std::size_t q = p - 1;
        while (q > 0 && std::isspace(static_cast<unsigned char>(s[q - 1])))
            --q;
        if (q == 0 || s[q - 1] != '(')
            return "?";
        ende = q - 1;
        klammern = "()";
    }
    std::size_t a = ende;
    while (a > 0 && wortzeichen(s[a - 1]))
        --a;
    if (anfang)
        *anfang = a;
    return a == ende ? "?" : s.substr(a, ende - a) + klammern;
}

// The ways a folder's files reach the shared context.
bool istGriff(const Besitz& b, const std::string& ordner, const std::string& objekt) {
    if (objekt == "frm" || objekt == "Kontext()")
        return true;
    const auto g = b.griffe.find(ordner);
    return g != b.griffe.end() && g->second.count(objekt);
}

// Each member access of a folder's file: the member, where it stands, whether it is made through
// the shared context and whether it assigns the member.
template <class F> void jederZugriff(const Datei& d, const Besitz& b, F&& f) {
    const std::string& s = d.t.maske;
    jedesWort(s, [&](const std::string& w, std::size_t i, std::size_t j) {
        const std::size_t n = vor(s, j);
        if (n < s.size() && s[n] == '(')
            return; // a method
        const std::string objekt = objektVor(s, i);
        if (objekt.empty())
            return;
        const bool zuweisung = n + 1 < s.size() && s[n] == '=' && s[n + 1] != '=';
        f(w, i, istGriff(b, d.ordner, objekt), zuweisung);
    });
}

// A context member a subsystem sets up belongs to that subsystem; the others are the frame's, which
// declares them.
void leseKontextEigner(const Datei& d, Besitz& b) {
    jederZugriff(d, b, [&](const std::string& w, std::size_t, bool ueberKontext, bool zuweisung) {
        if (ueberKontext && zuweisung && b.kontext.count(w))
            b.kontextEigner[w].insert(d.ordner);
    });
}

void pruefeDatei(const Datei& d, const Besitz& b, std::vector<Zugriff>& zugriffe) {
    const auto melde = [&](const std::string& name, std::size_t pos, const Ordner& eigner, const char* wie) {
        if (!eigner.empty() && !eigner.count(d.ordner))
            zugriffe.push_back({d.pfad, d.zeile(pos), name, eigner, wie});
    };
    jederZugriff(d, b, [&](const std::string& w, std::size_t i, bool ueberKontext, bool) {
        if (ueberKontext && b.kontext.count(w))
            melde(w, i, b.eignerImKontext(w), "through the shared context");
        else if (!ueberKontext && b.deklariert.count(w))
            melde(w, i, b.eigner(w), "by member");
    });
    const std::string& s = d.t.maske;
    jedesWort(s, [&](const std::string& w, std::size_t i, std::size_t j) {
        std::size_t k = vor(s, j);
        if (w == "objectName" && k < s.size() && s[k] == '(') {
            // A widget picked by comparing its name: "w->objectName() == u\"EdX\"".
            k = vor(s, k + 1);
            if (k >= s.size() || s[k] != ')')
                return;
            k = vor(s, k + 1);
            if (s.compare(k, 2, "==") != 0 && s.compare(k, 2, "!=") != 0)
                return;
            const auto l = namensliterale(d, k, std::min(s.find_first_of(";)&|?", k), s.size()));
            if (!l.empty())
                melde(l.front().first, l.front().second, b.eigner(l.front().first), "by its name");
            return;
        }
        if (w != "findChild" && w != "findChildren")
            return;
        if (k < s.size() && s[k] == '<')
            k = vor(s, hinterKlammer(s, k, true));
        if (k >= s.size() || s[k] != '(')
            return;
        const auto namen = namensliterale(d, k, hinterKlammer(s, k, true));
        for (const auto& [name, pos] : namen)
            melde(name, pos, b.eigner(name), "by findChild");
        // Without a name, a look-up on the window or on one of the frame's shared pages picks from
        // the controls of every folder that puts its own there.
        std::size_t anfang = i;
        const std::string seite = objektVor(s, i, &anfang);
        if (namen.empty() &&
            (seite == "Fenster()" || (b.seiten.count(seite) && istGriff(b, d.ordner, objektVor(s, anfang)))))
            melde(seite, i, {"frame"}, "by a look-up on a shared page");
    });
}

} // namespace

std::vector<Zugriff> pruefe(const fs::path& wurzel) {
    std::vector<Zugriff> zugriffe;
    const std::vector<Datei> dateien = quelltext::editorDateien(wurzel);
    std::set<std::string> erzeuger{"Element", "setObjectName"};
    for (const Datei& d : dateien)
        leseErzeuger(d, erzeuger);
    Besitz b;
    for (const Datei& d : dateien)
        leseBesitz(d, b, erzeuger);
    for (const Datei& d : dateien)
        leseKontextEigner(d, b);
    for (const Datei& d : dateien)
        pruefeDatei(d, b, zugriffe);
    std::stable_sort(zugriffe.begin(), zugriffe.end(), [](const Zugriff& a, const Zugriff& z) {
        return a.datei != z.datei ? a.datei < z.datei : a.zeile < z.zeile;
    });
    return zugriffe;
}

} // namespace fremdsteuerelemente
