// Byte-order conversion of the two headers, and a trace-by-trace copy through the handle
// routines against a plain 1 MiB-buffer copy of the same page-cached file.
#include "BenchFiles.h"
#include "rtl/FileHandles.h"
#include "segy/ByteOrder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

// Swaps the same header over and over, so its bytes alternate between the two orders;
// DoNotOptimize keeps the compiler from dropping the work.
void BM_SwapBinHead(benchmark::State& state) {
    segy::SegyBinHead head;
    for (auto _ : state) {
        segy::SwapBinHead(head);
        benchmark::DoNotOptimize(head);
    }
}
BENCHMARK(BM_SwapBinHead);

void BM_SwapTraceHead(benchmark::State& state) {
    segy::SegyTraceHead head;
    for (auto _ : state) {
        segy::SwapTraceHead(head);
        benchmark::DoNotOptimize(head);
    }
}
BENCHMARK(BM_SwapTraceHead);

constexpr int32_t Ns = 1500;

void BM_PlainCopy(benchmark::State& state) {
    // Fetched before the loop, so creating and warming the source is not timed.
    const std::string& source = bench::SegySource(Ns);
    std::string out = bench::ScratchPath("plain.sgy");
    for (auto _ : state)
        bench::PlainCopy(source, out);
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(source));
}
// Real time also counts waiting on file calls, which CPU time would leave out.
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TraceByTraceCopy(benchmark::State& state) {
    const std::string& source = bench::SegySource(Ns);
    std::string out = bench::ScratchPath("traces.sgy");
    const int64_t size = std::filesystem::file_size(source);
    // 3600 bytes of file headers come first, then traces of 240 + 6000 = 6240 bytes. The division
    // counts whole traces only.
    const int64_t traces = (size - 3600) / (240 + Ns * 4);
    std::vector<char> head(240), samples(Ns * 4);
    for (auto _ : state) {
        int in = rtl::FileOpenRead(source);
        int outHandle = rtl::FileCreate(out);
        rtl::FileSeek(in, 3600, rtl::SeekOrigin::Begin);
        // Starts the output at the same offset as the input, so each trace lands where it was in
        // the source.
        rtl::FileSeek(outHandle, 3600, rtl::SeekOrigin::Begin);
        for (int64_t t = 0; t < traces; ++t) {
            // Two reads and two writes per trace: at 172074 traces that is 688296 calls, the cost
            // this benchmark sets against the 1 MiB copy.
            rtl::FileRead(in, head.data(), 240);
            rtl::FileRead(in, samples.data(), Ns * 4);
            rtl::FileWrite(outHandle, head.data(), 240);
            rtl::FileWrite(outHandle, samples.data(), Ns * 4);
        }
        rtl::FileClose(in);
        rtl::FileClose(outHandle);
    }
    // Counts the full source size, as BM_PlainCopy does, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_TraceByTraceCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
