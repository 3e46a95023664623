/*
 * Collects the service headers below editor/ and goes through each line by line, in two texts of
 * the same file read side by side. Include lines are taken from the code text and judged by the
 * header they name; other lines are searched for widget names in the masked text. Findings come
 * out by header path, then by line.
 */
#include "Dienstkoepfe.h"

#include "Einbindungen.h"
#include "Quelltext.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace dienstkoepfe {

namespace {

// The comparison is purely textual, so both paths must start from the same form of the root;
// pruefe builds its paths from the canonical one.
std::string relativ(const fs::path& p, const fs::path& wurzel) {
    return p.lexically_normal().lexically_relative(wurzel).generic_string();
}

// Module paths in the list carry no extension, so ".h" is added before comparing.
bool istSchreiberkopf(const schreiber::Liste& liste, const std::string& kopf) {
    for (const auto& m : liste.module)
        if (kopf == m.pfad + ".h")
            return true;
    return false;
}

} // namespace

std::vector<Befund> pruefe(const fs::path& wurzel, const schreiber::Liste& liste) {
    // Qt's widget classes and the UI layer's widgets, by name or by header.
    static const std::regex widget(
        R"(\b(Q(Widget|AbstractButton|Label|LineEdit|ComboBox|CheckBox|RadioButton|PushButton|ToolButton|GroupBox|)"
        R"(Frame|Dialog|MainWindow|MessageBox|TableWidget|TreeWidget|TreeWidgetItem|TabWidget|PlainTextEdit|)"
        R"(TextEdit|SpinBox|Menu|MenuBar|Action|Layout|HBoxLayout|VBoxLayout|GridLayout|FormLayout|ScrollArea|)"
        R"(Splitter)|platform::(Grid|Tree|Chart))\b)");
    static const std::regex einbindung(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    static const std::regex uiKopf(R"(^(QtWidgets/|platform/(ui|report|chart)/))");
    std::vector<Befund> befunde;
    const fs::path basis = fs::weakly_canonical(wurzel);
    if (!fs::is_directory(basis / "editor"))
        return befunde;
    std::vector<fs::path> koepfe;
    for (const auto& e : fs::recursive_directory_iterator(basis / "editor"))
        if (e.is_regular_file() && einbindungen::istDienstkopf(relativ(e.path(), basis)))
            koepfe.push_back(e.path());
    std::sort(koepfe.begin(), koepfe.end());
    for (const fs::path& k : koepfe) {
        const std::string datei = relativ(k, basis);
        const quelltext::Text t = quelltext::lies(k);
        std::istringstream code(t.maske);
        std::istringstream roh(t.code);
        std::string z, zRoh;
        // Both texts must break lines at the same places, or nr would be wrong for one of them.
        for (int nr = 1; std::getline(code, z) && std::getline(roh, zRoh); ++nr) {
            std::smatch m;
            if (std::regex_search(zRoh, m, einbindung)) {
                std::string kopf = m[1].str();
                // A header named relative to its own folder becomes a root-relative path, the form
                // the checks below compare; a match under the root takes precedence.
                if (!fs::exists(basis / kopf) && fs::exists(k.parent_path() / kopf))
                    kopf = relativ(k.parent_path() / kopf, basis);
                // Writer modules come first because one under editor/ would otherwise be reported
                // as a rule module. Other service headers may be included.
                if (istSchreiberkopf(liste, kopf))
                    befunde.push_back({datei, nr, kopf, "a writer module"});
                else if (kopf.rfind("editor/", 0) == 0 && !einbindungen::istDienstkopf(kopf))
                    befunde.push_back({datei, nr, kopf, "a rule module"});
                else if (std::regex_search(kopf, uiKopf) || std::regex_match(kopf, widget))
                    befunde.push_back({datei, nr, kopf, "a widget type"});
                // Without this, an include of <QLabel> could be reported a second time as a name.
                continue;
            }
            // Each occurrence counts, forward declarations included: "QLabel* f(QWidget*)" gives
            // two findings.
            for (std::sregex_iterator it(z.begin(), z.end(), widget), ende; it != ende; ++it)
                befunde.push_back({datei, nr, it->str(), "a widget type"});
        }
    }
    return befunde;
}

} // namespace dienstkoepfe
