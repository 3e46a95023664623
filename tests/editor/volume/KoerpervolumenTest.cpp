/*
 * Checks the arithmetic that leads from the measures of single bodies to the figures of a
 * building. Volumes are computed per code, written into the rows and added up with the ticked rows
 * subtracted; floor area is a separate sum over the same kind of rows. VeDesModus then picks one
 * of three volumes, from which BerechneANausVe and BerechneVausVe derive the building figures.
 * Expected values are the rounded ones, since rounding is part of each result and not left to the
 * display.
 */
#include "editor/volume/Gebaeudekennwerte.h"
#include "editor/volume/Koerperkatalog.h"
#include "editor/volume/Koerpervolumen.h"

#include "common/TBib.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Koerpervolumen : public ::testing::Test {
    DeutscheFormate formate;
};

// The arguments follow the field order of TKoerperMasse, with the height and the two angles in
// degrees at the end. Measures left out count as 0.
TKoerperMasse Masse(double a, double b, double c = 0, double d = 0, double e = 0, double f = 0, double H = 0,
                    double alpha = 0, double beta = 0) {
    return {a, b, c, d, e, f, H, alpha, beta};
}

} // namespace

TEST_F(Koerpervolumen, VolumeOfOneBodyPerCode) {
    struct Fall {
        const char* sCode;
        TKoerperMasse m;
        double dVolumen;
        const char* sWarum;
    };
    // The L-shape is a·b·H + (c − a)·d·H: 4·5·2,5 = 50 plus 2·2·2,5 = 10, or minus 5 when c is 3.
    // The attic 18 starts from the box 8·10·2,5 = 200 and loses 1,5²/2·10 = 11,25 per sloped side,
    // which gives 177,5; 181 and 182 lose only one such wedge and give 188,75. The winter garden
    // adds 4·3²·tan 10°/2, about 3,17, to its box of 30.
    const Fall faelle[] = {
        {"40", Masse(4, 5, 0, 0, 0, 0, 2.5), 50, "rectangular room"},
        {"41", Masse(4, 5, 6, 2, 0, 0, 2.5), 60, "L-shape: 50 + 10"},
        {"41", Masse(4, 5, 3, 2, 0, 0, 2.5), 45, "c < a: the second part is negative"},
        {"46", Masse(4, 5, 6, 2, 0, 0, 2.5), 60, "mirrored L-shape"},
        {"50", Masse(4, 5, 6, 2, 1, 3, 2.5), 67.5, "U-shape: 50 + 10 + 7,5"},
        {"1", Masse(2, 3, 4), 24, "box"},
        {"2", Masse(1, 1, 0.0333), 0.02, "0,01665 rounds to 0,02"},
        {"5", Masse(3, 3, 3), 9, "pyramid"},
        {"3", Masse(2, 1, 3, 1), 3, "a·c·(2b + d) / 6"},
        {"11", Masse(4, 1.5, 2.75), 16.5, "projection"},
        {"12", Masse(2, 1, 2.5), 5, "recess: positive, subtracted by its tick"},
        {"16", Masse(3, 2, 1, 2.4), 10.2, "roof recess: 6 + 4,2"},
        {"18", Masse(8, 10, 2.5, 1, 1, 0, 0, 45), 177.5, "attic"},
        {"181", Masse(8, 10, 2.5, 1, 1, 0, 0, 45), 188.75, "attic, knee wall on one side: e ignored"},
        {"182", Masse(8, 10, 2.5, 1, 1, 0, 0, 45), 188.75, "mirror of 181: d ignored"},
        {"18", Masse(8, 10, 2.5, 1, 1, 0, 0, 0), 200, "alpha 0: the full box"},
        {"15", Masse(4, 3, 2.5, 0, 0, 0, 0, 10), 33.17, "winter garden"},
        {"22", Masse(2, 1.5, 0, 0, 0, 0, 0, 45), 5.39, "barrel dormer"},
        {"24", Masse(2, 1.5, 0, 0, 0, 0, 0, 45, 20), 3.54, "shed dormer"},
        {"20", Masse(2, 1.5, 0, 0, 0, 0, 0, 45, 20), 1.18, "triangular dormer"},
        {"10", Masse(4, 5, 6), 0, "the building-volume row is never computed"},
        {"99", Masse(4, 5, 6), 0, "unknown code"},
        {"040", Masse(4, 5, 0, 0, 0, 0, 2.5), 0, "codes are compared as text"},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(BerechneKoerperVolumen(QString::fromLatin1(f.sCode), f.m), f.dVolumen)
            << f.sCode << ": " << f.sWarum;
}

TEST_F(Koerpervolumen, UndefinedAnglesGiveZeroNeverNaN) {
    // alpha 0 on the correction bodies 7 to 9 (tan 0 = 0) and on every dormer.
    for (const char* sCode : {"7", "8", "9", "20", "21", "22", "23", "24"})
        EXPECT_EQ(BerechneKoerperVolumen(QString::fromLatin1(sCode), Masse(2, 1.5, 1, 0.5, 1, 0, 0, 0, 20)), 0)
            << sCode;
    // A dormer roof just past 90° under a main roof past 90°: the cheek height would be the root of a
    // negative number.
    for (const char* sCode : {"21", "24"})
        EXPECT_EQ(BerechneKoerperVolumen(QString::fromLatin1(sCode), Masse(2, 1.5, 1, 0.5, 1, 0, 0, 100, 90.003)), 0)
            << sCode;
    // Any code with angles far outside the checks: always a number.
    for (const TKoerperArt& k : Koerperkatalog())
        for (double alpha : {-90.0, 0.0, 90.0, 180.0, 270.0})
            for (double beta : {-45.0, 0.0, 90.0, 135.0}) {
                const double v =
                    BerechneKoerperVolumen(QString::number(k.iCode), Masse(2, 1.5, 1, 0.5, 1, 1, 2.5, alpha, beta));
                // Infinity fails here as well as NaN, so a division by a zero tangent is noticed
                // for each code without an expected volume. Every catalogue code goes through 20
                // pairs of angles.
                EXPECT_TRUE(std::isfinite(v)) << k.iCode << " alpha " << alpha << " beta " << beta;
            }
}

TEST_F(Koerpervolumen, TotalWritesTheRowVolumesAndSubtractsTickedRows) {
    std::vector<TKoerperZeile> zeilen(3);
    // Code 10 takes part in the sum with the volume stored as text. Its measure a is set only to
    // show that it does not lead to a new volume.
    zeilen[0].sKoerper = QStringLiteral("10"); // building volume, never recomputed
    zeilen[0].sVolumen = QStringLiteral("500");
    zeilen[0].sA = QStringLiteral("9");
    zeilen[1].sKoerper = QStringLiteral("12"); // recess of 20 m³, ticked
    zeilen[1].bAbziehen = true;
    zeilen[1].sA = QStringLiteral("4");
    zeilen[1].sB = QStringLiteral("2");
    zeilen[1].sC = QStringLiteral("2,5");
    zeilen[2].sKoerper = QStringLiteral("2"); // 0,01665 → 0,02 counts as 0,02
    zeilen[2].sA = QStringLiteral("1");
    zeilen[2].sB = QStringLiteral("1");
    zeilen[2].sC = QStringLiteral("0,0333");
    zeilen[2].sAZ = QStringLiteral("3"); // the count plays no part
    // The call also writes sVolumen into the rows it is given. The total is 500 − 20 + 0,02 =
    // 480,02, built from the rounded volume of the last row and not from 0,01665.
    const TVolumenSumme s = BerechneVolumenSumme(zeilen);
    EXPECT_EQ(zeilen[0].sVolumen, QStringLiteral("500"));
    EXPECT_EQ(zeilen[1].sVolumen, QStringLiteral("20"));
    EXPECT_EQ(zeilen[2].sVolumen, QStringLiteral("0,02"));
    EXPECT_TRUE(s.bHatZeilen);
    EXPECT_DOUBLE_EQ(s.dSumme, 480.02);
    EXPECT_EQ(s.sText, QStringLiteral("480,02"));

    zeilen.pop_back();
    // The total is shown with two decimals even when they are zero, whereas a row's own volume
    // drops them and reads "20".
    EXPECT_EQ(BerechneVolumenSumme(zeilen).sText, QStringLiteral("480,00"));

    // Rows that cancel show an empty total; an empty table leaves the shown total alone.
    zeilen[0].sVolumen = QStringLiteral("20");
    // 20 minus the ticked recess of 20 gives 0, which is shown as an empty text.
    EXPECT_EQ(BerechneVolumenSumme(zeilen).sText, QString());
    std::vector<TKoerperZeile> leer;
    const TVolumenSumme l = BerechneVolumenSumme(leer);
    // A sum of 0 occurs both for rows that cancel and for no rows at all; bHatZeilen is what tells
    // the two apart.
    EXPECT_FALSE(l.bHatZeilen);
    EXPECT_EQ(l.dSumme, 0);
}

TEST_F(Koerpervolumen, FloorAreaOfTheRoomShapedBodies) {
    struct Fall {
        const char* sCode;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        double dFlaeche;
    };
    // The L-shapes give a·b + (c − a)·d: 20 + 2·2 = 24, or 20 − 1·2 = 18 when c is 3. Codes 12 and
    // 14 count negative by their code alone, as no tick is set on these rows. 13, 16, 19 and 50
    // add nothing although they have measures. Empty texts count as 0, so the last case is 4,04
    // and rounds to 4.
    const Fall faelle[] = {
        {"40", "4", "5", "", "", 20},     {"41", "4", "5", "6", "2", 24}, {"41", "4", "5", "3", "2", 18},
        {"45", "4", "5", "6", "2", 24},   {"11", "4", "1,5", "", "", 6},  {"15", "4", "3", "", "", 12},
        {"18", "8", "10", "", "", 80},    {"181", "8", "10", "", "", 80}, {"182", "8", "10", "", "", 80},
        {"12", "2", "1", "", "", -2},     {"14", "2", "1", "", "", -2},   {"13", "4", "5", "", "", 0},
        {"16", "4", "5", "", "", 0},      {"19", "4", "5", "", "", 0},    {"50", "4", "5", "6", "2", 0},
        {"10", "4", "5", "", "", 0},      {"1", "4", "5", "", "", 0},     {"41", "4,04", "1", "", "", 4},
    };
    for (const Fall& f : faelle) {
        TKoerperZeile z;
        z.sKoerper = QString::fromLatin1(f.sCode);
        z.sA = QString::fromLatin1(f.a);
        z.sB = QString::fromLatin1(f.b);
        z.sC = QString::fromLatin1(f.c);
        z.sD = QString::fromLatin1(f.d);
        EXPECT_DOUBLE_EQ(BerechneGrundflaeche({z}), f.dFlaeche) << f.sCode << " a " << f.a;
    }
    // Rounded once, to one decimal, over the whole room.
    TKoerperZeile raum, vorsprung;
    raum.sKoerper = QStringLiteral("40");
    raum.sA = QStringLiteral("4,01");
    raum.sB = QStringLiteral("5");
    vorsprung.sKoerper = QStringLiteral("11");
    vorsprung.sA = QStringLiteral("0,03");
    vorsprung.sB = QStringLiteral("1");
    // 4,01·5 = 20,05 and 0,03·1 = 0,03 are added first, and their sum 20,08 is then rounded to
    // 20,1.
    EXPECT_DOUBLE_EQ(BerechneGrundflaeche({raum, vorsprung}), 20.1);
}

TEST_F(Koerpervolumen, BuildingFiguresFromTheVolumeOfTheMode) {
    // The stored numbers 0 and 3 both mean the table, and a number outside the known ones selects
    // no volume, for which VeDesModus returns 0.
    EXPECT_EQ(VolumenModus(0), TVolumenModus::Tabelle);
    EXPECT_EQ(VolumenModus(1), TVolumenModus::Berechnet);
    EXPECT_EQ(VolumenModus(2), TVolumenModus::Manuell);
    EXPECT_EQ(VolumenModus(3), TVolumenModus::Tabelle);
    EXPECT_EQ(VolumenModus(7), TVolumenModus::Keiner);
    // The three volumes are passed in the order computed, manual, table. Giving them the values 1,
    // 2 and 3 makes the result show which one was picked.
    EXPECT_EQ(VeDesModus(TVolumenModus::Berechnet, 1, 2, 3), 1);
    EXPECT_EQ(VeDesModus(TVolumenModus::Manuell, 1, 2, 3), 2);
    EXPECT_EQ(VeDesModus(VolumenModus(0), 1, 2, 3), 3);
    EXPECT_EQ(VeDesModus(TVolumenModus::Keiner, 1, 2, 3), 0);

    struct Fall {
        double dVe, dGeschosse;
        const char* sAN;
        const char* sV;
    };
    // The first figure is 0,32·Ve, so 500 gives 160. The second is 0,76·Ve = 380 up to three
    // storeys, with 0 storeys included, and 0,8·Ve = 400 for four.
    const Fall faelle[] = {
        {500, 0, "160,00", "380,00"},  {500, 3, "160,00", "380,00"}, // 0,76 up to three storeys
        {500, 4, "160,00", "400,00"},  {0, 4, "", ""},               // Ve 0 shows nothing
        {-100, 0, "-32,00", "-76,00"},                               // a negative total keeps its sign
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(KennwertText(BerechneANausVe(f.dVe)), QString::fromUtf8(f.sAN)) << f.dVe;
        EXPECT_EQ(KennwertText(BerechneVausVe(f.dVe, f.dGeschosse)), QString::fromUtf8(f.sV)) << f.dVe;
    }
}

TEST_F(Koerpervolumen, StoreyHeightBetweenTwoAndFourMetres) {
    // Both limits are valid themselves, and a decimal point is read like a comma. An empty or
    // non-numeric text is refused just like a height out of range.
    for (const char* s : {"2", "4", "2,75", "3.1"})
        EXPECT_TRUE(GeschosshoeheGueltig(QString::fromLatin1(s))) << s;
    for (const char* s : {"1,9", "4,1", "", "0", "abc", "-3"})
        EXPECT_FALSE(GeschosshoeheGueltig(QString::fromLatin1(s))) << s;
}
