#pragma once
// Every text that the resampling tool shows of its own.

#include "tools/filetool/FileToolTexts.h"

namespace tools {

inline constexpr ToolTexts ReSampleTexts{
    .done = "数据重采样完毕!",
    .refused = "新的采样间隔必须是原始采样间隔的整数倍,且不超过65535!",
    .sourceNotOpened = "源数据打不开!",
    .outputNotCreated = "输出数据打不开!",
    .sourceNotLoaded = nullptr,
};

} // namespace tools
