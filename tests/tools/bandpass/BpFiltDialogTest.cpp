// The filter dialog end to end through its export, under the scripted back end.

#include "ScriptRun.h"
#include "backends/script/DumpTexts.h"
#include "flat/FlatProgressBar.h"
#include "forms/Forms.h"
#include "module/Exports.h"
#include "rtl/Exceptions.h"
#include "tools/bandpass/BandPassFilter.h"
#include "tools/bandpass/BandPassTexts.h"
#include "tools/bandpass/bpfilte.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// The host's traces: each with guard samples on both sides, and one more trace beyond ChCount,
// so that a write outside the trace set shows.
struct HostTraces {
    static constexpr int guard = 8;
    int32_t chCount, dotCount;
    std::vector<std::vector<float>> storage; // chCount + 1 traces, guards included
    std::vector<float*> pointers;

    HostTraces(int32_t chCount, int32_t dotCount) : chCount(chCount), dotCount(dotCount) {
        std::mt19937 random(chCount * 7919 + dotCount);
        std::uniform_real_distribution<float> value(-1, 1);
        for (int32_t i = 0; i <= chCount; ++i) {
            storage.emplace_back(dotCount + 2 * guard);
            for (float& v : storage.back())
                v = value(random);
        }
        for (auto& trace : storage)
            pointers.push_back(trace.data() + guard);
    }
    HostTraces(const HostTraces& other) : HostTraces(other.chCount, other.dotCount) {
        storage = other.storage;
    }
    std::vector<float> Trace(int32_t i) const {
        return {storage[i].begin() + guard, storage[i].begin() + guard + dotCount};
    }
    void Call(float sampleDt) { BandFilt(pointers.data(), chCount, dotCount, sampleDt); }
};

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    });
}

class NoProgress : public tools::ProgressIndicator {
public:
    int32_t Position() const override { return position_; }
    void SetPosition(int32_t position) override { position_ = position; }
    int32_t Max() const override { return 0; }
    void SetMax(int32_t) override {}
    void SetVisible(bool) override {}

private:
    int32_t position_ = 0;
};

// The host's traces as the run leaves them, from the same cuts (an error it shows ends it).
HostTraces Filtered(const HostTraces& before, float highCut, float lowCut, float sampleDt) {
    HostTraces after = before;
    NoProgress progress;
    tools::BandPassFilter(after.pointers.data(), after.chCount, after.dotCount, sampleDt, highCut,
                          lowCut, progress, [](const rtl::Exception&) {});
    return after;
}

std::string DumpOf(const forms::TControl& control) {
    return script::DumpTexts().at(std::string(control.ClassName()))(control);
}

struct DialogRun {
    ScriptRun run;
    std::vector<std::string> draws; // the bar's state each time it drew itself at once
};

DialogRun RunDialog(HostTraces& host, const std::string& script, float sampleDt = 0.001f) {
    DialogRun result;
    result.run = RunScript(
        script, [&] { host.Call(sampleDt); }, {},
        [&](const forms::TControl& bar) { result.draws.push_back(DumpOf(bar)); });
    EXPECT_EQ(result.run.error, "") << result.run.Text();
    return result;
}

std::string Cuts(const std::string& low, const std::string& high) {
    return "type EdtLowCut " + Quote(low) + "\ntype EdtHighCut " + Quote(high) + "\nclick OK\n";
}

// No message and no error: the window showed, the script played, it closed with result.
void ExpectQuietRun(const ScriptRun& run, int result) {
    for (const std::string& line : run.transcript)
        EXPECT_FALSE(line.starts_with("message ") || line.starts_with("error ")) << run.Text();
    EXPECT_EQ(run.transcript.front(), "show \"带通滤波\"") << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed " + std::to_string(result)) << run.Text();
}

void ExpectSameTraces(const HostTraces& got, const HostTraces& want, const std::string& what) {
    for (size_t i = 0; i < got.storage.size(); ++i)
        EXPECT_TRUE(SameBits(got.storage[i], want.storage[i])) << what << ", trace " << i;
}

// The bar as FormShow leaves it, hidden, and never shown after.
const std::vector<std::string> NeverShown = {"0 0 100 hidden"};

} // namespace

// The export passes ChCount and DotCount to the dialog in its own order: three traces of 1000
// samples are filtered, not a sample more; the bar steps once per trace and hides at the end.
TEST(BpFiltDialog, FiltersExactlyTheHostsTracesAndStepsTheBar) {
    HostTraces host(3, 1000);
    const HostTraces want = Filtered(host, 60, 10, 0.001f);
    const DialogRun dialog =
        RunDialog(host, "dump ProgressBar\ndump EdtLowCut\ndump EdtHighCut\n" + Cuts("10", "60"));
    ExpectQuietRun(dialog.run, 1);
    EXPECT_TRUE(dialog.run.Has("dump ProgressBar 0 0 100 hidden")) << dialog.run.Text();
    EXPECT_TRUE(dialog.run.Has("dump EdtLowCut \"\"")) << dialog.run.Text();
    EXPECT_TRUE(dialog.run.Has("dump EdtHighCut \"\"")) << dialog.run.Text();
    ExpectSameTraces(host, want, "10-60 Hz");
    // FormShow hides the bar first.
    const std::vector<std::string> steps = {"0 0 100 hidden", "0 0 3 shown", "1 0 3 shown",
                                            "2 0 3 shown",    "3 0 3 shown", "3 0 3 hidden"};
    EXPECT_EQ(dialog.draws, steps);
}

TEST(BpFiltDialog, TheDemoScriptFilters) {
    std::ifstream file(DEMO_FILTER_SCRIPT);
    std::stringstream script;
    script << file.rdbuf();
    ASSERT_FALSE(script.str().empty());
    HostTraces host(4, 500);
    const HostTraces want = Filtered(host, 60, 10, 0.001f);
    ExpectQuietRun(RunDialog(host, script.str()).run, 1);
    ExpectSameTraces(host, want, "the demo");
}

// Each text is trimmed of blanks and control characters and rounded to float before the run
// sees it: a text half way between two floats once rounded to double goes to the even one.
TEST(BpFiltDialog, TypedTextsAsTheRunSeesThem) {
    struct Case {
        const char* low;
        const char* high;
        float lowCut, highCut;
    };
    const Case cases[] = {
        {" \t10\t ", "60 \t", 10, 60},
        {"10.0000004768371582034", "60.000001", 10, 60},
        {"1.25E1", "+47.25", 12.5f, 47.25f},
    };
    for (const Case& c : cases) {
        HostTraces host(2, 300);
        const HostTraces want = Filtered(host, c.highCut, c.lowCut, 0.001f);
        const DialogRun dialog = RunDialog(host, Cuts(c.low, c.high));
        ExpectQuietRun(dialog.run, 1);
        ExpectSameTraces(host, want, c.low);
    }
}

// One conversion error, for the first field that is no number; the dialog still closes and no
// trace has changed.
TEST(BpFiltDialog, TextThatIsNoNumberEndsTheRequest) {
    struct Case {
        const char* low;
        const char* high;
        const char* shown;
    };
    const Case cases[] = {
        {"", "", "''"},          // the high cut is never read
        {"abc", "xyz", "'abc'"}, // nor here
        {" \t ", "60", "''"},    {"10", " 6o ", "'6o'"}, {"10", "1,5", "'1,5'"},
    };
    for (const Case& c : cases) {
        HostTraces host(2, 50);
        const HostTraces before = host;
        const DialogRun dialog = RunDialog(host, Cuts(c.low, c.high));
        std::vector<std::string> errors;
        for (const std::string& line : dialog.run.transcript)
            if (line.starts_with("error ") || line.starts_with("message "))
                errors.push_back(line);
        EXPECT_EQ(errors, std::vector<std::string>{"error \"" + std::string(c.shown) +
                                                   " is not a valid floating point value.\""})
            << dialog.run.Text();
        EXPECT_EQ(dialog.run.transcript.back(), "closed 1");
        EXPECT_EQ(dialog.draws, NeverShown);
        ExpectSameTraces(host, before, c.low);
    }
}

// What the run refuses comes as a message before the bar shows or a sample changes; the dialog
// passes the cuts as typed, so swapped cuts reach the run swapped.
TEST(BpFiltDialog, RefusalsTouchNothing) {
    struct Case {
        const char* what;
        const char* low;
        const char* high;
        float sampleDt;
        int32_t chCount;
        const char* message;
    };
    const Case cases[] = {
        {"swapped cuts", "60", "10", 0.001f, 2, tools::MsgFilterBadCuts},
        {"a high cut beyond the float range", "10", "1e39", 0.001f, 2, tools::MsgFilterBadCuts},
        {"a low cut that rounds to 0", "1e-50", "60", 0.001f, 2, tools::MsgFilterBadCuts},
        {"a pole outside the unit circle", "4", "5", 0.0005f, 2, tools::MsgFilterUnstable},
        {"no sample interval", "10", "60", 0, 2, tools::MsgFilterBadSampleDt},
        {"a negative trace count", "10", "60", 0.001f, -1, tools::MsgFilterBadTraces},
    };
    for (const Case& c : cases) {
        HostTraces host(2, 50);
        host.chCount = c.chCount;
        const HostTraces before = host;
        const DialogRun dialog = RunDialog(host, Cuts(c.low, c.high), c.sampleDt);
        EXPECT_TRUE(dialog.run.Has("message \"" + std::string(c.message) + "\""))
            << c.what << "\n"
            << dialog.run.Text();
        EXPECT_EQ(dialog.run.transcript.back(), "closed 1") << c.what;
        EXPECT_EQ(dialog.draws, NeverShown) << c.what;
        ExpectSameTraces(host, before, c.what);
    }
}

TEST(BpFiltDialog, CancelAndTheCloseBoxChangeNothing) {
    for (const char* script : {"click Cancel\n", "close\n", "type EdtLowCut 10\n"}) {
        HostTraces host(2, 50);
        const HostTraces before = host;
        const DialogRun dialog = RunDialog(host, script);
        ExpectQuietRun(dialog.run, 2);
        EXPECT_EQ(dialog.draws, NeverShown) << script;
        ExpectSameTraces(host, before, script);
    }
}

// An error during the run, at trace j: it is shown once, traces 0 to j - 1 stay filtered, the
// others as they were, the bar stays at j, and the dialog closes.
TEST(BpFiltDialog, AnErrorDuringTheRunKeepsTheFinishedTraces) {
    struct Case {
        const char* what;
        int32_t j;
        bool fromTheBar; // else trace j holds a sample that is not a number
        const char* shown;
    };
    const Case cases[] = {
        {"a result that is not finite", 13, false, tools::MsgFilterNotFinite},
        {"an error of the bar's drawing", 2, true, "drawing failed."},
    };
    for (const Case& c : cases) {
        HostTraces host(20, 64);
        if (!c.fromTheBar)
            host.pointers[c.j][30] = std::nanf("");
        const HostTraces before = host;
        const HostTraces filtered = Filtered(before, 60, 10, 0.001f);
        std::vector<std::string> draws;
        const ScriptRun run = RunScript(
            Cuts("10", "60"), [&] { host.Call(0.001f); }, {},
            [&](const forms::TControl& bar) {
                draws.push_back(DumpOf(bar));
                if (c.fromTheBar &&
                    static_cast<const flat::TFlatProgressBar&>(bar).Position() == c.j)
                    throw rtl::Exception("drawing failed");
            });
        const auto errors =
            std::count_if(run.transcript.begin(), run.transcript.end(),
                          [](const std::string& l) { return l.starts_with("error "); });
        EXPECT_EQ(errors, 1) << c.what << run.Text();
        EXPECT_TRUE(run.Has("error \"" + std::string(c.shown) + "\"")) << c.what << run.Text();
        EXPECT_EQ(run.transcript.back(), "closed 1") << c.what;
        EXPECT_EQ(draws.back(), std::to_string(c.j) + " 0 20 shown") << c.what;
        for (int32_t i = 0; i <= 20; ++i) {
            const HostTraces& want = i < c.j ? filtered : before;
            EXPECT_TRUE(SameBits(host.storage[i], want.storage[i])) << c.what << ", trace " << i;
        }
    }
}

TEST(BpFiltDialog, TheWindowAndItsControlsAsDescribed) {
    auto dialog = forms::CreateForm<tools::TFrmBpFilt>(nullptr, nullptr, 0, 0, 0.001f);
    EXPECT_EQ(dialog->Name(), "FrmBpFilt");
    EXPECT_EQ(dialog->Caption(), "带通滤波");
    EXPECT_EQ(dialog->Left(), 466);
    EXPECT_EQ(dialog->Top(), 241);
    EXPECT_EQ(dialog->Width(), 388);
    EXPECT_EQ(dialog->Height(), 287);
    EXPECT_EQ(dialog->BorderIcons(), forms::TBorderIcons{forms::TBorderIcon::biSystemMenu});
    EXPECT_EQ(dialog->BorderStyle(), forms::TFormBorderStyle::bsSizeable);
    EXPECT_EQ(dialog->Position(), forms::TPosition::poDesigned);
    EXPECT_EQ(dialog->Color(), forms::clBtnFace);
    EXPECT_EQ(dialog->Font().Name, "MS Sans Serif");
    EXPECT_EQ(dialog->Font().Height, -11);
    EXPECT_EQ(dialog->PixelsPerInch(), 96);
    EXPECT_EQ(dialog->TextHeight(), 13);
    EXPECT_FALSE(dialog->OldCreateOrder());

    struct Control {
        const char* name;
        const char* className;
        int left, top, width, height, tabOrder;
    };
    const Control controls[] = {
        {"Label1", "TLabel", 80, 67, 65, 13, -1},
        {"Label2", "TLabel", 80, 91, 65, 13, -1},
        {"ProgressBar", "TFlatProgressBar", 56, 136, 273, 16, -1},
        {"EdtLowCut", "TFlatEdit", 168, 64, 121, 19, 0},
        {"EdtHighCut", "TFlatEdit", 168, 88, 121, 19, 1},
        {"OK", "TFlatButton", 88, 176, 65, 25, 2},
        {"Cancel", "TFlatButton", 224, 176, 65, 25, 3},
    };
    ASSERT_EQ(dialog->Components().size(), std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
        const Control& want = controls[i];
        auto* control = dynamic_cast<forms::TControl*>(dialog->Components()[i]);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), want.name);
        EXPECT_EQ(control->ClassName(), want.className);
        EXPECT_EQ(control->Parent(), dialog.get()) << want.name;
        EXPECT_EQ(control->Left(), want.left) << want.name;
        EXPECT_EQ(control->Top(), want.top) << want.name;
        EXPECT_EQ(control->Width(), want.width) << want.name;
        EXPECT_EQ(control->Height(), want.height) << want.name;
        EXPECT_EQ(control->TabOrder(), want.tabOrder) << want.name;
    }
    EXPECT_FALSE(dialog->Label1->AutoSize());
    EXPECT_EQ(dialog->Label1->Caption(), "低切频率");
    EXPECT_EQ(dialog->Label2->Caption(), "高切频率");
    EXPECT_EQ(dialog->ProgressBar->Min(), 0);
    EXPECT_EQ(dialog->ProgressBar->Max(), 100);
    for (const flat::TFlatEdit* edit : {dialog->EdtLowCut, dialog->EdtHighCut}) {
        EXPECT_EQ(edit->Text(), "");
        EXPECT_EQ(edit->ColorFlat(), forms::clBtnFace);
        EXPECT_TRUE(edit->ParentColor());
        EXPECT_EQ(edit->Color(), forms::clBtnFace);
    }
    EXPECT_EQ(dialog->OK->Caption(), "确认");
    EXPECT_EQ(dialog->OK->ModalResult(), forms::mrOk);
    EXPECT_EQ(dialog->Cancel->Caption(), "取消");
    EXPECT_EQ(dialog->Cancel->ModalResult(), forms::mrNone);
}
