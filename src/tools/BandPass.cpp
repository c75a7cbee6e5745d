#include "tools/BandPass.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace tools {

namespace {

// Deliberately not the nearest floats to pi and sqrt(2): earlier results were made with these.
constexpr float PiF = std::bit_cast<float>(0x40490FDAu);
constexpr float Root2 = std::bit_cast<float>(0x3FB504D5u);

// Traces are independent, so a batch of them runs through one recursion side by side: the
// recursion of a single trace is a chain of dependent operations and leaves the processor idle.
constexpr int32_t BatchWidth = 8;
typedef float FloatBatch __attribute__((vector_size(BatchWidth * sizeof(float))));
typedef double DoubleBatch __attribute__((vector_size(BatchWidth * sizeof(double))));

double Widen(float v) {
    return v;
}
float Narrow(double v) {
    return static_cast<float>(v);
}
DoubleBatch Widen(FloatBatch v) {
    return __builtin_convertvector(v, DoubleBatch);
}
FloatBatch Narrow(DoubleBatch v) {
    return __builtin_convertvector(v, FloatBatch);
}

float Lane(float v, int32_t) {
    return v;
}
void SetLane(float& v, int32_t, float value) {
    v = value;
}
float Lane(const FloatBatch& v, int32_t lane) {
    return v[lane];
}
void SetLane(FloatBatch& v, int32_t lane, float value) {
    v[lane] = value;
}

template <class F> constexpr int32_t WidthOf = sizeof(F) / sizeof(float);

// One pass from a zero state over n samples, in time order or backward from the last sample.
// Products are of two floats (exact in double), each output sums its terms left to right in
// double and is rounded to float once; the first four outputs add their recursive terms in the
// order each direction has always used.
template <bool Backward, class F>
void RunPass(const BandPassDesign& d, const F* in, F* out, int32_t n) {
    using D = decltype(Widen(F{}));
    const double g = d.Gain, g2 = 2.0 * d.Gain, a1 = d.A1, a2 = d.A2, a3 = d.A3, a4 = d.A4;
    auto at = [n](int32_t j) { return Backward ? n - 1 - j : j; };

    D x[4] = {}, y[4] = {};
    for (int32_t j = 0; j < std::min(n, 4); ++j)
        x[j] = Widen(in[at(j)]);
    auto store = [&](int32_t j, D sum) {
        const F f = Narrow(sum);
        out[at(j)] = f;
        y[j] = Widen(f);
    };
    if (n > 0)
        store(0, g * x[0]);
    if (n > 1)
        store(1, g * x[1] - a1 * y[0]);
    if (n > 2)
        store(2, Backward ? g * x[2] - g2 * x[0] - a1 * y[1] - a2 * y[0]
                          : g * x[2] - g2 * x[0] - a2 * y[0] - a1 * y[1]);
    if (n > 3)
        store(3, Backward ? g * x[3] - g2 * x[1] - a1 * y[2] - a2 * y[1] - a3 * y[0]
                          : g * x[3] - g2 * x[1] - a3 * y[0] - a2 * y[1] - a1 * y[2]);

    D x1 = x[3], x2 = x[2], x3 = x[1], x4 = x[0];
    D y1 = y[3], y2 = y[2], y3 = y[1], y4 = y[0];
    for (int32_t j = 4; j < n; ++j) {
        const D x0 = Widen(in[at(j)]);
        const F f = Narrow(g * x0 - g2 * x2 + g * x4 - a1 * y1 - a2 * y2 - a3 * y3 - a4 * y4);
        out[at(j)] = f;
        x4 = x3, x3 = x2, x2 = x1, x1 = x0;
        y4 = y3, y3 = y2, y2 = y1, y1 = Widen(f);
    }
}

template <class F> bool LaneFinite(const F* buf, int32_t lane, int32_t n) {
    for (int32_t k = 0; k < n; ++k)
        if (!std::isfinite(Lane(buf[k], lane)))
            return false;
    return true;
}

// Filters the traces a batch of F's width at a time. A trace is written back only after both of
// its passes, and counted on the bar before the next one is written.
template <class F>
void FilterAll(float* const* traces, int32_t chCount, int32_t n, const BandPassDesign& d,
               ProgressIndicator& progress, int32_t& done) {
    constexpr int32_t width = WidthOf<F>;
    const auto traceBuf = std::make_unique_for_overwrite<F[]>(n);
    const auto fwdBuf = std::make_unique_for_overwrite<F[]>(n);
    for (int32_t first = 0; first < chCount; first += width) {
        const int32_t count = std::min(width, chCount - first);
        for (int32_t lane = 0; lane < width; ++lane)
            for (int32_t k = 0; k < n; ++k)
                SetLane(traceBuf[k], lane, lane < count ? traces[first + lane][k] : 0.0f);
        RunPass<false>(d, traceBuf.get(), fwdBuf.get(), n);
        RunPass<true>(d, fwdBuf.get(), traceBuf.get(), n);
        for (int32_t lane = 0; lane < count; ++lane) {
            if (!LaneFinite(traceBuf.get(), lane, n))
                throw rtl::Exception(MsgFilterNotFinite);
            float* trace = traces[first + lane];
            for (int32_t k = 0; k < n; ++k)
                trace[k] = Lane(traceBuf[k], lane);
            ++done;
            progress.SetPosition(progress.Position() + 1);
        }
    }
}

const char* TraceSetRefusal(float* const* traces, int32_t chCount, int32_t dotCount) {
    if (chCount < 0 || dotCount < 0 || (chCount > 0 && traces == nullptr))
        return MsgFilterBadTraces;
    // A trace without samples is never read, wherever its pointer points.
    if (dotCount > 0 &&
        std::any_of(traces, traces + chCount, [](const float* t) { return t == nullptr; }))
        return MsgFilterBadTraces;
    return nullptr;
}

// A zero gain passes nothing: the recursion never leaves its zero state, wherever its poles lie.
const char* DesignRefusal(float sampleDt, float highCut, float lowCut, const BandPassDesign& d) {
    if (!(sampleDt > 0 && std::isfinite(sampleDt)))
        return MsgFilterBadSampleDt;
    if (!(lowCut > 0 && lowCut <= highCut && 2.0 * highCut * sampleDt < 1.0))
        return MsgFilterBadCuts;
    if (d.Gain != 0 && !HasStablePoles(d))
        return MsgFilterUnstable;
    return nullptr;
}

} // namespace

BandPassDesign DesignBandPass(float highCut, float lowCut, float sampleDt) {
    const double step = static_cast<double>(PiF) * sampleDt;
    const double t1 = step * (static_cast<double>(highCut) + lowCut);
    const double t2 = step * (static_cast<double>(highCut) - lowCut);
    const double alpha = -std::cos(t1) / std::cos(t2);
    const double r = Root2;

    BandPassDesign d;
    d.C = static_cast<float>(std::tan(t2));
    const double c = d.C;
    d.Den = static_cast<float>((r * c + 1) + c * c);
    const double den = d.Den;
    d.Gain = static_cast<float>((c * c) / den);
    d.A1 = static_cast<float>(((r * c + 2) * (2 * alpha)) / den);
    d.A2 = static_cast<float>(((((2 * alpha) * alpha + 1) - c * c) * 2) / den);
    d.A3 = static_cast<float>(((2 - r * c) * (2 * alpha)) / den);
    d.A4 = static_cast<float>(((1 - r * c) + c * c) / den);
    return d;
}

// Schur-Cohn step-down: the roots of 1 + A1 z^-1 + ... + A4 z^-4 all lie strictly inside the
// unit circle exactly when every reflection coefficient has a magnitude below one. A root on the
// circle gives a magnitude of exactly one, which long double leaves a few units of 1e-16 to either
// side; the margin counts such a root as on the circle, far below the 1e-6 that the narrowest
// usable bands come to. Float coefficients do put roots exactly there (z = -1 for 495 to 499 Hz
// at 1 ms), and the rounding noise that such a mode accumulates grows along the trace.
bool HasStablePoles(const BandPassDesign& design) {
    constexpr long double onCircle = 1e-12L;
    long double a[5] = {1, design.A1, design.A2, design.A3, design.A4};
    for (int m = 4; m >= 1; --m) {
        const long double k = a[m];
        if (!(std::fabs(k) < 1 - onCircle))
            return false;
        const long double scale = 1 - k * k;
        long double lower[5] = {1};
        for (int i = 1; i < m; ++i)
            lower[i] = (a[i] - k * a[m - i]) / scale;
        std::copy(lower, lower + m, a);
    }
    return true;
}

BandPassOutcome BandPassFilter(float* const* traces, int32_t chCount, int32_t dotCount,
                               float sampleDt, float highCut, float lowCut,
                               ProgressIndicator& progress, const ErrorDisplay& showError) {
    using Status = BandPassOutcome::Status;
    if (const char* refusal = TraceSetRefusal(traces, chCount, dotCount))
        return {Status::Refused, 0, refusal};
    const BandPassDesign design = DesignBandPass(highCut, lowCut, sampleDt);
    if (const char* refusal = DesignRefusal(sampleDt, highCut, lowCut, design))
        return {Status::Refused, 0, refusal};

    progress.SetPosition(0);
    progress.SetMax(chCount);
    progress.SetVisible(true);
    int32_t done = 0;
    try {
        // Few traces go one at a time, so that the buffers stay at two trace lengths.
        if (chCount >= BatchWidth)
            FilterAll<FloatBatch>(traces, chCount, dotCount, design, progress, done);
        else
            FilterAll<float>(traces, chCount, dotCount, design, progress, done);
        progress.SetVisible(false);
    } catch (const rtl::Exception& error) {
        showError(error);
        return {Status::Stopped, done, {}};
    }
    return {Status::Filtered, done, {}};
}

} // namespace tools
