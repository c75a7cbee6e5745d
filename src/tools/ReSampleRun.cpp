/*
 * Thins each trace to every factor-th sample by handing RunTraceFile a set of callbacks, two of
 * which share the locals of ReSampleTraces by reference. The outputNs callback computes factor and
 * the samples callback then uses it, so outputNs must run first. RunTraceFile keeps that order and
 * makes its calls before it returns, while those locals still exist.
 */
#include "tools/ReSampleRun.h"

#include "rtl/IntDiv.h"

#include <cstring>

namespace tools {

namespace {

// A fixed sample size lets each copy become one move.
template <size_t BytesPerSample>
void Decimate(const uint8_t* in, std::span<uint8_t> out, int32_t factor) {
    const size_t stride = static_cast<size_t>(factor) * BytesPerSample;
    // The output's size bounds the loop: 1001 samples at factor 2 give 500, the last copied from
    // index 998, so the input is not read past its end.
    for (size_t at = 0; at < out.size(); at += BytesPerSample, in += stride)
        std::memcpy(out.data() + at, in, BytesPerSample);
}

} // namespace

TraceFileOutcome ReSampleTraces(const std::string& sourceFile, const std::string& outputFile,
                                segy::SegyBinHead& binHead, int32_t oldDt, int32_t newDt) {
    // Testing oldDt first keeps the remainder from dividing by zero.
    if (oldDt >= 1 && (newDt < oldDt || newDt % oldDt != 0 || newDt > 0xFFFF))
        return TraceFileOutcome::Refused;
    // Taken before the run, whose binHead callback overwrites the count in this same header.
    const int32_t ns = binHead.Ns();
    const int32_t bytesPerSample = binHead.BytesPerSample();
    int32_t factor = 0;
    TraceFileEdit edit{
        .outputNs =
            [&] {
                factor = rtl::CheckedDiv(newDt, oldDt);
                return rtl::CheckedDiv(ns, factor);
            },
        .binHead =
            [newDt](segy::SegyBinHead& head, int32_t newNs) {
                head.SetNs(newNs);
                head.SetNsOrig(newNs);
                head.SetDt(newDt);
                head.SetDtOrig(newDt);
            },
        .traceHead =
            [newDt](segy::SegyTraceHead& head, int32_t newNs) {
                head.SetDt(newDt);
                head.SetNs(newNs);
            },
        .samples =
            [&](std::span<const uint8_t> in, std::span<uint8_t> out) {
                if (bytesPerSample == 2)
                    Decimate<2>(in.data(), out, factor);
                else
                    Decimate<4>(in.data(), out, factor);
                return std::span<const uint8_t>(out);
            },
    };
    return RunTraceFile(sourceFile, outputFile, binHead, ns, edit);
}

} // namespace tools
