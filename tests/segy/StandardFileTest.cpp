/*
 * Checks the size test on files that are created empty and then stretched to a length, so only
 * their size counts. A size passes when what lies beyond 3600 bytes divides evenly by 240 + ns ×
 * bytesPerSample and the quotient, the trace count, fits 32 bits. The first test walks a table of
 * small sizes, the second takes sparse files of hundreds of gigabytes.
 */
#include "segy/StandardFile.h"
#include "TempDir.h"
#include "rtl/FileHandles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using segy::StandardFileTest;

namespace {

struct Case {
    int64_t size;
    int32_t ns;
    int32_t bytesPerSample;
    bool standard;
    // Compared only when standard is true, so the 0 in the refused rows checks nothing.
    int32_t traceCount;
};

} // namespace

TEST(StandardFileTest, SizesAndTraceCounts) {
    // 1500 samples of 4 bytes make a trace of 6240 bytes. Sizes under 3600 divide too: 0 gives
    // -3600 / 240 = -15 and passes, while 100 gives -3500, which leaves a remainder.
    const Case cases[] = {
        {3600, 1500, 4, true, 0},
        {3600 + 3 * 6240, 1500, 4, true, 3},
        {3600 + 3 * 6240 + 1, 1500, 4, false, 0},
        {3600 + 3 * 6240 - 1, 1500, 4, false, 0},
        {3600 + 5 * 240, 0, 4, true, 5},
        {3600 + 7 * 240, 0, 2, true, 7},
        {3600 + 2 * 2240, 1000, 2, true, 2},
        {3600 - 240, 0, 4, true, -1}, // shorter than 3600 by a whole trace
        {0, 0, 4, true, -15},
        {100, 0, 4, false, 0},
        {3600 + 65535 * 4 + 240, 65535, 4, true, 1},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        std::string path = dir.File("f.sgy");
        { std::ofstream(path, std::ios::binary | std::ios::trunc); }
        std::filesystem::resize_file(path, c.size);
        int h = rtl::FileOpenRead(path);
        ASSERT_NE(h, rtl::InvalidHandle);
        auto result = StandardFileTest(h, c.ns, c.bytesPerSample);
        EXPECT_EQ(result.standard, c.standard) << c.size << " " << c.ns;
        if (c.standard) {
            EXPECT_EQ(result.traceCount, c.traceCount) << c.size << " " << c.ns;
        }
        // Seeking by 0 moves nothing and returns the position the test left behind.
        EXPECT_EQ(rtl::FileSeek(h, 0, rtl::SeekOrigin::Current), c.size) << "left at the end";
        rtl::FileClose(h);
    }
}

// Sparse files whose quotient does not fit 32 bits are not standard; the largest that fits is.
TEST(StandardFileTest, ACountThatDoesNotFitThirtyTwoBitsIsNotStandard) {
    testsupport::TempDir dir;
    std::string path = dir.File("huge.sgy");
    // Cut down to 32 bits, 2^32 + 5 would turn into 5 and look like a small valid file.
    const struct {
        int64_t traces;
        bool standard;
    } cases[] = {{(int64_t{1} << 32) + 5, false},
                 {(int64_t{1} << 32) + 1, false},
                 {int64_t{1} << 31, false},
                 {(int64_t{1} << 31) - 1, true}};
    for (const auto& c : cases) {
        { std::ofstream(path, std::ios::binary | std::ios::trunc); }
        std::filesystem::resize_file(path, 3600 + c.traces * 240);
        int h = rtl::FileOpenRead(path);
        auto result = StandardFileTest(h, 0, 4);
        rtl::FileClose(h);
        EXPECT_EQ(result.standard, c.standard) << c.traces;
        if (c.standard) {
            EXPECT_EQ(result.traceCount, c.traces);
        }
    }
}
