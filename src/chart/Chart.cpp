/*
 * Holds the chart's behaviour apart from its drawing: which range the axes show, the user's zoom,
 * and how settings load from a form description. The shown range is worked out from the series'
 * points at each call, so it follows them without being told, unless a stored zoom takes its
 * place.
 */
#include "chart/Chart.h"

#include "chart/AxisScale.h"
#include "chart/FastLineSeries.h"
#include "forms/PropertyReader.h"

#include <cmath>

namespace chart {

using forms::ReadNested;

TChart::TChart(forms::TComponent* owner) : TCustomPanel(owner) {}

// Walks a copy of the list, so that a series may leave series_ while it is told to forget the
// chart.
TChart::~TChart() {
    // Series that outlive their chart while the owner destroys them forget it.
    for (TFastLineSeries* series : std::vector(series_))
        series->SetParentChart(nullptr);
}

TChartRange TChart::AutoRange() const {
    ValueSpan x;
    ValueSpan y;
    for (const TFastLineSeries* series : series_)
        for (const TSeriesPoint& point : series->Points())
            if (std::isfinite(point.X) && std::isfinite(point.Y)) {
                // A point counts only when both coordinates are finite, as in the drawing: one
                // with no X must not stretch the y axis.
                x.Add(point.X);
                y.Add(point.Y);
            }
    const AxisLimits xLimits = LimitsFor(x);
    const AxisLimits yLimits = LimitsFor(y);
    return {xLimits.Min, xLimits.Max, yLimits.Min, yLimits.Max};
}

TChartRange TChart::ShownRange() const {
    return zoomed_ ? *zoomed_ : AutoRange();
}

void TChart::ZoomTo(const TChartRange& range) {
    // ChartLayout divides by the extent of both ranges, so one of zero width must never be stored.
    if (Scalable(range.XMin, range.XMax) && Scalable(range.YMin, range.YMax))
        zoomed_ = range;
}

void TChart::Repaint() {
    if (repaintHook_)
        repaintHook_();
}

// The ReadNested calls run until one takes the property, hence the empty statement; a name that no
// branch takes goes to the base class.
bool TChart::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "View3D")
        SetView3D(p.Bool());
    else if (name == "AxisBehind")
        SetAxisBehind(p.Bool());
    else if (ReadNested(title_, "Title", p) || ReadNested(bottomAxis_, "BottomAxis", p) ||
             ReadNested(leftAxis_, "LeftAxis", p) || ReadNested(legend_, "Legend", p) ||
             ReadNested(backWall_, "BackWall", p) || ReadNested(zoom_, "Zoom", p))
        ;
    else
        return TCustomPanel::ReadProperty(p);
    return true;
}

} // namespace chart
