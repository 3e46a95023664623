/*
 * Tests how the program starts and what its main window looks like afterwards. The start tests
 * play one program against another with platform::SingleInstance locks and RunProgram, then check
 * who holds a lock, which message boxes came up and whether a window is left. The window tests
 * mostly skip RunProgram, get a window from NeuesHauptfenster and read its controls by name.
 * Formats, screen size and the writable check are settings of the whole process, so a test that
 * changes one resets it itself.
 */
#include "tests/app/AppTestHilfe.h"

#include "platform/sys/Files.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/Screen.h"

#include "tests/support/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Names of their own, so that a test never meets a running program or another test.
TStartNamen EigeneNamen() {
    // The process id keeps parallel test processes apart, the counter the calls within one
    // process: the first call in process 4711 yields "QorMutexTest-4711-1". Since the next call
    // yields other names, a test has to keep the result and use it for both sides of a lock.
    static int iZaehler = 0;
    const QString sZusatz = QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++iZaehler);
    return {QStringLiteral("QorMutexTest") + sZusatz, QStringLiteral("NUVMutexTest") + sZusatz};
}

// topLevelWidgets also returns hidden windows, so an empty list means that no main window exists
// at all, not just that none is visible.
QList<TMainForm1*> Hauptfenster() {
    QList<TMainForm1*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TMainForm1*>(w))
            l << f;
    return l;
}

} // namespace

TEST(Programmstart, SecondStartAsksTheFirstToComeForwardAndEndsSilently) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    const TStartNamen namen = EigeneNamen();
    // Plays the program that is already running: it holds the lock under the name and folder that
    // RunProgram is about to try.
    platform::SingleInstance erste(namen.sQorMutex, tmp.path());
    ASSERT_TRUE(erste.acquire());
    int iAnfragen = 0;
    erste.setActivationHandler([&iAnfragen] { ++iAnfragen; });

    EXPECT_EQ(TMainForm1::RunProgram(*qApp, namen), 0);

    // The request may arrive only after RunProgram has returned, so the count is waited for
    // instead of being read once.
    EXPECT_TRUE(WarteBis([&] { return iAnfragen == 1; }));
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(Hauptfenster().isEmpty());
    // Nothing written, no database touched.
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("QOR_Starter.log"))));
    EXPECT_FALSE(platform::db::aliasExists(QStringLiteral("qor_temp")));
}

// Both sides live in this process: erste holds the lock for the running program, zweite plays the
// later start. zweite fails to acquire the lock and passes its request on, which ends in erste's
// handler and so in HoleFensterNachVorne.
TEST(Programmstart, RunningWindowComesOutOfTheTaskbarOnRequest) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    const TStartNamen namen = EigeneNamen();
    auto fenster = NeuesHauptfenster();
    fenster->showMinimized();
    platform::SingleInstance erste(namen.sQorMutex, tmp.path());
    ASSERT_TRUE(erste.acquire());
    // The handler refers to fenster, which is declared before erste and therefore outlives it.
    erste.setActivationHandler([&fenster] { fenster->HoleFensterNachVorne(); });

    platform::SingleInstance zweite(namen.sQorMutex, tmp.path());
    EXPECT_FALSE(zweite.acquire());
    EXPECT_TRUE(platform::SingleInstance::isHeld(namen.sQorMutex, tmp.path()));
    EXPECT_TRUE(zweite.activateRunning());
    EXPECT_TRUE(WarteBis([&] { return !fenster->isMinimized(); }));
    EXPECT_TRUE(fenster->isVisible());

    // While the editor runs, the main window is hidden: its modal window comes forward instead.
    fenster->hide();
    QDialog editor;
    editor.setModal(true);
    editor.showMinimized();
    // Guards the set-up: unless the editor is the active modal widget, the next request would not
    // exercise the modal case.
    ASSERT_EQ(QApplication::activeModalWidget(), &editor);
    EXPECT_TRUE(zweite.activateRunning());
    EXPECT_TRUE(WarteBis([&] { return !editor.isMinimized(); }));
    // Bringing the editor forward must not bring the hidden main window out beside it.
    EXPECT_TRUE(fenster->isHidden());
}

TEST(Programmstart, RequestBeforeTheWindowExistsIsKeptForIt) {
    const TStartNamen namen = EigeneNamen();
    QTemporaryDir ordner;
    platform::SingleInstance erste(namen.sQorMutex, ordner.path());
    ASSERT_TRUE(erste.acquire());
    platform::SingleInstance zweite(namen.sQorMutex, ordner.path());
    ASSERT_TRUE(zweite.activateRunning());
    // Gives the request a chance to reach erste while no handler is set, which is the case under
    // test.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    int iAnfragen = 0;
    // The handler is set inside the polled condition and set again on each poll until a request
    // has been counted. A request handed over during setActivationHandler passes in the same poll,
    // one delivered a little later passes in a following one.
    EXPECT_TRUE(WarteBis([&] {
        if (iAnfragen == 0)
            erste.setActivationHandler([&iAnfragen] { ++iAnfragen; });
        return iAnfragen == 1;
    }));
}

TEST(Programmstart, ReleasedNameIsFreeForTheNextStart) {
    const TStartNamen namen = EigeneNamen();
    QTemporaryDir ordner;
    {
        // Nothing releases the lock explicitly; the end of this block destroys erste, and the
        // destructor has to free the name and clear the folder.
        platform::SingleInstance erste(namen.sQorMutex, ordner.path());
        ASSERT_TRUE(erste.acquire());
    }
    EXPECT_FALSE(platform::SingleInstance::isHeld(namen.sQorMutex, ordner.path()));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    platform::SingleInstance naechste(namen.sQorMutex, ordner.path());
    EXPECT_TRUE(naechste.acquire());
    // Nobody to ask when no instance runs.
    platform::SingleInstance andere(EigeneNamen().sQorMutex, ordner.path());
    // This name is fresh from EigeneNamen, so it has no holder even though naechste still holds
    // its own lock in the same folder.
    EXPECT_FALSE(andere.activateRunning(200));
}

TEST(Programmstart, ALockThatCannotBeTakenIsSaidInGermanAndTheStartEnds) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    const TStartNamen namen = EigeneNamen();
    // A read-only program folder, and a session without a private runtime folder.
    const QByteArray altXdg = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    // Answers "not writable" for whatever path is asked about, while the real folder keeps its
    // permissions.
    platform::setWritableCheck([](const QString&) { return false; });

    EXPECT_EQ(TMainForm1::RunProgram(*qApp, namen), 0);

    // Has to come before the assertions: a failing ASSERT_EQ leaves the test at once, and the
    // replaced check would stay in force for later tests.
    platform::setWritableCheck({});
    // qgetenv gives an empty array for an unset variable, so in that case the variable simply
    // stays unset.
    if (!altXdg.isEmpty())
        qputenv("XDG_RUNTIME_DIR", altXdg);
    ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Velqor kann nicht gestartet werden.")));
    // The message names the folder with symbolic links resolved, so the plain tmp.path() might not
    // match where the temporary folder lies behind a link.
    EXPECT_TRUE(hook.shown().at(0).text.contains(QDir(tmp.path()).canonicalPath()));
    EXPECT_TRUE(Hauptfenster().isEmpty());
    EXPECT_FALSE(platform::db::aliasExists(QStringLiteral("qor_temp")));
}

TEST(Programmstart, SiblingProgramRunningRefusesTheStart) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    const TStartNamen namen = EigeneNamen();
    // The sibling's lock is taken with QString() as its folder, unlike the program's own lock,
    // which goes with tmp.path(). RunProgram has to look for it in the same way to find it.
    platform::SingleInstance geschwister(namen.sNuvMutex, QString());
    ASSERT_TRUE(geschwister.acquire());

    EXPECT_EQ(TMainForm1::RunProgram(*qApp, namen), 0);

    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Parvane läuft, kein Parallelaufruf möglich."));
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_TRUE(Hauptfenster().isEmpty());
    EXPECT_FALSE(platform::db::aliasExists(QStringLiteral("qor_temp")));
    // The program's own lock is free again.
    EXPECT_FALSE(platform::SingleInstance::isHeld(namen.sQorMutex, tmp.path()));
}

TEST(Programmstart, RunsTheMainWindowWithGermanFormatsUntilItCloses) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    const TStartNamen namen = EigeneNamen();
    // A reference to the formats of the process, so the changes made by RunProgram show through f
    // both in the timer and after the run. The values set here differ from the German ones, which
    // makes the switch and the way back both visible.
    platform::Formats& f = platform::processFormats();
    f.shortDateFormat = QStringLiteral("yyyy-MM-dd");
    f.dateSeparator = QLatin1Char('-');

    QString sTitel, sDatum;
    QChar cDezimal, cTausender;
    bool bSichtbar = false;
    bool bGehalten = false;
    QTimer::singleShot(0, [&] {
        // With no window or more than one, the loop is ended at once; sTitel then stays empty and
        // the checks below fail, instead of the run waiting for a window that nobody closes.
        const QList<TMainForm1*> l = Hauptfenster();
        if (l.size() != 1)
            return QCoreApplication::exit(1);
        sTitel = l.at(0)->windowTitle();
        bSichtbar = l.at(0)->isVisible();
        cDezimal = f.decimalSeparator;
        cTausender = f.thousandSeparator;
        sDatum = f.shortDateFormat;
        // Has to be read while the program runs, because the lock is expected to be free again
        // after RunProgram.
        bGehalten = platform::SingleInstance::isHeld(namen.sQorMutex, tmp.path());
        l.at(0)->Beenden1Click();
    });
    EXPECT_EQ(TMainForm1::RunProgram(*qApp, namen), 0);

    EXPECT_EQ(sTitel, QStringLiteral("Velqor -> Projektverwaltung"));
    EXPECT_TRUE(bSichtbar);
    EXPECT_TRUE(bGehalten);
    EXPECT_EQ(cDezimal, QLatin1Char(','));
    EXPECT_EQ(cTausender, QLatin1Char('.'));
    EXPECT_EQ(sDatum, QStringLiteral("dd.MM.yyyy"));
    // The date format comes back when the program ends; the number separators stay.
    EXPECT_EQ(f.shortDateFormat, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(f.dateSeparator, QLatin1Char('-'));
    EXPECT_EQ(f.decimalSeparator, QLatin1Char(','));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("QOR_Starter.log"))));
    EXPECT_FALSE(platform::SingleInstance::isHeld(namen.sQorMutex, tmp.path()));
    // Leaves the German date format behind for later tests in this process, not the one set at the
    // top.
    f.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    f.dateSeparator = QLatin1Char('.');
}

TEST(Hauptfenster, PlacesItselfByTheScreenSize) {
    struct Fall {
        QSize bildschirm;
        QPoint erwartet;
        const char* warum;
    };
    const QSize entwurf(773, 746);
    // The expected tops fit half the spare height, held between 0 and 100: (768 - 746) / 2 = 11,
    // (1080 - 746) / 2 = 167 becomes 100, and 600 - 746 is negative and becomes 0. The left edge
    // is 164 up to a width of 1280 and 164 + 300 = 464 beyond it.
    const Fall faelle[] = {
        {{1024, 768}, {164, 11}, "no room above: centred, (768 - 746) / 2"},
        {{1280, 1024}, {164, 100}, "room above; exactly 1280 wide is not shifted"},
        {{1281, 1024}, {464, 100}, "wider than 1280: 300 to the right"},
        {{1920, 1080}, {464, 100}, "full HD"},
        {{800, 600}, {164, 0}, "screen lower than the window: top 0, never negative"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TMainForm1::FensterPosition(f.bildschirm, entwurf), f.erwartet) << f.warum;
}

TEST(Hauptfenster, FitsALowScreen) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    // Must be set before the window is built, which is when the size is needed. The designed
    // height of 746 does not fit into 700, so the window has to shrink, and the limit of 680 below
    // leaves room for the title bar. The override is cleared before any check.
    platform::setScreenSizeOverride(QSize(1024, 700));
    auto w = NeuesHauptfenster();
    platform::clearScreenSizeOverride();
    // Title bar and frame included, the whole window lies on the screen.
    EXPECT_LT(w->height(), 700 - 20);
    EXPECT_GE(w->y(), 0);
    // Only the height gives way; 1024 is wide enough for the designed 773.
    EXPECT_EQ(w->width(), 773);
}

// The setters shorten a long text instead of refusing it: 25 characters come back as 20, 60 as 50.
// Initialisieren empties both fields again.
TEST(Hauptfenster, CurrentProjectCutsLongTexts) {
    TIoDataMev mev;
    mev.SetzeProjektID(QString(25, QLatin1Char('1')));
    mev.SetzeProjektName(QString(60, QLatin1Char('n')));
    EXPECT_EQ(mev.LeseProjektID(), QString(20, QLatin1Char('1')));
    EXPECT_EQ(mev.LeseProjektName(), QString(50, QLatin1Char('n')));
    mev.Initialisieren();
    EXPECT_TRUE(mev.LeseProjektID().isEmpty());
    EXPECT_TRUE(mev.LeseProjektName().isEmpty());
}

TEST(Hauptfenster, MembersAndControlsAfterTheStart) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->sStichtagDIN, QStringLiteral("29.04.2019"));
    EXPECT_TRUE(w->bVersionGleich);
    EXPECT_EQ(w->iAnzahlDokumente, 0);
    EXPECT_EQ(FensterKind<QLabel>(*w, "LabVersion")->text(),
              QStringLiteral("( ") + QStringLiteral(QOR_FILE_VERSION) + QStringLiteral(" )"));
    EXPECT_EQ(FensterKind<QTabWidget>(*w, "PGProjekt")->currentWidget(),
              FensterKind<QWidget>(*w, "TabSheet1"));
    EXPECT_EQ(FensterKind<QTabWidget>(*w, "PageControl1")->currentWidget(),
              FensterKind<QWidget>(*w, "TabSheet5"));
    EXPECT_EQ(FensterKind<QTabWidget>(*w, "PageControl1")->tabText(0), QStringLiteral("Hauseigentümer"));
    EXPECT_EQ(FensterKind<QTabWidget>(*w, "PGProjekt")->tabText(1), QStringLiteral("Dokumente"));
    // The database has its tables but no projects, so the root node stands alone. The ASSERT
    // protects the next line, as topLevelItem(0) is null for an empty tree.
    ASSERT_EQ(FensterKind<QTreeWidget>(*w, "Tree1")->topLevelItemCount(), 1);
    EXPECT_EQ(FensterKind<QTreeWidget>(*w, "Tree1")->topLevelItem(0)->text(0), QStringLiteral("Projekte"));
    EXPECT_EQ(w->AnzahlProjekte(), 0);
    EXPECT_EQ(FensterKind<QLabel>(*w, "LabAnz")->text(), QStringLiteral("0"));
    // isHidden is asked because the window itself has not been shown: isVisible would be false for
    // its children whether or not they were hidden on purpose.
    EXPECT_TRUE(FensterKind<QLabel>(*w, "PnlInstallation")->isHidden());
    EXPECT_TRUE(FensterKind<QProgressBar>(*w, "PB1")->isHidden());
    EXPECT_TRUE(FensterKind<QGroupBox>(*w, "GBExport")->isHidden());
    EXPECT_EQ(FensterKind<QTimer>(*w, "Timer1")->interval(), 8000);
    EXPECT_TRUE(FensterKind<QTimer>(*w, "Timer1")->isActive());
    // One record for the whole run, zero-filled as constructed.
    EXPECT_EQ(w->pIoData->sSSTVersion.str(), QString::fromLatin1(TIoDataQor::sSSTVersionAktuell));
    EXPECT_TRUE(w->pIoDataMev->LeseProjektID().isEmpty());
    EXPECT_EQ(platform::db::sessionPassword().size(), 7);
    w.reset();
    // The destructor takes the password back from the session.
    EXPECT_TRUE(platform::db::sessionPassword().isEmpty());
}

TEST(Hauptfenster, StartPictureCoversTheWindowUntilClickedOrTimedOut) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    w->show();
    // A child counts as visible only once its window is shown, so the checks below need the window
    // on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(FensterKind<QFrame>(*w, "PnlStart")->isVisible());
    EXPECT_EQ(FensterKind<QFrame>(*w, "PnlStart")->geometry(), w->centralWidget()->geometry());

    QTest::mouseClick(FensterKind<QLabel>(*w, "Image1"), Qt::LeftButton);
    EXPECT_FALSE(FensterKind<QFrame>(*w, "PnlStart")->isVisible());

    // "Info" shows it again and restarts the 8-second timer, whose tick hides it.
    FensterKind<QAction>(*w, "Info1")->trigger();
    EXPECT_TRUE(FensterKind<QFrame>(*w, "PnlStart")->isVisible());
    EXPECT_TRUE(FensterKind<QTimer>(*w, "Timer1")->isActive());
    // remainingTime is -1 for a stopped timer, so this also fails when "Info" does not start it.
    EXPECT_EQ(FensterKind<QTimer>(*w, "Timer1")->remainingTime() > 7000, true);
    // The same timer with its connections gets a 10 ms interval, so the real tick is tested
    // without waiting 8 seconds.
    FensterKind<QTimer>(*w, "Timer1")->setInterval(10);
    FensterKind<QTimer>(*w, "Timer1")->start();
    EXPECT_TRUE(WarteBis([&] { return !FensterKind<QFrame>(*w, "PnlStart")->isVisible(); }));
}

TEST(Hauptfenster, ParkedDatabaseFoldersMarkCaptionAndDatabaseNames) {
    struct Fall {
        QStringList ordner;
        QString titel;
        QString aktiv;
        QString inaktiv;
        bool wechsel;
        QString inaktAlias; // folder of qor_inakt, relative to the program folder ("" = the folder itself)
    };
    const QString sTitel = QStringLiteral("Velqor -> Projektverwaltung");
    // A parked temp2 means that DB2 is inactive: the caption gains "(DB1)" and DB1 is active;
    // temp1 is the mirror image. With both folders the caption carries both marks, while the names
    // and the alias come out as for temp1 alone. The spellings vary because upper and lower case
    // must not matter.
    const Fall faelle[] = {
        {{}, sTitel, QStringLiteral("DB1"), QString(), false, QString()},
        {{QStringLiteral("DATABASE_QOR/TEMP2")},
         sTitel + QStringLiteral(" (DB1)"),
         QStringLiteral("DB1"),
         QStringLiteral("DB2"),
         true,
         QStringLiteral("database_qor/temp2")},
        {{QStringLiteral("database_qor/temp1")},
         sTitel + QStringLiteral(" (DB2)"),
         QStringLiteral("DB2"),
         QStringLiteral("DB1"),
         true,
         QStringLiteral("database_qor/temp1")},
        {{QStringLiteral("database_qor/Temp1"), QStringLiteral("database_qor/Temp2")},
         sTitel + QStringLiteral(" (DB1) (DB2)"),
         QStringLiteral("DB2"),
         QStringLiteral("DB1"),
         true,
         QStringLiteral("database_qor/Temp1")},
    };
    for (const Fall& f : faelle) {
        // Each case gets a folder of its own, so no parked folder carries over to the next. The
        // window is declared last and thus destroyed before the hook and the folder.
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        // The parked folders have to exist before the window is built, since its caption, names
        // and alias are checked straight after that.
        for (const QString& o : f.ordner)
            QDir().mkpath(tmp.file(o));
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        EXPECT_EQ(w->windowTitle(), f.titel);
        EXPECT_EQ(w->sAktiveDB, f.aktiv);
        EXPECT_EQ(w->sInaktiveDB, f.inaktiv);
        EXPECT_EQ(FensterKind<QAction>(*w, "DBWechsel")->isVisible(), f.wechsel);
        const QString sInakt = f.inaktAlias.isEmpty() ? tmp.path() : tmp.file(f.inaktAlias);
        EXPECT_EQ(platform::db::aliasFolder(QStringLiteral("qor_inakt")), QDir::cleanPath(sInakt))
            << f.titel.toStdString();
        EXPECT_TRUE(hook.shown().isEmpty());
    }
}
