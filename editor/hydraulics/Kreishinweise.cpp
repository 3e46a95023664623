/*
 * Words the German warnings of a heating circuit run and turns hint lists into the text that is
 * stored and shown. The warning builders take room data or flags and return a single line, or an
 * empty string where there is nothing to warn of; HinweisText joins the collected lists. On
 * opening a circuit, GespeicherteHinweise takes the stored text or rebuilds warnings through the
 * same HinweisText. HinweiseFuerMemo returns a shortened copy for display, so the full text stays
 * untouched. No function here keeps state between calls.
 */
#include "editor/hydraulics/Kreishinweise.h"

#include "editor/rooms/HeizkreisAnzeige.h"
#include "common/Projekttext.h"
#include "common/TBib.h"
#include "editor/surfaces/NormLeistung.h"

// Takes the lists by value because the room hints are sorted in place; the caller's own order
// stays as it was. Empty lists give an empty text, which GespeicherteHinweise treats as no stored
// text.
QString HinweisText(THinweisListen h) {
    SortiereHinweise(h.slHinweiseRaum);
    QString sText;
    for (const QStringList* sl : {&h.slHinweiseRaum, &h.slHinweiseWarnung, &h.slHinweiseAnlage})
        for (const QString& s : *sl)
            sText += s + QLatin1Char('\n');
    return sText;
}

THinweisListen HinweiseUngueltigerLauf(const QStringList& slUnterversorgt, const QStringList& slSuche) {
    THinweisListen h;
    h.slHinweiseWarnung << slUnterversorgt << slSuche << sVorlaufUngueltigHinweis;
    // Keeps the first of equal lines, so the remaining ones stay in the order in which they were
    // appended.
    h.slHinweiseWarnung.removeDuplicates();
    return h;
}

namespace {

const QString sOhneVolumenstrom = QStringLiteral(": Ohne Volumenstrom ergibt die Berechnung kein Ergebnis.");

} // namespace

// The tests run from the most basic cause down: missing heating surfaces hide any statement about
// the load, and a load passed on is named before one never recorded. With both bLuftverbund and
// bZusatzheizung set, the two reasons are joined by " oder ". The last case returns directly
// because its sentence is already complete and must not get sOhneVolumenstrom.
QString OhneDurchflussHinweis(const TOhneDurchflussLage& l) {
    QString sGrund;
    if (!l.bHeizflaechen)
        sGrund = l.bFBH
                     ? QStringLiteral("Für den Fußbodenheizkreis wurde noch keine Fußbodenheizfläche erfasst")
                     : QStringLiteral("Für den Heizkreis wurde noch kein Heizkörper erfasst");
    else if (!l.bHeizlast && (l.bLuftverbund || l.bZusatzheizung))
        sGrund = QStringLiteral("Die Raumheizlast der Räume des Heizkreises wird ") +
                 (l.bLuftverbund ? QStringLiteral("über den Luftverbund an andere Räume weitergegeben") : QString()) +
                 (l.bLuftverbund && l.bZusatzheizung ? QStringLiteral(" oder ") : QString()) +
                 (l.bZusatzheizung ? QStringLiteral("durch eine elektrische Zusatzheizung gedeckt") : QString());
    else if (!l.bHeizlast)
        sGrund = QStringLiteral("Für die Räume des Heizkreises wurde noch keine Raumheizlast erfasst");
    else
        return QStringLiteral("Die Berechnung ergibt für den Heizkreis keinen Volumenstrom und damit kein "
                              "Ergebnis.");
    return sGrund + sOhneVolumenstrom;
}

namespace {

QString FuerRaum(const TRaumDaten& raum) {
    return QStringLiteral("Für Raum ") + raum.sGeschoss + QStringLiteral(": ") + RaumLabel(raum.sWNr, raum.sRNr) +
           raum.sRaumName;
}

QString FuerLast(const TRaumDaten& raum) {
    return QStringLiteral("für die Raumheizlast von ") + TBib::FloatToStr(TBib::RundeN(0, raum.dZuDeckendeLastW)) +
           QStringLiteral(" W");
}

} // namespace

QString UngedeckterRaumHinweis(const TRaumDaten& raum, bool bFBH, int iFlaechen, double dLeistungW) {
    // Written as a negated comparison so that a NaN load also counts as no load and gives no
    // warning.
    if (!(raum.dZuDeckendeLastW > 0) || (iFlaechen > 0 && dLeistungW > 0))
        return QString();
    const QString sRaum = FuerRaum(raum);
    const QString sLast = FuerLast(raum);
    QString s;
    // No surfaces at all and surfaces without output need different wording. A room with 800 W to
    // cover and two radiators of 0 W gets "sind die Heizkörper für die Raumheizlast von 800 W zu
    // klein (Leistung 0 W)".
    if (iFlaechen == 0)
        s = sRaum + QStringLiteral(" wurde ") + sLast +
            (bFBH ? QStringLiteral(" noch keine Fußbodenheizfläche erfasst")
                  : QStringLiteral(" noch kein Heizkörper erfasst"));
    else
        s = sRaum +
            (bFBH ? QStringLiteral(" ist die Fußbodenheizung ")
                  : iFlaechen == 1 ? QStringLiteral(" ist der Heizkörper ") : QStringLiteral(" sind die Heizkörper ")) +
            sLast + QStringLiteral(" zu klein (Leistung 0 W)");
    return s + sOhneVolumenstrom;
}

QString FBHZuKleinHinweis(const TRaumDaten& raum, const std::optional<TFBHUeberGrenze>& g,
                          double dVLTempErfC) {
    const QString sVorlauf = TBib::FloatToStr(dVLTempErfC) + QStringLiteral(" °C");
    // An exceeded heat flux limit is the more specific reason and takes precedence; without one
    // the required flow temperature is given against dVorlaufHoechstC.
    const QString sWarum =
        g ? TBib::FloatToStr(g->dFlaecheM2) + QStringLiteral(" m² Fußboden müssten ") +
                TBib::FloatToStr(TBib::RundeN(0, g->dWaermestromWm2)) +
                QStringLiteral(" W/m² abgeben (bei einer Vorlauftemperatur von ") + sVorlauf +
                QStringLiteral("), nach DIN EN 1264-2 höchstens ") +
                TBib::FloatToStr(TBib::RundeN(0, g->dGrenzeWm2)) + QStringLiteral(" W/m² bei ") +
                TBib::FloatToStr(g->dOberflaecheMaxC) + QStringLiteral(" °C Oberflächentemperatur")
          : QStringLiteral("Sie erfordert eine Vorlauftemperatur von ") + sVorlauf +
                QStringLiteral(", über ") + TBib::FloatToStr(dVorlaufHoechstC) + QStringLiteral(" °C");
    return FuerRaum(raum) + QStringLiteral(" ist die Fußbodenheizung ") + FuerLast(raum) +
           QStringLiteral(" zu klein: ") + sWarum + QStringLiteral(". Die Berechnung ergibt kein Ergebnis.");
}

QString GespeicherteHinweise(const TQOR_VolumenZeile& k) {
    // A stored text wins whatever sHinweise says.
    if (!k.sHinweisText.isEmpty())
        return k.sHinweisText;
    // Any value but exactly "nein", an empty one too, goes on to KreisWarnungen.
    if (k.sHinweise == QLatin1String("nein"))
        return QString();
    return HinweisText({{}, KreisWarnungen(k), {}});
}

QString HinweiseFuerMemo(const QString& sText) {
    QString sMemo;
    qsizetype iAb = 0;
    while (iAb < sText.size()) {
        const qsizetype iEnde = sText.indexOf(QLatin1Char('\n'), iAb);
        const qsizetype iLaenge = (iEnde < 0 ? sText.size() : iEnde) - iAb;
        const bool bKuerzen = iLaenge > iMaxHinweisZeileAnzeige;
        // Counts what the line adds to the memo, its line break included: 2500 characters with a
        // break count as 2001. The shortening marks are not counted, so the memo can grow a little
        // beyond iMaxHinweisText.
        const qsizetype iGezeigt = (bKuerzen ? iMaxHinweisZeileAnzeige : iLaenge) + (iEnde < 0 ? 0 : 1);
        // Checked before anything is appended, so a line that no longer fits is left out whole;
        // the number in the note covers everything from its start, line breaks included.
        if (sMemo.size() + iGezeigt > iMaxHinweisText) {
            sMemo += QStringLiteral("… (weitere %1 Zeichen der Hinweise nicht angezeigt)").arg(sText.size() - iAb);
            break;
        }
        if (bKuerzen) {
            // The cut position goes through GanzeZeichen because a QString counts UTF-16 units,
            // and a plain cut could split a surrogate pair.
            sMemo += QStringView(sText).mid(iAb, GanzeZeichen(sText, iAb + iMaxHinweisZeileAnzeige) - iAb);
            sMemo += QStringLiteral(" … (Zeile mit %1 Zeichen gekürzt)").arg(iLaenge);
            if (iEnde >= 0)
                sMemo += QLatin1Char('\n');
        } else {
            sMemo += QStringView(sText).mid(iAb, iEnde < 0 ? iLaenge : iLaenge + 1);
        }
        // A last line without a line break moves iAb to the end, which ends the loop.
        iAb = iEnde < 0 ? sText.size() : iEnde + 1;
    }
    return sMemo;
}
