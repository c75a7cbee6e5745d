#include "rtl/FileHandles.h"

#include "rtl/Paths.h"
#include "rtl/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rtl {

namespace {

constexpr size_t BufferSize = 1 << 20;

// A fill right after a seek that left the read-ahead stays small: a positioned read of a few
// bytes (one header per shot record) should not cost a whole buffer.
constexpr size_t FillAfterSeek = 64 << 10;

struct Handle {
    int fd = -1;
    std::unique_ptr<char[]> buffer;
    size_t readPos = 0, readLen = 0; // unread bytes buffer[readPos, readLen)
    int64_t readStart = -1;          // file position of buffer[0] while read-ahead is held
    bool sought = false;             // the last seek left the read-ahead
    size_t writeLen = 0;             // pending bytes buffer[0, writeLen)
    bool writeFailed = false;
};

// Indexed by descriptor. Everything runs on the caller's thread, so no lock.
std::vector<std::unique_ptr<Handle>>& Table() {
    static std::vector<std::unique_ptr<Handle>> table;
    return table;
}

Handle* Find(int handle) {
    auto& table = Table();
    if (handle < 0 || static_cast<size_t>(handle) >= table.size())
        return nullptr;
    return table[handle].get();
}

int Register(int fd) {
    auto& table = Table();
    if (static_cast<size_t>(fd) >= table.size())
        table.resize(fd + 1);
    table[fd] = std::make_unique<Handle>();
    table[fd]->fd = fd;
    return fd;
}

// Opens without blocking, accepts only a regular file and takes an exclusive lock.
int OpenLocked(const std::string& path, int flags) {
    if (!IsUsablePath(path))
        return InvalidHandle;
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return InvalidHandle;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return InvalidHandle;
    }
    return fd;
}

ssize_t ReadSome(int fd, char* data, size_t count) {
    ssize_t n;
    do {
        n = ::read(fd, data, count);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool Flush(Handle& h) {
    if (h.writeLen == 0)
        return !h.writeFailed;
    bool ok = !h.writeFailed && WriteAll(h.fd, h.buffer.get(), h.writeLen);
    h.writeLen = 0;
    if (!ok)
        h.writeFailed = true;
    return ok;
}

// Gives back the read-ahead so that the descriptor stands at the logical position.
bool DropReadAhead(Handle& h) {
    off_t back = static_cast<off_t>(h.readLen - h.readPos);
    h.readPos = h.readLen = 0;
    h.readStart = -1;
    return back == 0 || ::lseek(h.fd, -back, SEEK_CUR) >= 0;
}

// A target inside the read-ahead, its end included, is reached by moving within the buffer;
// the descriptor already stands at the buffer's end.
bool SeekWithinReadAhead(Handle& h, int64_t offset, SeekOrigin origin, int64_t& pos) {
    if (h.readStart < 0 || origin == SeekOrigin::End)
        return false;
    int64_t target = offset;
    if (origin == SeekOrigin::Current &&
        __builtin_add_overflow(h.readStart + static_cast<int64_t>(h.readPos), offset, &target))
        return false;
    if (target < h.readStart || target - h.readStart > static_cast<int64_t>(h.readLen))
        return false;
    h.readPos = static_cast<size_t>(target - h.readStart);
    pos = target;
    return true;
}

char* Buffer(Handle& h) {
    if (!h.buffer)
        h.buffer.reset(new char[BufferSize]);
    return h.buffer.get();
}

} // namespace

int FileOpenRead(const std::string& path) {
    int fd = OpenLocked(path, O_RDONLY);
    return fd < 0 ? InvalidHandle : Register(fd);
}

int FileCreate(const std::string& path) {
    int fd = OpenLocked(path, O_RDWR | O_CREAT);
    if (fd < 0)
        return InvalidHandle;
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return InvalidHandle;
    }
    return Register(fd);
}

int64_t FileSeek(int handle, int64_t offset, SeekOrigin origin) {
    Handle* h = Find(handle);
    if (!h)
        return -1;
    int64_t within;
    if (SeekWithinReadAhead(*h, offset, origin, within))
        return within;
    if (origin == SeekOrigin::Current)
        offset -= static_cast<int64_t>(h->readLen - h->readPos); // pending writes are flushed below
    if (!Flush(*h))
        return -1;
    h->readPos = h->readLen = 0;
    h->readStart = -1;
    h->sought = true;
    int whence = origin == SeekOrigin::Begin ? SEEK_SET
                 : origin == SeekOrigin::End ? SEEK_END
                                             : SEEK_CUR;
    off_t pos = ::lseek(h->fd, static_cast<off_t>(offset), whence);
    return pos < 0 ? -1 : static_cast<int64_t>(pos);
}

int64_t FileRead(int handle, void* buffer, int64_t count) {
    Handle* h = Find(handle);
    if (!h || count < 0 || !Flush(*h))
        return -1;
    char* out = static_cast<char*>(buffer);
    size_t wanted = static_cast<size_t>(count);
    size_t done = 0;
    while (done < wanted) {
        size_t buffered = h->readLen - h->readPos;
        if (buffered > 0) {
            size_t n = std::min(buffered, wanted - done);
            std::memcpy(out + done, h->buffer.get() + h->readPos, n);
            h->readPos += n;
            done += n;
            continue;
        }
        ssize_t n;
        if (wanted - done >= BufferSize) {
            h->readPos = h->readLen = 0; // the descriptor moves past the read-ahead
            h->readStart = -1;
            h->sought = false;
            n = ReadSome(h->fd, out + done, wanted - done);
            if (n > 0)
                done += static_cast<size_t>(n);
        } else {
            off_t at = ::lseek(h->fd, 0, SEEK_CUR);
            n = ReadSome(h->fd, Buffer(*h),
                         h->sought ? std::max(FillAfterSeek, wanted - done) : BufferSize);
            h->sought = false;
            h->readPos = 0;
            h->readLen = n > 0 ? static_cast<size_t>(n) : 0;
            h->readStart = at >= 0 && n > 0 ? static_cast<int64_t>(at) : -1;
        }
        if (n < 0)
            return done > 0 ? static_cast<int64_t>(done) : -1;
        if (n == 0)
            break;
    }
    return static_cast<int64_t>(done);
}

int64_t FileWrite(int handle, const void* buffer, int64_t count) {
    Handle* h = Find(handle);
    if (!h || count < 0 || h->writeFailed || !DropReadAhead(*h))
        return -1;
    size_t n = static_cast<size_t>(count);
    if (n == 0)
        return 0; // an empty buffer may have no address
    if (h->writeLen + n > BufferSize && !Flush(*h))
        return -1;
    if (n >= BufferSize)
        return WriteAll(h->fd, static_cast<const char*>(buffer), n) ? count
                                                                    : (h->writeFailed = true, -1);
    std::memcpy(Buffer(*h) + h->writeLen, buffer, n);
    h->writeLen += n;
    return count;
}

bool FileFlush(int handle) {
    Handle* h = Find(handle);
    return h && Flush(*h);
}

bool FileTruncate(int handle) {
    Handle* h = Find(handle);
    if (!h)
        return false;
    h->writeLen = 0;
    h->readPos = h->readLen = 0;
    h->readStart = -1;
    return ::ftruncate(h->fd, 0) == 0;
}

bool FileClose(int handle) {
    Handle* h = Find(handle);
    if (!h)
        return false;
    bool ok = Flush(*h);
    ok = ::close(h->fd) == 0 && ok;
    Table()[handle].reset();
    return ok;
}

bool FileDelete(const std::string& path) {
    return IsUsablePath(path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

} // namespace rtl
