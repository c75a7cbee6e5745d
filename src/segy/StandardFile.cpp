#include "segy/StandardFile.h"

#include "rtl/FileHandles.h"
#include "segy/Layout.h"

namespace segy {

StandardTestResult StandardFileTest(int handle, int32_t ns, int32_t bytesPerSample) {
    int64_t size = rtl::FileSeek(handle, 0, rtl::SeekOrigin::End);
    int64_t length = TraceLength(ns, bytesPerSample);
    if (size < 0 || length <= 0)
        return {};
    int64_t d = size - FirstTraceOffset;
    if (d % length != 0)
        return {};
    return {true, static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(d / length)))};
}

} // namespace segy
