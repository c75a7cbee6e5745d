#include "backends/qt/QtApplication.h"

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qtbackend {

namespace {

QApplication* made = nullptr;
int uses = 0;

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

void CheckCanShowWindows() {
    if (QCoreApplication* running = QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(running))
            throw std::runtime_error("the host's Qt application cannot show widgets");
        return;
    }
    // Without a platform to connect to, QApplication would end the whole host process.
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
        throw std::runtime_error("no display to show the dialog on: set DISPLAY, or "
                                 "QT_QPA_PLATFORM=offscreen");
}

ApplicationUse::ApplicationUse() {
    CheckCanShowWindows();
    if (!QCoreApplication::instance()) {
        // QApplication keeps references to both for its lifetime.
        static int argc = 1;
        static char name[] = "seistools";
        static char* argv[] = {name, nullptr};
        // QApplication sets the process locale from the environment (LC_NUMERIC among it) and
        // leaves it so; the host, and the number texts, keep the locale they had.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        made = new QApplication(argc, argv);
        std::setlocale(LC_ALL, locale.c_str());
    }
    ++uses;
}

ApplicationUse::~ApplicationUse() {
    // Destroyed here, not among the process's exit handlers, where Qt's own statics may be
    // gone already.
    if (--uses == 0 && made) {
        delete made;
        made = nullptr;
    }
}

forms::TRect ScreenBounds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect r = screen->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace qtbackend
