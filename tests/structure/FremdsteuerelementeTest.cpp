#include "Fremdsteuerelemente.h"

#include "Einbindungen.h"

#include "Probebaum.h"

#include <gtest/gtest.h>

#include <sstream>

// A control belongs to the folder that creates it: another folder that reads it by name (through
// the shared context, a member, findChild or its object name) reads a value past its owner, and
// goes on reading whatever the owner leaves under that name. What still does is listed in
// Fremdzugriffe.txt; the list only shrinks, and an entry that no longer occurs must go too.
namespace {

using namespace fremdsteuerelemente;
namespace fs = std::filesystem;

const fs::path wurzel = QOR_SOURCE_ROOT;
const fs::path ausnahmenListe = fs::path(QOR_SOURCE_ROOT) / "tests/structure/Fremdzugriffe.txt";

std::string text(const Zugriff& z) {
    std::string eigner;
    for (const auto& o : z.eigner)
        eigner += (eigner.empty() ? "" : ", ") + o;
    return z.datei + ":" + std::to_string(z.zeile) + " " + z.steuerelement + " of " + eigner + " (" + z.wie +
           ")";
}

// The tree is read once for both checks.
const std::vector<Zugriff>& zugriffeDesBaums() {
    static const std::vector<Zugriff> z = pruefe(wurzel);
    return z;
}

TEST(Fremdsteuerelemente, NoFolderReadsAnotherFoldersControls) {
    const auto ausnahmen = einbindungen::leseAusnahmen(ausnahmenListe);
    std::ostringstream neu;
    for (const Zugriff& z : zugriffeDesBaums())
        if (!ausnahmen.count({z.datei, z.steuerelement}))
            neu << "\n  " << text(z);
    EXPECT_TRUE(neu.str().empty())
        << "Controls read past the folder that owns them (use its service or the model):" << neu.str();
}

TEST(Fremdsteuerelemente, EveryListedExceptionStillOccurs) {
    std::set<std::pair<std::string, std::string>> heute;
    for (const Zugriff& z : zugriffeDesBaums())
        heute.insert({z.datei, z.steuerelement});
    const std::string erledigt = einbindungen::erledigteAusnahmen(ausnahmenListe, heute);
    EXPECT_TRUE(erledigt.empty()) << "These exceptions no longer occur; remove them from "
                                  << ausnahmenListe.generic_string() << ":" << erledigt;
}

// The check itself, on a small tree: the frame's project fields in the shared context, one the
// rooms set up there, and the rooms' own fields.
class FremdsteuerelementePruefung : public Probebaum {
protected:
    void SetUp() override {
        schreibe("editor/frame/TEditorKontext.h",
                 "class TEditorKontext {\n"
                 "public:\n"
                 "    QLineEdit* EdOrtObj = nullptr;\n"
                 "    QComboBox* CBWBR = nullptr;\n"
                 "    QWidget* TabHK = nullptr;\n"
                 "    QLineEdit* EdVorgabe = nullptr; // the rooms set it up\n"
                 "};\n");
        schreibe("editor/frame/TFrmVol.cpp",
                 "void TFrmVol::AufbauProjektdaten() {\n"
                 "    EdOrtObj = Element<QLineEdit>(TabProjektdaten, \"EdOrtObj\");\n"
                 "    CBWBR = Element<QComboBox>(TabProjektdaten, \"CBWBR\");\n"
                 "}\n");
        schreibe("editor/rooms/TRaeume.h", "class TRaeume : public TTeilsystem {\n"
                                           "    QLineEdit* EdRaumTemp = nullptr;\n"
                                           "    platform::Grid* GrdFlaechen{};\n"
                                           "};\n");
        schreibe("editor/rooms/TRaeume.cpp",
                 "TRaeume::TRaeume(TEditorKontext& k) : TTeilsystem(k) {\n"
                 "    auto feld = [&](const char* sName) { return Element<QLineEdit>(frm.TabHK, sName); };\n"
                 "    EdRaumTemp = feld(\"EdRaumTemp\");\n"
                 "    frm.EdVorgabe = Element<QLineEdit>(frm.TabHK, \"EdVorgabe\");\n"
                 "    Element<QLabel>(frm.TabHK, \"LabHinweis\");\n"
                 "}\n"
                 "void TRaeume::Lies() {\n"
                 "    EdRaumTemp->text(); frm.EdVorgabe->text(); frm.CBWBRExit();\n"
                 "    frm.TabHK->findChild<QLabel*>(\"LabHinweis\");\n"
                 "}\n");
    }
    std::vector<std::string> befunde() {
        std::vector<std::string> l;
        for (const Zugriff& z : pruefe(wurzel_))
            l.push_back(text(z));
        return l;
    }
};

TEST_F(FremdsteuerelementePruefung, FindsReadsOfAnotherFoldersControlsWhereTheyStand) {
    schreibe(
        "editor/heatcurve/THeizkurve.cpp",
        "// frm.EdOrtObj->text() and m_raeume->EdRaumTemp in a comment\n"
        "void THeizkurve::Lies(const TEditorKontext& k) {\n"
        "    const QString s = QStringLiteral(\"frm.EdOrtObj, findChild<QLineEdit*>(\\\"EdRaumTemp\\\")\");\n"
        "    const QString o = k.EdOrtObj->text() + Kontext().EdVorgabe->text();\n"
        "    frm.TabHK->findChild<QLineEdit*>(\n"
        "        QStringLiteral(\"EdRaumTemp\"));\n"
        "    frm.CBWBRChange(); frm.TabHK->show(); EdOrtObj->text();\n"
        "    for (QLabel* l : frm.TabHK->findChildren<QLabel*>())\n"
        "        if (l->objectName() == u\"LabHinweis\") l->hide();\n"
        "    m_raeume->GrdFlaechen->rowCount();\n"
        "    Fenster().findChild<QPushButton*>();\n"
        "}\n");
    schreibe("editor/rooms/TRaeume_Projekt.cpp",
             "QString TRaeume::Ort() {\n    return frm.EdOrtObj->text();\n}\n");
    EXPECT_EQ(befunde(),
              (std::vector<std::string>{
                  "editor/heatcurve/THeizkurve.cpp:4 EdOrtObj of frame (through the shared context)",
                  "editor/heatcurve/THeizkurve.cpp:4 EdVorgabe of rooms (through the shared context)",
                  "editor/heatcurve/THeizkurve.cpp:6 EdRaumTemp of rooms (by findChild)",
                  "editor/heatcurve/THeizkurve.cpp:8 TabHK of frame (by a look-up on a shared page)",
                  "editor/heatcurve/THeizkurve.cpp:9 LabHinweis of rooms (by its name)",
                  "editor/heatcurve/THeizkurve.cpp:10 GrdFlaechen of rooms (by member)",
                  "editor/heatcurve/THeizkurve.cpp:11 Fenster() of frame (by a look-up on a shared page)",
                  "editor/rooms/TRaeume_Projekt.cpp:2 EdOrtObj of frame (through the shared context)",
              }));
}

TEST_F(FremdsteuerelementePruefung, OwnControlsCommentsStringsAndMethodsPass) {
    // The rooms' reads of what they create, the frame's of its own fields; a control of the same
    // name that a folder creates itself is its own, and so are the labels of its own panel.
    schreibe("editor/rooms/TRaeume_Lesen.cpp",
             "void TRaeume::Lies() {\n"
             "    EdRaumTemp->text(); frm.EdVorgabe->text(); frm.CBWBRExit();\n"
             "    // frm.EdOrtObj->text()\n"
             "    showMessage(QStringLiteral(\"frm.EdOrtObj\"));\n"
             "}\n");
    schreibe("editor/frame/TFrmVol_Lesen.cpp", "QString TFrmVol::Ort() { return EdOrtObj->text() + "
                                               "CBWBR->currentText(); }\n");
    schreibe("editor/heatcurve/TFrmHzLstR.cpp",
             "void TFrmHzLstR::Aufbau() {\n"
             "    EdOrtObj = Edit(this, \"EdOrtObj\");\n"
             "    m_dlg.EdOrtObj->text();\n"
             "    for (QLabel* l : PnlHK1->findChildren<QLabel*>()) l->hide();\n"
             "}\n");
    schreibe("editor/heatcurve/TFrmHzLstR.h", "QLineEdit* Edit(QWidget* p, const char* sName);\n");
    EXPECT_EQ(befunde(), std::vector<std::string>{});
}

} // namespace
