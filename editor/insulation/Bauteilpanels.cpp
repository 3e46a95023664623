/*
 * Turns combo texts, slot numbers and bar positions into changes of the measures record, and the
 * record back into what the panels show. Nothing is kept here between calls: the state is the
 * TIoDataWdm passed in. A text or filter first yields a slot, then a setter writes that slot's
 * thickness or new U and whatever depends on it. The display functions go the other way, and
 * DickeFuerAnzeige may write a clamped value back. The combo lists depend on which slots have a
 * measure.
 */
#include "editor/insulation/Bauteilpanels.h"

#include "editor/insulation/Daemmzahlen.h"

#include "common/TBib.h"

#include <algorithm>
#include <cmath>

namespace {

// std::clamp needs iMax to be at least 0, which holds for every range BalkenBereich returns.
int Klemme(int iPosition, int iMax) {
    return std::clamp(iPosition, 0, iMax);
}

} // namespace

QString BauteilCode(TBauteil b) {
    switch (b) {
    case TBauteil::WA:
        return QStringLiteral("WA");
    case TBauteil::WE:
        return QStringLiteral("WE");
    case TBauteil::WK:
        return QStringLiteral("WK");
    case TBauteil::AF:
        return QStringLiteral("AF");
    case TBauteil::TA:
        return QStringLiteral("TA");
    case TBauteil::KB:
        return QStringLiteral("KB");
    case TBauteil::DA:
        return QStringLiteral("DA");
    case TBauteil::OG:
        return QStringLiteral("OG");
    case TBauteil::KD:
        return QStringLiteral("KD");
    case TBauteil::BP:
        return QStringLiteral("BP");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can report a newly added panel that lacks its code.
    return QString();
}

TBauteil BauteilFuerSlot(int iSlot) {
    // Negative slots also end here as WA, and anything above 13 falls to TA through the default,
    // so an invalid slot is not reported.
    if (iSlot <= 3)
        return TBauteil::WA;
    switch (iSlot) {
    case 4:
        return TBauteil::AF;
    case 5:
        return TBauteil::WE;
    case 6:
    case 7:
    case 8:
        return TBauteil::WK;
    case 9:
        return TBauteil::KB;
    case 10:
        return TBauteil::DA;
    case 11:
        return TBauteil::OG;
    case 12:
        return TBauteil::KD;
    case 13:
        return TBauteil::BP;
    default:
        return TBauteil::TA;
    }
}

// iMax limits more than the bar: BalkenPosition clamps thicknesses to it, and DickeFuerAnzeige can
// store the clamped value in the record.
TBalkenBereich BalkenBereich(TBauteil b) {
    switch (b) {
    case TBauteil::WA:
    case TBauteil::KB:
        return {28, 2};
    case TBauteil::DA:
    case TBauteil::OG:
        return {30, 2};
    case TBauteil::AF:
        return {28, 1};
    case TBauteil::TA:
        return {10, 1};
    case TBauteil::WE:
    case TBauteil::WK:
    case TBauteil::KD:
    case TBauteil::BP:
        break;
    }
    return {14, 1};
}

// Each diagonal shares a slot with one main direction. WdmIndex4KZ pairs them the same way when it
// assigns surfaces, so both must change together.
int WandIndex(const QString& sHiRiFilter) {
    if (sHiRiFilter == QLatin1String("O") || sHiRiFilter == QLatin1String("SO"))
        return 1;
    if (sHiRiFilter == QLatin1String("S") || sHiRiFilter == QLatin1String("SW"))
        return 2;
    if (sHiRiFilter == QLatin1String("W") || sHiRiFilter == QLatin1String("NW"))
        return 3;
    return 0;
}

// The texts must equal the items CBTypListe offers; any other text counts as "alle" and starts the
// search below.
int WandUnbehIndex(const TIoDataWdm& daten, const QString& sTyp) {
    if (sTyp == QLatin1String("Dach"))
        return 6;
    if (sTyp == QLatin1String("Keller"))
        return 7;
    if (sTyp == QLatin1String("Treppenh."))
        return 8;
    for (int i = 6; i <= 8; ++i)
        if (daten.aWdmData[i].bMassnahme)
            return i;
    return 6;
}

int TuerIndex(const QString& sLage) {
    return sLage == QLatin1String("innen") ? 15 : 14;
}

bool WandUWerteVerschieden(const TIoDataWdm& daten) {
    // Comparing with slot 0 is enough: if all three equal it, they equal each other. The
    // comparison is exact and does not ask whether a slot has a measure.
    const double u0 = daten.aWdmData[0].dUSan;
    for (int i = 1; i <= 3; ++i)
        if (daten.aWdmData[i].dUSan != u0)
            return true;
    return false;
}

bool WandUnbehUWerteVerschieden(const TIoDataWdm& daten) {
    // Every pair is compared because no slot can serve as a fixed reference: slot 6 may lack a
    // measure while 7 and 8 differ.
    for (int i = 6; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j)
            if (daten.aWdmData[i].bMassnahme && daten.aWdmData[j].bMassnahme &&
                daten.aWdmData[i].dUSan != daten.aWdmData[j].dUSan)
                return true;
    return false;
}

TAuswahlListe CBHRListe(bool bHauptrichtungen) {
    TAuswahlListe l;
    if (bHauptrichtungen)
        l.slEintraege = {QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("S"), QStringLiteral("W")};
    else
        l.slEintraege = {QStringLiteral("NO"), QStringLiteral("SO"), QStringLiteral("SW"), QStringLiteral("NW")};
    l.slEintraege << QStringLiteral("alle");
    l.iAuswahl = 4;
    return l;
}

namespace {

// Items of the present slots, then the selection of iAktIndex, else the first item.
TAuswahlListe Auswahl(const TIoDataWdm& daten, const QList<std::pair<int, QString>>& eintraege, bool bAlle) {
    TAuswahlListe l;
    int n = 0;
    for (const auto& [iSlot, sText] : eintraege) {
        if (!daten.aWdmData[iSlot].bMassnahme)
            continue;
        l.slEintraege << sText;
        ++n;
        // The selection counts listed items, not slots: with slot 6 absent and 7 and 8 present, an
        // active slot 8 selects item 1.
        if (daten.iAktIndex == iSlot)
            l.iAuswahl = static_cast<int>(l.slEintraege.size()) - 1;
    }
    // "alle" does not raise n, so a single kind plus "alle" leaves the combo disabled. With no
    // slot present the list may still hold "alle", but it is hidden and nothing is selected.
    if (bAlle)
        l.slEintraege << QStringLiteral("alle");
    l.bAktiv = n > 1;
    l.bSichtbar = n > 0;
    if (l.iAuswahl < 0 && n > 0)
        l.iAuswahl = 0;
    return l;
}

} // namespace

TAuswahlListe CBTypListe(const TIoDataWdm& daten) {
    return Auswahl(daten,
                   {{6, QStringLiteral("Dach")}, {7, QStringLiteral("Keller")}, {8, QStringLiteral("Treppenh.")}},
                   !WandUnbehUWerteVerschieden(daten));
}

TAuswahlListe CBLageListe(const TIoDataWdm& daten) {
    return Auswahl(daten, {{14, QStringLiteral("außen")}, {15, QStringLiteral("innen")}}, false);
}

// Both grids are 0,05 and 0,1 wide: rounding to 2 decimals keeps 1,9 from landing a hair above
// itself, where it would count as "no replacement".
double FensterUNachPosition(int iPosition, double dUIst) {
    return iPosition < 1 ? dUIst : TBib::Runde2((40 - iPosition) / 20.0);
}

double FensterGWert(double dU) {
    return dU > 1.1 ? 0.5 : 0.6;
}

double TuerUNachPosition(int iPosition, double dUIst) {
    return iPosition < 1 ? dUIst : TBib::Runde2(2 - iPosition / 10.0);
}

TErsatzAnzeige FensterAnzeige(const WdmData& slot) {
    if (slot.dUSan == 0 || slot.dUSan > 1.9)
        return {slot.dUIst, 0, false};
    // Inverse of FensterUNachPosition, limited to the bar: U 0,5 gives 30, which is held at 28
    // while the field still shows 0,5.
    return {slot.dUSan, Klemme(GanzerTeil(40 - 20 * slot.dUSan), BalkenBereich(TBauteil::AF).iMax), true};
}

TErsatzAnzeige TuerAnzeige(const WdmData& slot) {
    if (slot.dUSan == 0 || slot.dUSan > 3)
        return {slot.dUIst, 0, false};
    // A door U above 2 and up to 3 gives a negative position, which the clamp lifts to 0; it still
    // counts as replaced. At the other end U 0,8 gives 12, held at 10.
    return {slot.dUSan, Klemme(GanzerTeil(20 - 10 * slot.dUSan), BalkenBereich(TBauteil::TA).iMax), true};
}

int BalkenPosition(TBauteil b, double dDaemmSt) {
    return Klemme(static_cast<int>(std::trunc(dDaemmSt)), BalkenBereich(b).iMax);
}

// The U after is always computed from the U before, never from the previous U after, so moving the
// bar repeatedly does not add up insulation.
void SetzeDicke(TIoDataWdm& daten, int iSlot, double dDicke) {
    WdmData& s = daten.aWdmData[iSlot];
    s.dDaemmSt = dDicke;
    s.dUSan = TBib::UWertMitDaemmung(s.dUIst, dDicke, s.dWLG);
}

void SetzeWandDicke(TIoDataWdm& daten, int iDicke) {
    // The active slot may belong to another panel; then only the "alle" branch below writes to the
    // walls.
    if (daten.iAktIndex >= 0 && daten.iAktIndex <= 3)
        SetzeDicke(daten, daten.iAktIndex, iDicke);
    // Walls of different U before end with different U after under one thickness.
    if (daten.sHiRiFilter == QLatin1String("alle"))
        for (int i = 0; i <= 3; ++i)
            SetzeDicke(daten, i, iDicke);
}

void SetzeWandUnbehDicke(TIoDataWdm& daten, int iSlot, int iDicke, bool bAlle) {
    SetzeDicke(daten, iSlot, iDicke);
    if (bAlle)
        for (int i = 6; i <= 8; ++i)
            SetzeDicke(daten, i, iDicke);
}

void SetzeFensterPosition(TIoDataWdm& daten, int iPosition) {
    WdmData& s = daten.aWdmData[4];
    s.dUSan = FensterUNachPosition(iPosition, s.dUIst);
    // The g-value follows from the new U, so it has to be set after it.
    s.dGWert = FensterGWert(s.dUSan);
}

void SetzeTuerPosition(TIoDataWdm& daten, int iSlot, int iPosition) {
    WdmData& s = daten.aWdmData[iSlot];
    s.dUSan = TuerUNachPosition(iPosition, s.dUIst);
}

int DickeFuerAnzeige(TIoDataWdm& daten, int iSlot, int iAltePosition, bool bWKAlle) {
    const TBauteil b = BauteilFuerSlot(iSlot);
    const WdmData& s = daten.aWdmData[iSlot];
    // For the unheated walls one measure among the three slots is enough, even when iSlot itself
    // has none.
    const bool bVorhanden = b == TBauteil::WK ? daten.aWdmData[6].bMassnahme || daten.aWdmData[7].bMassnahme ||
                                                    daten.aWdmData[8].bMassnahme
                                              : s.bMassnahme;
    if (!bVorhanden)
        return 0;
    const int iPosition = BalkenPosition(b, s.dDaemmSt);
    // Compares with the bar's old position, not with the stored thickness: 12,5 cm stays as it is
    // when the bar already stood at 12, but becomes 12 when the bar comes from 0.
    if (iPosition != iAltePosition) {
        if (b == TBauteil::WK)
            SetzeWandUnbehDicke(daten, iSlot, iPosition, bWKAlle);
        else
            SetzeDicke(daten, iSlot, iPosition);
    }
    return iPosition;
}
