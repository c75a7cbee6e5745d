#pragma once
// The standard-file test: a source's size less 3600 must be a whole number of traces.

#include <cstdint>

namespace segy {

struct StandardTestResult {
    bool standard = false;
    int32_t traceCount = 0; // negative for a source shorter than 3600 bytes
};

// Seeks the open source to its end; the size S gives D = S - 3600, divided by the trace length
// 240 + ns * bytesPerSample in signed 64-bit arithmetic (truncating, remainder with D's sign).
// A quotient outside the 32-bit signed range is not standard either.
StandardTestResult StandardFileTest(int handle, int32_t ns, int32_t bytesPerSample);

} // namespace segy
