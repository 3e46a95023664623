#pragma once

#include "platform/sys/Formats.h"

// The number formats every deliverable sets at its start (decimal comma, thousands point),
// for the life of one test; the previous formats come back afterwards.
class DeutscheFormate {
public:
    DeutscheFormate() : m_vorher(platform::processFormats()) { setze(QLatin1Char(','), QLatin1Char('.')); }
    ~DeutscheFormate() { platform::processFormats() = m_vorher; }
    DeutscheFormate(const DeutscheFormate&) = delete;
    DeutscheFormate& operator=(const DeutscheFormate&) = delete;

    static void setze(QChar dezimal, QChar tausender) {
        platform::processFormats().decimalSeparator = dezimal;
        platform::processFormats().thousandSeparator = tausender;
    }

private:
    platform::Formats m_vorher;
};
