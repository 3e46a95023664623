/*
 * Computes the heat output of one underfloor zone from a catalogue table held in memory, and reads
 * that table from the database. LeseAlphaTabelle fixes the order of the covering columns and
 * stores the values of a record in the same order, so one column index, found once, serves for all
 * records. FBHLeistungErmitteln picks four factors by that index, derives the exponents from the
 * zone's geometry, and then either sets a hint and output 0 or multiplies the power product. The
 * product uses unrounded figures; the rounded ones go into the result and the detail lines.
 */
#include "editor/surfaces/FBHLeistung.h"
#include "schema/Spalten.h"

#include "editor/surfaces/FBHRegeln.h"

#include "common/TBib.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <cmath>
#include <optional>

namespace AL = Spalten::QOR_Alpha_Main;

namespace {

constexpr double kB = 6.7;                        // W/(m²K)
constexpr double kZaehlerAB = 0.1375925925925926; // 1/10.8 + 0.045
constexpr double kNennerAB = 0.1300925925925926;  // 1/10.8 + 0.045/1.2
constexpr double kTeilerMT = 7.5;                 // cm
// (50 − 40) / ln((50 − 20) / (40 − 20)) = 10 / ln 1.5 ≈ 24.663.
constexpr double kDeltaThetaH = 24.663;           // K: log-mean excess of 50/40/20
constexpr double kZuschlagAussendurchmesser = 4;  // mm added to the inner diameter

// The index also addresses TAlphaZeile::werte, which is filled in the same order. Case is ignored
// but blanks count, the first match wins, and -1 means that no column bears this name.
int SpalteDesBelags(const TAlphaTabelle& t, const QString& sBelag) {
    for (int i = 0; i < t.belaege.size(); ++i) {
        if (t.belaege.at(i).compare(sBelag, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Spacings compare as the look-up table gives them (Teilung in m · 100 against cm); the tolerance
// only absorbs binary noise of the product.
bool GleicherAbstand(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

// The empty optional keeps "no value" apart from a stored 0, which is a valid resistance R.
struct TFaktor {
    std::optional<double> wert; // the value of the last matching record with a value
    bool bGelesen = false;      // a matching record was met (its value may be empty)
};

void Uebernimm(TFaktor& f, const TAlphaZeile& z, int iSpalte) {
    f.bGelesen = true;
    // A record with fewer values than there are columns counts as having an empty value here,
    // instead of being read past its end.
    const QString s = iSpalte < z.werte.size() ? z.werte.at(iSpalte) : QString();
    // An empty text clears what an earlier matching record supplied: 0.1 followed by an empty
    // value ends as no value.
    if (s.trimmed().isEmpty())
        f.wert.reset();
    else
        f.wert = TBib::Text2Zahl(s);
}

// The two-argument arg replaces both places in one pass, so a percent sign in a covering's name is
// not taken for a placeholder. An empty sAbstand leaves out the spacing, for factors that do not
// depend on it.
QString FehlenderFaktor(const QString& sBelag, const QString& sWert, const QString& sAbstand) {
    QString s =
        QStringLiteral("Für den Bodenbelag \"%1\" fehlt in der Tabelle QOR_Alpha_Main der Wert \"%2\"")
            .arg(sBelag, sWert);
    if (!sAbstand.isEmpty())
        s += QStringLiteral(" für den Verlegeabstand %1 cm").arg(sAbstand);
    return s + QStringLiteral(". Die Leistung wird mit 0 W angesetzt.");
}

} // namespace

// Exact comparison works because 12.5, 17.5, 25 and 27.5 have exact binary forms.
double ErmittleFBHAbstandTab(double dVerlegeabstandCm) {
    if (dVerlegeabstandCm == 12.5)
        return 10;
    if (dVerlegeabstandCm == 17.5)
        return 15;
    if (dVerlegeabstandCm == 25)
        return 22.5;
    if (dVerlegeabstandCm == 27.5)
        return 30;
    return dVerlegeabstandCm;
}

TFBHLeistung FBHLeistungErmitteln(const TFBHZeile& zeile, const TAlphaTabelle& tabelle) {
    TFBHLeistung e;
    // The entered spacing enters the exponent mT, while the look-up spacing selects the records:
    // 12.5 cm reads the 10 cm records, yet mT = 1 − 12.5/7.5 ≈ −0.667.
    const double dT = zeile.dVerlegeabstandCm;
    const double dTTab = ErmittleFBHAbstandTab(dT);
    double dD = zeile.dAussendurchmesserMm;
    if (dD == 0)
        dD = zeile.dInnendurchmesserMm + kZuschlagAussendurchmesser;
    e.dAbstandTabCm = dTTab;
    e.dAussendurchmesserMm = dD;

    TFaktor r, aT, aU, aD;
    // With -1 no record is read and all four factors stay without a value; the hint chain below
    // then tells an empty name from an unknown one.
    const int iSpalte = zeile.sBodenbelag.isEmpty() ? -1 : SpalteDesBelags(tabelle, zeile.sBodenbelag);
    if (iSpalte >= 0) {
        for (const TAlphaZeile& z : tabelle.zeilen) {
            const double t = z.dTeilungM * 100;
            if (z.sWert == QStringLiteral("R"))
                Uebernimm(r, z, iSpalte);
            else if (z.sWert == QStringLiteral("alpha T"))
                Uebernimm(aT, z, iSpalte);
            else if (z.sWert == QStringLiteral("alpha U") && GleicherAbstand(t, dTTab))
                Uebernimm(aU, z, iSpalte);
            else if (z.sWert == QStringLiteral("alpha D") && GleicherAbstand(t, dTTab))
                Uebernimm(aD, z, iSpalte);
        }
    }
    e.dR = r.wert.value_or(0);
    e.daT = aT.wert.value_or(0);
    e.daU = aU.wert.value_or(0);
    e.daD = aD.wert.value_or(0);

    // R = 0 gives aB ≈ 1.058 and R = 0.1 gives ≈ 0.598. A negative R leads to a hint below, before
    // aB can enter the output.
    const double dAB = kZaehlerAB / (e.dR + kNennerAB);
    // The exponents are 0 at 7.5 cm spacing, 45 mm cover and 20 mm outer diameter. Away from that,
    // 15 cm gives mT = −1, 65 mm gives mU = −2 and 17 mm gives mD = −0.75.
    const double dMT = 1 - dT / kTeilerMT;
    const double dMU = (0.045 - zeile.dEstrichUeberdeckungMm * 0.001) * 100;
    const double dMD = (dD * 0.001 - 0.02) * 250;

    // Reasons for no output, first the covering, then each factor in the order of the formula. A
    // factor raised to 0 counts as 1 and may be missing.
    const bool bMTNull = TBib::RundeN(3, dMT) == 0;
    const bool bMUNull = TBib::RundeN(3, dMU) == 0;
    const bool bMDNull = TBib::RundeN(3, dMD) == 0;
    const QString sAbstandTab = TBib::FloatToStr(dTTab);
    if (zeile.sBodenbelag.isEmpty())
        e.sHinweis = QStringLiteral("Es ist kein Bodenbelag gewählt. Die Leistung wird mit 0 W angesetzt.");
    else if (iSpalte < 0)
        e.sHinweis =
            QStringLiteral("Der Bodenbelag \"%1\" ist in der Tabelle QOR_Alpha_Main nicht enthalten. "
                           "Die Leistung wird mit 0 W angesetzt.")
                .arg(zeile.sBodenbelag);
    else if (!r.wert || *r.wert < 0)
        e.sHinweis = FehlenderFaktor(zeile.sBodenbelag, QStringLiteral("R"), QString());
    else if (!bMTNull && !(e.daT > 0))
        e.sHinweis = FehlenderFaktor(zeile.sBodenbelag, QStringLiteral("alpha T"), QString());
    else if (!bMUNull && !(e.daU > 0))
        e.sHinweis = FehlenderFaktor(zeile.sBodenbelag, QStringLiteral("alpha U"), sAbstandTab);
    else if (!bMDNull && !(e.daD > 0))
        e.sHinweis = FehlenderFaktor(zeile.sBodenbelag, QStringLiteral("alpha D"), sAbstandTab);

    double dQ = 0;
    if (e.sHinweis.isEmpty()) {
        // A factor can still be 0 here if its exponent rounds to 0. The 1.0 in its place matters
        // because the unrounded exponent may be slightly negative, and 0 raised to that would be
        // infinite.
        const double daT = e.daT > 0 ? e.daT : 1.0;
        const double daU = e.daU > 0 ? e.daU : 1.0;
        const double daD = e.daD > 0 ? e.daD : 1.0;
        // With all exponents 0, R = 0 and 10 m², the product is 6.7 · 1.05765 · 24.663 · 10 ≈ 1748
        // W.
        dQ = std::pow(daT, dMT) * (kB * dAB);
        dQ = dQ * std::pow(daU, dMU);
        dQ = dQ * std::pow(daD, dMD) * kDeltaThetaH * zeile.dFlaecheM2;
        // Extreme inputs can still overflow a power; the output is reset before it is rounded and
        // shown.
        if (!std::isfinite(dQ)) {
            dQ = 0;
            e.sHinweis =
                QStringLiteral("Die Leistung der Fußbodenheizung ist mit diesen Eingaben nicht berechenbar. "
                               "Die Leistung wird mit 0 W angesetzt.");
        }
    }

    e.daB = TBib::RundeN(3, dAB);
    e.dmT = TBib::RundeN(3, dMT);
    e.dmU = TBib::RundeN(3, dMU);
    e.dmD = TBib::RundeN(3, dMD);
    e.dLeistung3W = TBib::RundeN(3, dQ);
    // Rounding the already rounded value can differ from rounding once: 99.4996 becomes 99.5 and
    // then 100.
    e.dLeistungW = TBib::RundeN(0, e.dLeistung3W);

    const QString sStriche(26, QLatin1Char('-'));
    e.slInfo << QStringLiteral("Details der Berechnung");
    // No label in these lines is shorter than its width, so none is padded; the blank that ends
    // each part separates it from the next.
    e.slInfo << FormatiereInfoText(QStringLiteral("Aufbau="), 4, zeile.sAufbau) +
                    FormatiereInfoZahl(QStringLiteral("Überdeckung="), 4, zeile.dEstrichUeberdeckungMm) +
                    FormatiereInfoZahl(QStringLiteral("Innendurchmesser="), 4, zeile.dInnendurchmesserMm) +
                    FormatiereInfoText(QStringLiteral("Bodenbelag="), 4, zeile.sBodenbelag) +
                    FormatiereInfoZahl(QStringLiteral("Abstand="), 4, dT) +
                    FormatiereInfoZahl(QStringLiteral("AbstTab="), 4, dTTab) +
                    FormatiereInfoZahl(QStringLiteral("Fläche="), 4, zeile.dFlaecheM2);
    e.slInfo << sStriche;
    e.slInfo << FormatiereInfoZahl(QStringLiteral("aB="), 3, e.daB) +
                    FormatiereInfoZahl(QStringLiteral("RLB="), 4, e.dR) +
                    FormatiereInfoZahl(QStringLiteral("alphaT="), 4, e.daT) +
                    FormatiereInfoZahl(QStringLiteral("alphaU="), 4, e.daU) +
                    FormatiereInfoZahl(QStringLiteral("alphaD="), 4, e.daD) +
                    FormatiereInfoZahl(QStringLiteral("mT="), 3, e.dmT) +
                    FormatiereInfoZahl(QStringLiteral("mU="), 3, e.dmU) +
                    FormatiereInfoZahl(QStringLiteral("mD="), 3, e.dmD);
    e.slInfo << sStriche;
    // This text repeats the values of kB and kDeltaThetaH, so it must change along with them.
    e.slInfo << QStringLiteral("Leistung=6.7*aB*(alphaT^mT)*(alphaU^mU)*(alphaD^mD)*24.663*Fläche");
    e.slInfo << FormatiereInfoZahl(QStringLiteral("Leistung="), 4, e.dLeistung3W);
    return e;
}

TAlphaTabelle LeseAlphaTabelle(const QString& sAliasMain) {
    platform::db::Query q(sAliasMain, platform::db::sqlText("SELECT * FROM", AL::Tabelle));
    q.open();
    TAlphaTabelle t;
    // The covering list comes from the result's own columns, so a column added to the table
    // becomes a covering without a code change.
    for (const QString& sFeld : q.fieldNames()) {
        if (sFeld.compare(AL::Wert, Qt::CaseInsensitive) != 0 &&
            sFeld.compare(AL::Teilung, Qt::CaseInsensitive) != 0)
            t.belaege << sFeld;
    }
    for (q.first(); !q.eof(); q.next()) {
        TAlphaZeile z;
        z.sWert = q.fieldText(AL::Wert);
        z.dTeilungM = TBib::Text2Zahl(q.fieldText(AL::Teilung));
        // Walking belaege rather than the fields keeps werte in step with it; as_const avoids
        // detaching the shared list.
        for (const QString& sBelag : std::as_const(t.belaege))
            z.werte << q.fieldText(sBelag);
        t.zeilen.append(z);
    }
    q.close();
    return t;
}
