#include "rtl/WindowSystem.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>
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

// An X server with no client left resets, and refuses connections for that moment: a check
// that has just let go of its own connection, or another program's last one, meets that. So a
// refused connection is tried again for half a second before the server counts as not there.
xcb_connection_t* ConnectToX(int& error) {
    for (int attempt = 0;; ++attempt) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        error = xcb_connection_has_error(connection);
        if (error == 0)
            return connection;
        xcb_disconnect(connection);
        if (error != XCB_CONN_ERROR || attempt == 10)
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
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

WindowSystemCheck::WindowSystemCheck() {
    if (QtPlatformToUse() != "xcb")
        return;
    // Connects as Qt's xcb platform will, the authority included.
    const std::string display = Variable("DISPLAY");
    if (display.empty()) {
        problem_ = "no display to open the dialog on: DISPLAY is not set";
        return;
    }
    int error = 0;
    connection_ = ConnectToX(error);
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        problem_ = "DISPLAY=" + display + " names no X display";
    else if (!connection_)
        problem_ = "no X server answers at DISPLAY=" + display;
}

WindowSystemCheck::~WindowSystemCheck() {
    if (connection_)
        xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
}

} // namespace rtl
