#pragma once
// A write past the file size limit raises SIGXFSZ, which would end the host's process. While a
// guard lives, the signal is held back on this thread, so that the write fails with EFBIG
// instead; the guard swallows it on the way out.

#include <csignal>
#include <ctime>
#include <pthread.h>

namespace rtl {

class FileSizeSignalGuard {
public:
    FileSizeSignalGuard() {
        sigset_t set = FileSizeSignal();
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~FileSizeSignalGuard() {
        sigset_t set = FileSizeSignal();
        timespec zero{};
        while (sigtimedwait(&set, nullptr, &zero) == SIGXFSZ) {
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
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

} // namespace rtl
