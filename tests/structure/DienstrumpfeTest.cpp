#include "Dienstrumpfe.h"

#include "Probebaum.h"

#include <gtest/gtest.h>

#include <sstream>

// A service answers from the model's records and its subsystem's own state: the body of a method
// that overrides a service's method reads no control of the pages (it may set them to show
// something). There is no list of exceptions.
namespace {

using namespace dienstrumpfe;
namespace fs = std::filesystem;

TEST(Dienstrumpfe, ServiceMethodsReadNoControl) {
    std::ostringstream gefunden;
    for (const Befund& b : pruefe(QOR_SOURCE_ROOT))
        gefunden << "\n  " << b.datei << ":" << b.zeile << " " << b.methode << " reads " << b.steuerelement;
    EXPECT_TRUE(gefunden.str().empty()) << "Service methods that answer from a control instead of the model:"
                                        << gefunden.str();
}

// The check itself, on a small tree.
class DienstrumpfePruefung : public Probebaum {};

TEST_F(DienstrumpfePruefung, FindsControlsReadInServiceMethodsOnly) {
    schreibe("editor/rooms/KreisDienst.h", "#pragma once\n"
                                           "class TKreisDienst {\n"
                                           "public:\n"
                                           "    virtual ~TKreisDienst() = default;\n"
                                           "    virtual bool IstFBH() const = 0;\n"
                                           "    virtual QString Name() const = 0;\n"
                                           "    virtual void Zeige(const QString& s,\n"
                                           "                       bool b) = 0;\n"
                                           "    virtual bool Markiert(int i) const = 0;\n"
                                           "    static QString Vorgabe() { return {}; }\n"
                                           "};\n");
    schreibe("editor/rooms/TKreis.h", "#pragma once\n"
                                      "#include \"editor/rooms/KreisDienst.h\"\n"
                                      "class TKreis : public TTeilsystem, public TKreisDienst {\n"
                                      "public:\n"
                                      "    bool IstFBH() const override;\n"
                                      "    QString Name() const override { return EdName->text(); }\n"
                                      "    void Zeige(const QString& s, bool b) override;\n"
                                      "    bool Markiert(int i) const override;\n"
                                      "    bool Hilfe() const { return RBFBH->isChecked(); }\n"
                                      "private:\n"
                                      "    QRadioButton* RBFBH = nullptr;\n"
                                      "    QLineEdit* EdName = nullptr;\n"
                                      "    QLabel* LabA = nullptr;\n"
                                      "    QPushButton* BtnA = nullptr;\n"
                                      "    QCheckBox* CB1 = nullptr;\n"
                                      "    std::array<QCheckBox*, 1> Boxen() const { return {CB1}; }\n"
                                      "    TQOR_VolumenZeile m_satz;\n"
                                      "};\n");
    schreibe("editor/rooms/TKreis.cpp",
             "#include \"editor/rooms/TKreis.h\"\n"
             "// TKreis::IstFBH() { return RBFBH->isChecked(); } in a comment\n"
             "bool TKreis::IstFBH() const {\n"
             "    return RBFBH->isChecked();\n"
             "}\n"
             "void TKreis::Zeige(const QString& s, bool b) {\n"
             "    LabA->setText(s);\n"
             "    for (QLabel* l : {LabA})\n"
             "        l->setVisible(b);\n"
             "    platform::setColor(LabA, Qt::red);\n"
             "    BtnA->setEnabled(BtnA->isEnabled());\n"
             "    QString t = \"EdName->text()\";\n"
             "    Pruefe(EdName);\n"
             "    for (QLabel* l : {LabA})\n"
             "        if (l->isHidden()) return;\n"
             "}\n"
             "bool TKreis::Markiert(int i) const {\n"
             "    const auto boxen = Boxen();\n"
             "    return i < int(boxen.size()) && boxen[size_t(i)]->isChecked() && m_satz.sFBH == u\"x\";\n"
             "}\n"
             "void TKreis::Andere() { EdName->text(); TKreis::IstFBH(); }\n");
    // Another folder's class that implements no service reads its own controls freely.
    schreibe("editor/volume/TKoerper.h", "class TKoerper : public TTeilsystem {\n"
                                         "    QString Name() const { return EdName->text(); }\n"
                                         "    QLineEdit* EdName = nullptr;\n"
                                         "};\n");
    std::vector<std::string> gefunden;
    for (const Befund& b : pruefe(wurzel_))
        gefunden.push_back(b.datei + ":" + std::to_string(b.zeile) + " " + b.methode + " " + b.steuerelement);
    EXPECT_EQ(gefunden, (std::vector<std::string>{
                            "editor/rooms/TKreis.cpp:4 TKreis::IstFBH RBFBH",
                            "editor/rooms/TKreis.cpp:13 TKreis::Zeige EdName",
                            "editor/rooms/TKreis.cpp:15 TKreis::Zeige LabA",
                            "editor/rooms/TKreis.cpp:19 TKreis::Markiert Boxen",
                            "editor/rooms/TKreis.h:6 TKreis::Name EdName",
                        }));
}

} // namespace
