#include "tools/extract/RunExtraction.h"

#include "rtl/Convert.h"
#include "segy/ByteOrder.h"
#include "segy/Layout.h"
#include "tools/filetool/OpenFile.h"

#include <optional>
#include <vector>

namespace tools {

namespace {

struct RowTexts {
    std::string first, last;
};

// A row is filled when both texts are non-empty (blanks count); the last-trace text is asked
// for only when the first one is there.
std::optional<RowTexts> FilledRow(const ShotCell& cell, int32_t row) {
    std::string first = cell(FirstTraceColumn, row);
    if (first.empty())
        return std::nullopt;
    std::string last = cell(LastTraceColumn, row);
    if (last.empty())
        return std::nullopt;
    return RowTexts{std::move(first), std::move(last)};
}

// The count of the first filled row, its last-trace text converted first; the header field
// takes its low 16 bits. With no filled row there is no new count, and the output keeps the
// source's own, so that its binary header is the source's byte for byte.
int32_t OutputTracesPerRecord(const ShotGeometry& g, const ShotCell& cell) {
    for (int64_t r = 1; r <= g.shotCount; ++r)
        if (std::optional<RowTexts> texts = FilledRow(cell, static_cast<int32_t>(r))) {
            const int64_t last = rtl::StrToInt(texts->last);
            const int64_t first = rtl::StrToInt(texts->first);
            return static_cast<int32_t>(last - first + 1);
        }
    return g.binHead.TracesPerRecord();
}

// The geometry is trusted only as the last completed load left it, and only while the source
// still has the size that load measured: every trace the run may read then lies inside it.
bool DescribesSource(const ShotGeometry& g, int source) {
    if (!g.describesSource || (g.bytesPerSample != 2 && g.bytesPerSample != 4) || g.ns < 0 ||
        g.ns > 65535 || (g.shotCount > 0 && g.tracesPerShot <= 0))
        return false;
    const int64_t traces = static_cast<int64_t>(g.shotCount) * g.tracesPerShot;
    int64_t traceBytes;
    if (__builtin_mul_overflow(traces, int64_t{segy::TraceLength(g.ns, g.bytesPerSample)},
                               &traceBytes))
        return false;
    const int64_t size = rtl::FileSeek(source, 0, rtl::SeekOrigin::End);
    return size >= 0 && size - segy::FirstTraceOffset == traceBytes;
}

bool InShot(int32_t trace, int32_t tracesPerShot) {
    return trace >= 1 && trace <= tracesPerShot;
}

} // namespace

ExtractResult RunExtraction(const std::string& sourceFile, const std::string& outputFile,
                            const ShotGeometry& geometry, const ShotCell& cell) {
    OpenFile source(rtl::FileOpenRead(sourceFile));
    if (!source.IsOpen())
        return {FileRunOutcome::SourceNotOpened};
    if (!DescribesSource(geometry, source.Handle()))
        return {FileRunOutcome::SourceNotLoaded};
    OpenFile output(rtl::FileCreate(outputFile));
    if (!output.IsOpen())
        return {FileRunOutcome::OutputNotCreated};

    auto discard = [&](FileRunOutcome outcome) {
        return ExtractResult{AfterRemoval(outcome, DiscardOutput(output, outputFile))};
    };
    // The output keeps what was written, at the end and at a refused row alike, unless the
    // close could not write it all.
    auto finish = [&](ExtractResult result) {
        const bool written = output.Close();
        source.Close();
        return written ? result : discard(FileRunOutcome::OutputWriteFailed);
    };

    try {
        segy::SegyBinHead binHead = geometry.binHead;
        binHead.SetTracesPerRecord(OutputTracesPerRecord(geometry, cell));
        segy::SwapBinHead(binHead);
        if (rtl::FileSeek(output.Handle(), segy::BinHeadOffset, rtl::SeekOrigin::Begin) < 0 ||
            !WriteExactly(output.Handle(), binHead.bytes.data(), segy::BinHeadSize) ||
            rtl::FileSeek(output.Handle(), segy::FirstTraceOffset, rtl::SeekOrigin::Begin) < 0)
            return discard(FileRunOutcome::OutputWriteFailed);

        const int64_t traceLength = segy::TraceLength(geometry.ns, geometry.bytesPerSample);
        std::vector<uint8_t> trace(static_cast<size_t>(traceLength));
        for (int64_t shot = 0; shot < geometry.shotCount; ++shot) {
            const int32_t row = static_cast<int32_t>(shot + 1);
            std::optional<RowTexts> texts = FilledRow(cell, row);
            if (!texts)
                continue;
            const int32_t first = rtl::StrToInt(texts->first);
            const int32_t last = rtl::StrToInt(texts->last);
            if (!InShot(first, geometry.tracesPerShot) || !InShot(last, geometry.tracesPerShot))
                return finish({FileRunOutcome::TraceOutOfRange, row});
            const int64_t shotStart = shot * geometry.tracesPerShot;
            for (int64_t t = shotStart + first - 1; t <= shotStart + last - 1; ++t) {
                if (rtl::FileSeek(source.Handle(), segy::FirstTraceOffset + t * traceLength,
                                  rtl::SeekOrigin::Begin) < 0 ||
                    !ReadExactly(source.Handle(), trace.data(), traceLength))
                    return discard(FileRunOutcome::SourceReadFailed);
                if (!WriteExactly(output.Handle(), trace.data(), traceLength))
                    return discard(FileRunOutcome::OutputWriteFailed);
            }
        }
        return finish({FileRunOutcome::Done});
    } catch (...) {
        // The conversion error passes on; the output keeps the traces of the rows above.
        if (!output.Close())
            DiscardOutput(output, outputFile);
        throw;
    }
}

} // namespace tools
