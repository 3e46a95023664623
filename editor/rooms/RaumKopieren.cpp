#include "editor/rooms/RaumKopieren.h"

#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "common/HKVentileSaetze.h"
#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/VolumenSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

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

// New identifiers for the old ones (rows with an empty ID keep it); `setze` moves the rows of one
// old identifier to its new one. Returns old -> new.
QHash<QString, QString> NeueIDs(const QSet<QString>& alte,
                                const std::function<void(const QString& sAlt, const QString& sNeu)>& setze) {
    QHash<QString, QString> neu;
    QSet<QString> belegt = alte;
    for (const QString& sAlt : alte) {
        if (sAlt.isEmpty())
            continue;
        const QString sNeu = FrischeID(belegt);
        belegt.insert(sNeu);
        neu.insert(sAlt, sNeu);
        setze(sAlt, sNeu);
    }
    return neu;
}

// Gives the body rows of room sRaumID new identifiers (the room record's empty ID stays).
QHash<QString, QString> ErneuereKoerperIDs(const QString& sAlias, const QString& sPjID,
                                           const QString& sRaumID) {
    QSet<QString> alte;
    for (const TQOR_VolumenZeile& z :
         LeseZeilenGeordnet<TQOR_VolumenZeile>(sAlias, {V::ID}, {{V::PjID, sPjID}, {V::RaumID, sRaumID}}, {}))
        alte.insert(z.sID);
    TKoerperIDSchreiber schreiber(sAlias, sPjID, sRaumID);
    return NeueIDs(alte, [&](const QString& sAlt, const QString& sNeu) { schreiber.Setze(sAlt, sNeu); });
}

// The same for the envelope rows of the room.
QHash<QString, QString> ErneuereHuellIDs(const QString& sAlias, const QString& sPjID,
                                         const QString& sRaumID) {
    QSet<QString> alte;
    for (const TQOR_Kor_MastdatZeile& z :
         LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::RaumID, sRaumID}}, {}, {K::ID}))
        alte.insert(z.sID);
    return NeueIDs(alte, [&](const QString& sAlt, const QString& sNeu) {
        TQOR_Kor_MastdatZeile z;
        z.sID = sNeu;
        AendereKorZeilen(sAlias, z, {K::ID}, {{K::Nummer, sPjID}, {K::RaumID, sRaumID}, {K::ID, sAlt}});
    });
}

// Points a reference column of the room's envelope rows from the old identifiers to the new ones.
void FolgeVerweisen(const QString& sAlias, const QString& sPjID, const QString& sRaumID,
                    QLatin1String sSpalte, QString TQOR_Kor_MastdatZeile::*pFeld,
                    const QHash<QString, QString>& neu) {
    // New identifiers are none of the old ones, so no row is moved twice.
    for (auto it = neu.cbegin(); it != neu.cend(); ++it) {
        TQOR_Kor_MastdatZeile z;
        z.*pFeld = it.value();
        AendereKorZeilen(sAlias, z, {sSpalte},
                         {{K::Nummer, sPjID}, {K::RaumID, sRaumID}, {sSpalte, it.key()}});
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
    const platform::db::Conditions raum{{H::PjId, sPjID}, {H::RaumID, sRaumID}, {H::HKID, sHKIDZeilen}};
    // The (VertID, name) pairs the rows carry, each once.
    QList<QPair<QString, QString>> paare;
    for (const TQOR_HK_VentileZeile& z :
         LeseVentilZeilen(sAlias, raum + platform::db::Conditions{{H::VertID, QString(), true}}, {},
                          {H::VertID, H::Verteiler}))
        if (!paare.contains(qMakePair(z.sVertID, z.sVerteiler)))
            paare.append({z.sVertID, z.sVerteiler});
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
    for (const auto& [sAltID, sAltName] : std::as_const(paare)) {
        const platform::db::Conditions alt =
            raum + platform::db::Conditions{{H::VertID, sAltID}, {H::Verteiler, sAltName}};
        // A manifold no longer in the source circuit is known by the name the row shows.
        const QString sName = quellNamen.value(sAltID, sAltName);
        const QString sNeuID = zielIDs.value(sName);
        if (sNeuID.isEmpty())
            // The zones that will need a manifold of the target circuit, for the copy log.
            for (const TQOR_HK_VentileZeile& z : LeseVentilZeilen(sAlias, alt, {H::LfdNr}, {H::LfdNr}))
                // A zone without a number (a row not saved by the page) is named by its manifold.
                slOhne << (z.sLfdNr.trimmed().isEmpty() ? QString()
                                                        : QStringLiteral("Zone %1, ").arg(z.sLfdNr)) +
                              QStringLiteral("Verteiler '%1'").arg(sName);
        TQOR_HK_VentileZeile neu;
        neu.sVertID = sNeuID;
        neu.sVerteiler = sNeuID.isEmpty() ? Leer() : sName;
        AendereVentilZeilen(sAlias, neu, {H::VertID, H::Verteiler}, alt);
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

bool KopiereRaumZeilen(const QString& sAlias, const QString& sPjID, const TRaumTransfer& t,
                       const TKopierArt& art, QStringList* pslOhneVerteiler) {
    QStringList slOhne;
    return EineTransaktion(
               sAlias, QStringLiteral("Fehler beim Kopieren !"),
               [&] {
                   // The room record and its bodies: new room and circuit (and flat and storey when copying
                   // many); the bodies get new IDs below.
                   if (art.bLageSetzen)
                       Pruefe(KopiereVolumenRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu, t.sRaumIDNeu, t.sWNr,
                                                 t.sGeschoss));
                   else
                       Pruefe(KopiereVolumenRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu, t.sRaumIDNeu));
                   const QHash<QString, QString> koerper = ErneuereKoerperIDs(sAlias, sPjID, t.sRaumIDNeu);
                   if (art.bHeizflaechen) {
                       Pruefe(KopiereVentilRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu, t.sRaumIDNeu));
                       slOhne = FolgeVerteilern(sAlias, sPjID, t.sRaumIDNeu, t.sHKIDNeu, t.sHKID, t.sHKIDNeu);
                   }
                   Pruefe(KopiereKorRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu, t.sRaumIDNeu));
                   const QHash<QString, QString> huelle = ErneuereHuellIDs(sAlias, sPjID, t.sRaumIDNeu);
                   FolgeVerweisen(sAlias, sPjID, t.sRaumIDNeu, K::Vol_ID, &TQOR_Kor_MastdatZeile::sVol_ID,
                                  koerper);
                   FolgeVerweisen(sAlias, sPjID, t.sRaumIDNeu, K::Parent_ID,
                                  &TQOR_Kor_MastdatZeile::sParent_ID, huelle);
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
                   Pruefe(VerschiebeVolumenRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu, t.sWNr,
                                                t.sGeschoss));
                   if (bHeizflaechen) {
                       // Before the rows change circuit: afterwards the room's rows of the target circuit
                       // would include rows that were there already.
                       slOhne = FolgeVerteilern(sAlias, sPjID, t.sRaumID, t.sHKID, t.sHKID, t.sHKIDNeu);
                       Pruefe(VerschiebeVentilRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu));
                   }
                   Pruefe(VerschiebeKorRaum(sAlias, sPjID, t.sHKID, t.sRaumID, t.sHKIDNeu));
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
