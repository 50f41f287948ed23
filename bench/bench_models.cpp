// Build time of the linked, polyploid and polygene models (each is built once per calculation).
#include "genetics/linkedgenes.h"
#include "genetics/polygenes.h"
#include "genetics/polyploidgenes.h"

#include <benchmark/benchmark.h>

namespace {

// `copies` copies, half dominant, half recessive, with an optional size suffix.
QString Polyploid(int copies, const QString& suffix) {
    return QString(copies / 2, QLatin1Char('A')) + QString(copies - copies / 2, QLatin1Char('a')) + suffix;
}

QString Polygenes(int genes) {
    QString block;
    for (int i = 0; i < genes; ++i)
        block += QStringLiteral("Aa");
    return block;
}

// Gametes of half the copies: the 40-copy case of the range is the reference figure.
void BM_PolyploidHalfSize(benchmark::State& state) {
    const int copies = int(state.range(0));
    const QString block = Polyploid(copies, QStringLiteral("%%1%").arg(copies / 2));
    for (auto _ : state) {
        PolyploidGenes model(block, block, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_PolyploidHalfSize)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_PolyploidChromatids(benchmark::State& state) {
    const int copies = int(state.range(0));
    const QString block = QStringLiteral("!") + Polyploid(copies, QStringLiteral("%%1%").arg(copies / 2));
    for (auto _ : state) {
        PolyploidGenes model(block, block, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_PolyploidChromatids)->Arg(40)->Unit(benchmark::kMillisecond);

// No size: every subset of the copies, (copies/2 + 1)^2 gametes per parent, and their pairs.
void BM_PolyploidNoSize(benchmark::State& state) {
    const int copies = int(state.range(0));
    const QString block = Polyploid(copies, QString());
    for (auto _ : state) {
        PolyploidGenes model(block, block, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_PolyploidNoSize)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_Polygenes(benchmark::State& state) {
    const QString block = Polygenes(int(state.range(0)));
    for (auto _ : state) {
        PolyGenes model(block, block, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_Polygenes)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

// The largest blocks the program accepts (one step more is refused before it is built):
// a polyploid gene of 2580 copies giving gametes of half of them, and 1290 polygenes.
void BM_LargestPolyploid(benchmark::State& state) {
    const QString block = Polyploid(2580, QStringLiteral("%1290%"));
    for (auto _ : state) {
        PolyploidGenes model(block, block, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_LargestPolyploid)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LargestPolygenes(benchmark::State& state) {
    const QString block = Polygenes(1290);
    for (auto _ : state) {
        PolyGenes model(block, block, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_LargestPolygenes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LinkedTwoIntervals(benchmark::State& state) {
    const QString first = QStringLiteral("X(A%10%B%20%C)X(abc)");
    const QString second = QStringLiteral("X(A%5%b%5%C)Y(---)");
    for (auto _ : state) {
        LinkedGenes model(first, second, 1);
        benchmark::DoNotOptimize(model.EntryCount(Phenotypes));
    }
}
BENCHMARK(BM_LinkedTwoIntervals)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
