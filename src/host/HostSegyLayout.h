#pragma once
// What the host reads of a SEG-Y file's headers before any sample reaches the SEG-Y library.
// The library's own header helpers take the samples field as a signed 16-bit value and assert on
// what follows from that (and on trace counts beyond 32 bits), so the host reads the fields
// itself, the sample count as the unsigned field it is, checks them against the file's size, and
// hands the library only the counts that come from here.

#include <cstdint>
#include <string>

namespace host {

struct HostSegyLayout {
    int16_t formatCode = 0;     // one of the codes DecodableFormat accepts
    int32_t bytesPerSample = 0; // as the format stores a sample
    int32_t dotCount = 0;       // samples per trace, 1 to 65535
    int32_t chCount = 0;        // traces, 1 to INT32_MAX
    uint16_t dt = 0;            // sample interval in microseconds, as the binary header gives it
};

// Bytes per sample of a format code whose samples the SEG-Y library decodes to numbers (IBM and
// IEEE floats, 32-, 16- and 8-bit integers); 0 for any other code, the obsolete fixed point with
// gain included, which the library passes through undecoded.
int32_t DecodableFormat(int16_t formatCode);

// Checks the 400-byte binary header (file byte order) of the file at `path` against its size;
// throws HostFileError when the host cannot read the file safely.
HostSegyLayout CheckSegyLayout(const uint8_t* binaryHeader, int64_t fileSize,
                               const std::string& path);

// The float nearest to `microseconds` / 10^6.
float SecondsFromMicroseconds(uint16_t microseconds);

} // namespace host
