// What a redraw of the spectrum costs the chart at the sizes a long trace gives: refilling the
// series in ascending x (Clear and one AddXY a bin), drawing the chart at the dialog's size,
// and writing it as a bitmap file.
#include "chart/Chart.h"
#include "chart/ChartPainter.h"
#include "chart/FastLineSeries.h"
#include "chart/GuiUse.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr int64_t Points[] = {512, 32768, 1 << 20};

void Fill(chart::TFastLineSeries& series, int64_t n) {
    series.Clear();
    for (int64_t i = 0; i < n; ++i)
        series.AddXY(i * 0.9765624536157724, 1000 * std::exp(-i * 1e-4) * (1.5 + std::sin(i)));
}

struct Chart {
    chart::TChart chart{nullptr};
    chart::TFastLineSeries series{nullptr};
    Chart() {
        chart.SetBounds(0, 0, 564, 451); // the dialog's chart at its designed size
        chart.Title().Text = {"频谱分析"};
        chart.BottomAxis().Title.Caption = std::string("f/Hz");
        chart.LeftAxis().Title.Caption = std::string("A");
        series.SetParentChart(&chart);
    }
};

void BM_Refill(benchmark::State& state) {
    Chart c;
    for (auto _ : state) {
        Fill(c.series, state.range(0));
        benchmark::DoNotOptimize(c.series.Points().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Draw(benchmark::State& state) {
    chart::GuiUse gui;
    Chart c;
    Fill(c.series, state.range(0));
    for (auto _ : state) {
        QImage image = chart::RenderChart(c.chart);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveToBitmapFile(benchmark::State& state) {
    chart::GuiUse gui;
    Chart c;
    Fill(c.series, state.range(0));
    std::string file = "/tmp/seistools-chart-bench-";
    file += std::to_string(::getpid());
    file += ".bmp";
    for (auto _ : state)
        c.chart.SaveToBitmapFile(file);
    std::remove(file.c_str());
}

} // namespace

BENCHMARK(BM_Refill)->Arg(Points[0])->Arg(Points[1])->Arg(Points[2])->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draw)->Arg(Points[0])->Arg(Points[1])->Arg(Points[2])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToBitmapFile)->Arg(Points[1])->Unit(benchmark::kMillisecond);
