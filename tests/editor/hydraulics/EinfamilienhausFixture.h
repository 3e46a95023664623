#pragma once

#include "common/Zeilenschreiber.h"

#include <QString>

// A small house planned as a planner enters it: one radiator circuit and one underfloor circuit,
// both branches of the plant's central pump.
//   "HK Wohnhaus" (70 °C, longest branch 42 m, fed by the central pump without own pump; a
//   differential-pressure regulator with a heat meter before it and a dirt trap after it):
//     EG 1.01 Wohnen 20 °C 1650 W: panel radiators 22/600/600 (1022 W, "nah") and 21/600/800
//       (1117 W, "mittel");
//     EG 1.02 Küche 20 °C 720 W: 11/600/1000 (979 W, "nah");
//     OG 1.03 Bad 24 °C 780 W: 21/500/1000 (1200 W, "weit");
//     OG 1.04 Schlafen 18 °C 620 W: 10/600/1200 (778 W, "weit", valve DN 10).
//   "FBH Erdgeschoss" (35 °C chosen, stage pump 150/250/350 mbar, three-way mixer):
//     EG 1.05 Flur 20 °C 450 W: one zone of 9 m² (tiles, 10 cm, 12/16 mm pipe, 95 m);
//     EG 1.06 Duschbad 24 °C 520 W: one zone of 6.5 m² (the same build, 72 m);
//     both on manifold "HKV EG" (12 m of 20 mm supply line).
// Radiator outputs are the example catalogue's per-metre values times the length; the zones'
// outputs are what the underfloor grid computes from the shipped floor factors.
namespace Einfamilienhaus {

inline const QString sPjId = QStringLiteral("73717800000501");
inline const QString sHK = QStringLiteral("73717800000510");
inline const QString sHKName = QStringLiteral("HK Wohnhaus");
inline const QString sFBH = QStringLiteral("73717800000610");
inline const QString sFBHName = QStringLiteral("FBH Erdgeschoss");
inline const QString sVertID = QStringLiteral("73717800000641");

inline QString Id(int i) {
    return QStringLiteral("737178000005%1").arg(i, 2, 10, QLatin1Char('0'));
}

inline TQOR_VolumenZeile Raum(const QString& sHKID, int iNr, const char* sName, const char* sFlaeche,
                              const char* sTemp, int iTrans, int iLuef, double dWBR) {
    TQOR_VolumenZeile r;
    r.sPjID = sPjId;
    r.sHKID = sHKID;
    r.sRaumID = Id(20 + iNr);
    r.sRaumName = QString::fromUtf8(sName);
    r.sGeschoss = iNr <= 2 || iNr >= 5 ? QStringLiteral("EG") : QStringLiteral("OG");
    r.sWNr = QStringLiteral("1");
    r.sRNr = QStringLiteral("0%1").arg(iNr);
    r.sFlaeche = QString::fromUtf8(sFlaeche);
    r.sHeizlastTransV = QString::number(iTrans);
    r.sHeizlastLuefV = QString::number(iLuef);
    r.sLuftwechselrate = QStringLiteral("0,5");
    r.dTranWBR = dWBR;
    r.sBerechnRaumHeizL = QString::number(iTrans + iLuef + dWBR);
    r.sRaumtemperatur = QString::fromUtf8(sTemp);
    return r;
}

inline TQOR_HK_VentileZeile Heizkoerper(int iNr, int iRaum, const char* sTyp, const char* sLeistung,
                                        const char* sExponent, const char* sEntfernung,
                                        const char* sAnschluss = "DN 15") {
    TQOR_HK_VentileZeile h;
    h.sID = Id(30 + iNr);
    h.sPjId = sPjId;
    h.sHKID = sHK;
    h.sRaumID = Id(20 + iRaum);
    h.sBauart = QStringLiteral("Flachheizkörper (Beispiel)");
    h.sTyp = QString::fromUtf8(sTyp).section(QLatin1Char('/'), 0, 0);
    h.sBauhoehe = QString::fromUtf8(sTyp).section(QLatin1Char('/'), 1, 1);
    h.sBaulaenge = QString::fromUtf8(sTyp).section(QLatin1Char('/'), 2, 2);
    h.sHKKomplett = QStringLiteral("Flachheizkörper ") + QString::fromUtf8(sTyp);
    h.sLeistung = QString::fromUtf8(sLeistung);
    h.sExponent = QString::fromUtf8(sExponent);
    h.sEntfernung = QString::fromUtf8(sEntfernung);
    h.sVHersteller = QStringLiteral("Beispiel");
    h.sVTyp = QStringLiteral("TV generisch");
    h.sVAnschluss = QString::fromUtf8(sAnschluss);
    return h;
}

inline TQOR_HK_VentileZeile Zone(int iNr, int iRaum, double dFlaeche, double dRohrlaenge,
                                 const char* sLeistung) {
    TQOR_HK_VentileZeile z;
    z.sID = Id(30 + iNr);
    z.sPjId = sPjId;
    z.sHKID = sFBH;
    z.sRaumID = Id(20 + iRaum);
    z.sBauart = QStringLiteral("Fußbodenheizung");
    z.sHKKomplett = QStringLiteral("Fußbodenheizung Fliesen");
    z.sFBAufbau = QStringLiteral("nass");
    z.sFBBelag = QStringLiteral("Fliesen");
    z.dVerlAb = 10;
    z.dEstUeb = 45;
    z.dInDurch = 12;
    z.dAuDurch = 16;
    z.dFBFlaeche = dFlaeche;
    z.dRohrlaenge = dRohrlaenge;
    z.sLeistung = QString::fromUtf8(sLeistung);
    z.sVerteiler = QStringLiteral("HKV EG");
    z.sVertID = sVertID;
    return z;
}

inline TQOR_SonderEBZeile Sondereinbau(int iNr, const QString& sHKID, const char* sGeraet, const char* sKv,
                                       const char* sPosition) {
    TQOR_SonderEBZeile s;
    s.sID = Id(40 + iNr);
    s.sPjId = sPjId;
    s.sHKID = sHKID;
    s.sGeraet = QString::fromUtf8(sGeraet);
    s.sKv = QString::fromUtf8(sKv);
    s.sVolStrAnteil = QStringLiteral("100");
    s.sPosition = QString::fromUtf8(sPosition);
    return s;
}

inline void Schreibe(const QString& sAlias) {
    TQOR_DatenZeile p;
    p.sID = sPjId;
    p.sProjektname = QStringLiteral("Einfamilienhaus Lindenweg");
    p.sDichtheit = QStringLiteral("normal");
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{p});

    TQOR_VolumenZeile hk;
    hk.sPjID = sPjId;
    hk.sHKID = sHK;
    hk.sHKName = sHKName;
    hk.sGewVorlaufTemp = QStringLiteral("70");
    hk.sVorlManu = QStringLiteral("x");
    hk.sMaxLaenge = QStringLiteral("42");
    hk.sVentilAutori = QStringLiteral("0,5");
    hk.dPMinVorgabe = 100;
    hk.sDDRVorh = QStringLiteral("x");
    hk.sDDRPVerl = QStringLiteral("50");
    hk.sPTyp = QStringLiteral("stufenlos einstellbar");
    hk.sPHerkunft = QStringLiteral("MAN");
    hk.sPEinheit = QStringLiteral("[mbar]");
    hk.sStrang = QStringLiteral("x");
    hk.sOhnePumpe = QStringLiteral("x");

    TQOR_VolumenZeile fbh;
    fbh.sPjID = sPjId;
    fbh.sHKID = sFBH;
    fbh.sHKName = sFBHName;
    fbh.sFBH = QStringLiteral("x");
    fbh.sGewVorlaufTemp = QStringLiteral("35");
    fbh.sVorlManu = QStringLiteral("x");
    fbh.sVentilAutori = QStringLiteral("0,5");
    fbh.dPMinVorgabe = 100;
    fbh.sPTyp = QStringLiteral("nicht stufenlos einstellbar");
    fbh.sPStufe1 = QStringLiteral("150");
    fbh.sPStufe2 = QStringLiteral("250");
    fbh.sPStufe3 = QStringLiteral("350");
    fbh.sPEinheit = QStringLiteral("[mbar]");
    fbh.sPHerkunft = QStringLiteral("MAN");
    fbh.sStrang = QStringLiteral("x");

    FuegeZeilenEin(sAlias,
                   QList<TQOR_VolumenZeile>{hk, fbh, Raum(sHK, 1, "Wohnen", "28", "20", 1180, 380, 90),
                                            Raum(sHK, 2, "Küche", "12,5", "20", 480, 190, 50),
                                            Raum(sHK, 3, "Bad", "8,4", "24", 540, 200, 40),
                                            Raum(sHK, 4, "Schlafen", "15", "18", 430, 150, 40),
                                            Raum(sFBH, 5, "Flur", "10", "20", 320, 110, 20),
                                            Raum(sFBH, 6, "Duschbad", "7,5", "24", 380, 110, 30)});
    FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{
                               Heizkoerper(1, 1, "22/600/600", "1022", "1,2776", "nah"),
                               Heizkoerper(2, 1, "21/600/800", "1117", "1,2776", "mittel"),
                               Heizkoerper(3, 2, "11/600/1000", "979", "1,2721", "nah"),
                               Heizkoerper(4, 3, "21/500/1000", "1200", "1,2776", "weit"),
                               Heizkoerper(5, 4, "10/600/1200", "778", "1,2196", "weit", "DN 10"),
                               Zone(6, 5, 9, 95, "1311"), Zone(7, 6, 6.5, 72, "947")});
    TQOR_VerteilerZeile v;
    v.sID = sVertID;
    v.sPjId = sPjId;
    v.sHKID = sFBH;
    v.sBezeichnung = QStringLiteral("HKV EG");
    v.sHersteller = QStringLiteral("Beispiel");
    v.sVTyp = QStringLiteral("Verteilerventil generisch");
    v.sLaengeZul = QStringLiteral("12");
    v.sInnenDurchm = QStringLiteral("20");
    FuegeZeilenEin(sAlias, QList<TQOR_VerteilerZeile>{v});
    FuegeZeilenEin(sAlias, QList<TQOR_SonderEBZeile>{
                               Sondereinbau(1, sHK, "Wärmezähler WMZ qp 0,6 (Beispiel)", "1,34", "vor"),
                               Sondereinbau(2, sHK, "Schmutzfänger DN 20 (Beispiel)", "6,4", "nach"),
                               Sondereinbau(3, sFBH, "3-Wege-Mischer DN 15 (Beispiel)", "2,5", "nach")});
}

// A second branch fed by the central pump without a pump of its own: "HK Einlieger" (70 °C,
// longest branch 20 m), EG 1.08 Einlieger 20 °C 900 W with a panel radiator 22/600/800 (1362 W,
// "weit").
inline const QString sEinlieger = QStringLiteral("73717800000710");

inline void SchreibeEinlieger(const QString& sAlias) {
    TQOR_VolumenZeile k;
    k.sPjID = sPjId;
    k.sHKID = sEinlieger;
    k.sHKName = QStringLiteral("HK Einlieger");
    k.sGewVorlaufTemp = QStringLiteral("70");
    k.sVorlManu = QStringLiteral("x");
    k.sMaxLaenge = QStringLiteral("20");
    k.sVentilAutori = QStringLiteral("0,5");
    k.dPMinVorgabe = 100;
    k.sPTyp = QStringLiteral("nicht stufenlos einstellbar");
    k.sPHerkunft = QStringLiteral("MAN");
    k.sPEinheit = QStringLiteral("[mbar]");
    k.sStrang = QStringLiteral("x");
    k.sOhnePumpe = QStringLiteral("x");
    TQOR_VolumenZeile r = Raum(sEinlieger, 8, "Einlieger", "20", "20", 600, 250, 50);
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{k, r});
    TQOR_HK_VentileZeile h = Heizkoerper(8, 8, "22/600/800", "1362", "1,2776", "weit");
    h.sHKID = sEinlieger;
    FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{h});
}

} // namespace Einfamilienhaus
