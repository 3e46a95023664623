#include "common/TBib.h"

#include <cmath>

namespace {

// Temperature-correction factors per component code (KZ): first table (selector above 0) and
// second table (selector 0).
struct KZFaktor {
    const char* sKZ;
    double dErste;
    double dZweite;
};

constexpr KZFaktor aKZFaktoren[] = {
    {"WA", 1.0, 1.0}, {"AF", 1.0, 1.0}, {"KB", 1.0, 1.0}, {"GI", 1.0, 1.0}, {"DR", 1.0, 1.0},
    {"OG", 1.0, 1.0}, {"BK", 1.0, 0},   {"DF", 1.0, 1.0}, {"ZD", 1.0, 0},   {"DA", 1.0, 1.0},
    {"DH", 1.0, 1.0}, {"KL", 1.0, 1.0}, {"FA", 1.0, 1.0}, {"TA", 1.0, 1.0}, {"WH", 1.0, 1.0},
    {"FD", 1.0, 1.0}, {"FG", 1.0, 1.0}, {"FW", 1.0, 1.0}, {"RO", 1.0, 0},   {"HK", 1.0, 0},
    {"WC", 1.0, 1.0}, {"KA", 0.9, 1.0}, {"DN", 0.8, 1.0}, {"WD", 0.8, 1.0}, {"DK", 0.8, 1.0},
    {"DU", 0.5, 1.0}, {"WN", 0.5, 1.0}, {"WO", 0.5, 0.5}, {"WQ", 0.5, 0.5}, {"WW", 0, 1.0},
    {"BA", 0, 1.0},   {"WE", 0, 0.5},   {"KK", 0, 0.5},   {"KE", 0, 0.5},   {"KF", 0, 0.5},
    {"KS", 0, 0.5},   {"KP", 0, 0.5},   {"KN", 0, 0.5},
};

// The angle conversion keeps the 10-digit pi of the area formulas.
constexpr double dPi = 3.141592653;

} // namespace

double TBib::UWertMitDaemmung(double dU, double dDaemmstaerke, double dLambda) {
    if (dU <= 0 || dLambda <= 0)
        return dU;
    // Thickness in cm, so lambda * 100 gives the resistance per cm.
    return Runde2(1 / (dDaemmstaerke / (dLambda * 100) + 1 / dU));
}

QString TBib::UWertMitDaemmungText(double dU, double dDaemmstaerke, double dLambda) {
    return FloatToStr(UWertMitDaemmung(dU, dDaemmstaerke, dLambda));
}

double TBib::FaktorFuerKZ(const QString& sKZ, int iTabelle) {
    if (iTabelle < 0)
        return 0;
    for (const KZFaktor& f : aKZFaktoren)
        if (sKZ == QLatin1String(f.sKZ))
            return iTabelle > 0 ? f.dErste : f.dZweite;
    return 0;
}

QString TBib::FlaecheNachFormel(int iFormel, const QString& sN, const QString& sB, const QString& sC,
                                const QString& sD, const QString& sAlpha, double dFaktor) {
    const double n = Text2Zahl(sN);
    const double b = Text2Zahl(sB);
    const double c = Text2Zahl(sC);
    const double d = Text2Zahl(sD);
    const double t = std::tan(Text2Zahl(sAlpha) * dPi * (1.0 / 180));
    double a = 0;
    switch (iFormel) {
    case 0:
    case 1:
        a = n * b * c;
        break;
    case 2:
    case 6:
    case 7:
        a = n * b * c * 0.5;
        break;
    case 3: // half circle of diameter b
        a = n * b * b * dPi * 0.125;
        break;
    case 4: // trapezoid with parallel sides b and c, height d
        a = (b + c) * 0.5 * n * d;
        break;
    case 5: // circular segment with chord b and height d
        a = b > 0 ? n * d * (3 * d * d + 4 * b * b) / (6 * b) : 0;
        break;
    case 8: // curved surface of a half cylinder of diameter b and length d: half its circumference
        // times the length; the plan rectangle b × d would leave a third of the loss uncounted
        a = n * b * d * dPi * 0.5;
        break;
    case 9: // base b, height d, both sides rising at alpha
        a = t != 0 ? (b - d / t) * n * d : 0;
        break;
    case 10: // isosceles triangle over base b with base angle alpha
        a = b * b * 0.25 * n * t;
        break;
    default:
        a = 0;
    }
    return Zahl2Text2(a * dFaktor);
}
