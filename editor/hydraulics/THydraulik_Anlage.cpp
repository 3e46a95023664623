// The plant-component inputs around the circuit calculation (riser pipe, pump-data origin, minimum
// head, surcharge on the underfloor excess temperature) and the entry of the pump choice.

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

void THydraulik::AufbauAnlage() {
    THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    if (!s)
        return;
    BtnModus = Element<QPushButton>(nullptr, "BtnModus", QStringLiteral("Manuell erfassen"));
    BtnModus->setToolTip(QStringLiteral("Pumpe und Kennziffern manuell erfassen..."));
    BtnModus->setAutoDefault(false);
    BtnModus->setEnabled(false);
    BtnPumpenWerte =
        Element<QPushButton>(nullptr, "BtnPumpenWerte", QStringLiteral("Pumpenkennwerte wählen*"));
    BtnPumpenWerte->setToolTip(QStringLiteral("Pumpenkennwerte wählen..."));
    BtnPumpenWerte->setAutoDefault(false);
    CB_Aktualisieren = Element<QCheckBox>(nullptr, "CB_Aktualisieren",
                                          QStringLiteral("Ergebnisse aktualisieren vor Auswahl"));
    CB_Aktualisieren->setChecked(true);
    s->PlatzierePumpenKnoepfe(BtnModus, BtnPumpenWerte, CB_Aktualisieren);

    QObject::connect(BtnModus, &QPushButton::clicked, BtnModus, [this] { BtnModusClick(); });
    QObject::connect(BtnPumpenWerte, &QPushButton::clicked, BtnPumpenWerte,
                     [this] { BtnPumpenWerteClick(BtnPumpenWerte); });
    QObject::connect(BtnPMinHoch, &QToolButton::clicked, BtnPMinHoch, [this] { BtnPMinHochClick(); });
    QObject::connect(BtnPMinRunter, &QToolButton::clicked, BtnPMinRunter, [this] { BtnPMinRunterClick(); });
    s->VerbindeRohrFelder({[this] { CBRohrDimLStrChange(); }, [this] { CBRohrDimLStrExit(); },
                           [this] { EdInnenDLStrExit(); }, [this] { EdZuschlagLStrExit(); },
                           [this] { RBHKAnlAnExit(); }, [this] { RBPauschalDVExit(); }});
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
        frm.dZuschlagUebertemp = d;
}

void THydraulik::PMinSchrittKlick(QToolButton* pKnopf, bool bHoch) {
    const std::optional<double> neu = PMinSchritt(TBib::Text2Zahl(sPMinVorgabe), bHoch);
    if (!neu)
        return;
    SetzePMinVorgabe(TBib::FloatToStr(*neu));
    pKnopf->setEnabled(false);
    HeizkreisFelderSpeichern();
    BtnErgebnisseClick(nullptr);
    pKnopf->setEnabled(true);
    platform::activatePage(TabOpt);
}

void THydraulik::BtnPMinHochClick() {
    PMinSchrittKlick(BtnPMinHoch, true);
}

void THydraulik::BtnPMinRunterClick() {
    PMinSchrittKlick(BtnPMinRunter, false);
}

// ---- Pump-data origin ------------------------------------------------------------------------------

void THydraulik::BtnModusClick() {
    if (platform::showMessage(sPumpeManuellFrage, QStringLiteral("Hinweis"), platform::Buttons::YesNo,
                              platform::Icon::Question) != platform::Answer::Yes)
        return;
    frm.Dienst<THeizkreisDienst>().PumpeManuellErfassen();
    HeizkreisFelderSpeichern();
}

// Refresh step 9: the switch to manual entry only while the pump data come from the pump table.
void THydraulik::TimerPumpe() {
    if (const THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>(); s && BtnModus)
        BtnModus->setEnabled(s->PumpeAusKatalog());
}

// ---- Riser pipe ------------------------------------------------------------------------------------

void THydraulik::CBRohrDimLStrChange() {
    THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    const QString sDim = s->RohrDimension();
    if (sDim.isEmpty())
        return;
    if (m_dimensionen.empty())
        platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen in Tabelle Dimensionstabelle!")},
                                       [&] { m_dimensionen = LeseDimensionstabelle(frm.sAliasMain); });
    if (const std::optional<QString> d = InnenDurchmesserFuerDimension(m_dimensionen, sDim))
        s->SetzeInnenDurchmesser(*d);
}

void THydraulik::CBRohrDimLStrExit() {
    HeizkreisFelderSpeichern();
}

// The fields' own range checks (an empty diameter stays allowed: the calculation then asks for
// the pipe data); a refused value takes the focus back.
void THydraulik::EdInnenDLStrExit() {
    if (!frm.Dienst<THeizkreisDienst>().PruefeRohrFeld(TRohrFeld::InnenDurchmesser))
        return;
    HeizkreisFelderSpeichern();
}

void THydraulik::EdZuschlagLStrExit() {
    if (!frm.Dienst<THeizkreisDienst>().PruefeRohrFeld(TRohrFeld::Zuschlag))
        return;
    HeizkreisFelderSpeichern();
}

void THydraulik::RBHKAnlAnExit() {
    HeizkreisFelderSpeichern();
}

void THydraulik::RBPauschalDVExit() {
    HeizkreisFelderSpeichern();
}

void THydraulik::PageControl1Exit() {
    HeizkreisFelderSpeichern();
}

// ---- Pump choice -------------------------------------------------------------------------------------

void THydraulik::BtnPumpenWerteClick(QObject* Sender) {
    THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    if (!s)
        return;
    BtnPumpenWerte->setEnabled(false);
    if (Sender && CB_Aktualisieren->isChecked())
        BtnErgebnisseClick(nullptr);
    double dQErfM3h = m_dPumpeVolStromErf;
    double dHErfM = m_dPumpeFoerderhoeheErf;
    if (Sender) {
        dQErfM3h = TBib::Runde3(TBib::Text2Zahl(frm.Modell().Heizkreis().sVolStrom) * 0.001);
        dHErfM = TBib::Text2Zahl(frm.Modell().Heizkreis().sFoerderhPumpeErf) * 0.01;
    }

    TFrmPAufruf dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
    const QWidget& fenster = frm.Fenster();
    dlg.SetzePosition(fenster.y() + 200, fenster.x() + (fenster.width() - dlg.width()) / 2);
    dlg.SetzeBedarf(dQErfM3h, dHErfM, s->PumpenHersteller());
    if (Sender)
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
        HeizkreisFelderSpeichern();
        if (Sender) {
            BtnErgebnisseClick(nullptr);
        } else {
            platform::processPendingEvents();
            // The circuit's pump is kept for the new operating point even when it does not reach
            // it: the planner must know. Not during the flow-temperature search, whose steps
            // recalculate the circuit many times.
            if (dlg.bUngeeignet && !bVorlaufErmittlung)
                platform::showMessage(sPumpeUngeeignetUebernommen, QStringLiteral("Hinweis"),
                                      platform::Buttons::Ok, platform::Icon::Warning);
        }
    }
    BtnPumpenWerte->setEnabled(true);
}

TPumpenDaten THydraulik::AutomatischePumpenwahl(double dVolStromM3h, double dFoerderhoeheM) {
    m_dPumpeVolStromErf = dVolStromM3h;
    m_dPumpeFoerderhoeheErf = dFoerderhoeheM;
    BtnPumpenWerteClick(nullptr);
    // The pump fields as the choice left them.
    return frm.Dienst<THeizkreisDienst>().PumpenDaten();
}

bool THydraulik::PumpenwahlUeberSeite() const {
    const THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    return s && BtnPumpenWerte && s->HeizkreisGeladen();
}
