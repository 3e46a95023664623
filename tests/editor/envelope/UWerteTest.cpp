/*
 * Checks how a row's U-values are derived, first through the bare formula, then for the actual
 * state and the renovation, and last through UWerteAuffrischen, which writes the results into the
 * row. The renovation value builds on the actual U-value, so a change there carries on into
 * SpUSan. What a refresh may overwrite depends on its occasion (TUWertAnlass), on the manual tick
 * and on the row's variant. The cells hold text with a decimal comma, while the formula works on
 * numbers.
 */
#include "editor/envelope/UWerte.h"

#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// The thickness is given in centimetres, as the cell holds it, whereas BerechneUWertMitDaemmung
// takes millimetres.
TFlaechenZeile MitDaemmung(const QString& sKWert, const QString& sDickeCm, const QString& sLambda,
                           const QString& sProzent) {
    TFlaechenZeile z = Huellzeile("WA", "10", "S");
    z.Text(SpKWert) = sKWert;
    z.Text(SpWDIst) = sDickeCm;
    z.Text(SpWLSIst) = sLambda;
    z.Text(SpProzent) = sProzent;
    return z;
}

} // namespace

TEST_F(Huelle, UValueWithAnAddedLayer) {
    // The layer's resistance is added to that of the component: 1 / (1/1.4 + 0.1/0.035) = 1 /
    // (0.714 + 2.857) = 0.28.
    EXPECT_EQ(BerechneUWertMitDaemmung(0.035, 100, 1.4), 0.28);
    EXPECT_EQ(BerechneUWertMitDaemmung(0.04, 120, 1.4), 0.27);
    // A zero or negative U-value, like a zero conductivity, gives 0 instead of a division by zero.
    EXPECT_EQ(BerechneUWertMitDaemmung(0.04, 100, 0), 0);
    EXPECT_EQ(BerechneUWertMitDaemmung(0, 100, 1.4), 0);
    EXPECT_EQ(BerechneUWertMitDaemmung(0.04, 100, -1), 0);
    // A thickness that leaves no positive resistance gives no U-value.
    EXPECT_EQ(BerechneUWertMitDaemmung(0.04, -40, 1.0), 0);
}

TEST_F(Huelle, RefreshOfTheActualStateAndRenovationValues) {
    struct Fall {
        const char* sName;
        const char* sDicke;
        const char* sLambda;
        const char* sProzent;
        const char* sKWert2;
        const char* sUWert;                 // computed mean U-value
        const char* sUZelle;                // as its column shows it
        // Without a value the cell stays as it is; an empty string means that the cell is emptied.
        // The two must not be mixed up.
        std::optional<QString> sWLSIst;     // replaced conductivity
        std::optional<QString> sProzentNeu; // replaced share
    };
    // The share weights both U-values: at 50 percent, 0.5 * 0.28 + 0.5 * 1.4 = 0.84. A share of
    // 120 is reset to 0, which leaves 1,4. The entry 35 becomes 0.035 and is rounded to 0,04
    // before the calculation, hence 1 / (0.714 + 2.5) = 0.31 and not 0.28.
    const Fall faelle[] = {
        {"full share", "10", "0,035", "100", "0,28", "0,28", "0,28", std::nullopt, std::nullopt},
        {"half share", "10", "0,035", "50", "0,28", "0,84", "0,84", std::nullopt, std::nullopt},
        {"share above 100", "10", "0,035", "120", "0,28", "1,4", "1,40", std::nullopt, QStringLiteral("0")},
        {"conductivity in thousandths", "10", "35", "100", "0,31", "0,31", "0,31", QStringLiteral("0,04"),
         std::nullopt},
        {"no thickness", "0", "0,035", "100", "1,4", "1,4", "1,40", QString(), std::nullopt},
        {"negative thickness", "-5", "0,035", "100", "1,4", "1,4", "1,40", std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        const TFlaechenZeile z = MitDaemmung("1,4", f.sDicke, f.sLambda, f.sProzent);
        const TUWertErgebnis d = BerechneUWertDaemmungIst(z);
        EXPECT_EQ(d.sWert, f.sKWert2);
        EXPECT_EQ(d.sZelle, f.sWLSIst);

        TFlaechenZeilen zeilen{z};
        TZellAenderungen a;
        UWerteAuffrischen(zeilen, 0, TUWertAnlass::Zellausgang, &a);
        EXPECT_EQ(zeilen[0].Text(SpKWert2), f.sKWert2);
        EXPECT_EQ(zeilen[0].Text(SpUWert), f.sUZelle);
        // The renovation value equals the mean U-value here but is not padded to two decimals:
        // "1,4" beside "1,40".
        EXPECT_EQ(zeilen[0].Text(SpUSan), f.sUWert); // no renovation insulation
        if (f.sWLSIst) {
            EXPECT_EQ(zeilen[0].Text(SpWLSIst), *f.sWLSIst);
        }
        if (f.sProzentNeu) {
            EXPECT_EQ(zeilen[0].Text(SpProzent), *f.sProzentNeu);
        }
        EXPECT_TRUE(a.Enthaelt(0, SpUWert));
    }
}

TEST_F(Huelle, RenovationFollowsTheActualUValue) {
    TFlaechenZeile z = Huellzeile("WA", "10", "S");
    z.Text(SpUWert) = "1,4";
    z.Text(SpWDSan) = "12";
    z.Text(SpWLSSan) = "0,04";
    EXPECT_EQ(BerechneUWertSan(z).sWert, "0,27");
    EXPECT_FALSE(BerechneUWertSan(z).sZelle);
    // 0,5 is not accepted as a conductivity, and 0,04 is put in its place.
    z.Text(SpWLSSan) = "0,5";
    EXPECT_EQ(BerechneUWertSan(z).sZelle, QStringLiteral("0,04"));
    // Without a thickness the U-value passes through unchanged and the conductivity cell is
    // emptied.
    z.Text(SpWDSan) = "";
    EXPECT_EQ(BerechneUWertSan(z).sWert, "1,4");
    EXPECT_EQ(BerechneUWertSan(z).sZelle, QString());
}

TEST_F(Huelle, ManualUValueIsKeptAndStillRenovated) {
    TFlaechenZeile z = MitDaemmung("1,4", "10", "0,035", "100");
    z.aHaken[SpManUWert] = true;
    z.Text(SpUWert) = "0,5";
    // Differs from the 0,28 that the row's insulation would give, so an overwrite would show.
    z.Text(SpKWert2) = "0,9";
    z.Text(SpWDSan) = "12";
    z.Text(SpWLSSan) = "0,04";
    TFlaechenZeilen zeilen{z};
    UWerteAuffrischen(zeilen, 0, TUWertAnlass::Zellausgang);
    EXPECT_EQ(zeilen[0].Text(SpUWert), "0,5");
    EXPECT_EQ(zeilen[0].Text(SpKWert2), "0,9");
    EXPECT_EQ(zeilen[0].Text(SpUSan), "0,2"); // 1 / (3 + 2)

    // Selecting the row changes none of the three while the typed value stands.
    zeilen[0].Text(SpUSan) = "9";
    UWerteAuffrischen(zeilen, 0, TUWertAnlass::Zeilenwahl);
    EXPECT_EQ(zeilen[0].Text(SpUSan), "9");

    // The tick with an empty U-value derives it as without the tick.
    zeilen[0].Text(SpUWert).clear();
    UWerteAuffrischen(zeilen, 0, TUWertAnlass::Zellausgang);
    EXPECT_EQ(zeilen[0].Text(SpUWert), "0,28");

    // A catalogue choice clears the tick and derives all three.
    zeilen[0].Text(SpUWert) = "0,5";
    UWerteAuffrischen(zeilen, 0, TUWertAnlass::Katalogwahl);
    EXPECT_FALSE(zeilen[0].Haken(SpManUWert));
    EXPECT_EQ(zeilen[0].Text(SpUWert), "0,28");
}

TEST_F(Huelle, RowWithoutComponentGetsMeanUZero) {
    TFlaechenZeilen zeilen{Huellzeile("WA", "10", "S")};
    UWerteAuffrischen(zeilen, 0, TUWertAnlass::Zellausgang);
    EXPECT_EQ(zeilen[0].Text(SpUWert), ""); // zero, shown as the column shows it
    // Rows of another variant keep their actual-state values.
    zeilen[0].Text(SpIndexVar) = "1";
    zeilen[0].Text(SpUWert) = "2";
    zeilen[0].Text(SpKWert) = "1";
    UWerteAuffrischen(zeilen, 0, TUWertAnlass::Zellausgang);
    EXPECT_EQ(zeilen[0].Text(SpUWert), "2");
    // The renovation value is still derived for such a row, from the kept 2 and not from the 1 in
    // SpKWert.
    EXPECT_EQ(zeilen[0].Text(SpUSan), "2");
}
