// The room page: transfer between the page and the room record, and the handlers of its fields
// that are not heat-load inputs (name, storey, flat and room numbers, floor area, manual boxes).
#include "editor/rooms/THeizkreiseRaeume.h"

#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "editor/rooms/Heizkreissummen.h"
#include "editor/rooms/Raumtexte.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/VolumenSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <variant>
#include <vector>

namespace V = Spalten::QOR_Volumen;

THeizkreiseRaeume::TGeladenerRaum THeizkreiseRaeume::AktuellerRaum() const {
    return {frm.Modell().ProjektID(), frm.Modell().HKID(), frm.Modell().RaumID()};
}

bool THeizkreiseRaeume::RaumdatenLaden() {
    const TGeladenerRaum raum = AktuellerRaum();
    std::optional<TQOR_VolumenZeile> z;
    const auto laden = frm.LadeDaten();
    const bool ok =
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff:RaumdatenLaden !")}, [&] {
            z = LeseRaumSatz(frm.sAliasTemp, raum.sPjID, raum.sHKID, raum.sRaumID);
        });
    if (!ok || !z) {
        // The page keeps what it showed, but no longer stands for a record: nothing of it may
        // be saved into this or another room, and the model holds no room either.
        m_geladen = {};
        m_raumGezeigt.reset();
        TQOR_VolumenZeile leer;
        leer.sVolumen = frm.Modell().RaumVolumen();
        frm.Modell().SetzeRaum(leer);
        return false;
    }
    const TQOR_VolumenZeile& r = *z;
    // The volume first: its own signal shows the total; then the whole record.
    frm.Modell().SetzeRaumVolumen(r.sVolumen);
    frm.Modell().SetzeRaum(r);
    EdRNr->setText(r.sRNr);
    CBRaumBez->setEditText(r.sRaumName);
    m_sRegelName = r.sRaumName.trimmed();
    EdWNr->setText(r.sWNr);
    // An empty storey shows the first item; one the list does not hold (typed when rooms were
    // copied) stays shown and is saved back unchanged instead of becoming the first item.
    const int iGeschoss = CBGeschoss->findText(r.sGeschoss, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_sGeschossFremd = iGeschoss < 0 && !r.sGeschoss.isEmpty() ? r.sGeschoss : QString();
    CBGeschoss->setPlaceholderText(m_sGeschossFremd);
    CBGeschoss->setCurrentIndex(iGeschoss >= 0 ? iGeschoss : m_sGeschossFremd.isEmpty() ? 0 : -1);
    EdRaumTemp->setText(r.sRaumtemperatur);
    EdAussenTemp->setText(r.sAussentemperatur);
    if (EdAussenTemp->text().isEmpty())
        EdAussenTemp->setText(TBib::FloatToStr(frm.Modell().AussenTempNorm()));
    EdFlaeche->setText(r.sFlaeche);
    EdLuftWR->setText(r.sLuftwechselrate);
    // The record's result columns are read once, here; an empty one stays empty.
    const auto zahl = [](const QString& s) -> std::optional<double> {
        return s.isEmpty() ? std::nullopt : std::optional<double>(TBib::Text2Zahl(s));
    };
    TRaumErgebnis erg;
    erg.dTransVW = zahl(r.sHeizlastTransV);
    erg.dTranWBRW = r.dTranWBR;
    erg.dLuefVW = zahl(r.sHeizlastLuefV);
    erg.dBerechnRaumHeizLW = zahl(r.sBerechnRaumHeizL);
    erg.dSpezRaumHeizLWm2 = zahl(r.sSpezRaumHeizL);
    erg.dManHeizLastW = zahl(r.sManHeizLast);
    if (erg.dManHeizLastW)
        erg.dManHeizLastW = TBib::RundeN(1, *erg.dManHeizLastW);
    SetzeRaumErgebnis(erg);
    CBHeizLastMan->setChecked(r.sCBManEingabe == QLatin1String("x"));
    EdHeizLastMan->setText(r.sManHeizLast);
    CBGrundFlMan->setChecked(r.sCBManGrundFl == QLatin1String("x"));
    ZeigeGrundflaecheManuell(); // typing goes into the field only with the tick, from the load on
    EdZPlus1->setText(ZahlText(r.dZPlus1));
    EdZMinus1->setText(ZahlText(r.dZMinus1));
    EdZMinus2->setText(ZahlText(r.dZMinus2));
    EdZPlus1T->setText(r.sZPlus1T);
    EdZMinus1T->setText(r.sZMinus1T);
    EdZMinus2T->setText(r.sZMinus2T);
    ZeigeLuftverbundZahl();
    if (EdRaumTemp->text().isEmpty())
        EdRaumTemp->setText(sRaumtemperaturLeer);

    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dRaumTempC = TBib::Text2Zahl(EdRaumTemp->text());
    l.dTransmissionW = m_erg.dTransVW.value_or(0);
    l.dWBRW = m_erg.dTranWBRW.value_or(0);
    l.dLueftungW = m_erg.dLuefVW.value_or(0);
    l.dAussenTempC = m_bWieGespeichert ? TBib::Text2Zahl(EdAussenTemp->text()) : frm.Modell().AussenTempNorm();
    frm.Modell().SetzeRaumlast(l);
    bool bErgebnis = false;
    // Shown as stored (after a refresh that was rolled back), the room keeps its own temperature.
    if (!m_bWieGespeichert && frm.Modell().AussenTempNorm() != TBib::Text2Zahl(EdAussenTemp->text())) {
        bErgebnis = true;
        EdAussenTemp->setText(TBib::FloatToStr(frm.Modell().AussenTempNorm()));
    }
    if (EdLuftWR->text().isEmpty())
        EdLuftWR->setText(sLuftwechselLeer);
    m_geladen = raum;
    // What the page shows for an empty or outdated value is the room's from now on.
    FelderInsModell({EdRaumTemp, EdAussenTemp, EdLuftWR});
    MerkeRaumGezeigt();
    return bErgebnis;
}

void THeizkreiseRaeume::RaumNeuLaden() {
    if (!bRaumGeladen() || !(m_geladen == AktuellerRaum()))
        return;
    RaumdatenLaden();
    // RaumdatenLaden takes the stored losses into the load; the heat load as stored goes with them.
    TEditorModell::TRaumlast l = frm.Modell().Raumlast();
    l.dHeizlastW = m_erg.dBerechnRaumHeizLW.value_or(0);
    l.dSpezHeizlastWm2 = m_erg.dSpezRaumHeizLWm2.value_or(0);
    frm.Modell().SetzeRaumlast(l);
    frm.MeldeRaumlastGeaendert();
}

struct THeizkreiseRaeume::TRaumFeld {
    QString sSpalte;
    std::variant<QString TQOR_VolumenZeile::*, std::optional<double> TQOR_VolumenZeile::*> feld;
    QString sWert;
};

std::vector<THeizkreiseRaeume::TRaumFeld> THeizkreiseRaeume::RaumFelder() const {
    using E = TRaumErgebnis;
    std::vector<TRaumFeld> felder{
        {V::RaumName, &TQOR_VolumenZeile::sRaumName, RaumName()},
        {V::WNr, &TQOR_VolumenZeile::sWNr, EdWNr->text()},
        {V::RNr, &TQOR_VolumenZeile::sRNr, EdRNr->text()},
        {V::Geschoss, &TQOR_VolumenZeile::sGeschoss, Geschoss()},
        {V::Raumtemperatur, &TQOR_VolumenZeile::sRaumtemperatur, EdRaumTemp->text()},
        {V::Volumen, &TQOR_VolumenZeile::sVolumen, frm.Modell().RaumVolumen()},
        {V::Aussentemperatur, &TQOR_VolumenZeile::sAussentemperatur, EdAussenTemp->text()},
        {V::Flaeche, &TQOR_VolumenZeile::sFlaeche, EdFlaeche->text()},
        {V::Luftwechselrate, &TQOR_VolumenZeile::sLuftwechselrate, EdLuftWR->text()},
        {V::HeizlastTransV, &TQOR_VolumenZeile::sHeizlastTransV, E::Text(m_erg.dTransVW)},
        {V::TranWBR, &TQOR_VolumenZeile::dTranWBR, E::Text(m_erg.dTranWBRW)},
        {V::HeizlastLuefV, &TQOR_VolumenZeile::sHeizlastLuefV, E::Text(m_erg.dLuefVW)},
        {V::BerechnRaumHeizL, &TQOR_VolumenZeile::sBerechnRaumHeizL, E::Text(m_erg.dBerechnRaumHeizLW)},
        {V::SpezRaumHeizL, &TQOR_VolumenZeile::sSpezRaumHeizL, E::Text1(m_erg.dSpezRaumHeizLWm2)},
        {V::CBManEingabe, &TQOR_VolumenZeile::sCBManEingabe, CBHeizLastMan->isChecked() ? QStringLiteral("x") : QStringLiteral("")},
        {V::ManHeizLast, &TQOR_VolumenZeile::sManHeizLast, E::Text1(m_erg.dManHeizLastW)},
        {V::CBManGrundFl, &TQOR_VolumenZeile::sCBManGrundFl, CBGrundFlMan->isChecked() ? QStringLiteral("x") : QStringLiteral("")},
        {V::ZPlus1, &TQOR_VolumenZeile::dZPlus1, EdZPlus1->text()},
        {V::ZMinus1, &TQOR_VolumenZeile::dZMinus1, EdZMinus1->text()},
        {V::ZMinus2, &TQOR_VolumenZeile::dZMinus2, EdZMinus2->text()},
        {V::ZPlus1T, &TQOR_VolumenZeile::sZPlus1T, EdZPlus1T->text()},
        {V::ZMinus1T, &TQOR_VolumenZeile::sZMinus1T, EdZMinus1T->text()},
        {V::ZMinus2T, &TQOR_VolumenZeile::sZMinus2T, EdZMinus2T->text()},
    };
    // A number its field refuses (typed and refused on leaving, or stored so) is not written by
    // whichever save comes next (another field, a button, "Speichern und zurück"): the record
    // keeps its value.
    for (QLineEdit* e : {EdRaumTemp, EdFlaeche, EdLuftWR, EdZPlus1, EdZMinus1, EdZMinus2}) {
        if (TBib::GueltigerText(e))
            continue;
        const QString sSpalte = e == EdRaumTemp  ? V::Raumtemperatur
                                : e == EdFlaeche ? V::Flaeche
                                : e == EdLuftWR  ? V::Luftwechselrate
                                : e == EdZPlus1  ? V::ZPlus1
                                : e == EdZMinus1 ? V::ZMinus1
                                                 : V::ZMinus2;
        std::erase_if(felder, [&](const TRaumFeld& f) { return f.sSpalte == sSpalte; });
    }
    return felder;
}

QStringList THeizkreiseRaeume::Gezeigt(const std::vector<TRaumFeld>& felder) {
    QStringList sl;
    for (const TRaumFeld& f : felder)
        sl << f.sSpalte + QLatin1Char('=') + f.sWert;
    return sl;
}

void THeizkreiseRaeume::MerkeRaumGezeigt() {
    m_raumGezeigt = Gezeigt(RaumFelder());
}

void THeizkreiseRaeume::RaumdatenSpeichern(TSpeichern art) {
    // Only into the record the page was loaded from.
    const TGeladenerRaum raum = AktuellerRaum();
    if (!bRaumGeladen() || !(m_geladen == raum))
        return;
    const std::vector<TRaumFeld> felder = RaumFelder();
    const QStringList gezeigt = Gezeigt(felder);
    // Leaving a field the planner did not change stores nothing, also where the room's visit
    // could not store what the page shows for a record without it (a read-only database).
    if (art == TSpeichern::Aenderung && m_raumGezeigt == gezeigt)
        return;
    // The model's record of the room with the page's values: what is written, and what the
    // model holds once it is stored.
    const TQOR_VolumenZeile& m = frm.Modell().Raum();
    TQOR_VolumenZeile z = m.sRaumID == raum.sRaumID && m.sHKID == raum.sHKID ? m : TQOR_VolumenZeile{};
    z.sPjID = raum.sPjID;
    z.sHKID = raum.sHKID;
    z.sRaumID = raum.sRaumID;
    z.sID.clear();
    bool bGeschrieben = false;
    const bool bOk = platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff: RaumdatenSpeichern !")}, [&] {
            // A record that is missing or not unique is not written.
            if (ZaehleSaetze(frm.sAliasTemp, raum.sPjID, raum.sHKID, raum.sRaumID) != 1)
                return;
            QStringList spalten;
            for (const TRaumFeld& f : felder) {
                if (const auto* text = std::get_if<QString TQOR_VolumenZeile::*>(&f.feld))
                    z.**text = f.sWert;
                else
                    z.*std::get<std::optional<double> TQOR_VolumenZeile::*>(f.feld) = ZahlAusText(f.sWert, f.sSpalte);
                spalten << f.sSpalte;
            }
            SchreibeVolumenSatz(frm.sAliasTemp, z, spalten);
            bGeschrieben = true;
        });
    // Only a stored record becomes the model's.
    if (bOk && bGeschrieben) {
        m_raumGezeigt = gezeigt;
        frm.Modell().SetzeRaum(z);
    }
}

QString THeizkreiseRaeume::RaumName() const {
    return CBRaumBez->currentText().trimmed();
}

QString THeizkreiseRaeume::Geschoss() const {
    return CBGeschoss->currentIndex() >= 0 ? CBGeschoss->currentText() : m_sGeschossFremd;
}

void THeizkreiseRaeume::ZeigeLuftverbundZahl() {
    int n = 0;
    for (const QLineEdit* e : {EdZPlus1, EdZMinus1, EdZMinus2})
        if (!e->text().isEmpty())
            ++n;
    frm.PageControl2->setTabText(platform::pageIndex(frm.TabLuftverbund),
                                 QStringLiteral("Luftverbund/Zuschläge (%1)").arg(n));
}

// ---- Room name ----------------------------------------------------------------------------------

void THeizkreiseRaeume::FokusAufRaumname() {
    CBRaumBez->setFocus();
}

void THeizkreiseRaeume::EdRaumBezExit() {
    if (!bRaumGeladen())
        return;
    // The temperature that goes with a name is proposed when the name changes; leaving the name
    // unchanged (or choosing a storey) keeps the temperature the planner entered.
    const QString sName = RaumName();
    if (sName != m_sRegelName) {
        m_sRegelName = sName;
        if (const auto sTemp = RaumTempNachName(sName, TBib::Text2Zahl(EdRaumTemp->text()))) {
            EdRaumTemp->setText(*sTemp);
            EdRaumTempExit();
        }
    }
    RaumAenderungSpeichern();
    SetzeRaumKnotenText();
}

void THeizkreiseRaeume::CBRaumBezKeyUp() {
    // Enabling a running timer does not restart it.
    if (!Timer2->isActive())
        Timer2->start();
}

void THeizkreiseRaeume::Timer2Timer() {
    const auto sName = VervollstaendigeRaumName(CBRaumBez->currentText(), Raumbezeichnungen());
    if (sName) {
        CBRaumBez->setEditText(sName->trimmed());
        EdRaumBezExit();
    }
    Timer2->stop();
}

// ---- Flat and room numbers ------------------------------------------------------------------------

void THeizkreiseRaeume::EdWNrExit() {
    if (!bRaumGeladen())
        return;
    RaumAenderungSpeichern();
    SetzeRaumKnotenText();
}

void THeizkreiseRaeume::SchalteRaumNr(const QString& sRichtung) {
    if (!frm.bFormBereit)
        return;
    EdRNr->setText(SchalteNummer(EdRNr->text(), sRichtung == QLatin1String("hoch")));
    SetzeRaumKnotenText();
    RaumdatenSpeichern();
}

void THeizkreiseRaeume::SchalteWohnNr(const QString& sRichtung) {
    if (!frm.bFormBereit)
        return;
    EdWNr->setText(SchalteNummer(EdWNr->text(), sRichtung == QLatin1String("hoch")));
    EdRNr->setText(ErmittleFreieRaumNr(EdWNr->text()));
    SetzeRaumKnotenText();
    RaumdatenSpeichern();
}

QString THeizkreiseRaeume::ErmittleFreieRaumNr(const QString& sWohnNr) const {
    QStringList texte;
    QTreeWidgetItem* gewaehlt = Tree1->selectedNode();
    if (gewaehlt && gewaehlt->parent()) {
        QTreeWidgetItem* kreis = gewaehlt->parent();
        for (int i = 0; i < kreis->childCount(); ++i) {
            QTreeWidgetItem* k = kreis->child(i);
            if (k != gewaehlt && platform::Tree::level(k) == 2)
                texte << k->text(0);
        }
    }
    return ::ErmittleFreieRaumNr(texte, sWohnNr);
}

// ---- Floor area and the manual boxes -----------------------------------------------------------------

void THeizkreiseRaeume::EdFlaecheExit() {
    if (!bRaumGeladen())
        return;
    if (CBGrundFlMan->isChecked() && !TBib::PruefeZahlenFeld(EdFlaeche))
        return;
    m_erg.dSpezRaumHeizLWm2 = BerechneSpezRaumHzLast();
    LabSpezRHL->setText(TRaumErgebnis::Text1(m_erg.dSpezRaumHeizLWm2));
    RaumAenderungSpeichern();
}

void THeizkreiseRaeume::CBHeizLastManExit() {
    if (!bRaumGeladen())
        return;
    m_erg.dSpezRaumHeizLWm2 = BerechneSpezRaumHzLast();
    LabSpezRHL->setText(TRaumErgebnis::Text1(m_erg.dSpezRaumHeizLWm2));
    frm.MeldeRaumlastGeaendert();
    RaumAenderungSpeichern();
}

void THeizkreiseRaeume::CBHeizLastManClick() {
    // The tick is the room's at once: the load to cover reads it from the record.
    HakenInsModell();
    // Otherwise a value typed before the next timer tick would go into a read-only field.
    ZeigeManuelleEingaben();
    frm.MeldeRaumlastGeaendert();
}

void THeizkreiseRaeume::HakenInsModell() {
    const TQOR_VolumenZeile& m = frm.Modell().Raum();
    if (!bRaumGeladen() || !(m_geladen == TGeladenerRaum{m.sPjID, m.sHKID, m.sRaumID}))
        return;
    TQOR_VolumenZeile r = m;
    r.sCBManEingabe = FlagText(CBHeizLastMan->isChecked());
    r.sCBManGrundFl = FlagText(CBGrundFlMan->isChecked());
    if (!(r == m))
        frm.Modell().SetzeRaum(r);
}

void THeizkreiseRaeume::SpeedButton1Click() {
    frm.ZeigeLWInfo(0);
}
