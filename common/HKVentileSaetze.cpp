#include "common/HKVentileSaetze.h"

#include "common/Tabellenzeilen.h"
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

bool IstProjekt(const QString& sSpalte) {
    return sSpalte.compare(H::PjId, Qt::CaseInsensitive) == 0;
}

// A filter that reaches rows of one project only.
void VerlangeProjekt(const platform::db::Conditions& wo, const QString& sWas) {
    for (const auto& c : wo)
        if (!c.notEqual && IstProjekt(c.column))
            return;
    throw platform::db::DbError(QStringLiteral("%1 von Heizflächenzeilen ohne Projekt").arg(sWas));
}

// " WHERE a = :w0 AND b <> :w1 …" for the conditions (names from Spalten::), or nothing.
QString Bedingung(const platform::db::Conditions& wo) {
    QStringList bed;
    for (int i = 0; i < wo.size(); ++i)
        bed << QStringLiteral("%1 %2 :w%3")
                   .arg(platform::db::sqlIdentifier(wo.at(i).column),
                        wo.at(i).notEqual ? QStringLiteral("<>") : QStringLiteral("="))
                   .arg(i);
    return bed.isEmpty() ? QString() : QStringLiteral(" WHERE ") + bed.join(QStringLiteral(" AND "));
}

void Binde(platform::db::Statement& st, const platform::db::Conditions& wo) {
    for (int i = 0; i < wo.size(); ++i)
        st.bind(QStringLiteral(":w%1").arg(i), wo.at(i).value);
}

// "UPDATE … SET c1 = :s0, …" for the columns, values from the record.
QString Setzen(const QStringList& spalten) {
    QStringList set;
    for (int i = 0; i < spalten.size(); ++i)
        set << QStringLiteral("%1 = :s%2").arg(platform::db::sqlIdentifier(spalten.at(i))).arg(i);
    return sqlText("UPDATE", H::Tabelle, "SET") + QLatin1Char(' ') + set.join(QStringLiteral(", "));
}

} // namespace

QList<TQOR_HK_VentileZeile> LeseVentilZeilen(const QString& sAlias, const platform::db::Conditions& wo,
                                             const QStringList& ordnung, const QStringList& spalten) {
    QString sql =
        sqlText("SELECT", spalten.isEmpty() ? Zeile::Spalten() : spalten, "FROM", H::Tabelle) + Bedingung(wo);
    sql += ordnung.isEmpty() ? sqlText(" ORDER BY", platform::db::InsertionOrder)
                             : sqlText(" ORDER BY", ordnung, ",", platform::db::InsertionOrder);
    platform::db::Statement st(sAlias, sql);
    Binde(st, wo);
    QList<Zeile> zeilen;
    for (st.exec(); st.next();)
        zeilen << Zeile::Lies(st);
    return zeilen;
}

bool VentilZeilenVorhanden(const QString& sAlias, const platform::db::Conditions& wo) {
    platform::db::Statement st(sAlias, sqlText("SELECT", H::ID, "FROM", H::Tabelle) + Bedingung(wo));
    Binde(st, wo);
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
    if (zeilen.isEmpty())
        return;
    TVentilZeilenEinfueger e(sAlias);
    for (const Zeile& z : zeilen)
        e.FuegeEin(z);
}

TVentilZeilenSchreiber::TVentilZeilenSchreiber(const QString& sAlias, const QStringList& spalten,
                                               const QStringList& schluessel)
    : m_stellen(Stellen(spalten)), m_schluessel(Stellen(schluessel)) {
    if (!m_schluessel.contains(Stellen({H::PjId}).first()))
        throw platform::db::DbError(QStringLiteral("Schreiben von Heizflächenzeilen ohne Projekt"));
    if (!spalten.isEmpty())
        m_updater.emplace(sAlias, Zeile::Tabelle(), spalten, schluessel);
}

int TVentilZeilenSchreiber::Schreibe(const TQOR_HK_VentileZeile& z) {
    if (!m_updater)
        return 0;
    return m_updater->update(Spaltenwerte(z, m_stellen),
                             Schluesselwerte(z, m_schluessel, QStringLiteral("Heizflächenzeile")));
}

int AendereVentilZeile(const QString& sAlias, const TQOR_HK_VentileZeile& z, const QStringList& spalten) {
    if (spalten.isEmpty())
        return 0;
    return TVentilZeilenSchreiber(sAlias, spalten).Schreibe(z);
}

int AendereVentilZeilen(const QString& sAlias, const TQOR_HK_VentileZeile& werte, const QStringList& spalten,
                        const platform::db::Conditions& wo) {
    VerlangeProjekt(wo, QStringLiteral("Ändern"));
    if (spalten.isEmpty())
        return 0;
    const QList<int> stellen = Stellen(spalten);
    platform::db::Statement st(sAlias, Setzen(spalten) + Bedingung(wo));
    const QList<QVariant> w = werte.Werte();
    for (int i = 0; i < stellen.size(); ++i)
        st.bind(QStringLiteral(":s%1").arg(i), w.at(stellen.at(i)));
    Binde(st, wo);
    return st.exec();
}

int LoescheVentilZeilen(const QString& sAlias, const platform::db::Conditions& wo) {
    VerlangeProjekt(wo, QStringLiteral("Löschen"));
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", H::Tabelle) + Bedingung(wo));
    Binde(st, wo);
    return st.exec();
}

int LoescheVentilZeilenAusserRaeumen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                     const QSet<QString>& raeume) {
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
                           const std::vector<platform::db::ColumnValues>& zeilen, bool bMarkieren) {
    VerlangeProjekt(bereich, QStringLiteral("Speichern"));
    platform::db::GridSave s;
    s.alias = sAlias;
    s.table = H::Tabelle;
    s.scope = bereich;
    s.idColumn = H::ID;
    s.markColumn = H::Geloescht;
    s.markValue = QStringLiteral("ja");
    s.mark = bMarkieren;
    platform::db::markAndSweep(s, zeilen);
}
