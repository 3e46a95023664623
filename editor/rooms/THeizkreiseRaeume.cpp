#include "editor/rooms/THeizkreiseRaeume.h"

#include "editor/frame/Steuerelemente.h"
#include "common/TBib.h"
#include "common/TIoDataQor.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"
#include "platform/sys/Events.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

QLabel* NeuesAbdeckPanel(QWidget* pSeite, const char* sName, const QString& sText) {
    auto* p = Element<QLabel>(pSeite, sName, sText);
    p->setAlignment(Qt::AlignCenter);
    p->setWordWrap(true);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

int Ebene(const QTreeWidgetItem* k) {
    int n = 0;
    for (const QTreeWidgetItem* p = k->parent(); p; p = p->parent())
        ++n;
    return n;
}

QString KnotenID(const QTreeWidgetItem* k) {
    return k->data(0, Qt::UserRole).toString();
}

} // namespace

THeizkreiseRaeume::THeizkreiseRaeume(TEditorKontext& k) : TTeilsystem(k) {
    AufbauSeiten();
    platform::onExit(frm.CBDichtheit, [this] { CBDichtheitExit(); });
    // The tree and its navigation belong to this subsystem.
    QObject::connect(frm.Tree1, &QTreeWidget::itemClicked, frm.Tree1, [this] { Tree1Click(frm.Tree1); });
    platform::onExit(frm.CBWBR, [this] { CBDichtheitExit(); });
    // A choice from the list is made when it is taken, whatever the user does next: a menu entry
    // takes no focus, so no leave follows it.
    QObject::connect(frm.CBDichtheit, &QComboBox::activated, frm.CBDichtheit, [this] { CBDichtheitExit(); });
    QObject::connect(frm.CBWBR, &QComboBox::activated, frm.CBWBR, [this] { CBDichtheitExit(); });
}

void THeizkreiseRaeume::AufbauSeiten() {
    PnlKeineRaumdaten =
        NeuesAbdeckPanel(frm.TabRaumdaten, "PnlKeineRaumdaten",
                         QStringLiteral("Die Raumdaten werden nach Auswahl des entsprechenden Raumes (links "
                                        "in der Übersicht) angezeigt."));
    PnlKeineHeizkreisdaten =
        NeuesAbdeckPanel(frm.TabHK, "PnlKeineHeizkreisdaten",
                         QStringLiteral("Die Heizkreisdaten werden nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    PnlKeineErgebnisse =
        NeuesAbdeckPanel(frm.TabHKErg, "PnlKeineErgebnisse",
                         QStringLiteral("Die Heizkreisdaten werden nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    PnlKeineSonderEB =
        NeuesAbdeckPanel(frm.TabSonder, "PnlKeineSonderEB",
                         QStringLiteral("Die Sondereinbauten werden nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    PnlKeinePumpe =
        NeuesAbdeckPanel(frm.TabAnlKomp, "PnlKeinePumpe",
                         QStringLiteral("Die Anlagenkomponenten werden erst nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    PnlAktualisiereRaumdaten =
        NeuesAbdeckPanel(frm.pClient, "PnlAktualisiereRaumdaten",
                         QStringLiteral("Die Raumdaten werden auf die geänderte Außentemperatur "));

    // Head of the room page: the room name and the room's thermal-bridge line.
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Raumbezeichnung"), frm.TabRaumdaten));
    CBRaumBez = Element<QComboBox>(frm.TabRaumdaten, "CBRaumBez");
    CBRaumBez->setEditable(true);
    CBRaumBez->setMinimumWidth(200);
    kopf->addWidget(CBRaumBez);
    kopf->addStretch(1);
    PnlWBR = Element<QWidget>(frm.TabRaumdaten, "PnlWBR");
    auto* wbr = new QHBoxLayout(PnlWBR);
    wbr->setContentsMargins(0, 0, 0, 0);
    LabWBRT = Element<QLabel>(PnlWBR, "LabWBRT", QStringLiteral("Wärmebrückenzuschlag"));
    LabWBRVerl = Element<QLabel>(PnlWBR, "LabWBRVerl", QStringLiteral("0"));
    LabWBRE = Element<QLabel>(PnlWBR, "LabWBRE", QStringLiteral("W"));
    LabWBRZu = Element<QLabel>(PnlWBR, "LabWBRZu");
    for (QWidget* w : QList<QWidget*>{LabWBRT, LabWBRVerl, LabWBRE, LabWBRZu})
        wbr->addWidget(w);
    kopf->addWidget(PnlWBR);
    SeitenLayout(frm.TabRaumdaten)->insertLayout(0, kopf);
    // The thermal-bridge line is shown only for heat loads after DIN EN/TS 12831.
    for (QWidget* w : QList<QWidget*>{PnlWBR, LabWBRT, LabWBRE, LabWBRZu})
        w->hide();
}

// Builds the tree with its project node; the circuits and rooms of the project follow with the
// circuit and room records.
void THeizkreiseRaeume::TreeLaden() {
    frm.Tree1->clear();
    auto* projekt = new QTreeWidgetItem(frm.Tree1);
    projekt->setText(0, frm.pIoData->sProjektName);
    projekt->setData(0, Qt::UserRole, frm.pIoData->sProjektID);
    frm.Tree1->setCurrentItem(projekt);
}

// The special-fitting grid comes with the special-fittings page.
void THeizkreiseRaeume::InitGrdSonder() {}

// The device list comes with the special-fittings page.
void THeizkreiseRaeume::LadeCBSonder() {}

// Room records are written once the room page has its inputs.
void THeizkreiseRaeume::RaumdatenSpeichern() {}

// Circuit records are loaded and written once the circuit page has its inputs.
void THeizkreiseRaeume::HKDatenLaden() {}
void THeizkreiseRaeume::HKDatenSpeichern() {}

void THeizkreiseRaeume::FormResize() {}

void THeizkreiseRaeume::CBDichtheitExit() {
    frm.ProjektDatenSpeichern();
}

// The navigation: the selected node becomes the current circuit or room of the record, and the
// panels cover the pages that have nothing to show for it.
void THeizkreiseRaeume::Tree1Click(QObject* Sender) {
    QTreeWidgetItem* k = frm.Tree1->currentItem();
    if (!k)
        return;
    TIoDataQor& io = *frm.pIoData;
    const QList<QWidget*> alle{PnlKeineRaumdaten, PnlKeineHeizkreisdaten, PnlKeineErgebnisse,
                               PnlKeineSonderEB, PnlKeinePumpe};
    TAuswahl eAuswahl = TAuswahl::Raum;
    switch (Ebene(k)) {
    case 0:
        eAuswahl = TAuswahl::Projekt;
        platform::activatePage(frm.TabProjekt);
        io.sHKID.clear();
        io.sRaumID.clear();
        io.sHKName.clear();
        io.sRaumName.clear();
        for (QWidget* w : alle)
            w->setVisible(true);
        break;
    case 1:
        eAuswahl = TAuswahl::Heizkreis;
        io.sRaumName.clear();
        if (platform::isActivePage(frm.TabProjekt) && Sender)
            platform::activatePage(frm.TabHK);
        for (QWidget* w : alle)
            w->setVisible(w == PnlKeineRaumdaten);
        if (platform::isActivePage(frm.TabRaumdaten))
            platform::activatePage(frm.TabHK);
        if (KnotenID(k) != io.sHKID.str()) {
            io.sHKID = KnotenID(k);
            io.sHKName = k->text(0);
        }
        break;
    default:
        for (QWidget* w : alle)
            w->setVisible(false);
        platform::activatePage(frm.TabRaumdaten);
        io.sRaumID = KnotenID(k);
        io.sRaumName = k->text(0);
        io.sHKID = KnotenID(k->parent());
        io.sHKName = k->parent()->text(0);
        break;
    }
    frm.SetzeFensterTitel();
    frm.MeldeAuswahl(eAuswahl);
}

void THeizkreiseRaeume::AktualisiereAlleRaeume() {
    QTreeWidgetItem* gemerkt = frm.Tree1->currentItem();
    const QString sText = PnlAktualisiereRaumdaten->text();
    const QString sTemperatur = TBib::FloatToStr(frm.pIoData->dAussenTempNorm);
    QList<QTreeWidgetItem*> raeume;
    for (QTreeWidgetItemIterator it(frm.Tree1); *it; ++it)
        if (Ebene(*it) == 2)
            raeume.append(*it);
    for (QTreeWidgetItem* raum : std::as_const(raeume)) {
        PnlAktualisiereRaumdaten->setText(sText + QStringLiteral(" von ") + sTemperatur +
                                          QStringLiteral(" °C aktualisiert... ") + raum->text(0));
        platform::fillParent(PnlAktualisiereRaumdaten);
        PnlAktualisiereRaumdaten->show();
        frm.Tree1->setCurrentItem(raum);
        Tree1Click(nullptr);
        platform::processPendingEvents();
    }
    PnlAktualisiereRaumdaten->hide();
    frm.Tree1->setCurrentItem(gemerkt);
    Tree1Click(nullptr);
}

void THeizkreiseRaeume::Vorbereiten() {
    InitGrdSonder();
}

void THeizkreiseRaeume::ProjektGelesen(const TQOR_DatenZeile& projekt) {
    LabWBRZu->setText(QStringLiteral("(") + projekt.sWBRZuschlag.trimmed() + QStringLiteral(" W/m²K)"));
}

void THeizkreiseRaeume::ProjektLaden() {
    TreeLaden();
}

void THeizkreiseRaeume::NachLaden() {
    LadeCBSonder();
    // The thermal-bridge line of the room results is shown for room-by-room heat loads only.
    if (frm.pIoData->bDIN)
        for (QWidget* w : QList<QWidget*>{PnlWBR, LabWBRT, LabWBRE, LabWBRZu})
            w->setVisible(true);
}

void THeizkreiseRaeume::Anzeigen() {
    for (QWidget* w :
         {PnlKeineRaumdaten, PnlKeineHeizkreisdaten, PnlKeineErgebnisse, PnlKeineSonderEB, PnlKeinePumpe}) {
        w->setVisible(true);
        platform::fillParent(w);
    }
}

// Step 0: refresh after a change of the outside temperature.
void THeizkreiseRaeume::TimerSchritt(int iSchritt, TTimerTick&) {
    if (iSchritt != 0)
        return;
    // Set before the refresh: a tick arriving while it runs does not start it again.
    if (frm.iAktualisiereRaeume > 0 && frm.iAktualisiereRaeume < 100) {
        frm.iAktualisiereRaeume = 100;
        AktualisiereAlleRaeume();
        HKDatenSpeichern();
    }
    // The progress bar of the results page and the manual load and area inputs of the room page
    // follow when those pages get their controls.
}

void THeizkreiseRaeume::Speichern() {
    RaumdatenSpeichern();
}

void THeizkreiseRaeume::GroesseGeaendert() {
    FormResize();
}
