/*
 * Thins each trace by keeping the first sample of every group of factor_ samples, leaving the file
 * work to RunTraceFile. The Decimation object checks the intervals, derives factor_ and the new
 * count in OutputNs, then applies them to headers and samples, so OutputNs must run before
 * EditSamples. Samples move as raw bytes, so only their size matters.
 */
#include "tools/resample/ReSampleTraces.h"

#include "rtl/IntDiv.h"
#include "tools/filetool/TraceFileRun.h"

#include <cstring>

namespace tools {

namespace {

// A fixed sample size lets each copy become one move.
template <size_t BytesPerSample>
void Decimate(const uint8_t* in, std::span<uint8_t> out, int32_t factor) {
    const size_t stride = static_cast<size_t>(factor) * BytesPerSample;
    for (size_t at = 0; at < out.size(); at += BytesPerSample, in += stride)
        std::memcpy(out.data() + at, in, BytesPerSample);
}

class Decimation : public TraceFileEdit {
public:
    Decimation(int32_t oldDt, int32_t newDt, const segy::SegyBinHead& source)
        : oldDt_(oldDt), newDt_(newDt), ns_(source.Ns()), bytesPerSample_(source.BytesPerSample()) {
    }

    bool Accepts() const override {
        // An old interval below 1 passes here, which keeps the remainder from dividing by zero.
        // With oldDt_ 2000, a newDt_ of 4000 is accepted, while 3000 and 1000 are refused.
        return oldDt_ < 1 || (newDt_ >= oldDt_ && newDt_ % oldDt_ == 0 && newDt_ <= 0xFFFF);
    }
    // The factor is fixed here, where the platform's division by a zero interval raises.
    int32_t OutputNs() override {
        factor_ = rtl::CheckedDiv(newDt_, oldDt_);
        // With intervals 2000 and 4000, factor_ is 2 and 1001 samples become 500, the last one
        // taken from index 998.
        return rtl::CheckedDiv(ns_, factor_);
    }
    void EditBinHead(segy::SegyBinHead& head, int32_t newNs) const override {
        head.SetNs(newNs);
        head.SetNsOrig(newNs);
        head.SetDt(newDt_);
        head.SetDtOrig(newDt_);
    }
    void EditTraceHead(segy::SegyTraceHead& head, int32_t newNs) const override {
        head.SetDt(newDt_);
        head.SetNs(newNs);
    }
    std::span<const uint8_t> EditSamples(std::span<const uint8_t> in,
                                         std::span<uint8_t> out) const override {
        if (bytesPerSample_ == 2)
            Decimate<2>(in.data(), out, factor_);
        else
            Decimate<4>(in.data(), out, factor_);
        return out;
    }

private:
    int32_t oldDt_;
    int32_t newDt_;
    int32_t ns_;
    int32_t bytesPerSample_;
    int32_t factor_ = 0;
};

} // namespace

FileRunOutcome ReSampleTraces(const std::string& sourceFile, const std::string& outputFile,
                              segy::SegyBinHead& binHead, int32_t oldDt, int32_t newDt) {
    Decimation edit(oldDt, newDt, binHead);
    return RunTraceFile(sourceFile, outputFile, binHead, binHead.Ns(), edit);
}

} // namespace tools
