/*
 * Finds the range an axis shows and the round numbers it marks. Values are gathered in a
 * ValueSpan, LimitsFor widens a span too narrow to show, RoundTicks picks the step and the ticks
 * within the range, and TickLabel writes a tick with the precision of that same step. Nothing here
 * keeps state beyond the span itself.
 */
#include "chart/AxisScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace chart {

namespace {

// Caps maxCount, and with it the tick loop in RoundTicks, at 1002 passes.
constexpr int kMostTicks = 1000;

} // namespace

void ValueSpan::Add(double v) {
    if (!std::isfinite(v))
        return;
    // The first value sets both ends; otherwise the initial zeros would count as a value.
    if (empty_) {
        min_ = max_ = v;
        empty_ = false;
        return;
    }
    min_ = std::min(min_, v);
    max_ = std::max(max_, v);
}

// The difference of two huge doubles may overflow to infinity, which still passes the last test.
bool Scalable(double min, double max) {
    return std::isfinite(min) && std::isfinite(max) && max > min &&
           max - min >= std::numeric_limits<double>::min();
}

AxisLimits LimitsFor(const ValueSpan& span) {
    if (span.Empty())
        return {0, 1};
    if (Scalable(span.Min(), span.Max()))
        return {span.Min(), span.Max()};
    // The span is one value or nearly so, and its least stands for all: 50 gives 45 to 55.
    const double v = span.Min();
    const double margin = std::abs(v) / 10;
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (!(margin > 0) || v - margin == v) // zero, or too small to widen the range
        return {v - 1, v + 1};
    return {std::max(v - margin, -kLargest), std::min(v + margin, kLargest)};
}

AxisTicks RoundTicks(double min, double max, int maxCount) {
    AxisTicks ticks;
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min))
        return ticks;
    maxCount = std::clamp(maxCount, 1, kMostTicks);
    // In long double, so that the span of two extreme doubles does not overflow.
    const long double span = static_cast<long double>(max) - min;
    const long double rough = span / maxCount;
    // For 0 to 97 and a maxCount of 5, rough is 19.4 and power 10; 1 * 10 is too small, 2 * 10
    // fits, so the ticks are 0, 20, 40, 60 and 80.
    const long double power = std::pow(10.0L, std::floor(std::log10(rough)));
    long double step = 10 * power;
    for (long double m : {1.0L, 2.0L, 5.0L})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    ticks.Step = static_cast<double>(step);
    if (!(ticks.Step > 0) || !std::isfinite(ticks.Step))
        return {};
    // first counts steps, it is no value: each tick is a product, so rounding errors do not add
    // up.
    const long double first = std::ceil(min / step);
    // Bounded also where the values are too close together for long double to tell apart.
    for (int i = 0; i <= maxCount + 1; ++i) {
        long double t = (first + i) * step;
        if (t > max + step * 1e-9L)
            break;
        if (std::abs(t) < step * 1e-9L)
            t = 0; // no "-0" and no 1e-17 from rounding
        // The tolerance above may let a tick pass max by a hair; the clamp puts it back on the
        // end.
        ticks.Values.push_back(std::clamp(static_cast<double>(t), min, max));
    }
    return ticks;
}

std::string TickLabel(double value, double step) {
    if (value == 0 || !std::isfinite(value) || !(step > 0))
        return value == 0 ? "0" : std::string();
    // A step of 0.2 has exponent -1 and so one decimal; a value of 3e9 with a step of 1e9 takes
    // the general form with one digit, "3e+09".
    const int stepExponent = static_cast<int>(std::floor(std::log10(step)));
    const int valueExponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    char text[64];
    std::to_chars_result written;
    if (stepExponent >= -4 && valueExponent < 9)
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                std::max(0, -stepExponent));
    else
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                std::clamp(valueExponent - stepExponent + 1, 1, 17));
    return std::string(text, written.ptr);
}

} // namespace chart
