// Switching the project database, the service tool, the update search and the other entries of
// the menu "Hilfe".
#include "tests/app/AppTestHilfe.h"

#include "app/TFrmHinweisST.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Version.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

#include "tests/support/TempProgramFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// Records what the program opens or starts instead of the desktop.
struct Schale {
    // Grows in step with argumente, one entry per call of the hook, so the same index in both
    // lists belongs to the same start.
    QStringList geoeffnet;
    QList<QStringList> argumente;
    // The hook returns this to the program as the outcome of opening. It is read at each call, so
    // changing it after construction affects later calls.
    bool bErfolg = true;
    Schale() {
        // The lambda keeps a pointer to this object, so the object has to outlive every call the
        // program makes through the hook. Tests therefore create it before the main window.
        platform::setShellHook([this](const QString& was, const QStringList& args) {
            geoeffnet << was;
            argumente << args;
            return bErfolg;
        });
    }
    // An empty hook replaces the lambda before the lists it writes to are gone.
    ~Schale() { platform::setShellHook({}); }
};

// Limits a rename rule to one block. The hook gets the source and the target path and refuses the
// rename by returning false. The destructor installs an empty hook rather than an earlier one, so
// two of these must not be nested.
struct UmbenennHaken {
    explicit UmbenennHaken(platform::RenameHook h) { platform::setRenameHook(std::move(h)); }
    ~UmbenennHaken() { platform::setRenameHook({}); }
};

// A project row tells which database a folder holds.
void Markiere(const QString& sOrdner, const QString& sName) {
    Query q(sOrdner, QStringLiteral("SELECT * FROM QOR_Daten"));
    q.open();
    q.append();
    q.setField(QStringLiteral("ID"), QStringLiteral("73000000000001"));
    q.setField(QStringLiteral("Projektname"), sName);
    q.post();
    // Callers copy or rename the database next, so the connection is let go here, after the row
    // has been posted.
    closeConnections();
}

// Gives the project name of the first row, which is the mark set by Markiere. The file is tested
// before a query is built, so a folder without a database yields a text of its own instead of a
// query on a missing file.
QString Marke(const QString& sOrdner) {
    if (!QFileInfo(databaseFile(sOrdner)).isFile())
        return QStringLiteral("<kein Ordner>");
    QString s;
    {
        // The inner block ends the query before the connections are closed; the text has been
        // taken into s by then.
        Query q(sOrdner, QStringLiteral("SELECT Projektname FROM QOR_Daten"));
        q.open();
        s = q.fieldText(QStringLiteral("Projektname"));
    }
    closeConnections();
    return s;
}

// The active database "A" in temp and the parked one "P" in the parking folder given.
void ZweiDatenbanken(const TempProgramFolder& tmp, const QString& sPark) {
    // The order matters: the row is written first, then the file is copied, then the copy is
    // renamed to "P". Both databases thus hold one row with the same ID and differ only in
    // Projektname.
    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    Markiere(sTemp, QStringLiteral("A"));
    const QString sZiel = tmp.file(QStringLiteral("database_qor/") + sPark);
    // A failed ASSERT leaves only this helper, not the test that called it; the test runs on and
    // fails again at its own checks.
    ASSERT_TRUE(QDir().mkpath(sZiel));
    ASSERT_TRUE(QFile::copy(databaseFile(sTemp), databaseFile(sZiel)));
    // No WHERE is needed, since the copy holds just the one row that Markiere added.
    Query q(sZiel, QStringLiteral("UPDATE QOR_Daten SET Projektname = :n"));
    q.bind(QStringLiteral(":n"), QStringLiteral("P"));
    q.execSql();
    closeConnections();
}

// Marks of the folders temp, TEMP1 and TEMP2 in that order.
QStringList Lage(const TempProgramFolder& tmp) {
    QStringList l;
    for (const char* s : {"DATABASE_QOR/TEMP", "DATABASE_QOR/TEMP1", "DATABASE_QOR/TEMP2"}) {
        // Case is ignored because the spelling varies: the fixture has "temp", one case parks in
        // "temp1", and the switch itself creates "TEMP1". A missing folder gives "-", while a
        // folder without a database file gives the text from Marke.
        const QString p = platform::findPathCaseInsensitive(tmp.path(), QLatin1String(s));
        l << (p.isEmpty() ? QStringLiteral("-") : Marke(p));
    }
    return l;
}

QString Erfolg(const char* sAktiv) {
    return QStringLiteral("Datenbank wurde erfolgreich gewechselt.\n\nNun aktiv: ") + QLatin1String(sAktiv) +
           QStringLiteral(".\n\nBitte die Anwendung neu starten.\n\n");
}

// Shared by several tests. When the undo fails as well, the program appends further text to it, so
// that test compares only the beginning.
const QString sFehlerWechsel = QStringLiteral("DB-Wechsel im Moment nicht möglich.\n\nBitte die Anwendung "
                                              "beenden, neu starten,\nund dann erneut versuchen.\n");

} // namespace

TEST(DBWechsel, SwapsTheFoldersInBothDirectionsAndEndsTheProgram) {
    struct Fall {
        const char* sPark;
        const char* sAktiv;
        // Both lists are in the order Lage returns. {"A", "-", "P"} means A is active, TEMP1 does
        // not exist and P is parked in TEMP2.
        QStringList vorher, nachher; // marks of TEMP, TEMP1, TEMP2
    };
    const Fall faelle[] = {
        // TEMP2 parked (DB1 active): TEMP1 takes the active one, TEMP the former TEMP2, DB2 named.
        {"TEMP2", "DB2", {"A", "-", "P"}, {"P", "A", "-"}},
        // TEMP1 parked (DB2 active): the other way round, DB1 named.
        {"temp1", "DB1", {"A", "P", "-"}, {"P", "-", "A"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sPark);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        // The folders must be in place before the window is built, because the start decides from
        // them whether the menu entry is visible and which database fills the tree.
        ZweiDatenbanken(tmp, QLatin1String(f.sPark));
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        EXPECT_TRUE(FensterKind<QAction>(*w, "DBWechsel")->isVisible());
        EXPECT_EQ(FensterKind<QTreeWidget>(*w, "Tree1")->topLevelItem(0)->child(0)->text(0),
                  QStringLiteral("A"));
        // The window has to be visible first; otherwise the later check that it is closed would
        // hold without the switch having done anything.
        w->show();
        // Drops whatever the start reported, so the count of one below concerns the switch alone.
        hook.clear();
        ASSERT_EQ(Lage(tmp), f.vorher);

        w->DBWechselClick();
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).text, Erfolg(f.sAktiv));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(Lage(tmp), f.nachher);
        EXPECT_FALSE(w->isVisible());
        // The first window is destroyed before the second is built, as with a real end and restart
        // of the program.
        w.reset();

        // The next start works on the other database; a second switch brings the layout back.
        auto w2 = NeuesHauptfenster();
        EXPECT_EQ(FensterKind<QTreeWidget>(*w2, "Tree1")->topLevelItem(0)->child(0)->text(0),
                  QStringLiteral("P"));
        // Starts from f.nachher, so each case covers both directions. In the first, {"P", "A",
        // "-"} now has TEMP1 parked: P moves to TEMP2, A returns to TEMP, and the result is {"A",
        // "-", "P"} again.
        w2->DBWechselClick();
        EXPECT_EQ(Lage(tmp), f.vorher);
    }
}

TEST(DBWechsel, AFailedSecondRenameUndoesTheFirst) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    ZweiDatenbanken(tmp, QStringLiteral("TEMP2"));
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    w->show();
    hook.clear();
    {
        // Activating the parked database is refused.
        UmbenennHaken h(
            [](const QString& von, const QString&) { return !von.endsWith(QStringLiteral("TEMP2")); });
        // Three renames are tried: temp to TEMP1 passes, TEMP2 to temp is refused, and the undo
        // from TEMP1 to temp passes because its source does not end in "TEMP2".
        w->DBWechselClick();
    }
    EXPECT_EQ(Texte(hook), QStringList{sFehlerWechsel});
    // All three marks are compared, so a half-done switch such as {"-", "A", "P"} would be
    // noticed.
    EXPECT_EQ(Lage(tmp), (QStringList{"A", "-", "P"}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->bDatenbankGewechselt);
    // The program goes on with its database.
    EXPECT_EQ(Zeilen(w->sAliasTemp, QStringLiteral("QOR_Daten")), 1);

    // When the undo is refused too, the box says which folder to rename by hand.
    hook.clear();
    {
        UmbenennHaken h(
            [](const QString& von, const QString&) { return von.endsWith(QStringLiteral("temp")); });
        // Now only the first step passes, as its source ends in "temp". Both the activation from
        // TEMP2 and the undo from TEMP1 are refused. The comparison is case-sensitive, so this
        // relies on the earlier undo having restored the lower-case name.
        w->DBWechselClick();
    }
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(hook.shown().at(0).text.startsWith(sFehlerWechsel));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("konnte nicht zurückbenannt werden")));
    EXPECT_TRUE(hook.shown().at(0).text.contains(tmp.file(QStringLiteral("database_qor/TEMP1"))));
}

TEST(DBWechsel, InvalidLayoutsChangeNothing) {
    struct Fall {
        const char* sName;
        std::function<void(const TempProgramFolder&)> vorbereiten;
        // Expected boxes after the click. An empty list also means that the menu entry must be
        // hidden, which the loop derives from it.
        QStringList texte;
    };
    const Fall faelle[] = {
        {"one database only: nothing offered, nothing shown", [](const TempProgramFolder&) {}, {}},
        {"both parking folders",
         [](const TempProgramFolder& t) {
             ZweiDatenbanken(t, QStringLiteral("TEMP1"));
             // An empty folder is enough here: the layout counts as ambiguous although TEMP2 holds
             // no database.
             ASSERT_TRUE(QDir().mkpath(t.file(QStringLiteral("database_qor/TEMP2"))));
         },
         {sFehlerWechsel}},
        {"active folder missing",
         [](const TempProgramFolder& t) {
             ZweiDatenbanken(t, QStringLiteral("TEMP2"));
             ASSERT_TRUE(QDir(t.file(QStringLiteral("database_qor"))).rename("temp", "alt"));
         },
         {sFehlerWechsel}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        f.vorbereiten(tmp);
        // Taken before the window is built, so a folder created by the start itself would fail the
        // comparison as well.
        const QStringList vorher = QDir(tmp.file(QStringLiteral("database_qor"))).entryList();
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        EXPECT_EQ(FensterKind<QAction>(*w, "DBWechsel")->isVisible(), !f.texte.isEmpty());
        hook.clear();
        // The handler is called directly so that it also runs in the case where the menu entry is
        // hidden; it has to refuse by itself.
        w->DBWechselClick();
        EXPECT_EQ(Texte(hook), f.texte);
        EXPECT_EQ(QDir(tmp.file(QStringLiteral("database_qor"))).entryList(), vorher);
        EXPECT_FALSE(w->bDatenbankGewechselt);
    }
}

namespace {

void LegeAb(const QString& sQuelle, const QString& sZiel) {
    // QFile::copy does not overwrite an existing file, so an old target goes first. Its result is
    // ignored because a missing target is the normal case.
    QFile::remove(sZiel);
    ASSERT_TRUE(QFile::copy(sQuelle, sZiel)) << sQuelle.toStdString();
}

} // namespace

TEST(PruefeUpdate, MissingLibraryOrExportOffersNothing) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    hook.clear();
    w->A1Click();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("WENU_DLL.SO nicht gefunden !\n\nVerzeichnis: ") +
                                           tmp.path() +
                                           QStringLiteral("\n\nBitte Ihre Installation überprüfen."));

    // A library without the export: the loader's text, no question.
    LegeAb(QStringLiteral(QOR_KOBZIP_OHNE_EXPORTE), tmp.file(QStringLiteral("wenu_dll.so")));
    hook.clear();
    w->A1Click();
    // Comparing the whole list also proves that there was exactly one box. The text is left out
    // because the loader's wording depends on the system.
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("GetLastError")});
}

TEST(PruefeUpdate, TheShippedLibraryKnowsNoUpdateAndAsksNothing) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    LegeAb(QStringLiteral(QOR_BIN_DIR "/wenu_dll.so"), tmp.file(QStringLiteral("wenu_dll.so")));
    Schale schale;
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    w->show();
    hook.clear();
    // Going through the action instead of the method also checks that the menu entry is connected.
    FensterKind<QAction>(*w, "A1")->trigger();
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(schale.geoeffnet.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

TEST(PruefeUpdate, AnOfferedUpdateIsStartedOnlyOnYes) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    LegeAb(QStringLiteral(QOR_WENU_MIT_UPDATE), tmp.file(QStringLiteral("wenu_dll.so")));
    LegeAb(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so")));
    // The library is handed the editor library's version and the product code.
    const QString sSetup = QStringLiteral("/opt/velqor-update/Velqor-Setup-") +
                           platform::fileVersion(tmp.file(QStringLiteral("qor_dll.so"))) +
                           QStringLiteral("-QOR.run");
    // With an empty version the expected path would still be well formed, "Velqor-Setup--QOR.run",
    // and could match by accident; this rules that out.
    ASSERT_FALSE(platform::fileVersion(tmp.file(QStringLiteral("qor_dll.so"))).isEmpty());
    Schale schale;
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    w->show();

    hook.clear();
    // The answer has to be set beforehand, since PruefeUpdate asks and acts on the reply within
    // one call.
    hook.answer(platform::Answer::No);
    w->PruefeUpdate();
    ASSERT_EQ(hook.shown().size(), 1);
    const platform::ShownMessage frage = hook.shown().at(0);
    EXPECT_EQ(frage.caption, QStringLiteral("Update starten??"));
    EXPECT_EQ(frage.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(frage.icon, platform::Icon::Question);
    EXPECT_EQ(
        frage.text,
        QStringLiteral("Die Update-Installations-Datei wurde erfolgreich gespeichert.\n\nSetup befindet sich "
                       "unter: ") +
            sSetup +
            QStringLiteral("\n\nSoll der Update nun automatisch gestartet werden?\n\nWenn ja, beenden Sie "
                           "bitte das laufende Programm und\nklicken dann auf \"Ja\", um die Installation zu "
                           "starten.\nNachdem die Installation abgeschlossen ist, können Sie dIe "
                           "Anwendung\nwieder wie gewohnt starten."));
    EXPECT_TRUE(schale.geoeffnet.isEmpty());
    EXPECT_TRUE(w->isVisible());

    hook.clear();
    hook.answer(platform::Answer::Yes);
    w->PruefeUpdate();
    // The record was not cleared after the first run, so a single entry proves that "No" started
    // nothing and "Yes" started the setup once.
    EXPECT_EQ(schale.geoeffnet, QStringList{sSetup});
    EXPECT_FALSE(w->isVisible());
}

TEST(PruefeUpdate, AnAnswerThatFillsTheBufferIsNoPath) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    LegeAb(QStringLiteral(QOR_WENU_MIT_UPDATE), tmp.file(QStringLiteral("wenu_dll.so")));
    // The variable reaches the test library because it is loaded into this process. For the same
    // reason it is removed right after the call, or later tests would get this answer too.
    qputenv("WENU_TEST_ANTWORT", QByteArray(200, 'x'));
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    hook.clear();
    w->PruefeUpdate();
    qunsetenv("WENU_TEST_ANTWORT");
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST(ServiceTool, StartsTheToolOnlyAfterConfirmationPreferringTheServiceFolder) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // The tool is put in both places, so the path recorded at the end shows which one is
    // preferred.
    tmp.writeFile(QStringLiteral("qor_service"), "#!/bin/sh\n");
    tmp.writeFile(QStringLiteral("Service_Tool/qor_service"), "#!/bin/sh\n");
    Schale schale;
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    w->show();
    hook.clear();
    {
        // Closed by its close box.
        platform::DialogHookGuard guard([](QDialog& d) -> std::optional<int> {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Service-Tool"));
            // 0 is QDialog::Rejected, so the dialog ends without a confirmation.
            return 0;
        });
        w->ServiceToolClick();
    }
    EXPECT_TRUE(schale.geoeffnet.isEmpty());
    EXPECT_TRUE(w->isVisible());
    {
        // The manual first, then the tool: the tool still starts.
        platform::DialogHookGuard guard([](QDialog& d) -> std::optional<int> {
            // The cast to a reference throws std::bad_cast if a different dialog appears, so the
            // clicks below cannot go to the wrong one.
            auto& dlg = dynamic_cast<TFrmHinweisST&>(d);
            Kind<QPushButton>(dlg, "BtnPDF")->click();
            // Opening the manual must not count as a confirmation; only BtnOk may change the
            // result.
            EXPECT_EQ(dlg.iErgebnis, 0);
            Kind<QPushButton>(dlg, "BtnOk")->click();
            return dlg.result();
        });
        w->ServiceToolClick();
    }
    // The manual is missing here: its box; then the tool of the service folder.
    EXPECT_EQ(Texte(hook), QStringList{QStringLiteral("Anleitung-Service-Tool nicht gefunden")});
    EXPECT_EQ(schale.geoeffnet, QStringList{tmp.file(QStringLiteral("Service_Tool/qor_service"))});
    // value(0) gives an empty list when nothing was started, so the check fails normally instead
    // of reading past the end.
    EXPECT_EQ(schale.argumente.value(0), (QStringList{QStringLiteral("--window"), tmp.path()}));
    EXPECT_FALSE(w->isVisible());
}

TEST(ServiceTool, MissingToolIsReportedAndTheProgramGoesOn) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    Schale schale;
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    w->show();
    hook.clear();
    platform::DialogHookGuard guard([](QDialog& d) -> std::optional<int> {
        // The confirmation is given, so what keeps the program running here is the missing tool
        // and not a refusal.
        dynamic_cast<TFrmHinweisST&>(d).BtnOkClick();
        return d.result();
    });
    FensterKind<QAction>(*w, "ServiceTool")->trigger();
    EXPECT_EQ(Texte(hook), QStringList{QStringLiteral("Service-Tool nicht gefunden")});
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_TRUE(schale.geoeffnet.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

TEST(ServiceTool, ManualIsFoundInTheServiceFolderFirstAndTheDialogIsCentredOnTheCappedScreen) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("Anleitung-Service-Tool.pdf"), "%PDF");
    Schale schale;
    platform::MessageHook hook;
    // The override is needed only while the dialog is constructed, because its position is worked
    // out there.
    platform::setScreenSizeOverride(QSize(2560, 1440));
    TFrmHinweisST dlg;
    platform::clearScreenSizeOverride();
    // The screen counts as 1920 x 1080 at most. A dialog 500 wide would sit at x = (1920 - 500) /
    // 2 = 710, while the full 2560 would give 1030.
    EXPECT_EQ(dlg.pos(), QPoint((1920 - dlg.width()) / 2, (1080 - dlg.height()) / 2));
    EXPECT_EQ(
        Kind<QPlainTextEdit>(dlg, "Memo1")->toPlainText(),
        QStringLiteral("Wollen Sie das Service-Tool zur Reparatur einer Tabelle starten?\n\nDer Velqor wird "
                       "dazu beendet."));
    // With only the program folder's copy present, that one is opened. The second click finds both
    // and takes the service folder's, which also shows that the search is repeated at each click.
    dlg.BtnPDFClick();
    tmp.writeFile(QStringLiteral("Service_Tool/Anleitung-Service-Tool.pdf"), "%PDF");
    dlg.BtnPDFClick();
    EXPECT_EQ(schale.geoeffnet,
              (QStringList{tmp.file(QStringLiteral("Anleitung-Service-Tool.pdf")),
                           tmp.file(QStringLiteral("Service_Tool/Anleitung-Service-Tool.pdf"))}));
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(dlg.iErgebnis, 0);
}

namespace {

void Kurve(const QString& sAlias, const QString& sTabelle, int iNr, const QString& sHersteller) {
    // The table name is put into the text because SQL parameters can hold values but not table
    // names.
    Query q(sAlias, QStringLiteral("SELECT * FROM %1").arg(sTabelle));
    q.open();
    q.append();
    q.setField(QStringLiteral("Nr"), iNr);
    q.setField(QStringLiteral("Hersteller"), sHersteller);
    q.post();
}

QStringList Kurven(const QString& sAlias, const QString& sTabelle) {
    // Without the ORDER BY the row order would be undefined and the list comparisons could fail at
    // random.
    Query q(sAlias, QStringLiteral("SELECT Hersteller FROM %1 ORDER BY Nr").arg(sTabelle));
    q.open();
    QStringList l;
    for (q.first(); !q.eof(); q.next())
        l << q.fieldText(QStringLiteral("Hersteller"));
    return l;
}

} // namespace

TEST(Selbsthilfe, RenewsBothChartTablesFromTheTemplateAllOrNothing) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // The aliases are needed before the window exists, since the rows below are written through
    // them.
    tmp.declareAliases();
    const QString L = QStringLiteral("qor_leer"), T = QStringLiteral("qor_temp");
    const QString H = QStringLiteral("QOR_Heizkurven"), H1 = QStringLiteral("QOR_Heizkurven1");
    Kurve(L, H, 1, QStringLiteral("Vorlage"));
    Kurve(L, H1, 1, QStringLiteral("Vorlage1"));
    Kurve(L, H1, 2, QStringLiteral("Vorlage2"));
    // Nr 7 does not occur in the template, so an old row left behind after the renewal would show
    // up as an extra entry.
    Kurve(T, H, 7, QStringLiteral("verbogen"));
    Kurve(T, H1, 7, QStringLiteral("verbogen1"));
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();

    // Whichever statement fails, both tables keep their rows and nothing is reported; the first
    // run that fails nowhere renews both.
    bool bErneuert = false;
    // Goes up after every run, including the last, successful one: if n = 9 is the first run to
    // succeed, it ends at 10.
    int iFehlschlaege = 0;
    // The limit of 200 only keeps the loop finite; if no run succeeds by then, the ASSERT after
    // the loop fails.
    for (int n = 0; n < 200 && !bErneuert; ++n, ++iFehlschlaege) {
        SCOPED_TRACE(n);
        hook.clear();
        injectFailureAfter(n);
        w->Selbsthilfe1Click();
        // Switched off at once, so the queries that check the tables below are not hit by the
        // injected failure.
        injectFailureAfter(-1);
        // A box appears only when the renewal went through, so its presence serves as the sign of
        // success.
        bErneuert = !hook.shown().isEmpty();
        if (!bErneuert) {
            EXPECT_EQ(Kurven(T, H), QStringList{QStringLiteral("verbogen")});
            EXPECT_EQ(Kurven(T, H1), QStringList{QStringLiteral("verbogen1")});
        }
    }
    ASSERT_TRUE(bErneuert);
    // Failures in the second table's copy were among them.
    EXPECT_GT(iFehlschlaege, 8);
    // The hook is cleared only at the start of a run, so it still holds the box of the successful
    // one.
    EXPECT_EQ(Texte(hook),
              QStringList{QStringLiteral("Erneuern der Diagrammtabellen aus DBLeer wurde ausgeführt!")});
    EXPECT_EQ(Kurven(T, H), QStringList{QStringLiteral("Vorlage")});
    EXPECT_EQ(Kurven(T, H1), (QStringList{QStringLiteral("Vorlage1"), QStringLiteral("Vorlage2")}));
}

TEST(Selbsthilfe, WithoutTemplateNothingIsCopiedAndTheConfirmationIsShown) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    Kurve(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"), 7, QStringLiteral("eigene"));
    // The connections are closed before the template's folder is removed, so no database file in
    // it is still open.
    closeConnections();
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/DBLEER"))).removeRecursively());
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    hook.clear();
    FensterKind<QAction>(*w, "Selbsthilfe1")->trigger();
    EXPECT_EQ(Texte(hook),
              QStringList{QStringLiteral("Erneuern der Diagrammtabellen aus DBLeer wurde ausgeführt!")});
    // The user's own row is still there, so the table is not emptied when there is no template to
    // fill it from.
    EXPECT_EQ(Kurven(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven")),
              QStringList{QStringLiteral("eigene")});
}

TEST(HilfeMenue, ManualsAndRemoteSupportOpenFromTheProgramFolder) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.writeFile(QStringLiteral("QOR_Neue_Updatefunktionen.pdf"), "%PDF");
    Schale schale;
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    hook.clear();
    FensterKind<QAction>(*w, "NeueUpdatefunktionen1")->trigger();
    // Remote support opens the program folder itself, hence the bare tmp.path() as the second
    // entry below.
    FensterKind<QAction>(*w, "Fernwartungstarten1")->trigger();
    EXPECT_EQ(schale.geoeffnet,
              (QStringList{tmp.file(QStringLiteral("QOR_Neue_Updatefunktionen.pdf")), tmp.path()}));
    // The visible entries of "Hilfe" in their order.
    QStringList eintraege;
    // If no menu is called "Hilfe" the list stays empty and the comparison fails. Hidden entries
    // are skipped, so a new visible entry has to be added to the expected list at its place.
    for (QAction* m : w->menuBar()->actions())
        if (m->text() == QStringLiteral("Hilfe"))
            for (QAction* a : m->menu()->actions())
                if (a->isVisible())
                    eintraege << a->text();
    EXPECT_EQ(eintraege, (QStringList{"Fernwartung starten", "Auf Update prüfen...", "Neue Updatefunktionen",
                                      "Kurzanleitung", "Service-Tool", "Diagrammtabellen erneuern", "Info"}));
}

TEST(Handbuecher, TheBuildPutsTheManualsTheMenusOpenIntoTheProgramFolder) {
    for (const char* s : {"Programmstart.pdf", "QOR_Neue_Updatefunktionen.pdf", "Anleitung-Service-Tool.pdf"}) {
        // Reads from the build's output folder, not from a temporary one, so the manuals must have
        // been put there before the test runs.
        QFile f(QStringLiteral(QOR_BIN_DIR "/") + QLatin1String(s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s;
        const QByteArray inhalt = f.readAll();
        EXPECT_TRUE(inhalt.startsWith("%PDF-")) << s;
        // The search covers the raw bytes, so a manual whose page objects are packed into
        // compressed streams would fail although it opens normally.
        EXPECT_TRUE(inhalt.contains("/Type /Page")) << s;
        // A lower bound in bytes, so that a nearly empty document with a valid header does not
        // pass.
        EXPECT_GT(inhalt.size(), 10000) << s;
    }
}
