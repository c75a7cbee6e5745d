#include "tools/bandpass/BandPassFilter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace tools {

namespace {

// Deliberately not the nearest floats to pi and sqrt(2): earlier results were made with these.
constexpr float PiF = std::bit_cast<float>(0x40490FDAu);
constexpr float Root2 = std::bit_cast<float>(0x3FB504D5u);

// Traces are independent, so a batch of them runs through the recursion side by side, stored
// sample by sample: one trace's recursion is a chain of dependent operations that leaves the
// processor idle, while the lanes of a batch vectorise. Few traces, or traces so long that the
// batch's buffers would pass 32 MiB, go one at a time in buffers of two trace lengths.
constexpr int32_t BatchWidth = 16;
constexpr int32_t MaxBatchedDots = (32 << 20) / (2 * BatchWidth * sizeof(float));

// One pass from a zero state over n samples of a batch of Width lanes, stored sample by sample.
// It reads its input in memory order and writes its output mirrored, so that the pass over the
// mirrored output runs backward in time and puts the samples back in order; both passes then
// stream through memory the same way. Products are of two floats (exact in double), each output
// sums its terms left to right in double and is rounded to float once; the first four outputs
// add their recursive terms in the order each direction has always used.
// Inlined wherever it is used, so that it takes on the vector unit of the build it is in.
template <bool Backward, int32_t Width>
[[gnu::always_inline]] inline void RunPass(const BandPassDesign& d, const float* in, float* out,
                                           int32_t n) {
    const double g = d.Gain, g2 = 2.0 * d.Gain, a1 = d.A1, a2 = d.A2, a3 = d.A3, a4 = d.A4;
    auto x = [&](int32_t j) { return in + size_t(j) * Width; };
    auto y = [&](int32_t j) { return out + size_t(n - 1 - j) * Width; };

    for (int32_t l = 0; l < Width; ++l) {
        if (n > 0)
            y(0)[l] = float(g * x(0)[l]);
        if (n > 1)
            y(1)[l] = float(g * x(1)[l] - a1 * y(0)[l]);
        if (n > 2)
            y(2)[l] = float(Backward ? g * x(2)[l] - g2 * x(0)[l] - a1 * y(1)[l] - a2 * y(0)[l]
                                     : g * x(2)[l] - g2 * x(0)[l] - a2 * y(0)[l] - a1 * y(1)[l]);
        if (n > 3)
            y(3)[l] = float(
                Backward ? g * x(3)[l] - g2 * x(1)[l] - a1 * y(2)[l] - a2 * y(1)[l] - a3 * y(0)[l]
                         : g * x(3)[l] - g2 * x(1)[l] - a3 * y(0)[l] - a2 * y(1)[l] - a1 * y(2)[l]);
    }
    if (n <= 4)
        return;

    double y1[Width], y2[Width], y3[Width], y4[Width];
    for (int32_t l = 0; l < Width; ++l)
        y1[l] = y(3)[l], y2[l] = y(2)[l], y3[l] = y(1)[l], y4[l] = y(0)[l];
    // The input's terms open every sum and do not wait on the recursion, so they are summed a
    // chunk ahead; the recursion then carries only its own four terms.
    constexpr int32_t chunk = 64;
    double fed[chunk][Width];
    for (int32_t j0 = 4; j0 < n; j0 += chunk) {
        const int32_t m = std::min(chunk, n - j0);
        for (int32_t i = 0; i < m; ++i) {
            const float *x0 = x(j0 + i), *x2 = x(j0 + i - 2), *x4 = x(j0 + i - 4);
            for (int32_t l = 0; l < Width; ++l)
                fed[i][l] = g * x0[l] - g2 * x2[l] + g * x4[l];
        }
        for (int32_t i = 0; i < m; ++i) {
            float* y0 = y(j0 + i);
            for (int32_t l = 0; l < Width; ++l) {
                y0[l] = float(fed[i][l] - a1 * y1[l] - a2 * y2[l] - a3 * y3[l] - a4 * y4[l]);
                y4[l] = y3[l], y3[l] = y2[l], y2[l] = y1[l], y1[l] = y0[l];
            }
        }
    }
}

// Visits (sample, lane) for the first lanes of a batch, a tile of samples at a time, so that a
// copy between the batch (sample by sample) and separate rows (lane by lane) stays in cache.
template <int32_t Width, class Visit>
[[gnu::always_inline]] inline void ForEachTile(int32_t n, int32_t lanes, Visit visit) {
    constexpr int32_t tile = 16;
    for (int32_t k0 = 0; k0 < n; k0 += tile)
        for (int32_t lane = 0; lane < lanes; ++lane)
            for (int32_t k = k0; k < std::min(n, k0 + tile); ++k)
                visit(k, lane);
}

// Copies the first count traces of a batch into TraceBuf sample by sample (the other lanes
// zero), runs the forward pass into FwdBuf and the backward pass into TraceBuf, and lays the
// results out in FwdBuf lane by lane, lane l from FwdBuf + l * n. Inlined like RunPass.
template <int32_t Width>
[[gnu::always_inline]] inline void FilterBatch(const BandPassDesign& d,
                                               const float* const* batchTraces, int32_t count,
                                               int32_t n, float* traceBuf, float* fwdBuf) {
    const size_t size = size_t(n) * Width;
    auto batch = [&](int32_t k, int32_t lane) -> float& {
        return traceBuf[k * size_t(Width) + lane];
    };
    if (count < Width)
        std::fill_n(traceBuf, size, 0.0f);
    ForEachTile<Width>(n, count,
                       [&](int32_t k, int32_t lane) { batch(k, lane) = batchTraces[lane][k]; });
    RunPass<false, Width>(d, traceBuf, fwdBuf, n);
    RunPass<true, Width>(d, fwdBuf, traceBuf, n);
    ForEachTile<Width>(
        n, count, [&](int32_t k, int32_t lane) { fwdBuf[lane * size_t(n) + k] = batch(k, lane); });
}

// The batch is built once more for each wider vector unit, and the widest that the processor
// has is chosen at load time; the operations, and so every bit of the result, are the same in
// each build. Nothing may throw through these builds: GCC ends the program when an exception
// crosses a function built that way.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]]
#endif
void FilterWideBatch(const BandPassDesign& d, const float* const* batchTraces, int32_t count,
                     int32_t n, float* traceBuf, float* fwdBuf) {
    FilterBatch<BatchWidth>(d, batchTraces, count, n, traceBuf, fwdBuf);
}

// Written on the bits, so that it vectorises: an infinity or a NaN has every exponent bit set.
bool AllFinite(const float* values, int32_t n) {
    uint32_t nonFinite = 0;
    for (int32_t k = 0; k < n; ++k)
        nonFinite |= (std::bit_cast<uint32_t>(values[k]) & 0x7F800000u) == 0x7F800000u;
    return nonFinite == 0;
}

// Whether two of the traces share a sample. Sorted by address, traces of one length overlap
// exactly when neighbours do.
bool SharesSamples(const float* const* traces, int32_t count, int32_t n) {
    if (n == 0)
        return false;
    uintptr_t starts[BatchWidth];
    std::transform(traces, traces + count, starts,
                   [](const float* t) { return reinterpret_cast<uintptr_t>(t); });
    std::sort(starts, starts + count);
    const uintptr_t bytes = uintptr_t(n) * sizeof(float);
    for (int32_t i = 1; i < count; ++i)
        if (starts[i] - starts[i - 1] < bytes)
            return true;
    return false;
}

// Filters the traces Width at a time, each trace tested and written back as one run of memory.
// A trace is written back only after both of its passes, and counted on the bar before the next
// one is written. A batch reads all of its traces before it writes any, so a batch whose traces
// share samples goes one trace at a time, each reading what the one before it wrote.
template <int32_t Width>
void FilterAll(float* const* traces, int32_t chCount, int32_t n, const BandPassDesign& d,
               ProgressIndicator& progress, int32_t& done) {
    const size_t size = size_t(n) * Width;
    const auto traceBuf = std::make_unique_for_overwrite<float[]>(size);
    const auto fwdBuf = std::make_unique_for_overwrite<float[]>(size);
    auto writeBack = [&](const float* filtered, float* trace) {
        if (!AllFinite(filtered, n))
            throw rtl::Exception(MsgFilterNotFinite);
        std::copy_n(filtered, n, trace);
        ++done;
        progress.SetPosition(progress.Position() + 1);
    };
    for (int32_t first = 0; first < chCount; first += Width) {
        float* const* batchTraces = traces + first;
        const int32_t count = std::min(Width, chCount - first);
        if (Width > 1 && SharesSamples(batchTraces, count, n)) {
            for (int32_t lane = 0; lane < count; ++lane) {
                FilterBatch<1>(d, batchTraces + lane, 1, n, traceBuf.get(), fwdBuf.get());
                writeBack(fwdBuf.get(), batchTraces[lane]);
            }
            continue;
        }
        if constexpr (Width == BatchWidth)
            FilterWideBatch(d, batchTraces, count, n, traceBuf.get(), fwdBuf.get());
        else
            FilterBatch<Width>(d, batchTraces, count, n, traceBuf.get(), fwdBuf.get());
        for (int32_t lane = 0; lane < count; ++lane)
            writeBack(fwdBuf.get() + size_t(lane) * n, batchTraces[lane]);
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
    if (d.Gain != 0 && !StaysBounded(d))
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

namespace {

// a + b as the rounded sum and its exact rounding error (Knuth's two-sum).
std::pair<double, double> TwoSum(double a, double b) {
    const double sum = a + b;
    const double bRounded = sum - a;
    const double aRounded = sum - bRounded;
    return {sum, (a - aRounded) + (b - bRounded)};
}

// Whether doubles sum to exactly zero: the sum is kept as an expansion of non-overlapping parts
// without rounding, which is zero only when no part is left.
bool SumIsExactlyZero(std::initializer_list<double> terms) {
    std::vector<double> parts;
    for (double term : terms) {
        std::vector<double> next;
        double carry = term;
        for (double part : parts) {
            const auto [sum, error] = TwoSum(carry, part);
            if (error != 0)
                next.push_back(error);
            carry = sum;
        }
        if (carry != 0)
            next.push_back(carry);
        parts = std::move(next);
    }
    return parts.empty();
}

// How often z0 (1 or -1) is a root of z^4 + A1 z^3 + A2 z^2 + A3 z + A4, from its Taylor
// coefficients at z0, each summed exactly: small whole multiples of floats are exact doubles.
int RootsAt(double z0, const BandPassDesign& d) {
    const double a1 = d.A1, a2 = d.A2, a3 = d.A3, a4 = d.A4;
    const double z2 = z0 * z0, z3 = z2 * z0;
    if (!SumIsExactlyZero({z2 * z2, a1 * z3, a2 * z2, a3 * z0, a4}))
        return 0;
    if (!SumIsExactlyZero({4 * z3, 3 * a1 * z2, 2 * a2 * z0, a3}))
        return 1;
    if (!SumIsExactlyZero({6 * z2, 3 * a1 * z0, a2}))
        return 2;
    return 3;
}

// Schur-Cohn step-down: the roots of 1 + a[1] z^-1 + ... + a[m] z^-m all lie strictly inside the
// unit circle exactly when every reflection coefficient has a magnitude below one. A root on the
// circle gives a magnitude of exactly one, which long double leaves a few units of 1e-16 to either
// side; the margin counts such a root as on the circle, far below the 1e-6 that the narrowest
// usable bands come to.
bool RootsInsideTheCircle(long double* a, int degree) {
    constexpr long double onCircle = 1e-12L;
    for (int m = degree; m >= 1; --m) {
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

} // namespace

// Float coefficients do put poles exactly at z = -1 (495 to 499 Hz at 1 ms) or z = 1. The
// numerator's exact double zeros there cancel up to two such poles each, so those are divided
// out, exactly located, before the rest is tested; a pole anywhere else on the circle is not
// cancelled, and the rounding noise that its mode accumulates grows along the trace.
bool StaysBounded(const BandPassDesign& design) {
    long double a[5] = {1, design.A1, design.A2, design.A3, design.A4};
    int degree = 4;
    for (const double z0 : {1.0, -1.0}) {
        const int roots = RootsAt(z0, design);
        if (roots > 2)
            return false;
        for (int r = 0; r < roots; ++r) {
            // Synthetic division by (1 - z0 z^-1); the remainder is exactly zero.
            for (int i = 1; i < degree; ++i)
                a[i] += z0 * a[i - 1];
            --degree;
        }
    }
    return RootsInsideTheCircle(a, degree);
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
        if (chCount >= BatchWidth && dotCount <= MaxBatchedDots)
            FilterAll<BatchWidth>(traces, chCount, dotCount, design, progress, done);
        else
            FilterAll<1>(traces, chCount, dotCount, design, progress, done);
        progress.SetVisible(false);
    } catch (const rtl::Exception& error) {
        showError(error);
        return {Status::Stopped, done, {}};
    }
    return {Status::Filtered, done, {}};
}

} // namespace tools
