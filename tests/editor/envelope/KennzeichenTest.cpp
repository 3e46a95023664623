/*
 * Pins down the two-letter surface codes: their defaults and descriptions, their conversion to and
 * from catalogue codes, the rules for which row may host a deduction, and the group flags. The
 * expected values are written out here a second time, so a change to the code table has to be made
 * in both places. The tests hand codes straight to free functions and compare the results; no
 * state passes from one test to the next.
 */
#include "editor/envelope/Kennzeichen.h"

#include "common/TBib.h"
#include "platform/sys/Messages.h"
#include "tests/editor/envelope/Huellzeilen.h"

#include <set>

namespace {

// The code table row by row: description, drop-down, FX default, FWert of the factor table
// (selector 0; TN keeps its own), adjacency default, catalogue type, catalogue code.
struct KZFall {
    const char* sKZ;
    const char* sBeschreibung;
    // Whether LadeKZListe offers the code. Only membership counts here; the order of the list is
    // compared in CodeListAndHelpWindowLines.
    bool bListe;
    // Text with a decimal comma, compared as a string. Empty for KK, KR and ZD.
    const char* sFx;
    // A negative value skips the check, which only TN uses. The others are 0, 0.5 or 1, which a
    // double holds exactly, so EXPECT_EQ needs no tolerance.
    double dFWert;
    // Empty for the codes outside the drop-down and for KR, the one listed code without a default
    // adjacency.
    const char* sGrenztAn;
    const char* sKatalogArt;
    // Several editor codes share one catalogue code: KE, KF, KK and KS all give BE. The way back
    // therefore cannot restore the editor code.
    const char* sKatalogKZ;
};

// One entry per code. A new code needs an entry here and a higher count in both size checks of the
// first test.
const KZFall aFaelle[] = {
    {"DA", "Dach", true, "1", 1, "Außenluft", "Dach", "DA"},
    {"DF", "Flachdach", true, "1", 1, "Außenluft", "Flachdach", "DA"},
    {"DH", "Flachdach hinterlüftet", false, "1", 1, "", "Flachdach", "DA"},
    {"DK", "Decke gegen unbeheizten Spitzboden", true, "1", 1, "unbeheizt", "Kehlbalkendecke", "KB"},
    {"DN", "Decke gegen nicht ausgebauten Dachraum", true, "1", 1, "unbeheizt", "Oberste Geschossdecke",
     "OG"},
    {"DU", "Decke gegen unbeheizte Räume", false, "0,5", 1, "", "Oberste Geschossdecke", "OG"},
    {"FA", "Fenster außen, verglaste Außentür, (Balkon usw.)", true, "1", 1, "Außenluft", "Fenster", "AF"},
    {"FD", "Dachfenster", true, "1", 1, "Außenluft", "Fenster", "DF"},
    {"FG", "Gaubenfenster", true, "1", 1, "Außenluft", "Fenster", "DF"},
    {"FW", "Fenster zum Wintergarten", false, "0,5", 1, "", "Fenster", "AF"},
    {"HK", "Heizkörpernische", true, "1", 0, "Außenluft", "Heizkörpernische", "HK"},
    {"KA", "Fußboden gegen außen", false, "1", 1, "", "Kellerdecke", "BA"},
    {"KE", "Fußboden gegen Erdreich", true, "0,3", 0.5, "Erdreich", "Kellerdecke", "BE"},
    {"KF", "Fußboden gegen Erdreich", false, "0,3", 0.5, "", "Kellerdecke", "BE"},
    {"KK", "", false, "", 0.5, "", "Kellerdecke", "BE"},
    {"KL", "Fußboden gegen Außenluft", true, "1", 1, "Außenluft", "Kellerdecke", "BA"},
    {"KN", "Fußboden gegen unbeheizt", true, "0,3", 0.5, "unbeheizt", "Kellerdecke", "BK"},
    {"KP", "Fußboden gegen unbeheizt", false, "0,5", 0.5, "", "Kellerdecke", "BK"},
    {"KR", "Korrekturzeile (Flächenabzug am vorherigen Bauteil)", true, "", 0, "", "", "KR"},
    {"KS", "Fußboden gegen Erdreich", false, "0,3", 0.5, "", "Kellerdecke", "BE"},
    {"RO", "Rollladenkasten", true, "1", 0, "Außenluft", "Rollladenkasten", "RO"},
    {"TA", "Haustür", true, "1", 1, "Außenluft", "Außentuer", "AF"},
    {"TN", "Tür zum unbeheizten Nebenraum", true, "0,5", -1, "unbeheizt", "Innentür", "TN"},
    {"WA", "Wand außen", true, "1", 1, "Außenluft", "Außenwand", "WA"},
    {"WC", "Wand gegen außen im beheizten Keller", false, "1", 1, "", "Außenwand", "WC"},
    {"WD", "Wand Drempelraum", false, "1", 1, "", "Außenwand", "WA"},
    {"WE", "Wand Erdreich", true, "0,3", 0.5, "Erdreich", "Außenwand", "WE"},
    {"WH", "Wand hinterlüftet", false, "1", 1, "", "Außenwand", "WA"},
    {"WN", "Wand zum Nebenraum (niedriger oder höher beheizt)", true, "0,5", 1, "unbeheizt", "Außenwand",
     "WK"},
    {"WO", "Wand gegen unbeh. Keller ohne Perimeterdämmung", false, "0,5", 0.5, "", "Außenwand", "WK"},
    {"WQ", "Wand gegen unbeh. Keller mit Perimeterdämmung", false, "0,5", 0.5, "", "Außenwand", "WK"},
    {"WW", "Wand gegen Wintergarten", false, "0,5", 1, "", "Außenwand", "WA"},
    {"ZD", "Zusätzliche Dämmfläche", false, "", 0, "", "Außenwand", "ZD"},
};

// The literals hold umlauts, so they must be decoded as UTF-8; Latin-1 would turn one umlaut into
// two characters and the comparisons would fail.
QString T(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST_F(Huelle, EveryCodeOfTheTableGivesItsDefaultsTypeAndDescription) {
    // The size, the duplicate check in the loop and the final count belong together: 33 distinct
    // codes found in a table of 33 entries leave no room for an entry that is missing from
    // aFaelle.
    ASSERT_EQ(KZTabelle().size(), 33);
    std::set<QString> gesehen;
    const QStringList liste = LadeKZListe();
    for (const KZFall& f : aFaelle) {
        const QString k = T(f.sKZ);
        SCOPED_TRACE(f.sKZ);
        EXPECT_TRUE(gesehen.insert(k).second);
        // ASSERT ends the whole test at a code the table lacks, since the defaults compared below
        // would then say nothing useful.
        ASSERT_NE(KZEintrag(k), nullptr);
        EXPECT_EQ(KZBeschreibung(k), T(f.sBeschreibung));
        EXPECT_EQ(liste.contains(k), f.bListe);
        EXPECT_EQ(FxVorgabe(k), T(f.sFx));
        if (f.dFWert >= 0) {
            EXPECT_EQ(TBib::FaktorFuerKZ(k, 0), f.dFWert);
        }
        EXPECT_EQ(GrenztAnVorgabe(k), T(f.sGrenztAn));
        // The empty second argument stands for no catalogue code. It matters for DN, whose type
        // changes when KB is passed.
        EXPECT_EQ(KatalogBauteilartErmitteln(k, QString()), T(f.sKatalogArt));
        EXPECT_EQ(KZUmsetzenIWU(k, QStringLiteral("NachIWU")), T(f.sKatalogKZ));
        EXPECT_EQ(IstFenster(k), k == "FA" || k == "FW" || k == "FD" || k == "FG");
    }
    EXPECT_EQ(gesehen.size(), 33u);
}

// Where editor codes share a catalogue code, the way back picks one of them: KP becomes BK and
// returns as KN, while KN itself survives. A code's meaning also depends on the side: FD becomes
// the catalogue's DF for a roof window, whereas DF in the editor is a flat roof.
TEST_F(Huelle, ConversionsThereAndBackAreNotInverse) {
    struct Fall {
        const char* sEditor;
        const char* sZurueck; // after "NachIWU" then "VonIWU"
    };
    const Fall faelle[] = {{"WD", "WA"}, {"WH", "WA"}, {"WW", "WA"}, {"WO", "WN"}, {"WQ", "WN"},
                           {"KE", "KK"}, {"KF", "KK"}, {"KS", "KK"}, {"KP", "KN"}, {"KA", "KL"},
                           {"TA", "FA"}, {"FW", "FA"}, {"FG", "DF"}, {"FD", "DF"}, {"DH", "DA"},
                           {"DF", "DA"}, {"DU", "DN"}, {"WA", "WA"}, {"WN", "WN"}, {"KN", "KN"},
                           {"DK", "DK"}, {"FA", "FA"}, {"KR", "KR"}, {"XY", "XY"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(KZUmsetzenIWU(KZUmsetzenIWU(T(f.sEditor), "NachIWU"), "VonIWU"), T(f.sZurueck))
            << f.sEditor;
    // A catalogue code is no source of "NachIWU"; any other direction passes everything.
    EXPECT_EQ(KZUmsetzenIWU("GI", "NachIWU"), "GI");
    // GI and DR are the catalogue code of no entry in aFaelle, yet they come back as an outside
    // wall.
    EXPECT_EQ(KZUmsetzenIWU("GI", "VonIWU"), "WA");
    EXPECT_EQ(KZUmsetzenIWU("DR", "VonIWU"), "WA");
    // The direction is matched with its exact case: "NachIWU" would turn WD into WA, this spelling
    // leaves it alone.
    EXPECT_EQ(KZUmsetzenIWU("WD", "nachiwu"), "WD");
}

TEST_F(Huelle, CatalogueTypeOfDnFollowsItsCatalogueCodeAndUnknownCodesAreReported) {
    // The hook has to exist before the calls, as it collects the messages they show.
    platform::MessageHook hook;
    EXPECT_EQ(KatalogBauteilart("DN", "KB"), "Kehlbalkendecke");
    EXPECT_EQ(KatalogBauteilart("DN", "OG"), "Oberste Geschossdecke");
    EXPECT_EQ(KatalogBauteilart("KB", ""), "Kehlbalkendecke");
    EXPECT_EQ(KatalogBauteilart("OG", ""), "Oberste Geschossdecke");
    // KR has no catalogue type but is a known code, so it gives an empty text without a warning.
    // An empty result alone does not mean an unknown code.
    EXPECT_EQ(KatalogBauteilart("KR", ""), "");
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(KatalogBauteilart("XY", ""), "");
    // ASSERT, because the next two lines index the first message.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).text, "Nicht erkanntes KZ !");
    EXPECT_EQ(hook.shown().at(0).caption, "Warnung");
}

// Only KZEintrag signals an unknown code, with a null pointer that callers must test. The other
// lookups answer with an empty text or false and show no difference from a known code without a
// default.
TEST_F(Huelle, UnknownCodesGetEmptyDefaults) {
    EXPECT_EQ(KZEintrag("XY"), nullptr);
    EXPECT_EQ(FxVorgabe("XY"), "");
    EXPECT_EQ(GrenztAnVorgabe("XY"), "");
    EXPECT_EQ(KZBeschreibung("XY"), "");
    EXPECT_EQ(KZBeschreibung(""), "");
    EXPECT_FALSE(IstFenster("XY"));
}

// The adjacency decides alone when it is recognised, whatever wall code was there before.
// Otherwise the given code is returned: "unbeh. Dachboden" does not count as "unbeheizt", so WD
// stays WD.
TEST_F(Huelle, WallCodeFollowsTheAdjacency) {
    EXPECT_EQ(WandKZFuerGrenztAn("Außenluft", "WN"), "WA");
    EXPECT_EQ(WandKZFuerGrenztAn("Erdreich", "WA"), "WE");
    for (const char* s : {"unbeheizt", "teilbeheizt", "beheizt"})
        EXPECT_EQ(WandKZFuerGrenztAn(T(s), "WA"), "WN") << s;
    EXPECT_EQ(WandKZFuerGrenztAn("unbeh. Dachboden", "WD"), "WD");
    EXPECT_EQ(WandKZFuerGrenztAn("", "WW"), "WW");
}

// The first code is the deduction, the second the row above that might carry it. Windows go into
// WA, WE or WW but not WN, the door TN the other way round into WN but not WA, and roof windows
// into DA or DF. KR also accepts catalogue codes such as BK and OG, and WA or DA accept their own
// code.
TEST_F(Huelle, HostGroupsOfDeductions) {
    struct Fall {
        const char* sAbzug;
        const char* sTraeger;
        bool bTraeger;
    };
    const Fall faelle[] = {
        {"FA", "WA", true},  {"FA", "WE", true},  {"FA", "WW", true},  {"FA", "WN", false},
        {"TA", "WA", true},  {"RO", "WA", true},  {"HK", "WE", true},  {"FW", "WW", true},
        {"TN", "WN", true},  {"TN", "WD", true},  {"TN", "WO", true},  {"TN", "WQ", true},
        {"TN", "WA", false}, {"FD", "DA", true},  {"FG", "DF", true},  {"FD", "DN", false},
        {"KR", "FA", true},  {"KR", "TN", true},  {"KR", "KK", true},  {"KR", "ZD", true},
        {"KR", "BK", true},  {"KR", "OG", true},  {"KR", "HK", false}, {"KR", "KR", false},
        {"KR", "RO", false}, {"KR", "WC", false}, {"WA", "WA", true},  {"WA", "WE", false},
        {"DA", "DA", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(IstTraegerFuer(T(f.sAbzug), T(f.sTraeger)), f.bTraeger) << f.sAbzug << " " << f.sTraeger;
    // Roof windows and correction rows are exempt from matching orientations, so FD facing N can
    // be taken off a roof that has none.
    EXPECT_TRUE(AbzugBrauchtGleicheHimmelsrichtung("FA"));
    EXPECT_TRUE(AbzugBrauchtGleicheHimmelsrichtung("TN"));
    EXPECT_TRUE(AbzugBrauchtGleicheHimmelsrichtung("WA"));
    EXPECT_FALSE(AbzugBrauchtGleicheHimmelsrichtung("FD"));
    EXPECT_FALSE(AbzugBrauchtGleicheHimmelsrichtung("KR"));
}

TEST_F(Huelle, NamedGroups) {
    // The groups are bits in iGruppen, so a code can be in several at once; FA is in four of those
    // below. Sorting makes the comparison independent of the table's order.
    auto mitglieder = [](unsigned g) {
        QStringList l;
        for (const TKZEintrag& e : KZTabelle())
            if (e.iGruppen & g)
                l << QString::fromLatin1(e.sKZ);
        l.sort();
        return l;
    };
    EXPECT_EQ(mitglieder(kzAbzug), QStringList({"FA", "FD", "FG", "FW", "HK", "KR", "RO", "TA", "TN"}));
    EXPECT_EQ(mitglieder(kzOhneHimmelsrichtung), QStringList({"DA", "DF", "DH", "DK", "DN", "DU", "KA", "KE",
                                                              "KF", "KK", "KL", "KN", "KP", "KS"}));
    EXPECT_EQ(mitglieder(kzOhneErdreich), QStringList({"DA", "DF", "FA", "TA"}));
    EXPECT_EQ(mitglieder(kzFolgtFenster), QStringList({"HK", "RO"}));
    EXPECT_EQ(mitglieder(kzWaehlenWirdAussenluft), QStringList({"FA", "FD"}));
    EXPECT_EQ(mitglieder(kzOhneIstDaemmung), QStringList({"FA", "FD", "FG", "FW", "TA"}));
    // The same two codes as kzFolgtFenster, but a flag of its own, so one rule can change without
    // the other.
    EXPECT_EQ(mitglieder(kzOhneKZSumme), QStringList({"HK", "RO"}));
}

TEST_F(Huelle, CodeListAndHelpWindowLines) {
    // The order is part of the expectation and is not alphabetical.
    EXPECT_EQ(LadeKZListe(), QStringList({"DA", "DF", "DN", "DK", "FA", "FG", "TA", "TN", "KN", "KL", "KR",
                                          "WA", "WE", "WN", "KE", "FD", "RO", "HK"}));
    const QStringList m1 = MemoKZ1();
    const QStringList m2 = MemoKZ2();
    // The two columns hold 32 lines for 33 codes; KK, which has no description, is left out.
    ASSERT_EQ(m1.size(), 16);
    ASSERT_EQ(m2.size(), 16);
    QStringList codes1, codes2;
    for (const QString& z : m1)
        codes1 << z.left(2);
    for (const QString& z : m2)
        codes2 << z.left(2);
    EXPECT_EQ(codes1, QStringList({"DA", "DH", "DK", "DN", "DU", "DF", "FA", "TA", "TN", "FW", "FD", "FG",
                                   "HK", "KA", "KE", "KF"}));
    EXPECT_EQ(codes2, QStringList({"KL", "KN", "KP", "KR", "KS", "RO", "WA", "WD", "WE", "WH", "WC", "WN",
                                   "WO", "WQ", "WW", "ZD"}));
    // The number of blanks after the code differs by line: two for DA, one for HK, three for ZD.
    EXPECT_EQ(m1.at(0), "DA  Dach");
    EXPECT_EQ(m1.at(12), "HK Heizkörpernische");
    EXPECT_EQ(m2.at(5), "RO Rollladenkasten");
    EXPECT_EQ(m2.at(15), "ZD   Zusätzliche Dämmfläche");
    // The blanks never reach the description.
    EXPECT_EQ(KZBeschreibung("RO"), "Rollladenkasten");
    EXPECT_EQ(KZBeschreibung("ZD"), "Zusätzliche Dämmfläche");
    EXPECT_EQ(KZBeschreibung("KK"), "");
}
