/*
 * Fills the cells of one surface row from its code and adjacency. CBKZChange writes the code's
 * defaults first, lets a row above with the same code or else a stored row overwrite them, and
 * last sets what the code itself dictates. CBGAChange may switch the code to suit the adjacency
 * and passes a row without a chosen component on to CBKZChange. Later writes win, so the order of
 * the steps is part of the result. Both gather their changes in the result they return.
 */
#include "editor/envelope/Zeilenvorgaben.h"

#include "editor/envelope/Flaechenspalten.h"
#include "editor/envelope/Kennzeichen.h"
#include "common/Bauteilkennzeichen.h"
#include "common/TBib.h"

namespace {

// A description with this text marks a component still to be chosen: WaehleVorbelegung passes over
// such stored rows, and CBGAChange looks for it before it fills in defaults.
const QString sHierKlicken = QStringLiteral("Hier klicken");

// The cells a new row of a code takes from the nearest row above with that code, in this order.
constexpr int aKopierSpalten[] = {SpBauteilcode, SpNeigung, SpBezeichnung, SpFaktor, SpGWert,  SpFf,
                                  SpFs,          SpFc,      SpUWert,       SpKWert,  SpFx,     SpWLSIst,
                                  SpProzent,     SpWDIst,   SpManUWert,    SpWDSan,  SpWLSSan, SpUSan};

// SpFX, SpTemp and SpGrenztAn are not among the copied columns, so they keep what CBKZChange wrote
// before the call.
bool KopiereVonGleichemKZ(TFlaechenZeilen& zeilen, int iZeile, const QString& sKZ, TZellAenderungen* pAend) {
    for (int j = iZeile - 1; j >= 0; --j) {
        if (zeilen.at(j).KZ() != sKZ)
            continue;
        // Taken by value, so that writing to row iZeile cannot disturb the source while it is
        // being read.
        const TFlaechenZeile quelle = zeilen.at(j);
        for (int c : aKopierSpalten) {
            if (c == SpManUWert)
                SetzeHaken(zeilen, iZeile, c, quelle.Haken(c), pAend);
            else
                SetzeZelle(zeilen, iZeile, c, quelle.Text(c), pAend);
        }
        // The nearest match ends the search even when its cells are empty; the stored rows are
        // then not asked.
        return true;
    }
    return false;
}

} // namespace

bool FaktorInZeile(TFlaechenZeile& z, int iZiel) {
    if (z.KZ() == QLatin1String("TN"))
        return false;
    const QString s = TBib::FloatToStr(TBib::FaktorFuerKZ(z.KZ(), iZiel));
    // Compares texts, not numbers: the same factor written differently is rewritten and reported
    // as a change.
    if (z.Text(SpFx) == s)
        return false;
    z.Text(SpFx) = s;
    return true;
}

std::optional<TQOR_Kor_MastdatZeile>
WaehleVorbelegung(const QList<TQOR_Kor_MastdatZeile>& gespeicherteNeuesteZuerst) {
    for (const TQOR_Kor_MastdatZeile& d : gespeicherteNeuesteZuerst)
        if (TBib::Text2Zahl(d.sKMittel) > 0 && !d.sBeschreibung.contains(sHierKlicken))
            return d;
    return std::nullopt;
}

void BauteilVorbelegenAusDB(TFlaechenZeilen& zeilen, int iZeile,
                            const std::optional<TQOR_Kor_MastdatZeile>& gespeichert,
                            TZellAenderungen* pAend, bool bMitGrenztAn) {
    if (!gespeichert)
        return;
    const TQOR_Kor_MastdatZeile& d = *gespeichert;
    // In the form the grid shows its number columns ("1,00", not the stored "1").
    auto setze = [&](int c, const QString& s) { SetzeZelle(zeilen, iZeile, c, FormatiereZelle(c, s), pAend); };
    setze(SpBauteilcode, d.sBauteilbezeichnung);
    setze(SpBezeichnung, d.sBeschreibung);
    setze(SpUWert, d.sKMittel);
    setze(SpKWert, d.sKWert);
    setze(SpFX, d.sFX);
    if (bMitGrenztAn)
        setze(SpGrenztAn, d.sGrenztAn);
    setze(SpTemp, d.sTemp);
    setze(SpWLSIst, d.sWLZ);
    setze(SpProzent, d.sProzentsatzneu);
    // A stored 0.12 (m) becomes 12 (cm).
    setze(SpWDIst, TBib::FloatToStr(TBib::Text2Zahl(d.sDaemmstaerke) * 100));
    setze(SpFx, d.sFWert);
    SetzeHaken(zeilen, iZeile, SpManUWert, d.sManUWert == QLatin1String("x"), pAend);
    setze(SpWDSan, d.sDaemstaerkeSan);
    // A stored 35 becomes 0.035. A missing value counts as 0, whereas a missing dUSan below passes
    // on an empty text.
    setze(SpWLSSan, TBib::FloatToStr(double(d.iWLGPauschal.value_or(0)) * 0.001));
    setze(SpUSan, d.dUSan ? TBib::FloatToStr(*d.dUSan) : QString());
}

int FensterUeber(const TFlaechenZeilen& zeilen, int iZeile) {
    if (iZeile >= 1 && IstFenster(zeilen.at(iZeile - 1).KZ()))
        return iZeile - 1;
    // Looks past one row of whatever code, so with window, box and niche in this order the niche
    // still finds its window.
    if (iZeile >= 2 && IstFenster(zeilen.at(iZeile - 2).KZ()))
        return iZeile - 2;
    return -1;
}

TKZWahlErgebnis CBKZChange(TFlaechenZeilen& zeilen, int iZeile, const QString& sKZ, bool bMitAuswahl,
                           const TKZWahlParameter& p) {
    TKZWahlErgebnis e;
    TZellAenderungen* a = &e.aenderungen;
    auto setze = [&](int c, const QString& s) { SetzeZelle(zeilen, iZeile, c, s, a); };
    // The code itself: a pick writes it, otherwise it is already in the row.
    setze(SpKZ, sKZ);
    // Only a default: a stored row may replace it further down, a copy from a row above leaves it
    // alone.
    setze(SpFX, FxVorgabe(sKZ));
    if (bMitAuswahl)
        setze(SpGrenztAn, sKZ == QLatin1String("KR") ? QString() : GrenztAnVorgabe(sKZ));
    setze(SpTemp, QString());
    setze(SpKZAlt, KZUmsetzenIWU(sKZ, QStringLiteral("NachIWU")));
    // Fills an empty orientation only; one already in the row stays, and the first row has no
    // neighbour to take it from.
    if (iZeile > 0 && zeilen.at(iZeile).Text(SpHR).isEmpty() && !HatKZGruppe(sKZ, kzOhneHimmelsrichtung))
        setze(SpHR, zeilen.at(iZeile - 1).Text(SpHR));

    // The fixed text, not the setting; in DIN mode only the walls keep the setting's factor.
    setze(SpFaktor, QStringLiteral("1,25"));
    // Either factor lasts only if no row above has the code, because the copy brings that row's
    // SpFaktor along. A stored row brings none.
    if (p.bDIN)
        setze(SpFaktor, IstWandMitFlaechenfaktor(sKZ)
                            ? TBib::FloatToStr(WirksamerFlaechenfaktor(p.dFlaechenfaktor))
                            : QStringLiteral("1,00"));

    // After a pick the stored adjacency may replace the default set above; after an adjacency
    // change bMitAuswahl is false and the planner's choice stays.
    if (!KopiereVonGleichemKZ(zeilen, iZeile, sKZ, a) && p.fnVorbelegung)
        BauteilVorbelegenAusDB(zeilen, iZeile, p.fnVorbelegung(sKZ), a, bMitAuswahl);

    // Comes after copy and pre-fill, which would otherwise put their own description over this
    // text.
    if (sKZ == QLatin1String("KR"))
        setze(SpBezeichnung,
              QStringLiteral("Korrekturzeile - eingetragene Fläche wird an vorherigem Bauteil abgezogen"));
    e.bGaubenHinweis = sKZ == QLatin1String("FG");
    // Also after the copy, so that 1,0 replaces a copied factor; the mark follows the tick because
    // it has to be the last text written to the cell.
    if (HatKZGruppe(sKZ, kzAbzug)) {
        SetzeHaken(zeilen, iZeile, SpAbziehen, true, a);
        setze(SpAbziehen, QStringLiteral(" -"));
        setze(SpFaktor, QStringLiteral("1,0"));
    }

    const int iFenster = FensterUeber(zeilen, iZeile);
    const bool bRO = sKZ == QLatin1String("RO");
    const bool bHK = sKZ == QLatin1String("HK");
    if (iFenster >= 0 && (bRO || bHK)) {
        const TFlaechenZeile fenster = zeilen.at(iFenster);
        setze(SpArt, fenster.Text(SpArt));
        // A window of 1.82 m² gives a box of 0.182 m² and a niche of 0.91, rounded to 0.9 m².
        const double dBrutto = fenster.Zahl(SpBrutto);
        // The box takes a tenth of the window's gross area, the niche half of it to 0,1 m².
        setze(SpBrutto, TBib::FloatToStr(bRO ? dBrutto * 0.1 : TBib::Runde1(dBrutto * 0.5)));
        setze(SpHR, fenster.Text(SpHR));
        setze(SpNeigung, fenster.Text(SpNeigung));
        setze(SpKZ, sKZ);
        e.bNeuBerechnenDreimal = true;
    }
    return e;
}

double FxVorauswahl(double dFX) {
    // Compared exactly, without tolerance: 0.7 is not moved to 0.65 but gives 0.9.
    return dFX == 0.65 || dFX == 0.9 || dFX == 1.0 ? dFX : 0.9;
}

TKZWahlErgebnis CBGAChange(TFlaechenZeilen& zeilen, int iZeile, const QString& sGrenztAn,
                           const TKZWahlParameter& p,
                           const std::function<double(double dVorauswahl)>& fnFrageFx) {
    TKZWahlErgebnis e;
    TZellAenderungen* a = &e.aenderungen;
    SetzeZelle(zeilen, iZeile, SpGrenztAn, sGrenztAn, a);
    // The code before any change. The tests below all use it, so a KN just turned into KE is not
    // tested again as KE.
    const QString sKZ = zeilen.at(iZeile).KZ();
    const QString sWandKZ = WandKZFuerGrenztAn(sGrenztAn, sKZ);
    const bool bErdreich = sGrenztAn == QLatin1String("Erdreich");
    if (sKZ.startsWith(QLatin1Char('W')) && sWandKZ != sKZ)
        SetzeZelle(zeilen, iZeile, SpKZ, sWandKZ, a);
    if (sKZ == QLatin1String("KN") && bErdreich)
        SetzeZelle(zeilen, iZeile, SpKZ, QStringLiteral("KE"), a);
    if (sKZ == QLatin1String("KE") && !bErdreich)
        SetzeZelle(zeilen, iZeile, SpKZ, QStringLiteral("KN"), a);

    std::optional<double> dFxGewaehlt;
    if (sGrenztAn == QLatin1String("unbeh. Dachboden")) {
        const double dVorauswahl = FxVorauswahl(zeilen.at(iZeile).Zahl(SpFX));
        dFxGewaehlt = fnFrageFx ? fnFrageFx(dVorauswahl) : dVorauswahl;
        SetzeZelle(zeilen, iZeile, SpFX, TBib::FloatToStr(*dFxGewaehlt), a);
    }

    const TFlaechenZeile& z = zeilen.at(iZeile);
    if (z.Text(SpBauteilcode).size() < 3 && z.Text(SpBezeichnung).contains(sHierKlicken)) {
        // Reads the code afresh, since it may have changed above, and passes false to keep the
        // adjacency just chosen.
        TKZWahlErgebnis k = CBKZChange(zeilen, iZeile, zeilen.at(iZeile).KZ(), false, p);
        e.bGaubenHinweis = k.bGaubenHinweis;
        e.bNeuBerechnenDreimal = k.bNeuBerechnenDreimal;
        a->Merke(k.aenderungen);
        // The factor just chosen for the attic outlives the code's default.
        if (dFxGewaehlt)
            SetzeZelle(zeilen, iZeile, SpFX, TBib::FloatToStr(*dFxGewaehlt), a);
    }
    return e;
}
