#pragma once
// The sample cut: every trace of the source with only its first newNs samples.

#include "segy/Headers.h"
#include "tools/RunMessages.h"
#include "tools/TraceFileRun.h"

#include <string>

namespace tools {

inline constexpr ToolTexts DataCutTexts{"数据截取完毕!",
                                        "截取的采样点数必须在0到原始采样点数之间!"};

// binHead is the header loaded when the source was chosen (machine byte order); it receives
// the new count. A newNs outside 0..oldNs is refused before any file is opened.
TraceFileOutcome CutSamples(const std::string& sourceFile, const std::string& outputFile,
                            segy::SegyBinHead& binHead, int32_t oldNs, int32_t newNs);

} // namespace tools
