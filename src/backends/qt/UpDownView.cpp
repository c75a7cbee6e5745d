/*
 * Presents an up-down control through two tool buttons in one box layout, which Refresh turns to
 * match the control's orientation. A click does not touch the control at once: it pushes an action
 * on the queue, and ClickArrow runs when the modal run plays that action.
 */
#include "backends/qt/UpDownView.h"

#include "backends/qt/UserActionQueue.h"
#include "forms/UpDown.h"

#include <QBoxLayout>
#include <QToolButton>

namespace qtbackend {

namespace {

class UpDownView : public TypedView<forms::TUpDown, QWidget> {
public:
    UpDownView(forms::TUpDown& upDown, QWidget& widget, UserActionQueue& actions)
        : TypedView(upDown, widget), layout_(*new QBoxLayout(QBoxLayout::LeftToRight, &widget)),
          prev_(Arrow("btPrev", forms::TUDBtnType::btPrev, actions)),
          next_(Arrow("btNext", forms::TUDBtnType::btNext, actions)) {
        layout_.setContentsMargins(0, 0, 0, 0);
        layout_.setSpacing(0);
        layout_.addWidget(&prev_);
        layout_.addWidget(&next_);
    }
    void Refresh() override {
        ControlView::Refresh();
        const bool horizontal = control_.Orientation() == forms::TUDOrientation::udHorizontal;
        // prev_ was added to the layout first, so BottomToTop puts the down arrow below the up
        // arrow.
        layout_.setDirection(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop);
        prev_.setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        next_.setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    }

private:
    QToolButton& Arrow(const char* name, forms::TUDBtnType arrow, UserActionQueue& actions) {
        auto* button = new QToolButton(&widget_);
        button->setObjectName(name);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // With their size hints ignored, the buttons share whatever room the control's own size
        // gives them.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        forms::TUpDown& upDown = control_;
        // The action holds the control by reference and may run well after the click, so the
        // control must outlive the queued action.
        QObject::connect(button, &QToolButton::clicked, button, [&upDown, &actions, arrow] {
            actions.Push([&upDown, arrow] { upDown.ClickArrow(arrow); });
        });
        return *button;
    }

    QBoxLayout& layout_;
    QToolButton& prev_;
    QToolButton& next_;
};

} // namespace

std::unique_ptr<ControlView> MakeUpDownView(forms::TUpDown& upDown, QWidget& parent,
                                            UserActionQueue& actions) {
    return std::make_unique<UpDownView>(upDown, NewChildWidget<QWidget>(upDown, parent), actions);
}

} // namespace qtbackend
