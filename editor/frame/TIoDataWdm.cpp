/*
 * Keeps the insulation data of a building's components in a fixed set of slots and words each
 * slot's measure as German text. The slot number ties everything together: the same index selects
 * the row in WdmSlots, the entry in aWdmData and the special cases in SetzeSlotStandardwerte and
 * MassnahmeText, so reordering the table means changing those numbers too. An object starts with
 * default values, can hand its inputs to another object through KopiereWerte, and is read by
 * MassnahmeText, which changes nothing in it.
 */
#include "editor/frame/TIoDataWdm.h"

#include "common/TBib.h"

namespace {

QString Zahl(double d) {
    return TBib::FloatToStr(d);
}

} // namespace

// The order is fixed: 0–3 outer walls by direction, 4 windows, 5 wall against earth, 6–8 walls
// against unheated space, 9 collar-beam ceiling, 10 roof, 11 top-floor ceiling, 12 cellar ceiling,
// 13 floor slab, 14 outer door, 15 inner door. Codes repeat between rows: slots 0–3 share "WA" and
// differ only by their directions, and slots 6–8 share "WK". The table is built at the first call,
// and the returned reference stays valid until the program ends.
const std::array<TWdmSlot, kWdmSlots>& WdmSlots() {
    static const std::array<TWdmSlot, kWdmSlots> tabelle = {{
        {QStringLiteral("Außenwand Nord/NO"), QStringLiteral("Wand N bzw. NO"), {QStringLiteral("WA")},
         {QStringLiteral("N"), QStringLiteral("NO")}, QStringLiteral("WA"), QStringLiteral("ImageWA")},
        {QStringLiteral("Außenwand Ost/SO"), QStringLiteral("Wand O bzw. SO"), {QStringLiteral("WA")},
         {QStringLiteral("O"), QStringLiteral("SO")}, QStringLiteral("WA"), QStringLiteral("ImageWA")},
        {QStringLiteral("Außenwand Süd/SW"), QStringLiteral("Wand S bzw. SW"), {QStringLiteral("WA")},
         {QStringLiteral("S"), QStringLiteral("SW")}, QStringLiteral("WA"), QStringLiteral("ImageWA")},
        {QStringLiteral("Außenwand West/NW"), QStringLiteral("Wand W bzw. NW"), {QStringLiteral("WA")},
         {QStringLiteral("W"), QStringLiteral("NW")}, QStringLiteral("WA"), QStringLiteral("ImageWA")},
        {QStringLiteral("Fenster"), QStringLiteral("Fenster"),
         {QStringLiteral("FA"), QStringLiteral("FG"), QStringLiteral("FD")}, {}, QStringLiteral("AF"),
         QStringLiteral("ImageAF")},
        {QStringLiteral("Wand gegen Erdreich"), QStringLiteral("Wand gegen Erdreich"), {QStringLiteral("WE")}, {},
         QStringLiteral("WE"), QStringLiteral("ImageWE")},
        {QStringLiteral("Wand gegen unbeh. - Dach"), QStringLiteral("Wand gegen unbeheizt - Dach"),
         {QStringLiteral("WD")}, {}, QStringLiteral("WK"), QStringLiteral("ImageWD")},
        {QStringLiteral("Wand gegen unbeh. - Keller"), QStringLiteral("Wand gegen unbeheizt - Keller"),
         {QStringLiteral("WO")}, {}, QStringLiteral("WK"), QStringLiteral("ImageWO")},
        {QStringLiteral("Wand gegen unbeh. - Treppenhaus"), QStringLiteral("Wand gegen unbeheizt - Treppenh."),
         {QStringLiteral("WN")}, {}, QStringLiteral("WK"), QStringLiteral("ImageWN")},
        {QStringLiteral("Kehlbalkendecke"), QStringLiteral("Kehlbalkendecke"), {QStringLiteral("DK")}, {},
         QStringLiteral("KB"), QStringLiteral("ImageKB")},
        {QStringLiteral("Dach"), QStringLiteral("Dach"), {QStringLiteral("DA"), QStringLiteral("DF")}, {},
         QStringLiteral("DA"), QStringLiteral("ImageDA")},
        {QStringLiteral("Oberste Geschossdecke"), QStringLiteral("Oberste Geschossdecke"),
         {QStringLiteral("DU"), QStringLiteral("DN")}, {}, QStringLiteral("OG"), QStringLiteral("ImageOG")},
        {QStringLiteral("Kellerdecke"), QStringLiteral("Kellerdecke"), {QStringLiteral("KN")}, {},
         QStringLiteral("KD"), QStringLiteral("ImageKD")},
        {QStringLiteral("Bodenplatte"), QStringLiteral("Bodenplatte"), {QStringLiteral("KL")}, {},
         QStringLiteral("BP"), QStringLiteral("ImageBP")},
        {QStringLiteral("Tür außen"), QStringLiteral("Tür außen...."), {QStringLiteral("TA")}, {},
         QStringLiteral("TA"), QStringLiteral("ImageTA")},
        {QStringLiteral("Tür innen"), QStringLiteral("Tür innen...."), {QStringLiteral("TN")}, {},
         QStringLiteral("TN"), QStringLiteral("ImageTN")},
    }};
    return tabelle;
}

// The range is tested before the table is indexed, so a negative or too large slot gives an empty
// text.
QString SlotBezeichnung(int iSlot) {
    return iSlot >= 0 && iSlot < kWdmSlots ? WdmSlots()[iSlot].sBezeichnung : QString();
}

TIoDataWdm::TIoDataWdm() {
    SetzeStandardwerte();
}

// Also usable as a reset of an object already in use. sEnevVersion is not assigned here and
// therefore survives it; the cost factors are reset as well, because true is passed on.
void TIoDataWdm::SetzeStandardwerte() {
    iAktIndex = 0;
    sHiRiFilter = QStringLiteral("alle");
    bHauptrichtungen = true;
    bGeaendert = false;
    iFlachdach = 0;
    bPaketeZeigen = true;
    szSSTVersion = QStringLiteral("20.06.2009");
    bNeueAnlage = false;
    bLueftungsanlage = false;
    dVollkostenGesamt = 0;
    dMehrkostenGesamt = 0;
    SetzeSlotStandardwerte(true);
}

// With bKostenFaktor false each slot keeps its iKostenFaktor while the other values assigned here
// are still reset.
void TIoDataWdm::SetzeSlotStandardwerte(bool bKostenFaktor) {
    for (int i = 0; i < kWdmSlots; ++i) {
        WdmData& s = aWdmData[i];
        s.dDaemmSt = 0;
        s.dGWert = 0;
        s.dUIst = 0;
        s.dUSan = 0;
        // MassnahmeText multiplies this value by 1000 for display, so 0.04 appears there as "WLS
        // 040".
        s.dWLG = 0.04;
        s.sDetails.clear();
        s.bMassnahme = false;
        s.bStandardText = true;
        s.sEigenerText.clear();
        s.dVollkosten = 0;
        s.dMehrkosten = 0;
        s.dFoerderung = 0;
        s.sHiRi.clear();
        s.bKostenPauschal = true;
        s.bWLGPauschal = true;
        if (bKostenFaktor)
            s.iKostenFaktor = 2;
        s.dFlaeche = 0;
        // The roof keeps its position; the top-floor ceiling starts between the rafters.
        if (i == 11)
            s.sLage = QStringLiteral("Zwischensparren");
        else if (i != 10)
            s.sLage.clear();
        // Only the roof and the top-floor ceiling get rafter dimensions; those of the other slots
        // are left as they are.
        if (i == 10 || i == 11) {
            s.dSparrenhoehe = 18;
            s.dSparrenbreite = 8;
            s.dSparrenabstand = 60;
        }
    }
}

// Copies the inputs but not the whole object: ziel keeps its own dFlaeche and rafter dimensions in
// each slot, and its own szSSTVersion, bPaketeZeigen and cost totals. A new field has to be added
// here by hand if it is to be carried over.
void TIoDataWdm::KopiereWerte(TIoDataWdm& ziel) const {
    ziel.iAktIndex = iAktIndex;
    ziel.sHiRiFilter = sHiRiFilter;
    ziel.bHauptrichtungen = bHauptrichtungen;
    ziel.bGeaendert = bGeaendert;
    ziel.iFlachdach = iFlachdach;
    ziel.bNeueAnlage = bNeueAnlage;
    ziel.bLueftungsanlage = bLueftungsanlage;
    ziel.sEnevVersion = sEnevVersion;
    for (int i = 0; i < kWdmSlots; ++i) {
        const WdmData& q = aWdmData[i];
        WdmData& z = ziel.aWdmData[i];
        z.dDaemmSt = q.dDaemmSt;
        z.dGWert = q.dGWert;
        z.dUIst = q.dUIst;
        z.dUSan = q.dUSan;
        z.dWLG = q.dWLG;
        z.sLage = q.sLage;
        z.sDetails = q.sDetails;
        z.bMassnahme = q.bMassnahme;
        z.bStandardText = q.bStandardText;
        z.sEigenerText = q.sEigenerText;
        z.dVollkosten = q.dVollkosten;
        z.dMehrkosten = q.dMehrkosten;
        z.dFoerderung = q.dFoerderung;
        z.sHiRi = q.sHiRi;
        z.bKostenPauschal = q.bKostenPauschal;
        z.bWLGPauschal = q.bWLGPauschal;
        z.iKostenFaktor = q.iKostenFaktor;
    }
}

// The versions are compared as plain text, so any difference counts and neither is treated as
// newer. The message names this object's version as the calling program's and that of pruef as the
// DLL's, so swapping the two objects would swap the statement. No value means they match.
std::optional<TWdmMeldung> TIoDataWdm::PruefeSSTVersion(const TIoDataWdm& pruef) const {
    if (szSSTVersion == pruef.szSSTVersion)
        return std::nullopt;
    return TWdmMeldung{QStringLiteral("Das aufrufende Programm ist nicht kompatibel zur\n") +
                           QStringLiteral("eingesetzten DLL. Bitte Installation prüfen.\n\n") +
                           QStringLiteral("SST-Version im aufrufenden Programm vom: ") + szSSTVersion +
                           QStringLiteral("\n") + QStringLiteral("SST-Version in der WDM-DLL vom: ") +
                           pruef.szSSTVersion,
                       QStringLiteral("Fehler")};
}

// Builds the text in stages, where later ones extend, replace or clear what earlier ones wrote, so
// their order matters. Slot 0 with sLage "aussen", sDetails "Waermedaemmverbundsystem", thickness
// 12 and dWLG 0.04 becomes "Außendämmung", then gains " Wärmedämmverbundsystem" and finally " 12
// cm WLS 040". An empty result means there is nothing to describe.
QString MassnahmeText(int iSlot, const TIoDataWdm& daten) {
    if (iSlot < 0 || iSlot >= kWdmSlots)
        return QString();
    const WdmData& s = daten.aWdmData[iSlot];
    const QString& L = s.sLage;
    QString T;
    if (L == QLatin1String("aussen"))
        T = QStringLiteral("Außendämmung");
    else if (L == QLatin1String("innen"))
        T = QStringLiteral("Innendämmung");
    else if (L == QLatin1String("Kerndaemmung"))
        T = QStringLiteral("Kerndämmung");

    // Against earth the general word is replaced, while slots 6–8 keep it and only gain the
    // suffix: "Außendämmung (Kaltseite)".
    if (L == QLatin1String("aussen") && iSlot == 5)
        T = QStringLiteral("Perimeterdämmung");
    else if (L == QLatin1String("aussen") && iSlot >= 6 && iSlot <= 8)
        T += QStringLiteral(" (Kaltseite)");

    // The prefix ends in a blank so that the position can follow directly; for the roof this gives
    // "Dämmung winddicht zwischen Sparren".
    QString W = QStringLiteral("Dämmung ");
    if (iSlot == 10)
        W += QStringLiteral("winddicht ");
    if (L == QLatin1String("Zwischensparren"))
        T = W + QStringLiteral("zwischen Sparren");
    else if (L == QLatin1String("Aufsparren"))
        T = W + QStringLiteral("auf Sparren");
    else if (L == QLatin1String("Untersparren"))
        T = W + QStringLiteral("unter Sparren");
    else if (L == QLatin1String("unterseitig"))
        T = W + QStringLiteral("unterseitig");
    else if (L == QLatin1String("oberseitig"))
        T = W + QStringLiteral("oberseitig");

    // Works on a copy, so the stored key stays as it is. Only the two known keys are respelled
    // with umlauts; other text is used unchanged.
    QString D = s.sDetails;
    if (D == QLatin1String("Waermedaemmverbundsystem"))
        D = QStringLiteral("Wärmedämmverbundsystem");
    else if (D == QLatin1String("VorgehaengteFassade"))
        D = QStringLiteral("Vorgehängte Fassade");

    // An empty system still leaves its blank: "Außendämmung  12 cm WLS 035".
    if (iSlot <= 3 && L == QLatin1String("aussen"))
        T += QLatin1Char(' ') + D;

    // Windows and doors are described by their U-value below and have no thickness. For the other
    // slots a thickness of zero or less clears the text, including the position already written.
    if (iSlot != 4 && iSlot != 14 && iSlot != 15) {
        if (s.dDaemmSt > 0) {
            T += QLatin1Char(' ') + Zahl(s.dDaemmSt) + QStringLiteral(" cm WLS 0") + Zahl(s.dWLG * 1000);
            if (L == QLatin1String("innen"))
                T += QStringLiteral(" + Dampfsperre");
        } else {
            T.clear();
        }
    }

    const double U = s.dUSan;
    const QString sU = QStringLiteral("Uw=") + Zahl(U) + QStringLiteral("W/(m²K)");
    // For windows and the outer door this overwrites whatever sLage produced. A U-value of 1.3
    // gives the plain glazing text, while 1.1 itself already counts as three panes. Above 1.9, or
    // at 0, the text is cleared; exactly 1.9 still keeps it.
    if (iSlot == 4 || iSlot == 14) {
        if (U > 1.1)
            T = QStringLiteral("Wärmeschutzverglasung, ") + sU + QStringLiteral(" Holz-/Kunststoffrahmen");
        else
            T = QStringLiteral("Wärmeschutzverglasung mit 3 Scheiben, ") + sU;
        if (U > 1.9 || U == 0)
            T.clear();
    } else if (iSlot == 15) {
        T = QStringLiteral("Wärmegedämmte Holz oder Kunststofftür, ") + sU;
        if (U > 1.9 || U == 0)
            T.clear();
    }

    // Comes last so that it sees the cleared text: without the test on T, a wall without
    // insulation would show only a comma and its direction. With the filter "alle" the direction
    // is left out.
    if (iSlot <= 3 && !s.sHiRi.isEmpty() && daten.sHiRiFilter != QLatin1String("alle") && !T.isEmpty())
        T += QStringLiteral(", ") + s.sHiRi;
    return T;
}
