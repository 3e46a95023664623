/*
 * Prices insulation measures by snapping a conductivity to a class, turning the class into a
 * column name and reading the one matching cost row for the slot's cost level. LeseKosten does
 * this look-up, and SlotKosten calls it once for full and once for extra cost; windows and doors
 * take their full cost from fixed price arrays instead. BerechneKosten writes both results into
 * the slot. BerechneGesamtkosten only sums what the slots hold, so it has to run after them.
 */
#include "editor/insulation/Daemmkosten.h"

#include "editor/insulation/Daemmzahlen.h"

#include "common/TBib.h"

#include <array>

namespace {

using Spalte = std::optional<double> TWDM_KostenZeile::*;

// Ties a column name to the member holding it, so the text built by KostenSpalte picks the field
// at run time. If the spellings differ, LeseKosten finds no column and the table part stays 0.
struct TWLGSpalte {
    const char* sName;
    Spalte wert;
};

// The cost per cm of thickness by conductivity class.
const std::array<TWLGSpalte, 10> aWLGSpalten = {{
    {"WLG022", &TWDM_KostenZeile::dWLG022},
    {"WLG024", &TWDM_KostenZeile::dWLG024},
    {"WLG028", &TWDM_KostenZeile::dWLG028},
    {"WLG030", &TWDM_KostenZeile::dWLG030},
    {"WLG032", &TWDM_KostenZeile::dWLG032},
    {"WLG035", &TWDM_KostenZeile::dWLG035},
    {"WLG040", &TWDM_KostenZeile::dWLG040},
    {"WLG045", &TWDM_KostenZeile::dWLG045},
    {"WLG050", &TWDM_KostenZeile::dWLG050},
    {"WLG055", &TWDM_KostenZeile::dWLG055},
}};

// Window and door prices per m² by the new U's tenths, one column per cost level 1..3.
struct TPreis {
    int iBisZehntel; // the row holds for tenths up to this value
    std::array<double, 3> aPreis;
};
// Rows must stay in ascending order of iBisZehntel, because Preis takes the first row that is not
// exceeded.
const std::array<TPreis, 8> aFensterPreise = {{
    {8, {645, 580, 520}},
    {9, {536, 420, 360}},
    {10, {425, 370, 320}},
    {11, {400, 350, 275}},
    {12, {375, 325, 230}},
    {13, {355, 300, 220}},
    {14, {340, 270, 210}},
    {15, {300, 250, 200}},
}};
const std::array<double, 3> aFensterPreiseDarueber = {280, 230, 170};

const std::array<TPreis, 8> aTuerPreise = {{
    {10, {3500, 2500, 1950}},
    {11, {3200, 2300, 1600}},
    {12, {3000, 2300, 1500}},
    {13, {2600, 2100, 1400}},
    {14, {2400, 1800, 1300}},
    {15, {2200, 1600, 1200}},
    {16, {2000, 1400, 1100}},
    {17, {1750, 1400, 1100}},
}};
const std::array<double, 3> aTuerPreiseDarueber = {1600, 1300, 1000};

// Turns a level outside 1..3 into 2, which keeps the index into aPreis within 0..2.
int Stufe(int iKostenFaktor) {
    return iKostenFaktor >= 1 && iKostenFaktor <= 3 ? iKostenFaktor : 2;
}

// A window with a new U of 0,95 has 9 tenths: the row up to 8 is passed over, the row up to 9
// matches, and level 2 reads its second price, 420.
double Preis(const std::array<TPreis, 8>& tabelle, const std::array<double, 3>& darueber, int iZehntel,
             int iKostenFaktor) {
    const int i = Stufe(iKostenFaktor) - 1;
    for (const TPreis& p : tabelle)
        if (iZehntel <= p.iBisZehntel)
            return p.aPreis[i];
    return darueber[i];
}

// An empty cell counts as 0, so a row with gaps still gives a cost from its other values.
double Wert(const std::optional<double>& w) {
    return w.value_or(0);
}

} // namespace

// The checks run one after another on the changing x. Each class value lies inside its own
// interval, so no later check moves it again: 0,034 becomes 0,035, which is below all later lower
// bounds.
double RundeWLG(double dWLG) {
    double x = dWLG;
    if (x <= 0.023)
        x = 0.022;
    if (x > 0.023 && x <= 0.026)
        x = 0.024;
    if (x > 0.026 && x <= 0.029)
        x = 0.028;
    if (x > 0.029 && x <= 0.031)
        x = 0.030;
    if (x > 0.031 && x <= 0.0335)
        x = 0.032;
    if (x > 0.0335 && x <= 0.0375)
        x = 0.035;
    if (x > 0.0375 && x <= 0.0425)
        x = 0.040;
    if (x > 0.0425 && x <= 0.0475)
        x = 0.045;
    if (x > 0.0475 && x <= 0.0525)
        x = 0.050;
    if (x > 0.0525 && x <= 0.0575)
        x = 0.055;
    return x;
}

bool IstWLGSpalte(const QString& sSpalte) {
    for (const TWLGSpalte& s : aWLGSpalten)
        if (sSpalte == QLatin1String(s.sName))
            return true;
    return false;
}

QString KostenKZ(int iSlot, int iFlachdach) {
    if (iSlot < 0 || iSlot >= kWdmSlots)
        return QString();
    if (iSlot == 10 && iFlachdach > 0)
        return QStringLiteral("FD");
    return WdmSlots()[iSlot].sKostenKZ;
}

QString KostenSpalte(double dWLG) {
    return QStringLiteral("WLG0") + TBib::FloatToStr(RundeWLG(dWLG) * 1000);
}

QString KostenStufe(int iKostenFaktor) {
    switch (Stufe(iKostenFaktor)) {
    case 1:
        return QStringLiteral("H");
    case 3:
        return QStringLiteral("G");
    default:
        return QStringLiteral("M");
    }
}

double FensterKosten(double dUSan, int iKostenFaktor) {
    // Compared in hundredths because the limit lies inside a tenth: 1,91 still gets the price
    // above the last row, 1,92 gives 0.
    if (GanzerTeil(dUSan * 100) > 191)
        return 0;
    return Preis(aFensterPreise, aFensterPreiseDarueber, GanzerTeil(dUSan * 10), iKostenFaktor);
}

double TuerKosten(double dUSan, int iKostenFaktor) {
    const int n = GanzerTeil(dUSan * 10);
    if (n > 19)
        return 0;
    return Preis(aTuerPreise, aTuerPreiseDarueber, n, iKostenFaktor);
}

double LeseKosten(const QList<TWDM_KostenZeile>& zeilen, int iSlot, const QString& sLage, const QString& sDetails,
                  double dWLG, double dDaemmSt, int iFlachdach, int iKostenFaktor, double dUSan,
                  const QString& sKostenArt) {
    const int iStufe = Stufe(iKostenFaktor);
    const QString K = KostenKZ(iSlot, iFlachdach);
    const QString S = KostenSpalte(dWLG);
    const bool bVoll = sKostenArt == QLatin1String("Vollkosten");
    const bool bMehr = sKostenArt == QLatin1String("Mehrkosten");

    double R = 0;
    Spalte w = nullptr;
    for (const TWLGSpalte& s : aWLGSpalten)
        if (S == QLatin1String(s.sName))
            w = s.wert;
    if (w && !K.isEmpty()) {
        const TWDM_KostenZeile* pTreffer = nullptr;
        int n = 0;
        for (const TWDM_KostenZeile& z : zeilen) {
            // The system only tells outside wall insulations apart.
            if (z.sKZ != K || z.sLage != sLage ||
                (sLage == QLatin1String("aussen") && z.sDetails != sDetails))
                continue;
            pTreffer = &z;
            ++n;
        }
        // Counting the matches instead of stopping at the first makes an ambiguous table give 0
        // rather than the price of whichever row comes first.
        if (n == 1) {
            const TWDM_KostenZeile& z = *pTreffer;
            const Spalte V = iStufe == 1 ? &TWDM_KostenZeile::dVKZ_H
                             : iStufe == 3 ? &TWDM_KostenZeile::dVKZ_G
                                           : &TWDM_KostenZeile::dVKZ_M;
            const Spalte A = iStufe == 1 ? &TWDM_KostenZeile::dABZ_H
                             : iStufe == 3 ? &TWDM_KostenZeile::dABZ_G
                                           : &TWDM_KostenZeile::dABZ_M;
            const double v = Wert(z.*V);
            const double a = Wert(z.*A);
            const double c = Wert(z.*w);
            // With base cost 100, a part due anyway of 40, 14 cm and 2 per cm, the full cost is 14
            // * 2 + 100 = 128 and the extra cost 100 - 40 + 28 = 88.
            if (bVoll)
                R = dDaemmSt * c + v;
            else if (bMehr)
                R = v - a + dDaemmSt * c;
        }
        R = TBib::Runde2(R);
    }
    // Overwrites the table result for the full cost; the extra cost of these slots still comes
    // from the table row.
    if (iSlot == 4 && bVoll)
        R = FensterKosten(dUSan, iStufe);
    if ((iSlot == 14 || iSlot == 15) && bVoll)
        R = TuerKosten(dUSan, iStufe);
    R = TBib::RundeN(0, R);
    // Has to follow the look-up, since the base cost alone would otherwise remain for a layer of 0
    // cm.
    if (dDaemmSt == 0 && iSlot != 4 && iSlot != 14 && iSlot != 15)
        R = 0;
    return R;
}

TSlotKosten SlotKosten(const TIoDataWdm& daten, int iSlot) {
    const WdmData& s = daten.aWdmData[iSlot];
    TSlotKosten k;
    // The negated comparison also treats a NaN U-value as no improvement, so both costs stay 0.
    if (!(s.dUIst > s.dUSan))
        return k;
    k.bVerbessert = true;
    k.dVollkosten = LeseKosten(daten.aKostenZeilen, iSlot, s.sLage, s.sDetails, s.dWLG, s.dDaemmSt,
                               daten.iFlachdach, s.iKostenFaktor, s.dUSan, QStringLiteral("Vollkosten"));
    k.dMehrkosten = LeseKosten(daten.aKostenZeilen, iSlot, s.sLage, s.sDetails, s.dWLG, s.dDaemmSt,
                               daten.iFlachdach, s.iKostenFaktor, s.dUSan, QStringLiteral("Mehrkosten"));
    return k;
}

// A measure that no longer lowers the U stores 0 in both fields, so earlier table costs do not
// linger. iSlot is used directly as an index and must be a valid slot.
void BerechneKosten(TIoDataWdm& daten, int iSlot) {
    WdmData& s = daten.aWdmData[iSlot];
    if (!s.bKostenPauschal)
        return;
    const TSlotKosten k = SlotKosten(daten, iSlot);
    s.dVollkosten = k.dVollkosten;
    s.dMehrkosten = k.dMehrkosten;
}

std::optional<TWdmMeldung> PruefeKosten(double dVollkosten, double dMehrkosten) {
    // A cost of 0 raises no box, and equal costs are accepted.
    if (dVollkosten > 0 && dMehrkosten > 0 && dVollkosten < dMehrkosten)
        return TWdmMeldung{QStringLiteral("Die Mehrkosten dürfen nicht größer als die Vollkosten sein."),
                           QStringLiteral("Hinweis")};
    return std::nullopt;
}

void BerechneGesamtkosten(TIoDataWdm& daten) {
    daten.dVollkostenGesamt = 0;
    daten.dMehrkostenGesamt = 0;
    for (const WdmData& s : daten.aWdmData) {
        // The running sum is rounded after each slot, which can differ from rounding once at the
        // end: two slots of 10,4 give 10, then 20,4 and so 20, while 20,8 would give 21.
        daten.dVollkostenGesamt = TBib::RundeN(0, s.dVollkosten * s.dFlaeche + daten.dVollkostenGesamt);
        daten.dMehrkostenGesamt = TBib::RundeN(0, s.dMehrkosten * s.dFlaeche + daten.dMehrkostenGesamt);
    }
}

QString GesamtkostenText(double dSumme) {
    return TBib::Zahl2TextTausender(0, dSumme);
}
