#pragma once
// The fast line series: points joined by straight lines in one pen, without marks.

#include "chart/ChartParts.h"
#include "forms/Component.h"

#include <string>
#include <vector>

namespace chart {

class TChart;

enum class TChartListOrder { loNone, loAscending, loDescending };

// One of the series' value lists (x or y): its name and the order its values are kept in.
struct TChartValueList {
    std::string Name;
    TChartListOrder Order = TChartListOrder::loNone;
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TSeriesMarks {
    bool Visible = true; // kept as set; marks are never drawn
    bool ReadProperty(const forms::PropertyReader& property);
};

struct TSeriesPoint {
    double X = 0;
    double Y = 0;
    TColor Color = clTeeColor; // clTeeColor: the series colour
    std::string Label;
};

class TFastLineSeries : public forms::TComponent {
public:
    explicit TFastLineSeries(forms::TComponent* owner);
    ~TFastLineSeries() override;
    std::string_view ClassName() const override { return "TFastLineSeries"; }

    // The chart that plots the series; a description gives it by nesting the series in it.
    TChart* ParentChart() const { return chart_; }
    void SetParentChart(TChart* chart);

    // The series colour is the line's: setting one sets the other.
    TColor SeriesColor() const { return linePen_.Color; }
    void SetSeriesColor(TColor v) { linePen_.Color = v; }
    TChartPen& LinePen() { return linePen_; }
    const TChartPen& LinePen() const { return linePen_; }
    TSeriesMarks& Marks() { return marks_; }
    const TSeriesMarks& Marks() const { return marks_; }
    // The x values start in ascending order, the y values in none.
    TChartValueList& XValues() { return xValues_; }
    const TChartValueList& XValues() const { return xValues_; }
    TChartValueList& YValues() { return yValues_; }
    const TChartValueList& YValues() const { return yValues_; }

    // The points in the order XValues keeps them.
    const std::vector<TSeriesPoint>& Points() const { return points_; }
    int Count() const { return static_cast<int>(points_.size()); }
    // A point's colour: its own, else the series colour.
    TColor ValueColor(int index) const;

    void Clear() { points_.clear(); }
    // Adds a point where XValues' order puts it (after the points of equal x) and returns its
    // index. A NaN x, which has no place in an order, goes last.
    int AddXY(double x, double y, const std::string& label = "", TColor color = clTeeColor);
    // Redraws the parent chart.
    void Repaint();

    bool ReadProperty(const forms::PropertyReader& property) override;
    // A description nests a series in its chart, and nowhere else.
    void SetParentComponent(forms::TComponent& holder) override;

private:
    TChart* chart_ = nullptr;
    TChartPen linePen_;
    TSeriesMarks marks_;
    TChartValueList xValues_{"X", TChartListOrder::loAscending};
    TChartValueList yValues_{"Y", TChartListOrder::loNone};
    std::vector<TSeriesPoint> points_;
};

} // namespace chart
