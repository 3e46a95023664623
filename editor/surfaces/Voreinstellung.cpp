/*
 * Finds valve presettings in catalogue rows and the alternative type of a maker's valve.
 * ErmittleVE and ErmittleVESpezial both hand their row type and its value array to the template
 * Suche, which normalises maker and connection, tries the rows of Xp "1" before those of Xp "2"
 * and reports the Xp it used. HatVoreinstellwerte asks only whether rows exist for a maker and
 * type. ErmittleAlternativVentil works apart from the catalogue, on the fixed rule table.
 */
#include "editor/surfaces/Voreinstellung.h"

#include <algorithm>

namespace {

template <typename Zeile, std::size_t N>
QString Suche(const std::vector<Zeile>& zeilen, const std::array<double, N> Zeile::*pWerte,
              const QString& sHersteller, const QString& sTyp, const QString& sAnschluss, double dWert,
              QString& sXp, const QString& sSpalteN) {
    const QString sH = NormiereVentilHersteller(sHersteller);
    // The connection must arrive here raw: a second pass would turn "." first into the empty text
    // and then into "xxx", which finds nothing.
    const QString sA = NormiereVentilAnschluss(sAnschluss);
    sXp.clear();
    // With the class in the outer loop, a late Xp "1" row still wins over an earlier Xp "2" row.
    for (const QString& sKlasse : {QStringLiteral("1"), QStringLiteral("2")}) {
        for (const Zeile& z : zeilen) {
            if (z.sXp != sKlasse || z.sTyp != sTyp || z.sAnschluss != sA || z.sHersteller != sH)
                continue;
            const std::array<double, N>& a = z.*pWerte;
            for (std::size_t i = 0; i < N; ++i) {
                // The first sufficient column from the left ends the search: with 0.1, 0.2, 0.35
                // and a requirement of 0.3, i is 2 and the result "3". Empty columns hold 0 and
                // are passed over for a positive requirement, while a requirement of 0 accepts
                // them.
                if (a[i] >= dWert) {
                    sXp = z.sXp;
                    return i + 1 == N ? sSpalteN : QString::number(i + 1);
                }
            }
        }
    }
    return QString();
}

enum class TTypRegel { Gleich, Enthaelt };
enum class TAnschlussRegel { Beliebig, Gegeben, Leer };

struct TAlternativRegel {
    // Read through QLatin1String, one character per byte, so the texts of this table must stay
    // plain ASCII to match.
    const char* sHersteller; // contained in the maker text
    TTypRegel typRegel;
    const char* sTyp;
    TAnschlussRegel anschlussRegel;
    const char* sAlternativ;
};

// Applied in order; a later matching rule overrides an earlier one.
constexpr TAlternativRegel aAlternativRegeln[] = {
    {"Danfoss", TTypRegel::Gleich, "RA-N", TAnschlussRegel::Gegeben, "RA-UN"},
    {"Danfoss", TTypRegel::Gleich, "RA-N", TAnschlussRegel::Leer, "RA-U"},
    {"Danfoss", TTypRegel::Gleich, "RAVL", TAnschlussRegel::Beliebig, "RA-UN"},
    {"Heimeier", TTypRegel::Enthaelt, "V-exakt", TAnschlussRegel::Beliebig, "F-exakt"},
    {"Heimeier", TTypRegel::Gleich, "VHV8S", TAnschlussRegel::Beliebig, "VHF8S"},
    {"Heimeier", TTypRegel::Gleich, "VHV", TAnschlussRegel::Beliebig, "VHF"},
    {"Honeywell", TTypRegel::Gleich, "VS", TAnschlussRegel::Beliebig, "FS"},
    {"Kermi", TTypRegel::Gleich, "V3K-S", TAnschlussRegel::Beliebig, "V3K-F"},
    {"Kermi", TTypRegel::Gleich, "V4K-S", TAnschlussRegel::Beliebig, "V4K-F"},
    {"Kermi", TTypRegel::Gleich, "V6K-S", TAnschlussRegel::Beliebig, "V4K-F"}, // V4K-F, not V6K-F
    {"Oventrop", TTypRegel::Enthaelt, "V", TAnschlussRegel::Beliebig, "F"},
    {"Oventrop", TTypRegel::Gleich, "GH", TAnschlussRegel::Beliebig, "GHF"},
};

} // namespace

QString NormiereVentilHersteller(const QString& sHersteller) {
    if (sHersteller.contains(QStringLiteral("Honeywell")))
        return QStringLiteral("Honeywell");
    return sHersteller;
}

QString NormiereVentilAnschluss(const QString& sAnschluss) {
    if (sAnschluss.isEmpty())
        return QStringLiteral("xxx");
    if (sAnschluss == QStringLiteral(".") || sAnschluss == QStringLiteral(".."))
        return QString();
    return sAnschluss;
}

QString ErmittleVE(const std::vector<TKvVeZeile>& zeilen, const QString& sHersteller, const QString& sTyp,
                   const QString& sAnschluss, double dKvErfM3h, QString& sXp) {
    // For "AV 9" the ninth and the tenth column therefore both read "9".
    const QString sN = sTyp == QStringLiteral("AV 9") ? QStringLiteral("9") : QStringLiteral("N");
    return Suche(zeilen, &TKvVeZeile::adKvM3h, sHersteller, sTyp, sAnschluss, dKvErfM3h, sXp, sN);
}

QString ErmittleVESpezial(const std::vector<TDvVeZeile>& zeilen, const QString& sHersteller,
                          const QString& sTyp, const QString& sAnschluss, double dDurchflussLh,
                          QString& sXp) {
    return Suche(zeilen, &TDvVeZeile::adDurchflussLh, sHersteller, sTyp, sAnschluss, dDurchflussLh, sXp,
                 QStringLiteral("N"));
}

bool HatVoreinstellwerte(const TVentilKatalog& katalog, const QString& sHersteller, const QString& sTyp,
                         bool bDruckunabh) {
    const QString sH = NormiereVentilHersteller(sHersteller);
    // The connection is not compared, so true does not promise that ErmittleVE finds a value for a
    // given one.
    const auto passt = [&](const auto& z) { return z.sHersteller == sH && z.sTyp == sTyp; };
    return bDruckunabh ? std::any_of(katalog.dv.begin(), katalog.dv.end(), passt)
                       : std::any_of(katalog.kv.begin(), katalog.kv.end(), passt);
}

QString ErmittleAlternativVentil(const QString& sHersteller, const QString& sTyp, const QString& sAnschluss) {
    QString sErgebnis;
    // There is no break, so the last hit stays. The maker text is searched as given, since
    // contains already accepts additions around the name. "Danfoss" with "RA-N" gives "RA-UN" for
    // the connection ".", which is not empty, and "RA-U" for an empty one.
    for (const TAlternativRegel& regel : aAlternativRegeln) {
        if (!sHersteller.contains(QLatin1String(regel.sHersteller)))
            continue;
        const QString sRegelTyp = QLatin1String(regel.sTyp);
        const bool bTyp = regel.typRegel == TTypRegel::Gleich ? sTyp == sRegelTyp : sTyp.contains(sRegelTyp);
        if (!bTyp)
            continue;
        if (regel.anschlussRegel == TAnschlussRegel::Gegeben && sAnschluss.isEmpty())
            continue;
        if (regel.anschlussRegel == TAnschlussRegel::Leer && !sAnschluss.isEmpty())
            continue;
        sErgebnis = QLatin1String(regel.sAlternativ);
    }
    return sErgebnis;
}
