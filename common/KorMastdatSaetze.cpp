#include "common/KorMastdatSaetze.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/Zeilenfilter.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "schema/Zeilenwert.h"

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
using platform::db::InsertionOrder;
using platform::db::sqlText;
using Zeile = TQOR_Kor_MastdatZeile;

QList<int> Stellen(const QStringList& spalten) {
    return SpaltenStellen(Zeile::Spalten(), spalten);
}

// A filter that reaches rows of one project only.
void VerlangeProjekt(const platform::db::ColumnValues& wo, const QString& sWas) {
    ::VerlangeProjekt(Bedingungen(wo), M::Nummer, sWas, QStringLiteral("Flächenzeilen"));
}

std::unique_ptr<platform::db::Statement> Auswahl(const QString& sAlias, const platform::db::ColumnValues& wo,
                                                 const QStringList& ordnung, const QStringList& spalten) {
    return NeueAuswahl(sAlias, Zeile::Tabelle(), spalten.isEmpty() ? Zeile::Spalten() : spalten, wo, ordnung, true);
}

} // namespace

QList<TQOR_Kor_MastdatZeile> LeseKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo,
                                           const QStringList& ordnung, const QStringList& spalten) {
    const auto st = Auswahl(sAlias, wo, ordnung, spalten);
    QList<Zeile> zeilen;
    for (st->exec(); st->next();)
        zeilen << Zeile::Lies(*st);
    return zeilen;
}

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
    const QList<int> pflicht = Stellen({M::Nummer, M::ID});
    if (!m_schluessel.contains(pflicht.first()))
        throw platform::db::DbError(QStringLiteral("Schreiben von Flächenzeilen ohne Projekt"));
    for (int i : pflicht)
        if (m_schluessel.contains(i))
            m_pflicht << i;
}

int TKorZeilenSchreiber::Schreibe(const TQOR_Kor_MastdatZeile& z) {
    Schluesselwerte(z, m_pflicht, QStringLiteral("Flächenzeile"));
    return m_updater.update(Spaltenwerte(z, m_stellen), Spaltenwerte(z, m_schluessel));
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
    return AendereGefilterteZeilen(sAlias, M::Tabelle, spalten, Spaltenwerte(werte, Stellen(spalten)),
                                   Bedingungen(wo));
}

int LoescheKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo) {
    VerlangeProjekt(wo, QStringLiteral("Löschen"));
    return LoescheGefilterteZeilen(sAlias, M::Tabelle, Bedingungen(wo));
}

QList<QPair<QString, QString>> KorFlaechenRaeume(const QString& sAlias, const platform::db::ColumnValues& wo) {
    const platform::db::Conditions filter = Bedingungen(wo);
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
    return sqlText(M::Nummer, "=", sPj, "AND IFNULL(", M::IndexVar, ", 0) = 0 AND IFNULL(", M::KZ, ", '') <> '--'");
}

// The insertion positions of the project's rows that match `sBedingung` (SQL after the project
// condition), as inserted.
QList<qint64> ZeilenPositionen(const QString& sAlias, const QString& sPjID, const QString& sBedingung) {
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
    platform::db::Statement(sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "= ''")).exec();
}

void MarkiereKorProjektZeilen(const QString& sAlias, const QString& sPjID, const QString& sMarke) {
    platform::db::Statement st(sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "= :Marke WHERE") +
                                           QLatin1Char(' ') + MarkenBedingung(":Pj"));
    st.bind(QStringLiteral(":Marke"), sMarke);
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.exec();
}

void SetzeKorLoeschmarkenNeu(const QString& sAlias, const QString& sPjID, const QString& sMarke) {
    const QString sSoll = QStringLiteral("CASE WHEN %1 THEN %2 ELSE '' END");
    platform::db::Statement st(
        sAlias, sqlText("UPDATE", M::Tabelle, "SET", M::Geloescht, "=") + QLatin1Char(' ') +
                    sSoll.arg(MarkenBedingung(":Pj"), QStringLiteral(":Marke")) + QLatin1Char(' ') +
                    sqlText("WHERE IFNULL(", M::Geloescht, ", '') <>") + QLatin1Char(' ') +
                    sSoll.arg(MarkenBedingung(":Pj2"), QStringLiteral(":Marke2")));
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.bind(QStringLiteral(":Pj2"), sPjID);
    st.bind(QStringLiteral(":Marke"), sMarke);
    st.bind(QStringLiteral(":Marke2"), sMarke);
    st.exec();
}

void GibKorZeilenIDs(const QString& sAlias, const QString& sPjID) {
    const QList<qint64> ohneID = ZeilenPositionen(sAlias, sPjID, sqlText(" AND IFNULL(", M::ID, ", '') = ''"));
    if (ohneID.isEmpty())
        return;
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
        platform::db::Statement erste(sAlias, sqlText("SELECT", M::LfdNr0, "FROM", M::Tabelle, "WHERE", M::Nummer,
                                                      "= :Pj ORDER BY", InsertionOrder, "LIMIT 1"));
        erste.bind(QStringLiteral(":Pj"), sPjID);
        erste.exec();
        const bool bNummeriert = !erste.next() || !erste.text(0).isEmpty();
        erste.finish();
        if (bNummeriert)
            return;
    }
    const QList<qint64> zeilen = ZeilenPositionen(sAlias, sPjID, QString());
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

int FegeKorRaumZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                      const QString& sMarke) {
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", M::Tabelle, "WHERE", M::Geloescht, "= :Marke AND",
                                               M::HKID, "= :HK AND", M::RaumID, "= :Raum AND") +
                                           QLatin1Char(' ') + MarkenBedingung(":Pj"));
    st.bind(QStringLiteral(":Marke"), sMarke);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    st.bind(QStringLiteral(":Pj"), sPjID);
    return st.exec();
}
