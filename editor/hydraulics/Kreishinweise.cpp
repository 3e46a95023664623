#include "editor/hydraulics/Kreishinweise.h"

#include "editor/rooms/HeizkreisAnzeige.h"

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
