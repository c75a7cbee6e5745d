// Draws each dialog as the Qt back end shows it, part filled in, and the boxes it opens, into
// PNG files: docs/<Form>.png and docs/<Box>.png through scripts/screenshots.sh, else into the
// test's working folder.

#include "AfterPaint.h"
#include "QtUi.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "module/Exports.h"

#include "backends/qt/QtBackend.h"
#include "forms/OpenDialog.h"

#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace qttest;
using namespace testsupport;

namespace {

// A fixed folder per dialog, so that the paths shown in the edits are the same on every drawing.
std::filesystem::path DemoFolder() {
    return std::filesystem::path("/tmp/seistools-screenshots") /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::string Demo(const std::string& name) {
    return (DemoFolder() / name).string();
}

std::filesystem::path OutputFolder() {
    const char* folder = std::getenv("SEISTOOLS_SCREENSHOT_DIR");
    return folder && *folder ? folder : ".";
}

// Draws the window without the focus, so that no blinking caret shows.
void Save(QWidget& window, const std::string& name, std::vector<std::string>& written) {
    if (QWidget* focus = window.focusWidget())
        focus->clearFocus();
    const std::string file = (OutputFolder() / (name + ".png")).string();
    EXPECT_TRUE(window.grab().save(QString::fromStdString(file), "PNG")) << file;
    written.push_back(file);
}

QtUi::Step Grab(std::vector<std::string>& written) {
    return Check(
        [&written](QWidget& window) { Save(window, window.objectName().toStdString(), written); });
}

// A box's picture name.
std::string BoxName(QDialog& box) {
    if (qobject_cast<QMessageBox*>(&box))
        return "MessageBox";
    if (qobject_cast<QInputDialog*>(&box))
        return "InputBox";
    return "OpenDialog";
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(DemoFolder());
        std::filesystem::create_directories(DemoFolder());
        WriteBytes(Demo("line1.sgy"), MakeSegy({.ns = 1500, .dt = 1000, .traces = 48}));
        WriteBytes(
            Demo("shots.sgy"),
            MakeSegy({.ns = 500, .tracesPerRecord = 24, .traces = 240, .ffid = [](int32_t t) {
                          return 101 + t / 24;
                      }}));
    }
    void TearDown() override {
        std::filesystem::remove_all(DemoFolder());
        for (const std::string& file : written) {
            QImage image(QString::fromStdString(file));
            EXPECT_FALSE(image.isNull()) << file;
        }
    }
    // Browses to the source and the output, fills in the rest, draws the window and cancels.
    void Draw(void (*exportCall)(), const std::string& source, const std::string& output,
              std::vector<QtUi::Step> filling) {
        ui.Choose(Demo(source));
        ui.Choose(Demo(output));
        std::vector<QtUi::Step> steps{Click("Button1"), Click("Button2")};
        steps.insert(steps.end(), filling.begin(), filling.end());
        steps.push_back(Grab(written));
        steps.push_back(Click("Cancel"));
        ui.Run(exportCall, steps);
        EXPECT_EQ(written.size(), 1u);
    }

    QtUi ui;
    std::vector<std::string> written;
};

} // namespace

TEST_F(Screenshots, SampleCut) {
    Draw(DataCut, "line1.sgy", "line1-cut.sgy", {Type("EdtNewNs", "500")});
}

TEST_F(Screenshots, Resampling) {
    Draw(ReSample, "line1.sgy", "line1-2ms.sgy", {Type("EdtNewDt", "2000")});
}

TEST_F(Screenshots, Extraction) {
    Draw(ExtractData, "shots.sgy", "shots-near.sgy",
         {EditCell("GridTrace", 2, 1, "1"), EditCell("GridTrace", 3, 1, "12"),
          EditCell("GridTrace", 2, 2, "1"), EditCell("GridTrace", 3, 2, "12")});
}

// Each box runs for real and is drawn once it shows, the file dialog once its list is in.
TEST_F(Screenshots, Boxes) {
    // The same dates on every drawing.
    using namespace std::chrono;
    for (const char* name : {"line1.sgy", "shots.sgy"})
        std::filesystem::last_write_time(
            Demo(name), file_clock::from_sys(sys_seconds{sys_days{year{2024} / 3 / 1}} + hours{9}));
    qtbackend::QtBackend backend(
        {.runBox =
             [this](QDialog& box) {
                 QTimer::singleShot(0, &box, [this, &box] {
                     if (auto* list = box.findChild<QTreeView*>("treeView")) {
                         EXPECT_TRUE(QTest::qWaitFor(
                             [list] { return list->model()->rowCount(list->rootIndex()) == 2; }));
                         QTest::qWait(200); // sizes and dates
                     }
                     Save(box, BoxName(box), written);
                     box.reject();
                 });
                 return box.exec();
             },
         .onWait = {}});
    backend.ShowMessageBox("seistools", "数据截取完毕!");
    backend.RunInputBox("提示", "输入每炮的道数", "");
    forms::TOpenDialog dialog(nullptr);
    dialog.SetFilter("SEGY数据(*.sgy,*.segy)|*.sgy;*.segy");
    dialog.SetFileName(Demo("line1.sgy"));
    backend.RunOpenDialog(dialog);
    EXPECT_EQ(written.size(), 3u);
}

// Drawn in the middle of its run, two traces of four filtered, the bar showing half.
TEST_F(Screenshots, BandPassFilter) {
    std::vector<std::vector<float>> traces(4, std::vector<float>(2000, 1.0f));
    std::vector<float*> pointers;
    for (auto& trace : traces)
        pointers.push_back(trace.data());
    std::unique_ptr<AfterPaint> watch;
    bool running = false;
    int paints = 0;
    const QtUi::Step grab = Grab(written);
    auto watchTheBar = Check([&](QWidget& window) {
        if (auto* bar = Find<QWidget>(window, "ProgressBar"))
            watch = std::make_unique<AfterPaint>(*bar, [&](QWidget& painted) {
                // Shown empty, then one paint per step.
                if (running && ++paints == 3)
                    grab.play(*painted.window());
            });
    });
    auto clickOK = QtUi::Step{[&](QWidget& window) {
        running = true;
        Click("OK").play(window);
    }};
    ui.Run([&] { BandFilt(pointers.data(), 4, 2000, 0.001f); },
           {watchTheBar, Type("EdtLowCut", "10"), Type("EdtHighCut", "60"), clickOK});
    watch.reset();
    EXPECT_EQ(written.size(), 1u);
}

// A shot trace of reflections of a 25 Hz wavelet, its amplitude spectrum up to 100 Hz.
TEST_F(Screenshots, Spectrum) {
    constexpr int32_t dotCount = 1500;
    constexpr double dt = 0.001;
    std::vector<float> trace(dotCount);
    const double reflections[][2] = {{0.12, 1.0}, {0.31, -0.6}, {0.55, 0.45}, {0.8, -0.3}};
    for (int32_t k = 0; k < dotCount; ++k) {
        double v = 0.01 * std::sin(1.7 * k) * std::cos(0.37 * k);
        for (const auto& [time, strength] : reflections) {
            const double a = M_PI * 25 * (k * dt - time);
            v += strength * (1 - 2 * a * a) * std::exp(-a * a);
        }
        trace[k] = float(v);
    }
    float* traces[] = {trace.data()};
    ui.Run([&] { FunFFT(traces, 1, dotCount, float(dt)); },
           {Type("EdtEndFreq", "100"), Click("OK"), Grab(written), Click("Cancel")});
    EXPECT_EQ(written.size(), 1u);
}
