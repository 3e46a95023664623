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

// The database error pair: the routine's own box, then the engine's message captioned "SQL Error"
// (for a full disk, what it means in German).
// A write refused because the database is read-only is said once per run instead (and once per
// action, ReadOnlySaidPerAction), in German (in a box captioned "Hinweis"); later refusals are
// counted but silent. Where another program holds the database, the second box names that in
// German (lockedDatabaseText), once in each input of the user or action (outside both, each time):
// every later routine of it meets the same lock, and its pair would say nothing new (counted,
// silent).
PLATFORM_EXPORT void showDbError(const QString& routineText, const QString& engineMessage,
                                 const QString& caption = QStringLiteral("DB-Fehler"),
                                 const QString& engineCaption = QStringLiteral("SQL Error"));

// Whether an engine message is a write refused by a read-only database (file or folder).
PLATFORM_EXPORT bool isReadOnlyRefusal(const QString& engineMessage);
// How many such refusals showDbError has reported (said or silent): an action whose failure they
// explain adds no box of its own to the read-only notice.
PLATFORM_EXPORT int readOnlyRefusals();
// Marks that the run has said the database is read-only (the start's own check), or forgets it
// (a new run, tests): showDbError then stays silent about refused writes.
PLATFORM_EXPORT void setReadOnlySaid(bool said);
// Whether the engine gave up waiting because another connection (another program) holds the
// database: a writer in its transaction, or one that locks it even against reading.
PLATFORM_EXPORT bool isLockRefusal(const QString& engineMessage);
// Whether the engine could not write because the disk holding the database is full (its second
// box then says so in the planner's words).
PLATFORM_EXPORT bool isDiskFullRefusal(const QString& engineMessage);
// What every box says of such a lock, in the planner's words (its first sentence names the cause;
// callers add what it kept from doing).
PLATFORM_EXPORT QString lockedDatabaseText();
// How many database errors showDbError has reported (said, held or silent): an action whose
// failure one of them explains adds no box of its own.
PLATFORM_EXPORT int dbErrorsReported();

// Held by an action started in order to store (runAsOneAction holds one): a write that the
// read-only database refuses within it is said once, also when the run has said so before, so
// that such an action never ends storing nothing without a word (another program's lock, too, is
// said once in it). Nested ones are one action, and one that runs within an input of the user
// (UserInput) is part of that input.
class PLATFORM_EXPORT ReadOnlySaidPerAction {
public:
    ReadOnlySaidPerAction();
    ~ReadOnlySaidPerAction();
    ReadOnlySaidPerAction(const ReadOnlySaidPerAction&) = delete;
    ReadOnlySaidPerAction& operator=(const ReadOnlySaidPerAction&) = delete;

private:
    bool m_bEigeneRunde = false;
};

// Held while the application dispatches one input of the user (the press of a mouse button or a
// key, a shortcut, closing a window; platform::Application holds one for each): whatever stores
// on its way, in any handler, says a write the read-only database refuses once, also when the run
// has said so before. A click is one input: the release of a button continues what its press
// began. An input within a modal box opened on the way is an input of its own.
class PLATFORM_EXPORT UserInput {
public:
    enum class Kind { Begins, Continues };
    explicit UserInput(Kind kind);
    ~UserInput();
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

private:
    int m_iVorher = 0;
    bool m_bVorherGesagt = false;
    bool m_bVorherSperreGesagt = false;
};

// ---- Whether an action failed ------------------------------------------------------------------
// The one rule by which an action that runs several routines (a press, the refresh of every room,
// a balancing) learns that one of them failed: since the action began, a database error was
// reported (showDbError, said or silent), a transaction of the database layer could not begin or
// was rolled back, or a routine noted a failure it said in a box of its own (noteFailure).
PLATFORM_EXPORT void noteFailure();
PLATFORM_EXPORT int failuresNoted();
// Taken when an action begins; failed() tells whether anything on its way failed since.
class FailureMark {
public:
    FailureMark() : m_before(failuresNoted()) {}
    bool failed() const { return failuresNoted() != m_before; }

private:
    int m_before;
};

// ---- Error boxes inside a write transaction ---------------------------------------------------
// The database layer holds these while a transaction of it is open (counted, nested ones too): the
// error boxes of routines inside an action wait until its outermost transaction has ended, so that
// no box is open while the action holds its write transaction (and no refresh tick runs under
// one). The last release shows them in their order. Any other box shows the waiting ones first.
PLATFORM_EXPORT void holdDbErrors();
PLATFORM_EXPORT void releaseDbErrors();
// Holds them for as long as it lives: an action whose page, after a rollback, shows what is stored
// again before its boxes come.
class DbErrorsHeld {
public:
    DbErrorsHeld() { holdDbErrors(); }
    ~DbErrorsHeld() { releaseDbErrors(); }
    DbErrorsHeld(const DbErrorsHeld&) = delete;
    DbErrorsHeld& operator=(const DbErrorsHeld&) = delete;
};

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
    // Runs with each box as it is shown, before its answer: what the event loop of a modal box
    // would run meanwhile (a timer tick).
    void whileShown(std::function<void(const ShownMessage&)> f) { m_whileShown = std::move(f); }

    static MessageHook* active();
    Answer take(const ShownMessage& m);

private:
    QList<Answer> m_script;
    QList<ShownMessage> m_shown;
    MessageHook* m_previous = nullptr;
    std::function<void(const ShownMessage&)> m_whileShown;
};

} // namespace platform
