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

QString GespeicherteHinweise(const TQOR_VolumenZeile& k) {
    if (!k.sHinweisText.isEmpty())
        return k.sHinweisText;
    if (k.sHinweise == QLatin1String("nein"))
        return QString();
    return HinweisText({{}, KreisWarnungen(k), {}});
}
