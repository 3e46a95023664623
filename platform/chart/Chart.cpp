/*
 * Draws x/y series over two value axes and chooses ranges and ticks so that the labels are round
 * and not shortened. New points go straight into their series, but the axes follow them at the
 * next redraw, which measures the visible series, sets the axes that are not fixed and then fits
 * the ticks. Fitting has to lay the chart out to see whether a label was cut, so its results are
 * kept by range, wanted ticks and size. Changes outside that key, such as titles or formats, must
 * empty the store.
 */
#include "platform/chart/Chart.h"

#include "platform/sys/Formats.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsItemGroup>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPixmap>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace platform {

// Aims at no more than eight steps. For 81 the raw step is 10.125 and its power of ten 10; 10 is
// too small, so the step becomes 20, and five steps give an axis to 100 with 6 ticks and no
// decimals.
NiceAxis niceAxis(double dMax) {
    NiceAxis a;
    // Written as a negated comparison so that NaN is caught as well; zero, negative and infinite
    // values also get the default axis from 0 to 1.
    if (!(dMax > 0) || !std::isfinite(dMax))
        return a;
    const double dRoh = dMax / 8;
    const double dPotenz = std::pow(10.0, std::floor(std::log10(dRoh)));
    double dSchritt = dPotenz;
    // The raw step lies between 1 and 10 times the power of ten, so the factor 10 catches whatever
    // 5 does not cover.
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * dPotenz >= dRoh) {
            dSchritt = f * dPotenz;
            break;
        }
    // The small deduction keeps a quotient that rounding left just above a whole number from
    // adding an empty step.
    const double dSchritte = std::ceil(dMax / dSchritt - 1e-9);
    a.dStep = dSchritt;
    a.dMax = dSchritte * dSchritt;
    a.iTicks = static_cast<int>(dSchritte) + 1;
    // A step of 0.05 has the logarithm -1.3, rounded down to -2, hence two decimals. The small
    // addition keeps a step of 0.1 at one decimal should its logarithm come out slightly below -1.
    a.iDecimals = std::max(0, -static_cast<int>(std::floor(std::log10(dSchritt) + 1e-9)));
    return a;
}

double niceAxisMax(double dMax) {
    return niceAxis(dMax).dMax;
}

void useProgramDecimalSeparator(QChart* chart) {
    if (platform::processFormats().decimalSeparator != QLatin1Char(','))
        return;
    // German locale settings supply the comma; leaving out the group separator prints 1000 rather
    // than 1.000.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(deutsch);
    chart->setLocalizeNumbers(true);
}

namespace {

// The label items QtCharts keeps for one axis: text items grouped beside the plot area (the axis
// titles are not grouped). Ordered bottom to top, left to right.
QList<QGraphicsTextItem*> labelItems(QChart* chart, Qt::Orientation orientation) {
    const QRectF plot = chart->plotArea();
    QList<QGraphicsTextItem*> items;
    QList<QGraphicsItem*> offen = chart->childItems();
    // Walks the whole item tree without recursion; the order of the visit does not matter because
    // the result is sorted at the end.
    while (!offen.isEmpty()) {
        QGraphicsItem* i = offen.takeLast();
        offen += i->childItems();
        auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(i);
        if (!t || !t->isVisible() || !qgraphicsitem_cast<QGraphicsItemGroup*>(t->parentItem()))
            continue;
        // Wholly left of the plot, or wholly under it: the first label of the x axis stands
        // centred on the plot's left edge, the first of the y axis on its bottom edge.
        const QRectF r = chart->mapRectFromScene(t->sceneBoundingRect());
        const bool bLinks = r.right() <= plot.left() + 1;
        const bool bUnten = r.top() >= plot.bottom() - 1;
        // An item that is both left of the plot and under it belongs to neither axis.
        if (orientation == Qt::Vertical ? bLinks && !bUnten : bUnten && !bLinks)
            items << t;
    }
    std::sort(items.begin(), items.end(), [&](const QGraphicsTextItem* a, const QGraphicsTextItem* b) {
        const QPointF pa = a->sceneBoundingRect().center();
        const QPointF pb = b->sceneBoundingRect().center();
        // Scene y grows downwards, so the larger y comes first to give bottom to top.
        return orientation == Qt::Vertical ? pa.y() > pb.y() : pa.x() < pb.x();
    });
    return items;
}

// Judges the texts of the latest layout, so the layout must be brought up to date before asking.
bool labelsCut(QChart* chart, Qt::Orientation orientation) {
    for (const QGraphicsTextItem* t : labelItems(chart, orientation))
        if (t->toPlainText().endsWith(QLatin1String("...")))
            return true;
    return false;
}

} // namespace

// Lays out its ticks again once the chart has its new size.
class Chart::View : public QChartView {
public:
    View(QChart* chart, Chart* owner) : QChartView(chart, owner), m_owner(owner) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        // The base class has to resize the chart first, because fitTicks reads the chart's size
        // both for its key and for the layout.
        QChartView::resizeEvent(e);
        m_owner->fitTicks();
    }

private:
    Chart* m_owner;
};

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
    // Both axes must exist before the view can receive a resize, since that leads to fitTicks,
    // which reads them.
    m_view = new View(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
}

Chart::~Chart() = default;

void Chart::setXTitle(const QString& title) {
    m_x->setTitleText(title);
    forgetFit();
}

void Chart::setYTitle(const QString& title) {
    m_y->setTitleText(title);
    forgetFit();
}

void Chart::setLegendVisible(bool visible) {
    m_chart->legend()->setVisible(visible);
    forgetFit();
}

void Chart::setLabelFormats(const QString& xFormat, const QString& yFormat) {
    m_x->setLabelFormat(xFormat);
    m_y->setLabelFormat(yFormat);
    forgetFit();
}

void Chart::setFixedYRange(double min, double max, int tickCount) {
    fixRange(m_y, m_fixedY, m_yTicks, min, max, tickCount);
}

void Chart::setFixedXRange(double min, double max, int tickCount) {
    fixRange(m_x, m_fixedX, m_xTicks, min, max, tickCount);
}

// From here on redraw leaves this axis alone. A tickCount of 1 or less keeps the wanted count as
// it was; ticks refers to the member for this axis, so a new count also changes the key of the
// fits.
void Chart::fixRange(QValueAxis* axis, bool& fixed, int& ticks, double min, double max, int tickCount) {
    fixed = true;
    axis->setRange(min, max);
    if (tickCount > 1)
        ticks = tickCount;
    fitTicks();
}

// The shortcut asks for the same ends and starting count, and also that the axis still stands at
// the range found then, so a range set in between is not taken for the remembered one.
void Chart::applyNiceRange(QValueAxis* axis, std::optional<NiceInput>& last, double lo, double hi, int& ticks) {
    if (last && last->lo == lo && last->hi == hi && last->ticks == ticks && axis->min() == last->min &&
        axis->max() == last->max) {
        ticks = last->resultTicks;
        return;
    }
    // Kept because ticks is overwritten with the count found, while the remembered input needs the
    // count that went in.
    const int iVorher = ticks;
    // An earlier fit may have left dynamic ticks or a thinned count; both are put back before the
    // round numbers are worked out from them.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(ticks);
    axis->setRange(lo, hi);
    axis->applyNiceNumbers();
    ticks = axis->tickCount();
    last = NiceInput{lo, hi, iVorher, axis->min(), axis->max(), ticks};
    // The axis' ticks were set back: whatever range came out, they are fitted (or taken) again.
    m_fitShown = false;
}

int Chart::addLineSeries(const QString& name, const QColor& color) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(color);
    pen.setWidth(2);
    s->setPen(pen);
    // The chart owns the series from here on. m_series holds plain pointers, and a position in it
    // is the index given to the caller, so entries must keep their order.
    m_chart->addSeries(s);
    s->attachAxis(m_x);
    s->attachAxis(m_y);
    m_series.append(s);
    forgetFit();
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
        // Without clipping, the value beside a point near the plot's edge stays whole.
        s->setPointLabelsClipping(false);
    }
    m_chart->addSeries(s);
    s->attachAxis(m_x);
    s->attachAxis(m_y);
    m_series.append(s);
    forgetFit();
    return int(m_series.size()) - 1;
}

// Replaces the points without touching the axes, so several series can be filled before one
// redraw. An index out of range is ignored.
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
    if (series < 0 || series >= m_series.size() || m_series[series]->isVisible() == visible)
        return;
    m_series[series]->setVisible(visible);
    // A legend shows the visible series beside the plot.
    if (m_chart->legend()->isVisible())
        forgetFit();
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
    // The limits start at 0, so an axis that is not fixed includes 0, and without points it runs
    // from 0 to 1 before rounding. The y limits are stretched by 8 percent: a peak of 100 counts
    // as 108 and asks for an axis to 120, where 100 itself would end at the peak.
    double dXMin = 0;
    double dX = 0;
    double dYMin = 0;
    double dY = 0;
    for (const QXYSeries* s : m_series) {
        if (!s->isVisible())
            continue;
        for (const QPointF& p : s->points()) {
            // The running limit stands first on purpose: std::min and std::max return their first
            // argument when a comparison with NaN fails, so such a coordinate leaves the limits
            // unchanged.
            dXMin = std::min(dXMin, p.x());
            dX = std::max(dX, p.x());
            dYMin = std::min(dYMin, p.y());
            dY = std::max(dY, p.y());
        }
    }
    // The nice numbers start from the ticks the axes were given, not from those fitTicks left.
    // Below 0 the axis reaches as far as above it would for the same distance.
    if (!m_fixedX)
        applyNiceRange(m_x, m_xNice, dXMin < 0 ? -niceAxisMax(-dXMin) : 0, niceAxisMax(dX), m_xTicks);
    // Room above the highest point for its value mark.
    if (!m_fixedY)
        applyNiceRange(m_y, m_yNice, dYMin < 0 ? -niceAxisMax(-dYMin * 1.08) : 0, niceAxisMax(dY * 1.08),
                       m_yTicks);
    // Has to follow the ranges, which are part of the key and give the distance between ticks.
    fitTicks();
    m_chart->update();
    m_view->update();
}

// Takes the wanted tick counts, not those on the axes: fitting changes the latter, and the key
// would then no longer match its own result.
Chart::FitInput Chart::fitInput() const {
    return {m_x->min(), m_x->max(), m_y->min(), m_y->max(), m_xTicks, m_yTicks, m_chart->size()};
}

// Lays nothing out itself; the next fitTicks, from a redraw, a resize or a fixed range, does the
// work.
void Chart::forgetFit() {
    m_fits.clear();
    m_fitShown = false;
}

// Count serves fixed ticks, anchor and interval serve dynamic ones; all are saved so that either
// kind can be restored.
Chart::AxisTicks Chart::ticksOf(const QValueAxis* axis) {
    return {int(axis->tickType()), axis->tickCount(), axis->tickAnchor(), axis->tickInterval()};
}

void Chart::setTicks(QValueAxis* axis, const AxisTicks& ticks) {
    axis->setTickType(QValueAxis::TickType(ticks.type));
    axis->setTickCount(ticks.count);
    axis->setTickAnchor(ticks.anchor);
    axis->setTickInterval(ticks.interval);
}

void Chart::fitTicks() {
    const FitInput input = fitInput();
    for (qsizetype i = 0; i < m_fits.size(); ++i) {
        if (!(m_fits.at(i).input == input))
            continue;
        // The newest fit is already on the axes. If applyNiceRange has reset the ticks since,
        // m_fitShown is false and the stored ticks are set again below, without a trial layout.
        if (i == 0 && m_fitShown)
            return;
        // Moving a reused fit to the front keeps the list in order of last use, so the entry
        // dropped beyond eight is the one unused for longest.
        const Fit f = m_fits.takeAt(i);
        setTicks(m_x, f.x);
        setTicks(m_y, f.y);
        m_fits.prepend(f);
        m_fitShown = true;
        return;
    }
    // Every fit starts from the ticks the axes were given.
    for (auto [axis, ticks] : {std::pair{m_x, m_xTicks}, std::pair{m_y, m_yTicks}}) {
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setTickCount(ticks);
    }
    // The labels beside the plot take width from it, so y is settled before x is tried.
    fitTicks(m_y, Qt::Vertical, m_yTicks);
    fitTicks(m_x, Qt::Horizontal, m_xTicks);
    // Stored even when the chart had no size and nothing was tried; as the size is part of the
    // key, that entry does not serve a chart with a real size.
    m_fits.prepend({input, ticksOf(m_x), ticksOf(m_y)});
    // A recompute comes back to a few inputs; more are seldom worth keeping.
    if (m_fits.size() > 8)
        m_fits.removeLast();
    m_fitShown = true;
}

void Chart::fitTicks(QValueAxis* axis, Qt::Orientation orientation, int wantedTicks) {
    QGraphicsLayout* layout = m_chart->layout();
    // Fewer than two ticks would leave no interval to divide by, and an empty chart has no room to
    // try labels in.
    if (!layout || wantedTicks < 2 || m_chart->size().isEmpty())
        return;
    // A label at every k-th of the wanted ticks, k growing until no label is cut; from the
    // lowest value, so that the labels stay on the values the axis was given.
    const double dSchritt = (axis->max() - axis->min()) / (wantedTicks - 1);
    for (int k : {1, 2, 5, 10, 20, 50}) {
        const int iIntervalle = wantedTicks - 1;
        if (k >= iIntervalle) {
            // With k spanning the whole range just both ends remain. This is the last resort and
            // is accepted even if a label is still cut.
            axis->setTickType(QValueAxis::TicksFixed);
            axis->setTickCount(2);
        } else if (iIntervalle % k == 0) {
            // k divides the intervals evenly, so a fixed count lands on wanted ticks and includes
            // both ends.
            axis->setTickType(QValueAxis::TicksFixed);
            axis->setTickCount(iIntervalle / k + 1);
        } else {
            // An uneven k needs dynamic ticks: with 7 intervals and k = 2, labels stand at steps
            // 0, 2, 4 and 6 and the upper end has none. A fixed count would move them to values
            // between the wanted ticks.
            axis->setTickAnchor(axis->min());
            axis->setTickInterval(k * dSchritt);
            axis->setTickType(QValueAxis::TicksDynamic);
        }
        // The layout must run at once; otherwise labelsCut would read the labels of the previous
        // trial.
        layout->invalidate();
        layout->activate();
        if (k >= iIntervalle || !labelsCut(m_chart, orientation))
            return;
    }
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

// Reads the text items on the chart, so ticks dropped by the fit are missing here too.
QStringList Chart::axisLabels(Qt::Orientation orientation) const {
    QStringList labels;
    for (const QGraphicsTextItem* t : labelItems(m_chart, orientation))
        labels << t->toPlainText();
    return labels;
}

// Renders the view as it stands: points set since the last redraw appear against the old axes.
// False when the file could not be written.
bool Chart::saveImage(const QString& path) const {
    return m_view->grab().save(path);
}

void Chart::copyToClipboard() const {
    if (QClipboard* c = QApplication::clipboard())
        c->setPixmap(m_view->grab());
}

} // namespace platform
