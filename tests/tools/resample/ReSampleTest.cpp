// The resampling dialog end to end through its export, under the scripted back end.

#include "ScriptRun.h"
#include "SegyFile.h"
#include "SourceEndsDuringRun.h"
#include "TempDir.h"
#include "module/Exports.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// googletest builds a new fixture for each test, so no test sees another's files. dir has to stay
// the first member: source and output are initialised from it in declaration order.
class ReSampleDialog : public ::testing::Test {
protected:
    TempDir dir;
    std::string source = dir.File("in.sgy");
    std::string output = dir.File("out.sgy");

    // Plays one whole session and leaves the verdict to the caller, who searches the transcript
    // for messages. out may name the source itself, as FilesThatDoNotServe does.
    ScriptRun Resample(const std::string& newDt, const std::string& out) {
        ScriptRun run = RunScript("click Button1\nchoose " + Quote(source) + "\ndump EdtOldDt\n" +
                                      "click Button2\nchoose " + Quote(out) + "\ntype EdtNewDt " +
                                      Quote(newDt) + "\nclick OK\n",
                                  ReSample);
        EXPECT_EQ(run.error, "") << run.Text();
        return run;
    }
};

// The expected output: zeros, the source's binary header with the new interval and count in
// all four fields, each trace header with the new Dt and Ns, and every factor-th sample.
std::vector<uint8_t> ExpectedResample(const std::vector<uint8_t>& in, const SegyLayout& layout,
                                      int newDt, int factor) {
    const int b = layout.formatCode == 3 ? 2 : 4;
    const int newNs = layout.ns / factor;
    // The first 3200 bytes stay zero, so the source's text header is expected not to carry over.
    std::vector<uint8_t> out(3600, 0);
    std::copy(in.begin() + 3200, in.begin() + 3600, out.begin() + 3200);
    for (int offset : {3216, 3218})
        PutBe16(out, offset, static_cast<uint16_t>(newDt));
    for (int offset : {3220, 3222})
        PutBe16(out, offset, static_cast<uint16_t>(newNs));
    for (int t = 0; t < layout.traces; ++t) {
        auto at = in.begin() + TraceOffset(layout, t);
        size_t start = out.size();
        out.insert(out.end(), at, at + 240);
        PutBe16(out, start + 114, static_cast<uint16_t>(newNs));
        PutBe16(out, start + 116, static_cast<uint16_t>(newDt));
        // Sample j comes from source sample j * factor. With factor 4 and 4-byte samples, j = 1
        // copies bytes 16 to 19 after the 240-byte trace header.
        for (int j = 0; j < newNs; ++j)
            out.insert(out.end(), at + 240 + j * factor * b, at + 240 + (j * factor + 1) * b);
    }
    return out;
}

} // namespace

TEST_F(ReSampleDialog, DecimatesAndRewritesTheHeaders) {
    struct Case {
        int16_t format;
        uint16_t ns;
        uint16_t dt;
        const char* typed;
        int newDt, factor;
        // Trace header plus kept samples: 1500 / 4 = 375 samples of 4 bytes give 1500, and 500
        // samples of 2 bytes in format 3 give 1000. The division drops a remainder, so 1001 / 2
        // keeps 500 and 3 / 5 keeps none.
        size_t traceBytes;
    } cases[] = {
        {1, 1500, 1000, "4000", 4000, 4, 240 + 1500}, // samples 0, 4, ..., 1496
        {1, 1000, 500, "500", 500, 1, 4240},
        {1, 1000, 1000, "2000", 2000, 2, 2240},
        {1, 1001, 1000, " 2000 ", 2000, 2, 2240}, // sample 1000 dropped
        {3, 1000, 1000, "2000", 2000, 2, 1240},
        {1, 3, 1000, "5000", 5000, 5, 240}, // a factor above Ns keeps no sample
    };
    for (const Case& c : cases) {
        SegyLayout layout{.formatCode = c.format, .ns = c.ns, .dt = c.dt, .traces = 3};
        auto in = MakeSegy(layout);
        WriteBytes(source, in);
        ScriptRun run = Resample(c.typed, output);
        EXPECT_TRUE(run.Has("dump EdtOldDt \"" + std::to_string(c.dt) + "\"")) << run.Text();
        EXPECT_TRUE(run.Has("message \"数据重采样完毕!\"")) << c.typed << run.Text();
        EXPECT_EQ(run.transcript.back(), "closed 1");
        auto out = ReadBytes(output);
        // The cases share one output path, so 2240 bytes after a run of 4240 pass only if the
        // older file was replaced completely.
        EXPECT_EQ(out.size(), 3600 + 3 * c.traceBytes) << c.typed;
        EXPECT_EQ(out, ExpectedResample(in, layout, c.newDt, c.factor)) << c.typed;
        EXPECT_EQ(ReadBytes(source), in);
    }
}

TEST_F(ReSampleDialog, RefusedIntervalsCreateNoOutput) {
    WriteBytes(source, MakeSegy({.dt = 1000}));
    // Against a source interval of 1000, 999 and 1500 are no multiples, 0 and the negative values
    // are no positive ones, and 66000 is 66 * 1000 but above 65535. 131072 breaks both conditions.
    for (const char* typed : {"999", "0", "-1000", "-4000", "1500", "66000", "131072"}) {
        ScriptRun run = Resample(typed, output);
        EXPECT_TRUE(run.Has("message \"新的采样间隔必须是原始采样间隔的整数倍,且不超过65535!\""))
            << typed << run.Text();
        EXPECT_FALSE(std::filesystem::exists(output)) << typed;
    }
    // These stop at the conversion to an integer, the empty text included, whereas the blanks
    // around " 2000 " in the test above are accepted.
    for (const char* typed : {"", "2000.0", "abc"}) {
        ScriptRun run = Resample(typed, output);
        EXPECT_TRUE(run.Has("error \"'" + std::string(typed) + "' is not a valid integer value.\""))
            << run.Text();
        EXPECT_FALSE(std::filesystem::exists(output)) << typed;
    }
}

// 1500 would be refused against 1000 as well, so two failures are present at once and the test
// fixes which one is reported.
TEST_F(ReSampleDialog, ASourceThatNoLongerOpensIsReportedBeforeARefusedInterval) {
    WriteBytes(source, MakeSegy({.dt = 1000}));
    // Loaded with 1000 microseconds, then gone while the output is chosen.
    ScriptRun run =
        RunScript("click Button1\nchoose " + Quote(source) + "\nclick Button2\nchoose " +
                      Quote(output) + "\ntype EdtNewDt \"1500\"\nclick OK\n",
                  ReSample, [this](int dialog) {
                      if (dialog == 1)
                          std::filesystem::remove(source);
                  });
    EXPECT_TRUE(run.Has("message \"源数据打不开!\"")) << run.Text();
    EXPECT_FALSE(run.Has("message \"新的采样间隔必须是原始采样间隔的整数倍,且不超过65535!\""))
        << run.Text();
    EXPECT_FALSE(std::filesystem::exists(output));
}

// The output exists but is empty here, so it is created before the division; a refused interval
// leaves no file at all.
TEST_F(ReSampleDialog, AZeroSourceIntervalIsADivisionByZero) {
    auto in = MakeSegy({.dt = 0});
    WriteBytes(source, in);
    ScriptRun run = Resample("1000", output);
    EXPECT_TRUE(run.Has("error \"Division by zero.\"")) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 1");
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
    // Both files were closed: the source opens again at once, and so does the output.
    run = Resample("1000", output);
    EXPECT_TRUE(run.Has("error \"Division by zero.\"")) << run.Text();
    EXPECT_EQ(ReadBytes(source), in);
}

// The bytes a short source lacks are zero, not the previous source's.
TEST_F(ReSampleDialog, AShortSourceShowsOnlyWhatItHolds) {
    // The first choice puts 50 in the field, so a value left over from it would show as 50 instead
    // of 0.
    WriteBytes(dir.File("first.sgy"), MakeSegy({.dt = 50}));
    auto shortFile = MakeSegy({.dt = 77});
    shortFile.resize(3212); // ends before Dt at 3216
    WriteBytes(source, shortFile);
    ScriptRun run = RunScript("click Button1\nchoose " + Quote(dir.File("first.sgy")) +
                                  "\nclick Button1\nchoose " + Quote(source) + "\ndump EdtOldDt\n",
                              ReSample);
    EXPECT_TRUE(run.Has("dump EdtOldDt \"0\"")) << run.Text();
}

TEST_F(ReSampleDialog, FilesThatDoNotServe) {
    auto in = MakeSegy({.ns = 10});
    WriteBytes(source, in);
    ScriptRun run = RunScript("type EdtNewDt \"2000\"\nclick OK\n", ReSample);
    EXPECT_TRUE(run.Has("message \"源数据打不开!\"")) << run.Text();
    // The source named as its own output has to be refused before anything is written to it, which
    // the byte comparison below confirms.
    run = Resample("2000", source);
    EXPECT_TRUE(run.Has("message \"输出数据打不开!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(source), in);

    WriteBytes(output, std::vector<uint8_t>(5000, 1)); // replaced without a warning
    // Without traces the result is the 3600 header bytes alone, still rewritten: the new count 5
    // is 10 / 2.
    WriteBytes(source, MakeSegy({.ns = 10, .traces = 0}));
    run = Resample("2000", output);
    EXPECT_TRUE(run.Has("message \"数据重采样完毕!\"")) << run.Text();
    auto out = ReadBytes(output);
    ASSERT_EQ(out.size(), 3600u);
    EXPECT_EQ(Be16(out, 3216), 2000);
    EXPECT_EQ(Be16(out, 3220), 5);

    in = MakeSegy({.ns = 10});
    // One byte less leaves the last trace incomplete. The output still holds 3600 bytes from the
    // run above, so size 0 afterwards shows that it was emptied before the source was refused.
    in.resize(in.size() - 1);
    WriteBytes(source, in);
    run = Resample("2000", output);
    EXPECT_TRUE(run.Has("message \"该文件不是一个标准SEGY数据!\"")) << run.Text();
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
}

// The run is handed over as a callable, so the shared check decides when the dialog runs. The last
// argument is the message of a completed run.
TEST_F(ReSampleDialog, ASourceThatEndsDuringTheRunLeavesNoOutput) {
    ExpectSourceEndingDuringRunLeavesNoOutput(
        source, output, [&] { return Resample("4000", output); }, "数据重采样完毕!");
}
