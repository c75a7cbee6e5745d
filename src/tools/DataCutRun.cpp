/*
 * Cuts traces by giving RunTraceFile callbacks that supply the new count, patch both headers and
 * select the samples.
 */
#include "tools/DataCutRun.h"

namespace tools {

TraceFileOutcome CutSamples(const std::string& sourceFile, const std::string& outputFile,
                            segy::SegyBinHead& binHead, int32_t oldNs, int32_t newNs) {
    // Both 0 and oldNs pass. The upper bound protects the samples callback: in.first(out.size())
    // is undefined when out is longer than in.
    if (newNs < 0 || newNs > oldNs)
        return TraceFileOutcome::Refused;
    TraceFileEdit edit{
        .outputNs = [newNs] { return newNs; },
        .binHead =
            [](segy::SegyBinHead& head, int32_t ns) {
                head.SetNs(ns);
                head.SetNsOrig(ns);
            },
        .traceHead = [](segy::SegyTraceHead& head, int32_t ns) { head.SetNs(ns); },
        .samples = [](std::span<const uint8_t> in,
                      std::span<uint8_t> out) { return in.first(out.size()); },
    };
    return RunTraceFile(sourceFile, outputFile, binHead, oldNs, edit);
}

} // namespace tools
