#pragma once
// Every text that the spectrum tool shows of its own.

#include <cstdint>
#include <string>

namespace tools {

// A trace set that the dialog cannot show; FunFFT refuses it before the dialog is built.
inline constexpr const char* MsgSpectrumBadTraces = "道数据为空或道数、采样点数小于1!";
inline constexpr const char* MsgSpectrumTooManyDots = "每道采样点数过多,无法进行频谱分析!";
inline constexpr const char* MsgSpectrumBadSampleDt = "采样间隔必须是大于0的有限数!";
// The four work arrays could not be allocated.
inline constexpr const char* MsgSpectrumNoMemory = "内存不足,无法分配频谱分析的工作数组!";
// A draw without its work arrays (after they were released).
inline constexpr const char* MsgSpectrumNoWork = "频谱分析的工作数组已释放,无法绘制!";

// A draw whose window, trace or frequency range would read outside the trace or the work arrays.
std::string SpectrumWindowRefusal(int32_t dotCount);
std::string SpectrumTraceRefusal(int32_t chCount);
// maxFreq: the frequency of the first bin past the work arrays, at this window's bin spacing.
std::string SpectrumFrequencyRefusal(double maxFreq);
// The chosen trace has no samples, or its window holds a value that is not a finite number.
std::string SpectrumNullTraceRefusal(int32_t chNo);
std::string SpectrumBadSamplesRefusal(int32_t chNo);

} // namespace tools
