/*
 * Checks how net areas come from gross areas when ticked rows are taken off the rows above them.
 * NettoFlaechenBerechnung rewrites the net column of a row list in place and can also report the
 * changed cells and the deductions that were too large for their host. Values go in and come out
 * as text with a decimal comma, so the tests cover the formatting too. Repeated runs over the same
 * rows must give the same result.
 */
#include "editor/envelope/Berechnungstakt.h"
#include "editor/envelope/Nettoflaechen.h"

#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// Gathers the net column as text, so a result of "8" would not pass for "8,00".
QStringList Netto(const TFlaechenZeilen& zeilen) {
    QStringList l;
    for (const TFlaechenZeile& z : zeilen)
        l << z.Text(SpNetto);
    return l;
}

} // namespace

TEST_F(Huelle, DeductionsGoToTheNearestSuitableHostAbove) {
    struct Fall {
        const char* sName;
        TFlaechenZeilen zeilen;
        QStringList netto;
    };
    // A deducted row keeps its own area as net, and a host must match in code group, building part
    // and, where required, orientation. In the correction case the window drops to 2 - 0,5 = 1,50
    // before it is taken off the wall, which gives 10 - 1,5 = 8,50; the other order would give
    // 8,00.
    const Fall faelle[] = {
        {"window in its wall",
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S", true)},
         {"8,00", "2,00"}},
        {"window facing another way",
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "W", true)},
         {"10,00", "2,00"}},
        {"nearer wall too small",
         {Huellzeile("WA", "20", "S"), Huellzeile("WA", "10", "S"), Huellzeile("FA", "12", "S", true)},
         {"8,00", "10,00", "12,00"}},
        {"correction row reduces its window first",
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S", true), Huellzeile("KR", "0,5", "", true)},
         {"8,50", "1,50", "0,50"}},
        {"other building part",
         {Huellzeile("WA", "10", "S", false, "HH"), Huellzeile("FA", "2", "S", true, "AB")},
         {"10,00", "2,00"}},
        {"roof window in any roof",
         {Huellzeile("DA", "30", ""), Huellzeile("FD", "1,2", "N", true)},
         {"28,80", "1,20"}},
        {"door to an unheated room",
         {Huellzeile("WN", "12", "O"), Huellzeile("TN", "2", "O", true)},
         {"10,00", "2,00"}},
        {"row without tick deducts nothing",
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S")},
         {"10,00", "2,00"}},
        {"own code", {Huellzeile("DN", "20"), Huellzeile("DN", "5", "", true)}, {"15,00", "5,00"}},
    };
    for (const Fall& f : faelle) {
        // A copy, because the calculation changes the rows and the cases are const.
        TFlaechenZeilen z = f.zeilen;
        NettoFlaechenBerechnung(z);
        EXPECT_EQ(Netto(z), f.netto) << f.sName;
    }
}

TEST_F(Huelle, HostsThatAreDeductedOrOfAnotherVariantArePassedOver) {
    // The upper wall carries both: 20 - 10 - 2 = 8.
    TFlaechenZeilen z{Huellzeile("WA", "20", "S"), Huellzeile("WA", "10", "S", true),
                      Huellzeile("FA", "2", "S", true)};
    NettoFlaechenBerechnung(z);
    // The deducted wall of its own code goes to the upper wall; the window passes it over.
    EXPECT_EQ(Netto(z), QStringList({"8,00", "10,00", "2,00"}));

    TFlaechenZeilen v{Huellzeile("WA", "20", "S"), Huellzeile("WA", "10", "S"),
                      Huellzeile("FA", "2", "S", true)};
    // The nearer wall now belongs to variant 1, so the window of variant 0 skips it and leaves 20
    // - 2 = 18 above.
    v[1].Text(SpIndexVar) = "1";
    NettoFlaechenBerechnung(v);
    EXPECT_EQ(Netto(v), QStringList({"18,00", "10,00", "2,00"}));
    // A deduction row of another variant is not deducted.
    v[2].Text(SpIndexVar) = "1";
    // Back to 20,00: a new run starts from the gross area, so the earlier deduction leaves no
    // trace. The wall of variant 1 stays at 10,00 although the window now shares its variant.
    NettoFlaechenBerechnung(v);
    EXPECT_EQ(Netto(v), QStringList({"20,00", "10,00", "2,00"}));
}

// 3 - 5 is held at zero and written as "0", not "0,00"; 10 - 2,5 gives 7,50.
TEST_F(Huelle, ExtensionDeductionNeverGoesBelowZero) {
    TFlaechenZeilen z{Huellzeile("WA", "3"), Huellzeile("WA", "10")};
    z[0].Text(SpAnbauAbzug) = "5";
    z[1].Text(SpAnbauAbzug) = "2,5";
    NettoFlaechenBerechnung(z);
    EXPECT_EQ(Netto(z), QStringList({"0", "7,50"}));
}

TEST_F(Huelle, RowsWithoutGrossAreaAreStableOverManyRuns) {
    // With no gross area, or "0", the net area already entered is the starting value. Row 0 gives
    // 12,5 - 1 - 2 = 9,50; the window has no orientation and so passes over row 1, which faces N.
    TFlaechenZeilen z{Huellzeile("WA", ""), Huellzeile("WA", "0"), Huellzeile("FA", "2", "", true)};
    z[0].Text(SpNetto) = "12,5";
    z[0].Text(SpAnbauAbzug) = "1";
    z[1].Text(SpNetto) = "6";
    z[1].Text(SpHR) = "N";
    TTaktZustand zustand;
    for (int i = 0; i < 10; ++i) {
        // Requested again on each pass, so the deductions are worked out ten times. Starting from
        // the last result instead would give 6,50 on the second pass.
        zustand.bNeuBerechnen = true;
        TaktAktuelleZeile(z, 0, SpBezeichnung, 0, zustand);
        EXPECT_EQ(Netto(z), QStringList({"9,50", "6,00", "2,00"})) << "tick " << i;
    }
    // With a gross area again the row starts from it.
    z[0].Text(SpBrutto) = "20";
    // 20 - 1 - 2 = 17; the net area entered by hand no longer counts.
    NettoFlaechenBerechnung(z);
    EXPECT_EQ(Netto(z).at(0), "17,00");
}

TEST_F(Huelle, NetAreaChangesAreReported) {
    TFlaechenZeilen z{Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S", true)};
    TZellAenderungen a;
    NettoFlaechenBerechnung(z, &a);
    EXPECT_EQ(a.Zellen(), (QList<TZelle>{{0, SpNetto}, {1, SpNetto}}));
    TZellAenderungen b;
    // The second run ends with the same texts, so it reports nothing: the list holds real changes,
    // not writes.
    NettoFlaechenBerechnung(z, &b);
    EXPECT_TRUE(b.isEmpty());
    // Unlike the full run, this call works on the net area as it stands and takes the window off
    // once more: 8 - 2 = 6, written without decimals. Calling it twice would deduct twice.
    EXPECT_EQ(AbzugAmTraeger(z, 1), 0);
    EXPECT_EQ(z[0].Text(SpNetto), "6");
}

TEST_F(Huelle, DeductionsLargerThanTheirHostAreNamed) {
    // The numbers keep the rule (not deducted); the rows are named for the planner's hint.
    struct Fall {
        const char* sName;
        TFlaechenZeilen zeilen;
        QStringList netto;
        QList<QPair<int, int>> zuGross; // deduction row, host row (indices)
    };
    // Deductions are taken from the bottom up. With two windows of 6 in a wall of 10 the lower one
    // fits and leaves 4, so the upper one, index 1, is named. A row is named only if no host
    // further up can take it, and the list comes in ascending row order.
    const Fall faelle[] = {
        {"window larger than its wall",
         {Huellzeile("WA", "15,63", "S"), Huellzeile("FA", "24", "S", true)},
         {"15,63", "24,00"},
         {{1, 0}}},
        {"second window larger than what the first left",
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "6", "S", true), Huellzeile("FA", "6", "S", true)},
         {"4,00", "6,00", "6,00"},
         {{1, 0}}},
        {"a larger wall higher up hosts it", // the nearer wall is passed over without a word
         {Huellzeile("WA", "20", "S"), Huellzeile("WA", "10", "S"), Huellzeile("FA", "12", "S", true)},
         {"8,00", "10,00", "12,00"},
         {}},
        {"no wall of its orientation", // nothing to host it: nothing to say
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "W", true)},
         {"10,00", "2,00"},
         {}},
        {"correction row larger than its window reduces the wall",
         {Huellzeile("WA", "10", "S"), Huellzeile("FA", "2", "S", true), Huellzeile("KR", "3", "", true)},
         {"5,00", "2,00", "3,00"},
         {}},
        {"two walls, each with a window too large",
         {Huellzeile("WA", "5", "N"), Huellzeile("FA", "6", "N", true), Huellzeile("WA", "4", "O"),
          Huellzeile("FA", "5", "O", true)},
         {"5,00", "6,00", "4,00", "5,00"},
         {{1, 0}, {3, 2}}},
    };
    for (const Fall& f : faelle) {
        TFlaechenZeilen z = f.zeilen;
        std::vector<TZuGrosserAbzug> zuGross;
        // Both reports are optional; the null pointer leaves out the cell changes.
        NettoFlaechenBerechnung(z, nullptr, &zuGross);
        EXPECT_EQ(Netto(z), f.netto) << f.sName;
        QList<QPair<int, int>> ist;
        for (const TZuGrosserAbzug& a : zuGross)
            ist.append({a.iZeile, a.iTraeger});
        EXPECT_EQ(ist, f.zuGross) << f.sName;
    }

    TFlaechenZeilen z{Huellzeile("WA", "15,63", "S"), Huellzeile("FA", "24", "S", true)};
    std::vector<TZuGrosserAbzug> zuGross;
    NettoFlaechenBerechnung(z, nullptr, &zuGross);
    // The text counts rows from 1, so indices 1 and 0 appear as Zeile 2 and Zeile 1. An empty list
    // gives an empty text, without the introductory sentence.
    EXPECT_EQ(ZuGrosseAbzuegeText(z, zuGross),
              "Folgende Flächen sind größer als die Fläche, von der sie abgezogen werden sollen, und werden "
              "nicht abgezogen:\n\nZeile 2 (FA, 24,00 m²) in Zeile 1 (WA, 15,63 m²)\n\nBitte prüfen Sie die Maße.");
    EXPECT_EQ(ZuGrosseAbzuegeText(z, {}), "");
}
