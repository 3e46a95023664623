/*
 * Looks up, inserts, changes and deletes own-component rows by their code. Inserting goes through
 * TEigeneBauteileEinfueger, which checks the code before it writes; the single-row function wraps
 * it and turns the refusal into an exception. Changing and deleting report a row count instead, so
 * a caller must check for 0 to notice an unknown code.
 */
#include "common/owncomponents/ZyrIstbSaetze.h"

#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

namespace Z = Spalten::ZYR_Istb;
using platform::db::sqlText;
using platform::db::Statement;

bool EigenerCodeVorhanden(const QString& sAlias, const QString& sCode) {
    Statement st(sAlias, sqlText("SELECT COUNT(*) FROM", Z::Tabelle, "WHERE", Z::Code, "= :Code"));
    st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    return st.next() && st.number(0) > 0;
}

TEigeneBauteileEinfueger::TEigeneBauteileEinfueger(const QString& sAlias)
    : m_sAlias(sAlias), m_writer(sAlias, TZYR_IstbZeile::Tabelle(), TZYR_IstbZeile::Spalten()) {}

bool TEigeneBauteileEinfueger::FuegeEin(const TZYR_IstbZeile& z) {
    // The lookup runs for each row, not once per batch, so a code repeated within the batch is
    // meant to be caught too.
    if (EigenerCodeVorhanden(m_sAlias, z.sCode))
        return false;
    m_writer.insert(z.Werte());
    return true;
}

void FuegeEigenesBauteilEin(const QString& sAlias, const TZYR_IstbZeile& z) {
    if (!TEigeneBauteileEinfueger(sAlias).FuegeEin(z))
        throw platform::db::DbError(QStringLiteral("Der Code %1 ist schon vergeben.").arg(z.sCode));
}

int AendereEigenesBauteil(const QString& sAlias, const QString& sCode,
                          const platform::db::ColumnValues& werte) {
    return platform::db::updateRows(sAlias, Z::Tabelle, werte, {{Z::Code, sCode}});
}

int LoescheEigenesBauteil(const QString& sAlias, const QString& sCode) {
    Statement st(sAlias, sqlText("DELETE FROM", Z::Tabelle, "WHERE", Z::Code, "= :Code"));
    st.bind(QStringLiteral(":Code"), sCode);
    return st.exec();
}
