#pragma once
// The run that the sample-cut and resampling tools share: open the source, create the output,
// test the source, write the new binary header, then stream every trace through an edit of its
// header and samples. The files are closed and the buffers released on every path.

#include "segy/Headers.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tools {

enum class TraceFileOutcome {
    Done,
    Refused, // the typed value is outside what the tool can write; nothing was opened
    SourceNotOpened,
    OutputNotCreated,
    NotStandard,
    SourceReadFailed, // the source ended before its last trace; the incomplete output is removed
    OutputWriteFailed // the output could not be written in full; the incomplete output is removed
};

struct TraceFileEdit {
    // Samples per output trace, asked once both files are open and before the standard test;
    // may raise (a division by zero), in which case both files are closed and the output stays
    // empty on disk.
    std::function<int32_t()> outputNs;
    // Sets the changed fields of the binary header (machine byte order).
    std::function<void(segy::SegyBinHead&, int32_t outputNs)> binHead;
    // Sets the changed fields of a trace header (machine byte order).
    std::function<void(segy::SegyTraceHead&, int32_t outputNs)> traceHead;
    // The output samples of one trace: a view into the source samples, or into out, which holds
    // outputNs samples.
    std::function<std::span<const uint8_t>(std::span<const uint8_t> in, std::span<uint8_t> out)>
        samples;
};

// binHead is the source's header as loaded (machine byte order); it receives the edited fields.
// sourceNs and the bytes per sample come from it. Samples are copied as bytes, never interpreted.
TraceFileOutcome RunTraceFile(const std::string& sourceFile, const std::string& outputFile,
                              segy::SegyBinHead& binHead, int32_t sourceNs,
                              const TraceFileEdit& edit);

} // namespace tools
