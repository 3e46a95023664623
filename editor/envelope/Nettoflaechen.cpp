#include "editor/envelope/Nettoflaechen.h"

#include "editor/envelope/Kennzeichen.h"
#include "common/TBib.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

bool OhneBrutto(const TFlaechenZeile& z) {
    const QString& s = z.Text(SpBrutto);
    return s.isEmpty() || s == QLatin1String("0");
}

// The host of deduction row i by the net areas in netto (one per row), or -1. Without bGross the
// size is not asked: the nearest row that would host the deduction were it large enough.
int FindeTraeger(const TFlaechenZeilen& zeilen, const std::vector<double>& netto, int i, bool bGross = true) {
    const TFlaechenZeile& r = zeilen.at(i);
    const QString& sKZ = r.KZ();
    const bool bGleicheHR = AbzugBrauchtGleicheHimmelsrichtung(sKZ);
    // A correction row may reduce a window or door that is itself deducted from its wall.
    const bool bKorrektur = sKZ == QLatin1String("KR");
    for (int c = i - 1; c >= 0; --c) {
        const TFlaechenZeile& t = zeilen.at(c);
        if (!IstTraegerFuer(sKZ, t.KZ()) || t.Text(SpArt) != r.Text(SpArt))
            continue;
        if (bGleicheHR && t.Text(SpHR) != r.Text(SpHR))
            continue;
        if ((t.Haken(SpAbziehen) && !bKorrektur) || !t.IstIstzustand())
            continue;
        if (bGross && netto[size_t(c)] < netto[size_t(i)])
            continue;
        return c;
    }
    return -1;
}

} // namespace

int AbzugAmTraeger(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend) {
    std::vector<double> netto(size_t(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        netto[size_t(i)] = zeilen.at(i).Zahl(SpNetto);
    const int c = FindeTraeger(zeilen, netto, iZeile);
    if (c >= 0)
        SetzeZelle(zeilen, c, SpNetto,
                   TBib::FloatToStr(TBib::Runde2(netto[size_t(c)] - netto[size_t(iZeile)])), pAend);
    return c;
}

void NettoFlaechenBerechnung(TFlaechenZeilen& zeilen, TZellAenderungen* pAend,
                             std::vector<TZuGrosserAbzug>* pZuGross) {
    const size_t n = size_t(zeilen.size());
    std::vector<double> netto(n);
    for (size_t i = 0; i < n; ++i) {
        TFlaechenZeile& z = zeilen[qsizetype(i)];
        double dStart = 0;
        if (!OhneBrutto(z)) {
            dStart = z.Zahl(SpBrutto);
            z.dNettoStart.reset();
        } else {
            if (!z.dNettoStart)
                z.dNettoStart = z.Zahl(SpNetto);
            dStart = *z.dNettoStart;
        }
        const double dNetto = dStart - z.Zahl(SpAnbauAbzug);
        netto[i] = TBib::Runde2(dNetto < 0 ? 0 : dNetto);
    }
    const size_t iZuGrossVorher = pZuGross ? pZuGross->size() : 0;
    for (int i = int(n) - 1; i >= 0; --i) {
        const TFlaechenZeile& z = zeilen.at(i);
        if (!z.Haken(SpAbziehen) || !z.IstIstzustand())
            continue;
        const int c = FindeTraeger(zeilen, netto, i);
        if (c >= 0) {
            netto[size_t(c)] = TBib::Runde2(netto[size_t(c)] - netto[size_t(i)]);
        } else if (pZuGross) {
            const int t = FindeTraeger(zeilen, netto, i, false);
            if (t >= 0)
                pZuGross->push_back({i, t, netto[size_t(i)], netto[size_t(t)]});
        }
    }
    // Top to bottom, as the planner reads the rows.
    if (pZuGross)
        std::reverse(pZuGross->begin() + std::ptrdiff_t(iZuGrossVorher), pZuGross->end());
    for (size_t i = 0; i < n; ++i)
        SetzeZelle(zeilen, int(i), SpNetto, FormatiereZelle(SpNetto, TBib::FloatToStr(netto[i])), pAend);
}

QString ZuGrosseAbzuegeText(const TFlaechenZeilen& zeilen, const std::vector<TZuGrosserAbzug>& zuGross) {
    if (zuGross.empty())
        return {};
    auto zeile = [&](int i, double dNetto) {
        return QStringLiteral("Zeile %1 (%2, %3 m²)")
            .arg(i + 1)
            .arg(zeilen.at(i).KZ(), FormatiereZelle(SpNetto, TBib::FloatToStr(dNetto)));
    };
    QString s = QStringLiteral("Folgende Flächen sind größer als die Fläche, von der sie abgezogen werden "
                               "sollen, und werden nicht abgezogen:\n");
    for (const TZuGrosserAbzug& z : zuGross)
        s += QStringLiteral("\n") + zeile(z.iZeile, z.dNetto) + QStringLiteral(" in ") +
             zeile(z.iTraeger, z.dTraegerNetto);
    return s + QStringLiteral("\n\nBitte prüfen Sie die Maße.");
}
