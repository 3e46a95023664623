// Chart axes speak the program's number format: a decimal comma where the program uses one.
#include "platform/chart/BarChart.h"
#include "platform/chart/Chart.h"
#include "platform/sys/Formats.h"

#include <QChart>
#include <QChartView>
#include <QLocale>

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
