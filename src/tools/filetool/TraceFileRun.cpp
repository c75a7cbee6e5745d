/*
 * Copies a trace file into a new one while a TraceFileEdit changes its headers and samples. The
 * checks run in a fixed order, so nothing is created when the source cannot be opened or the edit
 * refuses the value. Headers are edited in machine byte order and swapped for the file, while
 * samples pass through one pair of buffers reused for each trace. A failed seek, read or write
 * ends the run through fail, which discards the output.
 */
#include "tools/filetool/TraceFileRun.h"

#include "rtl/FileHandles.h"
#include "segy/ByteOrder.h"
#include "segy/Layout.h"
#include "segy/StandardFile.h"
#include "tools/filetool/OpenFile.h"

#include <vector>

namespace tools {

FileRunOutcome RunTraceFile(const std::string& sourceFile, const std::string& outputFile,
                            segy::SegyBinHead& binHead, int32_t sourceNs, TraceFileEdit& edit) {
    OpenFile source(rtl::FileOpenRead(sourceFile));
    if (!source.IsOpen())
        return FileRunOutcome::SourceNotOpened;
    // Asked before FileCreate, so a refusal leaves whatever stands at outputFile untouched.
    if (!edit.Accepts())
        return FileRunOutcome::Refused;
    OpenFile output(rtl::FileCreate(outputFile));
    if (!output.IsOpen())
        return FileRunOutcome::OutputNotCreated;

    auto fail = [&](FileRunOutcome outcome) {
        return AfterRemoval(outcome, DiscardOutput(output, outputFile));
    };

    const int32_t outputNs = edit.OutputNs();
    // A negative count would become a huge size in the casts below; 0 passes and gives an empty
    // outBuf.
    if (outputNs < 0 || outputNs > sourceNs)
        return fail(FileRunOutcome::Refused);
    const int32_t bytesPerSample = binHead.BytesPerSample();
    std::vector<uint8_t> inBuf(static_cast<size_t>(sourceNs) * bytesPerSample);
    std::vector<uint8_t> outBuf(static_cast<size_t>(outputNs) * bytesPerSample);

    const segy::StandardTestResult test =
        segy::StandardFileTest(source.Handle(), sourceNs, bytesPerSample);
    if (!test.standard)
        return FileRunOutcome::NotStandard;

    edit.EditBinHead(binHead, outputNs);
    // The swap works on a copy because the caller's binHead must stay in machine order.
    segy::SegyBinHead fileOrder = binHead;
    segy::SwapBinHead(fileOrder);
    if (rtl::FileSeek(output.Handle(), segy::BinHeadOffset, rtl::SeekOrigin::Begin) < 0 ||
        !WriteExactly(output.Handle(), fileOrder.bytes.data(), segy::BinHeadSize))
        return fail(FileRunOutcome::OutputWriteFailed);

    if (rtl::FileSeek(source.Handle(), segy::FirstTraceOffset, rtl::SeekOrigin::Begin) < 0)
        return fail(FileRunOutcome::SourceReadFailed);
    if (rtl::FileSeek(output.Handle(), segy::FirstTraceOffset, rtl::SeekOrigin::Begin) < 0)
        return fail(FileRunOutcome::OutputWriteFailed);

    segy::SegyTraceHead head;
    for (int32_t t = 0; t < test.traceCount; ++t) {
        // The full source trace is read even when fewer samples go out, which leaves the handle at
        // the next trace header.
        if (!ReadExactly(source.Handle(), head.bytes.data(), segy::TraceHeadSize) ||
            !ReadExactly(source.Handle(), inBuf.data(), static_cast<int64_t>(inBuf.size())))
            return fail(FileRunOutcome::SourceReadFailed);
        segy::SwapTraceHead(head);
        edit.EditTraceHead(head, outputNs);
        segy::SwapTraceHead(head);
        // The view may point into inBuf, so it must be written before the next read.
        std::span<const uint8_t> samples = edit.EditSamples(inBuf, outBuf);
        if (!WriteExactly(output.Handle(), head.bytes.data(), segy::TraceHeadSize) ||
            !WriteExactly(output.Handle(), samples.data(), static_cast<int64_t>(samples.size())))
            return fail(FileRunOutcome::OutputWriteFailed);
    }
    source.Close();
    if (!output.Close())
        return fail(FileRunOutcome::OutputWriteFailed);
    return FileRunOutcome::Done;
}

} // namespace tools
