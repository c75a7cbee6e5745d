#pragma once
// Every text that the sample-cut tool shows of its own.

#include "tools/filetool/FileToolTexts.h"

namespace tools {

inline constexpr ToolTexts DataCutTexts{
    .done = "数据截取完毕!",
    .refused = "截取的采样点数必须在0到原始采样点数之间!",
    .sourceNotOpened = "源数据打不开!",
    .outputNotCreated = "输出数据打不开!",
    .sourceNotLoaded = nullptr,
};

} // namespace tools
