#pragma once
// How an axis scales to its values and where its ticks go: the rules of the chart's look that
// need no drawing, so that they are tested without one.

#include <string>
#include <vector>

namespace chart {

// The least and the greatest of the values added, over finite values only.
class ValueSpan {
public:
    void Add(double v);
    bool Empty() const { return empty_; }
    double Min() const { return min_; }
    double Max() const { return max_; }

private:
    bool empty_ = true;
    double min_ = 0;
    double max_ = 0;
};

// Whether an axis can show min to max: both finite, and far enough apart for round ticks
// between them (at least the smallest normal double).
bool Scalable(double min, double max);

struct AxisLimits {
    double Min = 0;
    double Max = 1;
};

// What an axis shows for values that span [Min, Max]: exactly that span; a single value v (or
// a span too narrow to scale) shows as v ± |v|/10 (0 as -1 to 1), and no values as 0 to 1.
// Always Scalable.
AxisLimits LimitsFor(const ValueSpan& span);

struct AxisTicks {
    double Step = 0;
    std::vector<double> Values; // ascending, from Min to Max inclusive
};

// Ticks at the multiples of a round step (1, 2 or 5 times a power of ten) that lie in
// [min, max], the step the smallest that gives at most maxCount + 1 of them. None when the
// range is not finite and wider than zero.
AxisTicks RoundTicks(double min, double max, int maxCount);

// A tick's label: fixed with as many decimals as the step needs, or in exponent form for very
// large or very small values; the same in every locale.
std::string TickLabel(double value, double step);

} // namespace chart
