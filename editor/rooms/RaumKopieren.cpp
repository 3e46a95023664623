#include "editor/rooms/RaumKopieren.h"

#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

namespace V = Spalten::QOR_Volumen;
namespace H = Spalten::QOR_HK_Ventile;
namespace K = Spalten::QOR_Kor_Mastdat;
namespace M = Spalten::QOR_Verteiler;
using platform::db::sqlText;

namespace {

// A helper step that failed has shown its boxes already; this only ends the transaction.
struct TAbbruch {};

void Pruefe(bool bOk) {
    if (!bOk)
        throw TAbbruch{};
}

QString Leer() {
    return QStringLiteral("");
}

// Runs the steps of one room in one transaction. A step of the row helpers that fails has shown
// its own boxes; a failure of our own statements shows sFehler and the engine's message.
bool EineTransaktion(const QString& sAlias, const QString& sFehler, const std::function<void()>& schritte) {
    try {
        return platform::db::runInTransaction(sAlias, {sFehler}, schritte);
    } catch (const TAbbruch&) {
        return false; // rolled back by runInTransaction
    }
}

// A fresh identifier that is none of the given ones (an imported project may hold identifiers
// from a clock ahead of ours).
QString FrischeID(const QSet<QString>& belegt) {
    QString s = TBib::NeueID();
    while (belegt.contains(s))
        s = TBib::NeueID();
    return s;
}

// The columns of a table whose row identifiers a copied room renews.
struct TIDSpalten {
    QLatin1String tabelle, projekt, raumID, id;
};
constexpr TIDSpalten kVolumenIDs{V::Tabelle, V::PjID, V::RaumID, V::ID};
constexpr TIDSpalten kKorIDs{K::Tabelle, K::Nummer, K::RaumID, K::ID};

// Gives the rows of room sRaumID new identifiers in column ID: rows with an empty ID keep it
// (room records). Returns old -> new.
QHash<QString, QString> ErneuereIDs(const QString& sAlias, const TIDSpalten& s, const QString& sPjID,
                                    const QString& sRaumID) {
    QSet<QString> alte;
    {
        platform::db::Statement st(sAlias, sqlText("SELECT", s.id, "FROM", s.tabelle, "WHERE", s.projekt,
                                                   "= :P AND", s.raumID, "= :R"));
        st.bind(QStringLiteral(":P"), sPjID);
        st.bind(QStringLiteral(":R"), sRaumID);
        for (st.exec(); st.next();)
            if (!st.text(0).isEmpty())
                alte.insert(st.text(0));
    }
    QHash<QString, QString> neu;
    if (alte.isEmpty())
        return neu;
    QSet<QString> belegt = alte;
    platform::db::Statement upd(sAlias, sqlText("UPDATE", s.tabelle, "SET", s.id, "= :N WHERE", s.projekt,
                                                "= :P AND", s.raumID, "= :R AND", s.id, "= :A"));
    upd.bind(QStringLiteral(":P"), sPjID);
    upd.bind(QStringLiteral(":R"), sRaumID);
    for (const QString& sAlt : std::as_const(alte)) {
        const QString sNeu = FrischeID(belegt);
        belegt.insert(sNeu);
        neu.insert(sAlt, sNeu);
        upd.bind(QStringLiteral(":N"), sNeu);
        upd.bind(QStringLiteral(":A"), sAlt);
        upd.exec();
    }
    return neu;
}

// Points a reference column of the room's envelope rows from the old identifiers to the new ones.
void FolgeVerweisen(const QString& sAlias, const QString& sPjID, const QString& sRaumID,
                    QLatin1String sSpalte, const QHash<QString, QString>& neu) {
    if (neu.isEmpty())
        return;
    platform::db::Statement upd(sAlias, sqlText("UPDATE", K::Tabelle, "SET", sSpalte, "= :N WHERE", K::Nummer,
                                                "= :P AND", K::RaumID, "= :R AND", sSpalte, "= :A"));
    upd.bind(QStringLiteral(":P"), sPjID);
    upd.bind(QStringLiteral(":R"), sRaumID);
    // New identifiers are none of the old ones, so no row is moved twice.
    for (auto it = neu.cbegin(); it != neu.cend(); ++it) {
        upd.bind(QStringLiteral(":N"), it.value());
        upd.bind(QStringLiteral(":A"), it.key());
        upd.exec();
    }
}

// Underfloor rows name their manifold (Verteiler) and refer to it by VertID, a manifold of their
// own circuit. Rows of room sRaumID under circuit sHKIDZeilen that come from circuit sHKIDQuelle
// and go to sHKIDZiel take the target circuit's manifold of the same name (the last in LfdNr
// order, as choosing the name on the underfloor page does), else none, so that the planner picks
// one; the source circuit's manifold would give the calculation another circuit's supply pipe and
// the page a choice its list does not hold. Within one circuit the rows keep theirs.
// Returns one line per zone left without a manifold (zone number and the manifold it had).
QStringList FolgeVerteilern(const QString& sAlias, const QString& sPjID, const QString& sRaumID,
                            const QString& sHKIDZeilen, const QString& sHKIDQuelle,
                            const QString& sHKIDZiel) {
    QStringList slOhne;
    if (sHKIDQuelle == sHKIDZiel)
        return slOhne;
    // The (VertID, name) pairs the rows carry.
    QList<QPair<QString, QString>> paare;
    {
        platform::db::Statement st(sAlias, sqlText("SELECT DISTINCT", H::VertID, ",", H::Verteiler, "FROM",
                                                   H::Tabelle, "WHERE", H::PjId, "= :P AND", H::RaumID,
                                                   "= :R AND", H::HKID, "= :H AND", H::VertID, "<> ''"));
        st.bind(QStringLiteral(":P"), sPjID);
        st.bind(QStringLiteral(":R"), sRaumID);
        st.bind(QStringLiteral(":H"), sHKIDZeilen);
        for (st.exec(); st.next();)
            paare.append({st.text(0), st.text(1)});
    }
    if (paare.isEmpty())
        return slOhne;
    // The manifolds of a circuit in their list order (LfdNr), as the underfloor page offers them.
    const auto verteiler = [&](const QString& sHKID) {
        return LeseZeilen<TQOR_VerteilerZeile>(sAlias, {{M::PjId, sPjID}, {M::HKID, sHKID}}, {M::LfdNr});
    };
    QHash<QString, QString> quellNamen; // ID -> name in the source circuit
    for (const TQOR_VerteilerZeile& v : verteiler(sHKIDQuelle))
        quellNamen.insert(v.sID, v.sBezeichnung);
    QHash<QString, QString> zielIDs; // name -> ID in the target circuit, the later one winning
    for (const TQOR_VerteilerZeile& v : verteiler(sHKIDZiel))
        zielIDs.insert(v.sBezeichnung, v.sID);
    platform::db::Statement upd(sAlias, sqlText("UPDATE", H::Tabelle, "SET", H::VertID, "= :NeuID,",
                                                H::Verteiler, "= :NeuName WHERE", H::PjId, "= :P AND",
                                                H::RaumID, "= :R AND", H::HKID, "= :H AND", H::VertID,
                                                "= :AltID AND", H::Verteiler, "= :AltName"));
    upd.bind(QStringLiteral(":P"), sPjID);
    upd.bind(QStringLiteral(":R"), sRaumID);
    upd.bind(QStringLiteral(":H"), sHKIDZeilen);
    for (const auto& [sAltID, sAltName] : std::as_const(paare)) {
        // A manifold no longer in the source circuit is known by the name the row shows.
        const QString sName = quellNamen.value(sAltID, sAltName);
        const QString sNeuID = zielIDs.value(sName);
        if (sNeuID.isEmpty()) {
            // The zones that will need a manifold of the target circuit, for the copy log.
            platform::db::Statement nr(sAlias, sqlText("SELECT", H::LfdNr, "FROM", H::Tabelle, "WHERE",
                                                       H::PjId, "= :P AND", H::RaumID, "= :R AND", H::HKID,
                                                       "= :H AND", H::VertID, "= :AltID AND", H::Verteiler,
                                                       "= :AltName ORDER BY", H::LfdNr));
            nr.bind(QStringLiteral(":P"), sPjID);
            nr.bind(QStringLiteral(":R"), sRaumID);
            nr.bind(QStringLiteral(":H"), sHKIDZeilen);
            nr.bind(QStringLiteral(":AltID"), sAltID);
            nr.bind(QStringLiteral(":AltName"), sAltName);
            for (nr.exec(); nr.next();)
                // A zone without a number (a row not saved by the page) is named by its manifold.
                slOhne << (nr.text(0).trimmed().isEmpty() ? QString() : QStringLiteral("Zone %1, ").arg(nr.text(0))) +
                              QStringLiteral("Verteiler '%1'").arg(sName);
        }
        upd.bind(QStringLiteral(":NeuID"), sNeuID);
        upd.bind(QStringLiteral(":NeuName"), sNeuID.isEmpty() ? Leer() : sName);
        upd.bind(QStringLiteral(":AltID"), sAltID);
        upd.bind(QStringLiteral(":AltName"), sAltName);
        upd.exec();
    }
    return slOhne;
}

// Hands the zones left without a manifold to the caller that asked for them (after the commit).
bool Melde(const QStringList& slOhne, QStringList* pslOhneVerteiler) {
    if (pslOhneVerteiler)
        *pslOhneVerteiler = slOhne;
    return true;
}

} // namespace

QString TransferKopfzeile() {
    return QStringLiteral("sHKName;sHKID;sRaumID;sRName;sWNr;sRNr;sGeschoss;sHKIDNeu;sRaumIDNeu;sHKNameNeu");
}

QString TransferZeile(const TRaumTransfer& t) {
    return QStringList{t.sHKName, t.sHKID,     t.sRaumID,  t.sRName,     t.sWNr,
                       t.sRNr,    t.sGeschoss, t.sHKIDNeu, t.sRaumIDNeu, t.sHKNameNeu}
        .join(QLatin1Char(';'));
}

QString KopierLogZeile(const QString& sText) {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
           QStringLiteral(": ") + sText;
}

bool KopiereRaumZeilen(const QString& sAlias, const QString& sPjID, const TRaumTransfer& t,
                       const TKopierArt& art, QStringList* pslOhneVerteiler) {
    QStringList slOhne;
    return EineTransaktion(
               sAlias, QStringLiteral("Fehler beim Kopieren !"),
               [&] {
                   const QString sVol = V::Tabelle, sHK = H::Tabelle, sKor = K::Tabelle;
                   // The room record and its bodies: new room and circuit (and flat and storey when copying
                   // many); the bodies get new IDs below.
                   if (art.bLageSetzen)
                       Pruefe(TBib::KopiereDatensaetze2(
                           sVol, sVol, t.sRaumID, t.sRaumIDNeu, V::RaumID, sAlias, sAlias, true,
                           {{V::PjID, sPjID}, {V::HKID, t.sHKID}}, QString(), V::HKID, t.sHKIDNeu, V::WNr,
                           t.sWNr, V::Geschoss, t.sGeschoss));
                   else
                       Pruefe(TBib::KopiereDatensaetze(sVol, sVol, t.sRaumID, t.sRaumIDNeu, V::RaumID, sAlias,
                                                       sAlias, true, {{V::PjID, sPjID}, {V::HKID, t.sHKID}},
                                                       QString(), V::HKID, t.sHKIDNeu));
                   const QHash<QString, QString> koerper =
                       ErneuereIDs(sAlias, kVolumenIDs, sPjID, t.sRaumIDNeu);
                   if (art.bHeizflaechen) {
                       Pruefe(TBib::KopiereDatensaetze(sHK, sHK, t.sRaumID, t.sRaumIDNeu, H::RaumID, sAlias,
                                                       sAlias, true, {{H::PjId, sPjID}, {H::HKID, t.sHKID}},
                                                       H::ID, H::HKID, t.sHKIDNeu));
                       slOhne = FolgeVerteilern(sAlias, sPjID, t.sRaumIDNeu, t.sHKIDNeu, t.sHKID, t.sHKIDNeu);
                   }
                   Pruefe(TBib::KopiereDatensaetze(sKor, sKor, t.sRaumID, t.sRaumIDNeu, K::RaumID, sAlias,
                                                   sAlias, true, {{K::Nummer, sPjID}, {K::HKID, t.sHKID}},
                                                   QString(), K::HKID, t.sHKIDNeu));
                   const QHash<QString, QString> huelle = ErneuereIDs(sAlias, kKorIDs, sPjID, t.sRaumIDNeu);
                   FolgeVerweisen(sAlias, sPjID, t.sRaumIDNeu, K::Vol_ID, koerper);
                   FolgeVerweisen(sAlias, sPjID, t.sRaumIDNeu, K::Parent_ID, huelle);
                   if (art.bQuelleLoeschen)
                       LoescheHeizkreisOderRaum(sAlias, sPjID, TEbene::Raum, t.sRaumID);
               }) &&
           Melde(slOhne, pslOhneVerteiler);
}

bool VerschiebeRaumZeilen(const QString& sAlias, const QString& sPjID, const TRaumTransfer& t,
                          bool bHeizflaechen, QStringList* pslOhneVerteiler) {
    QStringList slOhne;
    return EineTransaktion(
               sAlias, QStringLiteral("Fehler beim Verschieben !"),
               [&] {
                   const QString sVol = V::Tabelle, sHK = H::Tabelle, sKor = K::Tabelle;
                   Pruefe(TBib::VerschiebeDatensaetze(sVol, t.sRaumID, t.sRaumID, V::RaumID, sAlias, true,
                                                      {{V::PjID, sPjID}}, QString(), V::HKID, t.sHKID,
                                                      t.sHKIDNeu, V::WNr, t.sWNr, V::Geschoss, t.sGeschoss));
                   if (bHeizflaechen) {
                       // Before the rows change circuit: afterwards the room's rows of the target circuit
                       // would include rows that were there already.
                       slOhne = FolgeVerteilern(sAlias, sPjID, t.sRaumID, t.sHKID, t.sHKID, t.sHKIDNeu);
                       Pruefe(TBib::VerschiebeDatensaetze(
                           sHK, t.sRaumID, t.sRaumID, H::RaumID, sAlias, true, {{H::PjId, sPjID}}, QString(),
                           H::HKID, t.sHKID, t.sHKIDNeu, QString(), QString(), QString(), QString()));
                   }
                   Pruefe(TBib::VerschiebeDatensaetze(
                       sKor, t.sRaumID, t.sRaumID, K::RaumID, sAlias, true, {{K::Nummer, sPjID}}, QString(),
                       K::HKID, t.sHKID, t.sHKIDNeu, QString(), QString(), QString(), QString()));
               }) &&
           Melde(slOhne, pslOhneVerteiler);
}

QList<TQuellRaum> LeseQuellRaeume(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                  const QString& sWNr, const QString& sGeschoss) {
    platform::db::ColumnValues wo{{V::PjID, sPjID}, {V::HKID, sHKID}, {V::ID, Leer()}};
    if (!sWNr.isEmpty())
        wo.append({V::WNr, sWNr});
    if (!sGeschoss.isEmpty())
        wo.append({V::Geschoss, sGeschoss});
    const auto st = NeueAuswahl(sAlias, V::Tabelle,
                                {V::RaumName, V::RaumID, V::WNr, V::RNr, V::Geschoss, V::HKID}, wo, {});
    QList<TQuellRaum> l;
    for (st->exec(); st->next();)
        if (!st->text(1).isEmpty()) // the circuit's own record
            l.append({st->text(0), st->text(1), st->text(2), st->text(3), st->text(4), st->text(5)});
    return l;
}
