#pragma once

#include "platform/PlatformExport.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QHorizontalBarSeries;
class QValueAxis;

namespace platform {

// A chart of horizontal bars, one per labelled value, in the order given from top to bottom:
// grey bars of 40 % width without value marks, a title above (hidden when empty), no legend. A
// label wider than the room the chart gives its labels (two fifths of its width) is broken into
// lines at its hyphens and blanks, never shortened.
//
//     BarChart* c = new BarChart(parent);
//     c->setTitle(QStringLiteral("Spezifische Raumheizlast [W/m²] nach Verfahren B"));
//     c->setBars({{QStringLiteral("Wohnen-EG-1.02"), 64}, {QStringLiteral("Bad-OG-1.03"), 81}});
class PLATFORM_EXPORT BarChart : public QWidget {
public:
    explicit BarChart(QWidget* parent = nullptr);
    ~BarChart() override;

    void setTitle(const QString& title);
    QString title() const;
    // Replaces the bars: label and length.
    void setBars(const QList<QPair<QString, double>>& bars);
    const QList<QPair<QString, double>>& bars() const { return m_bars; }

    // The chart as a picture of its current size; saved as a file (format by the name's ending,
    // "…bmp" a bitmap) or put on the clipboard.
    QImage image() const;
    bool saveImage(const QString& path) const;
    void copyToClipboard() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLabels();

    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QHorizontalBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_labels = nullptr;
    QValueAxis* m_values = nullptr;
    QList<QPair<QString, double>> m_bars;
    int m_labelsWidth = -1; // the width the labels were broken for
};

} // namespace platform
