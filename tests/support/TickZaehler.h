#pragma once

#include "platform/chart/Chart.h"

#include <QChart>
#include <QChartView>
#include <QList>
#include <QPair>
#include <QValueAxis>

#include <memory>

// Counts, from its creation, every change of the tick marks of a chart's value axes: laying the
// axis labels out again to fit them changes them, a chart left as it was does not.
class TickZaehler {
public:
    explicit TickZaehler(const platform::Chart& c) {
        const QChartView* v = c.findChild<QChartView*>();
        if (!v)
            return;
        for (QAbstractAxis* a : v->chart()->axes())
            if (auto* w = qobject_cast<QValueAxis*>(a)) {
                ++m_iAchsen;
                const auto notiere = [w, z = m_zustaende] { z->append({w->tickType(), w->tickCount()}); };
                QObject::connect(w, &QValueAxis::tickCountChanged, notiere);
                QObject::connect(w, &QValueAxis::tickTypeChanged, notiere);
                QObject::connect(w, &QValueAxis::tickIntervalChanged, notiere);
            }
    }
    int Aenderungen() const { return int(m_zustaende->size()); }
    // Each change's axis state: its kind of ticks and their count.
    const QList<QPair<QValueAxis::TickType, int>>& Zustaende() const { return *m_zustaende; }
    int Achsen() const { return m_iAchsen; } // value axes watched

private:
    std::shared_ptr<QList<QPair<QValueAxis::TickType, int>>> m_zustaende =
        std::make_shared<QList<QPair<QValueAxis::TickType, int>>>();
    int m_iAchsen = 0;
};
