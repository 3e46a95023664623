/*
 * Searches for the thinnest sufficient insulation by trial: a thickness goes into the slot, the
 * U-value after is derived from it and the maximum is tested, centimetre by centimetre.
 * SetzeMassnahme does this for one slot, and the wall, roof, floor, package and single-measure
 * functions only choose which slots it visits. All of them work in place on the slots of the
 * TIoDataWdm record passed in. Position and conductivity must be settled before the search, and
 * costs come last because they depend on its result. PaketErfuellt judges the finished record
 * separately and changes only the marks.
 */
#include "editor/insulation/Pakete.h"

#include "editor/insulation/Daemmkosten.h"

#include "common/TBib.h"

#include <cmath>

namespace {

// Default position and system of a slot without one; core insulation always takes class 032.
void StandardLage(WdmData& s, int iSlot) {
    // Only an empty position is filled, so a choice already made survives. Slots 4, 14 and 15 have
    // no default and stay empty.
    if (s.sLage.isEmpty()) {
        if (iSlot <= 3)
            s.sLage = QStringLiteral("aussen");
        else if (iSlot >= 5 && iSlot <= 8)
            s.sLage = QStringLiteral("innen");
        else if (iSlot == 9 || iSlot == 11 || iSlot == 13)
            s.sLage = QStringLiteral("oberseitig");
        else if (iSlot == 10)
            s.sLage = QStringLiteral("Zwischensparren");
        else if (iSlot == 12)
            s.sLage = QStringLiteral("unterseitig");
    }
    if (iSlot <= 3 && s.sDetails.isEmpty())
        s.sDetails = QStringLiteral("Waermedaemmverbundsystem");
    // Tested after the defaults and on every call, so it also replaces a uniform conductivity that
    // PaketVorbereiten has just set.
    if (s.sLage == QLatin1String("Kerndaemmung"))
        s.dWLG = 0.032;
}

// Thickness and the U after as the U field shows it; returns that text.
QString SetzeDickeMitText(WdmData& s, double dDicke) {
    s.dDaemmSt = dDicke;
    const QString sU = TBib::UWertMitDaemmungText(s.dUIst, dDicke, s.dWLG);
    // Parsed back from the text, so the record holds the displayed value and not a more exact one.
    // The conductivity must be final before this call.
    s.dUSan = TBib::Text2Zahl(sU);
    return sU;
}

// Looks up both cost figures from the slot's present state; thickness and U after must therefore
// be set first. With the option off, the existing costs stay as they are.
void KostenNeu(TIoDataWdm& daten, int iSlot, const TPaketOptionen& optionen) {
    if (!optionen.bKostenPauschal)
        return;
    WdmData& s = daten.aWdmData[iSlot];
    s.dVollkosten = LeseKosten(daten.aKostenZeilen, iSlot, s.sLage, s.sDetails, s.dWLG, s.dDaemmSt,
                               daten.iFlachdach, s.iKostenFaktor, s.dUSan, QStringLiteral("Vollkosten"));
    s.dMehrkosten = LeseKosten(daten.aKostenZeilen, iSlot, s.sLage, s.sDetails, s.dWLG, s.dDaemmSt,
                               daten.iFlachdach, s.iKostenFaktor, s.dUSan, QStringLiteral("Mehrkosten"));
}

} // namespace

TSchema SchemaFuerButton(const QString& sBeschriftung) {
    // The search is case-sensitive, and a caption without the letters selects the regulation.
    return sBeschriftung.contains(QLatin1String("BEG")) ? TSchema::KfW : TSchema::EnEV;
}

bool BestaetigungNoetig(const TIoDataWdm& daten, TSchema schema) {
    return !(daten.iBaujahr >= 1984 && daten.sEnevVersion == QLatin1String("2014") && schema == TSchema::EnEV);
}

double PaketWLG(bool bEinheitlich, const QString& sKlasse) {
    // Typed "032" becomes "0,032". A slip such as "35" becomes 0,35, which SetzeMassnahme later
    // lowers to 0,035 because it is above the limit.
    const double d = bEinheitlich ? TBib::Text2Zahl(QStringLiteral("0,") + sKlasse) : 0;
    return d == 0 ? 0.035 : d;
}

// Every limit is even, so raising an odd thickness below it by 1 cm cannot exceed it.
int GroessteDicke(int iSlot) {
    if (iSlot >= 0 && iSlot <= 3)
        return 28;
    if (iSlot >= 9 && iSlot <= 11)
        return 30;
    return 14;
}

bool IstGerade(double dDicke) {
    // Zero counts as even, so an uninsulated slot is not raised.
    return std::fmod(dDicke, 2) == 0;
}

void MassnahmenZuruecksetzen(TIoDataWdm& daten) {
    for (WdmData& s : daten.aWdmData) {
        s.dDaemmSt = 0;
        s.dUSan = s.dUIst;
        s.bStandardText = true;
        s.sEigenerText.clear();
        s.dVollkosten = 0;
        s.dMehrkosten = 0;
        s.dFoerderung = 0;
        s.bKostenPauschal = true;
        s.bWLGPauschal = true;
        s.iKostenFaktor = 2;
    }
}

// Needed before the package's search: with a wall filter other than "alle", SetzeWaende visits one
// wall, and the remaining walls keep the cleared state set here.
void PaketVorbereiten(TIoDataWdm& daten, double dWLG) {
    for (int i = 0; i <= 14; ++i) {
        WdmData& s = daten.aWdmData[i];
        s.dDaemmSt = 0;
        s.dUSan = s.dUIst;
        if (dWLG > 0)
            s.dWLG = dWLG;
    }
}

bool SetzeMassnahme(TIoDataWdm& daten, int iSlot, TSchema schema, const TPaketOptionen& optionen) {
    if (iSlot < 0 || iSlot > 14)
        return false;
    WdmData& s = daten.aWdmData[iSlot];
    StandardLage(s, iSlot);
    // 0 and 0,040 both become 0,035, while 0,032 stays. This follows StandardLage so that the
    // value for core insulation passes through unchanged.
    if (s.dWLG < 0.0001 || s.dWLG > 0.035)
        s.dWLG = 0.035;
    const QString sKZ = UMaxKZ(daten, iSlot);
    s.dDaemmSt = 0;
    s.dUSan = s.dUIst;
    // The subsidy's test reads the record and ignores sU, while the regulation's test uses the
    // text. In the loop the argument SetzeDickeMitText is evaluated first, so the record already
    // holds the trial thickness when either test runs.
    auto erfuellt = [&](const QString& sU) {
        return schema == TSchema::KfW ? PruefeUMaxKfW(daten, iSlot).bErfuellt : PruefeUMaxEnEV(sKZ, sU);
    };
    // A component that already meets the requirement keeps thickness 0.
    bool bErfuellt = erfuellt(TBib::FloatToStr(s.dUIst));
    if (iSlot != 4 && iSlot != 14 && !bErfuellt) {
        const int iMax = GroessteDicke(iSlot);
        for (int d = 1; d <= iMax && !bErfuellt; ++d) {
            bErfuellt = erfuellt(SetzeDickeMitText(s, d));
            // If 7 cm is the first sufficient thickness, 8 cm is stored. The raised value is not
            // tested again, and the loop ends because bErfuellt is already true.
            if (bErfuellt && optionen.bGerade && !IstGerade(d) && d < iMax)
                SetzeDickeMitText(s, d + 1);
        }
        // Without this the slot would keep the largest thickness tried although it does not
        // suffice.
        if (!bErfuellt) {
            s.dDaemmSt = 0;
            s.dUSan = s.dUIst;
        }
    }
    // Slots 4 and 14 get a fixed U-value instead of a thickness; the result of the earlier test is
    // replaced by true.
    if (iSlot == 4) {
        s.dUSan = schema == TSchema::KfW ? 0.95 : 1.3;
        bErfuellt = true;
    } else if (iSlot == 14) {
        s.dUSan = schema == TSchema::KfW ? 1.3 : 1.8;
        bErfuellt = true;
    }
    // Also runs when no thickness sufficed, so that the costs match the restored state without
    // insulation.
    KostenNeu(daten, iSlot, optionen);
    return bErfuellt;
}

void SetzeWaende(TIoDataWdm& daten, TSchema schema, const TPaketOptionen& optionen) {
    if (daten.sHiRiFilter == QLatin1String("alle")) {
        for (int i = 0; i <= 3; ++i)
            SetzeMassnahme(daten, i, schema, optionen);
    } else {
        // SetzeMassnahme rejects an index outside 0 to 14, so such a result from WandIndex would
        // change nothing.
        SetzeMassnahme(daten, WandIndex(daten.sHiRiFilter), schema, optionen);
    }
}

void SetzeDach(TIoDataWdm& daten, TSchema schema, const TPaketOptionen& optionen) {
    for (int i : {10, 9, 11})
        SetzeMassnahme(daten, i, schema, optionen);
}

void SetzeBoden(TIoDataWdm& daten, TSchema schema, const TPaketOptionen& optionen) {
    for (int i : {12, 13, 5, 6, 7, 8})
        SetzeMassnahme(daten, i, schema, optionen);
}

// Preparation must come first, since it clears what the later steps set. Together the steps visit
// slots 0 to 14, apart from walls left out by the filter.
void SetzePaket(TIoDataWdm& daten, TSchema schema, double dWLG, const TPaketOptionen& optionen) {
    PaketVorbereiten(daten, dWLG);
    SetzeWaende(daten, schema, optionen);
    SetzeDach(daten, schema, optionen);
    SetzeBoden(daten, schema, optionen);
    SetzeMassnahme(daten, 4, schema, optionen);
    SetzeMassnahme(daten, 14, schema, optionen);
}

std::optional<TWdmMeldung> SetzeEinzelmassnahme(TIoDataWdm& daten, TSchema schema, TBauteil bauteil,
                                                const TPaketOptionen& optionen) {
    switch (bauteil) {
    case TBauteil::WA:
        SetzeWaende(daten, schema, optionen);
        break;
    case TBauteil::WE:
        SetzeMassnahme(daten, 5, schema, optionen);
        break;
    case TBauteil::WK:
        for (int i = 6; i <= 8; ++i)
            SetzeMassnahme(daten, i, schema, optionen);
        break;
    case TBauteil::KB:
        SetzeMassnahme(daten, 9, schema, optionen);
        break;
    case TBauteil::DA:
        SetzeMassnahme(daten, 10, schema, optionen);
        break;
    case TBauteil::OG:
        SetzeMassnahme(daten, 11, schema, optionen);
        break;
    case TBauteil::KD:
        SetzeMassnahme(daten, 12, schema, optionen);
        break;
    case TBauteil::BP:
        SetzeMassnahme(daten, 13, schema, optionen);
        break;
    case TBauteil::TA:
        SetzeMassnahme(daten, 14, schema, optionen);
        break;
    case TBauteil::AF:
        SetzeMassnahme(daten, 4, schema, optionen);
        // The window measure is already in the record and stays there; the box only informs. With
        // a wall at 1,2 it is returned, with 0,24 it is not.
        if (schema == TSchema::KfW && daten.aWdmData[0].dUSan > 0.95)
            return TWdmMeldung{
                QStringLiteral("Hinweis: Bedingung für die Förderung von Fenstern und Fenstertüren ist,") +
                    QStringLiteral(" dass durch den Sachverständigen bestätigt wird, dass der U-Wert der Außenwand") +
                    QStringLiteral(" kleiner ist als der U-Wert der neu eingebauten Fenster und Türen. \n\n") +
                    QStringLiteral("Für das Gebäude sind die Fenster nicht als 'Einzelmaßnahme' förderbar.\n"),
                QStringLiteral("Hinweis")};
        break;
    }
    return std::nullopt;
}

void SetzeGeradeDaemmstaerken(TIoDataWdm& daten, const TPaketOptionen& optionen) {
    // Slots 4, 14 and 15 are left out. In the others 7 cm becomes 8, while 0 and even values stay
    // but still get U after computed anew.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        WdmData& s = daten.aWdmData[i];
        StandardLage(s, i);
        double d = s.dDaemmSt;
        if (!IstGerade(d) && d > 0 && d < GroessteDicke(i))
            d += 1;
        SetzeDickeMitText(s, d);
        KostenNeu(daten, i, optionen);
    }
}

bool PaketErfuellt(const TIoDataWdm& daten, int iTyp, TKfWMarken& marken) {
    // The && chain stops at the first failure, so the marks of the groups after it keep what the
    // caller passed in.
    if (iTyp == 0)
        return PruefeKfWWaende(daten, marken) && PruefeKfWDach(daten, marken) && PruefeKfWBoden(daten, marken) &&
               PruefeKfWFenster(daten, marken);
    if (iTyp == 5) {
        // Each result goes into its own variable first, because a direct || chain would skip the
        // remaining groups once one is fulfilled and leave their marks unset.
        const bool bWaende = PruefeKfWWaende(daten, marken);
        const bool bWE = PruefeKfWWE(daten, marken);
        const bool bWK = PruefeKfWWK(daten, marken);
        const bool bFenster = PruefeKfWFenster(daten, marken);
        const bool bTueren = PruefeKfWTueren(daten, marken);
        const bool bDach = PruefeKfWDach(daten, marken);
        const bool bBoden = PruefeKfWBoden(daten, marken);
        return bWaende || bWE || bWK || bFenster || bTueren || bDach || bBoden;
    }
    return false;
}
