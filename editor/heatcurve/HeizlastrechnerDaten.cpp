// The tables of the heat-load estimate: records read and written with bound values.

#include "editor/heatcurve/HeizlastrechnerDaten.h"

#include "common/Zeilenschreiber.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

namespace HL = Spalten::QOR_HeizLastR;

namespace {

// Both climate tables have the same columns; Zeile is the record of one of them.
template <class Zeile>
QList<TKlimaZeile> LeseKlima(const QString& sAliasMain, QLatin1String stadt, QLatin1String plz, const QString& sKlimaort,
                             const QString& sPLZ) {
    // By postcode in table order, else by station ordered by postcode (then table order).
    const QList<Zeile> zeilen =
        sPLZ.isEmpty()
            ? LeseZeilenGeordnet<Zeile>(sAliasMain, Zeile::Spalten(), {{stadt, sKlimaort}}, {plz})
            : LeseZeilenGeordnet<Zeile>(sAliasMain, Zeile::Spalten(), {{plz, sPLZ}}, {});
    QList<TKlimaZeile> l;
    l.reserve(zeilen.size());
    for (const Zeile& z : zeilen)
        l.append({z.dAussentemp, z.sMittl_Aussentemp, z.sHoehe});
    return l;
}

} // namespace

QList<TQOR_HeizLastRZeile> LeseHeizlastRZeilen(const QString& sAlias, const QString& sProjektID) {
    return LeseZeilenGeordnet<TQOR_HeizLastRZeile>(sAlias, TQOR_HeizLastRZeile::Spalten(), {{HL::ID, sProjektID}},
                                                   {});
}

void SpeichereHeizlastRZeile(const QString& sAlias, const TQOR_HeizLastRZeile& zeile) {
    // The count, the delete and the append belong to one transaction, so it opens before the rows
    // are counted. A call that throws leaves the function before the commit at the end is reached.
    platform::db::Transaction tr(sAlias);
    const qsizetype iZeilen = LeseHeizlastRZeilen(sAlias, zeile.sID).size();
    if (iZeilen == 1) {
        // The column list names the key, so the stored row is found by its ID and takes the values
        // of zeile.
        AendereZeile(sAlias, zeile, {QString(HL::ID)});
    } else {
        // With no row stored there is nothing to delete. With three rows, for example, all three
        // go by their common ID and one is appended below, which brings the project back to the
        // single row that the dialog loads.
        if (iZeilen > 1) {
            platform::db::Statement st(sAlias, platform::db::sqlText("DELETE FROM", HL::Tabelle, "WHERE", HL::ID, "= :ID"));
            st.bind(QStringLiteral(":ID"), zeile.sID);
            st.exec();
        }
        FuegeZeilenEin<TQOR_HeizLastRZeile>(sAlias, {zeile});
    }
    tr.commit();
}

QList<TKlimaZeile> LeseKlimaZeilen(const QString& sAliasMain, bool bDIN, const QString& sKlimaort,
                                   const QString& sPLZ) {
    namespace K = Spalten::Klima_He;
    namespace K19 = Spalten::Klima_He_19;
    // The template argument and the two column names must come from the same table, since
    // LeseKlima builds its query and its result from them together.
    return bDIN ? LeseKlima<TKlima_He_19Zeile>(sAliasMain, K19::Stadt, K19::PLZ, sKlimaort, sPLZ)
                : LeseKlima<TKlima_HeZeile>(sAliasMain, K::Stadt, K::PLZ, sKlimaort, sPLZ);
}

std::optional<TKlimaZeile> WaehleKlimaZeile(const QList<TKlimaZeile>& zeilen, double dNormTemp) {
    // The order of the list decides. For −14 the rows −12, −14 give the second one, but a row
    // without a temperature standing before it is taken first. The comparison is exact: −14.1 does
    // not match −14.
    for (const TKlimaZeile& z : zeilen)
        if (!z.dAussentemp || *z.dAussentemp == dNormTemp)
            return z;
    // Reached for an empty list and when each row carries a different temperature; the caller then
    // leaves its fields as they are.
    return std::nullopt;
}
