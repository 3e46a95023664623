#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include "common/TIoDataQor.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

// Surface rows for the envelope tests: an actual-state row of a code with its gross area,
// orientation and kind mark; a deduction row has its tick.
inline TFlaechenZeile Huellzeile(const QString& sKZ, const QString& sBrutto, const QString& sHR = QString(),
                                 bool bAbziehen = false, const QString& sArt = QStringLiteral("HH")) {
    TFlaechenZeile z;
    z.Text(SpKZ) = sKZ;
    z.Text(SpBrutto) = sBrutto;
    z.Text(SpHR) = sHR;
    z.Text(SpArt) = sArt;
    z.Text(SpIndexVar) = QStringLiteral("0");
    z.aHaken[SpAbziehen] = bAbziehen;
    if (bAbziehen)
        z.Text(SpAbziehen) = QStringLiteral(" -");
    return z;
}

// A stored envelope row of circuit HK1, actual state.
inline TQOR_Kor_MastdatZeile Huellsatz(const char* sPj, const char* sRaum, const char* sID) {
    TQOR_Kor_MastdatZeile z;
    z.sNummer = QString::fromUtf8(sPj);
    z.sHKID = QStringLiteral("HK1");
    z.sRaumID = QString::fromUtf8(sRaum);
    z.sID = QString::fromUtf8(sID);
    z.iIndexVar = 0;
    return z;
}

// The record the envelope editor opens on: room R1 "Wohnen" of circuit HK1 "Heizkreis 1" of
// project P1.
inline void HuellRaum(TIoDataQor& rec) {
    rec.iToDo = 2;
    rec.sProjektID = QStringLiteral("P1");
    rec.sHKID = QStringLiteral("HK1");
    rec.sHKName = QStringLiteral("Heizkreis 1");
    rec.sRaumID = QStringLiteral("R1");
    rec.sRaumName = QStringLiteral("Wohnen");
    rec.sVolumenID = QStringLiteral("0000");
}

// Every envelope test runs with the number formats of the deliverables.
class Huelle : public ::testing::Test {
    DeutscheFormate formate;
};
