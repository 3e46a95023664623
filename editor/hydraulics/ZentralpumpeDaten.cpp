/*
 * Moves the data of the system scheme between the project tables and the structures of the
 * balancing. Reading joins each branch circuit with the text of its special fittings, which the
 * scheme later splits again; writing turns the central texts into a partial project row and stores
 * only the columns named for it.
 */
#include "editor/hydraulics/ZentralpumpeDaten.h"

#include "common/ProjektSatz.h"
#include "common/Tabellenzeilen.h"
#include "editor/rooms/HeizkreisAnzeige.h"

#include <QHash>

namespace V = Spalten::QOR_Volumen;
namespace S = Spalten::QOR_SonderEB;
namespace D = Spalten::QOR_Daten;

namespace {

// Copies the stored texts unparsed and derives the two flags from the whole record.
// sSonderEinbauten stays empty here, because the fittings are in another table; LeseStraenge adds
// them.
TStrangDaten Strang(const TQOR_VolumenZeile& k) {
    TStrangDaten s;
    s.sHKID = k.sHKID;
    s.sHKName = k.sHKName;
    s.sBerechnRaumHeizL = k.sBerechnRaumHeizL;
    s.sFBH = k.sFBH;
    s.sDDRVorh = k.sDDRVorh;
    s.sStrRegVorh = k.sStrRegVorh;
    s.sUebVorh = k.sUebVorh;
    s.sOhnePumpe = k.sOhnePumpe;
    s.sGewVorlaufTemp = k.sGewVorlaufTemp;
    s.sRuecklaufTemp = k.sRuecklaufTemp;
    s.sVolStrom = k.sVolStrom;
    s.sDiffDruckMin = k.sDiffDruckMin;
    s.sSonderEBDruckNach = k.sSonderEBDruckNach;
    s.sFoerderhPumpeErf = k.sFoerderhPumpeErf;
    s.sFoerderhPumpeGew = k.sFoerderhPumpeGew;
    s.sHinweise = k.sHinweise;
    s.bVorlaufUngueltig = VorlaufUngueltig(k);
    s.bOhneDurchfluss = OhneDurchfluss(k);
    return s;
}

} // namespace

std::vector<TStrangDaten> LeseStraenge(const QString& sAlias, const QString& sPjId) {
    // ID and RaumID are asked for as empty, so that only records of the circuit itself match and
    // not those of its rooms, which carry a RaumID.
    const QList<TQOR_VolumenZeile> kreise = LeseZeilen<TQOR_VolumenZeile>(
        sAlias,
        {{V::PjID, sPjId}, {V::ID, QString()}, {V::RaumID, QString()}, {V::Strang, QStringLiteral("x")}},
        {V::HKName});
    std::vector<TStrangDaten> straenge;
    if (kreise.isEmpty())
        return straenge;
    // Fittings of the whole project, grouped by circuit in one pass. Appending keeps the order in
    // which they were read within each circuit.
    QHash<QString, std::vector<TSonderEinbauZeile>> sonder;
    for (const TQOR_SonderEBZeile& z : LeseZeilen<TQOR_SonderEBZeile>(sAlias, {{S::PjId, sPjId}}))
        sonder[z.sHKID].push_back({z.sGeraet, z.sPosition});
    straenge.reserve(std::size_t(kreise.size()));
    for (const TQOR_VolumenZeile& k : kreise) {
        TStrangDaten s = Strang(k);
        // A circuit without fittings gets an empty list from value(), and so a text made of the
        // marker alone.
        s.sSonderEinbauten = MischerVorhanden(sonder.value(k.sHKID));
        straenge.push_back(s);
    }
    return straenge;
}

// Builds the same text as LeseStraenge does for a branch, but reads only the rows of one circuit,
// whether it is a branch or not.
QString LeseSonderEinbauText(const QString& sAlias, const QString& sPjId, const QString& sHKID) {
    std::vector<TSonderEinbauZeile> zeilen;
    for (const TQOR_SonderEBZeile& z :
         LeseZeilen<TQOR_SonderEBZeile>(sAlias, {{S::PjId, sPjId}, {S::HKID, sHKID}}))
        zeilen.push_back({z.sGeraet, z.sPosition});
    return MischerVorhanden(zeilen);
}

bool SchreibeZentralDaten(const QString& sAlias, const QString& sPjId, const TZentralDaten& z) {
    TQOR_DatenZeile p;
    p.sID = sPjId;
    p.sVLTemp = z.sVLTemp;
    p.sRLTemp = z.sRLTemp;
    p.sVolStr = z.sVolStr;
    p.sDiffDruck = z.sDiffDruck;
    // These columns hold numbers, so the text is converted with the column it is meant for; the
    // temperatures, flow and differential pressure above stay texts.
    p.dZuschlProz = ZahlAusText(z.sZuschlProz, D::ZuschlProz);
    p.dZuschlWert = ZahlAusText(z.sZuschlWert, D::ZuschlWert);
    p.dLaengeZul = ZahlAusText(z.sLaengeZul, D::LaengeZul);
    p.sRohrDimZul = z.sRohrDimZul;
    p.dRohrWider = ZahlAusText(z.sRohrWider, D::RohrWider);
    p.dRohrInDZul = ZahlAusText(z.sRohrInDZul, D::RohrInDZul);
    p.dDruckVZul = ZahlAusText(z.sDruckVZul, D::DruckVZul);
    // Only the listed columns are written, the rest of p is unfilled. A new central value
    // therefore needs both its assignment above and its column here.
    return SchreibeProjektSatz(sAlias, p,
                               {D::VLTemp, D::RLTemp, D::VolStr, D::DiffDruck, D::ZuschlProz, D::ZuschlWert,
                                D::LaengeZul, D::RohrDimZul, D::RohrWider, D::RohrInDZul, D::DruckVZul});
}
