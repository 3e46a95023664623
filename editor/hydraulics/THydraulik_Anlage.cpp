// The plant-component inputs around the circuit calculation (minimum head, surcharge on the
// underfloor excess temperature), the pipe sizes and the pump choice the plant page asks for.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/hydraulics/DimensionKatalog.h"
#include "editor/hydraulics/Pumpenwahl.h"
#include "editor/hydraulics/TFrmPAufruf.h"
#include "editor/rooms/HeizkreisDienst.h"

#include "platform/db/Database.h"
#include "platform/sys/Events.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

void THydraulik::AufbauAnlage() {
    if (!frm.FindeDienst<THeizkreisDienst>())
        return;
    QObject::connect(BtnPMinHoch, &QToolButton::clicked, BtnPMinHoch, [this] { BtnPMinHochClick(); });
    QObject::connect(BtnPMinRunter, &QToolButton::clicked, BtnPMinRunter, [this] { BtnPMinRunterClick(); });
    // Leaving the main page control for a control outside it (the tree, the menu's buttons).
    QObject::connect(qApp, &QApplication::focusChanged, frm.PageControl1, [this](QWidget* alt, QWidget* neu) {
        if (alt && neu && frm.PageControl1->isAncestorOf(alt) && !frm.PageControl1->isAncestorOf(neu) &&
            alt->window() == neu->window())
            PageControl1Exit();
    });
}

// ---- Surcharge and minimum head ------------------------------------------------------------------

// Only a readable positive surcharge takes effect (leaving the combo refuses any other).
void THydraulik::CBZuschlagChange() {
    if (const double d = ZuschlagUebertemp(CBZuschlag->currentText()); d > 0)
        frm.Modell().SetzeZuschlagUebertemp(d);
}

void THydraulik::PMinSchrittKlick(QToolButton* pKnopf, bool bHoch) {
    const std::optional<double> neu = PMinSchritt(TBib::Text2Zahl(sPMinVorgabe), bHoch);
    if (!neu)
        return;
    SetzePMinVorgabe(TBib::FloatToStr(*neu));
    pKnopf->setEnabled(false);
    SpeichereUndRechne();
    pKnopf->setEnabled(true);
    platform::activatePage(TabOpt);
}

void THydraulik::BtnPMinHochClick() {
    PMinSchrittKlick(BtnPMinHoch, true);
}

void THydraulik::BtnPMinRunterClick() {
    PMinSchrittKlick(BtnPMinRunter, false);
}

// ---- Pipe sizes -------------------------------------------------------------------------------------

// The dimension table is read once, at the first size asked for.
std::optional<QString> THydraulik::InnenDurchmesser(const QString& sDimension) {
    if (sDimension.isEmpty())
        return std::nullopt;
    if (m_dimensionen.empty())
        platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen in Tabelle Dimensionstabelle!")},
                                       [&] { m_dimensionen = LeseDimensionstabelle(frm.sAliasMain); });
    return InnenDurchmesserFuerDimension(m_dimensionen, sDimension);
}

void THydraulik::PageControl1Exit() {
    HeizkreisFelderSpeichern(TSpeichern::Aenderung);
}

// ---- Pump choice -------------------------------------------------------------------------------------

void THydraulik::WaehlePumpe(bool bAktualisieren) {
    Pumpenwahl(true, bAktualisieren);
}

void THydraulik::Pumpenwahl(bool bKnopf, bool bAktualisieren) {
    THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    if (!s)
        return;
    // The button's press before the dialog and the one after it are one click.
    std::optional<platform::ReadOnlySaidPerAction> schreibschutz;
    if (bKnopf)
        schreibschutz.emplace();
    if (bKnopf && bAktualisieren)
        BtnErgebnisseClick(nullptr);
    double dQErfM3h = m_dPumpeVolStromErf;
    double dHErfM = m_dPumpeFoerderhoeheErf;
    if (bKnopf) {
        dQErfM3h = TBib::Runde3(TBib::Text2Zahl(frm.Modell().Heizkreis().sVolStrom) * 0.001);
        dHErfM = TBib::Text2Zahl(frm.Modell().Heizkreis().sFoerderhPumpeErf) * 0.01;
    }

    TFrmPAufruf dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
    const QWidget& fenster = frm.Fenster();
    dlg.SetzePosition(fenster.y() + 200, fenster.x() + (fenster.width() - dlg.width()) / 2);
    dlg.SetzeBedarf(dQErfM3h, dHErfM, s->PumpenHersteller());
    if (bKnopf)
        platform::execModal(dlg);
    else
        dlg.LabAuswahlClick(nullptr);

    if (dlg.iErgebnis == 1) {
        TPumpenWahl p;
        p.sName = dlg.sName;
        p.bStufen = dlg.sTyp == QLatin1String("Stufen");
        p.asStufen = dlg.asStufen;
        p.sPMin = dlg.sPMin;
        p.sPMax = dlg.sPMax;
        s->UebernehmePumpe(p);
        // The page's fields are the circuit record's since they were left: the record with the
        // pump is stored (and, chosen by the button, calculated).
        if (bKnopf) {
            Druck(false, [this] { frm.Modell().HeizkreisSpeichern(); });
        } else {
            frm.Modell().HeizkreisSpeichern();
            platform::processPendingEvents();
            // The circuit's pump is kept for the new operating point even when it does not reach
            // it: the planner must know. Not during the flow-temperature search, whose steps
            // recalculate the circuit many times.
            if (dlg.bUngeeignet && !bVorlaufErmittlung)
                platform::showMessage(sPumpeUngeeignetUebernommen, QStringLiteral("Hinweis"),
                                      platform::Buttons::Ok, platform::Icon::Warning);
        }
    }
}

TPumpenDaten THydraulik::AutomatischePumpenwahl(double dVolStromM3h, double dFoerderhoeheM) {
    m_dPumpeVolStromErf = dVolStromM3h;
    m_dPumpeFoerderhoeheErf = dFoerderhoeheM;
    // The page's choice button waits while the calculation chooses.
    if (THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>())
        s->PumpenwahlLaeuft(true);
    Pumpenwahl(false, false);
    if (THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>())
        s->PumpenwahlLaeuft(false);
    // The pump fields as the choice left them.
    return frm.Dienst<THeizkreisDienst>().PumpenDaten();
}

bool THydraulik::PumpenwahlUeberSeite() const {
    const THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    return s && s->HeizkreisGeladen();
}
