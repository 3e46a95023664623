#pragma once

#include "platform/PlatformExport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct ShownMessage {
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// The one modal message box of the system. The core only routes it: the UI library installs the
// presenter that shows it (platform/ui/Message.h), so code of the core and calculations reach the
// user without linking Qt Widgets. Without a presenter (command-line tools) the box is reported
// on stderr and answered with its first button.
PLATFORM_EXPORT Answer showMessage(const QString& text, const QString& caption, Buttons buttons = Buttons::Ok,
                                   Icon icon = Icon::None);

// Holds the boxes that only inform (one OK button) raised while one lives, and shows them in
// their order when the outermost ends (or release() is called on it). An in-place editor commits
// and closes inside one: a check's box then opens after the editor is gone, never over an editor
// that losing the focus to the box would close and destroy. A box that asks is shown at once.
class PLATFORM_EXPORT HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    // Ends the hold before the object goes (nothing more when called again).
    void release();
    // Ends the hold with the next round of events instead: the boxes then open once the code on
    // the stack (an editor's own handling of a paste, say) has returned.
    void releaseLater();

private:
    bool m_holding = true;
};

// The database error pair: the routine's own box, then the engine's message captioned "SQL Error".
// A write refused because the database is read-only is said once per run instead, in German (in
// a box captioned "Hinweis"); later refusals are counted but silent.
PLATFORM_EXPORT void showDbError(const QString& routineText, const QString& engineMessage,
                                 const QString& caption = QStringLiteral("DB-Fehler"),
                                 const QString& engineCaption = QStringLiteral("SQL Error"));

// Whether an engine message is a write refused by a read-only database (file or folder).
PLATFORM_EXPORT bool isReadOnlyRefusal(const QString& engineMessage);
// Marks that the run has said the database is read-only (the start's own check), or forgets it
// (a new run, tests): showDbError then stays silent about refused writes.
PLATFORM_EXPORT void setReadOnlySaid(bool said);

// How many database errors showDbError has reported in this process: a long run of several
// routines compares it before and after to know whether anything on its way failed.
PLATFORM_EXPORT int dbErrorsShown();

// The system's warning sound (nothing without a presenter).
PLATFORM_EXPORT void beep();

// What shows boxes to the user; installed once per process by the UI library.
class PLATFORM_EXPORT MessagePresenter {
public:
    virtual ~MessagePresenter();
    virtual Answer present(const ShownMessage& message) = 0;
    virtual void beep() = 0;
};

// Installs the presenter (nullptr removes it); the presenter must outlive its installation.
PLATFORM_EXPORT void setMessagePresenter(MessagePresenter* presenter);
PLATFORM_EXPORT MessagePresenter* messagePresenter();

// The answer a box gets when nobody can click: its first button.
PLATFORM_EXPORT Answer firstAnswer(Buttons buttons);

// Test hook: while installed no box is shown; every box is recorded and answered from a script
// (the first button's answer when the script is empty).
class PLATFORM_EXPORT MessageHook {
public:
    MessageHook();
    ~MessageHook();
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

    void answer(Answer a) { m_script.append(a); }
    const QList<ShownMessage>& shown() const { return m_shown; }
    QStringList captions() const;
    void clear() { m_shown.clear(); }
    // Runs when a box is shown, before it is answered: a test does there what an open box does
    // to the windows under it (it takes the focus, events run).
    void onShow(std::function<void(const ShownMessage&)> action) { m_onShow = std::move(action); }

    static MessageHook* active();
    Answer take(const ShownMessage& m);

private:
    QList<Answer> m_script;
    QList<ShownMessage> m_shown;
    std::function<void(const ShownMessage&)> m_onShow;
    MessageHook* m_previous = nullptr;
};

} // namespace platform
