// Copying and moving the rows of one key value between tables, the machinery of every copy of
// rooms, circuits and projects.

#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace {

using platform::db::DbError;
using platform::db::Query;

// One column and the text it gets in a copied row. An entry with an empty sFeld is skipped
// wherever the list is applied, so the public methods below can pass on their optional pairs
// without testing them first.
struct TZuweisung {
    QString sFeld;
    QString sWert;
};

// "SELECT * FROM table WHERE key = :alt AND ...", its values bound by Bind.
QString AuswahlSql(const QString& sTabelle, const QString& sSchluesselFeld,
                   const TBib::TBedingungen& zusatz) {
    using platform::db::SqlName;
    // Names go into the text through SqlName and sqlIdentifier, values only as placeholders. Two
    // conditions on the fields A and B give "... = :qor_alt AND A = :qor_b0 AND B = :qor_b1"; the
    // number is the position in zusatz.
    QString sql = platform::db::sqlText("SELECT * FROM", SqlName{platform::db::plainTableName(sTabelle)},
                                        "WHERE", SqlName{sSchluesselFeld}, "= :qor_alt");
    for (int i = 0; i < zusatz.size(); ++i)
        sql +=
            QStringLiteral(" AND %1 = :qor_b%2").arg(platform::db::sqlIdentifier(zusatz.at(i).sFeld)).arg(i);
    return sql;
}

// The values of the placeholders of AuswahlSql.
QList<QPair<QString, QVariant>> AuswahlWerte(const QString& sAlterSchluessel,
                                             const TBib::TBedingungen& zusatz) {
    // Names and numbering must stay in step with AuswahlSql: a placeholder renamed or added there
    // needs its value here, as both functions walk the same zusatz in the same order.
    QList<QPair<QString, QVariant>> werte{{QStringLiteral(":qor_alt"), sAlterSchluessel}};
    for (int i = 0; i < zusatz.size(); ++i)
        werte.append({QStringLiteral(":qor_b%1").arg(i), zusatz.at(i).sWert});
    return werte;
}

// Leaves q prepared but not opened; both callers open it themselves.
void SetzeAuswahl(Query& q, const QString& sTabelle, const QString& sSchluesselFeld,
                  const QString& sAlterSchluessel, const TBib::TBedingungen& zusatz) {
    q.setSql(AuswahlSql(sTabelle, sSchluesselFeld, zusatz));
    for (const auto& [sName, wert] : AuswahlWerte(sAlterSchluessel, zusatz))
        q.bind(sName, wert);
}

// Common core of the three public copy methods. It tries up to three ways in turn, a direct copy,
// a streamed copy between databases and a copy through a query within one database, all inside one
// runInTransaction call on the target database, whose result is returned.
bool Kopiere(const QString& sQuellTabelle, const QString& sZielTabelle, const QString& sAlterSchluessel,
             const QString& sNeuerSchluessel, const QString& sSchluesselFeld, const QString& sZielDB,
             const QString& sQuellDB, bool bSchluesselErsetzen, const TBib::TBedingungen& zusatz,
             const QString& sIDFeld, const QList<TZuweisung>& weitere,
             const TBib::TZeilenpruefung& pruefen = {}) {
    return platform::db::runInTransaction(sZielDB, {QStringLiteral("Fehler beim Kopieren !")}, [&] {
        // Without a fresh identifier per row the layer can copy in one statement (large projects);
        // it declines where that would not give the same rows.
        if (sIDFeld.isEmpty()) {
            // The same selection as AuswahlSql, given as pairs of field and value. A change to the
            // conditions must be made in both, or the direct copy would take other rows than the
            // two ways below.
            QList<QPair<QString, QString>> wo{{sSchluesselFeld, sAlterSchluessel}};
            for (const TBib::TBedingung& b : zusatz)
                wo.append({b.sFeld, b.sWert});
            QList<QPair<QString, QString>> setzen;
            // With bSchluesselErsetzen false the list stays empty, so the extra assignments are
            // dropped together with the new key. The lambda anpassen below keeps to the same rule.
            if (bSchluesselErsetzen) {
                setzen.append({sSchluesselFeld, sNeuerSchluessel});
                for (const TZuweisung& z : weitere)
                    if (!z.sFeld.isEmpty())
                        setzen.append({z.sFeld, z.sWert});
            }
            // The layer is told only that a row check exists, through bool(pruefen), and does not
            // get the check itself. A negative result means that nothing was done here and the
            // slower ways follow; 0 is a finished copy that found no rows.
            const int iKopiert = platform::db::copyRowsDirect(sQuellDB, sQuellTabelle, sZielDB, sZielTabelle,
                                                              wo, setzen, bool(pruefen));
            if (iKopiert >= 0)
                return;
        }
        // The key, a fresh identifier and the other assignments, in every copied row.
        const auto anpassen = [&](platform::db::ColumnValues& zeile) {
            // The flag covers the identifier too: when it is false, sIDFeld writes nothing and the
            // rows keep their identifiers, although a filled sIDFeld has still ruled out the
            // direct copy above.
            if (!bSchluesselErsetzen)
                return;
            platform::db::setColumnValue(zeile, sSchluesselFeld, sNeuerSchluessel);
            // NeueID is called anew for every row this lambda handles. The direct copy takes one
            // fixed list of values for all its rows and could not do that, hence the test for an
            // empty sIDFeld before it.
            if (!sIDFeld.isEmpty())
                platform::db::setColumnValue(zeile, sIDFeld, TBib::NeueID());
            for (const TZuweisung& z : weitere)
                if (!z.sFeld.isEmpty())
                    platform::db::setColumnValue(zeile, z.sFeld, z.sWert);
        };
        // From another database the rows stream, one in memory at a time (an archive may hold
        // many); within one database they are read whole first, so that no copy is read back.
        if (!platform::db::sameDatabase(sQuellDB, sZielDB)) {
            // Takes the SQL text and the values separately instead of an opened query, which is
            // why AuswahlSql and AuswahlWerte exist apart from SetzeAuswahl.
            platform::db::copySelectedRows(sQuellDB, AuswahlSql(sQuellTabelle, sSchluesselFeld, zusatz),
                                           AuswahlWerte(sAlterSchluessel, zusatz), sZielDB, sZielTabelle,
                                           anpassen, pruefen);
            return;
        }
        Query quelle(sQuellDB);
        SetzeAuswahl(quelle, sQuellTabelle, sSchluesselFeld, sAlterSchluessel, zusatz);
        quelle.open();
        // copyRows takes a single callback, so adjusting and checking are joined here. The order
        // matters: pruefen sees the row with its new key, identifier and assignments, not as it
        // was read. It is empty for callers without a check and must be tested before the call.
        platform::db::copyRows(quelle, sZielDB, sZielTabelle, [&](platform::db::ColumnValues& zeile) {
            anpassen(zeile);
            if (pruefen)
                pruefen(zeile);
        });
    });
}

} // namespace

// The single pair sFeld and sWert becomes a list of one; with an empty sFeld it has no effect.
bool TBib::KopiereDatensaetze(const QString& sQuellTabelle, const QString& sZielTabelle,
                              const QString& sAlterSchluessel, const QString& sNeuerSchluessel,
                              const QString& sSchluesselFeld, const QString& sZielDB, const QString& sQuellDB,
                              bool bSchluesselErsetzen, const TBedingungen& zusatz, const QString& sIDFeld,
                              const QString& sFeld, const QString& sWert) {
    return Kopiere(sQuellTabelle, sZielTabelle, sAlterSchluessel, sNeuerSchluessel, sSchluesselFeld, sZielDB,
                   sQuellDB, bSchluesselErsetzen, zusatz, sIDFeld, {{sFeld, sWert}});
}

// Source and target table share one name, and no conditions, identifier field or extra assignments
// are passed. As sIDFeld is empty, the direct copy is still asked first, knowing that a check is
// wanted.
bool TBib::KopiereGeprueft(const QString& sTabelle, const QString& sAlterSchluessel,
                           const QString& sNeuerSchluessel, const QString& sSchluesselFeld, const QString& sZielDB,
                           const QString& sQuellDB, bool bSchluesselErsetzen, const TZeilenpruefung& pruefen) {
    return Kopiere(sTabelle, sTabelle, sAlterSchluessel, sNeuerSchluessel, sSchluesselFeld, sZielDB, sQuellDB,
                   bSchluesselErsetzen, {}, QString(), {}, pruefen);
}

// Same path as KopiereDatensaetze with up to three extra assignments. Any of the three may be left
// out by an empty field name, in any position.
bool TBib::KopiereDatensaetze2(const QString& sQuellTabelle, const QString& sZielTabelle,
                               const QString& sAlterSchluessel, const QString& sNeuerSchluessel,
                               const QString& sSchluesselFeld, const QString& sZielDB,
                               const QString& sQuellDB, bool bSchluesselErsetzen, const TBedingungen& zusatz,
                               const QString& sIDFeld, const QString& sFeldA, const QString& sWertA,
                               const QString& sFeldB, const QString& sWertB, const QString& sFeldC,
                               const QString& sWertC) {
    return Kopiere(sQuellTabelle, sZielTabelle, sAlterSchluessel, sNeuerSchluessel, sSchluesselFeld, sZielDB,
                   sQuellDB, bSchluesselErsetzen, zusatz, sIDFeld,
                   {{sFeldA, sWertA}, {sFeldB, sWertB}, {sFeldC, sWertC}});
}

// Edits the rows in place within one table, so nothing is inserted or deleted. Of the rows found
// by key and conditions, only those whose sFeldA holds sAlterWertA change, and with bAendern false
// none does.
bool TBib::VerschiebeDatensaetze(const QString& sTabelle, const QString& sAlterSchluessel,
                                 const QString& sNeuerSchluessel, const QString& sSchluesselFeld,
                                 const QString& sDB, bool bAendern, const TBedingungen& zusatz,
                                 const QString& sIDFeld, const QString& sFeldA, const QString& sAlterWertA,
                                 const QString& sNeuerWertA, const QString& sFeldB, const QString& sWertB,
                                 const QString& sFeldC, const QString& sWertC) {
    return platform::db::runInTransaction(sDB, {QStringLiteral("Fehler beim Verschieben !")}, [&] {
        Query q(sDB);
        SetzeAuswahl(q, sTabelle, sSchluesselFeld, sAlterSchluessel, zusatz);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            // Field A is always read: a table without it is an error, as the caller must know.
            if (!bAendern || q.fieldText(sFeldA) != sAlterWertA)
                continue;
            q.edit();
            // Old and new key may be equal, to change only field A and the other values. With key
            // "17" on both sides and field A going from "1" to "2", the row stays under "17" and
            // only the remaining assignments are written.
            if (sNeuerSchluessel != sAlterSchluessel)
                q.setField(sSchluesselFeld, sNeuerSchluessel);
            if (!sIDFeld.isEmpty())
                q.setField(sIDFeld, NeueID());
            // Written without a test for an empty name, unlike B and C: field A is required, since
            // the comparison above has already read it.
            q.setField(sFeldA, sNeuerWertA);
            if (!sFeldB.isEmpty())
                q.setField(sFeldB, sWertB);
            if (!sFeldC.isEmpty())
                q.setField(sFeldC, sWertC);
            q.post();
        }
    });
}
