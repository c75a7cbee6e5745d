#pragma once
// A panel as a framed area whose caption stands in the middle; its controls' views are its
// children, placed relative to it.

#include "backends/qt/ControlView.h"

#include <memory>

namespace forms {
class TPanel;
}

namespace qtbackend {

std::unique_ptr<ControlView> MakePanelView(forms::TPanel& panel, QWidget& parent,
                                           UserActionQueue& actions);

} // namespace qtbackend
