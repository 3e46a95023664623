#include "Schreibzugriffe.h"

#include "Probebaum.h"

#include <gtest/gtest.h>

#include <sstream>

// Each table has one writer module, and only it composes writes to the table (the list is
// tests/structure/Schreiber.txt): a second place that writes rows would need to keep every rule
// of the first (keys, the project filter, which columns belong to whom), and the two drift apart.
namespace {

using namespace schreiber;
namespace fs = std::filesystem;

const fs::path wurzel = QOR_SOURCE_ROOT;

std::string zeilen(const std::vector<std::string>& l) {
    std::ostringstream s;
    for (const auto& z : l)
        s << "\n  " << z;
    return s.str();
}

TEST(Schreiber, EveryTableIsWrittenByItsOneWriterModuleOnly) {
    const auto fehler = pruefe(wurzel, leseListe(wurzel / "tests/structure/Schreiber.txt"),
                               leseSchemaTabellen(wurzel / "data/schema/tables.csv"));
    EXPECT_TRUE(fehler.empty()) << "Writes outside their table's writer module, or a list that is no longer "
                                   "true (tests/structure/Schreiber.txt):"
                                << zeilen(fehler);
}

TEST(Schreiber, TheListNamesEveryProjectTableTheProgramWrites) {
    // Every project table and working table the program writes has its writer; the master tables
    // of database_qor/main are written by the build alone (ZYR_Istb, the own components, aside).
    // The charts' working tables are no longer written: the charts keep their rows themselves, so
    // that looking at them stores nothing.
    const Liste liste = leseListe(wurzel / "tests/structure/Schreiber.txt");
    std::set<std::string> gelistet;
    for (const Modul& m : liste.module)
        gelistet.insert(m.tabellen.begin(), m.tabellen.end());
    for (const char* t :
         {"QOR_AUSST", "QOR_Arbeitspunkt", "QOR_Daemmen", "QOR_Daten", "QOR_HK_Ventile", "QOR_HeizLastR",
          "QOR_Kor_Mastdat", "QOR_SonderEB", "QOR_Verteiler", "QOR_Volumen", "QOR_Vorlagen", "ZYR_Istb"})
        EXPECT_TRUE(gelistet.count(t)) << t;
    for (const char* t : {"QOR_Diagramm", "QOR_Heizkurven", "QOR_Heizkurven1"})
        EXPECT_FALSE(gelistet.count(t)) << t;
}

// The check itself, on a small tree with faults planted: each must be found where it stands, and
// what is no write must not count.
class SchreiberPruefung : public Probebaum {
protected:
    std::vector<std::string> pruefe(const std::string& liste) {
        schreibe("Schreiber.txt", liste);
        return schreiber::pruefe(wurzel_, leseListe(wurzel_ / "Schreiber.txt"), schema_);
    }
    const std::set<std::string> schema_{"QOR_Volumen", "QOR_Daten", "ZYR_Istb"};
    const std::string liste_ = "QOR_Volumen: common/VolumenSaetze\n"
                               "QOR_Daten: common/ProjektSatz  # the project row\n"
                               "any: common/TBib KopiereDatensaetze\n"
                               "writers: common/Zeilenschreiber FuegeZeilenEin\n";

    void SetUp() override {
        schreibe("common/VolumenSaetze.h",
                 "void LoescheRaum();\nclass S { platform::db::RowUpdater m_u; };\n");
        schreibe("common/VolumenSaetze.cpp", "#include \"common/Zeilenschreiber.h\"\n"
                                             "namespace V = Spalten::QOR_Volumen;\n"
                                             "void LoescheRaum() {\n"
                                             "    Statement st(a, sqlText(\"DELETE FROM\", V::Tabelle));\n"
                                             "}\n");
        schreibe("common/ProjektSatz.cpp", "void F() { FuegeZeilenEin(a, QList<TQOR_DatenZeile>{p}); }\n");
        schreibe("common/TBib.h", "struct TBib { static bool KopiereDatensaetze(const QString& t); };\n");
        schreibe("common/TBib_Kopieren.cpp", "bool TBib::KopiereDatensaetze(const QString& t) {\n"
                                             "    return copyRowsDirect(a, t, b, t) > 0;\n}\n");
        schreibe("common/Zeilenschreiber.h",
                 "template <class Z> void FuegeZeilenEin(const QString& a, Z z) {\n"
                 "    platform::db::RowWriter w(a, Z::Tabelle(), Z::Spalten());\n}\n");
        // No writes: a comment, a message text, a grid's rows, a read and a look at a record.
        schreibe("editor/rooms/TSeite.cpp",
                 "// UPDATE QOR_Volumen, updateRows(a, V::Tabelle)\n"
                 "namespace V = Spalten::QOR_Volumen;\n"
                 "void S() {\n"
                 "    showMessage(QStringLiteral(\"Fehler beim Update\"));\n"
                 "    Grd->insertRow(r + 1); Grd->deleteRow(r); list.append(x);\n"
                 "    Statement st(a, sqlText(\"SELECT\", V::RaumID, \"FROM\", V::Tabelle));\n"
                 "    LoescheRaum(); TBib::KopiereDatensaetzeText();\n}\n");
    }
};

TEST_F(SchreiberPruefung, ATreeThatKeepsToTheListPasses) {
    EXPECT_EQ(pruefe(liste_), std::vector<std::string>{});
}

TEST_F(SchreiberPruefung, FindsWritesOutsideTheWriterModules) {
    // A page that writes the room rows itself, the table named on the next line; one that copies
    // through TBib by a table's name; one that edits a query; one that uses the row helpers.
    schreibe("editor/rooms/TSeite_Speichern.cpp",
             "namespace V = Spalten::QOR_Volumen;\n"
             "void S() {\n"
             "    platform::db::updateRows(a,\n"
             "        V::Tabelle, {}, {});\n"
             "    TBib::KopiereDatensaetze(Spalten::QOR_Daten::Tabelle);\n"
             "    Query q(a, sqlText(\"SELECT * FROM\", V::Tabelle)); q.open(); q.edit();\n"
             "}\n");
    schreibe("editor/heatcurve/Daten.cpp", "#include \"common/Zeilenschreiber.h\"\n"
                                           "void K() { FuegeZeilenEin<TQOR_VolumenZeile>(a, {z}); }\n");
    EXPECT_EQ(
        pruefe(liste_),
        (std::vector<std::string>{
            "editor/heatcurve/Daten.cpp:2 (FuegeZeilenEin): a write outside the writer modules on "
            "QOR_Volumen",
            "editor/rooms/TSeite_Speichern.cpp:3 (updateRows): a write outside the writer modules on "
            "QOR_Volumen",
            "editor/rooms/TSeite_Speichern.cpp:5 (KopiereDatensaetze): a write outside the writer modules on "
            "QOR_Daten",
            "editor/rooms/TSeite_Speichern.cpp:6 (\"SELECT * FROM\"): a write outside the writer modules on "
            "QOR_Volumen",
            "editor/rooms/TSeite_Speichern.cpp:6 (.edit()): a write outside the writer modules",
            "editor/heatcurve/Daten.cpp:1: includes common/Zeilenschreiber.h, which is for writer modules "
            "only",
        }));
}

TEST_F(SchreiberPruefung, FindsAWriterModuleThatWritesAnotherTable) {
    schreibe("common/VolumenSaetze_Projekt.cpp", "void P() {\n    GridSave s;\n"
                                                 "    s.table = Spalten::QOR_Daten::Tabelle;\n"
                                                 "    insertRow(a, TZYR_IstbZeile::Tabelle(), w);\n}\n");
    EXPECT_EQ(pruefe(liste_),
              (std::vector<std::string>{
                  "common/VolumenSaetze_Projekt.cpp:3 (.table = ): writes QOR_Daten, whose writer "
                  "module is common/ProjektSatz",
                  "common/VolumenSaetze_Projekt.cpp:4 (insertRow): writes ZYR_Istb, whose writer "
                  "module is none (list one)",
              }));
}

TEST_F(SchreiberPruefung, FindsAListThatIsNoLongerTrue) {
    // A table listed twice, a table the schema does not know, a module without files and one
    // that no longer writes.
    EXPECT_EQ(pruefe(liste_ + "QOR_Volumen: editor/volume/KoerperSaetze\n"
                              "QOR_Alt: common/AltSaetze\n"
                              "any: editor/rooms/TSeite\n"
                              "kaputt\n"),
              (std::vector<std::string>{
                  "line 5: QOR_Volumen has a writer module already",
                  "line 8: not \"<table|any|writers>: <module>\": kaputt",
                  "QOR_Alt: no table of the schema catalogue",
                  "editor/volume/KoerperSaetze: a listed module without files",
                  "common/AltSaetze: a listed module without files",
                  "editor/volume/KoerperSaetze: a listed module that writes nothing",
                  "common/AltSaetze: a listed module that writes nothing",
                  "editor/rooms/TSeite: a listed module that writes nothing",
              }));
}

TEST_F(SchreiberPruefung, ReadsTheTablesOfTheSchemaCatalogue) {
    schreibe("tables.csv", "# comment;x;y\nDatenbank;Tabelle;Spalte;Typ;Groesse;Schluessel\n"
                           "projekt;QOR_Daten;ID;CHAR;14;x\nmain;ZYR_Istb;Code;CHAR;50;\n");
    EXPECT_EQ(leseSchemaTabellen(wurzel_ / "tables.csv"), (std::set<std::string>{"QOR_Daten", "ZYR_Istb"}));
}

} // namespace
