/*
 * Checks the byte swapping of the two SEG-Y headers, first on the permutation tables themselves
 * and then on headers filled by hand. File bytes go in with the high byte first, one swap is
 * applied, and the accessors must then give the machine's values. A second swap must restore the
 * original bytes, which works because the tables are their own inverse.
 */
#include "segy/ByteOrder.h"
#include "segy/Headers.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <numeric>

using namespace segy;

namespace {

// A table entry says which position is paired with j. Self-inverse means that following it twice
// leads back to j, as with a 2-byte field where 0 maps to 1 and 1 to 0.
template <size_t N> void ExpectSelfInversePermutation(const std::array<uint8_t, N>& table) {
    std::array<bool, N> seen{};
    for (size_t j = 0; j < N; ++j) {
        // This stops the function before an entry out of range is used as an index below.
        ASSERT_LT(table[j], N);
        EXPECT_FALSE(seen[table[j]]) << "position " << int(table[j]) << " twice";
        seen[table[j]] = true;
        EXPECT_EQ(table[table[j]], j);
    }
}

} // namespace

TEST(ByteOrder, TablesArePermutationsThatUndoThemselves) {
    ExpectSelfInversePermutation(BinHeadSwapTable());
    ExpectSelfInversePermutation(TraceHeadSwapTable());
}

TEST(ByteOrder, BinaryHeaderFieldsComeOutInMachineOrder) {
    SegyBinHead h;
    h.bytes[0] = 0x00, h.bytes[1] = 0x00, h.bytes[2] = 0x01, h.bytes[3] = 0x00; // job id 256
    h.bytes[20] = 0x03, h.bytes[21] = 0xE8;                                     // Ns 1000
    h.bytes[12] = 0xFF, h.bytes[13] = 0xFE;                                     // traces -2
    h.bytes[24] = 0x00, h.bytes[25] = 0x03;
    SwapBinHead(h);
    uint32_t job;
    // Copying the bytes reads them in the machine's own order without an aligned pointer.
    std::memcpy(&job, h.bytes.data(), 4);
    EXPECT_EQ(job, 256u);
    EXPECT_EQ(h.Ns(), 1000);
    // FF FE is -2 as a signed 16-bit value, not 65534.
    EXPECT_EQ(h.TracesPerRecord(), -2);
    EXPECT_EQ(h.FormatCode(), 3);
    EXPECT_EQ(h.BytesPerSample(), 2);
}

TEST(ByteOrder, TwiceGivesBackTheBytesAndTheRestIsUntouched) {
    SegyBinHead bin;
    std::iota(bin.bytes.begin(), bin.bytes.end(), uint8_t{1});
    SegyBinHead binCopy = bin;
    SwapBinHead(bin);
    // The last binary field ends with byte 59, so everything from 60 on must stay as it was; for
    // the trace header below the border is 180.
    EXPECT_TRUE(std::equal(bin.bytes.begin() + 60, bin.bytes.end(), binCopy.bytes.begin() + 60));
    EXPECT_NE(bin.bytes, binCopy.bytes);
    SwapBinHead(bin);
    EXPECT_EQ(bin.bytes, binCopy.bytes);

    SegyTraceHead trace;
    std::iota(trace.bytes.begin(), trace.bytes.end(), uint8_t{3});
    SegyTraceHead traceCopy = trace;
    SwapTraceHead(trace);
    EXPECT_TRUE(
        std::equal(trace.bytes.begin() + 180, trace.bytes.end(), traceCopy.bytes.begin() + 180));
    SwapTraceHead(trace);
    EXPECT_EQ(trace.bytes, traceCopy.bytes);
}

TEST(ByteOrder, TraceHeaderFields) {
    SegyTraceHead t;
    t.bytes[8] = 0xFF, t.bytes[9] = 0xFF, t.bytes[10] = 0xFF, t.bytes[11] = 0xF6; // Ffid -10
    t.bytes[114] = 0x05, t.bytes[115] = 0xDC;                                     // Ns 1500
    t.bytes[116] = 0x03, t.bytes[117] = 0xE8;                                     // Dt 1000
    t.bytes[28] = 0x12, t.bytes[29] = 0x34; // a 2-byte field after the 4-byte group
    SwapTraceHead(t);
    EXPECT_EQ(t.Ffid(), -10);
    EXPECT_EQ(t.Ns(), 1500);
    EXPECT_EQ(t.Dt(), 1000);
    EXPECT_EQ(t.bytes[28], 0x34);
    // 70000 - 65536 leaves 4464.
    t.SetNs(70000); // low 16 bits
    EXPECT_EQ(t.Ns(), 70000 & 0xFFFF);
}

TEST(BytesPerSample, OnlyFormatThreeIsTwoBytes) {
    // Unknown and negative codes get 4 as well, so the result is no sign that a format is
    // supported.
    for (int16_t code : {0, 1, 2, 4, 5, 8, -3, 300})
        EXPECT_EQ(BytesPerSample(code), 4) << code;
    EXPECT_EQ(BytesPerSample(3), 2);
}
