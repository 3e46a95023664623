/*
 * Checks how heating circuits are grouped under their heat generators and what is then worked out
 * for such a group. The link between the tests is the entry text "generator; circuit>>>kind": one
 * function builds a list of such texts from the circuits, others split one into its parts, put it
 * into words or collect the circuits it covers with their highest flow temperature. The remaining
 * tests cover sums and means over a selection, which is either "Gesamt" or a run of identifiers
 * each led by "#", and the search for an identifier by circuit name. Each test builds its own
 * input, so their order does not matter.
 */
#include "editor/heatcurve/Waermeerzeuger.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// Generator names serve both as circuit data and as the first part of the expected entry texts, so
// both sides of a comparison change together.
const QString sGas = QStringLiteral("Gas-Brennwert");
const QString sWP = QStringLiteral("Wärmepumpe Luft");

// Takes the generator before the riser, the reverse of the field order in the braces, so that
// circuits without a riser can leave it out. Both are strings, so swapping them would still
// compile. The flags for an invalid flow temperature and for a run without flow are not set here;
// a test that needs them sets them afterwards.
TErzeugerKreis Kreis(const QString& sName, const QString& sID, const QString& sErz, const QString& sStrang = {},
                     double dVL = 55, bool bMischer = false) {
    return {sName, sID, sStrang, sErz, dVL, bMischer};
}

} // namespace

// The mixer is recognised within a longer text: "3-Wege-Mischer DN 20" counts although a pipe size
// follows the word.
TEST(Waermeerzeuger, MixerIsFoundAmongTheSpecialFittings) {
    EXPECT_TRUE(HKHatMischer({QStringLiteral("Thermometer"), QStringLiteral("3-Wege-Mischer DN 20")}));
    EXPECT_FALSE(HKHatMischer({QStringLiteral("Thermometer")}));
    EXPECT_FALSE(HKHatMischer({}));
}

// The separators "; " and ">>>" belong to none of the three parts. A null entry still yields a
// kind, sArtEinzel, with both names empty.
TEST(Waermeerzeuger, EntryTextSplitsIntoGeneratorCircuitAndKind) {
    struct Fall {
        QString sEintrag;
        TErzeugerEintrag e;
    } faelle[] = {
        {QStringLiteral("Gas; EG>>>Einzel"), {QStringLiteral("Gas"), QStringLiteral("EG"), sArtEinzel}},
        {QStringLiteral("Gas; Strang 1>>>Zentral"), {QStringLiteral("Gas"), QStringLiteral("Strang 1"), sArtZentral}},
        {QStringLiteral("Gas; Bad>>>Mischer"), {QStringLiteral("Gas"), QStringLiteral("Bad"), sArtMischer}},
        // The kind is the entry's last part, not any word of the circuit's name.
        {QStringLiteral("Gas; Zentralbau>>>Einzel"), {QStringLiteral("Gas"), QStringLiteral("Zentralbau"), sArtEinzel}},
        {QString(), {QString(), QString(), sArtEinzel}},
    };
    for (const Fall& f : faelle) {
        const TErzeugerEintrag e = ZerlegeErzeugerEintrag(f.sEintrag);
        EXPECT_EQ(e.sWaermeErz, f.e.sWaermeErz) << f.sEintrag.toStdString();
        EXPECT_EQ(e.sHKName, f.e.sHKName) << f.sEintrag.toStdString();
        EXPECT_EQ(e.sArt, f.e.sArt) << f.sEintrag.toStdString();
    }
}

// The page and the report show an entry in words; its key (with ">>>") is never shown.
TEST(Waermeerzeuger, EntryShowsTheGeneratorAndItsCircuitsInWords) {
    // The expected texts hold umlauts and a dash as narrow literals, so both sides go through
    // fromUtf8 before they are compared.
    const struct {
        const char* sEintrag;
        const char* sAnzeige;
    } faelle[] = {
        {"Gas-Brennwertkessel; HK Heizkoerper>>>Einzel", "Gas-Brennwertkessel – Heizkreis HK Heizkoerper"},
        {"Gas; Strang 1>>>Zentral", "Gas – Heizkreis Strang 1 und alle Stränge ohne Mischer"},
        {"Gas; Bad>>>Mischer", "Gas – Heizkreis Bad (Strang mit Mischer)"},
        {"Gas; Zentralbau>>>Einzel", "Gas – Heizkreis Zentralbau"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ErzeugerAnzeige(QString::fromUtf8(f.sEintrag)), QString::fromUtf8(f.sAnzeige)) << f.sEintrag;
}

// Entries appear in the order of the circuits that give rise to them. In the riser case four
// circuits give three entries: Strang 2 joins the entry of Strang 1, the mixer riser stands alone,
// and Keller, which has no riser, becomes Einzel.
TEST(Waermeerzeuger, GeneratorListCases) {
    struct Fall {
        const char* sFall;
        std::vector<TErzeugerKreis> kreise;
        QStringList slEintraege;
        // Index into slEintraege: -1 when the list is empty, 0 when no heat pump is in it,
        // otherwise the last heat pump. "Wärmepumpe Luft 2" counts as one too, so the name need
        // not match exactly.
        int iAuswahl;
    } faelle[] = {
        {"no generator: no entry", {Kreis("EG", "1", QString())}, {}, -1},
        {"two risers give one Zentral entry named after the first; a mixer riser its own",
         {Kreis("Strang 1", "1", sGas, "x"), Kreis("Strang 2", "2", sGas, "x"),
          Kreis("Strang 3", "3", sGas, "x", 55, true), Kreis("Keller", "4", sGas)},
         {sGas + "; Strang 1>>>Zentral", sGas + "; Strang 3>>>Mischer", sGas + "; Keller>>>Einzel"},
         0},
        {"the heat-pump entry is selected",
         {Kreis("EG", "1", sGas), Kreis("OG", "2", sWP), Kreis("DG", "3", sGas)},
         {sGas + "; EG>>>Einzel", sWP + "; OG>>>Einzel", sGas + "; DG>>>Einzel"},
         1},
        {"of two heat pumps the later",
         {Kreis("EG", "1", sWP), Kreis("OG", "2", sWP + " 2")},
         {sWP + "; EG>>>Einzel", sWP + " 2; OG>>>Einzel"},
         1},
        // A generator whose name holds another's keeps its own central entry.
        {"one Zentral per generator, not per name part",
         {Kreis("A", "1", "Kessel 2", "x"), Kreis("B", "2", "Kessel", "x")},
         {"Kessel 2; A>>>Zentral", "Kessel; B>>>Zentral"},
         0},
    };
    for (const Fall& f : faelle) {
        const TErzeugerListe l = LadeListBoxWErzHK(f.kreise);
        EXPECT_EQ(l.slEintraege, f.slEintraege) << f.sFall;
        EXPECT_EQ(l.iAuswahl, f.iAuswahl) << f.sFall;
    }
}

// For the Zentral entry of the gas generator the highest flow is the larger of 55 and 60. The 70
// °C of the mixer riser and the 65 °C of Keller must not raise it, although both hang on the same
// generator.
TEST(Waermeerzeuger, CentralEntryTakesOtherRisersOnlyWithoutMixer) {
    const std::vector<TErzeugerKreis> kreise = {
        Kreis("Strang 1", "#A", sGas, "x", 55), Kreis("Strang 2", "#B", sGas, "x", 60),
        Kreis("Strang 3", "#C", sGas, "x", 70, true), // mixer: not part of the central plant
        Kreis("Keller", "#D", sGas, {}, 65),          // no riser
        Kreis("Anbau", "#E", sWP, "x", 45),           // other generator
    };
    struct Fall {
        QString sEintrag;
        double dVL;
        // Each circuit covered adds "#" and its identifier, in circuit order. The identifiers here
        // already begin with "#", hence the doubled sign.
        QString sHKIDs;
    } faelle[] = {
        {sGas + "; Strang 1>>>Zentral", 60, "##A##B"},
        {sGas + "; Strang 3>>>Mischer", 70, "##C"},
        {sGas + "; Keller>>>Einzel", 65, "##D"},
        {sWP + "; Anbau>>>Zentral", 45, "##E"},
        {QStringLiteral("Öl; X>>>Einzel"), 0, ""},
        {QString(), 0, ""},
    };
    for (const Fall& f : faelle) {
        const TErzeugerVorlauf r = ErmittleVL4Projekt(f.sEintrag, kreise);
        EXPECT_DOUBLE_EQ(r.dVLMaxC, f.dVL) << f.sEintrag.toStdString();
        EXPECT_EQ(r.sHKIDsWaermeErz, f.sHKIDs) << f.sEintrag.toStdString();
    }
}

// A circuit whose flow temperature is no result leaves its generator's highest one unknown (its
// stored 90 °C is none) and is named; another generator's circuits keep theirs.
TEST(Waermeerzeuger, ACircuitWithoutValidFlowTemperatureLeavesTheHighestUnknown) {
    std::vector<TErzeugerKreis> kreise = {
        Kreis("Strang 1", "#A", sGas, "x", 55), Kreis("Strang 2", "#B", sGas, "x", 90),
        Kreis("Anbau", "#E", sWP, "x", 45)};
    kreise[1].bVorlaufUngueltig = true;
    TErzeugerVorlauf r = ErmittleVL4Projekt(sGas + "; Strang 1>>>Zentral", kreise);
    // 0 stands for unknown. The remaining valid 55 °C is not used in its place, since the true
    // maximum might lie above it. An entry that matches no circuit gives 0 as well; the list of
    // names below tells the two apart.
    EXPECT_EQ(r.dVLMaxC, 0);
    EXPECT_EQ(r.slVorlaufUngueltig, QStringList{QStringLiteral("Strang 2")});
    // The invalid circuit still belongs to the generator, so its identifier stays in the list.
    EXPECT_EQ(r.sHKIDsWaermeErz, QStringLiteral("##A##B"));
    EXPECT_TRUE(r.slOhneDurchfluss.isEmpty());
    // A run without flow is one of them, named as such as well.
    kreise[1].bOhneDurchfluss = true;
    // The second flag adds the name to its own list without taking it out of the first.
    r = ErmittleVL4Projekt(sGas + "; Strang 1>>>Zentral", kreise);
    EXPECT_EQ(r.slVorlaufUngueltig, QStringList{QStringLiteral("Strang 2")});
    EXPECT_EQ(r.slOhneDurchfluss, QStringList{QStringLiteral("Strang 2")});
    // Both flags are still set on Strang 2, which shows that they act only through the generator
    // the circuit belongs to.
    r = ErmittleVL4Projekt(sWP + "; Anbau>>>Zentral", kreise);
    EXPECT_EQ(r.dVLMaxC, 45);
    EXPECT_TRUE(r.slVorlaufUngueltig.isEmpty());
}

// The first case is (20 · 20 + 10 · 24) / 30 = 21,33, rounded to 21,3. Rooms that do not count
// must drop out of the divisor too: with its area kept, the room at 0 °C would pull the mean of 22
// down to 11.
TEST(Waermeerzeuger, MeanRoomTemperatureIsAreaWeighted) {
    struct Fall {
        const char* sFall;
        QString sListe;
        // Circuit identifier, area, temperature. The last two are plain numbers, so a swap would
        // go unnoticed by the compiler.
        std::vector<TRaumTempZeile> raeume;
        double dMittel;
    } faelle[] = {
        {"weighted, one decimal", "#1", {{"1", 20, 20}, {"1", 10, 24}}, 21.3},
        {"half away from zero", "#1", {{"1", 1, 20}, {"1", 1, 20.1}}, 20.1},
        {"only listed circuits", "#1", {{"1", 20, 20}, {"2", 100, 10}}, 20},
        {"Gesamt takes every room", "Gesamt", {{"1", 10, 22}, {"2", 10, 18}}, 20},
        {"zero area or temperature does not count", "#1", {{"1", 0, 30}, {"1", 10, 0}, {"1", 10, 22}}, 22},
        {"nothing summed gives 20", "#9", {{"1", 10, 22}}, 20},
        {"a mean of 9,8 gives 20", "Gesamt", {{"1", 10, 9.8}}, 20},
        {"a mean of 10 stays", "Gesamt", {{"1", 10, 10}}, 10},
        {"a room without circuit belongs to no list", "#1", {{"", 10, 5}, {"1", 10, 22}}, 22},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(ErmittleRaumTemp4ProjektbzwHK(f.sListe, f.raeume), f.dMittel) << f.sFall;
}

// Only 4,5 + 3,25 = 7,75 remain. The name "Test" is matched in any letter case, as B, D and E
// show.
TEST(Waermeerzeuger, HeatLoadSumLeavesTestCircuitsOutOfTheProjectTotal) {
    const std::vector<THeizlastKreis> kreise = {
        {"A", "EG", 4.5}, {"B", "Test", 100}, {"C", "OG", 3.25}, {"D", "test", 50}, {"E", "TEST", 10},
    };
    EXPECT_DOUBLE_EQ(ErmittleHzLast4ProjektbzwHK(QStringLiteral("Gesamt"), kreise), 7.75);
    // Listed by its identifier a test circuit counts.
    EXPECT_DOUBLE_EQ(ErmittleHzLast4ProjektbzwHK(QStringLiteral("#A#B"), kreise), 104.5);
    // A null selection is not the same as "Gesamt": it names no circuit and sums to 0.
    EXPECT_DOUBLE_EQ(ErmittleHzLast4ProjektbzwHK(QString(), kreise), 0);
}

// The pairs are name and identifier. Two circuits may share a name, so the search must not stop at
// the first hit.
TEST(Waermeerzeuger, CircuitIdentifierByName) {
    const std::vector<std::pair<QString, QString>> knoten = {
        {"EG", "11"}, {"OG", "22"}, {"EG", "33"}, {"Gesamt", "44"},
    };
    EXPECT_EQ(ErmittleHKID(QStringLiteral("OG"), knoten), QStringLiteral("22"));
    EXPECT_EQ(ErmittleHKID(QStringLiteral("EG"), knoten), QStringLiteral("33")); // the last of equal names
    EXPECT_EQ(ErmittleHKID(QStringLiteral("og"), knoten), QString());            // exact text
    // "Gesamt" is the word for the whole project, so a circuit of that name is not resolved even
    // though it has an identifier. The result is the same as for an unknown name.
    EXPECT_EQ(ErmittleHKID(QStringLiteral("Gesamt"), knoten), QString());
    EXPECT_EQ(ErmittleHKID(QStringLiteral("DG"), knoten), QString());
}
