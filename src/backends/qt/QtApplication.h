#pragma once
// The Qt application the back end draws in: the host's own, or one made for as long as the
// back end shows something, so that a call leaves no Qt state behind when it returns.

#include "forms/Graphics.h"

namespace qtbackend {

// Throws std::runtime_error when no window could be shown: no window system that answers (Qt
// would end the process there), or a host's Qt application that cannot show widgets.
void CheckCanShowWindows();

// While one of these lives there is a QApplication: the host's, or one made by the first and
// destroyed by the last of them.
class ApplicationUse {
public:
    ApplicationUse(); // throws as CheckCanShowWindows
    ~ApplicationUse();
    ApplicationUse(const ApplicationUse&) = delete;
    ApplicationUse& operator=(const ApplicationUse&) = delete;
};

// The primary screen's geometry, for the forms' position rule.
forms::TRect ScreenBounds();

} // namespace qtbackend
