/*
 * Writes the generated surfaces of one room into the envelope table and removes stored ones whose
 * sizes leave nothing to store. ErzeugeKorrekturflaechenRaum computes the surfaces first, then
 * opens one transaction in which SchreibeRaum checks the room, hands the surfaces one by one to a
 * THuellflaechenSchreiber and finally has the net areas deducted. The writer chooses between
 * update, insert and delete by m_zeilen, a count of stored rows per body and surface number that
 * it reads once and keeps in step with its own writes.
 */
#include "editor/volume/Huellflaechenschreiber.h"

#include "common/TBib.h"
#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/volume/Korflaechenregeln.h"
#include "platform/db/Database.h"

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;

// The columns a regeneration rewrites in an existing row; an outer window also gets its frame
// share back.
const QStringList& Geometriespalten(bool bRahmen) {
    // A field that SetzeGeometrie fills reaches an existing row only when its column is listed
    // here, so the two have to change together.
    static const QStringList l{M::HR,        M::AZ,           M::Formel,        M::Breite,  M::Hoehe,
                               M::C,         M::Neigung,      M::Bruttoflaeche, M::Nettoflaeche,
                               M::FaktorFl,  M::Abziehen,     M::Geloescht};
    static const QStringList r = l + QStringList{M::Rahmenanteil};
    return bRahmen ? r : l;
}

// The identity of a generated row.
const QStringList& Identitaet() {
    static const QStringList l{M::Vol_ID, M::Nummer, M::HKID, M::RaumID, M::AutoKorFl};
    return l;
}

platform::db::ColumnValues RaumFilter(const TRaumSchluessel& raum) {
    return {{M::Nummer, raum.sPjID}, {M::HKID, raum.sHKID}, {M::RaumID, raum.sRaumID}};
}

void SetzeGeometrie(TQOR_Kor_MastdatZeile& z, const TErzeugteKorFlaeche& f, const THuellRaum& raum) {
    const TKorFlaechenGeometrie g = BerechneKorFlaechenGeometrie(f, raum.dFlaechenfaktor, raum.bDIN);
    // An empty share leaves the field empty, and SchreibeKorFlaeche chooses its column list by
    // that.
    if (!g.sRahmenanteil.isEmpty())
        z.sRahmenanteil = g.sRahmenanteil;
    z.sHR = f.sHR;
    z.sAZ = f.sAZ;
    z.sFormel = f.sFormel;
    z.sBreite = g.sBreite;
    z.sHoehe = g.sHoehe;
    z.sC = g.sC;
    // Geloescht is among the rewritten columns, so regenerating a row also takes away its deletion
    // mark.
    z.sGeloescht.clear();
    z.sNeigung = f.sNeigung;
    z.sFaktorFl = TBib::FloatToStr(g.dFaktorFl);
    z.sBruttoflaeche = g.sBruttoflaeche;
    // Net starts out equal to gross; the deduction runs once per room, after the last surface is
    // written.
    z.sNettoflaeche = g.sBruttoflaeche;
    z.sAbziehen = f.sAbziehen;
}

} // namespace

THuellflaechenSchreiber::THuellflaechenSchreiber(const QString& sAlias, const THuellRaum& raum)
    : m_sAlias(sAlias), m_raum(raum) {
    // Counts the rows instead of only noting the keys, because two rows under one key leave open
    // which of them to update.
    for (const TQOR_Kor_MastdatZeile& z :
         LeseKorZeilen(sAlias, RaumFilter(raum.schluessel), {}, {M::Vol_ID, M::AutoKorFl}))
        if (!z.sVol_ID.isEmpty() && z.iAutoKorFl)
            ++m_zeilen[{z.sVol_ID, int(*z.iAutoKorFl)}];
}

TSchreibweg THuellflaechenSchreiber::SchreibeKorFlaeche(const TErzeugteKorFlaeche& f) {
    // Without a body ID the identity would reach the rows entered by hand.
    if (f.sVolID.isEmpty())
        return TSchreibweg::Nichts;
    const TRaumSchluessel& r = m_raum.schluessel;
    const QPair<QString, int> schluessel{f.sVolID, f.iAutoKorFl};
    // value() gives 0 for an unknown key without inserting it. For a surface worth storing, 0
    // leads to an insert, 1 to an update and 2 or more to Mehrdeutig.
    const int iVorhanden = m_zeilen.value(schluessel);

    if (!KorFlaecheSchreiben(f)) {
        // With several stored rows nothing is removed either, and the answer is Nichts, not
        // Mehrdeutig.
        if (iVorhanden != 1)
            return TSchreibweg::Nichts;
        // The room belongs to the filter: a copied room shares its bodies' IDs.
        LoescheKorZeilen(m_sAlias, {{M::Vol_ID, f.sVolID},
                                    {M::Nummer, r.sPjID},
                                    {M::HKID, r.sHKID},
                                    {M::RaumID, r.sRaumID},
                                    {M::AutoKorFl, f.iAutoKorFl}});
        // Otherwise a later surface with the same key would try to update the row just deleted
        // instead of being appended.
        m_zeilen.remove(schluessel);
        return TSchreibweg::Geloescht;
    }
    if (iVorhanden > 1)
        return TSchreibweg::Mehrdeutig;

    // Raised before use, and for updates too: if the first surface updates a row (2) and the
    // second is appended, the second is stored with LfdNr0Text(3). Deleted and ambiguous surfaces
    // do not count.
    ++m_iLfdNrKorFl;
    TQOR_Kor_MastdatZeile z;
    z.sVol_ID = f.sVolID;
    z.sNummer = r.sPjID;
    z.sHKID = r.sHKID;
    z.sRaumID = r.sRaumID;
    z.iAutoKorFl = f.iAutoKorFl;
    SetzeGeometrie(z, f, m_raum);
    if (iVorhanden == 1) {
        const bool bRahmen = !z.sRahmenanteil.isEmpty();
        // Each writer keeps the column list it was built with, hence two of them. The list with
        // the frame share would overwrite a stored share with an empty text when the surface
        // brings none.
        std::optional<TKorZeilenSchreiber>& w = bRahmen ? m_geometrieRahmen : m_geometrie;
        if (!w)
            w.emplace(m_sAlias, Geometriespalten(bRahmen), Identitaet());
        w->Schreibe(z);
        return TSchreibweg::Geaendert;
    }

    // The fields from here on matter to an insert only; the update has already returned.
    const TKorFlaecheNeu n = NeueKorFlaecheWerte(f, m_raum.iZiel);
    z.sBau_Art = f.sBauArt;
    z.sKZ_Neu = f.sKZ;
    z.sGrenztAn = n.sGrenztAn;
    z.sBauteilbezeichnung = n.sBauteilbezeichnung;
    z.sBeschreibung = n.sBeschreibung;
    z.sFWert = n.sFWert;
    z.sKWert2 = f.sKWert2;
    z.sKMittel = f.sKMittel;
    z.sDaemmstaerke = n.sDaemmstaerke;
    z.sWLZ = n.sWLZ;
    z.sProzentsatzneu = n.sProzentSatzNeu;
    z.sGWert = f.sGWert;
    z.sID = TBib::NeueID();
    z.iIndexVar = 0;
    z.sLfdNr0 = LfdNr0Text(m_iLfdNrKorFl);
    if (!m_einfueger)
        m_einfueger.emplace(m_sAlias);
    m_einfueger->FuegeEin(z);
    // A second surface with this key in the same run then updates the new row instead of adding a
    // duplicate.
    m_zeilen[schluessel] = 1;
    return TSchreibweg::Angefuegt;
}

namespace {

const QString sFehlerSpeichern = QStringLiteral("Fehler beim Speichern in DB !");

// The surfaces of one room's run (inside the caller's transaction); nothing when its keys name no
// room record (false).
bool SchreibeRaum(const QString& sAlias, const THuellRaum& raum, const std::vector<TErzeugteKorFlaeche>& flaechen) {
    if (!RaumSatzVorhanden(sAlias, raum.schluessel))
        return false;
    THuellflaechenSchreiber schreiber(sAlias, raum);
    for (const TErzeugteKorFlaeche& f : flaechen)
        schreiber.SchreibeKorFlaeche(f);
    // The rows take their gross areas as net areas: deducted as the envelope editor deducts, so
    // that the room's figures computed from them count a window once.
    const TRaumSchluessel& r = raum.schluessel;
    SpeichereRaumNettoflaechen(sAlias, r.sPjID, r.sHKID, r.sRaumID, raum.iZiel);
    return true;
}

} // namespace

bool ErzeugeKorrekturflaechenRaum(const QString& sAlias, const THuellRaum& raum,
                                  const std::vector<TKoerperZeile>& zeilen, const TGeneratorKontext& kontext) {
    // Without surfaces the run counts as a success, and neither the room is checked nor its net
    // areas recomputed.
    const std::vector<TErzeugteKorFlaeche> flaechen = ErzeugeKorrekturflaechen(zeilen, kontext);
    if (flaechen.empty())
        return true;
    bool bRaum = false;
    const bool bOk = platform::db::runInTransaction(
        sAlias, {sFehlerSpeichern}, [&] { bRaum = SchreibeRaum(sAlias, raum, flaechen); });
    // The transaction also succeeds when SchreibeRaum finds no room and writes nothing, so both
    // flags are needed.
    return bOk && bRaum;
}

void LoescheKorFlaechen(const QString& sAlias, const TRaumSchluessel& raum, const QString& sKoerperID) {
    // An empty ID would turn the filter below on the room's rows that belong to no body.
    if (sKoerperID.isEmpty())
        return;
    platform::db::ColumnValues wo = RaumFilter(raum);
    wo.append({M::Vol_ID, sKoerperID});
    LoescheKorZeilen(sAlias, wo);
}

bool KorrekturFlaechenVorhanden(const QString& sAlias, const TRaumSchluessel& raum) {
    bool bJa = false;
    platform::db::runShowingErrors({QStringLiteral("Fehler bei Funktion KorrekturFlaechenVorhanden !")}, [&] {
        bJa = !KorFlaechenRaeume(sAlias, RaumFilter(raum)).isEmpty();
    });
    return bJa;
}
