/*
 * Exercises the reading, inserting, updating and deleting of the rows in QOR_Kor_Mastdat on a
 * temporary database without rows. The tests insert known records, make one access and compare
 * what LeseKorZeilen returns with freshly built records. Rows of a second project and of a second
 * room show that a write or delete does not reach too far. One test fails a transaction on purpose
 * and expects the earlier state back; the injected failure is disarmed before the result is read.
 */
#include "common/KorMastdatSaetze.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include <gtest/gtest.h>

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
const QString sAlias = QStringLiteral("qor_temp");

class KorMastdatSaetze : public ::testing::Test {
protected:
    KorMastdatSaetze() : tmp(TempProgramFolder::Databases::SchemaOnly) { tmp.declareAliases(); }
    // Disarms the failure injection even when a test ends early, since its state outlives the
    // fixture.
    ~KorMastdatSaetze() override { platform::db::injectFailureAfter(-1); }

    // The project key of this table is the column Nummer, so sPj goes to sNummer. The remaining
    // fields are fixed, so equal arguments give equal records.
    static TQOR_Kor_MastdatZeile Zeile(const char* sPj, const char* sRaum, const char* sID, const char* sVol = "V1") {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = QString::fromUtf8(sPj);
        z.sHKID = QStringLiteral("HK1");
        z.sRaumID = QString::fromUtf8(sRaum);
        z.sID = QString::fromUtf8(sID);
        z.sVol_ID = QString::fromUtf8(sVol);
        z.iIndexVar = 0;
        z.iAutoKorFl = 4;
        z.sKZ_Neu = QStringLiteral("WA");
        z.sBreite = QStringLiteral("4,2");
        z.sHoehe = QStringLiteral("2,5");
        z.sFaktorFl = QStringLiteral("1,25");
        z.sGrenztAn = QString::fromUtf8("bitte wählen");
        z.dTranWBR = 12.5;
        return z;
    }
    // Reads across projects in the order project, room, ID; the index checks in the tests rely on
    // that order.
    static QList<TQOR_Kor_MastdatZeile> Alle() {
        return LeseKorZeilen(sAlias, {}, {M::Nummer, M::RaumID, M::ID});
    }

    TempProgramFolder tmp;
    platform::MessageHook hook;
};

} // namespace

TEST_F(KorMastdatSaetze, FullRecordsRoundTripAndReadsFilterByBoundValues) {
    // A quote in a value is data, not SQL.
    TQOR_Kor_MastdatZeile z = Zeile("PJ1", "R1", "A1");
    z.sBeschreibung = QStringLiteral("Wand \"Nord\"; DROP TABLE x");
    FuegeKorZeilenEin(sAlias, {z, Zeile("PJ1", "R2", "A2"), Zeile("PJ2", "R1", "A1")});

    // A2 drops out by its room and PJ2's A1 by its project, so a single row remains.
    const auto r1 = LeseKorZeilen(sAlias, {{M::Nummer, "PJ1"}, {M::RaumID, "R1"}});
    ASSERT_EQ(r1.size(), 1);
    EXPECT_EQ(r1.first(), z);
    EXPECT_EQ(LeseKorZeilen(sAlias, {{M::Nummer, "PJ1"}}).size(), 2);
    // As a bound value the whole text is compared with Nummer and finds nothing; as part of the
    // SQL it would select every row.
    EXPECT_TRUE(LeseKorZeilen(sAlias, {{M::Nummer, "PJ1\" OR 1=1 --"}}).isEmpty());
}

TEST_F(KorMastdatSaetze, UpdateWritesOnlyTheChosenColumnsOfTheProjectsRow) {
    FuegeKorZeilenEin(sAlias, {Zeile("PJ1", "R1", "A1"), Zeile("PJ2", "R1", "A1"), Zeile("PJ1", "R1", "A2")});

    TQOR_Kor_MastdatZeile neu = Zeile("PJ1", "R1", "A1");
    neu.sBreite = QStringLiteral("5");
    neu.sGrenztAn = QStringLiteral("beheizt"); // not among the written columns
    TKorZeilenSchreiber schreiber(sAlias, {M::Breite, M::FaktorFl});
    EXPECT_EQ(schreiber.Schreibe(neu), 1);
    // Without columns there is nothing to write, and the count is 0.
    EXPECT_EQ(AendereKorZeile(sAlias, neu, {}), 0);

    const auto alle = Alle();
    ASSERT_EQ(alle.size(), 3);
    TQOR_Kor_MastdatZeile erwartet = Zeile("PJ1", "R1", "A1");
    // The one difference to expect: FaktorFl is written with the value it had, and sGrenztAn keeps
    // its old text.
    erwartet.sBreite = QStringLiteral("5");
    EXPECT_EQ(alle.at(0), erwartet);
    EXPECT_EQ(alle.at(1), Zeile("PJ1", "R1", "A2"));
    EXPECT_EQ(alle.at(2), Zeile("PJ2", "R1", "A1")); // the other project's row with the same ID

    // A record without identifier would reach every unnumbered row: refused, nothing written.
    TQOR_Kor_MastdatZeile ohneID = neu;
    ohneID.sID.clear();
    EXPECT_THROW(schreiber.Schreibe(ohneID), platform::db::DbError);
    // The column names are checked on construction, before a record is handed over.
    EXPECT_THROW(TKorZeilenSchreiber(sAlias, {QStringLiteral("KeineSpalte")}), platform::db::DbError);
}

TEST_F(KorMastdatSaetze, DeleteNeedsTheProjectKeyAndLeavesOtherRooms) {
    FuegeKorZeilenEin(sAlias, {Zeile("PJ1", "R1", "A1"), Zeile("PJ1", "R2", "A2"), Zeile("PJ2", "R1", "A3")});

    // V1 is in all three rows, two projects among them, so a delete by it alone is refused.
    EXPECT_THROW(LoescheKorZeilen(sAlias, {{M::Vol_ID, "V1"}}), platform::db::DbError);
    EXPECT_EQ(Alle().size(), 3);

    // Takes A1 only: A2 is in another room, A3 in another project.
    EXPECT_EQ(LoescheKorZeilen(sAlias, {{M::Nummer, "PJ1"}, {M::RaumID, "R1"}, {M::Vol_ID, "V1"}}), 1);
    const auto alle = Alle();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle.at(0).sID, QStringLiteral("A2"));
    EXPECT_EQ(alle.at(1).sID, QStringLiteral("A3"));
}

TEST_F(KorMastdatSaetze, CallersTransactionRollsBackEveryRowOnFailure) {
    FuegeKorZeileEin(sAlias, Zeile("PJ1", "R1", "A1"));
    platform::db::injectFailureAfter(2);
    const bool bOk = platform::db::runInTransaction(sAlias, {QStringLiteral("Fehler beim Speichern in DB !")}, [] {
        // The delete comes first, so an incomplete rollback would show as a missing A1 or a
        // left-over B row.
        LoescheKorZeilen(sAlias, {{M::Nummer, "PJ1"}});
        FuegeKorZeileEin(sAlias, Zeile("PJ1", "R1", "B1"));
        FuegeKorZeileEin(sAlias, Zeile("PJ1", "R1", "B2"));
        FuegeKorZeileEin(sAlias, Zeile("PJ1", "R1", "B3"));
    });
    // Has to come before Alle(), which would otherwise read with the failure still armed.
    platform::db::injectFailureAfter(-1);
    EXPECT_FALSE(bOk);
    // The failure comes back as false plus two shown messages, not as an exception.
    EXPECT_EQ(hook.shown().size(), 2);
    const auto alle = Alle();
    ASSERT_EQ(alle.size(), 1);
    EXPECT_EQ(alle.first().sID, QStringLiteral("A1"));
}

TEST_F(KorMastdatSaetze, OnlyProjectKeyAndIdentifierMustBeNonEmpty) {
    // A row stored without a circuit: writing by project, circuit, room and identifier reaches it
    // with the empty circuit, and no row of a circuit that has the same identifier.
    TQOR_Kor_MastdatZeile ohneKreis = Zeile("PJ1", "R1", "A1");
    ohneKreis.sHKID.clear();
    // Both rows agree in project, room and ID; the empty circuit against HK1 is all that tells
    // them apart.
    FuegeKorZeilenEin(sAlias, {ohneKreis, Zeile("PJ1", "R1", "A1")});
    // The third argument sets the key columns. With HKID among them an empty circuit is matched as
    // a value of its own instead of being left out.
    TKorZeilenSchreiber schreiber(sAlias, {M::Breite}, {M::Nummer, M::HKID, M::RaumID, M::ID});
    ohneKreis.sBreite = QStringLiteral("7");
    EXPECT_EQ(schreiber.Schreibe(ohneKreis), 1);
    // Sorted by circuit, the empty one comes before HK1, so index 0 is the row just written.
    const auto alle = LeseKorZeilen(sAlias, {{M::Nummer, "PJ1"}}, {M::HKID});
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle.at(0).sBreite, QStringLiteral("7"));
    EXPECT_EQ(alle.at(1).sBreite, QStringLiteral("4,2"));

    // Goes through pointers to members: each pass empties one field of an otherwise complete
    // record, so the refusal can only come from that field.
    for (auto leere : {&TQOR_Kor_MastdatZeile::sNummer, &TQOR_Kor_MastdatZeile::sID}) {
        TQOR_Kor_MastdatZeile z = Zeile("PJ1", "R1", "A1");
        z.*leere = QString();
        EXPECT_THROW(schreiber.Schreibe(z), platform::db::DbError);
    }
}
