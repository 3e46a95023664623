/*
 * Checks the life of a TBib log: opening loads an old file or starts afresh and adds a header,
 * writing adds stamped lines in memory, and saving puts them on disk. The size of the file at
 * opening decides between continuing, continuing with a fixed length and starting over. A settable
 * clock makes the stamps predictable, and the files live in a temporary program folder, where
 * names without a path also end up.
 */
#include "common/TBib.h"

#include "tests/common/DeutscheFormate.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Start of the third header line; the log's name without its extension follows it.
const QString sKopf = QStringLiteral(" Logdatei für die Anwendung ");

class TBibLog : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set through a static function and so outlives a single TBib object. The 789
        // milliseconds do not appear in the expected stamps, which end at the seconds.
        TBib::SetzeUhr([] { return QDateTime(QDate(2019, 4, 29), QTime(12, 34, 56, 789)); });
    }
    // Takes the fixed clock away again, since it would otherwise reach into later tests.
    void TearDown() override { TBib::SetzeUhr({}); }

    // A log file of exactly iBytes bytes made of numbered lines ("alt 00001 xxx…").
    QStringList SchreibeAltesLog(const QString& sName, qint64 iBytes) {
        QStringList zeilen;
        QByteArray inhalt;
        while (inhalt.size() < iBytes) {
            const qint64 iRest = iBytes - inhalt.size();
            // A full line is 99 characters plus its break. The last line takes what is left: for
            // 51199 bytes there are 511 full lines and one of 98 characters plus break, 512 lines
            // in all.
            const qint64 iLaenge = std::min<qint64>(100, iRest) - 1; // without the line break
            QByteArray zeile =
                QStringLiteral("alt %1 ").arg(zeilen.size() + 1, 5, 10, QLatin1Char('0')).toUtf8();
            // The final true also cuts, so a short last line may lose part of its number but the
            // total size stays exact. The text is pure ASCII, so characters equal bytes.
            zeile = zeile.leftJustified(iLaenge, 'x', true);
            zeilen.append(QString::fromUtf8(zeile));
            inhalt += zeile + '\n';
        }
        tmp.writeFile(sName, inhalt);
        return zeilen;
    }

    DeutscheFormate formate;
    TempProgramFolder tmp;
};

TEST_F(TBibLog, DateiGroesseKBCountsStartedKilobytes) {
    // A missing file counts as 1 KB, just like an empty one.
    EXPECT_EQ(TBib::DateiGroesseKB(tmp.file(QStringLiteral("fehlt.log"))), 1);
    struct Fall {
        qint64 iBytes;
        int iKB;
    };
    // The result is whole kilobytes plus one: 1023 bytes give 1, 1024 give 2. The last four values
    // lie on both sides of 50/51 and 99/100 KB, the borders used when a log is opened.
    for (const Fall f : {Fall{0, 1}, Fall{1023, 1}, Fall{1024, 2}, Fall{51199, 50}, Fall{51200, 51},
                         Fall{101375, 99}, Fall{101376, 100}}) {
        tmp.writeFile(QStringLiteral("g.log"), QByteArray(f.iBytes, 'a'));
        EXPECT_EQ(TBib::DateiGroesseKB(tmp.file(QStringLiteral("g.log"))), f.iKB) << f.iBytes;
    }
}

TEST_F(TBibLog, NewLogHasTheHeaderAndTimedLinesAndTheFirstSaveCreatesTheFile) {
    TBib bib;
    EXPECT_FALSE(bib.LogOffen());
    bib.LogSchreiben(QStringLiteral("vor dem Öffnen")); // closed: nothing happens
    bib.LogSpeichern();

    bib.LogOeffnen(QStringLiteral("qor2fem.log"));
    ASSERT_TRUE(bib.LogOffen());
    EXPECT_EQ(bib.LogGroesseKB(), 1);
    // The header is four lines: empty, 80 dots, the heading, empty. Written lines therefore start
    // at index 4.
    EXPECT_EQ(bib.LogZeilen(), (QStringList{QString(), QString(80, QLatin1Char('.')),
                                            sKopf + QStringLiteral("qor2fem"), QString()}));

    bib.LogSchreiben(QStringLiteral("Start"));
    // At exactly midnight the stamp holds the date alone, as the second expected line shows.
    TBib::SetzeUhr([] { return QDateTime(QDate(2019, 4, 30), QTime(0, 0)); });
    bib.LogSchreiben(QStringLiteral("Mitternacht"));
    EXPECT_EQ(bib.LogZeilen().at(4), QStringLiteral(" 29.04.2019 12:34:56    Start"));
    EXPECT_EQ(bib.LogZeilen().at(5), QStringLiteral(" 30.04.2019    Mitternacht"));

    // Opening and writing work in memory; the file appears with the first save, each line ended by
    // a break, the last one too.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("qor2fem.log"))));
    bib.LogSpeichern();
    EXPECT_EQ(QString::fromUtf8(tmp.readFile(QStringLiteral("qor2fem.log"))),
              bib.LogZeilen().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST_F(TBibLog, ReopeningContinuesTheFileInUtf8AndASecondOpeningIsIgnored) {
    {
        // Plays the part of an earlier program run and leaves five lines on disk: four of header
        // and one entry.
        TBib bib;
        bib.LogOeffnen(tmp.file(QStringLiteral("Qor_Start.log")));
        bib.LogSchreiben(QStringLiteral("Größe geprüft"));
        bib.LogSpeichern();
    }
    TBib bib;
    bib.LogOeffnen(tmp.file(QStringLiteral("qor_start.LOG"))); // found without regard to case
    bib.LogOeffnen(tmp.file(QStringLiteral("anderes.log")));
    const QStringList zeilen = bib.LogZeilen();
    // Five reloaded lines plus a new four-line header. The old entry stays at index 4 and the new
    // heading is at 5 + 2 = 7.
    ASSERT_EQ(zeilen.size(), 9);
    EXPECT_EQ(zeilen.at(4), QStringLiteral(" 29.04.2019 12:34:56    Größe geprüft"));
    EXPECT_EQ(zeilen.at(7), sKopf + tmp.file(QStringLiteral("qor_start")));
    // The path keeps the spelling given at the first opening, and the second opening has not
    // replaced it.
    EXPECT_EQ(bib.LogDatei(), tmp.file(QStringLiteral("qor_start.LOG")));
    bib.LogSpeichern();
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("anderes.log"))));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("Qor_Start.log"))));
}

TEST_F(TBibLog, SizeAtOpeningDecidesReloadAndTrimming) {
    struct Fall {
        qint64 iBytes;
        bool bGeladen;
        int iGekuerztBeimOeffnen; // oldest reloaded lines dropped for the header
    };
    // The numbers of dropped lines match the header: where the length is kept, four header lines
    // push out the four oldest. With 51200 bytes, 512 lines stay 512; with 51199 bytes they become
    // 516, and 519 after three entries.
    const Fall faelle[] = {
        {51199, true, 0}, // 50 KB: continued, grows with every line
        {51200, true, 4}, // 51 KB: continued, keeps its length
        {101375, true, 4},
        {101376, false, 0}, // 100 KB: starts afresh
    };
    for (const Fall& f : faelle) {
        // Each pass overwrites the same file, so the passes do not build on one another.
        const QStringList alt = SchreibeAltesLog(QStringLiteral("gross.log"), f.iBytes);
        TBib bib;
        bib.LogOeffnen(tmp.file(QStringLiteral("gross.log")));
        QStringList zeilen = bib.LogZeilen();
        const int iGeladen = f.bGeladen ? int(alt.size()) - f.iGekuerztBeimOeffnen : 0;
        ASSERT_EQ(zeilen.size(), iGeladen + 4) << f.iBytes;
        if (f.bGeladen) {
            EXPECT_EQ(zeilen.first(), alt.at(f.iGekuerztBeimOeffnen)) << f.iBytes;
        }
        EXPECT_EQ(zeilen.at(iGeladen + 2), sKopf + tmp.file(QStringLiteral("gross"))) << f.iBytes;

        for (int i = 0; i < 3; ++i)
            bib.LogSchreiben(QStringLiteral("neu %1").arg(i));
        zeilen = bib.LogZeilen();
        const bool bKuerzen = f.iGekuerztBeimOeffnen > 0;
        EXPECT_EQ(zeilen.size(), iGeladen + 4 + (bKuerzen ? 0 : 3)) << f.iBytes;
        EXPECT_TRUE(zeilen.last().endsWith(QStringLiteral("    neu 2"))) << f.iBytes;
        if (bKuerzen) {
            // Three entries push out three more old lines, so the log now begins with the eighth
            // old line.
            EXPECT_EQ(zeilen.first(), alt.at(f.iGekuerztBeimOeffnen + 3)) << f.iBytes;
        }
    }
}

TEST_F(TBibLog, TooLargeLogKeepsItsHeaderAndAllNewLines) {
    // About 196 KB, so none of the old lines is loaded and the save replaces them. A log begun
    // afresh is not held to a fixed length.
    SchreibeAltesLog(QStringLiteral("gross.log"), 200000);
    TBib bib;
    bib.LogOeffnen(tmp.file(QStringLiteral("gross.log")));
    for (int i = 0; i < 10; ++i)
        bib.LogSchreiben(QStringLiteral("neu %1").arg(i));
    bib.LogSpeichern();

    // Skipping empty parts removes the two empty header lines and the empty rest after the final
    // break.
    const QStringList gespeichert = QString::fromUtf8(tmp.readFile(QStringLiteral("gross.log")))
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(gespeichert.size(), 2 + 10); // two non-empty header lines and every new line
    EXPECT_EQ(gespeichert.at(0), QString(80, QLatin1Char('.')));
    EXPECT_TRUE(gespeichert.at(2).endsWith(QStringLiteral("neu 0")));
}

TEST_F(TBibLog, ReloadReadsCrLfLinesAndTheDefaultPathIsTheProgramsLog) {
    tmp.writeFile(QStringLiteral("win.log"), "eins\r\nzwei\r\n");
    TBib bib;
    bib.LogOeffnen(QStringLiteral("win.log"));
    // The carriage returns must not remain at the ends of the loaded lines.
    EXPECT_EQ(bib.LogZeilen().mid(0, 2), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));

    TBib standard;
    // Without a name the log is called after the running executable and lies in the program
    // folder.
    standard.LogOeffnen();
    const QString sName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(standard.LogDatei(), tmp.file(sName + QStringLiteral(".log")));
    standard.LogSpeichern();
    EXPECT_TRUE(QFileInfo::exists(tmp.file(sName + QStringLiteral(".log"))));

    TBib kurz;
    // A name of three characters without extension leaves nothing to show after the heading's
    // prefix.
    kurz.LogOeffnen(QStringLiteral("abc"));
    EXPECT_EQ(kurz.LogZeilen().at(2), sKopf);
}

TEST_F(TBibLog, FailedSaveKeepsTheLinesForALaterSave) {
    TBib bib;
    // The folder does not exist yet, and saving does not create it. The lines stay in memory, so
    // the same object can save them once the folder is there.
    bib.LogOeffnen(tmp.file(QStringLiteral("fehlt/ordner.log")));
    bib.LogSchreiben(QStringLiteral("bleibt"));
    bib.LogSpeichern(); // missing folder: ignored
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("fehlt/ordner.log"))));
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("fehlt")));
    bib.LogSpeichern();
    EXPECT_TRUE(QString::fromUtf8(tmp.readFile(QStringLiteral("fehlt/ordner.log")))
                    .contains(QStringLiteral("bleibt")));
}

} // namespace
