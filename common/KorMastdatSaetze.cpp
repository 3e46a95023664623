#include "common/KorMastdatSaetze.h"

#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
using Zeile = TQOR_Kor_MastdatZeile;

QList<int> Stellen(const QStringList& spalten) {
    QList<int> l;
    l.reserve(spalten.size());
    for (const QString& s : spalten) {
        const QStringList& alle = Zeile::Spalten();
        int i = int(alle.size()) - 1;
        while (i >= 0 && alle.at(i).compare(s, Qt::CaseInsensitive) != 0)
            --i;
        if (i < 0)
            throw platform::db::DbError(QStringLiteral("Unbekannte Spalte: %1").arg(s));
        l << i;
    }
    return l;
}

} // namespace

QList<TQOR_Kor_MastdatZeile> LeseKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo,
                                           const QStringList& ordnung) {
    const auto st = NeueAuswahl(sAlias, Zeile::Tabelle(), Zeile::Spalten(), wo, ordnung, true);
    QList<Zeile> zeilen;
    for (st->exec(); st->next();)
        zeilen << Zeile::Lies(*st);
    return zeilen;
}

void FuegeKorZeilenEin(const QString& sAlias, const QList<TQOR_Kor_MastdatZeile>& zeilen) {
    FuegeZeilenEin(sAlias, zeilen);
}

void FuegeKorZeileEin(const QString& sAlias, const TQOR_Kor_MastdatZeile& z) {
    FuegeZeilenEin(sAlias, QList<Zeile>{z});
}

TKorZeilenSchreiber::TKorZeilenSchreiber(const QString& sAlias, const QStringList& spalten)
    : m_updater(sAlias, Zeile::Tabelle(), spalten, {M::Nummer, M::ID}), m_stellen(Stellen(spalten)) {}

int TKorZeilenSchreiber::Schreibe(const TQOR_Kor_MastdatZeile& z) {
    if (z.sNummer.isEmpty() || z.sID.isEmpty())
        throw platform::db::DbError(QStringLiteral("Flächenzeile ohne Projekt oder ID"));
    const QList<QVariant> w = z.Werte();
    QList<QVariant> werte;
    werte.reserve(m_stellen.size());
    for (int i : std::as_const(m_stellen))
        werte << w.at(i);
    return m_updater.update(werte, {z.sNummer, z.sID});
}

int AendereKorZeile(const QString& sAlias, const TQOR_Kor_MastdatZeile& z, const QStringList& spalten) {
    if (spalten.isEmpty())
        return 0;
    return TKorZeilenSchreiber(sAlias, spalten).Schreibe(z);
}

int LoescheKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo) {
    QStringList bed;
    bool bProjekt = false;
    for (int i = 0; i < wo.size(); ++i) {
        bProjekt = bProjekt || wo.at(i).first.compare(M::Nummer, Qt::CaseInsensitive) == 0;
        bed << QStringLiteral("%1 = :w%2").arg(platform::db::sqlIdentifier(wo.at(i).first)).arg(i);
    }
    if (!bProjekt)
        throw platform::db::DbError(QStringLiteral("Löschen von Flächenzeilen ohne Projekt"));
    platform::db::Statement st(sAlias, platform::db::sqlText("DELETE FROM", M::Tabelle, "WHERE ") +
                                           bed.join(QStringLiteral(" AND ")));
    for (int i = 0; i < wo.size(); ++i)
        st.bind(QStringLiteral(":w%1").arg(i), wo.at(i).second);
    return st.exec();
}
