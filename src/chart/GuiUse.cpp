#include "chart/GuiUse.h"

#include "rtl/Exceptions.h"

#include <QGuiApplication>

namespace chart {

namespace {

QGuiApplication* made = nullptr;

} // namespace

GuiUse::GuiUse() {
    if (QCoreApplication* running = QCoreApplication::instance()) {
        if (!qobject_cast<QGuiApplication*>(running))
            throw rtl::Exception("the host's Qt application cannot draw the chart");
        return;
    }
    // The application keeps references to both for its lifetime and takes the options it
    // reads out of them, so they are set afresh each time. The platform named here needs no
    // display, whatever the environment says.
    static char name[] = "seistools";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[4];
    static int argc;
    argv[0] = name;
    argv[1] = option;
    argv[2] = platform;
    argv[3] = nullptr;
    argc = 3;
    made = new QGuiApplication(argc, argv);
    made_ = true;
}

GuiUse::~GuiUse() {
    if (made_) {
        delete made;
        made = nullptr;
    }
}

} // namespace chart
