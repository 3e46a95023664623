// The optimisation page (TabOpt): the valve swap of the whole circuit, the valve-authority and
// desired-flow-temperature steps, the maximum air-change rate; and the procedure-A comparison
// value of the building year.

#include "editor/hydraulics/THydraulik.h"

#include "editor/hydraulics/DiagrammeDienst.h"

#include "common/HKVentileSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TEditorKontext.h"
#include "editor/hydraulics/Anlagenkomponenten.h"
#include "editor/hydraulics/Vorlaufsuche.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/rooms/HeizlastVerfahrenA.h"
#include "editor/surfaces/Ventilvokabular.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace HV = Spalten::QOR_HK_Ventile;

void THydraulik::AufbauOptimierung() {
    QWidget* opt = TabOpt;
    auto* gb = Element<QGroupBox>(opt, "GBVentiltausch");
    auto* g = new QGridLayout(gb);
    Label131 = Element<QLabel>(gb, "Label131", QStringLiteral("Alle Ventile tauschen gegen:"));
    CBVHerst1 = Element<QComboBox>(gb, "CBVHerst1");
    CBVHerst1->addItems(VentilHerstellerTausch());
    CBVHerst1->setCurrentIndex(-1);
    CBVHerst1->setMinimumWidth(160);
    CBVTyp1 = Element<QComboBox>(gb, "CBVTyp1");
    CBVTyp1->setMinimumWidth(200);
    BtnTausch = Element<QPushButton>(gb, "BtnTausch", QStringLiteral("Tauschen"));
    BtnTausch->setAutoDefault(false);
    g->addWidget(Label131, 0, 0, 1, 3);
    g->addWidget(CBVHerst1, 1, 0);
    g->addWidget(CBVTyp1, 1, 1);
    g->addWidget(BtnTausch, 1, 2);
    g->setColumnStretch(3, 1);
    SeitenLayout(opt)->insertWidget(0, gb);

    // Building year: its exit refreshes the procedure-A value (the button stays hidden).
    BtnBaujahrAkt = Element<QPushButton>(frm.TabProjektdaten, "BtnBaujahrAkt");
    BtnBaujahrAkt->hide();

    QObject::connect(CBVHerst1, &QComboBox::activated, CBVHerst1, [this] {
        if (const auto* hf = frm.FindeDienst<THeizflaechenDienst>()) {
            const QSignalBlocker block(CBVTyp1);
            CBVTyp1->clear();
            CBVTyp1->addItems(hf->Ventiltypen(CBVHerst1->currentText()));
            CBVTyp1->setCurrentIndex(-1);
        }
    });
    QObject::connect(BtnTausch, &QPushButton::clicked, BtnTausch, [this] { BtnTauschClick(); });
    QObject::connect(SpeedButton3, &QToolButton::clicked, SpeedButton3, [this] { SpeedButton3Click(); });
    QObject::connect(SpeedButton4, &QToolButton::clicked, SpeedButton4, [this] { SpeedButton4Click(); });
    QObject::connect(BtnWVLHoch, &QToolButton::clicked, BtnWVLHoch, [this] { BtnWVLHochClick(); });
    QObject::connect(BtnWVLRunter, &QToolButton::clicked, BtnWVLRunter, [this] { BtnWVLRunterClick(); });
    QObject::connect(BtnBaujahrAkt, &QPushButton::clicked, BtnBaujahrAkt, [this] { BtnBaujahrAktClick(); });
    // The project page writes the building's year into the project record as it changes.
    QObject::connect(&frm.Modell(), &TEditorModell::ProjektGeaendert, LabBaujahr,
                     [this](const TQOR_DatenZeile& alt) {
                         if (alt.sBjGebaeude != frm.Modell().Baujahr())
                             BtnBaujahrAktClick();
                     });
}

// ---- Valve swap ----------------------------------------------------------------------------------

void THydraulik::BtnTauschClick() {
    // The swap and the press after it are one click: a read-only database is said once.
    const platform::ReadOnlySaidPerAction schreibschutz;
    const QString sHersteller = CBVHerst1->currentText();
    const QString sTyp = CBVTyp1->currentText();
    if (!VentilTauschMoeglich(sHersteller, sTyp))
        return;
    int iAnzahl = 0;
    // All rows in one transaction: a failure leaves every row with its old valve.
    const bool bOk = platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Datenbank-Zugriff - Ventiltausch !")}, [&] {
            iAnzahl = 0;
            const QList<TQOR_HK_VentileZeile> zeilen = LeseVentilZeilen(
                frm.sAliasTemp, {{HV::PjId, frm.Modell().ProjektID()}, {HV::HKID, frm.Modell().HKID()}});
            // Only the valve's columns: a row's other columns (a calculation's results) stay.
            TVentilZeilenSchreiber schreiber(frm.sAliasTemp, {HV::VHersteller, HV::VTyp, HV::VAnschluss},
                                             {HV::PjId, HV::HKID, HV::ID});
            QSet<QString> ohneIDErledigt; // connections of unnumbered rows already swapped
            for (TQOR_HK_VentileZeile z : zeilen) {
                const QString sAlt = z.sVAnschluss;
                z.sVHersteller = sHersteller;
                z.sVTyp = sTyp;
                z.sVAnschluss = TauscheVentilAnschluss(sAlt, sHersteller, sTyp);
                ++iAnzahl;
                if (!z.sID.isEmpty()) {
                    schreiber.Schreibe(z);
                    continue;
                }
                // Rows without identifier (written by another program) are found by their connection,
                // so that one row's other columns never reach another.
                if (ohneIDErledigt.contains(sAlt))
                    continue;
                ohneIDErledigt.insert(sAlt);
                AendereVentilZeilen(frm.sAliasTemp, z, {HV::VHersteller, HV::VTyp, HV::VAnschluss},
                                    {{HV::PjId, frm.Modell().ProjektID()},
                                     {HV::HKID, frm.Modell().HKID()},
                                     {HV::ID, QString()},
                                     {HV::VAnschluss, sAlt}});
            }
        });
    if (!bOk)
        return;
    platform::showMessage(VentilTauschMeldung(iAnzahl), QStringLiteral("Hinweis"), platform::Buttons::Ok,
                          platform::Icon::Information);
    BtnErgebnisseClick(nullptr);
}

// ---- Valve authority -----------------------------------------------------------------------------

namespace {

// The clicked button is disabled while the circuit is saved.
template <class F> void Gesperrt(QWidget* pButton, F f) {
    pButton->setEnabled(false);
    f();
    pButton->setEnabled(true);
}

} // namespace

void THydraulik::SpeedButton3Click() {
    SetzeVentilautoritaet(VentilautoritaetSchritt(sVentilAutori, true));
    Gesperrt(SpeedButton3, [this] { HeizkreisFelderSpeichern(); });
}

void THydraulik::SpeedButton4Click() {
    SetzeVentilautoritaet(VentilautoritaetSchritt(sVentilAutori, false));
    Gesperrt(SpeedButton4, [this] { HeizkreisFelderSpeichern(); });
}

// ---- Desired flow temperature, maximum air-change rate -------------------------------------------

void THydraulik::BtnWVLHochClick() {
    SetzeWunschVL(WunschVLSchritt(sWunschVL, true));
    SpeichereWunschVL();
}

void THydraulik::BtnWVLRunterClick() {
    SetzeWunschVL(WunschVLSchritt(sWunschVL, false));
    SpeichereWunschVL();
}

// ---- Procedure A -----------------------------------------------------------------------------------

double THydraulik::ErmittleSpezRHzLast_VerfahrenA(const QString& sBaujahr, double dFlaecheM2) {
    QList<THzLastAZeile> tabelle;
    // On a database error the rows read so far count (none: 0).
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! ErmittleSpezRHzLast_VerfahrenA")},
                                   [&] { tabelle = LeseHzLastATabelle(frm.sAliasMain); });
    return ::ErmittleSpezRHzLast_VerfahrenA(sBaujahr, dFlaecheM2, tabelle);
}

void THydraulik::BtnBaujahrAktClick() {
    frm.ProjektDatenSpeichern();
    const QString sBaujahr = frm.Modell().Baujahr();
    LabBaujahr->setText(sBaujahr);
    const double dFlaeche = dFlaecheGesM2;
    double A = 0;
    if (!sBaujahr.isEmpty() && dFlaeche > 0)
        A = ErmittleSpezRHzLast_VerfahrenA(sBaujahr, dFlaeche);
    // Leaving the field without a new value (or after a refused one) leaves the chart as it is.
    if (A == dSpezRHzLastA)
        return;
    GrafikSpezRHL(A);
}

// The chart of specific heat loads comes with the diagrams; it draws this value as its
// comparison line.
void THydraulik::GrafikSpezRHL(double dWert) {
    dSpezRHzLastA = dWert;
    if (auto* d = frm.FindeDienst<TDiagrammeDienst>())
        d->GrafikSpezRHL(dWert);
}
