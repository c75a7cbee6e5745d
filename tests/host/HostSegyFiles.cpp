#include "HostSegyFiles.h"

#include "SegyFile.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <gtest/gtest.h>

namespace hosttest {

std::vector<uint8_t> SegyWithSamples(int16_t formatCode, int32_t bytesPerSample, uint16_t dt,
                                     const std::vector<std::vector<uint8_t>>& traceSamples) {
    const auto ns = static_cast<uint16_t>(traceSamples.at(0).size() / bytesPerSample);
    const testsupport::SegyLayout layout{.formatCode = formatCode,
                                         .ns = ns,
                                         .dt = dt,
                                         .traces = static_cast<int32_t>(traceSamples.size())};
    const std::vector<uint8_t> patterned = testsupport::MakeSegy(layout);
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

void ExpectIeeeCopy(const std::vector<uint8_t>& source, int32_t sourceBytesPerSample,
                    const std::vector<std::vector<float>>& samples,
                    const std::vector<uint8_t>& out) {
    using testsupport::Be16;
    using testsupport::Be32;
    const auto ns = static_cast<int64_t>(samples.at(0).size());
    ASSERT_EQ(out.size(), 3600u + samples.size() * (240 + ns * 4));
    for (int i = 0; i < 3600; ++i) {
        if (i != 3224 && i != 3225) {
            ASSERT_EQ(out[i], source[i]) << "header byte " << i;
        }
    }
    EXPECT_EQ(Be16(out, 3224), 5);
    for (size_t t = 0; t < samples.size(); ++t) {
        const int64_t from = 3600 + static_cast<int64_t>(t) * (240 + ns * sourceBytesPerSample);
        const int64_t to = 3600 + static_cast<int64_t>(t) * (240 + ns * 4);
        ASSERT_TRUE(std::equal(out.begin() + to, out.begin() + to + 240, source.begin() + from))
            << "trace header " << t;
        for (int64_t i = 0; i < ns; ++i)
            ASSERT_EQ(static_cast<uint32_t>(Be32(out, to + 240 + 4 * i)),
                      std::bit_cast<uint32_t>(samples[t][i]))
                << "trace " << t << " sample " << i;
    }
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace hosttest
