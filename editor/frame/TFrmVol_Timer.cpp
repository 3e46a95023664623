// The refresh timer: once a second it brings the dependent display state of the window into line
// with the current inputs. Ten steps, always in this order; a failure stops the timer.
#include "editor/frame/TFrmVol.h"

#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/volume/TVolumen.h"

#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QLabel>
#include <QTimer>

namespace {

// Clears the running flag however the tick ends.
class TLaufMarke {
public:
    explicit TLaufMarke(bool& b) : m_b(b) { m_b = true; }
    ~TLaufMarke() { m_b = false; }
    TLaufMarke(const TLaufMarke&) = delete;
    TLaufMarke& operator=(const TLaufMarke&) = delete;

private:
    bool& m_b;
};

} // namespace

int TFrmVol::ZaehleSemikolons(const QString& sText) {
    int n = 0;
    for (int i = 0; i + 1 < sText.size(); ++i)
        if (sText.at(i) == QLatin1Char(';'))
            ++n;
    return n;
}

void TFrmVol::Timer1Timer() {
    // A tick that is still running (a box or pending events inside it) is not entered again.
    if (bTimerLaeuft)
        return;
    TLaufMarke marke(bTimerLaeuft);

    using TSchritt = void (TFrmVol::*)(TTimerTick&);
    static const TSchritt schritte[] = {
        &TFrmVol::TimerSchritt0, &TFrmVol::TimerSchritt1, &TFrmVol::TimerSchritt2, &TFrmVol::TimerSchritt3,
        &TFrmVol::TimerSchritt4, &TFrmVol::TimerSchritt5, &TFrmVol::TimerSchritt6, &TFrmVol::TimerSchritt7,
        &TFrmVol::TimerSchritt8, &TFrmVol::TimerSchritt9};
    TTimerTick t;
    // The counter names the step of a failure: it is raised only when a step has ended.
    int iStep = 0;
    try {
        for (const TSchritt schritt : schritte) {
            if (fnTimerSchrittPruefung)
                fnTimerSchrittPruefung(iStep);
            (this->*schritt)(t);
            ++iStep;
        }
    } catch (...) {
        Timer1->stop();
        platform::showMessage(QStringLiteral("Anwendungsfehler(QOR-Timer-Funktion) ! Step:") +
                                  QString::number(iStep),
                              QStringLiteral("Fehler"));
    }
}

// Refresh after a change of the outside temperature, progress bar, room inputs.
void TFrmVol::TimerSchritt0(TTimerTick&) {
    // Set before the refresh: a tick arriving while it runs does not start it again.
    if (iAktualisiereRaeume > 0 && iAktualisiereRaeume < 100) {
        iAktualisiereRaeume = 100;
        pRaeume->AktualisiereAlleRaeume();
        pRaeume->HKDatenSpeichern();
    }
    // The progress bar of the results page and the manual load and area inputs of the room page
    // follow when those pages get their controls.
}

// Regulator of the circuit, only while a circuit or a room is selected: waits for the regulator
// check boxes of the plant-components page.
void TFrmVol::TimerSchritt1(TTimerTick&) {}

// Floor area.
void TFrmVol::TimerSchritt2(TTimerTick&) {
    pVolumen->L1->setVisible(true);
    pVolumen->L3->setVisible(true);
    pVolumen->LabErg->setVisible(true);
    // The floor area from the body table follows with the manual-area box of the room page.
}

// Volume total.
void TFrmVol::TimerSchritt3(TTimerTick& t) {
    t.sLabErgVorher = pVolumen->LabErg->text();
    // The volume total of the body table follows with the manual-load box of the room page.
}

// Room figures, body table, circuit labels.
void TFrmVol::TimerSchritt4(TTimerTick& t) {
    if (pVolumen->LabErg->text() != t.sLabErgVorher) {
        // The room's losses and load are recomputed here once the room page has them.
    }

    const int iZeile = GrdVolumen->currentGridRow();
    if (iZeile > 0 && GrdVolumen->cell(TVolumen::iSpalteUebernommen, iZeile) != QLatin1String("1")) {
        pVolumen->FormatiereVolumenSpalte(TVolumen::iSpalteVolumen);
        switch (GrdVolumen->currentGridCol()) {
        case 3:
        case 5:
        case 16:
            pVolumen->FormatiereGrdVolumen();
            break;
        case 7:
            for (int c = 8; c <= 15; ++c)
                pVolumen->FormatiereVolumenSpalte(c);
            break;
        case 8:
            pVolumen->FormatiereVolumenSpalte(7);
            for (int c = 9; c <= 15; ++c)
                pVolumen->FormatiereVolumenSpalte(c);
            break;
        case 9:
            pVolumen->FormatiereVolumenSpalte(7);
            pVolumen->FormatiereVolumenSpalte(8);
            for (int c = 10; c <= 15; ++c)
                pVolumen->FormatiereVolumenSpalte(c);
            break;
        default:
            break;
        }
    }

    // Special-fitting grid and lists, heat-pump light, pipe group and flow-temperature labels
    // follow with the circuit and plant pages.
    t.iErkanntVor = 0;
    t.iErkanntNach = 0;
    t.iGelistetVor = 0;
    t.iGelistetNach = 0;
}

// Pictures of the plant scheme, flow temperature, transmission hint: wait for the plant page.
void TFrmVol::TimerSchritt5(TTimerTick& t) {
    t.dVorlauf = 0;
}

// Layout by circuit kind: waits for the circuit kind buttons of the circuit page.
void TFrmVol::TimerSchritt6(TTimerTick&) {}

// Pages, flow-temperature buttons, manifold hint.
void TFrmVol::TimerSchritt7(TTimerTick&) {
    if (platform::isActivePage(TabProjekt) || platform::isActivePage(TabHK) ||
        platform::isActivePage(TabRaumdaten) || platform::isActivePage(TabHKErg))
        platform::setTabVisible(TabSonder, false);
    // The flow-temperature buttons and the manifold hint follow with the circuit page.
}

// Pump-size hint: waits for the pump group of the plant page.
void TFrmVol::TimerSchritt8(TTimerTick&) {}

// Pump data source, room and variant states.
void TFrmVol::TimerSchritt9(TTimerTick&) {
    if (bIstzustand) {
        pDaemmung->LabVariante->setText(QStringLiteral("Ist-Zustand"));
        platform::setColor(pDaemmung->LabVariante, QColor(0, 255, 0));
    } else {
        pDaemmung->LabVariante->setText(QStringLiteral("Sanierung"));
        platform::setColor(pDaemmung->LabVariante, QColor(255, 255, 0));
    }
    // Pump data, plant connection, radiator choice, air-network colours and the report button
    // of the measures follow with their pages.
}
