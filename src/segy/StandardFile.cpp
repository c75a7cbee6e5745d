#include "segy/StandardFile.h"

#include "rtl/FileHandles.h"
#include "segy/Layout.h"

#include <cstdint>

namespace segy {

StandardTestResult StandardFileTest(int handle, int32_t ns, int32_t bytesPerSample) {
    int64_t size = rtl::FileSeek(handle, 0, rtl::SeekOrigin::End);
    int64_t length = TraceLength(ns, bytesPerSample);
    if (size < 0 || length <= 0)
        return {};
    int64_t d = size - FirstTraceOffset;
    if (d % length != 0)
        return {};
    // A count that does not fit would name fewer traces than the file holds, or a negative
    // number of them.
    int64_t count = d / length;
    if (count < INT32_MIN || count > INT32_MAX)
        return {};
    return {true, static_cast<int32_t>(count)};
}

} // namespace segy
