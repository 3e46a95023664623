#include "editor/hydraulics/VentilKatalog.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QPair>
#include <QSet>

// The valve tables QOR_KV_VE_Main and QOR_DV_VE_Main share these columns.
namespace KV = Spalten::QOR_KV_VE_Main;

namespace {

template <typename Zeile, std::size_t N>
std::vector<Zeile> LeseZeilen(const QString& sAlias, const QString& sTabelle, const QString& sHersteller,
                              const QString& sTyp, std::array<double, N> Zeile::*pWerte) {
    QString sSpalten = QStringLiteral("Hersteller, Anschluss, Typ, Xp");
    for (std::size_t i = 1; i <= N; ++i)
        sSpalten += QStringLiteral(", ") + platform::db::quoteIdentifier(QString::number(i));
    platform::db::Query q(sAlias, QStringLiteral("SELECT ") + sSpalten + QStringLiteral(" FROM ") + sTabelle +
                                      QStringLiteral(" WHERE Hersteller = :Hersteller AND Typ = :Typ"));
    q.bind(QStringLiteral(":Hersteller"), sHersteller);
    q.bind(QStringLiteral(":Typ"), sTyp);
    q.open();
    std::vector<Zeile> zeilen;
    zeilen.reserve(std::size_t(q.recordCount()));
    for (q.first(); !q.eof(); q.next()) {
        Zeile z;
        z.sHersteller = q.fieldText(KV::Hersteller);
        z.sAnschluss = q.fieldText(KV::Anschluss);
        z.sTyp = q.fieldText(KV::Typ);
        z.sXp = q.fieldText(KV::Xp);
        for (std::size_t i = 0; i < N; ++i)
            (z.*pWerte)[i] = q.fieldDouble(QString::number(i + 1));
        zeilen.push_back(z);
    }
    return zeilen;
}

} // namespace

std::vector<TKvVeZeile> LeseKvVeZeilen(const QString& sAlias, const QString& sHersteller,
                                       const QString& sTyp) {
    return LeseZeilen(sAlias, QStringLiteral("QOR_KV_VE_Main"), sHersteller, sTyp, &TKvVeZeile::adKvM3h);
}

std::vector<TDvVeZeile> LeseDvVeZeilen(const QString& sAlias, const QString& sHersteller,
                                       const QString& sTyp) {
    return LeseZeilen(sAlias, QStringLiteral("QOR_DV_VE_Main"), sHersteller, sTyp,
                      &TDvVeZeile::adDurchflussLh);
}

TVentilKatalog LadeVentilKatalog(const QString& sAlias, const std::vector<TVentilZeile>& zeilen) {
    TVentilKatalog k;
    QSet<QPair<QString, QString>> kvGelesen;
    QSet<QPair<QString, QString>> dvGelesen;
    const auto ladeKv = [&](const QString& sH, const QString& sT) {
        if (sT.isEmpty() || kvGelesen.contains({sH, sT}))
            return;
        kvGelesen.insert({sH, sT});
        const std::vector<TKvVeZeile> neu = LeseKvVeZeilen(sAlias, sH, sT);
        k.kv.insert(k.kv.end(), neu.begin(), neu.end());
    };
    for (const TVentilZeile& z : zeilen) {
        const QString sH = NormiereVentilHersteller(z.sVHersteller);
        if (IstDruckunabhVentil(z.sVTyp)) {
            if (z.sVTyp.isEmpty() || dvGelesen.contains({sH, z.sVTyp}))
                continue;
            dvGelesen.insert({sH, z.sVTyp});
            const std::vector<TDvVeZeile> neu = LeseDvVeZeilen(sAlias, sH, z.sVTyp);
            k.dv.insert(k.dv.end(), neu.begin(), neu.end());
        } else {
            ladeKv(sH, z.sVTyp);
            ladeKv(sH, ErmittleAlternativVentil(z.sVHersteller, z.sVTyp, z.sVAnschluss));
        }
    }
    return k;
}
