#include "Dienstrumpfe.h"

#include "Einbindungen.h"
#include "Quelltext.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace dienstrumpfe {

namespace {

using quelltext::Datei;

bool istKopf(const Datei& d) {
    return d.pfad.size() > 2 && d.pfad.compare(d.pfad.size() - 2, 2, ".h") == 0;
}

// A class of the editor that implements services: its pure virtual methods it overrides, and
// where its declaration stands.
struct Klasse {
    std::string name;
    const Datei* kopf = nullptr;
    std::size_t von = 0, bis = 0; // its body in the header
    std::set<std::string> methoden;
};

using quelltext::hinterKlammer;
using quelltext::vor;
using quelltext::wortzeichen;


// The word that ends right before `i` (spaces skipped), and where it begins.
std::string wortVor(const std::string& s, std::size_t i, std::size_t* anfang = nullptr) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1])))
        --i;
    std::size_t a = i;
    while (a > 0 && wortzeichen(s[a - 1]))
        --a;
    if (anfang)
        *anfang = a;
    return s.substr(a, i - a);
}

char zeichenVor(const std::string& s, std::size_t i, std::size_t* wo = nullptr) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1])))
        --i;
    if (wo)
        *wo = i == 0 ? 0 : i - 1;
    return i == 0 ? '\0' : s[i - 1];
}

// Widgets that show or take a value; pages, group boxes, buttons, the tree and charts are
// structure, navigation or pictures.
const std::string& steuerelementTyp() {
    static const std::string t =
        R"((Q(LineEdit|ComboBox|CheckBox|RadioButton|AbstractButton|Label|PlainTextEdit|TextEdit|SpinBox|)"
        R"(DoubleSpinBox|DateEdit|Slider|ListWidget|TableWidget)|platform::(Grid|DateButton)))";
    return t;
}

// Calls that set a control rather than read it.
bool setzt(const std::string& methode) {
    static const std::set<std::string> namen{
        "show",       "hide",           "clear",           "raise",     "lower",      "update",
        "repaint",    "addItem",        "addItems",        "insertItem", "insertItems", "removeItem",
        "selectAll",  "appendPlainText", "insertPlainText", "adjustSize"};
    return methode.rfind("set", 0) == 0 || methode.rfind("Setze", 0) == 0 || namen.count(methode) > 0;
}

// What a list of controls handed out by a helper does without reading any of them.
bool zaehlt(const std::string& methode) {
    return methode == "size" || methode == "begin" || methode == "end" || methode == "empty";
}

std::map<std::string, std::set<std::string>> leseDienste(const std::vector<Datei>& dateien) {
    static const std::regex klasse(R"(\bclass\s+([A-Za-z_]\w*)\s*(final\s*)?(:[^{;]*)?\{)");
    static const std::regex rein(R"(=\s*0\s*$)");
    std::map<std::string, std::set<std::string>> dienste;
    for (const Datei& d : dateien) {
        if (!einbindungen::istDienstkopf(d.pfad))
            continue;
        const std::string& s = d.t.maske;
        for (std::sregex_iterator it(s.begin(), s.end(), klasse), e; it != e; ++it) {
            const std::size_t auf = std::size_t(it->position(0) + it->length(0)) - 1;
            const std::size_t zu = hinterKlammer(s, auf);
            std::set<std::string>& methoden = dienste[(*it)[1].str()];
            for (std::size_t p = s.find("virtual", auf); p < zu; p = s.find("virtual", p + 7)) {
                const std::size_t ende = std::min(s.find(';', p), zu);
                const std::string dekl = s.substr(p, ende - p);
                const std::size_t klammer = dekl.find('(');
                if (klammer == std::string::npos || !std::regex_search(dekl, rein))
                    continue;
                std::size_t anfang = 0;
                const std::string name = wortVor(dekl, klammer, &anfang);
                if (!name.empty() && (anfang == 0 || dekl[anfang - 1] != '~'))
                    methoden.insert(name);
            }
        }
    }
    return dienste;
}

std::vector<Klasse> leseUmsetzer(const std::vector<Datei>& dateien,
                                 const std::map<std::string, std::set<std::string>>& dienste) {
    static const std::regex klasse(R"(\bclass\s+([A-Za-z_]\w*)\s*(final\s*)?:([^{;]*)\{)");
    static const std::regex wort(R"([A-Za-z_]\w*)");
    std::vector<Klasse> klassen;
    for (const Datei& d : dateien) {
        if (!istKopf(d) || einbindungen::istDienstkopf(d.pfad))
            continue;
        const std::string& s = d.t.maske;
        for (std::sregex_iterator it(s.begin(), s.end(), klasse), e; it != e; ++it) {
            Klasse k;
            k.name = (*it)[1].str();
            k.kopf = &d;
            k.von = std::size_t(it->position(0) + it->length(0)) - 1;
            k.bis = hinterKlammer(s, k.von);
            const std::string basen = (*it)[3].str();
            for (std::sregex_iterator w(basen.begin(), basen.end(), wort), we; w != we; ++w)
                if (const auto f = dienste.find(w->str()); f != dienste.end())
                    k.methoden.insert(f->second.begin(), f->second.end());
            if (!k.methoden.empty())
                klassen.push_back(std::move(k));
        }
    }
    return klassen;
}

// The controls of a class: its members declared as value widgets, and its methods that hand such
// widgets out.
std::set<std::string> leseSteuerelemente(const Klasse& k) {
    static const std::regex mitglied(R"(\b)" + steuerelementTyp() +
                                     R"(\s*\*\s*([A-Za-z_]\w*)\s*(=\s*nullptr\s*|\{\s*(nullptr)?\s*\}\s*)?;)");
    static const std::regex helfer(R"(^\s*(static\s+)?(const\s+)?([\w:]+\s*<\s*)?)" + steuerelementTyp() +
                                   R"(\s*\*[^;(){}=]*?\b([A-Za-z_]\w*)\s*\()");
    std::set<std::string> namen;
    std::istringstream zeilen(k.kopf->t.maske.substr(k.von, k.bis - k.von));
    for (std::string z; std::getline(zeilen, z);) {
        std::smatch m;
        if (std::regex_search(z, m, mitglied))
            namen.insert(m[m.size() - 3].str());
        else if (std::regex_search(z, m, helfer))
            namen.insert(m[m.size() - 1].str());
    }
    return namen;
}

// The body of a definition whose parameter list opens at `klammer`: the position of its "{", or
// npos when a call or a declaration stands there.
std::size_t rumpfAnfang(const std::string& s, std::size_t klammer) {
    static const std::set<std::string> zusaetze{"const", "override", "noexcept", "final", "volatile"};
    std::size_t k = vor(s, hinterKlammer(s, klammer));
    while (k < s.size()) {
        std::size_t e = k;
        while (e < s.size() && wortzeichen(s[e]))
            ++e;
        if (e == k || !zusaetze.count(s.substr(k, e - k)))
            break;
        k = vor(s, e);
    }
    return k < s.size() && s[k] == '{' ? k : std::string::npos;
}

struct Rumpf {
    const Datei* datei = nullptr;
    std::string methode;
    std::size_t von = 0, bis = 0; // from its "{" to after its "}"
};

// Names before "(" that open no method's body.
bool istSchluesselwort(const std::string& w) {
    static const std::set<std::string> woerter{"if",     "for",    "while",  "switch",   "catch",  "return",
                                               "sizeof", "alignof", "decltype", "static_assert", "noexcept"};
    return woerter.count(w) > 0;
}

// The bodies of the class's methods by name (every method, not only its service methods): defined
// in a source of the class's folder ("T::Methode(…) const {") or in the class's declaration.
std::map<std::string, std::vector<Rumpf>> leseRuempfe(const Klasse& k, const std::vector<Datei>& dateien) {
    std::map<std::string, std::vector<Rumpf>> ruempfe;
    const std::regex definition(R"(\b)" + k.name + R"(\s*::\s*([A-Za-z_]\w*)\s*\()");
    for (const Datei& d : dateien) {
        if (istKopf(d) || d.ordner != k.kopf->ordner)
            continue;
        const std::string& s = d.t.maske;
        for (std::sregex_iterator it(s.begin(), s.end(), definition), e; it != e; ++it) {
            const std::string name = (*it)[1].str();
            const std::size_t auf = rumpfAnfang(s, std::size_t(it->position(0) + it->length(0)) - 1);
            if (auf != std::string::npos && name != k.name)
                ruempfe[name].push_back({&d, k.name + "::" + name, auf, hinterKlammer(s, auf)});
        }
    }
    const std::string& s = k.kopf->t.maske;
    static const std::regex aufruf(R"(\b([A-Za-z_]\w*)\s*\()");
    std::size_t weiter = k.von + 1;
    for (std::sregex_iterator it(s.begin() + std::ptrdiff_t(k.von), s.begin() + std::ptrdiff_t(k.bis), aufruf), e;
         it != e; ++it) {
        const std::size_t klammer = k.von + std::size_t(it->position(0) + it->length(0)) - 1;
        // Calls inside a body already taken open no method.
        if (klammer < weiter)
            continue;
        const std::string name = (*it)[1].str();
        if (name == k.name || istSchluesselwort(name))
            continue;
        const std::size_t auf = rumpfAnfang(s, klammer);
        if (auf == std::string::npos)
            continue;
        ruempfe[name].push_back({k.kopf, k.name + "::" + name, auf, hinterKlammer(s, auf)});
        weiter = hinterKlammer(s, auf);
    }
    return ruempfe;
}

// A handler of the page (a click, a change, leaving a field, a timer's tick): a service that runs
// one does what the planner's own action there does, and the handler reads its page as that action
// does. The check does not follow into it.
bool istHandler(const std::string& name) {
    static const std::regex handler(R"(.*(Click|Change|Exit|Enter|KeyDown|KeyPress|Timer)$)");
    return std::regex_match(name, handler);
}

// The methods of the class that a body calls by their own name ("Helfer()", "this->Helfer()",
// "T::Helfer()"), among those that have a body.
std::set<std::string> aufgerufeneMethoden(const Rumpf& r, const Klasse& k,
                                          const std::map<std::string, std::vector<Rumpf>>& ruempfe) {
    static const std::regex aufruf(R"(\b([A-Za-z_]\w*)\s*\()");
    std::set<std::string> namen;
    const std::string& s = r.datei->t.maske;
    for (std::sregex_iterator it(s.begin() + std::ptrdiff_t(r.von), s.begin() + std::ptrdiff_t(r.bis), aufruf), e;
         it != e; ++it) {
        const std::string name = (*it)[1].str();
        if (!ruempfe.count(name))
            continue;
        const std::size_t anfang = r.von + std::size_t(it->position(1));
        std::size_t wo = 0;
        const char davor = zeichenVor(s, anfang, &wo);
        if (davor == '.')
            continue;
        if (davor == '>' && wo > 0 && s[wo - 1] == '-' && wortVor(s, wo - 1) != "this")
            continue;
        if (davor == ':' && wo > 0 && s[wo - 1] == ':' && wortVor(s, wo - 1) != k.name)
            continue;
        namen.insert(name);
    }
    return namen;
}

// The bracket that encloses position i inside [von, i), or npos.
std::size_t umschliessend(const std::string& s, std::size_t von, std::size_t i) {
    int rund = 0, eckig = 0, geschweift = 0;
    for (std::size_t p = i; p > von; --p) {
        switch (s[p - 1]) {
        case ')': ++rund; break;
        case ']': ++eckig; break;
        case '}': ++geschweift; break;
        case '(': if (rund-- == 0) return p - 1; break;
        case '[': if (eckig-- == 0) return p - 1; break;
        case '{': if (geschweift-- == 0) return p - 1; break;
        default: break;
        }
    }
    return std::string::npos;
}

// A "{" that opens a list of values, not a block of statements.
bool istListe(const std::string& s, std::size_t auf) {
    std::size_t wo = 0;
    const char c = zeichenVor(s, auf, &wo);
    if (c == ')' || c == ';' || c == '{' || c == '}' || c == '\0')
        return false;
    const std::string w = wortVor(s, auf);
    return w != "else" && w != "do" && w != "try";
}

// The calls that take a control's value: what it shows or the planner typed, chose or ticked.
bool nimmtWert(const std::string& methode) {
    static const std::set<std::string> namen{
        "text",        "currentText", "currentIndex", "currentData", "isChecked",   "checkState",
        "value",       "toPlainText", "toHtml",       "displayText", "selectedText", "cell",
        "currentGridRow", "currentRow", "date",       "time",        "dateTime",    "itemText",
        "itemData"};
    return namen.count(methode) > 0;
}

// bNurWerte: the body of a method a service calls, where a control counts as read only where its
// value is taken (a helper may lay out, colour, hand around and compare its page's controls).
void pruefeRumpf(const Rumpf& r, const std::set<std::string>& steuerelemente, std::vector<Befund>& befunde,
                 bool bNurWerte) {
    const std::string& s = r.datei->t.maske;
    const std::string text = s.substr(r.von, r.bis - r.von);
    // Local names bound to controls, with the control they stand for.
    std::map<std::string, std::string> namen;
    for (const std::string& n : steuerelemente)
        namen[n] = n;
    static const std::regex schleife(R"(\bfor\s*\(\s*[^;()]*?\b([A-Za-z_]\w*)\s*:(?!:))");
    static const std::regex bindung(R"(\b([A-Za-z_]\w*)\s*=\s*\*?\s*([A-Za-z_]\w*)\s*(\(\s*\))?\s*;)");
    for (int runde = 0; runde < 2; ++runde) {
        for (std::sregex_iterator it(text.begin(), text.end(), schleife), e; it != e; ++it) {
            const std::size_t doppelpunkt = std::size_t(it->position(0) + it->length(0));
            const std::size_t auf = text.rfind('(', std::size_t(it->position(1)));
            const std::string bereich = text.substr(doppelpunkt, hinterKlammer(text, auf) - doppelpunkt);
            for (const auto& [n, quelle] : std::map<std::string, std::string>(namen))
                if (std::regex_search(bereich, std::regex(R"(\b)" + n + R"(\b)")))
                    namen.emplace((*it)[1].str(), quelle);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), bindung), e; it != e; ++it)
            if (const auto f = namen.find((*it)[2].str()); f != namen.end())
                namen.emplace((*it)[1].str(), f->second);
    }
    std::size_t i = r.von;
    while (i < r.bis) {
        if (!wortzeichen(s[i]) || std::isdigit(static_cast<unsigned char>(s[i]))) {
            while (i < r.bis && wortzeichen(s[i]))
                ++i;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < r.bis && wortzeichen(s[j]))
            ++j;
        const std::string w = s.substr(i, j - i);
        const std::size_t anfang = i;
        i = j;
        const auto f = namen.find(w);
        if (f == namen.end())
            continue;
        // A member of something else ("k.LabX", "p->LabX") is not the class's control.
        std::size_t wo = 0;
        char davor = zeichenVor(s, anfang, &wo);
        // "T& g = *Grid;" binds a name as "T* g = Grid;" does.
        if (std::size_t woGleich = 0; davor == '*' && zeichenVor(s, wo, &woGleich) == '=') {
            davor = '=';
            wo = woGleich;
        }
        if (davor == '.' || (davor == '>' && wo > 0 && s[wo - 1] == '-' && wortVor(s, wo - 1) != "this"))
            continue;
        const bool helfer = !steuerelemente.count(w) || s[vor(s, j)] == '(';
        std::size_t k = vor(s, j);
        if (k < r.bis && s[k] == '(')
            k = vor(s, hinterKlammer(s, k));
        while (k < r.bis && s[k] == '[')
            k = vor(s, hinterKlammer(s, k));
        bool liest = true;
        if (s.compare(k, 2, "->") == 0 || (s[k] == '.' && s[k + 1] != '.')) {
            const std::size_t m = vor(s, k + (s[k] == '.' ? 1 : 2));
            std::size_t e = m;
            while (e < r.bis && wortzeichen(s[e]))
                ++e;
            const std::string methode = s.substr(m, e - m);
            liest = bNurWerte ? nimmtWert(methode) : !setzt(methode) && !(helfer && zaehlt(methode));
        } else if (bNurWerte) {
            liest = false;
        } else if ((s[k] == '=' && s[k + 1] != '=') || (s[k] == ':' && s[k + 1] != ':')) {
            liest = false; // a name bound, assigned or running over a list
        } else if (davor == '=' && wo > 0 && std::string("=!<>").find(s[wo - 1]) == std::string::npos &&
                   s[k] == ';') {
            liest = false; // "auto x = Helfer();"
        } else if (const std::size_t auf = umschliessend(s, r.von + 1, anfang); auf != std::string::npos) {
            if (s[auf] == '{')
                liest = !istListe(s, auf);
            else if (s[auf] == '(')
                liest = !setzt(wortVor(s, auf));
        }
        if (liest)
            befunde.push_back({r.datei->pfad, r.datei->zeile(anfang), r.methode, f->second, r.methode});
    }
}

} // namespace

std::vector<Befund> pruefe(const fs::path& wurzel) {
    std::vector<Befund> befunde;
    const std::vector<Datei> dateien = quelltext::editorDateien(wurzel);
    const auto dienste = leseDienste(dateien);
    for (const Klasse& k : leseUmsetzer(dateien, dienste)) {
        const std::set<std::string> steuerelemente = leseSteuerelemente(k);
        const std::map<std::string, std::vector<Rumpf>> ruempfe = leseRuempfe(k, dateien);
        // Each service method's body, then every method of the class it reaches through calls
        // (a control read one call away is read by the service all the same); each body once,
        // named with the first service method that reaches it.
        std::map<std::string, std::string> erreicht; // method -> the service method reaching it
        std::vector<std::string> offen;
        for (const std::string& m : k.methoden)
            if (ruempfe.count(m) && erreicht.emplace(m, k.name + "::" + m).second)
                offen.push_back(m);
        for (std::size_t i = 0; i < offen.size(); ++i) {
            const std::string m = offen[i];
            for (const Rumpf& r : ruempfe.at(m))
                for (const std::string& n : aufgerufeneMethoden(r, k, ruempfe))
                    if (!steuerelemente.count(n) && !istHandler(n) && erreicht.emplace(n, erreicht.at(m)).second)
                        offen.push_back(n);
        }
        for (const std::string& m : offen)
            for (const Rumpf& r : ruempfe.at(m)) {
                const std::size_t vorher = befunde.size();
                pruefeRumpf(r, steuerelemente, befunde, !k.methoden.count(m));
                for (std::size_t b = vorher; b < befunde.size(); ++b)
                    befunde[b].dienst = erreicht.at(m);
            }
    }
    std::stable_sort(befunde.begin(), befunde.end(), [](const Befund& a, const Befund& z) {
        return a.datei != z.datei ? a.datei < z.datei : a.zeile < z.zeile;
    });
    return befunde;
}

} // namespace dienstrumpfe
