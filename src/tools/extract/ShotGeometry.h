#pragma once
// What the extraction tool knows of its source after a table load: the source's binary header
// and the shot-gather layout found in it.

#include "segy/Headers.h"

#include <cstdint>

namespace tools {

struct ShotGeometry {
    segy::SegyBinHead binHead; // machine byte order
    int32_t tracesPerShot = 0;
    int32_t ns = 0;
    int32_t bytesPerSample = 0;
    int32_t shotCount = 0;
    // Set by a load that completed; cleared when a later load of the chosen source failed, since
    // the values then describe another file (or none).
    bool describesSource = false;
};

} // namespace tools
