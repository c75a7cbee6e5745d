#include "rtl/WriteAll.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <unistd.h>

namespace rtl {

namespace {

// A write past the file size limit raises SIGXFSZ, which would end the host's process. While a
// guard lives, the signal is held back on this thread, so that the write fails with EFBIG
// instead; the guard swallows it on the way out.
class FileSizeSignalGuard {
public:
    FileSizeSignalGuard() {
        sigset_t set = FileSizeSignal();
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~FileSizeSignalGuard() {
        const int writeError = errno; // what the caller is told, not the signal wait's EAGAIN
        sigset_t set = FileSizeSignal();
        // Only a pending signal is taken, so the wait never blocks.
        sigset_t pending;
        int taken = 0;
        while (sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1 &&
               sigwait(&set, &taken) == 0) {
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
        errno = writeError;
    }
    FileSizeSignalGuard(const FileSizeSignalGuard&) = delete;
    FileSizeSignalGuard& operator=(const FileSizeSignalGuard&) = delete;

private:
    static sigset_t FileSizeSignal() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGXFSZ);
        return set;
    }

    sigset_t old_;
};

} // namespace

bool WriteAll(int fd, const void* data, size_t count) {
    FileSizeSignalGuard guard;
    const char* next = static_cast<const char*>(data);
    while (count > 0) {
        ssize_t n = ::write(fd, next, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        next += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace rtl
