#pragma once
// Counts what operator new hands out while an instance lives. The test binary that holds
// AllocatedBytes.cpp has its global operator new and delete replaced by counting ones.

#include <cstddef>

namespace bandpasstest {

class AllocatedBytes {
public:
    AllocatedBytes();
    ~AllocatedBytes();
    AllocatedBytes(const AllocatedBytes&) = delete;
    AllocatedBytes& operator=(const AllocatedBytes&) = delete;

    // The sum of every allocation since the instance was made, whatever was freed since.
    size_t Total() const;
};

} // namespace bandpasstest
