#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Who writes which table, read from the source tree: every write to a table is composed in that
// table's one writer module (tests/structure/Schreiber.txt). A write is an SQL text beginning
// with INSERT, UPDATE, DELETE or REPLACE, a writing call of the database layer (insertRow,
// updateRows, RowWriter, RowUpdater, copyRows…, markAndSweep, GridSave, an edited Query and its
// "SELECT * FROM"), or a call of a function through which a listed module writes any table. The
// tables a write names are those its statement spells (Spalten::T::…, a namespace alias of it, a
// record type TTZeile).
namespace schreiber {

// A module: a path without extension; its files are <pfad>.h, <pfad>.cpp and <pfad>_*.cpp.
struct Modul {
    std::string pfad;
    std::set<std::string> tabellen; // the tables it is the one writer of
    bool bBeliebig = false;         // writes rows of any table named at run time
    bool bNurSchreiber = false;     // its header is for writer modules only
    std::set<std::string> helfer;   // its functions that write (a call counts as a write)
};

// The list: lines "<table>: <module>", "any: <module> [functions…]" (rows of any table named at
// run time) and "writers: <module> [functions…]" (the same, included by writer modules only);
// '#' starts a comment.
struct Liste {
    std::vector<Modul> module;
    std::vector<std::string> fehler; // lines that say nothing sound: malformed, a table twice
};
Liste leseListe(const std::filesystem::path& datei);

// The table names of the schema catalogue (data/schema/tables.csv, second field).
std::set<std::string> leseSchemaTabellen(const std::filesystem::path& katalog);

// One write in the source.
struct Schreibstelle {
    std::string datei; // relative to the root
    int zeile = 0;
    std::string was;                // the write as it stands ("updateRows", "\"DELETE", …)
    std::set<std::string> tabellen; // the tables its statement names
};

// Every write in the files of app/, catalogue/, common/, editor/ and outside/ (the database layer
// in platform/, the tests and the benchmarks aside).
std::vector<Schreibstelle> findeSchreibstellen(const std::filesystem::path& wurzel,
                                               const std::set<std::string>& schema,
                                               const std::set<std::string>& helfer);

// The module a file (relative to the root) belongs to, or nullptr.
const Modul* modulVon(const Liste& liste, const std::string& datei);

// Every fault of the tree against the list, one line each: a write outside a writer module, a
// write of a table by a module that is not its writer, the write half included outside the
// writer modules, and a list that is no longer true (an unknown table, a module without files or
// without writes).
std::vector<std::string> pruefe(const std::filesystem::path& wurzel, const Liste& liste,
                                const std::set<std::string>& schema);

} // namespace schreiber
