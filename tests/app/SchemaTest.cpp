/*
 * Tests the upgrade that brings older project databases up to the table catalogue by adding listed
 * columns and missing indexes. Helpers rebuild tables without chosen columns, work out which
 * columns the upgrade should leave, and put in rows. Creating the main window already runs the
 * upgrade, so a test either ages the databases first and then starts the window, or starts it on
 * current ones, changes tables and calls the upgrade or the column check itself. The tests with
 * databases each use their own temporary program folder and install the message hook before the
 * window, so that boxes shown during the start are recorded too.
 */
#include "tests/app/AppTestHilfe.h"

#include "app/SchemaErweiterungen.h"

#include "platform/db/Schema.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::db;

namespace {

// Alias of the active project database. Tests that touch a database before the window exists call
// declareAliases() first; the others use the aliases only after NeuesHauptfenster().
const QString sAktiv = QStringLiteral("qor_temp");
// Alias of the template database, which lies in database_qor/DBLEER of the program folder.
const QString sLeer = QStringLiteral("qor_leer");
const QString sNichtAktuell = QStringLiteral("Die Datenbank DBLEER für Exporte ist nicht aktuell.");

// Reads the catalogue from the source tree on each call, not from the temporary folder. find()
// yields a pointer, so callers keep the catalogue in a local or use up the result within the same
// statement.
SchemaCatalogue Katalog() {
    return SchemaCatalogue::load(TempProgramFolder::sourceDataDir() + QStringLiteral("/schema/tables.csv"));
}

// Each table of the list once, in the order of its first entry. The entries name tables with an
// ending ("QOR_Daten.DB"), which plainTableName() takes off; capitalisation does not make a second
// table.
QStringList Tabellen() {
    QStringList l;
    for (const TSpaltenErweiterung& e : SchemaErweiterungen())
        if (!l.contains(plainTableName(e.sTabelle), Qt::CaseInsensitive))
            l << plainTableName(e.sTabelle);
    return l;
}

// Only the entry's table name is stripped of its ending, so sTabelle must already be a plain name:
// "QOR_Daten", not "QOR_Daten.DB".
bool Betrifft(const TSpaltenErweiterung& e, const QString& sTabelle, const QString& sSpalte) {
    return plainTableName(e.sTabelle).compare(sTabelle, Qt::CaseInsensitive) == 0 &&
           e.sSpalte.compare(sSpalte, Qt::CaseInsensitive) == 0;
}

// Rebuilds the listed tables of a database as an older release made them: without the columns of
// the entries that ohne() picks.
void AlteTabellen(const QString& sAlias, const std::function<bool(const TSpaltenErweiterung&)>& ohne) {
    const SchemaCatalogue kat = Katalog();
    for (const QString& t : Tabellen()) {
        // A copy, since the column list is replaced below while the catalogue stays as loaded.
        TableDef def = *kat.find(t);
        QList<ColumnDef> spalten;
        for (const ColumnDef& c : def.columns) {
            bool bWeg = false;
            // A column goes only if some entry names it and ohne() picks that entry; columns
            // outside the list are kept whatever ohne() says.
            for (const TSpaltenErweiterung& e : SchemaErweiterungen())
                bWeg = bWeg || (Betrifft(e, t, c.name) && ohne(e));
            if (!bWeg)
                spalten << c;
        }
        def.columns = spalten;
        // The old rows go with the dropped table, so a test must put in its rows after this helper
        // has run.
        dropTable(sAlias, t);
        createTable(sAlias, def);
    }
}

// The columns a table should have after the upgrade: the catalogue's, without the entries that
// the upgrade never adds there.
QSet<QString> Erwartet(const QString& sTabelle, bool bVorlage) {
    QSet<QString> s;
    const SchemaCatalogue kat = Katalog();
    for (const ColumnDef& c : kat.find(sTabelle)->columns) {
        bool bWeg = false;
        // For the active database (bVorlage false) the condition never holds and the whole
        // catalogue is expected. For the template the columns of entries 1 to 42 drop out, so the
        // result fits only a template that lacked them before the upgrade.
        for (const TSpaltenErweiterung& e : SchemaErweiterungen())
            bWeg = bWeg || (bVorlage && !e.bVorlage && Betrifft(e, sTabelle, c.name));
        if (!bWeg)
            s.insert(c.name.toLower());
    }
    return s;
}

// Lower case on both sides lets the result be compared with Erwartet() regardless of spelling. A
// set loses the column order, which therefore needs a check of its own through columnNames().
QSet<QString> Spalten(const QString& sAlias, const QString& sTabelle) {
    QSet<QString> s;
    for (const QString& c : columnNames(sAlias, sTabelle))
        s.insert(c.toLower());
    return s;
}

// Appends one row through an opened result set. Fields are set by name, so the arbitrary order of
// the hash does not matter; columns missing from werte are not set. post() must come last, as it
// stores what was set since append().
void Zeile(const QString& sAlias, const QString& sTabelle, const QHash<QString, QString>& werte) {
    Query q(sAlias, QStringLiteral("SELECT * FROM %1").arg(sTabelle));
    q.open();
    q.append();
    for (auto it = werte.begin(); it != werte.end(); ++it)
        q.setField(it.key(), it.value());
    q.post();
}

// Rows of older releases in every listed table.
const QHash<QString, QHash<QString, QString>> altZeilen = {
    {QStringLiteral("QOR_Daten"),
     {{QStringLiteral("ID"), QStringLiteral("73717845296789")},
      {QStringLiteral("Projektname"), QStringLiteral("Altbau Müller")}}},
    {QStringLiteral("QOR_Volumen"),
     {{QStringLiteral("PjID"), QStringLiteral("73717845296789")},
      {QStringLiteral("RaumName"), QStringLiteral("Küche")}}},
    {QStringLiteral("QOR_HK_Ventile"),
     {{QStringLiteral("PjId"), QStringLiteral("73717845296789")},
      {QStringLiteral("Leistung"), QStringLiteral("1234,5")}}},
    {QStringLiteral("QOR_Kor_Mastdat"), {{QStringLiteral("Nummer"), QStringLiteral("73717845296789")}}},
    {QStringLiteral("QOR_HeizLastR"),
     {{QStringLiteral("ID"), QStringLiteral("73717845296789")},
      {QStringLiteral("WaermeErzTyp"), QStringLiteral("Gas")}}},
};

} // namespace

// The 97 entries of the list as it was, then the circuit's mark of a flow temperature that is no
// result (98) and its stored hints (99), added for databases and the template alike.
TEST(SchemaErweiterung, ListHolds99EntriesInTheirOrder) {
    const QList<TSpaltenErweiterung>& l = SchemaErweiterungen();
    ASSERT_EQ(l.size(), 99);
    for (int i = 0; i < l.size(); ++i) {
        // Numbers run without a gap from 1, which is what lets the samples below find entry n at
        // index n - 1.
        EXPECT_EQ(l.at(i).iNr, i + 1);
        // The template receives entries 43 to 99.
        EXPECT_EQ(l.at(i).bVorlage, i + 1 >= 43) << i + 1;
        EXPECT_TRUE(l.at(i).sTabelle.endsWith(QStringLiteral(".DB"))) << i + 1;
    }
    struct Fall {
        QString tabelle;
        int alle;
        int vorlage;
    };
    // The counts cover the whole list: 39 + 29 + 24 + 4 + 3 = 99 entries, of which 27 + 21 + 4 + 4
    // + 1 = 57 go to the template, the same 57 as the numbers 43 to 99. A new entry changes its
    // table's row here as well as the total above.
    const Fall faelle[] = {{QStringLiteral("QOR_Volumen"), 39, 27},
                           {QStringLiteral("QOR_Daten"), 29, 21},
                           {QStringLiteral("QOR_HK_Ventile"), 24, 4},
                           {QStringLiteral("QOR_HeizLastR"), 4, 4},
                           {QStringLiteral("QOR_Kor_Mastdat"), 3, 1}};
    for (const Fall& f : faelle) {
        int iAlle = 0, iVorlage = 0;
        for (const TSpaltenErweiterung& e : l)
            if (plainTableName(e.sTabelle).compare(f.tabelle, Qt::CaseInsensitive) == 0) {
                ++iAlle;
                iVorlage += e.bVorlage ? 1 : 0;
            }
        EXPECT_EQ(iAlle, f.alle) << f.tabelle.toStdString();
        EXPECT_EQ(iVorlage, f.vorlage) << f.tabelle.toStdString();
    }
    struct Eintrag {
        int nr;
        QString spalte, typ, groesse;
    };
    const Eintrag eintraege[] = {
        {1, QStringLiteral("VorlAuto"), QStringLiteral("CHAR"), QStringLiteral("(1)")},
        {8, QStringLiteral("EstUeb"), QStringLiteral("FLOAT"), QStringLiteral("(10,2)")},
        {28, QStringLiteral("Anmerkungen"), QStringLiteral("CHAR"), QStringLiteral("(255)")},
        {42, QStringLiteral("DIN"), QStringLiteral("CHAR"), QStringLiteral("(1)")},
        {92, QStringLiteral("KlimaOrtPLZ"), QStringLiteral("CHAR"), QStringLiteral("(5)")},
        {97, QStringLiteral("Leist9070"), QStringLiteral("FLOAT"), QStringLiteral("(10,2)")},
        {98, QStringLiteral("VorlaufUngueltig"), QStringLiteral("CHAR"), QStringLiteral("(1)")},
        {99, QStringLiteral("HinweisText"), QStringLiteral("MEMO"), QString()}};
    for (const Eintrag& e : eintraege) {
        EXPECT_EQ(l.at(e.nr - 1).sSpalte, e.spalte);
        // Type and size are compared joined, for example "FLOAT" + "(10,2)"; a MEMO has no size
        // and stays "MEMO".
        EXPECT_EQ(l.at(e.nr - 1).sTyp + l.at(e.nr - 1).sGroesse, e.typ + e.groesse);
    }
    // The shipped databases are made from the catalogue: it holds every listed column with that type.
    const SchemaCatalogue kat = Katalog();
    for (const TSpaltenErweiterung& e : l) {
        const TableDef* t = kat.find(plainTableName(e.sTabelle));
        // ASSERT instead of EXPECT, because the pointer is dereferenced right after; the same
        // holds for the column.
        ASSERT_NE(t, nullptr) << e.sTabelle.toStdString();
        const ColumnDef* c = t->column(e.sSpalte);
        ASSERT_NE(c, nullptr) << e.sSpalte.toStdString();
        EXPECT_EQ(c->type, e.sTyp) << e.iNr;
        // The catalogue keeps the size bare while the list has it in parentheses, so "5" is
        // wrapped to "(5)" first. Sizes of other types, such as the (10,2) of a FLOAT, are not
        // compared.
        if (e.sTyp == QLatin1String("CHAR")) {
            EXPECT_EQ(QStringLiteral("(") + c->size + QStringLiteral(")"), e.sGroesse) << e.iNr;
        }
    }
}

TEST(SchemaErweiterung, MalformedListIsRefused) {
    // The header is put before every case, so that a refusal can come only from the line that
    // follows it.
    const QString sKopf = QStringLiteral("Nr;Tabelle;Spalte;Typ;Groesse;Vorlage\n");
    const char* faelle[] = {
        "2;QOR_Daten;A;CHAR;(1);nein",               // numbers must run from 1
        "1;QOR_Daten;A;CHAR;(1); DROP TABLE x;nein", // a size that is not a size
        "1;QOR_Daten;A;CHAR(1);;nein",               // the size belongs in its own field
        "1;QOR_Daten;A-B;CHAR;(1);nein",             // not a plain column name
        "1;QOR_Daten;A;CHAR;(1);vielleicht",         // template flag ja/nein
        "1;QOR_Daten;A;CHAR;(1)",                    // field missing
    };
    for (const char* f : faelle)
        EXPECT_THROW(LeseSchemaErweiterungen(sKopf + QString::fromUtf8(f)), std::runtime_error) << f;
    // The counter-check with the same header: a comment line is skipped without being counted, a
    // size with a comma is accepted, and one entry remains.
    EXPECT_EQ(LeseSchemaErweiterungen(sKopf + QStringLiteral("# Kommentar\n1;QOR_Daten;A;FLOAT;(10,2);ja\n"))
                  .size(),
              1);
}

TEST(SchemaErweiterung, UpToDateDatabasesGetNoStatement) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    // Both versions are read before the window exists, because its start already runs the upgrade.
    // Equal numbers afterwards show that no statement changed the schema.
    const int iAktivVorher = SchemaVersion(sAktiv);
    const int iLeerVorher = SchemaVersion(sLeer);
    closeConnections();
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    EXPECT_EQ(SchemaVersion(sAktiv), iAktivVorher);
    EXPECT_EQ(SchemaVersion(sLeer), iLeerVorher);
    // A further run by hand, to show that the call itself leaves current databases alone, not just
    // the start.
    w->AktualisiereDatenbankSchema();
    EXPECT_EQ(SchemaVersion(sAktiv), iAktivVorher);
    EXPECT_EQ(SchemaVersion(sLeer), iLeerVorher);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST(SchemaErweiterung, OldReleaseGainsExactlyTheMissingColumnsWithItsRowsIntact) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    // A database and a template of an old release that lack every listed column.
    AlteTabellen(sAktiv, [](const TSpaltenErweiterung&) { return true; });
    // The template loses the listed columns too, including those of entries 1 to 42 that it will
    // not get back.
    AlteTabellen(sLeer, [](const TSpaltenErweiterung&) { return true; });
    // Each row goes in twice and both must survive. The rows also matter for the warning checked
    // further down, since an active table without rows counts 0 in the template comparison.
    for (auto it = altZeilen.begin(); it != altZeilen.end(); ++it)
        for (int i = 0; i < 2; ++i)
            Zeile(sAktiv, it.key(), it.value());
    // Ends the connections used for the setup, so that the window meets the aged databases with
    // fresh ones.
    closeConnections();

    platform::MessageHook hook;
    // The upgrade happens here; the checks that follow look at its result without another call.
    auto w = NeuesHauptfenster();

    for (const QString& t : Tabellen()) {
        EXPECT_EQ(Spalten(sAktiv, t), Erwartet(t, false)) << t.toStdString();
        EXPECT_EQ(Spalten(sLeer, t), Erwartet(t, true)) << t.toStdString();
    }
    // Added at the end, in the order of the list.
    const QStringList daten = columnNames(sAktiv, QStringLiteral("QOR_Daten"));
    QStringList neu;
    for (const TSpaltenErweiterung& e : SchemaErweiterungen())
        if (plainTableName(e.sTabelle) == QLatin1String("QOR_Daten"))
            neu << e.sSpalte;
    // QOR_Daten has 29 entries, so its last 29 columns must be exactly these names in this order.
    // Unlike the set comparison above, this one also heeds capitalisation.
    EXPECT_EQ(daten.mid(daten.size() - neu.size()), neu);
    // Rows intact; the new columns empty.
    for (auto it = altZeilen.begin(); it != altZeilen.end(); ++it) {
        // The values are read from the first row only; the second one is covered by the count.
        Query q(sAktiv, QStringLiteral("SELECT * FROM %1").arg(it.key()));
        q.open();
        ASSERT_EQ(q.recordCount(), 2) << it.key().toStdString();
        for (auto w2 = it.value().begin(); w2 != it.value().end(); ++w2)
            EXPECT_EQ(q.fieldText(w2.key()), w2.value()) << w2.key().toStdString();
    }
    Query v(sAktiv, QStringLiteral("SELECT * FROM QOR_Volumen"));
    v.open();
    EXPECT_EQ(v.fieldText(QStringLiteral("Anmerkungen")), QString());
    EXPECT_EQ(v.fieldText(QStringLiteral("StrRegKV")), QString());
    // An empty text and a NULL may look alike when read as text. Counting the NULLs shows that the
    // old rows hold a real empty text in the added column.
    Query n(sAktiv, QStringLiteral("SELECT COUNT(*) AS n FROM QOR_Volumen WHERE Anmerkungen IS NULL"));
    n.open();
    EXPECT_EQ(n.fieldInt(QStringLiteral("n")), 0);
    // The added text columns take texts as a new database's do (a memo too, line breaks and all).
    for (const TSpaltenErweiterung& e : SchemaErweiterungen()) {
        const QString t = plainTableName(e.sTabelle);
        // The type comes from the catalogue; number columns are skipped, as the sample texts would
        // not suit them.
        const QString sTyp = Katalog().find(t)->column(e.sSpalte)->type.toUpper();
        if (sTyp != QLatin1String("CHAR") && sTyp != QLatin1String("MEMO"))
            continue;
        const QString sText = sTyp == QLatin1String("MEMO") ? QStringLiteral("Zeile 1\nZeile 2") : QStringLiteral("x");
        // Each pass appends another row with just this one column set, so the loop has to stay
        // behind the check for two rows per table.
        EXPECT_NO_THROW(Zeile(sAktiv, t, {{e.sSpalte, sText}})) << e.sSpalte.toStdString();
    }

    // Entries 1 to 42 never reach the template, so it stays behind the active database.
    ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
    // The template lacks 39 - 27 = 12 columns of QOR_Volumen and 29 - 21 = 8 of QOR_Daten. The sum
    // of 20 is above 0, which brings up the warning.
    EXPECT_EQ(hook.shown().at(0).text, sNichtAktuell);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));

    // A second run adds nothing; the template warning comes again.
    const int iAktiv = SchemaVersion(sAktiv);
    const int iLeer = SchemaVersion(sLeer);
    // Without clearing, the warning from the window start would be counted again with that of the
    // second run.
    hook.clear();
    w->AktualisiereDatenbankSchema();
    EXPECT_EQ(SchemaVersion(sAktiv), iAktiv);
    EXPECT_EQ(SchemaVersion(sLeer), iLeer);
    EXPECT_EQ(Texte(hook), QStringList{sNichtAktuell});
}

TEST(SchemaErweiterung, ColumnInOtherCapitalisationCountsAsPresent) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // The window has started on an intact database; only now is the table replaced by one whose
    // column names are all lower case.
    dropTable(sAktiv, QStringLiteral("QOR_HeizLastR"));
    TableDef def = *Katalog().find(QStringLiteral("QOR_HeizLastR"));
    for (ColumnDef& c : def.columns)
        c.name = c.name.toLower();
    createTable(sAktiv, def);
    // Read after the rebuild, since dropping and creating the table are schema changes themselves.
    const int iVorher = SchemaVersion(sAktiv);
    // Table and column are spelled differently from the rebuilt table, and the ending is lower
    // case as well; the call must still find the column and add nothing.
    TBib::SpalteHinzufuegen(sAktiv, QStringLiteral("QOR_HEIZLASTR.db"), QStringLiteral("NutzGrad"),
                            QStringLiteral("CHAR"), QStringLiteral("(5)"));
    w->AktualisiereDatenbankSchema();
    EXPECT_EQ(SchemaVersion(sAktiv), iVorher);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST(SchemaErweiterung, RefusedColumnsShowThePairOfBoxesAndChangeNothing) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    struct Fall {
        QString alias, tabelle, spalte, typ, groesse;
        const char* warum;
    };
    // Table, column and size become part of the statement's text and cannot be bound as values, so
    // anything beyond a plain name or size has to be refused as a whole. The last two cases are
    // well formed but have no table or database to go to.
    const Fall faelle[] = {
        {sAktiv, QStringLiteral("QOR_Daten.DB"), QStringLiteral("X"), QStringLiteral("CHAR"),
         QStringLiteral("(5); DROP TABLE QOR_Daten"), "size text is not a size"},
        {sAktiv, QStringLiteral("QOR_Daten.DB"), QStringLiteral("X\" TEXT, \"Y"), QStringLiteral("CHAR"),
         QStringLiteral("(5)"), "column name is not a plain name"},
        {sAktiv, QStringLiteral("Gibtsnicht.DB"), QStringLiteral("X"), QStringLiteral("CHAR"),
         QStringLiteral("(5)"), "table missing"},
        {QStringLiteral("qor_unbekannt"), QStringLiteral("QOR_Daten.DB"), QStringLiteral("X"),
         QStringLiteral("CHAR"), QStringLiteral("(5)"), "alias unknown"},
    };
    const int iVorher = SchemaVersion(sAktiv);
    for (const Fall& f : faelle) {
        hook.clear();
        // A refusal does not reach the caller as an exception; it shows as two boxes, counted per
        // case because the hook is cleared before each call.
        TBib::SpalteHinzufuegen(f.alias, f.tabelle, f.spalte, f.typ, f.groesse);
        ASSERT_EQ(hook.shown().size(), 2) << f.warum;
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Datenbank-Zugriff !")) << f.warum;
        EXPECT_EQ(hook.captions(), QStringList({QStringLiteral("DB-Fehler"), QStringLiteral("DB-Error")}))
            << f.warum;
    }
    // The unchanged version and the table still being there show that neither a column was added
    // nor the DROP TABLE inside the size text was run.
    EXPECT_EQ(SchemaVersion(sAktiv), iVorher);
    EXPECT_TRUE(tableExists(sAktiv, QStringLiteral("QOR_Daten")));
}

TEST(SchemaErweiterung, MissingTableGivesThePairForEachOfItsEntries) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // All four entries of this table also go to the template, so both databases report equally
    // often: 4 entries x 2 databases x 2 boxes = 16. The template comparison adds no box, as the
    // tables it reads are untouched.
    dropTable(sAktiv, QStringLiteral("QOR_HeizLastR"));
    dropTable(sLeer, QStringLiteral("QOR_HeizLastR"));
    hook.clear();
    w->AktualisiereDatenbankSchema();
    // Four entries, in the active database and in the template.
    ASSERT_EQ(hook.shown().size(), 16);
    // Boxes come in pairs, so an even index is the general message and the odd one after it the
    // detail, which must name the missing table.
    for (int i = 0; i < 16; i += 2) {
        EXPECT_EQ(hook.shown().at(i).caption, QStringLiteral("DB-Fehler"));
        EXPECT_EQ(hook.shown().at(i).text, QStringLiteral("Fehler beim Datenbank-Zugriff !"));
        EXPECT_EQ(hook.shown().at(i + 1).caption, QStringLiteral("DB-Error"));
        EXPECT_TRUE(hook.shown().at(i + 1).text.contains(QStringLiteral("QOR_HeizLastR")));
    }
}

TEST(SchemaErweiterung, TemplateComparisonAddsBothDifferencesWithTheirSigns) {
    struct Fall {
        int iVolumenMehr;  // columns the template's QOR_Volumen has more than the active one
        int iDatenWeniger; // columns the template's QOR_Daten has fewer
        bool bProjekte;    // active QOR_Daten and QOR_Volumen hold rows
        bool bMeldung;
        const char* warum;
    };
    // The warning needs a sum above 0, counted as active columns minus template columns over both
    // tables: 0 + 1 = 1 warns, -1 + 1 = 0 and -1 + 0 = -1 do not. Without rows in the active
    // tables both parts are 0, although a column is missing.
    const Fall faelle[] = {
        {0, 1, true, true, "template behind in QOR_Daten"},
        {1, 1, true, false, "one more and one fewer cancel out"},
        {0, 1, false, false, "a table without rows counts 0"},
        {1, 0, true, false, "a template ahead gives a negative sum"},
    };
    for (const Fall& f : faelle) {
        // Each case gets a new folder and window, so the changed template of one case cannot shift
        // the sum of the next.
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        if (f.iVolumenMehr > 0)
            addColumn(sLeer, QStringLiteral("QOR_Volumen"), QStringLiteral("Zusatz"),
                      QStringLiteral("CHAR(5)"));
        if (f.iDatenWeniger > 0) {
            TableDef def = *Katalog().find(QStringLiteral("QOR_Daten"));
            // The column taken away must be one that the upgrade does not add to the template;
            // otherwise the run below would restore it and the difference would be gone.
            def.columns.removeIf([](const ColumnDef& c) { return c.name == QLatin1String("PBeschr"); });
            dropTable(sLeer, QStringLiteral("QOR_Daten"));
            createTable(sLeer, def);
        }
        if (f.bProjekte) {
            Zeile(sAktiv, QStringLiteral("QOR_Daten"), altZeilen.value(QStringLiteral("QOR_Daten")));
            Zeile(sAktiv, QStringLiteral("QOR_Volumen"), altZeilen.value(QStringLiteral("QOR_Volumen")));
        }
        hook.clear();
        w->AktualisiereDatenbankSchema();
        EXPECT_EQ(Texte(hook), f.bMeldung ? QStringList{sNichtAktuell} : QStringList()) << f.warum;
        // The result is the column count of the third argument minus that of the second, for this
        // one table. In the second case it is therefore 1, although the sum over both tables is 0.
        EXPECT_EQ(TBib::PruefeTabelle(QStringLiteral("QOR_Daten.DB"), sLeer, sAktiv),
                  f.bProjekte ? f.iDatenWeniger : 0)
            << f.warum;
    }
}

TEST(SchemaErweiterung, ColumnCheckAgainstAFolderAndItsErrors) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // The template's own folder, given as a path instead of an alias: changes made through sLeer
    // are what the check finds there.
    const QString sOrdner = tmp.file(QStringLiteral("database_qor/DBLEER"));
    // The row is needed for the result of 1, because a table without rows on the data side counts
    // 0.
    Zeile(sLeer, QStringLiteral("QOR_Daten"), altZeilen.value(QStringLiteral("QOR_Daten")));
    addColumn(sLeer, QStringLiteral("QOR_Daten"), QStringLiteral("Zusatz"), QStringLiteral("CHAR(5)"));
    // A data folder with one column more than the active database.
    EXPECT_EQ(TBib::PruefeTabelle(QStringLiteral("QOR_Daten.DB"), sAktiv, sOrdner), 1);
    EXPECT_TRUE(hook.shown().isEmpty());

    // A table missing in the data folder, a folder without database: the two boxes, result 0,
    // and no database is created by the check.
    dropTable(sLeer, QStringLiteral("QOR_Volumen"));
    QDir().mkpath(tmp.file(QStringLiteral("leer")));
    const QString faelle[] = {sOrdner, tmp.file(QStringLiteral("leer"))};
    for (const QString& sDaten : faelle) {
        hook.clear();
        // A result of 0 can thus also mean that the check failed; only the boxes tell it from
        // equal tables.
        EXPECT_EQ(TBib::PruefeTabelle(QStringLiteral("QOR_Volumen.DB"), sAktiv, sDaten), 0);
        ASSERT_EQ(hook.shown().size(), 2);
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Check !"));
        EXPECT_EQ(hook.captions(), QStringList({QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    }
    // SQLite by default creates a missing file on opening, so a check that simply opened the
    // folder's database would leave an empty one behind.
    EXPECT_FALSE(QFileInfo::exists(databaseFile(tmp.file(QStringLiteral("leer")))));
}

TEST(SchemaErweiterung, WithoutTemplateFolderOnlyTheActiveDatabaseIsUpgraded) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    // Only the columns of even-numbered entries are missing, so the upgrade has to fill gaps
    // between columns that are already there.
    AlteTabellen(sAktiv, [](const TSpaltenErweiterung& e) { return e.iNr % 2 == 0; });
    Zeile(sAktiv, QStringLiteral("QOR_Daten"), altZeilen.value(QStringLiteral("QOR_Daten")));
    closeConnections();
    // The folder goes after closeConnections(), since an open database file can block its removal
    // on Windows.
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/DBLEER"))).removeRecursively());
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    for (const QString& t : Tabellen())
        EXPECT_EQ(Spalten(sAktiv, t), Erwartet(t, false)) << t.toStdString();
    // Only the installation check speaks (13 template tables); no template comparison.
    EXPECT_FALSE(Texte(hook).contains(sNichtAktuell));
    EXPECT_EQ(hook.shown().size(), 13);
    // The row put in before the start is still there, and still the only one.
    EXPECT_EQ(Zeilen(sAktiv, QStringLiteral("QOR_Daten")), 1);
}

TEST(SchemaErweiterung, OlderDatabasesGainTheIndexesOfTheCatalogue) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    // As an older release left them: no index at all.
    for (const QString& sAlias : {sAktiv, sLeer})
        for (const QString& t : {QStringLiteral("QOR_Volumen"), QStringLiteral("QOR_Kor_Mastdat")})
            for (const QString& n : indexNames(sAlias, t))
                Query(sAlias, QStringLiteral("DROP INDEX ") + quoteIdentifier(n)).execSql();
    closeConnections();
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // Indexes, unlike the columns of entries 1 to 42, have to come back in the template as well.
    // The check asks only whether each name is contained, so further indexes on the tables do no
    // harm.
    for (const QString& sAlias : {sAktiv, sLeer}) {
        EXPECT_TRUE(indexNames(sAlias, QStringLiteral("QOR_Volumen"))
                        .contains(QStringLiteral("qor_ix_QOR_Volumen_PjID_HKID_RaumID_ID")));
        EXPECT_TRUE(indexNames(sAlias, QStringLiteral("QOR_Kor_Mastdat"))
                        .contains(QStringLiteral("qor_ix_QOR_Kor_Mastdat_Nummer_RaumID")));
    }
    // Rebuilding the indexes shows no box, and as no column was taken away, the template warning
    // must stay out too.
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}
