#pragma once
// A chart drawn by the chart pack's painter, at once on each Repaint of the chart or its
// series. Dragging the left mouse button from a top left to a bottom right zooms the axes to
// that rectangle, drawn in the chart's zoom pen while dragging; dragging the other way shows
// everything again.

#include "backends/qt/ControlView.h"

#include <memory>

namespace chart {
class TChart;
}

namespace qtbackend {

std::unique_ptr<ControlView> MakeChartView(chart::TChart& chart, QWidget& parent,
                                           UserActionQueue& actions);

} // namespace qtbackend
