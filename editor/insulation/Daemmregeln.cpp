/*
 * Checks the U after of the slots against fixed maxima and rolls the slots up into component
 * groups. PruefeUMaxKfW decides a single slot; the group checks reach it through Erfuellt, weigh
 * in whether a slot has a measure, write their marks into the TKfWMarken passed in and return the
 * group's result. The regulation's maxima are a separate table, looked up by the component code
 * that UMaxKZ supplies. The other functions turn input and captions of the detail panel into
 * stored values, in the spellings the checks compare with.
 */
#include "editor/insulation/Daemmregeln.h"

#include "common/TBib.h"

#include <array>

namespace {

struct TGrenze {
    const char* sKZ;
    double dUMax;
};

// Maximum U-values of the regulation for existing buildings, W/(m²K).
const std::array<TGrenze, 12> aUMaxEnEV = {{
    {"WA", 0.24},
    {"AF", 1.3},
    {"WE", 0.3},
    {"WK", 0.3},
    {"KB", 0.24},
    {"DA", 0.24},
    {"DF", 0.2},
    {"OG", 0.24},
    {"KD", 0.3},
    {"BP", 0.3},
    {"TA", 1.8},
    {"TN", 1.8},
}};

// Subsidy maxima; the fourth decimal lets a value shown as 0,20 pass.
constexpr double dKfWWand = 0.2001;
constexpr double dKfWWandDenkmal = 0.3301;
constexpr double dKfWFenster = 0.95;
// Applies to slots 5 to 8, 12 and 13.
constexpr double dKfWUnbeheizt = 0.2501;
constexpr double dKfWDach = 0.1401;
constexpr double dKfWAussentuer = 1.3;

// Drops the message of PruefeUMaxKfW, which arises only for slots outside 0..15; the group checks
// pass fixed numbers within that range.
bool Erfuellt(const TIoDataWdm& daten, int iSlot) {
    return PruefeUMaxKfW(daten, iSlot).bErfuellt;
}

bool Vorhanden(const TIoDataWdm& daten, int iSlot) {
    return daten.aWdmData[iSlot].bMassnahme;
}

QString Marke(bool bZeigen) {
    return bZeigen ? QStringLiteral("E") : QString();
}

// Slot 0 is present, or the filter "alle" shows a present wall.
bool WandGezeigt(const TIoDataWdm& daten) {
    if (Vorhanden(daten, 0))
        return true;
    if (daten.sHiRiFilter != QLatin1String("alle"))
        return false;
    for (int i = 0; i <= 3; ++i)
        if (Vorhanden(daten, i))
            return true;
    return false;
}

// The limit itself is accepted. A rafter height of 45 exceeds 40, so 18 comes back together with
// the box; 40 comes back unchanged without one.
TSparrenWert Sparren(double dWert, double dMax, double dStandard, const QString& sText) {
    if (dWert > dMax)
        return {dStandard, TWdmMeldung{sText, QStringLiteral("Hinweis")}};
    return {dWert, std::nullopt};
}

} // namespace

QString UMaxKZ(const TIoDataWdm& daten, int iSlot) {
    if (iSlot == 10)
        return daten.iFlachdach > 0 ? QStringLiteral("DF") : QStringLiteral("DA");
    if (iSlot == 15)
        return QStringLiteral("TN");
    if (iSlot >= 6 && iSlot <= 8)
        return QStringLiteral("WK");
    switch (iSlot) {
    case 0:
    case 1:
    case 2:
    case 3:
        return QStringLiteral("WA");
    case 4:
        return QStringLiteral("AF");
    case 5:
        return QStringLiteral("WE");
    case 9:
        return QStringLiteral("KB");
    case 11:
        return QStringLiteral("OG");
    case 12:
        return QStringLiteral("KD");
    case 13:
        return QStringLiteral("BP");
    case 14:
        return QStringLiteral("TA");
    default:
        // An empty code matches no row of aUMaxEnEV, so PruefeUMaxEnEV gives false for it.
        return QString();
    }
}

std::optional<double> UMaxEnEV(const QString& sKZ) {
    for (const TGrenze& g : aUMaxEnEV)
        if (sKZ == QLatin1String(g.sKZ))
            return g.dUMax;
    return std::nullopt;
}

bool PruefeUMaxEnEV(const QString& sKZ, const QString& sU) {
    const std::optional<double> dMax = UMaxEnEV(sKZ);
    return dMax && TBib::Text2Zahl(sU) <= *dMax;
}

TKfWPruefung PruefeUMaxKfW(const TIoDataWdm& daten, int iSlot) {
    if (iSlot < 0 || iSlot >= kWdmSlots)
        return {false, TWdmMeldung{QStringLiteral("Unbekannter Index!"), QStringLiteral("Fehler")}};
    const WdmData& s = daten.aWdmData[iSlot];
    // The branches below rely on their order: slots 12 and 13 are taken early, so "iSlot <= 8"
    // means 6 to 8 and "iSlot <= 11" means 9 to 11. Slot 15 reaches the last branch and has no
    // subsidy limit.
    double dMax = 0;
    if (iSlot <= 3) {
        // Core insulation can reach no U of its own: the cavity must be filled with a good class.
        if (s.sLage == QLatin1String("Kerndaemmung"))
            return {s.dWLG < 0.035 && s.dDaemmSt > 1, std::nullopt};
        dMax = daten.bDenkmalschutz ? dKfWWandDenkmal : dKfWWand;
    } else if (iSlot == 4) {
        dMax = dKfWFenster;
    } else if (iSlot == 5 || iSlot == 12 || iSlot == 13) {
        dMax = dKfWUnbeheizt;
    } else if (iSlot <= 8) {
        // Without a measure the slot counts as met, so it cannot fail its group.
        if (!s.bMassnahme)
            return {true, std::nullopt};
        dMax = dKfWUnbeheizt;
    } else if (iSlot <= 11) {
        dMax = dKfWDach;
    } else if (iSlot == 14) {
        dMax = dKfWAussentuer;
    } else {
        return {true, std::nullopt};
    }
    return {s.dUSan <= dMax, std::nullopt};
}

// All four outer wall slots must meet their limit, with or without a measure; presence only
// decides whether a mark shows. The mark "F" does not change the result, which stays false.
bool PruefeKfWWaende(const TIoDataWdm& daten, TKfWMarken& marken) {
    // Hides a hint left by an earlier call; its text stays in sHinweis until a branch below
    // replaces it.
    marken.bHinweisSichtbar = false;
    bool bErfuellt = true;
    for (int i = 0; i <= 3; ++i)
        bErfuellt = Erfuellt(daten, i) && bErfuellt;
    const bool bGezeigt = WandGezeigt(daten);
    const WdmData& s0 = daten.aWdmData[0];
    marken.sWA = Marke(bErfuellt && bGezeigt);
    // With interior insulation in a monument and a U after of 0,45, the limit 0,3301 is missed,
    // but 0,45 is below 0,801 and the mark becomes "F". The bound 0,801 lets 0,80 pass.
    if (!bErfuellt && bGezeigt && s0.sLage == QLatin1String("innen") && daten.bDenkmalschutz && s0.dUSan < 0.801) {
        marken.sWA = QStringLiteral("F");
        marken.sHinweis = QStringLiteral("Denkmalschutz: Bei Innendämmung ist für Fachwerkwände 0,80 W/m²K und "
                                         "sonstige Außenwände 0,33 W/m²K einzuhalten.");
        marken.bHinweisSichtbar = daten.iAktIndex < 4;
    }
    // Cannot overwrite the hint of the branch above, because slot 0 holds either "innen" or
    // "Kerndaemmung".
    if (bGezeigt && s0.sLage == QLatin1String("Kerndaemmung") && s0.dWLG > 0.032) {
        marken.sHinweis =
            QStringLiteral("Bei Kerndämmung muss Hohlraum mit einer WLS kleiner 0,035 W/mK verfüllt werden.");
        marken.bHinweisSichtbar = daten.iAktIndex < 4;
    }
    return bErfuellt;
}

bool PruefeKfWWE(const TIoDataWdm& daten, TKfWMarken& marken) {
    const bool bErfuellt = Erfuellt(daten, 5);
    marken.sWE = Marke(Vorhanden(daten, 5) && bErfuellt);
    return bErfuellt || !Vorhanden(daten, 5);
}

// Slots without a measure do not affect the result; the mark needs at least one measure in slots 6
// to 8 and no present one missing its limit.
bool PruefeKfWWK(const TIoDataWdm& daten, TKfWMarken& marken) {
    bool bErfuellt = true;
    bool bVorhanden = false;
    for (int i = 6; i <= 8; ++i) {
        bErfuellt = (Erfuellt(daten, i) || !Vorhanden(daten, i)) && bErfuellt;
        bVorhanden = bVorhanden || Vorhanden(daten, i);
    }
    marken.sWK = Marke(bErfuellt && bVorhanden);
    return bErfuellt;
}

// Each slot gets its own mark, while the result covers all three: one present slot above its limit
// makes it false even if the others show "E".
bool PruefeKfWDach(const TIoDataWdm& daten, TKfWMarken& marken) {
    const bool b9 = Erfuellt(daten, 9);
    const bool b10 = Erfuellt(daten, 10);
    const bool b11 = Erfuellt(daten, 11);
    marken.sKB = Marke(Vorhanden(daten, 9) && b9);
    marken.sDA = Marke(Vorhanden(daten, 10) && b10);
    marken.sOG = Marke(Vorhanden(daten, 11) && b11);
    return (b9 || !Vorhanden(daten, 9)) && (b10 || !Vorhanden(daten, 10)) && (b11 || !Vorhanden(daten, 11));
}

// The result depends on the window's U alone; presence and the wall in slot 0 only affect the
// mark. With 0,90 for the window and 1,20 for the wall it is true, but the mark stays empty.
bool PruefeKfWFenster(const TIoDataWdm& daten, TKfWMarken& marken) {
    const bool bErfuellt = Erfuellt(daten, 4);
    // Windows are subsidised only where the outer wall is not worse than the new window.
    marken.sAF = Marke(bErfuellt && Vorhanden(daten, 4) && !(daten.aWdmData[0].dUSan > dKfWFenster));
    return bErfuellt;
}

bool PruefeKfWTueren(const TIoDataWdm& daten, TKfWMarken& marken) {
    const bool bErfuellt = Erfuellt(daten, 14) || !Vorhanden(daten, 14);
    marken.sTA = Marke(bErfuellt);
    return bErfuellt;
}

// Follows the pattern of PruefeKfWDach: a slot without a measure shows no mark and does not fail
// the group.
bool PruefeKfWBoden(const TIoDataWdm& daten, TKfWMarken& marken) {
    const bool b12 = Erfuellt(daten, 12);
    const bool b13 = Erfuellt(daten, 13);
    marken.sKD = Marke(Vorhanden(daten, 12) && b12);
    marken.sBP = Marke(Vorhanden(daten, 13) && b13);
    return (b12 || !Vorhanden(daten, 12)) && (b13 || !Vorhanden(daten, 13));
}

double Daemmwiderstand(double dDaemmSt, double dWLG) {
    if (!(dDaemmSt > 0) || !(dWLG > 0))
        return 0;
    // The thickness comes in cm, hence the factor 100: 14 cm at 0,035 gives 14 / 3,5 = 4.
    return TBib::Runde2(dDaemmSt / (dWLG * 100));
}

std::optional<TWdmMeldung> PruefeWLG(double dWLG) {
    if (dWLG < 0.02 || dWLG > 0.055)
        return TWdmMeldung{QStringLiteral("Bitte die WLS im Bereich 0.020-0.055 eingeben !"),
                           QStringLiteral("Hinweis")};
    return std::nullopt;
}

TSparrenWert PruefeSparrenhoehe(double dWert) {
    return Sparren(dWert, 40, 18, QStringLiteral("Die Sparrenhöhe darf nicht größer als 40 cm sein."));
}

TSparrenWert PruefeSparrenbreite(double dWert) {
    return Sparren(dWert, 40, 8, QStringLiteral("Die Sparrenbreite darf nicht größer als 40 cm sein."));
}

TSparrenWert PruefeSparrenabstand(double dWert) {
    return Sparren(dWert, 120, 60, QStringLiteral("Der Sparrenabstand darf nicht größer als 120 cm sein."));
}

QString WLGKlassenName(double dWLG) {
    QString s = TBib::FloatToStr(dWLG);
    // 0,04 has only four characters as text and needs a zero to become "0,040"; mid then skips
    // "0," and keeps "040". Digits after the third decimal are cut off.
    if (s.size() < 5)
        s += QLatin1Char('0');
    return QStringLiteral("SB") + s.mid(2, 3);
}

// Expects the digits alone, without the "SB" that WLGKlassenName puts in front.
double WLGAusKlasse(const QString& sBeschriftung) {
    return TBib::Text2Zahl(QStringLiteral("0.") + sBeschriftung);
}

QStringList LagenFuerSlot(int iSlot, int iFlachdach) {
    const QString aussen = QStringLiteral("aussen"), innen = QStringLiteral("innen");
    const QString unten = QStringLiteral("unterseitig"), oben = QStringLiteral("oberseitig");
    const QString zwischen = QStringLiteral("Zwischensparren");
    if (iSlot >= 0 && iSlot <= 3)
        return {aussen, innen, QStringLiteral("Kerndaemmung")};
    if (iSlot >= 5 && iSlot <= 8)
        return {aussen, innen};
    switch (iSlot) {
    case 9:
        return {zwischen, unten, oben};
    case 10: {
        QStringList l = {zwischen, QStringLiteral("Aufsparren"), QStringLiteral("Untersparren")};
        if (iFlachdach > 0)
            l << unten << oben;
        return l;
    }
    case 11:
        return {unten, oben, zwischen};
    case 12:
        return {unten, oben};
    case 13:
        return {oben};
    // Slots 4, 14 and 15 end here, since windows and doors have no layer to place.
    default:
        return {};
    }
}

// PruefeUMaxKfW and PruefeKfWWaende compare with the spelling without umlaut; the caption stored
// as it stands would miss their core insulation case.
QString LageAusBeschriftung(const QString& sBeschriftung) {
    return sBeschriftung == QStringLiteral("Kerndämmung") ? QStringLiteral("Kerndaemmung") : sBeschriftung;
}

// LeseKosten compares this text exactly with sDetails of the cost rows for "aussen", so a
// different spelling here would find no row there.
QString DetailsAusBeschriftung(const QString& sBeschriftung) {
    if (sBeschriftung == QStringLiteral("Wärmedämmverbundsystem"))
        return QStringLiteral("Waermedaemmverbundsystem");
    if (sBeschriftung == QStringLiteral("Vorgehängte Fassade"))
        return QStringLiteral("VorgehaengteFassade");
    return sBeschriftung;
}

QString BeschreibungText(const TIoDataWdm& daten, int iSlot) {
    const WdmData& s = daten.aWdmData[iSlot];
    if (s.bStandardText || s.sEigenerText.isEmpty())
        return MassnahmeText(iSlot, daten);
    return s.sEigenerText;
}

// iAktIndex stays first and the others follow in ascending order without repeating it: 2 with the
// filter "alle" gives 2, 0, 1, 3, and 7 with bWKAlle gives 7, 6, 8.
QList<int> ZielSlots(const TIoDataWdm& daten, bool bGeladen, bool bWKAlle) {
    const int i = daten.iAktIndex;
    QList<int> l = {i};
    auto dazu = [&](int von, int bis) {
        for (int k = von; k <= bis; ++k)
            if (!l.contains(k))
                l << k;
    };
    if (bGeladen && daten.sHiRiFilter == QLatin1String("alle") && i < 4)
        dazu(0, 3);
    if (bGeladen && bWKAlle && i >= 6 && i <= 8)
        dazu(6, 8);
    return l;
}
