/*
 * Builds SEG-Y files in memory and reads and writes their big-endian fields. MakeSegy first fills
 * headers and traces with patterns and then writes the real fields over them, an order that must
 * stay. TraceLength and TraceOffset hold the layout arithmetic: 3600 bytes of file headers, then
 * traces of equal length.
 */
#include "SegyFile.h"

#include <algorithm>

namespace testsupport {

int32_t TraceLength(const SegyLayout& layout) {
    // Format 3 has two-byte samples and any other code counts as four: 10 samples give 260 or 280
    // bytes.
    return 240 + layout.ns * (layout.formatCode == 3 ? 2 : 4);
}

int64_t TraceOffset(const SegyLayout& layout, int64_t t) {
    return 3600 + t * TraceLength(layout);
}

uint16_t Be16(const std::vector<uint8_t>& bytes, int64_t offset) {
    // at() throws on an offset past the end, so a file that is too short does not yield stray
    // bytes.
    return static_cast<uint16_t>(bytes.at(offset) << 8 | bytes.at(offset + 1));
}

int32_t Be32(const std::vector<uint8_t>& bytes, int64_t offset) {
    // Widened to unsigned before the shift, so a set top bit does not overflow a signed int.
    return static_cast<int32_t>(static_cast<uint32_t>(Be16(bytes, offset)) << 16 |
                                Be16(bytes, offset + 2));
}

void PutBe16(std::vector<uint8_t>& bytes, int64_t offset, uint16_t value) {
    bytes.at(offset) = static_cast<uint8_t>(value >> 8);
    bytes.at(offset + 1) = static_cast<uint8_t>(value);
}

void PutBe32(std::vector<uint8_t>& bytes, int64_t offset, int32_t value) {
    PutBe16(bytes, offset, static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16));
    PutBe16(bytes, offset + 2, static_cast<uint16_t>(value));
}

std::vector<uint8_t> MakeSegy(const SegyLayout& layout) {
    const int64_t length = TraceLength(layout);
    std::vector<uint8_t> bytes(3600 + layout.traces * length);
    std::fill(bytes.begin(), bytes.begin() + 3200, 'C');
    for (int i = 3200; i < 3600; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + 5);
    PutBe16(bytes, 3212, static_cast<uint16_t>(layout.tracesPerRecord));
    PutBe16(bytes, 3216, layout.dt);
    PutBe16(bytes, 3218, static_cast<uint16_t>(layout.dt + 1)); // DtOrig differs on purpose
    PutBe16(bytes, 3220, layout.ns);
    // For Ns 65535 the sum wraps to 0, which still differs.
    PutBe16(bytes, 3222, static_cast<uint16_t>(layout.ns + 1)); // NsOrig differs on purpose
    PutBe16(bytes, 3224, static_cast<uint16_t>(layout.formatCode));
    for (int32_t t = 0; t < layout.traces; ++t) {
        const int64_t at = TraceOffset(layout, t);
        for (int64_t i = 0; i < length; ++i)
            bytes[at + i] = static_cast<uint8_t>(i * 31 + t * 7 + 1);
        PutBe32(bytes, at, t + 1);
        // By default traces 0 to 23 get 1 and trace 24 starts 2.
        PutBe32(bytes, at + 8, layout.ffid ? layout.ffid(t) : t / 24 + 1);
        PutBe16(bytes, at + 114, layout.ns);
        PutBe16(bytes, at + 116, layout.dt);
    }
    return bytes;
}

} // namespace testsupport
