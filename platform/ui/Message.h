#pragma once

#include "PlatformExport.h"

#include <QList>
#include <QString>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The one modal message box of the system.
PLATFORM_EXPORT Answer showMessage(const QString& text, const QString& caption, Buttons buttons = Buttons::Ok,
                                   Icon icon = Icon::None);

// The database error pair: the routine's own box, then the engine's message captioned "SQL Error".
PLATFORM_EXPORT void showDbError(const QString& routineText, const QString& engineMessage,
                                 const QString& caption = QStringLiteral("DB-Fehler"),
                                 const QString& engineCaption = QStringLiteral("SQL Error"));

struct ShownMessage {
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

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

    static MessageHook* active();
    Answer take(const ShownMessage& m);

private:
    QList<Answer> m_script;
    QList<ShownMessage> m_shown;
    MessageHook* m_previous = nullptr;
};

} // namespace platform
