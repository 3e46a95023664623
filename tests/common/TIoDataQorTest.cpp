/*
 * Checks the record TIoDataQor, the data handed between a calling program and the FEM DLL. Its
 * texts have a fixed number of places and are cut on assignment, its summary rows are written
 * through a function that checks the index, and its version date lets PruefeSSTVersion compare the
 * two sides. The tests cover the starting values, the cutting, the index limits and the message
 * for differing versions.
 */
#include "common/TIoDataQor.h"

#include "platform/sys/Messages.h"

#include <gtest/gtest.h>

TEST(TIoDataQor, AFreshRecordHoldsItsDefaults) {
    TIoDataQor rec;
    EXPECT_EQ(rec.sSSTVersion.str(), QStringLiteral("18.01.2016"));
    // One of the fields that do not start at zero or empty, so clearing the whole record to zero
    // would not give these defaults.
    EXPECT_EQ(rec.iWohnflaecheModus, 1);
    EXPECT_EQ(rec.iToDo, 0);
    EXPECT_EQ(rec.dAussenTempNorm, 0.0);
    EXPECT_EQ(rec.iSpeicherStatus, 0);
    EXPECT_FALSE(rec.bDIN);
    EXPECT_TRUE(rec.sProjektID.isEmpty());
    EXPECT_TRUE(rec.sHKID.isEmpty());
    EXPECT_EQ(rec.pBauteilVorgabe, nullptr);
    for (const TKZSumme& s : rec.aKZSumme) {
        EXPECT_TRUE(s.sKZ.isEmpty());
        EXPECT_EQ(s.dUIst, 0.0);
        EXPECT_EQ(s.dMittelwertE, 0.0);
    }
    for (const KorBaut& k : rec.aBauteilVorgabe) {
        EXPECT_TRUE(k.sBauteilbezeichnung.isEmpty());
        EXPECT_EQ(k.dWLZ, 0.0);
    }
}

TEST(TIoDataQor, FixedTextsAreCutToTheirPlaces) {
    TIoDataQor rec;
    const QString lang = QString(60, QLatin1Char('x'));
    rec.sHKName = lang;
    rec.sRaumName = QStringLiteral("Wohnzimmer Süd");
    rec.sHKID = QStringLiteral("7371784529678912345678901234");
    // Of 60 characters 50 remain, and of the 28 in sHKID 24 remain; a shorter text is kept whole.
    EXPECT_EQ(rec.sHKName.str().size(), 50);
    EXPECT_EQ(rec.sRaumName.str(), QStringLiteral("Wohnzimmer Süd"));
    EXPECT_EQ(rec.sHKID.str().size(), 24);
}

TEST(TIoDataQor, FixedTextCutNeverSplitsACharacter) {
    // 49 letters and a character outside the basic plane (two UTF-16 units) in 50 places.
    const QString sName =
        QString(49, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x8F\xA0") + QLatin1Char('y');
    // FixedText<51> has 50 places, one fewer than its argument. Place 50 would hold just the first
    // half of the two-unit character, so the cut moves back to 49.
    FixedText<51> text(sName);
    EXPECT_EQ(text.str(), QString(49, QLatin1Char('x')));
    // With 51 places the 49 letters and both units fit exactly, and nothing is cut.
    FixedText<52> passt(sName.left(51));
    EXPECT_EQ(passt.str(), sName.left(51));
}

TEST(TIoDataQor, SummaryKeepsRowZeroEmptyAndStopsAfterRow29) {
    TIoDataQor rec;
    // Remembers another field's value to show that the refused calls leave the rest of the record
    // alone.
    const double dVorher = rec.dAnzGeschosse = 3;
    TKZSumme s;
    s.sKZ = QStringLiteral("AW");
    s.dUIst = 1.4;
    // Rows 1 to 29 can be written; 0 and 30 are refused with false and change nothing.
    EXPECT_FALSE(rec.SetzeKZSumme(0, s));
    EXPECT_TRUE(rec.SetzeKZSumme(29, s));
    EXPECT_FALSE(rec.SetzeKZSumme(30, s));
    EXPECT_TRUE(rec.aKZSumme[0].sKZ.isEmpty());
    EXPECT_EQ(rec.aKZSumme[29].sKZ.str(), QStringLiteral("AW"));
    EXPECT_EQ(rec.dAnzGeschosse, dVorher);
    rec.LoescheKZSummen();
    EXPECT_TRUE(rec.aKZSumme[29].sKZ.isEmpty());
    EXPECT_EQ(rec.aKZSumme[29].dUIst, 0.0);
}

TEST(TIoDataQor, InterfaceVersionMismatchShowsBothDates) {
    platform::MessageHook hook;
    TIoDataQor aufrufer, eigene;
    // Both records still hold the default date, so nothing is shown.
    PruefeSSTVersion(aufrufer, eigene);
    EXPECT_TRUE(hook.shown().isEmpty());
    // Only the caller's date changes. The first argument is the caller and the second the DLL's
    // own record; swapping them would swap the dates in the message.
    aufrufer.sSSTVersion = QStringLiteral("18.01.2017");
    PruefeSSTVersion(aufrufer, eigene);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral(
                  "Das aufrufende Programm ist nicht kompatibel zur\neingesetzten DLL. Bitte Installation "
                  "prüfen.\n\nSST-Version im aufrufenden Programm vom: 18.01.2017\nSST-Version in der "
                  "FEM-DLL vom: 18.01.2016"));
}
