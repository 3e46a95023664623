// Generates, from the schema catalogue data/schema/tables.csv, the column names of every table as
// constants (schema/Spalten.h) and a row record per table with one reader and one writer
// (schema/Zeilen.h, schema/Zeilen.cpp), and the length of every text column (schema/Feldlaengen.h).
// A misspelt column is then a compile error.
// Usage: qor_schemagen tables.csv OUTPUT_FOLDER

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Column {
    std::string name, type;
    bool key = false;
    std::string size;
};
struct Table {
    std::string database, name;
    std::vector<Column> columns;
};

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

// A column name as a C++ name: numeric names ("1_5") get an 'n' in front.
std::string constantName(const std::string& column) {
    return isIdentifier(column) ? column : "n" + column;
}

enum class Kind { Text, Real, Integer, Blob };
Kind kindOf(const std::string& type) {
    if (type == "FLOAT")
        return Kind::Real;
    if (type == "INTEGER" || type == "SMALLINT" || type == "AUTOINC" || type == "BOOLEAN")
        return Kind::Integer;
    if (type == "BLOB")
        return Kind::Blob;
    return Kind::Text;
}

// Members carry the type prefix of the code's style.
std::string memberName(const Column& c) {
    switch (kindOf(c.type)) {
    case Kind::Real:
        return "d" + c.name;
    case Kind::Integer:
        return "i" + c.name;
    case Kind::Blob:
        return "b" + c.name;
    case Kind::Text:
        break;
    }
    return "s" + c.name;
}

std::string memberType(const Column& c) {
    switch (kindOf(c.type)) {
    case Kind::Real:
        return "std::optional<double>";
    case Kind::Integer:
        return "std::optional<qint64>";
    case Kind::Blob:
        return "QByteArray";
    case Kind::Text:
        break;
    }
    return "QString";
}

std::string recordName(const Table& t) {
    return "T" + t.name + "Zeile";
}

void writeIfChanged(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream old;
    old << in.rdbuf();
    if (in && old.str() == text)
        return;
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        std::cerr << "qor_schemagen: cannot write " << path << "\n";
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qor_schemagen tables.csv OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "qor_schemagen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<Table> tables;
    std::map<std::string, size_t> index;
    std::string line;
    bool header = true;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        const auto p = split(line, ';');
        if (p.size() < 4 || !isIdentifier(p[1]) || p[2].empty()) {
            std::cerr << argv[1] << ":" << lineNo << ": invalid line\n";
            return 1;
        }
        for (char c : p[2])
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
                std::cerr << argv[1] << ":" << lineNo << ": column name not usable in code\n";
                return 1;
            }
        auto it = index.find(p[1]);
        if (it == index.end()) {
            it = index.emplace(p[1], tables.size()).first;
            tables.push_back({p[0], p[1], {}});
        }
        Column c{p[2], p[3], p.size() > 5 && (p[5] == "x" || p[5] == "X"), p.size() > 4 ? p[4] : std::string()};
        if (c.type == "CHAR" && (c.size.empty() || c.size.find_first_not_of("0123456789") != std::string::npos)) {
            std::cerr << argv[1] << ":" << lineNo << ": text column without a length\n";
            return 1;
        }
        for (const Column& o : tables[it->second].columns)
            if (constantName(o.name) == constantName(c.name) || o.name == "Tabelle" || c.name == "Tabelle" ||
                o.name == "Datei" || c.name == "Datei") {
                std::cerr << argv[1] << ":" << lineNo << ": column name clashes in code\n";
                return 1;
            }
        tables[it->second].columns.push_back(c);
    }

    const std::string banner = "// Generated by qor_schemagen from data/schema/tables.csv: do not edit.\n";
    std::ostringstream h;
    h << banner << "#pragma once\n\n#include <QLatin1String>\n\n"
      << "// The column names of every table of the schema catalogue: Spalten::QOR_Volumen::RaumID.\n"
      << "// Numeric column names carry an 'n' in front (Spalten::QOR_FBH_VE_Main::n1_5 is \"1_5\").\n"
      << "// Datei is the table's file name as archives and the table checks name it (\"QOR_Daten.DB\").\n"
      << "namespace Spalten {\n";
    for (const Table& t : tables) {
        h << "namespace " << t.name << " {\ninline constexpr QLatin1String Tabelle(\"" << t.name << "\");\n"
          << "inline constexpr QLatin1String Datei(\"" << t.name << ".DB\");\n";
        for (const Column& c : t.columns)
            h << "inline constexpr QLatin1String " << constantName(c.name) << "(\"" << c.name << "\");\n";
        h << "} // namespace " << t.name << "\n";
    }
    h << "} // namespace Spalten\n";
    writeIfChanged(std::string(argv[2]) + "/Spalten.h", h.str());

    // In a header of its own: only the inputs that stop at a column's length include it.
    std::ostringstream l;
    l << banner << "#pragma once\n\n#include <QString>\n\n"
      << "// The length of every text column (CHAR) of the schema catalogue, in characters:\n"
      << "// Feldlaengen::QOR_Volumen::HKName. An input of such a column takes no more.\n"
      << "namespace Feldlaengen {\n";
    for (const Table& t : tables) {
        l << "namespace " << t.name << " {\n";
        for (const Column& c : t.columns)
            if (c.type == "CHAR")
                l << "inline constexpr int " << constantName(c.name) << " = " << c.size << ";\n";
        l << "} // namespace " << t.name << "\n";
    }
    l << "} // namespace Feldlaengen\n\n"
      << "// The same by table and column name (without regard to case), for inputs bound to a column\n"
      << "// by its name; 0 for a column that is no text column or unknown.\n"
      << "int Feldlaenge(const QString& sTabelle, const QString& sSpalte);\n";
    writeIfChanged(std::string(argv[2]) + "/Feldlaengen.h", l.str());

    std::ostringstream z;
    z << banner << "#pragma once\n\n#include <QByteArray>\n#include <QList>\n#include <QString>\n"
      << "#include <QStringList>\n#include <QVariant>\n\n#include <array>\n#include <optional>\n\n"
      << "namespace platform::db {\nclass Statement;\n}\n\n"
      << "// One row record per table of the schema catalogue: a member per column, named with the\n"
      << "// type prefix (s text as stored, also decimal-comma numbers of CHAR columns; d a FLOAT column,\n"
      << "// i an integer column, both empty for NULL; b a blob). Lies() reads the current row of a\n"
      << "// statement selecting the table's columns by name (columns the statement lacks stay empty);\n"
      << "// Werte() gives every column's value in the order of Spalten(), for platform::db::RowWriter\n"
      << "// or insertRow. Read and write them through common/Tabellenzeilen.h.\n";
    for (const Table& t : tables) {
        const std::string r = recordName(t);
        z << "\nstruct " << r << " {\n";
        for (const Column& c : t.columns)
            z << "    " << memberType(c) << " " << memberName(c) << ";\n";
        z << "\n    static QLatin1String Tabelle() { return QLatin1String(\"" << t.name << "\"); }\n"
          << "    static const QStringList& Spalten();\n"
          << "    // The length of each column in the order of Spalten(): n of a text column CHAR(n), else 0.\n"
          << "    static constexpr std::array<int, " << t.columns.size() << "> Laengen{";
        for (size_t i = 0; i < t.columns.size(); ++i)
            z << (i ? ", " : "") << (t.columns[i].type == "CHAR" ? t.columns[i].size : std::string("0"));
        z << "};\n"
          << "    // The key columns the catalogue flags (empty: the table has none).\n"
          << "    static const QStringList& Schluessel();\n"
          << "    static " << r << " Lies(const platform::db::Statement& st);\n"
          << "    QList<QVariant> Werte() const;\n"
          << "    bool operator==(const " << r << "&) const = default;\n};\n";
    }
    writeIfChanged(std::string(argv[2]) + "/Zeilen.h", z.str());

    std::ostringstream c;
    c << banner << "#include \"schema/Zeilen.h\"\n#include \"schema/Feldlaengen.h\"\n#include \"schema/Zeilenwert.h\"\n\n#include \"platform/db/Statement.h\"\n\n#include <QHash>\n\nnamespace {\n\n"
      << "QString text(const platform::db::Statement& st, int i) {\n"
      << "    return i < 0 ? QString() : st.text(i);\n}\n"
      << "// An empty text in a number column (older data) counts as empty, like NULL.\n"
      << "bool leer(const platform::db::Statement& st, int i) {\n"
      << "    if (i < 0)\n        return true;\n"
      << "    const QVariant v = st.value(i);\n"
      << "    return v.isNull() || (v.typeId() == QMetaType::QString && "
         "v.toString().trimmed().isEmpty());\n}\n"
      << "std::optional<double> real(const platform::db::Statement& st, int i) {\n"
      << "    if (leer(st, i))\n        return std::nullopt;\n"
      << "    return st.number(i);\n}\n"
      << "std::optional<qint64> integer(const platform::db::Statement& st, int i) {\n"
      << "    if (leer(st, i))\n        return std::nullopt;\n"
      << "    return qint64(st.number(i));\n}\n"
      << "QByteArray blob(const platform::db::Statement& st, int i) {\n"
      << "    return i < 0 ? QByteArray() : st.value(i).toByteArray();\n}\n"
      << "template <typename T> QVariant wert(const std::optional<T>& v) {\n"
      << "    return v ? QVariant(*v) : QVariant();\n}\n"
      << "QVariant wert(const QString& v) {\n    return v;\n}\n"
      << "QVariant wert(const QByteArray& v) {\n    return v;\n}\n\n} // namespace\n";
    for (const Table& t : tables) {
        const std::string r = recordName(t);
        c << "\nconst QStringList& " << r << "::Spalten() {\n    static const QStringList l{";
        for (size_t i = 0; i < t.columns.size(); ++i)
            c << (i ? ", " : "") << "QStringLiteral(\"" << t.columns[i].name << "\")";
        c << "};\n    return l;\n}\n\nconst QStringList& " << r
          << "::Schluessel() {\n    static const QStringList l{";
        bool first = true;
        for (const Column& col : t.columns)
            if (col.key) {
                c << (first ? "" : ", ") << "QStringLiteral(\"" << col.name << "\")";
                first = false;
            }
        c << "};\n    return l;\n}\n\n"
          << r << " " << r << "::Lies(const platform::db::Statement& st) {\n"
          << "    const QList<int> p = st.positionsOf(Spalten());\n    " << r << " z;\n";
        for (size_t i = 0; i < t.columns.size(); ++i) {
            const Column& col = t.columns[i];
            const char* f = kindOf(col.type) == Kind::Real      ? "real"
                            : kindOf(col.type) == Kind::Integer ? "integer"
                            : kindOf(col.type) == Kind::Blob    ? "blob"
                                                                : "text";
            c << "    z." << memberName(col) << " = " << f << "(st, p.at(" << i << "));\n";
        }
        c << "    return z;\n}\n\nQList<QVariant> " << r << "::Werte() const {\n    return {";
        for (size_t i = 0; i < t.columns.size(); ++i)
            c << (i ? ", " : "") << "wert(" << memberName(t.columns[i]) << ")";
        c << "};\n}\n";
    }
    // One column's value without building the whole list, for writers of chosen columns. In a header
    // of its own that only those writers include: Zeilen.h is included everywhere.
    std::ostringstream w;
    w << banner << "#pragma once\n\n#include \"schema/Zeilen.h\"\n\n"
      << "// The value of the record's column at position i of Spalten(), as Werte().at(i) gives it;\n"
      << "// an empty value for a position past the last column.\n";
    for (const Table& t : tables)
        w << "QVariant Spaltenwert(const " << recordName(t) << "& z, int i);\n";
    writeIfChanged(std::string(argv[2]) + "/Zeilenwert.h", w.str());
    for (const Table& t : tables) {
        c << "\nQVariant Spaltenwert(const " << recordName(t) << "& z, int i) {\n    switch (i) {\n";
        for (size_t i = 0; i < t.columns.size(); ++i)
            c << "    case " << i << ":\n        return wert(z." << memberName(t.columns[i]) << ");\n";
        c << "    default:\n        return {};\n    }\n}\n";
    }
    // By name through a table built once: the row records' own lengths (Laengen) need no look-up.
    c << "\nint Feldlaenge(const QString& sTabelle, const QString& sSpalte) {\n"
      << "    struct Eintrag {\n        const char* sTabelle;\n        const char* sSpalte;\n        int iLaenge;\n    };\n"
      << "    static constexpr Eintrag eintraege[] = {\n";
    for (const Table& t : tables)
        for (const Column& col : t.columns)
            if (col.type == "CHAR")
                c << "        {\"" << t.name << "\", \"" << col.name << "\", " << col.size << "},\n";
    c << "    };\n"
      << "    static const QHash<QString, int> laengen = [] {\n"
      << "        QHash<QString, int> h;\n"
      << "        for (const Eintrag& e : eintraege)\n"
      << "            h.insert(QString::fromLatin1(e.sTabelle).toLower() + QLatin1Char('.') +\n"
      << "                         QString::fromLatin1(e.sSpalte).toLower(),\n"
      << "                     e.iLaenge);\n"
      << "        return h;\n    }();\n"
      << "    return laengen.value(sTabelle.toLower() + QLatin1Char('.') + sSpalte.toLower(), 0);\n}\n";
    writeIfChanged(std::string(argv[2]) + "/Zeilen.cpp", c.str());
    return 0;
}
