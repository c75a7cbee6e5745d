// The chart and its series as a form description gives them, nested properties included.

#include "ChartProbe.h"

#include "chart/ChartClasses.h"
#include "forms/DescriptionError.h"

#include <gtest/gtest.h>

using namespace chart;
using testsupport::TFrmChartProbe;

// Loads charts from form descriptions and checks both what reaches the model and what is refused.
// A ready-made probe form shows that nested properties, docking and the link between chart and
// series arrive in the objects. The refusals use small descriptions put together from text, one
// fault in each, and compare the line and the wording of the error. Loading happens in the form's
// constructor, so a refused description throws before there is a form to look at.
TEST(ChartDescription, ReadsTheChartItsPartsAndItsSeries) {
    TFrmChartProbe form(nullptr, 3);
    const TChart& c = *form.ChartFFT;
    EXPECT_EQ(c.Parent(), form.Panel2);
    EXPECT_EQ(c.Title().Text, std::vector<std::string>{"频谱分析"});
    EXPECT_EQ(c.BottomAxis().Title.Caption, "f/Hz");
    EXPECT_EQ(c.LeftAxis().Title.Caption, "A");
    EXPECT_FALSE(c.Legend().Visible);
    EXPECT_FALSE(c.View3D());
    EXPECT_FALSE(c.AxisBehind());
    EXPECT_EQ(c.BackWall().Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(c.Zoom().Pen.Color, 0x0000FF);
    EXPECT_TRUE(c.Zoom().Allow);
    EXPECT_EQ(c.Color(), forms::clWhite);
    EXPECT_EQ(c.BevelOuter(), forms::TBevelCut::bvNone);
    // Docked: the form's client area less the left panel, inside the right panel's bevel.
    EXPECT_EQ(form.ClientWidth(), 759);
    // That is 759 - 193 - 2 = 564 wide and 453 - 2 = 451 high, the 2 being one bevel pixel on each
    // of two opposite sides.
    EXPECT_EQ(c.Width(), 759 - 193 - 2);
    EXPECT_EQ(c.Height(), 453 - 2);

    const TFastLineSeries& s = *form.Series1;
    ASSERT_EQ(c.SeriesList(), std::vector<TFastLineSeries*>{form.Series1});
    EXPECT_EQ(s.ParentChart(), form.ChartFFT);
    EXPECT_EQ(s.SeriesColor(), forms::clBlack);
    EXPECT_FALSE(s.Marks().Visible);
    EXPECT_EQ(s.XValues().Name, "X");
    EXPECT_EQ(s.XValues().Order, TChartListOrder::loAscending);
    EXPECT_EQ(s.YValues().Name, "Y");
    EXPECT_EQ(s.YValues().Order, TChartListOrder::loNone);
}

namespace {

// A form whose whole content is the text it is given. Its components must be named C and S, the
// two names bound here.
class TOneChart : public forms::TForm {
public:
    explicit TOneChart(const std::string& text) : TForm(nullptr) {
        // The classes are registered before the load, which has to find them by the names in the
        // text. Both fields share one variable because nobody reads the components back; it stays
        // alive until LoadDescription returns.
        RegisterChartClasses();
        forms::TComponent* any;
        BindField("C", any);
        BindField("S", any);
        LoadDescription({"chart.dfm", text});
    }
};

} // namespace

TEST(ChartDescription, RefusesWhatTheChartDoesNotKnow) {
    struct Case {
        const char* chartLine;  // one line in the chart's object (line 3), or none
        const char* seriesLine; // one line in its series' object, or none
        int line;
        const char* detail;
    } cases[] = {
        {"Title.Caption = 'x'", "", 3, "unknown property Title.Caption of TChart"},
        {"Title.Font.Size = 8", "", 3, "unknown property Title.Font.Size of TChart"},
        {"BottomAxis.Title.Text = 'x'", "", 3, "unknown property BottomAxis.Title.Text of TChart"},
        {"BackWall.Brush.Style = bsCross", "", 3,
         "unknown value 'bsCross' for BackWall.Brush.Style"},
        {"Zoom.Pen.Color = 'red'", "", 3, "Zoom.Pen.Color takes an identifier"},
        {"", "XValues.Multiplier = 2", 4,
         "XValues.Multiplier: a multiplier other than 1 is not supported"},
        {"", "XValues.DateTime = True", 4,
         "XValues.DateTime: date and time values are not supported"},
        {"", "Pointer.Visible = False", 4, "unknown property Pointer.Visible of TFastLineSeries"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("object F: TF\n  object C: TChart\n    ") +
                                 c.chartLine + "\n    object S: TFastLineSeries\n      " +
                                 c.seriesLine + "\n    end\n  end\nend\n";
        // Only a description error is caught: any other exception leaves the loop and fails the
        // test. Reaching the line after the constructor means that the faulty text was accepted.
        try {
            TOneChart form(text);
            ADD_FAILURE() << "accepted:\n" << text;
        } catch (const forms::EFormDescriptionError& e) {
            EXPECT_EQ(e.Line(), c.line + (*c.chartLine ? 0 : 1)) << text;
            EXPECT_EQ(e.Detail(), c.detail) << text;
        }
    }
    // A series stands in its chart only.
    try {
        TOneChart form("object F: TF\n  object C: TPanel\n    object S: TFastLineSeries\n"
                       "    end\n  end\nend\n");
        ADD_FAILURE();
    } catch (const forms::EFormDescriptionError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Detail(), "a TFastLineSeries stands only in a chart");
    }
}
