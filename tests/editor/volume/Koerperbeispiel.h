#pragma once

#include "editor/volume/Koerperzeile.h"

#include <QString>

#include <initializer_list>

// A body row of the project sPj for tests and viewers: building part "HH", the measures a, b, c, …
// as typed from column a on, side a sHiRi, count sAZ.
inline TKoerperZeile KoerperBeispiel(const QString& sPj, const char* sID, const char* sLfdNr, const char* sCode,
                                     std::initializer_list<const char*> masse, const char* sHiRi = "N",
                                     const char* sAZ = "") {
    TKoerperZeile z;
    z.sID = QString::fromUtf8(sID);
    z.sLfdNr = QString::fromUtf8(sLfdNr);
    z.sKoerper = QString::fromUtf8(sCode);
    z.sPjId = sPj;
    z.sTyp = QStringLiteral("HH");
    z.sAZ = QString::fromUtf8(sAZ);
    z.sHiRi = QString::fromUtf8(sHiRi);
    int c = KoerperSpalte::A;
    for (const char* m : masse)
        z.SetzeText(c++, QString::fromUtf8(m));
    return z;
}
