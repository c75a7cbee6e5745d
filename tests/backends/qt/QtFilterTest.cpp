// The filter dialog in its window, and its progress bar drawn while the run steps it.

#include "AfterPaint.h"
#include "QtUi.h"
#include "module/Exports.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace qttest;

namespace {

struct HostTraces {
    std::vector<std::vector<float>> samples;
    std::vector<float*> pointers;
    HostTraces(int32_t chCount, int32_t dotCount) : samples(chCount, std::vector<float>(dotCount)) {
        for (int32_t i = 0; i < chCount; ++i) {
            for (int32_t k = 0; k < dotCount; ++k)
                samples[i][k] = float(std::sin(0.1 * (i + 1) * k));
            pointers.push_back(samples[i].data());
        }
    }
    void Call() {
        BandFilt(pointers.data(), int32_t(pointers.size()), int32_t(samples[0].size()), 0.001f);
    }
};

// How much of the bar is filled, in pixels along its middle line, in the highlight colour.
int FilledWidth(const QImage& bar) {
    const QColor fill = QApplication::palette().color(QPalette::Highlight);
    int filled = 0;
    for (int x = 0; x < bar.width(); ++x)
        filled += bar.pixelColor(x, bar.height() / 2) == fill;
    return filled;
}

} // namespace

TEST(QtFilter, TheWindowShowsAsItsDescriptionSays) {
    QtUi ui;
    HostTraces host(2, 100);
    auto shown = Check([](QWidget& window) {
        EXPECT_EQ(window.objectName(), "FrmBpFilt");
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8("带通滤波"));
        EXPECT_EQ(window.size(), QSize(380, 260));
        EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(466, 241));
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        struct Bounds {
            const char* control;
            QRect rect;
        };
        for (const Bounds& b : {Bounds{"EdtLowCut", {168, 64, 121, 19}},
                                {"EdtHighCut", {168, 88, 121, 19}},
                                {"OK", {88, 176, 65, 25}},
                                {"Cancel", {224, 176, 65, 25}},
                                {"ProgressBar", {56, 136, 273, 16}}})
            if (auto* widget = Find<QWidget>(window, b.control)) {
                EXPECT_EQ(widget->geometry(), b.rect) << b.control;
            }
        if (auto* bar = Find<QWidget>(window, "ProgressBar")) {
            EXPECT_FALSE(bar->isVisible());
        }
        if (auto* low = Find<QLineEdit>(window, "EdtLowCut")) {
            EXPECT_EQ(window.focusWidget(), low);
        }
        if (auto* ok = Find<QPushButton>(window, "OK")) {
            EXPECT_EQ(ok->text(), QString::fromUtf8("确认"));
        }
    });
    ui.Run([&] { host.Call(); }, {shown, Click("Cancel")});
}

// The run processes no events, yet the bar reaches the screen at each step: its own repaint,
// and nothing else runs meanwhile (a timer due at once waits until the run is over).
TEST(QtFilter, TheBarIsDrawnAtEachStepWithoutAPassOfTheEventLoop) {
    QtUi ui;
    HostTraces host(4, 2000);
    const std::vector<std::vector<float>> before = host.samples;
    std::unique_ptr<AfterPaint> watch;
    std::vector<int> drawn; // the filled width on screen after each paint during the run
    bool running = false, timerRanDuringTheRun = false;
    std::unique_ptr<QObject> timerOwner; // the timer goes with it
    auto watchTheBar = Check([&](QWidget& window) {
        if (auto* bar = Find<QWidget>(window, "ProgressBar"))
            watch = std::make_unique<AfterPaint>(*bar, [&](QWidget& painted) {
                if (running)
                    drawn.push_back(FilledWidth(OnScreen(painted)));
            });
    });
    auto clickOK = QtUi::Step{[&](QWidget& window) {
        timerOwner = std::make_unique<QObject>();
        QTimer::singleShot(0, timerOwner.get(), [&] { timerRanDuringTheRun |= running; });
        running = true;
        Click("OK").play(window);
    }};
    ui.Run([&] { host.Call(); },
           {watchTheBar, Type("EdtLowCut", "10"), Type("EdtHighCut", "60"), clickOK});
    running = false;
    watch.reset();
    timerOwner.reset();
    // Shown empty, then a quarter more at each of the four steps, of the 271 pixels inside.
    EXPECT_EQ(drawn, (std::vector<int>{0, 67, 135, 203, 271}));
    EXPECT_FALSE(timerRanDuringTheRun);
    EXPECT_NE(host.samples, before);
    EXPECT_TRUE(ui.boxes.empty()) << ui.Boxes();
}
