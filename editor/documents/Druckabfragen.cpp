/*
 * Reads the rows of one project and circuit and bundles them as TDruckDaten for the reports. Each
 * query function starts with Grunddaten for the project row and circuit record, then adds heating
 * surfaces or rooms where its report needs them. Rows are filtered and sorted here in memory,
 * surfaces and rooms both by VorInGeschossfolge. The column lists limit what is read, so a field
 * used by a filter or a sort has to be in them too.
 */
#include "editor/documents/Druckabfragen.h"

#include "common/HKVentileSaetze.h"
#include "common/Tabellenzeilen.h"
#include "common/Zeilenfilter.h"
#include "editor/rooms/Raumheizlast.h"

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
bool VorInLaufnummer(const TBerichtsFlaeche& a, const TBerichtsFlaeche& b) {
    bool bA = false, bB = false;
    const double dA = a.sLfdNr0.toDouble(&bA), dB = b.sLfdNr0.toDouble(&bB);
    // Compares by value only when both texts are numbers: 2 comes before 10, which a text
    // comparison would turn round.
    if (bA && bB)
        return dA < dB;
    return a.sLfdNr0 < b.sLfdNr0;
}

// The heating-surface columns the setting values and the shopping list print, with the columns
// that order and filter them.
const QStringList& HeizflaechenSpalten() {
    // Sorting needs WNr, RNr, RaumName and Geschoss4P, and the filters test Bauart, HKEinkaufNeu
    // and VEEinkaufNeu. These have to stay in the list even if no report prints them.
    static const QStringList l{HV::HKName,     HV::Geschoss4P,  HV::Geschoss,     HV::RaumName, HV::WNr,
                               HV::RNr,        HV::Flaeche,     HV::AnteilRHL,    HV::RHL,      HV::HKKomplett,
                               HV::RuecklTemp, HV::NormLeistungKor, HV::Ueberdim, HV::Verteiler, HV::VHersteller,
                               HV::VTyp,       HV::VertTyp,     HV::VAnschluss,   HV::Entfernung, HV::Dpv,
                               HV::M_str,      HV::M_str_min,   HV::Kv,           HV::Ve,       HV::VeFBH,
                               HV::VeText,     HV::Bauart,      HV::HKEinkaufNeu, HV::VEEinkaufNeu};
    return l;
}

const QStringList& RaumSpalten() {
    // RaumID is needed beyond printing: it selects the envelope rows of each room.
    static const QStringList l{V::RaumID,        V::RaumName,       V::WNr,            V::RNr,
                               V::Geschoss,      V::Geschoss4P,     V::Flaeche,        V::Volumen,
                               V::Raumtemperatur, V::HeizlastLuefV, V::HeizlastTransV, V::TranWBR,
                               V::BerechnRaumHeizL, V::ManHeizLast, V::CBManEingabe,   V::SpezRaumHeizL};
    return l;
}

void SortiereVentile(QList<TQOR_HK_VentileZeile>& l) {
    // Stable, so that surfaces of the same room with equal keys keep the order in which they were
    // read.
    std::stable_sort(l.begin(), l.end(), [](const TQOR_HK_VentileZeile& a, const TQOR_HK_VentileZeile& b) {
        return VorInGeschossfolge(a.sWNr, a.sRNr, a.sRaumName, a.iGeschoss4P, b.sWNr, b.sRNr, b.sRaumName,
                                  b.iGeschoss4P);
    });
}

TDruckDaten Grunddaten(const QString& sAlias, const QString& sProjektID, const QString& sHKID) {
    TDruckDaten d;
    // A missing project row leaves the default-constructed one, while a missing circuit record
    // leaves kreis without a value; callers have to test kreis before using it.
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
    // Higher storeys come first: keys 2, 1 and none are listed in just that order.
    if (g1 != g2)
        return g1 > g2;
    // Flat and room numbers are compared as text, so "10" comes before "2".
    if (sWNr1 != sWNr2)
        return sWNr1 < sWNr2;
    if (sRNr1 != sRNr2)
        return sRNr1 < sRNr2;
    return sRaum1 < sRaum2;
}

const QStringList& TBerichtsFlaeche::Spalten() {
    static const QStringList l{M::LfdNr0, M::HR,           M::KZ_Neu,        M::Nettoflaeche, M::KMittel, M::USan,
                               M::WLZ,    M::WLGPauschal,  M::Daemmstaerke,  M::DaemstaerkeSan, M::Temp,  M::Tran};
    return l;
}

TBerichtsFlaeche TBerichtsFlaeche::Aus(const TQOR_Kor_MastdatZeile& z) {
    // Filled by position: the values must follow the field order of TBerichtsFlaeche. Two swapped
    // texts would still compile and print in the wrong column.
    return {z.sLfdNr0, z.sHR,    z.sKZ_Neu,        z.sNettoflaeche, z.sKMittel, z.dUSan,
            z.sWLZ,    z.iWLGPauschal, z.sDaemmstaerke, z.sDaemstaerkeSan, z.sTemp, z.sTran};
}

TDruckDaten SetzeDruckAbfragen(const QString& sAlias, const QString& sProjektID, const QString& sHKID, bool bFBH,
                               TDruckZeilen eZeilen) {
    TDruckDaten d = Grunddaten(sAlias, sProjektID, sHKID);
    if (eZeilen == TDruckZeilen::Heizflaechen) {
        // The comparison with bFBH works both ways: true keeps the underfloor rows, false keeps
        // all others, including rows with no Bauart. For rooms bFBH has no effect.
        for (auto& z : LeseVentilZeilen(sAlias, {{HV::PjId, sProjektID}, {HV::HKID, sHKID}}, {HV::RaumID},
                                        HeizflaechenSpalten()))
            if ((z.sBauart == sFBH) == bFBH)
                d.ventile << std::move(z);
        SortiereVentile(d.ventile);
        return d;
    }
    QList<TQOR_VolumenZeile> raeume;
    // Rows without a room name or room number key are dropped before any envelope query is made
    // for them.
    for (auto& r : LeseZeilenGeordnet<TQOR_VolumenZeile>(sAlias, RaumSpalten(),
                                                         {{V::PjID, sProjektID}, {V::HKID, sHKID}, {V::ID, Leer()}}, {}))
        if (!r.sRaumName.isEmpty() && !r.sRaumID.isEmpty())
            raeume << std::move(r);
    std::stable_sort(raeume.begin(), raeume.end(), [](const TQOR_VolumenZeile& a, const TQOR_VolumenZeile& b) {
        return VorInGeschossfolge(a.sWNr, a.sRNr, a.sRaumName, a.iGeschoss4P, b.sWNr, b.sRNr, b.sRaumName,
                                  b.iGeschoss4P);
    });
    // Each room's envelope rows by project and room, whatever circuit they carry: one statement,
    // bound anew for each room.
    d.raeume.reserve(raeume.size());
    // The empty room value only gives the statement its second condition; the loop binds the real
    // one. Both places must name the same columns in the same order.
    const auto st = NeueAuswahl(sAlias, M::Tabelle, TBerichtsFlaeche::Spalten(),
                                {{M::Nummer, sProjektID}, {M::RaumID, QString()}}, {}, true);
    for (auto& r : raeume) {
        // The new entry is filled through this reference; a room without envelope rows stays in
        // the report with an empty list.
        TBerichtsRaum& b = d.raeume.emplace_back();
        BindeFilter(*st, Bedingungen({{M::Nummer, sProjektID}, {M::RaumID, r.sRaumID}}));
        for (st->exec(); st->next();)
            b.flaechen << TBerichtsFlaeche::Aus(TQOR_Kor_MastdatZeile::Lies(*st));
        std::stable_sort(b.flaechen.begin(), b.flaechen.end(), VorInLaufnummer);
        // The temperature the room's loads were computed with, also where none is stored.
        r.sRaumtemperatur = RaumtemperaturText(r.sRaumtemperatur);
        // Moved last, because the binding above still reads the room's key from r and the
        // temperature is replaced in r.
        b.raum = std::move(r);
    }
    return d;
}

TDruckDaten SetzeDruckAbfragenKopf(const QString& sAlias, const QString& sProjektID, const QString& sHKID) {
    return Grunddaten(sAlias, sProjektID, sHKID);
}

TDruckDaten SetzeDruckAbfragenEinkauf(const QString& sAlias, const QString& sProjektID, const QString& sHKID) {
    TDruckDaten d = Grunddaten(sAlias, sProjektID, sHKID);
    // Underfloor rows are left out whatever they contain. Of the others, one filled purchase
    // column is enough: a row with only a valve to buy is kept.
    for (auto& z : LeseVentilZeilen(sAlias, {{HV::PjId, sProjektID}, {HV::HKID, sHKID}}, {HV::RaumID},
                                    HeizflaechenSpalten()))
        if (z.sBauart != sFBH && (!z.sVEEinkaufNeu.isEmpty() || !z.sHKEinkaufNeu.isEmpty()))
            d.ventile << std::move(z);
    SortiereVentile(d.ventile);
    return d;
}
