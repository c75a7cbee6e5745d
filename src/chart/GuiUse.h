#pragma once
// Drawing text takes a QGuiApplication. In a window the back end's application serves; a
// scripted run has none, so one is made for the time, drawing offscreen.

namespace chart {

class GuiUse {
public:
    // Throws rtl::Exception when the process runs a Qt application that cannot draw.
    GuiUse();
    ~GuiUse();
    GuiUse(const GuiUse&) = delete;
    GuiUse& operator=(const GuiUse&) = delete;

private:
    bool made_ = false;
};

} // namespace chart
