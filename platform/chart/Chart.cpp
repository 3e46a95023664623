#include "platform/chart/Chart.h"

#include "platform/sys/Formats.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLineSeries>
#include <QPixmap>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace platform {

NiceAxis niceAxis(double dMax) {
    NiceAxis a;
    if (!(dMax > 0) || !std::isfinite(dMax))
        return a;
    const double dRoh = dMax / 8;
    const double dPotenz = std::pow(10.0, std::floor(std::log10(dRoh)));
    double dSchritt = dPotenz;
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * dPotenz >= dRoh) {
            dSchritt = f * dPotenz;
            break;
        }
    const double dSchritte = std::ceil(dMax / dSchritt - 1e-9);
    a.dStep = dSchritt;
    a.dMax = dSchritte * dSchritt;
    a.iTicks = static_cast<int>(dSchritte) + 1;
    a.iDecimals = std::max(0, -static_cast<int>(std::floor(std::log10(dSchritt) + 1e-9)));
    return a;
}

double niceAxisMax(double dMax) {
    return niceAxis(dMax).dMax;
}

void useProgramDecimalSeparator(QChart* chart) {
    if (platform::processFormats().decimalSeparator != QLatin1Char(','))
        return;
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(deutsch);
    chart->setLocalizeNumbers(true);
}

Chart::Chart(QWidget* parent) : QWidget(parent), m_chart(new QChart) {
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    useProgramDecimalSeparator(m_chart);
    m_x = new QValueAxis;
    m_y = new QValueAxis;
    // "%d" prints empty labels with localized numbers in Qt 6.4.
    m_x->setLabelFormat(QStringLiteral("%.1f"));
    m_y->setLabelFormat(QStringLiteral("%.1f"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_y, Qt::AlignLeft);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
}

Chart::~Chart() = default;

void Chart::setXTitle(const QString& title) {
    m_x->setTitleText(title);
}

void Chart::setYTitle(const QString& title) {
    m_y->setTitleText(title);
}

void Chart::setLegendVisible(bool visible) {
    m_chart->legend()->setVisible(visible);
}

void Chart::setLabelFormats(const QString& xFormat, const QString& yFormat) {
    m_x->setLabelFormat(xFormat);
    m_y->setLabelFormat(yFormat);
}

void Chart::setFixedYRange(double min, double max, int tickCount) {
    m_fixedY = true;
    m_y->setRange(min, max);
    if (tickCount > 1)
        m_y->setTickCount(tickCount);
}

int Chart::addLineSeries(const QString& name, const QColor& color) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(color);
    pen.setWidth(2);
    s->setPen(pen);
    m_chart->addSeries(s);
    s->attachAxis(m_x);
    s->attachAxis(m_y);
    m_series.append(s);
    return int(m_series.size()) - 1;
}

int Chart::addPointSeries(const QString& name, const QColor& color, bool valueMarks) {
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    s->setMarkerSize(9);
    s->setColor(color);
    s->setBorderColor(color);
    if (valueMarks) {
        s->setPointLabelsVisible(true);
        s->setPointLabelsFormat(QStringLiteral("@yPoint"));
        s->setPointLabelsClipping(false);
    }
    m_chart->addSeries(s);
    s->attachAxis(m_x);
    s->attachAxis(m_y);
    m_series.append(s);
    return int(m_series.size()) - 1;
}

void Chart::setPoints(int series, const QList<QPointF>& points) {
    if (series < 0 || series >= m_series.size())
        return;
    m_series[series]->replace(points);
}

QList<QPointF> Chart::points(int series) const {
    if (series < 0 || series >= m_series.size())
        return {};
    return m_series[series]->points();
}

void Chart::setSeriesVisible(int series, bool visible) {
    if (series >= 0 && series < m_series.size())
        m_series[series]->setVisible(visible);
}

void Chart::setPointMarkersVisible(int series, bool visible) {
    if (series >= 0 && series < m_series.size())
        m_series[series]->setPointsVisible(visible);
}

bool Chart::isSeriesVisible(int series) const {
    return series >= 0 && series < m_series.size() && m_series[series]->isVisible();
}

QColor Chart::seriesColor(int series) const {
    return series >= 0 && series < m_series.size() ? m_series[series]->color() : QColor();
}

void Chart::redraw() {
    double dXMin = 0;
    double dX = 0;
    double dYMin = 0;
    double dY = 0;
    for (const QXYSeries* s : m_series) {
        if (!s->isVisible())
            continue;
        for (const QPointF& p : s->points()) {
            dXMin = std::min(dXMin, p.x());
            dX = std::max(dX, p.x());
            dYMin = std::min(dYMin, p.y());
            dY = std::max(dY, p.y());
        }
    }
    // Below 0 the axis reaches as far as above it would for the same distance.
    m_x->setRange(dXMin < 0 ? -niceAxisMax(-dXMin) : 0, niceAxisMax(dX));
    if (!m_fixedY) {
        // Room above the highest point for its value mark.
        m_y->setRange(dYMin < 0 ? -niceAxisMax(-dYMin * 1.08) : 0, niceAxisMax(dY * 1.08));
        m_y->applyNiceNumbers();
    }
    m_x->applyNiceNumbers();
    m_chart->update();
    m_view->update();
}

double Chart::xMin() const {
    return m_x->min();
}

double Chart::yMin() const {
    return m_y->min();
}

double Chart::xMax() const {
    return m_x->max();
}

double Chart::yMax() const {
    return m_y->max();
}

bool Chart::saveImage(const QString& path) const {
    return m_view->grab().save(path);
}

void Chart::copyToClipboard() const {
    if (QClipboard* c = QApplication::clipboard())
        c->setPixmap(m_view->grab());
}

} // namespace platform
