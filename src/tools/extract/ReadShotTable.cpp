/*
 * Loads what an extraction has to know of its source: the geometry comes from the binary header,
 * is checked against the file, and then the first trace header of each shot gives its number. The
 * order of the checks matters, since the shot count means something only when the traces divide
 * evenly, and memory for the numbers is reserved only once that count is bounded. describesSource
 * is set last, so an early return leaves it false.
 */
#include "tools/extract/ReadShotTable.h"

#include "rtl/Convert.h"
#include "rtl/IntDiv.h"
#include "segy/ByteOrder.h"
#include "segy/Layout.h"
#include "segy/StandardFile.h"
#include "tools/filetool/OpenFile.h"

namespace tools {

ShotTable ReadShotTable(const std::string& sourceFile,
                        const std::function<std::string()>& askTracesPerShot) {
    ShotTable table;
    OpenFile source(rtl::FileOpenRead(sourceFile));
    // The outcome starts as SourceNotOpened, so the table can be returned as it is.
    if (!source.IsOpen())
        return table;

    ShotGeometry& g = table.geometry;
    // A source shorter than its headers leaves the bytes it lacks zero.
    if (rtl::FileSeek(source.Handle(), segy::BinHeadOffset, rtl::SeekOrigin::Begin) >= 0)
        rtl::FileRead(source.Handle(), g.binHead.bytes.data(), segy::BinHeadSize);
    // The fields below are read in machine byte order, so the swap has to come first.
    segy::SwapBinHead(g.binHead);
    g.bytesPerSample = g.binHead.BytesPerSample();
    g.tracesPerShot = g.binHead.TracesPerRecord();
    if (g.tracesPerShot == 0)
        g.tracesPerShot = rtl::StrToInt(askTracesPerShot());
    g.ns = g.binHead.Ns();

    const int32_t traceLength = segy::TraceLength(g.ns, g.bytesPerSample);
    const segy::StandardTestResult test =
        segy::StandardFileTest(source.Handle(), g.ns, g.bytesPerSample);
    // A negative trace count (a source shorter than 3600 bytes) over a negative traces per shot
    // would list shots at positions before the traces: no shot of such a source exists.
    if (!test.standard || (test.traceCount < 0 && g.tracesPerShot < 0)) {
        table.outcome = ShotTableOutcome::NotStandard;
        return table;
    }
    // 960 traces at 48 per shot make 20 shots; 1000 leave 40 over and are refused.
    if (rtl::CheckedMod(test.traceCount, g.tracesPerShot) != 0) {
        table.outcome = ShotTableOutcome::NotRegular;
        return table;
    }
    g.shotCount = rtl::CheckedDiv(test.traceCount, g.tracesPerShot);
    if (g.shotCount > MaxShotCount) {
        table.outcome = ShotTableOutcome::TooManyShots;
        return table;
    }

    // The distance in bytes between the first traces of neighbouring shots, widened before
    // multiplying. With 48 traces of 4240 bytes it is 203520, so i = 2 reads 407040 bytes after
    // the first trace.
    const int64_t shotLength = static_cast<int64_t>(g.tracesPerShot) * traceLength;
    table.shotNumbers.reserve(g.shotCount > 0 ? static_cast<size_t>(g.shotCount) : 0);
    segy::SegyTraceHead head;
    for (int64_t i = 0; i < g.shotCount; ++i) {
        if (rtl::FileSeek(source.Handle(), segy::FirstTraceOffset + i * shotLength,
                          rtl::SeekOrigin::Begin) < 0 ||
            !ReadExactly(source.Handle(), head.bytes.data(), segy::TraceHeadSize)) {
            table.outcome = ShotTableOutcome::SourceReadFailed;
            // Numbers gathered before the failure are dropped, so no partial list leaves here.
            table.shotNumbers.clear();
            return table;
        }
        segy::SwapTraceHead(head);
        table.shotNumbers.push_back(head.Ffid());
    }
    g.describesSource = true;
    table.outcome = ShotTableOutcome::Loaded;
    return table;
}

} // namespace tools
