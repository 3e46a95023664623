/*
 * Composes the writes to one table that holds circuit records, room records and body rows side by
 * side, told apart by which of RaumID and ID are empty. Records are updated or inserted by their
 * four keys with an empty ID, while body rows are marked, renumbered and saved per room. Copies
 * and moves of a whole room are handed to TBib with the columns to replace. Because the row kinds
 * share their keys, the condition on ID, or its absence, decides what each statement touches.
 */
#include "common/VolumenSaetze.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"
#include "schema/Spalten.h"
#include "schema/Zeilenwert.h"

#include "platform/db/Database.h"
#include "platform/db/MarkSweep.h"
#include "platform/db/SqlText.h"

namespace V = Spalten::QOR_Volumen;
using platform::db::sqlText;

namespace {

// Empty but not null, unlike QString(); circuit and room records carry it as their ID.
QString Leer() {
    return QStringLiteral("");
}

// The order matters: TVolumenSatzSchreiber::Schreibe passes its key values by position in this
// same order.
const QStringList& VolumenSchluessel() {
    static const QStringList s{V::PjID, V::HKID, V::RaumID, V::ID};
    return s;
}

// Translates column names into places in the record's full column list, so that a column at place
// 7 there takes the value at index 7 of the record.
QList<int> Stellen(const QStringList& spalten) {
    return SpaltenStellen(TQOR_VolumenZeile::Spalten(), spalten);
}

void LoescheWo(const QString& sAlias, const QString& sPjID, QLatin1String sIDSpalte, const QString& sID) {
    LoescheGefilterteZeilen(sAlias, V::Tabelle, {{V::PjID, sPjID}, {sIDSpalte, sID}});
}

// The body rows of the room: ID not empty.
QString RaumBedingung() {
    // Covers only the three room keys, which the room record shares with its bodies; a caller that
    // wants body rows alone adds its own test on ID. The placeholders must match the names in
    // BindeRaum.
    return sqlText(V::PjID, "= :P AND", V::HKID, "= :H AND", V::RaumID, "= :R");
}
void BindeRaum(platform::db::Statement& st, const QString& sPjID, const QString& sHKID,
               const QString& sRaumID) {
    st.bind(QStringLiteral(":P"), sPjID);
    st.bind(QStringLiteral(":H"), sHKID);
    st.bind(QStringLiteral(":R"), sRaumID);
}

} // namespace

TVolumenSatzSchreiber::TVolumenSatzSchreiber(const QString& sAlias, const QStringList& spalten,
                                             bool bUnveraenderteLassen)
    : m_updater(sAlias, V::Tabelle, spalten, VolumenSchluessel(),
                bUnveraenderteLassen ? platform::db::RowUpdater::Unchanged::Skip
                                     : platform::db::RowUpdater::Unchanged::Write),
      m_stellen(Stellen(spalten)) {}

int TVolumenSatzSchreiber::Schreibe(const TQOR_VolumenZeile& z) {
    // The empty ID keeps the update off the room's body rows; for a circuit record z.sRaumID has
    // to be empty as well.
    return m_updater.update(Spaltenwerte(z, m_stellen), {z.sPjID, z.sHKID, z.sRaumID, Leer()});
}

int SchreibeVolumenSatz(const QString& sAlias, const TQOR_VolumenZeile& z, const QStringList& spalten) {
    // Without columns there is nothing to set, so no statement is built.
    if (spalten.isEmpty())
        return 0;
    return TVolumenSatzSchreiber(sAlias, spalten).Schreibe(z);
}

void FuegeVolumenSatzEin(const QString& sAlias, const TQOR_VolumenZeile& z, const QStringList& spalten) {
    const QList<QVariant> w = z.Werte();
    // The keys are always written, so spalten must not name one of these four, or that column
    // would stand in the insert twice.
    platform::db::ColumnValues werte{
        {V::PjID, z.sPjID}, {V::HKID, z.sHKID}, {V::RaumID, z.sRaumID}, {V::ID, Leer()}};
    const QList<int> stellen = Stellen(spalten);
    for (int k = 0; k < spalten.size(); ++k)
        werte.append({spalten.at(k), w.at(stellen.at(k))});
    platform::db::insertRow(sAlias, V::Tabelle, werte);
}

void LoescheVolumenKreis(const QString& sAlias, const QString& sPjID, const QString& sHKID) {
    LoescheWo(sAlias, sPjID, V::HKID, sHKID);
}

// The circuit is not part of the filter: the room's rows go whichever HKID they carry.
void LoescheVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sRaumID) {
    LoescheWo(sAlias, sPjID, V::RaumID, sRaumID);
}

int MarkiereKoerperZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                          const QString& sRaumID,
                          const std::function<QStringList(const QStringList&)>& fnLfdNr) {
    // The test on ID leaves out the room record whether its ID is an empty text or NULL, since
    // NULL <> '' is not true in SQL.
    platform::db::Statement lies(
        sAlias, sqlText("SELECT", platform::db::InsertionOrder, ",", V::LfdNr, "FROM", V::Tabelle, "WHERE") +
                    QLatin1Char(' ') + RaumBedingung() + QLatin1Char(' ') + sqlText("AND", V::ID, "<> ''"));
    BindeRaum(lies, sPjID, sHKID, sRaumID);
    QList<qint64> schluessel;
    QStringList nummern;
    for (lies.exec(); lies.next();) {
        schluessel << lies.value(0).toLongLong();
        nummern << lies.text(1);
    }
    // All rows are read before the first is changed, because fnLfdNr needs the complete list. It
    // must return at least as many numbers as it gets, in the same order: neu[i] is written to the
    // row of schluessel[i].
    const QStringList neu = fnLfdNr(nummern);
    // Each row is addressed by its insertion key rather than by ID, so rows sharing an ID still
    // get their own numbers.
    platform::db::Statement schreib(sAlias,
                                    sqlText("UPDATE", V::Tabelle, "SET", V::Geloescht, "= 'ja',", V::LfdNr,
                                            "= :N WHERE", platform::db::InsertionOrder, "= :K"));
    for (int i = 0; i < schluessel.size(); ++i) {
        schreib.bind(QStringLiteral(":N"), neu[i]);
        schreib.bind(QStringLiteral(":K"), schluessel[i]);
        schreib.exec();
    }
    return static_cast<int>(schluessel.size());
}

// Undoes the mark set by MarkiereKoerperZeilen, but not the running numbers written along with it.
void LeereVolumenLoeschmarken(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                              const QString& sRaumID) {
    platform::db::updateRows(sAlias, V::Tabelle, {{V::Geloescht, QString()}},
                             {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaumID}});
}

void SchreibeKoerperZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sRaumID, const std::vector<platform::db::ColumnValues>& zeilen) {
    platform::db::GridSave s;
    s.alias = sAlias;
    s.table = V::Tabelle;
    // The fourth entry, on ID, narrows the scope to body rows; the first three alone would also
    // take in the room record.
    s.scope = {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaumID}, {V::ID, QString(), true}};
    platform::db::markAndSweep(s, zeilen);
}

TKoerperIDSchreiber::TKoerperIDSchreiber(const QString& sAlias, const QString& sPjID, const QString& sRaumID)
    : m_update(sAlias, sqlText("UPDATE", V::Tabelle, "SET", V::ID, "= :N WHERE", V::PjID, "= :P AND",
                               V::RaumID, "= :R AND", V::ID, "= :A")) {
    // Project and room are bound once and stay in force for every call of Setze, which changes
    // only the old and new identifier.
    m_update.bind(QStringLiteral(":P"), sPjID);
    m_update.bind(QStringLiteral(":R"), sRaumID);
}

// Calls act one after another on the stored rows, so a new identifier must not equal an old one
// still to come: A to B followed by B to C would turn both bodies into C.
void TKoerperIDSchreiber::Setze(const QString& sAlt, const QString& sNeu) {
    m_update.bind(QStringLiteral(":N"), sNeu);
    m_update.bind(QStringLiteral(":A"), sAlt);
    m_update.exec();
}

// The source is selected by project, circuit and room; the copies differ in RaumID and HKID. No
// new body ID is passed here, so giving the copied bodies their own is a separate step with
// TKoerperIDSchreiber.
bool KopiereVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                        const QString& sRaumID, const QString& sHKIDNeu, const QString& sRaumIDNeu) {
    const QString sVol = V::Tabelle;
    return TBib::KopiereDatensaetze(sVol, sVol, sRaumID, sRaumIDNeu, V::RaumID, sAlias, sAlias, true,
                                    {{V::PjID, sPjID}, {V::HKID, sHKID}}, QString(), V::HKID, sHKIDNeu);
}

bool KopiereVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                        const QString& sRaumID, const QString& sHKIDNeu, const QString& sRaumIDNeu,
                        const QString& sWNr, const QString& sGeschoss) {
    const QString sVol = V::Tabelle;
    return TBib::KopiereDatensaetze2(sVol, sVol, sRaumID, sRaumIDNeu, V::RaumID, sAlias, sAlias, true,
                                     {{V::PjID, sPjID}, {V::HKID, sHKID}}, QString(), V::HKID, sHKIDNeu,
                                     V::WNr, sWNr, V::Geschoss, sGeschoss);
}

bool VerschiebeVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sRaumID, const QString& sHKIDNeu, const QString& sWNr,
                           const QString& sGeschoss) {
    // sRaumID is passed as both old and new value, so the room keeps its identifier and only
    // circuit, flat number and storey change. The old circuit goes in beside the new one instead
    // of in the filter list, as the copies have it.
    return TBib::VerschiebeDatensaetze(V::Tabelle, sRaumID, sRaumID, V::RaumID, sAlias, true,
                                       {{V::PjID, sPjID}}, QString(), V::HKID, sHKID, sHKIDNeu, V::WNr, sWNr,
                                       V::Geschoss, sGeschoss);
}
