/*
 * Checks the spectrum drawing by running it on seeded noise traces and comparing the plan, the
 * drawn points and the work arrays with exact figures or with independent calculations. A test
 * takes the default request of a Traces object, changes fields of a copy through With, and passes
 * it to Draw with a RecordingSink. An accepted draw clears the sink, adds one point per bin for
 * the known kinds and repaints once; a refused one leaves sink and arrays alone. The work arrays
 * belong to Traces and are overwritten by the next accepted draw, so amplitudes and phases have to
 * be read or copied before it.
 */
#include "tools/spectrum/ComputeSpectrum.h"

#include "rtl/Convert.h"
#include "tools/spectrum/ComplexFFT.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using tools::ComputeSpectrum;
using tools::SpectrumOutcome;
using tools::SpectrumRequest;
using tools::SpectrumWork;

namespace {

// Stores the points as the chart's series would, and counts the other calls.
struct RecordingSink : tools::SpectrumSink {
    std::vector<double> x, y;
    // Both counts run over the sink's whole life and Clear does not reset them. A test that reuses
    // one sink for several draws therefore compares totals.
    int clears = 0, repaints = 0;
    void Clear() override {
        ++clears;
        x.clear();
        y.clear();
    }
    void AddXY(double px, double py) override {
        x.push_back(px);
        y.push_back(py);
    }
    void Repaint() override { ++repaints; }
};

// A host trace set of noise on a constant offset, with the work arrays that a dialog on it holds.
struct Traces {
    std::vector<std::vector<float>> samples;
    // Points into the buffers of samples. Tests may change sample values in place, but resizing a
    // trace or copying the whole object would leave these pointers on the wrong buffers.
    std::vector<const float*> pointers;
    float dt;
    SpectrumWork work;

    Traces(int32_t chCount, int32_t dotCount, float sampleDt, float offset = 0.25f)
        : samples(chCount, std::vector<float>(dotCount)), dt(sampleDt) {
        // The seed depends only on the two counts, 1 * 7919 + 1000 = 8919 for one trace of 1000
        // samples. Runs thus repeat, and two sets of equal size differ only by their offset.
        std::mt19937 gen(uint32_t(chCount * 7919 + dotCount));
        std::normal_distribution<float> noise;
        for (auto& trace : samples) {
            for (float& s : trace)
                s = offset + noise(gen);
            pointers.push_back(trace.data());
        }
        EXPECT_TRUE(work.Allocate(dotCount));
    }

    // The dialog's opening draw: the whole of trace 1, up to the default end frequency.
    SpectrumRequest Request() const {
        SpectrumRequest r;
        r.traces = pointers.data();
        r.chCount = int32_t(samples.size());
        r.dotCount = int32_t(samples[0].size());
        r.sampleDt = dt;
        // Sample and trace numbers count from 1 and the end is included, so 1 to dotCount is the
        // whole trace.
        r.beginDot = 1;
        r.endDot = r.dotCount;
        r.chNo = 1;
        r.beginFreq = 0;
        // The detour through text and float matters: for 0.001f it ends slightly below 0.5 / dt,
        // which costs one bin, as DefaultEndFrequencySelectsTheBinsBelowNyquist shows.
        r.endFreq = float(rtl::StrToFloat(rtl::FloatToStr(0.5 / double(dt))));
        return r;
    }

    SpectrumOutcome Draw(const SpectrumRequest& r, RecordingSink& sink) {
        return ComputeSpectrum(r, work, sink);
    }
    // The transform takes its input in BufRe and BufIm and leaves amplitude and phase in degrees
    // in the same arrays. The window is therefore gone after a draw, and these two describe the
    // last accepted one.
    double Amplitude(int32_t bin) const { return work.BufRe()[bin]; }
    double Phase(int32_t bin) const { return work.BufIm()[bin]; }
};

// Works on its own copy, so one base request can serve many variations without a change leaking
// from one case into the next.
SpectrumRequest With(SpectrumRequest r, const std::function<void(SpectrumRequest&)>& change) {
    change(r);
    return r;
}

std::vector<double> Copy(const double* a, int32_t n) {
    return std::vector<double>(a, a + n);
}

// Comparing bit patterns tells 0 from -0 and lets a NaN equal itself, which == would not. A failed
// ASSERT leaves only this helper; the calling test goes on.
void ExpectSameBits(const std::vector<double>& got, const std::vector<double>& want,
                    const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < got.size(); ++k)
        ASSERT_EQ(std::bit_cast<uint64_t>(got[k]), std::bit_cast<uint64_t>(want[k]))
            << what << "[" << k << "]";
}

} // namespace

TEST(ComputeSpectrum, BinSpacingAndRangeAtOneMillisecond) {
    Traces t(1, 1000, 0.001f);
    RecordingSink sink;
    const SpectrumOutcome out = t.Draw(With(t.Request(), [](auto& r) { r.endFreq = 100; }), sink);
    ASSERT_TRUE(out.Drawn()) << out.refusal;
    EXPECT_EQ(out.plan.winLen, 1000);
    EXPECT_EQ(out.plan.nFFT, 1024);
    EXPECT_EQ(out.plan.nBits, 10);
    // 1 / (1024 * 0.001f). It is a little under 0.9765625 because 0.001f is a little over 0.001.
    EXPECT_EQ(out.plan.freqStep, 0.9765624536157724);
    EXPECT_EQ(out.plan.beginBin, 0);
    // 100 / 0.97656 = 102.4 is cut to 102. The end bin is excluded, so the last point is bin 101
    // at 98.63 Hz.
    EXPECT_EQ(out.plan.endBin, 102);
    ASSERT_EQ(sink.x.size(), 102u);
    EXPECT_EQ(sink.x.back(), 98.63280781519302);
    for (size_t i = 0; i < sink.x.size(); ++i) {
        // Exact equality requires each frequency to be the product of bin and step; a running sum
        // would gather rounding errors and could fail.
        ASSERT_EQ(sink.x[i], double(i) * out.plan.freqStep) << i;
        ASSERT_EQ(sink.y[i], t.Amplitude(int32_t(i))) << i;
    }
    EXPECT_EQ(sink.clears, 1);
    EXPECT_EQ(sink.repaints, 1);
}

// The dialog's default end frequency, written as its text and read back as a float.
TEST(ComputeSpectrum, DefaultEndFrequencySelectsTheBinsBelowNyquist) {
    struct Case {
        float dt;
        const char* text; // empty: the end frequency is typed as given
        float endFreq;
        int32_t endBin;
    };
    // The default end is just under 512 steps of 0.97656 Hz and is cut to 511, while a typed 500
    // is just over and gives 512. With 0.0009765625f, exactly 1/1024, the step is 1 Hz and nothing
    // is lost to rounding.
    for (const Case c : {Case{0.001f, "499.999976251275", 0, 511}, Case{0.001f, "", 500, 512},
                         Case{0.0009765625f, "512", 0, 512}}) {
        Traces t(1, 1000, c.dt);
        SpectrumRequest r = t.Request();
        if (*c.text != 0)
            EXPECT_EQ(rtl::FloatToStr(0.5 / double(c.dt)), c.text);
        else
            r.endFreq = c.endFreq;
        RecordingSink sink;
        const SpectrumOutcome out = t.Draw(r, sink);
        ASSERT_TRUE(out.Drawn()) << out.refusal;
        EXPECT_EQ(out.plan.endBin, c.endBin) << c.dt << " " << c.text;
        EXPECT_EQ(sink.x.size(), size_t(c.endBin)) << c.dt << " " << c.text;
    }
    // Floats just below 500 are 2^-15 apart, and the text's value lies nearer to the first of them
    // than to 500.
    EXPECT_EQ(float(rtl::StrToFloat("499.999976251275")), 500.0f - 0x1p-15f);
}

// Kinds 0, 1 and 2 draw amplitude, power and phase, and the logarithmic flag has no effect on
// phase. An unknown kind is not refused: it clears the old curve and repaints without adding a
// point.
TEST(ComputeSpectrum, EachKindDrawsItsValue) {
    Traces t(2, 600, 0.002f);
    struct Case {
        int32_t freqType;
        bool logarithmic;
        std::function<double(const Traces&, int32_t)> y; // null: no point
    };
    const auto amplitude = [](const Traces& t, int32_t i) { return t.Amplitude(i); };
    const auto power = [](const Traces& t, int32_t i) { return t.Amplitude(i) * t.Amplitude(i); };
    const auto phase = [](const Traces& t, int32_t i) { return t.Phase(i); };
    for (const Case& c : {Case{0, false, amplitude}, Case{1, false, power}, Case{2, false, phase},
                          Case{2, true, phase}, Case{-1, false, nullptr}, Case{-1, true, nullptr},
                          Case{3, false, nullptr}}) {
        RecordingSink sink;
        sink.AddXY(1, 1); // the previous curve
        const SpectrumRequest r = With(t.Request(), [&](auto& r) {
            // Samples 11 to 500 are 490 values and get a transform of 512. 20 Hz is then 20.48
            // steps and 200 Hz is 204.8, so bins 20 to 203 are drawn.
            r.chNo = 2;
            r.beginDot = 11;
            r.endDot = 500;
            r.beginFreq = 20;
            r.endFreq = 200;
            r.freqType = c.freqType;
            r.logarithmic = c.logarithmic;
        });
        const SpectrumOutcome out = t.Draw(r, sink);
        ASSERT_TRUE(out.Drawn()) << out.refusal;
        EXPECT_EQ(sink.clears, 1);
        EXPECT_EQ(sink.repaints, 1);
        if (!c.y) {
            EXPECT_TRUE(sink.x.empty()) << c.freqType;
            continue;
        }
        ASSERT_EQ(sink.y.size(), size_t(out.plan.endBin - out.plan.beginBin)) << c.freqType;
        EXPECT_EQ(out.plan.beginBin, 20); // 20 Hz at 1 / (512 * 0.002) Hz a bin
        // The sink counts from the first drawn point and the work arrays from bin 0, hence the
        // shift by beginBin.
        for (int32_t i = out.plan.beginBin; i < out.plan.endBin; ++i)
            ASSERT_EQ(sink.y[i - out.plan.beginBin], c.y(t, i)) << c.freqType << " bin " << i;
    }
}

TEST(ComputeSpectrum, LogarithmicReferenceStartsFromBinZero) {
    // A large offset makes bin 0 the largest amplitude by far.
    Traces t(1, 1000, 0.001f, 50.0f);
    // Returns only the drawn values. The window is the same in each call, so the amplitudes read
    // from t afterwards fit any of these draws.
    auto logDraw = [&](int32_t freqType, float beginFreq) {
        RecordingSink sink;
        EXPECT_TRUE(t.Draw(With(t.Request(),
                                [&](auto& r) {
                                    r.freqType = freqType;
                                    r.logarithmic = true;
                                    r.beginFreq = beginFreq;
                                }),
                           sink)
                        .Drawn());
        return sink.y;
    };

    // Bin 0 outside the range still sets the reference: every drawn value lies below 0.
    const std::vector<double> outside = logDraw(0, 10);
    ASSERT_FALSE(outside.empty());
    // Below -1 means that no drawn bin reaches 1/e, about 37 percent, of bin 0.
    EXPECT_LT(*std::max_element(outside.begin(), outside.end()), -1.0);
    const double bin10 = t.Amplitude(10), bin0 = t.Amplitude(0);
    EXPECT_EQ(outside[0], std::log(bin10 / bin0));

    // Within the range the largest drawn bin shows 0, and the logarithm is the natural one.
    const std::vector<double> inside = logDraw(0, 0);
    EXPECT_EQ(*std::max_element(inside.begin(), inside.end()), 0.0);
    EXPECT_EQ(inside[0], 0.0);

    // Power: its own reference (the square), twice the amplitude's value at every bin.
    const std::vector<double> power = logDraw(1, 10);
    ASSERT_EQ(power.size(), outside.size());
    // ln(a * a / (r * r)) is 2 ln(a / r), but the squares round differently, so the match is close
    // and not exact. The constant term keeps the tolerance above zero where the logarithm is near
    // 0.
    for (size_t i = 0; i < power.size(); ++i)
        ASSERT_NEAR(power[i], 2 * outside[i], 1e-12 * std::fabs(outside[i]) + 1e-14) << i;
}

TEST(ComputeSpectrum, ReferenceIsTheLargestDrawnBinWhenBinZeroIsSmaller) {
    Traces t(1, 1000, 0.001f, 0.0f);
    // A zero-mean window keeps bin 0 small.
    float sum = 0;
    for (float s : t.samples[0])
        sum += s;
    for (float& s : t.samples[0])
        s -= sum / 1000;
    RecordingSink sink;
    ASSERT_TRUE(t.Draw(With(t.Request(),
                            [](auto& r) {
                                r.logarithmic = true;
                                r.beginFreq = 50;
                            }),
                       sink)
                    .Drawn());
    // Makes sure that the data really poses the case. 50 Hz is 51.2 steps and the end bin 511 is
    // excluded, so the drawn bins are 51 to 510.
    ASSERT_LT(t.Amplitude(0), *std::max_element(t.work.BufRe() + 51, t.work.BufRe() + 511));
    EXPECT_EQ(*std::max_element(sink.y.begin(), sink.y.end()), 0.0);
}

// 50.1 and 50.5 Hz are 51.3 and 51.7 steps; both are cut to bin 51, and a range that excludes its
// end then holds nothing. A begin of -300 or 3e38 lies outside the arrays, yet an empty range
// reads no bin and is accepted.
TEST(ComputeSpectrum, EmptyFrequencyRangesDrawNoPointAndAreNotRefused) {
    Traces t(1, 1000, 0.001f);
    struct Case {
        float beginFreq, endFreq;
    };
    // Equal, reversed, narrower than a bin, both below zero, both past the arrays.
    for (const Case c :
         {Case{50, 50}, Case{100, 50}, Case{50.1f, 50.5f}, Case{-300, -400}, Case{3e38f, 1e30f}}) {
        RecordingSink sink;
        // This point has to vanish: an empty range still replaces the previous curve, whereas a
        // refusal keeps it.
        sink.AddXY(1, 1);
        const SpectrumOutcome out = t.Draw(With(t.Request(),
                                                [&](auto& r) {
                                                    r.beginFreq = c.beginFreq;
                                                    r.endFreq = c.endFreq;
                                                }),
                                           sink);
        ASSERT_TRUE(out.Drawn()) << c.beginFreq << " " << out.refusal;
        EXPECT_TRUE(sink.x.empty()) << c.beginFreq;
        EXPECT_EQ(sink.clears, 1);
        EXPECT_EQ(sink.repaints, 1);
    }
}

// A window much shorter than the trace, drawn up to the end of the work arrays.
TEST(ComputeSpectrum, BinsAboveTheTransformLengthAreZero) {
    // The work arrays are sized for 1000 samples, so they reach past the 128 bins that the short
    // window's transform fills. Bins 128 to 191 have amplitude zero, and their logarithm needs a
    // finite substitute.
    Traces t(1, 1000, 0.001f);
    const SpectrumRequest base = With(t.Request(), [](auto& r) {
        r.endDot = 100;     // NFFT 128, a bin every 7.8125 Hz
        r.endFreq = 1500.0; // bin 192
    });
    RecordingSink amp, pha, logAmp, logPow;
    ASSERT_TRUE(t.Draw(base, amp).Drawn());
    ASSERT_TRUE(t.Draw(With(base, [](auto& r) { r.freqType = 2; }), pha).Drawn());
    ASSERT_TRUE(t.Draw(With(base, [](auto& r) { r.logarithmic = true; }), logAmp).Drawn());
    ASSERT_TRUE(t.Draw(With(base,
                            [](auto& r) {
                                r.logarithmic = true;
                                r.freqType = 1;
                            }),
                       logPow)
                    .Drawn());
    ASSERT_EQ(amp.y.size(), 192u);
    // The lowest value is searched only in the 128 bins of the transform, since the floor for the
    // zero bins is derived from it.
    const double lowestAmp = *std::min_element(logAmp.y.begin(), logAmp.y.begin() + 128);
    const double lowestPow = *std::min_element(logPow.y.begin(), logPow.y.begin() + 128);
    for (int32_t i = 128; i < 192; ++i) {
        ASSERT_EQ(amp.y[i], 0.0) << i;
        ASSERT_EQ(pha.y[i], 0.0) << i;
        ASSERT_FALSE(std::signbit(pha.y[i])) << i;
        // The floor: one e-fold of amplitude under the lowest finite value.
        ASSERT_EQ(logAmp.y[i], lowestAmp - 1.0) << i;
        // Power is the square of amplitude, so one e-fold of amplitude is two of power. The power
        // floor stays twice the amplitude floor.
        ASSERT_EQ(logPow.y[i], lowestPow - 2.0) << i;
    }
    EXPECT_NEAR(logPow.y[150], 2 * logAmp.y[150], 1e-12);
}

// With every bin zero there is neither a reference nor a lowest finite value. The logarithmic
// kinds then draw their floor as if the lowest value were 0: -1 for amplitude and -2 for power.
TEST(ComputeSpectrum, SilentWindowDrawsFiniteValues) {
    Traces t(1, 256, 0.004f);
    std::fill(t.samples[0].begin(), t.samples[0].end(), 0.0f);
    struct Case {
        int32_t freqType;
        bool logarithmic;
        double y;
    };
    for (const Case c : {Case{0, false, 0.0}, Case{1, false, 0.0}, Case{2, false, 0.0},
                         Case{0, true, -1.0}, Case{1, true, -2.0}}) {
        RecordingSink sink;
        ASSERT_TRUE(t.Draw(With(t.Request(),
                                [&](auto& r) {
                                    r.freqType = c.freqType;
                                    r.logarithmic = c.logarithmic;
                                }),
                           sink)
                        .Drawn());
        // A window of exactly 256 samples gets a transform of 512, the next power of two above its
        // length. The default end frequency falls just short of 256 steps and is cut to 255.
        ASSERT_EQ(sink.y.size(), 255u);
        for (double y : sink.y) {
            ASSERT_EQ(y, c.y) << c.freqType << c.logarithmic;
            // -0 equals 0 in the comparison above, so the sign is tested separately.
            ASSERT_FALSE(std::signbit(y) && y == 0) << c.freqType;
        }
    }
}

TEST(ComputeSpectrum, UpperHalfMirrorsTheLowerForARealWindow) {
    Traces t(1, 1000, 0.001f);
    RecordingSink sink;
    const SpectrumOutcome out = t.Draw(With(t.Request(), [](auto& r) { r.endFreq = 1000; }), sink);
    ASSERT_TRUE(out.Drawn()) << out.refusal;
    ASSERT_EQ(out.plan.endBin, 1024); // 1000 Hz lies a little past the last bin's 999.99995
    const int32_t n = out.plan.nFFT;
    double peak = 0;
    for (int32_t k = 0; k < n; ++k)
        peak = std::max(peak, t.Amplitude(k));
    // Bin n - k is the complex conjugate of bin k for real input: equal amplitude, opposite phase.
    // Bins 0 and n / 2 are their own partners and are left out.
    for (int32_t k = 1; k < n / 2; ++k) {
        ASSERT_NEAR(t.Amplitude(n - k), t.Amplitude(k), 1e-9 * peak) << k;
        // The phase's error grows as the bin's share of the peak shrinks; near +-90 degrees the
        // two halves may fall on the two sides of the branch.
        if (std::fabs(t.Phase(k)) < 89.99) {
            ASSERT_NEAR(t.Phase(n - k), -t.Phase(k), 1e-6 * peak / t.Amplitude(k)) << k;
        }
    }
}

// The transform's definition summed directly in long double, with its angle constant.
TEST(ComputeSpectrum, AmplitudeAndPhaseMatchADirectTransform) {
    Traces t(3, 1000, 0.001f);
    RecordingSink sink;
    const SpectrumOutcome out = t.Draw(With(t.Request(),
                                            [](auto& r) {
                                                r.chNo = 3;
                                                r.beginDot = 37;
                                                r.endDot = 936; // 900 samples, NFFT 1024
                                            }),
                                       sink);
    ASSERT_TRUE(out.Drawn()) << out.refusal;
    const int32_t n = out.plan.nFFT;
    ASSERT_EQ(n, 1024);
    constexpr long double P = 6.283185306L;
    // Trace 3 and sample 37 count from 1, which makes them index 2 and offset 36.
    const float* window = t.samples[2].data() + 36;
    std::vector<long double> amp(n), pha(n);
    long double peak = 0;
    for (int32_t k = 0; k < n; ++k) {
        long double re = 0, im = 0;
        // The transform's remaining 124 inputs are zero padding and add nothing to the sum.
        for (int32_t s = 0; s < 900; ++s) {
            // P is slightly less than 2 pi, so whole turns do not cancel exactly. Reducing s * k
            // modulo n first keeps the angle within one turn, as the transform's own factors do.
            const long double angle = P * ((int64_t(s) * k) % n) / n;
            re += window[s] * std::cos(angle);
            im -= window[s] * std::sin(angle);
        }
        amp[k] = std::sqrt(re * re + im * im);
        // atan of the quotient, not atan2: the phase stays between -90 and 90 degrees, and
        // opposite points share one value.
        pha[k] = std::atan(im / re) * 360 / P;
        peak = std::max(peak, amp[k]);
    }
    for (int32_t k = 0; k < n; ++k) {
        ASSERT_NEAR(t.Amplitude(k), double(amp[k]), 1e-9 * double(peak)) << k;
        // A weak bin's phase is mostly rounding error, so only bins above a thousandth of the peak
        // are compared, with a tolerance that widens as the amplitude falls.
        if (amp[k] > 1e-3 * peak) {
            ASSERT_NEAR(t.Phase(k), double(pha[k]), double(1e-6L * peak / amp[k])) << k;
        }
    }
    ASSERT_EQ(sink.y.size(), size_t(out.plan.endBin));
    for (size_t i = 0; i < sink.y.size(); ++i)
        ASSERT_NEAR(sink.y[i], double(amp[i]), 1e-9 * double(peak)) << i;
}

// The arrays after each draw hold what the plain steps leave: all four zeroed over FFTLen, the
// window copied, the transform run. A long window, then a short one on another trace, so that
// stale spectrum values past the short transform would show.
TEST(ComputeSpectrum, WorkArraysEndAsThePlainStepsLeaveThem) {
    Traces t(2, 1000, 0.001f);
    const int32_t fftLen = t.work.FFTLen();
    // NaN marks each element beforehand. One that the first draw failed to write would differ from
    // the expected zeros, which freshly allocated memory might hide.
    for (double* a : {t.work.BufRe(), t.work.BufIm(), t.work.SpecRe(), t.work.SpecIm()})
        std::fill(a, a + fftLen, std::numeric_limits<double>::quiet_NaN());
    struct Window {
        int32_t chNo, beginDot, endDot;
    };
    // Window lengths 1000, 101 and 1 lead to transforms of 1024, 128 and 2 points, so each draw
    // has to zero what the longer one before it left behind.
    for (const Window w : {Window{1, 1, 1000}, Window{2, 900, 1000}, Window{2, 5, 5}}) {
        RecordingSink sink;
        const SpectrumOutcome out = t.Draw(With(t.Request(),
                                                [&](auto& r) {
                                                    r.chNo = w.chNo;
                                                    r.beginDot = w.beginDot;
                                                    r.endDot = w.endDot;
                                                }),
                                           sink);
        ASSERT_TRUE(out.Drawn()) << out.refusal;
        std::vector<double> re(fftLen, 0.0), im(fftLen, 0.0), sre(fftLen, 0.0), sim(fftLen, 0.0);
        for (int32_t k = 0; k <= w.endDot - w.beginDot; ++k)
            re[k] = t.samples[w.chNo - 1][w.beginDot - 1 + k];
        // The closing 0 and 1 select the forward direction and polar output. The call overwrites
        // re and im with amplitude and phase, just as BufRe and BufIm are overwritten.
        tools::ComplexFFT(re.data(), im.data(), out.plan.nFFT, out.plan.nBits, sre.data(),
                          sim.data(), 0, 1);
        ExpectSameBits(Copy(t.work.BufRe(), fftLen), re, "BufRe");
        ExpectSameBits(Copy(t.work.BufIm(), fftLen), im, "BufIm");
        ExpectSameBits(Copy(t.work.SpecRe(), fftLen), sre, "SpecRe");
        ExpectSameBits(Copy(t.work.SpecIm(), fftLen), sim, "SpecIm");
    }
}

// Requests that would read outside a trace or the work arrays: refused with their message,
// nothing touched, the previous curve left on show.
TEST(ComputeSpectrum, RefusesWhatWouldReadOutsideTheTraceOrTheArrays) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::string window = "起始点数必须在1到结束点数之间,结束点数不能大于每道采样点数1000!";
    const std::string trace = "道号必须在1到3之间!";
    // The limit in the text is 1 / 0.001f, which is 1024 steps: the frequency at the end of the
    // arrays.
    const std::string freq = "起始频率不能小于0,结束频率不能大于999.999952502551!";
    // Still empty when the cases are built. The null trace case holds a reference and calls data()
    // only when it is applied, after the vector has been filled below.
    std::vector<const float*> withNull;
    struct Case {
        const char* name;
        std::function<void(SpectrumRequest&)> change;
        std::string message;
    };
    // Each case changes an accepted request, so the change alone causes the refusal. Bins are cut
    // toward zero: -1 Hz is -1.02 steps and gives bin -1, while -0.5 Hz gives bin 0 and is
    // accepted further down. A dotCount of 1024 needs a transform of 2048 and so exceeds arrays
    // made for 1000.
    const std::vector<Case> cases = {
        {"no trace array", [](auto& r) { r.traces = nullptr; }, tools::MsgSpectrumBadTraces},
        {"no trace", [](auto& r) { r.chCount = 0; }, tools::MsgSpectrumBadTraces},
        {"no sample", [](auto& r) { r.dotCount = 0; }, tools::MsgSpectrumBadTraces},
        {"too many samples", [](auto& r) { r.dotCount = 1 << 30; }, tools::MsgSpectrumTooManyDots},
        {"zero interval", [](auto& r) { r.sampleDt = 0; }, tools::MsgSpectrumBadSampleDt},
        {"negative interval", [](auto& r) { r.sampleDt = -0.001f; }, tools::MsgSpectrumBadSampleDt},
        {"interval not a number", [&](auto& r) { r.sampleDt = nan; },
         tools::MsgSpectrumBadSampleDt},
        {"infinite interval", [&](auto& r) { r.sampleDt = inf; }, tools::MsgSpectrumBadSampleDt},
        {"arrays for a shorter trace", [](auto& r) { r.dotCount = 1024; },
         tools::MsgSpectrumNoWork},
        {"begin 0", [](auto& r) { r.beginDot = 0; }, window},
        {"begin after end", [](auto& r) { r.beginDot = 501, r.endDot = 500; }, window},
        {"end past the trace", [](auto& r) { r.endDot = 1001; }, window},
        {"negative end", [](auto& r) { r.beginDot = -10, r.endDot = -5; }, window},
        {"trace 0", [](auto& r) { r.chNo = 0; }, trace},
        {"trace past the set", [](auto& r) { r.chNo = 4; }, trace},
        {"end bin past the arrays", [](auto& r) { r.endFreq = 1001; }, freq},
        {"begin bin below 0", [](auto& r) { r.beginFreq = -1; }, freq},
        {"end beyond 32 bits", [](auto& r) { r.endFreq = 3e38f; }, freq},
        {"infinite end", [&](auto& r) { r.endFreq = inf; }, freq},
        {"begin not a number", [&](auto& r) { r.beginFreq = nan; }, freq},
        {"null trace", [&](auto& r) { r.traces = withNull.data(), r.chNo = 2; },
         "第2道的数据为空!"},
        {"infinite sample", [](auto& r) { r.beginDot = 999, r.endDot = 1000; },
         "第3道所选时窗内含有非法采样值(无穷大或非数值)!"},
    };

    Traces t(3, 1000, 0.001f);
    withNull = {t.pointers[0], nullptr, t.pointers[2]};
    // Index 998 is sample 999, which only the infinite sample case selects. The accepted window
    // from 2 to 998 stops just before it and starts just after the NaN at sample 1.
    t.samples[2][998] = inf;
    t.samples[2][0] = nan; // both outside the window of the accepted draw below
    RecordingSink sink;
    const SpectrumRequest good =
        With(t.Request(), [](auto& r) { r.chNo = 3, r.beginDot = 2, r.endDot = 998; });
    // This draw supplies the curve, the array contents and the counts of 1 that each refusal has
    // to leave as they are.
    ASSERT_TRUE(t.Draw(good, sink).Drawn());
    const std::vector<double> shownX = sink.x, shownY = sink.y;
    const int32_t fftLen = t.work.FFTLen();
    const std::vector<double> bufRe = Copy(t.work.BufRe(), fftLen),
                              specIm = Copy(t.work.SpecIm(), fftLen);

    for (const Case& c : cases) {
        const SpectrumOutcome out = t.Draw(With(good, c.change), sink);
        EXPECT_FALSE(out.Drawn()) << c.name;
        EXPECT_EQ(out.refusal, c.message) << c.name;
        EXPECT_EQ(sink.clears, 1) << c.name;
        EXPECT_EQ(sink.repaints, 1) << c.name;
        ExpectSameBits(sink.x, shownX, c.name);
        ExpectSameBits(sink.y, shownY, c.name);
        ExpectSameBits(Copy(t.work.BufRe(), fftLen), bufRe, c.name);
        ExpectSameBits(Copy(t.work.SpecIm(), fftLen), specIm, c.name);
    }

    // Limits just inside: a begin frequency less than a bin below 0, the arrays' last bin as the
    // last drawn, a window of the trace's last sample.
    for (auto change : std::vector<std::function<void(SpectrumRequest&)>>{
             [](auto& r) { r.beginFreq = -0.5f; }, [](auto& r) { r.endFreq = 1000; },
             [](auto& r) { r.beginDot = 1000, r.endDot = 1000, r.chNo = 1; }})
        EXPECT_TRUE(t.Draw(With(good, change), sink).Drawn());

    // Comes last because the draws above need the arrays. The same request that was accepted at
    // the start is now refused.
    t.work.Release();
    EXPECT_EQ(t.Draw(good, sink).refusal, tools::MsgSpectrumNoWork);
}

TEST(TraceSetRefusal, NamesWhatTheDialogCannotShow) {
    std::vector<float> samples(10);
    const float* one[] = {samples.data()};
    // A null anywhere refuses the whole set here, while ComputeSpectrum refuses only a request for
    // the null trace itself.
    const float* gap[] = {samples.data(), nullptr, samples.data()};
    EXPECT_EQ(tools::TraceSetRefusal(one, 1, 10, 0.001f), "");
    EXPECT_EQ(tools::TraceSetRefusal(gap, 3, 10, 0.001f), tools::MsgSpectrumBadTraces);
    EXPECT_EQ(tools::TraceSetRefusal(nullptr, 1, 10, 0.001f), tools::MsgSpectrumBadTraces);
    EXPECT_EQ(tools::TraceSetRefusal(one, -1, 10, 0.001f), tools::MsgSpectrumBadTraces);
    EXPECT_EQ(tools::TraceSetRefusal(one, 1, 0, 0.001f), tools::MsgSpectrumBadTraces);
    EXPECT_EQ(tools::TraceSetRefusal(one, 1, 1 << 30, 0.001f), tools::MsgSpectrumTooManyDots);
    // -0 compares equal to 0, so a test for negative intervals alone would let it through.
    EXPECT_EQ(tools::TraceSetRefusal(one, 1, 10, -0.0f), tools::MsgSpectrumBadSampleDt);
}
