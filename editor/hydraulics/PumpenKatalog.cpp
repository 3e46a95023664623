#include "editor/hydraulics/PumpenKatalog.h"

#include "platform/db/Query.h"

#include <algorithm>

std::vector<TPumpenListenEintrag> LesePumpenListe(const QString& sAlias) {
    platform::db::Query q(
        sAlias,
        QStringLiteral("SELECT DISTINCT Modell, Hersteller, Typ FROM QOR_Pumpen ORDER BY Hersteller, Typ"));
    q.open();
    std::vector<TPumpenListenEintrag> liste;
    for (q.first(); !q.eof(); q.next())
        liste.push_back({q.fieldText(QStringLiteral("Hersteller")), q.fieldText(QStringLiteral("Modell")),
                         q.fieldText(QStringLiteral("Typ"))});
    return liste;
}

std::vector<TPumpenPunkt> LesePumpenPunkte(const QString& sAlias, const QString& sModell) {
    platform::db::Query q(sAlias,
                          QStringLiteral("SELECT Hersteller, Modell, Typ, Volumenstrom, Stufe1, Stufe2, "
                                         "Stufe3, Stufe4, Stufe5 FROM QOR_Pumpen WHERE Modell = :Modell"));
    q.bind(QStringLiteral(":Modell"), sModell);
    q.open();
    std::vector<TPumpenPunkt> punkte;
    for (q.first(); !q.eof(); q.next()) {
        TPumpenPunkt p;
        p.sHersteller = q.fieldText(QStringLiteral("Hersteller"));
        p.sModell = q.fieldText(QStringLiteral("Modell"));
        p.sTyp = q.fieldText(QStringLiteral("Typ"));
        p.dVolumenstromM3h = q.fieldDouble(QStringLiteral("Volumenstrom"));
        for (int k = 0; k < 5; ++k)
            p.adStufeM[std::size_t(k)] = q.fieldDouble(QStringLiteral("Stufe") + QString::number(k + 1));
        punkte.push_back(p);
    }
    // Ordered as numbers here: the stored numbers may be decimal-comma texts.
    std::stable_sort(punkte.begin(), punkte.end(), [](const TPumpenPunkt& a, const TPumpenPunkt& b) {
        return a.dVolumenstromM3h < b.dVolumenstromM3h;
    });
    return punkte;
}
