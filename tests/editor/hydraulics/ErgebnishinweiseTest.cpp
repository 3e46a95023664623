/*
 * Feeds ErstelleHinweise with hand-built result rows and circuit inputs and compares the hint
 * lists, condensing flags and summary rows that come back. Zeile and Eingabe supply a case that
 * raises no hint by itself, so each test changes just the fields its rule depends on and can
 * expect exact texts. Results arrive by two ways: the returned THinweisErgebnis, and the
 * THinweisListen passed in, whose room, system and warning lists decide the ja/nein flag in step3.
 * The lists keep what they held before a call, which is why separate scenarios mostly start with a
 * fresh one.
 */
#include "editor/hydraulics/Ergebnishinweise.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// A complete radiator row of room "Wohnen" on EG.
TErgebnisZeile Zeile(const char* sName, const char* sRuecklauf, const char* sFluss,
                     const char* sVerhaeltnis = "1,25") {
    // The defaults fit together: an output of 1000 over a load share of 800 gives the ratio 1,25.
    // Nothing recalculates it here, so a test that changes Anteil or Norm still carries the old
    // ratio text. Nummer and LVB stay unset, and tests that need them fill them in.
    TErgebnisZeile z;
    z[ErgSp::Geschoss] = QStringLiteral("EG");
    z[ErgSp::RaumName] = QString::fromUtf8(sName);
    z[ErgSp::Anteil] = QStringLiteral("800");
    z[ErgSp::Art] = QStringLiteral("Flachheizkörper");
    z[ErgSp::Norm] = QStringLiteral("1000");
    z[ErgSp::Verhaeltnis] = QString::fromUtf8(sVerhaeltnis);
    z[ErgSp::Ruecklauf] = QString::fromUtf8(sRuecklauf);
    z[ErgSp::VHersteller] = QStringLiteral("Danfoss");
    z[ErgSp::VTyp] = QStringLiteral("RA-N");
    z[ErgSp::Durchfluss] = QString::fromUtf8(sFluss);
    // Same text as Durchfluss, so the sum of M15 and the sum of the flows come out equal, for
    // example 150 for rows of 100 and 50.
    z[ErgSp::M15] = QString::fromUtf8(sFluss);
    return z;
}

THinweisEingabe Eingabe() {
    // With a return of 50 this gives a spread of 20 K, below the 25 K limit, and a return within
    // the gas limit of 57 °C. A complete row therefore produces no hint, and tests rely on that as
    // their neutral starting point.
    THinweisEingabe e;
    e.sVorlauf = QStringLiteral("70");
    e.sWaermeerz = QStringLiteral("Gas-Brennwertkessel");
    e.sDpPumpeGew = QStringLiteral("250");
    e.sDpSonderVor = QStringLiteral("0");
    e.sDpSonderNach = QStringLiteral("12,5");
    e.dFVerhaeltnis = 1.1;
    return e;
}

TEST(ErstelleHinweise, FlowWeightedReturnTemperatureAndCondensingLabels) {
    DeutscheFormate formate;
    // 100 l/h at 50 °C and 50 l/h at 44 °C: (5000 + 2200) / 150 = 48 °C.
    const std::vector<TErgebnisZeile> zeilen{Zeile("Wohnen", "50", "100"), Zeile("Bad", "44", "50")};
    THinweisEingabe e = Eingabe();
    // The hint text depends on the boiler entered, the three flags do not. At 48 °C the oil limit
    // of 47 °C is passed and the gas limit of 57 °C is kept, so an oil boiler gets its hint while
    // bLabGas stays true.
    e.sWaermeerz = QStringLiteral("Öl-Brennwertkessel");
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise(zeilen, e, h);
    EXPECT_TRUE(r.bRuecklaufBerechnet);
    EXPECT_EQ(r.dRuecklaufC, 48);
    EXPECT_FALSE(r.bLabOel);
    EXPECT_TRUE(r.bLabGas);
    EXPECT_FALSE(r.bLabPellets);
    EXPECT_EQ(h.slHinweiseAnlage, QStringList{QStringLiteral("Öl-Brennwertbetrieb nicht möglich.")});
    EXPECT_FALSE(r.step3.bBWOel);
    EXPECT_TRUE(r.step3.bBWGas);
    EXPECT_FALSE(r.step3.bBWPel);
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Ruecklauf], QStringLiteral("48"));
    // Flow minus weighted return: 70 - 48 = 22 K. That is within 25 K, hence green; the 26 K case
    // further down turns red.
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Spreizung], QStringLiteral("22"));
    EXPECT_EQ(r.summenZeilen[0].formate[ErgSp::Spreizung].farbe, TErgFarbe::Gruen);
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Durchfluss], QStringLiteral("150"));
    EXPECT_EQ(r.sLabMStr15, QStringLiteral("150"));
}

// One return temperature with the three condensing flags expected for it. The flags are
// independent of the boiler, whereas sHinweis holds only for the gas boiler from Eingabe, so it
// stays empty at 36 or 47,5 although pellets or oil are already ruled out.
struct KondensFall {
    const char* sRuecklauf;
    bool bOel, bGas, bPellets;
    const char* sHinweis; // gas boiler
};

TEST(ErstelleHinweise, CondensingLimits47And57And35AreInclusive) {
    DeutscheFormate formate;
    const KondensFall faelle[] = {
        {"35", true, true, true, ""},     {"35,4", true, true, true, ""}, // rounds to 35
        {"36", true, true, false, ""},    {"47", true, true, false, ""},
        {"47,5", false, true, false, ""}, // rounds to 48
        {"57", false, true, false, ""},   {"58", false, false, false, "Gas-Brennwertbetrieb nicht möglich."},
    };
    THinweisEingabe e = Eingabe();
    e.sVorlauf = QStringLiteral("60"); // a spread of at most 25 K: no spread hint
    for (const KondensFall& f : faelle) {
        // A fresh list per case, because hints from an earlier return temperature would otherwise
        // still be in it and spoil the comparison.
        THinweisListen h;
        const THinweisErgebnis r = ErstelleHinweise({Zeile("Wohnen", f.sRuecklauf, "100")}, e, h);
        SCOPED_TRACE(f.sRuecklauf);
        EXPECT_EQ(r.bLabOel, f.bOel);
        EXPECT_EQ(r.bLabGas, f.bGas);
        EXPECT_EQ(r.bLabPellets, f.bPellets);
        // Joining without a separator lets an empty string stand for an empty list, and a second,
        // unexpected hint would lengthen the text and fail the check.
        EXPECT_EQ(h.slHinweiseAnlage.join(QString()), QString::fromUtf8(f.sHinweis));
    }
}

TEST(ErstelleHinweise, SpreadAbove25AndHeatPumpHints) {
    DeutscheFormate formate;
    THinweisEingabe e = Eingabe();
    THinweisListen h;
    // 70 - 44 = 26 K, the first whole degree above the limit. The gas boiler can still condense at
    // 44 °C, so the spread hint stands alone.
    THinweisErgebnis r = ErstelleHinweise({Zeile("Wohnen", "44", "100")}, e, h);
    EXPECT_EQ(h.slHinweiseAnlage,
              QStringList{QStringLiteral("Spreizung größer 25 K, Einsatz eines Wandkessel nicht möglich.")});
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Spreizung], QStringLiteral("26"));
    EXPECT_EQ(r.summenZeilen[0].formate[ErgSp::Spreizung].farbe, TErgFarbe::Rot);

    // Same temperatures, now judged as a heat pump as well: the general spread hint stays first,
    // two heat-pump hints follow it, and the flow of 70 °C, being above 55 °C, adds an entry to
    // the warnings instead of the system list.
    e.bWaermepumpe = true;
    e.sWaermeerz = QStringLiteral("Luft-Wasser-Wärmepumpe");
    THinweisListen hw;
    ErstelleHinweise({Zeile("Wohnen", "44", "100")}, e, hw);
    EXPECT_EQ(
        hw.slHinweiseAnlage,
        (QStringList{QStringLiteral("Spreizung größer 25 K, Einsatz eines Wandkessel nicht möglich."),
                     QStringLiteral("Für Wärmepumpen sollte die Spreizung für Vor- und Rücklauf zwischen "
                                    "5-10°C  liegen."),
                     QStringLiteral("Ggf. thermisch ungünstigste Heizfläche vergrößern oder Raumheizlast "
                                    "reduzieren.")}));
    EXPECT_EQ(hw.slHinweiseWarnung,
              QStringList{QStringLiteral(
                  "Für effiziente Wärmepumpen sollte die Vorlauftemperatur max. 55 C betragen.")});

    // 55 °C and a spread of exactly 10 K: no heat-pump hint.
    e.sVorlauf = QStringLiteral("55");
    THinweisListen h55;
    ErstelleHinweise({Zeile("Wohnen", "45", "100")}, e, h55);
    EXPECT_TRUE(h55.slHinweiseAnlage.isEmpty());
    EXPECT_TRUE(h55.slHinweiseWarnung.isEmpty());
}

TEST(ErstelleHinweise, UniformityOfTheSizing) {
    DeutscheFormate formate;
    // The ratio is rounded to two decimals before it is compared with 1,2, and 1,2 itself already
    // counts as uneven. So 1.196 becomes 1.20 and is uneven, while 1.194 becomes 1.19 and is even.
    // Zero counts as even.
    EXPECT_EQ(Einheitlichkeit(1.196), QStringLiteral("uneinheitlich"));
    EXPECT_EQ(Einheitlichkeit(1.194), QStringLiteral("einheitlich"));
    EXPECT_EQ(Einheitlichkeit(1.2), QStringLiteral("uneinheitlich"));
    EXPECT_EQ(Einheitlichkeit(0), QStringLiteral("einheitlich"));
    THinweisEingabe e = Eingabe();
    e.dFVerhaeltnis = 1.196;
    THinweisListen h;
    THinweisErgebnis r = ErstelleHinweise({Zeile("Wohnen", "50", "100")}, e, h);
    EXPECT_EQ(r.step3.sHKDimText, QStringLiteral("uneinheitlich"));
    // step3 carries the rounded factor, not the raw 1.196, so the number and the word beside it
    // cannot contradict each other.
    EXPECT_DOUBLE_EQ(r.step3.dHKDimFaktor, 1.2);
    e.dFVerhaeltnis = 1.194;
    r = ErstelleHinweise({Zeile("Wohnen", "50", "100")}, e, h);
    EXPECT_EQ(r.step3.sHKDimText, QStringLiteral("einheitlich"));
    EXPECT_DOUBLE_EQ(r.step3.dHKDimFaktor, 1.19);
}

TEST(ErstelleHinweise, MissingInputsNameTheRoomFromTheRowsAbove) {
    DeutscheFormate formate;
    // Only the first row has a name, as when several surfaces stand in one room. The hints for the
    // other two must borrow "Wohnen" from above.
    std::vector<TErgebnisZeile> zeilen{Zeile("Wohnen", "50", "100"), Zeile("", "50", "100"),
                                       Zeile("", "50", "100")};
    for (TErgebnisZeile& z : zeilen) {
        z[ErgSp::Art] = QStringLiteral("x"); // shorter than 2 characters: no type of heating surface
        // The trailing blank must not double up: the expected text has a single space between
        // number and room name.
        z[ErgSp::Nummer] = QStringLiteral("1.02 ");
    }
    zeilen[1][ErgSp::VTyp] = QString();
    zeilen[1][ErgSp::VHersteller] = QStringLiteral("Anderer Hersteller"); // no valve hint for another maker
    zeilen[2][ErgSp::VTyp] = QString();                                   // Danfoss without type: hint
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise(zeilen, Eingabe(), h);
    EXPECT_FALSE(r.bVollstaendig);
    const QString sKein = QStringLiteral("Für Raum EG: 1.02 Wohnen wurde noch kein Wärmeübertrager gewählt.");
    EXPECT_EQ(
        h.slHinweiseRaum,
        (QStringList{sKein, sKein, sKein,
                     QStringLiteral("Für Raum EG: 1.02 Wohnen wurde noch kein Thermostatventil gewählt.")}));
    EXPECT_EQ(ErmittleRaumNameOberhalb(zeilen, 2), QStringLiteral("Wohnen"));
    // The search begins in the row above the given index. Row 0 has nothing above it, so the
    // result is empty even though that row itself is named.
    EXPECT_EQ(ErmittleRaumNameOberhalb(zeilen, 0), QString());

    // Looks at most 10 rows up.
    std::vector<TErgebnisZeile> lang(12, Zeile("", "50", "100"));
    lang[0][ErgSp::RaumName] = QStringLiteral("Flur");
    // From row 10 the name in row 0 is exactly 10 rows away and still found; from row 11 it is 11
    // rows away and the result is empty.
    EXPECT_EQ(ErmittleRaumNameOberhalb(lang, 10), QStringLiteral("Flur"));
    EXPECT_EQ(ErmittleRaumNameOberhalb(lang, 11), QString());

    // No load share outside the air network: with or without an output.
    std::vector<TErgebnisZeile> ohneAnteil{Zeile("Bad", "50", "100"), Zeile("Kind", "50", "100"),
                                           Zeile("Gast", "50", "100")};
    // A load share of "0" is treated as missing. This row still has its output of 1000, so the
    // hint is about the load share; the next row lacks both, and there the hint asks for the
    // output instead.
    ohneAnteil[0][ErgSp::Anteil] = QStringLiteral("0");
    ohneAnteil[1][ErgSp::Anteil] = QString();
    ohneAnteil[1][ErgSp::Norm] = QString();
    ohneAnteil[2][ErgSp::Anteil] = QString();
    ohneAnteil[2][ErgSp::LVB] = QStringLiteral("M"); // covered through the air network
    THinweisListen h2;
    ErstelleHinweise(ohneAnteil, Eingabe(), h2);
    EXPECT_EQ(
        h2.slHinweiseRaum,
        (QStringList{QStringLiteral("Für Raum EG: Bad wurde keine anteilige Raumheizlast ermittelt."),
                     QStringLiteral("Für eine Heizfläche vom TypFlachheizkörper in Raum EG: Kind wurde noch "
                                    "keine Leistung angegeben.")}));
}

TEST(ErstelleHinweise, RoomsOfTheAirNetworkWithoutHeatingSurface) {
    DeutscheFormate formate;
    std::vector<TErgebnisZeile> zeilen{Zeile("Wohnen", "50", "100"), Zeile("Keller", "50", "100")};
    zeilen[1][ErgSp::Geschoss] = QString(); // a room without storey text still finds its line
    THinweisEingabe e = Eingabe();
    // Each entry reads storey, room and a mark after "LVB-". Rooms with an empty mark or "P" need
    // a row of their own, those with "M" do not, so Bad raises nothing although no row names it.
    // Wohnen and Keller are matched by their rows, which leaves Kind and Flur.
    e.slLuftverbund = {QStringLiteral("EG: Wohnen:LVB-"), QStringLiteral(": Keller:LVB-P"),
                       QStringLiteral("OG: 1.02 Kind:LVB-P"), QStringLiteral("OG: Flur:LVB-"),
                       QStringLiteral("OG: Bad:LVB-M")};
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise(zeilen, e, h);
    EXPECT_FALSE(r.bVollstaendig);
    EXPECT_EQ(h.slHinweiseRaum,
              (QStringList{QStringLiteral("Für Raum OG: 1.02 Kind wurde noch kein Wärmeübertrager gewählt."),
                           QStringLiteral("Für Raum OG: Flur wurde noch kein Wärmeübertrager gewählt.")}));

    e.slLuftverbund = {QStringLiteral("EG: Wohnen:LVB-"), QStringLiteral(": Keller:LVB-")};
    THinweisListen h2;
    // With every listed room found among the rows the result is complete again, so the earlier
    // false came from the two rooms without a surface and not from the emptied storey text.
    EXPECT_TRUE(ErstelleHinweise(zeilen, e, h2).bVollstaendig);
    EXPECT_TRUE(h2.slHinweiseRaum.isEmpty());
}

TEST(ErstelleHinweise, LeastFavourableSurfacesIgnoreRowsWithoutRatio) {
    DeutscheFormate formate;
    const std::vector<TErgebnisZeile> zeilen{Zeile("A", "50", "100", "1,3"), Zeile("B", "50", "100", ""),
                                             Zeile("C", "50", "100", "1,1"), Zeile("D", "50", "100", "1,1"),
                                             Zeile("E", "50", "100", "")};
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise(zeilen, Eingabe(), h);
    // Indices count from 0. The smallest ratio is 1,1 and both rows that share it are reported. An
    // empty ratio must be skipped, since read as 0 it would make rows 1 and 4 the least
    // favourable.
    EXPECT_EQ(r.aiUnguenstigeZeilen, (std::vector<int>{2, 3}));
}

// Without flow no return temperature is determined, so no condensing operation is claimed.
TEST(ErstelleHinweise, WithoutRowsOnlyTheAirNetworkSpeaksAndNothingIsClaimed) {
    DeutscheFormate formate;
    THinweisEingabe e = Eingabe();
    e.slLuftverbund = {QStringLiteral("EG: Wohnen:LVB-"), QStringLiteral("EG: Bad:LVB-M")};
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise({}, e, h);
    EXPECT_EQ(h.slHinweiseRaum,
              QStringList{QStringLiteral("Für Raum EG: Wohnen wurde noch kein Wärmeübertrager gewählt.")});
    EXPECT_FALSE(r.bRuecklaufBerechnet);
    // The summary shows a return of 0, which lies below all three limits. The flags therefore have
    // to depend on whether a return was determined at all, not on the number alone.
    EXPECT_FALSE(r.bLabOel || r.bLabGas || r.bLabPellets);
    EXPECT_FALSE(r.step3.bBWOel || r.step3.bBWGas || r.step3.bBWPel);
    EXPECT_TRUE(r.aiUnguenstigeZeilen.empty());
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Ruecklauf], QStringLiteral("0"));
    // The spread is still worked out from the 0 shown: 70 - 0 = 70.
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Spreizung], QStringLiteral("70"));
    EXPECT_EQ(r.step3.sHinweise, QStringLiteral("ja"));
}

TEST(ErstelleHinweise, HintsFlagFollowsTheFilledLists) {
    DeutscheFormate formate;
    THinweisListen h;
    EXPECT_EQ(ErstelleHinweise({Zeile("Wohnen", "50", "100")}, Eingabe(), h).step3.sHinweise,
              QStringLiteral("nein"));
    // The entry is placed in the list before the call and has to survive it: the inputs are the
    // same as above, so this warning alone turns the answer from nein to ja.
    h.slHinweiseWarnung << QStringLiteral("ACHTUNG");
    EXPECT_EQ(ErstelleHinweise({Zeile("Wohnen", "50", "100")}, Eingabe(), h).step3.sHinweise,
              QStringLiteral("ja"));
    THinweisListen leer;
    EXPECT_EQ(HinweiseJaNein(leer), QStringLiteral("nein"));
    leer.slHinweiseAnlage << QStringLiteral("x");
    EXPECT_EQ(HinweiseJaNein(leer), QStringLiteral("ja"));
}

TEST(ErstelleHinweise, SummaryRows) {
    DeutscheFormate formate;
    THinweisListen h;
    THinweisErgebnis r = ErstelleHinweise({Zeile("Wohnen", "50", "100,04")}, Eingabe(), h);
    // An assertion that ends the test, because the rows are accessed by index right after it. Row
    // 0 holds the totals, row 1 the titles and row 2 the values belonging to them.
    ASSERT_EQ(r.summenZeilen.size(), 3u);
    const TSummenZeile& titel = r.summenZeilen[1];
    const TSummenZeile& werte = r.summenZeilen[2];
    EXPECT_EQ(titel.texte[0], QStringLiteral("tv"));
    EXPECT_EQ(titel.texte[2], QStringLiteral("a"));
    EXPECT_EQ(titel.texte[5], QStringLiteral("Pumpe"));
    EXPECT_EQ(titel.texte[8], QStringLiteral("Sondereinbauten"));
    EXPECT_EQ(titel.texte[9], QStringLiteral("tün"));
    EXPECT_EQ(titel.texte[21], QStringLiteral("M'15"));
    EXPECT_EQ(titel.formate[5].farbe, TErgFarbe::Hellgelb);
    EXPECT_EQ(titel.formate[6].farbe, TErgFarbe::Standard);
    EXPECT_EQ(werte.texte[0], QStringLiteral("70°C"));
    EXPECT_EQ(werte.texte[2], QStringLiteral("0,5"));
    EXPECT_EQ(werte.texte[5], QStringLiteral("250 mbar"));
    // Both pressure losses from Eingabe share one cell, separated by a line break. The input texts
    // are carried over with the unit added.
    EXPECT_EQ(werte.texte[8], QStringLiteral("0 mbar-vor\n12,5 mbar-nach"));
    EXPECT_EQ(werte.texte[9], QStringLiteral("49,8 °C"));
    EXPECT_EQ(werte.texte[21], QStringLiteral("100")); // Σ M'15 accumulated to 1 decimal
    EXPECT_EQ(werte.formate[0].farbe, TErgFarbe::Hellgelb);

    THinweisEingabe e = Eingabe();
    e.bFBH = true;
    // This replaces the rows that titel and werte refer to, so the checks below go through r
    // again. With bFBH set, the title in column 9 and the value in column 21 are left blank.
    r = ErstelleHinweise({Zeile("Wohnen", "35", "100")}, e, h);
    EXPECT_TRUE(r.summenZeilen[1].texte[9].isEmpty());
    EXPECT_TRUE(r.summenZeilen[2].texte[21].isEmpty());
}

} // namespace

// A flow temperature above the circuit's maximum is a warning of every run, also of one without
// flow; at the maximum, or with none entered, nothing is said.
TEST(ErstelleHinweise, AFlowAboveTheCircuitsMaximumIsAWarning) {
    DeutscheFormate formate;
    // Local to the test, as another test below declares a Fall with different members. A dMax of 0
    // means that no maximum was entered.
    struct Fall {
        const char* sVorlauf;
        double dMax;
        const char* sFluss;
        const char* sWarnung; // empty: none
    };
    const Fall faelle[] = {
        {"69", 60, "100", "Die ermittelte Vorlauftemperatur von 69 °C liegt über der maximalen "
                          "Vorlauftemperatur des Heizkreises von 60 °C!"},
        {"60", 60, "100", ""},
        {"69", 0, "100", ""},
        {"62,5", 60, "0", "Die ermittelte Vorlauftemperatur von 62,5 °C liegt über der maximalen "
                          "Vorlauftemperatur des Heizkreises von 60 °C!"},
    };
    for (const Fall& f : faelle) {
        THinweisEingabe e = Eingabe();
        e.sVorlauf = QString::fromUtf8(f.sVorlauf);
        e.dMaxVorlaufC = f.dMax;
        THinweisListen h;
        const THinweisErgebnis r = ErstelleHinweise({Zeile("Wohnen", "50", f.sFluss)}, e, h);
        const QString sWarnung = QString::fromUtf8(f.sWarnung);
        EXPECT_EQ(h.slHinweiseWarnung, sWarnung.isEmpty() ? QStringList() : QStringList{sWarnung})
            << f.sVorlauf << " " << f.dMax;
        // The system hints are read from the list instead of being fixed per case, because the
        // last case has no flow and its spread is not the subject here. What is checked is that
        // the flag agrees with the lists.
        EXPECT_EQ(r.step3.sHinweise == QStringLiteral("ja"), !sWarnung.isEmpty() || !h.slHinweiseAnlage.isEmpty())
            << f.sVorlauf;
    }
}

// The circuit's one return temperature is its stored mean of the unrounded values, rounded once:
// rows whose rounded values weigh to 58,4 °C stand beside a stored mean of 58,51 °C, and page,
// condensing labels and hints all say 59 °C (the gas boiler's 57 °C limit passed).
TEST(ErstelleHinweise, TheStoredMeanIsTheOneReturnTemperature) {
    DeutscheFormate formate;
    const std::vector<TErgebnisZeile> zeilen{Zeile("Wohnen", "58,4", "100")};
    THinweisEingabe e = Eingabe();
    e.sVorlauf = QStringLiteral("72");
    // The row's own 58,4 would round to 58, the stored 58.51 rounds to 59. Expecting 59 shows that
    // the stored mean takes precedence over the one weighted from the rows.
    e.dRuecklaufKreisC = 58.51;
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise(zeilen, e, h);
    EXPECT_EQ(r.dRuecklaufC, 59);
    EXPECT_EQ(r.summenZeilen[0].texte[ErgSp::Ruecklauf], QStringLiteral("59"));
    EXPECT_FALSE(r.bLabGas);
    EXPECT_TRUE(h.slHinweiseAnlage.contains(QStringLiteral("Gas-Brennwertbetrieb nicht möglich.")));
}

// A flow temperature that is no result: no return temperature, no condensing operation (not even the
// one the circuit showed before), no warning that names it as determined above the maximum, the
// warning of the failed state once instead.
TEST(ErstelleHinweise, AFlowTemperatureThatIsNoResultClaimsNothing) {
    DeutscheFormate formate;
    const std::vector<TErgebnisZeile> zeilen{Zeile("Wohnen", "50", "100")};
    THinweisEingabe e = Eingabe();
    e.sVorlauf = QStringLiteral("90");
    e.dMaxVorlaufC = 60;
    // Without this flag the inputs would give both things the test rules out: a return of 50 °C
    // allows gas condensing, and 90 °C exceeds the maximum of 60 °C.
    e.bVorlaufUngueltig = true;
    THinweisListen h;
    const THinweisErgebnis r = ErstelleHinweise(zeilen, e, h);
    EXPECT_FALSE(r.bRuecklaufBerechnet);
    EXPECT_FALSE(r.bLabOel || r.bLabGas || r.bLabPellets);
    EXPECT_FALSE(r.step3.bBWOel || r.step3.bBWGas || r.step3.bBWPel);
    EXPECT_EQ(h.slHinweiseWarnung.filter(QStringLiteral("ermittelte Vorlauftemperatur")), QStringList());
    EXPECT_EQ(h.slHinweiseWarnung.filter(QStringLiteral("Vorlauftemperatur ungültig!")).size(), 1);
    // The search's end joins its warnings alike: the determined temperature goes, the state stands once.
    THinweisListen s;
    s.slHinweiseWarnung << QStringLiteral("Die ermittelte Vorlauftemperatur von 90 °C liegt über der maximalen "
                                          "Vorlauftemperatur des Heizkreises von 60 °C!");
    // Called twice on purpose: the first call removes the text about the determined temperature
    // and adds the invalid state, the second must not add that state again. One entry remains.
    HinweiseVorlaufUngueltig(s, 90, 60);
    HinweiseVorlaufUngueltig(s, 90, 60);
    EXPECT_EQ(s.slHinweiseWarnung.size(), 1);
    EXPECT_TRUE(s.slHinweiseWarnung.first().startsWith(QStringLiteral("Vorlauftemperatur ungültig!")));
}

// A return that would allow condensing is no claim at a flow above the heat generator's maximum.
TEST(ErstelleHinweise, NoCondensingClaimAboveTheGeneratorsMaximum) {
    DeutscheFormate formate;
    const std::vector<TErgebnisZeile> zeilen{Zeile("Bad", "36", "60")};
    struct Fall {
        const char* sVorlauf;
        double dMax;
        bool bClaim;
    };
    // The same return of 36 °C in all three cases, so only the maximum decides: 51 is above 30 and
    // loses the claim, 51 at a maximum of 51 keeps it, and 0 sets no limit. Pellets are not
    // checked, since 36 is already past their 35 °C limit.
    for (const Fall& f : {Fall{"51", 30, false}, Fall{"51", 51, true}, Fall{"51", 0, true}}) {
        THinweisEingabe e = Eingabe();
        e.bFBH = true;
        e.sVorlauf = QString::fromLatin1(f.sVorlauf);
        e.dMaxVorlaufC = f.dMax;
        THinweisListen h;
        const THinweisErgebnis r = ErstelleHinweise(zeilen, e, h);
        EXPECT_EQ(r.bLabOel, f.bClaim) << f.dMax;
        EXPECT_EQ(r.bLabGas, f.bClaim) << f.dMax;
        EXPECT_EQ(r.step3.bBWGas, f.bClaim) << f.dMax;
    }
}
