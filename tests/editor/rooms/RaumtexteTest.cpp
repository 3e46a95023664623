/*
 * Checks the texts and numbers that rooms and heating circuits get in the editor, calling free
 * functions with plain strings and no window. Most tests hold a table of local Fall rows, run in a
 * loop that prints the input of a failing row. The storey rules build on each other: a dot prefix
 * of four characters goes in front of the node text, and the sort test relies on it to bring rooms
 * into storey order. The remaining tests cover number stepping, free numbers, name completion, the
 * temperature that follows from a name, and the key filter.
 */
#include "editor/rooms/Raumtexte.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds the expected storey prefix: n middle dots filled up with blanks to four characters, so
// Punkte(1) is one dot and three blanks. n has to stay within 0 to 4, or the width is no longer
// four and the cut at position 4 in the sorting test goes wrong.
QString Punkte(int n) {
    return QString(n, QChar(0x00B7)) + QString(4 - n, QLatin1Char(' '));
}

} // namespace

TEST(Raumtexte, DefaultCircuitNameSkipsTakenNumbers) {
    struct Fall {
        QStringList namen; // circuit names in tree order
        const char* sErwartet;
    };
    // The search starts at the number of names plus one, whatever the names are: no circuit gives
    // 1, and "Nord" and "Süd" give 3. It then moves up while "Heizkreis n" is taken, so the seven
    // names 8 to 14 start at 8 and end at 15.
    const Fall faelle[] = {
        {{}, "1"},
        {{QStringLiteral("Heizkreis 1"), QStringLiteral("Heizkreis 2")}, "3"},
        // One circuit: n starts at 2 and is raised once.
        {{QStringLiteral("Heizkreis 2")}, "3"},
        // n starts at 4; the passes raise it past 4 (and nothing else).
        {{QStringLiteral("Heizkreis 4"), QStringLiteral("Heizkreis 3"), QStringLiteral("Heizkreis 2")}, "5"},
        {{QStringLiteral("Nord"), QStringLiteral("Süd")}, "3"},
        // Seven numbers taken in descending order: each pass raises n by one only; a name in use
        // is never handed out.
        {{QStringLiteral("Heizkreis 14"), QStringLiteral("Heizkreis 13"), QStringLiteral("Heizkreis 12"),
          QStringLiteral("Heizkreis 11"), QStringLiteral("Heizkreis 10"), QStringLiteral("Heizkreis 9"),
          QStringLiteral("Heizkreis 8")},
         "15"},
        // Exact whole-name comparison.
        {{QStringLiteral("heizkreis 2"), QStringLiteral("Heizkreis 2 ")}, "3"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErmittleFreieHKNummer(f.namen), QString::fromUtf8(f.sErwartet))
            << f.namen.join(u'|').toStdString();
}

TEST(Raumtexte, StoreyPrefixes) {
    struct Fall {
        const char* sGeschoss;
        QString sPraefix;
    };
    // Two-digit storeys get one dot more than the short ones of their kind. Compared as text, OG10
    // would come before OG2; the extra dot puts it behind. EG and KG share four dots, so there the
    // storey name itself decides. Unknown or empty storeys get four blanks, the same as DG.
    const Fall faelle[] = {
        {"DG", Punkte(0)}, {"DG9", Punkte(0)}, {"DG10", Punkte(1)},   {"DG15", Punkte(1)},
        {"OG", Punkte(2)}, {"OG1", Punkte(2)}, {"OG10", Punkte(3)},   {"EG", Punkte(4)},
        {"KG", Punkte(4)}, {"", Punkte(0)},    {"Keller", Punkte(0)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GeschossPraefix(QString::fromUtf8(f.sGeschoss)), f.sPraefix) << f.sGeschoss;
}

TEST(Raumtexte, RoomNodeTexts) {
    const QString sBad = QStringLiteral("Bad");
    EXPECT_EQ(RaumKnotenText(QStringLiteral("EG"), QStringLiteral("1"), QStringLiteral("05"), sBad),
              Punkte(4) + QStringLiteral("EG: 1.05  Bad"));
    // A room number of one character is left out, with its dot.
    EXPECT_EQ(RaumKnotenText(QStringLiteral("EG"), QStringLiteral("1"), QStringLiteral("5"), sBad),
              Punkte(4) + QStringLiteral("EG: 1  Bad"));
    // Without a storey the whole front part goes, including the four blanks that GeschossPrefix
    // returns for an empty storey.
    EXPECT_EQ(RaumKnotenText(QString(), QStringLiteral("1"), QStringLiteral("05"), sBad),
              QStringLiteral("1.05  Bad"));
    // As the room page rebuilds it: without storey the name alone.
    EXPECT_EQ(RaumKnotenTextSeite(QString(), QStringLiteral("1"), QStringLiteral("05"), sBad), sBad);
    EXPECT_EQ(RaumKnotenTextSeite(QStringLiteral("OG1"), QStringLiteral("2"), QStringLiteral("11"), sBad),
              Punkte(2) + QStringLiteral("OG1: 2.11  Bad"));
}

TEST(Raumtexte, RoomsAreListedFromTheTopStoreyDown) {
    QStringList texte;
    // The storeys are deliberately out of order, and flat, room and name are the same throughout,
    // so only the storey part can decide the result.
    for (const char* g : {"OG1", "EG", "DG", "KG", "OG10", "DG12", ""})
        texte << RaumKnotenText(QString::fromUtf8(g), QStringLiteral("1"), QStringLiteral("01"),
                                QStringLiteral("Zimmer"));
    std::sort(texte.begin(), texte.end(), BaumTextVor);
    QStringList geschosse;
    // Cuts the storey out again: in "··  OG1: 1.01  Zimmer" the colon is at index 7, so three
    // characters are taken from index 4. The text without a storey has no colon and is noted as
    // "-"; it is expected last.
    for (const QString& t : texte)
        geschosse << (t.contains(u':') ? t.mid(4, t.indexOf(u':') - 4) : QStringLiteral("-"));
    EXPECT_EQ(geschosse, (QStringList{QStringLiteral("DG"), QStringLiteral("DG12"), QStringLiteral("OG1"),
                                      QStringLiteral("OG10"), QStringLiteral("EG"), QStringLiteral("KG"),
                                      QStringLiteral("-")}));
}

TEST(Raumtexte, CaseDecidesOnlyBetweenOtherwiseEqualTexts) {
    // By character code the capital K would come before the small b, so this holds only if the
    // letters are compared without case first.
    EXPECT_TRUE(BaumTextVor(QStringLiteral("bad"), QStringLiteral("Küche")));
    // Asks only that "Küche" and "Kuche" fall on the same side of "kupfer"; which side that is
    // stays open.
    EXPECT_TRUE(BaumTextVor(QStringLiteral("Küche"), QStringLiteral("kupfer")) ==
                BaumTextVor(QStringLiteral("Kuche"), QStringLiteral("kupfer")));
    EXPECT_TRUE(BaumTextVor(QStringLiteral("flur"), QStringLiteral("Flur")));
    EXPECT_FALSE(BaumTextVor(QStringLiteral("Flur"), QStringLiteral("flur")));
    // Equal texts must give false in both directions, because std::sort requires a strict order.
    EXPECT_FALSE(BaumTextVor(QStringLiteral("Flur"), QStringLiteral("Flur")));
}

TEST(Raumtexte, FlatAndRoomNumbersStep) {
    struct Fall {
        const char* sVorher;
        bool bHoch;
        const char* sNachher;
    };
    // Stepping down from 01 empties the field, and an empty field stays empty. Stepping up from
    // empty or from text that is no number starts at 01. Two digits are a minimum width, not a
    // limit: 99 becomes 100.
    const Fall faelle[] = {
        {"01", false, ""},   {"", false, ""},   {"", true, "01"},    {"09", true, "10"},
        {"99", true, "100"}, {"x", true, "01"}, {"05", false, "04"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SchalteNummer(QString::fromUtf8(f.sVorher), f.bHoch), QString::fromUtf8(f.sNachher))
            << f.sVorher << (f.bHoch ? " hoch" : " runter");
}

TEST(Raumtexte, NextFreeRoomNumberOfAFlat) {
    // The result is the highest number of the flat plus one, and gaps are not filled: flat 02
    // holds 01 and 03 and gets 04, not 02. Room 07 of flat 01 does not count for flat 02, and a
    // text without numbers, such as "Neuer Raum", is passed over.
    const QStringList texte{Punkte(4) + QStringLiteral("EG: 02.01  Bad"),
                            Punkte(4) + QStringLiteral("EG: 02.03  Flur"),
                            Punkte(4) + QStringLiteral("EG: 01.07  Küche"), QStringLiteral("Neuer Raum")};
    EXPECT_EQ(ErmittleFreieRaumNr(texte, QStringLiteral("02")), QStringLiteral("04"));
    EXPECT_EQ(ErmittleFreieRaumNr(texte, QStringLiteral("03")), QStringLiteral("01"));
    EXPECT_EQ(ErmittleFreieRaumNr(texte, QStringLiteral("01")), QStringLiteral("08"));
}

TEST(Raumtexte, NameCompletion) {
    struct Fall {
        const char* sGetippt;
        const char* sErwartet; // nullptr: nothing taken
    };
    // Upper and lower case of the typed text matter: "schlafz" is completed, "Schlafz" is not. The
    // trailing blank in "WC " and "Bad " belongs to the result, and "wc" is completed only once
    // the blank has been typed.
    const Fall faelle[] = {
        {"sch", "Schlafzimmer"}, {"Schl", "Schlafzimmer"}, {"schlafz", "Schlafzimmer"},
        {"Schlafz", nullptr},    {"wc", nullptr},          {"wc ", "WC "},
        {"xyz", nullptr},        {"bad", "Bad "},
    };
    for (const Fall& f : faelle) {
        // The result is an optional. value_or puts a marker in place of a missing name, so the
        // failure shows readable text instead of an exception.
        const auto r = VervollstaendigeRaumName(QString::fromUtf8(f.sGetippt), Raumbezeichnungen());
        if (f.sErwartet)
            EXPECT_EQ(r.value_or(QStringLiteral("<nichts>")), QString::fromUtf8(f.sErwartet)) << f.sGetippt;
        else
            EXPECT_FALSE(r.has_value()) << f.sGetippt;
    }
}

TEST(Raumtexte, RoomTemperatureByName) {
    struct Fall {
        const char* sName;
        double dTemp;
        const char* sErwartet; // nullptr: the temperature stays
    };
    // Bath names raise 22 to 24 but leave 24 and 25 alone. The other names return 20 even if the
    // room already has 20, as "Flur" shows, and "Gästebad" belongs to this group.
    const Fall faelle[] = {
        {"Wohnzimmer", 22, "20"}, {"Badezimmer", 22, "24"}, {"Bad ", 25, nullptr},
        {"Gästebad", 22, "20"},   {"Bad", 24, nullptr},     {"Flur", 20, "20"},
    };
    for (const Fall& f : faelle) {
        const auto r = RaumTempNachName(QString::fromUtf8(f.sName), f.dTemp);
        if (f.sErwartet)
            EXPECT_EQ(r.value_or(QStringLiteral("<bleibt>")), QString::fromUtf8(f.sErwartet)) << f.sName;
        else
            EXPECT_FALSE(r.has_value()) << f.sName;
    }
}

TEST(Raumtexte, NumberFieldsTakeDigitsAndSeparatorsOnly) {
    // Character 8 is the backspace; it has to pass, or typed digits could not be deleted.
    for (QChar c : {QChar(u'0'), QChar(u'9'), QChar(u','), QChar(u'-'), QChar(u'.'), QChar(u'/'), QChar(8)})
        EXPECT_EQ(FilterNummernTaste(c), c);
    // A refused key is turned into a carriage return (13), not into a null character.
    for (QChar c : {QChar(u'a'), QChar(u' '), QChar(u'+'), QChar(u':')})
        EXPECT_EQ(FilterNummernTaste(c), QChar(13));
}
