/*
 * Turns one generated envelope surface into what gets stored: whether to store it at all, its area
 * with the area factor, and the starting texts of a new row. The functions share no state; they
 * read the decimal-comma texts as numbers through TBib, calculate, and return plain values.
 */
#include "editor/volume/Korflaechenregeln.h"

#include "common/Bauteilkennzeichen.h"
#include "common/TBib.h"

namespace {

bool IstFensterKZ(const QString& sKZ) {
    return sKZ == QLatin1String("FA") || sKZ == QLatin1String("FG") || sKZ == QLatin1String("FD");
}

} // namespace

bool KorFlaecheSchreiben(const TErzeugteKorFlaeche& f) {
    const double b = TBib::Text2Zahl(f.sBreite), h = TBib::Text2Zahl(f.sHoehe);
    // A direct area counts as soon as its text is not empty, so even "0" there keeps the surface.
    return (b > 0 && (h > 0 || f.sFormel == QLatin1String("3"))) || !f.sFlaeche.isEmpty();
}

TKorFlaechenGeometrie BerechneKorFlaechenGeometrie(const TErzeugteKorFlaeche& f, double dFlaechenfaktor,
                                                   bool bDIN) {
    TKorFlaechenGeometrie r;
    double b = TBib::Text2Zahl(f.sBreite), h = TBib::Text2Zahl(f.sHoehe);
    const double c = TBib::Text2Zahl(f.sC);
    // Negative measures become 0 before they are multiplied; -2 by -3 would otherwise pass as an
    // area of 6.
    b = TBib::Runde2(b < 0 ? 0 : b);
    h = TBib::Runde2(h < 0 ? 0 : h);
    double A = TBib::Runde2(b * h);
    // Formulas other than 3, 4 and 6 keep the rectangle. Width 2 by formula 3 gives 1 · 1 · 3,1415
    // · 0,5 = 1,57; sides 4 and 2 with c = 3 by formula 4 give 9.
    if (f.sFormel == QLatin1String("3"))
        A = TBib::Runde2(b * 0.5 * b * 0.5 * 3.1415 * 0.5); // half circle of diameter b
    else if (f.sFormel == QLatin1String("4"))
        A = TBib::Runde2((b + h) * 0.5 * c); // trapezoid with the parallel sides b and h
    else if (f.sFormel == QLatin1String("6"))
        A = TBib::Runde2(b * h * 0.5); // triangle
    // The direct area wins only when both measure texts are empty; a "0" in one of them keeps the
    // formula's result.
    if (f.sBreite.isEmpty() && f.sHoehe.isEmpty() && !f.sFlaeche.isEmpty())
        A = TBib::Text2Zahl(f.sFlaeche);
    r.sBreite = TBib::FloatToStr(b);
    r.sHoehe = TBib::FloatToStr(h);
    r.sC = TBib::FloatToStr(c);
    r.dFlaeche = A;

    double g = WirksamerFlaechenfaktor(dFlaechenfaktor);
    if (f.iAutoKorFl == 7)
        g = 1.0;
    // Comes last because it replaces the factor chosen above, also for surface 7: in this mode the
    // code alone decides.
    if (bDIN)
        g = IstWandMitFlaechenfaktor(f.sKZ) ? WirksamerFlaechenfaktor(dFlaechenfaktor) : 1.0;
    r.dFaktorFl = g;
    r.sBruttoflaeche = TBib::FloatToStr(A * g);
    if (f.sKZ == QLatin1String("FA"))
        r.sRahmenanteil = QStringLiteral("0,7");
    return r;
}

TKorFlaecheNeu NeueKorFlaecheWerte(const TErzeugteKorFlaeche& f, int iZiel) {
    TKorFlaecheNeu n;
    n.sGrenztAn = f.iAutoKorFl == 5 && f.sAbziehen == QLatin1String("1") && f.sKZ == QLatin1String("DA")
                      ? QStringLiteral("beheizt")
                      : QString::fromUtf8("bitte wählen");
    n.sBauteilbezeichnung = f.sBauteilbezeichnung.isEmpty() ? f.sKZ : f.sBauteilbezeichnung;
    n.sBeschreibung = f.sBeschreibung;
    if (n.sBeschreibung.isEmpty()) {
        // Numbers not caught below, such as 1 to 4, 8 to 14 and 17 to 30, keep the wall hint.
        const int i = f.iAutoKorFl;
        const char* s = "Hier klicken um für Wand den U-Wert zu wählen...";
        if (i == 5 || i == 15)
            s = "Hier klicken um für Fußboden den U-Wert zu wählen...";
        else if (i == 6 || i == 16)
            s = "Hier klicken um für Decke den U-Wert zu wählen...";
        else if (i == 7)
            s = "Fenster: HR, U-Wert wählen und Maße eintragen...";
        else if (i > 30)
            s = "Hier klicken um für Dach den U-Wert zu wählen...";
        n.sBeschreibung = QString::fromUtf8(s);
    }
    n.sFWert = TBib::FloatToStr(TBib::FaktorFuerKZ(f.sKZ, iZiel));
    if (!IstFensterKZ(f.sKZ)) {
        // Centimetres to metres, kept to the millimetre: "12" becomes 0,12.
        n.sDaemmstaerke = TBib::FloatToStr(TBib::Runde3(TBib::Text2Zahl(f.sDaemmstaerke) * 0.01));
        n.sWLZ = f.sWLZ;
        n.sProzentSatzNeu = f.sProzentSatzNeu;
    }
    return n;
}

// Pads but does not cut: 7 gives "07", 100 stays "100".
QString LfdNr0Text(int iLfdNrKorFl) {
    return QString::number(iLfdNrKorFl).rightJustified(2, QLatin1Char('0'));
}
