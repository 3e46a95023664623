/*
 * Checks the evaluation that colours the result grid's cells, sets the four traffic lights and
 * counts surfaces needing a hotter flow. It reads the numbers from the texts of the rows, writes
 * spread, controllability and mass-flow ratio back into the same rows, adds hints to a list passed
 * in, and returns colours, lights and counts. Most tests start from one good radiator row and a
 * matching input, change as little as possible and compare the outcome. The last tests cover the
 * summary of the lights and the conversion of colour values.
 */
#include "editor/hydraulics/Ergebnisbewertung.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A radiator row that passes every check at tV 70 °C.
TErgebnisZeile GuteZeile() {
    // The values fit together at a flow of 70 °C: controllability (70 − 55) / (70 − 20) = 0,3,
    // mass-flow ratio 100 / 80 = 1,25, and 60 °C needed where 70 °C is given. Changing one of them
    // here shifts the expected texts in the tables below.
    TErgebnisZeile z;
    z[ErgSp::Geschoss] = QStringLiteral("EG");
    z[ErgSp::RaumName] = QStringLiteral("Wohnen");
    z[ErgSp::Raumtemp] = QStringLiteral("20");
    z[ErgSp::Anteil] = QStringLiteral("800");
    z[ErgSp::Art] = QStringLiteral("Flachheizkörper");
    z[ErgSp::Norm] = QStringLiteral("1000");
    z[ErgSp::Verhaeltnis] = QStringLiteral("1,25");
    z[ErgSp::Ruecklauf] = QStringLiteral("55");
    z[ErgSp::VHersteller] = QStringLiteral("Danfoss");
    z[ErgSp::VTyp] = QStringLiteral("RA-N");
    z[ErgSp::Entfernung] = QStringLiteral("nah");
    z[ErgSp::Dpv] = QStringLiteral("100");
    z[ErgSp::Durchfluss] = QStringLiteral("100");
    z[ErgSp::Kv] = QStringLiteral("0,1");
    z[ErgSp::Ve] = QStringLiteral("3");
    z[ErgSp::VLErf] = QStringLiteral("60");
    z[ErgSp::M15] = QStringLiteral("80");
    return z;
}

// A desired temperature of 0 lies outside the range that is counted, so no hint about it arises.
// The pressure gradient of 0,5 stays below the limit of 1,0 used by the radiator cases.
TBewertungEingabe Eingabe() {
    TBewertungEingabe e;
    e.dVorlaufC = 70;
    e.sWunschVL = QStringLiteral("0");
    e.dRWertMbarM = 0.5;
    return e;
}

using Aendern = std::function<void(TErgebnisZeile&, TBewertungEingabe&)>;

// The column inspected may differ from the one changed: a new return temperature, for example, is
// judged in the spread column.
struct FarbFall {
    const char* sWarum;
    Aendern aendere;
    int iSpalte;
    TErgFarbe farbe;
};

TEST(BewerteErgebnisse, CellColoursAtTheirThresholds) {
    DeutscheFormate formate;
    // Returns a change that overwrites one text cell. It keeps only the pointer, so the argument
    // has to be a string literal or otherwise outlive the table.
    const auto setze = [](int c, const char* s) {
        return [c, s](TErgebnisZeile& z, TBewertungEingabe&) { z[std::size_t(c)] = QString::fromUtf8(s); };
    };
    // Does the same and also switches the input to an underfloor circuit, so that a value such as
    // a 250 mbar valve pressure meets the other rules.
    const auto fbh = [](int c, const char* s) {
        return [c, s](TErgebnisZeile& z, TBewertungEingabe& e) {
            z[std::size_t(c)] = QString::fromUtf8(s);
            e.bFBH = true;
        };
    };
    // Cases come in pairs on either side of a limit. The spread is rounded to one decimal before
    // it is judged: 70 − 65,04 = 4,96 becomes 5,0 and passes, 70 − 65,06 = 4,94 becomes 4,9 and
    // turns orange. The distance column holds a class word for radiators but a number for
    // underfloor loops. Entries with setze(0, "") only fill the slot, because the expected colour
    // does not hang on the emptied cell.
    const FarbFall faelle[] = {
        {"valve pressure 199 mbar", setze(ErgSp::Dpv, "199"), ErgSp::Dpv, TErgFarbe::Hellgruen},
        {"valve pressure 199,5 mbar", setze(ErgSp::Dpv, "199,5"), ErgSp::Dpv, TErgFarbe::Rot},
        {"pressure-independent valve is never red",
         [](TErgebnisZeile& z, TBewertungEingabe&) {
             // 250 mbar would be red for an ordinary valve, as 199,5 already is; only the valve
             // type makes the difference.
             z[ErgSp::Dpv] = QStringLiteral("250");
             z[ErgSp::VTyp] = QStringLiteral("RA-DV");
         },
         ErgSp::Dpv, TErgFarbe::Hellgruen},
        {"a valve of the flow catalogue is never red",
         [](TErgebnisZeile& z, TBewertungEingabe& e) {
             z[ErgSp::Dpv] = QStringLiteral("250");
             z[ErgSp::VTyp] = QStringLiteral("DV generisch");
             // This type is exempt because the caller lists it in the input, so both the row and
             // the list must carry the same name.
             e.dvTypen = {QStringLiteral("DV generisch")};
         },
         ErgSp::Dpv, TErgFarbe::Hellgruen},
        {"underfloor loop valve is never red", fbh(ErgSp::Dpv, "250"), ErgSp::Dpv, TErgFarbe::Hellgruen},
        {"flow just below 10 l/h", setze(ErgSp::Durchfluss, "9,99"), ErgSp::Durchfluss, TErgFarbe::Orange},
        {"flow 10 l/h", setze(ErgSp::Durchfluss, "10"), ErgSp::Durchfluss, TErgFarbe::Hellgruen},
        {"small loop flow", fbh(ErgSp::Durchfluss, "5"), ErgSp::Durchfluss, TErgFarbe::Hellgruen},
        {"spread 4,96 K rounds to 5,0", setze(ErgSp::Ruecklauf, "65,04"), ErgSp::Spreizung,
         TErgFarbe::Lavendel},
        {"spread 4,94 K rounds to 4,9", setze(ErgSp::Ruecklauf, "65,06"), ErgSp::Spreizung,
         TErgFarbe::Orange},
        {"kv 0,019", setze(ErgSp::Kv, "0,019"), ErgSp::Kv, TErgFarbe::Rot},
        {"kv 0,02", setze(ErgSp::Kv, "0,02"), ErgSp::Kv, TErgFarbe::Aqua},
        {"loop kv 0,01", fbh(ErgSp::Kv, "0,01"), ErgSp::Kv, TErgFarbe::Aqua},
        {"no presetting", setze(ErgSp::Ve, ""), ErgSp::Ve, TErgFarbe::Rot},
        {"no presetting for another maker",
         [](TErgebnisZeile& z, TBewertungEingabe&) {
             // An empty presetting is red for the maker in the good row but white here: the maker
             // decides first, and the next case shows that a given presetting stays white too.
             z[ErgSp::Ve] = QString();
             z[ErgSp::VHersteller] = QStringLiteral("Anderer Hersteller");
         },
         ErgSp::Ve, TErgFarbe::Weiss},
        {"presetting of another maker", setze(ErgSp::VHersteller, "Anderer Hersteller"), ErgSp::Ve,
         TErgFarbe::Weiss},
        {"presetting given", setze(ErgSp::Ve, "3"), ErgSp::Ve, TErgFarbe::Aqua},
        {"no loop presetting", fbh(ErgSp::Ve, ""), ErgSp::Ve, TErgFarbe::Aqua},
        {"loop gradient 2 mbar/m", fbh(ErgSp::Entfernung, "2"), ErgSp::Entfernung, TErgFarbe::Hellgruen},
        {"loop gradient 2,001 mbar/m", fbh(ErgSp::Entfernung, "2,001"), ErgSp::Entfernung, TErgFarbe::Orange},
        {"distance class", setze(ErgSp::Entfernung, "weit"), ErgSp::Entfernung, TErgFarbe::Hellgruen},
        {"older distance class", setze(ErgSp::Entfernung, "fern"), ErgSp::Entfernung, TErgFarbe::Hellgruen},
        {"separator", setze(0, ""), ErgSp::Trenner, TErgFarbe::Schwarz},
        {"load share", setze(0, ""), ErgSp::PAnteil, TErgFarbe::Gelb},
        {"actual output", setze(0, ""), ErgSp::PTats, TErgFarbe::Gelb},
        {"M'15", setze(0, ""), ErgSp::M15, TErgFarbe::Hellgelb},
        {"flow per minute", setze(0, ""), ErgSp::DurchflussMin, TErgFarbe::Aqua},
        {"type of surface", setze(0, ""), ErgSp::Art, TErgFarbe::Lavendel},
        {"exponent", setze(0, ""), 43, TErgFarbe::Lavendel},
        {"alternative valve", setze(0, ""), 31, TErgFarbe::Hellgruen},
        {"a column the evaluation leaves alone", setze(0, ""), 28, TErgFarbe::Standard},
    };
    // Row, input and hint list are built anew for each case, so no change carries over into the
    // next.
    for (const FarbFall& f : faelle) {
        std::vector<TErgebnisZeile> zeilen{GuteZeile()};
        TBewertungEingabe e = Eingabe();
        f.aendere(zeilen[0], e);
        THinweisListen h;
        const TBewertungErgebnis r = BewerteErgebnisse(zeilen, e, h);
        EXPECT_EQ(r.formate[0][std::size_t(f.iSpalte)].farbe, f.farbe) << f.sWarum;
    }
}

// Each case states both written texts, both cell colours and all four lights, so a change that
// also moves an unrelated light is noticed. Light A follows the controllability, M the mass-flow
// ratio, R the pressure gradient and VL the flow temperature the surface needs.
struct AmpelFall {
    const char* sWarum;
    Aendern aendere;
    const char* sTV; // column 26
    const char* sM;  // column 27
    TErgFarbe tv, m;
    TAmpelFarbe a, am, ar, avl;
};

TEST(BewerteErgebnisse, ChecksAndLightsWithHeatPumpYellow) {
    DeutscheFormate formate;
    const auto G = TAmpelFarbe::Gruen;
    const auto R = TAmpelFarbe::Rot;
    const auto Y = TAmpelFarbe::Gelb;
    const auto gr = TErgFarbe::Gruen;
    const auto rt = TErgFarbe::Rot;
    const auto nichts = [](TErgebnisZeile&, TBewertungEingabe&) {};
    // Controllability is (flow − return) / (flow − room) and must be above 0,2. A return of 62 °C
    // gives 8 / 50 = 0,16, and 60 °C gives 10 / 50 = 0,2, which already fails.
    const AmpelFall faelle[] = {
        {"70/55 at 20 °C: controllability 0,3", nichts, "0,3", "1,25", gr, gr, G, G, G, G},
        {"return 62: controllability 0,16",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::Ruecklauf] = QStringLiteral("62"); }, "0,16",
         "1,25", rt, gr, R, G, G, G},
        {"heat pump: the light turns yellow, the cell stays red",
         [](TErgebnisZeile& z, TBewertungEingabe& e) {
             // The same numbers as in the case before; the heat pump softens the light only, while
             // the cell still marks the surface as failing.
             z[ErgSp::Ruecklauf] = QStringLiteral("62");
             e.bWaermepumpe = true;
         },
         "0,16", "1,25", rt, gr, Y, G, G, G},
        {"ratio exactly at the limit 0,2 fails",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::Ruecklauf] = QStringLiteral("60"); }, "0,2",
         "1,25", rt, gr, R, G, G, G},
        {"flow temperature equal to the room temperature",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::Raumtemp] = QStringLiteral("70"); }, "0",
         "1,25", rt, gr, R, G, G, G},
        {"no M'15 in a radiator circuit",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::M15] = QString(); }, "0,3", "0", gr, rt, G, R,
         G, G},
        {"no M'15 in a heat-pump circuit",
         [](TErgebnisZeile& z, TBewertungEingabe& e) {
             z[ErgSp::M15] = QString();
             e.bWaermepumpe = true;
         },
         "0,3", "0", gr, rt, G, Y, G, G},
        {"no M'15 in an underfloor circuit",
         [](TErgebnisZeile& z, TBewertungEingabe& e) {
             // In an underfloor circuit the missing value still gives 0, but neither the cell nor
             // the light objects to it.
             z[ErgSp::M15] = QString();
             e.bFBH = true;
         },
         "0,3", "0", gr, gr, G, G, G, G},
        {"mass-flow ratio exactly 2",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::Durchfluss] = QStringLiteral("160"); }, "0,3",
         "2", gr, gr, G, G, G, G},
        {"mass-flow ratio just above 2 (rounds to 2)",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::Durchfluss] = QStringLiteral("160,2"); }, "0,3",
         "2", gr, rt, G, R, G, G},
        {"surface needs 70,1 °C at 70 °C",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::VLErf] = QStringLiteral("70,1"); }, "0,3",
         "1,25", gr, gr, G, G, G, R},
        {"surface needs exactly 70 °C",
         [](TErgebnisZeile& z, TBewertungEingabe&) { z[ErgSp::VLErf] = QStringLiteral("70"); }, "0,3", "1,25",
         gr, gr, G, G, G, G},
        {"R just below dRMax", [](TErgebnisZeile&, TBewertungEingabe& e) { e.dRWertMbarM = 0.99; }, "0,3",
         "1,25", gr, gr, G, G, G, G},
        {"R equal to dRMax", [](TErgebnisZeile&, TBewertungEingabe& e) { e.dRWertMbarM = 1.0; }, "0,3",
         "1,25", gr, gr, G, G, R, G},
        {"R above dRMax, heat pump: red all the same",
         [](TErgebnisZeile&, TBewertungEingabe& e) {
             // The yellow for heat pumps applies to lights A and M; the pressure gradient stays
             // red.
             e.dRWertMbarM = 1.01;
             e.bWaermepumpe = true;
         },
         "0,3", "1,25", gr, gr, G, G, R, G},
    };
    for (const AmpelFall& f : faelle) {
        std::vector<TErgebnisZeile> zeilen{GuteZeile()};
        TBewertungEingabe e = Eingabe();
        f.aendere(zeilen[0], e);
        THinweisListen h;
        const TBewertungErgebnis r = BewerteErgebnisse(zeilen, e, h);
        // Names the case in each failure message below, as one case is checked by many
        // expectations.
        SCOPED_TRACE(f.sWarum);
        // These texts exist only after the evaluation, which writes them into the row it was
        // given.
        EXPECT_EQ(zeilen[0][ErgSp::TV], QString::fromUtf8(f.sTV));
        EXPECT_EQ(zeilen[0][ErgSp::M], QString::fromUtf8(f.sM));
        EXPECT_EQ(r.formate[0][ErgSp::TV].farbe, f.tv);
        // Text and fill have the same colour and the type is tiny, so the cell looks like a plain
        // patch of colour while its text keeps the number.
        EXPECT_EQ(r.formate[0][ErgSp::TV].schrift, f.tv);
        EXPECT_EQ(r.formate[0][ErgSp::TV].iSchriftgroesse, 4);
        EXPECT_EQ(r.formate[0][ErgSp::M].farbe, f.m);
        EXPECT_EQ(r.ampeln.AmpelA, f.a);
        EXPECT_EQ(r.ampeln.AmpelM, f.am);
        EXPECT_EQ(r.ampeln.AmpelR, f.ar);
        EXPECT_EQ(r.ampeln.AmpelVL, f.avl);
        EXPECT_EQ(r.bPnlUrteilSichtbar, !e.bFBH);
    }
}

TEST(BewerteErgebnisse, WritesTheSpreadAsANumber) {
    DeutscheFormate formate;
    std::vector<TErgebnisZeile> zeilen{GuteZeile()};
    zeilen[0][ErgSp::Ruecklauf] = QStringLiteral("52,46");
    THinweisListen h;
    // The returned colours and lights are not needed, as the spread is written into the row
    // itself.
    BewerteErgebnisse(zeilen, Eingabe(), h);
    EXPECT_EQ(zeilen[0][ErgSp::Spreizung], QStringLiteral("17,5")); // Runde1(17,54)
}

// One row is built for each needed flow temperature. The seven counts belong to 40, 45, 50, 55,
// 60, 65 and 70 °C, in that order.
struct ZaehlFall {
    const char* sWunschVL;
    std::vector<const char*> asVLErf;
    int iAnzWunsch;
    QStringList slAnz;
};

TEST(BewerteErgebnisse, CountsSurfacesAboveTheDesiredAndTheSevenTemperatures) {
    DeutscheFormate formate;
    // A surface counts when it needs strictly more than the temperature: 60 is above 40, 45, 50
    // and 55, which gives four ones and three zeros. The desired temperature is counted only
    // between 10 and 90, both excluded, so 95 against a desired 90 gives 0 while 11 and 89 still
    // count. The seven fixed counts do not depend on that range.
    const ZaehlFall faelle[] = {
        {"55", {"60"}, 1, {"1", "1", "1", "1", "0", "0", "0"}},
        {"55", {"55"}, 0, {"1", "1", "1", "0", "0", "0", "0"}}, // exactly 55 counts for 40, 45 and 50
        {"90", {"95", "71"}, 0, {"2", "2", "2", "2", "2", "2", "2"}},
        {"10", {"40"}, 0, {"0", "0", "0", "0", "0", "0", "0"}},
        {"11", {"40", "12"}, 2, {"0", "0", "0", "0", "0", "0", "0"}},
        {"89", {"89,5"}, 1, {"1", "1", "1", "1", "1", "1", "1"}},
    };
    for (const ZaehlFall& f : faelle) {
        std::vector<TErgebnisZeile> zeilen;
        for (const char* s : f.asVLErf) {
            zeilen.push_back(GuteZeile());
            zeilen.back()[ErgSp::VLErf] = QString::fromUtf8(s);
        }
        TBewertungEingabe e = Eingabe();
        // Lies above the highest need in the table, 95 °C, so no surface lacks flow temperature at
        // the circuit's own setting.
        e.dVorlaufC = 100;
        e.sWunschVL = QString::fromUtf8(f.sWunschVL);
        THinweisListen h;
        const TBewertungErgebnis r = BewerteErgebnisse(zeilen, e, h);
        SCOPED_TRACE(f.sWunschVL);
        EXPECT_EQ(r.iAnzWunschVL, f.iAnzWunsch);
        EXPECT_EQ(r.slAnzHKTausch, f.slAnz);
        // Comparing the whole list also catches additional room hints. With a count of 0 the list
        // must stay empty.
        if (f.iAnzWunsch > 0)
            EXPECT_EQ(h.slHinweiseRaum,
                      QStringList{QStringLiteral("Für gewünschte Vorlauftemperatur = ") + e.sWunschVL +
                                  QStringLiteral("°C müssten ") + QString::number(f.iAnzWunsch) +
                                  QStringLiteral(" Heizflächen angepasst werden.")});
        else
            EXPECT_TRUE(h.slHinweiseRaum.isEmpty());
    }
}

TEST(BewerteErgebnisse, WithoutRowsTheLightsStayGreenAndSevenZerosAreCounted) {
    std::vector<TErgebnisZeile> zeilen;
    TBewertungEingabe e = Eingabe();
    // The gradient belongs to the circuit and not to a row, so light R turns red even when there
    // are no rows, while the lights fed by rows keep their initial green.
    e.dRWertMbarM = 1.2;
    THinweisListen h;
    const TBewertungErgebnis r = BewerteErgebnisse(zeilen, e, h);
    EXPECT_EQ(r.ampeln.AmpelA, TAmpelFarbe::Gruen);
    EXPECT_EQ(r.ampeln.AmpelM, TAmpelFarbe::Gruen);
    EXPECT_EQ(r.ampeln.AmpelVL, TAmpelFarbe::Gruen);
    EXPECT_EQ(r.ampeln.AmpelR, TAmpelFarbe::Rot);
    EXPECT_FALSE(r.bPnlUrteilSichtbar);
    EXPECT_EQ(r.slAnzHKTausch, QStringList(7, QStringLiteral("0")));
    EXPECT_TRUE(r.bGrafikAnzHKTausch);

    const std::vector<TDiagrammWert> werte = DiagrammWerteAnzHK(r.slAnzHKTausch);
    // Stops the test here if the size is wrong, because the lines below index up to 6.
    ASSERT_EQ(werte.size(), 7u);
    EXPECT_EQ(werte[0].sBeschreibung, QStringLiteral("Vorlauftemp. 40°C"));
    EXPECT_EQ(werte[1].sBeschreibung, QStringLiteral("Vorlauftemp. 45°C"));
    EXPECT_EQ(werte[6].sBeschreibung, QStringLiteral("Vorlauftemp. 70°C"));
    EXPECT_EQ(werte[6].sWert, QStringLiteral("0"));

    // Only the circuit type changes; an underfloor circuit has no chart of surfaces to replace.
    e.bFBH = true;
    EXPECT_FALSE(BewerteErgebnisse(zeilen, e, h).bGrafikAnzHKTausch);
}

TEST(AlleAmpelnGruen, HeatPumpJudgedByTheFlowLightAlone) {
    // A new set of lights starts all green.
    TAmpeln a;
    EXPECT_TRUE(AlleAmpelnGruen(a, false));
    a.AmpelR = TAmpelFarbe::Rot;
    EXPECT_FALSE(AlleAmpelnGruen(a, false));
    EXPECT_TRUE(AlleAmpelnGruen(a, true));
    // R is still red from above and did not matter for the heat pump, so it is VL that turns the
    // answer to false.
    a.AmpelVL = TAmpelFarbe::Rot;
    EXPECT_FALSE(AlleAmpelnGruen(a, true));
    // A fresh set, so that the yellow light alone is responsible for the result.
    TAmpeln b;
    b.AmpelA = TAmpelFarbe::Gelb; // a yellow light is no green light
    EXPECT_FALSE(AlleAmpelnGruen(b, false));
}

// Windows colour values hold blue in the high byte and red in the low one, so the conversion swaps
// the outer bytes and keeps green: $4080FF becomes 0xFF8040. A symmetric value such as $DFFFDF
// looks the same either way and cannot reveal a missing swap.
TEST(ErgFarbe, WindowsColourValuesAsRgb) {
    EXPECT_EQ(ErgFarbeRgb(TErgFarbe::Hellgelb), 0xFFFFCEu);  // $CEFFFF
    EXPECT_EQ(ErgFarbeRgb(TErgFarbe::Lavendel), 0xDEDDF4u);  // $F4DDDE
    EXPECT_EQ(ErgFarbeRgb(TErgFarbe::Hellgruen), 0xDFFFDFu); // $DFFFDF
    EXPECT_EQ(ErgFarbeRgb(TErgFarbe::Orange), 0xFF8040u);    // $4080FF
    EXPECT_EQ(ErgFarbeRgb(TErgFarbe::Gruen), 0x008000u);
    // Aqua and the yellow below are each other's swapped form, so a wrong byte order would turn
    // one into the other.
    EXPECT_EQ(ErgFarbeRgb(TErgFarbe::Aqua), 0x00FFFFu);
    EXPECT_EQ(AmpelFarbeRgb(TAmpelFarbe::Gelb), 0xFFFF00u);
}

} // namespace
