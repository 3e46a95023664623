#pragma once

#include "common/Zeilenschreiber.h"

#include <QString>

// A project of one circuit and one room (20 °C, design outside −12 °C) whose envelope the
// insulation page plans, written through the row records:
//   outer wall N 10 m² and SW 8 m² at U 1,4; an outer wall without orientation 5 m² at 1,0;
//   a window (N) 2 m² at 2,8; a cellar ceiling 20 m² without U; all against outside air.
namespace DaemmungFixture {

inline const QString sPj = QStringLiteral("73717844000001");
inline const QString sHK = QStringLiteral("73717844000011");
inline const QString sRaum = QStringLiteral("73717844000021");

inline TQOR_Kor_MastdatZeile Flaeche(const char* sID, const char* sKZ, const char* sHR, const char* sFlaeche,
                                     const char* sU) {
    TQOR_Kor_MastdatZeile z;
    z.sNummer = sPj;
    z.sHKID = sHK;
    z.sRaumID = sRaum;
    z.sID = QString::fromLatin1(sID);
    z.sKZ_Neu = QString::fromLatin1(sKZ);
    z.sHR = QString::fromLatin1(sHR);
    z.sGrenztAn = QStringLiteral("Außenluft");
    z.sNettoflaeche = QString::fromLatin1(sFlaeche);
    z.sKMittel = QString::fromLatin1(sU);
    z.sFX = QStringLiteral("1");
    return z;
}

inline void Schreibe(const QString& sAlias) {
    TQOR_VolumenZeile kreis;
    kreis.sPjID = sPj;
    kreis.sHKID = sHK;
    kreis.sHKName = QStringLiteral("Heizkreis 1");
    TQOR_VolumenZeile raum;
    raum.sPjID = sPj;
    raum.sHKID = sHK;
    raum.sRaumID = sRaum;
    raum.sRaumName = QStringLiteral("Wohnen");
    raum.sFlaeche = QStringLiteral("20");
    raum.sRaumtemperatur = QStringLiteral("20");
    raum.sAussentemperatur = QStringLiteral("-12");
    FuegeZeilenEin<TQOR_VolumenZeile>(sAlias, {kreis, raum});
    FuegeZeilenEin<TQOR_Kor_MastdatZeile>(
        sAlias, {Flaeche("73717844000031", "WA", "N", "10", "1,4"), Flaeche("73717844000032", "WA", "SW", "8", "1,4"),
                 Flaeche("73717844000033", "WA", "", "5", "1"), Flaeche("73717844000034", "FA", "N", "2", "2,8"),
                 Flaeche("73717844000035", "KN", "", "20", "0")});
}

} // namespace DaemmungFixture
