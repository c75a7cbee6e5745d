/*
 * Gives edits and buttons a flat look and draws a progress bar of its own. The edit and the button
 * reuse the plain views, with a style sheet laid over their widgets, so their refresh and input
 * handling stay the same. The progress bar's view also registers as the bar's presenter, which
 * lets the bar ask for an immediate or a deferred redraw outside Refresh.
 */
#include "backends/qt/FlatViews.h"

#include "backends/qt/BasicViews.h"
#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace qtbackend {

namespace {

// A colour of the form descriptions as this platform shows it: the system colours through the
// application's palette.
QColor ShownColor(forms::TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
    case forms::clBtnFace:
        return palette.color(QPalette::Button);
    case forms::clWindow:
        return palette.color(QPalette::Base);
    case forms::clWindowText:
        return palette.color(QPalette::WindowText);
    default:
        break;
    }
    // A set high bit marks a value that is not plain RGB; those without a case above get the
    // window background.
    if (color & 0x80000000)
        return palette.color(QPalette::Base);
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Flat: a thin line in place of the sunken or raised frame.
constexpr const char* kFlatFrame = "1px solid palette(mid)";

class FlatBarWidget : public QWidget {
public:
    FlatBarWidget(const flat::TFlatProgressBar& bar, QWidget& parent)
        : QWidget(&parent), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        // The whole area is filled first and the inside painted over it, which leaves a one-pixel
        // frame.
        painter.fillRect(rect(), palette().color(QPalette::Mid));
        painter.fillRect(inner, palette().color(QPalette::Button));
        // Widened before subtracting, so that the differences and the product with the width below
        // are computed in long long.
        const long long range = (long long)bar_.Max() - bar_.Min();
        const long long done = (long long)bar_.Position() - bar_.Min();
        // An empty range would divide by zero, and a position at or below the minimum draws no
        // bar. With an inner width of 198, range 200 and 50 done, 198 * 50 / 200 gives 49 pixels,
        // rounded down.
        if (range > 0 && done > 0)
            painter.fillRect(
                QRect(inner.topLeft(), QSize(int(inner.width() * done / range), inner.height())),
                palette().color(QPalette::Highlight));
    }

private:
    const flat::TFlatProgressBar& bar_;
};

class FlatProgressBarView : public TypedView<flat::TFlatProgressBar, FlatBarWidget>,
                            public flat::BarPresenter {
public:
    FlatProgressBarView(flat::TFlatProgressBar& bar, FlatBarWidget& widget)
        : TypedView(bar, widget) {
        bar.SetPresenter(this);
    }
    // Takes the pointer to this view back from the bar, which must therefore still exist.
    ~FlatProgressBarView() override { control_.SetPresenter(nullptr); }

    void Refresh() override {
        ControlView::Refresh();
        widget_.update();
    }
    // Paints before returning, so progress shows even while a long task keeps the event loop from
    // running. Visibility is applied first, since the bar may have changed it since the last
    // Refresh; isVisible is also false while a parent is hidden.
    void DrawNow(const flat::TFlatProgressBar& bar) override {
        widget_.setVisible(bar.Visible());
        if (widget_.isVisible())
            widget_.repaint();
    }
    void Invalidate(const flat::TFlatProgressBar&) override { widget_.update(); }
};

} // namespace

std::unique_ptr<ControlView> MakeFlatEditView(flat::TFlatEdit& edit, QWidget& parent,
                                              UserActionQueue& actions) {
    auto view = MakeEditView(edit, parent, actions);
    // The colours go into the sheet as fixed names, so later changes to the edit's colours do not
    // reach it. ColorFlat shows without the focus, Color with it.
    view->Widget().setStyleSheet(
        QString("QLineEdit { border: %1; background: %2; }"
                "QLineEdit:focus { background: %3; }")
            .arg(kFlatFrame, ShownColor(edit.ColorFlat()).name(), ShownColor(edit.Color()).name()));
    return view;
}

std::unique_ptr<ControlView> MakeFlatButtonView(flat::TFlatButton& button, QWidget& parent,
                                                UserActionQueue& actions) {
    auto view = MakeButtonView(button, parent, actions);
    view->Widget().setStyleSheet(QString("QPushButton { border: %1; background: palette(button); }"
                                         "QPushButton:hover { border-color: palette(dark); }"
                                         "QPushButton:pressed { background: palette(mid); }")
                                     .arg(kFlatFrame));
    return view;
}

std::unique_ptr<ControlView> MakeFlatProgressBarView(flat::TFlatProgressBar& bar, QWidget& parent,
                                                     UserActionQueue&) {
    // The parent deletes the widget; the view keeps a reference.
    auto& widget = *new FlatBarWidget(bar, parent);
    widget.setObjectName(QString::fromStdString(bar.Name()));
    return std::make_unique<FlatProgressBarView>(bar, widget);
}

} // namespace qtbackend
