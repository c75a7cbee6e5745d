#pragma once
// One draw of the spectrum display: a sample window of one trace is transformed and the
// amplitude, power or phase of the bins in a frequency range goes to the chart's line series,
// on a linear scale or as the natural logarithm of the ratio to a reference.

#include "tools/spectrum/SpectrumTexts.h"
#include "tools/spectrum/SpectrumWork.h"

#include <cstdint>
#include <string>

namespace tools {

// The line series as a draw sees it: emptied, extended point by point in ascending x, redrawn.
class SpectrumSink {
public:
    virtual ~SpectrumSink() = default;
    virtual void Clear() = 0;
    virtual void AddXY(double x, double y) = 0;
    virtual void Repaint() = 0;
};

// CbxFreqType's items by index; any other index draws no point.
inline constexpr int32_t SpectrumAmplitude = 0;
inline constexpr int32_t SpectrumPower = 1;
inline constexpr int32_t SpectrumPhase = 2;

struct SpectrumRequest {
    // The host's trace set: chCount pointers to dotCount samples each, the interval in seconds.
    const float* const* traces = nullptr;
    int32_t chCount = 0;
    int32_t dotCount = 0;
    float sampleDt = 0;
    // As read from the dialog's fields: the window's first and last sample and the trace
    // number, counted from 1; the frequency range in Hz.
    int32_t beginDot = 0;
    int32_t endDot = 0;
    int32_t chNo = 0;
    float beginFreq = 0;
    float endFreq = 0;
    int32_t freqType = SpectrumAmplitude; // CbxFreqType's ItemIndex
    bool logarithmic = false;             // ChkYaxisDB's Checked; read for amplitude and power
};

// What a draw works out from its request before it touches anything.
struct SpectrumPlan {
    int32_t winLen = 0;
    int32_t nBits = 0;
    int32_t nFFT = 0;
    double freqStep = 0; // bin spacing in Hz
    int32_t beginBin = 0;
    int32_t endBin = 0; // the first bin not drawn
};

struct SpectrumOutcome {
    std::string refusal; // empty when the draw ran
    SpectrumPlan plan;
    bool Drawn() const { return refusal.empty(); }
};

// The message for a trace set that the dialog cannot show (a null array or trace pointer, a
// count below 1, more samples than a transform length can cover, an interval that is not a
// positive finite number), or empty.
std::string TraceSetRefusal(const float* const* traces, int32_t chCount, int32_t dotCount,
                            float sampleDt);

// Runs one draw into work and sink. A request that would read outside the trace or the work
// arrays is refused before either is touched, so the sink keeps its previous points: the trace
// set as above (only the chosen trace's pointer looked at), work not allocated for dotCount, a
// window outside 1 <= beginDot <= endDot <= dotCount, a trace number outside 1 .. chCount, a
// frequency that is not finite, a bin range (when not empty) that starts below 0 or ends past
// the work arrays, a window holding a sample that is not finite.
//
// A draw leaves the four arrays as the plain steps would (every array zero over FFTLen, the
// window copied, the transform, amplitude and phase in BufRe and BufIm), empties the sink, adds
// the points of bins beginBin .. endBin - 1 in ascending order at x = bin * freqStep, and
// repaints it. Logarithmic values that would be minus infinity (a zero ratio) are drawn at a
// floor below the curve instead; see the definition.
SpectrumOutcome ComputeSpectrum(const SpectrumRequest& request, SpectrumWork& work,
                                SpectrumSink& sink);

} // namespace tools
