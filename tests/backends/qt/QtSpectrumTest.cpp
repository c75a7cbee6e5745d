// The spectrum dialog in its real window, driven through its widgets: the arrows of the
// up-down, the combo box's list and the check box redraw the chart on screen.

#include "QtUi.h"

#include "chart/ChartPainter.h"
#include "tools/spectrum/subFFT.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace qttest;
using tools::TFrmFFT;

namespace {

// The step keeps acts at its default of true, so playing stops after it and the next step comes at
// the form's next wait.
QtUi::Step Act(std::function<void(QWidget& window)> act) {
    return {std::move(act)};
}

// child names a tool button inside the named widget, such as one arrow of an up-down; without it
// the widget itself is clicked. A child that is not found leaves widget null, and the assertion
// then ends this step without a click.
QtUi::Step ClickWidget(const char* name, const char* child = nullptr) {
    return Act([=](QWidget& window) {
        QWidget* widget = Find<QWidget>(window, name);
        if (widget && child)
            widget = widget->findChild<QToolButton*>(child);
        ASSERT_NE(widget, nullptr) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
    });
}

// The popup has to be open first, so that its list is laid out and visualRect gives the item a
// real place. That rectangle is in the viewport's coordinates, which is why the click goes to the
// viewport and not to the list.
QtUi::Step ChooseItem(const char* name, int index) {
    return Act([=](QWidget& window) {
        if (auto* combo = Find<QComboBox>(window, name)) {
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            const QRect item = list->visualRect(list->model()->index(index, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        }
    });
}

// A missing edit gives an empty text, after Find has already failed the test.
std::string EditText(QWidget& window, const char* name) {
    auto* edit = Find<QLineEdit>(window, name);
    return edit ? edit->text().toStdString() : "";
}

// The chart's widget shows the series: black at (or next to) every tenth point.
void ExpectCurveOnScreen(QWidget& window, const TFrmFFT& form, const char* what) {
    auto* widget = Find<QWidget>(window, "ChartFFT");
    if (!widget)
        return;
    const QImage image = widget->grab().toImage();
    // Laid out for the size of the widget just grabbed, so that PixelX and PixelY can be used as
    // positions in the image.
    const chart::ChartLayout layout(*form.ChartFFT, widget->size());
    const std::vector<chart::TSeriesPoint>& points = form.Series1->Points();
    // An empty series would leave nothing missing and pass. With at least 101 points the loop
    // below tests 11 or more of them.
    ASSERT_GT(points.size(), 100u) << what;
    int missing = 0;
    for (size_t i = 0; i < points.size(); i += 10) {
        const QPoint at(int(std::lround(layout.PixelX(points[i].X))),
                        int(std::lround(layout.PixelY(points[i].Y))));
        bool black = false;
        // One pixel of slack each way allows for rounding in the drawn line; the mask drops the
        // alpha byte, so only the colour has to be black.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                black = black || (image.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0;
        missing += !black;
    }
    EXPECT_EQ(missing, 0) << what;
}

} // namespace

// The steps build on each other: the power type and the logarithmic axis chosen for trace 2 are
// not undone before trace 3 is asked for, so their order matters.
TEST(QtSpectrum, ArrowsComboAndCheckBoxRedrawTheChartOnScreen) {
    QtUi ui;
    constexpr int32_t chCount = 3, dotCount = 1000;
    std::vector<std::vector<float>> samples(chCount, std::vector<float>(dotCount));
    std::vector<float*> traces;
    // The sine advances by 0.3, 0.6 and 0.9 radians a sample on the three traces, so each has a
    // different spectrum, while the cosine term is the same on all.
    for (int32_t i = 0; i < chCount; ++i) {
        for (int32_t k = 0; k < dotCount; ++k)
            samples[i][k] = float(std::sin(0.3 * (i + 1) * k) + 0.2 * std::cos(0.05 * k * k));
        // Points into the row's own storage, so samples must not be resized while the form may
        // still read the traces.
        traces.push_back(samples[i].data());
    }
    // Filled in by the call given to Run, before ShowModal first waits, so the steps may use it
    // though it is null while they are built. Declared after ui, it is destroyed before the back
    // end is removed.
    std::unique_ptr<TFrmFFT> form;
    const std::vector<QtUi::Step> steps = {
        Check([&](QWidget& window) {
            EXPECT_EQ(window.objectName(), "FrmFFT");
            EXPECT_EQ(window.windowTitle(), QString::fromUtf8("频谱分析"));
            EXPECT_EQ(window.size(), QSize(759, 453));
            const Qt::WindowFlags flags = window.windowFlags();
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            for (const auto& [name, rect] : {std::pair{"EdtBeginDot", QRect(96, 64, 73, 21)},
                                             std::pair{"EdtEndFreq", QRect(96, 160, 73, 21)},
                                             std::pair{"SaveToBmp", QRect(56, 344, 75, 25)},
                                             std::pair{"ChartFFT", QRect(1, 1, 564, 451)}})
                if (auto* widget = Find<QWidget>(window, name)) {
                    EXPECT_EQ(widget->geometry(), rect) << name;
                }
            EXPECT_EQ(EditText(window, "EdtEndDot"), "1000");
            // The value is 0.5 / 0.001f: the nearest float to 0.001 is about 0.0010000000475,
            // which gives 499.999976 and not 500.
            EXPECT_EQ(EditText(window, "EdtEndFreq"), "499.999976251275");
            ExpectCurveOnScreen(window, *form, "the opening draw");
        }),
        // Left twice: the first wraps the position to the top (a step down from trace 1,
        // nothing), the second shows trace 2.
        ClickWidget("UpDownChNo", "btPrev"),
        ClickWidget("UpDownChNo", "btPrev"),
        Check([&](QWidget& window) {
            EXPECT_EQ(EditText(window, "EdtChNo"), "2");
            EXPECT_EQ(form->CurrentChNo(), 2);
            ExpectCurveOnScreen(window, *form, "trace 2");
        }),
        ChooseItem("CbxFreqType", 1),
        Check([&](QWidget& window) {
            EXPECT_EQ(form->CbxFreqType->ItemIndex(), 1);
            ExpectCurveOnScreen(window, *form, "power");
        }),
        ClickWidget("ChkYaxisDB"),
        Check([&](QWidget& window) {
            EXPECT_TRUE(form->ChkYaxisDB->Checked());
            // A failed ASSERT leaves only this lambda: the curve check below is skipped, but the
            // later steps still play.
            for (const chart::TSeriesPoint& point : form->Series1->Points())
                ASSERT_LE(point.Y, 0);
            ExpectCurveOnScreen(window, *form, "log power");
        }),
        Type("EdtChNo", "3"),
        Click("OK"),
        Check([&](QWidget& window) {
            EXPECT_EQ(form->CurrentChNo(), 3);
            ExpectCurveOnScreen(window, *form, "trace 3");
        }),
        CloseBox(),
    };
    ui.Run(
        [&] {
            form = forms::CreateForm<TFrmFFT>(nullptr, traces.data(), chCount, dotCount, 0.001f);
            EXPECT_EQ(form->ShowModal(), forms::mrCancel);
        },
        steps);
    EXPECT_TRUE(ui.boxes.empty()) << ui.Boxes();
    // The form object outlives its modal run, so this looks at what closing left behind, not at
    // what the destructor frees.
    EXPECT_FALSE(form->WorkArrays().Allocated());
}
