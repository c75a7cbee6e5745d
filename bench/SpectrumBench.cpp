// One redraw of the spectrum display of a 65536-sample trace, the dialog's opening one (the
// whole trace, 0 Hz to the default end frequency), against NumPy's fft with abs and angle of the
// same window by Debian's /usr/bin/python3, in the same run on the same processor. The window
// rule transforms 65536 samples at length 131072, so NumPy's first figure zero-fills the window
// to that length as well; its second, at the window's own length, is for reference. The redraw
// hands its points to a sink that stores them as the chart's series does; then the dialog's own
// redraw (OK: its five texts read, the draw into its line series) and the painted redraw (OK and
// the chart drawn into its bitmap at the dialog's size, as on screen). Prints the times, their
// ratios, and how far the amplitudes of the two lie apart.
// Usage: bench_spectrum [REPEATS]   (best of REPEATS runs each, 50 when unset)
#include "PythonYardstick.h"
#include "chart/ChartPainter.h"
#include "chart/GuiUse.h"
#include "rtl/Convert.h"
#include "tools/spectrum/ComputeSpectrum.h"
#include "tools/spectrum/subFFT.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t DotCount = 65536;
constexpr float SampleDt = 0.001f;

// The series' value lists: emptied without giving up their room, as a redraw after a redraw
// finds them.
class StoringSink : public tools::SpectrumSink {
public:
    void Clear() override {
        x_.clear();
        y_.clear();
    }
    void AddXY(double x, double y) override {
        x_.push_back(x);
        y_.push_back(y);
    }
    void Repaint() override {}
    size_t Points() const { return x_.size(); }

private:
    std::vector<double> x_, y_;
};

struct Kind {
    const char* name;
    int32_t freqType;
    bool logarithmic;
};
constexpr Kind Kinds[] = {{"amplitude", tools::SpectrumAmplitude, false},
                          {"log amplitude", tools::SpectrumAmplitude, true},
                          {"log power", tools::SpectrumPower, true},
                          {"phase", tools::SpectrumPhase, false}};

double BestSecondsOfRedraw(tools::SpectrumRequest request, const Kind& kind,
                           tools::SpectrumWork& work, StoringSink& sink, int repeats) {
    request.freqType = kind.freqType;
    request.logarithmic = kind.logarithmic;
    double best = INFINITY;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const tools::SpectrumOutcome outcome = tools::ComputeSpectrum(request, work, sink);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!outcome.Drawn()) {
            std::fprintf(stderr, "the redraw was refused: %s\n", outcome.refusal.c_str());
            std::exit(1);
        }
        best = std::min(best, took.count());
    }
    return best;
}

// OK on the dialog, and with painted the chart drawn into its bitmap after it.
double BestSecondsOfDialogRedraw(tools::TFrmFFT& form, bool painted, int repeats) {
    double best = INFINITY;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        form.OKClick(&form);
        if (painted) {
            const QImage image = chart::RenderChart(*form.ChartFFT);
            if (image.isNull()) {
                std::fprintf(stderr, "the chart could not be drawn\n");
                std::exit(1);
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int cpu = bench::PinToThisProcessor();
    std::vector<float> trace(DotCount);
    std::mt19937 random(7);
    std::normal_distribution<float> noise;
    std::generate(trace.begin(), trace.end(), [&] { return noise(random); });
    const float* traces[] = {trace.data()};

    tools::SpectrumRequest request;
    request.traces = traces;
    request.chCount = 1;
    request.dotCount = DotCount;
    request.sampleDt = SampleDt;
    request.beginDot = 1;
    request.endDot = DotCount;
    request.chNo = 1;
    request.beginFreq = 0;
    request.endFreq = float(rtl::StrToFloat(rtl::FloatToStr(0.5 / double(SampleDt))));

    tools::SpectrumWork work;
    if (!work.Allocate(DotCount)) {
        std::fprintf(stderr, "the work arrays could not be allocated\n");
        return 1;
    }
    StoringSink sink;
    double seconds[std::size(Kinds)];
    for (size_t k = 0; k < std::size(Kinds); ++k)
        seconds[k] = BestSecondsOfRedraw(request, Kinds[k], work, sink, repeats);
    float* hostTraces[] = {trace.data()};
    chart::GuiUse gui;
    auto form = std::make_unique<tools::TFrmFFT>(nullptr, hostTraces, 1, DotCount, SampleDt);
    form->AfterConstruction(); // the opening draw
    const double dialogRedraw = BestSecondsOfDialogRedraw(*form, false, repeats);
    const double paintedRedraw = BestSecondsOfDialogRedraw(*form, true, repeats);
    const int seriesPoints = form->Series1->Count();
    const int chartWidth = form->ChartFFT->Width(), chartHeight = form->ChartFFT->Height();
    form.reset();

    // The amplitudes of the last redraw, for the comparison.
    const tools::SpectrumOutcome last = tools::ComputeSpectrum(request, work, sink);
    const int32_t nfft = last.plan.nFFT;

    std::vector<double> numpyAmplitude(nfft);
    double numpyPadded, numpyOwn;
    {
        const bench::ScratchFolder dir("bench_spectrum");
        bench::WriteBytes(dir / "window.f32", trace.data(), trace.size() * sizeof(float));
        const std::vector<double> times = bench::RunPython(
            NUMPY_SCRIPT,
            {dir / "window.f32", std::to_string(nfft), std::to_string(repeats), dir / "amp.f64"},
            2);
        numpyPadded = times[0];
        numpyOwn = times[1];
        bench::ReadBytes(dir / "amp.f64", numpyAmplitude.data(), nfft * sizeof(double));
    }

    double peak = 0, apart = 0;
    for (int32_t i = 0; i < nfft; ++i) {
        peak = std::max(peak, numpyAmplitude[i]);
        apart = std::max(apart, std::fabs(work.BufRe()[i] - numpyAmplitude[i]));
    }
    std::printf("one redraw of a %d-sample trace: transform length %d, %zu points; best of %d "
                "runs each, on processor %d\n",
                DotCount, nfft, sink.Points(), repeats, cpu);
    for (size_t k = 0; k < std::size(Kinds); ++k)
        std::printf("redraw, %-26s %7.3f ms\n", Kinds[k].name, seconds[k] * 1e3);
    std::printf("dialog redraw (OK), %d points   %7.3f ms\n", seriesPoints, dialogRedraw * 1e3);
    std::printf("painted redraw, chart %dx%d    %7.3f ms\n", chartWidth, chartHeight,
                paintedRedraw * 1e3);
    std::printf("NumPy fft + abs + angle, n=%-7d %7.3f ms\n", nfft, numpyPadded * 1e3);
    std::printf("NumPy fft + abs + angle, n=%-7d %7.3f ms\n", DotCount, numpyOwn * 1e3);
    std::printf("speed ratio (NumPy at n=%d / amplitude redraw): %.2f\n", nfft,
                numpyPadded / seconds[0]);
    std::printf("speed ratio (NumPy at n=%d / dialog redraw): %.2f\n", nfft,
                numpyPadded / dialogRedraw);
    std::printf("speed ratio (NumPy at n=%d / painted redraw): %.2f\n", nfft,
                numpyPadded / paintedRedraw);
    std::printf("largest amplitude difference: %.3g (largest amplitude %.3g)\n", apart, peak);
    return 0;
}
