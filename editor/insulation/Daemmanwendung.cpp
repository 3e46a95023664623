/*
 * Moves insulation values between stored rows, the measures record and the building's surfaces.
 * WdmIndex4KZ links them by assigning each surface to a slot. The stored values must be in the
 * record before SetzeUIstAusFlaechen runs, because it derives each U after from them.
 * DaemmeFlaeche then applies the finished slots to single surfaces, and DaemmwertZeile turns a
 * slot back into a row to store.
 */
#include "editor/insulation/Daemmanwendung.h"

#include "common/TBib.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Windows and doors are replaced as a whole, so these slots are judged by their U after and not by
// a thickness.
bool IstErsatzSlot(int iSlot) {
    return iSlot == 4 || iSlot == 14 || iSlot == 15;
}

} // namespace

int WdmIndex4KZ(const QString& sKZ, const QString& sHR) {
    QString hr = sHR;
    // Diagonals are folded first because the tests below look for single letters and the last
    // match wins: an unfolded "NO" would match N and then O and end in slot 1.
    if (hr == QLatin1String("NO"))
        hr = QStringLiteral("N");
    else if (hr == QLatin1String("SO"))
        hr = QStringLiteral("O");
    else if (hr == QLatin1String("SW"))
        hr = QStringLiteral("S");
    else if (hr == QLatin1String("NW"))
        hr = QStringLiteral("W");

    // 100 means no slot; callers must compare the result with kWdmSlots before using it as an
    // index. A wall without a recognised direction returns it too.
    int r = 100;
    if (sKZ == QLatin1String("WA")) {
        if (hr.contains(QLatin1Char('N')))
            r = 0;
        if (hr.contains(QLatin1Char('O')))
            r = 1;
        if (hr.contains(QLatin1Char('S')))
            r = 2;
        if (hr.contains(QLatin1Char('W')))
            r = 3;
        return r;
    }
    for (int i = 4; i < kWdmSlots; ++i)
        if (WdmSlots()[i].slKZ.contains(sKZ))
            return i;
    return r;
}

void SetzeGespeicherteDaemmwerte(TIoDataWdm& daten, const QList<TQOR_DaemmenZeile>& zeilen) {
    for (const TQOR_DaemmenZeile& z : zeilen) {
        // Rows without a usable index are skipped; of several rows for one slot the last one wins.
        if (!z.iWDMIndex || *z.iWDMIndex < 0 || *z.iWDMIndex >= kWdmSlots)
            continue;
        WdmData& s = daten.aWdmData[static_cast<int>(*z.iWDMIndex)];
        s.dDaemmSt = TBib::Text2Zahl(z.sDaemmstaerke);
        s.dWLG = TBib::Text2Zahl(z.sWLG);
        s.dUSan = TBib::Text2Zahl(z.sUSan);
    }
}

void SetzeUIstAusFlaechen(TIoDataWdm& daten, const QList<TQOR_Kor_MastdatZeile>& flaechen) {
    std::array<double, kWdmSlots> summe{};
    std::array<int, kWdmSlots> anzahl{};
    // Thickness, conductivity and U after are not reset, since the last loop needs the stored
    // ones.
    for (WdmData& s : daten.aWdmData) {
        s.bMassnahme = false;
        s.dUIst = 0;
    }
    for (const TQOR_Kor_MastdatZeile& f : flaechen) {
        const int i = WdmIndex4KZ(f.sKZ_Neu, f.sHR);
        const double U = TBib::Text2Zahl(f.sKMittel);
        if (U > 0 && i < kWdmSlots) {
            summe[i] += U;
            ++anzahl[i];
            daten.aWdmData[i].bMassnahme = true;
        }
    }
    for (int i = 0; i < kWdmSlots; ++i) {
        if (anzahl[i] == 0)
            continue;
        WdmData& s = daten.aWdmData[i];
        // A plain mean over the surfaces, not weighted by area: 1,4 and 1,0 give 1,2 whatever
        // their sizes.
        s.dUIst = TBib::RundeN(2, summe[i] / anzahl[i]);
        // A stored U of 0 means no replacement and takes the U before. With a U before of 2,8 a
        // stored 1,3 stays; with 1,1 it drops to 1,1.
        if (IstErsatzSlot(i)) {
            // A window or door is never planned worse than it is.
            if (s.dUIst < s.dUSan || s.dUSan == 0)
                s.dUSan = s.dUIst;
        } else {
            s.dUSan = TBib::UWertMitDaemmung(s.dUIst, s.dDaemmSt, s.dWLG);
        }
    }
}

void SetzeWdmKopf(TIoDataWdm& daten, const QString& sBaujahr) {
    daten.iAktIndex = 0;
    daten.bHauptrichtungen = true;
    daten.bPaketeZeigen = false;
    daten.sHiRiFilter = QStringLiteral("alle");
    daten.iFlachdach = 0;
    daten.bLueftungsanlage = false;
    daten.bNeueAnlage = false;
    daten.sEnevVersion = QStringLiteral("2014");
    daten.bDenkmalschutz = false;
    bool bOk = false;
    const int iJahr = sBaujahr.trimmed().toInt(&bOk);
    // Text that is not a whole number gives year 0.
    daten.iBaujahr = bOk ? iJahr : 0;
    const std::array<const char*, 4> hiri = {"N", "O", "S", "W"};
    for (int i = 0; i <= 3; ++i)
        daten.aWdmData[i].sHiRi = QString::fromLatin1(hiri[i]);
}

QString DaemmwertZeile(TQOR_DaemmenZeile& zeile, const TIoDataWdm& daten, int iSlot, const QString& sPNr) {
    const WdmData& s = daten.aWdmData[iSlot];
    zeile.sPNr = sPNr;
    zeile.iWDMIndex = iSlot;
    zeile.sDaemmstaerke = TBib::FloatToStr(s.dDaemmSt);
    zeile.sWLG = TBib::FloatToStr(s.dWLG);
    QString sZeile = QStringLiteral("Setze ") + SlotBezeichnung(iSlot) + QStringLiteral(" mit ");
    if (IstErsatzSlot(iSlot)) {
        sZeile += QStringLiteral("U-Wert:") + TBib::FloatToStr(s.dUSan);
        if (s.dUSan >= s.dUIst) {
            sZeile += QStringLiteral(" *kein Austausch*");
            // The 0 is read back as "no replacement", so the slot follows the current U before
            // when the project is loaded again.
            zeile.sUSan = QStringLiteral("0");
        } else {
            zeile.sUSan = TBib::FloatToStr(s.dUSan);
        }
    } else {
        sZeile += TBib::FloatToStr(s.dDaemmSt) + QStringLiteral(" cm; WLS:") + TBib::FloatToStr(s.dWLG);
    }
    return sZeile;
}

void DaemmeFlaeche(TQOR_Kor_MastdatZeile& flaeche, const TIoDataWdm& daten) {
    const double U = TBib::Text2Zahl(flaeche.sKMittel);
    const int i = WdmIndex4KZ(flaeche.sKZ_Neu, flaeche.sHR);
    if (i >= kWdmSlots) {
        EntferneFlaechenDaemmung(flaeche);
        return;
    }
    const WdmData& s = daten.aWdmData[i];
    // The slot's mean decides whether there is a replacement, the surface's own U whether it
    // gains: with a new U of 1,3 a window of 2,8 gets 1,3 and one of 1,1 keeps 1,1.
    if (IstErsatzSlot(i)) {
        // Only windows and doors worse than the new ones are replaced.
        flaeche.dUSan = s.dUSan >= s.dUIst ? U : std::min(U, s.dUSan);
        return;
    }
    flaeche.sDaemstaerkeSan = TBib::FloatToStr(s.dDaemmSt);
    // Stored in thousandths, 0,035 as 35; rounding keeps a product just below 35 from becoming 34.
    flaeche.iWLGPauschal = std::llround(s.dWLG * 1000);
    flaeche.dUSan = TBib::UWertMitDaemmung(U, s.dDaemmSt, s.dWLG);
}

void EntferneFlaechenDaemmung(TQOR_Kor_MastdatZeile& flaeche) {
    flaeche.sDaemstaerkeSan = QStringLiteral("0");
    flaeche.iWLGPauschal = 0;
    flaeche.dUSan = TBib::Text2Zahl(flaeche.sKMittel);
}
