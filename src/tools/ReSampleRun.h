#pragma once
// Resampling by decimation: every trace of the source with every Factor-th sample, Factor being
// newDt / oldDt.

#include "segy/Headers.h"
#include "tools/RunMessages.h"
#include "tools/TraceFileRun.h"

#include <string>

namespace tools {

inline constexpr ToolTexts ReSampleTexts{"数据重采样完毕!",
                                         "新的采样间隔必须是原始采样间隔的整数倍,且不超过65535!"};

// binHead is the header loaded when the source was chosen (machine byte order); it receives the
// new interval and count. With an oldDt of at least 1, a newDt below it, not a whole multiple of
// it, or above 65535 is refused before any file is opened. An oldDt of 0 raises EDivByZero once
// both files are open (the output stays empty), as the platform's division does.
TraceFileOutcome ReSampleTraces(const std::string& sourceFile, const std::string& outputFile,
                                segy::SegyBinHead& binHead, int32_t oldDt, int32_t newDt);

} // namespace tools
