#pragma once
// The parts of a chart that its description sets through nested properties
// ("Title.Text.Strings", "BottomAxis.Title.Caption", "Zoom.Pen.Color", ...). Each part reads
// its own properties; false for a property it does not have.

#include "forms/Graphics.h"

#include <string>
#include <vector>

namespace forms {
class PropertyReader;
}

namespace chart {

using forms::TColor;

// The point colour that stands for no colour of the point's own: the series colour.
constexpr TColor clTeeColor = 0x20000000;

enum class TBrushStyle { bsSolid, bsClear };

// The font that the chart's texts start with.
forms::TFont ChartFont();

struct TChartPen {
    TColor Color = forms::clBlack;
    int Width = 1;
    bool Visible = true;
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TChartBrush {
    TColor Color = forms::clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid; // bsClear: not filled
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TChartTitle {
    std::vector<std::string> Text; // one line each
    forms::TFont Font = ChartFont();
    bool Visible = true;
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TChartAxisTitle {
    std::string Caption;
    forms::TFont Font = ChartFont();
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TChartAxis {
    TChartAxisTitle Title;
    forms::TFont LabelsFont = ChartFont();
    bool Visible = true;
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TChartLegend {
    bool Visible = true;
    bool ReadProperty(const forms::PropertyReader& property);
};

// The plot area's background and frame.
struct TChartWall {
    TChartBrush Brush;
    TChartPen Pen;
    bool ReadProperty(const forms::PropertyReader& property);
};

// Zooming with the mouse: a rectangle dragged from its top left to its bottom right zooms in,
// one dragged the other way shows everything again.
struct TChartZoom {
    bool Allow = true;
    TChartPen Pen{forms::clWhite, 1, true}; // the rectangle drawn while dragging
    bool ReadProperty(const forms::PropertyReader& property);
};

} // namespace chart
