/*
 * Builds and runs the statements on the heating-surface table: reading, inserting, updating by key
 * or by filter, deleting, the grid save and the copy or move of a room. Conditions enter a
 * statement in two steps, as text through FilterText and as values through BindeFilter, and both
 * must get the same list. Changes and deletions by filter first pass VerlangeProjekt, so that they
 * stay within one project. The writers pick values from a record by column position.
 */
#include "common/HKVentileSaetze.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"
#include "common/Zeilenfilter.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "schema/Zeilenwert.h"

namespace {

namespace H = Spalten::QOR_HK_Ventile;
using Zeile = TQOR_HK_VentileZeile;
using platform::db::sqlText;

QList<int> Stellen(const QStringList& spalten) {
    return SpaltenStellen(Zeile::Spalten(), spalten);
}

// A filter that reaches rows of one project only.
void VerlangeProjekt(const platform::db::Conditions& wo, const QString& sWas) {
    ::VerlangeProjekt(wo, H::PjId, sWas, QStringLiteral("Heizflächenzeilen"));
}

} // namespace

QList<TQOR_HK_VentileZeile> LeseVentilZeilen(const QString& sAlias, const platform::db::Conditions& wo,
                                             const QStringList& ordnung, const QStringList& spalten) {
    QString sql =
        sqlText("SELECT", spalten.isEmpty() ? Zeile::Spalten() : spalten, "FROM", H::Tabelle) + FilterText(wo);
    // Insertion order comes last in either case, so rows with equal sort values, such as the same
    // LfdNr, still come in a fixed order.
    sql += ordnung.isEmpty() ? sqlText(" ORDER BY", platform::db::InsertionOrder)
                             : sqlText(" ORDER BY", ordnung, ",", platform::db::InsertionOrder);
    platform::db::Statement st(sAlias, sql);
    BindeFilter(st, wo);
    QList<Zeile> zeilen;
    for (st.exec(); st.next();)
        zeilen << Zeile::Lies(st);
    return zeilen;
}

bool VentilZeilenVorhanden(const QString& sAlias, const platform::db::Conditions& wo) {
    // One row is enough for the answer, so only the ID is selected; finish() then releases the
    // statement although further rows may be waiting.
    platform::db::Statement st(sAlias, sqlText("SELECT", H::ID, "FROM", H::Tabelle) + FilterText(wo));
    BindeFilter(st, wo);
    st.exec();
    const bool b = st.next();
    st.finish();
    return b;
}

TVentilZeilenEinfueger::TVentilZeilenEinfueger(const QString& sAlias)
    : m_writer(sAlias, Zeile::Tabelle(), Zeile::Spalten()) {}

void TVentilZeilenEinfueger::FuegeEin(const TQOR_HK_VentileZeile& z) {
    m_writer.insert(z.Werte());
}

void FuegeVentilZeilenEin(const QString& sAlias, const QList<TQOR_HK_VentileZeile>& zeilen) {
    // Returns before a statement is prepared for nothing.
    if (zeilen.isEmpty())
        return;
    TVentilZeilenEinfueger e(sAlias);
    for (const Zeile& z : zeilen)
        e.FuegeEin(z);
}

// The updater gets the column names and Schreibe later passes values picked by m_stellen and
// m_schluessel, so both must come from the same lists in the same order.
TVentilZeilenSchreiber::TVentilZeilenSchreiber(const QString& sAlias, const QStringList& spalten,
                                               const QStringList& schluessel, bool bUnveraenderteLassen)
    : m_stellen(Stellen(spalten)), m_schluessel(Stellen(schluessel)) {
    // Checked ahead of the column list, so a key without the project is refused even when there is
    // nothing to write.
    if (!m_schluessel.contains(Stellen({H::PjId}).first()))
        throw platform::db::DbError(QStringLiteral("Schreiben von Heizflächenzeilen ohne Projekt"));
    if (!spalten.isEmpty())
        m_updater.emplace(sAlias, Zeile::Tabelle(), spalten, schluessel,
                          bUnveraenderteLassen ? platform::db::RowUpdater::Unchanged::Skip
                                               : platform::db::RowUpdater::Unchanged::Write);
}

int TVentilZeilenSchreiber::Schreibe(const TQOR_HK_VentileZeile& z) {
    // No updater exists when the column list was empty; no row is touched then.
    if (!m_updater)
        return 0;
    return m_updater->update(Spaltenwerte(z, m_stellen),
                             Schluesselwerte(z, m_schluessel, QStringLiteral("Heizflächenzeile")));
}

int AendereVentilZeile(const QString& sAlias, const TQOR_HK_VentileZeile& z, const QStringList& spalten) {
    if (spalten.isEmpty())
        return 0;
    // Prepares a statement for this one record; a loop over many rows should keep one
    // TVentilZeilenSchreiber instead.
    return TVentilZeilenSchreiber(sAlias, spalten).Schreibe(z);
}

int AendereVentilZeilen(const QString& sAlias, const TQOR_HK_VentileZeile& werte, const QStringList& spalten,
                        const platform::db::Conditions& wo) {
    // Comes before the shortcut for an empty column list, so a filter without the project fails in
    // either case.
    VerlangeProjekt(wo, QStringLiteral("Ändern"));
    if (spalten.isEmpty())
        return 0;
    return AendereGefilterteZeilen(sAlias, H::Tabelle, spalten, Spaltenwerte(werte, Stellen(spalten)), wo);
}

int LoescheVentilZeilen(const QString& sAlias, const platform::db::Conditions& wo) {
    VerlangeProjekt(wo, QStringLiteral("Löschen"));
    return LoescheGefilterteZeilen(sAlias, H::Tabelle, wo);
}

int LoescheVentilZeilenAusserRaeumen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                     const QSet<QString>& raeume) {
    // The rooms to remove are collected first, each once, and deleted after the read is complete.
    // Example: rows in rooms R1, R1 and R2 with R2 in raeume leave R1 in the set, and one deletion
    // removes both its rows, giving 2. An empty raeume clears the whole circuit.
    QSet<QString> weg;
    for (const Zeile& z : LeseVentilZeilen(sAlias, {{H::PjId, sPjID}, {H::HKID, sHKID}}, {}, {H::RaumID}))
        if (!raeume.contains(z.sRaumID))
            weg.insert(z.sRaumID);
    int n = 0;
    for (const QString& sRaumID : std::as_const(weg))
        n += LoescheVentilZeilen(sAlias, {{H::PjId, sPjID}, {H::HKID, sHKID}, {H::RaumID, sRaumID}});
    return n;
}

void SpeichereVentilZeilen(const QString& sAlias, const platform::db::Conditions& bereich,
                           const std::vector<platform::db::ColumnValues>& zeilen, bool bMarkieren,
                           const std::vector<platform::db::ColumnValues>& behalten) {
    VerlangeProjekt(bereich, QStringLiteral("Speichern"));
    platform::db::GridSave s;
    s.alias = sAlias;
    s.table = H::Tabelle;
    // The project check above guards this scope, which sets the range of rows the save works on.
    s.scope = bereich;
    s.idColumn = H::ID;
    s.markColumn = H::Geloescht;
    s.markValue = QStringLiteral("ja");
    s.mark = bMarkieren;
    s.keptValues = behalten;
    platform::db::markAndSweep(s, zeilen);
}

bool KopiereVentilRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                       const QString& sHKIDNeu, const QString& sRaumIDNeu) {
    const QString sHK = H::Tabelle;
    // Source and target are the same table and alias. The old circuit belongs to the conditions
    // that select the rows, while the new one is passed as the value for HKID.
    return TBib::KopiereDatensaetze(sHK, sHK, sRaumID, sRaumIDNeu, H::RaumID, sAlias, sAlias, true,
                                    {{H::PjId, sPjID}, {H::HKID, sHKID}}, H::ID, H::HKID, sHKIDNeu);
}

bool VerschiebeVentilRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                          const QString& sHKIDNeu) {
    // The room is passed as both old and new value, so it keeps its identifier and only HKID
    // changes. Unlike in the copy, the old circuit is an argument of its own, not one of the
    // conditions.
    return TBib::VerschiebeDatensaetze(H::Tabelle, sRaumID, sRaumID, H::RaumID, sAlias, true, {{H::PjId, sPjID}},
                                       QString(), H::HKID, sHKID, sHKIDNeu, QString(), QString(), QString(),
                                       QString());
}
