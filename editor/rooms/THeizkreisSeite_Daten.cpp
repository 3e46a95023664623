// The circuit record between table and controls (HKDatenLaden, HKDatenSpeichern) and the event
// handlers of the circuit and plant-component inputs.
#include "editor/rooms/THeizkreisSeite.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "common/Tabellenzeilen.h"
#include "common/TBib.h"
#include "common/VolumenSaetze.h"

#include "platform/db/Database.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <vector>

namespace {

namespace V = Spalten::QOR_Volumen;

} // namespace

struct THeizkreisSeite::TKreisEingaben {
    struct TZahl {
        QString sSpalte;
        std::optional<double> TQOR_VolumenZeile::*feld;
        QString sText;
    };
    TQOR_VolumenZeile k;
    QStringList spalten;
    std::vector<TZahl> zahlen;
    QStringList gezeigt;
    bool bModell = false;
};

// ---- Loading -----------------------------------------------------------------------------------

void THeizkreisSeite::HKDatenLaden() {
    const TGeladenerHeizkreis kreis{frm.Modell().ProjektID(), frm.Modell().HKID()};
    QList<TQOR_VolumenZeile> zeilen;
    const bool bGelesen =
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: HKDatenLaden !")}, [&] {
            zeilen = LeseZeilen<TQOR_VolumenZeile>(
                frm.sAliasTemp,
                {{V::PjID, kreis.sPjID}, {V::ID, QString()}, {V::RaumID, QString()}, {V::HKID, kreis.sHKID}});
        });
    // The controls keep what they showed; no later save may write it into this circuit.
    if (!bGelesen || zeilen.size() != 1) {
        m_geladen = {};
        m_kreisGezeigt.reset();
        return;
    }
    const TQOR_VolumenZeile& z = zeilen.front();
    const auto laden = frm.LadeDaten();

    platform::setRadioChecked(RBFBH, FlagGesetzt(z.sFBH));
    platform::setRadioChecked(RBHK, !FlagGesetzt(z.sFBH));
    LabAT->setText(z.sAussentemperatur + QStringLiteral("°C"));
    EdLaengeMax->setText(z.sMaxLaenge);
    // The record with the defaults for what it leaves empty, and with the print set the boxes
    // will show; the pages that show its values (the hydraulics') follow the model.
    std::array<bool, iDrucksetLaenge> bisher{};
    for (size_t i = 0; i < bisher.size(); ++i)
        bisher[i] = Druckset()[i]->isChecked();
    const std::array<bool, iDrucksetLaenge> druck = DrucksetGeladen(z.sDruckset, bisher);
    TQOR_VolumenZeile satz = MitKreisVorgaben(z);
    satz.sDruckset = DrucksetText(druck);
    frm.Modell().SetzeHeizkreis(satz);
    LabNTReady->setVisible(NiedertemperaturBereit(z));

    // Flow and return temperature and spread, the flow as the page shows it (75 °C when none is
    // stored; the results page's as a step shows it), the return once a calculation stored one.
    ZeigeVorlaufTexte();
    if (!VorlaufUngueltig(satz))
        LabVorlauf1->setText(VorlaufText() + QStringLiteral(" °C"));
    const TRuecklaufAnzeige rl = RuecklaufAnzeige(satz.sGewVorlaufTemp, z.sRuecklaufTemp);
    ZeigeRuecklauf(rl.dRuecklaufC);
    LabTempDiff->setText(rl.sTempDiff);
    LabTempDiff->setVisible(rl.bTempDiffSichtbar);
    LabVLRLTemp->setText(rl.sVLRLTemp);

    ZeigeBrennwert({FlagGesetzt(z.sBWOel), FlagGesetzt(z.sBWGas), FlagGesetzt(z.sBWPel)});
    LabDim->setText(z.sHKDimText);
    LabVolStrom->setText(z.sVolStrom);
    LabDiffDruck->setText(z.sDiffDruckMin);
    LabDpSonderVor->setText(z.sSonderEBDruckVor);
    LabDpSonderNach->setText(z.sSonderEBDruckNach);
    LabDpPumpeErf->setText(z.sFoerderhPumpeErf);
    LabDpPumpeGew->setText(z.sFoerderhPumpeGew);
    LabPumpe->setText(PumpeMeterText(z.sFoerderhPumpeGew));
    LabRWert->setText(z.sRWert);
    LabSpezialVeNMF->setText(z.sSpezVeNMF);
    LabVolumenstrom->setText(z.sVolStrom + QStringLiteral(" l/h"));
    LabDruckVentileM->setText(DruckVentileMinText(z.sDiffDruckMin, z.sSonderEBDruckNach, z.sDPNetz));

    // Pump.
    const int iArt = z.sPTyp.contains(QLatin1String("nicht stufenlos")) ? 0 : 1;
    CBPTyp->setCurrentIndex(iArt);
    ZeigePumpenArt(iArt);
    EdPHerst->setText(z.sPHersteller);
    const std::array<QString, 5> stufen{z.sPStufe1, z.sPStufe2, z.sPStufe3, z.sPStufe4, z.sPStufe5};
    for (size_t i = 0; i < stufen.size(); ++i)
        Stufen()[i]->setText(stufen[i]);
    EdPMin->setText(z.sPMin);
    EdPMax->setText(z.sPMax);
    EdPHerkunft->setText(z.sPHerkunft.isEmpty() ? QStringLiteral("MAN") : z.sPHerkunft);

    // Regulator, overflow valve, riser regulating valve: shown as stored, without running the
    // handlers that make them exclusive.
    CBDDR->setChecked(FlagGesetzt(z.sDDRVorh, true));
    CBDDRMan->setChecked(FlagGesetzt(z.sCBDDRMan));
    CBUebStr->setChecked(FlagGesetzt(z.sUebVorh, true));
    CBStrReg->setChecked(FlagGesetzt(z.sStrRegVorh, true));
    EdDDRVon->setText(z.sDDRVon);
    EdDDRPVerl->setText(z.sDDRPVerl);
    EdAnsprDr->setText(z.sAnsprDr);
    CBStrang->setChecked(FlagGesetzt(z.sStrang));
    CBOhneP->setChecked(FlagGesetzt(z.sOhnePumpe));
    LabDruckRohrnetz->setText(z.sDPNetz);

    // Pressures at the valves near, in the middle of and far from the pump.
    const QString& sArten = z.sSpezVeNMF;
    const std::array<QLabel*, 3> ergebnis{LabDPNah, LabDPMittel, LabDPWeit};
    const std::array<QLabel*, 3> anlage{LabDPNah1, LabDPMittel1, LabDPWeit1};
    const std::array<QString, 3> druecke{z.sDPVentileNah, z.sDPVentileMittel, z.sDPVentileWeit};
    bool bRot = false;
    for (size_t i = 0; i < 3; ++i) {
        ergebnis[i]->setText(druecke[i] + QStringLiteral(" mbar"));
        FaerbeDruckLabel(ergebnis[i], sArten.mid(qsizetype(i), 1), TBib::Text2Zahl(druecke[i]));
        anlage[i]->setText(ergebnis[i]->text());
        platform::setFontColor(anlage[i], platform::fontColor(ergebnis[i]));
        bRot = bRot || platform::fontColor(anlage[i]) == QColor(Qt::red);
    }
    MemoWarnung->setVisible(bRot);

    CBPumpeEinh->setCurrentIndex(z.sPEinheit.contains(QLatin1String("[m]")) ? 1 : 0);
    SetzeWaermeerzeuger(z.sWaermeErz);
    EdMaxTV->setText(frm.Modell().Heizkreis().sMaxTV); // with its default
    EdMaxTR->setText(z.sMaxTR);
    TBib::SetzeMemoText(MemoAnmerkungen, z.sAnmerkungen);
    m_sAnmerkungGezeigt = MemoAnmerkungen->toPlainText();
    for (size_t i = 0; i < druck.size(); ++i)
        Druckset()[i]->setChecked(druck[i]);

    // Riser pipe.
    EdZuschlagLStr->setText(ZahlText(z.dZuschlProzLStr));
    if (EdZuschlagLStr->text().isEmpty())
        EdZuschlagLStr->setText(QStringLiteral("50"));
    CBRohrDimLStr->setCurrentIndex(0);
    if (!z.sRohrDimLStr.isEmpty())
        for (int i = 0; i < CBRohrDimLStr->count(); ++i)
            if (CBRohrDimLStr->itemText(i).contains(z.sRohrDimLStr))
                CBRohrDimLStr->setCurrentIndex(i);
    EdInnenDLStr->setText(ZahlText(z.dRohrInDLStr));
    LabRohrWidLStr->setText(ZahlText(z.dRohrWiderLStr));
    const TLabelFarben farben = RohrWiderstandFarben(z.dRohrWiderLStr.value_or(0));
    platform::setColor(LabRohrWidLStr, farben.hintergrund);
    platform::setFontColor(LabRohrWidLStr, farben.schrift);
    platform::setRadioChecked(RBHKAnlAn, FlagGesetzt(z.sHKAnlAn));
    platform::setRadioChecked(RBPauschalDV, !FlagGesetzt(z.sHKAnlAn));

    // Heat-load totals of the circuit.
    LabGFl->setText(TBib::FormatiereDezimalen(z.sFlaeche, 0) + QStringLiteral(" m²"));
    LabHzL->setText(TBib::FormatiereDezimalen(z.sBerechnRaumHeizL, 1) + QStringLiteral(" kW"));
    LabSHzL->setText(TBib::FormatiereDezimalen(z.sSpezRaumHeizL, 0) + QStringLiteral(" W/m²"));

    // The values of a run at a flow temperature that is no result are no results.
    if (VorlaufUngueltig(z))
        ZeigeVorlaufUngueltig();

    // A circuit saved under another outside temperature: the refresh tick recomputes all rooms.
    if (!z.sAussentemperatur.isEmpty() &&
        TBib::Text2Zahl(z.sAussentemperatur) != frm.Modell().AussenTempNorm())
        if (auto* r = frm.Teil<THeizkreiseRaeume>())
            ++r->iAktualisiereRaeume;

    m_geladen = kreis;
    m_kreisGezeigt = KreisEingaben().gezeigt;
    ZeigeGruppenDesKreises();
}

bool THeizkreisSeite::HeizkreisGeladen() const {
    return m_geladen == TGeladenerHeizkreis{frm.Modell().ProjektID(), frm.Modell().HKID()};
}

// The heat generator as stored: an item of the list is chosen; an empty or unknown text leaves
// no item chosen (an unknown one stays shown and is saved back unchanged), so that the generator
// of the circuit shown before is never taken over.
void THeizkreisSeite::SetzeWaermeerzeuger(const QString& sWaermeErz) {
    const int i = sWaermeErz.isEmpty() ? -1 : CBWaermeerz->findText(sWaermeErz, Qt::MatchExactly);
    m_sWaermeErzFremd = i < 0 ? sWaermeErz : QString();
    CBWaermeerz->setPlaceholderText(m_sWaermeErzFremd);
    CBWaermeerz->setCurrentIndex(i);
}

QString THeizkreisSeite::WaermeerzeugerText() const {
    return CBWaermeerz->currentIndex() >= 0 ? CBWaermeerz->currentText() : m_sWaermeErzFremd;
}

bool THeizkreisSeite::IstWaermepumpe() const {
    return Waermeerzeuger().contains(QStringLiteral("Wärmepumpe"));
}

// The pump and plant values as the circuit's record holds them: the page writes its fields into
// the record when the planner leaves them (HKDatenSpeichern).
TPumpenDaten THeizkreisSeite::PumpenDaten() const {
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    TPumpenDaten p;
    const double dEinheit = k.sPEinheit.contains(QLatin1String("[m]")) ? 100 : 1;
    p.bStufenpumpe = k.sPTyp.contains(QLatin1String("nicht stufenlos"));
    const std::array<QString, 5> stufen{k.sPStufe1, k.sPStufe2, k.sPStufe3, k.sPStufe4, k.sPStufe5};
    for (std::size_t i = 0; i < stufen.size(); ++i)
        p.adStufenMbar[i] = TBib::Text2Zahl(stufen[i]) * dEinheit;
    p.dPMinMbar = TBib::Text2Zahl(k.sPMin) * dEinheit;
    p.dPMaxMbar = TBib::Text2Zahl(k.sPMax) * dEinheit;
    p.bOhnePumpe = FlagGesetzt(k.sOhnePumpe);
    return p;
}

double THeizkreisSeite::LaengeMax() const {
    return TBib::Text2Zahl(frm.Modell().Heizkreis().sMaxLaenge);
}

double THeizkreisSeite::MaxVorlauf() const {
    return TBib::Text2Zahl(frm.Modell().Heizkreis().sMaxTV);
}

void THeizkreisSeite::ZeigeRuecklauf(std::optional<double> dRuecklaufC) {
    m_dRuecklaufC = dRuecklaufC;
    const QString s =
        dRuecklaufC ? TBib::FloatToStr(*dRuecklaufC) + QStringLiteral("°C") : QStringLiteral("xx°C");
    for (QLabel* l : {LabRuecklauf, LabRuecklauf1, LabRuecklauf2})
        l->setText(s);
}

// What the services answer of the circuit comes from its record in the model: the page writes
// its fields into it when the planner changes or leaves them (HKDatenSpeichern, AendereModell).
bool THeizkreisSeite::IstFBH() const {
    return FlagGesetzt(frm.Modell().Heizkreis().sFBH);
}

QString THeizkreisSeite::Waermeerzeuger() const {
    return GewaehlterWaermeerzeuger(frm.Modell().Heizkreis().sWaermeErz);
}

void THeizkreisSeite::ZeigeVorlauf(double dVorlaufC) {
    // A new flow temperature is the planner's: the mark of the stored run no longer stands beside it.
    AendereModell([](TQOR_VolumenZeile& k) { k.sVorlaufUngueltig.clear(); });
    SetzeVorlauf(dVorlaufC);
    LabVorlauf1->setText(VorlaufText() + QStringLiteral(" °C"));
}

void THeizkreisSeite::ZeigeVorlaufTexte() {
    const QString s = VorlaufUngueltig(frm.Modell().Heizkreis()) ? QStringLiteral("xx°C")
                                                                 : VorlaufText() + QStringLiteral("°C");
    for (QLabel* l : {LabVorlauf, LabVorlauf1, LabVorlauf2})
        l->setText(s);
}

void THeizkreisSeite::ZeigeVorlaufUngueltig() {
    ZeigeVorlaufTexte();
    ZeigeRuecklauf(std::nullopt);
    LabVLRLTemp->setText(QStringLiteral("(bei Vor-/ Rücklauftemperatur xx°C/ xx°C)"));
    // Without flow and return temperature neither their spread, nor a condensing operation, nor
    // fitness for low temperature; the run's flow, heads and pressures are no results either.
    LabTempDiff->hide();
    LabNTReady->hide();
    ZeigeBrennwert({});
    const QString sXX = QStringLiteral("xx");
    LabVolumenstrom->setText(sXX + QStringLiteral(" l/h"));
    LabPumpe->setText(sXX + QStringLiteral(" m"));
    LabRWert->setText(sXX);
    for (QLabel* l : {LabDPNah, LabDPMittel, LabDPWeit, LabDPNah1, LabDPMittel1, LabDPWeit1}) {
        l->setText(sXX + QStringLiteral(" mbar"));
        platform::setFontColor(l, Qt::black);
    }
    MemoWarnung->hide();
    for (QLabel* l : {LabVolStrom, LabDiffDruck, LabDpSonderVor, LabDpSonderNach, LabDpPumpeErf, LabDpPumpeGew,
                      LabDruckRohrnetz, LabDruckVentileM})
        l->setText(sXX);
    LabHinwPumpe->hide();
    // Without flow no heating surface was sized.
    if (OhneDurchfluss(frm.Modell().Heizkreis()))
        LabDim->setText(sXX);
}

void THeizkreisSeite::ZeigeBerechnet(const TKreisErgebnis& e) {
    LabDim->setText(e.sDimText + QStringLiteral(", ") + TBib::FloatToStr(e.dDimFaktor));
    if (e.dRuecklaufC)
        ZeigeRuecklauf(e.dRuecklaufC);
    ZeigeBrennwert(e.brennwert);
    LabPumpe->setText(PumpeMeterText(e.dPumpeGewMbar));
    // The calculation stores the same result with the circuit.
    AendereModell([&](TQOR_VolumenZeile& k) {
        k.sBWOel = FlagText(e.brennwert.bOel);
        k.sBWGas = FlagText(e.brennwert.bGas);
        k.sBWPel = FlagText(e.brennwert.bPellets);
    });
    if (VorlaufUngueltig(frm.Modell().Heizkreis()))
        ZeigeVorlaufUngueltig();
}

void THeizkreisSeite::ZeigeBrennwert(const TBrennwertBetrieb& b) {
    LabOel->setVisible(b.bOel);
    LabGas->setVisible(b.bGas);
    LabPellets->setVisible(b.bPellets);
    LabBrennwertnutzung->setVisible(b.bOel || b.bGas || b.bPellets);
}

TBrennwertBetrieb THeizkreisSeite::Brennwert() const {
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    return {FlagGesetzt(k.sBWOel), FlagGesetzt(k.sBWGas), FlagGesetzt(k.sBWPel)};
}

bool THeizkreisSeite::PumpeAusKatalog() const {
    return EdPHerkunft->text() == QLatin1String("DB");
}

QString THeizkreisSeite::PumpenHersteller() const {
    return frm.Modell().Heizkreis().sPHersteller;
}

void THeizkreisSeite::UebernehmePumpe(const TPumpenWahl& p) {
    const int iArt = p.bStufen ? 0 : 1;
    EdPHerst->setText(p.sName);
    CBPTyp->setCurrentIndex(iArt);
    ZeigePumpenArt(iArt);
    EdPHerkunft->setText(QStringLiteral("DB"));
    const std::array<QLineEdit*, 5> stufen = Stufen();
    for (std::size_t i = 0; i < stufen.size(); ++i)
        stufen[i]->setText(p.asStufen[i]);
    EdPMin->setText(p.sPMin);
    EdPMax->setText(p.sPMax);
    CBPumpeEinh->setCurrentIndex(0);
}

void THeizkreisSeite::SetzeStufenlosePumpe(const QString& sPMinMbar) {
    EdPMin->setText(sPMinMbar);
    CBPTyp->setCurrentIndex(1);
}

QString THeizkreisSeite::Anmerkungen() const {
    return frm.Modell().Heizkreis().sAnmerkungen;
}

void THeizkreisSeite::SetzeAnmerkungen(const QString& sText) {
    MemoAnmerkungen->setPlainText(sText);
    AendereModell([&](TQOR_VolumenZeile& k) { k.sAnmerkungen = sText; });
}

void THeizkreisSeite::AendereModell(const std::function<void(TQOR_VolumenZeile&)>& aendere) {
    const TQOR_VolumenZeile& m = frm.Modell().Heizkreis();
    if (m_geladen.sHKID.isEmpty() || m.sPjID != m_geladen.sPjID || m.sHKID != m_geladen.sHKID)
        return;
    TQOR_VolumenZeile k = m;
    aendere(k);
    if (!(k == m))
        frm.Modell().SetzeHeizkreis(k);
}

bool THeizkreisSeite::ReglerGewaehlt() const {
    return CBDDR->isChecked() || CBUebStr->isChecked() || CBStrReg->isChecked();
}

void THeizkreisSeite::BeiSonderEBBearbeiten(const std::function<void()>& bearbeiten) {
    for (QPushButton* b : {BitBtn3, BitBtn4})
        QObject::connect(b, &QPushButton::clicked, b, bearbeiten);
}

void THeizkreisSeite::ZeigeSonderEB(const TSonderEBListen& l) {
    if (l.slVor != m_sonderEB.slVor)
        MemoSonderEBVor->setPlainText(SonderEBText(l.slVor));
    if (l.slNach != m_sonderEB.slNach)
        MemoSonderEBNach->setPlainText(SonderEBText(l.slNach));
    m_sonderEB = l;
}

void THeizkreisSeite::FaerbeDruckLabel(QLabel* pLabel, const QString& sFlag, double dWertMbar) {
    platform::setFontColor(pLabel, DruckLabelRot(sFlag, dWertMbar) ? QColor(Qt::red) : QColor(Qt::black));
}

// ---- Saving ------------------------------------------------------------------------------------

THeizkreisSeite::TKreisEingaben THeizkreisSeite::KreisEingaben() const {
    // A number its field refuses is left out: the record keeps its value.
    const auto text = [](const QLineEdit* e) {
        const std::optional<QString> s = TBib::GueltigerText(e);
        return s ? QVariant(*s) : QVariant();
    };
    const auto flag = [](const QAbstractButton* b) { return FlagText(b->isChecked()); };
    std::array<bool, iDrucksetLaenge> druck{};
    for (size_t i = 0; i < druck.size(); ++i)
        druck[i] = Druckset()[i]->isChecked();

    // What the hydraulics' pages edit comes from the model's record of this circuit.
    const TQOR_VolumenZeile& m = frm.Modell().Heizkreis();
    TKreisEingaben e;
    e.bModell = m.sPjID == m_geladen.sPjID && m.sHKID == m_geladen.sHKID;
    const auto ausModell = [&](const QString& s) { return e.bModell ? QVariant(s) : QVariant(); };
    // The circuit record with the page's values; a value left out keeps the stored one. What is
    // stored becomes the model's record, which the other subsystems read.
    TQOR_VolumenZeile& k = e.k;
    k = e.bModell ? m : TQOR_VolumenZeile{};
    k.sPjID = m_geladen.sPjID;
    k.sHKID = m_geladen.sHKID;
    // A column written, with the text the page shows for it.
    const auto schreibe = [&](const QString& sSpalte, const QString& sText) {
        e.spalten << sSpalte;
        e.gezeigt << sSpalte + QLatin1Char('=') + sText;
    };
    const auto setze = [&](const QString& sSpalte, QString TQOR_VolumenZeile::*feld, const QVariant& w) {
        if (!w.isValid())
            return;
        k.*feld = w.toString();
        schreibe(sSpalte, w.toString());
    };
    // Number columns are converted inside the transaction, whose box reports a text that is no number.
    const auto setzeZahl = [&](const QString& sSpalte, std::optional<double> TQOR_VolumenZeile::*feld,
                               const QVariant& w) {
        if (!w.isValid())
            return;
        e.zahlen.push_back({sSpalte, feld, w.toString()});
        schreibe(sSpalte, w.toString());
    };
    setze(V::FBH, &TQOR_VolumenZeile::sFBH, flag(RBFBH));
    setze(V::MaxLaenge, &TQOR_VolumenZeile::sMaxLaenge, text(EdLaengeMax));
    setze(V::GewVorlaufTemp, &TQOR_VolumenZeile::sGewVorlaufTemp, VorlaufText());
    setze(V::NTReady, &TQOR_VolumenZeile::sNTReady, FlagText(!LabNTReady->isHidden()));
    setze(V::VentilAutori, &TQOR_VolumenZeile::sVentilAutori, ausModell(m.sVentilAutori));
    if (e.bModell) {
        k.dPMinVorgabe = m.dPMinVorgabe;
        schreibe(V::PMinVorgabe, ZahlText(m.dPMinVorgabe));
    }
    setze(V::Aussentemperatur, &TQOR_VolumenZeile::sAussentemperatur,
          TBib::FloatToStr(frm.Modell().AussenTempNorm()));
    setze(V::VorlAuto, &TQOR_VolumenZeile::sVorlAuto, ausModell(m.sVorlAuto));
    setze(V::VorlManu, &TQOR_VolumenZeile::sVorlManu, ausModell(m.sVorlManu));
    setze(V::PTyp, &TQOR_VolumenZeile::sPTyp, CBPTyp->currentText());
    setze(V::PHersteller, &TQOR_VolumenZeile::sPHersteller, text(EdPHerst));
    setze(V::PStufe1, &TQOR_VolumenZeile::sPStufe1, text(EdSt1));
    setze(V::PStufe2, &TQOR_VolumenZeile::sPStufe2, text(EdSt2));
    setze(V::PStufe3, &TQOR_VolumenZeile::sPStufe3, text(EdSt3));
    setze(V::PStufe4, &TQOR_VolumenZeile::sPStufe4, text(EdSt4));
    setze(V::PStufe5, &TQOR_VolumenZeile::sPStufe5, text(EdSt5));
    setze(V::PMin, &TQOR_VolumenZeile::sPMin, text(EdPMin));
    setze(V::PMax, &TQOR_VolumenZeile::sPMax, text(EdPMax));
    setze(V::PEinheit, &TQOR_VolumenZeile::sPEinheit, CBPumpeEinh->currentText());
    setze(V::PHerkunft, &TQOR_VolumenZeile::sPHerkunft, EdPHerkunft->text());
    setze(V::DDRVorh, &TQOR_VolumenZeile::sDDRVorh, flag(CBDDR));
    setze(V::CBDDRMan, &TQOR_VolumenZeile::sCBDDRMan, flag(CBDDRMan));
    setze(V::UebVorh, &TQOR_VolumenZeile::sUebVorh, flag(CBUebStr));
    setze(V::StrRegVorh, &TQOR_VolumenZeile::sStrRegVorh, flag(CBStrReg));
    setze(V::DDRVon, &TQOR_VolumenZeile::sDDRVon, text(EdDDRVon));
    setze(V::DDRPVerl, &TQOR_VolumenZeile::sDDRPVerl, text(EdDDRPVerl));
    setze(V::AnsprDr, &TQOR_VolumenZeile::sAnsprDr, text(EdAnsprDr));
    setze(V::Strang, &TQOR_VolumenZeile::sStrang, flag(CBStrang));
    setze(V::OhnePumpe, &TQOR_VolumenZeile::sOhnePumpe, flag(CBOhneP));
    setze(V::WaermeErz, &TQOR_VolumenZeile::sWaermeErz, WaermeerzeugerText());
    setze(V::MaxTV, &TQOR_VolumenZeile::sMaxTV, text(EdMaxTV));
    setze(V::MaxTR, &TQOR_VolumenZeile::sMaxTR, text(EdMaxTR));
    setze(V::Steil, &TQOR_VolumenZeile::sSteil, ausModell(m.sSteil));
    setze(V::Paral, &TQOR_VolumenZeile::sParal, ausModell(m.sParal));
    // A remark the planner left as loaded is not written: a longer stored one stays whole.
    const QString sAnmerkung = MemoAnmerkungen->toPlainText();
    if (sAnmerkung != m_sAnmerkungGezeigt)
        setze(V::Anmerkungen, &TQOR_VolumenZeile::sAnmerkungen, sAnmerkung);
    setze(V::Druckset, &TQOR_VolumenZeile::sDruckset, DrucksetText(druck));
    setzeZahl(V::ZuschlProzLStr, &TQOR_VolumenZeile::dZuschlProzLStr, text(EdZuschlagLStr));
    setze(V::RohrDimLStr, &TQOR_VolumenZeile::sRohrDimLStr, CBRohrDimLStr->currentText());
    setzeZahl(V::RohrInDLStr, &TQOR_VolumenZeile::dRohrInDLStr, text(EdInnenDLStr));
    setze(V::HKAnlAn, &TQOR_VolumenZeile::sHKAnlAn, flag(RBHKAnlAn));
    return e;
}

void THeizkreisSeite::HKDatenSpeichern(TSpeichern art) {
    // Only into the record the controls were loaded from: after a failed load they still hold
    // another circuit's values.
    if (m_geladen.sHKID.isEmpty() ||
        !(m_geladen == TGeladenerHeizkreis{frm.Modell().ProjektID(), frm.Modell().HKID()}))
        return;
    TKreisEingaben e = KreisEingaben();
    // Leaving a field the planner did not change stores nothing: neither the field nor the
    // defaults the pages show for a record without them (a record of another program or an
    // older state), which are stored with the planner's first change.
    if (art == TSpeichern::Aenderung && m_kreisGezeigt == e.gezeigt)
        return;
    const platform::db::ColumnValues wo{
        {V::PjID, m_geladen.sPjID}, {V::ID, QString()}, {V::RaumID, QString()}, {V::HKID, m_geladen.sHKID}};
    bool bGeschrieben = false;
    const bool bOk = platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff: HKDatenSpeichern!")}, [&] {
            // Exactly one record, or nothing is written.
            if (LeseZeilen<TQOR_VolumenZeile>(frm.sAliasTemp, wo).size() != 1)
                return;
            for (const TKreisEingaben::TZahl& z : e.zahlen)
                e.k.*z.feld = ZahlAusText(z.sText, z.sSpalte);
            SchreibeVolumenSatz(frm.sAliasTemp, e.k, e.spalten);
            bGeschrieben = true;
        });
    if (!bOk || !bGeschrieben)
        return;
    m_kreisGezeigt = e.gezeigt;
    if (e.bModell)
        frm.Modell().SetzeHeizkreis(e.k);
}

// ---- Handlers ------------------------------------------------------------------------------------

// The range checks of the exit handlers are the fields' own (the window's table of number
// fields): a refused value gives the range box, the stored value back and the focus back.
void THeizkreisSeite::EdLaengeMaxExit() {
    if (TBib::PruefeZahlenFeld(EdLaengeMax))
        HKAenderungSpeichern();
}


void THeizkreisSeite::EdMaxTVExit() {
    if (TBib::PruefeZahlenFeld(EdMaxTV))
        HKAenderungSpeichern();
}

void THeizkreisSeite::EdMaxTRExit() {
    if (TBib::PruefeZahlenFeld(EdMaxTR))
        HKAenderungSpeichern();
}

// Choosing a heat pump presets its temperatures and the riser connection.
void THeizkreisSeite::CBWaermeerzChange() {
    m_sWaermeErzFremd.clear();
    CBWaermeerz->setPlaceholderText(QString());
    if (CBWaermeerz->currentText() == QStringLiteral("Wärmepumpe")) {
        EdMaxTV->setText(QStringLiteral("55"));
        EdMaxTR->setText(QStringLiteral("45"));
        RBHKAnlAn->setChecked(true);
    }
    HKAenderungSpeichern();
}

void THeizkreisSeite::CBPTypExit() {
    HKAenderungSpeichern();
}

void THeizkreisSeite::ZeigePumpenArt(int iArt) {
    PnlA->setVisible(iArt == 0);
    PnlB->setVisible(iArt == 1);
}

void THeizkreisSeite::CBPTypChange() {
    ZeigePumpenArt(CBPTyp->currentIndex());
    HKAenderungSpeichern();
}

void THeizkreisSeite::CBPumpeEinhChange() {
    HKAenderungSpeichern();
}

void THeizkreisSeite::EdSt1Exit() {
    HKAenderungSpeichern();
}

void THeizkreisSeite::EdDDRPVerlExit() {
    if (!CBDDR->isChecked() || TBib::PruefeZahlenFeld(EdDDRPVerl))
        HKAenderungSpeichern();
}

void THeizkreisSeite::CBDDRManExit() {
    frm.PageControl4->setCurrentWidget(frm.TabInfo);
    HKAenderungSpeichern();
}

void THeizkreisSeite::CBStrangExit() {
    CBOhneP->setChecked(false);
    HKAenderungSpeichern();
    frm.PageControl4->setCurrentWidget(frm.TabInfo);
}

void THeizkreisSeite::CBOhnePExit() {
    HKAenderungSpeichern();
    frm.PageControl4->setCurrentWidget(frm.TabInfo);
}

void THeizkreisSeite::SpeedButton2Click() {
    frm.ZeigeLSInfo();
}

// The hint pages of the information window: pipe size by flow, sizing of the heating surfaces,
// low-temperature readiness.
void THeizkreisSeite::BtnInfoRDClick() {
    frm.ZeigeLWInfo(6);
}

void THeizkreisSeite::SpeedButton6Click() {
    frm.ZeigeLWInfo(4);
}

void THeizkreisSeite::SpeedButton19Click() {
    frm.ZeigeLWInfo(7);
}

void THeizkreisSeite::RBFBHExit() {
    HKAenderungSpeichern();
}

// The kind is saved when it is chosen, not only when the button is left: a menu entry (as
// "Speichern und zurück") takes no focus, and every page that follows the kind (tree icon,
// radiator or underfloor page, manifolds, pictures) changes at once instead of at the next tick.
void THeizkreisSeite::KreisartGewaehlt(QRadioButton* pKnopf) {
    if (pKnopf->isChecked()) {
        if (auto* r = frm.Teil<THeizkreiseRaeume>())
            r->ZeigeKreisart(pKnopf == RBFBH);
    }
    HKAenderungSpeichern();
    frm.AktualisiereSofort();
}

// ---- The three plant devices exclude each other ---------------------------------------------------

void THeizkreisSeite::CBDDRClick() {
    if (CBDDR->isChecked()) {
        KlickWeg(CBUebStr, &THeizkreisSeite::CBUebStrClick);
        KlickWeg(CBStrReg, &THeizkreisSeite::CBStrRegClick);
        if (EdDDRPVerl->text().isEmpty())
            EdDDRPVerl->setText(QStringLiteral("50"));
    } else {
        EdDDRPVerl->clear();
        EdDDRVon->clear();
    }
}

void THeizkreisSeite::CBUebStrClick() {
    if (CBUebStr->isChecked()) {
        KlickWeg(CBDDR, &THeizkreisSeite::CBDDRClick);
        KlickWeg(CBStrReg, &THeizkreisSeite::CBStrRegClick);
    } else {
        EdAnsprDr->clear();
    }
}

void THeizkreisSeite::CBStrRegClick() {
    if (CBStrReg->isChecked()) {
        KlickWeg(CBDDR, &THeizkreisSeite::CBDDRClick);
        KlickWeg(CBUebStr, &THeizkreisSeite::CBUebStrClick);
    }
}

// Unticking a box from code runs its click handler as the user's click would.
void THeizkreisSeite::KlickWeg(QCheckBox* cb, void (THeizkreisSeite::*handler)()) {
    if (!cb->isChecked())
        return;
    cb->setChecked(false);
    (this->*handler)();
}

void THeizkreisSeite::CBDDRExit() {
    frm.PageControl4->setCurrentWidget(frm.TabInfo);
    HKAenderungSpeichern();
}
