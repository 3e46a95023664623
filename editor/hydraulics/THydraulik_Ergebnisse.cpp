// The circuit calculation as the window runs it: the results button and its neighbours. The
// calculation itself is THydraulikRechnung (no widgets); the window gathers the call, shows the
// results and keeps the hint lists and logs of the run.

#include "editor/hydraulics/THydraulik.h"

#include "editor/hydraulics/DiagrammeDienst.h"
#include "editor/hydraulics/Kreishinweise.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TEditorKontext.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/rooms/RaeumeDienst.h"

#include "platform/db/Database.h"
#include "platform/sys/Events.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace V = Spalten::QOR_Volumen;

namespace {

const QString sX = QStringLiteral("x");

} // namespace

void THydraulik::AufbauErgebnisse() {
    // ---- Results page: "Heizkreis-Parameter" ----
    GBHKParameter = Element<QGroupBox>(frm.TabHKErg, "GBHKParameter", QStringLiteral("Heizkreis-Parameter"));
    auto* g = new QGridLayout(GBHKParameter);
    RBAuto = Element<QRadioButton>(GBHKParameter, "RBAuto",
                                   QStringLiteral("Automatisch ermittelte Vorlauftemperatur"));
    RBManu = Element<QRadioButton>(GBHKParameter, "RBManu",
                                   QStringLiteral("Manuell eingestellte Vorlauftemperatur"));
    RBAuto->setChecked(true);
    BtnErgebnisse =
        Element<QPushButton>(GBHKParameter, "BtnErgebnisse", QStringLiteral("Ergebnisse neu berechnen..."));
    BtnErgebnisse->setAutoDefault(false);
    BtnErgebnisse->setEnabled(false); // with "Manuell" only (refresh tick)
    PB1 = Element<QProgressBar>(GBHKParameter, "PB1");
    PB1->setRange(0, 100);
    PB1->setFixedWidth(176);
    PB1->hide();
    ImOK = Element<QLabel>(GBHKParameter, "ImOK");
    ImOK->setPixmap(frm.Fenster().style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
    ImOK->setToolTip(QStringLiteral("Berechnung abgeschlossen"));
    ImOK->hide();
    LabVorlaufUngueltig = Element<QLabel>(GBHKParameter, "LabVorlaufUngueltig", sVorlaufUngueltigZeile);
    LabVorlaufUngueltig->setWordWrap(true);
    platform::setFontColor(LabVorlaufUngueltig, Qt::red);
    LabVorlaufUngueltig->hide();
    LabFlaecheGes = Element<QLabel>(GBHKParameter, "LabFlaecheGes");
    g->addWidget(RBAuto, 0, 0, 1, 3);
    g->addWidget(RBManu, 1, 0, 1, 3);
    g->addWidget(BtnErgebnisse, 2, 0);
    g->addWidget(PB1, 2, 1);
    g->addWidget(ImOK, 2, 2);
    g->addWidget(LabVorlaufUngueltig, 3, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Beheizte Fläche [m²]:"), GBHKParameter), 4, 0);
    g->addWidget(LabFlaecheGes, 4, 1);
    g->setColumnStretch(3, 1);
    SeitenLayout(frm.TabHKErg)->insertWidget(0, GBHKParameter);

    // ---- "Wichtige Hinweise" ----
    MemoHinweis = Element<QPlainTextEdit>(TabHinweis, "MemoHinweis");
    MemoHinweis->setReadOnly(true);
    SeitenLayout(TabHinweis)->insertWidget(0, MemoHinweis, 1);

    // ---- "Eingestellte Heizkurve:" ----
    auto* r = new QGridLayout;
    LabSteil = Element<QLabel>(TabRegler, "LabSteil", QStringLiteral("Steilheit:"));
    EdSteil = Element<QLineEdit>(TabRegler, "EdSteil");
    EdSteil->setReadOnly(true);
    LabParal = Element<QLabel>(TabRegler, "LabParal", QStringLiteral("Parallelverschiebung:"));
    EdParal = Element<QLineEdit>(TabRegler, "EdParal");
    r->addWidget(LabSteil, 0, 0);
    r->addWidget(EdSteil, 0, 1);
    r->addWidget(LabParal, 1, 0);
    r->addWidget(EdParal, 1, 1);
    r->setColumnStretch(2, 1);
    SeitenLayout(TabRegler)->addLayout(r);
    SeitenLayout(TabRegler)->addStretch(1);

    // ---- Plant components ----
    BtnErgUpdate =
        Element<QPushButton>(frm.TabAnlKomp, "BtnErgUpdate", QStringLiteral("Ergebnisse neu berechnen"));
    BtnErgUpdate->setAutoDefault(false);
    SeitenLayout(frm.TabAnlKomp)->addWidget(BtnErgUpdate, 0, Qt::AlignLeft);

    QObject::connect(BtnErgebnisse, &QPushButton::clicked, BtnErgebnisse,
                     [this] { BtnErgebnisseClick(BtnErgebnisse); });
    QObject::connect(frm.PageControl1, &QTabWidget::currentChanged, GBHKParameter, [this] {
        if (platform::isActivePage(frm.TabHKErg))
            BewerteGespeichert();
    });
    QObject::connect(BtnErgUpdate, &QPushButton::clicked, BtnErgUpdate, [this] { BtnErgUpdateClick(); });
    platform::onExit(EdSteil, [this] { EdSteilExit(); });
    platform::onExit(EdParal, [this] { EdParalExit(); });
    platform::onExit(RBManu, [this] { RBManuExit(); });
    platform::onExit(RBAuto, [this] { RBAutoExit(); });
}

void THydraulik::BtnErgebnisseClick(QObject* Sender) {
    if (Sender)
        Druck(true, [this] { HeizkreisFelderSpeichern(); });
    else
        Druck(false, {});
}

void THydraulik::SpeichereUndRechne() {
    Druck(false, [this] { HeizkreisFelderSpeichern(); });
}

void THydraulik::Druck(bool bMitSender, const std::function<void()>& speichern) {
    // The boxes of a failure come once the page shows the stored results again; a read-only
    // database is said once in each press.
    const platform::DbErrorsHeld boxen;
    const platform::ReadOnlySaidPerAction schreibschutz;
    PB1->setValue(10);
    PB1->show();
    LabVorlaufUngueltig->hide();
    GrdErg->hide();
    // What the page showed of the stored results: a press that fails shows it again.
    const QStringList raum = slHinweiseRaum, warnung = slHinweiseWarnung, anlage = slHinweiseAnlage;
    const QStringList unterversorgt = slHinweiseUnterversorgt;
    const TAmpeln ampelnVorher = Ampeln;
    // A step (a new flow temperature, minimum head or pump, which the press saves) stands or falls
    // with its calculation: stored without results it would sit beside results for another.
    const bool bSchritt = !bMitSender && bool(speichern);

    // Every routine of the press reports its own failure; the first one ends the press and undoes
    // all of it.
    const platform::FailureMark fehler;
    const auto fehlerfrei = [&fehler] { return !fehler.failed(); };
    const platform::db::DbErrorText text{sFehlerErgebnis};
    bool bNeuGeladen = false;
    bool bBerechnet = false;
    bool bGespeichert = false; // committed by the outermost transaction
    m_sFertigOffen.clear();
    {
        std::optional<platform::db::Transaction> druck;
        if (platform::db::runShowingErrors(text, [&] { druck.emplace(frm.sAliasTemp); })) {
            if (speichern)
                speichern();
            if (fehlerfrei())
                bBerechnet = RechneUndZeige(bMitSender, fehlerfrei, bNeuGeladen);
            if (fehlerfrei() && (bBerechnet || !bSchritt)) {
                bGespeichert = druck->outermost();
                platform::db::runShowingErrors(text, [&] { druck->commit(); });
            }
        }
        // Leaving the scope uncommitted rolls the press back.
    }
    if (fehlerfrei() && (bBerechnet || !bSchritt)) {
        // The finished marks only for results that are stored: inside a larger action (the
        // balancing) only its own commit stores them, and it shows them then.
        if (bBerechnet && bGespeichert) {
            ZeigeDruckFertig();
        } else if (bBerechnet) {
            PB1->setValue(0);
            PB1->hide();
            m_sFertigOffen = KreisSchluessel();
        }
        return;
    }

    // Nothing of the press is stored: no finished mark, no grid, the hints and area as stored.
    VerwirfDruck();
    ImOK->hide();
    VerbergeErgebnisgrid();
    slHinweiseRaum = raum;
    slHinweiseWarnung = warnung;
    slHinweiseAnlage = anlage;
    slHinweiseUnterversorgt = unterversorgt;
    SetzeAmpeln(ampelnVorher);
    // The model and the circuit's pages hold what the press set (a step's flow temperature, pump or
    // minimum head; the run's results): they show the stored circuit again, so that the next save
    // stores what is stored. A button's press keeps the planner's inputs on the page.
    if (bNeuGeladen || bSchritt) {
        frm.Modell().HeizkreisLaden();
        ZeigeKreisWerte();
    }
    ZeigeFlaeche();
    ZeigeKreisHinweise();
}

void THydraulik::ZeigeDruckFertig() {
    // No mark of this or an earlier run beside a red light or a warning of the flow temperature
    // (an underfloor circuit above 49 °C, any circuit above its maximum), and the grid as any
    // opening shows it.
    ZeigeHakenUndGrid();
    PB1->setValue(100);
    PB1->show();
    platform::activatePage(TabHinweis);
    if (!platform::isActivePage(frm.TabProjekt))
        platform::activatePage(frm.TabInfo);
}

bool THydraulik::RechneUndZeige(bool bMitSender, const std::function<bool()>& fehlerfrei, bool& bNeuGeladen) {
    THydraulikAufruf a;
    a.sProjektID = frm.Modell().ProjektID();
    a.sHKID = frm.Modell().HKID();
    a.sHKName = frm.Modell().HKName();
    a.dAussenTempNormC = frm.Modell().AussenTempNorm();
    a.bMitSender = bMitSender;
    a.bVorlaufIteration = bVorlaufIteration;
    a.bVorlaufErmittlung = bVorlaufErmittlung;
    a.dZuschlagUebertemp = frm.Modell().ZuschlagUebertemp();
    a.sKVVerteiler = m_sKVVerteiler;
    a.iVorlaufMinTemp = frm.iVorlaufMinTemp;
    a.iVorgabeSpreizung = frm.iVorgabeSpreizung;
    a.dRMaxMbarM = frm.dRMax;
    a.iLog = frm.iLog;
    // Pump data from the pump table: the automatic pump choice runs through the page's fields.
    if (PumpenwahlUeberSeite())
        a.pumpenwahl = [this](double dQM3h, double dHM) { return AutomatischePumpenwahl(dQM3h, dHM); };

    {
        const platform::HourglassCursor sanduhr;
        PB1->setValue(20);
        THydraulikRechnung rechnung(frm.sAliasTemp, frm.sAliasMain);
        Ergebnis = rechnung.Berechne(a);
    }
    const THeizkreisRechnung& r = Ergebnis.rechnung;
    if (!Ergebnis.bGespeichert || !fehlerfrei()) {
        PB1->setValue(0);
        PB1->hide();
        // A refused run (its box was shown by the calculation) leaves no earlier run's hints,
        // finished mark or green lights beside it: they belonged to inputs that have changed. It
        // stores nothing: opening the circuit again shows its stored evaluation.
        if (!r.bOk && fehlerfrei()) {
            ImOK->hide();
            SetzeAmpeln(AmpelnRot());
            slHinweiseRaum = r.hinweise.slHinweiseRaum;
            slHinweiseWarnung = r.hinweise.slHinweiseWarnung;
            slHinweiseAnlage = r.hinweise.slHinweiseAnlage;
            slHinweiseUnterversorgt.clear();
            MemoHinweis->setPlainText(HinweisText(r.hinweise));
        }
        return false;
    }

    // The window keeps what the run gathered: hint lists, rooms, logs.
    slHinweiseRaum = r.hinweise.slHinweiseRaum;
    slHinweiseWarnung = r.hinweise.slHinweiseWarnung;
    slHinweiseAnlage = r.hinweise.slHinweiseAnlage;
    slHinweiseUnterversorgt = r.slHinweiseUnterversorgt;
    slRaumIDs = r.slRaumIDs;
    slLogDruck = r.slLogDruck;
    m_dPumpeVolStromErf = r.ventile.kreis.dPumpeVolStromErfM3h;
    m_dPumpeFoerderhoeheErf = r.ventile.kreis.dPumpeFoerderhoeheErfM;
    PB1->setValue(50);
    PB1->setValue(70);
    // The stored circuit, results included, back into the pages.
    bNeuGeladen = true;
    frm.Modell().HeizkreisLaden();
    ZeigeKreisWerte();
    PB1->setValue(80);
    if (!fehlerfrei())
        return false;
    if (frm.Dienst<THeizkreisDienst>().IstFBH())
        SchreibeErg2GridFBH(r.dFVerhaeltnis);
    else
        SchreibeErg2Grid(r.dFVerhaeltnis);
    PB1->setValue(90);
    if (!fehlerfrei())
        return false;
    // Procedure A for the chart of specific loads; not during the first phase of the search.
    if (!bVorlaufIteration) {
        GrafikSpezRHL(frm.Modell().Baujahr().isEmpty()
                          ? 0
                          : ErmittleSpezRHzLast_VerfahrenA(frm.Modell().Baujahr(), r.summen.dFlaecheM2));
        if (!fehlerfrei())
            return false;
        if (auto* d = frm.FindeDienst<TDiagrammeDienst>())
            d->GrafikUeberD();
        if (!fehlerfrei())
            return false;
    }

    // The hints with the evaluation's circuit results, in the press's transaction; then shown as
    // stored.
    SpeichereHinweise();
    if (!fehlerfrei())
        return false;
    ZeigeHinweise();
    return true;
}

void THydraulik::SpeedButton7Click() {
    frm.ZeigeLWInfo(5);
}

void THydraulik::BtnErgUpdateClick() {
    if (RBAuto->isChecked())
        BtnVorlErmClick();
    else
        BtnErgebnisseClick(nullptr);
}

// Leaving a field of the page stores the circuit only when something of it changed.
void THydraulik::EdSteilExit() {
    HeizkreisFelderSpeichern(TSpeichern::Aenderung);
}

void THydraulik::EdParalExit() {
    if (!TBib::PruefeZahlenFeld(EdParal))
        return;
    HeizkreisFelderSpeichern(TSpeichern::Aenderung);
}

void THydraulik::RBManuExit() {
    HeizkreisFelderSpeichern(TSpeichern::Aenderung);
}

void THydraulik::RBAutoExit() {
    HeizkreisFelderSpeichern(TSpeichern::Aenderung);
}

void THydraulik::ZeigeKreisWerte() {
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    if (k.sHKID.isEmpty())
        return;
    const auto laden = frm.LadeDaten();
    // The stored circuit's run is no result: marked with its reason after every opening, as right
    // after the run or search that left it.
    const QString sKeinErgebnis = k.sHKID == frm.Modell().HKID() ? KeinErgebnisZeile(k) : QString();
    if (!sKeinErgebnis.isEmpty())
        LabVorlaufUngueltig->setText(sKeinErgebnis);
    LabVorlaufUngueltig->setVisible(!sKeinErgebnis.isEmpty());
    sVentilAutori = k.sVentilAutori;
    LabVAUnEinh->setText(sVentilAutori);
    sPMinVorgabe = k.dPMinVorgabe ? TBib::FloatToStr(*k.dPMinVorgabe) : QString();
    LabPMin->setText(sPMinVorgabe);
    platform::setRadioChecked(RBAuto, k.sVorlAuto == sX);
    platform::setRadioChecked(RBManu, k.sVorlManu == sX);
    // A field being typed in keeps the text: leaving it puts it into the record.
    if (!EdSteil->hasFocus())
        EdSteil->setText(k.sSteil);
    if (!EdParal->hasFocus())
        EdParal->setText(k.sParal);
}

void THydraulik::HeizkreisFelderSpeichern(TSpeichern art) {
    AendereKreis([&](TQOR_VolumenZeile& k) {
        k.sVorlAuto = RBAuto->isChecked() ? sX : QString();
        k.sVorlManu = RBManu->isChecked() ? sX : QString();
        k.sSteil = EdSteil->text();
        k.sParal = EdParal->text();
    });
    frm.Modell().HeizkreisSpeichern(art);
}

// What the last circuit showed of its results: its ticks, its invalid mark, its heated area and
// its grid belonged to the circuit that was current then.
void THydraulik::VerbergeLaufergebnisse() {
    m_bBewertungOffen = false;
    ImOK->hide();
    ImVorlOK->hide();
    LabVorlaufUngueltig->hide();
    dFlaecheGesM2 = 0;
    m_sFlaecheGes.clear();
    LabFlaecheGes->clear();
    VerbergeErgebnisgrid();
}

void THydraulik::AuswahlProjekt() {
    VerbergeLaufergebnisse();
    ZeigeKreisHinweise();
}

// A circuit selected shows its evaluation as stored: the same as right after its press or search.
// A click that passes by (its results page not shown, the refresh of every room) evaluates nothing.
void THydraulik::AuswahlHeizkreis() {
    ZeigeGespeicherteErgebnisse(true);
}

void THydraulik::TimerSchritt(int iSchritt, TTimerTick&) {
    switch (iSchritt) {
    case 0:
        // A finished calculation's progress bar goes with the next tick.
        if (PB1->value() == 100 && !PB1->isHidden())
            PB1->hide();
        break;
    case 4:
    case 6:
        TimerErgebnisgrid(iSchritt);
        break;
    case 7:
        BtnErgebnisse->setEnabled(RBManu->isChecked());
        break;
    default:
        break;
    }
}
