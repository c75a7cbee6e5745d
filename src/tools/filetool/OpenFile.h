#pragma once
// What the file runs share about handles: a handle closed on every way out, reads and writes that
// count only when they moved every byte asked for, and the removal of an output that could not
// be finished, so that no short file is left looking like a result.

#include "rtl/FileHandles.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tools {

class OpenFile {
public:
    explicit OpenFile(int handle) : handle_(handle) {}
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return handle_ != rtl::InvalidHandle; }
    int Handle() const { return handle_; }
    // False when buffered output could not be written.
    bool Close() {
        bool ok = !IsOpen() || rtl::FileClose(handle_);
        handle_ = rtl::InvalidHandle;
        return ok;
    }

private:
    int handle_;
};

inline bool ReadExactly(int handle, void* buffer, int64_t count) {
    return rtl::FileRead(handle, buffer, count) == count;
}

inline bool WriteExactly(int handle, const void* buffer, int64_t count) {
    return rtl::FileWrite(handle, buffer, count) == count;
}

inline void DiscardOutput(OpenFile& output, const std::string& path) {
    output.Close();
    std::remove(path.c_str());
}

} // namespace tools
