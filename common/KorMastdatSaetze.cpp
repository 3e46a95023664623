#include "common/KorMastdatSaetze.h"

#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "schema/Zeilenwert.h"

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
using Zeile = TQOR_Kor_MastdatZeile;

QList<int> Stellen(const QStringList& spalten) {
    return SpaltenStellen(Zeile::Spalten(), spalten);
}

// " WHERE a = :w0 AND b = :w1 …" for the columns of wo (names from Spalten::), or nothing.
QString Bedingung(const platform::db::ColumnValues& wo) {
    QStringList bed;
    for (int i = 0; i < wo.size(); ++i)
        bed << QStringLiteral("%1 = :w%2").arg(platform::db::sqlIdentifier(wo.at(i).first)).arg(i);
    return bed.isEmpty() ? QString() : QStringLiteral(" WHERE ") + bed.join(QStringLiteral(" AND "));
}

void Binde(platform::db::Statement& st, const platform::db::ColumnValues& wo) {
    for (int i = 0; i < wo.size(); ++i)
        st.bind(QStringLiteral(":w%1").arg(i), wo.at(i).second);
}

// A filter that reaches rows of one project only.
void VerlangeProjekt(const platform::db::ColumnValues& wo, const QString& sWas) {
    for (const auto& w : wo)
        if (w.first.compare(M::Nummer, Qt::CaseInsensitive) == 0)
            return;
    throw platform::db::DbError(QStringLiteral("%1 von Flächenzeilen ohne Projekt").arg(sWas));
}

} // namespace

QList<TQOR_Kor_MastdatZeile> LeseKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo,
                                           const QStringList& ordnung, const QStringList& spalten) {
    const auto st =
        NeueAuswahl(sAlias, Zeile::Tabelle(), spalten.isEmpty() ? Zeile::Spalten() : spalten, wo, ordnung, true);
    QList<Zeile> zeilen;
    for (st->exec(); st->next();)
        zeilen << Zeile::Lies(*st);
    return zeilen;
}

TKorZeilenEinfueger::TKorZeilenEinfueger(const QString& sAlias)
    : m_writer(sAlias, Zeile::Tabelle(), Zeile::Spalten()) {}

void TKorZeilenEinfueger::FuegeEin(const TQOR_Kor_MastdatZeile& z) {
    m_writer.insert(z.Werte());
}

void FuegeKorZeilenEin(const QString& sAlias, const QList<TQOR_Kor_MastdatZeile>& zeilen) {
    FuegeZeilenEin(sAlias, zeilen);
}

void FuegeKorZeileEin(const QString& sAlias, const TQOR_Kor_MastdatZeile& z) {
    FuegeZeilenEin(sAlias, QList<Zeile>{z});
}

TKorZeilenSchreiber::TKorZeilenSchreiber(const QString& sAlias, const QStringList& spalten,
                                         const QStringList& schluessel)
    : m_updater(sAlias, Zeile::Tabelle(), spalten, schluessel), m_stellen(Stellen(spalten)),
      m_schluessel(Stellen(schluessel)) {
    if (!m_schluessel.contains(Stellen({M::Nummer}).first()))
        throw platform::db::DbError(QStringLiteral("Schreiben von Flächenzeilen ohne Projekt"));
}

int TKorZeilenSchreiber::Schreibe(const TQOR_Kor_MastdatZeile& z) {
    return m_updater.update(Spaltenwerte(z, m_stellen),
                            Schluesselwerte(z, m_schluessel, QStringLiteral("Flächenzeile")));
}

int AendereKorZeile(const QString& sAlias, const TQOR_Kor_MastdatZeile& z, const QStringList& spalten) {
    if (spalten.isEmpty())
        return 0;
    return TKorZeilenSchreiber(sAlias, spalten).Schreibe(z);
}

int AendereKorZeilen(const QString& sAlias, const TQOR_Kor_MastdatZeile& werte, const QStringList& spalten,
                     const platform::db::ColumnValues& wo) {
    VerlangeProjekt(wo, QStringLiteral("Ändern"));
    if (spalten.isEmpty())
        return 0;
    const QList<QVariant> w = werte.Werte();
    QStringList set;
    for (int i = 0; i < spalten.size(); ++i)
        set << QStringLiteral("%1 = :s%2").arg(platform::db::sqlIdentifier(spalten.at(i))).arg(i);
    platform::db::Statement st(sAlias, platform::db::sqlText("UPDATE", M::Tabelle, "SET") + QLatin1Char(' ') +
                                           set.join(QStringLiteral(", ")) + Bedingung(wo));
    const QList<int> stellen = Stellen(spalten);
    for (int i = 0; i < stellen.size(); ++i)
        st.bind(QStringLiteral(":s%1").arg(i), w.at(stellen.at(i)));
    Binde(st, wo);
    return st.exec();
}

int LoescheKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo) {
    VerlangeProjekt(wo, QStringLiteral("Löschen"));
    platform::db::Statement st(sAlias, platform::db::sqlText("DELETE FROM", M::Tabelle) + Bedingung(wo));
    Binde(st, wo);
    return st.exec();
}

QList<QPair<QString, QString>> KorFlaechenRaeume(const QString& sAlias, const platform::db::ColumnValues& wo) {
    platform::db::Statement st(sAlias,
                               platform::db::sqlText("SELECT DISTINCT", M::HKID, ",", M::RaumID, "FROM", M::Tabelle) +
                                   Bedingung(wo));
    Binde(st, wo);
    QList<QPair<QString, QString>> raeume;
    for (st.exec(); st.next();)
        raeume.append({st.text(0), st.text(1)});
    return raeume;
}
