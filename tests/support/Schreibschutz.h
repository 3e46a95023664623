#pragma once

#include "platform/db/Query.h"
#include "platform/sys/Messages.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

// What a test of a read-only database leaves behind is undone at its end: the run's notice that
// the database is read-only is forgotten, and with an alias its connection writes again (the
// engine's query_only), so that the next test starts as the program does.
struct SchreibschutzVergessen {
    QString sAlias;
    ~SchreibschutzVergessen() {
        platform::setReadOnlySaid(false);
        if (!sAlias.isEmpty())
            platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 0")).execSql();
    }
};

// How many of the boxes shown were the notice that the database is read-only.
inline qsizetype Schreibschutzhinweise(const platform::MessageHook& hook) {
    qsizetype n = 0;
    for (const platform::ShownMessage& m : hook.shown())
        n += m.text.contains(QStringLiteral("schreibgeschützt")) ? 1 : 0;
    return n;
}

// An action on a read-only database says so once per click, also after the start has said it:
// `klick` runs twice with the start's notice said and twice without, each in a trace naming it.
inline void KlickeMitUndOhneStarthinweis(const std::function<void()>& klick, const QString& sWas = {}) {
    for (const bool bStartGesagt : {true, false}) {
        platform::setReadOnlySaid(bStartGesagt);
        for (int i = 0; i < 2; ++i) {
            const QString sZustand = QStringLiteral("%1, click %2")
                                         .arg(bStartGesagt ? QStringLiteral("said at the start")
                                                           : QStringLiteral("not yet"))
                                         .arg(i + 1);
            SCOPED_TRACE((sWas.isEmpty() ? sZustand : sWas + QStringLiteral(", ") + sZustand).toStdString());
            klick();
        }
    }
}
