#pragma once
// A string grid as a table view. The fixed rows show as the table's column headings, so they
// stay in place while the rows scroll; the fixed columns show as cells in the headings' colour
// that take no typing, and the current cell never stands on them.

#include "backends/qt/ControlView.h"

namespace forms {
class TStringGrid;
}

namespace qtbackend {

std::unique_ptr<ControlView> MakeGridView(forms::TStringGrid& grid, QWidget& parent,
                                          UserActionQueue& actions);

} // namespace qtbackend
