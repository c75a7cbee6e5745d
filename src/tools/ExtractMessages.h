#pragma once
// The texts in which the extraction tool reports a table load and a run.

#include "tools/ExtractRun.h"
#include "tools/ShotTableFile.h"

#include <cstdint>
#include <string>

namespace tools {

inline constexpr const char* MsgSourceFileNotOpened = "源文件打不开!";
inline constexpr const char* MsgOutputFileNotOpened = "输出数据文件打不开!";
inline constexpr const char* MsgExtractDone = "数据抽取完毕!";
inline constexpr const char* MsgNotRegular = "这个数据不是一个规则炮集!";
inline constexpr const char* MsgShotHeadReadFailed = "源文件读取失败!";
inline constexpr const char* MsgOutputExists = "输出文件已存在!如果不想覆盖请换名!";
inline constexpr const char* MsgSourceNotLoaded = "源文件未成功读入或已改变,请重新选择源文件!";

// Empty for a completed load, which shows nothing.
std::string ShotTableMessage(ShotTableOutcome outcome);

std::string ExtractMessage(const ExtractResult& result, int32_t tracesPerShot);

} // namespace tools
