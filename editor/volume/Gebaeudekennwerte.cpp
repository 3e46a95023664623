/*
 * Picks the building volume Ve by its stored selection and derives the energy figures from it,
 * leaving number format and range test to TBib.
 */
#include "editor/volume/Gebaeudekennwerte.h"

#include "common/TBib.h"

TVolumenModus VolumenModus(int iVolumenAuswahl) {
    switch (iVolumenAuswahl) {
    case 1:
        return TVolumenModus::Berechnet;
    case 2:
        return TVolumenModus::Manuell;
    case 0:
    case 3:
        return TVolumenModus::Tabelle;
    // Negative numbers end here too; VeDesModus then gives 0.
    default:
        return TVolumenModus::Keiner;
    }
}

double VeDesModus(TVolumenModus modus, double dBerechnet, double dManuell, double dTabelle) {
    switch (modus) {
    case TVolumenModus::Berechnet:
        return dBerechnet;
    case TVolumenModus::Manuell:
        return dManuell;
    case TVolumenModus::Tabelle:
        return dTabelle;
    case TVolumenModus::Keiner:
        break;
    }
    return 0;
}

double BerechneANausVe(double dVe) {
    return 0.32 * dVe;
}

double BerechneVausVe(double dVe, double dAnzGeschosse) {
    // Exactly 3 storeys still take 0.76: a Ve of 1000 gives 760, with 4 storeys 800.
    return (dAnzGeschosse > 3 ? 0.8 : 0.76) * dVe;
}

QString KennwertText(double dWert) {
    return TBib::Zahl2Text2(dWert);
}

bool GeschosshoeheGueltig(const QString& sText) {
    return TBib::ImWertebereich(sText, kGeschosshoeheMin, kGeschosshoeheMax);
}
