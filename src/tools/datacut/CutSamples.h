#pragma once
// The sample cut: every trace of the source with only its first newNs samples.

#include "segy/Headers.h"
#include "tools/filetool/FileRunOutcome.h"

#include <string>

namespace tools {

// binHead is the header loaded when the source was chosen (machine byte order); it receives
// the new count. A newNs outside 0..oldNs is refused once the source is open, before the output
// is created.
FileRunOutcome CutSamples(const std::string& sourceFile, const std::string& outputFile,
                          segy::SegyBinHead& binHead, int32_t oldNs, int32_t newNs);

} // namespace tools
