#pragma once
// The transform length for a run of samples: the smallest power of two strictly greater than the
// count, so 1000 samples take 1024 points and 1024 samples take 2048. It sizes the spectrum's
// work arrays (for the whole trace) and each transform (for the window).

#include <bit>
#include <cstdint>

namespace tools {

struct FFTLength {
    int32_t bits;   // the exponent: floor(log2(count)) + 1
    int32_t length; // 2^bits
};

// Counts from 1 to 2^30 - 1 have a length that fits a 32-bit signed integer.
constexpr bool FFTLengthFits(int32_t count) {
    return count >= 1 && count < (int32_t(1) << 30);
}

// The count must satisfy FFTLengthFits.
constexpr FFTLength FFTLengthFor(int32_t count) {
    const int32_t bits = int32_t(std::bit_width(uint32_t(count)));
    return {bits, int32_t(1) << bits};
}

} // namespace tools
