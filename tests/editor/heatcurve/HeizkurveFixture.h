#pragma once

#include "common/Zeilenschreiber.h"

#include <QString>

// A project with two risers of one condensing boiler and a heat-pump circuit, written through the
// row records into the project database of a test's program folder (design outside −12 °C):
//   "Strang Nord" boiler, riser, flow 55 °C, 4,5 kW      one room 20 m² at 20 °C
//   "Strang Süd"  boiler, riser, flow 60 °C, 3,5 kW      one room 20 m² at 20 °C
//   "Wärmepumpe EG" heat pump, flow 55 °C, 10 kW, "Luft", 5 kW, "teilparallel"
//       "Wohnen" 20 m² at 22 °C, 500 W, one radiator 1000 W, n 1,3, over-dimensioning 1,1
//       "Bad"    30 m² at 20 °C, 800 W, one radiator 1500 W, n 1,3, over-dimensioning 1,5
namespace HeizkurveFixture {

inline const QString sPjId = QStringLiteral("73717800000001");
inline const QString sNord = QStringLiteral("73717800000011");
inline const QString sSued = QStringLiteral("73717800000012");
inline const QString sWP = QStringLiteral("73717800000013");
inline const QString sWohnen = QStringLiteral("73717800000031");
inline const QString sBad = QStringLiteral("73717800000032");
inline const QString sKesselEintrag = QStringLiteral("Gas-Brennwertkessel; Strang Nord>>>Zentral");
inline const QString sWPEintrag = QStringLiteral("Wärmepumpe; Wärmepumpe EG>>>Einzel");

inline TQOR_VolumenZeile Kreis(const QString& sHKID, const QString& sName, const QString& sErzeuger,
                               const char* sStrang, const char* sVorlauf, const char* sLastKW) {
    TQOR_VolumenZeile k;
    k.sPjID = sPjId;
    k.sHKID = sHKID;
    k.sHKName = sName;
    k.sWaermeErz = sErzeuger;
    k.sStrang = QString::fromLatin1(sStrang);
    k.sGewVorlaufTemp = QString::fromLatin1(sVorlauf);
    k.sBerechnRaumHeizL = QString::fromLatin1(sLastKW);
    return k;
}

inline TQOR_VolumenZeile Raum(const QString& sHKID, const QString& sRaumID, const char* sName, const char* sFlaeche,
                              const char* sTemp, const char* sLastW) {
    TQOR_VolumenZeile r;
    r.sPjID = sPjId;
    r.sHKID = sHKID;
    r.sRaumID = sRaumID;
    r.sRaumName = QString::fromUtf8(sName);
    r.sFlaeche = QString::fromLatin1(sFlaeche);
    r.sRaumtemperatur = QString::fromLatin1(sTemp);
    r.sAussentemperatur = QStringLiteral("-12");
    r.sBerechnRaumHeizL = QString::fromLatin1(sLastW);
    return r;
}

inline TQOR_HK_VentileZeile Heizkoerper(const QString& sID, const QString& sHKID, const QString& sHKName,
                                        const QString& sRaumID, const char* sRaumName, const char* sLeistung,
                                        const char* sUeberdim) {
    TQOR_HK_VentileZeile h;
    h.sID = sID;
    h.sPjId = sPjId;
    h.sHKID = sHKID;
    h.sHKName = sHKName;
    h.sRaumID = sRaumID;
    h.sRaumName = QString::fromUtf8(sRaumName);
    h.sBauart = QStringLiteral("Flachheizkörper");
    h.sLeistung = QString::fromLatin1(sLeistung);
    h.sExponent = QStringLiteral("1,3");
    h.sUeberdim = QString::fromLatin1(sUeberdim);
    return h;
}

inline void Schreibe(const QString& sAlias) {
    const QString sKessel = QStringLiteral("Gas-Brennwertkessel");
    const QString sWPName = QStringLiteral("Wärmepumpe EG");
    TQOR_VolumenZeile wp = Kreis(sWP, sWPName, QStringLiteral("Wärmepumpe"), "", "55", "10");
    wp.sWQuelle = QStringLiteral("Luft");
    wp.dWPLeistung = 5;
    wp.sWPBetrieb = QStringLiteral("teilparallel");
    FuegeZeilenEin<TQOR_VolumenZeile>(
        sAlias, {Kreis(sNord, QStringLiteral("Strang Nord"), sKessel, "x", "55", "4,5"),
                 Kreis(sSued, QStringLiteral("Strang Süd"), sKessel, "x", "60", "3,5"), wp,
                 Raum(sNord, QStringLiteral("73717800000021"), "Küche", "20", "20", "900"),
                 Raum(sSued, QStringLiteral("73717800000022"), "Diele", "20", "20", "700"),
                 Raum(sWP, sWohnen, "Wohnen", "20", "22", "500"), Raum(sWP, sBad, "Bad", "30", "20", "800")});
    FuegeZeilenEin<TQOR_HK_VentileZeile>(
        sAlias, {Heizkoerper(QStringLiteral("73717800000041"), sWP, sWPName, sWohnen, "Wohnen", "1000", "1,1"),
                 Heizkoerper(QStringLiteral("73717800000042"), sWP, sWPName, sBad, "Bad", "1500", "1,5")});
}

} // namespace HeizkurveFixture
