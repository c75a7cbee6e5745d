// The painter: the chart's bitmap file as a viewer reads it, and readable axes whatever the
// points are.

#include "ChartProbe.h"
#include "TempDir.h"

#include "chart/ChartPainter.h"
#include "chart/GuiUse.h"
#include "rtl/Exceptions.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

using namespace chart;
using testsupport::TFrmChartProbe;

namespace {

// Draws charts without a window and reads the pictures back. A chart's bounds give the picture's
// size, ChartLayout turns values into pixels for that size, and RenderChart or SaveToBitmapFile
// produces the image. The tests build their own ChartLayout from the same chart and size to learn
// where a value must appear. Extreme points, zooms and sizes then check that the layout stays
// usable and that drawing comes to an end.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// The fixture is made anew for each test and outlives the test body, so the charts and layouts
// declared there are gone before gui is.
class ChartPainting : public testing::Test {
protected:
    GuiUse gui; // the tests measure text as the painter does
};

// Reads the low byte first, as bitmap headers store numbers: bytes 24, 0 give 24. The at() calls
// throw on a file that is too short instead of reading past its end.
uint16_t Le16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

// Whether a pixel at most one away from (x, y) is black.
bool BlackNear(const QImage& image, long double x, long double y) {
    // The curve's drawing and the rounding here can differ by a pixel, so the whole 3 by 3 block
    // is searched.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint at(static_cast<int>(std::lround(x)) + dx,
                            static_cast<int>(std::lround(y)) + dy);
            // Near the border the block reaches outside the image, where there is no pixel to
            // read, hence valid() first. The mask drops the alpha byte, which would make opaque
            // black differ from 0.
            if (image.valid(at) && (image.pixel(at) & 0xFFFFFF) == 0)
                return true;
        }
    return false;
}

} // namespace

TEST_F(ChartPainting, SavesTheChartAtItsSizeAsA24BitBitmapWithTheCurveInBlack) {
    auto form = forms::CreateForm<TFrmChartProbe>(nullptr, 3); // draws y = x, 0 to 10
    const TChart& chart = *form->ChartFFT;
    testsupport::TempDir dir;
    const std::string file = dir.File("频谱 1.bmp");
    testsupport::WriteBytes(file, std::vector<uint8_t>(100000, 7)); // replaced, not appended to
    chart.SaveToBitmapFile(file);

    const std::vector<uint8_t> bytes = testsupport::ReadBytes(file);
    // The file header takes 14 bytes and the info header 40, so anything beyond 54 is pixel data.
    // The assertion also covers the fixed offsets read below.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le16(bytes, 28), 24); // bits per pixel
    const QImage image(QString::fromStdString(file), "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(chart.Width(), chart.Height()));

    // Positions match the file only if the layout is made for the image's own size.
    const ChartLayout layout(chart, image.size());
    // Halves from 0.5 to 9.5 keep clear of whole values, where a black grid or axis line could
    // pass for the curve.
    for (double x = 0.5; x < 10; x += 1)
        EXPECT_TRUE(BlackNear(image, layout.PixelX(x), layout.PixelY(x))) << x;
    // The plot's inside away from the curve and the grid is the white background.
    const QPointF blank(static_cast<double>(layout.PixelX(7.3)),
                        static_cast<double>(layout.PixelY(2.7)));
    EXPECT_EQ(image.pixel(blank.toPoint()) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ChartPainting, AFileThatCannotBeWrittenRaisesAnErrorNamingIt) {
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 50, 40);
    testsupport::TempDir dir;
    const std::string fifo = dir.File("fifo.bmp");
    // Opening a pipe for writing normally waits for a reader, and none comes here, so the save has
    // to refuse it without blocking. Mode 0600 lets the owner write, so permissions are not the
    // reason for the refusal.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {dir.File("no such folder/x.bmp"), dir.Path().string(), fifo}) {
        try {
            chart.SaveToBitmapFile(name);
            ADD_FAILURE() << name;
        } catch (const rtl::Exception& e) {
            // The message carries the name exactly as it was passed, for a missing folder, a
            // folder and a pipe alike.
            EXPECT_EQ(e.Message(), "Cannot create file " + name);
        }
    }
}

TEST_F(ChartPainting, AxesStayReadableForEveryKindOfSeries) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
    } cases[] = {
        {"empty", {}},
        {"one point", {{3, 3}}},
        {"flat", {{0, 2}, {1, 2}, {2, 2}}},
        {"ascending", {{0, 0}, {1, 10}, {2, 100}}},
        {"non-finite", {{0, 1}, {1, std::nan("")}, {2, kInf}, {3, -kInf}, {4, 2}}},
        {"extreme", {{-kMax, -kMax}, {0, 0}, {kMax, kMax}}},
        {"tiny", {{0, 0}, {5e-324, 1e-323}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChart chart(nullptr);
        chart.SetBounds(0, 0, 400, 300);
        TFastLineSeries series(nullptr);
        series.SetParentChart(&chart);
        for (auto [x, y] : c.points)
            series.AddXY(x, y);
        const ChartLayout layout(chart, QSize(400, 300));
        // A single tick gives no scale to read, so even an empty or flat series must get two on
        // each axis.
        EXPECT_GE(layout.XTicks().Values.size(), 2u);
        EXPECT_GE(layout.YTicks().Values.size(), 2u);
        EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(layout.Plot()));
        const QImage image = RenderChart(chart);
        EXPECT_EQ(image.size(), QSize(400, 300));
    }
}

TEST_F(ChartPainting, ZoomedFarFromThePointsAndTinyChartsDrawSafely) {
    TChart chart(nullptr);
    TFastLineSeries series(nullptr);
    series.SetParentChart(&chart);
    // Seen through a window 1e-300 wide, these points lie about 1e608 widths away, more than a
    // double can hold, so their pixel positions cannot simply be computed in double and drawn.
    series.AddXY(-kMax, kMax);
    series.AddXY(kMax, -kMax);
    chart.ZoomTo({1e-300, 2e-300, -1e-300, 1e-300});
    for (QSize size : {QSize(400, 300), QSize(1, 1), QSize(0, 0), QSize(30, 5)}) {
        chart.SetBounds(0, 0, size.width(), size.height());
        const QImage image = RenderChart(chart);
        // The image is at least one pixel each way: 0 by 0 becomes 1 by 1, while 30 by 5 stays as
        // it is.
        EXPECT_EQ(image.size(), size.expandedTo(QSize(1, 1)));
    }
    // What a zoom rectangle over the whole plot asks for is what the axes show.
    chart.SetBounds(0, 0, 400, 300);
    const ChartLayout layout(chart, QSize(400, 300));
    // Turns the plot's rectangle back into values. Pixel rows grow downwards and Y values upwards,
    // so the top edge has to come back as YMax.
    const TChartRange back = layout.ValuesIn(layout.Plot());
    // The way through pixels and back costs some digits; 1e-310 allows an error of one part in
    // 1e10 of 1e-300.
    EXPECT_NEAR(back.XMin, 1e-300, 1e-310);
    EXPECT_NEAR(back.XMax, 2e-300, 1e-310);
    EXPECT_NEAR(back.YMin, -1e-300, 1e-310);
    EXPECT_NEAR(back.YMax, 1e-300, 1e-310);
}
