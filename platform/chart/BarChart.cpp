#include "platform/chart/BarChart.h"

#include "platform/chart/Chart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QHorizontalBarSeries>
#include <QFontMetricsF>
#include <QResizeEvent>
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
    // A label too long for its room is broken into lines (showLabels), not shortened with "...".
    m_labels->setTruncateLabels(false);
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

namespace {

// The label as the axis shows it (rich text): in lines no wider than width, broken after hyphens
// and at blanks, inside a word only where the word alone is wider.
QString labelLines(const QString& label, const QFontMetricsF& fm, qreal width) {
    QStringList pieces; // each ends where a line may end
    QString piece;
    for (const QChar c : label) {
        if (c == QLatin1Char(' ') && !piece.isEmpty()) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
        if (c == QLatin1Char('-')) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    QStringList lines;
    QString line;
    for (const QString& p : std::as_const(pieces)) {
        if (line.isEmpty() || fm.horizontalAdvance(line + p) <= width) {
            line += p;
        } else {
            lines << line;
            line = p.trimmed();
        }
        while (fm.horizontalAdvance(line) > width && line.size() > 1) {
            qsizetype n = line.size() - 1;
            while (n > 1 && fm.horizontalAdvance(line.left(n)) > width)
                --n;
            lines << line.left(n);
            line = line.mid(n);
        }
    }
    if (!line.isEmpty())
        lines << line;
    for (QString& l : lines)
        l = l.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

void BarChart::setBars(const QList<QPair<QString, double>>& bars) {
    m_bars = bars;
    m_series->clear();
    auto* set = new QBarSet(QString());
    set->setColor(QColor(128, 128, 128));
    set->setBorderColor(QColor(96, 96, 96));
    double dMax = 0;
    // The category axis runs from the bottom up: the first bar is added last to stand on top.
    for (auto it = bars.crbegin(); it != bars.crend(); ++it) {
        *set << it->second;
        dMax = std::max(dMax, it->second);
    }
    m_series->append(set);
    m_labelsWidth = -1;
    showLabels();
    const NiceAxis achse = niceAxis(dMax);
    m_values->setRange(0, achse.dMax);
    m_values->setTickCount(achse.iTicks);
    m_values->setLabelFormat(QStringLiteral("%.%1f").arg(achse.iDecimals));
}

void BarChart::showLabels() {
    // The chart gives its labels at most two fifths of its width, less the space beside them.
    const int width = this->width();
    if (width == m_labelsWidth)
        return;
    m_labelsWidth = width;
    const QFontMetricsF fm(m_labels->labelsFont());
    const qreal room = std::max<qreal>(4 * fm.averageCharWidth(), 0.4 * width - 24);
    QStringList labels;
    for (auto it = m_bars.crbegin(); it != m_bars.crend(); ++it) {
        QString s = labelLines(it->first, fm, room);
        // Equal labels would share one category: a zero-width space keeps them apart.
        while (labels.contains(s))
            s += QChar(0x200B);
        labels << s;
    }
    m_labels->clear();
    m_labels->append(labels);
}

void BarChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showLabels();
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
