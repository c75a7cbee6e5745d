/*
 * Keeps a line series' points in the order of its x values, and ties the series to the chart that
 * plots it. The chart's list of series and the series' own chart pointer change together in
 * SetParentChart, which loading and destruction also go through. Drawing is left to the chart:
 * adding points does not redraw it, so a caller follows its changes with Repaint.
 */
#include "chart/FastLineSeries.h"

#include "chart/Chart.h"
#include "forms/GraphicsProperties.h"
#include "forms/PropertyReader.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace chart {

bool TChartValueList::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Name")
        Name = p.String();
    else if (name == "Order")
        Order = p.Enum<TChartListOrder>({{"loNone", TChartListOrder::loNone},
                                         {"loAscending", TChartListOrder::loAscending},
                                         {"loDescending", TChartListOrder::loDescending}});
    else if (name == "DateTime") {
        // False is the only value taken, and it needs no storing; the property still counts as
        // read.
        if (p.Bool())
            p.Fail(p.FullName() + ": date and time values are not supported");
    } else if (name == "Multiplier") {
        if (p.Float() != 1)
            p.Fail(p.FullName() + ": a multiplier other than 1 is not supported");
    } else
        return false;
    return true;
}

bool TSeriesMarks::ReadProperty(const forms::PropertyReader& p) {
    if (p.Name() != "Visible")
        return false;
    Visible = p.Bool();
    return true;
}

TFastLineSeries::TFastLineSeries(forms::TComponent* owner) : TComponent(owner) {}

// Leaves the chart's list, so that the chart keeps no pointer to a destroyed series.
TFastLineSeries::~TFastLineSeries() {
    SetParentChart(nullptr);
}

void TFastLineSeries::SetParentChart(TChart* chart) {
    // Setting the same chart again keeps the series' place in the list and adds no second entry.
    if (chart == chart_)
        return;
    if (chart_)
        std::erase(chart_->series_, this);
    chart_ = chart;
    if (chart_)
        chart_->series_.push_back(this);
}

TColor TFastLineSeries::ValueColor(int index) const {
    // A negative index turns into a huge size_t, so at() throws for it as for one past the end.
    const TColor own = points_.at(static_cast<size_t>(index)).Color;
    return own == clTeeColor ? SeriesColor() : own;
}

// The order is looked up at each call; changing it later does not sort the points already held. In
// ascending order, adding 2 to 1, 2, 2, 4 finds the 4 as the first larger x and returns index 3.
// An x not below the last one is appended without a search.
int TFastLineSeries::AddXY(double x, double y, const std::string& label, TColor color) {
    auto at = points_.end();
    const bool last = std::isnan(x) || points_.empty() || std::isnan(points_.back().X);
    switch (xValues_.Order) {
    case TChartListOrder::loAscending:
        if (!last && x < points_.back().X)
            at = std::upper_bound(points_.begin(), points_.end(), x,
                                  [](double v, const TSeriesPoint& p) { return v < p.X; });
        break;
    case TChartListOrder::loDescending:
        if (!last && x > points_.back().X)
            at = std::upper_bound(points_.begin(), points_.end(), x,
                                  [](double v, const TSeriesPoint& p) { return v > p.X; });
        break;
    case TChartListOrder::loNone:
        break;
    }
    // Inserting may move the whole vector, so the index is taken from the iterator that insert
    // returns.
    at = points_.insert(at, TSeriesPoint{x, y, color, label});
    return static_cast<int>(at - points_.begin());
}

void TFastLineSeries::Repaint() {
    if (chart_)
        chart_->Repaint();
}

bool TFastLineSeries::ReadProperty(const forms::PropertyReader& p) {
    using forms::ReadNested;
    if (p.Name() == "SeriesColor")
        SetSeriesColor(forms::ReadColor(p));
    else if (!ReadNested(linePen_, "LinePen", p) && !ReadNested(marks_, "Marks", p) &&
             !ReadNested(xValues_, "XValues", p) && !ReadNested(yValues_, "YValues", p))
        return TComponent::ReadProperty(p);
    return true;
}

void TFastLineSeries::SetParentComponent(forms::TComponent& holder) {
    auto* chart = dynamic_cast<TChart*>(&holder);
    // Thrown before anything changes, so the series stays with the chart it had.
    if (!chart)
        throw rtl::Exception("a " + std::string(ClassName()) + " stands only in a chart");
    SetParentChart(chart);
}

} // namespace chart
