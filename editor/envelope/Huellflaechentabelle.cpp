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
using platform::db::sqlText;

namespace {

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

int MarkiereProjektZeilen(const QString& sAlias, const QString& sPjID, bool bIDs) {
    MarkiereKorProjektZeilen(sAlias, sPjID, kLoeschMarke);
    if (bIDs)
        GibKorZeilenIDs(sAlias, sPjID);
    return ZaehleKorProjektZeilen(sAlias, sPjID);
}

int SetzeLoeschmarkenNeu(const QString& sAlias, const QString& sPjID) {
    SetzeKorLoeschmarkenNeu(sAlias, sPjID, kLoeschMarke);
    GibKorZeilenIDs(sAlias, sPjID);
    return ZaehleKorProjektZeilen(sAlias, sPjID);
}

std::optional<int> BereiteHuelltabelleVor(const QString& sAlias, const QString& sPjID) {
    int n = 0;
    const bool bOk = platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            n = SetzeLoeschmarkenNeu(sAlias, sPjID);
            NummeriereKorZeilen(sAlias, sPjID);
        });
    if (!bOk)
        return std::nullopt;
    return n;
}

QList<TQOR_Kor_MastdatZeile> LeseRaumFlaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                              const QString& sRaumID) {
    return LeseKorZeilen(sAlias, {{K::Nummer, sPjID}, {K::IndexVar, 0}, {K::HKID, sHKID}, {K::RaumID, sRaumID}},
                         {K::LfdNr0});
}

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

void SpeichereRaumFlaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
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
    // The sweep: the room's rows still marked (those the editor read: project, circuit, room).
    FegeKorRaumZeilen(sAlias, sPjID, sHKID, sRaumID, kLoeschMarke);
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
        const auto koerper = LeseZeilenGeordnet<TQOR_VolumenZeile>(
            sAlias, {V::Beschreibung}, {{V::PjID, sPjID}, {V::HKID, sHKID}, {V::RaumID, sRaumID}, {V::ID, sKoerperID}},
            {});
        if (!koerper.isEmpty())
            sText = koerper.first().sBeschreibung;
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
