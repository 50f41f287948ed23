// Speed of the Monte Carlo p-value: 100000 multinomial samples of 16 classes, for a small
// sample (where the test needs it) and for a large one.
#include "genetics/goodnessoffit.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MonteCarlo16Classes(benchmark::State& state) {
    // 16 classes of unequal shares (1, 2, 3, 4, 1, 2, ...).
    QVector<double> probabilities;
    for (int i = 0; i < 16; ++i)
        probabilities.append(double(1 + i % 4));
    const qint64 n = state.range(0);
    for (auto _ : state) {
        const std::optional<double> p =
            GoodnessOfFit::MonteCarloPValue(probabilities, n, 12.0, GoodnessOfFit::DefaultMonteCarloSamples, 1);
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations() * GoodnessOfFit::DefaultMonteCarloSamples);
}
BENCHMARK(BM_MonteCarlo16Classes)->Arg(40)->Arg(556)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
