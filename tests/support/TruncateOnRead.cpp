/*
 * Steps in front of read and truncates one armed file before the real read goes on. The
 * constructor fills a single process-wide record, __wrap_read consults it on each call, and the
 * destructor disarms it.
 */
#include "TruncateOnRead.h"

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);

namespace testsupport {

namespace {

// One at a time; the module reads on the thread that called it, and so does the test.
struct Armed {
    bool armed = false;
    bool fired = false;
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    int64_t from = 0;
    int64_t size = 0;
};

Armed& State() {
    static Armed state;
    return state;
}

void TruncateIfDue(int fd) {
    Armed& s = State();
    if (!s.armed || s.fired)
        return;
    struct stat st {};
    // Compares device and inode, because a descriptor carries no path and the file may have been
    // opened by another name. The seek by 0 only asks for the position.
    if (::fstat(fd, &st) != 0 || st.st_dev != s.device || st.st_ino != s.inode ||
        ::lseek(fd, 0, SEEK_CUR) < s.from)
        return;
    // A failed truncation leaves fired false, so the next read tries again.
    s.fired = ::truncate(s.path.c_str(), s.size) == 0;
}

} // namespace

TruncateOnRead::TruncateOnRead(const std::string& path, int64_t from, int64_t size) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw std::runtime_error("TruncateOnRead: no file " + path);
    State() = {true, false, path, st.st_dev, st.st_ino, from, size};
}

TruncateOnRead::~TruncateOnRead() {
    State().armed = false;
}

bool TruncateOnRead::Fired() const {
    return State().fired;
}

} // namespace testsupport

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
    testsupport::TruncateIfDue(fd);
    return __real_read(fd, buffer, count);
}
