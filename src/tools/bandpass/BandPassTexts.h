#pragma once
// Every text that the band-pass filter shows of its own.

namespace tools {

// Refusals, for the caller's message box.
inline constexpr const char* MsgFilterBadTraces = "道数据为空或道数、采样点数为负!";
inline constexpr const char* MsgFilterBadSampleDt = "采样间隔必须大于0!";
inline constexpr const char* MsgFilterBadCuts =
    "低切频率须大于0且不大于高切频率,高切频率须小于奈奎斯特频率!";
inline constexpr const char* MsgFilterUnstable = "该频带的滤波器不稳定,无法滤波!";
// The error that stops the run at a trace whose result is not finite; that trace stays as it was.
inline constexpr const char* MsgFilterNotFinite = "滤波结果超出浮点数范围,滤波中止!";

} // namespace tools
