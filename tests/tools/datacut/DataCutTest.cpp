// The sample-cut dialog end to end through its export, under the scripted back end.

#include "ScriptRun.h"
#include "SegyFile.h"
#include "SourceEndsDuringRun.h"
#include "TempDir.h"
#include "module/Exports.h"
#include "rtl/FileHandles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace testsupport;

namespace {

class DataCutDialog : public ::testing::Test {
protected:
    TempDir dir;
    std::string source = dir.File("in.sgy");
    std::string output = dir.File("out.sgy");

    ScriptRun Run(const std::string& script) {
        ScriptRun run = RunScript(script, DataCut);
        EXPECT_EQ(run.error, "") << run.Text();
        return run;
    }
    // Chooses source and output, types the count, presses OK.
    ScriptRun Cut(const std::string& newNs, const std::string& out) {
        return Run("click Button1\nchoose " + Quote(source) + "\nclick Button2\nchoose " +
                   Quote(out) + "\ntype EdtNewNs " + Quote(newNs) + "\nclick OK\n");
    }
};

// The expected output: zeros, the source's binary header with the new count in Ns and NsOrig,
// each trace header with the new Ns, and the first newNs samples.
std::vector<uint8_t> ExpectedCut(const std::vector<uint8_t>& in, const SegyLayout& layout,
                                 int newNs) {
    const int b = layout.formatCode == 3 ? 2 : 4;
    std::vector<uint8_t> out(3600, 0);
    std::copy(in.begin() + 3200, in.begin() + 3600, out.begin() + 3200);
    PutBe16(out, 3220, static_cast<uint16_t>(newNs));
    PutBe16(out, 3222, static_cast<uint16_t>(newNs));
    for (int t = 0; t < layout.traces; ++t) {
        auto at = in.begin() + TraceOffset(layout, t);
        size_t start = out.size();
        out.insert(out.end(), at, at + 240 + newNs * b);
        PutBe16(out, start + 114, static_cast<uint16_t>(newNs));
    }
    return out;
}

} // namespace

TEST_F(DataCutDialog, WorkedExampleByteForByte) {
    SegyLayout layout{.ns = 1500, .traces = 3};
    auto in = MakeSegy(layout);
    WriteBytes(source, in);
    ScriptRun run =
        Run("click Button1\nchoose " + Quote(source) + "\ndump EdtOldNs\n" +
            "click Button2\nchoose " + Quote(output) + "\ntype EdtNewNs \"1000\"\nclick OK\n");
    EXPECT_TRUE(run.Has("show \"FrmDataCut\"")) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtOldNs \"1500\"")) << run.Text();
    EXPECT_TRUE(run.Has("message \"数据截取完毕!\"")) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 1");
    auto out = ReadBytes(output);
    EXPECT_EQ(out.size(), 3600u + 3 * 4240);
    EXPECT_EQ(out, ExpectedCut(in, layout, 1000));
    EXPECT_EQ(ReadBytes(source), in);
}

TEST_F(DataCutDialog, CountsAndFormats) {
    struct Case {
        int16_t format;
        uint16_t ns;
        const char* typed;
        int newNs;
        size_t traceBytes;
    } cases[] = {
        {1, 1500, "1500", 1500, 6240}, {1, 1500, "0", 0, 240},         {3, 1000, "500", 500, 1240},
        {1, 1000, "500", 500, 2240},   {1, 100, " \t 50\t ", 50, 440}, {1, 100, "$10", 16, 304},
    };
    for (const Case& c : cases) {
        SegyLayout layout{.formatCode = c.format, .ns = c.ns, .traces = 2};
        auto in = MakeSegy(layout);
        WriteBytes(source, in);
        ScriptRun run = Cut(c.typed, output);
        EXPECT_TRUE(run.Has("message \"数据截取完毕!\"")) << c.typed << run.Text();
        auto out = ReadBytes(output);
        EXPECT_EQ(out.size(), 3600 + 2 * c.traceBytes) << c.typed;
        EXPECT_EQ(out, ExpectedCut(in, layout, c.newNs)) << c.typed;
    }
}

TEST_F(DataCutDialog, TextThatIsNoWholeNumberStopsBeforeAnyFile) {
    WriteBytes(source, MakeSegy({}));
    for (const std::string typed : {"", "1.5", "  ", "abc", "99999999999"}) {
        ScriptRun run = Cut(typed, output);
        std::string shown = typed == "  " ? "" : typed;
        EXPECT_TRUE(run.Has("error \"'" + shown + "' is not a valid integer value.\""))
            << run.Text();
        EXPECT_EQ(run.transcript.back(), "closed 1") << "OK closes after the error";
        EXPECT_FALSE(std::filesystem::exists(output)) << typed;
    }
}

TEST_F(DataCutDialog, CountsOutsideTheSourceAreRefusedBeforeTheOutputIsCreated) {
    WriteBytes(source, MakeSegy({.ns = 10}));
    for (const char* typed : {"11", "-1", "65536"}) {
        ScriptRun run = Cut(typed, output);
        EXPECT_TRUE(run.Has("message \"截取的采样点数必须在0到原始采样点数之间!\"")) << run.Text();
        EXPECT_FALSE(std::filesystem::exists(output)) << typed;
    }
}

TEST_F(DataCutDialog, ASourceThatNoLongerOpensIsReportedBeforeARefusedCount) {
    WriteBytes(source, MakeSegy({.ns = 10}));
    // Loaded with 10 samples, then gone while the output is chosen.
    ScriptRun run =
        RunScript("click Button1\nchoose " + Quote(source) + "\nclick Button2\nchoose " +
                      Quote(output) + "\ntype EdtNewNs \"11\"\nclick OK\n",
                  DataCut, [this](int dialog) {
                      if (dialog == 1)
                          std::filesystem::remove(source);
                  });
    EXPECT_TRUE(run.Has("message \"源数据打不开!\"")) << run.Text();
    EXPECT_FALSE(run.Has("message \"截取的采样点数必须在0到原始采样点数之间!\"")) << run.Text();
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(DataCutDialog, MissingChoicesAndHeldFiles) {
    auto in = MakeSegy({});
    WriteBytes(source, in);
    // OK before any browse: no source opens, whatever count is typed.
    ScriptRun run;
    for (const char* typed : {"5", "0", "-1"}) {
        run = Run("type EdtNewNs " + Quote(typed) + "\nclick OK\n");
        EXPECT_TRUE(run.Has("message \"源数据打不开!\"")) << typed << run.Text();
    }
    // A source but no output: the source is closed again afterwards.
    run = Run("click Button1\nchoose " + Quote(source) + "\ntype EdtNewNs \"5\"\nclick OK\n");
    EXPECT_TRUE(run.Has("message \"输出数据打不开!\"")) << run.Text();
    int h = rtl::FileOpenRead(source);
    EXPECT_NE(h, rtl::InvalidHandle) << "the source is still held";
    rtl::FileClose(h);
    // The source itself as output, by its own path, another path and a link.
    std::filesystem::create_symlink(source, dir.File("link.sgy"));
    for (const std::string& same : {source, dir.File("./in.sgy"), dir.File("link.sgy")}) {
        run = Cut("5", same);
        EXPECT_TRUE(run.Has("message \"输出数据打不开!\"")) << same << run.Text();
        EXPECT_EQ(ReadBytes(source), in) << same;
    }
    // The open dialog shows the name last chosen: confirming it at once makes the same path.
    run = Run("click Button1\nchoose " + Quote(source) + "\nclick Button2\nchoose " +
              Quote(source) + "\ntype EdtNewNs \"5\"\nclick OK\n");
    EXPECT_TRUE(run.Has("message \"输出数据打不开!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(source), in);
}

TEST_F(DataCutDialog, OutputNameGetsTheSgyExtensionAndReplacesAFile) {
    auto in = MakeSegy({});
    WriteBytes(source, in);
    WriteBytes(output, std::vector<uint8_t>(100000, 9));
    ScriptRun run =
        Run("click Button1\nchoose " + Quote(source) + "\nclick Button2\nchoose " +
            Quote(dir.File("out.dat")) + "\ndump EdtOutputFile\ntype EdtNewNs \"4\"\nclick OK\n");
    EXPECT_TRUE(run.Has("dump EdtOutputFile " + Quote(dir.File("out.dat")))) << run.Text();
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
    EXPECT_EQ(ReadBytes(output).size(), 3600u + 4 * (240 + 16));
}

TEST_F(DataCutDialog, ShortAndNonStandardSources) {
    // Exactly 3600 bytes: no traces, the header with the new count.
    WriteBytes(source, MakeSegy({.ns = 10, .traces = 0}));
    ScriptRun run = Cut("5", output);
    EXPECT_TRUE(run.Has("message \"数据截取完毕!\"")) << run.Text();
    auto out = ReadBytes(output);
    ASSERT_EQ(out.size(), 3600u);
    EXPECT_EQ(Be16(out, 3220), 5);
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + 3200, [](uint8_t b) { return b == 0; }));

    // 240 bytes short of 3600 with Ns 0: a trace count of -1 passes, and no trace is written.
    auto shortFile = MakeSegy({.ns = 0, .traces = 0});
    shortFile.resize(3360);
    WriteBytes(source, shortFile);
    run = Cut("0", output);
    EXPECT_TRUE(run.Has("message \"数据截取完毕!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(output).size(), 3600u);

    // One byte over: not standard, and the output is left empty.
    auto in = MakeSegy({.ns = 10, .traces = 2});
    in.push_back(0);
    WriteBytes(source, in);
    run = Cut("5", output);
    EXPECT_TRUE(run.Has("message \"该文件不是一个标准SEGY数据!\"")) << run.Text();
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), 0u);
}

// A source shorter than its binary header gives only what it holds; the bytes it lacks are zero,
// not those of the source loaded before (whose 50 samples would show byte-swapped as 12800).
TEST_F(DataCutDialog, AShortSourceShowsOnlyWhatItHolds) {
    WriteBytes(source, MakeSegy({.ns = 50}));
    auto shortFile = MakeSegy({.ns = 77});
    shortFile.resize(3210); // ends before Ns at 3220
    WriteBytes(dir.File("short.sgy"), shortFile);
    ScriptRun run = Run("click Button1\nchoose " + Quote(source) + "\nclick Button1\nchoose " +
                        Quote(dir.File("short.sgy")) + "\ndump EdtOldNs\nclick Button2\nchoose " +
                        Quote(output) + "\ntype EdtNewNs \"0\"\nclick OK\n");
    EXPECT_TRUE(run.Has("dump EdtOldNs \"0\"")) << run.Text();
    // With Ns 0 the 240-byte traces do not divide 3210 - 3600: the run says so.
    EXPECT_TRUE(run.Has("message \"该文件不是一个标准SEGY数据!\"")) << run.Text();
}

TEST_F(DataCutDialog, TheHeaderIsTheOneReadAtTheBrowse) {
    SegyLayout layout{.ns = 20, .traces = 3};
    auto in = MakeSegy(layout);
    WriteBytes(source, in);
    // After the source browse the file's header changes to claim 10 samples; a typed EdtOldNs
    // says 10 too. The run still cuts 20-sample traces with the header read at the browse.
    auto changed = in;
    PutBe16(changed, 3220, 10);
    ScriptRun run = RunScript("click Button1\nchoose " + Quote(source) +
                                  "\ntype EdtOldNs \"10\"\nclick Button2\nchoose " + Quote(output) +
                                  "\ntype EdtNewNs \"20\"\nclick OK\n",
                              DataCut, [&](int dialog) {
                                  if (dialog == 1)
                                      WriteBytes(source, changed);
                              });
    EXPECT_TRUE(run.Has("message \"数据截取完毕!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(output), ExpectedCut(in, layout, 20));
}

TEST_F(DataCutDialog, FrameRules) {
    WriteBytes(source, MakeSegy({.ns = 10}));
    // A failed load shows its message and the dialog stays open; a cancelled browse changes
    // nothing; Help does nothing; Cancel closes with 2.
    ScriptRun run = Run("click Button1\nchoose " + Quote(dir.File("missing.sgy")) +
                        "\ndump EdtSourceFile\ndump EdtOldNs\nclick Button1\nchoose " +
                        Quote(source) + "\nclick Button1\ncancel\nclick Help\ndump EdtSourceFile" +
                        "\ndump EdtOldNs\nclick Cancel\n");
    EXPECT_TRUE(run.Has("message \"源数据打不开!\"")) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtSourceFile " + Quote(dir.File("missing.sgy")))) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtOldNs \"\"")) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtSourceFile " + Quote(source))) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtOldNs \"10\"")) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 2");
    // The close box gives 2 as well, and nothing is written.
    run = Run("click Button1\nchoose " + Quote(source) + "\nclose\n");
    EXPECT_EQ(run.transcript.back(), "closed 2");
    // Every call shows a fresh dialog.
    run = Run("dump EdtSourceFile\ndump EdtOldNs\nclick OK\n");
    EXPECT_TRUE(run.Has("dump EdtSourceFile \"\"")) << run.Text();
    EXPECT_TRUE(run.Has("dump EdtOldNs \"\"")) << run.Text();
    EXPECT_TRUE(run.Has("error \"'' is not a valid integer value.\"")) << run.Text();
    EXPECT_FALSE(std::filesystem::exists(output));
}

// A write that fails, in the loop (a limit below the first full buffer) or at the close (a
// limit that the buffered bytes cross), leaves no partial output under any name: a link's target
// and a second hard link are emptied with the chosen name.
TEST_F(DataCutDialog, AWriteThatFailsLeavesNoPartialOutputUnderAnyName) {
    WriteBytes(source, MakeSegy({.ns = 1000, .traces = 600})); // 2.4 MB
    const std::string target = dir.File("target.sgy");
    const std::string second = dir.File("second.sgy");
    enum class Kind { Plain, Symlink, HardLink };
    for (rlim_t limit : {rlim_t{10000}, rlim_t{1} << 20})
        for (Kind kind : {Kind::Plain, Kind::Symlink, Kind::HardLink}) {
            std::filesystem::remove(output);
            std::filesystem::remove(target);
            std::filesystem::remove(second);
            if (kind == Kind::Symlink) {
                WriteBytes(target, {1, 2, 3});
                std::filesystem::create_symlink(target, output);
            } else if (kind == Kind::HardLink) {
                WriteBytes(output, {1, 2, 3});
                std::filesystem::create_hard_link(output, second);
            }
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &small);
            ScriptRun run = Cut("1000", output);
            setrlimit(RLIMIT_FSIZE, &old);
            const std::string where = std::to_string(limit) + " " + std::to_string(int(kind));
            EXPECT_TRUE(run.Has("message \"输出数据写入失败,输出文件已删除!\""))
                << where << run.Text();
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(output))) << where;
            if (kind == Kind::Symlink) {
                EXPECT_EQ(std::filesystem::file_size(target), 0u) << where;
            } else if (kind == Kind::HardLink) {
                EXPECT_EQ(std::filesystem::file_size(second), 0u) << where;
            }
        }
}

TEST_F(DataCutDialog, ASourceThatEndsDuringTheRunLeavesNoOutput) {
    ExpectSourceEndingDuringRunLeavesNoOutput(
        source, output, [&] { return Cut("500", output); }, "数据截取完毕!");
}
