/*
 * Paints a chart in a widget and turns left-button drags into zoom actions. The mouse handlers
 * keep the current drag in the widget, and the paint handler draws its rectangle over the chart.
 * On release the drag becomes a closure on the action queue, so the chart's axes change when the
 * queue runs it. In the other direction, the chart repaints the widget through a hook that the
 * view installs and removes.
 */
#include "backends/qt/ChartView.h"

#include "backends/qt/UserActionQueue.h"
#include "chart/Chart.h"
#include "chart/ChartPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>
#include <optional>

namespace qtbackend {

namespace {

// A drag shorter than this both ways is a click, and changes nothing.
constexpr int kShortestDrag = 8;

class ChartWidget : public QWidget {
public:
    ChartWidget(chart::TChart& chart, UserActionQueue& actions, QWidget& parent)
        : QWidget(&parent), chart_(chart), actions_(actions) {
        // Qt no longer clears the background before painting, so PaintChart has to cover the whole
        // widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        chart::PaintChart(painter, chart_, size());
        if (drag_)
            chart::PaintZoomRectangle(painter, chart_, QRect(drag_->from, drag_->to));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && chart_.Zoom().Allow)
            drag_ = Drag{event->position().toPoint(), event->position().toPoint()};
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!drag_)
            return;
        drag_->to = event->position().toPoint();
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!drag_ || event->button() != Qt::LeftButton)
            return;
        const QPoint from = drag_->from;
        const QPoint to = event->position().toPoint();
        drag_.reset();
        update();
        const QPoint moved = to - from;
        // Both distances must be short: 7 by 3 pixels is a click, but 9 by 3 counts as a drag.
        if (std::abs(moved.x()) < kShortestDrag && std::abs(moved.y()) < kShortestDrag)
            return;
        chart::TChart& chart = chart_;
        // Both directions must be positive to zoom in; 9 to the right and 0 down undoes the zoom.
        if (moved.x() > 0 && moved.y() > 0) {
            // Worked out now, with the layout the user dragged over; the queued action carries
            // values, not pixels.
            const chart::TChartRange range =
                chart::ChartLayout(chart, size()).ValuesIn(QRectF(from, to));
            actions_.Push([&chart, range] { chart.ZoomTo(range); });
        } else {
            actions_.Push([&chart] { chart.UndoZoom(); });
        }
    }

private:
    struct Drag {
        QPoint from;
        QPoint to;
    };
    chart::TChart& chart_;
    UserActionQueue& actions_;
    // Holds a value from an accepted press until the left button is released.
    std::optional<Drag> drag_;
};

class ChartView : public TypedView<chart::TChart, ChartWidget> {
public:
    ChartView(chart::TChart& chart, ChartWidget& widget) : TypedView(chart, widget) {
        // repaint draws before it returns, where the update in Refresh waits for the event loop.
        chart.SetRepaintHook([&widget] { widget.repaint(); });
    }
    // The hook refers to the widget, so it must not outlast this view; the chart must still exist
    // here.
    ~ChartView() override { control_.SetRepaintHook(nullptr); }
    void Refresh() override {
        ControlView::Refresh();
        widget_.update();
    }
};

} // namespace

std::unique_ptr<ControlView> MakeChartView(chart::TChart& chart, QWidget& parent,
                                           UserActionQueue& actions) {
    auto* widget = new ChartWidget(chart, actions, parent);
    widget->setObjectName(QString::fromStdString(chart.Name()));
    return std::make_unique<ChartView>(chart, *widget);
}

} // namespace qtbackend
