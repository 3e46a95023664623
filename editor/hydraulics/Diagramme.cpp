/*
 * Prepares the rows of the hydraulic diagrams: it reads room and heating-surface records from the
 * database, drops those outside the chosen circuit and storeys, and turns each remaining one into
 * a label and a value. UeberDZeilen and SpezRHLZeilen produce the rows in reading order.
 * OrdneDiagramm then works on such a list alone, without the database, filtering by range before
 * it sorts. Storey names are compared as whole texts throughout.
 */
#include "editor/hydraulics/Diagramme.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"

#include <algorithm>

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

void Anhaengen(QString& s, const QString& sTeil, const QString& sTrenner) {
    if (!sTeil.isEmpty())
        s += sTeil + sTrenner;
}

// A selection without a storey filter lets everything pass, as does a filter with an empty list
// text.
bool Passt(const TDiagrammAuswahl& a, const QString& sGeschoss) {
    return !a.geschosse || GeschossGewaehlt(*a.geschosse, sGeschoss);
}

TQOR_DiagrammZeile Zeile(const QString& sTyp, const QString& sBeschreibung, double dWert) {
    TQOR_DiagrammZeile z;
    z.sTyp = sTyp;
    z.sBeschreibung = sBeschreibung;
    z.dWert = dWert;
    return z;
}

} // namespace

// Empty parts are left out together with their separator: "Bad", "EG", "1", "3" gives
// "Bad-EG-1.3", and without a storey "Bad-1.3".
QString RaumLabel(const QString& sRaumName, const QString& sGeschoss, const QString& sWNr, const QString& sRNr) {
    QString s;
    Anhaengen(s, sRaumName, QStringLiteral("-"));
    Anhaengen(s, sGeschoss, QStringLiteral("-"));
    if (!sWNr.isEmpty() || !sRNr.isEmpty())
        s += sWNr + QLatin1Char('.') + sRNr;
    return s;
}

QString FlaechenLabel(const QString& sRaumName, const QString& sBauart, const QString& sGeschoss,
                      const QString& sWNr, const QString& sRNr) {
    QString s;
    Anhaengen(s, sRaumName, QStringLiteral("-"));
    Anhaengen(s, sBauart, QStringLiteral("-"));
    Anhaengen(s, sGeschoss, QStringLiteral("-"));
    // Unlike in RaumLabel, the two numbers are joined without a dot: "1" and "3" read "13".
    s += sWNr + sRNr;
    return s;
}

bool GeschossGewaehlt(const QString& sListe, const QString& sGeschoss) {
    if (sListe.isEmpty())
        return true;
    // Splitting compares whole names, so "OG" does not match an entry "2. OG". Empty parts are
    // skipped, which makes a trailing semicolon harmless.
    return sListe.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(sGeschoss);
}

// Three outcomes: an empty field gives dLeer, a number its value, and other text an empty
// optional, so the caller can tell a wrong input from a missing one.
std::optional<double> Bereichswert(const QString& sText, double dLeer) {
    const QString s = sText.trimmed();
    if (s.isEmpty())
        return dLeer;
    // TBib's reading: a finite number or none ("inf", "nan" and overflows are none).
    if (!TBib::IstZahl(s))
        return std::nullopt;
    return TBib::Text2Zahl(s);
}

QStringList Geschosse(const QString& sAlias, const QString& sPjID) {
    QList<TQOR_VolumenZeile> raeume = LeseZeilen<TQOR_VolumenZeile>(sAlias, {{V::PjID, sPjID}, {V::ID, QStringLiteral("")}});
    // Highest iGeschoss4P first; rooms without one count as 0. Since duplicates are dropped
    // afterwards, a storey takes the place of its first named room: EG with 3 and 1 and OG with 2
    // give EG, OG.
    std::stable_sort(raeume.begin(), raeume.end(), [](const TQOR_VolumenZeile& a, const TQOR_VolumenZeile& b) {
        return a.iGeschoss4P.value_or(0) > b.iGeschoss4P.value_or(0);
    });
    QStringList sl;
    for (const TQOR_VolumenZeile& r : std::as_const(raeume))
        if (!r.sRaumName.isEmpty() && !r.sGeschoss.isEmpty() && !sl.contains(r.sGeschoss))
            sl << r.sGeschoss;
    return sl;
}

QList<TQOR_DiagrammZeile> UeberDZeilen(const QString& sAlias, const TDiagrammAuswahl& a, const QString& sTyp) {
    platform::db::ColumnValues wo{{HV::PjId, a.sPjID}};
    if (!a.sHKID.isEmpty())
        wo.append({HV::HKID, a.sHKID});
    QList<TQOR_DiagrammZeile> l;
    for (const TQOR_HK_VentileZeile& h : LeseZeilen<TQOR_HK_VentileZeile>(sAlias, wo)) {
        if (h.sID.isEmpty() || h.sBauart.isEmpty() || !Passt(a, h.sGeschoss))
            continue;
        const double f = TBib::Text2Zahl(h.sF);
        // The value is the reciprocal, so 0.8 becomes 1.25. Zero, negative or unreadable factors
        // give 0 instead of a division by zero, and the next check then drops the row. A very
        // large factor goes the same way: 1 / 300 rounds to 0.00.
        const double dWert = f > 0 ? TBib::Runde2(1 / f) : 0;
        if (dWert > 0)
            l << Zeile(sTyp, FlaechenLabel(h.sRaumName, h.sBauart, h.sGeschoss, h.sWNr, h.sRNr), dWert);
    }
    return l;
}

QList<TQOR_DiagrammZeile> SpezRHLZeilen(const QString& sAlias, const TDiagrammAuswahl& a, const QString& sTyp,
                                        double dVerfahrenA) {
    // Room records: empty row ID (body rows carry one), a room name (the circuit record has none).
    platform::db::ColumnValues wo{{V::PjID, a.sPjID}, {V::ID, QStringLiteral("")}};
    if (!a.sHKID.isEmpty())
        wo.append({V::HKID, a.sHKID});
    QList<TQOR_DiagrammZeile> l;
    for (const TQOR_VolumenZeile& r : LeseZeilen<TQOR_VolumenZeile>(sAlias, wo)) {
        if (r.sRaumName.isEmpty() || !Passt(a, r.sGeschoss))
            continue;
        // Rooms whose value is 0 still get a row here, in contrast to UeberDZeilen.
        l << Zeile(sTyp, RaumLabel(r.sRaumName, r.sGeschoss, r.sWNr, r.sRNr),
                   TBib::RundeN(0, TBib::Text2Zahl(r.sSpezRaumHeizL)));
    }
    // The comparison value is an ordinary row at the end of the list, so OrdneDiagramm filters and
    // sorts it among the rooms.
    if (dVerfahrenA > 0)
        l << Zeile(sTyp, QStringLiteral(">>> nach Verfahren A >>>"), dVerfahrenA);
    return l;
}

QList<TQOR_DiagrammZeile> OrdneDiagramm(QList<TQOR_DiagrammZeile> zeilen, TDiagrammOrdnung eOrdnung,
                                        std::optional<std::pair<double, double>> bereich) {
    if (bereich)
        zeilen.removeIf([&](const TQOR_DiagrammZeile& z) {
            // The lower bound is excluded and the upper one included: 50 to 100 drops 50 and keeps
            // 100, so adjoining ranges never show a row twice. Rows without a value drop out here,
            // but without a range they stay and sort as 0.
            return !z.dWert || !(*z.dWert > bereich->first && *z.dWert <= bereich->second);
        });
    if (eOrdnung != TDiagrammOrdnung::Keine) {
        const bool bAuf = eOrdnung == TDiagrammOrdnung::Aufsteigend;
        // The stable sort keeps rows of equal value in their previous order, and both comparisons
        // are strict, as std::stable_sort requires.
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [bAuf](const TQOR_DiagrammZeile& a, const TQOR_DiagrammZeile& b) {
                             const double x = a.dWert.value_or(0);
                             const double y = b.dWert.value_or(0);
                             return bAuf ? x < y : x > y;
                         });
    }
    return zeilen;
}
