#include "platform/chart/BarChart.h"

#include "platform/chart/Chart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QHorizontalBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace platform {

BarChart::BarChart(QWidget* parent) : QWidget(parent), m_chart(new QChart) {
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    useProgramDecimalSeparator(m_chart);
    m_series = new QHorizontalBarSeries;
    m_series->setBarWidth(0.4);
    m_series->setLabelsVisible(false);
    m_chart->addSeries(m_series);
    m_labels = new QBarCategoryAxis;
    m_values = new QValueAxis;
    // "%d" prints empty labels with localized numbers in Qt 6.4.
    m_values->setLabelFormat(QStringLiteral("%.1f"));
    m_chart->addAxis(m_labels, Qt::AlignLeft);
    m_chart->addAxis(m_values, Qt::AlignBottom);
    m_series->attachAxis(m_labels);
    m_series->attachAxis(m_values);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
}

BarChart::~BarChart() = default;

void BarChart::setTitle(const QString& title) {
    m_chart->setTitle(title);
}

QString BarChart::title() const {
    return m_chart->title();
}

void BarChart::setBars(const QList<QPair<QString, double>>& bars) {
    m_bars = bars;
    m_series->clear();
    auto* set = new QBarSet(QString());
    set->setColor(QColor(128, 128, 128));
    set->setBorderColor(QColor(96, 96, 96));
    QStringList labels;
    double dMax = 0;
    // The category axis runs from the bottom up: the first bar is added last to stand on top.
    for (auto it = bars.crbegin(); it != bars.crend(); ++it) {
        // Equal labels would share one category: a zero-width space keeps them apart.
        QString s = it->first;
        while (labels.contains(s))
            s += QChar(0x200B);
        labels << s;
        *set << it->second;
        dMax = std::max(dMax, it->second);
    }
    m_series->append(set);
    m_labels->clear();
    m_labels->append(labels);
    const NiceAxis achse = niceAxis(dMax);
    m_values->setRange(0, achse.dMax);
    m_values->setTickCount(achse.iTicks);
    m_values->setLabelFormat(QStringLiteral("%.%1f").arg(achse.iDecimals));
}

QImage BarChart::image() const {
    return m_view->grab().toImage();
}

bool BarChart::saveImage(const QString& path) const {
    return m_view->grab().save(path);
}

void BarChart::copyToClipboard() const {
    if (QClipboard* c = QApplication::clipboard())
        c->setPixmap(m_view->grab());
}

} // namespace platform
