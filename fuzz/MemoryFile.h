#pragma once
// A file in memory with a name that the file layer opens like any other, for harnesses that feed
// whole files to the tools. Sizes may go far beyond the input: what is not written is a hole
// that reads as zero bytes and costs nothing.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& Path() const { return path_; }
    // Makes the file `size` bytes long, all zero but `bytes` at `offset`, as far as they fit.
    void Fill(int64_t size, int64_t offset, std::span<const uint8_t> bytes);
    // `count` bytes at `offset`, zero past the end.
    std::vector<uint8_t> Read(int64_t offset, size_t count) const;

private:
    int fd_;
    std::string path_;
};

// A file size from 9 input bytes: 3600 + traces × traceLength + offset, with a trace count from
// the first 8 bytes and a small offset from the ninth, so that sizes at and around every edge of
// the trace count (0, 2^31, 2^32) come easily. Never below 0, never beyond 2^52 bytes.
int64_t SizeAroundTraceCount(const uint8_t* bytes, int32_t traceLength);
