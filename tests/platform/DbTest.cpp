/*
 * Exercises the database layer end to end on real database files in temporary folders: reading and
 * writing rows, transactions and error boxes, the schema functions, and the builder that turns CSV
 * files into databases. A test points an alias at its folder, creates or builds the tables, acts
 * through Query and Transaction, and then judges the result with fresh queries or row snapshots.
 * Failures are provoked by injectFailureAfter, which counts statements, so it has to be armed
 * directly before the step it should hit. Message boxes are caught by a MessageHook and compared
 * by text, caption and order. Injection, statement observer and writable check are set through
 * free functions and outlast the call that sets them, so the tests disarm what has not used itself
 * up.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

#include "platform/sys/Files.h"
#include "platform/sys/Messages.h"

#include "tests/support/DatabaseRows.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// A project-like table in its own alias on a temporary folder.
class DbLayerTest : public ::testing::Test {
protected:
    // The folder is made before the alias points to it, and the alias is declared before the table
    // is created through it. PjId alone carries the key flag, yet fill() stores three rows with
    // the same PjId, so the flag must not make that column unique by itself.
    void SetUp() override {
        QDir().mkpath(tmp.file(QStringLiteral("db")));
        declareAlias(QStringLiteral("qor_temp"), tmp.file(QStringLiteral("db")));
        TableDef t{QStringLiteral("projekt"), QStringLiteral("QOR_Volumen"), {}, {}};
        t.columns = {{QStringLiteral("PjId"), QStringLiteral("CHAR"), QStringLiteral("20"), true},
                     {QStringLiteral("RaumID"), QStringLiteral("CHAR"), QStringLiteral("20"), false},
                     {QStringLiteral("Bezeichnung"), QStringLiteral("CHAR"), QStringLiteral("50"), false},
                     {QStringLiteral("Flaeche"), QStringLiteral("FLOAT"), QString(), false},
                     {QStringLiteral("LfdNr"), QStringLiteral("INTEGER"), QString(), false}};
        createTable(QStringLiteral("qor_temp"), t);
    }
    // Appends three rows through an editable query: i = 2 gives RaumID R2, Flaeche "2,5" and LfdNr
    // 2. Tests pick rows by LfdNr or RaumID, so these values are relied on throughout the fixture.
    // Calling it again adds three more rows rather than replacing the old ones.
    void fill() {
        Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Volumen"));
        q.open();
        for (int i = 1; i <= 3; ++i) {
            q.append();
            q.setField(QStringLiteral("PjId"), QStringLiteral("P1"));
            // The field name is in lower case on purpose, while the column was declared as RaumID:
            // setField has to find it regardless of case. Bezeichnung is left unset so that a test
            // can check what an untouched text column stores.
            q.setField(QStringLiteral("raumid"), QStringLiteral("R%1").arg(i));
            q.setField(QStringLiteral("Flaeche"), QStringLiteral("%1,5").arg(i));
            q.setField(QStringLiteral("LfdNr"), i);
            q.post();
        }
    }
    TempProgramFolder tmp;
};

TEST_F(DbLayerTest, AppendPostAndReadBackWithDecimalCommas) {
    fill();
    // The table was created as QOR_Volumen; the lower case and the .db ending in the SQL must
    // still lead to it.
    Query q(QStringLiteral("qor_temp"),
            QStringLiteral("SELECT * FROM qor_volumen.db WHERE PjId = :PjId ORDER BY LfdNr"));
    // Here the parameter is bound with its colon; BoundValuesAreDataNeverSql binds without one.
    // Both spellings have to work.
    q.bind(QStringLiteral(":PjId"), QStringLiteral("P1"));
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.fieldText(QStringLiteral("RaumID")), QStringLiteral("R1"));
    EXPECT_EQ(q.fieldText(QStringLiteral("Flaeche")), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(q.fieldDouble(QStringLiteral("Flaeche")), 1.5);
    // Text never NULL: an unset text column reads and stores as empty text.
    EXPECT_EQ(q.fieldText(QStringLiteral("Bezeichnung")), QString());
    // The count asks the stored rows themselves, since fieldText could return empty text for a
    // NULL as well.
    Query n(QStringLiteral("qor_temp"),
            QStringLiteral("SELECT COUNT(*) AS n FROM QOR_Volumen WHERE Bezeichnung IS NULL"));
    n.open();
    EXPECT_EQ(n.fieldInt(QStringLiteral("n")), 0);
    // A SELECT * must not expose this column to callers that walk through the field names.
    EXPECT_FALSE(q.fieldNames().contains(QStringLiteral("qor_rowid")));
}

// The cursor moves from R1 to R2, R2 is changed, then first() goes back to R1 and that row is
// deleted. Two rows remain and the changed one now leads, so an edit or delete that hit the wrong
// row would show in the count or in the first text.
TEST_F(DbLayerTest, EditAndDeleteTheCurrentRow) {
    fill();
    Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Volumen ORDER BY LfdNr"));
    q.open();
    q.next();
    q.edit();
    // The value holds an umlaut, a semicolon and double quotes, characters that would suffer if
    // the text were pasted into SQL or converted through a narrow encoding.
    q.setField(QStringLiteral("Bezeichnung"), QStringLiteral("Küche; \"Süd\""));
    q.post();
    q.first();
    q.deleteRow();
    Query r(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Volumen ORDER BY LfdNr"));
    r.open();
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r.fieldText(QStringLiteral("Bezeichnung")), QStringLiteral("Küche; \"Süd\""));
}

TEST_F(DbLayerTest, BoundValuesAreDataNeverSql) {
    fill();
    Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Volumen WHERE RaumID = :r"));
    // Pasted into the statement, this text would make the condition true for the three rows; as a
    // bound value it is compared as a whole with RaumID and matches none.
    q.bind(QStringLiteral("r"), QStringLiteral("x' OR '1'='1"));
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
}

TEST_F(DbLayerTest, ABadNumberIsRefusedWithAClearText) {
    Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Volumen"));
    q.open();
    q.append();
    try {
        // The refusal has to come from setField already, before any post, and its message must
        // quote the text that was entered. If nothing is thrown, FAIL() ends the test.
        q.setField(QStringLiteral("Flaeche"), QStringLiteral("zwölf"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("zwölf")));
    }
}

TEST_F(DbLayerTest, TransactionRollsBackUnlessCommittedAndNests) {
    fill();
    // Opens a new query at each call, so it sees the state of the connection at that moment,
    // including deletions not yet committed.
    auto count = [] {
        Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT COUNT(*) AS n FROM QOR_Volumen"));
        q.open();
        return q.fieldInt(QStringLiteral("n"));
    };
    {
        // Never committed: the count is 0 inside the block, and leaving it runs the destructor,
        // which brings the three rows back.
        Transaction t(QStringLiteral("qor_temp"));
        Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Volumen")).execSql();
        EXPECT_EQ(count(), 0);
    }
    EXPECT_EQ(count(), 3);
    {
        Transaction outer(QStringLiteral("qor_temp"));
        {
            Transaction inner(QStringLiteral("qor_temp"));
            Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Volumen WHERE LfdNr = 1"))
                .execSql();
            // The inner commit only hands its work to the outer transaction; the deletion lasts
            // because outer commits too. One row of three is gone, hence the 2 below.
            inner.commit();
        }
        EXPECT_FALSE(outer.innerFailed());
        outer.commit();
    }
    EXPECT_EQ(count(), 2);
}

// An action that must be all or nothing learns that a routine inside it failed (its transaction
// could not begin, or a statement in it failed), though the routine showed its boxes and returned.
TEST_F(DbLayerTest, TheOuterTransactionKnowsOfAnInnerFailure) {
    fill();
    // With 0 the first statement of the inner transaction fails, so it cannot begin; with 1 that
    // statement passes and the DELETE fails. Both must look the same to the outer transaction.
    for (const int iNach : {0, 1}) {
        SCOPED_TRACE(iNach);
        platform::MessageHook hook;
        Transaction outer(QStringLiteral("qor_temp"));
        {
            // An inner transaction that succeeds must leave no mark, otherwise the check after the
            // injected failure would prove nothing.
            Transaction other(QStringLiteral("qor_temp"));
            other.commit();
        }
        EXPECT_FALSE(outer.innerFailed());
        // Armed after outer has begun, so that the count starts with the statements of
        // runInTransaction and not with those of outer.
        injectFailureAfter(iNach);
        EXPECT_FALSE(runInTransaction(QStringLiteral("qor_temp"), {QStringLiteral("Fehler")}, [] {
            Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Volumen")).execSql();
        }));
        EXPECT_TRUE(outer.innerFailed());
        EXPECT_TRUE(hook.shown().isEmpty()) << "the boxes wait while the outer transaction holds its lock";
        // Ending the outermost transaction releases the waiting boxes: the routine's own text and
        // the database error, two in number.
        outer.rollback();
        EXPECT_EQ(hook.shown().size(), 2);
        // The earlier object still exists here but has ended, so next begins as an outermost
        // transaction and must not inherit the failure noted before.
        Transaction next(QStringLiteral("qor_temp"));
        EXPECT_FALSE(next.innerFailed()) << "a failure before it began is none of its own";
    }
}

// An action of several routines, each with its own transaction and boxes, is stored whole or not at
// all: a failure in any of them, its own end, a DbError of its own or a failed commit rolls back
// what the routines before had written, with one pair of boxes.
TEST_F(DbLayerTest, OneActionOfSeveralRoutinesIsStoredWholeOrNotAtAll) {
    fill();
    const QString a = QStringLiteral("qor_temp");
    // One routine with its own transaction and boxes. It returns false once its error has been
    // reported, and the action has to pass that result on.
    const auto loesche = [&](int iLfdNr) {
        return runInTransaction(a, {QStringLiteral("Fehler beim Löschen")}, [&] {
            Query q(a, QStringLiteral("DELETE FROM QOR_Volumen WHERE LfdNr = :n"));
            q.bind(QStringLiteral(":n"), iLfdNr);
            q.execSql();
        });
    };
    struct Fall {
        const char* sWas;
        // The undisturbed action runs eight statements: begin, then savepoint, DELETE and release
        // for each of the two routines, then commit. Letting 5 pass makes the second DELETE fail,
        // 7 makes the final commit fail, and 0 the begin.
        int iFehlerNach;       // statements before the injected failure (-1: none)
        bool bEndeFrueh;       // the routine ends the action after its first step
        bool bEigenerFehler;   // the routine throws DbError itself after both steps
        bool bGespeichert;
        QStringList boxen;
    };
    // A failure inside a routine is reported with that routine's text and the action adds no boxes
    // of its own. Only when its own begin or commit fails, or its body throws, does the action's
    // text appear.
    const QStringList zweite{QStringLiteral("Fehler beim Löschen"), QStringLiteral("Simulierter Datenbankfehler")};
    const QStringList eigene{QStringLiteral("Fehler der Aktion"), QStringLiteral("Simulierter Datenbankfehler")};
    const std::vector<Fall> faelle{
        {"undisturbed", -1, false, false, true, {}},
        {"the second routine fails", 5, false, false, false, zweite},
        {"the routine ends it", -1, true, false, false, {}},
        {"a DbError of its own", -1, false, true, false, {QStringLiteral("Fehler der Aktion"), QStringLiteral("eigener")}},
        {"the begin fails", 0, false, false, false, eigene},
        {"the commit fails", 7, false, false, false, eigene},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        // The snapshot is taken before the failure is armed, since its reads would otherwise use
        // up the count.
        const QStringList vorher = databaseRows(a);
        platform::MessageHook hook;
        injectFailureAfter(f.iFehlerNach);
        const bool ok = runAsOneAction(a, {QStringLiteral("Fehler der Aktion")}, [&] {
            // The first deletion is carried out even when the action is to end early, because the
            // order of the two conditions calls loesche first. That gives the rollback something
            // to undo.
            if (!loesche(1) || f.bEndeFrueh)
                return false;
            if (!loesche(2))
                return false;
            if (f.bEigenerFehler)
                throw DbError(QStringLiteral("eigener"));
            return true;
        });
        // Disarms a failure that was not reached, so that the reads and the save below run
        // undisturbed.
        injectFailureAfter(-1);
        EXPECT_EQ(ok, f.bGespeichert);
        QStringList texte;
        for (const auto& m : hook.shown())
            texte << m.text;
        EXPECT_EQ(texte, f.boxen);
        if (f.bGespeichert)
            EXPECT_EQ(databaseRows(a).size(), vorher.size() - 2);
        else
            EXPECT_EQ(databaseRows(a), vorher);
        // Later saves of the connection are stored.
        EXPECT_TRUE(runInTransaction(a, {QStringLiteral("x")}, [] {}));
        // Only a stored action removes rows 1 and 2, so they are put back for the cases that
        // follow. Row 3 then exists twice, which does no harm because the comparisons use the
        // snapshot taken at the start of each round.
        if (f.bGespeichert)
            fill();
    }
}

// One rule for "a routine on the way failed", whatever failed: a read that reported its error
// (no transaction of its own), a transaction rolled back, one that could not begin.
TEST_F(DbLayerTest, OneRuleTellsAnActionThatARoutineOnItsWayFailed) {
    fill();
    platform::MessageHook hook;
    // A read that reports its error but opens no transaction, so outer can learn of its failure
    // only through the shared failure note and not through a rollback.
    const auto lesen = [] {
        return runShowingErrors({QStringLiteral("Fehler beim Lesen")}, [] {
            Query(QStringLiteral("qor_temp"), QStringLiteral("SELECT 1")).open();
        });
    };
    {
        const platform::FailureMark mark;
        Transaction outer(QStringLiteral("qor_temp"));
        EXPECT_TRUE(lesen());
        EXPECT_FALSE(outer.innerFailed());
        // The begin of outer and the first read are already through, so the next statement, the
        // SELECT of the second read, is the one to fail.
        injectFailureAfter(0);
        EXPECT_FALSE(lesen());
        EXPECT_TRUE(outer.innerFailed()) << "a failed read inside";
        EXPECT_TRUE(mark.failed());
    }
    {
        Transaction outer(QStringLiteral("qor_temp"));
        {
            // Left without a commit, so its destructor rolls back without any database error
            // having occurred.
            Transaction inner(QStringLiteral("qor_temp"));
        }
        EXPECT_TRUE(outer.innerFailed()) << "an inner transaction rolled back";
    }
    {
        Transaction outer(QStringLiteral("qor_temp"));
        injectFailureAfter(0);
        EXPECT_THROW({ Transaction inner(QStringLiteral("qor_temp")); }, DbError);
        EXPECT_TRUE(outer.innerFailed()) << "an inner transaction that could not begin";
    }
    {
        // No transaction takes part here: the mark must notice a failure that a routine reports by
        // itself.
        const platform::FailureMark mark;
        platform::noteFailure();
        EXPECT_TRUE(mark.failed()) << "a routine's own failure, said in its own box";
    }
}

// The boxes of routines inside an action come once its outermost transaction has ended, in
// their order; a box of another kind shows those waiting first. Whether a transaction is open
// is what a refresh asks before it starts.
TEST_F(DbLayerTest, ErrorBoxesInsideATransactionComeAfterTheOutermostHasEnded) {
    fill();
    platform::MessageHook hook;
    // Filled by the hook at the moment a box is shown; asking after the block would only tell the
    // final state.
    QList<bool> offen; // a transaction open while each box was shown
    hook.whileShown([&](const platform::ShownMessage&) { offen << transactionOpen(QStringLiteral("qor_temp")); });
    // Fails at the first statement of its transaction, so the DELETE never runs. Each call yields
    // two boxes, the given text and then the database error under the caption "SQL Error".
    const auto scheitert = [](const char* sText) {
        injectFailureAfter(0);
        EXPECT_FALSE(runInTransaction(QStringLiteral("qor_temp"), {QString::fromUtf8(sText)}, [] {
            Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Volumen")).execSql();
        }));
    };
    EXPECT_FALSE(transactionOpen(QStringLiteral("qor_temp")));
    {
        Transaction outer(QStringLiteral("qor_temp"));
        EXPECT_TRUE(transactionOpen(QStringLiteral("qor_temp")));
        scheitert("erste");
        {
            Transaction inner(QStringLiteral("qor_temp"));
            scheitert("zweite");
            inner.commit();
        }
        // At this point four boxes are waiting. The outer transaction is not committed, so its
        // rollback at the end of the block is what releases them.
        EXPECT_TRUE(hook.shown().isEmpty()) << "an inner commit ends no wait";
    }
    EXPECT_FALSE(transactionOpen(QStringLiteral("qor_temp")));
    QStringList texte;
    for (const platform::ShownMessage& m : hook.shown())
        texte << m.text;
    ASSERT_EQ(texte.size(), 4);
    EXPECT_EQ(texte[0], QStringLiteral("erste"));
    EXPECT_EQ(texte[2], QStringLiteral("zweite"));
    EXPECT_EQ(hook.captions()[1], QStringLiteral("SQL Error"));
    // Four boxes, and none of them was shown while the transaction was open.
    EXPECT_EQ(offen, QList<bool>(4, false));

    // Committed as well; a box of another kind first shows what waits, in its order.
    hook.clear();
    offen.clear();
    {
        Transaction outer(QStringLiteral("qor_temp"));
        scheitert("dritte");
        // A question cannot wait because the code needs its answer, so it first brings out the
        // pair of "dritte" and then itself, all with the transaction still open. The pair of
        // "vierte" comes after the commit, which gives three times true and two times false.
        platform::showMessage(QStringLiteral("Weiter?"), QStringLiteral("Frage"), platform::Buttons::YesNo);
        scheitert("vierte");
        outer.commit();
    }
    QStringList reihe;
    for (const platform::ShownMessage& m : hook.shown())
        reihe << m.text;
    ASSERT_EQ(reihe.size(), 5);
    EXPECT_EQ(reihe[0], QStringLiteral("dritte"));
    EXPECT_EQ(reihe[2], QStringLiteral("Weiter?"));
    EXPECT_EQ(reihe[3], QStringLiteral("vierte"));
    EXPECT_EQ(offen, (QList<bool>{true, true, true, false, false})) << "only the last pair waited for the end";
}

TEST_F(DbLayerTest, InjectedFailureThrowsOnce) {
    // The first SELECT passes, the second throws, and the third passes again because the injection
    // is used up by firing once.
    injectFailureAfter(1);
    Query(QStringLiteral("qor_temp"), QStringLiteral("SELECT 1")).open();
    EXPECT_THROW(Query(QStringLiteral("qor_temp"), QStringLiteral("SELECT 1")).open(), DbError);
    EXPECT_NO_THROW(Query(QStringLiteral("qor_temp"), QStringLiteral("SELECT 1")).open());
}

TEST_F(DbLayerTest, AWriteFailingOnAFullDiskEndsItsTransactionAndLaterSavesAreStored) {
    fill();
    const QString a = QStringLiteral("qor_temp");
    platform::MessageHook hook;
    // A save of several rows whose every statement from the n-th on fails, as on a full disk:
    // the savepoint, the statements, the commit.
    const auto speichern = [&] {
        return runInTransaction(a, {QStringLiteral("Fehler beim Speichern !")}, [&] {
            Query(a, QStringLiteral("UPDATE QOR_Volumen SET Bezeichnung = 'neu'")).execSql();
            Query q(a, QStringLiteral("SELECT * FROM QOR_Volumen WHERE RaumID = 'R1'"));
            q.open();
            q.edit();
            q.setField(QStringLiteral("Flaeche"), QStringLiteral("9,5"));
            q.post();
            Query(a, QStringLiteral("DELETE FROM QOR_Volumen WHERE LfdNr = 3")).execSql();
        });
    };
    int n = 0;
    // Each round lets one more statement through before everything fails, so the failure moves
    // step by step over the whole save. The loop ends at the first n that lies behind the last
    // statement, when the save succeeds.
    for (;; ++n) {
        SCOPED_TRACE(n);
        // Taken anew in each round, because the later save at the end of the round changes row R2.
        const QStringList vorher = databaseRows(a);
        hook.clear();
        // The second argument keeps the failure going for the statements that follow, so cleaning
        // up after the error has to cope with failing statements too.
        injectFailureAfter(n, true);
        const bool ok = speichern();
        // Necessary before any further access: this kind of injection does not end by itself, and
        // the snapshot below would fail as well.
        injectFailureAfter(-1);
        if (ok)
            break;
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        // value(0) gives an empty entry when no box was shown, so a missing box is a failed check
        // and not an access outside the list.
        EXPECT_EQ(hook.shown().value(0).text, QStringLiteral("Fehler beim Speichern !"));
        EXPECT_EQ(databaseRows(a), vorher);
        // A later save, once there is space again, is stored: no transaction of the failed one is
        // left open to swallow it (closing the connection would throw it away).
        Query q(a, QStringLiteral("SELECT * FROM QOR_Volumen WHERE RaumID = 'R2'"));
        q.open();
        q.edit();
        // The number differs from round to round (100, 101, ...), so the value read back cannot be
        // left over from an earlier round.
        q.setField(QStringLiteral("LfdNr"), 100 + n);
        q.post();
        // Forces the following read onto a new connection, which sees only what was really
        // committed to the file.
        closeConnections();
        Query r(a, QStringLiteral("SELECT LfdNr FROM QOR_Volumen WHERE RaumID = 'R2'"));
        r.open();
        ASSERT_EQ(r.fieldInt(QStringLiteral("LfdNr")), 100 + n);
    }
    EXPECT_GE(n, 5); // the savepoint, the statements and the commit each failed once
    // The hook was cleared at the start of the last round, so this says that the successful save
    // showed nothing.
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(DbLayerTest, ANestedTransactionAfterTheEngineRolledBackTheOuterOneWritesNothing) {
    fill();
    const QString a = QStringLiteral("qor_temp");
    const QStringList vorher = databaseRows(a);
    {
        Transaction outer(a);
        Query(a, QStringLiteral("DELETE FROM QOR_Volumen WHERE LfdNr = 1")).execSql();
        // What the engine does itself on some errors (a full disk among them): the whole
        // transaction is gone while ours still runs.
        Query(a, QStringLiteral("ROLLBACK")).execSql();
        // In SQLite a savepoint outside a transaction starts one of its own. An inner transaction
        // that began quietly here could store its part of an action whose earlier part is already
        // lost, so it must throw.
        EXPECT_THROW(Transaction inner(a), DbError);
        // The commit must fail too: reporting success would hide that the DELETE before the
        // ROLLBACK is gone.
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(databaseRows(a), vorher);
    // The broken state must end with outer; the next transaction deletes the same row and is
    // stored.
    Transaction danach(a);
    Query(a, QStringLiteral("DELETE FROM QOR_Volumen WHERE LfdNr = 1")).execSql();
    danach.commit();
    EXPECT_EQ(databaseRows(a).size(), vorher.size() - 1);
}

// Whether a database can store at all is told without writing: a folder that may not be written
// and a connection that only reads are refused in the engine's words, a writable one is not.
TEST_F(DbLayerTest, ADatabaseThatCannotStoreIsToldWithoutAWrite) {
    const QString sAlias = QStringLiteral("qor_temp");
    struct Fall {
        const char* sWas;
        bool bOrdnerSchreibbar;
        bool bNurLesen; // the connection held to reading (query_only)
        bool bVerweigert;
    };
    for (const Fall& f : {Fall{"writable", true, false, false}, Fall{"folder read-only", false, false, true},
                          Fall{"connection reads only", true, true, true}}) {
        SCOPED_TRACE(f.sWas);
        // Replaces the answer about the folder, so the test needs no real change of permissions
        // and does not depend on the user it runs under.
        platform::setWritableCheck([&f](const QString&) { return f.bOrdnerSchreibbar; });
        Query(sAlias, QStringLiteral("PRAGMA query_only = %1").arg(f.bNurLesen ? 1 : 0)).execSql();
        int iGeschrieben = 0;
        observeStatements([&iGeschrieben](const QString& sql) {
            iGeschrieben += sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ? 0 : 1;
        });
        try {
            requireWritable(sAlias);
            // Reached only when nothing was thrown, so it fails for the two cases that expect a
            // refusal; the check in the handler covers the opposite mistake.
            EXPECT_FALSE(f.bVerweigert);
        } catch (const DbError& e) {
            EXPECT_TRUE(f.bVerweigert);
            EXPECT_TRUE(platform::isReadOnlyRefusal(e.message())) << qPrintable(e.message());
        }
        observeStatements({});
        EXPECT_EQ(iGeschrieben, 0);
        // The setting belongs to the connection and the writable check is global, so both are put
        // back before the next round and later tests.
        Query(sAlias, QStringLiteral("PRAGMA query_only = 0")).execSql();
        platform::setWritableCheck({});
    }
}

TEST_F(DbLayerTest, TablesAndColumnsWithoutRegardToCase) {
    EXPECT_TRUE(tableExists(QStringLiteral("QOR_TEMP"), QStringLiteral("qor_volumen.DB")));
    EXPECT_FALSE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")));
    EXPECT_TRUE(
        columnExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"), QStringLiteral("FLAECHE")));
    addColumn(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen.DB"), QStringLiteral("VorlAuto"),
              QStringLiteral("CHAR(1)"));
    EXPECT_TRUE(
        columnExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"), QStringLiteral("vorlauto")));
    QDir().mkpath(tmp.file(QStringLiteral("leer")));
    declareAlias(QStringLiteral("qor_leer"), tmp.file(QStringLiteral("leer")));
    // The copy must follow the table as it is now: five columns from SetUp plus the added VorlAuto
    // make the six expected below.
    createTableLike(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"), QStringLiteral("qor_leer"));
    EXPECT_EQ(columnNames(QStringLiteral("qor_leer"), QStringLiteral("QOR_Volumen")).size(), 6);
    // An alias that was never declared is an error, not an empty path that a caller might go on to
    // use.
    EXPECT_THROW(aliasFolder(QStringLiteral("gibtsnicht")), DbError);
}

// A small data folder: a catalogue with one main table and its CSV.
void schreibeDaten(const TempProgramFolder& tmp, const QByteArray& csv) {
    tmp.writeFile(QStringLiteral("data/schema/tables.csv"),
                  "Datenbank;Tabelle;Spalte;Typ;Groesse;Schluessel\n"
                  "# a comment\n"
                  "main;PLZREF;PLZNEU;CHAR;5;x\n"
                  "main;PLZREF;BEZEICH;CHAR;60;\n"
                  "main;PLZREF;Wert;FLOAT;;\n"
                  "projekt;QOR_Daten;PjId;CHAR;20;x\n"
                  "wdm;WDM_UMax;KZ;CHAR;5;\n");
    tmp.writeFile(QStringLiteral("data/PLZREF.csv"), csv);
}

TEST(DatabaseBuilder, BuildsEveryFolderAndLoadsCsvByColumnName) {
    TempProgramFolder tmp;
    // The data starts with a UTF-8 byte order mark, lists the columns in another order than the
    // catalogue, and holds a quoted semicolon, doubled quotes and an empty number. Loading by
    // position or splitting at every semicolon would fail the checks below.
    schreibeDaten(
        tmp,
        "\xEF\xBB\xBFWert;BEZEICH;PLZNEU\n1,5;\"Würzburg; Stadt\";97070\n;\"Sagte \"\"Hallo\"\"\";01067\n");
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
    for (const char* f : {"database_qor/main", "database_qor/temp", "database_qor/projdat",
                          "database_qor/DBLEER", "database_wdm"})
        EXPECT_TRUE(QFile::exists(tmp.file(QString::fromLatin1(f) + QStringLiteral("/qor.sqlite")))) << f;
    tmp.declareAliases();
    // The tables go where their catalogue entry sends them: the projekt table is found in
    // qor_leer, while the main table must not appear in qor_temp.
    EXPECT_TRUE(tableExists(QStringLiteral("qor_leer"), QStringLiteral("QOR_Daten")));
    EXPECT_FALSE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("PLZREF")));
    Query q(QStringLiteral("qor_main"), QStringLiteral("SELECT * FROM PLZREF ORDER BY PLZNEU"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    // Sorted by PLZNEU, the second CSV line comes first. Its leading zero survives because the
    // column is CHAR.
    EXPECT_EQ(q.fieldText(QStringLiteral("PLZNEU")), QStringLiteral("01067"));
    EXPECT_EQ(q.fieldText(QStringLiteral("BEZEICH")), QStringLiteral("Sagte \"Hallo\""));
    EXPECT_EQ(q.fieldText(QStringLiteral("Wert")), QString());
    q.next();
    EXPECT_EQ(q.fieldText(QStringLiteral("BEZEICH")), QStringLiteral("Würzburg; Stadt"));
    EXPECT_DOUBLE_EQ(q.fieldDouble(QStringLiteral("Wert")), 1.5);
}

TEST(DatabaseBuilder, ABadFileNamesItselfAndLeavesNoPartialDatabase) {
    struct Fall {
        QByteArray csv;
        QString expected;
    };
    const Fall faelle[] = {
        {"PLZNEU;Ort\n97070;Würzburg\n", QStringLiteral("'Ort'")},
        {"PLZNEU;Wert\n97070;viel\n", QStringLiteral("Zeile 2")},
        {"PLZNEU;Wert\n97070\n", QStringLiteral("Zeile 2")},
    };
    for (const Fall& f : faelle) {
        TempProgramFolder tmp;
        schreibeDaten(tmp, f.csv);
        try {
            buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
            ADD_FAILURE() << f.csv.constData();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("PLZREF.csv"))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(f.expected)) << qPrintable(e.message());
        }
        EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("database_qor/main/qor.sqlite"))));
        const QStringList left =
            QDir(tmp.file(QStringLiteral("database_qor"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // The folder main may remain, but no working folder beside it, and no further database
        // folder has been started after the error.
        EXPECT_EQ(left, QStringList{QStringLiteral("main")});
    }
}

TEST(DatabaseBuilder, KeepsExistingDatabasesUnlessRenewed) {
    TempProgramFolder tmp;
    schreibeDaten(tmp, "PLZNEU;BEZEICH\n97070;Würzburg\n");
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
    tmp.declareAliases();
    // Emptying the table marks this database: 0 rows later means it was kept, 1 row means it was
    // built again from the CSV.
    Query(QStringLiteral("qor_main"), QStringLiteral("DELETE FROM PLZREF")).execSql();
    closeConnections();
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
    Query q(QStringLiteral("qor_main"), QStringLiteral("SELECT * FROM PLZREF"));
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    BuildOptions renew;
    renew.onlyMissing = false;
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path(), renew);
    // The same query object is opened a second time and must read the renewed file, not the one it
    // read before.
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

} // namespace

TEST(DatabaseBuilder, ADatabaseLeftWithAJournalIsNotReplaced) {
    TempProgramFolder tmp;
    schreibeDaten(tmp, "PLZNEU;BEZEICH\n97070;Würzburg\n");
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
    // Closed first, so that the refusal below can come only from the journal file written next and
    // not from a connection still open.
    closeConnections();
    // A journal beside an SQLite file is the sign of a transaction that was not finished and may
    // be needed to restore the database. Replacing the database would separate the two.
    tmp.writeFile(QStringLiteral("database_qor/main/qor.sqlite-journal"), "offen");
    BuildOptions renew;
    renew.onlyMissing = false;
    try {
        buildDatabases(tmp.file(QStringLiteral("data")), tmp.path(), renew);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nicht sauber geschlossen")))
            << qPrintable(e.message());
    }
    // Refusing must change nothing: the journal keeps its bytes, and no half-built folder stays
    // behind.
    EXPECT_EQ(tmp.readFile(QStringLiteral("database_qor/main/qor.sqlite-journal")), QByteArray("offen"));
    EXPECT_TRUE(QDir(tmp.file(QStringLiteral("database_qor")))
                    .entryList({QStringLiteral("*.build-*")}, QDir::Dirs)
                    .isEmpty());
}

// An alias on a folder whose database holds an empty QOR_Daten.
class DatabaseFile : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(tmp.file(QStringLiteral("db")));
        declareAlias(QStringLiteral("qor_temp"), tmp.file(QStringLiteral("db")));
        createTable(
            QStringLiteral("qor_temp"),
            TableDef{.database = QStringLiteral("projekt"),
                     .name = QStringLiteral("QOR_Daten"),
                     .columns = {{QStringLiteral("ID"), QStringLiteral("CHAR"), QStringLiteral("20"), true}},
                     .indexes = {}});
    }
    TempProgramFolder tmp;
};

TEST_F(DatabaseFile, ASingleFileHoldsOneTableAndIsNamedByItsPath) {
    const QString datei = tmp.file(QStringLiteral("export/QOR_Daten.DB"));
    // A bare file name without a folder does not count as a path to a single file, even with the
    // .DB ending.
    EXPECT_FALSE(isDatabaseFilePath(QStringLiteral("QOR_Daten.DB")));
    // The folder export does not exist yet, and it must not be created silently. After mkpath the
    // same call succeeds.
    EXPECT_THROW(createTableLike(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten"), datei), DbError);
    QDir().mkpath(tmp.file(QStringLiteral("export")));
    createTableLike(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten"), datei);
    Query q(datei, QStringLiteral("SELECT * FROM QOR_Daten"));
    q.open();
    q.append();
    q.setField(QStringLiteral("ID"), QStringLiteral("73717845296789"));
    q.post();
    // Ends the work on the file before it is examined from outside; the tableExists call after it
    // has to find the table again by path.
    closeFile(datei);
    EXPECT_TRUE(QFileInfo(datei).isFile());
    EXPECT_TRUE(tableExists(datei, QStringLiteral("qor_daten.db")));
    EXPECT_FALSE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("Gibtsnicht")));
}

TEST_F(DatabaseFile, AFoldersOwnFileSharesTheFoldersConnection) {
    const QString datei = tmp.file(QStringLiteral("db/qor.sqlite"));
    // Inside a transaction that has written through the alias, a write through the file path must
    // neither wait for nor fail against it (a second connection would find the file locked).
    Transaction tr(QStringLiteral("qor_temp"));
    Query(QStringLiteral("qor_temp"), QStringLiteral("INSERT INTO QOR_Daten (ID) VALUES ('1')")).execSql();
    // Runs while tr holds its uncommitted insert. The result 1 is the number of rows written.
    EXPECT_EQ(Query(datei, QStringLiteral("INSERT INTO QOR_Daten (ID) VALUES ('2')")).execSql(), 1);
    tr.commit();
    Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Daten"));
    q.open();
    // Both rows are there after the one commit, so the insert through the path took part in the
    // alias's transaction.
    EXPECT_EQ(q.recordCount(), 2);
}

TEST(QueryForms, AliasesJoinsAndUnionsAreReadOnlyButWork) {
    TempProgramFolder tmp;
    QDir().mkpath(tmp.file(QStringLiteral("db")));
    declareAlias(QStringLiteral("qor_temp"), tmp.file(QStringLiteral("db")));
    // Gives A the columns ID and AWert, and B the columns ID and BWert, so a join has one name in
    // common and one of its own from each side.
    for (const char* t : {"A", "B"})
        createTable(
            QStringLiteral("qor_temp"),
            TableDef{.database = QStringLiteral("projekt"),
                     .name = QString::fromLatin1(t),
                     .columns = {{QStringLiteral("ID"), QStringLiteral("CHAR"), QStringLiteral("20"), false},
                                 {QString::fromLatin1(t) + QStringLiteral("Wert"), QStringLiteral("CHAR"),
                                  QStringLiteral("20"), false}},
                     .indexes = {}});
    // Without a column list the values must match the table's columns in number and order, ID
    // first.
    Query(QStringLiteral("qor_temp"), QStringLiteral("INSERT INTO A VALUES ('1', 'a')")).execSql();
    Query(QStringLiteral("qor_temp"), QStringLiteral("INSERT INTO B VALUES ('1', 'b')")).execSql();
    struct Fall {
        const char* sql;
        bool bEditierbar;
        int iFelder;
    };
    // Only a plain SELECT on one table can be edited, with or without WHERE and ORDER BY; a table
    // alias alone already makes it read-only. The join yields 4 fields because both ID columns are
    // kept, the union 2 because its halves share their columns.
    const Fall faelle[] = {
        {"SELECT * FROM A", true, 2},
        {"select * from a where ID = '1' order by ID", true, 2},
        {"SELECT * FROM A x WHERE x.ID = '1'", false, 2},
        {"SELECT * FROM A JOIN B ON A.ID = B.ID", false, 4},
        {"SELECT * FROM A UNION SELECT * FROM B", false, 2},
    };
    for (const Fall& f : faelle) {
        Query q(QStringLiteral("qor_temp"), QString::fromLatin1(f.sql));
        q.open();
        EXPECT_EQ(q.isEditable(), f.bEditierbar) << f.sql;
        EXPECT_EQ(q.fieldNames().size(), f.iFelder) << f.sql;
        EXPECT_GE(q.recordCount(), 1) << f.sql;
    }
}
