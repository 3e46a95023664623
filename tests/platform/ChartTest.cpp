// Chart axes speak the program's number format: a decimal comma where the program uses one.
#include "platform/chart/BarChart.h"
#include "platform/chart/Chart.h"
#include "platform/sys/Formats.h"

#include "tests/support/TickZaehler.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLocale>
#include <QFontMetricsF>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

template <class W> QChart* ChartOf(const W& w) {
    const QChartView* v = w.template findChild<QChartView*>();
    return v ? v->chart() : nullptr;
}

} // namespace

TEST(Chart, AxisLabelsTakeTheProgramsDecimalSeparator) {
    const platform::Formats vorher = platform::processFormats();
    for (const QChar c : {QLatin1Char(','), QLatin1Char('.')}) {
        platform::processFormats().decimalSeparator = c;
        platform::Chart linien;
        platform::BarChart balken;
        for (QChart* chart : {ChartOf(linien), ChartOf(balken)}) {
            ASSERT_NE(chart, nullptr);
            const bool bKomma = c == QLatin1Char(',');
            EXPECT_EQ(chart->localizeNumbers(), bKomma);
            if (bKomma) {
                EXPECT_EQ(chart->locale().toString(0.5, 'f', 1), QStringLiteral("0,5"));
                EXPECT_EQ(chart->locale().toString(1500.0, 'f', 0), QStringLiteral("1500"));
            }
        }
    }
    platform::processFormats() = vorher;
}

TEST(Chart, BarAxisTicksFallOnRoundStepsWithTheDecimalsTheyNeed) {
    struct Fall {
        double dWert;
        double dMax;
        int iTicks;
        int iDecimals;
    };
    for (const Fall& f : {Fall{1.0, 1.0, 6, 1}, Fall{0.03, 0.03, 7, 3}, Fall{7, 7, 8, 0}, Fall{1500, 1600, 9, 0},
                          Fall{0, 1, 6, 1}, Fall{-3, 1, 6, 1}}) {
        const platform::NiceAxis a = platform::niceAxis(f.dWert);
        EXPECT_DOUBLE_EQ(a.dMax, f.dMax) << f.dWert;
        EXPECT_EQ(a.iTicks, f.iTicks) << f.dWert;
        EXPECT_EQ(a.iDecimals, f.iDecimals) << f.dWert;
        EXPECT_DOUBLE_EQ(platform::niceAxisMax(f.dWert), f.dMax) << f.dWert;
    }
    // Every label of a 0-1 bar axis is exact: 0,2 steps, never a rounded 0,25.
    platform::BarChart balken;
    balken.setBars({{QStringLiteral("a"), 0.9}, {QStringLiteral("b"), 1.0}});
    QChart* chart = ChartOf(balken);
    ASSERT_NE(chart, nullptr);
    const auto achsen = chart->axes(Qt::Horizontal);
    ASSERT_EQ(achsen.size(), 1);
    const auto* werte = qobject_cast<QValueAxis*>(achsen.front());
    ASSERT_NE(werte, nullptr);
    EXPECT_EQ(werte->tickCount(), 6);
    EXPECT_EQ(werte->labelFormat(), QStringLiteral("%.1f"));
}

TEST(Chart, BarLabelsStandWholeBesideTheirBarsInLinesWhereTheyMust) {
    // Surface labels as the oversizing diagram builds them, with a three-digit room number: the
    // number at their end must be on paper, not cut or elided.
    QList<QPair<QString, double>> bars;
    for (int i = 0; i < 12; ++i)
        bars.append({QStringLiteral("Wohnen & Essen-Flachheizkörper (Beispiel)-EG-1%1").arg(110 + i), 1.0 + 0.1 * i});
    bars.append({QStringLiteral("Bad-Flachheizkörper-OG-1113"), 0.8});
    for (const int breite : {700, 1000, 420}) {
        SCOPED_TRACE(breite);
        platform::BarChart balken;
        balken.resize(breite, 420);
        balken.setBars(bars);
        balken.show();
        balken.image(); // laid out as it is drawn
        QChart* chart = ChartOf(balken);
        ASSERT_NE(chart, nullptr);
        const auto achsen = chart->axes(Qt::Vertical);
        ASSERT_EQ(achsen.size(), 1);
        auto* kategorien = qobject_cast<QBarCategoryAxis*>(achsen.front());
        ASSERT_NE(kategorien, nullptr);
        EXPECT_FALSE(kategorien->labelsTruncated());
        const QFontMetricsF fm(kategorien->labelsFont());
        const QStringList shown = kategorien->categories();
        ASSERT_EQ(shown.size(), bars.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // Bottom up; each line stands left of the bars, and together they spell the label.
            const QString& label = bars.at(bars.size() - 1 - i).first;
            QString gelesen;
            for (QString zeile : shown.at(i).split(QStringLiteral("<br>"))) {
                zeile.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                zeile.remove(QChar(0x200B));
                EXPECT_LT(fm.horizontalAdvance(zeile), chart->plotArea().left()) << qPrintable(zeile);
                gelesen += zeile;
            }
            EXPECT_EQ(QString(gelesen).remove(QLatin1Char(' ')), QString(label).remove(QLatin1Char(' ')));
        }
    }
}

// The heating curve's axis runs 20 to 75 °C with a line every 5 K. Where the chart is too low for
// a label at every line, fewer lines carry one; no label is ever cut to "...".
TEST(Chart, AxisLabelsStayWholeAtEverySize) {
    struct Fall {
        QSize groesse;
        int iMindestens; // labels on the y axis at least
    };
    for (const Fall& f : {Fall{{560, 420}, 12}, Fall{{300, 240}, 3}, Fall{{280, 190}, 3}, Fall{{400, 150}, 2}}) {
        platform::Chart c;
        c.setLabelFormats(QStringLiteral("%.0f"), QStringLiteral("%.0f"));
        c.setXTitle(QStringLiteral("Außentemperatur [°C]"));
        c.setYTitle(QStringLiteral("Vorlauftemperatur [°C]"));
        c.setFixedYRange(20, 75, 12);
        const int s = c.addLineSeries(QStringLiteral("Series1"), Qt::green);
        c.setPoints(s, {{-20, 55}, {0, 45}, {15, 30}});
        c.resize(f.groesse);
        c.show();
        c.redraw();
        QCoreApplication::processEvents();
        const QStringList y = c.axisLabels(Qt::Vertical);
        const QStringList x = c.axisLabels(Qt::Horizontal);
        const std::string sFall = std::to_string(f.groesse.width()) + "x" + std::to_string(f.groesse.height()) +
                                  ": " + y.join(QLatin1Char(' ')).toStdString() + " / " +
                                  x.join(QLatin1Char(' ')).toStdString();
        EXPECT_GE(y.size(), f.iMindestens) << sFall;
        ASSERT_FALSE(y.isEmpty()) << sFall;
        EXPECT_EQ(y.front(), QStringLiteral("20")) << sFall;
        for (const QString& l : y + x) {
            bool ok = false;
            l.toInt(&ok);
            EXPECT_TRUE(ok) << sFall;
        }
        EXPECT_GE(x.size(), 2) << sFall;
        if (y.size() == 12) {
            EXPECT_EQ(y.back(), QStringLiteral("75")) << sFall;
        }
    }
}

// A recompute gives the chart the range it already has and redraws it: the labels it fitted stay
// as they are, without being laid out again; a new range or size fits them anew, as a chart built
// with that range shows them, and a range it had before takes the ticks found for it then.
TEST(Chart, TicksAreFittedOncePerRangeAndSize) {
    const auto baue = [](platform::Chart& c, double dOben) {
        c.setLabelFormats(QStringLiteral("%.0f"), QStringLiteral("%.0f"));
        c.setXTitle(QStringLiteral("Außentemperatur [°C]"));
        c.setYTitle(QStringLiteral("Vorlauftemperatur [°C]"));
        c.setFixedXRange(-20, 20, 9);
        c.setFixedYRange(20, dOben, int((dOben - 20) / 5) + 1);
        const int s = c.addLineSeries(QStringLiteral("Series1"), Qt::green);
        c.setPoints(s, {{-20, 55}, {0, 45}, {15, 30}});
        c.resize(280, 190); // too low for a label at every line
        c.show();
        c.redraw();
        QCoreApplication::processEvents();
    };
    const auto labels = [](const platform::Chart& c) {
        return c.axisLabels(Qt::Vertical) + QStringList{QStringLiteral("/")} + c.axisLabels(Qt::Horizontal);
    };
    platform::Chart c;
    baue(c, 75);
    const QStringList vorher = labels(c);
    ASSERT_LT(c.axisLabels(Qt::Vertical).size(), 12) << vorher.join(QLatin1Char(' ')).toStdString();

    const TickZaehler ticks(c);
    ASSERT_EQ(ticks.Achsen(), 2);
    for (int i = 0; i < 3; ++i) {
        c.setFixedYRange(20, 75, 12);
        c.setPoints(0, {{-20, 56.0 + i}, {0, 45}, {15, 30}});
        c.redraw();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ticks.Aenderungen(), 0);
    EXPECT_EQ(labels(c), vorher);

    // Another top: fitted anew, as a chart built with it from the start.
    c.setFixedYRange(20, 60, 9);
    c.redraw();
    QCoreApplication::processEvents();
    EXPECT_GT(ticks.Aenderungen(), 0);
    platform::Chart neu;
    baue(neu, 60);
    EXPECT_EQ(labels(c), labels(neu));
    EXPECT_NE(labels(c), vorher);

    // Back: the ticks found for it before, without trying a label at all 12 lines again.
    const int iVorher = ticks.Aenderungen();
    c.setFixedYRange(20, 75, 12);
    c.redraw();
    QCoreApplication::processEvents();
    EXPECT_EQ(labels(c), vorher);
    EXPECT_GT(ticks.Aenderungen(), iVorher);
    EXPECT_FALSE(ticks.Zustaende().mid(iVorher).contains(qMakePair(QValueAxis::TicksFixed, 12)));

    // Taller: as built so.
    c.resize(560, 420);
    c.redraw();
    QCoreApplication::processEvents();
    platform::Chart gross;
    baue(gross, 75);
    gross.resize(560, 420);
    QCoreApplication::processEvents();
    EXPECT_EQ(labels(c), labels(gross));
    EXPECT_EQ(c.axisLabels(Qt::Vertical).size(), 12);
}
