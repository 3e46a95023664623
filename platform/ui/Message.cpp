#include "Message.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

MessageHook*& activeHook() {
    static MessageHook* h = nullptr;
    return h;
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

QMessageBox::StandardButtons toQt(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toQt(Icon i) {
    switch (i) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Answer fromQt(int r) {
    switch (r) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    default:
        return Answer::Cancel;
    }
}

} // namespace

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
    m_shown.append(m);
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    return firstAnswer(m.buttons);
}

Answer showMessage(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    if (MessageHook* h = MessageHook::active())
        return h->take(ShownMessage{caption, text, buttons, icon});
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No widgets (command-line tools): report on stderr and take the first answer.
        qWarning("%s: %s", qPrintable(caption), qPrintable(text));
        return firstAnswer(buttons);
    }
    QMessageBox box(toQt(icon), caption, text, toQt(buttons), QApplication::activeWindow());
    return fromQt(box.exec());
}

void showDbError(const QString& routineText, const QString& engineMessage, const QString& caption,
                 const QString& engineCaption) {
    showMessage(routineText, caption, Buttons::Ok, Icon::Error);
    showMessage(engineMessage, engineCaption, Buttons::Ok, Icon::Error);
}

} // namespace platform
