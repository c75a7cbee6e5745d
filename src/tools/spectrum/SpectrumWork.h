#pragma once
// The spectrum dialog's four work arrays, allocated once for the longest window of a trace and
// reused by every draw.

#include <cstdint>
#include <memory>

namespace tools {

class SpectrumWork {
public:
    SpectrumWork() = default;
    SpectrumWork(const SpectrumWork&) = delete;
    SpectrumWork& operator=(const SpectrumWork&) = delete;
    ~SpectrumWork() { Release(); }

    // Allocates BufRe, BufIm, SpecRe and SpecIm, in this order, FFTLengthFor(dotCount) doubles
    // each, their contents unset (every draw clears them first). False, with nothing held, when
    // dotCount is outside FFTLengthFits or the memory is not there. Releases what was held first.
    [[nodiscard]] bool Allocate(int32_t dotCount);

    // Frees the arrays in the order of allocation; a second call frees nothing.
    void Release();

    bool Allocated() const { return bufRe_ != nullptr; }
    // The length of each array; 0 when none is held.
    int32_t FFTLen() const { return fftLen_; }

    // Transform input, then amplitude (BufRe) and phase in degrees (BufIm) of each bin.
    double* BufRe() const { return bufRe_.get(); }
    double* BufIm() const { return bufIm_.get(); }
    // The complex spectrum.
    double* SpecRe() const { return specRe_.get(); }
    double* SpecIm() const { return specIm_.get(); }

private:
    std::unique_ptr<double[]> bufRe_, bufIm_, specRe_, specIm_;
    int32_t fftLen_ = 0;
};

} // namespace tools
