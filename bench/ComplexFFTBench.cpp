// The radix-2 transform against FFTW's complex forward transform of the same data, at the
// lengths the spectrum tool meets, and the ratio of their times at the end.
//
// The transform consumes its input arrays, so each of its iterations first refills them, as its
// caller would; BM_Refill times that copy alone. BM_ComplexFFTPolar adds the amplitude and phase
// output that the spectrum asks for (one arc tangent per bin). FFTW runs on interleaved complex
// data, out of place, with a plan made once per length (FFTW_MEASURE) before any timing.
#include "tools/spectrum/ComplexFFT.h"

#include <benchmark/benchmark.h>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fftw3.h>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int32_t Lengths[] = {1024, 8192, 65536};

struct Input {
    std::vector<double> re, im;
    explicit Input(int32_t n) : re(n), im(n) {
        std::mt19937_64 gen(n);
        std::uniform_real_distribution<double> d(-1.0, 1.0);
        for (int32_t i = 0; i < n; ++i)
            re[i] = d(gen), im[i] = d(gen);
    }
};

void BM_Refill(benchmark::State& state) {
    const int32_t n = int32_t(state.range(0));
    Input in(n);
    std::vector<double> xr(n), xi(n);
    for (auto _ : state) {
        std::memcpy(xr.data(), in.re.data(), n * sizeof(double));
        std::memcpy(xi.data(), in.im.data(), n * sizeof(double));
        benchmark::ClobberMemory();
    }
}

void RunComplexFFT(benchmark::State& state, int32_t polar) {
    const int32_t n = int32_t(state.range(0)), bits = std::countr_zero(uint32_t(n));
    Input in(n);
    std::vector<double> xr(n), xi(n), yr(n), yi(n);
    for (auto _ : state) {
        std::memcpy(xr.data(), in.re.data(), n * sizeof(double));
        std::memcpy(xi.data(), in.im.data(), n * sizeof(double));
        tools::ComplexFFT(xr.data(), xi.data(), n, bits, yr.data(), yi.data(), 0, polar);
        benchmark::ClobberMemory();
    }
}

void BM_ComplexFFT(benchmark::State& state) {
    RunComplexFFT(state, 0);
}
void BM_ComplexFFTPolar(benchmark::State& state) {
    RunComplexFFT(state, 1);
}

// One length's arrays and plan, made on first use and kept for the whole run.
struct FftwCase {
    fftw_complex* x;
    fftw_complex* y;
    fftw_plan plan;

    explicit FftwCase(int32_t n)
        : x(fftw_alloc_complex(n)), y(fftw_alloc_complex(n)),
          plan(fftw_plan_dft_1d(n, x, y, FFTW_FORWARD, FFTW_MEASURE)) {
        Input in(n); // after planning, which overwrites the arrays
        for (int32_t i = 0; i < n; ++i)
            x[i][0] = in.re[i], x[i][1] = in.im[i];
    }
    ~FftwCase() {
        fftw_destroy_plan(plan);
        fftw_free(x);
        fftw_free(y);
    }
};

FftwCase& Fftw(int32_t n) {
    static std::map<int32_t, FftwCase> cases;
    return cases.try_emplace(n, n).first->second;
}

void BM_FFTW(benchmark::State& state) {
    FftwCase& c = Fftw(int32_t(state.range(0)));
    for (auto _ : state) {
        fftw_execute(c.plan);
        benchmark::ClobberMemory();
    }
}

// The console report, then one line per length: the transform's time over FFTW's, each the
// fastest of its runs and medians (with --benchmark_report_aggregates_only, its median).
std::string Key(const char* name, int32_t n) {
    char key[64];
    std::snprintf(key, sizeof key, "%s/%d", name, int(n));
    return key;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            const double time = run.GetAdjustedRealTime();
            auto [it, fresh] = best_.try_emplace(run.run_name.str(), time);
            if (!fresh && time < it->second)
                it->second = time;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (int32_t n : Lengths) {
            const auto fftw = best_.find(Key("BM_FFTW", n));
            if (fftw == best_.end())
                continue;
            for (const char* name : {"BM_ComplexFFT", "BM_ComplexFFTPolar"}) {
                const auto own = best_.find(Key(name, n));
                if (own != best_.end())
                    std::printf("%s / %s: %.2f\n", own->first.c_str(), fftw->first.c_str(),
                                own->second / fftw->second);
            }
        }
    }

private:
    std::map<std::string, double> best_;
};

void AddLengths(benchmark::internal::Benchmark* b) {
    for (int32_t n : Lengths)
        b->Arg(n);
}

} // namespace

BENCHMARK(BM_Refill)->Apply(AddLengths);
BENCHMARK(BM_ComplexFFT)->Apply(AddLengths);
BENCHMARK(BM_ComplexFFTPolar)->Apply(AddLengths);
BENCHMARK(BM_FFTW)->Apply(AddLengths);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
