/*
 * Pins down what follows from a body's code or from a compass direction: catalogue entries,
 * presets, open and locked cells, pictures, neighbour panels and the directions around the sketch.
 * Most tests run a table of cases through one function and name the failing case in the message.
 * For the cells, BerechneZellenStatus works out a state per row from the rows in order, and
 * LeereZellen then applies those states to the same rows. Codes are mostly handled as text, so a
 * leading zero makes a different code.
 */
#include "editor/volume/Himmelsrichtung.h"
#include "editor/volume/Koerperkatalog.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <set>

namespace Sp = KoerperSpalte;

namespace {

// Keeps the German number formats in force during each test; texts such as "37,46" are expected
// with a decimal comma.
class Koerperkatalog_ : public ::testing::Test {
    DeutscheFormate formate;
};

// Builds a row with nothing but its code and read-only mark, so that a cell state can come only
// from these two or from the rows above.
TKoerperZeile MitCode(const QString& sCode, const QString& sReadOnly = QString()) {
    TKoerperZeile z;
    z.sKoerper = sCode;
    z.sReadOnly = sReadOnly;
    return z;
}

} // namespace

TEST_F(Koerperkatalog_, EveryCodeOnceWithItsSketch) {
    std::set<int> codes;
    for (const TKoerperArt& k : Koerperkatalog()) {
        // The set refuses a second insert of the same number, so a code listed twice in the
        // catalogue fails here.
        EXPECT_TRUE(codes.insert(k.iCode).second) << k.iCode;
        EXPECT_EQ(k.Skizze(), QStringLiteral("Image") + QString::number(k.iCode));
    }
    // Ten codes are listed by hand and 1 to 26 are added in the loop, which makes 36 in all.
    std::set<int> erwartet = {40, 41, 42, 43, 44, 45, 46, 50, 181, 182};
    for (int i = 1; i <= 26; ++i)
        erwartet.insert(i);
    EXPECT_EQ(codes, erwartet);
    // Not offered by the picker: their pictures only serve stored rows.
    const std::set<int> verborgen = {10, 13, 19, 20, 22, 25, 26, 50};
    for (const TKoerperArt& k : Koerperkatalog())
        EXPECT_EQ(k.bAngeboten, !verborgen.count(k.iCode)) << k.iCode;
    // The lists are compared with their order. The dormer page also contains 20 and 22, although
    // both are among the codes not offered above.
    EXPECT_EQ(KoerperAufSeite(TKoerperSeite::Gauben), (QList<int>{24, 23, 21, 20, 22}));
    EXPECT_EQ(KoerperAufSeite(TKoerperSeite::Dachraeume), (QList<int>{18, 181, 182}));
    EXPECT_EQ(KoerperArt(8)->iBildBreite, 114);
    EXPECT_EQ(KoerperArt(10)->iBildHoehe, 27);
    EXPECT_EQ(KoerperArt(41)->iBildHoehe, 130);
    // The lookup by text does not convert to a number: "041" finds nothing although 41 exists. An
    // unknown code yields a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(KoerperArt(QStringLiteral("041")), nullptr);
    EXPECT_EQ(KoerperArt(30), nullptr);
}

TEST_F(Koerperkatalog_, ChoosingACodeWritesItsTextsAndPresets) {
    // One choice of a code: the alpha and roof pitch present beforehand, then the start of the
    // description, the tick and the alpha expected afterwards.
    struct Fall {
        int iCode;
        const char* sAlphaVorher;
        double dDachneigung;
        const char* sTextAnfang; // nullptr: the description keeps its text
        bool bHaken;
        const char* sAlpha;
    };
    // Alpha follows a different rule per code. 18 keeps an existing 35 and fills an empty field
    // with the roof pitch rounded to two decimals, so 37,456 gives 37,46. 24 writes the pitch
    // unrounded, 21 replaces 35 by the pitch 0, and 15 takes the fixed value 10.
    const Fall faelle[] = {
        {12, "", 0, "Rücksprung", true, ""},
        {11, "", 0, "Vorsprung", false, ""},
        {21, "35", 0, "Trapezgaube\na=Außenbreite unten", false, "0"}, // the roof pitch default overwrites
        {15, "", 0, "beh. Wintergarten\na=Außenbreite \nb=Tiefe", false, "10"},
        {18, "35", 0, "teilbeh. Dachgeschoß", false, "35"}, // alpha kept
        {18, "", 0, "teilbeh. Dachgeschoß", false, "0"},
        {18, "", 37.456, "teilbeh. Dachgeschoß", false, "37,46"},
        {24, "", 37.456, "Schleppgaube", false, "37,456"},
        {19, "", 0, "Hofdurchfahrt", true, ""},
        {5, "", 0, "Volumenkorrektur", false, ""},
        {50, "", 0, nullptr, false, ""},
    };
    for (const Fall& f : faelle) {
        TKoerperZeile z;
        z.sBeschreibung = QStringLiteral("alt");
        // The tick starts set, so an expected false proves that choosing the code cleared it. Code
        // 50 clears it too, although it leaves the description alone.
        z.bAbziehen = true;
        z.sAlpha = QString::fromUtf8(f.sAlphaVorher);
        z.sD = QStringLiteral("1");
        z.sE = QStringLiteral("1");
        SetzeKoerperVorgaben(f.iCode, z, f.dDachneigung);
        if (f.sTextAnfang)
            EXPECT_TRUE(z.sBeschreibung.startsWith(QString::fromUtf8(f.sTextAnfang))) << f.iCode;
        else
            EXPECT_EQ(z.sBeschreibung, QStringLiteral("alt"));
        EXPECT_EQ(z.bAbziehen, f.bHaken) << f.iCode;
        EXPECT_EQ(z.sAlpha, QString::fromUtf8(f.sAlpha)) << f.iCode;
        EXPECT_TRUE(z.sKoerper.isEmpty()) << "the caller writes the code";
    }
    // The attic with one knee wall empties the measure it does not use.
    TKoerperZeile z;
    z.sD = QStringLiteral("1");
    z.sE = QStringLiteral("1,2");
    SetzeKoerperVorgaben(181, z, 0);
    EXPECT_EQ(z.sD, QStringLiteral("1"));
    EXPECT_EQ(z.sE, QString());
    // The call for 181 emptied e, so it is filled again; d still holds 1, which gives 182
    // something to clear.
    z.sE = QStringLiteral("1,2");
    SetzeKoerperVorgaben(182, z, 0);
    EXPECT_EQ(z.sD, QString());
    EXPECT_EQ(z.sE, QStringLiteral("1,2"));
    // The dormer text keeps its closing line break, the corner roof recess its blanks.
    SetzeKoerperVorgaben(24, z, 0);
    EXPECT_TRUE(z.sBeschreibung.endsWith(QStringLiteral("beta=Gaubendachneigung\n")));
    SetzeKoerperVorgaben(17, z, 0);
    EXPECT_TRUE(z.sBeschreibung.contains(QString::fromUtf8("\na = Außenbreite\n")));
}

TEST_F(Koerperkatalog_, TickOnlyOnVolumeCorrectionsAndRecesses) {
    // "0" and "abc" are no catalogue codes and still allow the tick, whereas an empty code does
    // not.
    for (const char* s : {"1", "5", "10", "12", "14", "16", "17", "0", "abc"})
        EXPECT_TRUE(HakenZulaessig(QString::fromLatin1(s))) << s;
    for (const char* s : {"", "11", "13", "15", "18", "19", "20", "26", "40", "46", "50", "181", "182"})
        EXPECT_FALSE(HakenZulaessig(QString::fromLatin1(s))) << s;
}

TEST_F(Koerperkatalog_, CellStatesFollowTheMeasuresACodeUses) {
    // White cells per code: the measures a … f in use, then H, alpha and beta.
    struct Fall {
        const char* sCode;
        const char* sMasse;
        bool bH, bAlpha, bBeta;
    };
    const Fall faelle[] = {
        {"10", "", false, false, false},      {"9", "ab", false, true, false},
        {"40", "ab", true, false, false},     {"13", "abc", false, false, false},
        {"15", "abc", false, true, false},    {"16", "abcd", false, false, false},
        {"22", "abcd", false, true, false},   {"20", "abcd", false, true, true},
        {"181", "abcd", false, true, false},  {"41", "abcd", true, false, false},
        {"18", "abcde", false, true, false},  {"21", "abcde", false, true, true},
        {"182", "abce", false, true, false},  {"50", "abcdef", true, false, false},
    };
    for (const Fall& f : faelle) {
        // The row stands alone, so its white cells come from its own code and nothing is inherited
        // from a row above.
        const TZellenStatus st = BerechneZellenStatus({MitCode(QString::fromLatin1(f.sCode))}).front();
        const QString sMasse = QString::fromLatin1(f.sMasse);
        for (int s = Sp::A; s <= Sp::F; ++s)
            EXPECT_EQ(st.bWeiss[std::size_t(s)], sMasse.contains(QLatin1Char(char('a' + s - Sp::A))))
                << f.sCode << " column " << s;
        EXPECT_EQ(st.bWeiss[Sp::H], f.bH) << f.sCode;
        EXPECT_EQ(st.bWeiss[Sp::Alpha], f.bAlpha) << f.sCode;
        EXPECT_EQ(st.bWeiss[Sp::Beta], f.bBeta) << f.sCode;
        EXPECT_TRUE(st.bWeiss[Sp::Beschreibung]);
        EXPECT_FALSE(st.bGesperrt);
    }
    // 181 empties e and locks it; 182 greys d and locks it without emptying.
    const auto st181 = BerechneZellenStatus({MitCode(QStringLiteral("181"))}).front();
    // 181 and 182 are mirror images but not in their cell states: e is emptied and locked for 181,
    // while d is only greyed and locked for 182.
    EXPECT_TRUE(st181.bLeeren[Sp::E] && st181.bNurLesen[Sp::E]);
    const auto st182 = BerechneZellenStatus({MitCode(QStringLiteral("182"))}).front();
    EXPECT_TRUE(!st182.bLeeren[Sp::D] && st182.bNurLesen[Sp::D] && !st182.bWeiss[Sp::D]);
    EXPECT_FALSE(st182.bNurLesen[Sp::E]);

    // A row with an unknown code keeps the measures of the open row above it, a locked row is all grey
    // and does not pass its measures on.
    const auto st = BerechneZellenStatus({MitCode(QStringLiteral("21")), MitCode(QStringLiteral("40"), QStringLiteral("1")),
                                          MitCode(QString()), MitCode(QStringLiteral("x"), QStringLiteral("2"))});
    // The mark "1" locks a row. The mark "2" on the last row does not, as the loop further down
    // finds white cells there.
    EXPECT_TRUE(st[1].bGesperrt);
    for (int s = 1; s <= Sp::Volumen; ++s)
        EXPECT_TRUE(st[1].bNurLesen[std::size_t(s)] && !st[1].bWeiss[std::size_t(s)]) << s;
    // Rows 2 and 3 have no known code and take over a to e from row 0 with code 21. The locked row
    // 1 between them is skipped; its code 40 would have given only a and b.
    for (std::size_t i : {std::size_t(2), std::size_t(3)}) {
        for (int s = Sp::A; s <= Sp::E; ++s)
            EXPECT_TRUE(st[i].bWeiss[std::size_t(s)]) << i << " " << s;
        EXPECT_FALSE(st[i].bWeiss[Sp::F]);
        // Only the measures a to f are inherited. Code 21 itself uses alpha and beta, yet both
        // stay grey in the rows that follow it.
        EXPECT_FALSE(st[i].bWeiss[Sp::H] || st[i].bWeiss[Sp::Alpha] || st[i].bWeiss[Sp::Beta]) << i;
    }
    EXPECT_FALSE(BerechneZellenStatus({MitCode(QString())}).front().bWeiss[Sp::A]) << "no row above: no measure";

    // The status run empties what it greys.
    std::vector<TKoerperZeile> zeilen = {MitCode(QStringLiteral("40"))};
    // Code 40 uses a, b and H. Of the four values set here, a and H therefore stay, while c and
    // alpha are emptied.
    zeilen[0].sA = QStringLiteral("4");
    zeilen[0].sC = QStringLiteral("3");
    zeilen[0].sAlpha = QStringLiteral("30");
    zeilen[0].sH = QStringLiteral("2,5");
    // The states must be computed from these same rows first, because LeereZellen changes the rows
    // in place according to them.
    LeereZellen(zeilen, BerechneZellenStatus(zeilen));
    EXPECT_EQ(zeilen[0].sA, QStringLiteral("4"));
    EXPECT_EQ(zeilen[0].sH, QStringLiteral("2,5"));
    EXPECT_TRUE(zeilen[0].sC.isEmpty() && zeilen[0].sAlpha.isEmpty());
}

TEST_F(Koerperkatalog_, DetailPictureAndNeighbourRadiosByCode) {
    // Several codes share one picture, for example 45 and 182. The codes 7 and 10 and an empty
    // code all show ImageH.
    EXPECT_EQ(Detailbild(QStringLiteral("11")), QStringLiteral("ImageR2"));
    EXPECT_EQ(Detailbild(QStringLiteral("15")), QStringLiteral("ImageR2"));
    EXPECT_EQ(Detailbild(QStringLiteral("26")), QStringLiteral("ImageT2"));
    EXPECT_EQ(Detailbild(QStringLiteral("182")), QStringLiteral("ImageR18"));
    EXPECT_EQ(Detailbild(QStringLiteral("45")), QStringLiteral("ImageR18"));
    EXPECT_EQ(Detailbild(QStringLiteral("22")), QStringLiteral("ImageR20"));
    EXPECT_EQ(Detailbild(QStringLiteral("10")), QStringLiteral("ImageH"));
    EXPECT_EQ(Detailbild(QStringLiteral("7")), QStringLiteral("ImageH"));
    EXPECT_EQ(Detailbild(QString()), QStringLiteral("ImageH"));
    for (const char* s : {"12", "14", "19", "40", "46", "50"})
        EXPECT_EQ(NachbarPanel(QString::fromLatin1(s)), TNachbarPanel::DeckeBoden) << s;
    for (const char* s : {"18", "181", "182"})
        EXPECT_EQ(NachbarPanel(QString::fromLatin1(s)), TNachbarPanel::Giebel) << s;
    for (const char* s : {"11", "13", "16", "20", "10", ""})
        EXPECT_EQ(NachbarPanel(QString::fromLatin1(s)), TNachbarPanel::Keines) << s;
}

TEST_F(Koerperkatalog_, TurningADirection) {
    // A direction with its expected results: a quarter turn clockwise, a quarter turn
    // anticlockwise and the opposite.
    struct Fall {
        const char* s;
        const char* sPlus;
        const char* sMinus;
        const char* sGegen;
    };
    // Turning goes clockwise through N, O, S, W and separately through NO, SO, SW, NW, so a
    // quarter turn never mixes the two groups: NO becomes SO forwards and NW backwards.
    const Fall faelle[] = {
        {"N", "O", "W", "S"},     {"O", "S", "N", "W"},     {"S", "W", "O", "N"},     {"W", "N", "S", "O"},
        {"NO", "SO", "NW", "SW"}, {"SO", "SW", "NO", "NW"}, {"SW", "NW", "SO", "NO"}, {"NW", "NO", "SW", "SO"},
        {"", "", "", ""},         {"X", "", "", "X"},
    };
    for (const Fall& f : faelle) {
        const QString s = QString::fromLatin1(f.s);
        // With selector 1, mode 1 turns forwards, mode 3 turns backwards and mode 2 returns the
        // text unchanged, even an unknown one. Mode 5 gives an empty text.
        EXPECT_EQ(DreheHimmelsrichtung(s, 1, 1), QString::fromLatin1(f.sPlus)) << f.s;
        EXPECT_EQ(DreheHimmelsrichtung(s, 3, 1), QString::fromLatin1(f.sMinus)) << f.s;
        EXPECT_EQ(DreheHimmelsrichtung(s, 2, 1), s) << f.s;
        EXPECT_EQ(DreheHimmelsrichtung(s, 4, 0), s) << f.s;
        EXPECT_EQ(DreheHimmelsrichtung(s, 5, 1), QString()) << f.s;
        // Selector 2 gives the opposite whatever the mode, for the eight directions only.
        for (int iModus : {1, 2, 3, 4, 0}) {
            // For an empty or unknown text, selector 2 has to act like selector 1 in the same
            // mode. "X" therefore stays "X" in mode 2 and becomes empty in mode 1.
            const QString sErwartet = s.isEmpty() || s == QLatin1String("X")
                                          ? DreheHimmelsrichtung(s, iModus, 1)
                                          : QString::fromLatin1(f.sGegen);
            EXPECT_EQ(DreheHimmelsrichtung(s, iModus, 2), sErwartet) << f.s << " " << iModus;
        }
    }
    EXPECT_EQ(Himmelsrichtungen(), (QStringList{"N", "S", "O", "W", "NO", "SO", "NW", "SW"}));
    // The side names turn like the modes above: from SW, plus 90 leads to NW, minus 90 to SO and
    // the side across to NO. No side gives an empty text.
    EXPECT_EQ(RichtungDerSeite(TSeite::APlus90, QStringLiteral("SW")), QStringLiteral("NW"));
    EXPECT_EQ(RichtungDerSeite(TSeite::AMinus90, QStringLiteral("SW")), QStringLiteral("SO"));
    EXPECT_EQ(RichtungDerSeite(TSeite::Gegenueber, QStringLiteral("SW")), QStringLiteral("NO"));
    EXPECT_EQ(RichtungDerSeite(TSeite::A, QStringLiteral("SW")), QStringLiteral("SW"));
    EXPECT_EQ(RichtungDerSeite(TSeite::Keine, QStringLiteral("SW")), QString());
}

TEST_F(Koerperkatalog_, DirectionsBesideTheSidesOfTheSketch) {
    struct Fall {
        const char* sCode;
        const char* sA;
        TSeitenRichtungen r;
    };
    // Which text is turned which way depends on the code. For 11 and N they are plus 90, the side
    // itself, minus 90 and the side itself again; for 40 and SO they are minus 90, the opposite,
    // plus 90 and the side itself. The four flags depend on the code alone: 11 keeps all of them
    // set without a direction, and 10 has none set although its texts are filled.
    const Fall faelle[] = {
        {"11", "N", {"O", "N", "W", "N", true, true, true, true}},
        {"40", "SO", {"NO", "NW", "SW", "SO", true, true, true, true}},
        {"44", "W", {"N", "O", "S", "W", true, true, true, true}},
        {"19", "S", {"W", "S", "O", "N", true, true, true, true}},
        {"12", "NW", {"NO", "NW", "SW", "NW", true, true, true, true}},
        {"14", "N", {"O", "N", "W", "N", false, true, false, false}},
        {"17", "N", {"O", "N", "W", "N", false, true, false, false}},
        {"11", "", {"", "", "", "", true, true, true, true}},
        {"10", "N", {"O", "N", "W", "N", false, false, false, false}},
        {"7", "N", {"O", "N", "W", "N", false, false, false, false}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SeitenRichtungen(QString::fromLatin1(f.sCode), QString::fromLatin1(f.sA)), f.r)
            << f.sCode << " " << f.sA;
}
