/*
 * Determines a radiator's rated output by narrowing the catalogue rows of its construction until a
 * single one fits. ErmittleWeisseHKZellen decides which cells count, LeseHKKatalog fetches the
 * candidates, and HKLeistungErmitteln turns the counting cells into conditions and tests the
 * candidates against them. The matching works on texts already in memory, so reading the database
 * before it and writing the grid cells after it stay with the caller.
 */
#include "editor/surfaces/HKLeistung.h"
#include "schema/Spalten.h"

#include "common/TBib.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace K = Spalten::QOR_HK_Main;

// The blocks run in sequence on one set of flags, so a later key word overrides an earlier one.
// "Flachrohr-Radiator" also contains "Flach": the first block makes the type white and the depth
// not, the second reverses both. Swapping them would change the result.
THKWeisseZellen ErmittleWeisseHKZellen(const QString& sBauart, bool bManLeistung) {
    const auto hat = [&sBauart](const char* s) { return sBauart.contains(QString::fromUtf8(s)); };
    THKWeisseZellen w;
    w.bBauhoehe = true;
    w.bBautiefe = true;
    if (bManLeistung) {
        w.bTyp = w.bBaulaenge = w.bNischenhoehe = w.bGliederzahl = true;
    }
    if (hat("Flach")) {
        w.bTyp = true;
        w.bBaulaenge = true;
        w.bBautiefe = false;
    }
    if (hat("Flachrohr-Radiator")) {
        w.bTyp = false;
        w.bBaulaenge = w.bBautiefe = w.bGliederzahl = true;
    }
    if (hat("Handtuch")) {
        w.bBaulaenge = true;
        w.bBautiefe = false;
    }
    if (hat("Guss-Radiator") || hat("Stahl-Radiator") || hat("THERMAL") || hat("Röhren-Radiator"))
        w.bGliederzahl = true;
    if (hat("Fensterbank"))
        w.bBaulaenge = true;
    if (hat("Konvektor")) {
        w.bBaulaenge = true;
        if (hat("Nische")) {
            w.bBauhoehe = false;
            w.bNischenhoehe = true;
        }
    }
    return w;
}

namespace {

// A cell that enters the look-up must be a plain number ("600", "600,5"); anything else matches no
// catalogue row instead of failing the look-up.
std::optional<double> LiesZahl(const QString& sText) {
    static const QRegularExpression zahl(
        QStringLiteral(R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\s*$)"));
    if (!zahl.match(sText).hasMatch())
        return std::nullopt;
    return TBib::Text2Zahl(sText);
}

// Numeric comparison as the table's number column does it; an empty catalogue field matches nothing.
bool GleicheZahl(const QString& sKatalog, double dWert) {
    const std::optional<double> d = LiesZahl(sKatalog);
    return d && *d == dWert;
}

// A length left out here does not narrow the match, yet it can still enter the output through the
// watts per metre. "Flachrohr" has to be tested first, because such names contain "Flach" too and
// would otherwise lose their length condition.
bool LaengeInAbfrage(const QString& sBauart) {
    if (sBauart.contains(QStringLiteral("Flachrohr")))
        return true;
    return !sBauart.contains(QStringLiteral("Flach")) &&
           !sBauart.contains(QStringLiteral("Konvektor ohne")) &&
           !sBauart.contains(QStringLiteral("Konvektor mit")) &&
           !sBauart.contains(QStringLiteral("Konvektor - Bod"));
}

struct TZahlBedingung {
    QString THKKatalogZeile::*pFeld;
    double dWert;
};

} // namespace

THKLeistung HKLeistungErmitteln(const THKZeile& zeile, int iModus, const QList<THKKatalogZeile>& kandidaten) {
    THKLeistung e;
    const bool bTyp = !zeile.sTyp.isEmpty() && zeile.weiss.bTyp;

    QList<TZahlBedingung> zahlen;
    // False means an unreadable cell; an empty or non-white cell returns true and simply adds no
    // condition.
    const auto fordere = [&zahlen](const QString& sZelle, bool bWeiss, QString THKKatalogZeile::*pFeld) {
        if (sZelle.isEmpty() || !bWeiss)
            return true;
        const std::optional<double> d = LiesZahl(sZelle);
        if (!d)
            return false;
        zahlen.append({pFeld, *d});
        return true;
    };
    bool bLesbar = fordere(zeile.sBauhoehe, zeile.weiss.bBauhoehe, &THKKatalogZeile::sBauhoehe);
    if (LaengeInAbfrage(zeile.sBauart))
        bLesbar = fordere(zeile.sBaulaenge, zeile.weiss.bBaulaenge, &THKKatalogZeile::sBaulaenge) && bLesbar;
    bLesbar = fordere(zeile.sBautiefe, zeile.weiss.bBautiefe, &THKKatalogZeile::sBautiefe) && bLesbar;
    bLesbar =
        fordere(zeile.sNischenhoehe, zeile.weiss.bNischenhoehe, &THKKatalogZeile::sNischenhoehe) && bLesbar;
    if (!bLesbar)
        return e;

    const THKKatalogZeile* pTreffer = nullptr;
    for (const THKKatalogZeile& k : kandidaten) {
        if (k.sBauart != zeile.sBauart)
            continue;
        if (bTyp && k.sTyp != zeile.sTyp)
            continue;
        bool bPasst = true;
        for (const TZahlBedingung& b : std::as_const(zahlen)) {
            if (!GleicheZahl(k.*b.pFeld, b.dWert)) {
                bPasst = false;
                break;
            }
        }
        if (!bPasst)
            continue;
        ++e.iTreffer;
        pTreffer = &k;
    }
    // pTreffer holds the last match, which is meaningful just when it was the only one. It points
    // into kandidaten.
    if (e.iTreffer != 1)
        return e;

    e.dLeistungW = TBib::RundeN(0, TBib::Text2Zahl(pTreffer->sLeistung));
    QString sProMeter = zeile.sLeistungProMeter;
    QString sProGlied = zeile.sLeistungProGlied;
    // In mode 1 the catalogue values replace the row's own even when they are empty, so an old
    // hidden value cannot feed the fallbacks below.
    if (iModus == 1) {
        e.bZellenSetzen = true;
        e.sExponent = pTreffer->sExponent;
        e.sLeistungProMeter = sProMeter = pTreffer->sLeistungProMeter;
        e.sLeistungProGlied = sProGlied = pTreffer->sLeistungProGlied;
    }
    // The length comes from the grid row, not from the matched one: 1200 mm at 800 W per metre
    // give 1200 × 800 × 0.001 = 960 W. A result of 0 lets the sections have their turn.
    if (e.dLeistungW == 0 && !sProMeter.isEmpty())
        e.dLeistungW =
            TBib::RundeN(0, TBib::Text2Zahl(zeile.sBaulaenge) * TBib::Text2Zahl(sProMeter) * 0.001);
    if (e.dLeistungW == 0 && !sProGlied.isEmpty())
        e.dLeistungW = TBib::RundeN(0, TBib::Text2Zahl(zeile.sGliederzahl) * TBib::Text2Zahl(sProGlied));
    return e;
}

// The query narrows by construction alone and sets no order; HKLeistungErmitteln compares the rest
// and, as it accepts a single match only, does not depend on the order.
QList<THKKatalogZeile> LeseHKKatalog(const QString& sAliasMain, const QString& sBauart) {
    platform::db::Query q(
        sAliasMain, platform::db::sqlText("SELECT * FROM", K::Tabelle, "WHERE", K::Bauart, "= :Bauart"));
    q.bind(QStringLiteral(":Bauart"), sBauart);
    q.open();
    QList<THKKatalogZeile> zeilen;
    for (q.first(); !q.eof(); q.next()) {
        THKKatalogZeile z;
        z.sBauart = q.fieldText(K::Bauart);
        z.sTyp = q.fieldText(K::Typ);
        z.sBauhoehe = q.fieldText(K::Bauhoehe);
        z.sBaulaenge = q.fieldText(K::Baulaenge);
        z.sBautiefe = q.fieldText(K::Bautiefe);
        z.sNischenhoehe = q.fieldText(K::Nischenhoehe);
        z.sLeistung = q.fieldText(K::Leistung);
        z.sExponent = q.fieldText(K::Exponent);
        z.sLeistungProMeter = q.fieldText(K::LeistungProMeter);
        z.sLeistungProGlied = q.fieldText(K::LeistungProGlied);
        zeilen.append(z);
    }
    q.close();
    return zeilen;
}

// A 90/70/20 value above 0 takes precedence when both are given. The exponent 1.3 is fixed,
// whatever the radiator's own exponent: 2000 W become 1590 W.
double BerechneNorm7565Aus9070(double dLeistung9070W, double dLeistung7565W) {
    // 0.8383…^1.3 = 0.79519889…: the fixed factor from 90/70/20 to 75/65/20.
    if (dLeistung9070W > 0)
        return TBib::RundeN(0, dLeistung9070W * std::pow(0.8383838383838383, 1.3));
    return TBib::RundeN(0, dLeistung7565W);
}
