#include "rtl/WriteAll.h"

#include "rtl/FileSizeSignalGuard.h"

#include <cerrno>
#include <unistd.h>

namespace rtl {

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
