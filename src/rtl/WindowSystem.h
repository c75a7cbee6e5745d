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

// A look at the window system that Qt will use. For X it connects to the server that DISPLAY
// names and keeps the connection for its lifetime: an X server resets when its last client
// goes, and for that moment refuses the next one, which would be Qt's. Hold the check until Qt
// has connected.
class WindowSystemCheck {
public:
    WindowSystemCheck();
    ~WindowSystemCheck();
    WindowSystemCheck(const WindowSystemCheck&) = delete;
    WindowSystemCheck& operator=(const WindowSystemCheck&) = delete;

    // Why no window can be shown there, or nothing when one can (or when only Qt can tell): for
    // X, DISPLAY is unset, names no display, or no X server accepts a connection there.
    const std::optional<std::string>& Problem() const { return problem_; }

private:
    void* connection_ = nullptr; // the X connection, while held
    std::optional<std::string> problem_;
};

} // namespace rtl
