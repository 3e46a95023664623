#include "editor/hydraulics/THydraulikRechnung.h"

#include "common/HKVentileSaetze.h"
#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/VolumenSaetze.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/PumpenKatalog.h"
#include "editor/hydraulics/VerteilerKatalog.h"
#include "editor/hydraulics/VentilKatalog.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/NormLeistung.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"

#include <QCollator>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <utility>

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace K = Spalten::QOR_Kor_Mastdat;
using platform::db::sqlText;

namespace {

const QString sX = QStringLiteral("x");

double Zahl(const QString& s) {
    return TBib::Text2Zahl(s);
}

double Zahl(const std::optional<double>& d) {
    return d.value_or(0);
}

bool Gesetzt(const QString& s) {
    return s == sX;
}

// DDRVorh, UebVorh and StrRegVorh of older circuits hold "1".
bool GesetztAuch1(const QString& s) {
    return s == sX || s == QLatin1String("1");
}

} // namespace

// ---- Phase 1 --------------------------------------------------------------------------------------

THeizkreisEingabe LeseHeizkreisEingabe(const TQOR_VolumenZeile& k, const QList<TQOR_SonderEBZeile>& sonder) {
    THeizkreisEingabe e;
    e.bFBH = Gesetzt(k.sFBH);
    e.dVorlaufC = k.sGewVorlaufTemp.trimmed().isEmpty() ? 75 : Zahl(k.sGewVorlaufTemp);
    if (!k.sGewVorlaufTemp.trimmed().isEmpty() &&
        !TBib::ImWertebereich(k.sGewVorlaufTemp, 0, dVorlaufHoechstC)) {
        e.dVorlaufC = 75;
        e.bVorlaufUngueltig = true;
        e.sVorlaufGespeichert = k.sGewVorlaufTemp;
    }
    e.dMaxLaengeM = Zahl(k.sMaxLaenge);
    e.dVentilautoritaet = k.sVentilAutori.trimmed().isEmpty() ? 0.5 : Zahl(k.sVentilAutori);

    TAnlagenKomponenten& a = e.anlage;
    for (const TQOR_SonderEBZeile& s : sonder) {
        TSonderEinbau f;
        f.dKvsM3h = Zahl(s.sKv);
        f.dAnteilProz = s.sVolStrAnteil.trimmed().isEmpty() ? 100 : Zahl(s.sVolStrAnteil);
        f.sPosition = s.sPosition.isEmpty() ? QStringLiteral("nach") : s.sPosition;
        a.sonderEinbauten.push_back(f);
    }
    a.bDDR = GesetztAuch1(k.sDDRVorh);
    a.bDDRMan = Gesetzt(k.sCBDDRMan);
    a.sDDRVonMbar = k.sDDRVon;
    a.dDDRPVerlMbar = Zahl(k.sDDRPVerl);
    a.bUebStr = GesetztAuch1(k.sUebVorh);
    a.dAnsprDrMbar = Zahl(k.sAnsprDr);
    a.bStrReg = GesetztAuch1(k.sStrRegVorh);
    // The page shows a minimum below 50 mbar, or none, as 100.
    const double dPMin = Zahl(k.dPMinVorgabe);
    a.dPMinVorgabeMbar = dPMin >= 50 ? dPMin : 100;

    // Heads typed in metres count as 100 mbar per metre: the calculation works in mbar.
    const double dEinheit = k.sPEinheit.contains(QLatin1String("[m]")) ? 100 : 1;
    a.pumpe.bStufenpumpe = k.sPTyp.contains(QLatin1String("nicht stufenlos"));
    const QString* stufen[5] = {&k.sPStufe1, &k.sPStufe2, &k.sPStufe3, &k.sPStufe4, &k.sPStufe5};
    for (int i = 0; i < 5; ++i)
        a.pumpe.adStufenMbar[i] = Zahl(*stufen[i]) * dEinheit;
    a.pumpe.dPMinMbar = Zahl(k.sPMin) * dEinheit;
    a.pumpe.dPMaxMbar = Zahl(k.sPMax) * dEinheit;
    a.pumpe.bOhnePumpe = Gesetzt(k.sOhnePumpe);
    a.sPHerkunft = k.sPHerkunft.isEmpty() ? QStringLiteral("MAN") : k.sPHerkunft;

    e.bHKAnlAn = Gesetzt(k.sHKAnlAn);
    e.sRohrDimLStr = k.sRohrDimLStr;
    e.sInnenDLStrMm = ZahlText(k.dRohrInDLStr);
    e.dZuschlagLStrProz = k.dZuschlProzLStr ? *k.dZuschlProzLStr : 50;
    e.sRohrWiderLStrPaM = ZahlText(k.dRohrWiderLStr);
    return e;
}

namespace {

// The columns of the circuit, room and heating-surface rows a run reads (THeizkreisDaten): only
// these are read, the records' other fields stay empty. A field the run comes to use joins here.
const QStringList& KreisSpalten() {
    static const QStringList s{V::PjID,
                               V::HKID,
                               V::RaumID,
                               V::ID,
                               V::RaumName,
                               V::WNr,
                               V::RNr,
                               V::Geschoss,
                               V::Raumtemperatur,
                               V::Flaeche,
                               V::Luftwechselrate,
                               V::HeizlastTransV,
                               V::TranWBR,
                               V::HeizlastLuefV,
                               V::BerechnRaumHeizL,
                               V::CBManEingabe,
                               V::ManHeizLast,
                               V::ZPlus1,
                               V::ZMinus1,
                               V::ZMinus2,
                               V::Geschoss4P,
                               V::HKName,
                               V::FBH,
                               V::MaxLaenge,
                               V::GewVorlaufTemp,
                               V::VentilAutori,
                               V::PMinVorgabe,
                               V::PTyp,
                               V::PHersteller,
                               V::PStufe1,
                               V::PStufe2,
                               V::PStufe3,
                               V::PStufe4,
                               V::PStufe5,
                               V::PMin,
                               V::PMax,
                               V::PEinheit,
                               V::PHerkunft,
                               V::DDRVorh,
                               V::CBDDRMan,
                               V::UebVorh,
                               V::StrRegVorh,
                               V::DDRVon,
                               V::DDRPVerl,
                               V::AnsprDr,
                               V::OhnePumpe,
                               V::ZuschlProzLStr,
                               V::RohrDimLStr,
                               V::RohrInDLStr,
                               V::HKAnlAn,
                               V::SpezVeNMF,
                               V::RohrWiderLStr,
                               V::StrRegKV,
                               V::Typ,
                               V::F};
    return s;
}
const QStringList& HeizflaechenSpalten() {
    static const QStringList s{HV::PjId,       HV::ID,          HV::HKID,
                               HV::RaumID,     HV::Bauart,      HV::HKKomplett,
                               HV::Leistung,   HV::Typ,         HV::Exponent,
                               HV::Entfernung, HV::VHersteller, HV::VTyp,
                               HV::VAnschluss, HV::FBFlaeche,   HV::InDurch,
                               HV::Rohrlaenge, HV::Verteiler,   HV::VertID,
                               HV::HKName,     HV::RaumName,    HV::LVB,
                               HV::WNr,        HV::RNr,         HV::Geschoss,
                               HV::Geschoss4P, HV::Flaeche,     HV::Raumtemperatur,
                               HV::F,          HV::M_str,       HV::M_str15,
                               HV::Kv,         HV::Ve,          HV::VeA,
                               HV::VeFBH,      HV::DpVert,      HV::VeText,
                               HV::VertTyp};
    return s;
}

// The rows of one read in its order, each as its record. A vector, which moves its records when
// it grows; the lists of THeizkreisDaten are then filled at their final size.
template <class Zeile>
std::vector<Zeile> LiesZeilen(const QString& sAlias, const QStringList& spalten, const platform::db::ColumnValues& wo,
                              const QStringList& ordnung) {
    const auto st = NeueAuswahl(sAlias, Zeile::Tabelle(), spalten, wo, ordnung, true);
    std::vector<Zeile> zeilen;
    for (st->exec(); st->next();)
        zeilen.push_back(Zeile::Lies(*st));
    return zeilen;
}

// Moves each row into the list ziel(row) names (none: the row is dropped), every list grown once.
// ziel must not add circuits: the lists' addresses stay valid only while the hash does not grow.
template <class Zeile, class Ziel>
void Verteile(std::vector<Zeile>& zeilen, Ziel ziel) {
    QHash<QList<Zeile>*, qsizetype> anzahl;
    for (const Zeile& z : zeilen)
        if (QList<Zeile>* l = ziel(z))
            ++anzahl[l];
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        it.key()->reserve(it.key()->size() + it.value());
    for (Zeile& z : zeilen)
        if (QList<Zeile>* l = ziel(z))
            l->append(std::move(z));
}

// The inputs of the project's circuits (or of one, sHKID set), each table read once, by
// circuit identifier. Rows keep the order a read of one circuit gives them: radiator rows by room
// and then as inserted, the others as inserted.
QHash<QString, THeizkreisDaten> LeseKreise(const QString& sAlias, const QString& sPjId,
                                           const std::optional<QString>& sHKID) {
    QHash<QString, THeizkreisDaten> kreise;
    // Of the project record the run needs the air tightness only.
    TQOR_DatenZeile projekt;
    {
        namespace D = Spalten::QOR_Daten;
        const auto st = NeueAuswahl(sAlias, D::Tabelle, {D::Dichtheit}, {{D::ID, sPjId}}, {});
        st->exec();
        if (st->next())
            projekt.sDichtheit = st->text(0);
        st->finish();
    }
    const auto wo = [&](const QString& sPj, const QString& sHK) {
        platform::db::ColumnValues w{{sPj, sPjId}};
        if (sHKID)
            w.append({sHK, *sHKID});
        return w;
    };
    // Every circuit a row names, before any list is filled: the hash then keeps its nodes in place.
    const auto anlegen = [&](const QString& sID) {
        if (!kreise.contains(sID))
            kreise.insert(sID, THeizkreisDaten{}).value().projekt = projekt;
    };
    if (sHKID)
        anlegen(*sHKID);

    // Circuit and room records in one read: ID empty; the circuit's RaumID is empty too.
    platform::db::ColumnValues woV = wo(V::PjID, V::HKID);
    woV.append({V::ID, QString()});
    std::vector<TQOR_VolumenZeile> volumen = LiesZeilen<TQOR_VolumenZeile>(sAlias, KreisSpalten(), woV, {V::HKID});
    std::vector<TQOR_HK_VentileZeile> flaechen = LiesZeilen<TQOR_HK_VentileZeile>(
        sAlias, HeizflaechenSpalten(), wo(HV::PjId, HV::HKID), {HV::HKID, HV::RaumID});
    namespace VT = Spalten::QOR_Verteiler;
    std::vector<TQOR_VerteilerZeile> verteiler = LiesZeilen<TQOR_VerteilerZeile>(
        sAlias, TQOR_VerteilerZeile::Spalten(), wo(VT::PjId, VT::HKID), {VT::HKID});
    namespace SE = Spalten::QOR_SonderEB;
    std::vector<TQOR_SonderEBZeile> sonder = LiesZeilen<TQOR_SonderEBZeile>(
        sAlias, TQOR_SonderEBZeile::Spalten(), wo(SE::PjId, SE::HKID), {SE::HKID});
    for (const TQOR_VolumenZeile& z : volumen)
        anlegen(z.sHKID);
    for (const TQOR_HK_VentileZeile& z : flaechen)
        anlegen(z.sHKID);
    for (const TQOR_VerteilerZeile& z : verteiler)
        anlegen(z.sHKID);
    for (const TQOR_SonderEBZeile& z : sonder)
        anlegen(z.sHKID);

    Verteile(volumen, [&](const TQOR_VolumenZeile& z) {
        THeizkreisDaten& d = kreise[z.sHKID];
        return z.sRaumID.isEmpty() ? &d.kreisZeilen : &d.raeume;
    });
    Verteile(flaechen, [&](const TQOR_HK_VentileZeile& z) {
        THeizkreisDaten& d = kreise[z.sHKID];
        return z.sBauart == sBauartFBH ? &d.fbh : &d.heizkoerper;
    });
    Verteile(verteiler, [&](const TQOR_VerteilerZeile& z) -> QList<TQOR_VerteilerZeile>* {
        THeizkreisDaten& d = kreise[z.sHKID];
        return d.kreisZeilen.size() == 1 && Gesetzt(d.kreisZeilen.first().sFBH) ? &d.verteiler : nullptr;
    });
    Verteile(sonder, [&](const TQOR_SonderEBZeile& z) { return &kreise[z.sHKID].sonderEinbauten; });

    platform::db::ColumnValues huelle{{K::Nummer, sPjId}};
    if (sHKID)
        huelle.append({K::HKID, *sHKID});
    for (const auto& [sKreis, sRaum] : KorFlaechenRaeume(sAlias, huelle))
        if (auto it = kreise.find(sKreis); it != kreise.end())
            it->raeumeMitHuelle.insert(sRaum);

    for (THeizkreisDaten& d : kreise) {
        const bool bFBH = d.kreisZeilen.size() == 1 && Gesetzt(d.kreisZeilen.first().sFBH);
        d.bUnpassendeHeizflaechen = bFBH ? !d.heizkoerper.isEmpty() : !d.fbh.isEmpty();
    }
    return kreise;
}

} // namespace

THeizkreisDaten LeseHeizkreisDaten(const QString& sAlias, const QString& sPjId, const QString& sHKID) {
    return LeseKreise(sAlias, sPjId, sHKID).take(sHKID);
}

// ---- Input checks -------------------------------------------------------------------------------

QString ImRaumText(const QList<TQOR_VolumenZeile>& raeume, const QString& sRaumID) {
    QString sRaumName, sGeschoss;
    for (const TQOR_VolumenZeile& r : raeume)
        if (r.sRaumID == sRaumID) {
            sRaumName = r.sRaumName;
            sGeschoss = r.sGeschoss;
            break;
        }
    return QStringLiteral("im Raum ") + sGeschoss + QStringLiteral(": ") + sRaumName + QStringLiteral("; ");
}

QString ErfassungHKVentileText(const QList<TQOR_HK_VentileZeile>& heizkoerper,
                               const QList<TQOR_VolumenZeile>& raeume) {
    QString sText;
    for (const TQOR_HK_VentileZeile& z : heizkoerper) {
        const double dExponent = Zahl(z.sExponent);
        const bool bTypOk = !z.sVTyp.isEmpty() || z.sVHersteller == QLatin1String("Anderer Hersteller");
        if (!z.sEntfernung.isEmpty() && !z.sVHersteller.isEmpty() && dExponent >= 1 && bTypOk)
            continue;
        if (dExponent < 1)
            sText += QStringLiteral("'Exponent' ");
        if (z.sEntfernung.isEmpty())
            sText += QStringLiteral("'Entfernung zur Pumpe' ");
        if (z.sVHersteller.isEmpty())
            sText += QStringLiteral("'Ventilhersteller' ");
        if (z.sVTyp.isEmpty())
            sText += QStringLiteral("'Ventiltyp' ");
        sText += ImRaumText(raeume, z.sRaumID) + QStringLiteral("für Heizkörper: ") + z.sHKKomplett +
                 QStringLiteral("\n\n");
    }
    if (sText.isEmpty())
        return sText;
    return QStringLiteral("Bitte erfassen Sie noch folgende Daten ") +
           QStringLiteral("im Dialog Heizkörper/Ventile:\n\n") + sText;
}

QString PruefeRohrdatenText(const THeizkreisEingabe& e) {
    if (!e.bHKAnlAn || (!e.sRohrDimLStr.isEmpty() && !e.sInnenDLStrMm.isEmpty()))
        return QString();
    return QStringLiteral("Bitte die Rohrdimension und den Rohrinnendurchmesser unter "
                          "'Anlagenkomponenten' erfassen!");
}

// ---- Phase 2 --------------------------------------------------------------------------------------

// The per-room steps of one room record (steps 1 to 8 of the room loop).
TRaumDaten Raumdaten(const TQOR_VolumenZeile& r, const QString& sHKName, bool bHuelle, THinweisListen& h,
                     QString& sLuftverbund) {
    TRaumDaten raum;
    raum.sRaumID = r.sRaumID;
    raum.sRaumName = r.sRaumName;
    raum.sGeschoss = r.sGeschoss;
    raum.iGeschoss4P = GeschossNr(r.sGeschoss);
    raum.sFlaeche = r.sFlaeche;
    raum.sWNr = r.sWNr;
    raum.sRNr = r.sRNr;
    raum.sHKName = sHKName;
    raum.dRaumTempC = RaumtemperaturC(r.sRaumtemperatur);

    const QString sRaum = QStringLiteral("Für Raum ") + r.sGeschoss + QStringLiteral(": ") +
                          RaumLabel(r.sWNr, r.sRNr) + r.sRaumName;
    const TZuDeckendeLast last = ZuDeckendeLastAusSatz(r);
    const bool bManuell = last.bManHeizlast;
    const double R = BasisRaumHzLast(last);
    if (!bManuell && Zahl(r.sHeizlastTransV) == 0 && !bHuelle)
        h.slHinweiseRaum << sRaum + QStringLiteral(" wurden noch keine Transmissionsverluste erfasst.");
    if (!(R > 0))
        h.slHinweiseRaum << sRaum + QStringLiteral(" wurde noch keine Raumheizlast erfasst.");

    const double W = ErmittleZuDeckendeRaumHzLast(last);
    raum.sLVB = W < R ? QStringLiteral("M") : (W > R ? QStringLiteral("P") : QString());
    raum.dZuDeckendeLastW = W;
    sLuftverbund = r.sGeschoss + QStringLiteral(": ") + RaumLabel(r.sWNr, r.sRNr) + r.sRaumName +
                   QStringLiteral(":LVB-") + raum.sLVB;

    const double A = Zahl(r.sFlaeche);
    raum.dSpezRHzLWm2 = A > 0 ? TBib::RundeN(0, W / A) : 0;
    return raum;
}

void TRaumDeckung::Raum(const TQOR_VolumenZeile& rz, const TRaumDaten& raum, int iFlaechen, double dLeistungW) {
    m_dLastW += std::max(0.0, raum.dZuDeckendeLastW);
    if (BasisRaumHzLast(ZuDeckendeLastAusSatz(rz)) > 0) {
        m_lage.bLuftverbund = m_lage.bLuftverbund || Zahl(rz.dZMinus1) > 0;
        m_lage.bZusatzheizung = m_lage.bZusatzheizung || Zahl(rz.dZMinus2) > 0;
    }
    if (const QString s = UngedeckterRaumHinweis(raum, m_lage.bFBH, iFlaechen, dLeistungW); !s.isEmpty())
        m_slUngedeckt << s;
}

void TRaumDeckung::Beurteile(THeizkreisRechnung& r, bool bHeizflaechen, double dSummeMKgh) {
    // Rooms whose radiators cannot give their share carry no flow either: that run failed at its
    // flow temperature, and its hints name them. A room no surface covers fails at every one.
    const bool bUngedeckt = !m_slUngedeckt.isEmpty();
    if (!bUngedeckt && ((dSummeMKgh > 0 && m_dLastW > 0) || r.bUnterversorgt))
        return;
    r.bOhneDurchfluss = true;
    if (bUngedeckt && bHeizflaechen) {
        r.hinweise.slHinweiseWarnung << m_slUngedeckt;
        return;
    }
    m_lage.bHeizflaechen = bHeizflaechen;
    m_lage.bHeizlast = m_dLastW > 0;
    r.hinweise.slHinweiseWarnung << OhneDurchflussHinweis(m_lage);
}

namespace {

TVentilEingabe Ventileingabe(const THeizkreisEingabe& e, const THydraulikAufruf& a) {
    TVentilEingabe v;
    static_cast<TAnlagenKomponenten&>(v) = e.anlage;
    v.pumpenwahl = a.pumpenwahl;
    v.sHKName = a.sHKName;
    v.dMaxLaengeM = e.dMaxLaengeM;
    v.dVentilautoritaet = e.dVentilautoritaet;
    v.dRMaxMbarM = a.dRMaxMbarM;
    v.bHKAnlAn = e.bHKAnlAn;
    v.sRohrDimLStr = e.sRohrDimLStr;
    v.sInnenDLStrMm = e.sInnenDLStrMm;
    v.dZuschlagLStrProz = e.dZuschlagLStrProz;
    v.sRohrWiderLStrPaM = e.sRohrWiderLStrPaM;
    return v;
}

TVentilZeile Ventilzeile(const TQOR_HK_VentileZeile& z) {
    TVentilZeile v;
    v.sID = z.sID;
    v.sRaumID = z.sRaumID;
    v.sRaumName = z.sRaumName;
    v.dMStrKgh = Zahl(z.sM_str);
    v.dMStr15Kgh = Zahl(z.sM_str15);
    v.sVHersteller = z.sVHersteller;
    v.sVTyp = z.sVTyp;
    v.sVAnschluss = z.sVAnschluss;
    v.sEntfernung = z.sEntfernung;
    v.dF = Zahl(z.sF);
    v.sBauart = z.sBauart;
    return v;
}

// Stops the run: the box names what stopped it, and the hint memo shows the same lines, so that
// nothing of an earlier run stays beside it.
void Stoppe(THeizkreisRechnung& r, const QString& sText, const QStringList& slWerte) {
    r.bOk = false;
    r.sMeldung = sText + QStringLiteral("\n\n") + slWerte.join(QLatin1Char('\n'));
    r.sMeldungTitel = QStringLiteral("Hinweis");
    r.hinweise = THinweisListen{};
    r.hinweise.slHinweiseWarnung << sText << slWerte;
}

QStringList KreisPumpe(TQOR_VolumenZeile& k, const TPumpenBewertung& p);

// The safety net: a result that is not a finite number is never written, nor a value of the
// circuit record that the next run's check of the stored values would refuse (a regulator's set
// value of hundreds of bar where flows explode): the run stops as a whole instead.
void PruefeErgebnis(THeizkreisRechnung& r, const THeizkreisDaten& d, const THydraulikAufruf& a) {
    if (!r.bOk)
        return;
    if (const QString s = NichtEndlicherWert(r); !s.isEmpty()) {
        Stoppe(r,
               QStringLiteral("Der Heizkreis wurde nicht gespeichert: Die Berechnung ergibt für %1 keinen "
                              "gültigen Zahlenwert. Bitte prüfen Sie die Eingaben.")
                   .arg(s.section(QLatin1Char(':'), 0, 0)),
               {s});
        return;
    }
    if (d.kreisZeilen.size() != 1)
        return;
    // The record's checked columns as this run writes them.
    TQOR_VolumenZeile k = d.kreisZeilen.first();
    k.sDDRVon = Spaltentext(r.ventile.kreis.dDDRVon);
    if (r.pumpe)
        KreisPumpe(k, *r.pumpe);
    if (const QStringList sl = PruefeKreisWerte(k, a.sHKName, r.bFBH); !sl.isEmpty())
        Stoppe(r,
               QStringLiteral("Der Heizkreis '%1' wurde nicht gespeichert: Die Berechnung ergibt Werte "
                              "außerhalb ihres Wertebereichs. Bitte prüfen Sie die Eingaben.")
                   .arg(a.sHKName),
               sl);
}

} // namespace

THeizkreisRechnung BerechneHeizkreis(const THeizkreisDaten& d, const THydraulikAufruf& a,
                                     const TVentilKatalog& katalog) {
    THeizkreisRechnung r;
    const auto stopp = [&r](const QString& sText, const QString& sTitel) {
        r.bOk = false;
        r.sMeldung = sText;
        r.sMeldungTitel = sTitel;
        return r;
    };
    // A circuit that cannot be found once would have its results go nowhere, or to two records.
    if (d.kreisZeilen.size() != 1)
        return stopp(d.kreisZeilen.isEmpty()
                         ? QStringLiteral("Der Datensatz des Heizkreises '%1' wurde nicht gefunden.\n\n"
                                          "Die Ergebnisse wurden nicht berechnet.")
                               .arg(a.sHKName)
                         : QStringLiteral("Der Datensatz des Heizkreises '%1' ist mehrfach vorhanden.\n\n"
                                          "Die Ergebnisse wurden nicht berechnet.")
                               .arg(a.sHKName),
                     QStringLiteral("Fehler"));
    const THeizkreisEingabe e = LeseHeizkreisEingabe(d.kreisZeilen.first(), d.sonderEinbauten);
    if (e.bFBH) {
        BerechneFBHKreis(d, a, e, r);
        PruefeErgebnis(r, d, a);
        return r;
    }

    // Input checks: each shows its own box and stops the run.
    if (const QString s = ErfassungHKVentileText(d.heizkoerper, d.raeume); !s.isEmpty())
        return stopp(s, QStringLiteral("Information"));
    if (const QString s = PruefeRohrdatenText(e); !s.isEmpty())
        return stopp(s, QStringLiteral("Hinweis"));
    if (const QString s = PruefeDifferenzdruckregler(e.anlage); !s.isEmpty())
        return stopp(s, QStringLiteral("Hinweis"));

    if (!GespeicherteWerteBrauchbar(d, a, e, r))
        return r;

    // Below the lowest flow temperature a radiator circuit runs at 75 °C.
    r.dVorlaufC = e.dVorlaufC < a.iVorlaufMinTemp ? 75 : e.dVorlaufC;
    if (e.dMaxLaengeM < 1)
        return stopp(QStringLiteral("Länge von der Pumpe zum entferntesten Heizkörper bitte erfassen!"),
                     QStringLiteral("Hinweis"));

    const QDateTime zeit = a.zeit.isValid() ? a.zeit : QDateTime::currentDateTime();
    QHash<QString, std::vector<int>> zeilenJeRaum; // radiator rows of each room, table order
    for (int i = 0; i < d.heizkoerper.size(); ++i)
        zeilenJeRaum[d.heizkoerper.at(i).sRaumID].push_back(i);
    std::vector<TVentilZeile> ventilZeilen;
    ventilZeilen.reserve(std::size_t(d.heizkoerper.size()));
    for (const TQOR_HK_VentileZeile& z : d.heizkoerper)
        ventilZeilen.push_back(Ventilzeile(z));
    r.heizkoerper.resize(std::size_t(d.heizkoerper.size()));
    for (int i = 0; i < d.heizkoerper.size(); ++i)
        r.heizkoerper[std::size_t(i)].sID = d.heizkoerper.at(i).sID;

    // The room loop. The circuit's smallest and largest F start from the first room that has one,
    // so a single F gives the ratio 1.
    double dFMin = 0, dFMax = 0, dFUnguenstig = 0;
    bool bFGesetzt = false;
    double dSummeRlM = 0, dSummeM = 0;
    TRaumDeckung deckung(false);
    r.sRaumIDUnguenstig = QStringLiteral("0");
    QList<TRaumHzLast> lasten;
    lasten.reserve(d.raeume.size());
    for (const TQOR_VolumenZeile& rz : d.raeume) {
        QString sLuftverbund;
        THeizkoerperRaum hr;
        hr.raum = Raumdaten(rz, a.sHKName, d.raeumeMitHuelle.contains(rz.sRaumID), r.hinweise, sLuftverbund);
        r.slLuftverbund << sLuftverbund;
        r.slRaumIDs << rz.sRaumID;

        hr.dVorlaufC = r.dVorlaufC;
        hr.iVorgabeSpreizungK = a.iVorgabeSpreizung;
        hr.zeit = zeit;
        const std::vector<int>& idx = zeilenJeRaum.value(rz.sRaumID);
        hr.heizkoerper.reserve(idx.size());
        double dLeistungW = 0;
        for (int i : idx) {
            const TQOR_HK_VentileZeile& z = d.heizkoerper.at(i);
            hr.heizkoerper.push_back({z.sID, Zahl(z.sLeistung), Zahl(z.sExponent), z.sBauart});
            dLeistungW += hr.heizkoerper.back().dLeistungW;
        }
        deckung.Raum(rz, hr.raum, int(idx.size()), dLeistungW);
        const THeizkoerperRaumErgebnis er = BerechneHeizkoerperStep1(hr, r.hinweise);
        r.slLogHeizkoerper << er.slLog;
        r.bUnterversorgt = r.bUnterversorgt || er.bUnterversorgt;
        if (!er.sHinweisUnterversorgt.isEmpty())
            r.slHinweiseUnterversorgt << er.sHinweisUnterversorgt;
        if (er.bBerechnet) {
            for (std::size_t k = 0; k < idx.size(); ++k) {
                THeizkoerperSchreiben& w = r.heizkoerper[std::size_t(idx[k])];
                w.bSchritt1 = true;
                w.raum = hr.raum;
                w.schritt1 = er.zeilen[k];
                TVentilZeile& v = ventilZeilen[std::size_t(idx[k])];
                v.dMStrKgh = er.zeilen[k].dMStrKgh;
                v.dMStr15Kgh = er.zeilen[k].dMStr15Kgh;
                v.dF = er.zeilen[k].dF;
                v.sRaumName = hr.raum.sRaumName;
            }
        }
        const double F = er.dFMax;
        if (F > 0) {
            dFMin = bFGesetzt ? std::min(dFMin, F) : F;
            dFMax = bFGesetzt ? std::max(dFMax, F) : F;
            bFGesetzt = true;
        }
        if (F > dFUnguenstig) {
            dFUnguenstig = F;
            r.sRaumIDUnguenstig = rz.sRaumID;
        }
        dSummeRlM += er.dRuecklaufMittelC * er.dMassenstromSummeKgh;
        dSummeM += er.dMassenstromSummeKgh;
        lasten << RaumHzLastAusSatz(rz);
    }
    r.dLuftverbundDeltaW = ErmittleDeltaAusLVB(LuftverbundAusSaetzen(d.raeume));
    r.dFVerhaeltnis = bFGesetzt ? dFMax / dFMin : 0;
    r.dRuecklaufMittelC = dSummeM > 0 ? dSummeRlM / dSummeM : 0;
    deckung.Beurteile(r, !d.heizkoerper.isEmpty(), dSummeM);
    r.summen = BerechneRHzLast(lasten, d.projekt.sDichtheit, a.dAussenTempNormC);

    // The valve step over the circuit's radiator rows, with the mass flows just calculated.
    TVentilEingabe ve = Ventileingabe(e, a);
    if (!ve.pumpenwahl && !d.pumpenPunkte.empty())
        ve.pumpenwahl = [&r, &d, bisher = e.anlage.pumpe](double dQM3h, double dHM) {
            r.pumpe = BewertePumpe(d.pumpenPunkte, dQM3h, dHM);
            return PumpenDatenAusBewertung(*r.pumpe, bisher);
        };
    ve.sRaumIDUnguenstig = r.sRaumIDUnguenstig;
    ve.dVorlaufC = r.dVorlaufC;
    ve.dFVerhaeltnis = r.dFVerhaeltnis;
    ve.slRaumIDs = r.slRaumIDs;
    ve.zeit = zeit;
    // A run without result gives no advice computed from its flows and pressures.
    THinweisListen ventilHinweise;
    r.ventile = BerechneVentile(ve, ventilZeilen, katalog, ventilHinweise);
    if (!r.bOhneDurchfluss)
        r.hinweise << ventilHinweise;
    r.slLogDruck = r.ventile.slLog;
    // Valve results come in the order of the rows kept; match them by ID.
    QHash<QString, int> zeileNachID;
    for (int i = 0; i < int(r.heizkoerper.size()); ++i)
        zeileNachID.insert(r.heizkoerper[std::size_t(i)].sID, i);
    for (const TVentilZeileErgebnis& v : r.ventile.zeilen) {
        THeizkoerperSchreiben& w = r.heizkoerper[std::size_t(zeileNachID.value(v.sID))];
        w.bVentil = true;
        w.ventil = v;
    }
    if (r.pumpe && !r.pumpe->bGeeignet)
        r.hinweise.slHinweiseAnlage << sPumpeUngeeignetUebernommen;
    if (r.ventile.bKvAusserBereich && !r.bOhneDurchfluss)
        r.hinweise.slHinweiseAnlage << QStringLiteral(
            "kv-Wert zu klein/zu groß: Bitte wählen Sie für diese Heizfläche einen Ventiltyp "
            "mit geeigneten kv-Werten (siehe ggf. Datenblatt des Herstellers).");
    if (TBib::RundeN(2, r.dLuftverbundDeltaW) != 0)
        r.hinweise.slHinweiseRaum << QStringLiteral(
            "Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!");
    SortiereHinweise(r.hinweise.slHinweiseRaum);
    PruefeErgebnis(r, d, a);
    return r;
}

bool GespeicherteWerteBrauchbar(const THeizkreisDaten& d, const THydraulikAufruf& a,
                                const THeizkreisEingabe& e, THeizkreisRechnung& r) {
    const QStringList sl = PruefeGespeicherteWerte(d, a);
    if (!sl.isEmpty()) {
        Stoppe(r,
               QStringLiteral("Der Heizkreis '%1' wurde nicht berechnet: Folgende gespeicherte Werte sind "
                              "ungültig. Bitte korrigieren Sie sie.")
                   .arg(a.sHKName),
               sl);
        return false;
    }
    if (e.bVorlaufUngueltig)
        r.hinweise.slHinweiseWarnung
            << QStringLiteral("Die gespeicherte Vorlauftemperatur '%1' liegt außerhalb des Wertebereichs 0 - "
                              "%2 °C: Gerechnet wurde mit 75 °C.")
                   .arg(e.sVorlaufGespeichert, TBib::FloatToStr(dVorlaufHoechstC));
    return true;
}

// ---- Phase 3 --------------------------------------------------------------------------------------

namespace {

// The circuit record's keys, the values to write filled in by the caller.
TQOR_VolumenZeile KreisSatz(const QString& sPjId, const QString& sHKID) {
    TQOR_VolumenZeile k;
    k.sPjID = sPjId;
    k.sHKID = sHKID;
    return k;
}

// Writes the columns of the circuit record, which must exist exactly once.
void AendereKreis(const QString& sAlias, const TQOR_VolumenZeile& k, const QStringList& spalten) {
    const int n = SchreibeVolumenSatz(sAlias, k, spalten);
    if (n != 1)
        throw platform::db::DbError(
            QStringLiteral("Der Datensatz des Heizkreises wurde %1 gefunden.")
                .arg(n == 0 ? QStringLiteral("nicht") : QStringLiteral("%1-mal").arg(n)));
}

} // namespace

namespace {

// The circuit record's step-1 columns into k; their names.
QStringList KreisStep1(TQOR_VolumenZeile& k, bool bManEingabe, const THeizkreisHzLast& s, double dRuecklaufMittelC,
                       double dVorlaufC) {
    k.sFlaeche = Spaltentext(s.dFlaecheM2);
    k.sBerechnRaumHeizL = Spaltentext(s.dBerechnRaumHeizLKW);
    k.sHeizlastTransV = Spaltentext(s.dHeizlastTransVKW);
    k.sHeizlastLuefV = Spaltentext(s.dHeizlastLuefVKW);
    k.dTranWBR = s.dTranWBRKW;
    k.sSpezRaumHeizL = Spaltentext(s.dSpezRaumHeizLWm2);
    k.sRuecklaufTemp = Spaltentext(dRuecklaufMittelC);
    k.sGewVorlaufTemp = Spaltentext(dVorlaufC);
    k.sNTReady = dVorlaufC <= 55 ? sX : QString();
    k.sCBManEingabe = bManEingabe ? sX : QString();
    return {V::Flaeche,       V::BerechnRaumHeizL, V::HeizlastTransV, V::HeizlastLuefV, V::TranWBR,
            V::SpezRaumHeizL, V::RuecklaufTemp,    V::GewVorlaufTemp, V::NTReady,       V::CBManEingabe};
}

// The circuit record's step-2 columns into k; their names. Throws DbError for a pipe gradient that
// is no number.
QStringList KreisStep2(TQOR_VolumenZeile& k, const TVentilKreisErgebnis& e) {
    k.sSpezVeNMF = e.sSpezVeNMF;
    k.sVolStrom = Spaltentext(e.dVolStrom);
    k.sVolStrom15 = Spaltentext(e.dVolStrom15);
    k.sDiffDruck = Spaltentext(e.dDiffDruck);
    k.sSonderEBDruckVor = Spaltentext(e.dSonderEBDruckVor);
    k.sSonderEBDruckNach = Spaltentext(e.dSonderEBDruckNach);
    k.sDiffDruckMin = Spaltentext(e.dDiffDruckMin);
    k.sFoerderhPumpeErf = Spaltentext(e.dFoerderhPumpeErf);
    k.sFoerderhPumpeErfM = Spaltentext(e.dFoerderhPumpeErf * 0.01);
    k.sFoerderhPumpeGew = Spaltentext(e.dFoerderhPumpeGew);
    k.sFoerderhPumpeGewM = Spaltentext(e.dFoerderhPumpeGew * 0.01);
    k.sDDRVon = Spaltentext(e.dDDRVon);
    k.sDPNetz = Spaltentext(e.dDPNetz);
    k.sDPSystem = Spaltentext(e.dDPSystem);
    k.sDPVentileWeit = Spaltentext(e.dDPVentileWeit);
    k.sDPVentileMittel = Spaltentext(e.dDPVentileMittel);
    k.sDPVentileNah = Spaltentext(e.dDPVentileNah);
    k.sSteil = Spaltentext(e.dSteil);
    k.sRWert = Spaltentext(e.dRWert);
    k.dStrRegKV = e.dStrRegKV != 0 ? std::optional<double>(e.dStrRegKV) : std::nullopt;
    k.dRohrWiderLStr = ZahlAusText(e.sRohrWiderLStr, V::RohrWiderLStr);
    return {V::SpezVeNMF,         V::VolStrom,          V::VolStrom15,       V::DiffDruck,
            V::SonderEBDruckVor,  V::SonderEBDruckNach, V::DiffDruckMin,     V::FoerderhPumpeErf,
            V::FoerderhPumpeErfM, V::FoerderhPumpeGew,  V::FoerderhPumpeGewM, V::DDRVon,
            V::DPNetz,            V::DPSystem,          V::DPVentileWeit,    V::DPVentileMittel,
            V::DPVentileNah,      V::Steil,             V::RWert,            V::StrRegKV,
            V::RohrWiderLStr};
}

// The pump hand-over into k: the pump fields as the pump choice leaves them; their names.
QStringList KreisPumpe(TQOR_VolumenZeile& k, const TPumpenBewertung& p) {
    k.sPHersteller = p.sName;
    k.sPTyp = p.sTyp == QLatin1String("Stufen") ? QStringLiteral("nicht stufenlos einstellbar")
                                                : QStringLiteral("stufenlos einstellbar");
    k.sPHerkunft = QStringLiteral("DB");
    k.sPStufe1 = p.asStufen[0];
    k.sPStufe2 = p.asStufen[1];
    k.sPStufe3 = p.asStufen[2];
    k.sPStufe4 = p.asStufen[3];
    k.sPStufe5 = p.asStufen[4];
    k.sPMin = p.sPMin;
    k.sPMax = p.sPMax;
    k.sPEinheit = QStringLiteral("[mbar]");
    return {V::PHersteller, V::PTyp,    V::PHerkunft, V::PStufe1, V::PStufe2, V::PStufe3,
            V::PStufe4,     V::PStufe5, V::PMin,      V::PMax,    V::PEinheit};
}

} // namespace

void SchreibeErgebnisseAmHeizkreisStep1(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                                        bool bManEingabe, const THeizkreisHzLast& s, double dRuecklaufMittelC,
                                        double dVorlaufC) {
    TQOR_VolumenZeile k = KreisSatz(sPjId, sHKID);
    AendereKreis(sAlias, k, KreisStep1(k, bManEingabe, s, dRuecklaufMittelC, dVorlaufC));
}

void SchreibeErgebnisseAmHeizkreisStep2(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                                        const TVentilKreisErgebnis& e) {
    TQOR_VolumenZeile k = KreisSatz(sPjId, sHKID);
    AendereKreis(sAlias, k, KreisStep2(k, e));
}

const QStringList& RaumSpaltenDerHeizflaeche() {
    static const QStringList s{HV::HKName,  HV::RaumName, HV::LVB, HV::WNr,        HV::RNr,     HV::Geschoss,
                               HV::Geschoss4P, HV::Flaeche, HV::RHL, HV::Raumtemperatur, HV::SpezRHzL};
    return s;
}

QString Spaltentext(double d) {
    return platform::db::displayText(d);
}

void SetzeRaumSpalten(TQOR_HK_VentileZeile& z, const TRaumDaten& rd) {
    z.sHKName = rd.sHKName;
    z.sRaumName = rd.sRaumName;
    z.sLVB = rd.sLVB;
    z.sWNr = rd.sWNr;
    z.sRNr = rd.sRNr;
    z.sGeschoss = rd.sGeschoss;
    z.iGeschoss4P = rd.iGeschoss4P;
    z.sFlaeche = rd.sFlaeche;
    z.sRHL = Spaltentext(rd.dZuDeckendeLastW);
    z.sRaumtemperatur = Spaltentext(rd.dRaumTempC);
    z.sSpezRHzL = Spaltentext(rd.dSpezRHzLWm2);
}

void SetzeSchritt1Spalten(TQOR_HK_VentileZeile& z, const TRaumDaten& raum, const THeizkoerperErgebnisZeile& s) {
    SetzeRaumSpalten(z, raum);
    z.sAnteilRHL = Spaltentext(s.dAnteilRHLW);
    z.sF = Spaltentext(s.dF);
    z.sUeberdim = Spaltentext(s.dUeberdim);
    z.sRuecklTemp = Spaltentext(s.dRuecklTempC);
    z.sPTatsaechl = Spaltentext(s.dPTatsaechlW);
    z.sM_str = Spaltentext(s.dMStrKgh);
    z.sM_str15 = Spaltentext(s.dMStr15Kgh);
    z.sNormLeistungKor = Spaltentext(s.dNormLeistungKorW);
    z.dVLTempErfHK = s.dVLTempErfHKC;
}

namespace {

// The columns the radiator step and the valve pass write into a radiator row.
const QStringList& Schritt1Spalten() {
    static const QStringList s =
        RaumSpaltenDerHeizflaeche() + QStringList{HV::AnteilRHL, HV::F,        HV::Ueberdim,
                                                  HV::RuecklTemp, HV::PTatsaechl, HV::M_str,
                                                  HV::M_str15,   HV::NormLeistungKor, HV::VLTempErfHK};
    return s;
}
const QStringList& VentilSpalten() {
    static const QStringList s{HV::DpSonderEB, HV::Dperf, HV::Dpv, HV::Kv, HV::Ve, HV::VeA, HV::VeText};
    return s;
}

// Every result of a run, in one transaction (called inside runInTransaction). Rows of one kind
// share one prepared statement; a row that already holds its results is left alone (a repeated
// run mostly finds them so).
void SchreibeErgebnisse(const QString& sAlias, const THydraulikAufruf& a, const THeizkreisDaten& d,
                        const THeizkreisRechnung& r) {
    const QString& sPj = a.sProjektID;
    // Storey ordinal of every room record.
    constexpr bool bUnveraenderteLassen = true;
    TVolumenSatzSchreiber geschoss(sAlias, {V::Geschoss4P}, bUnveraenderteLassen);
    for (int i = 0; i < d.raeume.size(); ++i) {
        TQOR_VolumenZeile z = KreisSatz(sPj, a.sHKID);
        z.sRaumID = d.raeume.at(i).sRaumID;
        z.iGeschoss4P = r.summen.geschoss4P.value(i);
        geschoss.Schreibe(z);
    }
    // Radiator rows: the radiator step's and the valve pass's columns.
    std::optional<TVentilZeilenSchreiber> beide, nurVentil;
    for (const THeizkoerperSchreiben& w : r.heizkoerper) {
        // A row without identifier cannot be told from the project's other unnumbered rows.
        if ((!w.bSchritt1 && !w.bVentil) || w.sID.isEmpty())
            continue;
        TQOR_HK_VentileZeile z;
        z.sPjId = sPj;
        z.sID = w.sID;
        if (w.bSchritt1)
            SetzeSchritt1Spalten(z, w.raum, w.schritt1);
        // A row the valve pass did not reach (its room left the circuit) is deleted below.
        const TVentilZeileErgebnis& v = w.ventil;
        z.sDpSonderEB = Spaltentext(v.dDpSonderEB);
        z.sDperf = Spaltentext(v.dDperf);
        z.sDpv = Spaltentext(v.dDpv);
        z.sKv = Spaltentext(v.dKv);
        z.sVe = v.sVe;
        z.sVeA = v.sVeA;
        z.sVeText = v.sVeText;
        std::optional<TVentilZeilenSchreiber>& s = w.bSchritt1 ? beide : nurVentil;
        if (!s)
            s.emplace(sAlias, w.bSchritt1 ? Schritt1Spalten() + VentilSpalten() : VentilSpalten(),
                      QStringList{HV::PjId, HV::ID}, bUnveraenderteLassen);
        s->Schreibe(z);
    }
    // Rows of rooms that left the circuit (of this circuit only).
    for (const QString& sID : r.ventile.slZuLoeschendeIDs)
        if (!sID.isEmpty())
            LoescheVentilZeilen(sAlias, {{HV::PjId, sPj}, {HV::HKID, a.sHKID}, {HV::ID, sID}});
    if (!r.fbh.empty())
        SchreibeFBHZeilen(sAlias, sPj, r.fbh);
    // The circuit record's results, totals and the pump hand-over (pump data from the table) in
    // one write.
    TQOR_VolumenZeile k = KreisSatz(sPj, a.sHKID);
    QStringList spalten = KreisStep1(k, r.summen.bManEingabe, r.summen, r.dRuecklaufMittelC, r.dVorlaufC);
    // Every stored run says whether its flow temperature serves the rooms (a search that ends
    // without one marks the circuit afterwards); one that does not is no fitness for low temperature.
    // A run without flow is no result either, and works out no return temperature: none is stored,
    // not one of 0 °C.
    const bool bKeinErgebnis = r.bUnterversorgt || r.bOhneDurchfluss;
    k.sVorlaufUngueltig = bKeinErgebnis ? sX : QString();
    if (bKeinErgebnis)
        k.sNTReady.clear();
    if (r.bOhneDurchfluss)
        k.sRuecklaufTemp.clear();
    spalten << V::VorlaufUngueltig;
    spalten += KreisStep2(k, r.ventile.kreis);
    // An underfloor run's flow temperature is what its rooms need: one that is no result reached none
    // and stores none, nor the heating curve's slope from it; the circuit keeps what it had, and its
    // next run starts from there. (A radiator run's is the planner's, stored as run.)
    if (r.bFBH && bKeinErgebnis) {
        spalten.removeAll(V::GewVorlaufTemp);
        spalten.removeAll(V::Steil);
    }
    if (r.pumpe)
        spalten += KreisPumpe(k, *r.pumpe);
    AendereKreis(sAlias, k, spalten);
    // Rows of the other kind are removed without asking (LoescheUnpassendeHeizflaechen).
    if (!a.bVorlaufIteration && d.bUnpassendeHeizflaechen)
        LoescheUnpassendeHeizflaechen(sAlias, sPj, a.sHKID, !r.bFBH);
}

void SchreibeLog(const QString& sDatei, const QStringList& sl, bool bSchreiben) {
    const QString sPfad = QDir(platform::programFolder()).filePath(sDatei);
    if (bSchreiben)
        platform::writeTextLines(sPfad, sl);
    else
        QFile::remove(sPfad);
}

} // namespace

// ---- Hints --------------------------------------------------------------------------------------------

void SortiereHinweise(QStringList& sl) {
    static const std::pair<QLatin1String, QChar> codes[] = {{QLatin1String("KG"), QLatin1Char('0')},
                                                            {QLatin1String("EG"), QLatin1Char('1')},
                                                            {QLatin1String("OG"), QLatin1Char('2')},
                                                            {QLatin1String("DG"), QLatin1Char('3')}};
    for (QString& s : sl) {
        QChar c = QLatin1Char('9');
        for (const auto& [code, ziffer] : codes)
            if (s.contains(code)) {
                c = ziffer;
                break;
            }
        s.prepend(c);
    }
    QCollator coll;
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(sl.begin(), sl.end(),
                     [&coll](const QString& x, const QString& y) { return coll(x, y); });
    for (QString& s : sl)
        s.remove(0, 1);
}

// ---- The driver ---------------------------------------------------------------------------------------

THydraulikRechnung::THydraulikRechnung(QString sAliasTemp, QString sAliasMain)
    : m_sAliasTemp(std::move(sAliasTemp)), m_sAliasMain(std::move(sAliasMain)) {}

namespace {

// The catalogue rows of the valves of these radiator rows.
TVentilKatalog LadeKatalog(const QString& sAliasMain, const QList<TQOR_HK_VentileZeile>& heizkoerper) {
    std::vector<TVentilZeile> typen;
    typen.reserve(std::size_t(heizkoerper.size()));
    for (const TQOR_HK_VentileZeile& z : heizkoerper)
        typen.push_back(Ventilzeile(z));
    return LadeVentilKatalog(sAliasMain, typen);
}

// The manifold catalogue and the pump's curve points a circuit's run needs beside its rows.
void LadeKreisKataloge(const QString& sAliasMain, THeizkreisDaten& d) {
    if (!d.verteiler.isEmpty())
        d.fbhKatalog = LadeFBHVeKatalog(sAliasMain, VerteilerAusZeilen(d.verteiler));
    if (d.kreisZeilen.size() == 1 && d.kreisZeilen.first().sPHerkunft == QLatin1String("DB"))
        if (const QString sModell = ModellAusPumpenText(d.kreisZeilen.first().sPHersteller);
            !sModell.isEmpty())
            d.pumpenPunkte = LesePumpenPunkte(sAliasMain, sModell);
}

// True when heating-surface rows of the circuit name a room that is no longer a record of it (the
// circuit's own record, RaumID empty, counts as one), as LoescheVerwaisteHKVentile finds them.
bool HatVerwaisteHeizflaechen(const THeizkreisDaten& d) {
    QSet<QString> raeume;
    raeume.reserve(d.kreisZeilen.size() + d.raeume.size());
    for (const QList<TQOR_VolumenZeile>* l : {&d.kreisZeilen, &d.raeume})
        for (const TQOR_VolumenZeile& z : *l)
            raeume.insert(z.sRaumID);
    for (const QList<TQOR_HK_VentileZeile>* l : {&d.heizkoerper, &d.fbh})
        for (const TQOR_HK_VentileZeile& z : *l)
            if (!raeume.contains(z.sRaumID))
                return true;
    return false;
}

// The box of a run its inputs stopped.
void ZeigeStopp(const THeizkreisRechnung& r) {
    platform::showMessage(r.sMeldung, r.sMeldungTitel, platform::Buttons::Ok,
                          r.sMeldungTitel == QLatin1String("Fehler") ? platform::Icon::Error
                                                                     : platform::Icon::Information);
}

// The hint memo of a stored run.
void SammleHinweise(THydraulikErgebnis& erg) {
    const THeizkreisRechnung& r = erg.rechnung;
    for (const QStringList* sl :
         {&r.hinweise.slHinweiseRaum, &r.hinweise.slHinweiseWarnung, &r.hinweise.slHinweiseAnlage})
        for (const QString& s : *sl)
            erg.sHinweisText += s + QLatin1Char('\n');
}

// The call with the circuit named as its record names it: the editor's selection keeps the first
// 50 characters of a longer name (an older version's archive brings such names whole), and the
// rows of the run carry the name it stores.
THydraulikAufruf MitGespeichertemNamen(const THydraulikAufruf& a, const THeizkreisDaten& d) {
    THydraulikAufruf b = a;
    if (d.kreisZeilen.size() == 1) {
        const QString& s = d.kreisZeilen.first().sHKName;
        if (s.size() > a.sHKName.size() && s.startsWith(a.sHKName))
            b.sHKName = s;
    }
    return b;
}

// The logs of a stored run, written (iLog 1) or deleted.
void SchreibeLogs(const THeizkreisRechnung& r, const THydraulikAufruf& a) {
    SchreibeLog(THydraulikRechnung::sLogHeizkoerper, r.slLogHeizkoerper, a.iLog == 1);
    SchreibeLog(THydraulikRechnung::sLogDruck, r.slLogDruck, a.iLog == 1);
}

} // namespace

THydraulikErgebnis THydraulikRechnung::Berechne(const THydraulikAufruf& aufruf) {
    THydraulikErgebnis erg;
    THeizkreisDaten d;
    TVentilKatalog katalog;
    const platform::db::DbErrorText fehler{sFehlerErgebnis};
    // The orphan clean-up finds its rows among the rows the run reads anyway; it deletes them
    // (in a transaction of its own, as before) only when there are any.
    const auto lesen = [&] { d = LeseHeizkreisDaten(m_sAliasTemp, aufruf.sProjektID, aufruf.sHKID); };
    if (!platform::db::runShowingErrors(fehler, lesen))
        return erg;
    if (aufruf.bMitSender && HatVerwaisteHeizflaechen(d)) {
        LoescheVerwaisteHKVentile(aufruf.sProjektID, aufruf.sHKID);
        if (!platform::db::runShowingErrors(fehler, lesen))
            return erg;
    }
    const THydraulikAufruf a = MitGespeichertemNamen(aufruf, d);
    if (!platform::db::runShowingErrors(fehler, [&] {
            katalog = LadeKatalog(m_sAliasMain, d.heizkoerper);
            LadeKreisKataloge(m_sAliasMain, d);
        }))
        return erg;

    erg.rechnung = BerechneHeizkreis(d, a, katalog);
    THeizkreisRechnung& r = erg.rechnung;
    if (!r.bOk) {
        ZeigeStopp(r);
        return erg;
    }
    erg.bGespeichert = platform::db::runInTransaction(m_sAliasTemp, fehler,
                                                      [&] { SchreibeErgebnisse(m_sAliasTemp, a, d, r); });
    if (erg.bGespeichert) {
        SammleHinweise(erg);
        SchreibeLogs(r, a);
    }
    return erg;
}

std::vector<THydraulikErgebnis> THydraulikRechnung::BerechneKreise(const THydraulikAufruf& vorlage,
                                                                   const QList<TKreisName>& kreise) {
    std::vector<THydraulikErgebnis> ergebnisse(std::size_t(kreise.size()));
    QHash<QString, THeizkreisDaten> daten;
    TVentilKatalog katalog;
    const platform::db::DbErrorText fehler{sFehlerErgebnis};
    if (!platform::db::runShowingErrors(fehler, [&] {
            daten = LeseKreise(m_sAliasTemp, vorlage.sProjektID, std::nullopt);
            QList<TQOR_HK_VentileZeile> heizkoerper;
            for (const TKreisName& k : kreise) {
                auto it = daten.find(k.sHKID);
                if (it == daten.end())
                    continue;
                heizkoerper += it->heizkoerper;
                LadeKreisKataloge(m_sAliasMain, *it);
            }
            katalog = LadeKatalog(m_sAliasMain, heizkoerper);
        }))
        return ergebnisse;

    std::vector<THydraulikAufruf> aufrufe(std::size_t(kreise.size()), vorlage);
    const THeizkreisDaten leer;
    for (std::size_t i = 0; i < aufrufe.size(); ++i) {
        THydraulikAufruf& a = aufrufe[i];
        a.sHKID = kreise.at(qsizetype(i)).sHKID;
        a.sHKName = kreise.at(qsizetype(i)).sHKName;
        a.bMitSender = false;
        const auto it = daten.constFind(a.sHKID);
        ergebnisse[i].rechnung = BerechneHeizkreis(it == daten.cend() ? leer : *it, a, katalog);
        if (!ergebnisse[i].rechnung.bOk)
            ZeigeStopp(ergebnisse[i].rechnung);
    }
    const bool bGespeichert = platform::db::runInTransaction(m_sAliasTemp, fehler, [&] {
        for (std::size_t i = 0; i < aufrufe.size(); ++i)
            if (ergebnisse[i].rechnung.bOk) {
                const auto it = daten.constFind(aufrufe[i].sHKID);
                SchreibeErgebnisse(m_sAliasTemp, aufrufe[i], it == daten.cend() ? leer : *it,
                                   ergebnisse[i].rechnung);
            }
    });
    if (!bGespeichert)
        return ergebnisse;
    std::optional<std::size_t> letzter;
    for (std::size_t i = 0; i < aufrufe.size(); ++i)
        if (ergebnisse[i].rechnung.bOk) {
            ergebnisse[i].bGespeichert = true;
            SammleHinweise(ergebnisse[i]);
            letzter = i;
        }
    if (letzter)
        SchreibeLogs(ergebnisse[*letzter].rechnung, aufrufe[*letzter]);
    return ergebnisse;
}

void THydraulikRechnung::LoescheVerwaisteHKVentile(const QString& sPjId, const QString& sHKID) {
    platform::db::runInTransaction(m_sAliasTemp, {QStringLiteral("Fehler beim Löschen !")}, [&] {
        // The circuit's record (RaumID empty) and its rooms' records.
        QSet<QString> raeume;
        for (const TQOR_VolumenZeile& z : LeseZeilenGeordnet<TQOR_VolumenZeile>(
                 m_sAliasTemp, {V::RaumID}, {{V::PjID, sPjId}, {V::HKID, sHKID}, {V::ID, QString()}}, {}))
            raeume.insert(z.sRaumID);
        LoescheVentilZeilenAusserRaeumen(m_sAliasTemp, sPjId, sHKID, raeume);
    });
}

bool THydraulikRechnung::FindeUnpassendeHeizflaechen(const QString& sPjId, const QString& sHKID, bool bHK) {
    bool bGefunden = false;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-FindeUnpassendeHeizflaechen!")}, [&] {
            bGefunden = VentilZeilenVorhanden(
                m_sAliasTemp, {{HV::PjId, sPjId}, {HV::HKID, sHKID}, {HV::Bauart, sBauartFBH, !bHK}});
        });
    return bGefunden;
}

QString THydraulikRechnung::LeseAusQOR_Volumen(const QString& sPjId, const QString& sHKID,
                                               const QString& sSpalte, const QString& sRaumID) {
    QString s;
    const QStringList& spalten = TQOR_VolumenZeile::Spalten();
    const auto it = std::find_if(spalten.begin(), spalten.end(), [&](const QString& c) {
        return c.compare(sSpalte, Qt::CaseInsensitive) == 0;
    });
    if (it == spalten.end())
        return s; // not a column of the table: nothing reaches SQL
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: LeseAusQOR_Volumen !")}, [&] {
        auto st =
            NeueAuswahl(m_sAliasTemp, V::Tabelle, {*it},
                        {{V::PjID, sPjId}, {V::HKID, sHKID}, {V::RaumID, sRaumID}, {V::ID, QString()}}, {});
        st->exec();
        if (st->next())
            s = st->text(0);
        st->finish();
    });
    return s;
}
