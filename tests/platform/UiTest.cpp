#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Events.h"
#include "tests/support/Schreibschutz.h"

#include <QDialog>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(MessageHook, RecordsEveryBoxAndAnswersFromTheScript) {
    platform::MessageHook hook;
    hook.answer(platform::Answer::No);
    EXPECT_EQ(platform::showMessage(QStringLiteral("Projekt löschen?"), QStringLiteral("Sicherheitsabfrage"),
                                    platform::Buttons::YesNo),
              platform::Answer::No);
    // An empty script takes the first button.
    EXPECT_EQ(
        platform::showMessage(QStringLiteral("Weiter?"), QStringLiteral("Frage"), platform::Buttons::YesNo),
        platform::Answer::Yes);
    platform::showDbError(QStringLiteral("Fehler beim Speichern in DB !"), QStringLiteral("disk I/O error"));
    ASSERT_EQ(hook.shown().size(), 4);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Sicherheitsabfrage"), QStringLiteral("Frage"),
                                            QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(3).text, QStringLiteral("disk I/O error"));
}

// A write the read-only database refuses is said once per input of the user, however often and
// wherever it is refused on the way: a click's press and release are one input, an input within a
// box opened on the way is one of its own, and outside any input (a timer) the run's one notice
// holds. The application of every program (the tests' too) gives each input its round.
TEST(ReadOnlyNotice, IsSaidOncePerClickWhereverTheClickStores) {
    platform::MessageHook hook;
    const auto verweigert = [] {
        platform::showDbError(QStringLiteral("Fehler beim Speichern in DB !"),
                              QStringLiteral("attempt to write a readonly database"));
    };
    const auto hinweise = [&hook] { return Schreibschutzhinweise(hook); };
    QPushButton innen;
    QObject::connect(&innen, &QPushButton::clicked, verweigert);
    QPushButton knopf;
    QObject::connect(&knopf, &QPushButton::pressed, verweigert); // a cell left by the press
    QObject::connect(&knopf, &QPushButton::clicked, [&] {
        verweigert();
        platform::ReadOnlySaidPerAction aktion;
        verweigert();
    });
    QPushButton mitFrage;
    QObject::connect(&mitFrage, &QPushButton::clicked, [&] {
        verweigert();
        QTest::mouseClick(&innen, Qt::LeftButton); // the box's own click
        verweigert();
    });
    for (const bool bStartGesagt : {true, false}) {
        platform::setReadOnlySaid(bStartGesagt);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "said at the start " << bStartGesagt << ", click " << i + 1);
            hook.clear();
            QTest::mouseClick(&knopf, Qt::LeftButton);
            EXPECT_EQ(hinweise(), 1);
            EXPECT_FALSE(hook.captions().contains(QStringLiteral("SQL Error")));
            hook.clear();
            QTest::keyClick(&knopf, Qt::Key_Space);
            EXPECT_EQ(hinweise(), 1) << "a key is an input as a click is";
            hook.clear();
            QTest::mouseClick(&mitFrage, Qt::LeftButton);
            EXPECT_EQ(hinweise(), 2) << "the click and the box's click, each once";
            hook.clear();
            verweigert();
            EXPECT_EQ(hinweise(), 0) << "outside an input the run has said it";
            {
                platform::ReadOnlySaidPerAction aktion;
                verweigert();
                verweigert();
            }
            EXPECT_EQ(hinweise(), 1) << "an action begun outside an input says it itself";
        }
    }
    platform::setReadOnlySaid(false);
}

// A routine that met another program's lock keeps its pair: its own box, then the cause, which
// says in the planner's words what the engine's "database is locked" means. Every later routine of
// the same click or action meets the same lock and adds nothing; the next click says it again.
// Outside an input and an action each routine says it.
TEST(LockNotice, NamesTheOtherProgramOncePerClickInThePairsSecondBox) {
    platform::MessageHook hook;
    const auto gesperrt = [](const char* sEngine) {
        return [sEngine] {
            platform::showDbError(QStringLiteral("Fehler beim Speichern in DB !"), QString::fromLatin1(sEngine));
        };
    };
    QPushButton knopf;
    QObject::connect(&knopf, &QPushButton::clicked, gesperrt("database is locked"));
    QObject::connect(&knopf, &QPushButton::clicked, gesperrt("database table is locked Unable to fetch row"));
    const auto ursache = [&hook](qsizetype i) { return hook.shown().at(i).text; };
    const QString sSperre = platform::lockedDatabaseText();
    ASSERT_TRUE(sSperre.startsWith(
        QStringLiteral("Die Datenbank von Velqor wird gerade von einem anderen Programm verwendet")));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        hook.clear();
        QTest::mouseClick(&knopf, Qt::LeftButton);
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
        EXPECT_TRUE(ursache(1).startsWith(sSperre)) << qPrintable(ursache(1));
        EXPECT_FALSE(ursache(1).contains(QStringLiteral("locked")));
    }
    hook.clear();
    {
        const platform::ReadOnlySaidPerAction aktion;
        gesperrt("database is locked")();
        gesperrt("database is locked")();
    }
    EXPECT_EQ(hook.shown().size(), 2) << "an action begun outside an input says it once";
    hook.clear();
    gesperrt("database is locked")();
    gesperrt("disk I/O error")();
    ASSERT_EQ(hook.shown().size(), 4);
    EXPECT_TRUE(ursache(1).startsWith(sSperre));
    EXPECT_EQ(ursache(3), QStringLiteral("disk I/O error")) << "any other cause as the engine gives it";
    EXPECT_TRUE(platform::isLockRefusal(QStringLiteral("database is locked")));
    EXPECT_FALSE(platform::isLockRefusal(QStringLiteral("attempt to write a readonly database")));
}

// A full disk keeps its pair in every click, its second box in the planner's words.
TEST(DiskFullNotice, TheSecondBoxSaysTheDiskIsFullInThePlannersWords) {
    platform::MessageHook hook;
    for (const char* sEngine : {"database or disk is full", "database or disk is full Unable to fetch row"}) {
        SCOPED_TRACE(sEngine);
        hook.clear();
        const platform::UserInput klick(platform::UserInput::Kind::Begins);
        platform::showDbError(QStringLiteral("Fehler beim Speichern in DB !"), QString::fromLatin1(sEngine));
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        EXPECT_EQ(hook.shown().at(1).text,
                  QStringLiteral("Auf dem Datenträger der Datenbank von Velqor ist kein Platz mehr frei.\n\n"
                                 "Bitte Platz schaffen und den Schritt danach wiederholen."));
    }
}

TEST(MessageHook, NestedHooksRestoreTheOuterOne) {
    platform::MessageHook outer;
    {
        platform::MessageHook inner;
        platform::showMessage(QStringLiteral("a"), QStringLiteral("Hinweis"));
        EXPECT_EQ(inner.shown().size(), 1);
    }
    platform::showMessage(QStringLiteral("b"), QStringLiteral("Hinweis"));
    EXPECT_EQ(outer.shown().size(), 1);
}

// Boxes that only inform wait for the outermost hold to end and come in their order; a box that
// asks is shown at once, as its answer is needed now.
TEST(MessageHook, HeldBoxesComeWhenTheOutermostHoldEndsAQuestionAtOnce) {
    platform::MessageHook hook;
    {
        platform::HeldMessages aussen;
        platform::showMessage(QStringLiteral("a"), QStringLiteral("Hinweis"));
        {
            platform::HeldMessages innen;
            platform::showMessage(QStringLiteral("b"), QStringLiteral("Hinweis"));
            innen.release();
            innen.release();
        }
        EXPECT_EQ(
            platform::showMessage(QStringLiteral("?"), QStringLiteral("Frage"), platform::Buttons::YesNo),
            platform::Answer::Yes);
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("?"));
    }
    ASSERT_EQ(hook.shown().size(), 3);
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("a"));
    EXPECT_EQ(hook.shown().at(2).text, QStringLiteral("b"));
    platform::showMessage(QStringLiteral("c"), QStringLiteral("Hinweis"));
    EXPECT_EQ(hook.shown().size(), 4);
    // Ended for later: the box comes with the next round of events.
    {
        platform::HeldMessages h;
        platform::showMessage(QStringLiteral("d"), QStringLiteral("Hinweis"));
        h.releaseLater();
    }
    EXPECT_EQ(hook.shown().size(), 4);
    QCoreApplication::processEvents();
    ASSERT_EQ(hook.shown().size(), 5);
    EXPECT_EQ(hook.shown().at(4).text, QStringLiteral("d"));
}

TEST(DialogHook, FillsAndClosesAModalDialog) {
    QDialog dlg;
    auto* ed = new QLineEdit(&dlg);
    ed->setObjectName(QStringLiteral("EdName"));
    platform::DialogHookGuard guard([](QDialog& d) -> std::optional<int> {
        d.findChild<QLineEdit*>(QStringLiteral("EdName"))->setText(QStringLiteral("Muster"));
        return QDialog::Accepted;
    });
    EXPECT_EQ(platform::execModal(dlg), QDialog::Accepted);
    EXPECT_EQ(ed->text(), QStringLiteral("Muster"));
}

TEST(Centring, ScreenCountsAsAtMost1920x1080) {
    struct Fall {
        QSize screen;
        QPoint expected;
    };
    const QSize window(196, 28);
    const Fall faelle[] = {
        {QSize(1920, 1080), QPoint(862, 526)}, {QSize(2560, 1440), QPoint(862, 526)},
        {QSize(1920, 1200), QPoint(862, 526)}, {QSize(1280, 1024), QPoint(542, 498)},
        {QSize(1281, 1025), QPoint(542, 498)}, // halvings truncate
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(platform::centredPosition(f.screen, window), f.expected) << f.screen.width();
}

TEST(PendingEvents, PostedWorkRunsOnceAndACallFromInsideItDoesNothing) {
    int iLaeufe = 0;
    int iInnen = 0;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            ++iLaeufe;
            // A nested call returns at once instead of running the queue again.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { ++iInnen; }, Qt::QueuedConnection);
            platform::processPendingEvents();
        },
        Qt::QueuedConnection);
    platform::processPendingEvents();
    EXPECT_EQ(iLaeufe, 1);
    EXPECT_EQ(iInnen, 0);
    platform::processPendingEvents();
    EXPECT_EQ(iInnen, 1);
}

TEST(DialogHook, AHookMayAnswerANestedDialogThroughAHookOfItsOwn) {
    QDialog aussen, innen;
    innen.setObjectName(QStringLiteral("Innen"));
    int iInnen = -1;
    platform::DialogHookGuard guard([&](QDialog&) -> std::optional<int> {
        platform::DialogHookGuard eigener([](QDialog& d) -> std::optional<int> {
            return d.objectName() == QLatin1String("Innen") ? QDialog::Accepted : QDialog::Rejected;
        });
        iInnen = platform::execModal(innen);
        return QDialog::Rejected;
    });
    EXPECT_EQ(platform::execModal(aussen), QDialog::Rejected);
    EXPECT_EQ(iInnen, QDialog::Accepted);
}

// Window places outlive the editor library; a name it remembered a place under is its literal,
// gone once the library is unloaded. Looking the place up again (the window of the next session)
// must not read it.
TEST(WindowPlaces, TheNameOfAnUnloadedLibrarysWindowIsNeverReadAgain) {
    QLibrary lib(QStringLiteral(QOR_TEST_LITERAL_SQL_LIB));
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    using Fn = void (*)(int, int);
    const auto fn = reinterpret_cast<Fn>(lib.resolve("MerkeFensterplatz"));
    ASSERT_NE(fn, nullptr);
    fn(12, 34);
    ASSERT_TRUE(lib.unload());

    const QString sName = QString::fromLatin1("FrmLiteral");
    EXPECT_EQ(platform::rememberedWindowPlace(sName), std::optional<QPoint>(QPoint(12, 34)));
    platform::rememberWindowPlace(sName, QPoint(5, 6));
    EXPECT_EQ(platform::rememberedWindowPlace(sName), std::optional<QPoint>(QPoint(5, 6)));
    platform::forgetWindowPlaces();
}
