#include "editor/rooms/HeizkreisRaumSaetze.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace V = Spalten::QOR_Volumen;
using platform::db::sqlText;

namespace {

QString Leer() {
    return QStringLiteral("");
}

// The key column of an inner identifier by level: HKID for a circuit, RaumID for a room.
QLatin1String IDSpalte(TEbene eEbene) {
    return eEbene == TEbene::Heizkreis ? V::HKID : V::RaumID;
}

void LoescheWo(const QString& sAlias, const QString& sTabelle, const QString& sProjektSpalte,
               const QString& sPjID, const QString& sIDSpalte, const QString& sID) {
    using platform::db::SqlName;
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", SqlName{platform::db::plainTableName(sTabelle)},
                                               "WHERE", SqlName{sProjektSpalte}, "= :P AND",
                                               SqlName{sIDSpalte}, "= :I"));
    st.bind(QStringLiteral(":P"), sPjID);
    st.bind(QStringLiteral(":I"), sID);
    st.exec();
}

} // namespace

QList<TBaumZeile> LeseBaumZeilen(const QString& sAlias, const QString& sPjID) {
    const QStringList spalten{V::HKID, V::RaumID, V::Geschoss, V::FBH,
                              V::WNr,  V::RNr,    V::RaumName, V::HKName};
    const auto st =
        NeueAuswahl(sAlias, V::Tabelle, spalten, {{V::PjID, sPjID}, {V::ID, Leer()}}, {V::RaumID});
    QList<TBaumZeile> l;
    for (st->exec(); st->next();)
        l.append({st->text(0), st->text(1), st->text(2), st->text(3), st->text(4), st->text(5), st->text(6),
                  st->text(7)});
    return l;
}

int ZaehleSaetze(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID) {
    platform::db::Statement st(sAlias,
                               sqlText("SELECT COUNT(*) FROM", V::Tabelle, "WHERE", V::PjID, "= :P AND",
                                       V::HKID, "= :H AND", V::RaumID, "= :R AND", V::ID, "= ''"));
    st.bind(QStringLiteral(":P"), sPjID);
    st.bind(QStringLiteral(":H"), sHKID);
    st.bind(QStringLiteral(":R"), sRaumID);
    st.exec();
    const int n = st.next() ? st.value(0).toInt() : 0;
    st.finish();
    return n;
}

void KnotenSatzSpeichern(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                         const QString& sGeschoss, const QString& sRNr, const QString& sWNr,
                         const QString& sRaumName, const QString& sHKName, TEbene eEbene,
                         const QString& sRaumID) {
    const QString sRaum = eEbene == TEbene::Heizkreis ? Leer() : sRaumID;
    platform::db::ColumnValues werte;
    if (eEbene == TEbene::Heizkreis)
        werte = {{V::HKName, sHKName}};
    else
        werte = {{V::RaumName, sRaumName}, {V::WNr, sWNr}, {V::RNr, sRNr}, {V::Geschoss, sGeschoss}};
    const platform::db::ColumnValues schluessel{
        {V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaum}, {V::ID, Leer()}};
    // Exactly one record: edit it; none or several: append one.
    if (ZaehleSaetze(sAlias, sPjID, sHKID, sRaum) == 1) {
        platform::db::updateRows(sAlias, V::Tabelle, werte, schluessel);
        return;
    }
    platform::db::insertRow(sAlias, V::Tabelle, schluessel + werte);
}

std::optional<TQOR_VolumenZeile> LeseRaumSatz(const QString& sAlias, const QString& sPjID,
                                              const QString& sHKID, const QString& sRaumID) {
    const QList<TQOR_VolumenZeile> l = LeseZeilen<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sPjID}, {V::ID, Leer()}, {V::HKID, sHKID}, {V::RaumID, sRaumID}});
    if (l.size() != 1)
        return std::nullopt;
    return l.first();
}

QList<TLuftverbundRaum> LeseLuftverbund(const QString& sAlias, const QString& sPjID, const QString& sHKID) {
    const auto st = NeueAuswahl(sAlias, V::Tabelle, {V::ZPlus1, V::ZMinus1, V::RaumID},
                                {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::ID, Leer()}}, {});
    QList<TLuftverbundRaum> l;
    for (st->exec(); st->next();)
        if (!st->text(2).isEmpty())
            l.append({st->number(0), st->number(1)});
    return l;
}

void InDBLoeschen(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID,
                  const QString& sTabelle) {
    // Every project table of these rows names its project key PjID (PjId): the same column.
    LoescheWo(sAlias, sTabelle, V::PjID, sPjID, IDSpalte(eEbene), sID);
}

void LoescheKorFlaechenHKRaum(const QString& sAlias, const QString& sPjID, TEbene eEbene,
                              const QString& sID) {
    LoescheWo(sAlias, Spalten::QOR_Kor_Mastdat::Tabelle, Spalten::QOR_Kor_Mastdat::Nummer, sPjID,
              IDSpalte(eEbene), sID);
}

void LoescheHeizkreisOderRaum(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID,
                              const std::function<void(const QString&)>& fnSchritt) {
    auto schritt = [&](const char* sText) {
        if (fnSchritt)
            fnSchritt(QString::fromUtf8(sText));
    };
    const char* sInDB = "Fehler beim DB-Zugriff-InDBLoeschen!";
    schritt("Fehler beim DB-Zugriff! - Korrekturflächen löschen");
    LoescheKorFlaechenHKRaum(sAlias, sPjID, eEbene, sID);
    schritt(sInDB);
    // For a circuit: its record, its rooms' records and their bodies; for a room its record and bodies.
    InDBLoeschen(sAlias, sPjID, eEbene, sID, V::Tabelle);
    InDBLoeschen(sAlias, sPjID, eEbene, sID, Spalten::QOR_HK_Ventile::Tabelle);
    if (eEbene == TEbene::Heizkreis) {
        InDBLoeschen(sAlias, sPjID, eEbene, sID, Spalten::QOR_SonderEB::Tabelle);
        // Manifolds of a circuit that no longer exists would only be left behind.
        InDBLoeschen(sAlias, sPjID, eEbene, sID, Spalten::QOR_Verteiler::Tabelle);
    }
}

TRaumHzLast RaumHzLastAusSatz(const TQOR_VolumenZeile& r) {
    TRaumHzLast l;
    l.dFlaecheM2 = TBib::Text2Zahl(r.sFlaeche);
    l.dHeizlastTransVW = TBib::Text2Zahl(r.sHeizlastTransV);
    l.dHeizlastLuefVW = TBib::Text2Zahl(r.sHeizlastLuefV);
    l.dLuftwechselrate1h = TBib::Text2Zahl(r.sLuftwechselrate);
    l.dTranWBRW = r.dTranWBR.value_or(0);
    l.bManEingabe = r.sCBManEingabe == QLatin1String("x");
    l.dManHeizLastW = TBib::Text2Zahl(r.sManHeizLast);
    l.dRaumTemperaturC = RaumtemperaturC(r.sRaumtemperatur);
    l.sGeschoss = r.sGeschoss;
    return l;
}

QList<TLuftverbundRaum> LuftverbundAusSaetzen(const QList<TQOR_VolumenZeile>& raeume) {
    QList<TLuftverbundRaum> l;
    l.reserve(raeume.size());
    for (const TQOR_VolumenZeile& r : raeume)
        l.append({r.dZPlus1.value_or(0), r.dZMinus1.value_or(0)});
    return l;
}

THeizkreisHzLast BerechneUndSchreibeRHzLast(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                            const QString& sDichtheit, double dAussenTempNormC,
                                            const std::function<void(const QString&)>& fnSchritt) {
    if (fnSchritt)
        fnSchritt(QStringLiteral("Fehler beim DB-Zugriff - Berechnung der RHzLast !"));
    QList<TQOR_VolumenZeile> raeume =
        LeseZeilen<TQOR_VolumenZeile>(sAlias, {{V::PjID, sPjID}, {V::ID, Leer()}, {V::HKID, sHKID}});
    raeume.removeIf([](const TQOR_VolumenZeile& r) { return r.sRaumID.isEmpty(); });
    QList<TRaumHzLast> lasten;
    lasten.reserve(raeume.size());
    for (const TQOR_VolumenZeile& r : std::as_const(raeume))
        lasten.append(RaumHzLastAusSatz(r));
    const THeizkreisHzLast s = BerechneRHzLast(lasten, sDichtheit, dAussenTempNormC);

    platform::db::Statement st(sAlias, sqlText("UPDATE", V::Tabelle, "SET", V::Geschoss4P, "= :G WHERE",
                                               V::PjID, "= :P AND", V::HKID, "= :H AND", V::RaumID,
                                               "= :R AND", V::ID, "= ''"));
    for (qsizetype i = 0; i < raeume.size(); ++i) {
        st.bind(QStringLiteral(":G"), qint64(s.geschoss4P.value(i)));
        st.bind(QStringLiteral(":P"), sPjID);
        st.bind(QStringLiteral(":H"), sHKID);
        st.bind(QStringLiteral(":R"), raeume.at(i).sRaumID);
        st.exec();
    }
    if (fnSchritt)
        fnSchritt(QStringLiteral("Fehler beim DB-Zugriff! \n SchreibeErgebnisseAmHeizkreisRHzLast"));
    SchreibeErgebnisseAmHeizkreisRHzLast(sAlias, sPjID, sHKID, s);
    return s;
}

bool SchreibeErgebnisseAmHeizkreisRHzLast(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                          const THeizkreisHzLast& s) {
    if (ZaehleSaetze(sAlias, sPjID, sHKID, Leer()) != 1)
        return false;
    platform::db::updateRows(sAlias, V::Tabelle,
                             {{V::Flaeche, TBib::FloatToStr(s.dFlaecheM2)},
                              {V::BerechnRaumHeizL, TBib::FloatToStr(s.dBerechnRaumHeizLKW)},
                              {V::HeizlastTransV, TBib::FloatToStr(s.dHeizlastTransVKW)},
                              {V::HeizlastLuefV, TBib::FloatToStr(s.dHeizlastLuefVKW)},
                              {V::TranWBR, s.dTranWBRKW},
                              {V::SpezRaumHeizL, TBib::FloatToStr(s.dSpezRaumHeizLWm2)},
                              {V::CBManEingabe, s.bManEingabe ? QStringLiteral("x") : Leer()}},
                             {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, Leer()}, {V::ID, Leer()}});
    return true;
}
