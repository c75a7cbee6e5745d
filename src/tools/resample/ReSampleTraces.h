#pragma once
// Resampling by decimation: every trace of the source with every Factor-th sample, Factor being
// newDt / oldDt.

#include "segy/Headers.h"
#include "tools/filetool/FileRunOutcome.h"

#include <string>

namespace tools {

// binHead is the header loaded when the source was chosen (machine byte order); it receives the
// new interval and count. With an oldDt of at least 1, a newDt below it, not a whole multiple of
// it, or above 65535 is refused once the source is open, before the output is created. An oldDt
// of 0 raises EDivByZero once both files are open (the output stays empty), as the platform's
// division does.
FileRunOutcome ReSampleTraces(const std::string& sourceFile, const std::string& outputFile,
                              segy::SegyBinHead& binHead, int32_t oldDt, int32_t newDt);

} // namespace tools
