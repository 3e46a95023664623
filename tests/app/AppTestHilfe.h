#pragma once

#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "tests/support/Kind.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <functional>
#include <memory>

// The main window as the program creates it (constructor and create event), boxes answered by the
// caller's hook.
inline std::unique_ptr<TMainForm1> NeuesHauptfenster() {
    return std::make_unique<TMainForm1>();
}

inline QStringList Texte(const platform::MessageHook& hook) {
    QStringList l;
    for (const platform::ShownMessage& m : hook.shown())
        l << m.text;
    return l;
}

// Processes events until the condition holds or the time is up; returns the condition.
inline bool WarteBis(const std::function<bool()>& bedingung, int iMs = 3000) {
    const QDeadlineTimer frist(iMs);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The schema counter of a database: every ALTER or CREATE changes it.
inline int SchemaVersion(const QString& sAlias) {
    platform::db::Query q(sAlias, QStringLiteral("PRAGMA schema_version"));
    q.open();
    return q.fieldInt(QStringLiteral("schema_version"));
}

inline int Zeilen(const QString& sAlias, const QString& sTabelle) {
    platform::db::Query q(sAlias, QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(sTabelle));
    q.open();
    return q.fieldInt(QStringLiteral("n"));
}
