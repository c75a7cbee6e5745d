// The sample cut (1500 -> 1000 samples) and the resampling (factor 2) of a page-cached source,
// each against `cp` of the same file timed in the same iteration. vs_cp is cp's time over the
// run's, so 1 means the run streams the source as fast as cp copies it.
#include "BenchFiles.h"
#include "segy/ByteOrder.h"
#include "tools/datacut/CutSamples.h"
#include "tools/resample/ReSampleTraces.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int32_t Ns = 1500;

segy::SegyBinHead SourceHead(const std::string& path) {
    segy::SegyBinHead head;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 3200, SEEK_SET);
    size_t got = std::fread(head.bytes.data(), 1, head.bytes.size(), f);
    std::fclose(f);
    if (got == head.bytes.size())
        segy::SwapBinHead(head);
    return head;
}

long MaxRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void CompareWithCp(benchmark::State& state,
                   const std::function<tools::FileRunOutcome(const std::string&, const std::string&,
                                                             segy::SegyBinHead&)>& run) {
    const std::string& source = bench::SegySource(Ns);
    const std::string out = bench::ScratchPath("run.sgy");
    const std::string cpOut = bench::ScratchPath("cp.sgy");
    double cpSeconds = 0, runSeconds = 0;
    const long rssBefore = MaxRssKilobytes();
    for (auto _ : state) {
        cpSeconds += bench::CleanSeconds([&] { bench::Cp(source, cpOut); });
        segy::SegyBinHead head = SourceHead(source);
        const double seconds = bench::CleanSeconds([&] {
            if (run(source, out, head) != tools::FileRunOutcome::Done)
                state.SkipWithError("the run failed");
        });
        runSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(source));
    state.counters["vs_cp"] = cpSeconds / runSeconds;
    // Growth of the peak resident size over the runs: the buffers do not grow with the file.
    state.counters["rss_growth_kb"] = static_cast<double>(MaxRssKilobytes() - rssBefore);
}

void BM_CutSamples(benchmark::State& state) {
    CompareWithCp(state,
                  [](const std::string& in, const std::string& out, segy::SegyBinHead& head) {
                      return tools::CutSamples(in, out, head, Ns, 1000);
                  });
}
BENCHMARK(BM_CutSamples)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ReSampleByTwo(benchmark::State& state) {
    CompareWithCp(state,
                  [](const std::string& in, const std::string& out, segy::SegyBinHead& head) {
                      return tools::ReSampleTraces(in, out, head, head.Dt(), 2 * head.Dt());
                  });
}
BENCHMARK(BM_ReSampleByTwo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
