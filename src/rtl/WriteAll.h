#pragma once
// Writing every byte of a buffer to a descriptor.

#include <cstddef>

namespace rtl {

// Writes count bytes at the descriptor's position, going on after interruptions and partial
// writes; false when they could not all be written (errno says why). A file size limit makes it
// fail with EFBIG rather than end the process.
bool WriteAll(int fd, const void* data, size_t count);

} // namespace rtl
