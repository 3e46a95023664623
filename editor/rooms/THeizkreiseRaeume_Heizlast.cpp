// The room heat load on the room page: the routines of the current room, the handlers of its
// heat-load inputs and of the air network, the project's surcharge, and the project-wide passes.
// The rules are the plain calculations of Transmission.h and Raumheizlast.h; here the page's
// fields go in and the results come out.
#include "editor/rooms/THeizkreiseRaeume.h"

#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "editor/rooms/Huellflaechen.h"
#include "editor/rooms/Raumheizlast.h"
#include "editor/rooms/TFrmRaumTemp.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/VolumenSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tree.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace V = Spalten::QOR_Volumen;

void THeizkreiseRaeume::RaumBerechnen() {
    // The ventilation first: it takes the page's temperatures into the record, which the
    // transmission then uses.
    m_erg.dLuefVW = BerechneLueftungsverlust();
    m_erg.dTransVW = BerechneTransmissionGesamt();
    m_erg.dBerechnRaumHeizLW = BerechneRaumHzLast();
    m_erg.dSpezRaumHeizLWm2 = BerechneSpezRaumHzLast();
    ZeigeRaumErgebnis();
}

void THeizkreiseRaeume::SetzeRaumErgebnis(const TRaumErgebnis& e) {
    m_erg = e;
    ZeigeRaumErgebnis();
    LabHeizLastMan->setText(TRaumErgebnis::Text1(m_erg.dManHeizLastW));
}

QString THeizkreiseRaeume::TRaumErgebnis::Text(const std::optional<double>& d) {
    return d ? TBib::FloatToStr(*d) : QString();
}

QString THeizkreiseRaeume::TRaumErgebnis::Text1(const std::optional<double>& d) {
    return d ? TBib::Zahl2Text(1, *d) : QString();
}

void THeizkreiseRaeume::ZeigeRaumErgebnis() {
    using E = TRaumErgebnis;
    LabTransVerl->setText(E::Text(m_erg.dTransVW));
    LabWBRVerl->setText(E::Text(m_erg.dTranWBRW));
    LabTransVPlusWBR->setText(TBib::FloatToStr(m_erg.dTransVW.value_or(0) + m_erg.dTranWBRW.value_or(0)));
    LabLuefVerl->setText(E::Text(m_erg.dLuefVW));
    LabBerRHL->setText(E::Text(m_erg.dBerechnRaumHeizLW));
    LabSpezRHL->setText(E::Text1(m_erg.dSpezRaumHeizLWm2));
}

// From the room's record: its volume, air change and temperatures as the page left them there.
double THeizkreiseRaeume::BerechneLueftungsverlust() {
    const TQOR_VolumenZeile& r = frm.Modell().Raum();
    const double dV = TBib::Text2Zahl(r.sVolumen);
    const double dAussen = TBib::Text2Zahl(r.sAussentemperatur);
    const double dRaum = RaumTemperatur();
    const double dPhi = ::BerechneLueftungsverlust(dV, TBib::Text2Zahl(r.sLuftwechselrate), dRaum, dAussen);
    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dAussenTempC = dAussen;
    l.dRaumTempC = dRaum;
    l.dLueftungW = dPhi;
    frm.Modell().SetzeRaumlast(l);
    return dPhi;
}

std::optional<double> THeizkreiseRaeume::BerechneTransmissionGesamt() {
    // The envelope rows get the temperatures of the room the page shows, never another's.
    if (!bRaumGeladen() || !(m_geladen == AktuellerRaum()))
        return m_erg.dTransVW;
    TTransmissionsParameter p;
    p.dRaumTempC = frm.Modell().Raumlast().dRaumTempC;
    p.dAussenTempC = frm.Modell().Raumlast().dAussenTempC;
    p.bIstzustand = frm.Modell().Istzustand();
    p.bDIN = frm.Modell().DIN();
    p.dWBRZuschlagWm2K = frm.Modell().WBRZuschlag();
    TRaumTransmission t;
    const bool ok = platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Datenbank-Zugriff \nBerechneTransmissionGesamt !")},
        [&] {
            const QList<TKorZeile> zeilen =
                LeseKorFlaechen(frm.sAliasTemp, m_geladen.sPjID, m_geladen.sHKID, m_geladen.sRaumID);
            t = BerechneUndSchreibeRaum(frm.sAliasTemp, m_geladen.sPjID, m_geladen.sHKID, m_geladen.sRaumID,
                                        zeilen, p);
        });
    // Nothing was written: the room keeps the losses it showed.
    if (!ok)
        return m_erg.dTransVW;
    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dTransmissionW = t.dTransmissionW;
    l.dWBRW = t.dWBRW;
    frm.Modell().SetzeRaumlast(l);
    m_erg.dTranWBRW = t.dWBRW;
    return t.dTransmissionW;
}

double THeizkreiseRaeume::BerechneRaumHzLast() {
    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dLueftungW = m_erg.dLuefVW.value_or(0);
    l.dTransmissionW = m_erg.dTransVW.value_or(0);
    l.dWBRW = m_erg.dTranWBRW.value_or(0);
    l.dHeizlastW = ::BerechneRaumHzLast(l.dLueftungW, l.dTransmissionW, l.dWBRW);
    frm.Modell().SetzeRaumlast(l);
    return l.dHeizlastW;
}

// From the room's floor area and manual box as its record holds them (the page writes them there
// as the planner edits them).
double THeizkreiseRaeume::BerechneSpezRaumHzLast() {
    const TQOR_VolumenZeile& r = frm.Modell().Raum();
    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dSpezHeizlastWm2 = ::BerechneSpezRaumHzLast(TBib::Text2Zahl(r.sFlaeche), FlagGesetzt(r.sCBManEingabe),
                                                  m_erg.dManHeizLastW.value_or(0), l.dHeizlastW);
    frm.Modell().SetzeRaumlast(l);
    return l.dSpezHeizlastWm2;
}

// What other subsystems read of the current room comes from its record in the model: the page
// writes a field into it when the planner leaves the field (RaumdatenSpeichern).
double THeizkreiseRaeume::RaumTemperatur() const {
    return RaumtemperaturC(frm.Modell().Raum().sRaumtemperatur);
}

QString THeizkreiseRaeume::GrundflaecheText() const {
    return frm.Modell().Raum().sFlaeche;
}

// The area the bodies give is the room's from now on, as the page shows it (saved with the
// room's next save).
void THeizkreiseRaeume::SetzeGrundflaeche(const QString& sFlaeche) {
    EdFlaeche->setText(sFlaeche);
    FelderInsModell({EdFlaeche});
}

void THeizkreiseRaeume::FelderInsModell(std::initializer_list<const QLineEdit*> felder) {
    const TQOR_VolumenZeile& m = frm.Modell().Raum();
    if (!bRaumGeladen() || !(m_geladen == TGeladenerRaum{m.sPjID, m.sHKID, m.sRaumID}))
        return;
    TQOR_VolumenZeile r = m;
    for (const QLineEdit* e : felder) {
        const std::optional<QString> s = TBib::GueltigerText(e);
        if (!s)
            continue;
        QString& sFeld = e == EdRaumTemp     ? r.sRaumtemperatur
                         : e == EdAussenTemp ? r.sAussentemperatur
                         : e == EdLuftWR     ? r.sLuftwechselrate
                                             : r.sFlaeche;
        sFeld = *s;
    }
    if (!(r == m))
        frm.Modell().SetzeRaum(r);
}

bool THeizkreiseRaeume::GrundflaecheManuell() const {
    return FlagGesetzt(frm.Modell().Raum().sCBManGrundFl);
}

bool THeizkreiseRaeume::HeizlastManuell() const {
    return FlagGesetzt(frm.Modell().Raum().sCBManEingabe);
}

bool THeizkreiseRaeume::RaumNeuBerechnen() {
    if (!bRaumGeladen())
        return true;
    const platform::FailureMark fehler;
    RaumBerechnen();
    frm.MeldeRaumlastGeaendert();
    // The first database error ends it (one action, one pair of boxes).
    if (fehler.failed())
        return false;
    SpeichereRaumergebnis();
    return !fehler.failed();
}

// The page's fields went into the room's record when they were left: stored here are the record's
// volume and floor area (which the bodies may have set) and the figures just computed.
void THeizkreiseRaeume::SpeichereRaumergebnis() {
    const TGeladenerRaum raum = AktuellerRaum();
    const TQOR_VolumenZeile& m = frm.Modell().Raum();
    if (!bRaumGeladen() || !(m_geladen == raum) || !(TGeladenerRaum{m.sPjID, m.sHKID, m.sRaumID} == raum))
        return;
    using E = TRaumErgebnis;
    TQOR_VolumenZeile z = m;
    z.sID.clear();
    z.sVolumen = frm.Modell().RaumVolumen();
    z.sHeizlastTransV = E::Text(m_erg.dTransVW);
    z.sHeizlastLuefV = E::Text(m_erg.dLuefVW);
    z.sBerechnRaumHeizL = E::Text(m_erg.dBerechnRaumHeizLW);
    z.sSpezRaumHeizL = E::Text1(m_erg.dSpezRaumHeizLWm2);
    z.sManHeizLast = E::Text1(m_erg.dManHeizLastW);
    bool bGeschrieben = false;
    const bool bOk = platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff: RaumdatenSpeichern !")}, [&] {
            // A record that is missing or not unique is not written.
            if (ZaehleSaetze(frm.sAliasTemp, raum.sPjID, raum.sHKID, raum.sRaumID) != 1)
                return;
            z.dTranWBR = ZahlAusText(E::Text(m_erg.dTranWBRW), V::TranWBR);
            SchreibeVolumenSatz(frm.sAliasTemp, z,
                                {V::Volumen, V::Flaeche, V::HeizlastTransV, V::TranWBR, V::HeizlastLuefV,
                                 V::BerechnRaumHeizL, V::SpezRaumHeizL, V::ManHeizLast});
            bGeschrieben = true;
        });
    if (bOk && bGeschrieben)
        frm.Modell().SetzeRaum(z);
}

double THeizkreiseRaeume::ErmittleZuDeckendeRaumHzLast() const {
    // The manual box and the air-network surcharges as the room's record holds them; the loads
    // as the page holds them, which may be newer than the record until the next save.
    TZuDeckendeLast e = ZuDeckendeLastAusSatz(frm.Modell().Raum());
    e.dManHeizlastW = m_erg.dManHeizLastW.value_or(0);
    e.dBerechnRaumHeizLW = m_erg.dBerechnRaumHeizLW.value_or(0);
    return ::ErmittleZuDeckendeRaumHzLast(e);
}

double THeizkreiseRaeume::ErmittleDeltaAusLVB() {
    QList<TLuftverbundRaum> raeume;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: ErmittleDeltaAusLVB !")}, [&] {
        raeume = LeseLuftverbund(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID());
    });
    return ::ErmittleDeltaAusLVB(raeume);
}

// ---- Handlers of the heat-load inputs -------------------------------------------------------------

double THeizkreiseRaeume::LuftwechselMax() const {
    return frm.Modell().MaxLuftwechsel();
}

void THeizkreiseRaeume::EdLuftWRExit() {
    if (!bRaumGeladen())
        return;
    if (!TBib::PruefeZahlenFeld(EdLuftWR))
        return;
    FelderInsModell({EdLuftWR});
    m_erg.dLuefVW = BerechneLueftungsverlust();
    m_erg.dBerechnRaumHeizLW = BerechneRaumHzLast();
    m_erg.dSpezRaumHeizLWm2 = BerechneSpezRaumHzLast();
    ZeigeRaumErgebnis();
    frm.MeldeRaumlastGeaendert();
    RaumAenderungSpeichern();
}

void THeizkreiseRaeume::EdRaumTempExit() {
    if (!bRaumGeladen())
        return;
    if (!TBib::PruefeZahlenFeld(EdRaumTemp))
        return;
    FelderInsModell({EdRaumTemp});
    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dRaumTempC = TBib::Text2Zahl(EdRaumTemp->text());
    frm.Modell().SetzeRaumlast(l);
    const platform::FailureMark fehler;
    RaumBerechnen();
    frm.MeldeRaumlastGeaendert();
    // The first refused store ends it (one failure, one pair of boxes).
    if (!fehler.failed())
        RaumAenderungSpeichern();
}

void THeizkreiseRaeume::LabHeizLastManClick() {
    Panel11->hide();
    // The click meant the field under the label: what is typed next goes into it.
    if (!EdHeizLastMan->isReadOnly()) {
        EdHeizLastMan->setFocus(Qt::MouseFocusReason);
        EdHeizLastMan->selectAll();
    }
}

void THeizkreiseRaeume::EdHeizLastManExit() {
    // Enter reaches this handler without leaving the field: the field's check comes first.
    if (!bRaumGeladen() || !TBib::PruefeZahlenFeld(EdHeizLastMan))
        return;
    // Held as the label shows it, rounded to one decimal.
    m_erg.dManHeizLastW = TBib::RundeN(1, TBib::Text2Zahl(EdHeizLastMan->text()));
    LabHeizLastMan->setText(TRaumErgebnis::Text1(m_erg.dManHeizLastW));
    Panel11->show();
    frm.MeldeRaumlastGeaendert();
    RaumAenderungSpeichern();
}

void THeizkreiseRaeume::EdZPlus1Exit() {
    if (!bRaumGeladen())
        return;
    RaumAenderungSpeichern();
    ZeigeLuftverbundZahl();
    LabRHzLMitLVB->setText(TBib::FloatToStr(ErmittleZuDeckendeRaumHzLast()));
    ZeigeDeltaLVB(ErmittleDeltaAusLVB());
    frm.MeldeRaumlastGeaendert();
}

void THeizkreiseRaeume::EdZPlus1TExit() {
    RaumAenderungSpeichern();
}

// ---- The project's surcharge and tightness ----------------------------------------------------------

void THeizkreiseRaeume::CBWBRExit() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The project page has written the chosen surcharge into the project record.
    const QString s = frm.Modell().Projekt().sWBRZuschlag.trimmed();
    LabWBRZu->setText(QStringLiteral("(") + s + QStringLiteral(" W/m²K)"));
    frm.Modell().SetzeWBRZuschlag(TBib::Text2Zahl(s));
    frm.ProjektDatenSpeichern();
    BerechneWBRVerluste4Projekt();
    if (QTreeWidgetItem* k = Tree1->selectedNode(); k && platform::Tree::level(k) == 2) {
        RaumdatenLaden();
        ZeigeDeltaLVB(ErmittleDeltaAusLVB());
    }
    QApplication::restoreOverrideCursor();
}

void THeizkreiseRaeume::CBDichtheitExit() {
    frm.ProjektDatenSpeichern();
}

// ---- Project passes ----------------------------------------------------------------------------------

TProjektPassParameter THeizkreiseRaeume::ProjektPassParameter() const {
    TProjektPassParameter p;
    p.bIstzustand = frm.Modell().Istzustand();
    p.bDIN = frm.Modell().DIN();
    p.dWBRZuschlagWm2K = frm.Modell().WBRZuschlag();
    p.dAussenTempNormC = frm.Modell().AussenTempNorm();
    return p;
}

bool THeizkreiseRaeume::BerechneTransmission4Projekt() {
    return BerechneImportierteRaeume({});
}

bool THeizkreiseRaeume::BerechneImportierteRaeume(const QSet<QString>& raumIDs) {
    auto zeile = [this](const QString& s) { frm.Modell().Protokolliere(s); };
    zeile(QString(48, QLatin1Char('-')));
    TProjektPassParameter p = ProjektPassParameter();
    p.lueftungAusSatz = raumIDs;
    const QString sPjID = frm.Modell().ProjektID();
    return platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff! \nBerechneTransmission4Projekt")}, [&] {
            ::BerechneTransmission4Projekt(frm.sAliasTemp, sPjID, p, [&](const QString& sRaumName) {
                zeile(QStringLiteral("->Aktualisiere Raum: ") + sRaumName);
            });
        });
}

bool THeizkreiseRaeume::BerechneWBRVerluste4Projekt() {
    const TProjektPassParameter p = ProjektPassParameter();
    const QString sPjID = frm.Modell().ProjektID();
    return platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff! \nBerechneWBRVerluste4Projekt")},
        [&] { ::BerechneWBRVerluste4Projekt(frm.sAliasTemp, sPjID, p); });
}

// ---- Circuit heat-load totals -------------------------------------------------------------------------

bool THeizkreiseRaeume::BerechneRHzLast(const QString& sHKID) {
    return BerechneRHzLastKreise({sHKID});
}

// The circuits' totals in one transaction: a failure leaves every circuit as it was.
bool THeizkreiseRaeume::BerechneRHzLastKreise(const QStringList& hkids) {
    const QString sPjID = frm.Modell().ProjektID();
    const QString sDichtheit = frm.Modell().Dichtheit();
    const double dAussen = frm.Modell().AussenTempNorm();
    platform::db::DbErrorText text{QStringLiteral("Fehler beim DB-Zugriff - Berechnung der RHzLast !")};
    const bool ok = platform::db::runInTransaction(frm.sAliasTemp, text, [&] {
        BerechneUndSchreibeRHzLast(frm.sAliasTemp, sPjID, hkids, sDichtheit, dAussen,
                                   [&](const QString& s) { text.routine = s; });
    });
    if (!ok)
        QApplication::restoreOverrideCursor();
    return ok;
}

bool THeizkreiseRaeume::BerechneRHzLast4Projekt() {
    QStringList hkids;
    for (QTreeWidgetItem* k : Tree1->allNodes())
        if (platform::Tree::level(k) == 1)
            hkids << platform::Tree::nodeId(k);
    return BerechneRHzLastKreise(hkids);
}

// ---- Room temperatures of the project -------------------------------------------------------------------

bool THeizkreiseRaeume::BearbeiteRaumTemperaturen(const std::function<bool()>& nachher,
                                                  const std::function<void()>& verworfen) {
    TFrmRaumTemp dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
    dlg.dAussenTempNorm = frm.Modell().AussenTempNorm();
    dlg.fnNachSpeichern = nachher;
    dlg.fnVerworfen = verworfen;
    dlg.InitRaumTempDialog(frm.pBib.get(), frm.Modell().ProjektID());
    platform::execModal(dlg);
    return dlg.iErgebnis == 1;
}

void THeizkreiseRaeume::ZeigeDeltaLVB(double dDelta) {
    m_dDeltaLVB = dDelta;
    LabDeltaLVB->setText(TBib::FloatToStr(dDelta));
}
