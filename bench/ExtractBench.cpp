// The extraction run copying the first half of every shot record of a page-cached source,
// against `cp` of the same file. The ratio counter is cp's time over the run's: the run covers
// the same source, positioning once per trace and writing half of it.
#include "BenchFiles.h"
#include "segy/Layout.h"
#include "tools/extract/ReadShotTable.h"
#include "tools/extract/RunExtraction.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>

namespace {

constexpr int32_t Ns = 1500;
constexpr int64_t TracesPerShot = 48; // as the shared source's header gives it

// The shared source ends wherever its size runs out; the run wants whole shot records.
const std::string& WholeShotSource() {
    static const std::string path = [] {
        const std::string& full = bench::SegySource(Ns);
        std::string whole = bench::ScratchPath("whole-shots.sgy");
        bench::PlainCopy(full, whole);
        const int64_t length = segy::TraceLength(Ns, 4);
        const int64_t traces =
            (static_cast<int64_t>(std::filesystem::file_size(whole)) - segy::FirstTraceOffset) /
            length;
        std::filesystem::resize_file(whole, segy::FirstTraceOffset +
                                                (traces - traces % TracesPerShot) * length);
        bench::WarmCache(whole);
        return whole;
    }();
    return path;
}

void BM_Cp(benchmark::State& state) {
    const std::string& source = WholeShotSource();
    std::string out = bench::ScratchPath("cp.sgy");
    for (auto _ : state)
        state.SetIterationTime(bench::CleanSeconds([&] { bench::Cp(source, out); }));
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(source));
}
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each iteration times a cp (and a plain read-write copy) of the source next to the run, so that
// the ratio compares the two under the same conditions.
void BM_ExtractHalfOfEveryShot(benchmark::State& state) {
    const std::string& source = WholeShotSource();
    tools::ShotTable table = tools::ReadShotTable(source, [] { return std::string(); });
    if (table.outcome != tools::ShotTableOutcome::Loaded) {
        state.SkipWithError("the source did not load");
        return;
    }
    const std::string last = std::to_string(table.geometry.tracesPerShot / 2);
    tools::ShotCell cells = [&](int32_t column, int32_t) {
        return column == tools::FirstTraceColumn ? std::string("1") : last;
    };
    const std::string out = bench::ScratchPath("extract.sgy");
    const std::string cpOut = bench::ScratchPath("cp.sgy");
    double cpSeconds = 0, plainSeconds = 0, runSeconds = 0;
    for (auto _ : state) {
        cpSeconds += bench::CleanSeconds([&] { bench::Cp(source, cpOut); });
        plainSeconds += bench::CleanSeconds([&] { bench::PlainCopy(source, cpOut); });
        const double run = bench::CleanSeconds([&] {
            if (tools::RunExtraction(source, out, table.geometry, cells).outcome !=
                tools::FileRunOutcome::Done)
                state.SkipWithError("the run failed");
        });
        runSeconds += run;
        state.SetIterationTime(run);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(source));
    state.counters["vs_cp"] = cpSeconds / runSeconds;
    state.counters["vs_plain_copy"] = plainSeconds / runSeconds;
}
BENCHMARK(BM_ExtractHalfOfEveryShot)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
