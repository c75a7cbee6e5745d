#pragma once
// The band-pass filter run: a fourth-order Butterworth band-pass, run forward and then backward
// over every trace of the host's array in place, so that the net effect has zero phase.

#include "rtl/Exceptions.h"
#include "tools/bandpass/BandPassTexts.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tools {

// Coefficients of one pass, H(z) = Gain (1 - 2z^-2 + z^-4) / (1 + A1 z^-1 + ... + A4 z^-4).
struct BandPassDesign {
    float C = 0;
    float Den = 0;
    float Gain = 0;
    float A1 = 0;
    float A2 = 0;
    float A3 = 0;
    float A4 = 0;
};

// The design for the band between the two cuts (Hz) at the sample interval (s), rounded to float
// at the fixed steps users' earlier results depend on. Validates nothing.
BandPassDesign DesignBandPass(float highCut, float lowCut, float sampleDt);

// Whether the recursion, with the float coefficients as they are, stays bounded: every pole lies
// strictly inside the unit circle, but for poles at exactly z = 1 or z = -1, up to two at each,
// which the numerator's exact double zeros there cancel.
bool StaysBounded(const BandPassDesign& design);

// The filter dialog's progress bar as the run sees it. SetPosition clamps to [0, Max()].
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;
    virtual int32_t Position() const = 0;
    virtual void SetPosition(int32_t position) = 0;
    virtual int32_t Max() const = 0;
    virtual void SetMax(int32_t max) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// Shows an error that the run caught (the application's error display).
using ErrorDisplay = std::function<void(const rtl::Exception&)>;

struct BandPassOutcome {
    enum class Status {
        Filtered, // every trace rewritten
        Stopped,  // an error ended the run and was shown; the first tracesDone traces are filtered
        Refused,  // nothing touched, the bar never shown; message says why
    };
    Status status = Status::Filtered;
    int32_t tracesDone = 0;
    std::string message;
};

// Filters traces[0..chCount-1], dotCount samples each, in place; equal cuts pass nothing. Inputs
// that would read or write outside the traces, and designs that are not a bounded band-pass
// (cuts outside 0 < lowCut <= highCut < 1 / (2 sampleDt), a recursion that does not stay bounded),
// are refused before the bar is shown or a sample touched. An rtl::Exception raised once the bar
// is shown (by the progress indicator, or a result that is not finite) is shown once through
// showError and ends the run, the traces finished so far kept; other exceptions (allocation)
// leave it to the caller. Traces that share samples give the result of filtering them one after
// the other in order.
BandPassOutcome BandPassFilter(float* const* traces, int32_t chCount, int32_t dotCount,
                               float sampleDt, float highCut, float lowCut,
                               ProgressIndicator& progress, const ErrorDisplay& showError);

} // namespace tools
