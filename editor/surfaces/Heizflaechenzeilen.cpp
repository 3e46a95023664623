/*
 * Ties the stored rows of radiators and underfloor zones to common conditions and builds the
 * description text of a row. HeizflaechenBereich is the shared scope: loading, saving and marking
 * go through it, so a save of one kind in one room is kept apart from the other kind and from
 * other rooms. The pre-fill and the clean-up of a circuit reach across rooms and therefore state
 * their own conditions.
 */
#include "editor/surfaces/Heizflaechenzeilen.h"

#include "common/HKVentileSaetze.h"
#include "platform/db/Database.h"

namespace S = Spalten::QOR_HK_Ventile;

// An empty or differently spelled construction counts as a radiator; the Bauart condition in
// HeizflaechenBereich draws the same line.
THeizflaechenArt ArtDerBauart(const QString& sBauart) {
    return sBauart == sBauartFBH ? THeizflaechenArt::Fussbodenheizung : THeizflaechenArt::Heizkoerper;
}

THeizflaechenArt ArtDesLoeschModus(int iModus) {
    return iModus == 1 ? THeizflaechenArt::Heizkoerper : THeizflaechenArt::Fussbodenheizung;
}

platform::db::Conditions HeizflaechenBereich(const QString& sPjId, const QString& sHKID,
                                             const QString& sRaumID, THeizflaechenArt art) {
    // The third value negates a condition: ID must differ from the empty text, and Bauart must
    // differ from "Fußbodenheizung" for radiators but equal it for underfloor rows.
    return {{S::PjId, sPjId},
            {S::HKID, sHKID},
            {S::RaumID, sRaumID},
            {S::ID, QString(), true},
            {S::Bauart, sBauartFBH, art == THeizflaechenArt::Heizkoerper}};
}

bool SpeichereHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                           const QString& sRaumID, THeizflaechenArt art, bool bMarkieren,
                           const std::vector<platform::db::ColumnValues>& zeilen,
                           const platform::db::DbErrorText& fehler,
                           const std::vector<platform::db::ColumnValues>& behalten) {
    return platform::db::runInTransaction(sAlias, fehler, [&] {
        SpeichereVentilZeilen(sAlias, HeizflaechenBereich(sPjId, sHKID, sRaumID, art), zeilen, bMarkieren,
                              behalten);
    });
}

QList<TQOR_HK_VentileZeile> LeseHeizflaechen(const QString& sAlias, const QString& sPjId,
                                             const QString& sHKID, const QString& sRaumID,
                                             THeizflaechenArt art) {
    return LeseVentilZeilen(sAlias, HeizflaechenBereich(sPjId, sHKID, sRaumID, art), {S::LfdNr});
}

// A matching group writes its slashes even for empty values, and groups add up.
// "Flachrohr-Radiator" with no type, 600 high, 1000 long, 70 deep and with 12 sections matches two
// groups and gives "Flachrohr-Radiator //600/1000/600/70/12".
QString BaueHKKomplett(const THKKomplettWerte& w) {
    const auto hat = [&w](const QString& s) { return w.sBauart.contains(s); };
    QString s = w.sBauart + QLatin1Char(' ');
    const auto haenge = [&s](std::initializer_list<const QString*> werte) {
        for (const QString* p : werte)
            s += QLatin1Char('/') + *p;
    };
    bool bGruppe = false;
    const auto gruppe = [&](bool bTest, std::initializer_list<const QString*> werte) {
        if (!bTest)
            return;
        bGruppe = true;
        haenge(werte);
    };
    gruppe(hat(QStringLiteral("Flach")), {&w.sTyp, &w.sBauhoehe, &w.sBaulaenge});
    gruppe(hat(QStringLiteral("Flachrohr-Radiator")), {&w.sBauhoehe, &w.sBautiefe, &w.sGliederzahl});
    // One call for four key words, so a name holding two of them gets these dimensions once.
    gruppe(hat(QStringLiteral("Stahl")) || hat(QStringLiteral("Guss")) || hat(QStringLiteral("Röhre")) ||
               hat(QStringLiteral("THERMAL")),
           {&w.sBauhoehe, &w.sBautiefe, &w.sGliederzahl});
    gruppe(hat(QStringLiteral("Fensterbank")), {&w.sBauhoehe, &w.sBaulaenge, &w.sBautiefe});
    gruppe(hat(QStringLiteral("Handtuch")), {&w.sBauhoehe, &w.sBaulaenge});
    gruppe(hat(QStringLiteral("Nische")), {&w.sBaulaenge, &w.sBautiefe, &w.sNischenhoehe});
    gruppe(hat(QStringLiteral("Strahlungsschutz")) || hat(QStringLiteral("Bodenkanal")),
           {&w.sBauhoehe, &w.sBautiefe});
    if (!bGruppe) {
        for (const QString* p :
             {&w.sTyp, &w.sBauhoehe, &w.sBaulaenge, &w.sBautiefe, &w.sNischenhoehe, &w.sGliederzahl})
            if (!p->isEmpty())
                s += QLatin1Char('/') + *p;
    }
    return s;
}

QString BaueHKKomplettFBH() {
    return sBauartFBH + QLatin1Char(' ');
}

void LoescheUnpassendeHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                                   bool bHeizkoerperkreis) {
    // For a radiator circuit the negation is off, so the rows equal to "Fußbodenheizung" are the
    // ones deleted.
    LoescheVentilZeilen(sAlias,
                        {{S::PjId, sPjId}, {S::HKID, sHKID}, {S::Bauart, sBauartFBH, !bHeizkoerperkreis}});
}

void MarkiereHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                          const QString& sRaumID, THeizflaechenArt art) {
    TQOR_HK_VentileZeile z;
    z.sGeloescht = QStringLiteral("ja");
    AendereVentilZeilen(sAlias, z, {S::Geloescht}, HeizflaechenBereich(sPjId, sHKID, sRaumID, art));
}

void FuerVorbelegung(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                     const QString& sRaumID, THeizflaechenArt art,
                     const std::function<void(const TQOR_HK_VentileZeile&)>& vorbelegen) {
    const bool bFBH = art == THeizflaechenArt::Fussbodenheizung;
    // No room condition, since a room without rows takes over the circuit's newest.
    platform::db::Conditions wo{
        {S::PjId, sPjId}, {S::HKID, sHKID}, {S::ID, QString(), true}, {S::Bauart, sBauartFBH, !bFBH}};
    if (!bFBH)
        wo.append({S::Bauart, QStringLiteral("Handtuchheizkörper"), true});
    // Newest first: identifiers grow with time.
    const QList<TQOR_HK_VentileZeile> zeilen = LeseVentilZeilen(sAlias, wo, {S::ID});
    // The circuit's newest row is offered first and the room's newest after it, so the later call
    // can overwrite the earlier. For room A with rows of B, C, A, A from the newest on, the calls
    // are B and the first A. No row of the room means one call, no rows at all none.
    bool bErste = true;
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it) {
        const TQOR_HK_VentileZeile& z = *it;
        if (bErste || z.sRaumID == sRaumID)
            vorbelegen(z);
        if (z.sRaumID == sRaumID)
            break;
        bErste = false;
    }
}
