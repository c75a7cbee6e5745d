#pragma once
// The run that the sample-cut and resampling tools share: open the source, check the typed
// value, create the output, test the source, write the new binary header, then stream every
// trace through an edit of its header and samples. The files are closed and the buffers
// released on every path.

#include "segy/Headers.h"
#include "tools/filetool/FileRunOutcome.h"

#include <cstdint>
#include <span>
#include <string>

namespace tools {

// What a tool changes in the copy. The run calls Accepts, then OutputNs once, then the edits.
class TraceFileEdit {
public:
    virtual ~TraceFileEdit() = default;
    // Whether the typed value is one the tool can write; asked once the source is open and
    // before the output is created.
    virtual bool Accepts() const = 0;
    // Samples per output trace, asked once both files are open and before the standard test. It
    // may raise (a division by zero): both files are then closed and the output stays empty on
    // disk. A count outside 0..the source's is refused and the output removed.
    virtual int32_t OutputNs() = 0;
    // Sets the changed fields of the binary header (machine byte order).
    virtual void EditBinHead(segy::SegyBinHead& head, int32_t outputNs) const = 0;
    // Sets the changed fields of a trace header (machine byte order).
    virtual void EditTraceHead(segy::SegyTraceHead& head, int32_t outputNs) const = 0;
    // The output samples of one trace: a view into the source samples, or into out, which holds
    // outputNs samples.
    virtual std::span<const uint8_t> EditSamples(std::span<const uint8_t> in,
                                                 std::span<uint8_t> out) const = 0;
};

// binHead is the source's header as loaded (machine byte order); it receives the edited fields.
// sourceNs and the bytes per sample come from it. Samples are copied as bytes, never interpreted.
FileRunOutcome RunTraceFile(const std::string& sourceFile, const std::string& outputFile,
                            segy::SegyBinHead& binHead, int32_t sourceNs, TraceFileEdit& edit);

} // namespace tools
