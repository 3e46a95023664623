/*
 * Scans the real source tree for what service headers bring along and compares the findings with
 * the exception list from both sides, so an unlisted finding fails and so does an entry without a
 * finding. A third test holds the exception list against the writer list without scanning. The
 * last test runs the same pruefe() on a small tree with known contents, because an empty result on
 * the real tree would also come from a check that sees nothing.
 */
#include "Dienstkoepfe.h"

#include "Einbindungen.h"

#include "Probebaum.h"

#include <gtest/gtest.h>

#include <sstream>

// A service header hands out functions and values: no writer module (every caller could write the
// table), no rule module (its rules past the service) and no widget type (another's page). What
// still does is listed in Dienstausnahmen.txt; the list only shrinks, and an entry that no longer
// occurs must go too.
namespace {

using namespace dienstkoepfe;
namespace fs = std::filesystem;

const fs::path wurzel = QOR_SOURCE_ROOT;
const fs::path ausnahmenListe = fs::path(QOR_SOURCE_ROOT) / "tests/structure/Dienstausnahmen.txt";

// Each call reads the writer list and scans the tree again, so the tests that use it share no
// result and can run alone or in any order.
std::vector<Befund> befundeDesBaums() {
    return pruefe(wurzel, schreiber::leseListe(wurzel / "tests/structure/Schreiber.txt"));
}

TEST(Dienstkoepfe, ServiceHeadersBringNoWriterRuleModuleOrWidget) {
    // Exceptions are keyed by file and name without the line number: an entry still matches after
    // lines move, and it covers each occurrence of that name in the file.
    const auto ausnahmen = einbindungen::leseAusnahmen(ausnahmenListe);
    std::ostringstream neu;
    for (const Befund& b : befundeDesBaums())
        if (!ausnahmen.count({b.datei, b.was}))
            neu << "\n  " << b.datei << ":" << b.zeile << " names " << b.was << " (" << b.warum << ")";
    EXPECT_TRUE(neu.str().empty()) << "Service headers that bring along what callers must get as functions:"
                                   << neu.str();
}

TEST(Dienstkoepfe, EveryListedExceptionStillOccurs) {
    std::set<std::pair<std::string, std::string>> heute;
    // The findings go in unfiltered, since the excused ones are exactly those that show an entry
    // still occurs.
    for (const Befund& b : befundeDesBaums())
        heute.insert({b.datei, b.was});
    const std::string erledigt = einbindungen::erledigteAusnahmen(ausnahmenListe, heute);
    EXPECT_TRUE(erledigt.empty()) << "These exceptions no longer occur; remove them from "
                                  << ausnahmenListe.generic_string() << ":" << erledigt;
}

TEST(Dienstkoepfe, NoWriterModuleIsAnException) {
    // A writer module behind a service header is never accepted, not even as a listed exception.
    const auto liste = schreiber::leseListe(wurzel / "tests/structure/Schreiber.txt");
    // The small tree's writer list gives module paths without an extension, while a finding names
    // the header, so ".h" is appended before the two are compared.
    for (const auto& [datei, was] : einbindungen::leseAusnahmen(ausnahmenListe))
        for (const auto& m : liste.module)
            EXPECT_NE(was, m.pfad + ".h") << datei;
}

// The check itself, on a small tree.
class DienstkoepfePruefung : public Probebaum {};

TEST_F(DienstkoepfePruefung, FindsWritersRulesAndWidgetsInServiceHeaders) {
    // These headers are empty, so a verdict on them cannot come from their own text.
    schreibe("common/VolumenSaetze.h", "");
    schreibe("editor/rooms/Raumregeln.h", "");
    schreibe("editor/rooms/Raumschreiber.h", "");
    schreibe("editor/surfaces/FlaechenDienst.h", "");
    schreibe("editor/rooms/RaeumeDienst.h", "#pragma once\n"
                                            "// Nothing of QWidget here: a comment.\n"
                                            "#include \"common/VolumenSaetze.h\"\n"
                                            "#include \"Raumregeln.h\"\n"
                                            "#include \"editor/rooms/Raumschreiber.h\"\n"
                                            "#include \"editor/surfaces/FlaechenDienst.h\"\n"
                                            "#include \"schema/Zeilen.h\"\n"
                                            "#include <QString>\n"
                                            "#include <QLabel>\n"
                                            "class QWidget;\n"
                                            "struct T { virtual void Setze(QPushButton* p, platform::Grid& "
                                            "g) = 0; QString s = \"QWidget\"; };\n");
    // A source file may include a writer and name a widget; only service headers are judged, so
    // this adds no finding.
    schreibe("editor/rooms/Raumregeln.cpp", "#include \"common/VolumenSaetze.h\"\nQWidget* w;\n");
    const std::string liste = "QOR_Volumen: common/VolumenSaetze\nQOR_Daten: editor/rooms/Raumschreiber\n";
    schreibe("Schreiber.txt", liste);
    std::vector<std::string> gefunden;
    for (const Befund& b : pruefe(wurzel_, schreiber::leseListe(wurzel_ / "Schreiber.txt")))
        gefunden.push_back(b.datei + ":" + std::to_string(b.zeile) + " " + b.was + " (" + b.warum + ")");
    EXPECT_EQ(gefunden, (std::vector<std::string>{
                            "editor/rooms/RaeumeDienst.h:3 common/VolumenSaetze.h (a writer module)",
                            "editor/rooms/RaeumeDienst.h:4 editor/rooms/Raumregeln.h (a rule module)",
                            "editor/rooms/RaeumeDienst.h:5 editor/rooms/Raumschreiber.h (a writer module)",
                            "editor/rooms/RaeumeDienst.h:9 QLabel (a widget type)",
                            "editor/rooms/RaeumeDienst.h:10 QWidget (a widget type)",
                            "editor/rooms/RaeumeDienst.h:11 QPushButton (a widget type)",
                            "editor/rooms/RaeumeDienst.h:11 platform::Grid (a widget type)",
                        }));
}

} // namespace
