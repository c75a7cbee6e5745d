/*
 * Shows a panel as a label: Refresh copies the caption and turns the panel's bevels into a Qt
 * frame.
 */
#include "backends/qt/PanelView.h"

#include "forms/Panel.h"

#include <QLabel>

namespace qtbackend {

namespace {

class PanelView : public TypedView<forms::TPanel, QLabel> {
public:
    PanelView(forms::TPanel& panel, QLabel& widget) : TypedView(panel, widget) {
        widget.setAlignment(Qt::AlignCenter);
    }
    void Refresh() override {
        ControlView::Refresh();
        widget_.setText(QString::fromStdString(control_.Caption()));
        // The outer bevel gives the frame its look; each bevel adds its width.
        using forms::TBevelCut;
        const TBevelCut outer = control_.BevelOuter();
        const int width = control_.FrameWidth();
        // Any outer bevel but bvLowered counts as raised. A lowered one with a frame width of 2
        // gives a sunken frame two pixels thick; a width of 0 gives none.
        const int shadow = outer == TBevelCut::bvLowered ? QFrame::Sunken : QFrame::Raised;
        widget_.setFrameStyle(width > 0 ? QFrame::Panel | shadow : QFrame::NoFrame);
        widget_.setLineWidth(width);
    }
};

} // namespace

// The queue stays unused, as this view pushes no user action.
std::unique_ptr<ControlView> MakePanelView(forms::TPanel& panel, QWidget& parent,
                                           UserActionQueue&) {
    return std::make_unique<PanelView>(panel, NewChildWidget<QLabel>(panel, parent));
}

} // namespace qtbackend
