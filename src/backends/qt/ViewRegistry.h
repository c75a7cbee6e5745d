#pragma once
// The one place that says which view presents each control class: a new control is one entry
// here.

#include "backends/qt/ControlView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qtbackend {

using ViewFactory = std::function<std::unique_ptr<ControlView>(forms::TControl&, QWidget& parent,
                                                               UserActionQueue&)>;

// Every control class this back end presents, by class name.
const std::map<std::string, ViewFactory, std::less<>>& ViewFactories();

// The view of a control on parent (the form's client area). Throws std::logic_error for a
// control class this back end does not show.
std::unique_ptr<ControlView> MakeControlView(forms::TControl& control, QWidget& parent,
                                             UserActionQueue& actions);

} // namespace qtbackend
