// The rolling logs' one rule: a log goes on with its file below its limit and starts afresh from
// it; the owners' timed lines and the lines around a run.

#include "common/Logdatei.h"

#include "common/TBib.h"
#include "platform/sys/TextCodec.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class Logdatei : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins the clock, so that lines with a time can be compared as fixed texts.
        TBib::SetzeUhr([] { return QDateTime(QDate(2019, 4, 29), QTime(12, 34, 56, 789)); });
    }
    // The clock is static in TBib and would stay pinned for later tests; an empty function takes
    // the pinned one away.
    void TearDown() override { TBib::SetzeUhr({}); }

    DeutscheFormate formate;
    TempProgramFolder tmp;
};

TEST_F(Logdatei, GoesOnBelowItsLimitAndStartsAfreshFromIt) {
    const QString sPfad = tmp.file(QStringLiteral("Qor_ImportCAD.log"));
    const QStringList slFenster{QStringLiteral("aus dem Fenster")};
    // The turn comes one KB below the named limit: for 100 it is 99 * 1024 = 101376 bytes, for 50
    // it is 49 * 1024 = 50176. One byte less still continues the log.
    struct Fall {
        int iBytes;
        int iGrenzeKB;
        bool bFortgesetzt;
    } faelle[] = {{101375, 100, true}, {101376, 100, false}, {50175, 50, true}, {50176, 50, false}};
    for (const Fall& f : faelle) {
        QByteArray inhalt = "alte Zeile\n";
        // Pads the file to exactly iBytes with a second line that has no line end, hence the two
        // lines expected below.
        inhalt += QByteArray(f.iBytes - inhalt.size(), 'x');
        tmp.writeFile(QStringLiteral("Qor_ImportCAD.log"), inhalt);
        // Where the file exists, slFenster plays no part: the result is the file's lines or an
        // empty list.
        const QStringList sl = LogFortsetzen(sPfad, f.iGrenzeKB, slFenster);
        // value(0) gives an empty string for an empty list, so both outcomes can be checked alike.
        EXPECT_EQ(sl.value(0), f.bFortgesetzt ? QStringLiteral("alte Zeile") : QString())
            << f.iBytes << " bytes";
        EXPECT_EQ(sl.size(), f.bFortgesetzt ? 2 : 0) << f.iBytes << " bytes";
    }
    // Without a file the owner goes on with what it holds.
    EXPECT_EQ(LogFortsetzen(tmp.file(QStringLiteral("fehlt.log")), 100, slFenster), slFenster);
}

TEST_F(Logdatei, OlderWindows1252LogsAreReadOnByTBibToo) {
    const QString sAlt = QStringLiteral("Größe geprüft");
    // In this encoding the umlauts and ß are single bytes that are not valid UTF-8, and the line
    // end must not become part of the line.
    tmp.writeFile(QStringLiteral("alt.log"), platform::encodeWindows1252(sAlt) + "\r\n");
    EXPECT_EQ(LogFortsetzen(tmp.file(QStringLiteral("alt.log")), 50, {}), QStringList{sAlt});

    TBib bib;
    bib.LogOeffnen(QStringLiteral("alt.log"));
    EXPECT_EQ(bib.LogZeilen().value(0), sAlt);
    EXPECT_EQ(bib.LogZeilen().size(), 1 + 4) << "the line read on, then the header";
}

TEST_F(Logdatei, TimedLinesAndTheLinesAroundARun) {
    // The 789 milliseconds of the pinned clock are dropped.
    EXPECT_EQ(LogZeitzeile(QStringLiteral("Projekt: Haus")),
              QStringLiteral("29.04.2019 12:34:56: Projekt: Haus"));
    EXPECT_EQ(LogStartzeile(),
              QStringLiteral("START-------------------------------------------------------"));
    EXPECT_EQ(LogEndzeile(), QStringLiteral("ENDE-------------------------------------------------------\n"));
}

} // namespace
