#include "editor/envelope/Huellflaechentabelle.h"

#include "editor/envelope/Nettoflaechen.h"

#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/TQorEinstellungen.h"
#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "schema/Spalten.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace K = Spalten::QOR_Kor_Mastdat;
using platform::db::sqlText;

namespace {

// The row of the component table for a code (without the prefix "ZYR"); nothing for no row or
// several. sFelder are the fields read.
template <class Lesen>
bool LeseEineBauteilzeile(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle,
                          const QStringList& sFelder, const Lesen& lesen) {
    const QString sOhnePraefix = IstZyrBauteil(sCode) ? sCode.mid(3) : sCode;
    platform::db::Statement st(sAliasBauteile,
                               sqlText("SELECT", sFelder, "FROM", platform::db::SqlName{sTabelle}, "WHERE",
                                       Spalten::Ist_baut::Code, "= :Code"));
    st.bind(QStringLiteral(":Code"), sOhnePraefix);
    st.exec();
    if (!st.next())
        return false;
    lesen(st);
    const bool bZweite = st.next();
    st.finish();
    return !bZweite;
}

} // namespace

int MarkiereProjektZeilen(const QString& sAlias, const QString& sPjID, bool bIDs) {
    MarkiereKorProjektZeilen(sAlias, sPjID, kLoeschMarke);
    if (bIDs)
        GibKorZeilenIDs(sAlias, sPjID);
    return ZaehleKorProjektZeilen(sAlias, sPjID);
}

int SetzeLoeschmarkenNeu(const QString& sAlias, const QString& sPjID) {
    SetzeKorLoeschmarkenNeu(sAlias, sPjID, kLoeschMarke);
    GibKorZeilenIDs(sAlias, sPjID);
    return ZaehleKorProjektZeilen(sAlias, sPjID);
}

std::optional<int> BereiteHuelltabelleVor(const QString& sAlias, const QString& sPjID, TLoeschmarken* pVorher) {
    int n = 0;
    TLoeschmarken vorher;
    const bool bOk = platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            if (pVorher)
                vorher = KorLoeschmarkenVorNeu(sAlias, sPjID, kLoeschMarke);
            n = SetzeLoeschmarkenNeu(sAlias, sPjID);
            NummeriereKorZeilen(sAlias, sPjID);
        });
    if (!bOk)
        return std::nullopt;
    if (pVorher)
        *pVorher = std::move(vorher);
    return n;
}

bool GibLoeschmarkenZurueck(const QString& sAlias, const TLoeschmarken& vorher) {
    if (vorher.isEmpty())
        return true;
    return platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")},
        [&] { SetzeKorLoeschmarken(sAlias, vorher); });
}

QList<TQOR_Kor_MastdatZeile> LeseRaumFlaechen(const QString& sAlias, const QString& sPjID,
                                              const QString& sHKID, const QString& sRaumID,
                                              const QStringList& spalten) {
    return LeseKorZeilen(sAlias,
                         {{K::Nummer, sPjID}, {K::IndexVar, 0}, {K::HKID, sHKID}, {K::RaumID, sRaumID}},
                         {K::LfdNr0}, spalten);
}

int SpeichereRaumNettoflaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                               const QString& sRaumID, int iZiel) {
    // What the net areas depend on, and the keys of the write.
    static const QStringList spalten{
        K::ID,     K::Nummer, K::HKID,     K::RaumID,     K::IndexVar,      K::Bau_Art,     K::KZ,
        K::KZ_Neu, K::HR,     K::Abziehen, K::AnbauAbzug, K::Bruttoflaeche, K::Nettoflaeche};
    const QList<TQOR_Kor_MastdatZeile> gespeichert = LeseRaumFlaechen(sAlias, sPjID, sHKID, sRaumID, spalten);
    TFlaechenZeilen zeilen;
    QHash<QString, int> ids;
    for (qsizetype i = 0; i < gespeichert.size(); ++i) {
        zeilen << ZeileAusDatensatz(gespeichert.at(i), int(i) + 1, iZiel);
        ++ids[gespeichert.at(i).sID];
    }
    NettoFlaechenBerechnung(zeilen);
    std::optional<TKorZeilenSchreiber> schreiber;
    int n = 0;
    for (qsizetype i = 0; i < gespeichert.size(); ++i) {
        const TQOR_Kor_MastdatZeile& d = gespeichert.at(i);
        const QString& sNetto = zeilen.at(i).Text(SpNetto);
        // A row without a gross area would start from the lowered net area at the next pass; a net
        // area that differs only by the editor's rounding to 2 decimals stays as stored.
        if (d.sID.isEmpty() || ids.value(d.sID) != 1 || !(TBib::Text2Zahl(d.sBruttoflaeche) > 0) ||
            TBib::Text2Zahl(sNetto) == TBib::Runde2(TBib::Text2Zahl(d.sNettoflaeche)))
            continue;
        if (!schreiber)
            schreiber.emplace(sAlias, QStringList{K::Nettoflaeche},
                              QStringList{K::Nummer, K::ID, K::HKID, K::RaumID});
        TQOR_Kor_MastdatZeile z = d;
        z.sNettoflaeche = sNetto;
        n += schreiber->Schreibe(z);
    }
    return n;
}

QList<TQOR_Kor_MastdatZeile> LeseProjektZeilenMitKZ(const QString& sAlias, const QString& sPjID, const QString& sKZ) {
    QList<TQOR_Kor_MastdatZeile> z = LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::KZ_Neu, sKZ}}, {K::ID});
    std::reverse(z.begin(), z.end());
    return z;
}

QList<TQOR_Kor_MastdatZeile> LeseProjektBauteile(const QString& sAlias, const QString& sPjID, const QString& sKZ) {
    static const QStringList spalten{K::Bauteilbezeichnung, K::Beschreibung, K::ManUWert, K::KMittel,
                                     K::Daemmstaerke,       K::WLZ,          K::Prozentsatzneu, K::ID,
                                     K::KWert,              K::WLGPauschal,  K::DaemstaerkeSan, K::USan};
    QList<TQOR_Kor_MastdatZeile> z = LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::KZ_Neu, sKZ}}, {K::ID}, spalten);
    std::reverse(z.begin(), z.end());
    return z;
}

TGespeicherteRaumZeilen LeseGespeicherteRaumZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                                   const QString& sRaumID) {
    TGespeicherteRaumZeilen g;
    g.zeilen = LeseRaumFlaechen(sAlias, sPjID, sHKID, sRaumID);
    g.bIDsEinmalig = MehrfacheKorIDsImRaum(sAlias, sPjID, sHKID, sRaumID).isEmpty();
    return g;
}

namespace {

// Whether the grid row's record is the stored row (but for the mark).
bool GibtGespeichertZurueck(const TFlaechenZeile& z, const TQOR_Kor_MastdatZeile& gespeichert) {
    std::optional<TQOR_Kor_MastdatZeile> d = DatensatzAusZeile(z, &gespeichert);
    if (!d)
        return false;
    d->sGeloescht = gespeichert.sGeloescht;
    return *d == gespeichert;
}

// The indexed columns a row's update may leave out, with their fields.
struct TIndexSpalte {
    QLatin1String sSpalte;
    QString TQOR_Kor_MastdatZeile::*pFeld;
};
const std::array<TIndexSpalte, 4> kIndexSpalten{{{K::HKID, &TQOR_Kor_MastdatZeile::sHKID},
                                                 {K::RaumID, &TQOR_Kor_MastdatZeile::sRaumID},
                                                 {K::Parent_ID, &TQOR_Kor_MastdatZeile::sParent_ID},
                                                 {K::Vol_ID, &TQOR_Kor_MastdatZeile::sVol_ID}}};

// Updates of whole rows that leave out the columns whose text a row keeps: the project key and
// identifier it is found by, and each indexed column that holds the same text before and after
// (an empty one may be a stored NULL, which writing makes empty text: it is written). The table's
// indexes are then not rewritten, and the row is stored as writing every column stores it.
class TRaumZeilenSchreiber {
public:
    explicit TRaumZeilenSchreiber(const QString& sAlias) : m_sAlias(sAlias) {}
    // pVorher: the row as stored before this save wrote it, or nullptr when not known.
    void Schreibe(const TQOR_Kor_MastdatZeile& d, const TQOR_Kor_MastdatZeile* pVorher) {
        size_t iOhne = 0;
        for (size_t i = 0; pVorher && i < kIndexSpalten.size(); ++i) {
            const QString& sWert = d.*kIndexSpalten[i].pFeld;
            if (!sWert.isEmpty() && sWert == pVorher->*kIndexSpalten[i].pFeld)
                iOhne |= size_t(1) << i;
        }
        std::optional<TKorZeilenSchreiber>& schreiber = m_schreiber[iOhne];
        if (!schreiber) {
            QStringList spalten = TQOR_Kor_MastdatZeile::Spalten();
            spalten.removeOne(QString(K::Nummer));
            spalten.removeOne(QString(K::ID));
            for (size_t i = 0; i < kIndexSpalten.size(); ++i)
                if (iOhne & (size_t(1) << i))
                    spalten.removeOne(QString(kIndexSpalten[i].sSpalte));
            schreiber.emplace(m_sAlias, spalten);
        }
        schreiber->Schreibe(d);
    }

private:
    QString m_sAlias;
    std::array<std::optional<TKorZeilenSchreiber>, size_t(1) << kIndexSpalten.size()> m_schreiber;
};

} // namespace

void MerkeGitterstand(TGespeicherteRaumZeilen& gespeichert, const TFlaechenZeilen& zeilen) {
    QHash<QString, const TQOR_Kor_MastdatZeile*> einmal;
    QSet<QString> doppelt;
    for (const TQOR_Kor_MastdatZeile& d : gespeichert.zeilen) {
        if (einmal.contains(d.sID))
            doppelt.insert(d.sID);
        einmal.insert(d.sID, &d);
    }
    gespeichert.gitter.clear();
    for (const TFlaechenZeile& z : zeilen) {
        const QString& sID = z.Text(SpID);
        const TQOR_Kor_MastdatZeile* pGespeichert = einmal.value(sID);
        if (!sID.isEmpty() && pGespeichert && !doppelt.contains(sID) && GibtGespeichertZurueck(z, *pGespeichert))
            gespeichert.gitter.insert(sID, std::make_shared<const TFlaechenZeile>(z));
    }
}

TGespeicherteRaumZeilen SpeichereRaumFlaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                              const QString& sRaumID,
                                              const TFlaechenZeilen& zeilen,
                                              const TGespeicherteRaumZeilen& gespeichert) {
    // The stored row of each grid row: the project's only row with its identifier. The room's rows
    // are known; identifiers the project holds elsewhere as well are asked of the index, unless the
    // last load or save found none.
    const QSet<QString> mehrfach =
        gespeichert.bIDsEinmalig ? QSet<QString>() : MehrfacheKorIDsImRaum(sAlias, sPjID, sHKID, sRaumID);
    QHash<QString, const TQOR_Kor_MastdatZeile*> vorher;
    QSet<QString> imRaum;
    for (const TQOR_Kor_MastdatZeile& d : gespeichert.zeilen) {
        if (imRaum.contains(d.sID))
            vorher.remove(d.sID);
        else if (!d.sID.isEmpty() && !mehrfach.contains(d.sID))
            vorher.insert(d.sID, &d);
        imRaum.insert(d.sID);
    }
    // Grid rows new to the room: a row of another room may carry their identifier.
    QStringList neu;
    for (const TFlaechenZeile& z : zeilen)
        if (!z.Text(SpID).isEmpty() && !imRaum.contains(z.Text(SpID)))
            neu << z.Text(SpID);
    QList<TQOR_Kor_MastdatZeile> fremd;
    bool bNeuMehrfach = false;
    if (!neu.isEmpty()) {
        const QHash<QString, int> anzahl = ZaehleKorIDs(sAlias, sPjID, neu);
        QStringList einmal;
        for (const QString& sID : std::as_const(neu)) {
            if (anzahl.value(sID) == 1)
                einmal << sID;
            bNeuMehrfach = bNeuMehrfach || anzahl.value(sID) > 1;
        }
        if (!einmal.isEmpty())
            fremd = LeseKorZeilenMitIDs(sAlias, sPjID, einmal);
        for (const TQOR_Kor_MastdatZeile& d : std::as_const(fremd))
            vorher.insert(d.sID, &d);
    }
    QSet<QString> behalten;
    for (const TFlaechenZeile& z : zeilen)
        if (vorher.contains(z.Text(SpID)))
            behalten.insert(z.Text(SpID));

    // The sweep, before anything is appended: the room's rows the mark reaches and no grid row keeps.
    LoescheKorRaumZeilenOhneIndex(sAlias, sPjID, sHKID, sRaumID);
    QSet<QString> geloescht;
    for (const TQOR_Kor_MastdatZeile& d : gespeichert.zeilen)
        if (WirdLoeschMarkiert(d) && !behalten.contains(d.sID) && !geloescht.contains(d.sID)) {
            LoescheKorRaumZeile(sAlias, sPjID, sHKID, sRaumID, d.sID);
            geloescht.insert(d.sID);
        }

    // Each grid row: its stored row updated where a value changes (every column: the record
    // carries the stored values of the fields the editor does not write), else appended.
    TGespeicherteRaumZeilen nachher;
    nachher.zeilen.reserve(zeilen.size() + gespeichert.zeilen.size());
    nachher.gitter.reserve(zeilen.size());
    TRaumZeilenSchreiber schreiber(sAlias);
    QSet<QString> geschrieben;
    QHash<QString, qsizetype> stelle; // a stored row's place in nachher
    bool bMarkenLeeren = false;
    for (const TFlaechenZeile& z : zeilen) {
        const QString& sID = z.Text(SpID);
        const TQOR_Kor_MastdatZeile* pVorher = vorher.value(sID);
        // A room's row still as the grid row its stored row was made from: that row, mark cleared.
        const auto itGitter = gespeichert.gitter.constFind(sID);
        const bool bUnveraendert =
            pVorher && imRaum.contains(sID) && itGitter != gespeichert.gitter.cend() && **itGitter == z;
        // What the stored row is made from after this save.
        const auto gitterNachher = [&] {
            return bUnveraendert ? *itGitter : std::make_shared<const TFlaechenZeile>(z);
        };
        std::optional<TQOR_Kor_MastdatZeile> d;
        if (bUnveraendert) {
            d = *pVorher;
            d->sGeloescht.clear();
        } else {
            d = DatensatzAusZeile(z, pVorher);
            if (!d)
                throw std::invalid_argument("insulation thickness is no number");
        }
        if (!pVorher) {
            FuegeKorZeileEin(sAlias, *d);
        } else {
            // Equal but for the mark? (The record carries the stored mark for the comparison.)
            bool bGleich = bUnveraendert;
            if (!bGleich) {
                const QString sMarke = std::exchange(d->sGeloescht, pVorher->sGeloescht);
                bGleich = *d == *pVorher;
                d->sGeloescht = sMarke;
            }
            // A second grid row of one identifier is written as well: the last one's values count.
            if (!bGleich || geschrieben.contains(sID)) {
                // After an earlier grid row of the identifier the stored row is no longer pVorher.
                schreiber.Schreibe(*d, geschrieben.contains(sID) ? nullptr : pVorher);
            } else if (!pVorher->sGeloescht.isEmpty()) {
                // Only the mark goes: for the room's rows in one statement below.
                if (pVorher->sRaumID == sRaumID && pVorher->sHKID == sHKID && WirdLoeschMarkiert(*pVorher))
                    bMarkenLeeren = true;
                else
                    AendereKorZeile(sAlias, *d, {K::Geloescht});
            }
            geschrieben.insert(sID);
            // The stored row once, as the last grid row of its identifier left it.
            if (stelle.contains(sID)) {
                nachher.zeilen[stelle.value(sID)] = std::move(*d);
                nachher.gitter.insert(sID, gitterNachher());
                continue;
            }
            stelle.insert(sID, nachher.zeilen.size());
        }
        if (d->sRaumID == sRaumID && d->sHKID == sHKID && d->iIndexVar.value_or(0) == 0) {
            nachher.zeilen.append(std::move(*d));
            nachher.gitter.insert(sID, gitterNachher());
        } else if (pVorher) {
            stelle.remove(sID);
        }
    }
    // After the sweep the kept rows are the room's only rows the mark reaches.
    if (bMarkenLeeren)
        LeereKorRaumLoeschmarken(sAlias, sPjID, sHKID, sRaumID);
    // Stored rows no grid row wrote and the sweep left (a "--" row taken out of the grid).
    for (const TQOR_Kor_MastdatZeile& d : gespeichert.zeilen)
        if (!geschrieben.contains(d.sID) && !geloescht.contains(d.sID) && !WirdLoeschMarkiert(d)) {
            nachher.zeilen << d;
            if (const auto it = gespeichert.gitter.constFind(d.sID); it != gespeichert.gitter.cend())
                nachher.gitter.insert(d.sID, *it);
        }
    // The room's identifiers are the project's only ones unless one held twice before stays, a new
    // one was held twice elsewhere, or the grid gave two rows one.
    nachher.bIDsEinmalig = !bNeuMehrfach;
    QSet<QString> ids;
    ids.reserve(nachher.zeilen.size());
    for (const TQOR_Kor_MastdatZeile& d : std::as_const(nachher.zeilen)) {
        if (d.sID.isEmpty() || ids.contains(d.sID) || mehrfach.contains(d.sID))
            nachher.bIDsEinmalig = false;
        ids.insert(d.sID);
    }
    return nachher;
}

bool IstZyrBauteil(const QString& sCode) {
    return sCode.startsWith(QLatin1String("ZYR"));
}

QString BauteilTabelle(const QString& sCode) {
    return IstZyrBauteil(sCode) ? QString(Spalten::ZYR_Istb::Tabelle) : QString(Spalten::Ist_baut::Tabelle);
}

QString LeseBt(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle, double* pKWert,
               double* pGWert) {
    namespace I = Spalten::Ist_baut;
    QString sBeschreibung;
    double dK = 0, dG = 0;
    try {
        const bool bEine = LeseEineBauteilzeile(sAliasBauteile, sCode, sTabelle,
                                                {I::Beschreibung, I::KWert, I::GWert},
                                                [&](const platform::db::Statement& st) {
                                                    sBeschreibung = st.text(0);
                                                    dK = st.number(1);
                                                    dG = st.number(2);
                                                });
        if (!bEine)
            return {};
    } catch (const platform::db::DbError& e) {
        platform::showMessage(e.message(), QStringLiteral("SQL Error #3"));
        return {};
    }
    if (pKWert)
        *pKWert = dK;
    if (pGWert)
        *pGWert = dG;
    return sBeschreibung;
}

std::optional<QByteArray> LeseBild(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle) {
    namespace I = Spalten::Ist_baut;
    QByteArray bild;
    try {
        if (!LeseEineBauteilzeile(sAliasBauteile, sCode, sTabelle, {I::Beschreibung, I::Bauteilskizze},
                                  [&](const platform::db::Statement& st) { bild = st.value(1).toByteArray(); }))
            return std::nullopt;
    } catch (const platform::db::DbError& e) {
        platform::showMessage(e.message(), QStringLiteral("SQL Error #2"));
        return std::nullopt;
    }
    return bild;
}

QString LeseKoerper(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                    const QString& sKoerperID) {
    namespace V = Spalten::QOR_Volumen;
    QString sText;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: LeseKoerper !")}, [&] {
        const auto koerper = LeseZeilenGeordnet<TQOR_VolumenZeile>(
            sAlias, {V::Beschreibung}, {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaumID}, {V::ID, sKoerperID}},
            {});
        if (!koerper.isEmpty())
            sText = koerper.first().sBeschreibung;
    });
    const qsizetype i = sText.indexOf(QLatin1Char('\n'));
    return i >= 0 ? sText.left(i) : sText;
}

QString LeseTypologie(const QString& sPfad) {
    TQorEinstellungen ini(sPfad);
    return ini.Laden() ? ini.Wert(QStringLiteral("Typologie")) : QStringLiteral("D");
}

QString LeseKostenDialog(const QString& sPfad) {
    TQorEinstellungen optionen(sPfad);
    return optionen.Laden() ? optionen.Wert(QStringLiteral("KostenDialog")) : QStringLiteral("0");
}

bool SpeichereTypologie(const QString& sPfad, const QString& sTypologie) {
    TQorEinstellungen ini(sPfad);
    // A missing file is not made anew: the settings belong to the program's set-up.
    bool bOk = ini.Laden();
    if (bOk) {
        ini.SetzeWert(QStringLiteral("Typologie"), sTypologie);
        bOk = ini.Speichern();
    }
    if (!bOk)
        platform::showMessage(QStringLiteral("Fehler beim Speichern der Qor_P.ini !"), QStringLiteral("Fehler"));
    return bOk;
}

QString FemOptionenPfad() {
    return platform::programPath(QStringLiteral("FEM_Optionen.txt"));
}
