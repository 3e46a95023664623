// The tables of the heating curve: records read and written with bound values.

#include "editor/heatcurve/HeizkurvenDaten.h"

#include "common/HKVentileSaetze.h"
#include "common/TBib.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "common/VolumenSaetze.h"
#include "common/Tabellenzeilen.h"

#include "platform/db/Database.h"

#include <QHash>

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace SE = Spalten::QOR_SonderEB;
namespace DA = Spalten::QOR_WP_DA;

namespace {

// An empty column counts as 0 here, which suits the plain numbers of the coverage table. The
// circuit settings must not go through it, because there empty and 0 mean different things.
double Zahl(const std::optional<double>& d) {
    return d.value_or(0);
}

QString ZahlOderLeer(const std::optional<double>& d) {
    return ZahlText(d);
}

// Blank text, spaces included, becomes an empty value instead of 0. HeizkurvenSeiteAusKreis
// depends on that difference: an empty heating limit loads as 15, a stored 0 would not.
std::optional<double> ZahlAusText(const QString& s) {
    if (s.trimmed().isEmpty())
        return std::nullopt;
    return TBib::Text2Zahl(s);
}

} // namespace

// The column list must cover what ErzeugerKreise and HeizlastKreise read, including the columns
// behind VorlaufUngueltig and OhneDurchfluss. A column left out comes back empty and raises no
// error.
QList<TQOR_VolumenZeile> LeseKreisSaetze(const QString& sAlias, const QString& sPjID) {
    return LeseZeilenGeordnet<TQOR_VolumenZeile>(
        sAlias,
        {V::PjID, V::HKID, V::RaumID, V::ID, V::HKName, V::Strang, V::WaermeErz, V::GewVorlaufTemp,
         V::BerechnRaumHeizL, V::VorlaufUngueltig, V::RuecklaufTemp},
        {{V::PjID, sPjID}, {V::RaumID, QString()}, {V::ID, QString()}}, {});
}

// Without a column list the settings columns are filled too, so these records suit
// HeizkurvenKreisAusSatz; those of LeseKreisSaetze do not. Several circuits may share a name,
// hence a list.
QList<TQOR_VolumenZeile> LeseKreisSaetzeNachName(const QString& sAlias, const QString& sPjID,
                                                 const QString& sHKName) {
    return LeseZeilen<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sPjID}, {V::RaumID, QString()}, {V::ID, QString()}, {V::HKName, sHKName}});
}

void SchreibeKreisSatz(const QString& sAlias, const TQOR_VolumenZeile& kreis) {
    // Only the page's own columns: the rest of the record belongs to the rooms and the hydraulics.
    static const QStringList spalten{V::RSollTemp,  V::HGrenzTemp, V::VLMinTemp, V::SteigungHK, V::WPLeistung,
                                     V::Zuschlag1, V::Zuschlag2,  V::WQuelle,   V::WPBetrieb};
    // The nine columns must match the fields SetzeHeizkurvenKreis sets: a field added only there
    // changes in memory but is not stored. All nine are written, so `kreis` should start from a
    // full record; otherwise an unchanged operating mode would be overwritten with an empty one.
    SchreibeVolumenSatz(sAlias, kreis, spalten);
}

std::vector<TRaumTempZeile> LeseRaumTemperaturen(const QString& sAlias, const QString& sPjID) {
    std::vector<TRaumTempZeile> r;
    // The query filters on project and empty ID only, so circuit records come along with the
    // rooms; the loop drops them by their empty RaumID.
    const auto raeume = LeseZeilenGeordnet<TQOR_VolumenZeile>(sAlias, {V::HKID, V::RaumID, V::Flaeche, V::Raumtemperatur},
                                                       {{V::PjID, sPjID}, {V::ID, QString()}}, {});
    for (const TQOR_VolumenZeile& z : raeume)
        if (!z.sRaumID.isEmpty())
            r.push_back({z.sHKID, TBib::Text2Zahl(z.sFlaeche), RaumtemperaturC(z.sRaumtemperatur)});
    return r;
}

std::optional<TQOR_VolumenZeile> LeseRaumSatzDesKreises(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                              const QString& sRaumID) {
    // Circuit records carry an empty RaumID, so a search with an empty key would return the
    // circuit itself as if it were a room.
    if (sRaumID.isEmpty())
        return std::nullopt;
    return LeseErsteZeile<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaumID}, {V::ID, QString()}});
}

QSet<QString> LeseKreiseMitMischer(const QString& sAlias, const QString& sPjID) {
    // The fittings are first gathered per circuit, since HKHatMischer judges a circuit's whole
    // list and not a single row.
    QHash<QString, QStringList> geraete;
    for (const TQOR_SonderEBZeile& z : LeseZeilenGeordnet<TQOR_SonderEBZeile>(sAlias, {SE::HKID, SE::Geraet},
                                                                      {{SE::PjId, sPjID}}, {}))
        geraete[z.sHKID] << z.sGeraet;
    QSet<QString> mischer;
    for (auto it = geraete.cbegin(); it != geraete.cend(); ++it)
        if (HKHatMischer(it.value()))
            mischer.insert(it.key());
    return mischer;
}

std::vector<TErzeugerKreis> ErzeugerKreise(const QList<TQOR_VolumenZeile>& kreise, const QSet<QString>& mischer) {
    std::vector<TErzeugerKreis> r;
    r.reserve(size_t(kreise.size()));
    // Rows of fittings without a circuit gather under the empty key, so `mischer` can contain it.
    // The test for an empty HKID keeps circuits without an identifier from being marked through
    // such rows.
    for (const TQOR_VolumenZeile& k : kreise)
        r.push_back({k.sHKName, k.sHKID, k.sStrang, k.sWaermeErz, TBib::Text2Zahl(k.sGewVorlaufTemp),
                     !k.sHKID.isEmpty() && mischer.contains(k.sHKID), VorlaufUngueltig(k), OhneDurchfluss(k)});
    return r;
}

std::vector<THeizlastKreis> HeizlastKreise(const QList<TQOR_VolumenZeile>& kreise) {
    std::vector<THeizlastKreis> r;
    r.reserve(size_t(kreise.size()));
    for (const TQOR_VolumenZeile& k : kreise)
        r.push_back({k.sHKID, k.sHKName, TBib::Text2Zahl(k.sBerechnRaumHeizL)});
    return r;
}

TUngRaumDaten UngRaumDaten(const TQOR_VolumenZeile& raum) {
    TUngRaumDaten d;
    d.last = ZuDeckendeLastAusSatz(raum);
    d.dAussenTempC = TBib::Text2Zahl(raum.sAussentemperatur);
    // Read with the same function as in LeseRaumTemperaturen, so the load line and the mean room
    // temperature take the column alike.
    d.dRaumTempC = RaumtemperaturC(raum.sRaumtemperatur);
    return d;
}

THeizkurvenKreis HeizkurvenKreisAusSatz(const TQOR_VolumenZeile& kreis) {
    THeizkurvenKreis k;
    // Filled by position: shift, limit, minimum, slope. All four are texts, so a swapped order
    // would still compile.
    k.regler = {ZahlOderLeer(kreis.dRSollTemp), ZahlOderLeer(kreis.dHGrenzTemp), ZahlOderLeer(kreis.dVLMinTemp),
                ZahlOderLeer(kreis.dSteigungHK)};
    k.sWPLeistung = ZahlOderLeer(kreis.dWPLeistung);
    k.sZuschlag1 = ZahlOderLeer(kreis.dZuschlag1);
    k.sZuschlag2 = ZahlOderLeer(kreis.dZuschlag2);
    k.sWQuelle = kreis.sWQuelle;
    k.sWPBetrieb = kreis.sWPBetrieb;
    return k;
}

void SetzeHeizkurvenKreis(TQOR_VolumenZeile& kreis, const THeizkurvenKreis& k) {
    kreis.dRSollTemp = ZahlAusText(k.regler.sRSollTemp);
    kreis.dHGrenzTemp = ZahlAusText(k.regler.sHGrenzTemp);
    kreis.dVLMinTemp = ZahlAusText(k.regler.sVLMinTemp);
    kreis.dSteigungHK = ZahlAusText(k.regler.sSteigungHK);
    kreis.dWPLeistung = ZahlAusText(k.sWPLeistung);
    kreis.dZuschlag1 = ZahlAusText(k.sZuschlag1);
    kreis.dZuschlag2 = ZahlAusText(k.sZuschlag2);
    kreis.sWQuelle = k.sWQuelle;
    // Unlike the heat source above, which an empty text clears, the mode keeps its stored word.
    if (!k.sWPBetrieb.isEmpty())
        kreis.sWPBetrieb = k.sWPBetrieb;
}

std::vector<THeizflaechenZeile> LeseHeizflaechen(const QString& sAlias, const QString& sPjID) {
    std::vector<THeizflaechenZeile> r;
    const auto zeilen = LeseVentilZeilen(
        sAlias, {{HV::PjId, sPjID}}, {},
        {HV::HKName, HV::HKID, HV::RaumName, HV::RaumID, HV::Bauart, HV::Ueberdim, HV::Leistung, HV::Exponent});
    for (const TQOR_HK_VentileZeile& z : zeilen)
        if (!z.sRaumID.isEmpty())
            r.push_back({z.sHKName, z.sHKID, z.sRaumName, z.sRaumID, z.sBauart, TBib::Text2Zahl(z.sUeberdim),
                         TBib::Text2Zahl(z.sLeistung), TBib::Text2Zahl(z.sExponent)});
    return r;
}

std::vector<TDeckungsZeile> LeseDeckungstabelle(const QString& sAliasMain) {
    std::vector<TDeckungsZeile> r;
    for (const TQOR_WP_DAZeile& z : LeseZeilen<TQOR_WP_DAZeile>(sAliasMain, {}, {DA::LA}))
        r.push_back({z.sMedium, Zahl(z.dLA), Zahl(z.dDAP), Zahl(z.dDAA)});
    return r;
}
