/*
 * Supplies RunTraceFile with the edit that shortens traces to their first newNs samples: the
 * object says whether the count is acceptable, gives the new count, and adapts the headers and the
 * sample bytes to it.
 */
#include "tools/datacut/CutSamples.h"

#include "tools/filetool/TraceFileRun.h"

namespace tools {

namespace {

class FirstSamples : public TraceFileEdit {
public:
    FirstSamples(int32_t oldNs, int32_t newNs) : oldNs_(oldNs), newNs_(newNs) {}

    bool Accepts() const override { return newNs_ >= 0 && newNs_ <= oldNs_; }
    int32_t OutputNs() override { return newNs_; }
    void EditBinHead(segy::SegyBinHead& head, int32_t ns) const override {
        head.SetNs(ns);
        head.SetNsOrig(ns);
    }
    void EditTraceHead(segy::SegyTraceHead& head, int32_t ns) const override { head.SetNs(ns); }
    std::span<const uint8_t> EditSamples(std::span<const uint8_t> in,
                                         std::span<uint8_t> out) const override {
        // The size of out alone decides how much is kept; out stays unwritten and the result is a
        // view into in. With 4000 bytes in and 2000 out, it covers bytes 0 to 1999.
        return in.first(out.size());
    }

private:
    int32_t oldNs_;
    int32_t newNs_;
};

} // namespace

FileRunOutcome CutSamples(const std::string& sourceFile, const std::string& outputFile,
                          segy::SegyBinHead& binHead, int32_t oldNs, int32_t newNs) {
    FirstSamples edit(oldNs, newNs);
    return RunTraceFile(sourceFile, outputFile, binHead, oldNs, edit);
}

} // namespace tools
