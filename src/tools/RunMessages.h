#pragma once
// The texts in which the file tools report the outcome of a run.

#include "tools/TraceFileRun.h"

#include <string>

namespace tools {

inline constexpr const char* MsgSourceDataNotOpened = "源数据打不开!";
inline constexpr const char* MsgOutputDataNotOpened = "输出数据打不开!";
inline constexpr const char* MsgNotStandard = "该文件不是一个标准SEGY数据!";
inline constexpr const char* MsgSourceReadFailed = "源数据读取失败,输出文件已删除!";
inline constexpr const char* MsgOutputWriteFailed = "输出数据写入失败,输出文件已删除!";

struct ToolTexts {
    const char* done;
    const char* refused;
};

// The message of an outcome of the cut or the resampling run.
std::string TraceFileMessage(TraceFileOutcome outcome, const ToolTexts& texts);

} // namespace tools
