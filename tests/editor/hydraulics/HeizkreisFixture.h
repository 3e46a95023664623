#pragma once

#include "editor/hydraulics/THydraulikRechnung.h"
#include "common/Zeilenschreiber.h"

#include <QString>

// A radiator circuit of three rooms as the circuit, room and radiator pages would store it,
// written through the row records into the project database of a test's program folder.
//   EG "Wohnen" (1.01): 800 W at 20 °C, one radiator of 1000 W, n 1.3, "nah"
//   OG "Kind": 800 W at 20 °C, two radiators of 600 W and 400 W, "mittel"
//   KG "Hobby": 500 W at 24 °C with an air-network surcharge of 100 W, one radiator of 1000 W, "weit"
// Valves "Beispiel" / "TV generisch" / "DN 15" (the shipped example catalogue); one dirt trap of
// kvs 2,5 after the regulator; flow 70 °C, longest branch 30 m; stage pump 150/250/350 mbar.
namespace HeizkreisFixture {

inline const QString sPjId = QStringLiteral("73717800000001");
inline const QString sHKID = QStringLiteral("73717800000010");
inline const QString sHKName = QStringLiteral("Heizkreis Nord");
inline const QString sRaumA = QStringLiteral("73717800000021");
inline const QString sRaumB = QStringLiteral("73717800000022");
inline const QString sRaumC = QStringLiteral("73717800000023");

inline TQOR_VolumenZeile Raum(const QString& sRaumID, const char* sName, const char* sGeschoss,
                              const char* sLast, const char* sTemp) {
    TQOR_VolumenZeile r;
    r.sPjID = sPjId;
    r.sHKID = sHKID;
    r.sRaumID = sRaumID;
    r.sRaumName = QString::fromUtf8(sName);
    r.sGeschoss = QString::fromUtf8(sGeschoss);
    r.sFlaeche = QStringLiteral("20");
    r.sBerechnRaumHeizL = QString::fromUtf8(sLast);
    r.sHeizlastTransV = QString::fromUtf8(sLast);
    r.sHeizlastLuefV = QStringLiteral("0");
    r.sLuftwechselrate = QStringLiteral("0,5");
    r.dTranWBR = 0;
    r.sRaumtemperatur = QString::fromUtf8(sTemp);
    return r;
}

inline TQOR_HK_VentileZeile Heizkoerper(const QString& sID, const QString& sRaumID, const char* sLeistung,
                                        const char* sEntfernung) {
    TQOR_HK_VentileZeile h;
    h.sID = sID;
    h.sPjId = sPjId;
    h.sHKID = sHKID;
    h.sRaumID = sRaumID;
    h.sBauart = QStringLiteral("Flachheizkörper");
    h.sHKKomplett = QStringLiteral("Flachheizkörper ") + QString::fromUtf8(sLeistung) + QStringLiteral(" W");
    h.sLeistung = QString::fromUtf8(sLeistung);
    h.sExponent = QStringLiteral("1,3");
    h.sEntfernung = QString::fromUtf8(sEntfernung);
    h.sVHersteller = QStringLiteral("Beispiel");
    h.sVTyp = QStringLiteral("TV generisch");
    h.sVAnschluss = QStringLiteral("DN 15");
    return h;
}

inline TQOR_VolumenZeile Kreis() {
    TQOR_VolumenZeile k;
    k.sPjID = sPjId;
    k.sHKID = sHKID;
    k.sHKName = sHKName;
    k.sGewVorlaufTemp = QStringLiteral("70");
    k.sMaxLaenge = QStringLiteral("30");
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

// The calculation's call for the circuit: -12 °C outside, on a fixed day.
inline THydraulikAufruf Aufruf() {
    THydraulikAufruf a;
    a.sProjektID = sPjId;
    a.sHKID = sHKID;
    a.sHKName = sHKName;
    a.dAussenTempNormC = -12;
    a.zeit = QDateTime(QDate(2026, 12, 14), QTime(9, 30));
    return a;
}

// Writes the project row, the circuit record, the three rooms, their four radiators and the dirt
// trap into the database of sAlias.
inline void Schreibe(const QString& sAlias) {
    TQOR_DatenZeile p;
    p.sID = sPjId;
    p.sProjektname = QStringLiteral("Abgleich Musterstraße");
    p.sDichtheit = QStringLiteral("normal");
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{p});

    TQOR_VolumenZeile a = Raum(sRaumA, "Wohnen", "EG", "800", "20");
    a.sWNr = QStringLiteral("1");
    a.sRNr = QStringLiteral("01");
    TQOR_VolumenZeile c = Raum(sRaumC, "Hobby", "KG", "500", "24");
    c.dZPlus1 = 100;
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Kreis(), a, Raum(sRaumB, "Kind", "OG", "800", "20"), c});
    FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{
                               Heizkoerper(QStringLiteral("73717800000031"), sRaumA, "1000", "nah"),
                               Heizkoerper(QStringLiteral("73717800000032"), sRaumB, "600", "mittel"),
                               Heizkoerper(QStringLiteral("73717800000033"), sRaumB, "400", "mittel"),
                               Heizkoerper(QStringLiteral("73717800000034"), sRaumC, "1000", "weit")});
    TQOR_SonderEBZeile s;
    s.sID = QStringLiteral("73717800000041");
    s.sPjId = sPjId;
    s.sHKID = sHKID;
    s.sGeraet = QStringLiteral("Schmutzfänger");
    s.sKv = QStringLiteral("2,5");
    s.sVolStrAnteil = QStringLiteral("100");
    s.sPosition = QStringLiteral("nach");
    FuegeZeilenEin(sAlias, QList<TQOR_SonderEBZeile>{s});
}

} // namespace HeizkreisFixture
