/*
 * Holds the table of body codes, built once on first use, and answers every question about a code
 * by searching it. BaueKatalog fills the table through two helpers, one for volume corrections and
 * one for all other bodies. Choosing a code runs SetzeKoerperVorgaben, which copies the entry's
 * presets into the row. For display, BerechneZellenStatus works out from the rows which cells are
 * in use, locked or to be emptied, without changing a row; LeereZellen then carries out the
 * emptying. The order of entries matters, because KoerperAufSeite hands it on to the picker.
 */
#include "editor/volume/Koerperkatalog.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

namespace {

using S = TKoerperSeite;
using W = TWinkelVorgabe;
using N = TNachbarPanel;

// Decodes the German texts, whose umlauts and ß take several bytes in UTF-8; QLatin1String would
// turn each of those bytes into a character of its own.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

const QString sKorrektur = QStringLiteral("Volumenkorrektur");
// These shared texts are set during static initialisation, so Koerperkatalog() must not be called
// from the static initialisation of another source file: the catalogue could copy them before they
// are set.
const QString sLForm = U("Raum L-Form\na=Breite\nb=Tiefe\nH=Höhe\nc=Breite\nd=Tiefe");
// Ends with a line break because the codes 18, 181 and 182 each append their own lines for d, e
// and alpha.
const QString sDach = U("teilbeh. Dachgeschoß\na=Breite Giebelseite\nb=Tiefe Traufseite\nc=Höhe bis Oberk. "
                        "Dämmung KB-Decke\n");

// A volume correction of the page "nur Volumenerfassung oder Korrektur".
TKoerperArt Korrektur(int iCode, int iMasse, bool bAlpha, int iBreite = 105, int iHoehe = 71,
                      bool bAngeboten = true) {
    // The values are matched to the fields of TKoerperArt by position alone. A field added or
    // moved there has to be followed here and in Koerper(), or neighbouring values of the same
    // type change places unnoticed.
    return {iCode, S::Volumen, QString(), bAngeboten, sKorrektur, true, false, W::Keine, iMasse, false,
            bAlpha, false, QStringLiteral("ImageH"), N::Keines, iBreite, iHoehe};
}

// bTextSetzen is fixed to true and the sketch to 130 × 130 pixels; an entry that differs has to be
// changed after the call, as code 50 is.
TKoerperArt Koerper(int iCode, S seite, const char* sTitel, bool bAngeboten, const QString& sText, bool bHaken,
                    W alpha, int iMasse, bool bH, bool bAlpha, bool bBeta, const char* sDetail, N nachbarn) {
    return {iCode, seite, U(sTitel), bAngeboten, sText, true, bHaken, alpha, iMasse, bH, bAlpha, bBeta,
            QLatin1String(sDetail), nachbarn, 130, 130};
}

// Entries of one page must be pushed in the order the picker shows them. The lookups return the
// first match, so a code may appear only once.
std::vector<TKoerperArt> BaueKatalog() {
    std::vector<TKoerperArt> k;
    // Rooms.
    k.push_back(Koerper(40, S::Raeume, "rechteckig / quadratisch", true, U("Raum rechtwinklig\na=Breite\nb=Tiefe\nH=Höhe"),
                        false, W::Keine, 2, true, false, false, "ImageR18", N::DeckeBoden));
    const std::pair<int, const char*> aRaeume[] = {{41, "L-förmig"}, {42, "T-förmig"}, {43, "L-förmig"},
                                                   {44, "L-förmig"}, {45, "T-förmig"}, {46, "L-förmig"}};
    // The six composed rooms differ in code and caption only: they share the text and the four
    // measures a to d besides H.
    for (const auto& [iCode, sTitel] : aRaeume)
        k.push_back(Koerper(iCode, S::Raeume, sTitel, true, sLForm, false, W::Keine, 4, true, false, false,
                            "ImageR18", N::DeckeBoden));
    TKoerperArt u = Koerper(50, S::Raeume, "U-förmig", false, QString(), false, W::Keine, 6, true, false, false,
                            "ImageR18", N::DeckeBoden);
    // The entry's text is empty, so with the flag left at true choosing code 50 would wipe the
    // row's description.
    u.bTextSetzen = false;
    k.push_back(u);
    // Attic rooms.
    k.push_back(Koerper(18, S::Dachraeume, "beheizter Raum im DG", true, sDach + U("d/e=Drempelhöhe\nalpha=Dachneig."),
                        false, W::DachneigungWennLeer, 5, false, true, false, "ImageR18", N::Giebel));
    k.push_back(Koerper(181, S::Dachraeume, "beheizter Raum im DG links", true,
                        sDach + U("d=Drempelhöhe\nalpha=Dachneig."), false, W::DachneigungWennLeer, 4, false, true,
                        false, "ImageR18", N::Giebel));
    // Five measures although d is not entered: iMasse counts from a without gaps, so e is reached
    // only by including d. BerechneZellenStatus locks d for this code separately.
    k.push_back(Koerper(182, S::Dachraeume, "beheizter Raum im DG rechts", true,
                        sDach + U("e=Drempelhöhe\nalpha=Dachneig."), false, W::DachneigungWennLeer, 5, false, true,
                        false, "ImageR18", N::Giebel));
    // Dormers.
    k.push_back(Koerper(24, S::Gauben, "Schleppgaube", true,
                        U("Schleppgaube\na=Außenbreite\nb=Gaubenhöhe\nc=Fensterbreite\nd=Fensterhöhe\nalpha=Dachneigung\n"
                          "beta=Gaubendachneigung\n"),
                        false, W::Dachneigung, 4, false, true, true, "ImageR20", N::Keines));
    k.push_back(Koerper(23, S::Gauben, "Sattelgaube", true,
                        U("Sattelgaube\na=Außenbreite\nb=Höhe\nc=Fensterbreite\nd=Fensterhöhe\nalpha=Dachneigung\n"
                          "beta=Gaubendachneigung"),
                        false, W::Dachneigung, 4, false, true, true, "ImageR20", N::Keines));
    k.push_back(Koerper(21, S::Gauben, "Trapezgaube", true,
                        U("Trapezgaube\na=Außenbreite unten\nb=Höhe\nc=Fensterbreite\nd=Fensterhöhe\ne=Gaubenbreite "
                          "oben\nalpha=Dachneig.\nbeta=Gaubendachneig."),
                        false, W::Dachneigung, 5, false, true, true, "ImageR20", N::Keines));
    k.push_back(Koerper(20, S::Gauben, "Dreiecksgaube", false,
                        U("Dreiecksgaube\na=Außenbreite\nb=Höhe bis Oberkante Dämmung\nc=Fensterbreite\nd=Fensterhöhe\n"
                          "alpha=Dachneigung\nbeta=Gaubendachneig."),
                        false, W::Dachneigung, 4, false, true, true, "ImageR20", N::Keines));
    k.push_back(Koerper(22, S::Gauben, "Tonnengaube", false,
                        U("Tonnengaube\na=Außenbreite\nb=Höhe bis Oberkante Dämmung\nc=Fensterbreite\nd=Fensterhöhe\n"
                          "alpha=Dachneigung"),
                        false, W::Dachneigung, 4, false, true, false, "ImageR20", N::Keines));
    // Projections and recesses.
    k.push_back(Koerper(15, S::VorRueck, "Wintergarten", true,
                        U("beh. Wintergarten\na=Außenbreite \nb=Tiefe\nc=Höhe\nalpha=Neigung  Wintergartendach"), false,
                        W::Zehn, 3, false, true, false, "ImageR2", N::Keines));
    // The true after the text is the subtract preset: choosing a recess ticks the box, so that its
    // volume is taken off the room's total.
    k.push_back(Koerper(12, S::VorRueck, "Rücksprung", true, U("Rücksprung"), true, W::Keine, 3, false, false, false,
                        "ImageR12", N::DeckeBoden));
    k.push_back(Koerper(14, S::VorRueck, "Eck-Rücksprung", true,
                        U("Rücksprung an Hausecke\na=Außenbreite\nb=Tiefe\nc=Höhe (Oberkante Decke bis Oberkante Decke)"),
                        true, W::Keine, 3, false, false, false, "ImageR14", N::DeckeBoden));
    k.push_back(Koerper(16, S::VorRueck, "Dachlogia-Rücksprung", true,
                        U("Rücksprung im Dach\na=Außenbreite\nb=Tiefe\nc=Drempelhöhe\nd=Höhe Rückwand bis Oberkante "
                          "Dämmung"),
                        true, W::Keine, 4, false, false, false, "ImageR16", N::Keines));
    k.push_back(Koerper(17, S::VorRueck, "Dachlogia-Eck-Rücksprung", true,
                        U("Rücksprung im Dach an Hausecke\na = Außenbreite\nb=Tiefe\nc=Höhe an Traufseite\nd=Höhe "
                          "Rückwand bis Oberkante Dämmung"),
                        true, W::Keine, 4, false, false, false, "ImageR17", N::Keines));
    k.push_back(Koerper(11, S::VorRueck, "Vorsprung", true, QStringLiteral("Vorsprung"), false, W::Keine, 3, false,
                        false, false, "ImageR2", N::Keines));
    k.push_back(Koerper(13, S::VorRueck, "beheizbare Kellerräume", false,
                        U("beh. Kellerräume/Flure/Treppenabgang (wenn offener Luftverbund zu beh. Raum besteht)\n"
                          "a=Außenbreite\nb=Tiefe\nc=Höhe"),
                        false, W::Keine, 3, false, false, false, "ImageT2", N::Keines));
    k.push_back(Koerper(19, S::VorRueck, "Hofdurchfahrt-Rücksprung", false, QStringLiteral("Hofdurchfahrt"), true,
                        W::Keine, 3, false, false, false, "ImageR19", N::DeckeBoden));
    k.push_back(Koerper(25, S::VorRueck, "Treppenaufgang mittig", false,
                        U("Treppenaufgang mittig\na=Breite\nb=Tiefe\nc=Drempelhöhe\nd=Höhe Rückwand bis Oberkante "
                          "Dämmung"),
                        false, W::Keine, 4, false, false, false, "ImageT2", N::Keines));
    k.push_back(Koerper(26, S::VorRueck, "Treppenaufgang an der Ecke", false,
                        U("Treppenaufgang an der Hausecke\na=Breite\nb=Tiefe\nc=Drempelhöhe\nd=Höhe Rückwand bis "
                          "Oberkante Dämmung"),
                        false, W::Keine, 4, false, false, false, "ImageT2", N::Keines));
    // Volume corrections; 10 is the row of the building volume and uses no measure.
    const int aMasse[] = {3, 3, 4, 4, 3, 3, 3, 4, 2};
    for (int i = 1; i <= 9; ++i) {
        // Only the corrections 7, 8 and 9 have formulas that use the roof angle, so only they get
        // an alpha cell in use.
        const bool bAlpha = i >= 7;
        // The sketches of 8 and 9 have sizes of their own; the other corrections of this loop take
        // the default 105 × 71.
        if (i == 8)
            k.push_back(Korrektur(i, aMasse[i - 1], bAlpha, 114, 83));
        else if (i == 9)
            k.push_back(Korrektur(i, aMasse[i - 1], bAlpha, 82, 71));
        else
            k.push_back(Korrektur(i, aMasse[i - 1], bAlpha));
    }
    k.push_back(Korrektur(10, 0, false, 105, 27, false));
    return k;
}

} // namespace

// The table is never changed after it is built, so references and the pointers returned by
// KoerperArt stay valid until the program ends. Initialisation of the local static runs once, even
// with several threads calling.
const std::vector<TKoerperArt>& Koerperkatalog() {
    static const std::vector<TKoerperArt> katalog = BaueKatalog();
    return katalog;
}

const TKoerperArt* KoerperArt(int iCode) {
    for (const TKoerperArt& k : Koerperkatalog())
        if (k.iCode == iCode)
            return &k;
    return nullptr;
}

// Writes each catalogue code as text and compares that, instead of parsing the argument, so a
// different spelling of the same number is not accepted.
const TKoerperArt* KoerperArt(const QString& sKoerper) {
    for (const TKoerperArt& k : Koerperkatalog())
        if (sKoerper == QString::number(k.iCode))
            return &k;
    return nullptr;
}

// Filters the table without sorting, which keeps the picker order of BaueKatalog; hidden entries
// are included, so the caller has to look at bAngeboten.
QList<int> KoerperAufSeite(TKoerperSeite seite) {
    QList<int> l;
    for (const TKoerperArt& k : Koerperkatalog())
        if (k.eSeite == seite)
            l << k.iCode;
    return l;
}

// A code outside the catalogue only takes the tick away; description and angles stay as they were.
// With TWinkelVorgabe::Keine the row keeps whatever alpha it had before.
void SetzeKoerperVorgaben(int iCode, TKoerperZeile& zeile, double dDachneigung) {
    zeile.bAbziehen = false;
    const TKoerperArt* k = KoerperArt(iCode);
    if (!k)
        return;
    if (k->eAlpha == TWinkelVorgabe::Dachneigung)
        zeile.sAlpha = TBib::FloatToStr(dDachneigung);
    if (k->bTextSetzen)
        zeile.sBeschreibung = k->sText;
    zeile.bAbziehen = k->bHaken;
    if (k->eAlpha == TWinkelVorgabe::Zehn)
        zeile.sAlpha = QStringLiteral("10");
    // An angle already entered survives a change between attic codes. With a pitch of 35.126 and
    // an empty cell, 35.13 is written.
    if (k->eAlpha == TWinkelVorgabe::DachneigungWennLeer && zeile.sAlpha.isEmpty())
        zeile.sAlpha = TBib::FloatToStr(TBib::Runde2(dDachneigung));
    // The side without a knee wall loses any height left from an earlier code. For 182 this is the
    // one place that empties d, since the cell states only lock it.
    if (iCode == 181)
        zeile.sE.clear();
    if (iCode == 182)
        zeile.sD.clear();
}

// Needs a catalogue entry as well as a number above 10, so text such as "30" gives false.
bool ErzeugtHuellflaechen(const QString& sKoerper) {
    const TKoerperArt* k = KoerperArt(sKoerper);
    return k && k->iCode > 10;
}

// Corrections are accepted by numeric value, the recesses only by exact text; the catalogue and
// its tick presets are not consulted.
bool HakenZulaessig(const QString& sKoerper) {
    if (sKoerper.isEmpty())
        return false;
    const int iCode = TQorEinstellungen::GanzeZahl(sKoerper, 0);
    return iCode <= 10 || sKoerper == QLatin1String("12") || sKoerper == QLatin1String("14") ||
           sKoerper == QLatin1String("16") || sKoerper == QLatin1String("17");
}

QString Detailbild(const QString& sKoerper) {
    const TKoerperArt* k = KoerperArt(sKoerper);
    return k ? k->sDetailbild : QStringLiteral("ImageH");
}

TNachbarPanel NachbarPanel(const QString& sKoerper) {
    const TKoerperArt* k = KoerperArt(sKoerper);
    return k ? k->eNachbarn : TNachbarPanel::Keines;
}

// Each open row starts with the columns 1 to Volumen white, and whatever its code does not use is
// then taken away. The count of measures carries over from row to row, so the rows must be passed
// in table order.
std::vector<TZellenStatus> BerechneZellenStatus(const std::vector<TKoerperZeile>& zeilen) {
    namespace Sp = KoerperSpalte;
    std::vector<TZellenStatus> status;
    status.reserve(zeilen.size());
    int iMasse = 0; // measures a … f of the last open row with a known code
    for (const TKoerperZeile& z : zeilen) {
        TZellenStatus st;
        // A locked row leaves before iMasse is touched, so it does not influence the rows below.
        // Nothing in it is marked for emptying, which keeps its stored values.
        if (z.Gesperrt()) {
            st.bGesperrt = true;
            for (int s = 1; s <= Sp::Volumen; ++s)
                st.bNurLesen[s] = true;
            status.push_back(st);
            continue;
        }
        for (int s = 1; s <= Sp::Volumen; ++s)
            st.bWeiss[s] = true;
        const int iCode = z.Code();
        const TKoerperArt* k = KoerperArt(iCode);
        // Without an entry the earlier count stays: after a row with code 40 (two measures), a row
        // with an empty code still has a and b white, while c to f are emptied.
        if (k)
            iMasse = k->iMasse;
        // A plus iMasse is the first unused column: 2 measures empty c to f, 0 empty all six, 6
        // none. This relies on the columns A to F being consecutive.
        for (int s = Sp::A + iMasse; s <= Sp::F; ++s) {
            st.bWeiss[s] = false;
            st.bLeeren[s] = true;
        }
        const auto grau = [&](int s, bool bInGebrauch) {
            if (!bInGebrauch) {
                st.bWeiss[s] = false;
                st.bLeeren[s] = true;
            }
        };
        // For a code without an entry these three cells are grey and emptied; unlike the measures
        // a to f they take nothing from the row above.
        grau(Sp::H, k && k->bH);
        grau(Sp::Alpha, k && k->bAlpha);
        grau(Sp::Beta, k && k->bBeta);
        // The attic with one knee wall: the unused height is locked (181 empties e, 182 keeps d).
        st.bNurLesen[Sp::E] = iCode == 181;
        // With five measures the loop above counts d as used and leaves it white, so grey has to
        // be set here. For 181 the same loop has already greyed and emptied e.
        if (iCode == 182) {
            st.bWeiss[Sp::D] = false;
            st.bNurLesen[Sp::D] = true;
        }
        status.push_back(st);
    }
    return status;
}

// States and rows are paired by index, so the states must come from these same rows in the same
// order; surplus entries on either side are ignored.
void LeereZellen(std::vector<TKoerperZeile>& zeilen, const std::vector<TZellenStatus>& status) {
    for (std::size_t i = 0; i < zeilen.size() && i < status.size(); ++i)
        for (int s = 0; s < KoerperSpalte::Anzahl; ++s)
            if (status[i].bLeeren[s])
                zeilen[i].SetzeText(s, QString());
}
