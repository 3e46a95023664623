/*
 * Holds the replaceable clock and the last stamp as function-local statics, which are set up on
 * first use.
 */
#include "platform/sys/Clock.h"

#include <utility>

namespace platform {

namespace {
std::function<QDateTime()>& clock() {
    static std::function<QDateTime()> c;
    return c;
}

qint64& lastStamp() {
    static qint64 last = -1;
    return last;
}
} // namespace

QDateTime now() {
    return clock() ? clock()() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> c) {
    clock() = std::move(c);
    lastStamp() = -1;
}

qint64 claimStamp(qint64 candidate) {
    qint64& last = lastStamp();
    // After 10, the candidates 12, 12 and 5 give 12, 13 and 14: stamps rise strictly until
    // setClock resets them.
    last = candidate > last ? candidate : last + 1;
    return last;
}

} // namespace platform
