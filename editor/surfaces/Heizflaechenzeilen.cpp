#include "editor/surfaces/Heizflaechenzeilen.h"

#include "common/Tabellenzeilen.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

namespace S = Spalten::QOR_HK_Ventile;
using platform::db::sqlText;

THeizflaechenArt ArtDerBauart(const QString& sBauart) {
    return sBauart == sBauartFBH ? THeizflaechenArt::Fussbodenheizung : THeizflaechenArt::Heizkoerper;
}

THeizflaechenArt ArtDesLoeschModus(int iModus) {
    return iModus == 1 ? THeizflaechenArt::Heizkoerper : THeizflaechenArt::Fussbodenheizung;
}

platform::db::Conditions HeizflaechenBereich(const QString& sPjId, const QString& sHKID,
                                             const QString& sRaumID, THeizflaechenArt art) {
    return {{S::PjId, sPjId},
            {S::HKID, sHKID},
            {S::RaumID, sRaumID},
            {S::ID, QString(), true},
            {S::Bauart, sBauartFBH, art == THeizflaechenArt::Heizkoerper}};
}

platform::db::GridSave HeizflaechenSpeichern(const QString& sAlias, const QString& sPjId,
                                             const QString& sHKID, const QString& sRaumID,
                                             THeizflaechenArt art, bool bMarkieren) {
    platform::db::GridSave s;
    s.alias = sAlias;
    s.table = S::Tabelle;
    s.scope = HeizflaechenBereich(sPjId, sHKID, sRaumID, art);
    s.idColumn = S::ID;
    s.markColumn = S::Geloescht;
    s.markValue = QStringLiteral("ja");
    s.mark = bMarkieren;
    return s;
}

QList<TQOR_HK_VentileZeile> LeseHeizflaechen(const QString& sAlias, const QString& sPjId,
                                             const QString& sHKID, const QString& sRaumID,
                                             THeizflaechenArt art) {
    platform::db::Statement st(
        sAlias,
        sqlText("SELECT", TQOR_HK_VentileZeile::Spalten(), "FROM", S::Tabelle, "WHERE", S::PjId, "= :Pj AND",
                S::HKID, "= :HK AND", S::RaumID, "= :Raum AND", S::ID, "<> '' AND", S::Bauart,
                art == THeizflaechenArt::Heizkoerper ? "<> :Bauart" : "= :Bauart", "ORDER BY", S::LfdNr));
    st.bind(QStringLiteral(":Pj"), sPjId);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    st.bind(QStringLiteral(":Bauart"), sBauartFBH);
    QList<TQOR_HK_VentileZeile> zeilen;
    for (st.exec(); st.next();)
        zeilen << TQOR_HK_VentileZeile::Lies(st);
    return zeilen;
}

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
    platform::db::Statement st(sAlias, sqlText("DELETE FROM", S::Tabelle, "WHERE", S::PjId, "= :Pj AND",
                                               S::HKID, "= :HK AND", S::Bauart,
                                               bHeizkoerperkreis ? "= :Bauart" : "<> :Bauart"));
    st.bind(QStringLiteral(":Pj"), sPjId);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Bauart"), sBauartFBH);
    st.exec();
}

void MarkiereHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                          const QString& sRaumID, THeizflaechenArt art) {
    platform::db::Statement st(
        sAlias, sqlText("UPDATE", S::Tabelle, "SET", S::Geloescht, "= 'ja' WHERE", S::PjId, "= :Pj AND",
                        S::HKID, "= :HK AND", S::RaumID, "= :Raum AND", S::ID, "<> '' AND", S::Bauart,
                        art == THeizflaechenArt::Heizkoerper ? "<> :Bauart" : "= :Bauart"));
    st.bind(QStringLiteral(":Pj"), sPjId);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":Raum"), sRaumID);
    st.bind(QStringLiteral(":Bauart"), sBauartFBH);
    st.exec();
}

void FuerVorbelegung(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                     const QString& sRaumID, THeizflaechenArt art,
                     const std::function<void(const TQOR_HK_VentileZeile&)>& vorbelegen) {
    const bool bFBH = art == THeizflaechenArt::Fussbodenheizung;
    platform::db::Statement st(
        sAlias, bFBH ? sqlText("SELECT", TQOR_HK_VentileZeile::Spalten(), "FROM", S::Tabelle, "WHERE",
                               S::PjId, "= :Pj AND", S::HKID, "= :HK AND", S::ID, "<> '' AND", S::Bauart,
                               "= :FBH ORDER BY", S::ID, "DESC")
                     : sqlText("SELECT", TQOR_HK_VentileZeile::Spalten(), "FROM", S::Tabelle, "WHERE",
                               S::PjId, "= :Pj AND", S::HKID, "= :HK AND", S::ID, "<> '' AND", S::Bauart,
                               "<> :FBH AND", S::Bauart, "<> :HT ORDER BY", S::ID, "DESC"));
    st.bind(QStringLiteral(":Pj"), sPjId);
    st.bind(QStringLiteral(":HK"), sHKID);
    st.bind(QStringLiteral(":FBH"), sBauartFBH);
    if (!bFBH)
        st.bind(QStringLiteral(":HT"), QStringLiteral("Handtuchheizkörper"));
    bool bErste = true;
    for (st.exec(); st.next();) {
        const TQOR_HK_VentileZeile z = TQOR_HK_VentileZeile::Lies(st);
        if (bErste || z.sRaumID == sRaumID)
            vorbelegen(z);
        if (z.sRaumID == sRaumID)
            break;
        bErste = false;
    }
    st.finish();
}
