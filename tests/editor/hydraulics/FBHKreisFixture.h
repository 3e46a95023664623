#pragma once

#include "common/Zeilenschreiber.h"

#include <QString>

// An underfloor circuit as the circuit, room and underfloor pages would store it:
//   EG "Bad": 800 W at 20 °C, 12 m², one underfloor area of 1000 W on 10 m², 60 m of 14 mm pipe,
//   on manifold "HKV 1" (maker "Beispiel", "Verteilerventil generisch", supply line 8 m of 20 mm).
// Chosen flow temperature 35 °C, stage pump 150/250/350 mbar, no special fittings.
namespace FBHKreisFixture {

inline const QString sPjId = QStringLiteral("73717800000101");
inline const QString sHKID = QStringLiteral("73717800000110");
inline const QString sHKName = QStringLiteral("FBH Erdgeschoss");
inline const QString sRaum = QStringLiteral("73717800000121");
inline const QString sZone = QStringLiteral("73717800000131");
inline const QString sVertID = QStringLiteral("73717800000141");

inline TQOR_VolumenZeile Kreis() {
    TQOR_VolumenZeile k;
    k.sPjID = sPjId;
    k.sHKID = sHKID;
    k.sHKName = sHKName;
    k.sFBH = QStringLiteral("x");
    k.sGewVorlaufTemp = QStringLiteral("35");
    k.sVentilAutori = QStringLiteral("0,5");
    k.dPMinVorgabe = 100;
    k.sPTyp = QStringLiteral("nicht stufenlos einstellbar");
    k.sPStufe1 = QStringLiteral("150");
    k.sPStufe2 = QStringLiteral("250");
    k.sPStufe3 = QStringLiteral("350");
    k.sPEinheit = QStringLiteral("[mbar]");
    k.sPHerkunft = QStringLiteral("MAN");
    k.sVorlManu = QStringLiteral("x");
    return k;
}

inline TQOR_VolumenZeile Raum() {
    TQOR_VolumenZeile r;
    r.sPjID = sPjId;
    r.sHKID = sHKID;
    r.sRaumID = sRaum;
    r.sRaumName = QStringLiteral("Bad");
    r.sGeschoss = QStringLiteral("EG");
    r.sFlaeche = QStringLiteral("12");
    r.sBerechnRaumHeizL = QStringLiteral("800");
    r.sHeizlastTransV = QStringLiteral("800");
    r.sHeizlastLuefV = QStringLiteral("0");
    r.sLuftwechselrate = QStringLiteral("0,5");
    r.dTranWBR = 0;
    r.sRaumtemperatur = QStringLiteral("20");
    return r;
}

inline TQOR_HK_VentileZeile Zone(const QString& sID, const char* sLeistung) {
    TQOR_HK_VentileZeile z;
    z.sID = sID;
    z.sPjId = sPjId;
    z.sHKID = sHKID;
    z.sRaumID = sRaum;
    z.sBauart = QStringLiteral("Fußbodenheizung");
    z.sLeistung = QString::fromLatin1(sLeistung);
    z.dFBFlaeche = 10;
    z.dInDurch = 14;
    z.dRohrlaenge = 60;
    z.sVerteiler = QStringLiteral("HKV 1");
    z.sVertID = sVertID;
    return z;
}

inline TQOR_VerteilerZeile Verteiler() {
    TQOR_VerteilerZeile v;
    v.sID = sVertID;
    v.sPjId = sPjId;
    v.sHKID = sHKID;
    v.sBezeichnung = QStringLiteral("HKV 1");
    v.sHersteller = QStringLiteral("Beispiel");
    v.sVTyp = QStringLiteral("Verteilerventil generisch");
    v.sLaengeZul = QStringLiteral("8");
    v.sInnenDurchm = QStringLiteral("20");
    return v;
}

// A second room of the circuit, at sTemp °C with sLast W to cover, and its one area of sLeistung W on
// dFlaecheM2 of floor (the room has 12 m²) on the same manifold, written into sAlias.
inline const QString sRaum2 = QStringLiteral("73717800000122");
inline const QString sZone2 = QStringLiteral("73717800000132");
inline void SchreibeZweitenRaum(const QString& sAlias, const char* sName, const char* sLast,
                                const char* sTemp, const char* sLeistung, double dFlaecheM2 = 10) {
    TQOR_VolumenZeile r = Raum();
    r.sRaumID = sRaum2;
    r.sRaumName = QString::fromUtf8(sName);
    r.sBerechnRaumHeizL = QString::fromLatin1(sLast);
    r.sHeizlastTransV = QString::fromLatin1(sLast);
    r.sRaumtemperatur = QString::fromLatin1(sTemp);
    TQOR_HK_VentileZeile z = Zone(sZone2, sLeistung);
    z.dFBFlaeche = dFlaecheM2;
    z.sRaumID = sRaum2;
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{r});
    FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{z});
}

// Writes the project row, the circuit, the room, its area and the manifold into sAlias.
inline void Schreibe(const QString& sAlias, const TQOR_VolumenZeile& kreis = Kreis()) {
    TQOR_DatenZeile p;
    p.sID = sPjId;
    p.sProjektname = QStringLiteral("Fußbodenheizung Musterweg");
    p.sDichtheit = QStringLiteral("normal");
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{p});
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{kreis, Raum()});
    FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{Zone(sZone, "1000")});
    FuegeZeilenEin(sAlias, QList<TQOR_VerteilerZeile>{Verteiler()});
}

} // namespace FBHKreisFixture
