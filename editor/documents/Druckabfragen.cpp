#include "editor/documents/Druckabfragen.h"

#include "common/HKVentileSaetze.h"
#include "common/Tabellenzeilen.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace D = Spalten::QOR_Daten;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace M = Spalten::QOR_Kor_Mastdat;

namespace {

const QString sFBH = QStringLiteral("Fußbodenheizung");

QString Leer() {
    return QStringLiteral("");
}

// The running number of a surface: as a number where it reads as one, else its text.
bool VorInLaufnummer(const TQOR_Kor_MastdatZeile& a, const TQOR_Kor_MastdatZeile& b) {
    bool bA = false, bB = false;
    const double dA = a.sLfdNr0.toDouble(&bA), dB = b.sLfdNr0.toDouble(&bB);
    if (bA && bB)
        return dA < dB;
    return a.sLfdNr0 < b.sLfdNr0;
}

void SortiereVentile(QList<TQOR_HK_VentileZeile>& l) {
    std::stable_sort(l.begin(), l.end(), [](const TQOR_HK_VentileZeile& a, const TQOR_HK_VentileZeile& b) {
        return VorInGeschossfolge(a.sWNr, a.sRNr, a.sRaumName, a.iGeschoss4P, b.sWNr, b.sRNr, b.sRaumName,
                                  b.iGeschoss4P);
    });
}

TDruckDaten Grunddaten(const QString& sAlias, const QString& sProjektID, const QString& sHKID) {
    TDruckDaten d;
    if (auto p = LeseErsteZeile<TQOR_DatenZeile>(sAlias, {{D::ID, sProjektID}}))
        d.projekt = *p;
    d.kreis = LeseErsteZeile<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sProjektID}, {V::HKID, sHKID}, {V::ID, Leer()}, {V::RaumID, Leer()}});
    return d;
}

} // namespace

bool VorInGeschossfolge(const QString& sWNr1, const QString& sRNr1, const QString& sRaum1,
                        std::optional<qint64> iGeschoss1, const QString& sWNr2, const QString& sRNr2,
                        const QString& sRaum2, std::optional<qint64> iGeschoss2) {
    // An empty key sorts as the lowest number (last in descending order).
    const qint64 g1 = iGeschoss1.value_or(std::numeric_limits<qint64>::min());
    const qint64 g2 = iGeschoss2.value_or(std::numeric_limits<qint64>::min());
    if (g1 != g2)
        return g1 > g2;
    if (sWNr1 != sWNr2)
        return sWNr1 < sWNr2;
    if (sRNr1 != sRNr2)
        return sRNr1 < sRNr2;
    return sRaum1 < sRaum2;
}

TDruckDaten SetzeDruckAbfragen(const QString& sAlias, const QString& sProjektID, const QString& sHKID, bool bFBH) {
    TDruckDaten d = Grunddaten(sAlias, sProjektID, sHKID);
    for (const auto& z : LeseVentilZeilen(sAlias, {{HV::PjId, sProjektID}, {HV::HKID, sHKID}}, {HV::RaumID}))
        if ((z.sBauart == sFBH) == bFBH)
            d.ventile << z;
    SortiereVentile(d.ventile);

    QList<TQOR_VolumenZeile> raeume;
    for (const auto& r : LeseZeilen<TQOR_VolumenZeile>(sAlias, {{V::PjID, sProjektID}, {V::HKID, sHKID}, {V::ID, Leer()}}))
        if (!r.sRaumName.isEmpty() && !r.sRaumID.isEmpty())
            raeume << r;
    std::stable_sort(raeume.begin(), raeume.end(), [](const TQOR_VolumenZeile& a, const TQOR_VolumenZeile& b) {
        return VorInGeschossfolge(a.sWNr, a.sRNr, a.sRaumName, a.iGeschoss4P, b.sWNr, b.sRNr, b.sRaumName,
                                  b.iGeschoss4P);
    });
    // The envelope rows of the project once, grouped by room.
    QHash<QString, QList<TQOR_Kor_MastdatZeile>> flaechen;
    for (const auto& f : LeseZeilen<TQOR_Kor_MastdatZeile>(sAlias, {{M::Nummer, sProjektID}}))
        flaechen[f.sRaumID] << f;
    for (const auto& r : std::as_const(raeume)) {
        auto it = flaechen.find(r.sRaumID);
        if (it == flaechen.end() || it->isEmpty()) {
            d.raeume.append({r, std::nullopt});
            continue;
        }
        std::stable_sort(it->begin(), it->end(), VorInLaufnummer);
        for (const auto& f : std::as_const(*it))
            d.raeume.append({r, f});
    }
    return d;
}

TDruckDaten SetzeDruckAbfragenKopf(const QString& sAlias, const QString& sProjektID, const QString& sHKID) {
    return Grunddaten(sAlias, sProjektID, sHKID);
}

TDruckDaten SetzeDruckAbfragenEinkauf(const QString& sAlias, const QString& sProjektID, const QString& sHKID) {
    TDruckDaten d = Grunddaten(sAlias, sProjektID, sHKID);
    for (const auto& z : LeseVentilZeilen(sAlias, {{HV::PjId, sProjektID}, {HV::HKID, sHKID}}, {HV::RaumID}))
        if (z.sBauart != sFBH && (!z.sVEEinkaufNeu.isEmpty() || !z.sHKEinkaufNeu.isEmpty()))
            d.ventile << z;
    SortiereVentile(d.ventile);
    return d;
}
