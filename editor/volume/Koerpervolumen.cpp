/*
 * Turns the cell texts of body rows into numbers and computes volumes, the signed total and the
 * floor area from them. The code text selects the formula in Volumen(), which hands attics and
 * dormers to functions of their own; BerechneKoerperVolumen rounds the result and catches
 * undefined ones. BerechneVolumenSumme writes each result into its row and adds up what the cells
 * then hold, so the total agrees with the figures shown. The floor area is a separate pass that
 * needs no volumes.
 */
#include "editor/volume/Koerpervolumen.h"

#include "common/TBib.h"
#include "editor/volume/Winkel.h"

#include <cmath>

namespace {

// Attic storey: two roof planes cut from the box a × b × c; 181 and 182 have a knee wall on one
// side only, the other side rises to the full height c.
double Dachgeschoss(const QString& sKoerper, TKoerperMasse m) {
    // Raising the missing knee wall to c makes the cut on that side zero. The measures were passed
    // by value, so the caller's stay unchanged.
    if (sKoerper == QLatin1String("181"))
        m.e = m.c;
    if (sKoerper == QLatin1String("182"))
        m.d = m.c;
    const double T = TanGrad(m.dAlpha);
    // u and v are the horizontal runs of the two slopes, and each takes a triangle off the
    // cross-section a × c. With a = 10, b = 5, c = 3, d = e = 1 and 45°, both runs are about 2, S
    // is 30 − 2 − 2 = 26 and the volume 130. Without a positive slope the full box remains.
    const double u = T > 0 ? (m.c - m.d) / T : 0;
    const double v = T > 0 ? (m.c - m.e) / T : 0;
    const double S = m.a * m.c / 2 - (m.c - m.d) * u / 2 + m.a * m.c / 2 - (m.c - m.e) * v / 2;
    return m.b * S;
}

// Depth t of a dormer front of height b under the roof pitch alpha, and the length w of the
// dormer roof of pitch beta up to the main roof (0 when the two roofs do not meet).
struct TGaubenDach {
    double t = 0, g = 0, delta = 0, w = 0;
};
// Solves the triangle between front, dormer roof and main roof by the law of sines. delta comes
// out as alpha − beta, so the roofs meet only if the dormer roof is flatter. For b = 1, alpha 45
// and beta 15: t is about 1, delta 30 and w about 1.41.
TGaubenDach GaubenDach(const TKoerperMasse& m) {
    TGaubenDach r;
    r.t = m.b * TanGrad(90 - m.dAlpha);
    r.g = 180 - m.dAlpha;
    r.delta = 180 - (m.dBeta + r.g);
    r.w = r.delta > 0 ? SinGrad(r.g) * r.t / SinGrad(r.delta) : 0;
    return r;
}

double Dreiecksgaube(const TKoerperMasse& m) {
    if (m.dAlpha <= 0)
        return 0;
    const TGaubenDach g = GaubenDach(m);
    if (!(g.delta > 0))
        return 0;
    // The third angle of the triangle, equal to 90 + beta. q follows from it by the law of sines,
    // and the result is a pyramid: base a / 2 × q, height sin(delta) × w, divided by 3.
    const double eps = 180 - (g.delta + (90 - m.dAlpha));
    const double q = SinGrad(eps) * m.b / SinGrad(g.delta);
    return (m.a / 2 * q) * (SinGrad(g.delta) * g.w) / 3;
}

// Trapezoid (21) and shed (24) dormer.
double TrapezOderSchleppgaube(bool bTrapez, const TKoerperMasse& m) {
    if (m.dAlpha <= 0)
        return 0;
    const TGaubenDach g = GaubenDach(m);
    if (!(g.delta > 0))
        return 0;
    // 1,57075 is taken as radians: the sine of 90° with the circle constant 3,1415.
    const double r = g.w / std::sin(1.57075);
    const double o = SinGrad(m.dBeta) * r;
    const double dRadikand = g.w * g.w - o * o;
    // Beyond the checked angles the cheek has no real height: no volume.
    if (dRadikand < 0)
        return 0;
    // P is the horizontal run of the dormer roof, and b × P / 2 the area of one cheek, multiplied
    // by the upper width e (21) or the width a (24). With b = 1, alpha 45, beta 15 and a = 2, the
    // shed dormer has P of about 1.37 and a volume of about 1.37.
    const double P = std::sqrt(dRadikand);
    return bTrapez ? m.b * P * m.e / 2 : m.a * m.b * P / 2;
}

double Tonnengaube(const TKoerperMasse& m) {
    if (m.dAlpha <= 0)
        return 0;
    const double s = TanGrad(90 - m.dAlpha);
    const double t = m.b * s;
    // Three parts: the wedge below the vault, the half cylinder over depth t, and the piece of
    // vault that runs on into the main roof, taken as half the semicircle area times the extra
    // depth s × a / 2.
    return m.a * m.b * t / 2 + kPiKoerper * m.a * m.a / 8 * t + kPiKoerper * m.a * m.a * s * (m.a / 2) / 16;
}

double Sattelgaube(const TKoerperMasse& m) {
    if (m.dAlpha <= 0)
        return 0;
    const double k = TanGrad(m.dBeta) * m.a / 2;
    const double s = TanGrad(90 - m.dAlpha);
    const double t = m.b * s;
    const double mm = SinGrad(m.dAlpha) * s * k;
    // The wedge below the eaves, the gable prism of ridge height k over depth t, and a pyramid
    // into the main roof. The sines cancel in the last part, leaving gable area k × a / 2 times
    // depth k × s, divided by 3.
    return m.a * m.b * t / 2 + k * m.a * t / 2 + (k / CosGrad(90 - m.dAlpha)) * mm / 3 * (m.a / 2);
}

double Volumen(const QString& sK, const TKoerperMasse& m) {
    const double a = m.a, b = m.b, c = m.c, d = m.d, H = m.H;
    const double T = TanGrad(m.dAlpha);
    if (IstCodeEinerVon(sK, {"1", "11", "12", "13", "14", "19"}))
        return a * b * c;
    if (IstCodeEinerVon(sK, {"2", "6"}))
        return a * b * c / 2;
    if (sK == QLatin1String("5"))
        return a * b * c / 3;
    if (sK == QLatin1String("3"))
        return 2 * b + d > 0 ? a * c * (2 * b + d) / 6 : 0;
    if (sK == QLatin1String("4")) {
        if (!(c > 0))
            return 0;
        const double A1 = a * b;
        // The top area of a truncated pyramid, where c is the height of the full pyramid and d
        // that of the stump. With a = 4, b = 3, c = 6, d = 3: A1 = 12, A2 = 3, the root is 6, and
        // the volume 3 / 3 × (12 + 6 + 3) = 21.
        const double A2 = A1 * (c - d) * (c - d) / (c * c);
        return d / 3 * (A1 + std::sqrt(A1 * A1 * (c - d) * (c - d) / (c * c)) + A2);
    }
    if (sK == QLatin1String("7")) {
        if (T == 0)
            return 0;
        // The run of the slope on each side. With a = 10, c = 3 and 45° it is about 3, and the
        // cross-section (10 − 6) × 3 + 3 × 3 = 21. Code 8 does the same above a box of height d.
        const double u = c / T;
        return b * ((a - 2 * u) * c + c * u);
    }
    if (sK == QLatin1String("8")) {
        if (T == 0)
            return 0;
        const double u = (c - d) / T;
        return b * ((a - 2 * u) * (c - d) + (c - d) * u + a * d);
    }
    if (sK == QLatin1String("9"))
        return T != 0 ? a * b * b / (6 * T) : 0;
    if (sK == QLatin1String("15"))
        return a * b * c + a * b * (b * T) / 2;
    // The height runs evenly from c to d, so this is the base area times their mean.
    if (IstCodeEinerVon(sK, {"16", "17", "25", "26"}))
        return a * b * c + a * b * (d - c) / 2;
    if (IstCodeEinerVon(sK, {"18", "181", "182"}))
        return Dachgeschoss(sK, m);
    if (sK == QLatin1String("20"))
        return Dreiecksgaube(m);
    if (sK == QLatin1String("21"))
        return TrapezOderSchleppgaube(true, m);
    if (sK == QLatin1String("24"))
        return TrapezOderSchleppgaube(false, m);
    if (sK == QLatin1String("22"))
        return Tonnengaube(m);
    if (sK == QLatin1String("23"))
        return Sattelgaube(m);
    if (sK == QLatin1String("40"))
        return a * b * H;
    // c is the overall width, and (c − a) × d the second rectangle. With a = 4, b = 5, c = 7, d =
    // 2, H = 2.5: (20 + 6) × 2.5 = 65.
    if (IstCodeEinerVon(sK, {"41", "42", "43", "44", "45", "46"}))
        return a * b * H + (c - a) * d * H;
    if (sK == QLatin1String("50"))
        return a * b * H + (c - a) * d * H + m.e * m.f * H;
    return 0;
}

} // namespace

TKoerperMasse KoerperMasse(const TKoerperZeile& z) {
    const auto n = [](const QString& s) { return TBib::Text2Zahl(s); };
    return {n(z.sA), n(z.sB), n(z.sC), n(z.sD), n(z.sE), n(z.sF), n(z.sH), n(z.sAlpha), n(z.sBeta)};
}

double BerechneKoerperVolumen(const QString& sKoerper, const TKoerperMasse& m) {
    const double v = Volumen(sKoerper, m);
    // Angles far outside the checked ranges can still meet a pole of tan: never a NaN in a cell.
    return std::isfinite(v) ? TBib::Runde2(v) : 0;
}

TVolumenSumme BerechneVolumenSumme(std::vector<TKoerperZeile>& zeilen) {
    TVolumenSumme s;
    for (TKoerperZeile& z : zeilen) {
        // The building-volume row keeps the volume text it came with, yet its cell still enters
        // the sum below.
        if (z.sKoerper != QLatin1String("10"))
            z.sVolumen = TBib::FloatToStr(BerechneKoerperVolumen(z.sKoerper, KoerperMasse(z)));
        const double v = TBib::Text2Zahl(z.sVolumen);
        s.dSumme += z.bAbziehen ? -v : v;
    }
    s.bHatZeilen = !zeilen.empty();
    if (s.bHatZeilen)
        s.sText = TBib::FormatiereText2(TBib::FloatToStr(s.dSumme));
    return s;
}

// The sign depends on the code alone; the subtract box is not read. Rounding happens once, after
// the last row, so small areas are not lost one by one.
double BerechneGrundflaeche(const std::vector<TKoerperZeile>& zeilen) {
    double dFlaeche = 0;
    for (const TKoerperZeile& z : zeilen) {
        const double a = TBib::Text2Zahl(z.sA), b = TBib::Text2Zahl(z.sB);
        const double c = TBib::Text2Zahl(z.sC), d = TBib::Text2Zahl(z.sD);
        const int iCode = z.Code();
        if (z.sKoerper == QLatin1String("40"))
            dFlaeche += a * b;
        else if (iCode >= 41 && iCode <= 46)
            dFlaeche += a * b + (c - a) * d;
        else if (IstCodeEinerVon(z.sKoerper, {"11", "15", "18", "181", "182"}))
            dFlaeche += a * b;
        else if (IstCodeEinerVon(z.sKoerper, {"12", "14"}))
            dFlaeche -= a * b;
    }
    return TBib::Runde1(dFlaeche);
}
