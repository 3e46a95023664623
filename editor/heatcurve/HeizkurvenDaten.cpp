// The tables of the heating curve: records read and written with bound values.

#include "editor/heatcurve/HeizkurvenDaten.h"

#include "common/HKVentileSaetze.h"
#include "common/TBib.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "common/VolumenSaetze.h"
#include "common/Zeilenschreiber.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

#include <QHash>

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace SE = Spalten::QOR_SonderEB;
namespace DA = Spalten::QOR_WP_DA;
namespace HK = Spalten::QOR_Heizkurven;

namespace {

double Zahl(const std::optional<double>& d) {
    return d.value_or(0);
}

QString ZahlOderLeer(const std::optional<double>& d) {
    return ZahlText(d);
}

std::optional<double> ZahlAusText(const QString& s) {
    if (s.trimmed().isEmpty())
        return std::nullopt;
    return TBib::Text2Zahl(s);
}

template <class Zeile> THeizkurvenZeile AusZeile(const Zeile& z) {
    THeizkurvenZeile k;
    k.iNr = int(z.iNr.value_or(0));
    k.sHersteller = z.sHersteller;
    k.iAussenTempC = int(z.iAussentemp.value_or(0));
    k.dVorlaufTemp = z.dVorlauftemp.value_or(0);
    return k;
}

template <class Zeile> Zeile ZuZeile(const THeizkurvenZeile& k) {
    Zeile z;
    z.iNr = k.iNr;
    z.sHersteller = k.sHersteller;
    z.iAussentemp = k.iAussenTempC;
    z.dVorlauftemp = k.dVorlaufTemp;
    return z;
}

template <class Zeile> void SchreibeAlsZeilen(const QString& sAlias, const std::vector<THeizkurvenZeile>& zeilen) {
    QList<Zeile> l;
    l.reserve(qsizetype(zeilen.size()));
    for (const THeizkurvenZeile& k : zeilen)
        l << ZuZeile<Zeile>(k);
    FuegeZeilenEin(sAlias, l);
}

template <class Zeile> std::vector<THeizkurvenZeile> LeseAlsZeilen(const QString& sAlias, int iNr) {
    std::vector<THeizkurvenZeile> r;
    for (const Zeile& z : LeseZeilen<Zeile>(sAlias, {{HK::Nr, iNr}}, {HK::Aussentemp}))
        r.push_back(AusZeile(z));
    return r;
}

QString TabellenName(TKurvenTabelle t) {
    return t == TKurvenTabelle::Heizkurve ? TQOR_HeizkurvenZeile::Tabelle() : TQOR_Heizkurven1Zeile::Tabelle();
}

} // namespace

QList<TQOR_VolumenZeile> LeseKreisSaetze(const QString& sAlias, const QString& sPjID) {
    return LeseZeilenGeordnet<TQOR_VolumenZeile>(
        sAlias,
        {V::PjID, V::HKID, V::RaumID, V::ID, V::HKName, V::Strang, V::WaermeErz, V::GewVorlaufTemp,
         V::BerechnRaumHeizL, V::VorlaufUngueltig, V::RuecklaufTemp},
        {{V::PjID, sPjID}, {V::RaumID, QString()}, {V::ID, QString()}}, {});
}

QList<TQOR_VolumenZeile> LeseKreisSaetzeNachName(const QString& sAlias, const QString& sPjID,
                                                 const QString& sHKName) {
    return LeseZeilen<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sPjID}, {V::RaumID, QString()}, {V::ID, QString()}, {V::HKName, sHKName}});
}

void SchreibeKreisSatz(const QString& sAlias, const TQOR_VolumenZeile& kreis) {
    // Only the page's own columns: the rest of the record belongs to the rooms and the hydraulics.
    static const QStringList spalten{V::RSollTemp,  V::HGrenzTemp, V::VLMinTemp, V::SteigungHK, V::WPLeistung,
                                     V::Zuschlag1, V::Zuschlag2,  V::WQuelle,   V::WPBetrieb};
    SchreibeVolumenSatz(sAlias, kreis, spalten);
}

std::vector<TRaumTempZeile> LeseRaumTemperaturen(const QString& sAlias, const QString& sPjID) {
    std::vector<TRaumTempZeile> r;
    const auto raeume = LeseZeilenGeordnet<TQOR_VolumenZeile>(sAlias, {V::HKID, V::RaumID, V::Flaeche, V::Raumtemperatur},
                                                       {{V::PjID, sPjID}, {V::ID, QString()}}, {});
    for (const TQOR_VolumenZeile& z : raeume)
        if (!z.sRaumID.isEmpty())
            r.push_back({z.sHKID, TBib::Text2Zahl(z.sFlaeche), RaumtemperaturC(z.sRaumtemperatur)});
    return r;
}

std::optional<TQOR_VolumenZeile> LeseRaumSatzDesKreises(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                              const QString& sRaumID) {
    if (sRaumID.isEmpty())
        return std::nullopt;
    return LeseErsteZeile<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaumID}, {V::ID, QString()}});
}

QSet<QString> LeseKreiseMitMischer(const QString& sAlias, const QString& sPjID) {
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
    d.dRaumTempC = RaumtemperaturC(raum.sRaumtemperatur);
    return d;
}

THeizkurvenKreis HeizkurvenKreisAusSatz(const TQOR_VolumenZeile& kreis) {
    THeizkurvenKreis k;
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

QString KurvenTabellenDatei(TKurvenTabelle t) {
    return t == TKurvenTabelle::Heizkurve ? QString(Spalten::QOR_Heizkurven::Datei)
                                          : QString(Spalten::QOR_Heizkurven1::Datei);
}

QStringList HeizkurvenTabellenAnlegen(const QString& sAlias, const QString& sVorlage) {
    QStringList fehlend;
    for (TKurvenTabelle t : {TKurvenTabelle::Heizkurve, TKurvenTabelle::Verhaeltnis}) {
        const QString sTabelle = TabellenName(t);
        if (platform::db::tableExists(sAlias, sTabelle))
            continue;
        if (!sVorlage.isEmpty() && platform::db::tableExists(sVorlage, sTabelle))
            platform::db::createTableLike(sVorlage, sTabelle, sAlias);
        else
            fehlend << KurvenTabellenDatei(t);
    }
    return fehlend;
}

void LoescheWerteDiagrammHeizkurve(const QString& sAlias, TKurvenTabelle t, int iNr) {
    using platform::db::sqlText;
    const platform::db::SqlName tabelle{TabellenName(t)};
    if (iNr == iAlleKurven) {
        platform::db::Statement st(sAlias, sqlText("DELETE FROM", tabelle));
        st.exec();
        return;
    }
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", tabelle, "WHERE", HK::Nr, "= :Nr"));
    st.bind(QStringLiteral(":Nr"), iNr);
    st.exec();
}

void SchreibeKurvenZeilen(const QString& sAlias, TKurvenTabelle t, const std::vector<THeizkurvenZeile>& zeilen) {
    if (t == TKurvenTabelle::Heizkurve)
        SchreibeAlsZeilen<TQOR_HeizkurvenZeile>(sAlias, zeilen);
    else
        SchreibeAlsZeilen<TQOR_Heizkurven1Zeile>(sAlias, zeilen);
}

std::vector<THeizkurvenZeile> LeseKurvenZeilen(const QString& sAlias, TKurvenTabelle t, int iNr) {
    return t == TKurvenTabelle::Heizkurve ? LeseAlsZeilen<TQOR_HeizkurvenZeile>(sAlias, iNr)
                                          : LeseAlsZeilen<TQOR_Heizkurven1Zeile>(sAlias, iNr);
}
