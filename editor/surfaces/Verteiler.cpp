/*
 * Provides the choices and default names for the manifold grid and the database access behind it.
 * Pipe sizes and their inner diameters come from one table, catalogue queries supply makers and
 * types, and the circuit functions read manifolds or work on the valve rows that refer to them.
 * Nothing is cached from the database, and errors are not caught here.
 */
#include "editor/surfaces/Verteiler.h"

#include "common/HKVentileSaetze.h"
#include "common/Tabellenzeilen.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace {

namespace V = Spalten::QOR_Verteiler;
namespace H = Spalten::QOR_HK_Ventile;
namespace FV = Spalten::QOR_FBH_VE_Main;
using platform::db::sqlText;

// Both values are text with a decimal comma. Most diameters equal the outer size less twice the
// wall, as in 42 - 2 * 1,5 = 39, but the last does not, so they are looked up rather than
// calculated.
struct TZuleitung {
    const char* sRohr;
    const char* sInnen;
};

// Inner diameters of the supply pipe sizes; the largest is 72,1 mm, not 72.
constexpr TZuleitung aZuleitungen[] = {{"18 x 1,0", "16"},  {"22 x 1,0", "20"}, {"28 x 1,5", "25"},
                                       {"35 x 1,5", "32"},  {"42 x 1,5", "39"}, {"54 x 2,0", "50"},
                                       {"76 x 2,0", "72,1"}};

} // namespace

const QStringList& VerteilerAusstattungen() {
    static const QStringList sl{VerteilerWerte::sMitAnzeige, VerteilerWerte::sOhneAnzeige};
    return sl;
}

const QStringList& VerteilerHersteller() {
    static const QStringList sl{VerteilerWerte::sAndererHersteller, QStringLiteral("Danfoss"),
                                QStringLiteral("KAN-therm"), QStringLiteral("Kermi"),
                                QStringLiteral("Oventrop")};
    return sl;
}

const QStringList& VerteilerRohre() {
    // Built from the same table that VerteilerInnendurchmesser searches, so each size offered has
    // a diameter.
    static const QStringList sl = [] {
        QStringList l;
        for (const TZuleitung& z : aZuleitungen)
            l << QString::fromLatin1(z.sRohr);
        return l;
    }();
    return sl;
}

std::optional<QString> VerteilerInnendurchmesser(const QString& sRohr) {
    for (const TZuleitung& z : aZuleitungen)
        if (sRohr == QLatin1String(z.sRohr))
            return QString::fromLatin1(z.sInnen);
    return std::nullopt;
}

// The name depends on the row number alone and is not compared with existing names; underfloor
// rows refer to a manifold by its identifier.
QString NeuerVerteilerName(int iZeile) {
    return QStringLiteral("Verteiler") + QStringLiteral("%1").arg(iZeile, 2, 10, QLatin1Char('0'));
}

QList<TQOR_VerteilerZeile> LeseVerteiler(const QString& sAlias, const QString& sPjID, const QString& sHKID) {
    return LeseZeilen<TQOR_VerteilerZeile>(sAlias, {{V::PjId, sPjID}, {V::HKID, sHKID}}, {V::LfdNr});
}

QStringList LeseVerteilerTypen(const QString& sAliasMain, const QString& sHersteller) {
    platform::db::Statement st(sAliasMain, sqlText("SELECT DISTINCT", FV::Typ, "FROM", FV::Tabelle, "WHERE",
                                                   FV::Hersteller, "= :Hersteller"));
    st.bind(QStringLiteral(":Hersteller"), sHersteller);
    QStringList sl;
    for (st.exec(); st.next();)
        sl << st.text(0);
    // Sorted here, ignoring case, so the order does not depend on the database.
    sl.sort(Qt::CaseInsensitive);
    return sl;
}

// The query has no ORDER BY, so callers must not rely on the order.
QStringList LeseVerteilerKatalogHersteller(const QString& sAliasMain) {
    platform::db::Statement st(sAliasMain, sqlText("SELECT DISTINCT", FV::Hersteller, "FROM", FV::Tabelle));
    QStringList sl;
    for (st.exec(); st.next();)
        sl << st.text(0);
    return sl;
}

int SetzeVerteilerNamen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                        const QString& sVertID, const QString& sName) {
    // Only the name is filled in, and the column list limits the update to that field.
    TQOR_HK_VentileZeile z;
    z.sVerteiler = sName;
    return AendereVentilZeilen(sAlias, z, {H::Verteiler},
                               {{H::PjId, sPjID}, {H::HKID, sHKID}, {H::VertID, sVertID}});
}

// Uses the same three conditions as SetzeVerteilerNamen, so the check and the renaming concern the
// same rows; change them together.
bool IstVerteilerVerwendet(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sVertID) {
    return VentilZeilenVorhanden(sAlias, {{H::PjId, sPjID}, {H::HKID, sHKID}, {H::VertID, sVertID}});
}
