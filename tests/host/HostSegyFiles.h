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

// That `out` is `source` (bytesPerSample bytes a sample) with every header byte kept but the
// format code, which is 5, and trace t's samples the big-endian IEEE floats samples[t], bit for
// bit.
void ExpectIeeeCopy(const std::vector<uint8_t>& source, int32_t sourceBytesPerSample,
                    const std::vector<std::vector<float>>& samples,
                    const std::vector<uint8_t>& out);

// The names in a folder.
std::set<std::string> Names(const std::string& folder);

} // namespace hosttest
