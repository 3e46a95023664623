/*
 * Checks the rules for plant components and valves by calling their functions directly, without an
 * editor window. Most inputs and results are plain values or texts, and a step or lookup that
 * finds nothing to change returns no value. The pipe dimensions are the exception: they are read
 * from a database in a temporary program folder, which has to be set up before the table is read.
 * The tests share no state, so each one that works with decimal commas creates its own format
 * object.
 */
#include "editor/hydraulics/Anlagenkomponenten.h"
#include "editor/hydraulics/DimensionKatalog.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

TEST(PMinSchritt, TenMbarStepsBetween50And100KeepingAnOffset) {
    std::vector<double> folge;
    double v = 100;
    // The loop ends only when the step returns no value, which happens at 50. That empty result is
    // thus the stop signal for callers too, not an unchanged number.
    while (const auto n = PMinSchritt(v, false)) {
        v = *n;
        folge.push_back(v);
    }
    EXPECT_EQ(folge, (std::vector<double>{90, 80, 70, 60, 50}));
    EXPECT_FALSE(PMinSchritt(100, true));
    EXPECT_FALSE(PMinSchritt(50, false));
    EXPECT_EQ(PMinSchritt(95, true), 105);
    EXPECT_FALSE(PMinSchritt(105, true));
    EXPECT_EQ(PMinSchritt(55, false), 45);
    EXPECT_EQ(PMinSchritt(50, true), 60);
}

TEST(Anlagenkomponenten, SurchargeAndPipeDimensions) {
    DeutscheFormate formate;
    EXPECT_DOUBLE_EQ(ZuschlagUebertemp(QStringLiteral("3,5")), 3.5);
    // Unreadable text gives 0 here, whereas the window test expects the model to keep its last
    // surcharge for the same text.
    EXPECT_DOUBLE_EQ(ZuschlagUebertemp(QStringLiteral("x")), 0);

    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    tmp.declareAliases();
    const std::vector<TDimensionZeile> t = LeseDimensionstabelle(QStringLiteral("qor_main"));
    ASSERT_EQ(t.size(), 7u);
    // The diameter is looked up, not calculated: 28 - 2 x 1,5 gives 25 as in the table, but 76 - 2
    // x 2,0 would give 72 and the table says 72,1.
    EXPECT_EQ(InnenDurchmesserFuerDimension(t, QStringLiteral("18 x 1,0")), QStringLiteral("16"));
    EXPECT_EQ(InnenDurchmesserFuerDimension(t, QStringLiteral("28 x 1,5")), QStringLiteral("25"));
    EXPECT_EQ(InnenDurchmesserFuerDimension(t, QStringLiteral("76 x 2,0")), QStringLiteral("72,1"));
    EXPECT_FALSE(InnenDurchmesserFuerDimension(t, QString())); // the empty item keeps the typed value
    // The dimension must match the table's text exactly; a decimal point instead of the comma
    // finds nothing.
    EXPECT_FALSE(InnenDurchmesserFuerDimension(t, QStringLiteral("28 x 1.5")));
}

struct TauschFall {
    const char* sHersteller;
    const char* sTyp;
    const char* sAnschlussVorher;
    const char* sAnschlussNachher;
};

TEST(Ventiltausch, ConnectionRules) {
    // A swap needs both maker and type. "Anderer Hersteller" is the one maker accepted here
    // without a type.
    EXPECT_FALSE(VentilTauschMoeglich(QStringLiteral("Danfoss"), QString()));
    EXPECT_FALSE(VentilTauschMoeglich(QString(), QStringLiteral("RA-N")));
    EXPECT_TRUE(VentilTauschMoeglich(QStringLiteral("Danfoss"), QStringLiteral("RA-N")));
    EXPECT_TRUE(VentilTauschMoeglich(QStringLiteral("Anderer Hersteller"), QString()));
    // The new valve is considered first: "Anderer Hersteller" empties the connection even with the
    // type RA-U, and built-in valves and fittings set their own marker. Only otherwise does the
    // old text count, kept from two characters on and replaced by DN 15 below that.
    const TauschFall faelle[] = {
        {"Danfoss", "RA-N", "DN 20", "DN 20"},       // a nominal size stays
        {"Danfoss", "RA-N", "", "DN 15"},            // an empty one becomes DN 15
        {"Danfoss", "RA-N", ".", "DN 15"},           // so does the built-in marker of the old valve
        {"Danfoss", "RA-N", "..", ".."},             // two characters are not fewer than 2: kept
        {"Danfoss", "RA-U   Serie 4", "DN 20", "."}, // built-in valve
        {"Oventrop", "Multiblock T", "", ".."},      // connection fitting
        {"Anderer Hersteller", "", "DN 20", ""},
        {"Anderer Hersteller", "RA-U", "DN 20", ""},
    };
    for (const TauschFall& f : faelle) {
        const QString sErwartet = QString::fromUtf8(f.sAnschlussNachher);
        EXPECT_EQ(TauscheVentilAnschluss(QString::fromUtf8(f.sAnschlussVorher),
                                         QString::fromUtf8(f.sHersteller), QString::fromUtf8(f.sTyp)),
                  sErwartet)
            << f.sHersteller << " " << f.sTyp << " '" << f.sAnschlussVorher << "'";
    }
    EXPECT_EQ(VentilTauschMeldung(0),
              QStringLiteral("0 Ventile wurden getauscht!\n\n Ergebnisse werden neu berechnet."));
}

TEST(Ventilautoritaet, StepsOf005Between03And05) {
    DeutscheFormate formate;
    struct Fall {
        const char* sVon;
        bool bHoch;
        const char* sNach;
    };
    // At a limit the same text comes back, unlike the minimum head step, which returns no value.
    // Empty text counts as 0, so a step up gives 0,05 and is not raised to 0,3. Results carry no
    // trailing zero: 0,35 goes to 0,4.
    const Fall faelle[] = {
        {"0,3", true, "0,35"}, {"0,35", true, "0,4"},  {"0,4", true, "0,45"},  {"0,45", true, "0,5"},
        {"0,5", true, "0,5"},  {"0,5", false, "0,45"}, {"0,45", false, "0,4"}, {"0,35", false, "0,3"},
        {"0,3", false, "0,3"}, {"", true, "0,05"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VentilautoritaetSchritt(QString::fromUtf8(f.sVon), f.bHoch), QString::fromUtf8(f.sNach))
            << f.sVon << (f.bHoch ? " up" : " down");
}

} // namespace
