// Speed of the Punnett calculation: a page of 27 rows whatever the number of results,
// streaming the saved block, and simulating a sample from a cross of many cells.
#include "genetics/combinedresults.h"
#include "bench/nulldevice.h"
#include "genetics/punnettcalculation.h"

#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

QString Heterozygous(int blocks) {
    QString text;
    for (int i = 0; i < blocks; ++i)
        text += QString(QChar('A' + i)) + QChar('a' + i);
    return text;
}

PunnettCalculation& Prepared(PunnettCalculation& calculation, int blocks, int type, qint32 sample = 0,
                             bool simulate = false) {
    PunnettInputs inputs;
    inputs.firstParent = Heterozygous(blocks);
    inputs.resultType = type;
    inputs.sampleSize = sample;
    inputs.simulate = simulate;
    inputs.seed = 1;
    if (!calculation.prepare(inputs))
        std::abort();
    return calculation;
}

// 12 blocks, genotypes: 531441 results. 19 blocks: 3^19 = 1162261467 results, near the limit.
void BM_PageOf27Rows(benchmark::State& state) {
    PunnettCalculation calculation;
    Prepared(calculation, int(state.range(0)), Genotypes);
    const quint64 middle = calculation.uniqueCount() / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculation.rows(middle, PunnettCalculation::RowsPerPage, false));
    state.counters["unique"] = double(calculation.uniqueCount());
}
BENCHMARK(BM_PageOf27Rows)->Arg(12)->Arg(19)->Unit(benchmark::kMicrosecond);

void BM_LastPage(benchmark::State& state) {
    PunnettCalculation calculation;
    Prepared(calculation, 19, Genotypes);
    const quint64 last = calculation.uniqueCount() - PunnettCalculation::RowsPerPage;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculation.rows(last, PunnettCalculation::RowsPerPage, false));
}
BENCHMARK(BM_LastPage)->Unit(benchmark::kMicrosecond);

// The saved block of 12 heterozygous blocks crossed with themselves: 531441 lines.
void BM_WriteBlock(benchmark::State& state) {
    PunnettCalculation calculation;
    Prepared(calculation, 12, Genotypes);
    NullDevice device;
    for (auto _ : state) {
        QTextStream out(&device);
        out.setCodec("UTF-8");
        calculation.writeBlock(out, false);
        out.flush();
    }
    state.SetItemsProcessed(state.iterations() * qint64(calculation.uniqueCount()));
}
BENCHMARK(BM_WriteBlock)->Unit(benchmark::kMillisecond);

// 15 blocks: 4^15 = 1073741824 cells (3^15 = 14348907 genotypes); samples of 1000 and 10^6.
void BM_SimulateLargeCross(benchmark::State& state) {
    for (auto _ : state) {
        PunnettCalculation calculation;
        Prepared(calculation, 15, Genotypes, qint32(state.range(0)), true);
        benchmark::DoNotOptimize(calculation.hasSimulation());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimulateLargeCross)->Arg(1000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
