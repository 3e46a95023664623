#include "common/ProjektSatz.h"

#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "schema/Zeilenwert.h"

namespace D = Spalten::QOR_Daten;

bool SchreibeProjektSatz(const QString& sAlias, const TQOR_DatenZeile& p, const QStringList& spalten) {
    if (p.sID.isEmpty())
        throw platform::db::DbError(QStringLiteral("Projektdaten ohne Projekt-ID"));
    const QList<int> stellen = SpaltenStellen(TQOR_DatenZeile::Spalten(), spalten);
    if (stellen.isEmpty())
        return false;
    platform::db::Statement st(sAlias,
                               platform::db::sqlText("SELECT COUNT(*) FROM", D::Tabelle, "WHERE", D::ID, "= :ID"));
    st.bind(QStringLiteral(":ID"), p.sID);
    st.exec();
    const int n = st.next() ? int(st.number(0)) : 0;
    st.finish();
    if (n != 1)
        return false;
    platform::db::RowUpdater(sAlias, D::Tabelle, spalten, {D::ID}).update(Spaltenwerte(p, stellen), {p.sID});
    return true;
}
