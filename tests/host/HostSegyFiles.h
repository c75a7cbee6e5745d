#pragma once
// SEG-Y files for the host's reading and writing: MakeSegy's patterned headers around samples of
// any format, and what stands in a folder.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace hosttest {

// A file of `formatCode` (bytes per sample as that format stores them) whose trace t holds the
// sample bytes traceSamples[t], every trace of the same length.
std::vector<uint8_t> SegyWithSamples(int16_t formatCode, int32_t bytesPerSample, uint16_t dt,
                                     const std::vector<std::vector<uint8_t>>& traceSamples);

// Big-endian bytes of 32-bit words, 16-bit words or single bytes, one after another.
std::vector<uint8_t> Words32(const std::vector<uint32_t>& words);
std::vector<uint8_t> Words16(const std::vector<uint16_t>& words);

// The names in a folder.
std::set<std::string> Names(const std::string& folder);

} // namespace hosttest
