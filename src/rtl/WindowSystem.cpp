#include "rtl/WindowSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <xcb/xcb.h>

namespace rtl {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Connects to the X server as Qt's xcb platform will, authority included.
std::optional<std::string> XServerProblem() {
    const std::string display = Variable("DISPLAY");
    if (display.empty())
        return "no display to open the dialog on: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return std::nullopt;
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        return "DISPLAY=" + display + " names no X display";
    return "no X server answers at DISPLAY=" + display;
}

} // namespace

std::string QtPlatformToUse() {
    const std::string chosen = Variable("QT_QPA_PLATFORM");
    if (!chosen.empty())
        return chosen.substr(0, chosen.find_first_of(";:")); // "name:options;fallback;..."
    const bool gnome = Lower(Variable("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
                       Lower(Variable("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
    if (Variable("XDG_SESSION_TYPE") == "wayland" && !gnome)
        return "wayland";
    return "xcb";
}

bool PlatformShowsNoWindow(const std::string& platform) {
    return platform == "offscreen" || platform == "minimal";
}

std::optional<std::string> WindowSystemProblem() {
    if (QtPlatformToUse() == "xcb")
        return XServerProblem();
    return std::nullopt;
}

} // namespace rtl
