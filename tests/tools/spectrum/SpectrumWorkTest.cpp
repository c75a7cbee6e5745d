/*
 * Tests the rule that turns a sample count into an FFT length, and the work arrays sized by that
 * rule. The arrays are checked through growth, repeated release, rejected counts and a real
 * out-of-memory failure. That last case runs in a child process, which reports the step that
 * failed through its exit code.
 */
#include "tools/spectrum/SpectrumWork.h"
#include "tools/spectrum/FFTLength.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

using tools::FFTLengthFits;
using tools::FFTLengthFor;
using tools::SpectrumWork;

TEST(FFTLength, IsThePowerOfTwoStrictlyAboveTheCount) {
    struct Case {
        int32_t count, bits, length;
    };
    for (const Case c :
         {Case{1, 1, 2}, Case{2, 2, 4}, Case{3, 2, 4}, Case{1000, 10, 1024}, Case{1023, 10, 1024},
          Case{1024, 11, 2048}, Case{65536, 17, 131072}, Case{(1 << 30) - 1, 30, 1 << 30}}) {
        ASSERT_TRUE(FFTLengthFits(c.count)) << c.count;
        EXPECT_EQ(FFTLengthFor(c.count).bits, c.bits) << c.count;
        EXPECT_EQ(FFTLengthFor(c.count).length, c.length) << c.count;
    }
    // 1 << 30 is the first count too large: the next power, 2^31, does not fit in int32_t.
    for (int32_t count : {0, -1, 1 << 30, INT32_MAX, INT32_MIN})
        EXPECT_FALSE(FFTLengthFits(count)) << count;
}

TEST(SpectrumWork, SizedByTheLengthRuleForTheWholeTrace) {
    SpectrumWork work;
    EXPECT_FALSE(work.Allocated());
    ASSERT_TRUE(work.Allocate(1000));
    EXPECT_EQ(work.FFTLen(), 1024);
    ASSERT_TRUE(work.Allocate(1024));
    EXPECT_EQ(work.FFTLen(), 2048);
    // Index 2047 is the last element at length 2048, so each of the four arrays must have grown
    // from 1024.
    work.BufRe()[2047] = work.BufIm()[2047] = work.SpecRe()[2047] = work.SpecIm()[2047] = 1;

    work.Release();
    work.Release();
    EXPECT_FALSE(work.Allocated());
    EXPECT_EQ(work.FFTLen(), 0);
    EXPECT_EQ(work.SpecIm(), nullptr);

    for (int32_t count : {0, -5, 1 << 30}) {
        // Start each round with live arrays, so the rejected count has something to drop.
        ASSERT_TRUE(work.Allocate(1));
        EXPECT_FALSE(work.Allocate(count)) << count;
        EXPECT_FALSE(work.Allocated()) << count;
        EXPECT_EQ(work.FFTLen(), 0) << count;
    }
}

namespace {

long AddressSpaceInUse() {
    long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1)
        std::exit(10);
    // The first statm field is the total mapped size in pages, the quantity RLIMIT_AS caps.
    std::fclose(statm);
    return pages * sysconf(_SC_PAGESIZE);
}

// In a child with 1.5 GiB of address space to spare: arrays of 1 GiB each fail at the second,
// and what the failed call had taken is given back, since 1 GiB in four arrays then fits.
[[noreturn, maybe_unused]] void AllocateUnderALimit() { // unused under the sanitizer
    const rlim_t limit = rlim_t(AddressSpaceInUse()) + (rlim_t(3) << 29);
    const rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_AS, &rl) != 0)
        std::exit(11);
    SpectrumWork work;
    if (work.Allocate((1 << 27) - 1)) // 2^27 doubles in each array
        std::exit(1);
    if (work.Allocated() || work.FFTLen() != 0)
        std::exit(2);
    // 2^25 doubles are 256 MiB, 1 GiB over four arrays; a 1 GiB array still held would leave only
    // about 0.5 GiB.
    if (!work.Allocate((1 << 25) - 1) || work.FFTLen() != (1 << 25))
        std::exit(3);
    std::exit(0);
}

} // namespace

TEST(SpectrumWork, AllocationFailureIsAnAnswerAndKeepsNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not live under an address-space limit";
#else
    EXPECT_EXIT(AllocateUnderALimit(), testing::ExitedWithCode(0), "");
#endif
}
