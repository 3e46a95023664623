/*
 * Checks the parts of TBib that depend on the clock, the shell and files: new identifiers, opening
 * documents, alias folders and embedded version numbers. The tests replace the clock and the shell
 * call with functions of their own and catch message boxes with a MessageHook, so no program is
 * started by the opening tests. These replacements outlive a test body, which is why the fixture
 * takes them back after each test.
 */
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "tests/support/TempProgramFolder.h"
#include "platform/sys/Version.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

class TBibDateien : public ::testing::Test {
protected:
    // Some tests install lambdas that refer to their local variables. Those variables are gone
    // once the test body ends, so the lambdas must not stay installed for the next test. TearDown
    // also runs when an ASSERT has left the body early.
    void TearDown() override {
        TBib::SetzeUhr({});
        platform::setShellHook({});
    }

    static void StelleUhr(QDate datum, QTime zeit) {
        // Captures by value, since the clock is called after this function has returned.
        TBib::SetzeUhr([=] { return QDateTime(datum, zeit); });
    }

    TempProgramFolder tmp;
};

TEST_F(TBibDateien, NeueIDIsDayNumberAndEightDigitMilliseconds) {
    struct Fall {
        QDate datum;
        QTime zeit;
        const char* sErwartet;
    };
    // The first six digits count days with 1 January of year 1 as day 1; the other eight are the
    // milliseconds since midnight. 12:34:56.789 is 45240000 + 56789 = 45296789. Leading zeros keep
    // the length at 14, so comparing two identifiers as text orders them by time.
    const Fall faelle[] = {
        {QDate(2019, 4, 29), QTime(12, 34, 56, 789), "73717845296789"},
        {QDate(2019, 4, 29), QTime(0, 0, 1, 0), "73717800001000"},
        {QDate(2019, 4, 29), QTime(23, 59, 59, 999), "73717886399999"},
        {QDate(1899, 12, 30), QTime(0, 0), "69359400000000"},
    };
    for (const Fall& f : faelle) {
        StelleUhr(f.datum, f.zeit); // also forgets the last identifier
        const QString sID = TBib::NeueID();
        EXPECT_EQ(sID, QString::fromLatin1(f.sErwartet));
        EXPECT_EQ(sID.size(), 14);
    }
}

TEST_F(TBibDateien, NeueIDStrictlyIncreasesWithoutSleeping) {
    // A clock that stands still, then is set back: each identifier is the last plus 1 ms.
    QDateTime jetzt(QDate(2019, 4, 29), QTime(23, 59, 59, 998));
    // Captured by reference, so that later changes to jetzt move the clock.
    TBib::SetzeUhr([&] { return jetzt; });
    EXPECT_EQ(TBib::NeueID(), QStringLiteral("73717886399998"));
    EXPECT_EQ(TBib::NeueID(), QStringLiteral("73717886399999"));
    EXPECT_EQ(TBib::NeueID(), QStringLiteral("73717900000000")); // on into the next day
    jetzt = jetzt.addSecs(-3600);
    // The clock is now an hour back, but counting goes on from the last identifier.
    EXPECT_EQ(TBib::NeueID(), QStringLiteral("73717900000001"));
    jetzt = QDateTime(QDate(2019, 4, 30), QTime(8, 0));
    // The clock has passed the last identifier again and is followed: eight hours are 28800000 ms.
    EXPECT_EQ(TBib::NeueID(), QStringLiteral("73717928800000"));

    // The real clock: a thousand identifiers, strictly increasing, far faster than 50 ms each.
    TBib::SetzeUhr({});
    QElapsedTimer uhr;
    uhr.start();
    QString sLetzte = TBib::NeueID();
    for (int i = 0; i < 1000; ++i) {
        const QString sID = TBib::NeueID();
        ASSERT_EQ(sID.size(), 14);
        ASSERT_GT(sID, sLetzte);
        sLetzte = sID;
    }
    // Waiting 50 ms for each identifier would take about 50 seconds. As each one is at least 1 ms
    // after the last, a fast loop runs ahead of the real clock.
    EXPECT_LT(uhr.elapsed(), 5000);
}

TEST_F(TBibDateien, DateiOeffnenHandsTheRealFileToTheShell) {
    tmp.writeFile(QStringLiteral("Programmstart.PDF"), "%PDF");
    QStringList geoeffnet;
    // Returning true reports the file as opened, so no message box may follow.
    platform::setShellHook([&](const QString& was, const QStringList&) {
        geoeffnet.append(was);
        return true;
    });
    platform::MessageHook hook;
    TBib::DateiOeffnen(QStringLiteral("programmstart.pdf"));
    TBib::DateiOeffnen(tmp.path() + QStringLiteral("/PROGRAMMSTART.pdf"));
    TBib::DateiOeffnen(QStringLiteral("https://example.org/seite?a=1"));
    TBib::DateiOeffnen(QStringLiteral("www.example.org"));
    TBib::DateiOeffnen(QString()); // opens nothing
    const QString sReal = tmp.file(QStringLiteral("Programmstart.PDF"));
    EXPECT_EQ(geoeffnet, (QStringList{sReal, sReal, QStringLiteral("https://example.org/seite?a=1"),
                                      QStringLiteral("https://www.example.org")}));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(TBibDateien, DateiOeffnenExplainsAFailureInTheMeldungBox) {
    tmp.writeFile(QStringLiteral("daten.xyz"), "x");
    platform::setShellHook([](const QString&, const QStringList&) { return false; });
    struct Fall {
        QString sDatei;
        QString sErklaerung;
    };
    // The explanation depends on what is missing: the file in an existing folder, the folder
    // itself, or, for a file that exists, a program to open it.
    const Fall faelle[] = {
        {tmp.file(QStringLiteral("fehlt.pdf")), QStringLiteral("Die angegebene Datei wurde nicht gefunden.")},
        {tmp.file(QStringLiteral("ordner/fehlt.pdf")), QStringLiteral("Der angegebene Pfad ist ungültig.")},
        {tmp.file(QStringLiteral("daten.xyz")),
         QStringLiteral("Es ist keine Anwendung mit dieser Dateierweiterung verknüpft.")},
    };
    for (const Fall& f : faelle) {
        platform::MessageHook hook;
        TBib::DateiOeffnen(f.sDatei);
        // Stops the test here if there is no box, because at(0) below needs an entry.
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Meldung"));
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Die Datei ") + f.sDatei +
                                               QStringLiteral(" kann nicht geöffnet werden.\n\n") +
                                               QStringLiteral("Meldung des Betriebssystems:\n") +
                                               f.sErklaerung + QLatin1Char('\n'));
    }
}

TEST_F(TBibDateien, AliasPfadGivesTheFolderAndRefusesAnUnknownAlias) {
    platform::db::declareAlias(QStringLiteral("qor_temp"), tmp.file(QStringLiteral("database_qor/temp")));
    EXPECT_EQ(TBib::AliasPfad(QStringLiteral("qor_temp")), tmp.file(QStringLiteral("database_qor/temp")));
    // An unknown alias throws instead of giving an empty path.
    EXPECT_THROW(TBib::AliasPfad(QStringLiteral("gibt_es_nicht")), platform::db::DbError);
}

TEST_F(TBibDateien, DateiVersionReadsTheEmbeddedVersion) {
    // The literal is split after \x7f because the E of ELF is a hex digit and would be read as
    // part of the escape. The zero byte ends the version, so "rest" must not appear in it; it is
    // added as a QByteArray because a plain C string would end there.
    tmp.writeFile(QStringLiteral("Velqor"), QByteArray("\x7f"
                                                       "ELF....") +
                                                QOR_VERSION_MARKER "2.1.0.15" + QByteArray(1, '\0') + "rest");
    tmp.writeFile(QStringLiteral("ohne.so"), "keine Version");
    EXPECT_EQ(TBib::DateiVersion(tmp.file(QStringLiteral("Velqor"))), QStringLiteral("2.1.0.15"));
    // A bare name is looked up in the program folder without regard to case.
    EXPECT_EQ(TBib::DateiVersion(QStringLiteral("velqor")), QStringLiteral("2.1.0.15"));
    EXPECT_EQ(TBib::DateiVersion(QStringLiteral("ohne.so")), QString());
}

} // namespace
