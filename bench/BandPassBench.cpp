// The band-pass run over 2000 traces of 4000 samples against SciPy's lfilter, run forward and then
// backward over the same data with the same float coefficients by Debian's /usr/bin/python3.
// Prints both throughputs, their ratio, and how far the two results lie apart. Both run on the
// processor the benchmark starts on, so that a busy neighbour core weighs on both alike.
// Usage: bench_bandpass [REPEATS]   (best of REPEATS runs each, 5 when unset)
#include "PythonYardstick.h"
#include "tools/bandpass/BandPassFilter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Makes 8,000,000 samples in all, 32,000,000 bytes of floats, stored trace after trace, so trace i
// starts at sample i * 4000.
constexpr int32_t ChCount = 2000;
constexpr int32_t DotCount = 4000;
constexpr float SampleDt = 0.001f, HighCut = 60, LowCut = 10;

// Stands in for a progress display: it keeps the numbers the filter sets and draws nothing, so no
// painting enters the timing.
class NoProgress : public tools::ProgressIndicator {
public:
    int32_t Position() const override { return position_; }
    // Clamps to the range set so far. Until SetMax is called the maximum is 0, and each position
    // ends up as 0.
    void SetPosition(int32_t position) override { position_ = std::clamp(position, 0, max_); }
    int32_t Max() const override { return max_; }
    void SetMax(int32_t max) override { max_ = max; }
    void SetVisible(bool) override {}

private:
    int32_t position_ = 0, max_ = 0;
};

// Times the filter call alone and leaves the last run's result in output, which main compares with
// SciPy's. One run that does not filter ends the program, since its time would mean nothing.
double BestSecondsOfOurs(const std::vector<float>& input, std::vector<float>& output, int repeats) {
    std::vector<float*> traces(ChCount);
    double best = INFINITY;
    for (int r = 0; r < repeats; ++r) {
        // The filter works in place, so each run needs the unfiltered samples back. The copy is
        // made before the clock starts.
        output = input;
        // Taken after the assignment, because the first one allocates output's storage and
        // pointers from before it would not point there.
        for (int32_t i = 0; i < ChCount; ++i)
            traces[i] = output.data() + size_t(i) * DotCount;
        NoProgress progress;
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = tools::BandPassFilter(traces.data(), ChCount, DotCount, SampleDt,
                                                   HighCut, LowCut, progress, {});
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (outcome.status != tools::BandPassOutcome::Status::Filtered) {
            std::fprintf(stderr, "the run did not filter: %s\n", outcome.message.c_str());
            std::exit(1);
        }
        // Starting from infinity, the first run always sets the value; main passes at least one
        // repeat.
        best = std::min(best, took.count());
    }
    return best;
}

// SciPy's best time, its result in scipyOut.
double BestSecondsOfScipy(const bench::ScratchFolder& dir, const std::vector<float>& input,
                          std::vector<float>& scipyOut, int repeats) {
    const tools::BandPassDesign d = tools::DesignBandPass(HighCut, LowCut, SampleDt);
    // The file holds five bare floats, 20 bytes, without names or a count, so their order here is
    // what tells the reader which is which.
    const float coeffs[] = {d.Gain, d.A1, d.A2, d.A3, d.A4};
    bench::WriteBytes(dir / "traces.f32", input.data(), input.size() * sizeof(float));
    bench::WriteBytes(dir / "coeffs.f32", coeffs, sizeof coeffs);
    // One number is asked for, the best time in seconds. RunPython does not return with fewer, so
    // index 0 exists.
    const double seconds =
        bench::RunPython(SCIPY_SCRIPT,
                         {dir / "traces.f32", std::to_string(ChCount), std::to_string(DotCount),
                          dir / "coeffs.f32", std::to_string(repeats), dir / "scipy.f32"},
                         1)[0];
    // ReadBytes fills memory it is given and allocates none, so the room must be there first.
    scipyOut.resize(input.size());
    bench::ReadBytes(dir / "scipy.f32", scipyOut.data(), scipyOut.size() * sizeof(float));
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Must come before both measurements: the child started later inherits the binding.
    const int cpu = bench::PinToThisProcessor();
    std::vector<float> input(size_t(ChCount) * DotCount);
    // The fixed seed gives the same noise on each start, so figures from different starts refer to
    // the same data.
    std::mt19937 random(7);
    std::normal_distribution<float> noise;
    std::generate(input.begin(), input.end(), [&] { return noise(random); });

    std::vector<float> ours, scipy;
    const double oursSeconds = BestSecondsOfOurs(input, ours, repeats);
    // Declared outside the block, whose end removes the exchange files; by then the time and
    // samples are in memory.
    double scipySeconds;
    {
        const bench::ScratchFolder dir("bench_bandpass");
        scipySeconds = BestSecondsOfScipy(dir, input, scipy, repeats);
    }

    double peak = 0, apart = 0;
    for (size_t k = 0; k < ours.size(); ++k) {
        peak = std::max(peak, double(std::fabs(ours[k])));
        // A sample-by-sample difference in absolute terms; peak, taken from our own result, gives
        // the scale to judge it by.
        apart = std::max(apart, double(std::fabs(ours[k] - scipy[k])));
    }
    const double samples = double(ChCount) * DotCount;
    std::printf("%d traces of %d samples, best of %d runs each, on processor %d\n", ChCount,
                DotCount, repeats, cpu);
    // For example, 0.1 s for the 8,000,000 samples prints as 100.0 ms and 80.0 Msamples/s.
    std::printf("band-pass run   %8.1f ms  %7.1f Msamples/s\n", oursSeconds * 1e3,
                samples / oursSeconds / 1e6);
    std::printf("SciPy lfilter   %8.1f ms  %7.1f Msamples/s\n", scipySeconds * 1e3,
                samples / scipySeconds / 1e6);
    // Both sides filter the same number of samples, so the throughput ratio is the inverse ratio
    // of times: 0.2 s for SciPy against 0.1 s gives 2.00, and above 1 the run is faster.
    std::printf("throughput ratio (run / SciPy): %.2f\n", scipySeconds / oursSeconds);
    std::printf("largest difference of the results: %.3g (largest sample %.3g)\n", apart, peak);
    return 0;
}
