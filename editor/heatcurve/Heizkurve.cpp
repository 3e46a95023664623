// The heating curve: controller formulas, slope search, curve rows and the page's step buttons.

#include "editor/heatcurve/Heizkurve.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// A decimal label value as its label shows it: the general number text read back.
double WieAngezeigt(double d) {
    // The round trip drops digits the text does not carry, so calculations run on the value the
    // planner sees.
    return TBib::Text2Zahl(TBib::FloatToStr(d));
}

} // namespace

// Starts from a copy of bisher, so what the circuit's texts do not hold, such as manufacturer,
// maximum flow temperature and spread, stays as it was. An empty room temperature becomes 20. A
// slope that reads as 0 makes BerechneHeizkurve search for one.
THeizkurvenSeite HeizkurvenSeiteAusKreis(const THeizkurvenKreisTexte& t, const THeizkurvenSeite& bisher) {
    THeizkurvenSeite s = bisher;
    s.dRaumTempC = t.sRSollTemp.isEmpty() ? 20 : TBib::Text2Zahl(t.sRSollTemp);
    s.iHeizgrenzeC = TQorEinstellungen::GanzeZahl(t.sHGrenzTemp, 15);
    s.iVLMinC = TQorEinstellungen::GanzeZahl(t.sVLMinTemp, 30);
    s.dSteigung = TBib::Text2Zahl(t.sSteigungHK);
    return s;
}

// Counterpart of HeizkurvenSeiteAusKreis for the same four values. The braces fill the result by
// position, so their order must follow the struct's fields.
THeizkurvenKreisTexte HeizkurvenKreisTexte(const THeizkurvenSeite& s) {
    return {TBib::FloatToStr(s.dRaumTempC), QString::number(s.iHeizgrenzeC), QString::number(s.iVLMinC),
            TBib::FloatToStr(s.dSteigung)};
}

// Both differences are clamped at 0, because a negative base with a fractional exponent would give
// NaN; outside temperatures above the room temperature therefore yield the room temperature.
// Vaillant example: room 20, outside -15, slope 2 gives d = 35 and f = 1, hence 20 + 60 + 10 = 90
// °C.
double ReglerVorlaufTemp(const QString& sHersteller, double dAussenTempC, double dRaumTempC, double dSteigung) {
    const double d = std::max(0.0, dRaumTempC - dAussenTempC);
    const double s = std::max(0.0, dSteigung);
    if (sHersteller == sReglerVaillant) {
        // Avoids dividing by a zero slope; the formula tends to the room temperature there as
        // well.
        if (s == 0)
            return dRaumTempC;
        const double f = d / (70 / s);
        return dRaumTempC + 60 * std::pow(f, 0.75) + 10 * f;
    }
    if (sHersteller == sReglerViessmann)
        return dRaumTempC + std::pow(d, 0.8281902) * (s * 1.8317984);
    // For any other manufacturer the result stays 0, so a slope search for a positive maximum
    // finds nothing.
    return 0;
}

int ObereAussentemp(double dRaumTempC) {
    if (!(dRaumTempC < 20))
        return 20;
    // Far below any outside temperature of the curve: no rows at all.
    if (!(dRaumTempC > -100))
        return -100;
    return static_cast<int>(std::trunc(dRaumTempC));
}

// With a heating limit of 15, outside 16 gives 0 (no heating), 15 gives exactly the minimum, and
// 14 takes the controller formula, held between minimum and maximum. The maximum is applied last
// and wins if the two limits cross.
double KurvenVorlaufTemp(const THeizkurvenSeite& s, double dSteigung, int iAussenTempC) {
    if (iAussenTempC > s.iHeizgrenzeC)
        return 0;
    if (iAussenTempC == s.iHeizgrenzeC)
        return s.iVLMinC;
    double t = TBib::Runde2(ReglerVorlaufTemp(s.sHersteller, iAussenTempC, s.dRaumTempC, dSteigung));
    if (t < s.iVLMinC)
        t = s.iVLMinC;
    if (t > s.iVLMaxC)
        t = s.iVLMaxC;
    return t;
}

// Neighbouring colour bands overlap by 2 K: 36 °C is both green and yellow, so adjoining curve
// pieces share that stretch. The value 0 from above the heating limit falls into no colour band;
// only sBandAlle keeps it.
bool ImBand(const QString& sBand, double t) {
    if (sBand == sBandAlle)
        return true;
    if (sBand == sBandGruen)
        return t > 0 && t <= 37;
    if (sBand == sBandGelb)
        return t > 35 && t <= 47;
    if (sBand == sBandOrange)
        return t > 45 && t <= 57;
    if (sBand == sBandRot)
        return t > 55;
    return false;
}

std::vector<THeizkurvenZeile> SchreibeHeizkurve(const THeizkurvenSeite& s, int iNr, double dSteigung,
                                                const QString& sBand) {
    std::vector<THeizkurvenZeile> zeilen;
    const int iOben = ObereAussentemp(s.dRaumTempC);
    // One candidate per whole degree; a room temperature truncating to below -20 leaves the list
    // empty.
    for (int ta = -20; ta <= iOben; ++ta) {
        const double t = KurvenVorlaufTemp(s, dSteigung, ta);
        if (ImBand(sBand, t))
            zeilen.push_back({iNr, s.sHersteller, ta, t});
    }
    return zeilen;
}

// Tries slopes upwards in steps of 0.05 and stops at the first whose flow temperature at the
// design outside temperature reaches dVLMaxC. If none does, bGefunden is left as constructed, and
// callers must test it before using the slope.
TSteigungSuche SucheSteigung(const QString& sHersteller, double dAussenTempNormC, double dRaumTempC,
                             double dVLMaxC) {
    TSteigungSuche r;
    // Repeated addition, not i · 0.05: the slopes found late carry the rounding of the additions,
    // and the label shows them so ("3,69999999999999").
    for (double s = 0.05; s < 4.05; s += 0.05) {
        // Rounded before the comparison, so that noise from the additions does not push the search
        // one step too far.
        const double t = TBib::Runde2(ReglerVorlaufTemp(sHersteller, dAussenTempNormC, dRaumTempC, s));
        if (t >= dVLMaxC) {
            r.bGefunden = true;
            r.dSteigung = s;
            r.dVorlaufTempC = t;
            break;
        }
    }
    return r;
}

// Works on a copy of the page and returns it with the rows. The run ends early in two ways: a
// maximum of 20 or less sets bKurveAus, and a maximum no tried slope reaches returns without rows.
// The returned page may already carry the changed room temperature in both cases.
THeizkurvenLauf BerechneHeizkurve(const THeizkurvenSeite& seite, double dVLMaxRohC, double dMittlereRaumTempC,
                                  double dAussenTempNormC) {
    THeizkurvenLauf lauf;
    lauf.seite = seite;
    THeizkurvenSeite& s = lauf.seite;
    const double s0 = s.dSteigung;
    // A slope that is set keeps its parallel shift; a search starts from the mean room temperature.
    if (s0 == 0)
        s.dRaumTempC = dMittlereRaumTempC;

    // A maximum that is not finite counts as 0 and so switches the curve off below.
    const double dVLMax = std::isfinite(dVLMaxRohC) ? TBib::RundeN(0, dVLMaxRohC) : 0;
    if (dVLMax <= 20) {
        lauf.bKurveAus = true;
        return lauf;
    }
    // Converting a double beyond int's range is undefined, hence the cap.
    s.iVLMaxC = dVLMax < std::numeric_limits<int>::max() ? static_cast<int>(dVLMax)
                                                          : std::numeric_limits<int>::max();

    // Needs the room temperature and maximum set above. It runs even for a slope already set,
    // where it only decides whether a curve is drawn at all.
    const TSteigungSuche suche = SucheSteigung(s.sHersteller, dAussenTempNormC, s.dRaumTempC, s.iVLMaxC);
    if (!suche.bGefunden)
        return lauf;
    if (s0 == 0)
        s.dSteigung = WieAngezeigt(suche.dSteigung);

    lauf.bGezeichnet = true;
    const QString baender[] = {sBandGruen, sBandGelb, sBandOrange, sBandRot};
    // The bands become series 1 to 4, the numbers KurvenPunkte selects by. An outside temperature
    // in an overlap yields a row in both series.
    for (int i = 0; i < 4; ++i) {
        const std::vector<THeizkurvenZeile> band = SchreibeHeizkurve(s, i + 1, s.dSteigung, baender[i]);
        lauf.zeilen.insert(lauf.zeilen.end(), band.begin(), band.end());
    }
    return lauf;
}

// ---- Step buttons ----------------------------------------------------------------------------------

int ErhoeheLabelWert(int iWert, int iObergrenze) {
    // A value already above the limit is left alone, not pulled back to it.
    return iWert < iObergrenze ? iWert + 1 : iWert;
}

int VerringereLabelWert(int iWert, int iUntergrenze) {
    return iUntergrenze < iWert ? iWert - 1 : iWert;
}

// Changes s in place and returns whether the step took effect; a refused step leaves s untouched.
// Only the downward steps of slope and shift are limited, their upward steps are not.
bool HeizkurvenSchritt(THeizkurvenSeite& s, THeizkurvenSchritt schritt, double dAussenTempNormC) {
    // Float noise of a step must not refuse a value exactly at its limit.
    constexpr double eps = 1e-9;
    // At a limit the helper hands back the same number, which is reported as no change.
    const auto ganz = [](int& iWert, int iNeu) {
        const bool b = iNeu != iWert;
        iWert = iNeu;
        return b;
    };
    switch (schritt) {
    case THeizkurvenSchritt::HeizgrenzeHoch:
        return ganz(s.iHeizgrenzeC, ErhoeheLabelWert(s.iHeizgrenzeC, iHeizgrenzeMaxC));
    case THeizkurvenSchritt::HeizgrenzeRunter:
        return ganz(s.iHeizgrenzeC, VerringereLabelWert(s.iHeizgrenzeC, iHeizgrenzeMinC));
    case THeizkurvenSchritt::VLMinHoch:
        return ganz(s.iVLMinC, ErhoeheLabelWert(s.iVLMinC, iVLMinObenC));
    case THeizkurvenSchritt::VLMinRunter:
        return ganz(s.iVLMinC, VerringereLabelWert(s.iVLMinC, iVLMinUntenC));
    case THeizkurvenSchritt::SpreizungHoch:
        return ganz(s.iSpreizungK, ErhoeheLabelWert(s.iSpreizungK, iSpreizungMaxK));
    case THeizkurvenSchritt::SpreizungRunter:
        return ganz(s.iSpreizungK, VerringereLabelWert(s.iSpreizungK, iSpreizungMinK));
    case THeizkurvenSchritt::SteigungHoch:
        // Going through the label text keeps rounding noise from piling up over repeated clicks.
        s.dSteigung = WieAngezeigt(s.dSteigung + dSteigungSchritt);
        return true;
    case THeizkurvenSchritt::SteigungRunter: {
        // A slope of 0 or below has no curve (and 0 would start a new search).
        const double d = WieAngezeigt(s.dSteigung - dSteigungSchritt);
        if (d < dSteigungMin - eps)
            return false;
        s.dSteigung = d;
        return true;
    }
    case THeizkurvenSchritt::VerschiebungHoch:
        s.dRaumTempC = WieAngezeigt(s.dRaumTempC + dVerschiebungSchritt);
        return true;
    case THeizkurvenSchritt::VerschiebungRunter: {
        // Below the design outside temperature the curve would run under its own base point.
        const double d = WieAngezeigt(s.dRaumTempC - dVerschiebungSchritt);
        if (d < dAussenTempNormC - eps)
            return false;
        s.dRaumTempC = d;
        return true;
    }
    }
    return false;
}

// Tells the page what must follow a step. The heating limit and minimum steps keep the struct's
// defaults; the other groups switch single flags.
THeizkurvenSchrittFolge HeizkurvenSchrittFolge(THeizkurvenSchritt schritt) {
    THeizkurvenSchrittFolge f;
    switch (schritt) {
    case THeizkurvenSchritt::HeizgrenzeHoch:
    case THeizkurvenSchritt::HeizgrenzeRunter:
    case THeizkurvenSchritt::VLMinHoch:
    case THeizkurvenSchritt::VLMinRunter:
        break;
    case THeizkurvenSchritt::SteigungHoch:
    case THeizkurvenSchritt::SteigungRunter:
    case THeizkurvenSchritt::VerschiebungHoch:
    case THeizkurvenSchritt::VerschiebungRunter:
        f.bNeuBerechnen = false;
        f.bHeizkurve = true;
        f.bLeistungKurve = true;
        break;
    case THeizkurvenSchritt::SpreizungHoch:
    case THeizkurvenSchritt::SpreizungRunter:
        // The spread enters no flow temperature formula here, so the heating curve is not redrawn.
        f.bSpeichern = false;
        f.bNeuBerechnen = false;
        f.bLeistungKurve = true;
        break;
    }
    return f;
}

// Returns the next multiple of the axis step strictly above the highest flow temperature: with a
// step of 10, both 80 and 84 would give 90. The 1e-9 treats a value a hair below a multiple as
// lying on it.
double HeizkurvenAchseObenC(double dHoechsteVorlaufC) {
    if (!std::isfinite(dHoechsteVorlaufC) || dHoechsteVorlaufC <= dAchseVLObenC)
        return dAchseVLObenC;
    // Above the curve's top, so that its flat part at the maximum is not drawn on the frame.
    return (std::floor(dHoechsteVorlaufC / dAchseSchrittK + 1e-9) + 1) * dAchseSchrittK;
}

// Picks one series and orders it by outside temperature, so the rows may arrive in any order; rows
// with equal temperature keep their sequence. An unknown number gives an empty list.
QList<QPointF> KurvenPunkte(const std::vector<THeizkurvenZeile>& zeilen, int iNr) {
    std::vector<THeizkurvenZeile> l;
    std::copy_if(zeilen.begin(), zeilen.end(), std::back_inserter(l),
                 [iNr](const THeizkurvenZeile& z) { return z.iNr == iNr; });
    std::stable_sort(l.begin(), l.end(), [](const THeizkurvenZeile& a, const THeizkurvenZeile& b) {
        return a.iAussenTempC < b.iAussenTempC;
    });
    QList<QPointF> punkte;
    punkte.reserve(qsizetype(l.size()));
    for (const THeizkurvenZeile& z : l)
        punkte << QPointF(z.iAussenTempC, z.dVorlaufTemp);
    return punkte;
}
