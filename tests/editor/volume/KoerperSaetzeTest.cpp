/*
 * Exercises the storage of body rows against a temporary program folder whose databases hold only
 * the schema: repairing running numbers, saving and reading back a room's bodies, and presetting a
 * height. The tests put raw rows in with FuegeZeilenEin, call the function in question and then
 * compare what the table holds. A row with an empty sID is the room's own record, shares the table
 * with the bodies and has to survive whatever is done to them.
 */
#include "editor/volume/KoerperSaetze.h"

#include "common/Zeilenschreiber.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include <gtest/gtest.h>

namespace {

namespace V = Spalten::QOR_Volumen;
const QString sAlias = QStringLiteral("qor_temp");
const TRaumSchluessel raum{QStringLiteral("PJ1"), QStringLiteral("HK1"), QStringLiteral("R1")};

class KoerperSaetze : public ::testing::Test {
protected:
    KoerperSaetze() : tmp(TempProgramFolder::Databases::SchemaOnly) { tmp.declareAliases(); }
    // Switches failure injection off even when a fatal assertion has ended the test early, so that
    // the next test starts with a working database.
    ~KoerperSaetze() override { platform::db::injectFailureAfter(-1); }

    // The circuit is always HK1, so rows differ only by project, room, body ID and number. Passing
    // an empty sID makes the room record instead of a body.
    static TQOR_VolumenZeile Satz(const char* sID, const char* sLfdNr, const char* sRaum = "R1",
                                  const char* sPj = "PJ1") {
        TQOR_VolumenZeile z;
        z.sPjID = QString::fromUtf8(sPj);
        z.sHKID = QStringLiteral("HK1");
        z.sRaumID = QString::fromUtf8(sRaum);
        z.sID = QString::fromUtf8(sID);
        z.sLfdNr = QString::fromUtf8(sLfdNr);
        return z;
    }
    static TKoerperZeile Koerper(const char* sID, const char* sLfdNr, const char* sCode, const char* sA) {
        TKoerperZeile z;
        z.sID = QString::fromUtf8(sID);
        z.sLfdNr = QString::fromUtf8(sLfdNr);
        z.sKoerper = QString::fromUtf8(sCode);
        z.sA = QString::fromUtf8(sA);
        z.sPjId = raum.sPjID;
        z.sTyp = QStringLiteral("HH");
        return z;
    }
    // Reads the whole project PJ1, not only the room R1, sorted by room and then by ID. The
    // expected lists below rely on that order, in which the room record with its empty ID comes
    // before the room's bodies.
    QList<TQOR_VolumenZeile> Alle() {
        return LeseZeilen<TQOR_VolumenZeile>(sAlias, {{V::PjID, raum.sPjID}}, {V::RaumID, V::ID});
    }

    TempProgramFolder tmp;
    DeutscheFormate formate;
    platform::MessageHook hook;
};

} // namespace

TEST_F(KoerperSaetze, MalformedRunningNumbersAreRepairedInTableOrder) {
    const QStringList ein{"7", "007", "abc", "123", "000", "0007", ""};
    // "007" and "123" already have three digits and stay. The others take new numbers from 001
    // upwards in table order: "7" becomes 001, "abc" 002, "000" 003, "0007" 004 and the empty text
    // 005.
    EXPECT_EQ(RepariereLfdNr(ein), (QStringList{"001", "007", "002", "123", "003", "004", "005"}));

    QList<TQOR_VolumenZeile> saetze;
    // The IDs K0 to K6 follow the input order, so sorting by ID in Alle gives the numbers back in
    // the order of ein.
    for (int i = 0; i < ein.size(); ++i)
        saetze << Satz(QStringLiteral("K%1").arg(i).toUtf8().constData(), ein[i].toUtf8().constData());
    saetze << Satz("", "x") << Satz("K9", "abc", "R2");
    FuegeZeilenEin(sAlias, saetze);

    // Seven counts the room's body rows, including the two whose numbers were already valid; the
    // room record and the row in R2 are left out.
    EXPECT_EQ(IDsEintragen(sAlias, raum), 7);
    QStringList nummern, marken;
    for (const TQOR_VolumenZeile& z : Alle())
        if (z.sRaumID == raum.sRaumID && !z.sID.isEmpty()) {
            nummern << z.sLfdNr;
            marken << z.sGeloescht;
        }
    EXPECT_EQ(nummern, (QStringList{"001", "007", "002", "123", "003", "004", "005"}));
    EXPECT_EQ(marken, QStringList(7, QStringLiteral("ja")));
    // The room record and another room's body row keep theirs.
    for (const TQOR_VolumenZeile& z : Alle()) {
        if (z.sID.isEmpty() || z.sRaumID != raum.sRaumID) {
            EXPECT_NE(z.sGeloescht, QStringLiteral("ja")) << z.sID.toStdString();
        }
    }

    LoeschKZReset(sAlias, raum);
    for (const TQOR_VolumenZeile& z : Alle())
        EXPECT_TRUE(z.sGeloescht.isEmpty());
}

TEST_F(KoerperSaetze, SaveUpdatesAppendsAndSweepsOnlyTheRoomsBodyRows) {
    TQOR_VolumenZeile alt = Satz("K1", "001");
    alt.sKoerper = QStringLiteral("40");
    alt.sAbziehen = QStringLiteral("x");
    // K2 is missing from the list saved below and must disappear, while the room record and K3 in
    // room R2 must stay.
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{alt, Satz("K2", "002"), Satz("", ""), Satz("K3", "001", "R2")});

    TKoerperZeile a = Koerper("K1", "001", "12", "4,5");
    a.bAbziehen = true;
    a.sKommentar = QStringLiteral("Erker");
    a.sBeschreibung = QStringLiteral("Rücksprung\na=Außenbreite");
    a.sReadOnly = QStringLiteral("2");
    TKoerperZeile b = Koerper("K4", "002", "40", "3");
    b.sTyp.clear();
    ASSERT_TRUE(SpeichereKoerperZeilen(sAlias, raum, {a, b}));

    const std::vector<TKoerperZeile> gelesen = LiesKoerperZeilen(sAlias, raum);
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0], a);
    EXPECT_EQ(gelesen[1], b);
    QStringList ids;
    for (const TQOR_VolumenZeile& z : Alle())
        ids << z.sRaumID + QLatin1Char('/') + z.sID + QLatin1Char('/') + z.sAbziehen;
    // Saving writes the tick as 1 or 0, replacing the old "x" of K1. K3 was not touched and keeps
    // its empty value.
    EXPECT_EQ(ids, (QStringList{"R1//", "R1/K1/1", "R1/K4/0", "R2/K3/"}));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(KoerperSaetze, AFailedSaveLeavesThePreviousRows) {
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Satz("", ""), Satz("K1", "001"), Satz("K2", "002")});
    const QList<TQOR_VolumenZeile> vorher = Alle();
    bool bDazu = false;
    // The failure strikes at three different points of the save, and after each one the table must
    // equal the state before it.
    for (int n : {0, 1, 3}) {
        platform::db::injectFailureAfter(n);
        EXPECT_FALSE(SpeichereKoerperZeilen(sAlias, raum, {Koerper("K3", "001", "40", "5")}, [&] { bDazu = true; }));
        // Injection has to be off before Alle reads, or the check itself could hit the failure.
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(Alle(), vorher) << n;
    }
    // The callback handed to the save must not run when the save fails.
    EXPECT_FALSE(bDazu);
    ASSERT_FALSE(hook.shown().isEmpty());
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Datenbank-Fehler"));
}

TEST_F(KoerperSaetze, HeightPresetFromTheProjectsNewestBodyWithAHeight) {
    EXPECT_FALSE(VorbelegungSeiteH(sAlias, raum.sPjID));
    // b wins with 2,75: its ID is greater than a's, and its being in room R2 does not matter. c
    // has a greater ID still but no height, and d belongs to project PJ2.
    TQOR_VolumenZeile a = Satz("20261215000001", "001"), b = Satz("20261215000002", "001", "R2"),
                      c = Satz("20261215000003", "002"), d = Satz("20261215000009", "001", "R1", "PJ2");
    a.sH = QStringLiteral("2,5");
    b.sH = QStringLiteral("2,75");
    d.sH = QStringLiteral("3");
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{a, b, c, d});
    EXPECT_EQ(VorbelegungSeiteH(sAlias, raum.sPjID), QStringLiteral("2,75"));
}

TEST_F(KoerperSaetze, KeysThatNameNoRoomWriteNothing) {
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Satz("", ""), Satz("K1", "001")});
    // Takes the rows as text before the attempts, so that a change anywhere in them shows, not
    // just one in the room R1.
    const QStringList vorher = databaseRows(sAlias);
    struct Fall {
        TRaumSchluessel r;
        const char* sWarum;
    };
    const Fall faelle[] = {
        {{"PJ1", "", ""}, "the project node selected: circuit and room empty"},
        {{"PJ1", "HK2", "R1"}, "another circuit selected, the room's ID kept"},
        {{"PJ1", "HK1", ""}, "the circuit record's keys"},
        {{"PJ1", "HK1", "R9"}, "a room that was deleted"},
        {{"", "HK1", "R1"}, "no project"},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(SpeichereKoerperZeilen(sAlias, f.r, {Koerper("K3", "001", "40", "5")})) << f.sWarum;
        EXPECT_EQ(databaseRows(sAlias), vorher) << f.sWarum;
    }
    // A key without a room record is refused silently, unlike a database failure, which shows a
    // message.
    EXPECT_TRUE(hook.shown().isEmpty());
    // The same row is accepted under the valid key, which shows that the refusals above came from
    // the keys and not from the row.
    EXPECT_TRUE(SpeichereKoerperZeilen(sAlias, raum, {Koerper("K3", "001", "40", "5")}));
}
