/*
 * Exercises the reading, inserting, updating, sweeping and deleting of valve rows against a
 * temporary database that starts with tables but no rows. The tests fill the table through
 * FuegeVentilZeilenEin, run one kind of access, and read the table back to compare whole records,
 * so a stray change in a neighbouring row or column shows up. Rows of a second project, partly
 * with the same ID, stand by to prove that a write stays inside its project. The last test arms an
 * injected database failure, which must be disarmed before the table is read again.
 */
#include "common/HKVentileSaetze.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include <gtest/gtest.h>

namespace {

namespace H = Spalten::QOR_HK_Ventile;
const QString sAlias = QStringLiteral("qor_temp");
// The Bauart that sets underfloor rows apart from radiator rows; conditions use it both as "equal"
// and, with the third member true, as "not equal".
const QString sFBH = QStringLiteral("Fußbodenheizung");

class HKVentileSaetze : public ::testing::Test {
protected:
    HKVentileSaetze() : tmp(TempProgramFolder::Databases::SchemaOnly) { tmp.declareAliases(); }
    // The failure counter is not part of the fixture, so it is disarmed here too: a test that
    // stops early must not leave it armed for the next one.
    ~HKVentileSaetze() override { platform::db::injectFailureAfter(-1); }

    // Differs between calls just in the keys, the running number and the Bauart. A second call
    // with the same arguments therefore gives the expected record for a row that must be
    // unchanged.
    static TQOR_HK_VentileZeile Zeile(const char* sPj, const char* sRaum, const char* sID, const char* sLfdNr,
                                      const QString& sBauart = QStringLiteral("Flachheizkörper")) {
        TQOR_HK_VentileZeile z;
        z.sPjId = QString::fromUtf8(sPj);
        z.sHKID = QStringLiteral("HK1");
        z.sRaumID = QString::fromUtf8(sRaum);
        z.sID = QString::fromUtf8(sID);
        z.sLfdNr = QString::fromUtf8(sLfdNr);
        z.sBauart = sBauart;
        z.sLeistung = QStringLiteral("1200,5");
        z.sVerteiler = QStringLiteral("V Nord");
        z.sVertID = QStringLiteral("VT1");
        z.dFBFlaeche = 12.5;
        z.iGeschoss4P = 2;
        return z;
    }
    // No conditions: reads the rows of every project. Sorting by project, room and ID makes the
    // positions in the result independent of the insertion order.
    static QList<TQOR_HK_VentileZeile> Alle() {
        return LeseVentilZeilen(sAlias, {}, {H::PjId, H::RaumID, H::ID});
    }
    // Keeps the order of the rows, so comparing the result checks the selection and the sorting in
    // one go.
    static QStringList IDs(const QList<TQOR_HK_VentileZeile>& l) {
        QStringList s;
        for (const auto& z : l)
            s << z.sID;
        return s;
    }

    TempProgramFolder tmp;
    platform::MessageHook hook;
};

} // namespace

TEST_F(HKVentileSaetze, RecordsRoundTripAndReadsFilterByBoundValuesInLfdNrThenInsertionOrder) {
    TQOR_HK_VentileZeile z = Zeile("PJ1", "R1", "A1", "002");
    z.sBeschreibung = QStringLiteral("Bad \"oben\"; DROP TABLE x");
    // A1 goes in first but carries 002, so it must move behind A2 and A3, which share 001.
    FuegeVentilZeilenEin(sAlias, {z, Zeile("PJ1", "R1", "A2", "001", sFBH), Zeile("PJ1", "R1", "A3", "001"),
                                  Zeile("PJ2", "R1", "A1", "001")});

    const auto r1 = LeseVentilZeilen(sAlias, {{H::PjId, "PJ1"}, {H::RaumID, "R1"}}, {H::LfdNr});
    EXPECT_EQ(IDs(r1), (QStringList{"A2", "A3", "A1"})); // equal LfdNr: as inserted
    EXPECT_EQ(r1.at(2), z);
    // <> conditions: the radiator rows only.
    EXPECT_EQ(IDs(LeseVentilZeilen(sAlias, {{H::PjId, "PJ1"}, {H::Bauart, sFBH, true}}, {H::LfdNr})),
              (QStringList{"A3", "A1"}));
    // Pasted into the SQL text, this value would match every row; bound, it is compared as a whole
    // and matches none.
    EXPECT_TRUE(LeseVentilZeilen(sAlias, {{H::PjId, "PJ1\" OR 1=1 --"}}).isEmpty());
    // A column subset leaves the other fields empty.
    const auto nurRaum = LeseVentilZeilen(sAlias, {{H::PjId, "PJ2"}}, {}, {H::RaumID});
    // Stops the test here if nothing was read, because first() needs a non-empty list.
    ASSERT_EQ(nurRaum.size(), 1);
    EXPECT_EQ(nurRaum.first().sRaumID, QStringLiteral("R1"));
    EXPECT_TRUE(nurRaum.first().sID.isEmpty());
    EXPECT_TRUE(VentilZeilenVorhanden(sAlias, {{H::PjId, "PJ1"}, {H::Bauart, sFBH}}));
    EXPECT_FALSE(VentilZeilenVorhanden(sAlias, {{H::PjId, "PJ2"}, {H::Bauart, sFBH}}));
}

TEST_F(HKVentileSaetze, KeyWriterChangesOnlyTheChosenColumnsOfTheProjectsRow) {
    FuegeVentilZeilenEin(sAlias, {Zeile("PJ1", "R1", "A1", "001"), Zeile("PJ2", "R1", "A1", "001"),
                                  Zeile("PJ1", "R1", "A2", "002")});

    TQOR_HK_VentileZeile neu = Zeile("PJ1", "R1", "A1", "001");
    neu.sKv = QStringLiteral("0,25");
    neu.dDpVert = 40.5;
    neu.sLeistung = QStringLiteral("99"); // not among the written columns
    TVentilZeilenSchreiber schreiber(sAlias, {H::Kv, H::DpVert});
    EXPECT_EQ(schreiber.Schreibe(neu), 1);
    // An empty column list writes nothing and reports 0 rows.
    EXPECT_EQ(AendereVentilZeile(sAlias, neu, {}), 0);

    const auto alle = Alle();
    ASSERT_EQ(alle.size(), 3);
    // Built afresh, so sLeistung is 1200,5 again: the 99 in neu must not have reached the table.
    TQOR_HK_VentileZeile erwartet = Zeile("PJ1", "R1", "A1", "001");
    erwartet.sKv = QStringLiteral("0,25");
    erwartet.dDpVert = 40.5;
    EXPECT_EQ(alle.at(0), erwartet);
    EXPECT_EQ(alle.at(1), Zeile("PJ1", "R1", "A2", "002"));
    EXPECT_EQ(alle.at(2), Zeile("PJ2", "R1", "A1", "001")); // the other project's row with the same ID

    // A record without identifier would reach every unnumbered row of the project: refused.
    TQOR_HK_VentileZeile ohneID = neu;
    ohneID.sID.clear();
    EXPECT_THROW(schreiber.Schreibe(ohneID), platform::db::DbError);
    // An unknown column is refused when the writer is built, before it gets a record.
    EXPECT_THROW(TVentilZeilenSchreiber(sAlias, {QStringLiteral("KeineSpalte")}), platform::db::DbError);
    // The third argument replaces the key columns. ID alone lacks the project and would reach A1
    // of PJ1 and A1 of PJ2 together.
    EXPECT_THROW(TVentilZeilenSchreiber(sAlias, {H::Kv}, {H::ID}), platform::db::DbError);
}

TEST_F(HKVentileSaetze, FilteredWritesAndDeletesNeedTheProjectKey) {
    FuegeVentilZeilenEin(sAlias, {Zeile("PJ1", "R1", "A1", "001"), Zeile("PJ1", "R2", "A2", "001", sFBH),
                                  Zeile("PJ1", "R3", "A3", "001"), Zeile("PJ2", "R1", "A4", "001")});
    TQOR_HK_VentileZeile werte;
    werte.sVerteiler = QStringLiteral("V Süd");
    // VT1 stands in all four rows, so without a project condition this would change both projects.
    EXPECT_THROW(AendereVentilZeilen(sAlias, werte, {H::Verteiler}, {{H::VertID, "VT1"}}),
                 platform::db::DbError);
    // Naming the project column is not enough: as "not equal" it would select the other projects'
    // rows, so it is refused as well.
    EXPECT_THROW(AendereVentilZeilen(sAlias, werte, {H::Verteiler}, {{H::PjId, "PJ1", true}}),
                 platform::db::DbError);
    EXPECT_THROW(LoescheVentilZeilen(sAlias, {{H::RaumID, "R1"}}), platform::db::DbError);
    EXPECT_EQ(Alle().size(), 4);

    // Of PJ1's three rows A2 is underfloor heating, which leaves A1 and A3.
    EXPECT_EQ(AendereVentilZeilen(sAlias, werte, {H::Verteiler}, {{H::PjId, "PJ1"}, {H::Bauart, sFBH, true}}),
              2);
    EXPECT_EQ(LoescheVentilZeilen(sAlias, {{H::PjId, "PJ1"}, {H::Bauart, sFBH}}), 1);
    // Rooms that left the circuit: R3 goes, the other project's R3-less rows stay.
    EXPECT_EQ(LoescheVentilZeilenAusserRaeumen(sAlias, "PJ1", "HK1", {QStringLiteral("R1")}), 1);
    const auto alle = Alle();
    ASSERT_EQ(IDs(alle), (QStringList{"A1", "A4"}));
    EXPECT_EQ(alle.at(0).sVerteiler, QStringLiteral("V Süd"));
    EXPECT_EQ(alle.at(1).sVerteiler, QStringLiteral("V Nord"));
}

TEST_F(HKVentileSaetze, MarkAndSweepInTheCallersTransactionRollsBackOnFailure) {
    FuegeVentilZeilenEin(sAlias, {Zeile("PJ1", "R1", "A1", "001"), Zeile("PJ1", "R1", "A2", "002"),
                                  Zeile("PJ1", "R1", "F1", "001", sFBH)});
    // Describes the range to be saved: rows of one room with a non-empty ID that are not
    // underfloor heating. F1 lies in the same room but outside the range.
    const platform::db::Conditions heizkoerper{{H::PjId, "PJ1"},
                                               {H::HKID, "HK1"},
                                               {H::RaumID, "R1"},
                                               {H::ID, QString(), true},
                                               {H::Bauart, sFBH, true}};
    // A2 exists in the range and is to be changed; B1 does not and is to be added. A1 is missing
    // from the list, which marks it for removal.
    const std::vector<platform::db::ColumnValues> zeilen{
        {{H::ID, "A2"}, {H::LfdNr, "001"}, {H::Bauart, "Stahl"}},
        {{H::ID, "B1"}, {H::LfdNr, "002"}, {H::Bauart, "Guss"}}};

    platform::db::injectFailureAfter(2);
    const bool bOk =
        platform::db::runInTransaction(sAlias, {QStringLiteral("Fehler beim Speichern in DB !")},
                                       [&] { SpeichereVentilZeilen(sAlias, heizkoerper, zeilen, true); });
    // Disarmed before the table is read, so that the check itself cannot run into the failure.
    platform::db::injectFailureAfter(-1);
    EXPECT_FALSE(bOk);
    EXPECT_EQ(hook.shown().size(), 2);
    // Compares full records, since a half-done save could keep the number of rows and still have
    // altered one.
    EXPECT_EQ(Alle(),
              (QList<TQOR_HK_VentileZeile>{Zeile("PJ1", "R1", "A1", "001"), Zeile("PJ1", "R1", "A2", "002"),
                                           Zeile("PJ1", "R1", "F1", "001", sFBH)}));

    ASSERT_TRUE(
        platform::db::runInTransaction(sAlias, {QStringLiteral("Fehler beim Speichern in DB !")},
                                       [&] { SpeichereVentilZeilen(sAlias, heizkoerper, zeilen, true); }));
    // A1 swept, A2 changed, B1 appended with the range's keys; the underfloor row untouched.
    const auto alle = LeseVentilZeilen(sAlias, {{H::PjId, "PJ1"}}, {H::LfdNr, H::ID});
    // A2 moved from 002 to 001 and now ties with F1; the ID breaks the tie, and B1 follows with
    // 002.
    ASSERT_EQ(IDs(alle), (QStringList{"A2", "F1", "B1"}));
    EXPECT_EQ(alle.at(0).sBauart, QStringLiteral("Stahl"));
    EXPECT_EQ(alle.at(2).sHKID, QStringLiteral("HK1"));
    EXPECT_EQ(alle.at(2).sRaumID, QStringLiteral("R1"));
    EXPECT_EQ(alle.at(1), Zeile("PJ1", "R1", "F1", "001", sFBH));
    // The range has to name the project, as for the other filtered writes.
    EXPECT_THROW(SpeichereVentilZeilen(sAlias, {{H::HKID, "HK1"}}, zeilen, true), platform::db::DbError);
}
