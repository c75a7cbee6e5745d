/*
 * Builds SEG-Y files in memory and lists folders for the host tests. SegyWithSamples takes all
 * headers from a patterned file and puts the caller's sample bytes behind them; Words32 and
 * Words16 make such bytes from word values. Names returns a sorted set, so a comparison does not
 * depend on directory order.
 */
#include "HostSegyFiles.h"

#include "SegyFile.h"

#include <algorithm>
#include <filesystem>

namespace hosttest {

std::vector<uint8_t> SegyWithSamples(int16_t formatCode, int32_t bytesPerSample, uint16_t dt,
                                     const std::vector<std::vector<uint8_t>>& traceSamples) {
    // The first trace alone decides the length: 1200 bytes at 2 bytes a sample give ns 600. An
    // empty list throws at at(0).
    const auto ns = static_cast<uint16_t>(traceSamples.at(0).size() / bytesPerSample);
    const testsupport::SegyLayout layout{.formatCode = formatCode,
                                         .ns = ns,
                                         .dt = dt,
                                         .traces = static_cast<int32_t>(traceSamples.size())};
    const std::vector<uint8_t> patterned = testsupport::MakeSegy(layout);
    // Only the 3600 bytes of file headers are kept here. The loop adds each trace's 240-byte
    // header without its patterned samples.
    std::vector<uint8_t> bytes(patterned.begin(), patterned.begin() + 3600);
    for (size_t t = 0; t < traceSamples.size(); ++t) {
        const auto header = patterned.begin() + testsupport::TraceOffset(layout, t);
        bytes.insert(bytes.end(), header, header + 240);
        bytes.insert(bytes.end(), traceSamples[t].begin(), traceSamples[t].end());
    }
    return bytes;
}

std::vector<uint8_t> Words32(const std::vector<uint32_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint32_t w : words)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(w >> shift));
    return bytes;
}

std::vector<uint8_t> Words16(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w >> 8));
        bytes.push_back(static_cast<uint8_t>(w));
    }
    return bytes;
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace hosttest
