#pragma once

#include "schema/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The manifolds of an underfloor circuit (QOR_Verteiler, one row per manifold and circuit, all
// fields text) and what their grid on the circuit page offers. The readers and writers take the
// alias of the project working copy (sAliasTemp) or of the catalogue (sAliasMain); values reach
// SQL only bound. Engine errors throw platform::db::DbError; the callers show their boxes.
//
// Other subsystems read the manifolds of a circuit with LeseVerteiler (LfdNr order): the
// hydraulic calculation takes LaengeZul and InnenDurchm as numbers (TBib::Text2Zahl) and
// Hersteller and VTyp as texts; an underfloor row refers to its manifold by VertID = ID.

namespace VerteilerWerte {
inline const QString sMitAnzeige = QStringLiteral("mit Durchflussanzeige");
inline const QString sOhneAnzeige = QStringLiteral("ohne Durchflussanzeige");
inline const QString sAndererHersteller = QStringLiteral("anderer Hersteller");
inline const QString sRohrVorgabe = QStringLiteral("22 x 1,0");
inline const QString sInnenVorgabe = QStringLiteral("20");
inline constexpr int iNameLaengeMax = 50;
} // namespace VerteilerWerte

// The items of the features combo CBAusstattung.
const QStringList& VerteilerAusstattungen();
// The manufacturers CBHerst always offers (sorted; "anderer Hersteller" among them).
const QStringList& VerteilerHersteller();
// The supply pipe sizes of CBRohrAbm in their order.
const QStringList& VerteilerRohre();
// Inner diameter of a supply pipe size by exact text ("76 x 2,0" → "72,1"); none for any other.
std::optional<QString> VerteilerInnendurchmesser(const QString& sRohr);
// Name of a new manifold in grid row iZeile: "Verteiler" and the number with at least two digits
// (Verteiler01, Verteiler12, Verteiler100).
QString NeuerVerteilerName(int iZeile);

// The circuit's manifolds in LfdNr order.
QList<TQOR_VerteilerZeile> LeseVerteiler(const QString& sAlias, const QString& sPjID, const QString& sHKID);
// The distinct types of a maker in the manifold-valve catalogue QOR_FBH_VE_Main, sorted.
QStringList LeseVerteilerTypen(const QString& sAliasMain, const QString& sHersteller);
// The distinct makers of the manifold-valve catalogue.
QStringList LeseVerteilerKatalogHersteller(const QString& sAliasMain);
// Writes the name into Verteiler of every row of QOR_HK_Ventile of the circuit that refers to the
// manifold (VertID); rows of other circuits keep theirs. Returns the number of rows changed.
int SetzeVerteilerNamen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                        const QString& sVertID, const QString& sName);
// True when a saved row of QOR_HK_Ventile of the circuit refers to the manifold.
bool IstVerteilerVerwendet(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sVertID);
