/*
 * Keeps one anonymous in-memory file that Fill resets and Read inspects through the same
 * descriptor, while other code can open it by path.
 */
#include "MemoryFile.h"

#include "FuzzCheck.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile() : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
    FUZZ_CHECK(fd_ >= 0, "memfd_create failed");
    // Resolves only inside this process and while fd_ stays open.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    ::close(fd_);
}

void MemoryFile::Fill(int64_t size, int64_t offset, std::span<const uint8_t> bytes) {
    // Cutting to 0 first drops what an earlier Fill wrote, so regrowing yields only zeros.
    FUZZ_CHECK(::ftruncate(fd_, 0) == 0 && ::ftruncate(fd_, size) == 0, "ftruncate failed");
    const int64_t fits = std::clamp<int64_t>(size - offset, 0, static_cast<int64_t>(bytes.size()));
    if (fits > 0)
        FUZZ_CHECK(::pwrite(fd_, bytes.data(), static_cast<size_t>(fits), offset) == fits,
                   "pwrite failed");
}

int64_t SizeAroundTraceCount(const uint8_t* bytes, int32_t traceLength) {
    int64_t traces;
    std::memcpy(&traces, bytes, sizeof traces);
    traces %= int64_t{1} << 34;
    const int64_t size = 3600 + traces * traceLength + static_cast<int8_t>(bytes[8]);
    // Negative sizes fold into 0 to 7999: -1 traces of 4240 bytes with bytes[8] 0 make -640,
    // returned as 640.
    return size < 0 ? -size % 8000 : size;
}

std::vector<uint8_t> MemoryFile::Read(int64_t offset, size_t count) const {
    std::vector<uint8_t> bytes(count, 0);
    // A negative offset would make pread fail, so it yields zeros instead.
    if (offset >= 0)
        FUZZ_CHECK(::pread(fd_, bytes.data(), count, offset) >= 0, "pread failed");
    return bytes;
}
