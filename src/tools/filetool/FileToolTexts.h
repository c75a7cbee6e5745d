#pragma once
// The texts in which the three file tools report a run; each tool names its own in its folder.

#include "tools/filetool/FileRunOutcome.h"

#include <string>

namespace tools {

// The same in every file tool.
inline constexpr const char* MsgNotStandard = "该文件不是一个标准SEGY数据!";
inline constexpr const char* MsgSourceReadFailed = "源数据读取失败,输出文件已删除!";
inline constexpr const char* MsgOutputWriteFailed = "输出数据写入失败,输出文件已删除!";
// Followed by the output's path and "!".
inline constexpr const char* MsgSourceReadFailedOutputKept =
    "源数据读取失败,输出文件未完成且无法删除: ";
inline constexpr const char* MsgOutputWriteFailedOutputKept =
    "输出数据写入失败,输出文件未完成且无法删除: ";

// What differs from tool to tool; a text a tool never shows is null.
struct ToolTexts {
    const char* done;
    const char* refused;
    const char* sourceNotOpened;
    const char* outputNotCreated;
    const char* sourceNotLoaded;
};

// The message of a run's outcome; an output that could not be removed is named by outputFile.
// TraceOutOfRange names its row, which only the extraction knows: that tool words it itself.
std::string FileRunMessage(FileRunOutcome outcome, const ToolTexts& texts,
                           const std::string& outputFile);

} // namespace tools
