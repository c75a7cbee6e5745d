// The axes' scaling and ticks: what an empty, flat, ascending or partly non-finite set of
// values shows.

#include "chart/AxisScale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace chart;

namespace {

// Feeds tables of values to the axis functions and compares the results with worked-out
// expectations. Limits come from a ValueSpan filled one value at a time and handed to LimitsFor,
// while RoundTicks and TickLabel are called directly with plain numbers. The non-finite constants
// play two parts: as values they must be ignored, as ends of a range they must yield no ticks.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

AxisLimits Limits(std::initializer_list<double> values) {
    ValueSpan span;
    for (double v : values)
        span.Add(v);
    return LimitsFor(span);
}

} // namespace

// A lone value is widened by a tenth of its size: 5 gives 4.5 to 5.5 and -20 gives -22 to -18.
// Zero has no tenth to widen by, so it takes 1 each way, and kMax can grow downwards only, as a
// larger double does not exist.
TEST(AxisScale, LimitsHoldTheFiniteValuesAndAreNeverEmpty) {
    struct Case {
        std::initializer_list<double> values;
        double min, max;
    } cases[] = {
        {{}, 0, 1},
        {{kNaN, kInf, -kInf}, 0, 1}, // nothing finite: as empty
        {{0}, -1, 1},
        {{5, 5, 5}, 4.5, 5.5},
        {{-20}, -22, -18},
        {{0.5, 1, 2, 4}, 0.5, 4},
        {{3, kNaN, -1, kInf, 2}, -1, 3},
        {{kMax}, kMax - kMax / 10, kMax},
        {{-kMax, kMax}, -kMax, kMax},
        {{5e-324}, 5e-324 - 1, 5e-324 + 1}, // too small to widen by a tenth
        {{0, 5e-324}, -1, 1},               // too narrow for ticks: as one value
    };
    for (const Case& c : cases) {
        const AxisLimits limits = Limits(c.values);
        EXPECT_DOUBLE_EQ(limits.Min, c.min);
        EXPECT_DOUBLE_EQ(limits.Max, c.max);
        // EXPECT_DOUBLE_EQ forgives a few units in the last place, so the strict order is checked
        // apart.
        EXPECT_LT(limits.Min, limits.Max);
    }
}

TEST(AxisScale, TicksStandAtRoundValuesWithinTheRange) {
    struct Case {
        double min, max;
        int count;
        double step;
        std::vector<double> values;
    } cases[] = {
        {0, 100, 5, 20, {0, 20, 40, 60, 80, 100}},
        {0, 98.63280781519302, 5, 20, {0, 20, 40, 60, 80}},
        {-0.3, 0.35, 3, 0.5, {0}},
        {0.31, 0.97, 6, 0.2, {0.4, 0.6, 0.8}},
        {-1, 1, 1, 2, {0}},
        {4.5, 5.5, 10, 0.1, {4.5, 4.6, 4.7, 4.8, 4.9, 5, 5.1, 5.2, 5.3, 5.4, 5.5}},
    };
    for (const Case& c : cases) {
        const AxisTicks ticks = RoundTicks(c.min, c.max, c.count);
        EXPECT_DOUBLE_EQ(ticks.Step, c.step) << c.min << ".." << c.max;
        // The loop below indexes both vectors, so a wrong size has to stop the test here.
        ASSERT_EQ(ticks.Values.size(), c.values.size()) << c.min << ".." << c.max;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(ticks.Values[i], c.values[i], c.step * 1e-9);
    }
}

TEST(AxisScale, ExtremeRangesGiveFewTicksOrNone) {
    // The width of this range, twice kMax, overflows a double to infinity, yet the step must come
    // out finite.
    const AxisTicks wide = RoundTicks(-kMax, kMax, 4);
    EXPECT_TRUE(std::isfinite(wide.Step));
    EXPECT_FALSE(wide.Values.empty());
    EXPECT_LE(wide.Values.size(), 5u);
    for (double v : wide.Values)
        EXPECT_TRUE(std::isfinite(v));
    // Neighbouring doubles far from zero: long double cannot tell the ticks apart any more.
    EXPECT_LE(RoundTicks(1e300, std::nextafter(1e300, kInf), 1000).Values.size(), 1002u);
    // An equal, reversed, infinite or NaN range gives an empty list instead of an error or an
    // endless loop.
    EXPECT_TRUE(RoundTicks(1, 1, 5).Values.empty());
    EXPECT_TRUE(RoundTicks(2, 1, 5).Values.empty());
    EXPECT_TRUE(RoundTicks(0, kInf, 5).Values.empty());
    EXPECT_TRUE(RoundTicks(kNaN, 1, 5).Values.empty());
    // The huge count must be capped, not met: at most 1001 ticks come back for a billion asked.
    EXPECT_LE(RoundTicks(0, 1, 1 << 30).Values.size(), 1001u);
}

// The step decides the digits: 0.30000000000000004 at step 0.1 needs one decimal and reads 0.3.
// Very small and very large values change to exponent form.
TEST(AxisScale, LabelsShowWhatTheStepNeeds) {
    struct Case {
        double value, step;
        const char* label;
    } cases[] = {
        {0, 0.1, "0"},
        {0.30000000000000004, 0.1, "0.3"},
        {-0.5, 0.5, "-0.5"},
        {80, 20, "80"},
        {1234567, 1, "1234567"},
        {0.00025, 0.00005, "0.00025"},
        {2.5e-7, 5e-8, "2.5e-07"},
        {1e20, 1e19, "1e+20"},
        {-4e307, 2e307, "-4e+307"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickLabel(c.value, c.step), c.label) << c.value;
}
