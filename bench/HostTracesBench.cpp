// The host's reading of a page-cached 1500-sample IBM-float source into float arrays, and its
// writing of those traces as IEEE floats (synced to disk before the rename), each against `cp`
// and a plain 1 MiB-buffer copy of the same file timed in the same iteration. vs_cp and
// vs_plain_copy are their times over the host's, so 1 means as fast as that copy.
#include "BenchFiles.h"
#include "host/HostTraceWriter.h"
#include "host/HostTraces.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

constexpr int32_t Ns = 1500;

// Times `work` after `prepare`, which is not timed.
void AgainstCopies(benchmark::State& state, const std::function<void()>& prepare,
                   const std::function<void()>& work) {
    const std::string& source = bench::SegySource(Ns);
    const std::string copy = bench::ScratchPath("copy.sgy");
    double cpSeconds = 0, plainSeconds = 0, workSeconds = 0;
    for (auto _ : state) {
        cpSeconds += bench::CleanSeconds([&] { bench::Cp(source, copy); });
        plainSeconds += bench::CleanSeconds([&] { bench::PlainCopy(source, copy); });
        prepare();
        const double seconds = bench::CleanSeconds(work);
        workSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(source));
    state.counters["vs_cp"] = cpSeconds / workSeconds;
    state.counters["vs_plain_copy"] = plainSeconds / workSeconds;
}

void BM_HostTracesRead(benchmark::State& state) {
    std::optional<host::HostTraces> traces;
    AgainstCopies(
        state, [&] { traces.reset(); },
        [&] { traces.emplace(host::HostTraces::Read(bench::SegySource(Ns))); });
    benchmark::DoNotOptimize(traces->Trace(traces->ChCount() - 1)[Ns - 1]);
}
BENCHMARK(BM_HostTracesRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_HostTracesWrite(benchmark::State& state) {
    const host::HostTraces traces = host::HostTraces::Read(bench::SegySource(Ns));
    const std::string out = bench::ScratchPath("out.sgy");
    AgainstCopies(
        state, [] {}, [&] { host::WriteHostTraces(traces, out); });
}
BENCHMARK(BM_HostTracesWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
