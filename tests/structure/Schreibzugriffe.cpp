/*
 * Searches the sources for code that writes table rows and holds each find against the list of
 * writer modules. leseListe and leseSchemaTabellen supply the list and the known table names.
 * pruefe takes the helper functions from the list, and findeSchreibstellen looks in each file for
 * SQL, database calls and those helpers. Around each find anweisung cuts out the statement, and
 * genannteTabellen reads the tables from it with the aliases of the same file. pruefe compares
 * them with the module that modulVon finds for the file, then checks the includes. Faults are
 * collected as texts, so one run reports them together.
 */
#include "Schreibzugriffe.h"

#include "Quelltext.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace schreiber {

namespace {

// Trimming '\r' as well lets a list with Windows line ends read the same.
std::string ohneRand(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> woerter(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream ein(s);
    for (std::string x; ein >> x;)
        w.push_back(x);
    return w;
}

bool gehoertZu(const std::string& datei, const std::string& modul) {
    if (datei == modul + ".h" || datei == modul + ".cpp")
        return true;
    const std::string teil = modul + "_";
    return datei.size() > teil.size() + 4 && datei.compare(0, teil.size(), teil) == 0 &&
           datei.compare(datei.size() - 4, 4, ".cpp") == 0;
}

// The start of the statement around position `pos` (after the last ';', '{' or '}' before it)
// and its end (the ';' at its own depth, or the bracket that closes or opens a block).
std::pair<std::size_t, std::size_t> anweisung(const std::string& text, std::size_t pos) {
    std::size_t a = pos;
    while (a > 0 && text[a - 1] != ';' && text[a - 1] != '{' && text[a - 1] != '}')
        --a;
    // The depth is counted from pos, not from the start of the statement. A find inside a call,
    // such as "DELETE FROM" in sqlText("DELETE FROM", V::Tabelle), therefore ends at the bracket
    // that closes sqlText, with V::Tabelle still in the piece. Braces within a call, as in
    // updateRows(a, V::Tabelle, {}, {}), only raise the depth and do not end it.
    int tiefe = 0;
    std::size_t e = pos;
    for (; e < text.size(); ++e) {
        const char c = text[e];
        if (c == '(' || c == '[')
            ++tiefe;
        else if (c == '{') {
            if (tiefe == 0 && e > pos)
                break;
            ++tiefe;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--tiefe < 0)
                break;
        } else if (c == ';' && tiefe == 0)
            break;
    }
    return {a, e};
}

int zeileVon(const std::string& text, std::size_t pos) {
    int n = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i)
        if (text[i] == '\n')
            ++n;
    return n;
}

// The tables a piece of code names: Spalten::T::…, an alias of Spalten::T, a record type TTZeile
// or an alias of one.
std::set<std::string> genannteTabellen(const std::string& stueck,
                                       const std::map<std::string, std::string>& aliase,
                                       const std::set<std::string>& schema) {
    // Names the schema does not know are dropped, so an unrelated type such as TFooZeile adds no
    // table. With V as alias of Spalten::QOR_Volumen, V::Tabelle yields QOR_Volumen, as does
    // TQOR_VolumenZeile.
    std::set<std::string> t;
    static const std::regex spalten(R"(\bSpalten\s*::\s*(\w+)\s*::)");
    for (std::sregex_iterator it(stueck.begin(), stueck.end(), spalten), ende; it != ende; ++it)
        if (schema.count((*it)[1]))
            t.insert((*it)[1]);
    static const std::regex zeile(R"(\bT(\w+)Zeile\b)");
    for (std::sregex_iterator it(stueck.begin(), stueck.end(), zeile), ende; it != ende; ++it)
        if (schema.count((*it)[1]))
            t.insert((*it)[1]);
    static const std::regex name(R"(\b(\w+)\s*::)");
    for (std::sregex_iterator it(stueck.begin(), stueck.end(), name), ende; it != ende; ++it)
        if (const auto a = aliase.find((*it)[1]); a != aliase.end())
            t.insert(a->second);
    return t;
}

std::map<std::string, std::string> aliaseIn(const std::string& text, const std::set<std::string>& schema) {
    std::map<std::string, std::string> a;
    static const std::regex ns(R"(\bnamespace\s+(\w+)\s*=\s*(?:::)?Spalten\s*::\s*(\w+)\s*;)");
    for (std::sregex_iterator it(text.begin(), text.end(), ns), ende; it != ende; ++it)
        if (schema.count((*it)[2]))
            a[(*it)[1]] = (*it)[2];
    static const std::regex typ(R"(\busing\s+(\w+)\s*=\s*T(\w+)Zeile\s*;)");
    for (std::sregex_iterator it(text.begin(), text.end(), typ), ende; it != ende; ++it)
        if (schema.count((*it)[2]))
            a[(*it)[1]] = (*it)[2];
    return a;
}

bool istQuelle(const fs::path& p) {
    const auto e = p.extension().string();
    return e == ".h" || e == ".cpp";
}

// The comparison is by text alone and only p is normalised, so wurzel must already be in normal
// form.
std::string relativ(const fs::path& p, const fs::path& wurzel) {
    return p.lexically_normal().lexically_relative(wurzel).generic_string();
}

std::vector<std::string> quellen(const fs::path& wurzel) {
    std::vector<std::string> l;
    for (const char* ordner : {"app", "catalogue", "common", "editor", "outside"}) {
        // The iterator would throw on a missing folder; a tree may hold only some of these.
        if (!fs::is_directory(wurzel / ordner))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(wurzel / ordner))
            if (e.is_regular_file() && istQuelle(e.path()))
                l.push_back(relativ(e.path(), wurzel));
    }
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

Liste leseListe(const fs::path& datei) {
    Liste liste;
    std::map<std::string, std::size_t> index; // module path -> position in liste.module
    std::set<std::string> tabellen;
    std::ifstream ein(datei);
    // The failed stream also ends the loop below at once, so a missing file gives an empty list
    // with this one fault.
    if (!ein)
        liste.fehler.push_back(datei.generic_string() + ": not found");
    std::string z;
    int nr = 0;
    while (std::getline(ein, z)) {
        ++nr;
        z = ohneRand(z.substr(0, z.find('#')));
        if (z.empty())
            continue;
        const auto doppel = z.find(':');
        const std::vector<std::string> rest =
            doppel == std::string::npos ? std::vector<std::string>{} : woerter(z.substr(doppel + 1));
        const std::string was = ohneRand(z.substr(0, doppel));
        if (doppel == std::string::npos || rest.empty() || was.empty()) {
            liste.fehler.push_back("line " + std::to_string(nr) +
                                   ": not \"<table|any|writers>: <module>\": " + z);
            continue;
        }
        // Several lines may name the same module and fill one entry. The index holds positions,
        // not pointers, because push_back can move the elements; for the same reason the reference
        // m below is good only until the next one.
        auto [it, neu] = index.emplace(rest.front(), liste.module.size());
        if (neu)
            liste.module.push_back({rest.front(), {}, false, false, {}});
        Modul& m = liste.module[it->second];
        if (was == "any" || was == "writers") {
            m.bBeliebig = true;
            // Once set by a "writers" line, the flag survives a later "any" line for the same
            // module.
            m.bNurSchreiber = m.bNurSchreiber || was == "writers";
            m.helfer.insert(rest.begin() + 1, rest.end());
            continue;
        }
        if (rest.size() != 1) {
            liste.fehler.push_back("line " + std::to_string(nr) + ": a table has one module: " + z);
            continue;
        }
        // The first line keeps the table. The module of the second line has already been entered
        // above, so it still goes through the later checks for files and writes.
        if (!tabellen.insert(was).second) {
            liste.fehler.push_back("line " + std::to_string(nr) + ": " + was +
                                   " has a writer module already");
            continue;
        }
        m.tabellen.insert(was);
    }
    return liste;
}

std::set<std::string> leseSchemaTabellen(const fs::path& katalog) {
    std::set<std::string> t;
    std::ifstream ein(katalog);
    std::string z;
    bool kopf = true;
    while (std::getline(ein, z)) {
        if (z.empty() || z[0] == '#')
            continue;
        // The first line that is neither empty nor a comment is the header, whatever it contains.
        if (kopf) { // Datenbank;Tabelle;Spalte;…
            kopf = false;
            continue;
        }
        // In "projekt;QOR_Daten;ID" the semicolons are at 7 and 17, so 9 characters from position
        // 8 are taken. A table has a row for each column; the set keeps its name once.
        const auto a = z.find(';');
        const auto b = a == std::string::npos ? a : z.find(';', a + 1);
        if (b != std::string::npos)
            t.insert(z.substr(a + 1, b - a - 1));
    }
    return t;
}

std::vector<Schreibstelle> findeSchreibstellen(const fs::path& wurzel, const std::set<std::string>& schema,
                                               const std::set<std::string>& helfer) {
    // SQL that writes, at the start of a text; the writing calls of the database layer.
    static const std::regex sql(R"re("\s*(INSERT|UPDATE|DELETE|REPLACE)\b)re");
    // A name after '.' or '>' is a method of some object, so Grd->insertRow(r) does not count,
    // while platform::db::updateRows( does.
    static const std::regex aufruf(
        R"((^|[^\w.>])(insertRow|updateRows|copyRows|copyRowsDirect|copySelectedRows|markAndSweep|saveByMarkAndSweep|execSql)\s*\()");
    // The [^=] keeps a comparison such as s.table == x from counting as an assignment.
    static const std::regex typen(R"(\b(RowWriter|RowUpdater|GridSave)\b|\.\s*table\s*=[^=])");
    // The empty brackets are required for the first four names, so list.append(x) is no write.
    static const std::regex abfrage(R"([.>]\s*(edit|append|post|deleteRow)\s*\(\s*\)|[.>]\s*setField\s*\()");
    static const std::regex editierbar(R"("SELECT \* FROM")");
    std::string helferMuster;
    for (const auto& h : helfer)
        helferMuster += (helferMuster.empty() ? "" : "|") + h;
    // With no helpers the alternation would be empty and match before any bracket, hence the
    // separate pattern. '<' is accepted after the name for calls like FuegeZeilenEin<T>(…). The
    // helper's own declaration matches too and counts as a write of its module.
    const std::regex helferAufruf(helferMuster.empty() ? std::string("$^")
                                                       : "(^|[^\\w])(" + helferMuster + ")\\s*[(<]");

    std::vector<Schreibstelle> stellen;
    for (const std::string& datei : quellen(wurzel)) {
        const quelltext::Text t = quelltext::lies(wurzel / datei);
        const auto aliase = aliaseIn(t.maske, schema);
        std::vector<std::pair<std::size_t, std::string>> funde;
        const auto sammle = [&](const std::string& text, const std::regex& rx, int gruppe) {
            for (std::sregex_iterator it(text.begin(), text.end(), rx), ende; it != ende; ++it) {
                // Group 2 is the name without the character before it. If that character were a
                // line break, the position of the whole match would give the line above.
                const int g = (*it)[gruppe].matched ? gruppe : 0;
                funde.emplace_back(std::size_t(it->position(g)), it->str(g));
            }
        };
        // SQL stands inside literals, which the mask blanks, so it is searched in code; the calls
        // are searched in the mask, where message texts cannot match.
        sammle(t.code, sql, 0);
        sammle(t.maske, aufruf, 2);
        sammle(t.maske, typen, 0);
        sammle(t.maske, helferAufruf, 2);
        const std::size_t vorAbfragen = funde.size();
        sammle(t.maske, abfrage, 0);
        // A "SELECT * FROM" counts only in a file that also edits a query. It is needed because
        // the statement q.edit(); names no table, while the select does.
        if (funde.size() > vorAbfragen)
            sammle(t.code, editierbar, 0);
        // The finds were gathered pattern by pattern; sorting by position puts them in source
        // order.
        std::sort(funde.begin(), funde.end());
        for (const auto& [pos, was] : funde) {
            const auto [a, e] = anweisung(t.maske, pos);
            stellen.push_back({datei, zeileVon(t.maske, pos), was,
                               genannteTabellen(t.maske.substr(a, e - a), aliase, schema)});
        }
    }
    return stellen;
}

// The first listed module that fits wins, so the order of the list decides when one module's path
// is another's plus "_…". The pointer leads into liste and must not outlive it.
const Modul* modulVon(const Liste& liste, const std::string& datei) {
    for (const Modul& m : liste.module)
        if (gehoertZu(datei, m.pfad))
            return &m;
    return nullptr;
}

std::vector<std::string> pruefe(const fs::path& wurzel, const Liste& liste,
                                const std::set<std::string>& schema) {
    // The order of the faults is fixed by the order of the steps below, and the tests compare the
    // whole result.
    std::vector<std::string> fehler = liste.fehler;
    std::map<std::string, const Modul*> schreiberVon;
    std::set<std::string> helfer;
    for (const Modul& m : liste.module) {
        for (const auto& t : m.tabellen) {
            schreiberVon[t] = &m;
            if (!schema.count(t))
                fehler.push_back(t + ": no table of the schema catalogue");
        }
        helfer.insert(m.helfer.begin(), m.helfer.end());
    }
    const auto alle = quellen(wurzel);
    for (const Modul& m : liste.module)
        if (std::none_of(alle.begin(), alle.end(),
                         [&](const std::string& d) { return gehoertZu(d, m.pfad); }))
            fehler.push_back(m.pfad + ": a listed module without files");

    std::set<std::string> schreibende; // modules with at least one write
    for (const Schreibstelle& s : findeSchreibstellen(wurzel, schema, helfer)) {
        const std::string ort = s.datei + ":" + std::to_string(s.zeile) + " (" + s.was + ")";
        const Modul* m = modulVon(liste, s.datei);
        if (!m) {
            std::string tabellen;
            for (const auto& t : s.tabellen)
                tabellen += " " + t;
            fehler.push_back(ort + ": a write outside the writer modules" +
                             (tabellen.empty() ? std::string() : " on" + tabellen));
            continue;
        }
        // One write is enough, even if it names no table or a table of another module.
        schreibende.insert(m->pfad);
        // A write that names no table raises no fault here, as with copyRowsDirect(a, t, b, t),
        // whose table is known only at run time.
        for (const auto& t : s.tabellen) {
            if (m->tabellen.count(t))
                continue;
            const auto w = schreiberVon.find(t);
            fehler.push_back(ort + ": writes " + t + ", whose writer module is " +
                             (w == schreiberVon.end() ? std::string("none (list one)") : w->second->pfad));
        }
    }
    for (const Modul& m : liste.module)
        if (!schreibende.count(m.pfad))
            fehler.push_back(m.pfad + ": a listed module that writes nothing");

    // The write half of the row helpers reaches the writer modules only.
    static const std::regex einbindung(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    for (const std::string& datei : alle) {
        // The file is read raw, since the mask would blank the quoted path. The path must match
        // exactly, as in "common/Zeilenschreiber.h", written from the root.
        std::ifstream ein(wurzel / datei);
        std::string z;
        for (int nr = 1; std::getline(ein, z); ++nr) {
            std::smatch m;
            if (!std::regex_search(z, m, einbindung))
                continue;
            for (const Modul& kopf : liste.module)
                if (kopf.bNurSchreiber && m[1] == kopf.pfad + ".h" && !modulVon(liste, datei))
                    fehler.push_back(datei + ":" + std::to_string(nr) + ": includes " + m[1].str() +
                                     ", which is for writer modules only");
        }
    }
    return fehler;
}

} // namespace schreiber
