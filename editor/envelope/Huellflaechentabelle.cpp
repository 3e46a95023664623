#include "editor/envelope/Huellflaechentabelle.h"

#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/TQorEinstellungen.h"
#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "schema/Spalten.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace K = Spalten::QOR_Kor_Mastdat;
using platform::db::InsertionOrder;
using platform::db::sqlText;

namespace {

// A running number with leading zeros to at least three digits.
QString DreiStellig(int k) {
    return QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
}

// The row of the component table for a code (without the prefix "ZYR"); nothing for no row or
// several. sFelder are the fields read.
template <class Lesen>
bool LeseEineBauteilzeile(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle,
                          const QStringList& sFelder, const Lesen& lesen) {
    const QString sOhnePraefix = IstZyrBauteil(sCode) ? sCode.mid(3) : sCode;
    platform::db::Statement st(sAliasBauteile,
                               sqlText("SELECT", sFelder, "FROM", platform::db::SqlName{sTabelle}, "WHERE",
                                       Spalten::Ist_baut::Code, "= :Code"));
    st.bind(QStringLiteral(":Code"), sOhnePraefix);
    st.exec();
    if (!st.next())
        return false;
    lesen(st);
    const bool bZweite = st.next();
    st.finish();
    return !bZweite;
}

} // namespace

void LoeschKZLeeren(const QString& sAlias) {
    platform::db::Statement st(sAlias, sqlText("UPDATE", K::Tabelle, "SET", K::Geloescht, "= ''"));
    st.exec();
}

namespace {

// The condition of a row the editor marks: the project's actual state (an empty IndexVar counts as
// the actual state, as the row record reads it), code not "--". :Pj is the project.
QString MarkenBedingung(const char* sPj) {
    return sqlText(K::Nummer, "=", sPj, "AND IFNULL(", K::IndexVar, ", 0) = 0 AND IFNULL(", K::KZ, ", '') <> '--'");
}

int ZeilenDesProjekts(const QString& sAlias, const QString& sPjID) {
    platform::db::Statement zahl(sAlias, sqlText("SELECT COUNT(*) FROM", K::Tabelle, "WHERE", K::Nummer, "= :Pj"));
    zahl.bind(QStringLiteral(":Pj"), sPjID);
    zahl.exec();
    const int n = zahl.next() ? zahl.value(0).toInt() : 0;
    zahl.finish();
    return n;
}

void GibZeilenIDs(const QString& sAlias, const QString& sPjID) {
    QList<qint64> ohneID;
    {
        platform::db::Statement st(sAlias, sqlText("SELECT", InsertionOrder, "FROM", K::Tabelle, "WHERE", K::Nummer,
                                                   "= :Pj AND IFNULL(", K::ID, ", '') = ''"));
        st.bind(QStringLiteral(":Pj"), sPjID);
        for (st.exec(); st.next();)
            ohneID << st.value(0).toLongLong();
    }
    if (ohneID.isEmpty())
        return;
    platform::db::Statement setze(sAlias,
                                  sqlText("UPDATE", K::Tabelle, "SET", K::ID, "= :ID WHERE", InsertionOrder, "= :R"));
    for (qint64 r : ohneID) {
        setze.bind(QStringLiteral(":ID"), TBib::NeueID());
        setze.bind(QStringLiteral(":R"), r);
        setze.exec();
    }
}

} // namespace

int MarkiereProjektZeilen(const QString& sAlias, const QString& sPjID, bool bIDs) {
    platform::db::Statement mark(sAlias, sqlText("UPDATE", K::Tabelle, "SET", K::Geloescht, "= 'ja' WHERE") +
                                             QLatin1Char(' ') + MarkenBedingung(":Pj"));
    mark.bind(QStringLiteral(":Pj"), sPjID);
    mark.exec();
    if (bIDs)
        GibZeilenIDs(sAlias, sPjID);
    return ZeilenDesProjekts(sAlias, sPjID);
}

int SetzeLoeschmarkenNeu(const QString& sAlias, const QString& sPjID) {
    // Cleared everywhere and set on the project's rows in one pass that writes only the rows whose
    // mark changes: on a project opened before, next to nothing.
    const QString sSoll = QStringLiteral("CASE WHEN %1 THEN 'ja' ELSE '' END");
    platform::db::Statement st(
        sAlias, sqlText("UPDATE", K::Tabelle, "SET", K::Geloescht, "=") + QLatin1Char(' ') +
                    sSoll.arg(MarkenBedingung(":Pj")) + QLatin1Char(' ') +
                    sqlText("WHERE IFNULL(", K::Geloescht, ", '') <>") + QLatin1Char(' ') +
                    sSoll.arg(MarkenBedingung(":Pj2")));
    st.bind(QStringLiteral(":Pj"), sPjID);
    st.bind(QStringLiteral(":Pj2"), sPjID);
    st.exec();
    GibZeilenIDs(sAlias, sPjID);
    return ZeilenDesProjekts(sAlias, sPjID);
}

void LfdNrVergeben(const QString& sAlias, const QString& sPjID) {
    QList<qint64> zeilen;
    {
        platform::db::Statement st(sAlias, sqlText("SELECT", InsertionOrder, ",", K::LfdNr0, "FROM", K::Tabelle,
                                                   "WHERE", K::Nummer, "= :Pj ORDER BY", InsertionOrder));
        st.bind(QStringLiteral(":Pj"), sPjID);
        st.exec();
        if (!st.next() || !st.text(1).isEmpty())
            return; // numbered already (or no rows): later rows without a number stay so
        do
            zeilen << st.value(0).toLongLong();
        while (st.next());
    }
    platform::db::Statement setze(sAlias, sqlText("UPDATE", K::Tabelle, "SET", K::LfdNr0, "= :N,", K::LfdNr2,
                                                  "= :N,", K::LfdNr3, "= :N WHERE", InsertionOrder, "= :R"));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        setze.bind(QStringLiteral(":N"), DreiStellig(int(i) + 1));
        setze.bind(QStringLiteral(":R"), zeilen.at(i));
        setze.exec();
    }
}

std::optional<int> BereiteHuelltabelleVor(const QString& sAlias, const QString& sPjID) {
    int n = 0;
    const bool bOk = platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            n = SetzeLoeschmarkenNeu(sAlias, sPjID);
            LfdNrVergeben(sAlias, sPjID);
        });
    if (!bOk)
        return std::nullopt;
    return n;
}

QList<TQOR_Kor_MastdatZeile> LeseRaumFlaechen(const QString& sAlias, const QString& sPjID,
                                              const QString& sRaumID) {
    return LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::IndexVar, 0}, {K::RaumID, sRaumID}}, {K::LfdNr0});
}

namespace {

// The sweep: the room's rows still marked, and only rows the marking may mark, so that a stale
// mark never removes a variant's row or a "--" row.
int FegeRaum(const QString& sAlias, const QString& sPjID, const QString& sRaumID) {
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", K::Tabelle, "WHERE", K::Geloescht, "= :Marke AND",
                                               K::RaumID, "= :Raum AND") +
                                           QLatin1Char(' ') + MarkenBedingung(":Pj"));
    st.bind(QStringLiteral(":Marke"), kLoeschMarke);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    st.bind(QStringLiteral(":Pj"), sPjID);
    return st.exec();
}

} // namespace

QList<TQOR_Kor_MastdatZeile> LeseProjektZeilenMitKZ(const QString& sAlias, const QString& sPjID, const QString& sKZ) {
    QList<TQOR_Kor_MastdatZeile> z = LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::KZ_Neu, sKZ}}, {K::ID});
    std::reverse(z.begin(), z.end());
    return z;
}

QList<TQOR_Kor_MastdatZeile> LeseProjektBauteile(const QString& sAlias, const QString& sPjID, const QString& sKZ) {
    static const QStringList spalten{K::Bauteilbezeichnung, K::Beschreibung, K::ManUWert, K::KMittel,
                                     K::Daemmstaerke,       K::WLZ,          K::Prozentsatzneu, K::ID,
                                     K::KWert,              K::WLGPauschal,  K::DaemstaerkeSan, K::USan};
    QList<TQOR_Kor_MastdatZeile> z = LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::KZ_Neu, sKZ}}, {K::ID}, spalten);
    std::reverse(z.begin(), z.end());
    return z;
}

void SpeichereRaumFlaechen(const QString& sAlias, const QString& sPjID, const QString& sRaumID,
                           const TFlaechenZeilen& zeilen) {
    MarkiereProjektZeilen(sAlias, sPjID, false);
    // The project's stored rows by identifier: a grid row updates its row only when exactly one
    // carries the identifier.
    QHash<QString, QList<TQOR_Kor_MastdatZeile>> gespeichert;
    for (const TQOR_Kor_MastdatZeile& d : LeseKorZeilen(sAlias, {{K::Nummer, sPjID}}))
        gespeichert[d.sID] << d;
    // Every column: the record carries the stored values of the fields the editor does not write.
    TKorZeilenSchreiber schreiber(sAlias, TQOR_Kor_MastdatZeile::Spalten());
    for (const TFlaechenZeile& z : zeilen) {
        const QList<TQOR_Kor_MastdatZeile>& vorher = gespeichert.value(z.Text(SpID));
        const TQOR_Kor_MastdatZeile* pVorher = vorher.size() == 1 ? &vorher.first() : nullptr;
        const std::optional<TQOR_Kor_MastdatZeile> d = DatensatzAusZeile(z, pVorher);
        if (!d)
            throw std::invalid_argument("insulation thickness is no number");
        if (pVorher)
            schreiber.Schreibe(*d);
        else
            FuegeKorZeileEin(sAlias, *d);
    }
    FegeRaum(sAlias, sPjID, sRaumID);
}

bool IstZyrBauteil(const QString& sCode) {
    return sCode.startsWith(QLatin1String("ZYR"));
}

QString BauteilTabelle(const QString& sCode) {
    return IstZyrBauteil(sCode) ? QString(Spalten::ZYR_Istb::Tabelle) : QString(Spalten::Ist_baut::Tabelle);
}

QString LeseBt(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle, double* pKWert,
               double* pGWert) {
    namespace I = Spalten::Ist_baut;
    QString sBeschreibung;
    double dK = 0, dG = 0;
    try {
        const bool bEine = LeseEineBauteilzeile(sAliasBauteile, sCode, sTabelle,
                                                {I::Beschreibung, I::KWert, I::GWert},
                                                [&](const platform::db::Statement& st) {
                                                    sBeschreibung = st.text(0);
                                                    dK = st.number(1);
                                                    dG = st.number(2);
                                                });
        if (!bEine)
            return {};
    } catch (const platform::db::DbError& e) {
        platform::showMessage(e.message(), QStringLiteral("SQL Error #3"));
        return {};
    }
    if (pKWert)
        *pKWert = dK;
    if (pGWert)
        *pGWert = dG;
    return sBeschreibung;
}

std::optional<QByteArray> LeseBild(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle) {
    namespace I = Spalten::Ist_baut;
    QByteArray bild;
    try {
        if (!LeseEineBauteilzeile(sAliasBauteile, sCode, sTabelle, {I::Beschreibung, I::Bauteilskizze},
                                  [&](const platform::db::Statement& st) { bild = st.value(1).toByteArray(); }))
            return std::nullopt;
    } catch (const platform::db::DbError& e) {
        platform::showMessage(e.message(), QStringLiteral("SQL Error #2"));
        return std::nullopt;
    }
    return bild;
}

QString LeseKoerper(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                    const QString& sKoerperID) {
    namespace V = Spalten::QOR_Volumen;
    QString sText;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: LeseKoerper !")}, [&] {
        platform::db::Statement st(sAlias, sqlText("SELECT", V::Beschreibung, "FROM", V::Tabelle, "WHERE", V::PjID,
                                                   "= :Pj AND", V::HKID, "= :HK AND", V::RaumID, "= :R AND", V::ID,
                                                   "= :ID"));
        st.bind(QStringLiteral(":Pj"), sPjID);
        st.bind(QStringLiteral(":HK"), sHKID);
        st.bind(QStringLiteral(":R"), sRaumID);
        st.bind(QStringLiteral(":ID"), sKoerperID);
        st.exec();
        if (st.next())
            sText = st.text(0);
        st.finish();
    });
    const qsizetype i = sText.indexOf(QLatin1Char('\n'));
    return i >= 0 ? sText.left(i) : sText;
}

QString LeseTypologie(const QString& sPfad) {
    TQorEinstellungen ini(sPfad);
    return ini.Laden() ? ini.Wert(QStringLiteral("Typologie")) : QStringLiteral("D");
}

QString LeseKostenDialog(const QString& sPfad) {
    TQorEinstellungen optionen(sPfad);
    return optionen.Laden() ? optionen.Wert(QStringLiteral("KostenDialog")) : QStringLiteral("0");
}

bool SpeichereTypologie(const QString& sPfad, const QString& sTypologie) {
    TQorEinstellungen ini(sPfad);
    // A missing file is not made anew: the settings belong to the program's set-up.
    bool bOk = ini.Laden();
    if (bOk) {
        ini.SetzeWert(QStringLiteral("Typologie"), sTypologie);
        bOk = ini.Speichern();
    }
    if (!bOk)
        platform::showMessage(QStringLiteral("Fehler beim Speichern der Qor_P.ini !"), QStringLiteral("Fehler"));
    return bOk;
}

QString FemOptionenPfad() {
    return platform::programPath(QStringLiteral("FEM_Optionen.txt"));
}
