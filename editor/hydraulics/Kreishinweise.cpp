#include "editor/hydraulics/Kreishinweise.h"

#include "editor/rooms/HeizkreisAnzeige.h"
#include "common/Projekttext.h"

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
    h.slHinweiseWarnung.removeDuplicates();
    return h;
}

QString OhneDurchflussHinweis(bool bFBH, bool bHeizflaechen, bool bHeizlast) {
    QString sGrund;
    if (!bHeizflaechen)
        sGrund = bFBH
                     ? QStringLiteral("Für den Fußbodenheizkreis wurde noch keine Fußbodenheizfläche erfasst")
                     : QStringLiteral("Für den Heizkreis wurde noch kein Heizkörper erfasst");
    else if (!bHeizlast)
        sGrund = QStringLiteral("Für die Räume des Heizkreises wurde noch keine Raumheizlast erfasst");
    else
        return QStringLiteral("Die Berechnung ergibt für den Heizkreis keinen Volumenstrom und damit kein "
                              "Ergebnis.");
    return sGrund + QStringLiteral(": Ohne Volumenstrom ergibt die Berechnung kein Ergebnis.");
}

QString GespeicherteHinweise(const TQOR_VolumenZeile& k) {
    if (!k.sHinweisText.isEmpty())
        return k.sHinweisText;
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
        const qsizetype iGezeigt = (bKuerzen ? iMaxHinweisZeileAnzeige : iLaenge) + (iEnde < 0 ? 0 : 1);
        if (sMemo.size() + iGezeigt > iMaxHinweisText) {
            sMemo += QStringLiteral("… (weitere %1 Zeichen der Hinweise nicht angezeigt)").arg(sText.size() - iAb);
            break;
        }
        if (bKuerzen) {
            sMemo += QStringView(sText).mid(iAb, iMaxHinweisZeileAnzeige);
            sMemo += QStringLiteral(" … (Zeile mit %1 Zeichen gekürzt)").arg(iLaenge);
            if (iEnde >= 0)
                sMemo += QLatin1Char('\n');
        } else {
            sMemo += QStringView(sText).mid(iAb, iEnde < 0 ? iLaenge : iLaenge + 1);
        }
        iAb = iEnde < 0 ? sText.size() : iEnde + 1;
    }
    return sMemo;
}
