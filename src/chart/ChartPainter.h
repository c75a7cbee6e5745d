#pragma once
// The one painter of a chart: it draws the chart in the back end's window and into bitmap
// files alike, on QtGui's QPainter. Measuring and drawing text takes a QGuiApplication.

#include "chart/AxisScale.h"
#include "chart/Chart.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace chart {

// Where the parts of a chart go when it is drawn at one size, and how its values map to
// pixels there.
class ChartLayout {
public:
    ChartLayout(const TChart& chart, QSize size);

    // The area inside the axes, in whole pixels; never empty.
    const QRectF& Plot() const { return plot_; }
    // The values the axes show, and their ticks.
    const TChartRange& Range() const { return range_; }
    const AxisTicks& XTicks() const { return xTicks_; }
    const AxisTicks& YTicks() const { return yTicks_; }
    // The legend's box at the right, empty when the legend is hidden or has no series.
    const QRectF& Legend() const { return legend_; }
    // Where a value pair lies: in Plot for values in Range, anywhere (not finite for values
    // that are not) otherwise. In long double, so that far-off values do not overflow.
    long double PixelX(double x) const;
    long double PixelY(double y) const;
    // The values that a rectangle of pixels covers, as the zoom wants them.
    TChartRange ValuesIn(const QRectF& pixels) const;

private:
    QRectF plot_;
    TChartRange range_;
    AxisTicks xTicks_;
    AxisTicks yTicks_;
    QRectF legend_;
};

// Draws the whole chart into the rectangle (0, 0) to size.
void PaintChart(QPainter& painter, const TChart& chart, QSize size);
// The rectangle that the user drags to zoom, in the chart's zoom pen.
void PaintZoomRectangle(QPainter& painter, const TChart& chart, const QRect& rectangle);
// The chart drawn at its own size (at least one pixel each way). A null image when there is
// not memory enough for that size.
QImage RenderChart(const TChart& chart);

// The colour and font of the platform's values.
QColor ToQColor(forms::TColor color);
QFont ToQFont(const forms::TFont& font);

} // namespace chart
