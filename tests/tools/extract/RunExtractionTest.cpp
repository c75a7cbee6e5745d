// The extraction's file work where going through the dialog would be awkward: sources far
// larger than 4 GiB (sparse), a trace count past 32 bits, a source that changes after its load,
// a source that shrinks during the run, and an output that cannot be written.
#include "tools/extract/RunExtraction.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "tools/extract/ExtractTexts.h"
#include "tools/extract/ReadShotTable.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

using namespace tools;
using testsupport::PutBe16;
using testsupport::PutBe32;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Typed ranges by row; the rest of the table is empty.
ShotCell Cells(std::map<int32_t, std::pair<std::string, std::string>> rows) {
    return [rows = std::move(rows)](int32_t column, int32_t row) -> std::string {
        auto found = rows.find(row);
        if (found == rows.end())
            return {};
        return column == FirstTraceColumn ? found->second.first : found->second.second;
    };
}

testsupport::SegyLayout Layout(uint16_t ns, int16_t tracesPerRecord, int32_t traces) {
    testsupport::SegyLayout layout;
    layout.ns = ns;
    layout.tracesPerRecord = tracesPerRecord;
    layout.traces = traces;
    return layout;
}

ShotTable Load(const std::string& path) {
    return ReadShotTable(path, [] { return std::string("unused"); });
}

// A sparse SEG-Y file: only the binary header and the traces written by Trace() hold data.
class SparseSource {
public:
    SparseSource(std::string path, uint16_t ns, int16_t tracesPerShot, int64_t traces)
        : path_(std::move(path)), length_(240 + int64_t{ns} * 4) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        std::vector<uint8_t> bin(400);
        PutBe16(bin, 12, static_cast<uint16_t>(tracesPerShot));
        PutBe16(bin, 20, ns);
        PutBe16(bin, 24, 1);
        ::pwrite(fd_, bin.data(), bin.size(), 3200);
        ::ftruncate(fd_, 3600 + traces * length_);
    }
    ~SparseSource() { ::close(fd_); }

    // Writes trace t with its Ffid and a pattern of its own; returns its bytes.
    std::vector<uint8_t> Trace(int64_t t, int32_t ffid) {
        std::vector<uint8_t> trace(length_);
        for (size_t i = 0; i < trace.size(); ++i)
            trace[i] = static_cast<uint8_t>(i * 13 + t * 5 + 1);
        PutBe32(trace, 8, ffid);
        ::pwrite(fd_, trace.data(), trace.size(), 3600 + t * length_);
        return trace;
    }
    int64_t Offset(int64_t t) const { return 3600 + t * length_; }

private:
    std::string path_;
    int64_t length_;
    int fd_;
};

class ExtractFiles : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::string source = dir.File("source.sgy");
    std::string output = dir.File("output.sgy");
};

} // namespace

// Sources whose shots cross the 4 GiB mark, and whose shots each exceed 2 GiB: every shot
// number is read at its own shot, and the traces copied are the ones past the mark.
TEST_F(ExtractFiles, SourcesBeyondFourGigabytes) {
    struct Case {
        uint16_t ns;
        int16_t tracesPerShot;
        int32_t shots;
    };
    for (const Case c : {Case{1000, 1000, 1020}, Case{65535, 9000, 3}}) {
        SCOPED_TRACE(c.tracesPerShot);
        const int64_t length = 240 + int64_t{c.ns} * 4;
        SparseSource file(source, c.ns, c.tracesPerShot, int64_t{c.tracesPerShot} * c.shots);
        for (int32_t s = 0; s < c.shots; ++s)
            file.Trace(int64_t{s} * c.tracesPerShot, -s - 7);
        // The shot and the trace within it that hold the 4 GiB mark.
        const int64_t markTrace = ((int64_t{1} << 32) - 3600) / length;
        const int32_t shot = static_cast<int32_t>(markTrace / c.tracesPerShot);
        const int32_t first = static_cast<int32_t>(markTrace % c.tracesPerShot); // the one before
        ASSERT_TRUE(first >= 1 && first + 2 <= c.tracesPerShot);
        std::vector<uint8_t> expected;
        for (int64_t t = markTrace - 1; t <= markTrace + 1; ++t) {
            std::vector<uint8_t> trace = file.Trace(t, 99);
            expected.insert(expected.end(), trace.begin(), trace.end());
        }
        ASSERT_LT(file.Offset(markTrace), int64_t{1} << 32);
        ASSERT_GT(file.Offset(markTrace + 1), int64_t{1} << 32);

        ShotTable table = Load(source);
        ASSERT_EQ(table.outcome, ShotTableOutcome::Loaded);
        ASSERT_EQ(table.geometry.shotCount, c.shots);
        for (int32_t s = 0; s < c.shots; ++s)
            ASSERT_EQ(table.shotNumbers[s], -s - 7) << s;

        ExtractResult result =
            RunExtraction(source, output, table.geometry,
                          Cells({{shot + 1, {std::to_string(first), std::to_string(first + 2)}}}));
        ASSERT_EQ(result.outcome, FileRunOutcome::Done);
        std::vector<uint8_t> out = ReadBytes(output);
        ASSERT_EQ(out.size(), 3600 + expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin() + 3600));
        std::filesystem::remove(source);
    }
}

// A sparse source of 2^32 + 48 traces: the standard test's count keeps its low 32 bits, 48, which
// would list two shots of 24 and leave the rest of the file out. Such a source is refused.
TEST_F(ExtractFiles, ATraceCountThatWrappedIsNotStandard) {
    const int64_t traces = (int64_t{1} << 32) + 48;
    SparseSource file(source, 1, 24, traces);
    file.Trace(0, 1);
    file.Trace(24, 2);
    ASSERT_EQ(std::filesystem::file_size(source), 3600 + traces * 244);
    ShotTable table = Load(source);
    EXPECT_EQ(table.outcome, ShotTableOutcome::NotStandard);
    EXPECT_TRUE(table.shotNumbers.empty());
    EXPECT_FALSE(table.geometry.describesSource);
}

// One row per shot is made in memory: a source of more shots than the limit is refused before
// any row is, and one of exactly the limit loads.
TEST_F(ExtractFiles, AShotCountAboveTheLimitIsRefusedBeforeAnyRow) {
    for (int64_t shots : {MaxShotCount + int64_t{1}, int64_t{MaxShotCount}}) {
        SparseSource file(source, 0, 1, shots);
        file.Trace(shots - 1, 77);
        ShotTable table = Load(source);
        if (shots > MaxShotCount) {
            EXPECT_EQ(table.outcome, ShotTableOutcome::TooManyShots);
            EXPECT_TRUE(table.shotNumbers.empty());
            EXPECT_EQ(ShotTableMessage(table.outcome), "这个数据的炮数超过1000000,无法列出!");
        } else {
            ASSERT_EQ(table.outcome, ShotTableOutcome::Loaded);
            ASSERT_EQ(table.shotNumbers.size(), static_cast<size_t>(shots));
            EXPECT_EQ(table.shotNumbers.back(), 77);
        }
    }
}

TEST_F(ExtractFiles, ASourceChangedSinceItsLoadIsRefusedBeforeTheOutputIsMade) {
    testsupport::SegyLayout layout = Layout(10, 4, 8);
    WriteBytes(source, testsupport::MakeSegy(layout));
    ShotTable table = Load(source);
    ASSERT_EQ(table.outcome, ShotTableOutcome::Loaded);
    layout.traces = 12;
    WriteBytes(source, testsupport::MakeSegy(layout));
    EXPECT_EQ(RunExtraction(source, output, table.geometry, Cells({{1, {"1", "4"}}})).outcome,
              FileRunOutcome::SourceNotLoaded);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ExtractFiles, ASourceThatShrinksDuringTheRunEndsItAndTheOutputIsRemoved) {
    testsupport::SegyLayout layout = Layout(1000, 24, 480);
    const std::vector<uint8_t> bytes = testsupport::MakeSegy(layout);
    WriteBytes(source, bytes);
    ShotTable table = Load(source);
    ASSERT_EQ(table.outcome, ShotTableOutcome::Loaded);
    ShotCell cells = [&](int32_t column, int32_t row) -> std::string {
        if (row == 20 && column == FirstTraceColumn) {
            EXPECT_EQ(::truncate(source.c_str(), testsupport::TraceOffset(layout, 24)), 0);
        }
        return row == 1 || row == 20 ? (column == FirstTraceColumn ? "1" : "2") : "";
    };
    EXPECT_EQ(RunExtraction(source, output, table.geometry, cells).outcome,
              FileRunOutcome::SourceReadFailed);
    EXPECT_FALSE(std::filesystem::exists(output));
}

// When the name cannot be removed (a folder has taken its place during the run), the message
// says so and where; the file itself is emptied all the same.
TEST_F(ExtractFiles, AnOutputThatCannotBeRemovedIsReportedWithItsPath) {
    testsupport::SegyLayout layout = Layout(1000, 24, 480);
    WriteBytes(source, testsupport::MakeSegy(layout));
    ShotTable table = Load(source);
    ASSERT_EQ(table.outcome, ShotTableOutcome::Loaded);
    const std::string moved = dir.File("moved.sgy");
    ShotCell cells = [&](int32_t column, int32_t row) -> std::string {
        if (row == 20 && column == FirstTraceColumn) {
            EXPECT_EQ(::truncate(source.c_str(), testsupport::TraceOffset(layout, 24)), 0);
            std::filesystem::rename(output, moved);
            std::filesystem::create_directories(output + "/inside");
        }
        return row == 1 || row == 20 ? (column == FirstTraceColumn ? "1" : "2") : "";
    };
    const ExtractResult result = RunExtraction(source, output, table.geometry, cells);
    EXPECT_EQ(result.outcome, FileRunOutcome::SourceReadFailedOutputKept);
    EXPECT_EQ(std::filesystem::file_size(moved), 0u);
    EXPECT_EQ(ExtractMessage(result, 24, output),
              "源数据读取失败,输出文件未完成且无法删除: " + output + "!");
    EXPECT_EQ(ExtractMessage({FileRunOutcome::OutputWriteFailedOutputKept}, 24, output),
              "输出数据写入失败,输出文件未完成且无法删除: " + output + "!");
    EXPECT_EQ(ExtractMessage({FileRunOutcome::OutputWriteFailed}, 24, output),
              "输出数据写入失败,输出文件已删除!");
}

// Under a limit crossed in the loop or only by the bytes the close writes, the output is
// emptied before its name goes: chosen as a link, its target keeps nothing either.
TEST_F(ExtractFiles, AnOutputThatCannotBeWrittenIsRemovedAndEmptied) {
    WriteBytes(source, testsupport::MakeSegy(Layout(1000, 24, 480)));
    ShotTable table = Load(source);
    ASSERT_EQ(table.outcome, ShotTableOutcome::Loaded);
    const std::string target = dir.File("target.sgy");
    std::filesystem::create_symlink(target, output);
    for (rlim_t limit : {rlim_t{10000}, rlim_t{100000}}) {
        WriteBytes(target, {1, 2, 3});
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        ExtractResult result =
            RunExtraction(source, output, table.geometry, Cells({{1, {"1", "24"}}}));
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(result.outcome, FileRunOutcome::OutputWriteFailed) << limit;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(output))) << limit;
        EXPECT_EQ(std::filesystem::file_size(target), 0u) << limit;
        std::filesystem::create_symlink(target, output);
    }
}
