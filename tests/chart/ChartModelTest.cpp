// The chart's model: the series' four operations, its ordered points and colours, and what the
// chart shows of them.

#include "chart/Chart.h"
#include "chart/FastLineSeries.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace chart;

namespace {

// Exercises the chart and its series as plain objects, without a form or a window. Points enter
// through AddXY, which places them by the X order, and a series reaches a chart through
// SetParentChart. From then on the chart works out its shown range from the series' points, until
// ZoomTo fixes a range and UndoZoom lets it go. Repaints are counted through a hook, and both
// orders of destruction are tried, since chart and series point at each other.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The bounds come in the order of TChartRange's braces, so a zoom to {2, 3, 5, 6} is expected as
// 2, 3, 5, 6.
void ExpectRange(const TChartRange& r, double x0, double x1, double y0, double y1) {
    EXPECT_DOUBLE_EQ(r.XMin, x0);
    EXPECT_DOUBLE_EQ(r.XMax, x1);
    EXPECT_DOUBLE_EQ(r.YMin, y0);
    EXPECT_DOUBLE_EQ(r.YMax, y1);
}

std::vector<double> Xs(const TFastLineSeries& series) {
    std::vector<double> xs;
    for (const TSeriesPoint& p : series.Points())
        xs.push_back(p.X);
    return xs;
}

} // namespace

// Adding 3, 1, 2, 1 in ascending order gives 3, then 1 3, then 1 2 3, and the second 1 goes behind
// its equal at index 1: 1 1 2 3. No comparison with NaN is true, so a NaN stays at the end where
// it was added, and the 0 after it does not move past it.
TEST(FastLineSeries, AddXYKeepsTheXOrderAndReturnsWhereThePointWent) {
    struct Case {
        TChartListOrder order;
        std::vector<double> added;
        std::vector<int> indices;
        std::vector<double> kept;
    } cases[] = {
        {TChartListOrder::loAscending, {1, 2, 3}, {0, 1, 2}, {1, 2, 3}},
        {TChartListOrder::loAscending, {3, 1, 2, 1}, {0, 0, 1, 1}, {1, 1, 2, 3}},
        {TChartListOrder::loAscending, {1, kNaN, 0}, {0, 1, 2}, {1, kNaN, 0}},
        {TChartListOrder::loDescending, {1, 3, 2}, {0, 0, 1}, {3, 2, 1}},
        {TChartListOrder::loNone, {3, 1, 2}, {0, 1, 2}, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        TFastLineSeries series(nullptr);
        // The order is set before the first point, because AddXY places each point on arrival.
        series.XValues().Order = c.order;
        std::vector<int> indices;
        for (double x : c.added)
            indices.push_back(series.AddXY(x, 10 * x));
        EXPECT_EQ(indices, c.indices);
        const std::vector<double> kept = Xs(series);
        ASSERT_EQ(kept.size(), c.kept.size());
        // NaN equals nothing, itself included, so comparing whole vectors would fail even on the
        // right result.
        for (size_t i = 0; i < kept.size(); ++i) {
            if (std::isnan(c.kept[i]))
                EXPECT_TRUE(std::isnan(kept[i]));
            else
                EXPECT_EQ(kept[i], c.kept[i]);
        }
    }
}

TEST(FastLineSeries, PointsTakeTheSeriesColourUnlessTheyHaveTheirOwn) {
    TFastLineSeries series(nullptr);
    EXPECT_EQ(series.XValues().Order, TChartListOrder::loAscending);
    EXPECT_EQ(series.YValues().Order, TChartListOrder::loNone);
    series.SetSeriesColor(forms::clBlack);
    // clTeeColor means no colour of its own: the point's colour is looked up when asked for, so a
    // later SetSeriesColor changes this point too.
    series.AddXY(0, 1, "", clTeeColor);
    series.AddXY(1, 2, "b", 0x0000FF);
    EXPECT_EQ(series.ValueColor(0), forms::clBlack);
    EXPECT_EQ(series.ValueColor(1), 0x0000FF);
    series.SetSeriesColor(0x00FF00);
    EXPECT_EQ(series.ValueColor(0), 0x00FF00);
    EXPECT_EQ(series.LinePen().Color, 0x00FF00);
    EXPECT_EQ(series.Points()[1].Label, "b");
    series.Clear();
    EXPECT_EQ(series.Count(), 0);
}

TEST(Chart, RepaintOfASeriesRedrawsItsChart) {
    TChart chart(nullptr);
    auto* series = new TFastLineSeries(&chart);
    series->Repaint(); // no chart yet, nobody shows it: nothing
    series->SetParentChart(&chart);
    int repaints = 0;
    chart.SetRepaintHook([&] { ++repaints; });
    series->Repaint();
    chart.Repaint();
    // One call came through the series and one from the chart itself. Linking the series happened
    // before the hook was set and does not count.
    EXPECT_EQ(repaints, 2);
    ASSERT_EQ(chart.SeriesList().size(), 1u);
    // The chart outlives this series, so the series' destructor has to take it off the list, or a
    // dangling pointer would stay there.
    delete series;
    EXPECT_TRUE(chart.SeriesList().empty());

    // The other order: the chart goes first and must clear the link in the series, which would
    // otherwise point at freed memory.
    auto chartFirst = std::make_unique<TChart>(nullptr);
    TFastLineSeries survivor(nullptr);
    survivor.SetParentChart(chartFirst.get());
    chartFirst.reset();
    EXPECT_EQ(survivor.ParentChart(), nullptr);
}

TEST(Chart, ShowsEveryFinitePointUntilZoomed) {
    TChart chart(nullptr);
    TFastLineSeries series(nullptr);
    series.SetParentChart(&chart);
    ExpectRange(chart.ShownRange(), 0, 1, 0, 1);
    series.AddXY(1, 5);
    // A single point is widened by a tenth in both directions: 1 to 0.9 and 1.1, 5 to 4.5 and 5.5.
    ExpectRange(chart.ShownRange(), 0.9, 1.1, 4.5, 5.5);
    series.AddXY(2, kNaN);
    series.AddXY(3, -std::numeric_limits<double>::infinity());
    series.AddXY(4, 7);
    ExpectRange(chart.ShownRange(), 1, 4, 5, 7);

    chart.ZoomTo({2, 3, 5, 6});
    EXPECT_TRUE(chart.Zoomed());
    // Reversed, zero-width and NaN ranges are ignored: they neither replace the zoom in force nor
    // end it.
    for (TChartRange bad :
         {TChartRange{3, 2, 5, 6}, TChartRange{2, 2, 5, 6}, TChartRange{2, 3, kNaN, 6}})
        chart.ZoomTo(bad);
    series.AddXY(10, 100); // the zoom stays while the points change
    ExpectRange(chart.ShownRange(), 2, 3, 5, 6);
    chart.UndoZoom();
    // The point added during the zoom counts as soon as the zoom ends.
    ExpectRange(chart.ShownRange(), 1, 10, 5, 100);
}
