/*
 * Draws a chart with QPainter, for a view and for an image alike. ChartLayout first measures the
 * fonts and divides the area into plot, margins and legend, picks the ticks and then converts
 * between values and pixels. PaintChart builds one layout and hands it to the functions that paint
 * grid, axes, series, titles and legend, so that all of them agree on the places. The margins are
 * summed once in the layout and again where the titles and labels are drawn, so a change to one
 * needs the same change in the other.
 */
#include "chart/ChartPainter.h"

#include "chart/FastLineSeries.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace chart {

namespace {

// In pixels: kPad is the gap around and between the parts, kTick the length of a tick mark,
// kLegendLine that of the sample line in the legend.
constexpr double kPad = 4;
constexpr double kTick = 4;
constexpr double kLegendLine = 20;
// Pixel sizes of pens and fonts beyond these are no chart's.
constexpr int kWidestPen = 64;
constexpr int64_t kLargestFont = 512;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A title made only of empty lines counts as none and takes no room.
bool HasText(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
}

// The area within the frame; its size stops at 0, so that a chart smaller than its own frame gives
// an empty rectangle and not a negative one.
QRectF Inside(const TChart& chart, QSize size) {
    const double frame = chart.FrameWidth();
    return {frame, frame, std::max(size.width() - 2 * frame, 0.0),
            std::max(size.height() - 2 * frame, 0.0)};
}

// Measures the very strings that PaintAxes draws, made from the same values and step.
double WidestLabel(const QFontMetricsF& metrics, const AxisTicks& ticks) {
    double widest = 0;
    for (double value : ticks.Values)
        widest = std::max(widest, metrics.horizontalAdvance(Text(TickLabel(value, ticks.Step))));
    return widest;
}

// The width is at least 1 here. The pen's Visible is not looked at; that is left to the caller.
QPen Pen(const TChartPen& pen) {
    return QPen(ToQColor(pen.Color), std::clamp(pen.Width, 1, kWidestPen));
}

// How many ticks fit along length when each takes room pixels.
int TicksFitting(double length, double room) {
    // Clamped as a double, because converting one beyond the range of int is undefined. A length
    // of 100 with a room of 30 gives 3, and a length shorter than one label still gives 1.
    return static_cast<int>(std::clamp(length / std::max(room, 1.0), 1.0, 1000.0));
}

} // namespace

// Red is in the lowest byte, so 0xFF0000 comes out as blue.
QColor ToQColor(forms::TColor color) {
    const auto rgb = static_cast<uint32_t>(forms::ColorToRGB(color));
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QFont ToQFont(const forms::TFont& font) {
    QFont qfont(Text(font.Name));
    qfont.setStyleHint(QFont::SansSerif);
    // Widened before abs, since the magnitude of the least int does not fit an int. The sign is
    // dropped: heights of -13 and 13 both give 13 pixels, and 0 gives 11.
    const int64_t pixels = std::abs(int64_t{font.Height});
    qfont.setPixelSize(pixels > 0 ? static_cast<int>(std::min(pixels, kLargestFont)) : 11);
    qfont.setBold(font.Style.Contains(forms::TFontStyle::fsBold));
    qfont.setItalic(font.Style.Contains(forms::TFontStyle::fsItalic));
    qfont.setUnderline(font.Style.Contains(forms::TFontStyle::fsUnderline));
    qfont.setStrikeOut(font.Style.Contains(forms::TFontStyle::fsStrikeOut));
    return qfont;
}

// The order of the steps matters. The heights of the title and of the bottom labels fix the plot's
// height, which fixes the y ticks; the widths of their labels fix the left edge; the legend fixes
// the right edge; and only then is the width known from which the x ticks follow. Heights and
// widths are kept at 1 or more, so a tiny chart still gets a plot.
ChartLayout::ChartLayout(const TChart& chart, QSize size) : range_(chart.ShownRange()) {
    const QRectF inside = Inside(chart, size);
    const TChartAxis& bottom = chart.BottomAxis();
    const TChartAxis& left = chart.LeftAxis();
    const QFontMetricsF xLabels(ToQFont(bottom.LabelsFont));
    const QFontMetricsF yLabels(ToQFont(left.LabelsFont));

    double top = inside.top() + kPad;
    if (chart.Title().Visible && HasText(chart.Title().Text))
        top +=
            chart.Title().Text.size() * QFontMetricsF(ToQFont(chart.Title().Font)).lineSpacing() +
            kPad;
    if (left.Visible)
        top += yLabels.height() / 2; // the top tick's label stands half above the plot
    double below = kPad;
    if (bottom.Visible)
        below += kTick + xLabels.height();
    if (!bottom.Title.Caption.empty())
        below += QFontMetricsF(ToQFont(bottom.Title.Font)).height() + kPad;
    const double height = std::max(inside.bottom() - below - top, 1.0);
    // Each y tick gets two and a half label heights: 300 pixels with labels 12 high allow a count
    // of 10.
    yTicks_ = RoundTicks(range_.YMin, range_.YMax, TicksFitting(height, 2.5 * yLabels.height()));

    double plotLeft = inside.left() + kPad;
    if (!left.Title.Caption.empty())
        plotLeft += QFontMetricsF(ToQFont(left.Title.Font)).height() + kPad;
    if (left.Visible)
        plotLeft += WidestLabel(yLabels, yTicks_) + kTick + kPad;
    double right = inside.right() - kPad;
    if (chart.Legend().Visible && !chart.SeriesList().empty()) {
        const QFontMetricsF names(ToQFont(ChartFont()));
        double widest = 0;
        for (const TFastLineSeries* series : chart.SeriesList())
            widest = std::max(widest, names.horizontalAdvance(Text(series->Name())));
        // The three gaps stand before the sample line, between it and the name, and after the
        // name.
        const double width = widest + kLegendLine + 3 * kPad;
        const double height = chart.SeriesList().size() * names.lineSpacing() + 2 * kPad;
        right -= width + kPad;
        legend_ = QRectF(std::floor(right + kPad), std::floor(top), width, height);
    }
    double width = std::max(right - plotLeft, 1.0);
    // A first choice at 64 pixels a tick, needed because the labels cannot be measured before
    // there are ticks.
    xTicks_ = RoundTicks(range_.XMin, range_.XMax, TicksFitting(width, 64));
    if (bottom.Visible) {
        // The labels need room of their own, and the last stands half beyond the plot.
        const double widest = WidestLabel(xLabels, xTicks_);
        // Half of the widest label is taken off the plot, so that the last one does not run into
        // the legend or over the edge.
        width = std::max(width - widest / 2, 1.0);
        const double room = widest + 2 * xLabels.averageCharWidth();
        // The second choice never asks for more ticks than the first, so the step does not shrink
        // and the labels need no more decimals than those measured. With a width of 590 and a room
        // of 112, the counts are 5 and 9, and 5 is used.
        xTicks_ = RoundTicks(range_.XMin, range_.XMax,
                             std::min(TicksFitting(width, room), TicksFitting(width, 64)));
    }
    // Whole pixels keep the plot's edges sharp, and a size of at least 1 lets ValuesIn divide by
    // it.
    plot_ = QRectF(std::round(plotLeft), std::round(top), std::max(std::round(width), 1.0),
                   std::max(std::round(height), 1.0));
}

// With 0 to 10 shown on 200 pixels from 50 on, 2.5 falls on 100. A value outside the range gives a
// pixel outside the plot, perhaps very far, so PaintSeries cuts the line before it converts to
// double.
long double ChartLayout::PixelX(double x) const {
    return plot_.left() + (static_cast<long double>(x) - range_.XMin) * plot_.width() /
                              (static_cast<long double>(range_.XMax) - range_.XMin);
}

// Pixels count downwards and values upwards, hence the distance is taken from the bottom edge.
long double ChartLayout::PixelY(double y) const {
    return plot_.bottom() - (static_cast<long double>(y) - range_.YMin) * plot_.height() /
                                (static_cast<long double>(range_.YMax) - range_.YMin);
}

// The inverse of PixelX and PixelY. The rectangle is normalized, so the least values come first
// whichever way it was dragged, and its lower edge gives YMin. With 0 to 10 on 200 pixels, a
// stretch from 50 to 100 pixels right of the plot's edge becomes 2.5 to 5. The result is not cut
// to the shown range.
TChartRange ChartLayout::ValuesIn(const QRectF& pixels) const {
    const long double xPerPixel =
        (static_cast<long double>(range_.XMax) - range_.XMin) / plot_.width();
    const long double yPerPixel =
        (static_cast<long double>(range_.YMax) - range_.YMin) / plot_.height();
    const QRectF r = pixels.normalized();
    return {static_cast<double>(range_.XMin + (r.left() - plot_.left()) * xPerPixel),
            static_cast<double>(range_.XMin + (r.right() - plot_.left()) * xPerPixel),
            static_cast<double>(range_.YMin + (plot_.bottom() - r.bottom()) * yPerPixel),
            static_cast<double>(range_.YMin + (plot_.bottom() - r.top()) * yPerPixel)};
}

namespace {

// The two ends in pixels, in long double because they may lie far outside the plot until they are
// cut.
struct Segment {
    long double x0, y0, x1, y1;
};

// Cuts the segment to the rectangle (Liang and Barsky); false when nothing of it is inside.
bool ClipSegment(Segment& s, const QRectF& r) {
    const long double dx = s.x1 - s.x0;
    const long double dy = s.y1 - s.y0;
    // One entry for each edge: left, right, top, bottom. The point at t, from 0 at the start to 1
    // at the end, is on the inner side of edge i where t * p[i] <= q[i].
    const long double p[] = {-dx, dx, -dy, dy};
    const long double q[] = {s.x0 - r.left(), r.right() - s.x0, s.y0 - r.top(), r.bottom() - s.y0};
    long double t0 = 0;
    long double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // The segment runs along this edge and never crosses it, so it is wholly on one side; the
        // division below would be by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // A negative p means the segment enters across this edge, a positive one that it leaves.
        // From x = -10 to 30 in a rectangle from 0 to 20, it enters at 10/40 = 0.25 and leaves at
        // 30/40 = 0.75, which cuts it to 0 and 20.
        const long double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    s = {s.x0 + t0 * dx, s.y0 + t0 * dy, s.x0 + t1 * dx, s.y0 + t1 * dy};
    return true;
}

// The line through the series' points, each stretch in the colour of the point it runs to. A
// point that is not finite leaves a gap; everything is cut to the plot, so no far-off value
// reaches the painter.
void PaintSeries(QPainter& painter, const TFastLineSeries& series, const ChartLayout& layout) {
    if (!series.LinePen().Visible)
        return;
    // One pixel wider than the plot, like the clip set in PaintChart, so that a line along the
    // plot's edge is kept.
    const QRectF clip = layout.Plot().adjusted(-1, -1, 1, 1);
    const std::vector<TSeriesPoint>& points = series.Points();
    QPen pen = Pen(series.LinePen());
    // Joined stretches of one colour gather here and are drawn as a single polyline; flush draws
    // what there is and starts anew.
    std::vector<QPointF> run;
    forms::TColor runColor = 0;
    auto flush = [&] {
        if (run.size() >= 2) {
            pen.setColor(ToQColor(runColor));
            painter.setPen(pen);
            painter.drawPolyline(run.data(), static_cast<int>(run.size()));
        }
        run.clear();
    };
    // Stretch i runs from point i - 1 to point i, so a series with fewer than two points draws
    // nothing.
    for (size_t i = 1; i < points.size(); ++i) {
        const TSeriesPoint& a = points[i - 1];
        const TSeriesPoint& b = points[i];
        if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) ||
            !std::isfinite(b.Y)) {
            flush();
            continue;
        }
        Segment s{layout.PixelX(a.X), layout.PixelY(a.Y), layout.PixelX(b.X), layout.PixelY(b.Y)};
        if (!ClipSegment(s, clip)) {
            flush();
            continue;
        }
        const QPointF from(static_cast<double>(s.x0), static_cast<double>(s.y0));
        const QPointF to(static_cast<double>(s.x1), static_cast<double>(s.y1));
        const forms::TColor color = series.ValueColor(static_cast<int>(i));
        // A new run starts after a gap, where the line was cut at the edge and comes back
        // elsewhere, or at a change of colour. In the last case it starts at the shared point, so
        // the line stays joined.
        if (run.empty() || run.back() != from || color != runColor) {
            flush();
            run.push_back(from);
            runColor = color;
        }
        run.push_back(to);
    }
    // The last run has no later stretch to end it.
    flush();
}

// Uses the same ticks and rounding as PaintAxes, so that grid lines meet the tick marks. The
// layout picks ticks for hidden axes too, so their grid lines are still drawn.
void PaintGrid(QPainter& painter, const ChartLayout& layout) {
    const QRectF& plot = layout.Plot();
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
    for (double x : layout.XTicks().Values) {
        const double px = std::round(static_cast<double>(layout.PixelX(x)));
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    }
    for (double y : layout.YTicks().Values) {
        const double py = std::round(static_cast<double>(layout.PixelY(y)));
        painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    }
}

void PaintAxes(QPainter& painter, const TChart& chart, const ChartLayout& layout) {
    const QRectF& plot = layout.Plot();
    if (chart.BackWall().Pen.Visible) {
        painter.setPen(Pen(chart.BackWall().Pen));
        // Without this the rectangle would be filled with whatever brush the painter holds, over
        // the series when the axes are drawn last.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot);
    }
    constexpr double kFar = 1000; // room for a label's text on its free side
    const TChartAxis& bottom = chart.BottomAxis();
    if (bottom.Visible) {
        painter.setFont(ToQFont(bottom.LabelsFont));
        const double h = QFontMetricsF(painter.font()).height();
        for (double x : layout.XTicks().Values) {
            const double px = std::round(static_cast<double>(layout.PixelX(x)));
            painter.setPen(QPen(Qt::black));
            painter.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + kTick));
            painter.setPen(ToQColor(bottom.LabelsFont.Color));
            // The box reaches equally far to both sides of the tick, which centres the label on it
            // whatever its width.
            painter.drawText(QRectF(px - kFar, plot.bottom() + kTick, 2 * kFar, h),
                             Qt::AlignHCenter | Qt::AlignTop,
                             Text(TickLabel(x, layout.XTicks().Step)));
        }
        painter.setPen(QPen(Qt::black));
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    }
    const TChartAxis& left = chart.LeftAxis();
    if (left.Visible) {
        painter.setFont(ToQFont(left.LabelsFont));
        const double h = QFontMetricsF(painter.font()).height();
        for (double y : layout.YTicks().Values) {
            const double py = std::round(static_cast<double>(layout.PixelY(y)));
            painter.setPen(QPen(Qt::black));
            painter.drawLine(QPointF(plot.left() - kTick, py), QPointF(plot.left(), py));
            painter.setPen(ToQColor(left.LabelsFont.Color));
            // The box ends 8 pixels left of the plot, clear of the tick mark, and the text is
            // aligned to that end.
            painter.drawText(QRectF(plot.left() - kTick - kPad - kFar, py - h / 2, kFar, h),
                             Qt::AlignRight | Qt::AlignVCenter,
                             Text(TickLabel(y, layout.YTicks().Step)));
        }
        painter.setPen(QPen(Qt::black));
        painter.drawLine(plot.topLeft(), plot.bottomLeft());
    }
}

// Repeats the tests and sums of ChartLayout's constructor, which left the room for these texts.
void PaintTitles(QPainter& painter, const TChart& chart, const ChartLayout& layout, QSize size) {
    const QRectF inside = Inside(chart, size);
    const QRectF& plot = layout.Plot();
    const TChartTitle& title = chart.Title();
    if (title.Visible && HasText(title.Text)) {
        painter.setFont(ToQFont(title.Font));
        painter.setPen(ToQColor(title.Font.Color));
        const double line = QFontMetricsF(painter.font()).lineSpacing();
        double y = inside.top() + kPad;
        for (const std::string& text : title.Text) {
            painter.drawText(QRectF(inside.left(), y, inside.width(), line), Qt::AlignCenter,
                             Text(text));
            y += line;
        }
    }
    const TChartAxis& bottom = chart.BottomAxis();
    if (!bottom.Title.Caption.empty()) {
        painter.setFont(ToQFont(bottom.Title.Font));
        painter.setPen(ToQColor(bottom.Title.Font.Color));
        const double h = QFontMetricsF(painter.font()).height();
        // Below the tick labels when there are any, otherwise directly under the plot.
        double y = plot.bottom() + kPad;
        if (bottom.Visible)
            y += kTick + QFontMetricsF(ToQFont(bottom.LabelsFont)).height();
        painter.drawText(QRectF(plot.left(), y, plot.width(), h), Qt::AlignCenter,
                         Text(bottom.Title.Caption));
    }
    const TChartAxis& left = chart.LeftAxis();
    if (!left.Title.Caption.empty()) {
        painter.setFont(ToQFont(left.Title.Font));
        painter.setPen(ToQColor(left.Title.Font.Color));
        const double h = QFontMetricsF(painter.font()).height();
        // Read from the bottom up, along the axis.
        painter.save();
        // The origin moves to the plot's lower end at the chart's left side; after the turn, x
        // runs up the axis and y to the right. That is why the plot's height serves as the width
        // of the text's box.
        painter.translate(inside.left() + kPad, plot.bottom());
        painter.rotate(-90);
        painter.drawText(QRectF(0, 0, plot.height(), h), Qt::AlignCenter, Text(left.Title.Caption));
        painter.restore();
    }
}

void PaintLegend(QPainter& painter, const TChart& chart, const ChartLayout& layout) {
    const QRectF& box = layout.Legend();
    // The layout leaves the box empty when the legend is hidden or there are no series.
    if (box.isEmpty())
        return;
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setFont(ToQFont(ChartFont()));
    // The same font and line spacing as in the layout, so that the rows fill the box exactly.
    const double line = QFontMetricsF(painter.font()).lineSpacing();
    double y = box.top() + kPad;
    for (const TFastLineSeries* series : chart.SeriesList()) {
        const double middle = std::round(y + line / 2);
        painter.setPen(Pen(series->LinePen()));
        painter.drawLine(QPointF(box.left() + kPad, middle),
                         QPointF(box.left() + kPad + kLegendLine, middle));
        painter.setPen(QPen(Qt::black));
        painter.drawText(QRectF(box.left() + 2 * kPad + kLegendLine, y, box.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, Text(series->Name()));
        y += line;
    }
}

// Raised: light at the top and left, dark at the bottom and right; lowered the other way.
void PaintBevel(QPainter& painter, forms::TBevelCut cut, QRectF r, int width) {
    // bvSpace draws nothing here, yet PaintChart still moves the inner bevel in by its width,
    // which bvNone does not.
    if (cut == forms::TBevelCut::bvNone || cut == forms::TBevelCut::bvSpace)
        return;
    const QColor light = ToQColor(static_cast<forms::TColor>(0x80000014)); // clBtnHighlight
    const QColor dark = ToQColor(static_cast<forms::TColor>(0x80000010));  // clBtnShadow
    const bool raised = cut == forms::TBevelCut::bvRaised;
    for (int i = 0; i < width; ++i) {
        // Each pass goes one pixel further in. The extra 1 is there because the right and bottom
        // edges lie just past the last pixel: 100 wide ends at pixel 99.
        const QRectF edge = r.adjusted(i, i, -i - 1, -i - 1);
        painter.setPen(raised ? light : dark);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

} // namespace

// What is painted later covers what came before, so the order of the calls is the order of the
// layers. The outer save and restore give the caller its painter back with its own pens, fonts and
// hints.
void PaintChart(QPainter& painter, const TChart& chart, QSize size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF whole(0, 0, size.width(), size.height());
    painter.fillRect(whole, ToQColor(chart.Color()));
    // Bounded, since each pixel of the width costs a pass in PaintBevel.
    const int bevel = std::min(chart.BevelWidth(), kWidestPen);
    PaintBevel(painter, chart.BevelOuter(), whole, bevel);
    PaintBevel(painter, chart.BevelInner(),
               chart.BevelOuter() == forms::TBevelCut::bvNone
                   ? whole
                   : whole.adjusted(bevel, bevel, -bevel, -bevel),
               bevel);

    const ChartLayout layout(chart, size);
    const QRectF& plot = layout.Plot();
    if (chart.BackWall().Brush.Style == TBrushStyle::bsSolid)
        painter.fillRect(plot, ToQColor(chart.BackWall().Brush.Color));
    PaintGrid(painter, layout);
    if (chart.AxisBehind())
        PaintAxes(painter, chart, layout);
    // The clip is for the series alone; without the restore it would cut off the axis labels,
    // titles and legend, which lie outside the plot.
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const TFastLineSeries* series : chart.SeriesList())
        PaintSeries(painter, *series, layout);
    painter.restore();
    if (!chart.AxisBehind())
        PaintAxes(painter, chart, layout);
    PaintTitles(painter, chart, layout, size);
    PaintLegend(painter, chart, layout);
    painter.restore();
}

// Goes over a chart already painted. A drag up or to the left gives a rectangle of negative size,
// which normalized turns round.
void PaintZoomRectangle(QPainter& painter, const TChart& chart, const QRect& rectangle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Pen(chart.Zoom().Pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectangle.normalized());
    painter.restore();
}

QImage RenderChart(const TChart& chart) {
    // At least one pixel each way, because a QImage without size is null, and SaveToBitmapFile
    // would report that as a lack of memory.
    const QSize size(std::max(chart.Width(), 1), std::max(chart.Height(), 1));
    QImage image(size, QImage::Format_RGB32);
    // No painter can work on a null image, so it goes back as it is for the caller to test.
    if (image.isNull())
        return image;
    // The pixels of a new QImage are not initialized.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, chart, size);
    return image;
}

} // namespace chart
