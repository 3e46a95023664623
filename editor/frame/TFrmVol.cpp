// Life cycle of the editor window: construction with logged start-up, showing, closing by
// "Speichern und zurück" or "Abbrechen", the function keys and destruction.
#include "editor/frame/TFrmVol.h"
#include "platform/sys/TextCodec.h"

#include "common/TBib.h"
#include "editor/insulation/TDaemmung.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/hydraulics/THydraulik.h"
#include "common/TIoDataQor.h"
#include "editor/insulation/TIoDataWdm.h"
#include "editor/volume/TVolumen.h"

#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/FileLookup.h"
#include "platform/ui/Grid.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/db/Query.h"
#include "platform/ui/Widgets.h"
#include "platform/sys/Events.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

TFrmVol::TFrmVol(TIoDataQor* pIoData_, QWidget* parent) : QDialog(parent), pIoData(pIoData_) {
    AufbauFenster();
    // The destructor does not run for a window whose construction failed: undo what reaches beyond
    // the window (the application's event filter, exit handlers, the session password) here.
    try {
        pIoDataWdm = std::make_unique<TIoDataWdm>();
        PlatziereFenster();

        sStartLogDatei = platform::programPath(QStringLiteral("Qor_Start.log"));
        pBib = std::make_unique<TBib>();
        GrdVolumen = new platform::Grid(this);
        GrdVolumen->setObjectName(QStringLiteral("GrdVolumen"));

        StartLogSchreiben(QStringLiteral("Konstruktor..."));
        PruefeDatenbankVorhanden();

        pVolumen->InitGrdVolumen();
        pRaeume->InitGrdSonder();
        pHeizflaechen->InitGrdVerteiler();
        pHydraulik->InitGrdAnm();
        pHydraulik->InitGrdZP();

        platform::setTabVisible(TabFBH, false);
        platform::setTabVisible(TabRegler, false);
        platform::setColor(pHeizflaechen->PanelFBH, QColor(0xEE, 0xEE, 0xEE));
        platform::setColor(pHydraulik->PanelFBH1, QColor(0xEE, 0xEE, 0xEE));

        pIoData->iErgebnisFlaechen = 0;
        pIoData->sHKID = QStringLiteral("0");
        pIoData->sRaumID = QStringLiteral("0");
        pIoData->sHKName.clear();
        pIoData->sRaumName.clear();
        sWarnungVLText = pHeizflaechen->Memo4->toPlainText();

        pVolumen->SetzeAnsichtsmodus();
        SetzeFensterTitel();
        LeseEinstellungen();
        sAliasBauteile = ErmittleAliasBauteile();

        StartLogSchreiben(QStringLiteral("Alias für ZYR = ") + sAliasBauteile);
        platform::processPendingEvents();
        StartLogSchreiben(windowTitle());
        StartLogSchreiben(QStringLiteral("Konstruktor fertig..."));
        StartLogSpeichern();

        // The create event belongs to construction: the caller gets a fully started window.
        FormCreate();
    } catch (...) {
        if (bPasswortGesetzt)
            platform::db::setSessionPassword(sPasswortVorher);
        platform::removeExitHandlers(this);
        qApp->removeEventFilter(this);
        throw;
    }
}

TFrmVol::~TFrmVol() {
    Timer1->stop();
    qApp->removeEventFilter(this);
    // A window being destroyed reports no exits of its controls.
    platform::removeExitHandlers(this);
    Q.reset();
    Q1.reset();
    QWDM.reset();
    // The program's session gets back the password it had before the editor started.
    if (bPasswortGesetzt)
        platform::db::setSessionPassword(sPasswortVorher);
    pDaemmung.reset();
    pVolumen.reset();
    pHydraulik.reset();
    pHeizflaechen.reset();
    pRaeume.reset();
    pBib.reset();
    pIoDataWdm.reset();
}

// The project database must be reachable before anything is read: the own folders
// database_qor/main and database_qor/temp with their databases, or the aliases of a sibling
// installation. Without it the editor would open on nothing but error boxes.
void TFrmVol::PruefeDatenbankVorhanden() {
    const QString sMain =
        platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("database_qor/main"));
    bool bVorhanden = false;
    if (!sMain.isEmpty()) {
        const QString sTemp =
            platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("database_qor/temp"));
        bVorhanden = !sTemp.isEmpty() && QFileInfo::exists(platform::db::databaseFile(sMain)) &&
                     QFileInfo::exists(platform::db::databaseFile(sTemp));
    } else {
        bVorhanden = platform::db::aliasExists(QStringLiteral("nuvtal_main")) &&
                     platform::db::aliasExists(QStringLiteral("nuvtal_temp"));
    }
    if (bVorhanden)
        return;
    const QString sText = QStringLiteral("Projektdatenbank nicht gefunden: ") +
                          platform::programPath(QStringLiteral("database_qor/temp"));
    StartLogSchreiben(sText);
    StartLogSpeichern();
    throw platform::db::DbError(sText);
}

void TFrmVol::FormCreate() {
    StartLogSchreiben(QStringLiteral("FormCreate..."));
    AliaseEinrichten();
    Q = std::make_unique<platform::db::Query>(sAliasTemp);
    Q1 = std::make_unique<platform::db::Query>(sAliasTemp);
    pDaemmung->SetzeAliasWdm();
    QWDM = std::make_unique<platform::db::Query>(sAliasWdm);

    pVolumen->LoeschKZReset();
    pVolumen->LadeCBHimmelsrichtung();
    pVolumen->IDsEintragen();
    pVolumen->InitGridSpalten();

    StartLogSchreiben(QStringLiteral("ProjektDatenEinlesen()..."));
    ProjektDatenEinlesen();
    StartLogSchreiben(QStringLiteral("ProjektDatenEinlesen() fertig..."));
    StartLogSpeichern();

    StartLogSchreiben(QStringLiteral("TreeLaden()..."));
    pRaeume->TreeLaden();
    StartLogSchreiben(QStringLiteral("TreeLaden() fertig..."));
    platform::processPendingEvents();

    platform::activatePage(TabProjekt);
    platform::activatePage(TabLueftung);
    platform::activatePage(TabHinweis);
    platform::activatePage(TabProjektdaten);
    platform::activatePage(TabVDZ);
    platform::setTabVisible(TabSonder, false);
    platform::setTabVisible(TabUeber, false);
    platform::setTabVisible(TabDaemmen, false);
    platform::setTabVisible(TabZentP, true);
    platform::setTabVisible(TabDrucken, true);
    platform::setParentColor(pHydraulik->Panel22);
    platform::setParentColor(pHydraulik->Panel23);
    platform::setParentColor(pHydraulik->Panel24);

    pHeizflaechen->LadeCBBauart();
    pRaeume->LadeCBSonder();

    if (pIoData->bDIN) {
        const QList<QWidget*> din{LabDichtheit,     CBDichtheit,      BtnInfoD,        CBWBR,
                                  LabWBR1,          LabWBR2,          pRaeume->PnlWBR, pRaeume->LabWBRT,
                                  pRaeume->LabWBRE, pRaeume->LabWBRZu};
        for (QWidget* w : din)
            w->setVisible(true);
        LabDIN->setText(QStringLiteral("Raumweise Heizlastberechnung in Anlehnung an DIN EN/TS 12831 - ") +
                        QStringLiteral("Raumabmessungen sind mit Innenmaßen zu erfassen."));
        platform::activatePage(TabProjektdaten);
    }

    StartLogSchreiben(QStringLiteral("PruefeIstzustand()..."));
    bIstzustand = pDaemmung->PruefeIstzustand();
    SetzeFensterTitel();
    StartLogSchreiben(QStringLiteral("PruefeIstzustand()... fertig"));

    bFormBereit = true;

    // Remark templates need their table in the own working copy.
    if (sAliasTemp == QLatin1String("qor_temp") &&
        TabelleVorhanden(sAliasTemp, QStringLiteral("QOR_Vorlagen.DB"))) {
        pHydraulik->ImageAnm->setEnabled(true);
        pHydraulik->BitBtn18->setEnabled(true);
    }

    platform::processPendingEvents();
    StartLogSpeichern();
}

void TFrmVol::FormShow() {
    platform::setTabVisible(TabDaemmen, true);
    platform::setTabVisible(TabLuftverbund, true);
    StartLogSchreiben(QStringLiteral("FormShow()..."));
    pVolumen->SetzeZellenStatus();
    pVolumen->FormatiereGrdVolumen();

    if (Tree1->topLevelItemCount() > 0)
        Tree1->setCurrentItem(Tree1->topLevelItem(0));
    Tree1->setFocus();

    for (QWidget* w : {pRaeume->PnlKeineRaumdaten, pRaeume->PnlKeineHeizkreisdaten,
                       pRaeume->PnlKeineErgebnisse, pRaeume->PnlKeineSonderEB, pRaeume->PnlKeinePumpe}) {
        w->setVisible(true);
        platform::fillParent(w);
    }

    StartLogSchreiben(QStringLiteral("Timer1 starten..."));
    Timer1->start();
    StartLogSchreiben(QStringLiteral("FormShow() fertig..."));
    StartLogSpeichern();
}

void TFrmVol::BtnOkClick() {
    if (!pVolumen->PruefeAbmessungen(0))
        return;
    if (!pVolumen->PruefeVolumenZeilen(0))
        return;
    if (!pVolumen->PruefeVolumen())
        return;
    if (!pVolumen->PruefeHimmelsrichtung())
        return;
    pVolumen->IDsEintragen();
    pVolumen->VolumenDatenSpeichern();
    pRaeume->RaumdatenSpeichern();
    if (GrdVolumen->rows() > 1)
        pVolumen->ErzeugeKorrekturflaechen();
    pIoData->iSpeicherStatus = 1;
    close();
}

// Values the pages already wrote to the tables stay.
void TFrmVol::BtnExitClick() {
    pIoData->iSpeicherStatus = 0;
    close();
}

// Moving the focus off the body table lets it finish its edit.
void TFrmVol::FormClose() {
    if (platform::isTabVisible(TabLueftung) && GrdVolumen->hasFocus())
        pRaeume->CBRaumBez->setFocus();
}

void TFrmVol::FormKeyUp(int iKey) {
    switch (iKey) {
    case Qt::Key_F4:
        Projektbaumeinausblenden1Click();
        break;
    case Qt::Key_F6:
        Projektbaumbreiterschmaler1Click();
        break;
    case Qt::Key_F2:
        pHeizflaechen->InfoFBH->setVisible(pHeizflaechen->InfoFBH->isHidden());
        Heizlastrechner1->setVisible(!Heizlastrechner1->isVisible());
        break;
    case Qt::Key_F3: {
        THydraulik& h = *pHydraulik;
        const bool bZeigen = h.LabZuschlag->isHidden();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 h.LabZuschlag, h.CBZuschlag, h.LabKVVerteiler, h.EdKVVerteiler, h.LabMaxLWR,
                 h.EdMaxLWR,    h.LabUebPMin, h.LabPMin,        h.BtnPMinHoch,   h.BtnPMinRunter,
                 h.LabUebWVL,   h.LabWVL,     h.BtnWVLHoch,     h.BtnWVLRunter,  h.LabVAUnEinh,
                 h.LabVAEinh,   h.Label113,   h.SpeedButton3,   h.SpeedButton4,  h.LabVorgabeSpreizung})
            w->setVisible(bZeigen);
        break;
    }
    default: // Esc and all other keys: nothing
        break;
    }
}

void TFrmVol::StartLogSchreiben(const QString& sText) {
    slStartLog.append(TBib::DateTimeToStr(platform::now()) + QStringLiteral(": ") + sText);
}

// The file holds the lines of the latest start only; a failed write is not reported.
void TFrmVol::StartLogSpeichern() {
    platform::writeTextLines(sStartLogDatei, slStartLog);
}

void TFrmVol::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFrmVol::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TFrmVol::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (pRaeume)
        pRaeume->FormResize();
}

// Esc does not close the editor, and Enter does not press a button of a page.
void TFrmVol::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFrmVol::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pClient && e->type() == QEvent::Resize) {
        AnordneFensterteile();
    } else if (e->type() == QEvent::KeyRelease) {
        // A key released anywhere in the window reaches FormKeyUp once, before the control.
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(e);
        QWidget* fokus = QApplication::focusWidget();
        const bool bErsterEmpfaenger = w && (w == fokus || (w == this && (!fokus || !isAncestorOf(fokus))));
        if (bErsterEmpfaenger && w->window() == this && !k->isAutoRepeat())
            FormKeyUp(k->key());
    }
    return QDialog::eventFilter(watched, e);
}
