/*
 * Recalculates the rows of the surface grid in two independent passes, one over every row with the
 * room totals and one over the current row. Both work on the cell texts: they read numbers from
 * them, compute, and write text back while noting each change in the list of the result. Requests
 * for heavier work wait in TTaktZustand, which the caller keeps between calls and the current-row
 * pass uses up.
 */
#include "editor/envelope/Berechnungstakt.h"

#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/Nettoflaechen.h"
#include "editor/envelope/Speicherpruefung.h"
#include "editor/envelope/UWerte.h"
#include "common/TBib.h"

namespace {

// Translates the cell texts of a row into the input of the surface rule. The factor goes through
// ZeilenFaktor together with the code of the row, and the temperature and losses already in the
// cells are handed over as well.
TKorFlaeche Flaeche(const TFlaechenZeile& z) {
    TKorFlaeche f;
    f.dNettoflaecheM2 = z.Zahl(SpNetto);
    f.dKMittelWm2K = z.Zahl(SpUWert);
    f.dUSanWm2K = z.Zahl(SpUSan);
    f.dFX = ZeilenFaktor(z.Text(SpFX), z.KZ());
    f.sGrenztAn = z.Text(SpGrenztAn);
    f.bManTemp = z.Haken(SpManTemp);
    f.dTempC = z.Zahl(SpTemp);
    f.dTranW = z.Zahl(SpTran);
    f.dTranWBRW = z.Zahl(SpTranWBR);
    return f;
}

} // namespace

TFlaechenErgebnis BerechneTransmissionZeile(TFlaechenZeilen& zeilen, int iZeile,
                                            const TTransmissionsParameter& p, TZellAenderungen* pAend) {
    // The row is read completely before a cell is written, so the rule sees one consistent state.
    // iZeile must be a valid index; it is not checked here.
    const TFlaechenErgebnis e = BerechneTransmissionFlaeche(Flaeche(zeilen.at(iZeile)), p);
    if (!zeilen.at(iZeile).Haken(SpManTemp))
        SetzeZelle(zeilen, iZeile, SpTemp, TBib::FloatToStr(e.dTempC), pAend);
    SetzeZelle(zeilen, iZeile, SpTran, TBib::FloatToStr(e.dTranW), pAend);
    SetzeZelle(zeilen, iZeile, SpTranWBR, TBib::FloatToStr(e.dTranWBRW), pAend);
    return e;
}

TTaktErgebnis TaktAlleZeilen(TFlaechenZeilen& zeilen, const TTransmissionsParameter& p,
                             const QString& sLueftungGes, const TVorbelegungsQuelle& fnVorbelegung) {
    TTaktErgebnis t;
    TZellAenderungen* a = &t.aenderungen;
    for (int i = 0; i < zeilen.size(); ++i) {
        // Defaults come before the surface rule because Flaeche reads the factor and the adjacency
        // from the cells; filled later, they would take effect one tick late.
        if (zeilen.at(i).Text(SpFX).isEmpty())
            SetzeZelle(zeilen, i, SpFX, FxVorgabe(zeilen.at(i).KZ()), a);
        if (HatKZGruppe(zeilen.at(i).KZ(), kzWaehlenWirdAussenluft) &&
            zeilen.at(i).Text(SpGrenztAn).contains(QStringLiteral("wählen"))) {
            // Replacing the text also ends the condition, so the stored component is loaded once
            // and not on each tick.
            SetzeZelle(zeilen, i, SpGrenztAn, QStringLiteral("Außenluft"), a);
            if (fnVorbelegung)
                BauteilVorbelegenAusDB(zeilen, i, fnVorbelegung(zeilen.at(i).KZ()), a);
        }
        const TFlaechenErgebnis e = BerechneTransmissionZeile(zeilen, i, p, a);
        t.dTransmissionW += e.dTranW;
        t.dWBRW += e.dTranWBRW;
    }
    t.bWBRSichtbar = t.dWBRW != 0;
    // The ventilation loss may carry decimals, so the sum is rounded once at the end: 800 + 120.4
    // + 40 = 960.4 gives 960.
    t.dRaumHeizlastW = TBib::RundeN(0, t.dTransmissionW + TBib::Text2Zahl(sLueftungGes) + t.dWBRW);
    t.sTransmissionGes = TBib::FloatToStr(t.dTransmissionW);
    t.sWBRGes = TBib::FloatToStr(t.dWBRW);
    t.sRHzLastGes = TBib::FloatToStr(t.dRaumHeizlastW);
    return t;
}

TZeilenTaktErgebnis TaktAktuelleZeile(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, int iZiel,
                                      TTaktZustand& z, const TTaktSchritt& fnSchritt) {
    TZeilenTaktErgebnis e;
    TZellAenderungen* a = &e.aenderungen;
    // The stage is stored before the callback runs, so an exception thrown by the callback is also
    // reported under the right stage.
    auto schritt = [&](const char* s) {
        e.sSchritt = QLatin1String(s);
        if (fnSchritt)
            fnSchritt(e.sSchritt);
    };
    if (iZeile >= 0 && iZeile < zeilen.size()) {
        try {
            schritt("1");
            // Not while the code, adjacency, orientation, count or size of the row is being edited.
            if (iSpalte != SpArt && iSpalte != SpKZ && iSpalte != SpHR && iSpalte != SpAZ &&
                iSpalte != SpBreite && iSpalte != SpHoehe) {
                // This step changes the row directly and not through SetzeZelle, so the changed
                // cell has to be noted by hand.
                if (FaktorInZeile(zeilen[iZeile], iZiel))
                    a->Merke(iZeile, SpFx);
                schritt("2");
                SpalteFormatieren(zeilen, SpFx, a);
                schritt("3");
                SpalteFormatieren(zeilen, SpBreite, a);
                schritt("4");
                SpalteFormatieren(zeilen, SpHoehe, a);
                schritt("5");
            }
            // The flag asks for one run, the counter for one per call: a counter of 3 recalculates
            // in three successive calls, even though the first clears the flag.
            if (z.bNeuBerechnen || z.iNeuBerechnenZaehler > 0) {
                // A failure here is reported with the stage reached before: "5" after the
                // formatting above, "1" when that block was skipped because a size is being
                // edited.
                NettoFlaechenBerechnung(zeilen, a);
                // Set at once, so the caller still learns of the new net areas if a later default
                // fails.
                e.bNettoNeu = true;
                GWertVorbelegen(zeilen, a);
                FsVorbelegen(zeilen, a);
                schritt("6");
                FfVorbelegen(zeilen, a);
                FcVorbelegen(zeilen, a);
                NeigungVorbelegen(zeilen, a);
                schritt("7");
                SpaltenFormatieren(zeilen, a);
                // Cleared after the last step of the block; if one throws, the request stays set
                // and the next call with a valid row tries again.
                z.bNeuBerechnen = false;
            }
            UWerteAuffrischen(zeilen, iZeile, TUWertAnlass::Zellausgang, a, [&] { schritt("8"); });
            const QString sKZ = zeilen.at(iZeile).KZ();
            if (HatKZGruppe(sKZ, kzOhneIstDaemmung)) {
                SetzeZelle(zeilen, iZeile, SpWLSIst, QString(), a);
                SetzeZelle(zeilen, iZeile, SpWDIst, QString(), a);
                SetzeZelle(zeilen, iZeile, SpProzent, QString(), a);
            }
            // On a row with another code the request stays pending until a row with FA is current.
            if (sKZ == QLatin1String("FA") && z.bFrageROHK) {
                // Cleared before the question is shown, so that ticks inside its modal loop do not ask again.
                z.bFrageROHK = false;
                e.bROHKFragen = true;
            }
        } catch (const std::exception&) {
            e.sFehler = QStringLiteral("Anwendungsfehler -") + e.sSchritt;
        }
    }
    // Outside the try block and the row check, so the counter also runs down without a current
    // row.
    if (z.iNeuBerechnenZaehler > 0)
        --z.iNeuBerechnenZaehler;
    return e;
}
