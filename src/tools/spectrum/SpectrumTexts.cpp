/*
 * Builds the refusal messages whose limit or trace number is known only at run time, by joining
 * fixed Chinese text with the number as rtl formats it; the fixed messages are constants in the
 * header.
 */
#include "tools/spectrum/SpectrumTexts.h"

#include "rtl/Convert.h"

namespace tools {

std::string SpectrumWindowRefusal(int32_t dotCount) {
    return "起始点数必须在1到结束点数之间,结束点数不能大于每道采样点数" + rtl::IntToStr(dotCount) +
           "!";
}

std::string SpectrumTraceRefusal(int32_t chCount) {
    return "道号必须在1到" + rtl::IntToStr(chCount) + "之间!";
}

std::string SpectrumFrequencyRefusal(double maxFreq) {
    return "起始频率不能小于0,结束频率不能大于" + rtl::FloatToStr(maxFreq) + "!";
}

std::string SpectrumNullTraceRefusal(int32_t chNo) {
    return "第" + rtl::IntToStr(chNo) + "道的数据为空!";
}

std::string SpectrumBadSamplesRefusal(int32_t chNo) {
    return "第" + rtl::IntToStr(chNo) + "道所选时窗内含有非法采样值(无穷大或非数值)!";
}

} // namespace tools
