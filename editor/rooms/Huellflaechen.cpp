#include "editor/rooms/Huellflaechen.h"

#include "editor/rooms/HeizkreisRaumSaetze.h"

#include "editor/rooms/Raumheizlast.h"
#include "common/KorMastdatSaetze.h"
#include "common/Tabellenzeilen.h"
#include "common/TBib.h"
#include "common/VolumenSaetze.h"
#include "schema/Spalten.h"

#include <optional>

namespace K = Spalten::QOR_Kor_Mastdat;
namespace V = Spalten::QOR_Volumen;

namespace {

// The columns the pass reads of an envelope row.
const QStringList& KorSpalten() {
    static const QStringList s{K::ID,      K::Nettoflaeche, K::KMittel, K::USan,    K::FX,   K::KZ_Neu,
                               K::GrenztAn, K::ManTemp,     K::Temp,    K::Tran,    K::TranWBR, K::HKID, K::RaumID};
    return s;
}

TKorZeile KorZeile(const TQOR_Kor_MastdatZeile& k) {
    TKorZeile z;
    z.sID = k.sID;
    TKorFlaeche& f = z.flaeche;
    f.dNettoflaecheM2 = TBib::Text2Zahl(k.sNettoflaeche);
    f.dKMittelWm2K = TBib::Text2Zahl(k.sKMittel);
    f.dUSanWm2K = k.dUSan.value_or(0);
    f.dFX = ZeilenFaktor(k.sFX, k.sKZ_Neu);
    f.sGrenztAn = k.sGrenztAn;
    f.bManTemp = k.sManTemp == QLatin1String("x");
    z.sTemp = k.sTemp;
    f.dTempC = TBib::Text2Zahl(z.sTemp);
    f.dTranW = TBib::Text2Zahl(k.sTran);
    f.dTranWBRW = k.dTranWBR.value_or(0);
    return z;
}

QList<TKorFlaeche> Flaechen(const QList<TKorZeile>& zeilen) {
    QList<TKorFlaeche> l;
    l.reserve(zeilen.size());
    for (const TKorZeile& z : zeilen)
        l.append(z.flaeche);
    return l;
}

// The pass's writes of envelope rows through their one writer: the temperature, and the losses,
// each of the row found by project, circuit, room and row identifier; prepared once per pass.
struct TKorSchreiber {
    explicit TKorSchreiber(const QString& sAlias)
        : temp(sAlias, {K::Temp}, Schluessel()), verluste(sAlias, {K::Tran, K::TranWBR}, Schluessel()) {}

    static QStringList Schluessel() { return {K::Nummer, K::HKID, K::RaumID, K::ID}; }

    void Schreibe(const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                  const QList<TKorZeile>& zeilen, const TRaumTransmission& t) {
        k.sNummer = sPjID;
        k.sHKID = sHKID;
        k.sRaumID = sRaumID;
        for (qsizetype i = 0; i < zeilen.size() && i < t.zeilen.size(); ++i) {
            const TKorZeile& z = zeilen.at(i);
            const TFlaechenErgebnis& e = t.zeilen.at(i);
            // A row without identifier cannot be told from the room's other such rows: writing it
            // would give them all this row's results. It keeps its stored values.
            if (z.sID.isEmpty())
                continue;
            k.sID = z.sID;
            // A temperature that stays the same number needs no write (a hand-entered one keeps its text).
            if (z.sTemp.isEmpty() || e.dTempC != z.flaeche.dTempC) {
                k.sTemp = TBib::FloatToStr(e.dTempC);
                temp.Schreibe(k);
            }
            if (e.bVerlusteGeaendert) {
                k.sTran = TBib::FloatToStr(e.dTranW);
                k.dTranWBR = e.dTranWBRW;
                verluste.Schreibe(k);
            }
        }
    }

    TKorZeilenSchreiber temp;
    TKorZeilenSchreiber verluste;
    TQOR_Kor_MastdatZeile k; // one record for every row: only keys and written columns change
};

// The room records of a project: keys, name, temperature, ventilation loss and what the specific
// heat load needs.
struct TRaumSatz {
    QString sHKID, sRaumID, sRaumName;
    double dRaumTempC = 0;
    double dLueftungW = 0;
    double dFlaecheM2 = 0;
    bool bManHeizlast = false;
    double dManHeizlastW = 0;
    bool bLueftungNeu = false; // the ventilation loss was computed by the pass: it is written too
};

// The room records (ID empty, RaumID not empty) as inserted; the circuit records the same read
// gives are passed over. The rooms of p.lueftungAusSatz get their ventilation loss computed.
QList<TRaumSatz> LeseRaumSaetze(const QString& sAlias, const QString& sPjID, const TProjektPassParameter& p) {
    QStringList spalten{V::HKID,    V::RaumID,       V::RaumName,    V::Raumtemperatur,
                        V::HeizlastLuefV, V::Flaeche, V::CBManEingabe, V::ManHeizLast};
    if (!p.lueftungAusSatz.isEmpty())
        spalten << V::Volumen << V::Luftwechselrate;
    const QList<TQOR_VolumenZeile> saetze =
        LeseZeilenGeordnet<TQOR_VolumenZeile>(sAlias, spalten, {{V::PjID, sPjID}, {V::ID, QStringLiteral("")}}, {});
    QList<TRaumSatz> l;
    for (const TQOR_VolumenZeile& r : saetze) {
        if (r.sRaumID.isEmpty())
            continue;
        TRaumSatz s{r.sHKID,
                    r.sRaumID,
                    r.sRaumName,
                    RaumtemperaturC(r.sRaumtemperatur),
                    TBib::Text2Zahl(r.sHeizlastLuefV),
                    TBib::Text2Zahl(r.sFlaeche),
                    r.sCBManEingabe == QLatin1String("x"),
                    TBib::Text2Zahl(r.sManHeizLast)};
        if (p.lueftungAusSatz.contains(r.sRaumID)) {
            s.dLueftungW = LueftungsverlustAusSatz(r, p.dAussenTempNormC);
            s.bLueftungNeu = true;
        }
        l.append(s);
    }
    return l;
}

// Writes the losses of a room record (the columns of both passes; the ventilation loss only where
// the pass computed it). The specific heat load follows the new heat load, so that the record
// never holds the one of the loads before the pass.
struct TRaumSchreiber {
    explicit TRaumSchreiber(const QString& sAlias) : sAlias(sAlias), w(sAlias, Spalten()) {}
    static QStringList Spalten() { return {V::HeizlastTransV, V::TranWBR, V::BerechnRaumHeizL, V::SpezRaumHeizL}; }
    void Schreibe(const QString& sPjID, const TRaumSatz& r, const TRaumTransmission& t) {
        const double dHeizlastW = r.dLueftungW + t.dTransmissionW + t.dWBRW;
        TQOR_VolumenZeile z;
        z.sPjID = sPjID;
        z.sHKID = r.sHKID;
        z.sRaumID = r.sRaumID;
        z.sHeizlastTransV = TBib::FloatToStr(t.dTransmissionW);
        z.dTranWBR = t.dWBRW;
        z.sBerechnRaumHeizL = TBib::FloatToStr(dHeizlastW);
        z.sSpezRaumHeizL = TBib::Zahl2Text(
            1, BerechneSpezRaumHzLast(r.dFlaecheM2, r.bManHeizlast, r.dManHeizlastW, dHeizlastW));
        if (r.bLueftungNeu) {
            z.sHeizlastLuefV = TBib::FloatToStr(r.dLueftungW);
            if (!mitLueftung)
                mitLueftung.emplace(sAlias, Spalten() << V::HeizlastLuefV);
            mitLueftung->Schreibe(z);
        } else {
            w.Schreibe(z);
        }
    }
    QString sAlias;
    TVolumenSatzSchreiber w;
    std::optional<TVolumenSatzSchreiber> mitLueftung; // prepared when a room needs it
};

TTransmissionsParameter Parameter(const TProjektPassParameter& p, double dRaumTempC) {
    TTransmissionsParameter t;
    t.dRaumTempC = dRaumTempC;
    t.dAussenTempC = p.dAussenTempNormC;
    t.bIstzustand = p.bIstzustand;
    t.bDIN = p.bDIN;
    t.dWBRZuschlagWm2K = p.dWBRZuschlagWm2K;
    return t;
}

} // namespace

QString KorSchluessel(const QString& sHKID, const QString& sRaumID) {
    return sHKID + QLatin1Char('\n') + sRaumID;
}

QList<TKorZeile> LeseKorFlaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                 const QString& sRaumID) {
    QList<TKorZeile> l;
    LeseKorZeilenEinzeln(sAlias, {{K::Nummer, sPjID}, {K::HKID, sHKID}, {K::RaumID, sRaumID}}, {}, KorSpalten(),
                         [&](const TQOR_Kor_MastdatZeile& k) { l.append(KorZeile(k)); });
    return l;
}

QHash<QString, QList<TKorZeile>> LeseKorFlaechenProjekt(const QString& sAlias, const QString& sPjID) {
    // Ordered as the index on project, circuit and room holds the rows: each room's rows come as
    // inserted, as LeseKorFlaechen gives them, without a sort.
    QHash<QString, QList<TKorZeile>> h;
    LeseKorZeilenEinzeln(sAlias, {{K::Nummer, sPjID}}, {K::HKID, K::RaumID}, KorSpalten(),
                         [&](const TQOR_Kor_MastdatZeile& k) {
                             h[KorSchluessel(k.sHKID, k.sRaumID)].append(KorZeile(k));
                         });
    return h;
}

void SchreibeKorErgebnisse(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sRaumID, const QList<TKorZeile>& zeilen,
                           const TRaumTransmission& t) {
    TKorSchreiber(sAlias).Schreibe(sPjID, sHKID, sRaumID, zeilen, t);
}

TRaumTransmission BerechneUndSchreibeRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                          const QString& sRaumID, const QList<TKorZeile>& zeilen,
                                          const TTransmissionsParameter& p) {
    const TRaumTransmission t = BerechneTransmission4Raum(Flaechen(zeilen), p);
    SchreibeKorErgebnisse(sAlias, sPjID, sHKID, sRaumID, zeilen, t);
    return t;
}

int BerechneTransmission4Projekt(const QString& sAlias, const QString& sPjID, const TProjektPassParameter& p,
                                 const std::function<void(const QString&)>& fnRaum) {
    const QList<TRaumSatz> raeume = LeseRaumSaetze(sAlias, sPjID, p);
    const QHash<QString, QList<TKorZeile>> flaechen = LeseKorFlaechenProjekt(sAlias, sPjID);
    TKorSchreiber kor(sAlias);
    TRaumSchreiber raum(sAlias);
    for (const TRaumSatz& r : raeume) {
        if (fnRaum)
            fnRaum(r.sRaumName);
        const QList<TKorZeile> zeilen = flaechen.value(KorSchluessel(r.sHKID, r.sRaumID));
        const TRaumTransmission t = BerechneTransmission4Raum(Flaechen(zeilen), Parameter(p, r.dRaumTempC));
        kor.Schreibe(sPjID, r.sHKID, r.sRaumID, zeilen, t);
        raum.Schreibe(sPjID, r, t);
    }
    return int(raeume.size());
}

int BerechneWBRVerluste4Projekt(const QString& sAlias, const QString& sPjID, const TProjektPassParameter& p) {
    const QList<TRaumSatz> raeume = LeseRaumSaetze(sAlias, sPjID, p);
    const QHash<QString, QList<TKorZeile>> flaechen = LeseKorFlaechenProjekt(sAlias, sPjID);
    TKorSchreiber kor(sAlias);
    TRaumSchreiber raum(sAlias);
    for (const TRaumSatz& r : raeume) {
        const QList<TKorZeile> zeilen = flaechen.value(KorSchluessel(r.sHKID, r.sRaumID));
        const TRaumTransmission t = BerechneWBRVerluste4Raum(Flaechen(zeilen), Parameter(p, r.dRaumTempC));
        kor.Schreibe(sPjID, r.sHKID, r.sRaumID, zeilen, t);
        raum.Schreibe(sPjID, r, t);
    }
    return int(raeume.size());
}
