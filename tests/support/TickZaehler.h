#pragma once

#include "platform/chart/Chart.h"

#include <QChart>
#include <QChartView>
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
                QObject::connect(w, &QValueAxis::tickCountChanged, [n = m_n] { ++*n; });
                QObject::connect(w, &QValueAxis::tickTypeChanged, [n = m_n] { ++*n; });
                QObject::connect(w, &QValueAxis::tickIntervalChanged, [n = m_n] { ++*n; });
            }
    }
    int Aenderungen() const { return *m_n; }
    int Achsen() const { return m_iAchsen; } // value axes watched

private:
    std::shared_ptr<int> m_n = std::make_shared<int>(0);
    int m_iAchsen = 0;
};
