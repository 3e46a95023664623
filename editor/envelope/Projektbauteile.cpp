#include "editor/envelope/Projektbauteile.h"

#include "editor/envelope/Flaechenspalten.h"

#include "common/TBib.h"

namespace {

// A stored number in one form ("0,6", "0,60" and "0.6" alike: "0,6"); empty stays empty.
QString Zahltext(const QString& s) {
    return s.trimmed().isEmpty() ? QString() : TBib::FloatToStr(TBib::Text2Zahl(s));
}

} // namespace

bool TProjektBauteil::GleicheDefinition(const TProjektBauteil& b) const {
    return sBauteilcode == b.sBauteilcode && sBezeichnung == b.sBezeichnung && bManUWert == b.bManUWert &&
           sUWert == b.sUWert && sWDIst == b.sWDIst && sWLSIst == b.sWLSIst && sProzent == b.sProzent &&
           sKWert == b.sKWert;
}

TProjektBauteil ProjektBauteilAusDatensatz(const TQOR_Kor_MastdatZeile& d) {
    TProjektBauteil b;
    b.sBezeichnung = d.sBeschreibung;
    b.bManUWert = d.sManUWert == QLatin1String("x");
    // Rows saved before and after the grid formatted their U-value hold "1" or "1,00": the list
    // writes every number in one form (the U-value as the grid's column), so that they are one entry.
    b.sUWert = FormatiereZelle(SpUWert, d.sKMittel);
    // Stored in metres, listed in cm.
    const QString sCm = TBib::FloatToStr(TBib::Runde2(TBib::Text2Zahl(d.sDaemmstaerke)) * 100);
    b.sWDIst = sCm == QLatin1String("0") ? QString() : sCm;
    b.sWLSIst = Zahltext(d.sWLZ);
    b.sProzent = Zahltext(d.sProzentsatzneu);
    b.sWDSan = Zahltext(d.sDaemstaerkeSan);
    // Stored in thousandths of W/(mK).
    b.sWLSSan = TBib::FloatToStr(double(d.iWLGPauschal.value_or(0)) / 1000);
    b.sUSan = d.dUSan ? TBib::FloatToStr(*d.dUSan) : QString();
    b.sBauteilcode = d.sBauteilbezeichnung;
    b.sKWert = Zahltext(d.sKWert);
    return b;
}

QList<TProjektBauteil> ProjektBauteileListe(const QList<TQOR_Kor_MastdatZeile>& neuesteZuerst) {
    QList<TProjektBauteil> liste;
    for (const TQOR_Kor_MastdatZeile& d : neuesteZuerst) {
        const TProjektBauteil b = ProjektBauteilAusDatensatz(d);
        bool bSchonDa = false;
        for (const TProjektBauteil& vorhanden : liste)
            bSchonDa = bSchonDa || vorhanden.GleicheDefinition(b);
        if (bSchonDa)
            continue;
        // The catalogue's prompts are no component.
        if (b.sBezeichnung.contains(QLatin1String("klicken")) || b.sBezeichnung.contains(QStringLiteral("wählen")))
            continue;
        liste << b;
    }
    return liste;
}

void ProjektBauteilUebernehmen(TFlaechenZeilen& zeilen, int i, const TProjektBauteil& b, TZellAenderungen* pAend) {
    if (i < 0 || i >= zeilen.size())
        return;
    SetzeZelle(zeilen, i, SpBauteilcode, b.sBauteilcode, pAend);
    SetzeZelle(zeilen, i, SpBezeichnung, b.sBezeichnung, pAend);
    SetzeHaken(zeilen, i, SpManUWert, b.bManUWert, pAend);
    SetzeZelle(zeilen, i, SpUWert, b.sUWert, pAend);
    SetzeZelle(zeilen, i, SpWDIst, b.sWDIst, pAend);
    SetzeZelle(zeilen, i, SpWLSIst, b.sWLSIst, pAend);
    SetzeZelle(zeilen, i, SpProzent, b.sProzent, pAend);
    SetzeZelle(zeilen, i, SpKWert, b.sKWert, pAend);
    SetzeZelle(zeilen, i, SpWDSan, b.sWDSan, pAend);
    SetzeZelle(zeilen, i, SpWLSSan, b.sWLSSan, pAend);
    SetzeZelle(zeilen, i, SpUSan, b.sUSan, pAend);
}
