#pragma once
// Writing the host's traces back out as a SEG-Y file.

#include "host/HostTraces.h"

#include <string>

namespace host {

// Writes `traces` to `outPath`: the source's textual, binary and trace headers, every byte kept
// but the binary header's format code, which becomes 5, and the samples as big-endian IEEE
// floats. The file is written beside `outPath` under a temporary name and renamed over it only
// once complete, so a failed write leaves no partial file under any name; when `outPath` is a
// symbolic link, the file it leads to is the one replaced. An output that is the source itself
// (the same file under any name or link), or that exists and is not a writable regular file, is
// refused before anything is written. Throws HostFileError.
void WriteHostTraces(const HostTraces& traces, const std::string& outPath);

} // namespace host
