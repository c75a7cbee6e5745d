#pragma once
// An open file of the SEG-Y library, closed when it goes out of scope.

#include <memory>
#include <segyio/segy.h>

namespace host {

struct SegyioClose {
    void operator()(segy_file* file) const { segy_close(file); }
};

using SegyioFile = std::unique_ptr<segy_file, SegyioClose>;

} // namespace host
