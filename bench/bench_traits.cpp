// Trait phenotypes of a large cross: twelve heterozygous genes crossed with themselves give
// 531441 genotypes, each named after a traits file with one gene group per gene (4096 trait
// phenotypes), then found and saved with their genotype lines. Listing the same genotypes
// (the saved block of type Genotypes) is the yardstick: naming should take at most twice as
// long. The counters report the resident memory after naming and the peak of the process.
#include "bench/nulldevice.h"
#include "genetics/punnettcalculation.h"
#include "genetics/traitsfile.h"

#include <QFile>
#include <QIODevice>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// "VmRSS" (resident now) or "VmHWM" (the peak) of this process, in MiB.
double StatusMiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0.0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

constexpr int Genes = 12;

QString Parent() {
    QString text;
    for (int g = 0; g < Genes; ++g)
        text += QString(QChar('A' + g)) + QChar('a' + g);
    return text;
}

// The traits file: per gene "A:dominant A" / "a a:recessive A", then an empty line.
QStringList TraitLines() {
    QByteArray file;
    for (int g = 0; g < Genes; ++g) {
        const QByteArray upper(1, char('A' + g));
        const QByteArray lower(1, char('a' + g));
        file += upper + ":dominant " + upper + "\n" + lower + " " + lower + ":recessive " + upper + "\n\n";
    }
    file += "{\n";
    for (int g = 0; g < Genes; ++g)
        file += "Gene " + QByteArray(1, char('A' + g)) + ":" + QByteArray(1, char('A' + g)) + " " +
                QByteArray(1, char('a' + g)) + "\n";
    file += "}\n";
    return Traits::ReadTraitsContent(file).traitLines;
}

PunnettInputs Inputs(qint32 sample = 0, bool simulate = false) {
    PunnettInputs inputs;
    inputs.firstParent = Parent();
    inputs.resultType = 5;
    inputs.sampleSize = sample;
    inputs.simulate = simulate;
    inputs.seed = 1;
    return inputs;
}

void Prepare(PunnettCalculation& calculation, const PunnettInputs& inputs) {
    if (!calculation.prepare(inputs))
        std::abort();
}

// Naming all 531441 genotypes (the models are built once; each round names them again).
void BM_NameTraitPhenotypes(benchmark::State& state) {
    PunnettCalculation calculation;
    calculation.setTraitLines(TraitLines());
    const PunnettInputs inputs = Inputs();
    Prepare(calculation, inputs);
    for (auto _ : state) {
        calculation.invalidateTraitPhenotypes();
        Prepare(calculation, inputs);
    }
    state.SetItemsProcessed(state.iterations() * 531441);
    state.counters["phenotypes"] = double(calculation.uniqueCount());
    state.counters["resident_MiB"] = StatusMiB("VmRSS");
    state.counters["peak_MiB"] = StatusMiB("VmHWM");
}
BENCHMARK(BM_NameTraitPhenotypes)->Unit(benchmark::kMillisecond);

// The yardstick: the saved block of the same 531441 genotypes, as `--type genotypes` lists it.
void BM_ListGenotypes(benchmark::State& state) {
    PunnettCalculation calculation;
    PunnettInputs inputs = Inputs();
    inputs.resultType = Genotypes;
    Prepare(calculation, inputs);
    NullDevice device;
    for (auto _ : state) {
        QTextStream out(&device);
        out.setCodec("UTF-8");
        calculation.writeBlock(out, false);
        out.flush();
    }
    state.SetItemsProcessed(state.iterations() * 531441);
}
BENCHMARK(BM_ListGenotypes)->Unit(benchmark::kMillisecond);

// The saved block with every genotype line under its phenotype: 4096 + 531441 lines.
void BM_WriteWithGenotypes(benchmark::State& state) {
    PunnettCalculation calculation;
    calculation.setTraitLines(TraitLines());
    Prepare(calculation, Inputs());
    calculation.setWithGenotypes(true);
    NullDevice device;
    for (auto _ : state) {
        QTextStream out(&device);
        out.setCodec("UTF-8");
        calculation.writeBlock(out, false);
        out.flush();
    }
    state.SetItemsProcessed(state.iterations() * (531441 + 4096));
}
BENCHMARK(BM_WriteWithGenotypes)->Unit(benchmark::kMillisecond);

// Find: one phenotype (the most common, all dominant: 4096 genotypes) with its genotype table.
void BM_FindTraitPhenotype(benchmark::State& state) {
    PunnettCalculation calculation;
    calculation.setTraitLines(TraitLines());
    Prepare(calculation, Inputs(1000000, state.range(0) != 0));
    QStringList chosen;
    for (int g = 0; g < Genes; ++g)
        chosen << QStringLiteral("dominant ") + QChar('A' + g);
    for (auto _ : state) {
        const auto outcome = calculation.findTraitPhenotype(chosen, state.range(0) != 0);
        if (!outcome.found)
            std::abort();
        benchmark::DoNotOptimize(outcome.genotypes.size());
    }
}
BENCHMARK(BM_FindTraitPhenotype)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
