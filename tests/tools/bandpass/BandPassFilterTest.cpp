/*
 * Checks a fourth-order band-pass filter that runs forward and then backward over arrays of traces
 * in place. Most checks copy the samples first, filter through the Filter helper with a logging
 * progress bar, and compare with Reference, a slow transcription of both passes, bit for bit. The
 * copy has to come before the call, since the filter overwrites its input. The design checks judge
 * coefficients separately, from their bits, their poles and their frequency response. The rest
 * covers refusals, errors in mid run, shared memory and buffer size.
 */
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
        // The upper limit is applied first and zero last, so a negative position ends at 0. With a
        // maximum of 17, position 20 is stored and logged as 17, which means a step past the end
        // shows up as a repeated entry in the log.
        position_ = std::max(std::min(position, max_), 0);
        log.push_back("position " + std::to_string(position_));
        // Called after storing and logging, so when onStep throws, Position() already returns the
        // value that triggered it. The error tests rely on that.
        if (onStep)
            onStep(position_);
    }
    int32_t Max() const override { return max_; }
    void SetMax(int32_t max) override {
        // A lower maximum pulls the position down silently: from position 50, a maximum of 17
        // leaves 17, and the log gains just the "max 17" entry.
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

// Owns the samples and a table of pointers into them, the form the filter takes. A copy duplicates
// the samples, but its pointers still lead to the samples of the original. The copies named before
// are therefore read through samples and must not be passed to Filter.
struct TraceArray {
    std::vector<std::vector<float>> samples;
    std::vector<float*> pointers;

    TraceArray(int32_t chCount, int32_t dotCount, unsigned seed = 1) : samples(chCount) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> value(-1, 1);
        for (auto& trace : samples) {
            trace.resize(dotCount);
            std::generate(trace.begin(), trace.end(), [&] { return value(random); });
            // Taken after the resize, which may move the storage. Resizing a trace later would
            // leave this pointer dangling. With dotCount 0 the vector may return a null pointer
            // here, so the empty traces in the tests can reach the filter as null.
            pointers.push_back(trace.data());
        }
    }
    int32_t ChCount() const { return static_cast<int32_t>(samples.size()); }
    // All traces have the same length, so the first one speaks for them. With no traces there is
    // none to ask and the count is 0, which is what the filter gets in the test with chCount 0.
    int32_t DotCount() const { return samples.empty() ? 0 : samples[0].size(); }
};

// Stricter than == in one way and looser in another: 0.0f and -0.0f differ here, while a NaN
// equals a NaN of the same bits. The second matters where untouched traces hold NaN. Vectors of
// different length compare unequal.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    });
}

// Keeps the two ways a message can come back apart: a refusal puts its text in outcome.message,
// while an error during the run goes to the callback and lands in shown.
struct FilterRun {
    BandPassOutcome outcome;
    std::vector<std::string> shown;
};

// Takes the cuts before the sample interval, whereas BandPassFilter takes the interval first. All
// three are floats, so a swapped order compiles without complaint. The samples of t are
// overwritten.
FilterRun Filter(TraceArray& t, float highCut, float lowCut, float sampleDt,
                 FakeProgress& progress) {
    FilterRun run;
    run.outcome = tools::BandPassFilter(
        t.pointers.data(), t.ChCount(), t.DotCount(), sampleDt, highCut, lowCut, progress,
        [&](const rtl::Exception& e) { run.shown.push_back(e.Message()); });
    return run;
}

// The forward pass transcribed term by term.
std::vector<float> ForwardPass(const std::vector<float>& x, const BandPassDesign& d) {
    const int n = static_cast<int>(x.size());
    const double G = d.Gain, G2 = 2.0 * d.Gain, A1 = d.A1, A2 = d.A2, A3 = d.A3, A4 = d.A4;
    std::vector<float> y(n);
    // Inputs and earlier outputs are read as floats and widened, so the sums run in double. The
    // order of the terms is part of the expected result, because it decides the rounding: for k of
    // 2 and 3 the feedback terms go from the oldest output to the newest, from k = 4 on from the
    // newest to the oldest.
    auto X = [&](int k) { return double(x[k]); };
    auto Y = [&](int k) { return double(y[k]); };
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
        // Rounded to float before the next step reads it back, so the rounding error feeds into
        // later outputs. Keeping y in double would give other bits.
        y[k] = float(s);
    }
    return y;
}

// Both passes transcribed term by term, one trace at a time.
std::vector<float> Reference(const std::vector<float>& x, const BandPassDesign& d) {
    // The backward pass reads the rounded floats of the forward pass, not its double sums.
    const std::vector<float> y = ForwardPass(x, d);
    const int n = static_cast<int>(x.size());
    const double G = d.Gain, G2 = 2.0 * d.Gain, A1 = d.A1, A2 = d.A2, A3 = d.A3, A4 = d.A4;
    std::vector<float> z(n);
    auto Y = [&](int k) { return double(y[k]); };
    auto Z = [&](int k) { return double(z[k]); };
    // Runs from the last sample down, because output k needs outputs k + 1 to k + 4. The first
    // four steps leave out terms past the end, as if zeros followed the trace. With n = 0 the loop
    // starts at -1 and does nothing; with n = 2 only the first two branches run.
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

// The largest magnitude among the roots of z^4 + A1 z^3 + A2 z^2 + A3 z + A4, found by
// Durand-Kerner iteration, that the numerator's double zeros do not cancel: a root at z = 1 or
// z = -1 where the polynomial is exactly zero, up to two of them at each, counts as cancelled.
long double LargestUncancelledPole(const BandPassDesign& d) {
    using C = std::complex<long double>;
    const long double a[5] = {1, d.A1, d.A2, d.A3, d.A4};
    auto p = [&](C z) { return (((z + a[1]) * z + a[2]) * z + a[3]) * z + a[4]; };
    C roots[4] = {{0.4L, 0.9L}, {0.4L, 0.9L}, {0.4L, 0.9L}, {0.4L, 0.9L}};
    // Turns the four equal entries into the powers 1 to 4 of 0.4 + 0.9i, for example -0.65 + 0.72i
    // for the second. The starts must differ, or the product q below would be zero, and they must
    // not all be real, or complex roots could not be reached.
    for (int i = 1; i < 4; ++i)
        roots[i] = roots[i - 1] * roots[0];
    // A fixed number of sweeps with no test for convergence. The count is generous because the
    // iteration closes in slowly on repeated roots, such as the double one at -1 in the hand-made
    // designs.
    for (int iteration = 0; iteration < 5000; ++iteration)
        for (int i = 0; i < 4; ++i) {
            C q = 1;
            for (int j = 0; j < 4; ++j)
                if (j != i)
                    q *= roots[i] - roots[j];
            // Stored at once, so the roots still to come in this sweep already use the improved
            // value.
            roots[i] -= p(roots[i]) / q;
        }
    long double largest = 0;
    int cancelled[2] = {0, 0}; // at z = 1, at z = -1
    for (const C& r : roots) {
        const int side = r.real() > 0 ? 0 : 1;
        const long double at = side == 0 ? 1 : -1;
        // The distance test allows for the error of the iteration, but the polynomial itself must
        // be exactly zero at the point: a root merely close to 1 is not cancelled and counts with
        // its magnitude. The limit of two follows from the numerator (z^2 - 1)^2, so a third root
        // at -1 still counts.
        if (std::abs(r - at) < 1e-6L && p(at) == 0.0L && cancelled[side] < 2) {
            ++cancelled[side];
            continue;
        }
        largest = std::max(largest, std::abs(r));
    }
    return largest;
}

} // namespace

TEST(BandPassDesign, WorkedExampleBitForBit) {
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    const float got[] = {d.C, d.Den, d.Gain, d.A1, d.A2, d.A3, d.A4};
    const uint32_t want[] = {0x3E222F88, 0x3F9FE1AC, 0x3CA485E4, 0xC0613060,
                             0x40960017, 0xC033D446, 0x3F242FAA};
    // Compares bits instead of using a tolerance, so a reordered calculation that rounds
    // differently fails here. The wanted values stand in the same order as got.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), want[i]) << "coefficient " << i;
}

TEST(BandPassDesign, BoundednessAgreesWithThePolesFoundNumerically) {
    struct Case {
        float high, low, dt;
        bool bounded;
    };
    const Case cases[] = {
        {60, 10, 0.001f, true},   {10, 5, 0.0005f, true},  {12, 10, 0.001f, true},
        {5, 4, 0.0005f, false},   {10, 60, 0.001f, false}, {60, -10, 0.001f, false},
        {600, 10, 0.001f, false}, {2, 1, 0.001f, false},   {0.2f, 0.1f, 0.001f, false},
        {499, 495, 0.001f, true}, // a root at exactly z = -1, cancelled
    };
    for (const Case& c : cases) {
        const BandPassDesign d = tools::DesignBandPass(c.high, c.low, c.dt);
        // The poles are found without StaysBounded, so the table of expected answers is itself
        // checked by a second method. The margin of 1e-9 keeps a pole on the circle from passing
        // as inside through rounding.
        const long double pole = LargestUncancelledPole(d);
        EXPECT_EQ(tools::StaysBounded(d), c.bounded) << c.low << "-" << c.high << " Hz";
        EXPECT_EQ(pole < 1 - 1e-9L, c.bounded) << c.low << "-" << c.high << " Hz, pole " << pole;
    }
}

// Designs made by hand from their poles, z^4 + A1 z^3 + A2 z^2 + A3 z + A4: only poles at
// exactly z = 1 or z = -1, at most two at each, are cancelled by the numerator.
TEST(BandPassDesign, OnlyPolesAtPlusOrMinusOneAreCancelled) {
    struct Case {
        const char* poles;
        float a1, a2, a3, a4;
        bool bounded;
    };
    // The coefficients come from multiplying out the factors. The first row is (z + 1) z (z^2 +
    // 0.25) = z^4 + z^3 + 0.25 z^2 + 0.25 z. They are all exact in binary, so the polynomial is
    // exactly zero at the roots of 1 and -1, as the cancelling rule demands.
    const Case cases[] = {
        {"-1, 0, +-0.5i", 1, 0.25f, 0.25f, 0, true},
        {"-1 twice, +-0.5i", 2, 1.25f, 0.5f, 0.25f, true},
        {"+1, -0.5, +-0.5i", -0.5f, -0.25f, -0.125f, -0.125f, true},
        {"+1 and -1, +-0.5i", 0, -0.75f, 0, -0.25f, true},
        {"-1 three times, 0.5", 2.5f, 1.5f, -0.5f, -0.5f, false},
        {"+-i on the circle, +-0.5i", 0, 1.25f, 0, 0.25f, false},
        {"-1, 1.5 outside, +-0.5i", -0.5f, -1.25f, -0.125f, -0.375f, false},
        {"all inside", 0, 0.5f, 0, 0.0625f, true}, // (z^2 + 0.25)^2
    };
    for (const Case& c : cases) {
        const BandPassDesign d{.Gain = 1, .A1 = c.a1, .A2 = c.a2, .A3 = c.a3, .A4 = c.a4};
        EXPECT_EQ(tools::StaysBounded(d), c.bounded) << c.poles;
        EXPECT_EQ(LargestUncancelledPole(d) < 1 - 1e-9L, c.bounded) << c.poles;
    }
}

// How far the float coefficients take the narrow bands from the design, one pass.
TEST(BandPassDesign, ResponseOfTheNarrowBandsNearTheLimits) {
    struct Case {
        float high, low, dt;
        double centre, atLow, atHigh; // dB, to the digits given; NAN where not checked
        double within;
    };
    const Case cases[] = {
        {10, 5, 0.0005f, 28.8, NAN, NAN, 0.05},
        {12, 10, 0.001f, 0.79, -2.90, -3.13, 0.01},
        {499, 495, 0.001f, -2.37, NAN, -6.66, 0.01},
    };
    for (const Case& c : cases) {
        const BandPassDesign d = tools::DesignBandPass(c.high, c.low, c.dt);
        auto dB = [&](double hz) {
            // Stands for z^-1 on the unit circle at the frequency hz. The numerator and
            // denominator below are the transfer function of one pass; running both passes doubles
            // the figure in dB, so -2.90 at a cut becomes -5.80.
            const std::complex<long double> zi =
                std::polar(1.0L, -2 * (long double)M_PI * hz * c.dt);
            const auto num = (long double)d.Gain * (1.0L - 2.0L * zi * zi + zi * zi * zi * zi);
            const auto den = 1.0L + (long double)d.A1 * zi + (long double)d.A2 * zi * zi +
                             (long double)d.A3 * zi * zi * zi +
                             (long double)d.A4 * zi * zi * zi * zi;
            return double(20 * std::log10(std::abs(num / den)));
        };
        const double t1 = double(c.high + double(c.low)) * c.dt * M_PI;
        const double t2 = double(c.high - double(c.low)) * c.dt * M_PI;
        // The centre of the band after the frequency warping of the digital design, not the
        // midpoint of the cuts. For 10 to 12 Hz at 1 ms it is about 10.95 Hz, where the midpoint
        // would be 11.
        const double centre = std::acos(std::cos(t1) / std::cos(t2)) / (2 * M_PI * c.dt);
        EXPECT_NEAR(dB(centre), c.centre, c.within) << c.low << "-" << c.high << " Hz";
        // A NAN in the table has to be skipped here, since a comparison with it would fail
        // whatever the response is.
        if (!std::isnan(c.atLow)) {
            EXPECT_NEAR(dB(c.low), c.atLow, c.within) << c.low << "-" << c.high << " Hz";
        }
        if (!std::isnan(c.atHigh)) {
            EXPECT_NEAR(dB(c.high), c.atHigh, c.within) << c.low << "-" << c.high << " Hz";
        }
    }
}

// Every width of batch, its padded tail, and traces too short for the first four outputs.
TEST(BandPassFilter, MatchesTheTermByTermPassesBitForBit) {
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    for (int32_t chCount : {1, 15, 16, 17, 33})
        for (int32_t dotCount : {0, 1, 2, 3, 4, 5, 6, 9, 68, 69, 300}) {
            // The seed differs for each pair of sizes because dotCount stays below 1000: 17 traces
            // of 300 samples use 17300. A failure can so be repeated with the same data.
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

// Trace pointers that share samples (the same trace twice, overlapping arrays) give the result
// of filtering one trace after the other over the same memory, in batches as well.
TEST(BandPassFilter, SharedSamplesGiveTheOneAtATimeResult) {
    struct Case {
        const char* what;
        int32_t chCount, dotCount;
        std::function<size_t(int32_t)> offset; // of trace i in the shared memory
    };
    // The offsets put the sharing at different places relative to a batch of 16. In the fourth
    // case traces 0 and 15 are the same, and so are 16 and 31. In the last, the final sample of a
    // trace is the first of the next, and trace 16 falls outside the first full batch.
    const Case cases[] = {
        {"trace 1 is trace 0", 20, 1000, [](int32_t i) { return i < 2 ? 0 : i * 1000; }},
        {"overlapping arrays", 20, 1000, [](int32_t i) { return i * 500; }},
        {"one trace sixteen times", 16, 300, [](int32_t) { return 0; }},
        {"the last of a batch is the first", 32, 200,
         [](int32_t i) { return i % 16 == 15 ? (i - 15) * 200 : i * 200; }},
        {"one sample shared", 17, 100, [](int32_t i) { return i * 99; }},
    };
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    for (const Case& c : cases) {
        // One trace length more than the highest offset needs, so the final comparison also covers
        // samples that belong to no trace and must stay as they were.
        TraceArray memory(1, c.chCount * c.dotCount + c.dotCount, 5);
        std::vector<float> want = memory.samples[0];
        std::vector<float*> traces;
        for (int32_t i = 0; i < c.chCount; ++i) {
            const size_t at = c.offset(i);
            traces.push_back(memory.samples[0].data() + at);
            // Read from want as the earlier traces left it, not from the original samples. Where
            // trace 1 is trace 0, the reference therefore filters the same samples twice.
            const std::vector<float> trace(want.begin() + at, want.begin() + at + c.dotCount);
            const std::vector<float> filtered = Reference(trace, d);
            std::copy(filtered.begin(), filtered.end(), want.begin() + at);
        }
        FakeProgress progress;
        const BandPassOutcome outcome =
            tools::BandPassFilter(traces.data(), c.chCount, c.dotCount, 0.001f, 60, 10, progress,
                                  [](const rtl::Exception& e) { ADD_FAILURE() << e.Message(); });
        EXPECT_EQ(outcome.status, Status::Filtered) << c.what;
        EXPECT_TRUE(SameBits(memory.samples[0], want)) << c.what;
    }
}

TEST(BandPassFilter, SinesInTheMiddleOfTheTrace) {
    struct Case {
        double hz, amplitude, tolerance;
    };
    // One pass leaves 1/sqrt(2) of the amplitude at a cut, so two passes leave 0.5. 26 Hz lies
    // near the centre of the band and comes through almost whole.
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
        // The 2000 samples span 2 s at 1 ms, which is 120, 20 and 52 periods for the three cases.
        // Over whole periods the squared sine sums to 1000, so dividing by 1000 makes s and q the
        // sine and cosine parts of the output amplitude.
        for (int k = 1000; k < 3000; ++k) {
            s += t.samples[0][k] * std::sin(w * k) / 1000;
            q += t.samples[0][k] * std::cos(w * k) / 1000;
        }
        EXPECT_NEAR(std::hypot(s, q), c.amplitude, c.tolerance) << c.hz << " Hz";
        // A phase of zero shows that the backward pass undoes the delay of the forward one; a
        // single pass would fail here at the cuts.
        EXPECT_NEAR(std::atan2(q, s), 0, 1e-4) << c.hz << " Hz";
    }
}

// Traces one sample longer than the longest that a batch takes: they go one at a time, so the run
// takes buffers of two trace lengths, not the 32 MiB and more of a batch of 16.
TEST(BandPassFilter, VeryLongTracesKeepTheWorkBuffersSmall) {
    // That is 262145 samples, so two buffers of one trace take 2097160 bytes, about 2 MiB. The
    // limit below adds 64 KiB to that.
    const int32_t dotCount = (1 << 18) + 1;
    TraceArray t(16, dotCount);
    const TraceArray before = t;
    FakeProgress progress;
    size_t allocated = 0;
    {
        // Lives in its own block so that the vectors made before and after it stay out of the sum.
        // The total does not drop when memory is freed, so buffers allocated anew for each trace
        // would exceed the limit too.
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
        // The log is compared as a whole, so the order counts as well: reset, maximum, show, one
        // step per trace, hide. With 17 traces the steps must still come singly although 16 are
        // filtered together, and with none the bar is shown and hidden without a step.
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
    // A band of zero width is accepted, unlike swapped cuts or two cuts of 0. The result is
    // compared with == 0, which lets negative zeros through as well.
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
    // At an interval of 0.001 s the Nyquist frequency is 1 / (2 * 0.001) = 500 Hz, and a high cut
    // of exactly 500 is already refused. Each row is wrong in one respect, and the message has to
    // name that one.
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
        // A refusal comes before the progress bar is touched, so not even the reset to 0 is
        // logged. The error callback stays silent too.
        EXPECT_TRUE(progress.log.empty()) << c.what;
        EXPECT_TRUE(run.shown.empty()) << c.what;
        for (int32_t i = 0; i < t.ChCount(); ++i)
            EXPECT_TRUE(SameBits(t.samples[i], before.samples[i])) << c.what;
    }
}

TEST(BandPassFilter, RefusesTraceSetsThatWouldLeaveTheArrays) {
    TraceArray t(3, 10);
    const TraceArray before = t;
    // The null stands between two usable traces, so the pointers must be checked before filtering
    // starts; otherwise trace 0 would already be changed at the comparison after the loop.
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

// The narrow bands near the limits: 4 to 5 Hz at 0.5 ms has a pole outside the unit circle and is
// refused; the other three stay bounded and are filtered.
TEST(BandPassFilter, NarrowBandsNearTheLimits) {
    {
        const BandPassDesign d = tools::DesignBandPass(5, 4, 0.0005f);
        std::vector<float> impulse(6001);
        impulse[0] = 1;
        // Shows why the design is refused: an impulse of 1 grows to about 1e16 in 6000 samples, or
        // 3 s, a factor of roughly 1.006 per sample on average. ForwardPass is used because
        // BandPassFilter would not run this design.
        const float grown = std::fabs(ForwardPass(impulse, d)[6000]);
        EXPECT_GT(grown, 1e15f);
        EXPECT_LT(grown, 1e17f);
        TraceArray t(2, 100);
        const TraceArray before = t;
        FakeProgress progress;
        const FilterRun run = Filter(t, 5, 4, 0.0005f, progress);
        EXPECT_EQ(run.outcome.status, Status::Refused);
        EXPECT_EQ(run.outcome.message, tools::MsgFilterUnstable);
        EXPECT_TRUE(SameBits(t.samples[0], before.samples[0]));
    }
    struct Case {
        float high, low, dt, peak; // the largest output sample stays below peak
    };
    // The first element names Case so that the type of the whole list can be deduced; the others
    // may then be plain braces. The 5 to 10 Hz band has the higher limit because its centre is
    // amplified by 28.8 dB, about 27 times, in one pass.
    for (const Case& c : {Case{10, 5, 0.0005f, 100}, {12, 10, 0.001f, 1}, {499, 495, 0.001f, 1}}) {
        TraceArray t(1, 40000);
        std::mt19937 random(3);
        std::normal_distribution<float> noise;
        std::generate(t.samples[0].begin(), t.samples[0].end(), [&] { return noise(random); });
        const TraceArray before = t;
        FakeProgress progress;
        ASSERT_EQ(Filter(t, c.high, c.low, c.dt, progress).outcome.status, Status::Filtered)
            << c.low << "-" << c.high << " Hz";
        const BandPassDesign d = tools::DesignBandPass(c.high, c.low, c.dt);
        EXPECT_TRUE(SameBits(t.samples[0], Reference(before.samples[0], d)));
        float peak = 0;
        for (float v : t.samples[0])
            peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, c.peak) << c.low << "-" << c.high << " Hz";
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
    // With batches of 16, trace 11 lies inside the first batch of 20 traces and trace 17 inside
    // the second. The progress cases need j of at least 1, since position 0 is also set at the
    // start of a run, before a trace is done.
    const Case cases[] = {
        {"progress, one at a time", 5, 3, true, 0},   {"progress, mid batch", 20, 11, true, 0},
        {"progress, last batch", 20, 17, true, 0},    {"progress, first step", 20, 1, true, 0},
        {"not a number", 5, 2, false, std::nanf("")}, {"infinite", 20, 13, false, INFINITY},
        {"first trace", 20, 0, false, -INFINITY},
    };
    const BandPassDesign d = tools::DesignBandPass(60, 10, 0.001f);
    for (const Case& c : cases) {
        TraceArray t(c.chCount, 64);
        // Samples 20 to 29 of trace j are replaced before the copy is taken, so the copy holds the
        // bad values and shows that they too are left as they were.
        if (!c.fromProgress)
            std::fill(t.samples[c.j].begin() + 20, t.samples[c.j].begin() + 30, c.bad);
        const TraceArray before = t;
        FakeProgress progress;
        if (c.fromProgress)
            progress.onStep = [&](int32_t position) {
                // Position j is reported once j traces are finished, so throwing here leaves trace
                // j as the first unfiltered one, the same split as with a bad sample in trace j.
                if (position == c.j)
                    throw rtl::EConvertError("stop");
            };
        const FilterRun run = Filter(t, 60, 10, 0.001f, progress);
        EXPECT_EQ(run.outcome.status, Status::Stopped) << c.what;
        EXPECT_EQ(run.outcome.tracesDone, c.j) << c.what;
        const std::string message = c.fromProgress ? "stop" : tools::MsgFilterNotFinite;
        EXPECT_EQ(run.shown, std::vector<std::string>{message}) << c.what;
        EXPECT_EQ(progress.Position(), c.j) << c.what;
        // An error leaves the bar visible at the last finished trace, unlike a complete run, which
        // hides it.
        EXPECT_TRUE(progress.Visible()) << c.what;
        for (int32_t i = 0; i < c.chCount; ++i) {
            // Traces after j in the same batch must be unchanged even though they are filtered
            // together with the finished ones. With j = 11, traces 11 to 15 are compared with the
            // copy.
            const std::vector<float> want =
                i < c.j ? Reference(before.samples[i], d) : before.samples[i];
            EXPECT_TRUE(SameBits(t.samples[i], want)) << c.what << ", trace " << i;
        }
    }
}

// The EConvertError of the previous test is turned into the status Stopped, but a
// std::runtime_error must reach the caller. It is thrown after the second trace, and the state of
// the samples is not checked.
TEST(BandPassFilter, LetsErrorsOutsideTheFamilyPass) {
    TraceArray t(3, 10);
    FakeProgress progress;
    progress.onStep = [](int32_t position) {
        if (position == 2)
            throw std::runtime_error("outside");
    };
    EXPECT_THROW(Filter(t, 60, 10, 0.001f, progress), std::runtime_error);
}
