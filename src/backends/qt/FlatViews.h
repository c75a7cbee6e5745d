#pragma once
// The views of the flat-style controls: edit, button and progress bar.

#include "backends/qt/ControlView.h"

#include <memory>

namespace flat {
class TFlatButton;
class TFlatEdit;
class TFlatProgressBar;
} // namespace flat

namespace qtbackend {

std::unique_ptr<ControlView> MakeFlatEditView(flat::TFlatEdit& edit, QWidget& parent,
                                              UserActionQueue& actions);
std::unique_ptr<ControlView> MakeFlatButtonView(flat::TFlatButton& button, QWidget& parent,
                                                UserActionQueue& actions);
// The bar draws itself while the handler that steps it runs: a repaint of the bar alone, at
// once, and never a pass of the event loop, which could run another handler.
std::unique_ptr<ControlView> MakeFlatProgressBarView(flat::TFlatProgressBar& bar, QWidget& parent,
                                                     UserActionQueue& actions);

} // namespace qtbackend
