// The flow temperature of the results page: one step up or down, and the search for the lowest
// flow temperature at which the circuit's lights are green. Every step recalculates the whole
// circuit through BtnErgebnisseClick; the search itself is SucheVorlauf (Vorlaufsuche.h), driven
// through IVorlaufKreis over this window.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TEditorKontext.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/Vorlaufsuche.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisDienst.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <functional>
#include <optional>
#include <utility>

namespace V = Spalten::QOR_Volumen;

namespace {

// A calculation of the search that did not store results (a check refused, the database failed):
// its box was shown, the search ends.
struct TSucheAbgebrochen {};
// A calculation that stored a run without flow: no flow temperature makes it a result, so the
// search ends there and keeps it (its hints say why).
struct TSucheOhneDurchfluss {};

} // namespace

void THydraulik::AufbauVorlauf() {
    auto* g = qobject_cast<QGridLayout*>(GBHKParameter->layout());
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Vorlauftemperatur:"), GBHKParameter));
    BtnVorlRunter = Element<QToolButton>(GBHKParameter, "BtnVorlRunter");
    BtnVorlRunter->setArrowType(Qt::DownArrow);
    BtnVorlRunter->setToolTip(QStringLiteral("Vorlauftemperatur verkleinern..."));
    BtnVorlHoch = Element<QToolButton>(GBHKParameter, "BtnVorlHoch");
    BtnVorlHoch->setArrowType(Qt::UpArrow);
    BtnVorlHoch->setToolTip(QStringLiteral("Vorlauftemperatur erhöhen..."));
    BtnVorlErm = Element<QPushButton>(GBHKParameter, "BtnVorlErm", QStringLiteral("Ausführen"));
    BtnVorlErm->setToolTip(QStringLiteral("Vorlauftemperatur ermitteln..."));
    BtnVorlErm->setAutoDefault(false);
    ImVorlOK = Element<QLabel>(GBHKParameter, "ImVorlOK");
    ImVorlOK->setPixmap(frm.Fenster().style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(20, 20));
    ImVorlOK->setToolTip(QStringLiteral("Vorlauftemperatur ermittelt"));
    ImVorlOK->hide();
    zeile->addWidget(BtnVorlRunter);
    zeile->addWidget(BtnVorlHoch);
    zeile->addWidget(BtnVorlErm);
    zeile->addWidget(ImVorlOK);
    zeile->addStretch(1);
    g->addLayout(zeile, g->rowCount(), 0, 1, 4);

    QObject::connect(BtnVorlHoch, &QToolButton::clicked, BtnVorlHoch,
                     [this] { BtnVorlHochClick(BtnVorlHoch); });
    QObject::connect(BtnVorlRunter, &QToolButton::clicked, BtnVorlRunter,
                     [this] { BtnVorlRunterClick(BtnVorlRunter); });
    QObject::connect(BtnVorlErm, &QPushButton::clicked, BtnVorlErm, [this] { BtnVorlErmClick(); });
}

// ---- Checks ------------------------------------------------------------------------------------

namespace {

// The circuit's inputs as the calculation reads them; empty after a database error (shown).
std::optional<THeizkreisDaten> LiesKreis(const TEditorKontext& frm) {
    std::optional<THeizkreisDaten> d;
    platform::db::runShowingErrors({sFehlerErgebnis}, [&] {
        d = LeseHeizkreisDaten(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID());
    });
    return d;
}

} // namespace

bool THydraulik::ErfassungHKVentileOk() {
    const std::optional<THeizkreisDaten> d = LiesKreis(frm);
    if (!d)
        return false;
    const QString s = ErfassungHKVentileText(d->heizkoerper, d->raeume);
    if (s.isEmpty())
        return true;
    platform::showMessage(s, QStringLiteral("Information"), platform::Buttons::Ok,
                          platform::Icon::Information);
    return false;
}

// ---- Steps -------------------------------------------------------------------------------------

void THydraulik::RechneMitVorlauf(double dVorlaufC, QWidget* pButton) {
    frm.Dienst<THeizkreisDienst>().ZeigeVorlauf(dVorlaufC);
    if (pButton)
        platform::disableKeepingFocus(pButton);
    SpeichereUndRechne();
    if (pButton)
        platform::enableKeepingFocus(pButton);
}

void THydraulik::BtnVorlHochClick(QObject* Sender) {
    LabVorlaufUngueltig->hide();
    if (Sender && !ErfassungHKVentileOk())
        return;
    RechneMitVorlauf(VorlaufHochWert(frm.Modell().Vorlauf()), BtnVorlHoch);
}

void THydraulik::BtnVorlRunterClick(QObject* Sender) {
    LabVorlaufUngueltig->hide();
    if (!Sender) {
        VorlaufSenken(1);
        return;
    }
    if (!ErfassungHKVentileOk())
        return;
    if (VorlaufSenkenMoeglich(frm.Modell().Vorlauf(), frm.Dienst<THeizkreisDienst>().Ruecklauf()))
        VorlaufSenken(1);
    else
        platform::showMessage(sVorlaufNichtSenkbar, QStringLiteral("Hinweis"), platform::Buttons::Ok,
                              platform::Icon::Information);
}

void THydraulik::VorlaufSenken(int n) {
    RechneMitVorlauf(VorlaufSenkenWert(frm.Modell().Vorlauf(), n, frm.iVorlaufMinTemp), BtnVorlRunter);
}

// ---- Lights ------------------------------------------------------------------------------------

bool THydraulik::AlleAmpelnGruen() const {
    const THeizkreisDienst* hk = frm.FindeDienst<THeizkreisDienst>();
    return ::AlleAmpelnGruen(Ampeln, hk && hk->IstWaermepumpe());
}

bool THydraulik::ErgebnisHaelt() const {
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    if (k.sRuecklaufTemp.trimmed().isEmpty() || VorlaufUngueltig(k) ||
        !VorlaufUeberMaximumText(k.sGewVorlaufTemp, k.sMaxTV).isEmpty())
        return false;
    return FlagGesetzt(k.sFBH) ? !FBHVorlaufZuHoch(TBib::Text2Zahl(k.sGewVorlaufTemp)) : AlleAmpelnGruen();
}

void THydraulik::ZeigeHaken() {
    const bool bHaelt = ErgebnisHaelt();
    ImOK->setVisible(bHaelt);
    // An underfloor run finds its flow temperature itself; a radiator circuit's is found in the
    // automatic mode, and the mark stays only as long as the result holds.
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    ImVorlOK->setVisible(bHaelt && (FlagGesetzt(k.sFBH) || FlagGesetzt(k.sVorlAuto)));
}

namespace {

// The circuit as the search drives it: the window's calculation behind IVorlaufKreis.
class TFensterVorlaufKreis : public IVorlaufKreis {
public:
    explicit TFensterVorlaufKreis(std::function<TVorlaufLauf(double, bool)> berechne)
        : m_berechne(std::move(berechne)) {}
    TVorlaufLauf Berechne(double dVorlaufC, bool bIteration) override {
        return m_berechne(dVorlaufC, bIteration);
    }

private:
    std::function<TVorlaufLauf(double, bool)> m_berechne;
};

} // namespace

// ---- The search --------------------------------------------------------------------------------

void THydraulik::SpeichereVorlaufUngueltig(const QString& sHinweisText) {
    // No condensing operation and no low-temperature fitness beside a flow temperature that is none;
    // the hints hold the failure.
    SchreibeKreisSpalten(
        frm.Modell().HKID(), QStringLiteral("SpeichereVorlaufUngueltig"),
        [&sHinweisText](TQOR_VolumenZeile& k) {
            k.sVorlaufUngueltig = FlagText(true);
            k.sHinweise = QStringLiteral("ja");
            k.sHinweisText = sHinweisText;
        },
        {V::VorlaufUngueltig, V::BWOel, V::BWGas, V::BWPel, V::NTReady, V::Hinweise, V::HinweisText});
}

void THydraulik::BtnVorlErmClick() {
    THeizkreisDienst* hk = frm.FindeDienst<THeizkreisDienst>();
    bVorlaufErmittlung = true;
    LabVorlaufUngueltig->hide();

    TVorlaufSucheEingabe e;
    e.bFBH = hk->IstFBH();
    e.iVorlaufMinTemp = frm.iVorlaufMinTemp;
    e.bWaermepumpe = hk->IstWaermepumpe();
    e.dLaengeMaxM = hk->LaengeMax();
    e.dMaxVorlaufC = hk->MaxVorlauf();
    e.dVorlaufC = VorlaufSucheStart(frm.Modell().Vorlauf(), e.iVorlaufMinTemp, e.bFBH);
    const double dVorlaufVorher = frm.Modell().Vorlauf();
    const QString sVorlaufVorher = frm.Modell().Heizkreis().sGewVorlaufTemp;
    // A refused search leaves the window where the planner had it.
    const platform::PagePlace platz(&frm.Fenster());
    if (e.dVorlaufC != dVorlaufVorher)
        frm.Modell().SetzeVorlauf(e.dVorlaufC);

    // The search is one action: the removal of orphan rows, every press and the failed state are
    // one transaction, stored whole or not at all (a kill, a full disk, a lock: the circuit as
    // before the search). Its boxes come once it has ended and the page shows what is stored: the
    // database's pair after the rollback, the calculation's and the search's own after the commit.
    const platform::DbErrorsHeld fehlerboxen;
    platform::HeldMessages boxen;
    const bool bInAktion = platform::db::transactionOpen(frm.sAliasTemp);
    QString sPruefung, sPruefTitel; // the input check that stopped the search
    THinweisListen hinweise;
    TVorlaufSuche r;
    bool bGerechnet = false; // a press changed the model and the pages
    bool bGesucht = false;
    bool bOhneDurchfluss = false;
    // Each calculation sets the flow temperature, saves the circuit, recalculates it and reads
    // the lights.
    TFensterVorlaufKreis kreis([this, &bGerechnet](double dVorlaufC, bool bIteration) {
        bGerechnet = true;
        bVorlaufIteration = bIteration;
        RechneMitVorlauf(dVorlaufC, nullptr); // BtnVorlErm stays disabled
        bVorlaufIteration = false;
        if (!Ergebnis.bGespeichert)
            throw TSucheAbgebrochen{};
        if (Ergebnis.rechnung.bOhneDurchfluss)
            throw TSucheOhneDurchfluss{};
        // The lights the results page set for this calculation.
        return TVorlaufLauf{Ampeln, frm.Modell().Vorlauf(), Ergebnis.rechnung.bUnterversorgt};
    });
    m_sFertigOffen.clear();
    const bool bGespeichert = platform::db::runAsOneAction(frm.sAliasTemp, {sFehlerErgebnis}, [&] {
        // The first routine that fails (its boxes said) ends the search.
        const platform::FailureMark fehler;
        THydraulikRechnung(frm.sAliasTemp, frm.sAliasMain)
            .LoescheVerwaisteHKVentile(frm.Modell().ProjektID(), frm.Modell().HKID());
        if (fehler.failed())
            return false;
        if (!e.bFBH) {
            const std::optional<THeizkreisDaten> d = LiesKreis(frm);
            if (!d)
                return false;
            sPruefung = ErfassungHKVentileText(d->heizkoerper, d->raeume);
            sPruefTitel = QStringLiteral("Information");
            if (sPruefung.isEmpty() && d->kreisZeilen.size() == 1) {
                sPruefung = PruefeRohrdatenText(LeseHeizkreisEingabe(d->kreisZeilen.first(), d->sonderEinbauten));
                sPruefTitel = QStringLiteral("Hinweis");
            }
            if (sPruefung.isEmpty() && e.dLaengeMaxM < 1) {
                sPruefung = sLaengeFehlt;
                sPruefTitel = QStringLiteral("Hinweis");
            }
            // Stopped by its inputs: what it did before (the orphan rows removed) stays.
            if (!sPruefung.isEmpty())
                return true;
            platform::disableKeepingFocus(BtnVorlErm);
            SetzeAmpeln(TAmpeln{});
            ImVorlOK->hide();
        }
        try {
            r = SucheVorlauf(kreis, e, hinweise);
        } catch (const TSucheAbgebrochen&) {
            return false;
        } catch (const TSucheOhneDurchfluss&) {
            bOhneDurchfluss = true;
            // A run without flow determines no flow temperature: the circuit keeps the one it had,
            // and searching again starts where this search started.
            const auto vorher = [&sVorlaufVorher](TQOR_VolumenZeile& k) { k.sGewVorlaufTemp = sVorlaufVorher; };
            if (SchreibeKreisSpalten(frm.Modell().HKID(), QStringLiteral("BtnVorlErmClick"), vorher,
                                     {V::GewVorlaufTemp}))
                AendereKreis(vorher);
            return !fehler.failed();
        }
        bGesucht = true;
        if (r.status == TVorlaufSucheStatus::NichtGefunden) {
            // Of the last calculation only what holds regardless of its values: the rooms whose
            // radiators are too small, the search's own warning, and that nothing of it is a design.
            const THinweisListen h = HinweiseUngueltigerLauf(slHinweiseUnterversorgt, hinweise.slHinweiseWarnung);
            slHinweiseRaum = h.slHinweiseRaum;
            slHinweiseWarnung = h.slHinweiseWarnung;
            slHinweiseAnlage = h.slHinweiseAnlage;
            // The failure is the circuit's until a calculation finds a flow temperature: stored with
            // it, shown after every opening exactly as now, and no print gives the run's values as a
            // design.
            SpeichereVorlaufUngueltig(HinweisText(h));
        }
        return true;
    });
    platform::enableKeepingFocus(BtnVorlErm);
    bVorlaufIteration = false;
    bVorlaufErmittlung = false;
    const QString sFertig = std::exchange(m_sFertigOffen, QString());
    if (!bGespeichert) {
        // Nothing of the search is stored: the circuit, its marks and hints as before it. Before
        // its first press only the start value was set (a database that cannot even be read is
        // not asked again).
        if (bGerechnet) {
            ZeigeKreisWieGespeichert();
        } else {
            VerwirfDruck();
            if (frm.Modell().Vorlauf() != dVorlaufVorher)
                frm.Modell().SetzeVorlauf(dVorlaufVorher);
            ZeigeKreisWerte();
        }
        platz.restore();
        return;
    }
    if (!sPruefung.isEmpty()) {
        boxen.release();
        platform::showMessage(sPruefung, sPruefTitel, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    if (!bGesucht && !bOhneDurchfluss)
        return;
    // Inside a larger action only its commit stores the last press: it shows the marks then.
    if (bInAktion)
        m_sFertigOffen = sFertig;
    else if (!sFertig.isEmpty() && sFertig == KreisSchluessel())
        ZeigeDruckFertig();
    if (bOhneDurchfluss)
        return;
    if (r.status == TVorlaufSucheStatus::Gefunden) {
        // Green, but above the circuit's maximum: the warning stands in the hints, no mark.
        ZeigeHaken();
    } else if (r.status == TVorlaufSucheStatus::NichtGefunden) {
        frm.Modell().HeizkreisLaden();
        ZeigeGespeicherteErgebnisse();
    }
    boxen.release();
    if (r.status == TVorlaufSucheStatus::NichtGefunden)
        platform::showMessage(sVorlaufNichtErmittelt, QStringLiteral("Hinweis"), platform::Buttons::Ok,
                              platform::Icon::Information);
    if (!r.sUeberMaximum.isEmpty())
        platform::showMessage(r.sUeberMaximum, QStringLiteral("Hinweis"), platform::Buttons::Ok,
                              platform::Icon::Information);
}
