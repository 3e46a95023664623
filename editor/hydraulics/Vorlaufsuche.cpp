#include "editor/hydraulics/Vorlaufsuche.h"

#include "common/TBib.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/NormLeistung.h"

#include <algorithm>
#include <cmath>

double VorlaufHochWert(double dVorlaufC) {
    const double t = TBib::RundeN(0, dVorlaufC);
    return t < 100 ? t + 1 : t;
}

double VorlaufSenkenWert(double dVorlaufC, int n, int iVorlaufMinTemp) {
    const double t = TBib::RundeN(0, dVorlaufC);
    if (!(t > iVorlaufMinTemp))
        return t;
    return std::max(t - n, double(iVorlaufMinTemp));
}

bool VorlaufSenkenMoeglich(double dVorlaufC, std::optional<double> dRuecklaufC) {
    return dVorlaufC - 1 > dRuecklaufC.value_or(0);
}

QString WunschVLSchritt(const QString& sWunschVL, bool bHoch) {
    double v = TBib::Text2Zahl(sWunschVL);
    if (v >= 10 && v <= 90)
        v += bHoch ? 1 : -1;
    else
        v = 55;
    return TBib::FloatToStr(v);
}

double VorlaufSucheStart(double dVorlaufC, int iVorlaufMinTemp, bool bFBH) {
    // A stored value above the ceiling of the steps (an old or imported database) starts where an
    // empty one does: counting down from it would never reach the floor.
    if (!(dVorlaufC <= dVorlaufHoechstC))
        return 75;
    return !bFBH && dVorlaufC < iVorlaufMinTemp ? 75 : dVorlaufC;
}

TVorlaufSuche SucheVorlauf(IVorlaufKreis& kreis, const TVorlaufSucheEingabe& e, THinweisListen& hinweise) {
    TVorlaufSuche r;
    double VL = VorlaufSucheStart(e.dVorlaufC, e.iVorlaufMinTemp, e.bFBH);
    r.dVorlaufC = VL;
    const auto rechne = [&](double dVorlaufC, bool bIteration) {
        const TVorlaufLauf lauf = kreis.Berechne(dVorlaufC, bIteration);
        r.adBerechnet.push_back(dVorlaufC);
        r.ampeln = lauf.ampeln;
        VL = lauf.dVorlaufC;
        r.dVorlaufC = VL;
        return lauf;
    };

    // The search itself knows no maximum: a result above the heat generator's limit is said, once.
    const auto gefunden = [&](TVorlaufSucheStatus status) {
        r.status = status;
        r.sUeberMaximum = VorlaufUeberMaximumText(r.dVorlaufC, e.dMaxVorlaufC);
        return r;
    };
    if (e.bFBH) {
        // Areas too small for what the circuit may run at: no flow temperature found, none claimed.
        if (rechne(VL, false).bUngueltig) {
            r.status = TVorlaufSucheStatus::NichtGefunden;
            return r;
        }
        return gefunden(TVorlaufSucheStatus::Fussboden);
    }
    if (e.dLaengeMaxM < 1) {
        r.status = TVorlaufSucheStatus::LaengeFehlt;
        return r;
    }

    const int iSchritt = VL > 65 ? 3 : 1;
    // Phase 1, downward, starting from the lights forced green.
    r.ampeln = TAmpeln{};
    double t = std::trunc(VL);
    while (t > e.iVorlaufMinTemp && AlleAmpelnGruen(r.ampeln, e.bWaermepumpe)) {
        rechne(VorlaufSenkenWert(VL, iSchritt, e.iVorlaufMinTemp), true);
        t -= iSchritt;
    }
    // The forced green lights are no result: a search that could not step down calculates once.
    if (r.adBerechnet.empty())
        rechne(VL, false);

    // Phase 2, upward until green, 90 °C the last value tried: each step is judged by the value it
    // would calculate (a start of 40.7 °C steps to 42, not from the truncated 40).
    while (!AlleAmpelnGruen(r.ampeln, e.bWaermepumpe) && VorlaufHochWert(VL) <= 90)
        rechne(VorlaufHochWert(VL), false);

    if (AlleAmpelnGruen(r.ampeln, e.bWaermepumpe))
        return gefunden(TVorlaufSucheStatus::Gefunden);
    r.status = TVorlaufSucheStatus::NichtGefunden;
    if (VL > 89) {
        hinweise.slHinweiseWarnung << QStringLiteral(
            "ACHTUNG: Erforderliche Vorlauftemperatur >89 Grad. Gewählte Heizkörper für berechnete Heizlast "
            "erheblich zu klein.");
        r.bWarnung89 = true;
    }
    return r;
}
