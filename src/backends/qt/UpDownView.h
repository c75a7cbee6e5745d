#pragma once
// An up-down control as two arrow buttons side by side (one above the other when vertical);
// a click of one, or each repeat while it is held, is a click of that arrow.

#include "backends/qt/ControlView.h"

#include <memory>

namespace forms {
class TUpDown;
}

namespace qtbackend {

// The buttons are named "btNext" (right or up) and "btPrev" (left or down).
std::unique_ptr<ControlView> MakeUpDownView(forms::TUpDown& upDown, QWidget& parent,
                                            UserActionQueue& actions);

} // namespace qtbackend
