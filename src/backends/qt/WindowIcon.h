#pragma once
// The module's window icon, drawn in code: one seismic trace as a wiggle with its positive
// lobes filled black, the way a trace plot shows it.

#include <QIcon>

namespace qtbackend {

// Drawn anew for each window: a pixmap lives no longer than the application that made it, and
// the back end may make one per call.
QIcon ModuleWindowIcon();

} // namespace qtbackend
