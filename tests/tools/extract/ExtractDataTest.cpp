// The extraction dialog end to end through its export, under the scripted back end.

#include "ScriptRun.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "module/Exports.h"
#include "rtl/FileHandles.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using namespace testsupport;

namespace {

// Every trace has its own Ffid, so a shot number shows which trace it was read from.
int32_t TraceFfid(int32_t t) {
    return 1000 + t;
}

SegyLayout Layout(int16_t tracesPerRecord, int32_t traces, uint16_t ns = 1000, int16_t format = 1) {
    return {.formatCode = format,
            .ns = ns,
            .tracesPerRecord = tracesPerRecord,
            .traces = traces,
            .ffid = TraceFfid};
}

std::string Browse(const std::string& button, const std::string& path) {
    return "click " + button + "\nchoose " + Quote(path) + "\n";
}

std::string TypeRange(int row, const std::string& first, const std::string& last) {
    return "cell GridTrace 2 " + std::to_string(row) + " " + Quote(first) + "\ncell GridTrace 3 " +
           std::to_string(row) + " " + Quote(last) + "\n";
}

// The transcript line of `dump GridTrace` for these rows of cells.
std::string GridDump(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c)
            text += (c ? "\\t" : "") + rows[r][c];
        if (r + 1 < rows.size())
            text += "\\n";
    }
    return "dump GridTrace \"" + text + "\"";
}

const std::vector<std::string> Headings = {"序号", "炮号", "起始道号", "结束道号"};

// Headings, then for each shot its sequence and shot number and the typed texts given.
std::vector<std::vector<std::string>>
Table(int shots, int tracesPerShot, int rows,
      const std::map<int, std::pair<std::string, std::string>>& typed = {}) {
    std::vector<std::vector<std::string>> table{Headings};
    for (int r = 1; r < rows; ++r) {
        auto found = typed.find(r);
        std::string first = found == typed.end() ? "" : found->second.first;
        std::string last = found == typed.end() ? "" : found->second.second;
        if (r <= shots)
            table.push_back({std::to_string(r), std::to_string(TraceFfid((r - 1) * tracesPerShot)),
                             first, last});
        else
            table.push_back({"", "", first, last});
    }
    return table;
}

struct Range {
    int shot;        // from 0
    int first, last; // from 1 within the shot
};

// Zeros, the source's binary header with the new traces per record, then the ranges' traces.
std::vector<uint8_t> Expected(const std::vector<uint8_t>& in, const SegyLayout& layout,
                              int tracesPerShot, int16_t tracesPerRecord,
                              const std::vector<Range>& ranges) {
    std::vector<uint8_t> out(3600, 0);
    std::copy(in.begin() + 3200, in.begin() + 3600, out.begin() + 3200);
    PutBe16(out, 3212, static_cast<uint16_t>(tracesPerRecord));
    for (const Range& r : ranges)
        for (int t = r.first; t <= r.last; ++t) {
            auto at = in.begin() + TraceOffset(layout, r.shot * tracesPerShot + t - 1);
            out.insert(out.end(), at, at + TraceLength(layout));
        }
    return out;
}

class ExtractDialog : public ::testing::Test {
protected:
    TempDir dir;
    std::string source = dir.File("in.sgy");
    std::string output = dir.File("out.sgy");

    ScriptRun Run(const std::string& script, const std::function<void(int)>& beforeDialog = {}) {
        ScriptRun run = RunScript(script, ExtractData, beforeDialog);
        EXPECT_EQ(run.error, "") << run.Text();
        return run;
    }
    // Loads the source, chooses the output, types the ranges and presses OK.
    ScriptRun Extract(const std::string& ranges) {
        return Run(Browse("Button1", source) + Browse("Button2", output) + ranges + "click OK\n");
    }
    std::vector<uint8_t> Source(const SegyLayout& layout) {
        std::vector<uint8_t> in = MakeSegy(layout);
        WriteBytes(source, in);
        return in;
    }
};

} // namespace

TEST_F(ExtractDialog, FreshDialogAndTheWorkedExample) {
    Source(Layout(24, 480));
    ASSERT_EQ(std::filesystem::file_size(source), 2038800u);
    ScriptRun run = Run("dump FrmDataExtract\ndump GridTrace\n" + Browse("Button1", source) +
                        "dump GridTrace\nclick Cancel\n");
    EXPECT_EQ(run.transcript.front(), "show \"数据抽取\"");
    EXPECT_TRUE(run.Has("dump FrmDataExtract \"数据抽取\" 0")) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(0, 24, 30)))) << run.Text();
    // Shot numbers from traces 0, 24, 48, ...: the headers at 3600, 105,360, 207,120, ...
    EXPECT_TRUE(run.Has(GridDump(Table(20, 24, 21)))) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 2");
}

TEST_F(ExtractDialog, LoadsOfOtherLayouts) {
    struct Case {
        const char* name;
        SegyLayout layout;
        int shots, tracesPerShot, rows;
        const char* message; // nullptr: none
    } cases[] = {
        {"format 3: 2-byte samples", Layout(24, 480, 1000, 3), 20, 24, 21, nullptr},
        {"500 traces", Layout(24, 500), 0, 24, 30, "这个数据不是一个规则炮集!"},
        {"3600 bytes", Layout(24, 0), 0, 24, 1, nullptr},
        {"negative traces per shot", Layout(-24, 480), 0, 24, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source(c.layout);
        ScriptRun run = Run(Browse("Button1", source) + "dump GridTrace\n");
        EXPECT_TRUE(run.Has(GridDump(Table(c.shots, c.tracesPerShot, c.rows)))) << run.Text();
        if (c.message)
            EXPECT_TRUE(run.Has("message \"" + std::string(c.message) + "\"")) << run.Text();
        else
            EXPECT_EQ(run.transcript.size(), 4u) << run.Text(); // show, choose, dump, closed
    }
    ASSERT_EQ(MakeSegy(Layout(24, 480, 1000, 3)).size(), 1078800u);
}

TEST_F(ExtractDialog, ANegativeShotNumberShowsItsSign) {
    SegyLayout layout = Layout(2, 4, 10);
    layout.ffid = [](int32_t t) { return t < 2 ? -7 : 2147483647; };
    Source(layout);
    ScriptRun run = Run(Browse("Button1", source) + "dump GridTrace\n");
    EXPECT_TRUE(run.Has(GridDump({Headings, {"1", "-7", "", ""}, {"2", "2147483647", "", ""}})))
        << run.Text();
}

// With no traces per record in the header the input box asks, before the size test.
TEST_F(ExtractDialog, TheInputBoxForTracesPerShot) {
    Source(Layout(0, 480));
    const std::string ask = "input \"提示\" \"输入每炮的道数\"";
    ScriptRun run = Run(Browse("Button1", source) + "answer \"24\"\ndump GridTrace\n");
    EXPECT_TRUE(run.Has(ask + " -> \"24\"")) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(20, 24, 21)))) << run.Text();

    // Cancel gives the empty default and its conversion error; 0 divides by zero. Each leaves
    // the table as it was and the source closed, so that the next load opens it.
    run = Run(Browse("Button1", source) + "cancel\ndump GridTrace\n" + Browse("Button1", source) +
              "answer \"0\"\ndump GridTrace\n" + Browse("Button1", source) +
              "answer \"24\"\ndump GridTrace\n");
    EXPECT_TRUE(run.Has(ask + " -> cancel")) << run.Text();
    EXPECT_TRUE(run.Has("error \"'' is not a valid integer value.\"")) << run.Text();
    EXPECT_TRUE(run.Has("error \"Division by zero.\"")) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(0, 24, 30)))) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(20, 24, 21)))) << run.Text();

    // A source that then fails the size test still asks first.
    std::vector<uint8_t> odd = MakeSegy(Layout(0, 3));
    odd.push_back(0);
    WriteBytes(source, odd);
    run = Run(Browse("Button1", source) + "answer \"3\"\n");
    EXPECT_TRUE(run.Has(ask + " -> \"3\"")) << run.Text();
    EXPECT_TRUE(run.Has("message \"该文件不是一个标准SEGY数据!\"")) << run.Text();
}

TEST_F(ExtractDialog, TypedRangesStayWithTheirRowsAcrossLoads) {
    const std::string twenty = dir.File("twenty.sgy"), ten = dir.File("ten.sgy");
    WriteBytes(twenty, MakeSegy(Layout(24, 480, 10)));
    WriteBytes(ten, MakeSegy(Layout(24, 240, 10)));
    std::map<int, std::pair<std::string, std::string>> typed;
    std::string script = Browse("Button1", twenty);
    for (int r = 1; r <= 20; ++r) {
        typed[r] = {std::to_string(r), std::to_string(r + 1)};
        script += TypeRange(r, typed[r].first, typed[r].second);
    }
    script += Browse("Button1", ten) + "dump GridTrace\n" + Browse("Button1", twenty) +
              "dump GridTrace\n";
    ScriptRun run = Run(script);
    EXPECT_TRUE(run.Has(GridDump(Table(10, 24, 11, typed)))) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(20, 24, 21, typed)))) << run.Text();
}

// Rows 3 and 4 filled: four traces per record from row 3, and ten traces copied from row 4.
TEST_F(ExtractDialog, TheRowsThreeAndFourExampleByteForByte) {
    const SegyLayout layout = Layout(24, 480);
    const std::vector<uint8_t> in = Source(layout);
    ScriptRun run = Extract(TypeRange(3, "2", "5") + TypeRange(4, "1", "10"));
    EXPECT_TRUE(run.Has("message \"数据抽取完毕!\"")) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 1");
    const std::vector<uint8_t> out = ReadBytes(output);
    EXPECT_EQ(out.size(), 3600u + 14 * 4240);
    EXPECT_EQ(Be16(out, 3212), 4);
    EXPECT_EQ(out, Expected(in, layout, 24, 4, {{2, 2, 5}, {3, 1, 10}}));
    EXPECT_EQ(ReadBytes(source), in);
}

TEST_F(ExtractDialog, WhatTheTypedTextsSelect) {
    const SegyLayout layout = Layout(4, 12, 10); // three shots of four traces
    const std::vector<uint8_t> in = Source(layout);
    struct Case {
        const char* name;
        std::string ranges;
        int16_t tracesPerRecord;
        std::vector<Range> copied;
    } cases[] = {
        {"a leading blank", TypeRange(1, " 2", " 3"), 2, {{0, 2, 3}}},
        {"first equal to last", TypeRange(2, "4", "4"), 1, {{1, 4, 4}}},
        {"last below first in the first filled row",
         TypeRange(1, "4", "1") + TypeRange(3, "1", "4"),
         -2,
         {{2, 1, 4}}},
        {"a row with one text is not filled",
         TypeRange(1, "1", "") + TypeRange(2, "", "3") + TypeRange(3, "2", "4"),
         3,
         {{2, 2, 4}}},
        {"no filled row keeps the source's count", TypeRange(1, "1", ""), 4, {}},
        {"whole shots",
         TypeRange(1, "1", "4") + TypeRange(2, "1", "4") + TypeRange(3, "1", "4"),
         4,
         {{0, 1, 4}, {1, 1, 4}, {2, 1, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun run = Extract(c.ranges);
        EXPECT_TRUE(run.Has("message \"数据抽取完毕!\"")) << run.Text();
        EXPECT_EQ(ReadBytes(output), Expected(in, layout, 4, c.tracesPerRecord, c.copied));
    }
}

// A text that does not convert ends the run where it is converted: the first filled row's
// last text first (for the count), then row by row the first text before the last.
TEST_F(ExtractDialog, ConversionErrorsAndWhatTheyLeave) {
    const SegyLayout layout = Layout(4, 12, 10);
    const std::vector<uint8_t> in = Source(layout);
    WriteBytes(output, std::vector<uint8_t>(50, 1));
    struct Case {
        const char* name;
        std::string ranges;
        std::string error;
        std::vector<uint8_t> left;
    } cases[] = {
        {"both texts of the first filled row", TypeRange(2, "x", "y"), "'y'", {}},
        {"a trailing blank, converted for the count", TypeRange(1, "1", "7 "), "'7 '", {}},
        {"only blanks, in a later row", TypeRange(1, "1", "2") + TypeRange(2, "  ", "3"), "'  '",
         Expected(in, layout, 4, 2, {{0, 1, 2}})},
        {"both texts of a later row",
         TypeRange(1, "1", "2") + TypeRange(2, "3", "3") + TypeRange(3, "x", "y"), "'x'",
         Expected(in, layout, 4, 2, {{0, 1, 2}, {1, 3, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun run = Extract(c.ranges);
        EXPECT_TRUE(run.Has("error \"" + c.error + " is not a valid integer value.\""))
            << run.Text();
        EXPECT_FALSE(run.Has("message \"数据抽取完毕!\"")) << run.Text();
        EXPECT_EQ(run.transcript.back(), "closed 1");
        EXPECT_EQ(ReadBytes(output), c.left);
    }
}

// A trace number outside its shot ends the run at its row, as a conversion error would: the
// output holds the rows above.
TEST_F(ExtractDialog, TraceNumbersOutsideTheShotAreRefusedAtTheirRow) {
    const SegyLayout layout = Layout(4, 12, 10);
    const std::vector<uint8_t> in = Source(layout);
    for (const auto& [first, last] :
         std::vector<std::pair<std::string, std::string>>{{"0", "2"},
                                                          {"1", "5"},
                                                          {"-1", "2"},
                                                          {"2", "0"},
                                                          {"2147483647", "1"},
                                                          {"3", "-2147483648"}}) {
        SCOPED_TRACE(first + " " + last);
        ScriptRun run =
            Extract(TypeRange(1, "1", "2") + TypeRange(2, first, last) + TypeRange(3, "1", "1"));
        EXPECT_TRUE(run.Has("message \"第2行的道号必须在1到4之间,抽取已在此行停止!\""))
            << run.Text();
        EXPECT_FALSE(run.Has("message \"数据抽取完毕!\""));
        EXPECT_EQ(ReadBytes(output), Expected(in, layout, 4, 2, {{0, 1, 2}}));
    }
}

// After a load that did not complete, what the dialog holds describes another file: the run
// refuses before it creates anything.
TEST_F(ExtractDialog, ARunAfterAFailedLoadIsRefused) {
    const std::string good = dir.File("good.sgy");
    WriteBytes(good, MakeSegy(Layout(4, 12, 10)));
    std::vector<uint8_t> odd = MakeSegy(Layout(4, 12, 10));
    odd.push_back(0);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string answer;
    } cases[] = {
        {"not standard", odd, ""},
        {"not regular", MakeSegy(Layout(5, 12, 10)), ""},
        {"a conversion error in the input box", MakeSegy(Layout(0, 12, 10)), "answer \"x\"\n"},
        {"a zero answer", MakeSegy(Layout(0, 12, 10)), "answer \"0\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(source, c.bytes);
        ScriptRun run = Run(Browse("Button1", good) + Browse("Button1", source) + c.answer +
                            Browse("Button2", output) + TypeRange(1, "1", "2") + "click OK\n");
        EXPECT_TRUE(run.Has("message \"源文件未成功读入或已改变,请重新选择源文件!\""))
            << run.Text();
        EXPECT_FALSE(std::filesystem::exists(output));
    }
    // A source that did not open at its load but does by the time of the run.
    std::filesystem::remove(source);
    ScriptRun run = Run(Browse("Button1", good) + Browse("Button1", source) +
                            Browse("Button2", output) + TypeRange(1, "1", "2") + "click OK\n",
                        [&](int dialog) {
                            if (dialog == 2)
                                WriteBytes(source, MakeSegy(Layout(4, 12, 10)));
                        });
    EXPECT_TRUE(run.Has("message \"源文件打不开!\"")) << run.Text();
    EXPECT_TRUE(run.Has("message \"源文件未成功读入或已改变,请重新选择源文件!\"")) << run.Text();
    EXPECT_FALSE(std::filesystem::exists(output));
}

// A source shorter than 3600 bytes can pass the size test with a negative trace count: with a
// positive traces per shot it lists no shot and extracts nothing; with a negative one it would
// make shots out of nothing, and is refused.
TEST_F(ExtractDialog, ASourceShorterThanItsHeaders) {
    std::vector<uint8_t> in = MakeSegy(Layout(1, 0, 0));
    in.resize(3360); // 3600 less one 240-byte trace: a trace count of -1
    WriteBytes(source, in);
    ScriptRun run = Run(Browse("Button1", source) + "dump GridTrace\n" + Browse("Button2", output) +
                        "click OK\n");
    EXPECT_FALSE(run.Has("message \"该文件不是一个标准SEGY数据!\"")) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(0, 1, 1)))) << run.Text();
    EXPECT_TRUE(run.Has("message \"数据抽取完毕!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(output).size(), 3600u);

    in = MakeSegy(Layout(-1, 0, 0));
    in.resize(3360);
    WriteBytes(source, in);
    run = Run(Browse("Button1", source) + "dump GridTrace\n" + Browse("Button2", output) +
              "click OK\n");
    EXPECT_TRUE(run.Has("message \"该文件不是一个标准SEGY数据!\"")) << run.Text();
    EXPECT_TRUE(run.Has(GridDump(Table(0, 1, 30)))) << run.Text();
    EXPECT_TRUE(run.Has("message \"源文件未成功读入或已改变,请重新选择源文件!\"")) << run.Text();
}

TEST_F(ExtractDialog, FilesThatCannotBeUsed) {
    const std::vector<uint8_t> in = Source(Layout(4, 12, 10));
    // OK before any browse.
    ScriptRun run = Run(TypeRange(1, "1", "2") + "click OK\n");
    EXPECT_TRUE(run.Has("message \"源文件打不开!\"")) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 1");
    // A source but no output.
    run = Run(Browse("Button1", source) + "click OK\n");
    EXPECT_TRUE(run.Has("message \"输出数据文件打不开!\"")) << run.Text();
    // The source as output: the browse warns that it exists, and the run cannot create it.
    run = Run(Browse("Button1", source) + Browse("Button2", source) + TypeRange(1, "1", "4") +
              "click OK\n");
    EXPECT_TRUE(run.Has("message \"输出文件已存在!如果不想覆盖请换名!\"")) << run.Text();
    EXPECT_TRUE(run.Has("message \"输出数据文件打不开!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(source), in);
}

TEST_F(ExtractDialog, AnExistingOutputIsReplacedAfterTheWarning) {
    const SegyLayout layout = Layout(4, 12, 10);
    const std::vector<uint8_t> in = Source(layout);
    WriteBytes(output, std::vector<uint8_t>(100000, 9));
    std::filesystem::create_directory(dir.File("folder.sgy"));
    ScriptRun run = Run(Browse("Button1", source) + Browse("Button2", dir.File("folder.dat")) +
                        Browse("Button2", dir.File("out.dat")) + "dump EdtOutputFile\n" +
                        TypeRange(2, "1", "1") + "click OK\n");
    // A folder of the name draws no warning; the file does, under its ".sgy" name.
    EXPECT_EQ(std::count(run.transcript.begin(), run.transcript.end(),
                         "message \"输出文件已存在!如果不想覆盖请换名!\""),
              1)
        << run.Text();
    EXPECT_TRUE(run.Has("dump EdtOutputFile " + Quote(dir.File("out.dat")))) << run.Text();
    EXPECT_TRUE(run.Has("message \"数据抽取完毕!\"")) << run.Text();
    EXPECT_EQ(ReadBytes(output), Expected(in, layout, 4, 1, {{1, 1, 1}}));
}

// A sparse source larger than 4 GiB whose shot records cross the 4 GiB mark.
TEST_F(ExtractDialog, ASourceBeyondFourGigabytes) {
    const SegyLayout layout = Layout(1000, 0); // traces of 4240 bytes, 1000 per shot
    const int64_t shots = 1020, length = TraceLength(layout);
    std::vector<uint8_t> head = MakeSegy(layout);
    WriteBytes(source, head);
    int fd = ::open(source.c_str(), O_WRONLY);
    ASSERT_EQ(::ftruncate(fd, 3600 + shots * 1000 * length), 0);
    auto writeTrace = [&](int64_t t) {
        std::vector<uint8_t> trace(length);
        for (int64_t i = 0; i < length; ++i)
            trace[i] = static_cast<uint8_t>(i * 7 + t);
        PutBe32(trace, 8, TraceFfid(static_cast<int32_t>(t)));
        EXPECT_EQ(::pwrite(fd, trace.data(), length, 3600 + t * length), length);
        return trace;
    };
    for (int64_t s = 0; s < shots; ++s)
        writeTrace(s * 1000);
    // Trace 1,012,963 holds the 4 GiB mark: the copy of shot 1012's traces 963 to 965 (from 1)
    // crosses it.
    const int64_t mark = 1012963;
    ASSERT_LT(3600 + mark * length, int64_t{1} << 32);
    ASSERT_GT(3600 + (mark + 1) * length, int64_t{1} << 32);
    std::vector<uint8_t> expected(3600, 0);
    std::copy(head.begin() + 3200, head.end(), expected.begin() + 3200);
    PutBe16(expected, 3212, 3);
    for (int64_t t = mark - 1; t <= mark + 1; ++t) {
        std::vector<uint8_t> trace = writeTrace(t);
        expected.insert(expected.end(), trace.begin(), trace.end());
    }
    ::close(fd);

    ScriptRun run = Run(Browse("Button1", source) + "dump GridTrace\n" + Browse("Button2", output) +
                        TypeRange(1013, "963", "965") + "click OK\n");
    EXPECT_TRUE(run.Has("message \"数据抽取完毕!\"")) << run.Text();
    // Shot 1013 (row 1014) is the first to start past the mark.
    const std::string& dump = run.transcript.at(2);
    for (int row : {1, 1013, 1014, 1020})
        EXPECT_NE(dump.find("\\n" + std::to_string(row) + "\\t" +
                            std::to_string(TraceFfid((row - 1) * 1000)) + "\\t"),
                  std::string::npos)
            << row;
    size_t rows = 1;
    for (size_t at = dump.find("\\n"); at != std::string::npos; at = dump.find("\\n", at + 2))
        ++rows;
    EXPECT_EQ(rows, 1021u);
    EXPECT_EQ(ReadBytes(output), expected);
}
