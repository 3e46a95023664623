// Life cycle of the editor window: construction with logged start-up, showing, closing by
// "Speichern und zurück" or "Abbrechen", the function keys and destruction.
#include "editor/frame/TFrmVol.h"
#include "platform/sys/TextCodec.h"

#include "common/Logdatei.h"
#include "common/TBib.h"
#include "editor/frame/TTeilsystem.h"
#include "common/TIoDataQor.h"
#include "editor/frame/TIoDataWdm.h"

#include "platform/db/Database.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/FileLookup.h"
#include "platform/ui/Grid.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/db/Query.h"
#include "platform/sys/Events.h"
#include "platform/sys/Messages.h"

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

#include <algorithm>

TFrmVol::TFrmVol(TIoDataQor* pIoData_, QWidget* parent) : QDialog(parent) {
    pIoData = pIoData_;
    Modell().LadeAufruf(pIoData->sProjektID, pIoData->sProjektName, pIoData->dAussenTempNorm, pIoData->bDIN,
                        pIoData->dWBRZuschlag);
    AufbauFenster();
    // The destructor does not run for a window whose construction failed: undo what reaches beyond
    // the window (the application's event filter, exit handlers, the session password) here.
    try {
        pIoDataWdm = std::make_unique<TIoDataWdm>();
        PlatziereFenster();

        sStartLogDatei = platform::programPath(QStringLiteral("Qor_Start.log"));
        pBib = std::make_unique<TBib>();

        StartLogSchreiben(QStringLiteral("Konstruktor..."));
        PruefeDatenbankVorhanden();

        for (const auto& t : m_teilsysteme)
            t->Vorbereiten();
        // Every number field and grid column of the pages checks what the planner gives it.
        TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmVol"));
        // "Öl-Brennwert", "Überdimensionierung": the dots stay on the capitals.
        platform::keepCapitalAccentsWhole(this);

        platform::setTabVisible(TabFBH, false);

        pIoData->iErgebnisFlaechen = 0;
        // The caller's record names the selection as the model holds it (the envelope editor
        // and the caller read it there), and so does the caption, at once (also after a rename).
        connect(&Modell(), &TEditorModell::AuswahlGeaendert, this, [this] {
            pIoData->sHKID = Modell().HKID();
            pIoData->sHKName = Modell().HKName();
            pIoData->sRaumID = Modell().RaumID();
            pIoData->sRaumName = Modell().RaumName();
            SetzeFensterTitel();
        });
        Modell().SetzeRaumlast({pIoData->dAussenTempRaum, pIoData->dRaumTemp, pIoData->dLueftungsVerlust,
                                pIoData->dTransmissionsVerlust, pIoData->dWBRVerlust, pIoData->dRaumHeizlast,
                                pIoData->dSpezRaumHeizlast});
        connect(&Modell(), &TEditorModell::RaumlastGesetzt, this, [this] {
            const TEditorModell::TRaumlast& l = Modell().Raumlast();
            pIoData->dAussenTempRaum = l.dAussenTempC;
            pIoData->dRaumTemp = l.dRaumTempC;
            pIoData->dLueftungsVerlust = l.dLueftungW;
            pIoData->dTransmissionsVerlust = l.dTransmissionW;
            pIoData->dWBRVerlust = l.dWBRW;
            pIoData->dRaumHeizlast = l.dHeizlastW;
            pIoData->dSpezRaumHeizlast = l.dSpezHeizlastWm2;
        });
        Modell().SetzeGebaeude({pIoData->dVolumenBerechnet, pIoData->dVolumenManuell, pIoData->dVolumenTabelle,
                                pIoData->iVolumenAuswahl, pIoData->dAN, pIoData->dVolumenV, pIoData->dAnzGeschosse,
                                pIoData->dGeschosshoehe, pIoData->dEBF, pIoData->dAnzWohnungen});
        connect(&Modell(), &TEditorModell::GebaeudeGeaendert, this, [this] {
            const TEditorModell::TGebaeude& g = Modell().Gebaeude();
            pIoData->dVolumenBerechnet = g.dVolumenBerechnet;
            pIoData->dVolumenManuell = g.dVolumenManuell;
            pIoData->dVolumenTabelle = g.dVolumenTabelle;
            pIoData->iVolumenAuswahl = g.iVolumenAuswahl;
            pIoData->dAN = g.dAN;
            pIoData->dVolumenV = g.dVolumenV;
            pIoData->dAnzGeschosse = g.dAnzGeschosse;
            pIoData->dGeschosshoehe = g.dGeschosshoehe;
            pIoData->dEBF = g.dEBF;
            pIoData->dAnzWohnungen = g.dAnzWohnungen;
        });
        {
            TEditorModell::THuellVorgaben v;
            v.dDachneigung = pIoData->dDachneigung;
            std::copy(std::begin(pIoData->aBauteilVorgabe), std::end(pIoData->aBauteilVorgabe),
                      v.aBauteilVorgabe.begin());
            v.iZiel = pIoData->iZiel;
            Modell().LadeHuellVorgaben(v);
        }
        connect(&Modell(), &TEditorModell::IstzustandGeaendert, this, [this] { SetzeFensterTitel(); });
        connect(&Modell(), &TEditorModell::WBRZuschlagGesetzt, this,
                [this] { pIoData->dWBRZuschlag = Modell().WBRZuschlag(); });
        Modell().SetzeHeizkreisAuswahl(QStringLiteral("0"), QString());
        Modell().SetzeRaumAuswahl(QStringLiteral("0"), QString());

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
    // The program's session gets back the password it had before the editor started.
    if (bPasswortGesetzt)
        platform::db::setSessionPassword(sPasswortVorher);
    // In reverse order of creation.
    while (!m_teilsysteme.empty())
        m_teilsysteme.pop_back();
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
    LadeFensterBilder();
    for (const auto& t : m_teilsysteme)
        t->Erstellen();

    StartLogSchreiben(QStringLiteral("ProjektDatenEinlesen()..."));
    ProjektDatenEinlesen();
    StartLogSchreiben(QStringLiteral("ProjektDatenEinlesen() fertig..."));
    StartLogSpeichern();

    StartLogSchreiben(QStringLiteral("TreeLaden()..."));
    for (const auto& t : m_teilsysteme)
        t->ProjektLaden();
    StartLogSchreiben(QStringLiteral("TreeLaden() fertig..."));
    platform::processPendingEvents();

    platform::activatePage(TabProjekt);
    platform::activatePage(TabLueftung);
    platform::activatePage(TabProjektdaten);
    platform::activatePage(TabVDZ);
    platform::setTabVisible(TabSonder, false);
    platform::setTabVisible(TabUeber, false);
    platform::setTabVisible(TabDaemmen, false);
    platform::setTabVisible(TabZentP, true);
    platform::setTabVisible(TabDrucken, true);

    if (Modell().DIN()) {
        for (QWidget* w : QList<QWidget*>{LabDichtheit, CBDichtheit, BtnInfoD, CBWBR, LabWBR1, LabWBR2})
            w->setVisible(true);
        LabDIN->setText(QStringLiteral("Raumweise Heizlastberechnung in Anlehnung an DIN EN/TS 12831 - ") +
                        QStringLiteral("Raumabmessungen sind mit Innenmaßen zu erfassen."));
        platform::activatePage(TabProjektdaten);
    }

    StartLogSchreiben(QStringLiteral("PruefeIstzustand()..."));
    for (const auto& t : m_teilsysteme)
        t->NachLaden();
    SetzeFensterTitel();
    StartLogSchreiben(QStringLiteral("PruefeIstzustand()... fertig"));

    bFormBereit = true;

    platform::processPendingEvents();
    StartLogSpeichern();
}

void TFrmVol::FormShow() {
    platform::setTabVisible(TabDaemmen, true);
    platform::setTabVisible(TabLuftverbund, true);
    StartLogSchreiben(QStringLiteral("FormShow()..."));
    for (const auto& t : m_teilsysteme)
        t->Anzeigen();

    if (m_pBaum)
        m_pBaum->setFocus();

    StartLogSchreiben(QStringLiteral("Timer1 starten..."));
    Timer1->start();
    StartLogSchreiben(QStringLiteral("FormShow() fertig..."));
    StartLogSpeichern();
}

// "Speichern und zurück": every check first, then every save, then what follows the saves.
void TFrmVol::BtnOkClick() {
    // Whatever of it a read-only database refuses, the click says so once: it stores nothing, and
    // the window stays open with the inputs ("Abbrechen" leaves it).
    const platform::ReadOnlySaidPerAction einmal;
    // The menu entry takes no focus: a value still being typed is checked and kept as leaving its
    // field would. When that store failed (and said so), the save does not begin.
    const platform::FailureMark verlassen;
    platform::finishFocusedInput(this);
    if (verlassen.failed())
        return;
    for (const auto& t : m_teilsysteme)
        if (!t->PruefeVorSpeichern())
            return;
    // One action: a failure anywhere (a crash too) leaves every table as it was, and the window
    // stays open with the inputs for another try instead of reporting a save that did not happen.
    bool bOk = false;
    {
        const platform::DbErrorsHeld boxen; // after the pages have their inputs back
        bOk = platform::db::runAsOneAction(
            sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !"), QStringLiteral("Datenbank-Fehler")}, [&] {
                // The first failure ends it: one routine's boxes, not one pair per step after it.
                const platform::FailureMark fehler;
                for (const auto& t : m_teilsysteme) {
                    t->Speichern();
                    if (fehler.failed())
                        return false;
                }
                // The menu took no focus: a value still in a control of the project page (a year
                // being typed) is saved here.
                ProjektDatenSpeichern();
                for (const auto& t : m_teilsysteme) {
                    if (fehler.failed())
                        return false;
                    t->NachSpeichern();
                }
                return !fehler.failed();
            });
        if (!bOk)
            for (const auto& t : m_teilsysteme)
                t->SpeichernVerworfen();
    }
    if (!bOk)
        return;
    pIoData->iSpeicherStatus = 1;
    close();
}

// Values the pages already wrote to the tables stay; nothing more is stored (closeEvent).
void TFrmVol::BtnExitClick() {
    pIoData->iSpeicherStatus = 0;
    close();
}

void TFrmVol::FormClose() {
    for (const auto& t : m_teilsysteme)
        t->Schliessen();
}

void TFrmVol::MeldeAuswahl(TAuswahl eAuswahl) {
    for (const auto& t : m_teilsysteme)
        switch (eAuswahl) {
        case TAuswahl::Projekt:
            t->AuswahlProjekt();
            break;
        case TAuswahl::Heizkreis:
            t->AuswahlHeizkreis();
            break;
        case TAuswahl::Raum: // reported step by step (MeldeRaumSchritt)
            break;
        }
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
        Heizlastrechner1->setVisible(!Heizlastrechner1->isVisible());
        break;
    default: // Esc and all other keys: nothing of the window's own
        break;
    }
    // The subsystems' part of the keys (F2 surfaces, F3 hydraulics).
    for (const auto& t : m_teilsysteme)
        t->Taste(iKey);
}

void TFrmVol::StartLogSchreiben(const QString& sText) {
    slStartLog.append(LogZeitzeile(sText));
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
    // The close box and "Abbrechen" store nothing: a value still being typed, a cell still being
    // edited or picked, and a grid's input not stored yet go with the window. What the pages
    // stored as the planner left a field or cell stays ("Speichern und zurück" stored the rest).
    FormClose();
    QDialog::closeEvent(e);
}

void TFrmVol::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    for (const auto& t : m_teilsysteme)
        t->GroesseGeaendert();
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
    } else if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        // A key released anywhere in the window reaches FormKeyUp once, before the control. The
        // release travels on to the parents after FormKeyUp returned; when a box or dialog opened
        // there, the focus has moved meanwhile and a parent (the window itself) would look like
        // the first receiver again. So a release counts only for a press this window saw and
        // that has not been answered yet: a second delivery, or the release of a key pressed in
        // a box that has closed since, does nothing.
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(e);
        QWidget* fokus = QApplication::focusWidget();
        const bool bErsterEmpfaenger = w && (w == fokus || (w == this && (!fokus || !isAncestorOf(fokus))));
        // F4 in a list opens and closes it, and hides no project tree.
        if (bErsterEmpfaenger && w->window() == this && !k->isAutoRepeat()) {
            if (e->type() == QEvent::KeyPress) {
                if (!platform::keyBelongsToList(k->key()))
                    m_gedrueckteTasten.insert(k->key());
            } else if (m_gedrueckteTasten.remove(k->key()) && !platform::keyBelongsToList(k->key())) {
                FormKeyUp(k->key());
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}
