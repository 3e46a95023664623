// The refresh timer: once a second it brings the dependent display state of the window into line
// with the current inputs. Ten steps, always in this order; a failure stops the timer.
#include "editor/frame/TFrmVol.h"

#include "editor/frame/TTeilsystem.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QTimer>

namespace {

constexpr int iTimerSchritte = 10;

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

    TTimerTick t;
    // The counter names the step of a failure: it is raised only when a step has ended.
    int iStep = 0;
    try {
        for (; iStep < iTimerSchritte; ++iStep) {
            if (fnTimerSchrittPruefung)
                fnTimerSchrittPruefung(iStep);
            TimerSchrittFenster(iStep, t);
            for (const auto& teil : m_teilsysteme)
                teil->TimerSchritt(iStep, t);
        }
    } catch (...) {
        Timer1->stop();
        platform::showMessage(QStringLiteral("Anwendungsfehler(QOR-Timer-Funktion) ! Step:") +
                                  QString::number(iStep),
                              QStringLiteral("Fehler"));
    }
}

// What each step brings into line (the subsystems named do their part in their TimerSchritt):
//   0 refresh after a change of the outside temperature (rooms), progress bar, room inputs;
//   1 regulator of the circuit while a circuit or room is selected;
//   2 floor area (volume);  3 volume total (volume);  4 room figures and body table (volume),
//     special fittings, heat-pump light, pipe group, flow-temperature labels;
//   5 pictures of the plant scheme, flow temperature, transmission hint;
//   6 layout by circuit kind;  7 pages, flow-temperature buttons, manifold hint (the window);
//   8 pump-size hint;  9 pump data source, room and variant states (insulation).
void TFrmVol::TimerSchrittFenster(int iSchritt, TTimerTick& t) {
    switch (iSchritt) {
    case 4:
        t.iErkanntVor = 0;
        t.iErkanntNach = 0;
        t.iGelistetVor = 0;
        t.iGelistetNach = 0;
        break;
    case 5:
        t.dVorlauf = 0;
        break;
    case 7:
        if (platform::isActivePage(TabProjekt) || platform::isActivePage(TabHK) ||
            platform::isActivePage(TabRaumdaten) || platform::isActivePage(TabHKErg))
            platform::setTabVisible(TabSonder, false);
        break;
    default:
        break;
    }
}
