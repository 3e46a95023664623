/*
 * Runs the check for control reads over the real tree, where it must find nothing, and then over
 * two small trees whose findings are known exactly. The first small tree covers what counts as a
 * read inside a service method's own body; the second covers which other methods of the class are
 * reached from there and the narrower rule that applies in them. The sample classes are only text
 * for the scanner and are never compiled, so they may use undeclared names.
 */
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
    // The two names differ when the read stands in a method that the service method merely
    // reaches. The message then adds the service method, since the body alone would not show why
    // it is held to the rule.
    for (const Befund& b : pruefe(QOR_SOURCE_ROOT))
        gefunden << "\n  " << b.datei << ":" << b.zeile << " " << b.methode << " reads " << b.steuerelement
                 << (b.dienst != b.methode ? " (called by " + b.dienst + ")" : std::string());
    EXPECT_TRUE(gefunden.str().empty()) << "Service methods that answer from a control instead of the model:"
                                        << gefunden.str();
}

// The check itself, on a small tree.
class DienstrumpfePruefung : public Probebaum {};

TEST_F(DienstrumpfePruefung, FindsControlsReadInServiceMethodsOnly) {
    // Four names count as service methods here: IstFBH, Name, Zeige and Markiert. The destructor
    // is virtual but not pure, and Vorgabe is not virtual. Zeige is declared over two lines
    // because a declaration is read up to its semicolon, not to the end of its line.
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
    // Name has its body in the header, so bodies must be found there as well as in the source.
    // Hilfe reads a control but no service method calls it, so it stays unreported. BtnA is a push
    // button, which is not among the value widgets. Boxen returns check boxes and therefore counts
    // as a control itself; its own body is not followed.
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
    // In Zeige, setText, setVisible and setColor only set, and the text inside the string is
    // ignored. Handing EdName to Pruefe counts as a read because that name is no setter. In the
    // second loop l stands for LabA, so isHidden is reported under LabA. In Markiert, boxen stands
    // for Boxen: size() only counts the list, while isChecked() on an element is the read. Andere
    // calls IstFBH, but calls are followed from service methods to what they call, not back to
    // their callers.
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
    // Findings are sorted by file and then by line, so the .cpp comes before the .h although the
    // header's line number is lower.
    EXPECT_EQ(gefunden, (std::vector<std::string>{
                            "editor/rooms/TKreis.cpp:4 TKreis::IstFBH RBFBH",
                            "editor/rooms/TKreis.cpp:13 TKreis::Zeige EdName",
                            "editor/rooms/TKreis.cpp:15 TKreis::Zeige LabA",
                            "editor/rooms/TKreis.cpp:19 TKreis::Markiert Boxen",
                            "editor/rooms/TKreis.h:6 TKreis::Name EdName",
                        }));
}

// A control read one or more calls away, in a method of the same class, is the service's read too:
// there its value taken (text, tick, cell) counts, while laying out, handing around and focus do
// not; a handler of the page (a click) is the planner's own action and is not followed.
TEST_F(DienstrumpfePruefung, FollowsCallsIntoMethodsOfTheSameClass) {
    schreibe("editor/hydraulics/RechnungDienst.h", "#pragma once\n"
                                                   "class TRechnungDienst {\n"
                                                   "public:\n"
                                                   "    virtual double Last() const = 0;\n"
                                                   "    virtual void Zeige() = 0;\n"
                                                   "};\n");
    schreibe("editor/hydraulics/TRechnung.h", "#pragma once\n"
                                              "class TRechnung : public TTeilsystem, public TRechnungDienst {\n"
                                              "public:\n"
                                              "    double Last() const override;\n"
                                              "    void Zeige() override { Setze(); }\n"
                                              "private:\n"
                                              "    bool Hilfe() const {\n"
                                              "        if (CBMan->isChecked()) return true; return false; }\n"
                                              "    double Rechne() const;\n"
                                              "    double LiesFeld() const;\n"
                                              "    double Ungenutzt() const;\n"
                                              "    void Setze();\n"
                                              "    void BtnRechneClick();\n"
                                              "    void Gestalte();\n"
                                              "    QCheckBox* CBMan = nullptr;\n"
                                              "    QLineEdit* EdKV = nullptr;\n"
                                              "    QLabel* LabKV = nullptr;\n"
                                              "    platform::Grid* GrdKV = nullptr;\n"
                                              "    TRechnung* pAndere = nullptr;\n"
                                              "};\n");
    // Last reaches Rechne, and from there Hilfe and LiesFeld. Rechne also calls itself, which ends
    // because each method is taken up once. Ungenutzt is called on pAndere, another object, and is
    // not followed. Zeige reaches Setze and then Gestalte, but not BtnRechneClick, whose name ends
    // in Click. In Gestalte, font(), hasFocus() and passing EdKV to Male take no value; g is bound
    // to GrdKV, so g.cell(1, 1) is the one read.
    schreibe("editor/hydraulics/TRechnung.cpp",
             "#include \"editor/hydraulics/TRechnung.h\"\n"
             "double TRechnung::Last() const {\n"
             "    return pAndere->Ungenutzt() + Rechne();\n"
             "}\n"
             "double TRechnung::Rechne() const {\n"
             "    if (Hilfe())\n"
             "        return Rechne() + TRechnung::LiesFeld();\n"
             "    return this->Rechne();\n"
             "}\n"
             "double TRechnung::LiesFeld() const {\n"
             "    return TBib::Text2Zahl(EdKV->text());\n"
             "}\n"
             "double TRechnung::Ungenutzt() const {\n"
             "    return TBib::Text2Zahl(EdKV->text());\n"
             "}\n"
             "void TRechnung::Setze() {\n"
             "    LabKV->setText(QString());\n"
             "    BtnRechneClick();\n"
             "    Gestalte();\n"
             "}\n"
             "void TRechnung::BtnRechneClick() {\n"
             "    LabKV->setText(EdKV->text());\n"
             "}\n"
             "void TRechnung::Gestalte() {\n"
             "    QFont f = LabKV->font();\n"
             "    platform::Grid& g = *GrdKV;\n"
             "    g.setFont(f);\n"
             "    Male(EdKV);\n"
             "    if (EdKV->hasFocus())\n"
             "        LabKV->setText(g.cell(1, 1));\n"
             "}\n");
    std::vector<std::string> gefunden;
    // The service method is part of the text here, so a finding credited to the wrong starting
    // point fails too.
    for (const Befund& b : pruefe(wurzel_))
        gefunden.push_back(b.datei + ":" + std::to_string(b.zeile) + " " + b.methode + " " + b.steuerelement +
                           " <- " + b.dienst);
    // Each finding names the service method where the path began, not the direct caller: Gestalte
    // is called by Setze but credited to Zeige, and LiesFeld is called by Rechne but credited to
    // Last.
    EXPECT_EQ(gefunden, (std::vector<std::string>{
                            "editor/hydraulics/TRechnung.cpp:11 TRechnung::LiesFeld EdKV <- TRechnung::Last",
                            "editor/hydraulics/TRechnung.cpp:30 TRechnung::Gestalte GrdKV <- TRechnung::Zeige",
                            "editor/hydraulics/TRechnung.h:8 TRechnung::Hilfe CBMan <- TRechnung::Last",
                        }));
}

} // namespace
