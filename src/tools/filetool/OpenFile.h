#pragma once
// What the file runs share about handles: a handle closed on every way out, reads and writes that
// count only when they moved every byte asked for, and the removal of an output that could not
// be finished, so that no short file is left looking like a result.

#include "rtl/FileHandles.h"

#include <cstdint>
#include <string>

namespace tools {

class OpenFile {
public:
    explicit OpenFile(int handle) : handle_(handle) {}
    ~OpenFile() { Drop(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return handle_ != rtl::InvalidHandle; }
    int Handle() const { return handle_; }
    // False when buffered output could not be written. The handle then stays open, so that the
    // incomplete output can still be emptied through it.
    bool Close() {
        if (!IsOpen())
            return true;
        if (!rtl::FileFlush(handle_))
            return false;
        return Drop();
    }
    // Closes whatever happens to what was buffered.
    bool Drop() {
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

// The file is emptied through its handle before its name goes, so that no other name of it (the
// target of a link chosen as output, a second hard link) keeps a partial result. A handle whose
// close failed is gone already: creating the file anew empties it the same way. True when the
// file is gone: emptied, and no file of its name left.
inline bool DiscardOutput(OpenFile& output, const std::string& path) {
    bool emptied;
    if (output.IsOpen()) {
        emptied = rtl::FileTruncate(output.Handle());
        output.Drop();
    } else {
        OpenFile created(rtl::FileCreate(path));
        emptied = created.IsOpen();
    }
    return rtl::FileDelete(path) && emptied;
}

} // namespace tools
