/*
 * Streams a trace file through the caller's edit, holding one trace in memory at a time. The
 * callbacks run in a fixed order: outputNs once, binHead once, then traceHead and samples for each
 * trace. Headers are edited in machine byte order and written in file order. From the header write
 * on, a failed seek, read, write or close goes through fail, which discards the output.
 */
#include "tools/TraceFileRun.h"

#include "rtl/FileHandles.h"
#include "segy/ByteOrder.h"
#include "segy/Layout.h"
#include "segy/StandardFile.h"
#include "tools/FileGuard.h"

#include <vector>

namespace tools {

TraceFileOutcome RunTraceFile(const std::string& sourceFile, const std::string& outputFile,
                              segy::SegyBinHead& binHead, int32_t sourceNs,
                              const TraceFileEdit& edit) {
    OpenFile source(rtl::FileOpenRead(sourceFile));
    if (!source.IsOpen())
        return TraceFileOutcome::SourceNotOpened;
    OpenFile output(rtl::FileCreate(outputFile));
    if (!output.IsOpen())
        return TraceFileOutcome::OutputNotCreated;

    // Read before the edit below changes binHead, so it describes the source's samples.
    const int32_t bytesPerSample = binHead.BytesPerSample();
    std::vector<uint8_t> inBuf(static_cast<size_t>(sourceNs) * bytesPerSample);
    const int32_t outputNs = edit.outputNs();
    std::vector<uint8_t> outBuf(static_cast<size_t>(outputNs) * bytesPerSample);

    const segy::StandardTestResult test =
        segy::StandardFileTest(source.Handle(), sourceNs, bytesPerSample);
    if (!test.standard)
        return TraceFileOutcome::NotStandard;

    auto fail = [&](TraceFileOutcome outcome) {
        DiscardOutput(output, outputFile);
        return outcome;
    };

    edit.binHead(binHead, outputNs);
    // Swapping a copy leaves the caller's header in machine byte order.
    segy::SegyBinHead fileOrder = binHead;
    segy::SwapBinHead(fileOrder);
    if (rtl::FileSeek(output.Handle(), segy::BinHeadOffset, rtl::SeekOrigin::Begin) < 0 ||
        !WriteExactly(output.Handle(), fileOrder.bytes.data(), segy::BinHeadSize))
        return fail(TraceFileOutcome::OutputWriteFailed);

    // The seek is absolute, so it does not matter where the standard test left the position.
    if (rtl::FileSeek(source.Handle(), segy::FirstTraceOffset, rtl::SeekOrigin::Begin) < 0)
        return fail(TraceFileOutcome::SourceReadFailed);
    if (rtl::FileSeek(output.Handle(), segy::FirstTraceOffset, rtl::SeekOrigin::Begin) < 0)
        return fail(TraceFileOutcome::OutputWriteFailed);

    segy::SegyTraceHead head;
    for (int32_t t = 0; t < test.traceCount; ++t) {
        if (!ReadExactly(source.Handle(), head.bytes.data(), segy::TraceHeadSize) ||
            !ReadExactly(source.Handle(), inBuf.data(), static_cast<int64_t>(inBuf.size())))
            return fail(TraceFileOutcome::SourceReadFailed);
        segy::SwapTraceHead(head);
        edit.traceHead(head, outputNs);
        segy::SwapTraceHead(head);
        // The view may lie in either buffer, and its size sets how many bytes are written, so both
        // buffers must stay unchanged until the write below.
        std::span<const uint8_t> samples = edit.samples(inBuf, outBuf);
        if (!WriteExactly(output.Handle(), head.bytes.data(), segy::TraceHeadSize) ||
            !WriteExactly(output.Handle(), samples.data(), static_cast<int64_t>(samples.size())))
            return fail(TraceFileOutcome::OutputWriteFailed);
    }
    source.Close();
    // Closing can still report a failed write, so Done has to wait for it.
    if (!output.Close())
        return fail(TraceFileOutcome::OutputWriteFailed);
    return TraceFileOutcome::Done;
}

} // namespace tools
