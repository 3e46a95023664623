#pragma once

#include "common/FixedText.h"

#include <QString>

// One group of generated envelope surfaces: the defaults the generator writes into its rows.
class KorBaut {
public:
    QString sBauteilbezeichnung;
    QString sBeschreibung;
    double dKWert2 = 0;
    double dKMittel = 0;
    double dGWert = 0;
    double dDaemmstaerke = 0; // cm
    double dWLZ = 0;          // W/(mK)
    double dProzentSatzNeu = 0;
};

// One component code of the envelope summary (KZ: component short code).
struct TKZSumme {
    FixedText<16> sKZ;
    double dUIst = 0;
    double dUSan = 0;
    double dFlaecheIst = 0;
    double dFlaecheSan = 0;
    double dMittelwertA = 0;
    double dMittelwertB = 0;
    FixedText<30> sTextA;
    FixedText<34> sTextB;
    double dMittelwertC = 0;
    double dMittelwertD = 0;
    double dMittelwertE = 0;
};

// The record the program hands to the editor library: built by the program once for its whole
// run and passed by address to _ShowDialog. The library reads its text members but never assigns
// them; it writes numbers, flags and the fixed arrays only.
class TIoDataQor {
public:
    static constexpr int iAnzKZSummen = 30;
    static constexpr int iAnzBauteilVorgaben = 9;
    static constexpr const char* sSSTVersionAktuell = "18.01.2016";

    TIoDataQor();

    void IoDataVorbelegen();
    void LoescheKZSummen();
    // Stores one summary row; index 0 stays empty and rows past the last are ignored.
    bool SetzeKZSumme(int iIndex, const TKZSumme& summe);

    QString sProjektID;
    QString sProjektName;
    QString sBaujahr;
    bool bDIN = false;
    int iZiel = 0;
    int iANGeschosshoehe = 0;
    int iToDo = 0;
    unsigned char iWohnflaecheModus = 0;
    unsigned char bZurueckOption = 0;
    unsigned char bVFaktor08 = 0;
    FixedText<11> sSSTVersion;
    unsigned char bDenkmalschutz = 0;
    double dAussenTempNorm = 0;
    double dAussenTempRaum = 0;
    double dRaumTemp = 0;
    double dLueftungsVerlust = 0;
    double dTransmissionsVerlust = 0;
    double dWBRVerlust = 0;
    double dRaumHeizlast = 0;
    double dSpezRaumHeizlast = 0;
    double dWBRZuschlag = 0;
    FixedText<25> sHKID;
    FixedText<25> sRaumID;
    FixedText<51> sHKName;
    FixedText<51> sRaumName;
    int iVariante = 0;
    int iIndexVar = 0;
    QString sReserve;
    QString sAuswahlText;
    unsigned char bFenstermodus = 0;
    unsigned char bKorrekturmodus = 0;
    QString sProjektDatum;
    KorBaut aBauteilVorgabe[iAnzBauteilVorgaben];
    KorBaut aBauteilVorgabe2[iAnzBauteilVorgaben];
    KorBaut* pBauteilVorgabe = nullptr;
    unsigned char bHiRiHaupt = 0;
    int iBauweise = 0;
    int iErgebnisFlaechen = 0;
    TKZSumme aKZSumme[iAnzKZSummen];
    double dAnzGeschosse = 0;
    double dAnzWohnungen = 0;
    double dVolumenBerechnet = 0;
    double dVolumenManuell = 0;
    double dVolumenTabelle = 0;
    double dAN = 0;
    double dVolumenV = 0;
    double dEBF = 0;
    double dReserve = 0;
    int iVolumenAuswahl = 0;
    double dGeschosshoehe = 0;
    double dDachneigung = 0;
    FixedText<20> sVolumenID;
    int iSpeicherStatus = 0;
};

// Compares the caller's interface date with the library's own and reports a mismatch.
void PruefeSSTVersion(const TIoDataQor& aufrufer, const TIoDataQor& eigene);
