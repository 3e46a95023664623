/*
 * Builds and runs the SQL that reads, inserts, changes and deletes rows of the envelope table,
 * with values bound and column names taken from M. Reads turn each result row into a record;
 * writes pick values out of a record by column position. MarkenBedingung is the one condition
 * behind marking, sweeping and clearing a room's marks, so these steps agree on which rows the
 * editor owns. Steps that change rows one at a time first collect insertion positions and then
 * update by position. To be able to restore marks, call KorLoeschmarkenVorNeu before
 * SetzeKorLoeschmarkenNeu and hand its result to SetzeKorLoeschmarken.
 */
#include "common/KorMastdatSaetze.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"
#include "common/Zeilenfilter.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "schema/Zeilenwert.h"

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
using platform::db::InsertionOrder;
using platform::db::sqlText;
using Zeile = TQOR_Kor_MastdatZeile;

// Positions count within Zeile::Spalten(), the same list TKorZeilenEinfueger pairs with Werte(),
// so they can pick a record's values by column.
QList<int> Stellen(const QStringList& spalten) {
    return SpaltenStellen(Zeile::Spalten(), spalten);
}

// A filter that reaches rows of one project only.
void VerlangeProjekt(const platform::db::ColumnValues& wo, const QString& sWas) {
    ::VerlangeProjekt(Bedingungen(wo), M::Nummer, sWas, QStringLiteral("Flächenzeilen"));
}

std::unique_ptr<platform::db::Statement> Auswahl(const QString& sAlias, const platform::db::ColumnValues& wo,
                                                 const QStringList& ordnung, const QStringList& spalten) {
    // An empty column list stands for all columns of the record, so a caller that omits it gets
    // full rows.
    return NeueAuswahl(sAlias, Zeile::Tabelle(), spalten.isEmpty() ? Zeile::Spalten() : spalten, wo, ordnung, true);
}

} // namespace

QList<TQOR_Kor_MastdatZeile> LeseKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo,
                                           const QStringList& ordnung, const QStringList& spalten) {
    const auto st = Auswahl(sAlias, wo, ordnung, spalten);
    QList<Zeile> zeilen;
    // next() steps onto the first row before anything is read, so an empty result gives an empty
    // list.
    for (st->exec(); st->next();)
        zeilen << Zeile::Lies(*st);
    return zeilen;
}

// fnZeile runs between two steps of the open SELECT. An exception it throws ends the pass, and the
// remaining rows are never handed over.
void LeseKorZeilenEinzeln(const QString& sAlias, const platform::db::ColumnValues& wo, const QStringList& ordnung,
                          const QStringList& spalten,
                          const std::function<void(const TQOR_Kor_MastdatZeile&)>& fnZeile) {
    const auto st = Auswahl(sAlias, wo, ordnung, spalten);
    for (st->exec(); st->next();)
        fnZeile(Zeile::Lies(*st));
}

TKorZeilenEinfueger::TKorZeilenEinfueger(const QString& sAlias)
    : m_writer(sAlias, Zeile::Tabelle(), Zeile::Spalten()) {}

void TKorZeilenEinfueger::FuegeEin(const TQOR_Kor_MastdatZeile& z) {
    // Werte() must deliver the values in the order of Zeile::Spalten(), which the constructor gave
    // the writer.
    m_writer.insert(z.Werte());
}

void FuegeKorZeilenEin(const QString& sAlias, const QList<TQOR_Kor_MastdatZeile>& zeilen) {
    FuegeZeilenEin(sAlias, zeilen);
}

void FuegeKorZeileEin(const QString& sAlias, const TQOR_Kor_MastdatZeile& z) {
    // Wrapped in a list of one, so a single row takes the same path as many.
    FuegeZeilenEin(sAlias, QList<Zeile>{z});
}

TKorZeilenSchreiber::TKorZeilenSchreiber(const QString& sAlias, const QStringList& spalten,
                                         const QStringList& schluessel)
    : m_updater(sAlias, Zeile::Tabelle(), spalten, schluessel), m_stellen(Stellen(spalten)),
      m_schluessel(Stellen(schluessel)) {
    // first() below is taken as the position of Nummer, so Nummer has to stay first in this list.
    const QList<int> pflicht = Stellen({M::Nummer, M::ID});
    // Without the project among the keys, an update could reach rows of another project that share
    // the other key values.
    if (!m_schluessel.contains(pflicht.first()))
        throw platform::db::DbError(QStringLiteral("Schreiben von Flächenzeilen ohne Projekt"));
    // ID is required only where it serves as a key: the default keys make both Nummer and ID
    // mandatory, while keys Nummer, HKID and RaumID leave only Nummer in m_pflicht.
    for (int i : pflicht)
        if (m_schluessel.contains(i))
            m_pflicht << i;
}

int TKorZeilenSchreiber::Schreibe(const TQOR_Kor_MastdatZeile& z) {
    // Called for its check alone, the returned values are not used; it has to come before the
    // update.
    Schluesselwerte(z, m_pflicht, QStringLiteral("Flächenzeile"));
    // The row is sought by the key values the record holds now. A key field changed since reading
    // therefore looks for the new value, not the stored one.
    return m_updater.update(Spaltenwerte(z, m_stellen), Spaltenwerte(z, m_schluessel));
}

int AendereKorZeile(const QString& sAlias, const TQOR_Kor_MastdatZeile& z, const QStringList& spalten) {
    // With no columns there is nothing to set, so no writer is built.
    if (spalten.isEmpty())
        return 0;
    // Uses the default keys Nummer and ID and builds a writer per call; for many rows keep one
    // TKorZeilenSchreiber instead.
    return TKorZeilenSchreiber(sAlias, spalten).Schreibe(z);
}

int AendereKorZeilen(const QString& sAlias, const TQOR_Kor_MastdatZeile& werte, const QStringList& spalten,
                     const platform::db::ColumnValues& wo) {
    // Checked before the empty column list, so a filter without the project is refused even when
    // nothing would be written.
    VerlangeProjekt(wo, QStringLiteral("Ändern"));
    if (spalten.isEmpty())
        return 0;
    return AendereGefilterteZeilen(sAlias, M::Tabelle, spalten, Spaltenwerte(werte, Stellen(spalten)),
                                   Bedingungen(wo));
}

int LoescheKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo) {
    // Must precede the delete: a filter on the room alone would also take rows of other projects
    // with the same RaumID.
    VerlangeProjekt(wo, QStringLiteral("Löschen"));
    return LoescheGefilterteZeilen(sAlias, M::Tabelle, Bedingungen(wo));
}

QList<QPair<QString, QString>> KorFlaechenRaeume(const QString& sAlias, const platform::db::ColumnValues& wo) {
    // Text and bindings below both come from this one object, so the placeholders and the bound
    // values match.
    const platform::db::Conditions filter = Bedingungen(wo);
    // The project is not demanded here. With a filter that leaves it out, equal HKID and RaumID
    // pairs of several projects collapse into one entry.
    platform::db::Statement st(sAlias, sqlText("SELECT DISTINCT", M::HKID, ",", M::RaumID, "FROM", M::Tabelle) +
                                           FilterText(filter));
    BindeFilter(st, filter);
    QList<QPair<QString, QString>> raeume;
    for (st.exec(); st.next();)
        raeume.append({st.text(0), st.text(1)});
    return raeume;
}

namespace {

// The rows the envelope editor marks: the project's actual state (an empty IndexVar counts as the
// actual state, as the row record reads it), code not "--". sPj names the project's parameter.
QString MarkenBedingung(const char* sPj) {
    // IFNULL keeps rows with NULL in: NULL = 0 and NULL <> '--' are not true in SQL. A row with
    // IndexVar NULL and KZ NULL matches, one with IndexVar 2 does not. The parts are joined by AND
    // only, so callers can append the text to further AND conditions without parentheses.
    return sqlText(M::Nummer, "=", sPj, "AND IFNULL(", M::IndexVar, ", 0) = 0 AND IFNULL(", M::KZ, ", '') <> '--'");
}

// The insertion positions of the project's rows that match `sBedingung` (SQL after the project
// condition), as inserted.
QList<qint64> ZeilenPositionen(const QString& sAlias, const QString& sPjID, const QString& sBedingung) {
    // sBedingung is appended directly after the parameter name, so it has to be empty or start
    // with a space and AND.
    platform::db::Statement st(sAlias, sqlText("SELECT", InsertionOrder, "FROM", M::Tabelle, "WHERE", M::Nummer,
                                               "= :Pj") +
                                           sBedingung + sqlText(" ORDER BY", InsertionOrder));
    st.bind(QStringLiteral(":Pj"), sPjID);
    QList<qint64> l;
    for (st.exec(); st.next();)
        l << st.value(0).toLongLong();
    return l;
}

} // namespace

void LeereKorLoeschmarken(const QString& sAlias) {
    // Also writes rows whose mark is already empty, and turns a NULL mark into an empty one.
    platform::db::Statement(sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "= ''")).exec();
}

void MarkiereKorProjektZeilen(const QString& sAlias, const QString& sPjID, const QString& sMarke) {
    // Rows outside the condition keep the mark they have; SetzeKorLoeschmarkenNeu is the variant
    // that also empties those.
    platform::db::Statement st(sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "= :Marke WHERE") +
                                           QLatin1Char(' ') + MarkenBedingung(":Pj"));
    st.bind(QStringLiteral(":Marke"), sMarke);
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.exec();
}

namespace {

// The mark a row gets from SetzeKorLoeschmarkenNeu (its parameters ":PjN", ":MarkeN").
QString SollMarke(const char* sPj, const char* sMarke) {
    // The CASE never leaves the mark undefined: for a row with NULL in Nummer the condition is not
    // true, so ELSE applies and the mark is empty. Each parameter occurs once, so a statement that
    // uses this text twice passes two sets of names.
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE '' END").arg(MarkenBedingung(sPj), QLatin1String(sMarke));
}

} // namespace

void SetzeKorLoeschmarkenNeu(const QString& sAlias, const QString& sPjID, const QString& sMarke) {
    // Compares the present mark with the wanted one and writes only on a difference. With mark X
    // for project A, an unmarked actual-state row of A gets X, a row of project B carrying X is
    // emptied, and a row of A already carrying X is left alone. A NULL mark counts as empty and is
    // not rewritten to ''.
    platform::db::Statement st(
        sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "=") + QLatin1Char(' ') +
                    SollMarke(":Pj", ":Marke") + QLatin1Char(' ') +
                    sqlText("WHERE IFNULL(", M::Geloescht, ", '') <>") + QLatin1Char(' ') +
                    SollMarke(":Pj2", ":Marke2"));
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.bind(QStringLiteral(":Pj2"), sPjID);
    st.bind(QStringLiteral(":Marke"), sMarke);
    st.bind(QStringLiteral(":Marke2"), sMarke);
    st.exec();
}

QList<QPair<qint64, QString>> KorLoeschmarkenVorNeu(const QString& sAlias, const QString& sPjID,
                                                    const QString& sMarke) {
    // The WHERE condition has to stay the same as in SetzeKorLoeschmarkenNeu, or the saved list
    // misses changed rows. Run it beforehand, since afterwards no row differs any more. A NULL
    // mark is returned as empty text, so restoring writes '' in its place.
    platform::db::Statement st(sAlias, sqlText("SELECT", InsertionOrder, ", IFNULL(", M::Geloescht, ", '') FROM",
                                               M::Tabelle, "WHERE IFNULL(", M::Geloescht, ", '') <>") +
                                           QLatin1Char(' ') + SollMarke(":Pj", ":Marke"));
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.bind(QStringLiteral(":Marke"), sMarke);
    QList<QPair<qint64, QString>> marken;
    for (st.exec(); st.next();)
        marken.append({st.value(0).toLongLong(), st.text(1)});
    return marken;
}

void SetzeKorLoeschmarken(const QString& sAlias, const QList<QPair<qint64, QString>>& marken) {
    if (marken.isEmpty())
        return;
    // Only the position names a row here, with no project condition, so the list must belong to
    // this same table and its rows must not have been replaced since it was read.
    platform::db::Statement st(sAlias,
                               sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "= :Marke WHERE", InsertionOrder, "= :R"));
    for (const auto& [iStelle, sMarke] : marken) {
        st.bind(QStringLiteral(":Marke"), sMarke);
        st.bind(QStringLiteral(":R"), iStelle);
        st.exec();
    }
}

void GibKorZeilenIDs(const QString& sAlias, const QString& sPjID) {
    // NULL and the empty string both count as having no identifier.
    const QList<qint64> ohneID = ZeilenPositionen(sAlias, sPjID, sqlText(" AND IFNULL(", M::ID, ", '') = ''"));
    if (ohneID.isEmpty())
        return;
    // Rows without an identifier can be told apart only by position, and each needs its own new
    // value, so one UPDATE over all of them would not do.
    platform::db::Statement setze(sAlias,
                                  sqlText("UPDATE", M::Tabelle, "SET", M::ID, "= :ID WHERE", InsertionOrder, "= :R"));
    for (qint64 r : ohneID) {
        setze.bind(QStringLiteral(":ID"), TBib::NeueID());
        setze.bind(QStringLiteral(":R"), r);
        setze.exec();
    }
}

void NummeriereKorZeilen(const QString& sAlias, const QString& sPjID) {
    {
        // Only the first row as inserted decides. The inner block ends this SELECT before the
        // updates start.
        platform::db::Statement erste(sAlias, sqlText("SELECT", M::LfdNr0, "FROM", M::Tabelle, "WHERE", M::Nummer,
                                                      "= :Pj ORDER BY", InsertionOrder, "LIMIT 1"));
        erste.bind(QStringLiteral(":Pj"), sPjID);
        erste.exec();
        // A project without rows counts as numbered, as there is nothing to do. next() has to be
        // evaluated first, because text(0) needs a current row.
        const bool bNummeriert = !erste.next() || !erste.text(0).isEmpty();
        erste.finish();
        if (bNummeriert)
            return;
    }
    // The empty condition takes all rows of the project, including those that have a number: if
    // the first row has none and the third holds "007", the third becomes "003".
    const QList<qint64> zeilen = ZeilenPositionen(sAlias, sPjID, QString());
    // The parameter :N appears three times but is bound once, so the three columns always get the
    // same number.
    platform::db::Statement setze(sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::LfdNr0, "= :N,", M::LfdNr2,
                                                  "= :N,", M::LfdNr3, "= :N WHERE", InsertionOrder, "= :R"));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // A running number with leading zeros to at least three digits.
        setze.bind(QStringLiteral(":N"), QStringLiteral("%1").arg(int(i) + 1, 3, 10, QLatin1Char('0')));
        setze.bind(QStringLiteral(":R"), zeilen.at(i));
        setze.exec();
    }
}

int ZaehleKorProjektZeilen(const QString& sAlias, const QString& sPjID) {
    platform::db::Statement zahl(sAlias, sqlText("SELECT COUNT(*) FROM", M::Tabelle, "WHERE", M::Nummer, "= :Pj"));
    zahl.bind(QStringLiteral(":Pj"), sPjID);
    zahl.exec();
    const int n = zahl.next() ? zahl.value(0).toInt() : 0;
    zahl.finish();
    return n;
}

namespace {

// Deletes the room's rows of the project and circuit that the editor's mark reaches and that meet
// sBedingung (SQL on the table's columns, ":W" bound to wert).
int LoescheMarkierbareRaumZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                 const QString& sRaumID, const QString& sBedingung, const QVariant& wert = {}) {
    // sBedingung stands first without parentheses and is followed by AND. A condition containing
    // OR must bring its own parentheses; otherwise AND binds tighter and rows outside the room and
    // project would be deleted.
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", M::Tabelle, "WHERE") + QLatin1Char(' ') + sBedingung +
                                           sqlText(" AND", M::HKID, "= :HK AND", M::RaumID, "= :Raum AND") +
                                           QLatin1Char(' ') + MarkenBedingung(":Pj"));
    // The default QVariant is invalid and means that sBedingung has no :W. An empty string is
    // still a valid value and gets bound.
    if (wert.isValid())
        st.bind(QStringLiteral(":W"), wert);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    st.bind(QStringLiteral(":Pj"), sPjID);
    return st.exec();
}

} // namespace

int FegeKorRaumZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                      const QString& sMarke) {
    // A NULL mark never equals :W, so such rows stay. sMarke must not be empty, since rows whose
    // mark was cleared to '' would then match and be deleted.
    return LoescheMarkierbareRaumZeilen(sAlias, sPjID, sHKID, sRaumID, sqlText(M::Geloescht, "= :W"), sMarke);
}

namespace {

// Identifiers bound by position in lists of at most this many, well below the engine's limit.
constexpr qsizetype kIDsJeAbfrage = 500;

// "(:i0, :i1, …)" for n identifiers.
QString IDListe(qsizetype n) {
    // The names :i0, :i1 and so on must match those JeIDTeil binds. For n = 0 the result would be
    // "()", which JeIDTeil never requests.
    QStringList l;
    l.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        l << QStringLiteral(":i%1").arg(i);
    return QLatin1Char('(') + l.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Runs fnTeil for each part of ids with a statement of the given SELECT head (ending in "IN") and
// tail, its identifiers and the project bound.
template <class Lesen>
void JeIDTeil(const QString& sAlias, const QString& sPjID, const QStringList& ids, const QString& sKopf,
              const QString& sSchluss, const Lesen& lesen) {
    // 1200 identifiers run as parts of 500, 500 and 200; an empty list runs no statement at all.
    for (qsizetype i = 0; i < ids.size(); i += kIDsJeAbfrage) {
        const QStringList teil = ids.mid(i, kIDsJeAbfrage);
        // Built anew for each part, because the number of placeholders depends on the part's size.
        platform::db::Statement st(sAlias, sKopf + QLatin1Char(' ') + IDListe(teil.size()) + sSchluss);
        st.bind(QStringLiteral(":Pj"), sPjID);
        for (qsizetype k = 0; k < teil.size(); ++k)
            st.bind(QStringLiteral(":i%1").arg(k), teil.at(k));
        for (st.exec(); st.next();)
            lesen(st);
    }
}

} // namespace

QHash<QString, int> ZaehleKorIDs(const QString& sAlias, const QString& sPjID, const QStringList& ids) {
    QHash<QString, int> n;
    // An identifier listed twice does no harm: within a part IN matches it once, and across two
    // parts insert replaces the count with the same number.
    JeIDTeil(sAlias, sPjID, ids,
             sqlText("SELECT", M::ID, ", COUNT(*) FROM", M::Tabelle, "WHERE", M::Nummer, "= :Pj AND", M::ID, "IN"),
             sqlText(" GROUP BY", M::ID),
             [&](const platform::db::Statement& st) { n.insert(st.text(0), st.value(1).toInt()); });
    return n;
}

QSet<QString> MehrfacheKorIDsImRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                    const QString& sRaumID) {
    // The inner SELECT picks the identifiers of the room, the outer one counts them over the whole
    // project. An identifier used once in this room and once in another counts 2 and is reported.
    // Rows with a NULL identifier never match IN and are left out.
    platform::db::Statement st(sAlias, sqlText("SELECT", M::ID, "FROM", M::Tabelle, "WHERE", M::Nummer, "= :Pj AND",
                                               M::ID, "IN (SELECT", M::ID, "FROM", M::Tabelle, "WHERE", M::Nummer,
                                               "= :Pj2 AND", M::HKID, "= :HK AND", M::RaumID, "= :Raum) GROUP BY",
                                               M::ID, "HAVING COUNT(*) > 1"));
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.bind(QStringLiteral(":Pj2"), sPjID);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    QSet<QString> ids;
    for (st.exec(); st.next();)
        ids.insert(st.text(0));
    return ids;
}

QList<TQOR_Kor_MastdatZeile> LeseKorZeilenMitIDs(const QString& sAlias, const QString& sPjID,
                                                 const QStringList& ids) {
    QList<Zeile> zeilen;
    // Rows arrive part by part with no ORDER BY, so callers must not rely on their order. An
    // identifier repeated in ids far enough apart to fall into two parts delivers its rows twice.
    JeIDTeil(sAlias, sPjID, ids,
             sqlText("SELECT", Zeile::Spalten(), "FROM", M::Tabelle, "WHERE", M::Nummer, "= :Pj AND", M::ID, "IN"),
             QString(), [&](const platform::db::Statement& st) { zeilen << Zeile::Lies(st); });
    return zeilen;
}

int LoescheKorRaumZeile(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                        const QString& sID) {
    // Several rows of the room sharing the identifier are all deleted, so the result can exceed 1.
    return LoescheMarkierbareRaumZeilen(sAlias, sPjID, sHKID, sRaumID, sqlText("IFNULL(", M::ID, ", '') = :W"), sID);
}

int LoescheKorRaumZeilenOhneIndex(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                  const QString& sRaumID) {
    // MarkenBedingung reads NULL as 0, so both conditions can hold together; rows with a stored 0
    // stay. No value is passed, as the condition has no :W.
    return LoescheMarkierbareRaumZeilen(sAlias, sPjID, sHKID, sRaumID, sqlText(M::IndexVar, "IS NULL"));
}

int LeereKorRaumLoeschmarken(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID) {
    // Rows already without a mark are skipped, so the returned number counts real changes only.
    platform::db::Statement st(sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "= '' WHERE", M::HKID,
                                               "= :HK AND", M::RaumID, "= :Raum AND IFNULL(", M::Geloescht,
                                               ", '') <> '' AND") +
                                           QLatin1Char(' ') + MarkenBedingung(":Pj"));
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    st.bind(QStringLiteral(":Pj"), sPjID);
    return st.exec();
}

bool KopiereKorRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                    const QString& sHKIDNeu, const QString& sRaumIDNeu) {
    const QString sKor = M::Tabelle;
    // Source and target are the same table and database; project and old circuit restrict which
    // rows are copied, while room and circuit get the new values.
    return TBib::KopiereDatensaetze(sKor, sKor, sRaumID, sRaumIDNeu, M::RaumID, sAlias, sAlias, true,
                                    {{M::Nummer, sPjID}, {M::HKID, sHKID}}, QString(), M::HKID, sHKIDNeu);
}

bool VerschiebeKorRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                       const QString& sHKIDNeu) {
    // The room identifier is passed as both old and new value, because only the circuit changes.
    return TBib::VerschiebeDatensaetze(M::Tabelle, sRaumID, sRaumID, M::RaumID, sAlias, true, {{M::Nummer, sPjID}},
                                       QString(), M::HKID, sHKID, sHKIDNeu, QString(), QString(), QString(),
                                       QString());
}
