#pragma once
// The views of the plain controls: label, edit and button.

#include "backends/qt/ControlView.h"

#include <memory>

namespace forms {
class TModalButton;
class TEdit;
class TLabel;
} // namespace forms

namespace qtbackend {

std::unique_ptr<ControlView> MakeLabelView(forms::TLabel& label, QWidget& parent,
                                           UserActionQueue& actions);
std::unique_ptr<ControlView> MakeEditView(forms::TEdit& edit, QWidget& parent,
                                          UserActionQueue& actions);
std::unique_ptr<ControlView> MakeButtonView(forms::TModalButton& button, QWidget& parent,
                                            UserActionQueue& actions);

} // namespace qtbackend
