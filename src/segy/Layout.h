#pragma once
// Where things stand in a SEG-Y file (revision 0 as far as the tools touch it).

#include <cstdint>

namespace segy {

constexpr int64_t TextHeaderSize = 3200;
constexpr int64_t BinHeadOffset = 3200;
constexpr int32_t BinHeadSize = 400;
constexpr int64_t FirstTraceOffset = 3600;
constexpr int32_t TraceHeadSize = 240;

// Format code 3 holds 2-byte integer samples; every other code is taken as 4 bytes.
constexpr int32_t BytesPerSample(int16_t formatCode) {
    return formatCode == 3 ? 2 : 4;
}

// 240 header bytes plus the samples, as a 32-bit value (at most 65535 * 4 + 240).
constexpr int32_t TraceLength(int32_t ns, int32_t bytesPerSample) {
    return ns * bytesPerSample + TraceHeadSize;
}

} // namespace segy
