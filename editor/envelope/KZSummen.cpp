/*
 * Condenses surface rows into one line per component code, or per code and orientation, and
 * carries the totals into the record. NimmtTeil decides which rows count, and BildeKZSummen adds
 * them up and delivers the groups in two orders, sorted and by first appearance. KZSummenEintragen
 * relies on the second, because a group's position there fixes its entry number.
 */
#include "editor/envelope/KZSummen.h"

#include "editor/envelope/Kennzeichen.h"
#include "common/TBib.h"
#include "common/TIoDataQor.h"

#include <algorithm>

namespace {

bool NimmtTeil(const TFlaechenZeile& z) {
    if (!z.IstIstzustand() || z.Text(SpNotRel) == QLatin1String("1"))
        return false;
    if (!z.Haken(SpAbziehen))
        return true;
    const QString& k = z.KZ();
    return IstFenster(k) || k == QLatin1String("RO") || k == QLatin1String("HK") ||
           k == QLatin1String("TA") || k == QLatin1String("TN");
}

} // namespace

TKZSummen BildeKZSummen(const TFlaechenZeilen& zeilen, bool bJeHimmelsrichtung) {
    TKZSummen s;
    QList<TKZSummenZeile>& g = s.nachErstemAuftreten;
    QList<double> ua; // Σ U · A per group
    for (const TFlaechenZeile& z : zeilen) {
        if (!NimmtTeil(z))
            continue;
        const QString sHR = bJeHimmelsrichtung ? z.Text(SpHR) : QString();
        qsizetype n = 0;
        // Without the split by orientation sHR is empty for each row, so the code alone decides.
        while (n < g.size() && !(g.at(n).sKZ == z.KZ() && g.at(n).sHR == sHR))
            ++n;
        if (n == g.size()) {
            TKZSummenZeile neu;
            neu.sKZ = z.KZ();
            neu.sBeschreibung = KZBeschreibung(z.KZ());
            neu.sHR = sHR;
            g.append(neu);
            ua.append(0);
        }
        const double dNetto = z.Zahl(SpNetto);
        // Only the area is rounded on the way, the sum in ua is not. Example: 10 m² at 0,2 and 5
        // m² at 1,4 give 9 / 15 = 0,6.
        g[n].dFlaecheM2 = TBib::Runde2(g.at(n).dFlaecheM2 + dNetto);
        ua[n] += z.Zahl(SpUWert) * dNetto;
    }
    for (qsizetype n = 0; n < g.size(); ++n) {
        TKZSummenZeile& e = g[n];
        e.dUWert = e.dFlaecheM2 > 0 ? ua.at(n) / e.dFlaecheM2 : 0;
        e.sFlaeche = TBib::Zahl2Text2(e.dFlaecheM2);
        e.sUWert = TBib::Zahl2Text2(e.dUWert);
    }
    s.zeilen = g;
    // Stable, so that groups of one code with different orientations keep their order of first
    // appearance.
    std::stable_sort(s.zeilen.begin(), s.zeilen.end(),
                     [](const TKZSummenZeile& a, const TKZSummenZeile& b) { return a.sKZ < b.sKZ; });
    return s;
}

void KZSummenEintragen(TIoDataQor& io, const TKZSummen& summen) {
    io.LoescheKZSummen();
    for (qsizetype n = 0; n < summen.nachErstemAuftreten.size(); ++n) {
        const TKZSummenZeile& e = summen.nachErstemAuftreten.at(n);
        // n still advances for a code left out: TA, RO, TN fill entries 1 and 3.
        if (e.sKZ == QLatin1String("RO") || e.sKZ == QLatin1String("HK"))
            continue;
        TKZSumme k;
        k.sKZ = e.sKZ;
        k.dUIst = TBib::Runde2(e.dUWert);
        k.dFlaecheIst = TBib::Runde2(e.dFlaecheM2);
        // Entries past the record's last are not kept.
        io.SetzeKZSumme(int(n) + 1, k);
    }
}
