#pragma once
// One widget per control of a form: the control owns the state, the view shows it and pushes
// what the user does to the control's own entry points.

#include "forms/Control.h"

#include <QString>
#include <QWidget>

namespace qtbackend {

class UserActionQueue;

class ControlView {
public:
    ControlView(forms::TControl& control, QWidget& widget) : control_(control), widget_(widget) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // Shows the control's current bounds, visibility, enabled state and content.
    virtual void Refresh();

    forms::TControl& Control() const { return control_; }
    QWidget& Widget() const { return widget_; }

private:
    forms::TControl& control_;
    QWidget& widget_;
};

// A view that knows its control's and its widget's classes.
template <class ControlClass, class WidgetClass> class TypedView : public ControlView {
public:
    TypedView(ControlClass& control, WidgetClass& widget)
        : ControlView(control, widget), control_(control), widget_(widget) {}

protected:
    ControlClass& control_;
    WidgetClass& widget_;
};

// A new widget for control on parent, which owns it, named after the control.
template <class Widget> Widget& NewChildWidget(forms::TControl& control, QWidget& parent) {
    auto* widget = new Widget(&parent);
    widget->setObjectName(QString::fromStdString(control.Name()));
    return *widget;
}

} // namespace qtbackend
