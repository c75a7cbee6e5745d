#pragma once
// Plays another program that cuts a file short while a run is reading it. While an instance
// lives, the first read of that file at or past a position truncates the file first, so that
// the read and every later one find its new end. It works through the linker's --wrap=read,
// which the library adds to every test binary that links it: only the code linked statically
// into the binary (the module's own) is watched.

#include <cstdint>
#include <string>

namespace testsupport {

class TruncateOnRead {
public:
    TruncateOnRead(const std::string& path, int64_t from, int64_t size);
    ~TruncateOnRead();
    TruncateOnRead(const TruncateOnRead&) = delete;
    TruncateOnRead& operator=(const TruncateOnRead&) = delete;

    // Whether a read came that far and the file was truncated.
    bool Fired() const;
};

} // namespace testsupport
