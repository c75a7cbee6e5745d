#pragma once
// Every text that the extraction tool shows of its own: the table load's, the run's and the
// dialog's.

#include "tools/extract/ReadShotTable.h"
#include "tools/extract/RunExtraction.h"
#include "tools/filetool/FileToolTexts.h"

#include <cstdint>
#include <string>

namespace tools {

inline constexpr ToolTexts ExtractTexts{
    .done = "数据抽取完毕!",
    .refused = nullptr,
    .sourceNotOpened = "源文件打不开!",
    .outputNotCreated = "输出数据文件打不开!",
    .sourceNotLoaded = "源文件未成功读入或已改变,请重新选择源文件!",
};
inline constexpr const char* MsgNotRegular = "这个数据不是一个规则炮集!";
inline constexpr const char* MsgTooManyShots = "这个数据的炮数超过1000000,无法列出!";
inline constexpr const char* MsgShotHeadReadFailed = "源文件读取失败!";
inline constexpr const char* MsgOutputExists = "输出文件已存在!如果不想覆盖请换名!";
inline constexpr const char* MsgAskTracesPerShotCaption = "提示";
inline constexpr const char* MsgAskTracesPerShot = "输入每炮的道数";
// The grid's headings, columns 0 to 3.
inline constexpr const char* GridHeadings[] = {"序号", "炮号", "起始道号", "结束道号"};

// Empty for a completed load, which shows nothing.
std::string ShotTableMessage(ShotTableOutcome outcome);

std::string ExtractMessage(const ExtractResult& result, int32_t tracesPerShot,
                           const std::string& outputFile);

} // namespace tools
