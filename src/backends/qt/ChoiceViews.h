#pragma once
// The views of the controls that offer a choice: the editable combo box and the check box.

#include "backends/qt/ControlView.h"

#include <memory>

namespace forms {
class TCheckBox;
class TComboBox;
} // namespace forms

namespace qtbackend {

// An editable combo box: picking an item from its list and typing into its field go to the
// control as the user's choice and typing; typing never adds or completes an item.
std::unique_ptr<ControlView> MakeComboBoxView(forms::TComboBox& combo, QWidget& parent,
                                              UserActionQueue& actions);
std::unique_ptr<ControlView> MakeCheckBoxView(forms::TCheckBox& box, QWidget& parent,
                                              UserActionQueue& actions);

} // namespace qtbackend
