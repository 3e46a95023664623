#include "Einbindungen.h"

#include "Probebaum.h"
#include "Schreibzugriffe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

// The editor's subsystems meet only through what each publishes in its service headers
// (editor/<folder>/…Dienst.h, no widget types) and the rules of its calculation library, which
// another folder's calculation links anyway: a form header of another folder would tie the two
// together, a writer module would write its tables past its owner, and folders that include each
// other can no longer be built, tested or changed apart. The includes that break this today are listed in Teilsystemausnahmen.txt; the list may
// only shrink, and an entry whose include is gone must go too, so that the list stays true.
namespace {

using namespace einbindungen;
namespace fs = std::filesystem;

const fs::path wurzel = QOR_SOURCE_ROOT;
const fs::path ausnahmenListe = fs::path(QOR_SOURCE_ROOT) / "tests/structure/Teilsystemausnahmen.txt";
const fs::path schreiberListe = fs::path(QOR_SOURCE_ROOT) / "tests/structure/Schreiber.txt";

// An include of another folder's header that crosses the boundary: neither a service header nor a
// rule of that folder (a header of its calculation library that is no table writer module).
bool ueberschreitetGrenze(const Einbindung& e, const schreiber::Liste& schreiber) {
    return !istDienstkopf(e.kopf) && !(istRegelkopf(e.kopf) && !schreiber::modulVon(schreiber, e.kopf));
}

std::string zeile(const Einbindung& e) {
    return e.datei + " -> " + e.kopf;
}

// The folder graph of the includes that are not listed exceptions, with one include per edge.
std::map<std::string, std::set<std::string>>
kantenOhne(const std::vector<Einbindung>& alle,
           const std::set<std::pair<std::string, std::string>>& ausnahmen,
           std::map<std::pair<std::string, std::string>, Einbindung>* beleg = nullptr) {
    std::map<std::string, std::set<std::string>> kanten;
    for (const auto& e : alle) {
        if (ausnahmen.count({e.datei, e.kopf}))
            continue;
        kanten[teilsystem(e.datei)].insert(teilsystem(e.kopf));
        if (beleg)
            beleg->emplace(std::make_pair(teilsystem(e.datei), teilsystem(e.kopf)), e);
    }
    return kanten;
}

TEST(Teilsystemgrenzen, AnotherSubsystemIsReachedOnlyThroughItsServiceHeadersAndRules) {
    const auto ausnahmen = leseAusnahmen(ausnahmenListe);
    const auto schreiber = schreiber::leseListe(schreiberListe);
    std::ostringstream neu;
    for (const auto& e : fremdeEinbindungen(wurzel))
        if (ueberschreitetGrenze(e, schreiber) && !ausnahmen.count({e.datei, e.kopf}))
            neu << "\n  " << e.datei << ":" << e.zeile << " includes " << e.kopf;
    EXPECT_TRUE(neu.str().empty())
        << "Includes of another subsystem's form or writer module (publish what is needed in a "
           "…Dienst.h of that folder and include that):"
        << neu.str();
}

TEST(Teilsystemgrenzen, RuleHeadersAreThoseOfTheCalculationLibraries) {
    std::ifstream ein(wurzel / "editor/CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find(sRechenAusschluss), std::string::npos)
        << "editor/CMakeLists.txt no longer picks the calculation sources this way; make istRegelkopf "
           "follow it";
    EXPECT_NE(text.find(sRechenKlassen), std::string::npos)
        << "editor/CMakeLists.txt no longer adds these classes to the calculation libraries; make "
           "istRegelkopf follow it";
}

TEST(Teilsystemgrenzen, EveryListedExceptionStillOccurs) {
    std::set<std::pair<std::string, std::string>> heute;
    for (const auto& e : fremdeEinbindungen(wurzel))
        heute.insert({e.datei, e.kopf});
    const std::string erledigt = erledigteAusnahmen(ausnahmenListe, heute);
    EXPECT_TRUE(erledigt.empty()) << "These exceptions no longer occur; remove them from "
                                  << ausnahmenListe.generic_string() << ":" << erledigt;
}

TEST(Teilsystemgrenzen, NoCircleBetweenSubsystemFolders) {
    std::map<std::pair<std::string, std::string>, Einbindung> beleg;
    const auto kreis =
        findeKreis(kantenOhne(fremdeEinbindungen(wurzel), leseAusnahmen(ausnahmenListe), &beleg));
    std::ostringstream text;
    for (std::size_t i = 0; i + 1 < kreis.size(); ++i)
        text << "\n  " << kreis[i] << " -> " << kreis[i + 1] << " ("
             << zeile(beleg.at({kreis[i], kreis[i + 1]})) << ")";
    EXPECT_TRUE(kreis.empty()) << "Subsystem folders that include each other:" << text.str();
}

TEST(Teilsystemgrenzen, NoCircleBetweenFoldersOfTheWholeTree) {
    // The deliverables and their stand-ins too: the catalogue and the own-component editor, the
    // program and the common code, the platform's parts.
    std::map<std::pair<std::string, std::string>, std::string> beleg;
    const auto kreis = findeKreis(ordnerKanten(wurzel, &beleg));
    std::ostringstream text;
    for (std::size_t i = 0; i + 1 < kreis.size(); ++i)
        text << "\n  " << kreis[i] << " -> " << kreis[i + 1] << " (" << beleg.at({kreis[i], kreis[i + 1]}) << ")";
    EXPECT_TRUE(kreis.empty()) << "Folders that reach each other:" << text.str();
}

// The check itself, on a small tree: it must see includes written from the root and beside the
// file, tell service headers apart, and find a circle through a service header too.
class TeilsystemgrenzenPruefung : public Probebaum {};

TEST_F(TeilsystemgrenzenPruefung, FindsForeignIncludesAndCircles) {
    schreibe("editor/frame/TTeilsystem.h", "");
    schreibe("editor/a/TFormA.h", "#include \"editor/frame/TTeilsystem.h\"\n");
    schreibe("editor/a/ADienst.h", "");
    schreibe("editor/b/TFormB.h", "");
    schreibe("editor/b/BDienst.h", "");
    schreibe("editor/a/TFormA.cpp", "#include \"editor/a/TFormA.h\"\n// #include \"editor/b/TFormB.h\"\n  #  "
                                    "include \"editor/b/TFormB.h\"\n");
    schreibe("editor/a/Rechnung.cpp", "#include \"../b/BDienst.h\"\n");
    schreibe("editor/b/TFormB.cpp", "#include <editor/a/ADienst.h>\n");
    schreibe("editor/Teilsysteme.cpp", "#include \"editor/a/TFormA.h\"\n#include \"editor/b/TFormB.h\"\n");

    const auto alle = fremdeEinbindungen(wurzel_);
    std::vector<std::string> gefunden;
    for (const auto& e : alle)
        gefunden.push_back(zeile(e) + ":" + std::to_string(e.zeile));
    EXPECT_EQ(gefunden, (std::vector<std::string>{"editor/a/Rechnung.cpp -> editor/b/BDienst.h:1",
                                                  "editor/a/TFormA.cpp -> editor/b/TFormB.h:3",
                                                  "editor/b/TFormB.cpp -> editor/a/ADienst.h:1"}));
    EXPECT_FALSE(istDienstkopf("editor/b/TFormB.h"));
    EXPECT_TRUE(istDienstkopf("editor/b/BDienst.h"));

    // Service headers both ways still make a circle.
    EXPECT_EQ(findeKreis(kantenOhne(alle, {{"editor/a/TFormA.cpp", "editor/b/TFormB.h"}})),
              (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_TRUE(findeKreis(kantenOhne(alle, {{"editor/b/TFormB.cpp", "editor/a/ADienst.h"}})).empty());
}

TEST_F(TeilsystemgrenzenPruefung, AllowsRulesOfAnotherFolderButNotItsFormsOrWriters) {
    schreibe("Schreiber.txt", "QOR_X: editor/b/XSaetze\n");
    const auto liste = schreiber::leseListe(wurzel_ / "Schreiber.txt");
    const auto grenze = [&](const char* sKopf) {
        return ueberschreitetGrenze({"editor/a/Rechnung.cpp", sKopf, 1}, liste);
    };
    EXPECT_FALSE(grenze("editor/b/BDienst.h"));
    EXPECT_FALSE(grenze("editor/b/Rohrreibung.h"));
    EXPECT_FALSE(grenze("editor/hydraulics/THydraulikRechnung_FBH.h"));
    EXPECT_TRUE(grenze("editor/b/TFormB.h"));
    EXPECT_TRUE(grenze("editor/b/XSaetze.h"));
}

TEST_F(TeilsystemgrenzenPruefung, FindsACircleBetweenFoldersOfTheWholeTree) {
    // The catalogue includes the editor's hand-over header; the editor compiles a source of the
    // catalogue; common includes only the platform.
    schreibe("platform/db/Query.h", "");
    schreibe("common/TBib.h", "#include \"platform/db/Query.h\"\n");
    schreibe("outside/zyr/Uebergabe.h", "#include \"common/TBib.h\"\n");
    schreibe("catalogue/TDlg.cpp", "#include \"outside/zyr/Uebergabe.h\"\n#include <QString>\n");
    schreibe("catalogue/Codes.cpp", "");
    schreibe("outside/zyr/CMakeLists.txt", "add_library(zyr SHARED Zyr.cpp # not ${CMAKE_SOURCE_DIR}/app/x.cpp\n"
                                           "  ${CMAKE_SOURCE_DIR}/catalogue/Codes.cpp)\n");
    std::map<std::pair<std::string, std::string>, std::string> beleg;
    const auto kanten = ordnerKanten(wurzel_, &beleg);
    EXPECT_EQ(kanten, (std::map<std::string, std::set<std::string>>{{"catalogue", {"outside/zyr"}},
                                                                     {"common", {"platform/db"}},
                                                                     {"outside/zyr", {"catalogue", "common"}}}));
    EXPECT_EQ(findeKreis(kanten), (std::vector<std::string>{"catalogue", "outside/zyr", "catalogue"}));
    EXPECT_EQ(beleg.at({"outside/zyr", "catalogue"}), "outside/zyr/CMakeLists.txt -> catalogue/Codes.cpp");
    EXPECT_EQ(ordner("editor/rooms/TRaum.h"), "editor/rooms");
    EXPECT_EQ(ordner("editor/Teilsysteme.cpp"), "editor");
    EXPECT_EQ(ordner("common/owncomponents/ZyrIstbSaetze.h"), "common");
}

TEST_F(TeilsystemgrenzenPruefung, ReadsTheExceptionList) {
    schreibe("liste.txt", "# known\n editor/a/X.cpp ->  editor/b/TY.h  # until the move\n\nrest\n");
    EXPECT_EQ(leseAusnahmen(wurzel_ / "liste.txt"),
              (std::set<std::pair<std::string, std::string>>{{"editor/a/X.cpp", "editor/b/TY.h"}}));
}

TEST(Teilsystemgrenzen, TheRealTreeIsRead) {
    // A wrong root would pass every check above with nothing found.
    EXPECT_TRUE(fs::exists(wurzel / "editor/Teilsysteme.cpp")) << wurzel;
}

} // namespace
