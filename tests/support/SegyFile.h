#pragma once
// SEG-Y files made in code for the tool tests, and readers of big-endian fields.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct SegyLayout {
    int16_t formatCode = 1;
    uint16_t ns = 10;
    uint16_t dt = 1000;
    int16_t tracesPerRecord = 0;
    int32_t traces = 4;
    // Field record number of trace t; by default t / 24 + 1.
    std::function<int32_t(int32_t)> ffid = {};
};

// A 3200-byte text header of 'C's, a binary header with the given fields (every other byte a
// pattern), then the traces: headers with patterned bytes and the given Ffid, Ns and Dt, and
// samples whose bytes depend on trace and position.
std::vector<uint8_t> MakeSegy(const SegyLayout& layout);

int32_t TraceLength(const SegyLayout& layout);

// Offset of trace t in a file of that layout.
int64_t TraceOffset(const SegyLayout& layout, int64_t t);

uint16_t Be16(const std::vector<uint8_t>& bytes, int64_t offset);
int32_t Be32(const std::vector<uint8_t>& bytes, int64_t offset);
void PutBe16(std::vector<uint8_t>& bytes, int64_t offset, uint16_t value);
void PutBe32(std::vector<uint8_t>& bytes, int64_t offset, int32_t value);

} // namespace testsupport
