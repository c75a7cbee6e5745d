#include "tools/spectrum/ComputeSpectrum.h"

#include "tools/spectrum/ComplexFFT.h"
#include "tools/spectrum/FFTLength.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace tools {

namespace {

// The trace set's shape; the trace pointers are left to the caller.
const char* TraceSetShapeRefusal(const float* const* traces, int32_t chCount, int32_t dotCount,
                                 float sampleDt) {
    if (traces == nullptr || chCount < 1 || dotCount < 1)
        return MsgSpectrumBadTraces;
    if (!FFTLengthFits(dotCount))
        return MsgSpectrumTooManyDots;
    if (!(std::isfinite(sampleDt) && sampleDt > 0))
        return MsgSpectrumBadSampleDt;
    return nullptr;
}

// The quotient truncated toward zero; beyond the 32-bit range it stops at the range's end, which
// keeps the order of two bins and lies outside every work array.
int32_t TruncatedBin(double quotient) {
    if (quotient >= 2147483648.0)
        return std::numeric_limits<int32_t>::max();
    if (quotient <= -2147483649.0)
        return std::numeric_limits<int32_t>::min();
    return int32_t(quotient);
}

bool AllFinite(const float* samples, int32_t count) {
    uint32_t infOrNaN = 0;
    for (int32_t k = 0; k < count; ++k)
        infOrNaN |= uint32_t((std::bit_cast<uint32_t>(samples[k]) & 0x7F800000u) == 0x7F800000u);
    return infOrNaN == 0;
}

std::string Refusal(const SpectrumRequest& r, const SpectrumWork& work, SpectrumPlan& plan) {
    if (const char* shape = TraceSetShapeRefusal(r.traces, r.chCount, r.dotCount, r.sampleDt))
        return shape;
    if (!work.Allocated() || work.FFTLen() < FFTLengthFor(r.dotCount).length)
        return MsgSpectrumNoWork;
    if (!(1 <= r.beginDot && r.beginDot <= r.endDot && r.endDot <= r.dotCount))
        return SpectrumWindowRefusal(r.dotCount);
    if (!(1 <= r.chNo && r.chNo <= r.chCount))
        return SpectrumTraceRefusal(r.chCount);

    plan.winLen = r.endDot - r.beginDot + 1;
    const FFTLength length = FFTLengthFor(plan.winLen);
    plan.nBits = length.bits;
    plan.nFFT = length.length;
    // NFFT is a power of two, so the product is exact in double as in any wider format.
    plan.freqStep = 1.0 / (double(plan.nFFT) * double(r.sampleDt));
    const int32_t fftLen = work.FFTLen();
    if (!std::isfinite(r.beginFreq) || !std::isfinite(r.endFreq))
        return SpectrumFrequencyRefusal(fftLen * plan.freqStep);
    plan.beginBin = TruncatedBin(r.beginFreq / plan.freqStep);
    plan.endBin = TruncatedBin(r.endFreq / plan.freqStep);
    if (plan.beginBin < plan.endBin && (plan.beginBin < 0 || plan.endBin > fftLen))
        return SpectrumFrequencyRefusal(fftLen * plan.freqStep);

    const float* trace = r.traces[r.chNo - 1];
    if (trace == nullptr)
        return SpectrumNullTraceRefusal(r.chNo);
    if (!AllFinite(trace + (r.beginDot - 1), plan.winLen))
        return SpectrumBadSamplesRefusal(r.chNo);
    return {};
}

// Amplitude or power, the value whose logarithm a logarithmic display shows.
template <bool Power> double Level(const double* amplitude, int32_t bin) {
    if constexpr (Power)
        return amplitude[bin] * amplitude[bin];
    else
        return amplitude[bin];
}

// ln(value / reference), the reference starting from bin 0 and raised by every larger drawn
// value, 1.0 in place of a zero reference. A zero ratio, whose logarithm is minus infinity (a
// zero bin, and every bin of a silent window), is drawn at a floor: one amplitude e-fold (one
// unit for amplitude, two for power, which keeps power at twice amplitude there too) below the
// lowest finite value of the curve, or below the reference level 0 when there is none. The curve
// thus keeps a visible notch at each zero bin, just under everything else, and the axis keeps
// the scale of the finite values.
template <bool Power>
void AddLogPoints(const double* amplitude, const SpectrumPlan& p, SpectrumSink& sink) {
    double reference = Level<Power>(amplitude, 0);
    for (int32_t i = p.beginBin; i < p.endBin; ++i) {
        const double level = Level<Power>(amplitude, i);
        if (level > reference)
            reference = level;
    }
    if (reference == 0.0)
        reference = 1.0;

    constexpr double margin = Power ? 2.0 : 1.0;
    double lowest = 0; // the lowest positive ratio, 0 while there is none
    for (int32_t i = p.beginBin; i < p.endBin; ++i) {
        const double ratio = Level<Power>(amplitude, i) / reference;
        if (ratio > 0 && (lowest == 0 || ratio < lowest))
            lowest = ratio;
    }
    const double floor = (lowest > 0 ? std::log(lowest) : 0.0) - margin;

    for (int32_t i = p.beginBin; i < p.endBin; ++i) {
        const double ratio = Level<Power>(amplitude, i) / reference;
        sink.AddXY(i * p.freqStep, ratio > 0 ? std::log(ratio) : floor);
    }
}

void AddPoints(const SpectrumRequest& r, const SpectrumPlan& p, const double* amplitude,
               const double* phase, SpectrumSink& sink) {
    switch (r.freqType) {
    case SpectrumAmplitude:
        if (r.logarithmic)
            AddLogPoints<false>(amplitude, p, sink);
        else
            for (int32_t i = p.beginBin; i < p.endBin; ++i)
                sink.AddXY(i * p.freqStep, amplitude[i]);
        break;
    case SpectrumPower:
        if (r.logarithmic)
            AddLogPoints<true>(amplitude, p, sink);
        else
            for (int32_t i = p.beginBin; i < p.endBin; ++i)
                sink.AddXY(i * p.freqStep, amplitude[i] * amplitude[i]);
        break;
    case SpectrumPhase:
        for (int32_t i = p.beginBin; i < p.endBin; ++i)
            sink.AddXY(i * p.freqStep, phase[i]);
        break;
    default:
        break;
    }
}

} // namespace

std::string TraceSetRefusal(const float* const* traces, int32_t chCount, int32_t dotCount,
                            float sampleDt) {
    if (const char* shape = TraceSetShapeRefusal(traces, chCount, dotCount, sampleDt))
        return shape;
    if (std::find(traces, traces + chCount, nullptr) != traces + chCount)
        return MsgSpectrumBadTraces;
    return {};
}

SpectrumOutcome ComputeSpectrum(const SpectrumRequest& request, SpectrumWork& work,
                                SpectrumSink& sink) {
    SpectrumOutcome outcome;
    outcome.refusal = Refusal(request, work, outcome.plan);
    if (!outcome.Drawn())
        return outcome;
    const SpectrumPlan& p = outcome.plan;
    const int32_t fftLen = work.FFTLen();
    double* const bufRe = work.BufRe();
    double* const bufIm = work.BufIm();
    double* const specRe = work.SpecRe();
    double* const specIm = work.SpecIm();

    // Every array zero over FFTLen, then the window in BufRe: what the window copy and the
    // transform write over anyway (the window's part of BufRe, the first NFFT entries of the
    // spectrum) is left out of the fill.
    std::fill(bufRe + p.winLen, bufRe + fftLen, 0.0);
    std::fill(bufIm, bufIm + fftLen, 0.0);
    std::fill(specRe + p.nFFT, specRe + fftLen, 0.0);
    std::fill(specIm + p.nFFT, specIm + fftLen, 0.0);
    const float* window = request.traces[request.chNo - 1] + (request.beginDot - 1);
    for (int32_t k = 0; k < p.winLen; ++k)
        bufRe[k] = window[k];

    ComplexFFT(bufRe, bufIm, p.nFFT, p.nBits, specRe, specIm, 0, 1);

    sink.Clear();
    AddPoints(request, p, bufRe, bufIm, sink);
    sink.Repaint();
    return outcome;
}

} // namespace tools
