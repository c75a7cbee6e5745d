#pragma once
// The chart: a panel that plots its line series with a title, two titled axes scaled to the
// points, and the user's mouse zoom. The model holds every setting and point; a back end only
// shows it, through the one painter (ChartPainter.h) that also writes it as a bitmap file.

#include "chart/ChartParts.h"
#include "forms/Panel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chart {

class TFastLineSeries;

// The values that the axes show: x from XMin to XMax, y from YMin to YMax.
struct TChartRange {
    double XMin = 0;
    double XMax = 1;
    double YMin = 0;
    double YMax = 1;
    bool operator==(const TChartRange&) const = default;
};

class TChart : public forms::TCustomPanel {
public:
    explicit TChart(forms::TComponent* owner);
    ~TChart() override;
    std::string_view ClassName() const override { return "TChart"; }

    TChartTitle& Title() { return title_; }
    const TChartTitle& Title() const { return title_; }
    TChartAxis& BottomAxis() { return bottomAxis_; }
    const TChartAxis& BottomAxis() const { return bottomAxis_; }
    TChartAxis& LeftAxis() { return leftAxis_; }
    const TChartAxis& LeftAxis() const { return leftAxis_; }
    TChartLegend& Legend() { return legend_; }
    const TChartLegend& Legend() const { return legend_; }
    TChartWall& BackWall() { return backWall_; }
    const TChartWall& BackWall() const { return backWall_; }
    TChartZoom& Zoom() { return zoom_; }
    const TChartZoom& Zoom() const { return zoom_; }
    // Kept as set; the chart is always drawn flat.
    bool View3D() const { return view3D_; }
    void SetView3D(bool v) { view3D_ = v; }
    // False: the axes, their ticks and labels are drawn over the series.
    bool AxisBehind() const { return axisBehind_; }
    void SetAxisBehind(bool v) { axisBehind_ = v; }

    // The series the chart plots, in the order they joined it.
    const std::vector<TFastLineSeries*>& SeriesList() const { return series_; }

    // What the axes show: the zoomed range, else one that holds every finite point of every
    // series (AutoRange).
    TChartRange ShownRange() const;
    TChartRange AutoRange() const;
    bool Zoomed() const { return zoomed_.has_value(); }
    // The user's zoom; a range that an axis cannot show (not finite, or too narrow: see
    // Scalable) changes nothing. The zoom stays while the series change, until UndoZoom.
    void ZoomTo(const TChartRange& range);
    void UndoZoom() { zoomed_.reset(); }

    // Draws the chart again now wherever it is shown.
    void Repaint();
    // The back end's view sets how it redraws at once; nullptr when nothing shows the chart.
    void SetRepaintHook(std::function<void()> hook) { repaintHook_ = std::move(hook); }

    // Writes the chart, drawn with its current settings and points at its current size, as a
    // 24-bit Windows bitmap file under fileName, replacing a file of that name. Throws
    // rtl::Exception naming the file when it cannot be written (nothing is left of it then).
    void SaveToBitmapFile(const std::string& fileName) const;

    bool ReadProperty(const forms::PropertyReader& property) override;

private:
    friend class TFastLineSeries;

    TChartTitle title_;
    TChartAxis bottomAxis_;
    TChartAxis leftAxis_;
    TChartLegend legend_;
    TChartWall backWall_;
    TChartZoom zoom_;
    bool view3D_ = true;
    bool axisBehind_ = true;
    std::vector<TFastLineSeries*> series_;
    std::optional<TChartRange> zoomed_;
    std::function<void()> repaintHook_;
};

} // namespace chart
