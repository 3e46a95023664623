/*
 * Provides stateless rules for underfloor pipes and outputs, and the two helpers that build pieces
 * of the calculation details. The functions work on plain values and leave display to the caller;
 * where no answer exists, the result is an empty optional. FormatiereInfoZahl converts its number
 * and hands the layout to FormatiereInfoText, so both pad alike.
 */
#include "editor/surfaces/FBHRegeln.h"

#include "common/TBib.h"

std::optional<double> BerechneFBHRohrlaenge(double dFlaecheM2, double dVerlegeabstandCm) {
    // The negated test also catches NaN. For example, 10 m² at 15 cm gives 10 / 0.15 = 66.7, so 67
    // m.
    if (!(dVerlegeabstandCm > 0))
        return std::nullopt;
    return TBib::RundeN(0, dFlaecheM2 / (dVerlegeabstandCm * 0.01));
}

bool IstFBHRohrlaengeZuLang(double dRohrlaengeM) {
    return dRohrlaengeM > 100;
}

TFBHManuelleLeistung PruefeManuelleFBHLeistung(double dEingabeW, double dNormleistungW) {
    TFBHManuelleLeistung e;
    // For a computed 1000 W, 1200 W is kept and 1400 W falls back to 1000 W. If the computed
    // output is 0, no entry other than 0 stands.
    e.bAbweichung = dEingabeW > 1.3 * dNormleistungW || dEingabeW < 0.7 * dNormleistungW;
    e.dLeistungW = e.bAbweichung ? dNormleistungW : dEingabeW;
    return e;
}

const QList<TFBHRohr>& FBHRohrabmessungen() {
    // Built on the first call and kept, so the returned reference stays valid. Inner diameter is
    // outer minus twice the wall: 20 − 2 · 2.8 = 14.4.
    static const QList<TFBHRohr> rohre{
        {QStringLiteral("10,5 x 1,3"), QStringLiteral("7,9"), QStringLiteral("10,5")},
        {QStringLiteral("12 x 2,0"), QStringLiteral("8"), QStringLiteral("12")},
        {QStringLiteral("14 x 1,5"), QStringLiteral("11"), QStringLiteral("14")},
        {QStringLiteral("14 x 2,0"), QStringLiteral("10"), QStringLiteral("14")},
        {QStringLiteral("16 x 2,0"), QStringLiteral("12"), QStringLiteral("16")},
        {QStringLiteral("17 x 2,0"), QStringLiteral("13"), QStringLiteral("17")},
        {QStringLiteral("20 x 2,0"), QStringLiteral("16"), QStringLiteral("20")},
        {QStringLiteral("20 x 2,8"), QStringLiteral("14,4"), QStringLiteral("20")},
        {QStringLiteral("25 x 2,3"), QStringLiteral("20,4"), QStringLiteral("25")},
        {QStringLiteral("25 x 3,5"), QStringLiteral("18"), QStringLiteral("25")},
        {QStringLiteral("26 x 3,0"), QStringLiteral("20"), QStringLiteral("26")},
        {QStringLiteral("32 x 3,0"), QStringLiteral("26"), QStringLiteral("32")},
        {QStringLiteral("32 x 4,4"), QStringLiteral("23,2"), QStringLiteral("32")},
        {QStringLiteral("40 x 5,5"), QStringLiteral("29"), QStringLiteral("40")},
    };
    return rohre;
}

std::optional<TFBHRohr> ErmittleFBHRohr(const QString& sAbmessung) {
    for (const TFBHRohr& r : FBHRohrabmessungen()) {
        if (r.sAbmessung == sAbmessung)
            return r;
    }
    return std::nullopt;
}

QString FormatiereInfoText(const QString& sLabel, int iBreite, const QString& sText) {
    return sLabel.leftJustified(iBreite, QLatin1Char(' ')) + sText + QLatin1Char(' ');
}

QString FormatiereInfoZahl(const QString& sLabel, int iBreite, double dZahl) {
    return FormatiereInfoText(sLabel, iBreite, TBib::FloatToStr(dZahl));
}
