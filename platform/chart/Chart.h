#pragma once

#include "platform/PlatformExport.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QValueAxis;
class QXYSeries;

namespace platform {

// A chart of x/y series over two value axes (QtCharts underneath): lines and points filled from
// rows the caller read, redrawn on request, saved as a picture. Forms describe their series once
// and hand each series its points; the axes follow the data.
//
//     Chart* c = new Chart(parent);
//     int iKurve = c->addLineSeries(QStringLiteral("Stufe1"), Qt::darkCyan);
//     int iPunkt = c->addPointSeries(QStringLiteral("Arbeitspunkt"), Qt::red, true);
//     c->setPoints(iKurve, punkte);  c->setPoints(iPunkt, {{1.2, 3.4}});  c->redraw();
class PLATFORM_EXPORT Chart : public QWidget {
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // Title under the x axis ("foot") and beside the y axis.
    void setXTitle(const QString& title);
    void setYTitle(const QString& title);
    void setLegendVisible(bool visible);
    // printf formats of the axis labels ("%.0f" for whole degrees; "%d" prints nothing in Qt 6.4).
    void setLabelFormats(const QString& xFormat, const QString& yFormat);
    // Keeps the y axis at this range instead of fitting it to the points; with tickCount > 1 that
    // many grid lines, from min to max. Where the chart is too small for a label at every line,
    // every second (fifth, tenth) line keeps one, so that no label is cut to "...".
    void setFixedYRange(double min, double max, int tickCount = 0);
    // The same for the x axis: it stays at this range also without points (an empty axis from 0
    // to 1 would label its quarters with rounded whole numbers).
    void setFixedXRange(double min, double max, int tickCount = 0);

    // A line through its points in x order; returns the series' index.
    int addLineSeries(const QString& name, const QColor& color);
    // Single points as squares (else circles), with their y value written beside them when
    // valueMarks is set.
    int addPointSeries(const QString& name, const QColor& color, bool valueMarks);

    int seriesCount() const { return int(m_series.size()); }
    void setPoints(int series, const QList<QPointF>& points);
    QList<QPointF> points(int series) const;
    void setSeriesVisible(int series, bool visible);
    // Marks each point of a line series.
    void setPointMarkersVisible(int series, bool visible);
    bool isSeriesVisible(int series) const;
    QColor seriesColor(int series) const;

    // Fits the axes to the visible series' points (from 0, or from below 0 when a point lies
    // there) and repaints; a fixed range stays.
    void redraw();
    double xMin() const;
    double xMax() const;
    double yMin() const;
    double yMax() const;
    // The axis labels as they stand on the chart, bottom to top or left to right (a label too
    // long for its room reads "...").
    QStringList axisLabels(Qt::Orientation orientation) const;

    // The chart as a picture of its current size (PNG or BMP by the name's ending).
    bool saveImage(const QString& path) const;
    void copyToClipboard() const;

private:
    class View;
    void fixRange(QValueAxis* axis, bool& fixed, int& ticks, double min, double max, int tickCount);
    // The axis from lo to hi at round numbers, starting from ticks (which it sets to the count
    // found); nothing is touched when the same input gave the axis its range last time.
    struct NiceInput {
        double lo = 0;
        double hi = 0;
        int ticks = 0;
        double min = 0; // what the axis got for them
        double max = 0;
        int resultTicks = 0;
    };
    void applyNiceRange(QValueAxis* axis, std::optional<NiceInput>& last, double lo, double hi, int& ticks);
    // Labels at every wanted tick where they fit, else at every k-th of them. Laying the labels
    // out to try is costly: it is done once for each input (ranges, wanted ticks, the chart's
    // size); a chart that comes back to an input it was fitted to (a recompute draws its lines one
    // after the other) takes the ticks found then.
    void fitTicks();
    void fitTicks(QValueAxis* axis, Qt::Orientation orientation, int wantedTicks);
    struct FitInput {
        double xMin = 0;
        double xMax = 0;
        double yMin = 0;
        double yMax = 0;
        int xTicks = 0;
        int yTicks = 0;
        QSizeF size;
        bool operator==(const FitInput&) const = default;
    };
    FitInput fitInput() const;
    // An axis' ticks as a fit leaves them.
    struct AxisTicks {
        int type = 0; // QValueAxis::TickType
        int count = 0;
        double anchor = 0;
        double interval = 0;
    };
    static AxisTicks ticksOf(const QValueAxis* axis);
    static void setTicks(QValueAxis* axis, const AxisTicks& ticks);
    struct Fit {
        FitInput input;
        AxisTicks x;
        AxisTicks y;
    };
    // Titles, formats or the legend changed: every fit is laid out anew.
    void forgetFit();

    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QValueAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    QList<QXYSeries*> m_series;
    bool m_fixedY = false;
    bool m_fixedX = false;
    // Tick counts the axes were given, before fitTicks thinned them for the chart's size.
    int m_xTicks = 5;
    int m_yTicks = 5;
    std::optional<NiceInput> m_xNice;
    std::optional<NiceInput> m_yNice;
    // The fits found, the latest first (a few); the axes hold the latest while m_fitShown.
    QList<Fit> m_fits;
    bool m_fitShown = false;
};

// The upper end of an axis from 0 that shows dMax with a round step: 1, 2 or 5 times a power of
// ten, at most about ten steps.
PLATFORM_EXPORT double niceAxisMax(double dMax);

// An axis from 0 to niceAxisMax(dMax) with a tick at every round step and labels with as many
// decimals as the step needs, so that no label is a rounded quarter (0,3 for 0,25).
struct NiceAxis {
    double dMax = 1;
    double dStep = 0.2;
    int iTicks = 6;    // tick marks including both ends
    int iDecimals = 1; // decimals of the labels
};
PLATFORM_EXPORT NiceAxis niceAxis(double dMax);

// Axis labels in the program's decimal separator (0,5 rather than 0.5), without thousands groups.
PLATFORM_EXPORT void useProgramDecimalSeparator(QChart* chart);

} // namespace platform
