// A dialog with every control of the chart platform through the Qt back end's real widgets:
// the frame, the docking on resize, the up-down's arrows, the editable combo box, the check
// box, the chart redrawn on Repaint and zoomed with the mouse, the save dialog.

#include "ChartProbe.h"
#include "QtUi.h"
#include "TempDir.h"

#include "chart/ChartPainter.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace qttest;
using testsupport::TFrmChartProbe;

namespace {

// Positions are relative to the parent widget, so the parent's name is checked along with the
// rectangle: the same numbers under another parent would be another place.
QtUi::Step Geometry(const char* name, const char* parent, QRect rect) {
    return Check([=](QWidget& window) {
        if (auto* widget = Find<QWidget>(window, name)) {
            EXPECT_EQ(widget->geometry(), rect) << name;
            EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), parent) << name;
        }
    });
}

// Wraps an action as a step of the run; what it brought about is looked at in a later step.
QtUi::Step Act(std::function<void(QWidget& window)> act) {
    return {std::move(act)};
}

// Opens the combo box's list and clicks one of its items.
QtUi::Step ChooseItem(const char* name, int index) {
    return Act([=](QWidget& window) {
        if (auto* combo = Find<QComboBox>(window, name)) {
            // The list has to be open before its rows have places. The click then goes to the
            // viewport, because that is the widget whose coordinates visualRect uses and which
            // takes the mouse.
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            const QRect item = list->visualRect(list->model()->index(index, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        }
    });
}

// Whether the chart's widget shows black where the probe's line y = slope * x runs.
void ExpectCurve(QWidget& window, const chart::TChart& model, double slope) {
    auto* widget = Find<QWidget>(window, "ChartFFT");
    if (!widget)
        return;
    const QImage image = widget->grab().toImage();
    // Built from the same model and the same size as the picture, the layout turns chart values
    // into the pixels where the painter should have drawn them.
    const chart::ChartLayout layout(model, widget->size());
    // Three points along the line tell slopes apart: at x 2.5 a slope of 2 is looked for at y 5, a
    // slope of 4 at y 10.
    for (double x : {2.5, 5.5, 8.5}) {
        const QPoint at(static_cast<int>(std::lround(layout.PixelX(x))),
                        static_cast<int>(std::lround(layout.PixelY(slope * x))));
        bool black = false;
        // The three by three block around the point allows for rounding by a pixel. The mask drops
        // the alpha byte, so 0 means pure black.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                black = black || (image.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0;
        EXPECT_TRUE(black) << "no curve at x " << x << " for slope " << slope;
    }
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint and 0 for anything else; returning false lets the
        // event go on to the widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

int RedPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int red = 0;
    // Pure red alone counts, with alpha masked away; blended shades of red do not.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    return red;
}

} // namespace

TEST(QtChartControls, EveryControlWorksThroughItsWidget) {
    QtUi ui;
    testsupport::TempDir dir;
    // The steps are built before the form exists, so they capture this pointer by reference and
    // use it once the run has filled it. It also has to outlive the run, as the log is read at the
    // end.
    std::unique_ptr<TFrmChartProbe> form;
    PaintCounter counter;
    // Queued before the run for the save dialog opened much later. The name has no extension, and
    // the file is looked for as zoomed.bmp.
    ui.Choose(dir.File("zoomed"));
    const std::vector<QtUi::Step> steps = {
        Check([](QWidget& window) {
            // The rectangles below add up to this: Panel1 is 193 wide, Panel2 takes the other 759
            // - 193 = 566, and the chart lies one pixel inside it on all sides, 564 by 451.
            EXPECT_EQ(window.size(), QSize(759, 453));
            EXPECT_NE(window.minimumSize(), window.maximumSize()); // sizeable
            const Qt::WindowFlags flags = window.windowFlags();
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        }),
        Geometry("Panel1", "FrmChartProbe", {0, 0, 193, 453}),
        Geometry("EdtChNo", "Panel1", {96, 32, 57, 21}),
        Geometry("UpDownChNo", "Panel1", {152, 32, 17, 17}),
        Geometry("CbxFreqType", "Panel1", {96, 192, 73, 21}),
        Geometry("ChkYaxisDB", "Panel1", {32, 224, 137, 17}),
        Geometry("Panel2", "FrmChartProbe", {193, 0, 566, 453}),
        Geometry("ChartFFT", "Panel2", {1, 1, 564, 451}),
        Check([&](QWidget& window) {
            if (auto* combo = Find<QComboBox>(window, "CbxFreqType")) {
                EXPECT_TRUE(combo->isEditable());
                EXPECT_EQ(combo->count(), 3);
                EXPECT_EQ(combo->currentText().toStdString(), "振幅谱");
            }
            ExpectCurve(window, *form->ChartFFT, 1);
        }),
        // A Repaint of the series draws the chart at once, with no event processed.
        Check([&](QWidget& window) {
            if (auto* chart = Find<QWidget>(window, "ChartFFT")) {
                chart->installEventFilter(&counter);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                // Read after the window is exposed, so the paints of its opening are not counted.
                // Nothing handles events between the two readings, so a repaint merely scheduled
                // would leave the count unchanged.
                const int before = counter.paints;
                form->Series1->Repaint();
                EXPECT_EQ(counter.paints, before + 1);
                chart->removeEventFilter(&counter);
            }
        }),
        // The left panel keeps its width; the chart takes the rest.
        Act([](QWidget& window) { window.resize(900, 600); }),
        Geometry("Panel1", "FrmChartProbe", {0, 0, 193, 600}),
        Geometry("Panel2", "FrmChartProbe", {193, 0, 707, 600}),
        Geometry("ChartFFT", "Panel2", {1, 1, 705, 598}),
        Geometry("EdtChNo", "Panel1", {96, 32, 57, 21}),
        // Left arrow: 0 to 3 (a step down from trace 1: nothing), then 3 to 2 (trace 2).
        Act([](QWidget& window) {
            if (auto* up = Find<QWidget>(window, "UpDownChNo")) {
                auto* prev = up->findChild<QToolButton*>("btPrev");
                ASSERT_NE(prev, nullptr);
                EXPECT_EQ(prev->arrowType(), Qt::LeftArrow);
                QTest::mouseClick(prev, Qt::LeftButton);
                QTest::mouseClick(prev, Qt::LeftButton);
            }
        }),
        Check([&](QWidget& window) {
            if (auto* edit = Find<QLineEdit>(window, "EdtChNo")) {
                EXPECT_EQ(edit->text().toStdString(), "2");
            }
            // The control, the edit and the curve must agree: trace 2 is drawn with slope 2.
            EXPECT_EQ(form->UpDownChNo->Position(), 2);
            ExpectCurve(window, *form->ChartFFT, 2);
        }),
        // Choosing the second item from the list.
        ChooseItem("CbxFreqType", 1),
        Check([&](QWidget& window) {
            EXPECT_EQ(form->CbxFreqType->ItemIndex(), 1);
            // The second item doubles the slope for the same trace, from 2 to 4, so a chart not
            // redrawn after the choice would fail here.
            ExpectCurve(window, *form->ChartFFT, 4);
        }),
        Act([](QWidget& window) {
            if (auto* combo = Find<QComboBox>(window, "CbxFreqType")) {
                // Typing over the selected text leaves just ab, which is none of the three items.
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo->lineEdit(), "ab");
            }
        }),
        Check([&](QWidget& window) {
            // Text outside the list means index -1, and the form then leaves its series empty. The
            // next step picks item 0 again to bring the curve back.
            EXPECT_EQ(form->CbxFreqType->ItemIndex(), -1);
            EXPECT_EQ(form->CbxFreqType->Text(), "ab");
            EXPECT_EQ(form->Series1->Count(), 0);
            if (auto* combo = Find<QComboBox>(window, "CbxFreqType")) {
                EXPECT_EQ(combo->count(), 3); // typing adds no item
            }
        }),
        ChooseItem("CbxFreqType", 0),
        Act([](QWidget& window) {
            if (auto* box = Find<QCheckBox>(window, "ChkYaxisDB"))
                QTest::mouseClick(box, Qt::LeftButton);
        }),
        Check([&](QWidget& window) {
            EXPECT_TRUE(form->ChkYaxisDB->Checked());
            if (auto* box = Find<QCheckBox>(window, "ChkYaxisDB")) {
                EXPECT_TRUE(box->isChecked());
            }
            // Item 0 with trace 2 gave slope 2, and the checked box turns it into -2.
            ExpectCurve(window, *form->ChartFFT, -2);
        }),
        // Dragging from top left to bottom right zooms in, the rectangle red while dragging.
        Check([](QWidget& window) {
            if (auto* chart = Find<QWidget>(window, "ChartFFT")) {
                // The button is held down until the next step, so the rectangle can be examined in
                // the middle of the drag.
                QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(200, 150));
                QTest::mouseMove(chart, QPoint(400, 350));
                // The outline of a 200 by 200 rectangle is about 800 pixels long, so this asks for
                // at least about half of it in red.
                EXPECT_GT(RedPixels(*chart), 400);
            }
        }),
        Act([](QWidget& window) {
            if (auto* chart = Find<QWidget>(window, "ChartFFT"))
                QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(400, 350));
        }),
        Check([&](QWidget& window) {
            EXPECT_TRUE(form->ChartFFT->Zoomed());
            const chart::TChartRange zoomed = form->ChartFFT->ShownRange();
            // Both ends must have moved inwards from the full range of 0 to 10.
            EXPECT_GT(zoomed.XMin, 0);
            EXPECT_LT(zoomed.XMax, 10);
            if (auto* chart = Find<QWidget>(window, "ChartFFT")) {
                // The rectangle has to vanish with the release and not stay on the zoomed chart.
                EXPECT_EQ(RedPixels(*chart), 0);
            }
        }),
        Act([](QWidget& window) { Click("SaveToBmp").play(window); }),
        Check([&](QWidget&) {
            const QImage saved(QString::fromStdString(dir.File("zoomed.bmp")), "BMP");
            // At a window of 900 by 600 the chart is 900 - 193 - 2 = 705 wide and 600 - 2 = 598
            // high, not the 564 by 451 it opened with.
            EXPECT_EQ(saved.size(), QSize(705, 598)); // at its size on screen now
        }),
        // Dragging the other way shows everything again.
        Act([](QWidget& window) {
            if (auto* chart = Find<QWidget>(window, "ChartFFT")) {
                // The start and end points run from bottom right to top left; the direction undoes
                // the zoom, whatever the size of the rectangle.
                QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(400, 350));
                QTest::mouseMove(chart, QPoint(300, 250));
                QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(300, 250));
            }
        }),
        Check([&](QWidget&) { EXPECT_FALSE(form->ChartFFT->Zoomed()); }),
        CloseBox(),
    };
    ui.Run(
        [&] {
            form = forms::CreateForm<TFrmChartProbe>(nullptr, 3);
            // ShowModal does not return until the steps have closed the form; the close box counts
            // as cancelling.
            EXPECT_EQ(form->ShowModal(), forms::mrCancel);
        },
        steps);
    // The save dialog is the one box of the whole run. Nothing follows the last bar because no
    // file name had been set before.
    EXPECT_EQ(ui.boxes, std::vector<std::string>{
                            "save All (*.bmp;*.ico;*.emf;*.wmf) (*.bmp *.ico *.emf *.wmf);"
                            "Bitmaps (*.bmp) (*.bmp);Icons (*.ico) (*.ico);"
                            "Enhanced Metafiles (*.emf) (*.emf);Metafiles (*.wmf) (*.wmf) | "});
    // The six characters of query; must be the end of the log, so closing was asked about and
    // nothing was logged afterwards.
    EXPECT_EQ(form->log.substr(form->log.size() - 6), "query;");
}
