#include "platform/sys/Messages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <utility>

namespace platform {

namespace {

MessageHook*& activeHook() {
    static MessageHook* h = nullptr;
    return h;
}

MessagePresenter*& installedPresenter() {
    static MessagePresenter* p = nullptr;
    return p;
}

} // namespace

MessagePresenter::~MessagePresenter() = default;

void setMessagePresenter(MessagePresenter* presenter) {
    installedPresenter() = presenter;
}

MessagePresenter* messagePresenter() {
    return installedPresenter();
}

Answer firstAnswer(Buttons b) {
    switch (b) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Retry;
    case Buttons::AbortRetryIgnore:
        return Answer::Abort;
    }
    return Answer::Ok;
}

MessageHook::MessageHook() : m_previous(activeHook()) {
    activeHook() = this;
}

// Hooks need not end in the reverse order of their start (tests hold them in owners of
// their own): this one is taken out of the chain wherever it stands.
MessageHook::~MessageHook() {
    if (activeHook() == this) {
        activeHook() = m_previous;
        return;
    }
    for (MessageHook* h = activeHook(); h; h = h->m_previous)
        if (h->m_previous == this) {
            h->m_previous = m_previous;
            return;
        }
}

MessageHook* MessageHook::active() {
    return activeHook();
}

QStringList MessageHook::captions() const {
    QStringList l;
    for (const ShownMessage& m : m_shown)
        l << m.caption;
    return l;
}

Answer MessageHook::take(const ShownMessage& m) {
    // Texts of their own: a literal of a library shares the library's constant data, which is gone
    // once the library is unloaded, while the test reads the record afterwards.
    ShownMessage own = m;
    own.caption = QString(m.caption.constData(), m.caption.size());
    own.text = QString(m.text.constData(), m.text.size());
    m_shown.append(own);
    if (m_whileShown)
        m_whileShown(own);
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    return firstAnswer(m.buttons);
}

namespace {

int g_iFehler = 0;
int g_iDbFehler = 0;
int g_iSchreibschutz = 0;
bool g_bSchreibschutzGesagt = false;
// The round a read-only refusal or another program's lock is said once in: an input of the user
// (UserInput) or an action begun outside one (ReadOnlySaidPerAction); 0 outside both. Rounds are
// numbered afresh each time. Whether the running round has said it goes with the round: a round
// within it (a box's click) keeps its own. The last input began is remembered with what it said,
// for the release that continues it.
struct Runde {
    int iNr = 0;
    bool bGesagt = false;
    bool bSperreGesagt = false;
};
Runde g_runde;
Runde g_letzteEingabe;
int g_iLetzteRunde = 0;
int g_iAktionen = 0;

// A round begins (or one resumes); the one it interrupts is kept by the caller to come back to.
Runde BeginneRunde(const Runde& r) {
    return std::exchange(g_runde, r);
}

void EndeRunde(const Runde& vorher) {
    if (g_runde.iNr == g_letzteEingabe.iNr)
        g_letzteEingabe = g_runde;
    g_runde = vorher;
}

// Database errors held while a transaction is open (holdDbErrors), and how many hold them.
struct HeldDbError {
    QString routineText, engineMessage, caption, engineCaption;
    bool bSchreibschutz = false; // a refused write, said as the read-only notice
};
int g_iHalten = 0;
QList<HeldDbError> g_gehalten;

// Boxes that only inform, held while an in-place editor commits (HeldMessages), and how many hold them.
int g_iMeldungenHalten = 0;
QList<ShownMessage> g_gehalteneMeldungen;

// Texts of their own: a held box may outlive the literals of the routine that raised it.
QString eigen(const QString& t) {
    return QString(t.constData(), t.size());
}

Answer present(const ShownMessage& m) {
    if (MessageHook* h = MessageHook::active())
        return h->take(m);
    if (MessagePresenter* p = installedPresenter())
        return p->present(m);
    qWarning("%s: %s", qPrintable(m.caption), qPrintable(m.text));
    return firstAnswer(m.buttons);
}

// A box that only informs waits while an in-place editor is open; any other is shown at once.
Answer presentOrHold(const ShownMessage& m) {
    if (g_iMeldungenHalten > 0 && m.buttons == Buttons::Ok) {
        g_gehalteneMeldungen.append({eigen(m.caption), eigen(m.text), m.buttons, m.icon});
        return Answer::Ok;
    }
    return present(m);
}

// The boxes of one database error.
void presentDbError(const HeldDbError& e) {
    if (e.bSchreibschutz) {
        presentOrHold(
            {QStringLiteral("Hinweis"),
             QStringLiteral("Die Änderung kann nicht gespeichert werden: Die Datenbank von Velqor ist "
                            "schreibgeschützt.\n\nVelqor zeigt die Projekte an, kann aber nichts "
                            "speichern. Bitte Velqor aus einem beschreibbaren Programmordner starten "
                            "oder die Schreibrechte ändern lassen."),
             Buttons::Ok, Icon::Warning});
        return;
    }
    presentOrHold({e.caption, e.routineText, Buttons::Ok, Icon::Error});
    presentOrHold({e.engineCaption, e.engineMessage, Buttons::Ok, Icon::Error});
}

// The second box of a pair: the engine's message, or for a lock or a full disk what it means to
// the planner.
QString Ursache(const QString& engineMessage) {
    if (isLockRefusal(engineMessage))
        return lockedDatabaseText() +
               QStringLiteral("\n\nBitte das andere Programm beenden und den Schritt danach wiederholen.");
    if (isDiskFullRefusal(engineMessage))
        return QStringLiteral("Auf dem Datenträger der Datenbank von Velqor ist kein Platz mehr frei.\n\n"
                              "Bitte Platz schaffen und den Schritt danach wiederholen.");
    return engineMessage;
}

void showHeldDbErrors() {
    // Each taken out before it is shown: a box's own event loop may show the rest meanwhile.
    while (!g_gehalten.isEmpty())
        presentDbError(g_gehalten.takeFirst());
}

// One hold of informing boxes ends: the last one shows what was held, in its order.
void endHold() {
    if (--g_iMeldungenHalten > 0)
        return;
    const QList<ShownMessage> l = std::exchange(g_gehalteneMeldungen, {});
    for (const ShownMessage& m : l)
        showMessage(m.text, m.caption, m.buttons, m.icon);
}

} // namespace

Answer showMessage(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    // Error boxes still waiting for the end of a transaction come before any later box.
    showHeldDbErrors();
    return presentOrHold({caption, text, buttons, icon});
}

HeldMessages::HeldMessages() {
    ++g_iMeldungenHalten;
}

HeldMessages::~HeldMessages() {
    release();
}

void HeldMessages::release() {
    if (!m_holding)
        return;
    m_holding = false;
    endHold();
}

void HeldMessages::releaseLater() {
    if (!m_holding)
        return;
    m_holding = false;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &endHold, Qt::QueuedConnection);
    else
        endHold();
}

void noteFailure() {
    ++g_iFehler;
}

int failuresNoted() {
    return g_iFehler;
}

void holdDbErrors() {
    ++g_iHalten;
}

void releaseDbErrors() {
    if (g_iHalten > 0 && --g_iHalten == 0)
        showHeldDbErrors();
}

bool isReadOnlyRefusal(const QString& engineMessage) {
    // The engine's text for every kind of refused write to a read-only database file or folder.
    return engineMessage.contains(QLatin1String("readonly database"), Qt::CaseInsensitive);
}

bool isLockRefusal(const QString& engineMessage) {
    return engineMessage.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
           engineMessage.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}

bool isDiskFullRefusal(const QString& engineMessage) {
    return engineMessage.contains(QLatin1String("database or disk is full"), Qt::CaseInsensitive);
}

QString lockedDatabaseText() {
    return QStringLiteral("Die Datenbank von Velqor wird gerade von einem anderen Programm verwendet und ist "
                          "gesperrt.");
}

int dbErrorsReported() {
    return g_iDbFehler;
}

int readOnlyRefusals() {
    return g_iSchreibschutz;
}

void setReadOnlySaid(bool said) {
    g_bSchreibschutzGesagt = said;
}

ReadOnlySaidPerAction::ReadOnlySaidPerAction() {
    if (g_iAktionen++ == 0 && g_runde.iNr == 0) {
        m_bEigeneRunde = true;
        BeginneRunde({++g_iLetzteRunde, false});
    }
}

ReadOnlySaidPerAction::~ReadOnlySaidPerAction() {
    --g_iAktionen;
    if (m_bEigeneRunde)
        EndeRunde({});
}

UserInput::UserInput(Kind kind) {
    if (kind == Kind::Begins || g_letzteEingabe.iNr == 0)
        g_letzteEingabe = {++g_iLetzteRunde, false};
    const Runde vorher = BeginneRunde(g_letzteEingabe);
    m_iVorher = vorher.iNr;
    m_bVorherGesagt = vorher.bGesagt;
    m_bVorherSperreGesagt = vorher.bSperreGesagt;
}

UserInput::~UserInput() {
    EndeRunde({m_iVorher, m_bVorherGesagt, m_bVorherSperreGesagt});
}

void showDbError(const QString& routineText, const QString& engineMessage, const QString& caption,
                 const QString& engineCaption) {
    noteFailure();
    ++g_iDbFehler;
    HeldDbError e{eigen(routineText), eigen(Ursache(engineMessage)), eigen(caption), eigen(engineCaption)};
    if (isLockRefusal(engineMessage) && g_runde.iNr != 0) {
        // Every later step of the input meets the same lock: the first pair has said it.
        if (std::exchange(g_runde.bSperreGesagt, true))
            return;
    } else if (isReadOnlyRefusal(engineMessage)) {
        ++g_iSchreibschutz;
        // Every later write is refused alike: the user is told once, in the system's words, and
        // once more in each click or action that stores, which else would store nothing silently.
        bool& bGesagt = g_runde.iNr != 0 ? g_runde.bGesagt : g_bSchreibschutzGesagt;
        if (bGesagt)
            return;
        bGesagt = true;
        g_bSchreibschutzGesagt = true;
        e.bSchreibschutz = true;
    }
    if (g_iHalten > 0) {
        g_gehalten.append(std::move(e));
        return;
    }
    presentDbError(e);
}

void beep() {
    if (MessageHook::active())
        return;
    if (MessagePresenter* p = installedPresenter())
        p->beep();
}

} // namespace platform
