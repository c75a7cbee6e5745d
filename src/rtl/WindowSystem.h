#pragma once
// Whether a window can be shown here, asked before Qt is: Qt ends the whole process when the
// window system it picks cannot be reached. Qt-free, so that a host can ask too.

#include <optional>
#include <string>

namespace rtl {

// The platform Qt will try first: QT_QPA_PLATFORM's first entry, else wayland in a Wayland
// session (not GNOME's, where Qt stays on X), else xcb.
std::string QtPlatformToUse();

// True for the platforms that draw into memory only (offscreen, minimal): a window there is
// never seen, so nobody can answer it.
bool PlatformShowsNoWindow(const std::string& platform);

// Why the platform Qt will use cannot show a window, or nothing when it can (or when only Qt
// can tell). For X: DISPLAY is unset, names no display, or no X server accepts a connection
// there.
std::optional<std::string> WindowSystemProblem();

} // namespace rtl
