/*
 * Exercises the checks that run over a table of bodies before it is accepted: measures, volume,
 * orientation and the volume total. Rows are built in memory, and each check returns either
 * nothing or an error holding the row, the column for the cursor, the message and the box title.
 * Rows in errors and arguments count from 1. The measure and volume checks take a row number,
 * where 0 means the whole table, and stop at the first row that fails. The measure check also
 * depends on cell states, which are computed from the rows or passed in by the caller.
 */
#include "editor/volume/Abmessungspruefung.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace Sp = KoerperSpalte;

namespace {

// The member is private and unused by name: its construction before and destruction after each
// test are what count, since GoogleTest creates a new fixture object per test. The texts below use
// a decimal comma.
class Abmessungspruefung : public ::testing::Test {
    DeutscheFormate formate;
};

// A body with its measures a, b, c, d, e, f, H, alpha, beta (texts as typed), side a "N" and a
// volume of 1 m³.
TKoerperZeile Koerper(const char* sCode, std::initializer_list<const char*> masse) {
    TKoerperZeile z;
    // Orientation and volume get valid defaults, so a test for one of these checks only has to
    // spoil the field it is about.
    z.sKoerper = QString::fromLatin1(sCode);
    z.sHiRi = QStringLiteral("N");
    z.sVolumen = QStringLiteral("1");
    // Texts fill consecutive columns from a onwards, so "" holds a place: in {"4", "5", "", "",
    // "", "", "2,5"} the seventh text lands in H. Columns after the last text keep their default.
    // Reordering the column constants would shift the measures of every case.
    int s = Sp::A;
    for (const char* m : masse)
        z.SetzeText(s++, QString::fromUtf8(m));
    return z;
}

// Compared as a whole, including the space before the final line break.
const QString sUnvollstaendig =
    QString::fromUtf8("Bitte prüfen Sie im Register 'Abmessungen' die vollständige Erfassung\nder Abmessungen für "
                      "diesen Raum. \n");

} // namespace

TEST_F(Abmessungspruefung, MeasuresOfEachRow) {
    struct Fall {
        TKoerperZeile z;
        const char* sGrund; // nullptr: passes; "" the missing-value message; else the dormer reason
    };
    // Dormer 20: a 2, b 1,5, c 0,8, d 1, alpha 45, beta 30.
    const Fall faelle[] = {
        {Koerper("40", {"4", "5", "", "", "", "", "2,5"}), nullptr},
        {Koerper("40", {"4", "5", "", "", "", "", "0"}), ""},            // H required
        {Koerper("40", {"4", "abc", "", "", "", "", "2,5"}), ""},        // a letter counts 0
        {Koerper("40", {"4", "5", "7", "", "", "", "2,5", "30"}), nullptr}, // grey cells pass whatever they hold
        {Koerper("11", {"4", "1,5", ""}), ""},
        {Koerper("16", {"3", "2", "", "2,4"}), nullptr},                 // c exempt on roof recesses and stairs
        {Koerper("17", {"3", "2", "", "2,4"}), nullptr},
        {Koerper("25", {"3", "2", "", "2,4"}), nullptr},
        {Koerper("26", {"3", "2", "0", "2,4"}), nullptr},
        {Koerper("16", {"3", "2", "1", ""}), ""},                        // d is not
        {Koerper("18", {"8", "10", "2,5", "", "", "", "", "45"}), nullptr}, // knee walls exempt on the attic
        {Koerper("181", {"8", "10", "2,5", "", "", "", "", "45"}), nullptr},
        {Koerper("182", {"8", "10", "2,5", "", "", "", "", "45"}), nullptr},
        {Koerper("18", {"8", "10", "2,5", "1", "1", "", "", ""}), ""},   // alpha required
        {Koerper("15", {"4", "3", "2,5", "", "", "", "", "0"}), ""},
        {Koerper("7", {"4", "3", "2,5", "", "", "", "", "30"}), nullptr},
        {Koerper("10", {}), nullptr},
        {Koerper("20", {"2", "1,5", "0,8", "1", "", "", "", "45", "30"}), nullptr},
        {Koerper("20", {"2", "1", "0,8", "1", "", "", "", "45", "30"}), "d muss kleiner b sein!"},
        {Koerper("24", {"2", "1,5", "2", "1", "", "", "", "45", "30"}), "c muss kleiner a sein!"},
        {Koerper("23", {"2", "1,5", "0,8", "1", "", "", "", "9,9", "5"}), "alpha muss zwischen 10 und 80 Grad sein!"},
        {Koerper("22", {"2", "1,5", "0,8", "1", "", "", "", "80,1"}), "alpha muss zwischen 10 und 80 Grad sein!"},
        {Koerper("22", {"2", "1,5", "0,8", "1", "", "", "", "80"}), nullptr},
        {Koerper("20", {"2", "1,5", "0,8", "1", "", "", "", "10", "0"}), nullptr},
        {Koerper("24", {"2", "1,5", "0,8", "1", "", "", "", "80", "80,5"}), "beta muss zwischen 0 und 80 Grad sein!"},
        {Koerper("23", {"2", "1,5", "0,8", "1", "", "", "", "30", "-1"}), "beta muss zwischen 0 und 80 Grad sein!"},
        {Koerper("23", {"2", "1,5", "0,8", "1", "", "", "", "30", "45"}), nullptr}, // gable dormer: beta may pass alpha
        {Koerper("20", {"2", "1,5", "0,8", "1", "", "", "", "45", "45"}), "beta muss kleiner alpha sein!"},
        {Koerper("22", {"2", "1,5", "0,8", "1", "", "", "", "45", "90"}), "beta muss kleiner alpha sein!"},
        {Koerper("21", {"2", "1,5", "0,8", "1", "1,2", "", "", "45", "30"}), nullptr},
        {Koerper("21", {"2", "1,5", "0,8", "1", "2", "", "", "45", "30"}), "Trapezgaube: e muss kleiner a sein!"},
        {Koerper("21", {"2", "1,5", "1,2", "1", "1,2", "", "", "45", "30"}), "Trapezgaube: c muss kleiner e sein!"},
        {Koerper("21", {"2", "1,5", "0,8", "1", "", "", "", "45", "30"}), ""}, // e required first
    };
    for (const Fall& f : faelle) {
        // Each case is a table of its own with a single row, which is why the expected row is 1
        // throughout.
        const auto fehler = PruefeAbmessungen({f.z}, 0);
        // The label shows the code and a to e only; cases that differ in H or an angle share it
        // and are told apart by the expected text.
        const QString sFall = f.z.sKoerper + QLatin1Char(' ') + f.z.sA + QLatin1Char('/') + f.z.sB + QLatin1Char('/') +
                              f.z.sC + QLatin1Char('/') + f.z.sD + QLatin1Char('/') + f.z.sE;
        // Tests the pointer, not the text: "" is a valid pointer and goes on to the missing-value
        // comparison below.
        if (!f.sGrund) {
            EXPECT_FALSE(fehler) << sFall.toStdString() << ": " << (fehler ? fehler->sText.toStdString() : "");
            continue;
        }
        // Must be an ASSERT, because the lines below dereference the result. A case that wrongly
        // passes therefore ends the test, and later cases do not run.
        ASSERT_TRUE(fehler) << sFall.toStdString();
        const QString sGrund = QString::fromUtf8(f.sGrund);
        EXPECT_EQ(fehler->sText, sGrund.isEmpty()
                                     ? QStringLiteral("Fehlender Wert in Zeile: 1\n\n") + sUnvollstaendig
                                     : QString::fromUtf8("Bitte Eingabe prüfen in Zeile: 1\n\n") + sGrund)
            << sFall.toStdString();
        EXPECT_EQ(fehler->sTitel, QStringLiteral("Hinweis"));
        EXPECT_EQ(fehler->iZeile, 1);
        EXPECT_EQ(fehler->iSpalte, Sp::HiRi) << "the cursor goes to the orientation, not the measure";
    }
}

TEST_F(Abmessungspruefung, FirstFailingRowOnlyAndTheRowAsked) {
    // Row 1 is complete, row 2 lacks b, and row 3 has d equal to b. Two failing rows are needed to
    // show that the first one is reported.
    const std::vector<TKoerperZeile> zeilen = {
        Koerper("40", {"4", "5", "", "", "", "", "2,5"}),
        Koerper("11", {"4", "", "2"}),
        Koerper("20", {"2", "1", "0,8", "1", "", "", "", "45", "30"}),
    };
    auto f = PruefeAbmessungen(zeilen, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->iZeile, 2);
    EXPECT_TRUE(f->sText.startsWith(QStringLiteral("Fehlender Wert in Zeile: 2\n\n")));
    // Asking for row 3 skips the failing row 2.
    f = PruefeAbmessungen(zeilen, 3);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->iZeile, 3);
    EXPECT_FALSE(PruefeAbmessungen(zeilen, 1));
    EXPECT_FALSE(PruefeAbmessungen(zeilen, 4)) << "a row beyond the table checks nothing";
    EXPECT_FALSE(PruefeAbmessungen({}, 0)) << "the caption row alone passes";

    // A row taken over in the envelope editor is all grey: never incomplete.
    std::vector<TKoerperZeile> gesperrt = {Koerper("40", {})};
    // Without the lock this row would fail, as code 40 requires b and H.
    gesperrt[0].sReadOnly = QStringLiteral("1");
    EXPECT_FALSE(PruefeAbmessungen(gesperrt, 0));
    // The cells are required by the state the table shows, not by the code alone.
    std::vector<TZellenStatus> status = BerechneZellenStatus(gesperrt);
    // The states are indexed from 0, so this is row 1. Its a is empty, and marking that cell white
    // is enough to make the row fail although it is still locked.
    status[0].bWeiss[Sp::A] = true;
    EXPECT_TRUE(PruefeAbmessungen(gesperrt, status, 0));

    // The cell test on its own: the exemptions need the code, other columns are asked with 0.
    const TKoerperZeile z = Koerper("16", {"3", "2", ""});
    const TZellenStatus st = BerechneZellenStatus({z}).front();
    // c is empty and white here, so only the code argument decides: 16 exempts it, 0 does not. For
    // d below, 18 brings the knee wall exemption even though the row itself holds 16.
    EXPECT_TRUE(PruefeAbmessungZelle(Sp::C, z, st, 16));
    EXPECT_FALSE(PruefeAbmessungZelle(Sp::C, z, st, 0));
    EXPECT_FALSE(PruefeAbmessungZelle(Sp::D, z, st, 0));
    EXPECT_TRUE(PruefeAbmessungZelle(Sp::D, z, st, 18));
    EXPECT_TRUE(PruefeAbmessungZelle(Sp::E, z, st, 0)) << "grey";
}

TEST_F(Abmessungspruefung, VolumeOfEveryRow) {
    // None of these rows has measures, so the volume check has to judge the volume text alone.
    std::vector<TKoerperZeile> zeilen = {Koerper("40", {}), Koerper("12", {}), Koerper("11", {})};
    zeilen[1].sVolumen = QStringLiteral("0");
    zeilen[2].sVolumen = QString();
    const auto f = PruefeVolumenZeilen(zeilen, 0);
    ASSERT_TRUE(f);
    // Compares row, column, text and title in one go. Unlike the measure check, this one points at
    // the failing column itself and uses the title "Warnung".
    EXPECT_EQ(*f, (TPruefFehler{2, Sp::Volumen, QString::fromUtf8("Fehlender Wert in Zeile: 2\n\nVolumen ist ungültig !"),
                                QStringLiteral("Warnung")}));
    EXPECT_EQ(PruefeVolumenZeilen(zeilen, 3)->iZeile, 3);
    EXPECT_FALSE(PruefeVolumenZeilen(zeilen, 1));
    // A negative volume on a single row is refused like 0.
    zeilen[1].sVolumen = QStringLiteral("-3");
    EXPECT_EQ(PruefeVolumenZeilen(zeilen, 0)->iZeile, 2);
}

TEST_F(Abmessungspruefung, OrientationOfEverySurfaceBody) {
    std::vector<TKoerperZeile> zeilen = {Koerper("10", {}), Koerper("7", {}), Koerper("40", {}), Koerper("12", {})};
    zeilen[0].sHiRi.clear(); // volume-only bodies need none
    zeilen[1].sHiRi.clear();
    EXPECT_FALSE(PruefeHimmelsrichtung(zeilen));
    // Rows 3 and 4 now both lack an orientation; the expected error names row 3, the first in
    // table order.
    zeilen[3].sHiRi.clear();
    zeilen[2].sHiRi.clear();
    const auto f = PruefeHimmelsrichtung(zeilen);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f, (TPruefFehler{3, Sp::HiRi,
                                QString::fromUtf8("Fehlender Wert in Zeile: 3\n\nBitte prüfen Sie im Register "
                                                  "'Abmessungen' die Erfassung\nder Himmelsrichtung für diesen Raum. \n"),
                                QStringLiteral("Warnung")}));
}

// The limit itself is allowed: 0,10 passes and 0,09 fails. The flag tells whether the table has
// rows, so an empty text passes with false but fails with true.
TEST_F(Abmessungspruefung, VolumeTotalAtLeastOneTenth) {
    EXPECT_FALSE(PruefeVolumen(QStringLiteral("0,10"), true));
    EXPECT_FALSE(PruefeVolumen(QStringLiteral("480,00"), true));
    EXPECT_FALSE(PruefeVolumen(QString(), false)) << "an empty table passes";
    for (const char* s : {"0,09", "", "-20,00"}) {
        const auto f = PruefeVolumen(QString::fromLatin1(s), true);
        ASSERT_TRUE(f) << s;
        EXPECT_EQ(f->sText,
                  QString::fromUtf8("Das ausgewählte Volumen ist ungültig !\n\nBitte überprüfen Sie Ihre Eingaben.\n"));
        EXPECT_EQ(f->sTitel, QStringLiteral("Hinweis"));
    }
}
