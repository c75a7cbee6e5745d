#include "tools/bandpass/BandPassFilter.h"
#include "AllocatedBytes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using tools::BandPassDesign;
using tools::BandPassOutcome;
using Status = tools::BandPassOutcome::Status;

namespace {

// The dialog's progress bar: clamps as the bar does and logs every call.
class FakeProgress : public tools::ProgressIndicator {
public:
    std::vector<std::string> log;
    std::function<void(int32_t)> onStep; // called after each stored position

    int32_t Position() const override { return position_; }
    void SetPosition(int32_t position) override {
        position_ = std::max(std::min(position, max_), 0);
        log.push_back("position " + std::to_string(position_));
        if (onStep)
            onStep(position_);
    }
    int32_t Max() const override { return max_; }
    void SetMax(int32_t max) override {
        position_ = std::min(position_, max);
        max_ = max;
        log.push_back("max " + std::to_string(max));
    }
    void SetVisible(bool visible) override {
        log.push_back(visible ? "shown" : "hidden");
        visible_ = visible;
    }
    bool Visible() const { return visible_; }

private:
    int32_t position_ = 0;
    int32_t max_ = 100;
    bool visible_ = false;
};

struct TraceArray {
    std::vector<std::vector<float>> samples;
    std::vector<float*> pointers;

    TraceArray(int32_t chCount, int32_t dotCount, unsigned seed = 1) : samples(chCount) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> value(-1, 1);
        for (auto& trace : samples) {
            trace.resize(dotCount);
            std::generate(trace.begin(), trace.end(), [&] { return value(random); });
            pointers.push_back(trace.data());
        }
    }
    int32_t ChCount() const { return static_cast<int32_t>(samples.size()); }
    int32_t DotCount() const { return samples.empty() ? 0 : samples[0].size(); }
};

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    });
}

struct FilterRun {
    BandPassOutcome outcome;
    std::vector<std::string> shown;
};

FilterRun Filter(TraceArray& t, float highCut, float lowCut, float sampleDt,
                 FakeProgress& progress) {
    FilterRun run;
    run.outcome = tools::BandPassFilter(
        t.pointers.data(), t.ChCount(), t.DotCount(), sampleDt, highCut, lowCut, progress,
        [&](const rtl::Exception& e) { run.shown.push_back(e.Message()); });
    return run;
}

// Both passes transcribed term by term, one trace at a time.
std::vector<float> Reference(const std::vector<float>& x, const BandPassDesign& d) {
    const int n = static_cast<int>(x.size());
    const double G = d.Gain, G2 = 2.0 * d.Gain, A1 = d.A1, A2 = d.A2, A3 = d.A3, A4 = d.A4;
    std::vector<float> y(n), z(n);
    auto X = [&](int k) { return double(x[k]); };
    auto Y = [&](int k) { return double(y[k]); };
    auto Z = [&](int k) { return double(z[k]); };
    for (int k = 0; k < n; ++k) {
        double s;
        if (k == 0)
            s = G * X(0);
        else if (k == 1)
            s = G * X(1) - A1 * Y(0);
        else if (k == 2)
            s = G * X(2) - G2 * X(0) - A2 * Y(0) - A1 * Y(1);
        else if (k == 3)
            s = G * X(3) - G2 * X(1) - A3 * Y(0) - A2 * Y(1) - A1 * Y(2);
        else
            s = G * X(k) - G2 * X(k - 2) + G * X(k - 4) - A1 * Y(k - 1) - A2 * Y(k - 2) -
                A3 * Y(k - 3) - A4 * Y(k - 4);
        y[k] = float(s);
    }
    for (int k = n - 1; k >= 0; --k) {
        double s;
        if (k == n - 1)
            s = G * Y(n - 1);
        else if (k == n - 2)
            s = G * Y(n - 2) - A1 * Z(n - 1);
        else if (k == n - 3)
            s = G * Y(n - 3) - G2 * Y(n - 1) - A1 * Z(n - 2) - A2 * Z(n - 1);
        else if (k == n - 4)
            s = G * Y(n - 4) - G2 * Y(n - 2) - A1 * Z(n - 3) - A2 * Z(n - 2) - A3 * Z(n - 1);
        else
            s = G * Y(k) - G2 * Y(k + 2) + G * Y(k + 4) - A1 * Z(k + 1) - A2 * Z(k + 2) -
                A3 * Z(k + 3) - A4 * Z(k + 4);
        z[k] = float(s);
    }
    return z;
}

// Largest root magnitude of z^4 + A1 z^3 + A2 z^2 + A3 z + A4, by Durand-Kerner iteration.
long double LargestPole(const BandPassDesign& d) {
    using C = std::complex<long double>;
    const long double a[5] = {1, d.A1, d.A2, d.A3, d.A4};
    auto p = [&](C z) { return (((z + a[1]) * z + a[2]) * z + a[3]) * z + a[4]; };
    C roots[4] = {{0.4L, 0.9L}, {0.4L, 0.9L}, {0.4L, 0.9L}, {0.4L, 0.9L}};
    for (int i = 1; i < 4; ++i)
        roots[i] = roots[i - 1] * roots[0];
    for (int iteration = 0; iteration < 5000; ++iteration)
        for (int i = 0; i < 4; ++i) {
            C q = 1;
            for (int j = 0; j < 4; ++j)
                if (j != i)
                    q *= roots[i] - roots[j];
            roots[i] -= p(roots[i]) / q;
        }
    long double largest = 0;
    for (const C& r : roots)
        largest = std::max(largest, std::abs(r));
    return largest;
}

} // namespace

TEST(BandPassDesign, WorkedExampleBitForBit) {
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    const float got[] = {d.C, d.Den, d.Gain, d.A1, d.A2, d.A3, d.A4};
    const uint32_t want[] = {0x3E222F88, 0x3F9FE1AC, 0x3CA485E4, 0xC0613060,
                             0x40960017, 0xC033D446, 0x3F242FAA};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), want[i]) << "coefficient " << i;
}

TEST(BandPassDesign, StabilityAgreesWithThePolesFoundNumerically) {
    struct Case {
        float high, low, dt;
        bool stable;
    };
    const Case cases[] = {
        {60, 10, 0.001f, true},    {10, 5, 0.0005f, true},  {12, 10, 0.001f, true},
        {5, 4, 0.0005f, false},    {10, 60, 0.001f, false}, {60, -10, 0.001f, false},
        {600, 10, 0.001f, false},  {2, 1, 0.001f, false},   {0.2f, 0.1f, 0.001f, false},
        {499, 495, 0.001f, false}, // a root at exactly z = -1
    };
    for (const Case& c : cases) {
        const BandPassDesign d = tools::DesignBandPass(c.high, c.low, c.dt);
        const long double pole = LargestPole(d);
        EXPECT_EQ(tools::HasStablePoles(d), c.stable) << c.low << "-" << c.high << " Hz";
        EXPECT_EQ(pole < 1 - 1e-9L, c.stable) << c.low << "-" << c.high << " Hz, pole " << pole;
    }
}

// Every width of batch, its padded tail, and traces too short for the first four outputs.
TEST(BandPassFilter, MatchesTheTermByTermPassesBitForBit) {
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    for (int32_t chCount : {1, 15, 16, 17, 33})
        for (int32_t dotCount : {0, 1, 2, 3, 4, 5, 6, 9, 68, 69, 300}) {
            TraceArray t(chCount, dotCount, chCount * 1000 + dotCount);
            const TraceArray before = t;
            FakeProgress progress;
            const FilterRun run = Filter(t, 60, 10, 0.001f, progress);
            ASSERT_EQ(run.outcome.status, Status::Filtered);
            EXPECT_EQ(run.outcome.tracesDone, chCount);
            for (int32_t i = 0; i < chCount; ++i)
                EXPECT_TRUE(SameBits(t.samples[i], Reference(before.samples[i], d)))
                    << chCount << " traces of " << dotCount << ", trace " << i;
        }
}

TEST(BandPassFilter, SinesInTheMiddleOfTheTrace) {
    struct Case {
        double hz, amplitude, tolerance;
    };
    const Case cases[] = {{60, 0.5, 0.00005}, {10, 0.5, 0.00005}, {26, 1.0, 0.0004}};
    for (const Case& c : cases) {
        const double w = 2 * M_PI * c.hz * 0.001;
        TraceArray t(1, 4000);
        for (int k = 0; k < 4000; ++k)
            t.samples[0][k] = float(std::sin(w * k));
        FakeProgress progress;
        ASSERT_EQ(Filter(t, 60, 10, 0.001f, progress).outcome.status, Status::Filtered);
        // Whole periods of every case, far from both start transients.
        double s = 0, q = 0;
        for (int k = 1000; k < 3000; ++k) {
            s += t.samples[0][k] * std::sin(w * k) / 1000;
            q += t.samples[0][k] * std::cos(w * k) / 1000;
        }
        EXPECT_NEAR(std::hypot(s, q), c.amplitude, c.tolerance) << c.hz << " Hz";
        EXPECT_NEAR(std::atan2(q, s), 0, 1e-4) << c.hz << " Hz";
    }
}

// Traces one sample longer than the longest that a batch takes: they go one at a time, so the run
// takes buffers of two trace lengths, not the 32 MiB and more of a batch of 16.
TEST(BandPassFilter, VeryLongTracesKeepTheWorkBuffersSmall) {
    const int32_t dotCount = (1 << 18) + 1;
    TraceArray t(16, dotCount);
    const TraceArray before = t;
    FakeProgress progress;
    size_t allocated = 0;
    {
        bandpasstest::AllocatedBytes count;
        ASSERT_EQ(Filter(t, 60, 10, 0.001f, progress).outcome.status, Status::Filtered);
        allocated = count.Total();
    }
    // Beside the buffers: the progress log and the error display.
    EXPECT_LE(allocated, 2 * dotCount * sizeof(float) + (64 << 10)) << allocated;
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    for (int32_t i : {0, 15})
        EXPECT_TRUE(SameBits(t.samples[i], Reference(before.samples[i], d))) << i;
}

TEST(BandPassFilter, ShowsOneStepPerTraceAndHidesTheBar) {
    for (int32_t chCount : {0, 3, 17}) {
        TraceArray t(chCount, 20);
        FakeProgress progress;
        const FilterRun run = Filter(t, 60, 10, 0.001f, progress);
        EXPECT_EQ(run.outcome.status, Status::Filtered);
        EXPECT_TRUE(run.shown.empty());
        std::vector<std::string> want = {"position 0", "max " + std::to_string(chCount), "shown"};
        for (int32_t i = 1; i <= chCount; ++i)
            want.push_back("position " + std::to_string(i));
        want.push_back("hidden");
        EXPECT_EQ(progress.log, want);
    }
}

TEST(BandPassFilter, EqualCutsPassNothing) {
    TraceArray t(9, 50);
    FakeProgress progress;
    ASSERT_EQ(Filter(t, 30, 30, 0.001f, progress).outcome.status, Status::Filtered);
    for (const auto& trace : t.samples)
        EXPECT_TRUE(std::all_of(trace.begin(), trace.end(), [](float v) { return v == 0; }));
}

TEST(BandPassFilter, RefusesWhatItCannotFilterAndTouchesNothing) {
    using namespace tools;
    struct Case {
        const char* what;
        float high, low, dt;
        const char* message;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"swapped cuts", 10, 60, 0.001f, MsgFilterBadCuts},
        {"low cut 0", 60, 0, 0.001f, MsgFilterBadCuts},
        {"low cut below 0", 60, -10, 0.001f, MsgFilterBadCuts},
        {"high cut at Nyquist", 500, 10, 0.001f, MsgFilterBadCuts},
        {"high cut above Nyquist", 600, 10, 0.001f, MsgFilterBadCuts},
        {"cut not a number", nan, 10, 0.001f, MsgFilterBadCuts},
        {"both cuts 0", 0, 0, 0.001f, MsgFilterBadCuts},
        {"pole outside the circle", 5, 4, 0.0005f, MsgFilterUnstable},
        {"pole outside, narrow and low", 0.2f, 0.1f, 0.001f, MsgFilterUnstable},
        {"pole on the circle", 499, 495, 0.001f, MsgFilterUnstable},
        {"interval 0", 60, 10, 0, MsgFilterBadSampleDt},
        {"interval below 0", 60, 10, -0.001f, MsgFilterBadSampleDt},
        {"interval not a number", 60, 10, nan, MsgFilterBadSampleDt},
    };
    for (const Case& c : cases) {
        TraceArray t(9, 40);
        const TraceArray before = t;
        FakeProgress progress;
        const FilterRun run = Filter(t, c.high, c.low, c.dt, progress);
        EXPECT_EQ(run.outcome.status, Status::Refused) << c.what;
        EXPECT_STREQ(run.outcome.message.c_str(), c.message) << c.what;
        EXPECT_TRUE(progress.log.empty()) << c.what;
        EXPECT_TRUE(run.shown.empty()) << c.what;
        for (int32_t i = 0; i < t.ChCount(); ++i)
            EXPECT_TRUE(SameBits(t.samples[i], before.samples[i])) << c.what;
    }
}

TEST(BandPassFilter, RefusesTraceSetsThatWouldLeaveTheArrays) {
    TraceArray t(3, 10);
    const TraceArray before = t;
    float* const withNull[] = {t.pointers[0], nullptr, t.pointers[2]};
    struct Case {
        const char* what;
        float* const* traces;
        int32_t chCount, dotCount;
    };
    const Case cases[] = {
        {"no trace array", nullptr, 3, 10},
        {"a null trace", withNull, 3, 10},
        {"negative trace count", t.pointers.data(), -1, 10},
        {"negative sample count", t.pointers.data(), 3, -10},
    };
    for (const Case& c : cases) {
        FakeProgress progress;
        const BandPassOutcome outcome =
            tools::BandPassFilter(c.traces, c.chCount, c.dotCount, 0.001f, 60, 10, progress,
                                  [](const rtl::Exception&) { FAIL(); });
        EXPECT_EQ(outcome.status, Status::Refused) << c.what;
        EXPECT_STREQ(outcome.message.c_str(), tools::MsgFilterBadTraces) << c.what;
        EXPECT_TRUE(progress.log.empty()) << c.what;
    }
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SameBits(t.samples[i], before.samples[i]));
}

TEST(BandPassFilter, StableDesignsNearTheLimitsAreFiltered) {
    for (auto [high, low, dt] : {std::tuple{10.0f, 5.0f, 0.0005f}, {12.0f, 10.0f, 0.001f}}) {
        TraceArray t(2, 100);
        const TraceArray before = t;
        FakeProgress progress;
        ASSERT_EQ(Filter(t, high, low, dt, progress).outcome.status, Status::Filtered);
        const BandPassDesign d = tools::DesignBandPass(high, low, dt);
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_TRUE(SameBits(t.samples[i], Reference(before.samples[i], d)));
    }
}

// An error at trace j keeps traces 0 to j - 1 filtered and every later one as it was.
TEST(BandPassFilter, AnErrorEndsTheRunWithTheFinishedTracesKept) {
    struct Case {
        const char* what;
        int32_t chCount, j;
        bool fromProgress; // else trace j holds a sample whose result leaves the float range
        float bad;
    };
    const Case cases[] = {
        {"progress, one at a time", 5, 3, true, 0},   {"progress, mid batch", 20, 11, true, 0},
        {"progress, last batch", 20, 17, true, 0},    {"progress, first step", 20, 1, true, 0},
        {"not a number", 5, 2, false, std::nanf("")}, {"infinite", 20, 13, false, INFINITY},
        {"first trace", 20, 0, false, -INFINITY},
    };
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    for (const Case& c : cases) {
        TraceArray t(c.chCount, 64);
        if (!c.fromProgress)
            std::fill(t.samples[c.j].begin() + 20, t.samples[c.j].begin() + 30, c.bad);
        const TraceArray before = t;
        FakeProgress progress;
        if (c.fromProgress)
            progress.onStep = [&](int32_t position) {
                if (position == c.j)
                    throw rtl::EConvertError("stop");
            };
        const FilterRun run = Filter(t, 60, 10, 0.001f, progress);
        EXPECT_EQ(run.outcome.status, Status::Stopped) << c.what;
        EXPECT_EQ(run.outcome.tracesDone, c.j) << c.what;
        const std::string message = c.fromProgress ? "stop" : tools::MsgFilterNotFinite;
        EXPECT_EQ(run.shown, std::vector<std::string>{message}) << c.what;
        EXPECT_EQ(progress.Position(), c.j) << c.what;
        EXPECT_TRUE(progress.Visible()) << c.what;
        for (int32_t i = 0; i < c.chCount; ++i) {
            const std::vector<float> want =
                i < c.j ? Reference(before.samples[i], d) : before.samples[i];
            EXPECT_TRUE(SameBits(t.samples[i], want)) << c.what << ", trace " << i;
        }
    }
}

TEST(BandPassFilter, LetsErrorsOutsideTheFamilyPass) {
    TraceArray t(3, 10);
    FakeProgress progress;
    progress.onStep = [](int32_t position) {
        if (position == 2)
            throw std::runtime_error("outside");
    };
    EXPECT_THROW(Filter(t, 60, 10, 0.001f, progress), std::runtime_error);
}
