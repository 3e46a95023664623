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

// Boxes held by HeldMessages, and how many hold them.
int g_iHalten = 0;
QList<ShownMessage>& gehalten() {
    static QList<ShownMessage> l;
    return l;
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
    if (m_onShow)
        m_onShow(own);
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    return firstAnswer(m.buttons);
}

HeldMessages::HeldMessages() {
    ++g_iHalten;
}

HeldMessages::~HeldMessages() {
    release();
}

namespace {

// One hold ends: the last one shows what was held.
void endHold() {
    if (--g_iHalten > 0)
        return;
    const QList<ShownMessage> l = std::exchange(gehalten(), {});
    for (const ShownMessage& m : l)
        showMessage(m.text, m.caption, m.buttons, m.icon);
}

} // namespace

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

Answer showMessage(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    const ShownMessage m{caption, text, buttons, icon};
    if (g_iHalten > 0 && buttons == Buttons::Ok) {
        gehalten().append(m);
        return Answer::Ok;
    }
    if (MessageHook* h = MessageHook::active())
        return h->take(m);
    if (MessagePresenter* p = installedPresenter())
        return p->present(m);
    qWarning("%s: %s", qPrintable(caption), qPrintable(text));
    return firstAnswer(buttons);
}

namespace {
int g_iDbFehler = 0;
bool g_bSchreibschutzGesagt = false;
}

int dbErrorsShown() {
    return g_iDbFehler;
}

bool isReadOnlyRefusal(const QString& engineMessage) {
    // The engine's text for every kind of refused write to a read-only database file or folder.
    return engineMessage.contains(QLatin1String("readonly database"), Qt::CaseInsensitive);
}

void setReadOnlySaid(bool said) {
    g_bSchreibschutzGesagt = said;
}

void showDbError(const QString& routineText, const QString& engineMessage, const QString& caption,
                 const QString& engineCaption) {
    ++g_iDbFehler;
    if (isReadOnlyRefusal(engineMessage)) {
        // Every later save is refused alike: the planner is told once, in the system's words.
        if (!g_bSchreibschutzGesagt) {
            g_bSchreibschutzGesagt = true;
            showMessage(QStringLiteral("Die Änderung kann nicht gespeichert werden: Die Datenbank von Velqor ist "
                                       "schreibgeschützt.\n\nVelqor zeigt die Projekte an, kann aber nichts "
                                       "speichern. Bitte Velqor aus einem beschreibbaren Programmordner starten "
                                       "oder die Schreibrechte ändern lassen."),
                        QStringLiteral("Hinweis"), Buttons::Ok, Icon::Warning);
        }
        return;
    }
    showMessage(routineText, caption, Buttons::Ok, Icon::Error);
    showMessage(engineMessage, engineCaption, Buttons::Ok, Icon::Error);
}

void beep() {
    if (MessageHook::active())
        return;
    if (MessagePresenter* p = installedPresenter())
        p->beep();
}

} // namespace platform
