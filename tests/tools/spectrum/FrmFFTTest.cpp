// The spectrum dialog through its export and on its own, under the scripted back end: the
// window as described, its opening draw, the five texts, the up-down's steps, the kinds, the
// save, the refusals and the life of the work arrays.

#include "ScriptRun.h"
#include "ScriptedUi.h"
#include "TempDir.h"
#include "backends/script/ScriptError.h"
#include "forms/Forms.h"
#include "module/Exports.h"
#include "rtl/Convert.h"
#include "tools/spectrum/ComputeSpectrum.h"
#include "tools/spectrum/SpectrumTexts.h"
#include "tools/spectrum/subFFT.h"

#include <QImage>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace testsupport;
using tools::TFrmFFT;

namespace {

// The host's traces, each with guard samples on both sides and one more trace beyond ChCount, so
// that a read or a write outside the trace set shows under the sanitizer or in the samples.
struct HostTraces {
    static constexpr int guard = 8;
    int32_t chCount, dotCount;
    std::vector<std::vector<float>> storage;
    std::vector<float*> pointers;

    HostTraces(int32_t chCount, int32_t dotCount) : chCount(chCount), dotCount(dotCount) {
        std::mt19937 random(uint32_t(chCount * 7919 + dotCount));
        std::normal_distribution<float> noise;
        for (int32_t i = 0; i <= chCount; ++i) {
            storage.emplace_back(dotCount + 2 * guard);
            for (float& v : storage.back())
                v = 0.5f + noise(random);
            pointers.push_back(storage.back().data() + guard);
        }
    }
    // Samples begin .. end of trace ch, all counted from 1.
    std::vector<float> Window(int32_t ch, int32_t begin, int32_t end) const {
        const float* trace = pointers[ch - 1];
        return {trace + begin - 1, trace + end};
    }
    void Call(float sampleDt) { FunFFT(pointers.data(), chCount, dotCount, sampleDt); }
};

// What a series dump holds.
struct Points {
    std::vector<double> x, y;
    bool operator==(const Points&) const = default;
};

Points ParsePoints(const std::string& state) {
    std::istringstream words(state);
    size_t count = 0;
    words >> count;
    Points points;
    for (std::string pair; words >> pair;) {
        const size_t comma = pair.find(',');
        points.x.push_back(std::strtod(pair.substr(0, comma).c_str(), nullptr));
        points.y.push_back(std::strtod(pair.substr(comma + 1).c_str(), nullptr));
    }
    EXPECT_EQ(points.x.size(), count) << state.substr(0, 80);
    return points;
}

// Every dump of Series1 in the transcript, in order.
std::vector<Points> SeriesDumps(const ScriptRun& run) {
    std::vector<Points> dumps;
    const std::string prefix = "dump Series1 ";
    for (const std::string& line : run.transcript)
        if (line.starts_with(prefix))
            dumps.push_back(ParsePoints(line.substr(prefix.size())));
    return dumps;
}

// The messages and errors that the user saw, in order.
std::vector<std::string> Boxes(const ScriptRun& run) {
    std::vector<std::string> boxes;
    for (const std::string& line : run.transcript)
        if (line.starts_with("message ") || line.starts_with("error "))
            boxes.push_back(line);
    return boxes;
}

std::string Message(const std::string& text) {
    return "message " + Quote(text);
}

// The amplitudes of bins 0 .. bins - 1 of the window zero-filled to nfft points: the transform's
// definition summed directly in long double, with its angle constant (a little under 2 pi).
std::vector<double> DftAmplitudes(const std::vector<float>& window, int32_t nfft, int32_t bins) {
    std::vector<double> amplitudes;
    for (int32_t i = 0; i < bins; ++i) {
        long double re = 0, im = 0;
        for (int64_t k = 0; k < int64_t(window.size()); ++k) {
            const long double angle = -6.283185306L * (long double)((i * k) % nfft) / nfft;
            re += window[k] * std::cos(angle);
            im += window[k] * std::sin(angle);
        }
        amplitudes.push_back(double(std::sqrt(re * re + im * im)));
    }
    return amplitudes;
}

// The series shows the amplitudes of the window at bins 0 .. count - 1, each at bin · FreqStep.
void ExpectAmplitudes(const Points& shown, const std::vector<float>& window, int32_t nfft,
                      float sampleDt, size_t count, const std::string& what) {
    ASSERT_EQ(shown.x.size(), count) << what;
    const std::vector<double> want = DftAmplitudes(window, nfft, int32_t(count));
    const double peak = *std::max_element(want.begin(), want.end());
    const double freqStep = 1.0 / (nfft * double(sampleDt));
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(shown.x[i], double(i) * freqStep) << what << ", bin " << i;
        EXPECT_NEAR(shown.y[i], want[i], peak * 1e-9) << what << ", bin " << i;
    }
}

bool SameSamples(const HostTraces& a, const HostTraces& b) {
    for (size_t i = 0; i < a.storage.size(); ++i)
        for (size_t k = 0; k < a.storage[i].size(); ++k)
            if (std::bit_cast<uint32_t>(a.storage[i][k]) !=
                std::bit_cast<uint32_t>(b.storage[i][k]))
                return false;
    return true;
}

// Runs FunFFT on the host's traces; the script must fit, and the samples stay as they were.
ScriptRun RunFunFFT(HostTraces& host, const std::string& script, float sampleDt = 0.001f) {
    const HostTraces before = host;
    ScriptRun run = RunScript(script, [&] { host.Call(sampleDt); });
    EXPECT_EQ(run.error, "") << run.Text();
    EXPECT_TRUE(SameSamples(host, before)) << "the host's samples changed";
    return run;
}

// The dialog made directly, for a look at what it keeps; each draw it repaints is logged with
// the trace number it read.
struct Dialog {
    HostTraces host;
    std::unique_ptr<TFrmFFT> form;
    std::vector<int32_t> draws;

    Dialog(int32_t chCount, int32_t dotCount, float sampleDt = 0.001f) : host(chCount, dotCount) {
        form =
            forms::CreateForm<TFrmFFT>(nullptr, host.pointers.data(), chCount, dotCount, sampleDt);
        form->ChartFFT->SetRepaintHook([this] { draws.push_back(form->CurrentChNo()); });
    }
    // The modal run under the script; the script must fit.
    std::string Run(const std::string& script) {
        formstest::ScriptedUi ui(script);
        EXPECT_EQ(form->ShowModal(), forms::mrCancel);
        EXPECT_EQ(ui.Error(), "");
        return ui.Transcript();
    }
};

} // namespace

TEST(FrmFFT, TheWindowAndItsControlsAsDescribed) {
    Dialog dialog(3, 1000);
    const TFrmFFT& f = *dialog.form;
    EXPECT_EQ(f.Name(), "FrmFFT");
    EXPECT_EQ(f.Caption(), "频谱分析");
    EXPECT_EQ(f.Width(), 767);
    EXPECT_EQ(f.Height(), 480);
    EXPECT_EQ(f.Position(), forms::TPosition::poDesktopCenter);
    EXPECT_EQ(f.BorderStyle(), forms::TFormBorderStyle::bsSizeable);
    EXPECT_EQ(f.BorderIcons(), forms::TBorderIcons{forms::TBorderIcon::biSystemMenu});
    EXPECT_EQ(f.Font().Name, "MS Sans Serif");
    EXPECT_EQ(f.Font().Height, -11);
    EXPECT_EQ(f.PixelsPerInch(), 96);
    EXPECT_FALSE(f.OldCreateOrder());

    struct Control {
        const forms::TControl* control;
        const char* className;
        const forms::TControl* parent;
        int left, top, width, height, tabOrder;
    };
    const Control controls[] = {
        {f.Label1, "TLabel", f.Panel1, 32, 36, 57, 13, -1},
        {f.EdtChNo, "TEdit", f.Panel1, 96, 32, 57, 21, 0},
        {f.UpDownChNo, "TUpDown", f.Panel1, 152, 32, 17, 17, 1},
        {f.Label2, "TLabel", f.Panel1, 32, 68, 57, 13, -1},
        {f.EdtBeginDot, "TEdit", f.Panel1, 96, 64, 73, 21, 2},
        {f.Label3, "TLabel", f.Panel1, 32, 100, 57, 13, -1},
        {f.EdtEndDot, "TEdit", f.Panel1, 96, 96, 73, 21, 3},
        {f.Label4, "TLabel", f.Panel1, 32, 132, 57, 13, -1},
        {f.EdtBeginFreq, "TEdit", f.Panel1, 96, 128, 73, 21, 4},
        {f.Label5, "TLabel", f.Panel1, 32, 164, 57, 13, -1},
        {f.EdtEndFreq, "TEdit", f.Panel1, 96, 160, 73, 21, 5},
        {f.OK, "TButton", f.Panel1, 56, 264, 75, 25, 6},
        {f.Cancel, "TButton", f.Panel1, 56, 304, 75, 25, 7},
        {f.SaveToBmp, "TButton", f.Panel1, 56, 344, 75, 25, 8},
        {f.Label6, "TLabel", f.Panel1, 32, 196, 57, 13, -1},
        {f.CbxFreqType, "TComboBox", f.Panel1, 96, 192, 73, 21, 9},
        {f.ChkYaxisDB, "TCheckBox", f.Panel1, 32, 224, 137, 17, 10},
        // Docked: the left panel keeps its width, the right one and its chart take the rest.
        {f.Panel1, "TPanel", &f, 0, 0, 193, 453, 0},
        {f.Panel2, "TPanel", &f, 193, 0, 566, 453, 1},
        {f.ChartFFT, "TChart", f.Panel2, 1, 1, 564, 451, 0},
    };
    for (const Control& want : controls) {
        ASSERT_NE(want.control, nullptr);
        const std::string name = want.control->Name();
        EXPECT_EQ(want.control->ClassName(), want.className) << name;
        EXPECT_EQ(want.control->Parent(), want.parent) << name;
        EXPECT_EQ(want.control->Left(), want.left) << name;
        EXPECT_EQ(want.control->Top(), want.top) << name;
        EXPECT_EQ(want.control->Width(), want.width) << name;
        EXPECT_EQ(want.control->Height(), want.height) << name;
        if (want.tabOrder >= 0) {
            EXPECT_EQ(want.control->TabOrder(), want.tabOrder) << name;
        }
    }
    EXPECT_EQ(f.Panel1->Align(), forms::TAlign::alLeft);
    EXPECT_EQ(f.Panel2->Align(), forms::TAlign::alClient);
    const std::pair<const forms::TLabel*, const char*> labels[] = {
        {f.Label1, "道         号"}, {f.Label2, "起始点数"}, {f.Label3, "结束点数"},
        {f.Label4, "起始频率"},      {f.Label5, "结束频率"}, {f.Label6, "频谱类型"}};
    for (const auto& [label, caption] : labels) {
        EXPECT_EQ(label->Caption(), caption);
        EXPECT_FALSE(label->AutoSize()) << caption;
    }
    for (const forms::TButton* button : {f.OK, f.Cancel, f.SaveToBmp})
        EXPECT_EQ(button->ModalResult(), forms::mrNone) << button->Name();
    EXPECT_EQ(f.OK->Caption(), "确认");
    EXPECT_EQ(f.Cancel->Caption(), "取消");
    EXPECT_EQ(f.SaveToBmp->Caption(), "保存图像");
    EXPECT_EQ(f.UpDownChNo->Orientation(), forms::TUDOrientation::udHorizontal);
    EXPECT_EQ(f.UpDownChNo->Min(), 0);
    EXPECT_EQ(f.UpDownChNo->Position(), 0);
    EXPECT_TRUE(f.UpDownChNo->Wrap());
    EXPECT_EQ(f.CbxFreqType->Items(), (std::vector<std::string>{"振幅谱", "功率谱", "相位谱"}));
    EXPECT_EQ(f.CbxFreqType->ItemIndex(), 0);
    EXPECT_EQ(f.CbxFreqType->Text(), "振幅谱");
    EXPECT_EQ(f.ChkYaxisDB->Caption(), "纵坐标DB表示");
    EXPECT_FALSE(f.ChkYaxisDB->Checked());
    EXPECT_EQ(f.SavePictureDialog1->Filter(), forms::GraphicFilter());
    EXPECT_EQ(f.SavePictureDialog1->DefaultExt(), "");

    const chart::TChart& c = *f.ChartFFT;
    EXPECT_EQ(c.Title().Text, std::vector<std::string>{"频谱分析"});
    EXPECT_EQ(c.BottomAxis().Title.Caption, "f/Hz");
    EXPECT_EQ(c.LeftAxis().Title.Caption, "A");
    EXPECT_FALSE(c.Legend().Visible);
    EXPECT_FALSE(c.View3D());
    EXPECT_FALSE(c.AxisBehind());
    EXPECT_EQ(c.Color(), forms::clWhite);
    EXPECT_EQ(c.BackWall().Brush.Style, chart::TBrushStyle::bsClear);
    EXPECT_EQ(c.BevelOuter(), forms::TBevelCut::bvNone);
    EXPECT_TRUE(c.Zoom().Allow);
    EXPECT_EQ(c.Zoom().Pen.Color, 0x0000FF); // red
    ASSERT_EQ(c.SeriesList(), std::vector<chart::TFastLineSeries*>{f.Series1});
    const chart::TFastLineSeries& s = *f.Series1;
    EXPECT_EQ(s.SeriesColor(), forms::clBlack);
    EXPECT_FALSE(s.Marks().Visible);
    EXPECT_EQ(s.XValues().Name, "X");
    EXPECT_EQ(s.XValues().Order, chart::TChartListOrder::loAscending);
    EXPECT_EQ(s.YValues().Name, "Y");
    EXPECT_EQ(s.YValues().Order, chart::TChartListOrder::loNone);
    // The opening draw's points carry no label and no colour of their own.
    ASSERT_GT(s.Count(), 0);
    for (const chart::TSeriesPoint& point : s.Points()) {
        ASSERT_EQ(point.Label, "");
        ASSERT_EQ(point.Color, chart::clTeeColor);
    }
}

// The work arrays are sized for a window of the whole trace by the length rule.
TEST(FrmFFT, WorkArraysFitTheWholeTrace) {
    for (const auto& [dotCount, fftLen] :
         {std::pair{1000, 1024}, std::pair{1024, 2048}, std::pair{1, 2}}) {
        Dialog dialog(1, dotCount);
        EXPECT_EQ(dialog.form->WorkArrays().FFTLen(), fftLen) << dotCount;
    }
}

// The default texts, the up-down's maximum, and the opening draw: the whole of trace 1 from
// 0 Hz to the default end frequency as a linear amplitude spectrum.
TEST(FrmFFT, OpensOnTheWholeFirstTraceUpToTheDefaultEndFrequency) {
    struct Case {
        float sampleDt;
        int32_t dotCount;
        const char* endFreq;
        int32_t nfft;
        size_t points; // EndBin
    };
    const Case cases[] = {
        // 500 - 2^-15 as a float, just below NFFT / 2 bins: the default ends at bin NFFT/2 - 2.
        {0.001f, 1000, "499.999976251275", 1024, 511},
        {0.002f, 1000, "249.999988125638", 1024, 511},
        {0.0005f, 1000, "999.999952502551", 1024, 511},
        // A power of two is exact: the default takes every bin below NFFT / 2.
        {0.0009765625f, 1000, "512", 1024, 512},
        {0.001f, 1024, "499.999976251275", 2048, 1023},
    };
    for (const Case& c : cases) {
        HostTraces host(3, c.dotCount);
        const ScriptRun run =
            RunFunFFT(host,
                      "dump EdtChNo\ndump EdtBeginDot\ndump EdtEndDot\ndump EdtBeginFreq\n"
                      "dump EdtEndFreq\ndump UpDownChNo\ndump CbxFreqType\ndump ChkYaxisDB\n"
                      "dump Series1\n",
                      c.sampleDt);
        const std::string what = c.endFreq;
        const std::vector<std::string> want = {
            "show \"频谱分析\"",
            "dump EdtChNo \"1\"",
            "dump EdtBeginDot \"1\"",
            "dump EdtEndDot \"" + std::to_string(c.dotCount) + "\"",
            "dump EdtBeginFreq \"0\"",
            "dump EdtEndFreq \"" + what + "\"",
            "dump UpDownChNo 0 0 3",
            "dump CbxFreqType 0 \"振幅谱\"",
            "dump ChkYaxisDB unchecked \"纵坐标DB表示\"",
        };
        ASSERT_GE(run.transcript.size(), want.size() + 2) << run.Text();
        EXPECT_EQ(std::vector<std::string>(run.transcript.begin(), run.transcript.begin() + 9),
                  want);
        EXPECT_EQ(run.transcript.back(), "closed 2");
        ExpectAmplitudes(SeriesDumps(run).at(0), host.Window(1, 1, c.dotCount), c.nfft, c.sampleDt,
                         c.points, what);
    }
}

// The five texts are read, trimmed, on each draw: the window, the range and the trace.
TEST(FrmFFT, TheFiveTextsChooseWindowRangeAndTrace) {
    HostTraces host(3, 1000);
    const ScriptRun run = RunFunFFT(host, "type EdtEndFreq \"100\"\nclick OK\ndump Series1\n"
                                          "type EdtBeginDot \" 101 \"\ntype EdtEndDot \"356\\t\"\n"
                                          "type EdtBeginFreq \"+10.5\"\ntype EdtChNo \"\\t2\"\n"
                                          "click OK\ndump Series1\n");
    EXPECT_EQ(Boxes(run), std::vector<std::string>{}) << run.Text();
    const std::vector<Points> dumps = SeriesDumps(run);
    ASSERT_EQ(dumps.size(), 2u);
    // At 0.001 s and NFFT 1024: bins 0 to 101, the last at 98.63280781519302 Hz.
    ExpectAmplitudes(dumps[0], host.Window(1, 1, 1000), 1024, 0.001f, 102, "0 to 100 Hz");
    EXPECT_EQ(dumps[0].x.back(), 98.63280781519302);
    EXPECT_EQ(1.0 / (1024 * double(0.001f)), 0.9765624536157724);
    // 256 samples of trace 2 at NFFT 512: bins 5 (10.5 Hz / 1.953... Hz) to 51 (100 Hz).
    const Points& window = dumps[1];
    ASSERT_EQ(window.x.size(), 46u);
    const std::vector<double> want = DftAmplitudes(host.Window(2, 101, 356), 512, 51);
    for (size_t i = 0; i < window.x.size(); ++i) {
        EXPECT_EQ(window.x[i], double(i + 5) * (1.0 / (512 * double(0.001f)))) << i;
        EXPECT_NEAR(window.y[i], want[i + 5], want[0] * 1e-9) << i;
    }
}

// Each step starts from the trace of the last draw or step, moves it one within 1 .. ChCount
// and draws; at either end nothing happens at all. The up-down's position wraps within its
// 16-bit maximum and only decides which way the step goes.
TEST(FrmFFT, UpDownStepsKeepTheTraceWithinTheCount) {
    struct Case {
        const char* what;
        int32_t chCount;
        const char* script;
        std::vector<int32_t> draws; // the trace of each draw after the opening one
        const char* edtChNo;        // at the end
        int upDownMax;
    };
    const Case cases[] = {
        {"three traces",
         3,
         // 0 to 3 (down from 1: nothing), 3 to 2, 2 to 1, 1 to 0 (up from 3: nothing), 0 to 1.
         "arrow UpDownChNo left\narrow UpDownChNo left\narrow UpDownChNo left\n"
         "arrow UpDownChNo left\narrow UpDownChNo right\n",
         {2, 3, 2},
         "2",
         3},
        {"one trace",
         1,
         "arrow UpDownChNo left\narrow UpDownChNo left\narrow UpDownChNo right\n"
         "arrow UpDownChNo right\n",
         {},
         "1",
         1},
        {"70000 traces",
         70000,
         "arrow UpDownChNo left\narrow UpDownChNo left\ntype EdtChNo 70000\nclick OK\n"
         "arrow UpDownChNo left\narrow UpDownChNo right\n",
         {2, 70000, 69999},
         "69999",
         4464},
        {"a typed number becomes the trace on a draw",
         8,
         "arrow UpDownChNo right\ntype EdtChNo 5\nclick OK\narrow UpDownChNo left\n",
         {5, 6},
         "6",
         8},
        {"a step before a draw starts from the last trace",
         8,
         "arrow UpDownChNo right\ntype EdtChNo 5\narrow UpDownChNo left\n",
         {2},
         "2",
         8},
    };
    for (const Case& c : cases) {
        Dialog dialog(c.chCount, 4);
        ASSERT_EQ(dialog.form->Series1->Count(), 3) << c.what; // the opening draw
        EXPECT_EQ(dialog.form->UpDownChNo->Max(), c.upDownMax) << c.what;
        const std::string transcript = dialog.Run(c.script);
        EXPECT_EQ(dialog.draws, c.draws) << c.what;
        EXPECT_EQ(dialog.form->EdtChNo->Text(), c.edtChNo) << c.what;
        EXPECT_EQ(transcript.find("message"), std::string::npos) << c.what << transcript;
    }
}

// A text that is no number ends the draw with the conversion error: the curve stays, and the
// fields read before it keep their new values.
TEST(FrmFFT, ABadTextKeepsTheCurveAndTheFieldsReadBeforeIt) {
    struct Case {
        const char* edit;
        const char* error;
        int32_t endDot, beginDot;
    };
    const Case cases[] = {
        {"EdtEndDot", "'x' is not a valid integer value.", 1000, 1},
        {"EdtBeginDot", "'x' is not a valid integer value.", 600, 1},
        {"EdtBeginFreq", "'x' is not a valid floating point value.", 600, 2},
        {"EdtEndFreq", "'x' is not a valid floating point value.", 600, 2},
        {"EdtChNo", "'x' is not a valid integer value.", 600, 2},
    };
    for (const Case& c : cases) {
        Dialog dialog(3, 1000);
        const std::vector<chart::TSeriesPoint> before = dialog.form->Series1->Points();
        const std::string typed = "type EdtEndDot 600\ntype EdtBeginDot 2\n";
        const std::string transcript =
            dialog.Run(typed + "type " + c.edit + " \" x \"\nclick OK\n");
        EXPECT_NE(transcript.find("error \"" + std::string(c.error) + "\""), std::string::npos)
            << c.edit << transcript;
        EXPECT_EQ(dialog.draws, std::vector<int32_t>{}) << c.edit;
        EXPECT_EQ(dialog.form->Series1->Count(), int(before.size())) << c.edit;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), dialog.form->Series1->Points().begin(),
                               [](const auto& a, const auto& b) { return a.Y == b.Y; }))
            << c.edit;
        EXPECT_EQ(dialog.form->CurrentEndDot(), c.endDot) << c.edit;
        EXPECT_EQ(dialog.form->CurrentBeginDot(), c.beginDot) << c.edit;
        EXPECT_EQ(dialog.form->CurrentChNo(), 1) << c.edit;
    }
}

// A draw that would read outside the trace or the work arrays is refused with its message
// before either is touched: the curve stays, and the dialog goes on.
TEST(FrmFFT, DrawsOutsideTheTraceOrTheArraysAreRefused) {
    using namespace tools;
    // FFTLen 1024 at the window's bin spacing.
    const std::string pastTheArrays =
        SpectrumFrequencyRefusal(1024 * (1.0 / (1024 * double(0.001f))));
    const std::string pastHalfWindow =
        SpectrumFrequencyRefusal(1024 * (1.0 / (512 * double(0.001f))));
    struct Case {
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {"type EdtBeginDot 0", SpectrumWindowRefusal(1000)},
        {"type EdtEndDot 1001", SpectrumWindowRefusal(1000)},
        {"type EdtBeginDot 600\ntype EdtEndDot 500", SpectrumWindowRefusal(1000)},
        {"type EdtChNo 0", SpectrumTraceRefusal(3)},
        {"type EdtChNo 4", SpectrumTraceRefusal(3)},
        {"type EdtChNo -2147483648", SpectrumTraceRefusal(3)},
        {"type EdtEndFreq 1001", pastTheArrays},
        {"type EdtEndDot 500\ntype EdtEndFreq 2002", pastHalfWindow},
        {"type EdtBeginFreq -1", pastTheArrays},
        {"type EdtEndFreq 1e39", pastTheArrays},
        {"type EdtChNo 2", SpectrumBadSamplesRefusal(2)}, // trace 2 holds a NaN
    };
    for (const Case& c : cases) {
        HostTraces host(3, 1000);
        host.pointers[1][700] = std::nanf("");
        const ScriptRun run =
            RunFunFFT(host, std::string("dump Series1\n") + c.typed + "\nclick OK\ndump Series1\n");
        EXPECT_EQ(Boxes(run), std::vector<std::string>{Message(c.message)}) << c.typed;
        const std::vector<Points> dumps = SeriesDumps(run);
        ASSERT_EQ(dumps.size(), 2u) << c.typed;
        EXPECT_EQ(dumps[1], dumps[0]) << c.typed;
        EXPECT_EQ(run.transcript.back(), "closed 2") << c.typed;
    }
    // Up to the arrays' end is no refusal, and a bad sample outside the window none either; the
    // bins above the window's transform length are zero.
    HostTraces host(3, 1000);
    host.pointers[1][700] = std::nanf("");
    const ScriptRun run =
        RunFunFFT(host, "type EdtEndFreq 1000\nclick OK\ndump Series1\ntype EdtEndFreq 1999\n"
                        "type EdtChNo 2\ntype EdtEndDot 500\nclick OK\ndump Series1\n");
    EXPECT_EQ(Boxes(run), std::vector<std::string>{}) << run.Text();
    const std::vector<Points> dumps = SeriesDumps(run);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].x.size(), 1024u);
    ASSERT_EQ(dumps[1].x.size(), 1023u);
    ExpectAmplitudes(Points{{dumps[1].x.begin(), dumps[1].x.begin() + 512},
                            {dumps[1].y.begin(), dumps[1].y.begin() + 512}},
                     host.Window(2, 1, 500), 512, 0.001f, 512, "window of 500");
    for (size_t i = 512; i < 1023; ++i)
        EXPECT_EQ(dumps[1].y[i], 0.0) << i;
}

// The kind and the tick redraw at once; OK draws the same curve again.
TEST(FrmFFT, EachKindAndTheTickRedraw) {
    HostTraces host(2, 1000);
    const ScriptRun run = RunFunFFT(
        host, "dump Series1\nclick OK\ndump Series1\n"
              "select CbxFreqType 1\ndump Series1\nclick ChkYaxisDB\ndump Series1\n"
              "select CbxFreqType 0\ndump Series1\nselect CbxFreqType 2\ndump Series1\n"
              "click ChkYaxisDB\ndump Series1\ntype CbxFreqType \"相位\"\ndump Series1\n"
              "type EdtBeginFreq 100\ntype EdtEndFreq 100\nselect CbxFreqType 0\ndump Series1\n");
    EXPECT_EQ(Boxes(run), std::vector<std::string>{}) << run.Text();
    const std::vector<Points> d = SeriesDumps(run);
    ASSERT_EQ(d.size(), 9u);
    const Points &amplitude = d[0], &power = d[2], &logPower = d[3], &logAmplitude = d[4],
                 &phase = d[5];
    EXPECT_EQ(d[1], amplitude);
    ASSERT_EQ(power.y.size(), amplitude.y.size());
    for (size_t i = 0; i < amplitude.y.size(); ++i) {
        EXPECT_EQ(power.y[i], amplitude.y[i] * amplitude.y[i]) << i;
        EXPECT_NEAR(logPower.y[i], 2 * logAmplitude.y[i], 1e-12) << i;
        EXPECT_LE(logAmplitude.y[i], 0) << i;
        EXPECT_LE(std::fabs(phase.y[i]), 90) << i;
    }
    EXPECT_EQ(d[6], phase);       // the tick does not change the phase
    EXPECT_EQ(d[7].x.size(), 0u); // a typed kind selects none
    EXPECT_EQ(d[8].x.size(), 0u); // equal frequencies
}

// Save writes the chart as last drawn under the chosen name with ".bmp" for its extension, as
// a 24-bit bitmap at the chart's size, replacing a file without a question.
TEST(FrmFFT, SaveWritesTheChartUnderTheNameWithTheBitmapExtension) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
        {"chart", "chart.bmp"},
        {"chart.png", "chart.bmp"},
        {"my.data/chart", "my.data/chart.bmp"},
        {"my.data/a.b:c", "my.data/a.b:c.bmp"},
        {"old.bmp", "old.bmp"}, // there already
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir.Path() / "my.data");
        WriteBytes(dir.File("old.bmp"), {1, 2, 3});
        HostTraces host(2, 1000);
        const ScriptRun run =
            RunFunFFT(host, "dump Series1\ntype EdtEndDot 10\nclick SaveToBmp\nchoose " +
                                Quote(dir.File(c.chosen)) + "\ndump Series1\n");
        EXPECT_EQ(Boxes(run), std::vector<std::string>{}) << c.chosen << run.Text();
        // Nothing was drawn for the save: the typed window waits for the next draw.
        const std::vector<Points> dumps = SeriesDumps(run);
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[1], dumps[0]) << c.chosen;
        const std::vector<uint8_t> bytes = ReadBytes(dir.File(c.written));
        ASSERT_GT(bytes.size(), 54u) << c.written;
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(bytes[28], 24) << "bits per pixel";
        const QImage image(QString::fromStdString(dir.File(c.written)), "BMP");
        EXPECT_EQ(image.size(), QSize(564, 451)) << c.written;
        // The curve, the axes and their texts are black on white.
        int black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                black += (image.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_GT(black, 500) << c.written;
    }
}

TEST(FrmFFT, ACancelledOrFailedSaveWritesNothingAndTheDialogGoesOn) {
    TempDir dir;
    HostTraces host(2, 100);
    const std::string missing = dir.File("no/such/folder/chart");
    const ScriptRun run =
        RunFunFFT(host, "click SaveToBmp\ncancel\nclick SaveToBmp\nchoose " + Quote(missing) +
                            "\narrow UpDownChNo left\n"
                            "arrow UpDownChNo left\ndump EdtChNo\n");
    EXPECT_EQ(Boxes(run),
              std::vector<std::string>{"error \"Cannot create file " + missing + ".bmp.\""})
        << run.Text();
    EXPECT_TRUE(run.Has("dump EdtChNo \"2\"")) << run.Text();
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// The work arrays live from the constructor until the dialog ends, on every way it can end,
// and no draw comes after their release.
TEST(FrmFFT, WorkArraysAreReleasedOnceWhenTheDialogEnds) {
    for (const char* script : {"click OK\nclick Cancel\n", "click OK\nclose\n", "click OK\n"}) {
        Dialog dialog(2, 1000);
        EXPECT_TRUE(dialog.form->WorkArrays().Allocated());
        const std::string transcript = dialog.Run(script);
        EXPECT_FALSE(dialog.form->WorkArrays().Allocated()) << script;
        EXPECT_EQ(dialog.draws, std::vector<int32_t>{1}) << script;
        EXPECT_EQ(transcript.find("message"), std::string::npos) << script << transcript;
    }
    // A modal run that ends without a close (the script does not fit) leaves the release to
    // the destructor, which the sanitizer build checks for a leak.
    Dialog dialog(2, 1000);
    formstest::ScriptedUi ui("click OK\nclick Label1\n");
    EXPECT_THROW(dialog.form->ShowModal(), script::ScriptError);
    EXPECT_TRUE(dialog.form->WorkArrays().Allocated());
    EXPECT_EQ(dialog.draws, std::vector<int32_t>{1});
}

// A trace set that the dialog cannot show is refused with a message before the dialog is made;
// no sample is read or written.
TEST(FrmFFT, FunFFTRefusesATraceSetItCannotShow) {
    using namespace tools;
    struct Case {
        const char* what;
        int32_t chCount, dotCount;
        float sampleDt;
        bool nullArray, nullTrace;
        const char* message;
    };
    const Case cases[] = {
        {"no traces", 0, 10, 0.001f, false, false, MsgSpectrumBadTraces},
        {"a negative trace count", -3, 10, 0.001f, false, false, MsgSpectrumBadTraces},
        {"no samples", 2, 0, 0.001f, false, false, MsgSpectrumBadTraces},
        {"a null trace array", 2, 10, 0.001f, true, false, MsgSpectrumBadTraces},
        {"a null trace", 2, 10, 0.001f, false, true, MsgSpectrumBadTraces},
        {"2^30 samples", 2, 1 << 30, 0.001f, false, false, MsgSpectrumTooManyDots},
        {"a zero interval", 2, 10, 0.0f, false, false, MsgSpectrumBadSampleDt},
        {"a negative interval", 2, 10, -0.001f, false, false, MsgSpectrumBadSampleDt},
        {"a NaN interval", 2, 10, std::nanf(""), false, false, MsgSpectrumBadSampleDt},
        {"an infinite interval", 2, 10, INFINITY, false, false, MsgSpectrumBadSampleDt},
    };
    for (const Case& c : cases) {
        HostTraces host(2, 10);
        const HostTraces before = host;
        if (c.nullTrace)
            host.pointers[1] = nullptr;
        const ScriptRun run = RunScript("", [&] {
            FunFFT(c.nullArray ? nullptr : host.pointers.data(), c.chCount, c.dotCount, c.sampleDt);
        });
        EXPECT_EQ(run.transcript, std::vector<std::string>{Message(c.message)}) << c.what;
        EXPECT_EQ(run.error, "");
        host.pointers[1] = host.storage[1].data() + HostTraces::guard;
        EXPECT_TRUE(SameSamples(host, before)) << c.what;
    }
}

namespace {

// In a child with 1.5 GiB of address space to spare, the four arrays of 2^27 doubles (4 GiB)
// cannot be had: FunFFT says so and shows no dialog.
// The sanitizer build, which skips the test, leaves it unused.
[[noreturn, maybe_unused]] void FunFFTWithoutMemory() {
    FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1)
        std::exit(10);
    std::fclose(statm);
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(3) << 29);
    const rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_AS, &rl) != 0)
        std::exit(11);
    float sample = 0; // never read: the dialog is not made
    float* traces[] = {&sample};
    const ScriptRun run = RunScript("", [&] { FunFFT(traces, 1, (1 << 27) - 1, 0.001f); });
    std::exit(run.transcript == std::vector<std::string>{Message(tools::MsgSpectrumNoMemory)} ? 0
                                                                                              : 1);
}

} // namespace

TEST(FrmFFT, FunFFTSaysSoWhenTheWorkArraysCannotBeAllocated) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not live under an address-space limit";
#else
    EXPECT_EXIT(FunFFTWithoutMemory(), testing::ExitedWithCode(0), "");
#endif
}

// The demo that scripts/run.sh plays: a trace, a step to the next, the power display, a save.
TEST(FrmFFT, TheDemoScriptDrawsStepsAndSaves) {
    std::ifstream file(DEMO_FFT_SCRIPT);
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "demo");
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    HostTraces host(48, 1500);
    const ScriptRun run = RunFunFFT(host, script.str());
    std::filesystem::current_path(was);
    EXPECT_EQ(Boxes(run), std::vector<std::string>{}) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtChNo \"2\"")) << run.Text();
    EXPECT_TRUE(run.Has("dump CbxFreqType 1 \"功率谱\"")) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 2");
    const QImage image(QString::fromStdString(dir.File("demo/line1-spectrum.bmp")), "BMP");
    EXPECT_EQ(image.size(), QSize(564, 451));
}
