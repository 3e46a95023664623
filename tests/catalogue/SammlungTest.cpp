// The record stream, the component collection and the catalogue log.
#include "catalogue/OstrelLog.h"
#include "catalogue/TDaBauteile.h"
#include "catalogue/TInterfaceStringList.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/sys/Clock.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// One line of the stream and what reading it must give. Numbers and flags are compared through
// wert, a flag as 1 or 0; text counts only for art 's', where wert stays 0.
struct LeseFall {
    const char* zeile;
    char art; // i int, b bool, f float, s string
    int ergebnis;
    double wert;
    const char* text;
};

TEST(TInterfaceStringList, ReadsEachKindWithItsResultAndAlwaysMovesPastTheLine) {
    const DeutscheFormate formate;
    const LeseFall faelle[] = {
        {"12", 'i', 0, 12, ""},     {"-7", 'i', 0, -7, ""},
        {"12a", 'i', -1, 0, ""}, // not an integer: value 0, line consumed
        {"TRUE", 'b', 0, 1, ""},    {"FALSE", 'b', 0, 0, ""},
        {"true", 'b', -1, 0, ""}, // only the exact words make a flag
        {" TRUE", 'b', -1, 0, ""},  {"0,35", 'f', 0, 0.35, ""},
        {"1E-7", 'f', 0, 1e-7, ""}, {"0.35", 'f', -1, 0, ""}, // the process's separator is the comma
        {"abc", 'f', -1, 0, ""},    {"a@@@*+++*@@@b", 's', 0, 0, "a\r\nb"},
    };
    for (const LeseFall& f : faelle) {
        TInterfaceStringList l;
        l.Add(QString::fromUtf8(f.zeile));
        // The second line shows that a read consumes exactly one line: the cursor must stand at 1
        // afterwards, for a failed read as well. Adding lines does not move it.
        l.Add(QStringLiteral("danach"));
        // The start values make a failed read visible: "12a" has to turn 99 into 0 and "true" has
        // to turn the flag to false. A getter that left its argument alone would fail the
        // comparison.
        int i = 99;
        bool b = true;
        double d = 99;
        QString s = QStringLiteral("x");
        int r = 0;
        double wert = 0;
        switch (f.art) {
        case 'i':
            r = l.GetInt(i);
            wert = i;
            break;
        case 'b':
            r = l.GetBool(b);
            wert = b ? 1 : 0;
            break;
        case 'f':
            r = l.GetFloat(d);
            wert = d;
            break;
        default:
            r = l.GetString(s);
            EXPECT_EQ(s, QString::fromUtf8(f.text)) << f.zeile;
        }
        EXPECT_EQ(r, f.ergebnis) << f.zeile;
        EXPECT_DOUBLE_EQ(wert, f.wert) << f.zeile;
        EXPECT_EQ(l.GetPosition(), 1) << f.zeile;
    }
}

TEST(TInterfaceStringList, ReadingPastTheEndGivesMinus999AndKeepsTheCursor) {
    TInterfaceStringList l;
    int i = 5;
    QString s = QStringLiteral("x");
    // -999 means there was no line at all, unlike -1 for a line that does not fit the kind. The
    // argument is still reset, here from 5 to 0.
    EXPECT_EQ(l.GetInt(i), -999);
    EXPECT_EQ(i, 0);
    l.Add(QStringLiteral("1"));
    EXPECT_EQ(l.GetInt(i), 0);
    EXPECT_EQ(l.GetString(s), -999);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(l.GetPosition(), 1);
}

TEST(TInterfaceStringList, KeepsLineBreaksOfTextsOnOneLine) {
    TInterfaceStringList l;
    l.Add(QStringLiteral("Zeile 1\r\nZeile 2"));
    l.Add(QStringLiteral("nur\rCR und nur\nLF"));
    l.Add(QStringLiteral("x@@@*+++*@@@y"));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Strings(0), QStringLiteral("Zeile 1@@@*+++*@@@Zeile 2"));
    QString s;
    l.GetString(s);
    EXPECT_EQ(s, QStringLiteral("Zeile 1\r\nZeile 2"));
    l.GetString(s);
    EXPECT_EQ(s, QStringLiteral("nur\rCR und nur\nLF"));
    l.GetString(s);
    EXPECT_EQ(s, QStringLiteral("x\r\ny")); // the stand-in itself comes back as a line break
}

TEST(TInterfaceStringList, OverwritesTheLineAtTheCursor) {
    TInterfaceStringList l;
    for (const char* z : {"a", "b", "c", "d"})
        l.Add(QString::fromLatin1(z));
    // With this flag Add replaces the line at the cursor, returns its index and moves on by one:
    // from 2 to 3, with the count still 4.
    l.bOverwrite = true;
    l.SetPosition(2);
    EXPECT_EQ(l.Add(QStringLiteral("neu")), 2);
    EXPECT_EQ(l.GetPosition(), 3);
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Strings(2), QStringLiteral("neu"));
    // Position 4 lies behind the last of four lines, so there is nothing to replace. Add reports
    // -1 and does not fall back to appending.
    l.SetPosition(4);
    EXPECT_EQ(l.Add(QStringLiteral("hinter dem Ende")), -1);
}

TEST(TInterfaceStringList, GetItemIndexGivesTheLastEntryWhoseListStartsWithTheText) {
    const QStringList a{QStringLiteral("X"), QStringLiteral("1")};
    const QStringList b{QStringLiteral("Y")};
    const QStringList c{QStringLiteral("X")};
    TInterfaceStringList l;
    // Lists 0 and 2 both start with "X" and the later one wins. Only the start of a list counts,
    // and no match gives -1.
    EXPECT_EQ(l.GetItemIndex({&a, &b, &c}, QStringLiteral("X")), 2);
    EXPECT_EQ(l.GetItemIndex({&a, &b, &c}, QStringLiteral("Z")), -1);
}

TEST(TDaBauteile, WalksItsRecordsAndHandsBackTheirPictures) {
    const DeutscheFormate formate;
    TDaBauteile b;
    b.sBeschreibung = QStringLiteral("Ziegel\r\nverputzt");
    b.sCode = QStringLiteral("DE.1");
    b.dKWert = 1.25;
    // The record carries only a number for its picture; the bytes stay with the collection until
    // FreiBilder, and Bild() gives them back for that number. A record without a picture holds -1.
    b.pBauteilskizze = b.NeuesBild(QByteArray("bild-1"));
    b.AddNextStruct();
    b.sBeschreibung = QStringLiteral("Beton");
    b.sCode = QStringLiteral("DE.2");
    b.dKWert = 0.35;
    b.sHistKz = QStringLiteral("H1");
    b.pBauteilskizze = -1;
    b.AddNextStruct();

    // This call already loads the first record into the fields, so the next GetNextStruct gives
    // the second one.
    ASSERT_EQ(b.GotoFirstRecord(), 0);
    EXPECT_EQ(b.sBeschreibung, QStringLiteral("Ziegel\r\nverputzt"));
    EXPECT_DOUBLE_EQ(b.dKWert, 1.25);
    EXPECT_EQ(b.Bild(b.pBauteilskizze), QByteArray("bild-1"));
    ASSERT_EQ(b.GetNextStruct(), 0);
    EXPECT_EQ(b.sCode, QStringLiteral("DE.2"));
    EXPECT_EQ(b.pBauteilskizze, -1);
    // Past the last record: only the description is emptied.
    EXPECT_EQ(b.GetNextStruct(), -999);
    EXPECT_TRUE(b.sBeschreibung.isEmpty());
    EXPECT_EQ(b.sCode, QStringLiteral("DE.2"));
    EXPECT_EQ(b.sHistKz, QStringLiteral("H1"));

    // Set to 0 so that the check after the reset can tell an untouched number from the -1 that
    // FreiBilder sets.
    b.pBauteilskizze = 0;
    b.Reset();
    // After Reset there are no records left to read, and the fields are back at empty text and 0.
    EXPECT_EQ(b.GetNextStruct(), -999);
    EXPECT_TRUE(b.sCode.isEmpty());
    EXPECT_EQ(b.dKWert, 0);
    EXPECT_EQ(b.pBauteilskizze, 0); // a reset leaves the picture alone
    b.FreiBilder();
    EXPECT_EQ(b.pBauteilskizze, -1);
    EXPECT_EQ(b.AnzahlBilder(), 0);
}

TEST(TDaBauteile, ReadingAnEmptyStreamTouchesNoField) {
    TDaBauteile b;
    b.sBeschreibung = QStringLiteral("bleibt");
    // ReadStruct on an empty stream keeps even the description, whereas GetNextStruct past the
    // last record empties it.
    EXPECT_EQ(b.ReadStruct(), -999);
    EXPECT_EQ(b.sBeschreibung, QStringLiteral("bleibt"));
}

TEST(WriteLog, AppendsDateTimeWithMillisecondsWithoutLeadingZerosAndTheText) {
    const TempProgramFolder ordner;
    // A fixed clock makes the log line predictable. The 7 milliseconds are written as ".7" and not
    // ".007", so the digits after the point are a count, not a decimal fraction.
    platform::setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(8, 15, 2, 7)); });
    EXPECT_TRUE(WriteLog(QStringLiteral("Start des Ostrel"), QStringLiteral("OstrelLog.log")));
    platform::setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(8, 15, 2, 123)); });
    EXPECT_TRUE(WriteLog(QStringLiteral("Alias: qor_main"), QString())); // the default name
    // The clock is set for the whole process, so it has to be put back before other tests run.
    platform::setClock({});
    EXPECT_EQ(
        ordner.readFile(QStringLiteral("OstrelLog.log")),
        QByteArray("13.12.2026\t08:15:02.7\tStart des Ostrel\n13.12.2026\t08:15:02.123\tAlias: qor_main\n"));
}

TEST(WriteLog, ReportsAFileItCannotOpen) {
    const TempProgramFolder ordner;
    // A folder of that name cannot be opened for writing whatever rights the user has, so the
    // failure is certain on every machine.
    QDir(ordner.path()).mkdir(QStringLiteral("OstrelLog.log")); // a folder where the file should be
    EXPECT_FALSE(WriteLog(QStringLiteral("Start des Ostrel"), QStringLiteral("OstrelLog.log")));
}

} // namespace
