#include "Aufrufersatz.h"

#include "Einbindungen.h"

#include "Probebaum.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

// The caller's record is the frame's, handed on to the envelope editor and the catalogue: another
// folder of editor/ that names pIoData reads or writes the current project, circuit or room past
// the model. What still does is listed in Aufrufersatz.txt; the list only shrinks, and an entry
// that no longer occurs must go too.
namespace {

using namespace aufrufersatz;
namespace fs = std::filesystem;

const fs::path wurzel = QOR_SOURCE_ROOT;
const fs::path ausnahmenListe = fs::path(QOR_SOURCE_ROOT) / "tests/structure/Aufrufersatz.txt";

const std::vector<Nennung>& nennungenDesBaums() {
    static const std::vector<Nennung> n = pruefe(wurzel);
    return n;
}

TEST(Aufrufersatz, OnlyTheFrameAndTheEnvelopeNameTheCallersRecord) {
    const auto ausnahmen = einbindungen::leseAusnahmen(ausnahmenListe);
    std::ostringstream neu;
    for (const Nennung& n : nennungenDesBaums())
        if (!ausnahmen.count({n.datei, "pIoData"}))
            neu << "\n  " << n.datei << ":" << n.zeile;
    EXPECT_TRUE(neu.str().empty()) << "The caller's record named outside the frame (read the model):"
                                   << neu.str();
}

TEST(Aufrufersatz, EveryListedExceptionStillOccurs) {
    std::set<std::pair<std::string, std::string>> heute;
    for (const Nennung& n : nennungenDesBaums())
        heute.insert({n.datei, "pIoData"});
    const std::string erledigt = einbindungen::erledigteAusnahmen(ausnahmenListe, heute);
    EXPECT_TRUE(erledigt.empty()) << "These exceptions no longer occur; remove them from "
                                  << ausnahmenListe.generic_string() << ":" << erledigt;
}

class AufrufersatzPruefung : public Probebaum {};

TEST_F(AufrufersatzPruefung, FindsTheRecordOutsideTheFrameAndTheEnvelope) {
    schreibe("editor/frame/TFrmVol.cpp", "void TFrmVol::Lies() { pIoData->sHKID; }\n");
    schreibe("editor/envelope/THuellflaechen.cpp", "void H::Ruf() { TIoDataQor& io = *frm.pIoData; }\n");
    schreibe("editor/rooms/TRaeume.cpp", "// frm.pIoData->sHKID in a comment\n"
                                         "void TRaeume::Lies() {\n"
                                         "    showMessage(QStringLiteral(\"pIoData\"));\n"
                                         "    frm.pIoDataWdm.get(); m_pIoDataAlt = 0;\n"
                                         "    const TIoDataQor& io = *frm.pIoData;\n"
                                         "}\n");
    schreibe("editor/volume/TVolumen.h", "class TVolumen {\n    TIoDataQor* pIoData = nullptr;\n};\n");
    std::vector<std::string> l;
    for (const Nennung& n : pruefe(wurzel_))
        l.push_back(n.datei + ":" + std::to_string(n.zeile));
    EXPECT_EQ(l, (std::vector<std::string>{"editor/rooms/TRaeume.cpp:5", "editor/volume/TVolumen.h:2"}));
}

} // namespace
