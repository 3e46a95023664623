/*
 * Reads, saves and deletes the circuit and room records of a project and links the circuit
 * heat-load calculation to the database. The load pass groups the room records by circuit, turns
 * each into load figures, lets BerechneRHzLast total them, then stores the storey ordinals in the
 * rooms and the totals in the circuit record. The selects and counts here match an empty ID, which
 * keeps body rows out of results and sums. Deleting and totalling take several writes and open no
 * transaction here, so the caller has to hold one around the whole call.
 */
#include "editor/rooms/HeizkreisRaumSaetze.h"

#include "editor/rooms/SonderEBSaetze.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "common/HKVentileSaetze.h"
#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/VerteilerSaetze.h"
#include "common/VolumenSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace V = Spalten::QOR_Volumen;
using platform::db::sqlText;

namespace {

// Empty but not null, unlike QString(). The difference matters wherever a null string is bound as
// SQL NULL, because a comparison with NULL matches no row.
QString Leer() {
    return QStringLiteral("");
}

} // namespace

QList<TBaumZeile> LeseBaumZeilen(const QString& sAlias, const QString& sPjID) {
    // TBaumZeile is filled by position below, so this column order must stay the same as the order
    // of its members.
    const QStringList spalten{V::HKID, V::RaumID, V::Geschoss, V::FBH,
                              V::WNr,  V::RNr,    V::RaumName, V::HKName};
    // An empty RaumID sorts before any other text, which puts the circuits ahead of the rooms.
    // Rooms of different circuits may be mixed, so a reader has to assign them by sHKID.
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

// Callers must pass Heizkreis or Raum: any level other than Heizkreis takes the room branch.
void KnotenSatzSpeichern(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                         const QString& sGeschoss, const QString& sRNr, const QString& sWNr,
                         const QString& sRaumName, const QString& sHKName, TEbene eEbene,
                         const QString& sRaumID) {
    TQOR_VolumenZeile z;
    z.sPjID = sPjID;
    z.sHKID = sHKID;
    // A circuit record is found by its empty RaumID, so a room key passed along with a circuit is
    // dropped before counting and writing.
    z.sRaumID = eEbene == TEbene::Heizkreis ? Leer() : sRaumID;
    z.sHKName = sHKName;
    z.sRaumName = sRaumName;
    z.sWNr = sWNr;
    z.sRNr = sRNr;
    z.sGeschoss = sGeschoss;
    // Only these columns are handed to the writer. The record also carries the other names, but
    // saving a room does not list HKName, and saving a circuit lists none of the room columns.
    const QStringList spalten = eEbene == TEbene::Heizkreis
                                    ? QStringList{V::HKName}
                                    : QStringList{V::RaumName, V::WNr, V::RNr, V::Geschoss};
    // Exactly one record: edit it; none or several: append one. A circuit appended gets the heat
    // generator's limits its page shows, so that no required field of it starts empty.
    if (ZaehleSaetze(sAlias, sPjID, sHKID, z.sRaumID) == 1) {
        SchreibeVolumenSatz(sAlias, z, spalten);
    } else if (eEbene == TEbene::Heizkreis) {
        // The limits are set only when appending; an update leaves them out of its column list and
        // so keeps the values already stored for the circuit.
        z.sMaxTV = sMaxVorlaufVorgabe;
        z.sMaxTR = sMaxRuecklaufVorgabe;
        FuegeVolumenSatzEin(sAlias, z, spalten + QStringList{V::MaxTV, V::MaxTR});
    } else {
        FuegeVolumenSatzEin(sAlias, z, spalten);
    }
}

std::optional<TQOR_VolumenZeile> LeseRaumSatz(const QString& sAlias, const QString& sPjID,
                                              const QString& sHKID, const QString& sRaumID) {
    const QList<TQOR_VolumenZeile> l = LeseZeilen<TQOR_VolumenZeile>(
        sAlias, {{V::PjID, sPjID}, {V::ID, Leer()}, {V::HKID, sHKID}, {V::RaumID, sRaumID}});
    // Duplicates give nothing rather than an arbitrary one of them. An empty sRaumID would select
    // the circuit record, so callers pass a real room key.
    if (l.size() != 1)
        return std::nullopt;
    return l.first();
}

// RaumID is selected only to skip the circuit record, which shares the project, circuit and empty
// ID filter with the rooms. No sort order is requested, so callers must not rely on one.
QList<TLuftverbundRaum> LeseLuftverbund(const QString& sAlias, const QString& sPjID, const QString& sHKID) {
    const auto st = NeueAuswahl(sAlias, V::Tabelle, {V::ZPlus1, V::ZMinus1, V::RaumID},
                                {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::ID, Leer()}}, {});
    QList<TLuftverbundRaum> l;
    for (st->exec(); st->next();)
        if (!st->text(2).isEmpty())
            l.append({st->number(0), st->number(1)});
    return l;
}

void InDBLoeschen(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID) {
    if (eEbene == TEbene::Heizkreis)
        LoescheVolumenKreis(sAlias, sPjID, sID);
    else
        LoescheVolumenRaum(sAlias, sPjID, sID);
}

void LoescheKorFlaechenHKRaum(const QString& sAlias, const QString& sPjID, TEbene eEbene,
                              const QString& sID) {
    namespace K = Spalten::QOR_Kor_Mastdat;
    // This table holds the project key in Nummer. Choosing HKID for a circuit catches the surfaces
    // of its rooms in one deletion, without listing the rooms.
    LoescheKorZeilen(sAlias, {{K::Nummer, sPjID}, {eEbene == TEbene::Heizkreis ? K::HKID : K::RaumID, sID}});
}

void LoescheHeizkreisOderRaum(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID,
                              const std::function<void(const QString&)>& fnSchritt) {
    // Calling an empty std::function throws, and fnSchritt is empty by default, hence the test.
    auto schritt = [&](const char* sText) {
        if (fnSchritt)
            fnSchritt(QString::fromUtf8(sText));
    };
    const char* sInDB = "Fehler beim DB-Zugriff-InDBLoeschen!";
    schritt("Fehler beim DB-Zugriff! - Korrekturflächen löschen");
    LoescheKorFlaechenHKRaum(sAlias, sPjID, eEbene, sID);
    // This text stays in force for all deletions that follow, so a failure at the heating
    // surfaces, fittings or manifolds is reported under it too.
    schritt(sInDB);
    // For a circuit: its record, its rooms' records and their bodies; for a room its record and bodies.
    InDBLoeschen(sAlias, sPjID, eEbene, sID);
    namespace H = Spalten::QOR_HK_Ventile;
    LoescheVentilZeilen(sAlias, {{H::PjId, sPjID}, {eEbene == TEbene::Heizkreis ? H::HKID : H::RaumID, sID}});
    // Fittings and manifolds are deleted by circuit key, so removing a single room must leave them
    // alone.
    if (eEbene == TEbene::Heizkreis) {
        LoescheSonderEBZeilen(sAlias, sPjID, sID);
        // Manifolds of a circuit that no longer exists would only be left behind.
        LoescheVerteilerZeilen(sAlias, sPjID, sID);
    }
}

namespace {

// The columns of a room record the circuit totals read (RaumHzLastAusSatz) and its keys.
const QStringList& RHzLastSpalten() {
    // Has to name every column RaumHzLastAusSatz uses. A figure added there but not here would not
    // be requested from the database and could enter the totals as 0.
    static const QStringList s{V::PjID,          V::HKID,           V::RaumID,       V::Flaeche,
                               V::HeizlastTransV, V::HeizlastLuefV,  V::Luftwechselrate,
                               V::TranWBR,        V::CBManEingabe,   V::ManHeizLast,  V::Raumtemperatur,
                               V::Geschoss};
    return s;
}

// A circuit's room records (as inserted) and the number of its circuit records.
struct TKreisRaeume {
    QList<TQOR_VolumenZeile> raeume;
    int iKreisSaetze = 0;
};

// The records (ID empty) of one circuit, or of the whole project when hkids names several.
QHash<QString, TKreisRaeume> LeseKreisRaeume(const QString& sAlias, const QString& sPjID,
                                             const QStringList& hkids) {
    // Only a single circuit narrows the query. With several, the whole project is read at once,
    // including circuits nobody asked for; the caller picks its own by key.
    platform::db::ColumnValues wo{{V::PjID, sPjID}, {V::ID, Leer()}};
    if (hkids.size() == 1)
        wo.append({V::HKID, hkids.first()});
    QHash<QString, TKreisRaeume> kreise;
    for (TQOR_VolumenZeile& z : LeseZeilenGeordnet<TQOR_VolumenZeile>(sAlias, RHzLastSpalten(), wo, {V::HKID})) {
        // The first row of a circuit creates its entry. Both keys are read before the row is moved
        // into the list, and that order has to stay.
        TKreisRaeume& k = kreise[z.sHKID];
        if (z.sRaumID.isEmpty())
            ++k.iKreisSaetze;
        else
            k.raeume << std::move(z);
    }
    return kreise;
}

// The input is already in kW, so nothing is converted here. TranWBR is stored as a number, the
// other figures as text.
TQOR_VolumenZeile KreissummenSatz(const QString& sPjID, const QString& sHKID, const THeizkreisHzLast& s) {
    TQOR_VolumenZeile k;
    k.sPjID = sPjID;
    k.sHKID = sHKID;
    k.sFlaeche = TBib::FloatToStr(s.dFlaecheM2);
    k.sBerechnRaumHeizL = TBib::FloatToStr(s.dBerechnRaumHeizLKW);
    k.sHeizlastTransV = TBib::FloatToStr(s.dHeizlastTransVKW);
    k.sHeizlastLuefV = TBib::FloatToStr(s.dHeizlastLuefVKW);
    k.dTranWBR = s.dTranWBRKW;
    k.sSpezRaumHeizL = TBib::FloatToStr(s.dSpezRaumHeizLWm2);
    // Writing the empty text matters: it clears an "x" left from an earlier pass once no room has
    // a manual load any more.
    k.sCBManEingabe = s.bManEingabe ? QStringLiteral("x") : Leer();
    return k;
}

// Must match the fields KreissummenSatz fills; a total missing here would not be written.
const QStringList& KreissummenSpalten() {
    static const QStringList s{V::Flaeche,       V::BerechnRaumHeizL, V::HeizlastTransV, V::HeizlastLuefV,
                               V::TranWBR,       V::SpezRaumHeizL,    V::CBManEingabe};
    return s;
}

} // namespace

QList<THeizkreisHzLast> BerechneUndSchreibeRHzLast(const QString& sAlias, const QString& sPjID,
                                                   const QStringList& hkids, const QString& sDichtheit,
                                                   double dAussenTempNormC,
                                                   const std::function<void(const QString&)>& fnSchritt) {
    const auto schritt = [&](const QString& s) {
        if (fnSchritt)
            fnSchritt(s);
    };
    const QString sLesen = QStringLiteral("Fehler beim DB-Zugriff - Berechnung der RHzLast !");
    const QString sSchreiben = QStringLiteral("Fehler beim DB-Zugriff! \n SchreibeErgebnisseAmHeizkreisRHzLast");
    schritt(sLesen);
    // All loads are read before the first write. The pass writes only Geschoss4P and circuit
    // totals, neither of which enters a room's load, so the order of the circuits does not affect
    // the results.
    QHash<QString, TKreisRaeume> kreise = LeseKreisRaeume(sAlias, sPjID, hkids);
    TVolumenSatzSchreiber geschoss(sAlias, {V::Geschoss4P});
    TVolumenSatzSchreiber summen(sAlias, KreissummenSpalten());
    QList<THeizkreisHzLast> ergebnisse;
    ergebnisse.reserve(hkids.size());
    for (const QString& sHKID : hkids) {
        // Resets the text, which still names the writing step after the previous circuit.
        schritt(sLesen);
        // A key without records gets an empty entry here: its totals are 0 and nothing is written,
        // but a result is still appended, so results and hkids stay aligned by index.
        TKreisRaeume& k = kreise[sHKID];
        QList<TRaumHzLast> lasten;
        lasten.reserve(k.raeume.size());
        for (const TQOR_VolumenZeile& r : std::as_const(k.raeume))
            lasten.append(RaumHzLastAusSatz(r));
        const THeizkreisHzLast s = BerechneRHzLast(lasten, sDichtheit, dAussenTempNormC);
        for (qsizetype i = 0; i < k.raeume.size(); ++i) {
            TQOR_VolumenZeile& r = k.raeume[i];
            // BerechneRHzLast appends one ordinal per room in input order, so index i refers to
            // the same room in both lists.
            r.iGeschoss4P = s.geschoss4P.value(i);
            geschoss.Schreibe(r);
        }
        schritt(sSchreiben);
        // Only a circuit with exactly one circuit record gets the totals.
        if (k.iKreisSaetze == 1)
            summen.Schreibe(KreissummenSatz(sPjID, sHKID, s));
        ergebnisse.append(s);
    }
    return ergebnisse;
}

THeizkreisHzLast BerechneUndSchreibeRHzLast(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                            const QString& sDichtheit, double dAussenTempNormC,
                                            const std::function<void(const QString&)>& fnSchritt) {
    // first() is valid because the list version returns one result per key, even for a circuit
    // without records.
    return BerechneUndSchreibeRHzLast(sAlias, sPjID, QStringList{sHKID}, sDichtheit, dAussenTempNormC, fnSchritt)
        .first();
}

bool SchreibeErgebnisseAmHeizkreisRHzLast(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                          const THeizkreisHzLast& s) {
    // Counts afresh in the database, since the caller brings only the totals; the pass above uses
    // the count from its own read instead.
    if (ZaehleSaetze(sAlias, sPjID, sHKID, Leer()) != 1)
        return false;
    SchreibeVolumenSatz(sAlias, KreissummenSatz(sPjID, sHKID, s), KreissummenSpalten());
    return true;
}
