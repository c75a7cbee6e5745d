/*
 * Decides from the binary header and the file's size alone whether a SEG-Y file can be read, and
 * works out the counts that HostTraces::Read allocates and seeks by. CheckSegyLayout takes the
 * format code first, because the bytes per sample from DecodableFormat, with the sample count,
 * give the trace length, and dividing the size by that gives the number of traces. It keeps no
 * state and reports a refusal by throwing.
 */
#include "host/HostSegyLayout.h"

#include "host/HostFileError.h"
#include "segy/Layout.h"

#include <cstdint>
#include <limits>
#include <segyio/segy.h>

namespace host {

namespace {

uint16_t Be16(const uint8_t* bytes, int offset) {
    return static_cast<uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

// The library numbers header fields from 1 at the start of the file, while CheckSegyLayout gets a
// pointer to the binary header itself. The format field is 3225 there, so its index here is 3225 -
// 1 - 3200 = 24.
constexpr int FormatOffset = SEGY_BIN_FORMAT - 1 - segy::BinHeadOffset;
constexpr int SamplesOffset = SEGY_BIN_SAMPLES - 1 - segy::BinHeadOffset;
constexpr int IntervalOffset = SEGY_BIN_INTERVAL - 1 - segy::BinHeadOffset;

HostFileError NotSegy(const std::string& path, const std::string& why) {
    return HostFileError(HostFileError::Kind::NotSegy, path, "not a SEG-Y file: " + why);
}

} // namespace

// DecodedToFloat in HostTraces.cpp copies a code without its own case as 4-byte floats, so an
// integer code added here needs a case there too.
int32_t DecodableFormat(int16_t formatCode) {
    switch (formatCode) {
    case SEGY_IBM_FLOAT_4_BYTE:
    case SEGY_SIGNED_INTEGER_4_BYTE:
    case SEGY_IEEE_FLOAT_4_BYTE:
        return 4;
    case SEGY_SIGNED_SHORT_2_BYTE:
        return 2;
    case SEGY_SIGNED_CHAR_1_BYTE:
        return 1;
    default:
        return 0;
    }
}

HostSegyLayout CheckSegyLayout(const uint8_t* binaryHeader, int64_t fileSize,
                               const std::string& path) {
    // The size is tested before the header is looked at, since a shorter file has not filled those
    // bytes.
    if (fileSize == 0)
        throw NotSegy(path, "the file is empty");
    if (fileSize < segy::FirstTraceOffset)
        throw NotSegy(path, std::to_string(fileSize) + " bytes, fewer than the " +
                                std::to_string(segy::FirstTraceOffset) +
                                " of the textual and binary headers");
    HostSegyLayout layout;
    layout.formatCode = static_cast<int16_t>(Be16(binaryHeader, FormatOffset));
    layout.bytesPerSample = DecodableFormat(layout.formatCode);
    if (layout.bytesPerSample == 0)
        throw HostFileError(HostFileError::Kind::UnsupportedFormat, path,
                            "not a SEG-Y file the host can decode: its binary header gives sample "
                            "format code " +
                                std::to_string(layout.formatCode) +
                                " (the host decodes codes 1, 2, 3, 5 and 8)");
    // Kept unsigned: the bytes 9C 40 mean 40000 samples, not -25536.
    layout.dotCount = Be16(binaryHeader, SamplesOffset);
    if (layout.dotCount == 0)
        throw NotSegy(path, "its binary header gives 0 samples per trace");
    layout.dt = Be16(binaryHeader, IntervalOffset);

    const int64_t traceBytes = segy::TraceLength(layout.dotCount, layout.bytesPerSample);
    const int64_t dataBytes = fileSize - segy::FirstTraceOffset;
    if (dataBytes == 0)
        throw NotSegy(path, "it holds no traces after its headers");
    // With 1000 samples of 4 bytes a trace takes 240 + 4000 = 4240 bytes, so 42400 bytes after the
    // headers are 10 traces and 42401 are refused.
    if (dataBytes % traceBytes != 0)
        throw NotSegy(path, "the " + std::to_string(dataBytes) +
                                " bytes after the headers are not a whole number of traces of " +
                                std::to_string(segy::TraceHeadSize) + " + " +
                                std::to_string(layout.dotCount) + " x " +
                                std::to_string(layout.bytesPerSample) + " bytes");
    const int64_t traces = dataBytes / traceBytes;
    // Tested in 64 bits, before the cast below could cut the count short.
    if (traces > std::numeric_limits<int32_t>::max())
        throw HostFileError(HostFileError::Kind::TooLarge, path,
                            "it holds " + std::to_string(traces) +
                                " traces, more than the host can pass on (at most " +
                                std::to_string(std::numeric_limits<int32_t>::max()) + ")");
    layout.chCount = static_cast<int32_t>(traces);
    return layout;
}

float SecondsFromMicroseconds(uint16_t microseconds) {
    // Rounding to double and then to float lands on the nearest float for every 16-bit count.
    return static_cast<float>(microseconds / 1e6);
}

} // namespace host
