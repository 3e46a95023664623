/*
 * Checks how a typed building body is turned into envelope surfaces and how the writer then judges
 * and stores each one. A test builds a body row, passes it with a context of default values to the
 * generator, and compares the surfaces with sizes worked out from the typed measures. Many
 * surfaces then go on to the writer's functions, which decide whether a surface is written and
 * compute its area, rounded sizes and default texts. The generator may return surfaces with zero,
 * negative or missing sizes, and it is the writer's check that drops them, so the two halves are
 * tested together. Numbers pass through as text with a decimal comma, so spelling and trailing
 * zeros count in the comparisons.
 */
#include "editor/volume/Huellflaechengenerator.h"
#include "editor/volume/Koerperkatalog.h"
#include "editor/volume/Korflaechenregeln.h"

#include "common/TBib.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Sp = KoerperSpalte;

namespace {

// GoogleTest constructs a new fixture object for each TEST_F, so formate exists before the test
// body runs and is destroyed after it. The expected strings throughout are written with a decimal
// comma.
class Huellflaechen : public ::testing::Test {
    DeutscheFormate formate;
};

// A body row with side a, measures a, b, c, d, e, f, H, alpha, beta as typed, count "2" and
// building part "HH".
TKoerperZeile Koerper(const char* sCode, const char* sSeiteA, const std::vector<const char*>& masse) {
    // The position in masse decides the column: the first text goes to Sp::A and each further one
    // to the next column. A measure that is skipped needs an empty string as placeholder, so {"4",
    // "3", "2,5", "", "", "", "", "10"} puts 10 into alpha, the eighth place. A shorter list
    // leaves the remaining columns as the default constructor made them.
    TKoerperZeile z;
    z.sKoerper = QString::fromLatin1(sCode);
    z.sHiRi = QString::fromLatin1(sSeiteA);
    z.sID = QStringLiteral("K1");
    z.sTyp = QStringLiteral("HH");
    z.sAZ = QStringLiteral("2");
    int s = Sp::A;
    for (const char* m : masse)
        z.SetzeText(s++, QString::fromUtf8(m));
    return z;
}

// What a surface is expected to carry: number, code, orientation, the two sizes as passed,
// formula, inclination and deduct flag.
struct Soll {
    // The number identifies the role of a surface within its body and is also what Nr searches
    // for. It is not the position in the list: the attic, for example, starts with surface 4.
    int iNr;
    const char* sKZ;
    const char* sHR;
    // Sizes are compared as text before the writer rounds them, so "4,10" and "4,1" are different
    // expectations here.
    const char* sBreite;
    const char* sHoehe;
    const char* sFormel;
    const char* sNeigung;
    const char* sAbziehen;
};

// Compares by position, so the order in which the generator returns the surfaces is part of the
// expectation. The id K1 and building part HH are checked as fixed values, which makes this usable
// only for bodies built with Koerper.
void Vergleiche(const std::vector<TErzeugteKorFlaeche>& ist, std::initializer_list<Soll> soll,
                const char* sFall) {
    // This guards the indexing with ist[i++] below, which would run past the end if fewer surfaces
    // came back than expected. The assertion leaves only this function; the calling test carries
    // on afterwards.
    ASSERT_EQ(ist.size(), soll.size()) << sFall;
    std::size_t i = 0;
    for (const Soll& s : soll) {
        const TErzeugteKorFlaeche& f = ist[i++];
        const QString sWo = QString::fromLatin1(sFall) + QStringLiteral(" surface ") + QString::number(s.iNr);
        EXPECT_EQ(f.iAutoKorFl, s.iNr) << sWo.toStdString();
        EXPECT_EQ(f.sKZ, QString::fromLatin1(s.sKZ)) << sWo.toStdString();
        EXPECT_EQ(f.sHR, QString::fromLatin1(s.sHR)) << sWo.toStdString();
        EXPECT_EQ(f.sBreite, QString::fromUtf8(s.sBreite)) << sWo.toStdString();
        EXPECT_EQ(f.sHoehe, QString::fromUtf8(s.sHoehe)) << sWo.toStdString();
        EXPECT_EQ(f.sFormel, QString::fromLatin1(s.sFormel)) << sWo.toStdString();
        EXPECT_EQ(f.sNeigung, QString::fromUtf8(s.sNeigung)) << sWo.toStdString();
        EXPECT_EQ(f.sAbziehen, QString::fromLatin1(s.sAbziehen)) << sWo.toStdString();
        EXPECT_EQ(f.sVolID, QStringLiteral("K1"));
        EXPECT_EQ(f.sBauArt, QStringLiteral("HH"));
    }
}

// Returns a reference into v, so the vector must outlive the result. If a number occurred twice,
// the first surface would be returned.
const TErzeugteKorFlaeche& Nr(const std::vector<TErzeugteKorFlaeche>& v, int iNr) {
    for (const TErzeugteKorFlaeche& f : v)
        if (f.iAutoKorFl == iNr)
            return f;
    // Static, because a reference to it is returned. A missing number is recorded as a failure,
    // but the test goes on with this default surface, so further failed expectations may follow
    // from the same cause.
    static const TErzeugteKorFlaeche keine;
    ADD_FAILURE() << "no surface " << iNr;
    return keine;
}

// The area as the writer stores it (factor 1,25, outside DIN mode).
double Flaeche(const TErzeugteKorFlaeche& f) {
    return BerechneKorFlaechenGeometrie(f, 1.25, false).dFlaeche;
}

// Writes the index into the name and the U-values of each default set, so a test can tell from a
// surface which set it was given. Set 5 is called "Satz 5" and has 0.25 + 5 = 5.25 as dKWert2. The
// g-value, insulation and percentage are the same in all sets; they serve to show whether a
// surface takes such a value over at all.
TGeneratorKontext KontextMitSaetzen() {
    TGeneratorKontext k;
    for (int i = 0; i < TIoDataQor::iAnzBauteilVorgaben; ++i) {
        KorBaut& s = k.aBauteilVorgabe[std::size_t(i)];
        s.sBauteilbezeichnung = QStringLiteral("Satz ") + QString::number(i);
        s.sBeschreibung = QStringLiteral("Beschreibung ") + QString::number(i);
        s.dKWert2 = 0.25 + i;
        // Starts at 0.3 rather than 0.25 so that swapping the two U-values would show up.
        s.dKMittel = 0.3 + i;
        s.dGWert = 0.6;
        s.dDaemmstaerke = 12;
        s.dWLZ = 0.035;
        s.dProzentSatzNeu = 100;
    }
    return k;
}

} // namespace

// ---- The writer's rules -------------------------------------------------------------------------

TEST_F(Huellflaechen, WriterAreaFactorAndGrossArea) {
    // 4,2 × 2,5 gives 10.5, and 10.5 × 1.25 gives 13.125. If the count of 2 entered the
    // calculation, the gross area would be 26.25.
    TErzeugteKorFlaeche wand;
    wand.sKZ = QStringLiteral("WA");
    wand.sBreite = QStringLiteral("4,2");
    wand.sHoehe = QStringLiteral("2,5");
    wand.sAZ = QStringLiteral("2");
    wand.sFormel = QStringLiteral("1");
    wand.iAutoKorFl = 4;
    const TKorFlaechenGeometrie g = BerechneKorFlaechenGeometrie(wand, 1.25, false);
    EXPECT_EQ(g.sBreite, QStringLiteral("4,2"));
    EXPECT_EQ(g.sHoehe, QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(g.dFlaeche, 10.5);
    EXPECT_EQ(g.dFaktorFl, 1.25);
    EXPECT_EQ(g.sBruttoflaeche, QStringLiteral("13,125")) << "the count does not enter the area";
    EXPECT_EQ(g.sRahmenanteil, QString());

    struct Fall {
        const char* sKZ;
        int iNr;
        double dEinstellung;
        bool bDIN;
        double dFaktor;
    };
    // A setting of 1.10 is taken as it is, while 0, 0.99, 1.26 and 1.30 fall back to 1.25. Windows
    // stay at 1.0 in both modes. DIN mode narrows the factor further: WA, WN and WE still get it,
    // but the roof piece DA 31, the floor KN and the wall WO drop to 1.0.
    const Fall faelle[] = {
        {"WA", 4, 0.99, false, 1.25}, {"WA", 4, 1.26, false, 1.25}, {"WA", 4, 1.30, false, 1.25},
        {"WA", 4, 1.10, false, 1.10}, {"WA", 4, 0, false, 1.25},    {"DA", 5, 1.10, false, 1.10},
        {"FA", 7, 1.10, false, 1.0},  {"WA", 4, 1.10, true, 1.10},  {"WN", 1, 1.10, true, 1.10},
        {"WE", 4, 1.30, true, 1.25},  {"DA", 31, 1.10, true, 1.0},  {"FA", 7, 1.10, true, 1.0},
        {"KN", 5, 1.10, true, 1.0},   {"WO", 2, 1.10, true, 1.0},
    };
    for (const Fall& f : faelle) {
        TErzeugteKorFlaeche k = wand;
        k.sKZ = QString::fromLatin1(f.sKZ);
        k.iAutoKorFl = f.iNr;
        const TKorFlaechenGeometrie r = BerechneKorFlaechenGeometrie(k, f.dEinstellung, f.bDIN);
        EXPECT_DOUBLE_EQ(r.dFaktorFl, f.dFaktor) << f.sKZ << " " << f.dEinstellung << " DIN " << f.bDIN;
        // The expected text is derived from the expected factor, for example 10.5 × 1.10 = 11.55,
        // so each row checks the factor and its use in the gross area together.
        EXPECT_EQ(r.sBruttoflaeche, TBib::FloatToStr(10.5 * f.dFaktor)) << f.sKZ;
    }
    TErzeugteKorFlaeche fenster = wand;
    fenster.sKZ = QStringLiteral("FA");
    // The frame share depends on the code: the same sizes gave an empty text for WA above.
    EXPECT_EQ(BerechneKorFlaechenGeometrie(fenster, 1.25, false).sRahmenanteil, QStringLiteral("0,7"));
}

TEST_F(Huellflaechen, WriterShapesDirectAreaAndTheDeletePath) {
    struct Fall {
        const char* sBreite;
        const char* sHoehe;
        const char* sFormel;
        const char* sFlaeche;
        const char* sC;
        bool bSchreiben;
        double dFlaeche;
        const char* sBreiteGespeichert;
    };
    // Whether a surface is written and what area it gets are two separate answers. With an empty
    // height and a direct area of 7,5, a width of "0" or "-1" still counts as writable, yet the
    // direct area is not used and the result is 0. Negative and unreadable widths are stored as
    // "0".
    const Fall faelle[] = {
        {"2", "1,5", "1", "", "", true, 3, "2"},
        {"2", "", "3", "", "", true, 1.57, "2"},           // half circle: no height needed
        {"2", "1", "4", "", "1,5", true, 2.25, "2"},       // trapezoid (2 + 1) / 2 × 1,5
        {"2", "1,5", "6", "", "", true, 1.5, "2"},         // triangle
        {"2,004", "1,996", "1", "", "", true, 4, "2"},     // sizes rounded first
        {"0", "2,5", "1", "", "", false, 0, "0"},
        {"2", "0", "1", "", "", false, 0, "2"},
        {"-1", "2", "1", "", "", false, 0, "0"},
        {"abc", "2", "1", "", "", false, 0, "0"},
        {"", "", "1", "7,5", "", true, 7.5, "0"},          // direct area only with both sizes empty
        {"0", "", "1", "7,5", "", true, 0, "0"},
        {"-1", "", "1", "7,5", "", true, 0, "0"},
        {"", "", "1", "", "", false, 0, "0"},
    };
    for (const Fall& f : faelle) {
        TErzeugteKorFlaeche k;
        k.sKZ = QStringLiteral("WA");
        k.iAutoKorFl = 1;
        k.sBreite = QString::fromUtf8(f.sBreite);
        k.sHoehe = QString::fromUtf8(f.sHoehe);
        k.sFormel = QString::fromUtf8(f.sFormel);
        k.sFlaeche = QString::fromUtf8(f.sFlaeche);
        k.sC = QString::fromUtf8(f.sC);
        // The surface is judged on its raw texts, before the geometry below replaces them with
        // rounded or zeroed ones.
        EXPECT_EQ(KorFlaecheSchreiben(k), f.bSchreiben) << f.sBreite << " × " << f.sHoehe << " / " << f.sFlaeche;
        const TKorFlaechenGeometrie g = BerechneKorFlaechenGeometrie(k, 1.25, false);
        EXPECT_DOUBLE_EQ(g.dFlaeche, f.dFlaeche) << f.sBreite << " × " << f.sHoehe << " / " << f.sFlaeche;
        EXPECT_EQ(g.sBreite, QString::fromLatin1(f.sBreiteGespeichert)) << f.sBreite;
    }
}

// Covers the values a new row receives when the surface itself brings none, and which of the
// surface's own values take precedence.
TEST_F(Huellflaechen, WriterValuesOfAnAppendedRow) {
    TErzeugteKorFlaeche f;
    f.sKZ = QStringLiteral("DA");
    f.iAutoKorFl = 5;
    f.sAbziehen = QStringLiteral("1");
    f.sDaemmstaerke = QStringLiteral("12");
    f.sWLZ = QStringLiteral("0,035");
    f.sProzentSatzNeu = QStringLiteral("100");
    TKorFlaecheNeu n = NeueKorFlaecheWerte(f, 1);
    EXPECT_EQ(n.sGrenztAn, QStringLiteral("beheizt")) << "a deducted roof piece lies in heated space";
    EXPECT_EQ(n.sBauteilbezeichnung, QStringLiteral("DA"));
    EXPECT_EQ(n.sBeschreibung, QString::fromUtf8("Hier klicken um für Fußboden den U-Wert zu wählen..."));
    EXPECT_EQ(n.sFWert, QStringLiteral("1"));
    // The insulation thickness is divided by 100 on the way into the row, so 12 becomes 0,12. The
    // other two insulation values pass unchanged.
    EXPECT_EQ(n.sDaemmstaerke, QStringLiteral("0,12"));
    EXPECT_EQ(n.sWLZ, QStringLiteral("0,035"));
    EXPECT_EQ(n.sProzentSatzNeu, QStringLiteral("100"));

    struct Fall {
        int iNr;
        const char* sBeschreibung;
    };
    // Only the number changes from row to row; the code stays DA and the deduct flag stays 1. The
    // default description therefore follows the number: 15 is treated as a floor and 6 as a
    // ceiling although the code is that of a roof. None of these numbers gets "beheizt", which
    // surface 5 received above with the same code and flag.
    const Fall faelle[] = {
        {1, "Hier klicken um für Wand den U-Wert zu wählen..."},
        {15, "Hier klicken um für Fußboden den U-Wert zu wählen..."},
        {6, "Hier klicken um für Decke den U-Wert zu wählen..."},
        {16, "Hier klicken um für Decke den U-Wert zu wählen..."},
        {7, "Fenster: HR, U-Wert wählen und Maße eintragen..."},
        {30, "Hier klicken um für Wand den U-Wert zu wählen..."},
        {31, "Hier klicken um für Dach den U-Wert zu wählen..."},
    };
    for (const Fall& c : faelle) {
        f.iAutoKorFl = c.iNr;
        n = NeueKorFlaecheWerte(f, 1);
        EXPECT_EQ(n.sBeschreibung, QString::fromUtf8(c.sBeschreibung)) << c.iNr;
        EXPECT_EQ(n.sGrenztAn, QString::fromUtf8("bitte wählen")) << c.iNr;
    }
    // Texts the surface already has win over the defaults. The F-value follows as well: 0,8 here
    // for DN, against 1 for the DA surface above.
    f.sBeschreibung = QStringLiteral("eigene");
    f.sBauteilbezeichnung = QStringLiteral("Dach neu");
    f.sKZ = QStringLiteral("DN");
    n = NeueKorFlaecheWerte(f, 1);
    EXPECT_EQ(n.sBeschreibung, QStringLiteral("eigene"));
    EXPECT_EQ(n.sBauteilbezeichnung, QStringLiteral("Dach neu"));
    EXPECT_EQ(n.sFWert, QStringLiteral("0,8"));
    // Windows carry no insulation.
    f.sKZ = QStringLiteral("FG");
    // f still holds the thickness 12, the 0,035 and the 100 set at the start, so the empty results
    // show that they are dropped for the window code and were not merely missing.
    n = NeueKorFlaecheWerte(f, 1);
    EXPECT_TRUE(n.sDaemmstaerke.isEmpty() && n.sWLZ.isEmpty() && n.sProzentSatzNeu.isEmpty());

    // Numbers are padded to at least two digits and never cut: 105 keeps all three.
    EXPECT_EQ(LfdNr0Text(2), QStringLiteral("02"));
    EXPECT_EQ(LfdNr0Text(12), QStringLiteral("12"));
    EXPECT_EQ(LfdNr0Text(105), QStringLiteral("105"));
}

// ---- Which bodies generate ----------------------------------------------------------------------

TEST_F(Huellflaechen, BodiesThatGenerate) {
    for (const char* s : {"11", "15", "19", "20", "26", "40", "46", "50", "181", "182"})
        EXPECT_TRUE(ErzeugtHuellflaechen(QString::fromLatin1(s))) << s;
    // "040" would equal 40 if the code were read as a number, so it must be matched as text.
    // Likewise "1" must not pass as the beginning of "11".
    for (const char* s : {"1", "7", "9", "10", "27", "47", "180", "", "040", "x"})
        EXPECT_FALSE(ErzeugtHuellflaechen(QString::fromLatin1(s))) << s;

    TKoerperZeile z = Koerper("12", "N", {"2", "1", "2,5"});
    // Only the exact text "1" locks a body. Empty, unreadable and other numeric values leave it
    // generating.
    for (const char* s : {"", "2", "x", "0"}) {
        z.sReadOnly = QString::fromLatin1(s);
        EXPECT_TRUE(WirdGeneriert(z)) << s;
    }
    z.sReadOnly = QStringLiteral("1");
    EXPECT_FALSE(WirdGeneriert(z)) << "taken over in the envelope editor";
    // These bodies have usable measures, so the empty result comes from their code alone.
    EXPECT_TRUE(ErzeugeKorFlaechenKoerper(Koerper("10", "N", {"4", "5", "6"}), {}).empty());
    EXPECT_TRUE(ErzeugeKorFlaechenKoerper(Koerper("7", "N", {"4", "5", "6", "", "", "", "", "30"}), {}).empty());

    // z is still locked from the step above and body 10 has no surfaces to give, so both results
    // must come from the last row, which yields surfaces 5 and 6 in that order.
    const std::vector<TKoerperZeile> zeilen = {Koerper("10", "", {}), z, Koerper("14", "N", {"2", "1", "2,5"})};
    const std::vector<TErzeugteKorFlaeche> alle = ErzeugeKorrekturflaechen(zeilen, {});
    ASSERT_EQ(alle.size(), 2u) << "only the corner recess: the recess is locked";
    EXPECT_EQ(alle[0].iAutoKorFl, 5);
}

// ---- Projections, recesses, cellar part, winter garden, passage ---------------------------------

TEST_F(Huellflaechen, Projection) {
    const auto v = ErzeugeKorFlaechenKoerper(Koerper("11", "S", {"4", "1,5", "2,75"}), {});
    // The projection moves the front wall outwards. Surface 2, the wall that disappears, is
    // deducted, and surface 4 adds a new front of the same 4 × 2,75, so the two cancel out. What
    // remains is the gain from the side walls, 2 × 1,5 × 2,75, and from the floor and roof. The
    // side walls take their orientation from the typed side: facing S, surface 1 is W and surface
    // 3 is O.
    Vergleiche(v,
               {{1, "WA", "W", "1,5", "2,75", "1", "90", "0"},
                {2, "WA", "S", "4", "2,75", "1", "90", "1"},
                {3, "WA", "O", "1,5", "2,75", "1", "90", "0"},
                {4, "WA", "S", "4", "2,75", "1", "90", "0"},
                {5, "KE", "", "4", "1,5", "1", "0", "0"},
                {6, "DF", "", "4", "1,5", "1", "0", "0"}},
               "projection");
    EXPECT_EQ(Nr(v, 1).sBeschreibung, QString::fromUtf8("Hier klicken um für die Seitenwand (Vorsprung) den U-Wert zu wählen..."));
    EXPECT_EQ(Nr(v, 2).sBeschreibung, QString::fromUtf8("Hier klicken um für die entfallene Wand den U-Wert zu wählen..."));
    EXPECT_EQ(Nr(v, 6).sBeschreibung, QString::fromUtf8("Hier klicken um für das Dach (Vorsprung) den U-Wert zu wählen..."));
    // The count comes from the body row. With an empty context there is no default set, so the
    // U-value and component name stay empty.
    for (const TErzeugteKorFlaeche& f : v) {
        EXPECT_EQ(f.sAZ, QStringLiteral("2"));
        EXPECT_TRUE(f.sKWert2.isEmpty() && f.sBauteilbezeichnung.isEmpty());
    }
}

TEST_F(Huellflaechen, RecessFloorAndCeilingFollowTheNeighbours) {
    struct Fall {
        const char* sCode;
        const char* sBoden;
        const char* sDecke;
        const char* sKZ5;
        const char* sAbz5;
        const char* sKZ6;
        const char* sAbz6;
    };
    // A recess takes volume out of the building, so its neighbours decide whether a surface is
    // gained or lost. Heated space below ("1") adds a DF surface; otherwise the KN floor is
    // deducted. Heated space above adds KL; otherwise the DN ceiling is deducted. An empty entry
    // behaves like an unheated neighbour.
    const Fall faelle[] = {
        {"12", "1", "0", "DF", "0", "DN", "1"}, {"12", "2", "1", "KN", "1", "KL", "0"},
        {"12", "", "", "KN", "1", "DN", "1"},   {"14", "1", "1", "DF", "0", "KL", "0"},
    };
    for (const Fall& f : faelle) {
        TKoerperZeile z = Koerper(f.sCode, "N", {"2", "1", "2,5"});
        z.sBodenBeheizt = QString::fromLatin1(f.sBoden);
        z.sDeckeBeheizt = QString::fromLatin1(f.sDecke);
        const auto v = ErzeugeKorFlaechenKoerper(z, {});
        // Body 12 has the side walls 1 and 3 besides surfaces 5 and 6; body 14 consists of 5 and 6
        // alone.
        ASSERT_EQ(v.size(), QLatin1String(f.sCode) == QLatin1String("12") ? 4u : 2u) << f.sCode;
        EXPECT_EQ(Nr(v, 5).sKZ, QString::fromLatin1(f.sKZ5)) << f.sCode << f.sBoden;
        EXPECT_EQ(Nr(v, 5).sAbziehen, QString::fromLatin1(f.sAbz5)) << f.sCode << f.sBoden;
        EXPECT_EQ(Nr(v, 6).sKZ, QString::fromLatin1(f.sKZ6)) << f.sCode << f.sDecke;
        EXPECT_EQ(Nr(v, 6).sAbziehen, QString::fromLatin1(f.sAbz6)) << f.sCode << f.sDecke;
    }
    const auto v = ErzeugeKorFlaechenKoerper(Koerper("12", "N", {"2", "1", "2,5"}), {});
    EXPECT_EQ(Nr(v, 1).sHR, QStringLiteral("O"));
    EXPECT_EQ(Nr(v, 3).sHR, QStringLiteral("W"));
}

TEST_F(Huellflaechen, CellarPartAndPassageTakeTheDefaultComponentSets) {
    const TGeneratorKontext k = KontextMitSaetzen();
    const auto keller = ErzeugeKorFlaechenKoerper(Koerper("13", "N", {"4", "5", "2,5"}), k);
    // The wall codes depend on the side: the wall opposite the typed side N is WE, the other three
    // are WO. The ceiling, surface 6, is deducted.
    Vergleiche(keller,
               {{1, "WO", "O", "5", "2,5", "1", "90", "0"},
                {2, "WO", "N", "4", "2,5", "1", "90", "0"},
                {3, "WO", "W", "5", "2,5", "1", "90", "0"},
                {4, "WE", "S", "4", "2,5", "1", "90", "0"},
                {5, "KE", "", "4", "5", "1", "0", "0"},
                {6, "KN", "", "4", "5", "1", "0", "1"}},
               "cellar part");
    // The thickness here is still 12, as in the set; the division by 100 happens only when the
    // writer creates the row.
    const TErzeugteKorFlaeche& w = Nr(keller, 1);
    EXPECT_EQ(w.sBauteilbezeichnung, QStringLiteral("Satz 0"));
    EXPECT_EQ(w.sBeschreibung, QStringLiteral("Beschreibung 0"));
    EXPECT_EQ(w.sKWert2, QStringLiteral("0,25"));
    EXPECT_EQ(w.sKMittel, QStringLiteral("0,3"));
    EXPECT_EQ(w.sDaemmstaerke, QStringLiteral("12"));
    EXPECT_EQ(w.sWLZ, QStringLiteral("0,035"));
    EXPECT_EQ(w.sProzentSatzNeu, QStringLiteral("100"));
    EXPECT_EQ(w.sGWert, QString()) << "only windows carry a g-value";
    // Surface number and set index are not the same: floor 5 takes set 2 and ceiling 6 takes set
    // 4, while the walls take set 0.
    EXPECT_EQ(Nr(keller, 5).sBauteilbezeichnung, QStringLiteral("Satz 2"));
    EXPECT_EQ(Nr(keller, 6).sBauteilbezeichnung, QStringLiteral("Satz 4"));

    TKoerperZeile z = Koerper("19", "N", {"3", "8", "3"});
    auto durchfahrt = ErzeugeKorFlaechenKoerper(z, k);
    // The passage cuts through the building along b. The two openings of 3 × 3 are deducted from
    // the outer walls, and the two inner walls of 8 × 3 are added.
    Vergleiche(durchfahrt,
               {{1, "WA", "O", "8", "3", "1", "90", "0"},
                {2, "WA", "N", "3", "3", "1", "90", "1"},
                {3, "WA", "W", "8", "3", "1", "90", "0"},
                {4, "WA", "S", "3", "3", "1", "90", "1"},
                {5, "KN", "", "3", "8", "1", "0", "1"},
                {6, "DN", "", "3", "8", "1", "0", "0"}},
               "passage");
    EXPECT_EQ(Nr(durchfahrt, 5).sBauteilbezeichnung, QStringLiteral("Satz 2"));
    EXPECT_EQ(Nr(durchfahrt, 6).sBauteilbezeichnung, QStringLiteral("Satz 8"));
    // Heated neighbours change the codes, and the set follows the code: surface 6 takes set 3 as
    // KL, where it took set 8 as DN. The assignment below replaces the whole vector, so no
    // reference obtained from the old one may be kept across it.
    z.sBodenBeheizt = z.sDeckeBeheizt = QStringLiteral("1");
    durchfahrt = ErzeugeKorFlaechenKoerper(z, k);
    EXPECT_EQ(Nr(durchfahrt, 5).sKZ, QStringLiteral("KP"));
    EXPECT_EQ(Nr(durchfahrt, 6).sKZ, QStringLiteral("KL"));
    EXPECT_EQ(Nr(durchfahrt, 6).sBauteilbezeichnung, QStringLiteral("Satz 3"));
}

TEST_F(Huellflaechen, WinterGarden) {
    auto v = ErzeugeKorFlaechenKoerper(Koerper("15", "N", {"4", "3", "2,5", "", "", "", "", "10"}), {});
    // With depth 3 and a pitch of 10°, the roof rises 3 × tan 10° = 0,53, which is the height of
    // the gable triangles 11 and 13. Its sloping depth is 3 / cos 10° = 3,05. Surface 2, the house
    // wall now behind the garden, is deducted, and the glass front 4 has the same size.
    Vergleiche(v,
               {{1, "FA", "O", "3", "2,5", "1", "90", "0"},
                {11, "FA", "O", "3", "0,53", "6", "90", "0"},
                {2, "WA", "N", "4", "2,5", "1", "90", "1"},
                {3, "FA", "W", "3", "2,5", "1", "90", "0"},
                {13, "FA", "W", "3", "0,53", "6", "90", "0"},
                {4, "FA", "N", "4", "2,5", "1", "90", "0"},
                {5, "KE", "", "4", "3", "1", "0", "0"},
                {6, "FD", "N", "4", "3,05", "1", "10", "0"}},
               "winter garden");
    EXPECT_EQ(Nr(v, 6).sBeschreibung, QString::fromUtf8("Hier klicken um für das Wintergartendach den U-Wert zu wählen..."));
    // A flat glass roof: no gables, the roof as deep as the garden.
    v = ErzeugeKorFlaechenKoerper(Koerper("15", "N", {"4", "3", "2,5", "", "", "", "", "0"}), {});
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(v, 11)));
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(v, 13)));
    EXPECT_EQ(Nr(v, 6).sHoehe, QStringLiteral("3"));
    // No glass roof at 90° or more: its sizes are 0, nothing is written, never NaN.
    for (const char* sAlpha : {"90", "135", "-10"}) {
        v = ErzeugeKorFlaechenKoerper(Koerper("15", "N", {"4", "3", "2,5", "", "", "", "", sAlpha}), {});
        for (int iNr : {11, 13, 6})
            EXPECT_FALSE(KorFlaecheSchreiben(Nr(v, iNr))) << sAlpha << " surface " << iNr;
    }
}

// ---- Roof recesses, staircases, attic -----------------------------------------------------------

TEST_F(Huellflaechen, RoofRecessesAndStaircases) {
    const auto v = ErzeugeKorFlaechenKoerper(Koerper("16", "N", {"3", "2", "1", "2,4"}), {});
    // The wall height goes from the knee wall c = 1 up to d = 2,4, so the side triangles are 1,4
    // high over a depth of 2. The removed roof is their slanted side, √(2² + 1,4²) = 2,44. The
    // removed knee wall 2 and the removed roof 6 are deducted.
    Vergleiche(v,
               {{1, "WA", "O", "2", "1", "1", "90", "0"},
                {11, "WA", "O", "2", "1,4", "6", "90", "0"},
                {2, "WA", "N", "3", "1", "1", "90", "1"},
                {3, "WA", "W", "2", "1", "1", "90", "0"},
                {13, "WA", "W", "2", "1,4", "6", "90", "0"},
                {4, "WA", "N", "3", "2,4", "1", "90", "0"},
                {5, "DF", "", "3", "2", "1", "0", "0"},
                {6, "DA", "", "3", "2,44", "1", "0", "1"}},
               "roof recess");
    // Formula 6 halves the product: 2 × 1,4 / 2 = 1,4.
    EXPECT_DOUBLE_EQ(Flaeche(Nr(v, 11)), 1.4);
    EXPECT_EQ(Nr(v, 2).sBeschreibung,
              QString::fromUtf8("Hier klicken um für die Wand (entfallener Drempel) den U-Wert zu wählen..."));

    // The corner variant has the same measures but none of the side surfaces 1, 11, 3 and 13.
    Vergleiche(ErzeugeKorFlaechenKoerper(Koerper("17", "N", {"3", "2", "1", "2,4"}), {}),
               {{2, "WA", "N", "3", "1", "1", "90", "1"},
                {4, "WA", "N", "3", "2,4", "1", "90", "0"},
                {5, "DF", "", "3", "2", "1", "0", "0"},
                {6, "DA", "", "3", "2,44", "1", "0", "1"}},
               "corner roof recess");

    TGeneratorKontext k;
    // The inclination of surface 6 is taken from here and not from the measures, whose own slope
    // of 1,4 over 2 would be about 35°. With an empty context it was 0 in the cases above.
    k.dDachneigung = 42.5; // the roof pitch default reaches the removed roof
    Vergleiche(ErzeugeKorFlaechenKoerper(Koerper("26", "N", {"3", "2", "1", "2,4"}), k),
               {{1, "WD", "O", "2", "1", "1", "90", "0"},
                {11, "WD", "O", "2", "1,4", "6", "90", "0"},
                {2, "WA", "N", "3", "1", "1", "90", "0"},
                {3, "WA", "W", "2", "1", "1", "90", "0"},
                {13, "WA", "W", "2", "1,4", "6", "90", "0"},
                {4, "WD", "N", "3", "2,4", "1", "90", "0"},
                {6, "DA", "", "3", "2,44", "1", "42,5", "0"}},
               "staircase at the corner");
    // A back wall no higher than the knee wall: no triangles.
    const auto t = ErzeugeKorFlaechenKoerper(Koerper("25", "N", {"3", "2", "2,4", "1"}), {});
    EXPECT_EQ(Nr(t, 3).sKZ, QStringLiteral("WD"));
    EXPECT_EQ(Nr(t, 11).sHoehe, QStringLiteral("-1,4"));
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(t, 11)));
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(t, 13)));
    EXPECT_EQ(Nr(t, 6).sHoehe, QStringLiteral("2,44"));
}

TEST_F(Huellflaechen, PartlyHeatedAttic) {
    const auto v = ErzeugeKorFlaechenKoerper(Koerper("18", "N", {"8", "10", "2,5", "1", "1", "", "", "45"}), {});
    // The roof climbs from the side walls (d = e = 1) to the ceiling height c = 2,5. At 45° this
    // takes 1,5 of the width on each side and gives a slope of 1,5 / sin 45° = 2,12. The ceiling
    // keeps 8 - 2 × 1,5 = 5. Its width is handed over unrounded, so the expected digits depend on
    // the exact arithmetic of the generator.
    Vergleiche(v,
               {{4, "WA", "N", "", "", "1", "90", "0"},
                {7, "FA", "N", "1", "1", "1", "90", "1"},
                {3, "WA", "O", "10", "1", "1", "90", "0"},
                {33, "DA", "O", "10", "2,12", "1", "45", "0"},
                {2, "WA", "S", "", "", "1", "90", "0"},
                {1, "WA", "W", "10", "1", "1", "90", "0"},
                {31, "DA", "W", "10", "2,12", "1", "45", "0"},
                {5, "KN", "", "8", "10", "1", "0", "0"},
                {6, "DN", "", "4,99999999911531", "10", "1", "0", "0"}},
               "attic 18");
    // The gable is no plain shape, so its sizes stay empty and it carries a direct area: 8 × 2,5 =
    // 20 less two triangles of 1,5 × 1,5 / 2 = 1,125 each, which makes 17,75.
    EXPECT_EQ(Nr(v, 4).sFlaeche, QStringLiteral("17,75"));
    EXPECT_EQ(Nr(v, 2).sFlaeche, QStringLiteral("17,75"));
    EXPECT_DOUBLE_EQ(Flaeche(Nr(v, 4)), 17.75);
    // The writer's rounding turns 4,99999999911531 into 5.
    EXPECT_EQ(BerechneKorFlaechenGeometrie(Nr(v, 6), 1.25, false).sBreite, QStringLiteral("5"));
    EXPECT_EQ(Nr(v, 7).sAZ, QStringLiteral("1")) << "one window placeholder whatever the count";
    EXPECT_EQ(Nr(v, 3).sAZ, QStringLiteral("2"));
    for (const TErzeugteKorFlaeche& f : v)
        EXPECT_TRUE(f.sBeschreibung.isEmpty()) << f.iAutoKorFl << ": the writer's default";

    // 181: the side e rises to c.
    const auto l = ErzeugeKorFlaechenKoerper(Koerper("181", "N", {"8", "10", "2,5", "1", "", "", "", "45"}), {});
    EXPECT_EQ(Nr(l, 1).sHoehe, QStringLiteral("2,5"));
    EXPECT_EQ(Nr(l, 31).sHoehe, QStringLiteral("0"));
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(l, 31)));
    EXPECT_EQ(Nr(l, 4).sFlaeche, QStringLiteral("18,87"));
    EXPECT_EQ(BerechneKorFlaechenGeometrie(Nr(l, 6), 1.25, false).sBreite, QStringLiteral("6,5"));
    EXPECT_TRUE(KorFlaecheSchreiben(Nr(l, 33)));
    // 182: the mirror case.
    const auto r = ErzeugeKorFlaechenKoerper(Koerper("182", "N", {"8", "10", "2,5", "", "1", "", "", "45"}), {});
    EXPECT_EQ(Nr(r, 3).sHoehe, QStringLiteral("2,5"));
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(r, 33)));
    EXPECT_TRUE(KorFlaecheSchreiben(Nr(r, 31)));
    EXPECT_EQ(Nr(r, 2).sFlaeche, QStringLiteral("18,87"));

    // Roof pitches outside (0°, 90°): gables, roofs and ceiling are not written, the walls, floor
    // and window are.
    for (const char* sAlpha : {"0", "90", "-30", "120", "abc"}) {
        const auto w = ErzeugeKorFlaechenKoerper(Koerper("18", "N", {"8", "10", "2,5", "1", "1", "", "", sAlpha}), {});
        // These five sizes depend on the pitch; the four surfaces below do not and must survive an
        // unusable angle.
        for (int iNr : {4, 2, 33, 31, 6})
            EXPECT_FALSE(KorFlaecheSchreiben(Nr(w, iNr))) << sAlpha << " surface " << iNr;
        for (int iNr : {7, 3, 1, 5})
            EXPECT_TRUE(KorFlaecheSchreiben(Nr(w, iNr))) << sAlpha << " surface " << iNr;
    }
    // Roof triangles larger than the gable leave no gable wall rather than a negative area.
    const auto s = ErzeugeKorFlaechenKoerper(Koerper("18", "N", {"4", "10", "3", "0,1", "0,1", "", "", "30"}), {});
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(s, 4)));
    EXPECT_FALSE(KorFlaecheSchreiben(Nr(s, 2)));
}

// ---- Dormers ------------------------------------------------------------------------------------

TEST_F(Huellflaechen, TriangularDormer) {
    const TGeneratorKontext k = KontextMitSaetzen();
    const auto v = ErzeugeKorFlaechenKoerper(Koerper("20", "S", {"2", "1,5", "0,8", "1", "", "", "", "45", "30"}), k);
    // The dormer roof at 30° meets the main roof at 45° after 1,5 / (tan 45° - tan 30°) = 3,55
    // measured horizontally. Along the ridge this is 3,55 / cos 30° = 4,10, and along the main
    // roof 3,55 / cos 45° = 5,02. Each side surface is √(1² + 1,5²) = 1,80 high and inclined by
    // atan(1,5 / 1) = 56,31°. Surface 5 is the covered part of the main roof and is deducted.
    Vergleiche(v,
               {{1, "DA", "W", "4,10", "1,80", "6", "56,31", "0"},
                {2, "DA", "S", "2", "1,5", "6", "90", "0"},
                {12, "FG", "S", "0,8", "1", "6", "90", "1"},
                {3, "DA", "O", "4,10", "1,80", "6", "56,31", "0"},
                {5, "DA", "S", "2", "5,02", "6", "0", "1"}},
               "triangular dormer");
    EXPECT_EQ(Nr(v, 12).sBauteilbezeichnung, QStringLiteral("Satz 5"));
    EXPECT_EQ(Nr(v, 12).sGWert, QStringLiteral("0,6"));
    EXPECT_EQ(Nr(v, 12).sKWert2, QStringLiteral("5,25"));
    // Set 5 does contain a thickness of 12, so the value is left out because of the window code.
    EXPECT_TRUE(Nr(v, 12).sDaemmstaerke.isEmpty()) << "the window set carries no insulation";
    EXPECT_EQ(Nr(v, 5).sBauteilbezeichnung, QStringLiteral("Satz 6"));
    EXPECT_EQ(Nr(v, 5).sDaemmstaerke, QStringLiteral("12"));
    EXPECT_EQ(NeueKorFlaecheWerte(Nr(v, 5), 1).sGrenztAn, QStringLiteral("beheizt"));
    EXPECT_DOUBLE_EQ(Flaeche(Nr(v, 5)), 5.02);
}

TEST_F(Huellflaechen, TrapezoidGableBarrelAndShedDormers) {
    const auto trapez =
        ErzeugeKorFlaechenKoerper(Koerper("21", "N", {"2", "1,5", "0,8", "1", "1,2", "", "", "45", "30"}), {});
    // The horizontal length is again 3,55. Each sloping side closes half the difference of the
    // widths, (2 - 1,2) / 2 = 0,4, so its height is √(1,5² + 0,4²) = 1,55. A trapezoid needs a
    // third measure, which is passed in sC and checked separately below because Vergleiche does
    // not look at it.
    Vergleiche(trapez,
               {{1, "DA", "O", "3,55", "1,55", "6", "30", "0"},
                {2, "DA", "N", "2", "1,2", "4", "90", "0"},
                {12, "FG", "N", "0,8", "1", "1", "90", "1"},
                {3, "DA", "W", "3,55", "1,55", "6", "30", "0"},
                {5, "DA", "N", "2", "1,2", "4", "0", "1"},
                {15, "DA", "N", "1,2", "5,01942144392722", "1", "30", "0"}},
               "trapezoid dormer");
    EXPECT_EQ(Nr(trapez, 5).sC, Nr(trapez, 15).sHoehe) << "R, the covered length of the main roof";
    EXPECT_EQ(Nr(trapez, 2).sC, QStringLiteral("1,5"));
    // (2 + 1,2) / 2 × 1,5 = 2,4.
    EXPECT_DOUBLE_EQ(Flaeche(Nr(trapez, 2)), 2.4);
    EXPECT_DOUBLE_EQ(Flaeche(Nr(trapez, 5)), 8.03) << "(2 + 1,2) / 2 × R 5,0194";
    EXPECT_EQ(Nr(trapez, 3).sBeschreibung, QString::fromUtf8("Hier klicken um für Dach (Gaubenwände) den U-Wert zu wählen..."));

    const auto sattel =
        ErzeugeKorFlaechenKoerper(Koerper("23", "N", {"2", "1,5", "0,8", "1", "", "", "", "45", "30"}), {});
    ASSERT_EQ(sattel.size(), 11u);
    // Picks five of the eleven surfaces in a fixed order, so the position check applies to this
    // selection and not to the generator's own order. Half the width is 1, which gives a roof
    // slope of 1 / cos 30° = 1,15 and a gable height of tan 30° = 0,58. The cheeks, surface 21,
    // are triangles of height 1,5 and depth 1,5 / tan 45° = 1,5.
    Vergleiche({Nr(sattel, 1), Nr(sattel, 11), Nr(sattel, 21), Nr(sattel, 12), Nr(sattel, 13)},
               {{1, "DA", "O", "1,15", "1,50", "1", "30", "0"},
                {11, "DA", "O", "1,15", "0,58", "6", "30", "0"},
                {21, "DA", "O", "1,50", "1,50", "6", "90", "0"},
                {12, "DA", "N", "2", "0,58", "6", "90", "0"},
                {13, "DA", "W", "1,15", "0,58", "6", "30", "0"}},
               "gable dormer");
    // The covered main roof behind the dormer's upright front is 1,5 / sin 45° = 2,12 long. The
    // gable above adds 0,58 / sin 45° = 0,82, which is surface 15.
    EXPECT_DOUBLE_EQ(BerechneKorFlaechenGeometrie(Nr(sattel, 5), 1.25, false).dFlaeche, TBib::Runde2(2 * 2.12));
    EXPECT_EQ(BerechneKorFlaechenGeometrie(Nr(sattel, 15), 1.25, false).sHoehe, QStringLiteral("0,82"));
    EXPECT_EQ(Nr(sattel, 15).sAbziehen, QStringLiteral("1"));

    const auto tonne = ErzeugeKorFlaechenKoerper(Koerper("22", "N", {"2", "1,5", "0,8", "1", "", "", "", "45"}), {});
    ASSERT_EQ(tonne.size(), 9u);
    const TErzeugteKorFlaeche& bogen = Nr(tonne, 12);
    EXPECT_EQ(bogen.sBreite, QStringLiteral("2"));
    EXPECT_EQ(bogen.sHoehe, QString());
    EXPECT_EQ(bogen.sFormel, QStringLiteral("3"));
    EXPECT_TRUE(KorFlaecheSchreiben(bogen)) << "the arch needs no height";
    // Half a circle of diameter 2: π / 2 = 1,57.
    EXPECT_DOUBLE_EQ(Flaeche(bogen), 1.57);
    struct Mass {
        int iNr;
        const char* sBreite;
        const char* sHoehe;
    };
    // The sizes are compared after the writer's rounding. Surface 35 is the curved roof, with the
    // half circumference π × 1 = 3,14 as width and 1,5 as depth. Surface 5 carries its area as 1 ×
    // 2,22, which matches a half ellipse with semi-axes 1 and 1 / sin 45°.
    for (const Mass& m : {Mass{5, "1", "2,22"}, Mass{15, "2", "2,12"}, Mass{25, "2", "1"}, Mass{35, "3,14", "1,5"},
                          Mass{1, "1,5", "1,5"}}) {
        const TKorFlaechenGeometrie g = BerechneKorFlaechenGeometrie(Nr(tonne, m.iNr), 1.25, false);
        EXPECT_EQ(g.sBreite, QString::fromLatin1(m.sBreite)) << m.iNr;
        EXPECT_EQ(g.sHoehe, QString::fromLatin1(m.sHoehe)) << m.iNr;
    }
    EXPECT_EQ(Nr(tonne, 25).sNeigung, QStringLiteral("0"));
    EXPECT_EQ(Nr(tonne, 22).sKZ, QStringLiteral("FG"));

    const auto schlepp =
        ErzeugeKorFlaechenKoerper(Koerper("24", "N", {"2", "1,5", "0,8", "1", "", "", "", "45", "30"}), {});
    ASSERT_EQ(schlepp.size(), 6u);
    // The cheek is a triangle with height 1,5 and the horizontal length 3,55. The same length
    // gives 3,55 / cos 30° = 4,10 for the dormer roof 15 and 3,55 / cos 45° = 5,02 for the covered
    // roof 5. The writer's text is "4,1" because it does not keep trailing zeros.
    EXPECT_EQ(Nr(schlepp, 1).sBreite, QStringLiteral("1,50"));
    EXPECT_EQ(Nr(schlepp, 1).sHoehe, QStringLiteral("3,55"));
    EXPECT_EQ(Nr(schlepp, 1).sFormel, QStringLiteral("6"));
    EXPECT_EQ(BerechneKorFlaechenGeometrie(Nr(schlepp, 15), 1.25, false).sHoehe, QStringLiteral("4,1"));
    EXPECT_EQ(Nr(schlepp, 15).sNeigung, QStringLiteral("30"));
    EXPECT_EQ(BerechneKorFlaechenGeometrie(Nr(schlepp, 5), 1.25, false).sHoehe, QStringLiteral("5,02"));
    EXPECT_EQ(Nr(schlepp, 5).sAbziehen, QStringLiteral("1"));
}

// ---- Rooms --------------------------------------------------------------------------------------

TEST_F(Huellflaechen, Rooms) {
    // Rooms take their height from H, the seventh measure, so c to f have to be passed as empty
    // texts.
    const auto raum = ErzeugeKorFlaechenKoerper(Koerper("40", "N", {"4", "5", "", "", "", "", "2,5"}), {});
    Vergleiche(raum,
               {{4, "WA", "N", "4", "2,5", "1", "90", "0"},
                {7, "FA", "N", "1", "1", "1", "90", "1"},
                {3, "WA", "W", "5", "2,5", "1", "90", "0"},
                {2, "WA", "S", "4", "2,5", "1", "90", "0"},
                {1, "WA", "O", "5", "2,5", "1", "90", "0"},
                {5, "KN", "", "4", "5", "1", "90", "0"},
                {6, "DN", "", "4", "5", "1", "90", "0"}},
               "room 40");
    EXPECT_EQ(Nr(raum, 7).sAZ, QStringLiteral("1"));

    const auto l = ErzeugeKorFlaechenKoerper(Koerper("41", "N", {"4", "5", "6", "2", "", "", "2,5"}), {});
    // An L-shaped plan: the second rectangle is (c - a) × d = 2 × 2. Wall 14 is c - a = 2 wide and
    // wall 11 is b - d = 3 wide. As a cross-check, the wall widths 4 + 2 + 5 + 6 + 2 + 3 add up to
    // 22, the perimeter of the enclosing 6 × 5 rectangle.
    Vergleiche(l,
               {{4, "WA", "N", "4", "2,5", "1", "90", "0"},
                {14, "WA", "N", "2", "2,5", "1", "90", "0"},
                {7, "FA", "N", "1", "1", "1", "90", "1"},
                {3, "WA", "W", "5", "2,5", "1", "90", "0"},
                {2, "WA", "S", "6", "2,5", "1", "90", "0"},
                {1, "WA", "O", "2", "2,5", "1", "90", "0"},
                {11, "WA", "O", "3", "2,5", "1", "90", "0"},
                {5, "KN", "", "4", "5", "1", "0", "0"},
                {15, "KN", "", "2", "2", "1", "0", "0"},
                {6, "DN", "", "4", "5", "1", "0", "0"},
                {16, "DN", "", "2", "2", "1", "0", "0"}},
               "room 41");
    // c ≤ a: the second rectangle has no width.
    const auto schmal = ErzeugeKorFlaechenKoerper(Koerper("42", "N", {"4", "5", "4", "2", "", "", "2,5"}), {});
    for (int iNr : {14, 15, 16})
        EXPECT_FALSE(KorFlaecheSchreiben(Nr(schmal, iNr))) << iNr;

    // Room 44 mirrors room 41: the walls facing O and W change places, while surface 2 still faces
    // S.
    const auto spiegel = ErzeugeKorFlaechenKoerper(Koerper("44", "N", {"4", "5", "6", "2", "", "", "2,5"}), {});
    EXPECT_EQ(Nr(spiegel, 3).sHR, QStringLiteral("O"));
    EXPECT_EQ(Nr(spiegel, 1).sHR, QStringLiteral("W"));
    EXPECT_EQ(Nr(spiegel, 11).sHR, QStringLiteral("W"));
    EXPECT_EQ(Nr(spiegel, 2).sHR, QStringLiteral("S"));

    TKoerperZeile u = Koerper("50", "N", {"4", "5", "6", "2", "1", "3", "2,5"});
    // Different entries below and above, so that floors and ceilings can be told apart by their
    // results.
    u.sBodenBeheizt = QStringLiteral("1");
    u.sDeckeBeheizt = QStringLiteral("0");
    const TGeneratorKontext k = KontextMitSaetzen();
    const auto v = ErzeugeKorFlaechenKoerper(u, k);
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(Nr(v, 1).sHR, QStringLiteral("W"));
    EXPECT_EQ(Nr(v, 2).sBreite, QStringLiteral("7"));
    EXPECT_EQ(Nr(v, 12).sBreite, QStringLiteral("2"));
    EXPECT_EQ(Nr(v, 14).sHR, QStringLiteral("S"));
    EXPECT_EQ(Nr(v, 1).sBauteilbezeichnung, QStringLiteral("Satz 0"));
    // The generator still returns these floors and marks them by an empty code; it is the writer's
    // check that removes them.
    for (int iNr : {5, 15, 25}) {
        EXPECT_TRUE(Nr(v, iNr).sKZ.isEmpty()) << iNr;
        EXPECT_FALSE(KorFlaecheSchreiben(Nr(v, iNr))) << iNr << ": floors over heated space go";
    }
    for (int iNr : {6, 16, 26}) {
        EXPECT_EQ(Nr(v, iNr).sKZ, QStringLiteral("DF")) << iNr;
        EXPECT_EQ(Nr(v, iNr).sAbziehen, QStringLiteral("1")) << iNr;
        EXPECT_EQ(Nr(v, iNr).sBauteilbezeichnung, QStringLiteral("Satz 3")) << iNr;
        EXPECT_TRUE(KorFlaecheSchreiben(Nr(v, iNr))) << iNr;
    }
    EXPECT_EQ(Nr(v, 26).sBreite, QStringLiteral("3"));
    EXPECT_EQ(Nr(v, 26).sHoehe, QStringLiteral("1"));
}

// ---- Bad measures -------------------------------------------------------------------------------

TEST_F(Huellflaechen, BadMeasuresWriteNoSurfaceAndNoNaN) {
    const TGeneratorKontext k = KontextMitSaetzen();
    // The first two rows spoil the lengths; the second has usable angles, so only its unreadable
    // lengths can be at fault. The others have good lengths but angles at or beyond the limits,
    // where tangent and cosine become 0, negative or extremely large.
    const std::vector<std::vector<const char*>> aSchlecht = {
        {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"abc", "x", "1a", "", "-", "?", "zwei", "45", "30"},
        {"2", "1,5", "0,8", "1", "1,2", "1", "2,5", "0", "0"},
        {"2", "1,5", "0,8", "1", "1,2", "1", "2,5", "90", "90"},
        {"2", "1,5", "0,8", "1", "1,2", "1", "2,5", "-45", "-30"},
        {"2", "1,5", "0,8", "1", "1,2", "1", "2,5", "100", "90,003"},
        {"2", "1,5", "0,8", "1", "1,2", "1", "2,5", "270", "180"},
    };
    for (const auto& masse : aSchlecht) {
        // The leading "2" marks the rows with good lengths. A new row with bad lengths must
        // therefore start with something else, or the strict check at the end is skipped for it.
        const bool bNurWinkel = QLatin1String(masse.front()) == QLatin1String("2");
        for (const QString& sCode :
             {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
              QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"),
              QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("25"),
              QStringLiteral("26"), QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("44"), QStringLiteral("50"),
              QStringLiteral("181"), QStringLiteral("182")}) {
            // The temporary byte array lives until the end of this statement, and Koerper converts
            // the text into a QString before that.
            const auto v = ErzeugeKorFlaechenKoerper(Koerper(sCode.toLatin1().constData(), "N", masse), k);
            for (const TErzeugteKorFlaeche& f : v) {
                // The sizes are handed on as text, so a failed calculation would appear as letters
                // in the string.
                for (const QString& s : {f.sBreite, f.sHoehe, f.sC, f.sFlaeche, f.sNeigung}) {
                    EXPECT_FALSE(s.contains(QStringLiteral("NAN"), Qt::CaseInsensitive) ||
                                 s.contains(QStringLiteral("INF"), Qt::CaseInsensitive))
                        << sCode.toStdString() << " surface " << f.iAutoKorFl << ": " << s.toStdString();
                }
                const TKorFlaechenGeometrie g = BerechneKorFlaechenGeometrie(f, 1.25, false);
                // A NaN would already fail the comparison with 0, but positive infinity would pass
                // it, hence the separate check.
                EXPECT_TRUE(std::isfinite(g.dFlaeche) && g.dFlaeche >= 0) << sCode.toStdString() << " " << f.iAutoKorFl;
                // Without any measure only the window placeholder (a fixed 1 × 1) remains.
                if (!bNurWinkel && KorFlaecheSchreiben(f)) {
                    // Surface 7 does not take its 1 × 1 from the measures, so bad input cannot
                    // remove it.
                    EXPECT_TRUE(f.iAutoKorFl == 7 && f.sKZ == QLatin1String("FA"))
                        << sCode.toStdString() << " surface " << f.iAutoKorFl;
                }
            }
        }
    }
}
