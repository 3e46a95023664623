/*
 * Writes a project row by comparing the record with what is stored, and also inserts, empties and
 * copies such rows. For an update, the column names become positions in the record, the row is
 * read once, and the changed columns go out in one update keyed by ID. Names, positions and read
 * values run in parallel by index, so their order must stay the same. Update and insert both
 * reject an empty ID before they touch the database.
 */
#include "common/ProjektSatz.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"
#include "common/Zeilenfilter.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "schema/Zeilenwert.h"

namespace D = Spalten::QOR_Daten;

namespace {

void PruefeID(const TQOR_DatenZeile& p) {
    if (p.sID.isEmpty())
        throw platform::db::DbError(QStringLiteral("Projektdaten ohne Projekt-ID"));
}

// Whether the engine's stored value is what writing `neu` (a record value) would store: a text
// column holding NULL gets '' by a write, so it counts as changed.
bool WieGespeichert(const QVariant& gespeichert, const QVariant& neu) {
    if (neu.typeId() == QMetaType::QString)
        return !gespeichert.isNull() && gespeichert.typeId() == QMetaType::QString &&
               gespeichert.toString() == neu.toString();
    // From here on neu is no text. NULL matches only NULL, so a stored 0 against an empty value
    // counts as changed.
    if (neu.isNull() || gespeichert.isNull())
        return neu.isNull() && gespeichert.isNull();
    const int t = gespeichert.typeId();
    // Numbers compare as double, so a stored integer 3 equals 3.0 in the record; a stored value of
    // another type counts as different.
    return (t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int) &&
           gespeichert.toDouble() == neu.toDouble();
}

} // namespace

bool SchreibeProjektSatz(const QString& sAlias, const TQOR_DatenZeile& p, const QStringList& spalten) {
    PruefeID(p);
    const QList<int> stellen = SpaltenStellen(TQOR_DatenZeile::Spalten(), spalten);
    if (stellen.isEmpty())
        return false;
    const auto st = NeueAuswahl(sAlias, D::Tabelle, spalten, {{D::ID, p.sID}}, {});
    st->exec();
    if (!st->next())
        return false;
    QList<QVariant> gespeichert;
    for (int k = 0; k < stellen.size(); ++k)
        gespeichert << st->value(k);
    // A second row with this ID would be changed by the update as well, so nothing is written.
    if (st->next())
        return false;
    st->finish();

    QStringList geaendert;
    QList<QVariant> werte;
    for (int k = 0; k < stellen.size(); ++k) {
        const QVariant neu = Spaltenwert(p, stellen.at(k));
        if (!WieGespeichert(gespeichert.at(k), neu)) {
            geaendert << spalten.at(k);
            werte << neu;
        }
    }
    // Without differences no update runs, but the result is still true because the row exists.
    if (!geaendert.isEmpty())
        platform::db::RowUpdater(sAlias, D::Tabelle, geaendert, {D::ID}).update(werte, {p.sID});
    return true;
}

bool FuegeProjektSatzEin(const QString& sAlias, const TQOR_DatenZeile& p) {
    PruefeID(p);
    platform::db::Statement st(sAlias,
                               platform::db::sqlText("SELECT COUNT(*) FROM", D::Tabelle, "WHERE", D::ID, "= :ID"));
    st.bind(QStringLiteral(":ID"), p.sID);
    st.exec();
    const int n = st.next() ? int(st.number(0)) : 0;
    st.finish();
    if (n != 0)
        return false;
    FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{p});
    return true;
}

int LeereSpaltenAllerProjekte(const QString& sAlias, const QStringList& spalten) {
    const QList<int> stellen = SpaltenStellen(TQOR_DatenZeile::Spalten(), spalten);
    if (stellen.isEmpty())
        return 0;
    // The values of an empty record: '' for a text column, NULL for a number column.
    return AendereGefilterteZeilen(sAlias, D::Tabelle, spalten, Spaltenwerte(TQOR_DatenZeile{}, stellen), {});
}

QString KopiereProjektSatzNeueID(const QString& sZielDB, const QString& sQuellDB, const QString& sAltID,
                                 const TBib::TZeilenpruefung& pruefen) {
    // The argument true gives the copy a new identifier in its ID column.
    return TBib::KopiereDatensatzNeueID(D::Datei, D::Datei, sAltID, D::ID, sZielDB, sQuellDB, true, pruefen);
}
