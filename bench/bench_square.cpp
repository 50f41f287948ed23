// Speed of the Punnett square: painting any viewport of the square of 12 heterozygous genes
// (4096 x 4096 cells) at any zoom, opening the Square tab (building the square and painting
// one viewport), and streaming `punnett square` as text; the same for 12 heterozygous
// polygenes, whose square keeps the genes apart (4096 x 4096 cells of one block).
#include "bench/nulldevice.h"
#include "genetics/genotypenotation.h"
#include "genetics/punnettsquare.h"
#include "genetics/resultwriter.h"
#include "pages/punnett/punnettsquareview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QString Heterozygous(int blocks) {
    QString text;
    for (int i = 0; i < blocks; ++i)
        text += QString(QChar('A' + i)) + QChar('a' + i);
    return text;
}

// Negative: that many heterozygous polygenes (AaAa...).
GeneticModels Models(int blocks) {
    GeneticModels models;
    QList<EngineMessage> messages;
    const QString parent = blocks < 0 ? QStringLiteral("Aa").repeated(-blocks) : Heterozygous(blocks);
    if (!ParseParentGenotypes(parent, parent, 1, models, messages))
        std::abort();
    return models;
}

std::shared_ptr<GeneticSquare::Square> Built(int blocks, GeneticSquare::Coloring coloring) {
    auto square = std::make_shared<GeneticSquare::Square>();
    GeneticSquare::Options options;
    options.coloring = coloring;
    if (!square->build(Models(blocks), options))
        std::abort();
    return square;
}

// One viewport of the square of 12 heterozygous polygenes; the argument is the cell size.
void BM_PaintPolygeneViewport(benchmark::State& state) {
    PunnettSquareView view;
    view.resize(1280, 800);
    view.setSquare(Built(-12, GeneticSquare::Coloring::Phenotypes));
    if (state.range(0) > 0)
        view.setCellSize(double(state.range(0)));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view.paintViewport(painter, image.rect());
    }
    state.counters["cells"] = double(view.paintedRows()) * view.paintedColumns();
}
BENCHMARK(BM_PaintPolygeneViewport)->Arg(0)->Arg(24)->Unit(benchmark::kMillisecond);

double MaxResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// One viewport of 1280 x 800 pixels in the middle of the 12-gene square; the argument is the
// cell size in pixels (0: the whole square fitted).
void BM_PaintViewport(benchmark::State& state) {
    PunnettSquareView view;
    view.resize(1280, 800);
    view.setSquare(Built(12, GeneticSquare::Coloring::Phenotypes));
    if (state.range(0) > 0)
        view.setCellSize(double(state.range(0)));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view.paintViewport(painter, image.rect());
    }
    state.counters["cells"] = double(view.paintedRows()) * view.paintedColumns();
}
BENCHMARK(BM_PaintViewport)->Arg(0)->Arg(1)->Arg(4)->Arg(24)->Arg(160)->Unit(benchmark::kMillisecond);

// Opening the tab: the square of the last calculation is built, then one viewport painted.
void BM_OpenTab(benchmark::State& state) {
    const GeneticModels models = Models(12);
    PunnettSquareView view;
    view.resize(1280, 800);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    const auto coloring = GeneticSquare::Coloring(state.range(0));
    for (auto _ : state) {
        auto square = std::make_shared<GeneticSquare::Square>();
        GeneticSquare::Options options;
        options.coloring = coloring;
        square->build(models, options);
        view.setSquare(square);
        QPainter painter(&image);
        view.paintViewport(painter, image.rect());
    }
    state.counters["max_rss_MB"] = MaxResidentMegabytes();
}
BENCHMARK(BM_OpenTab)
    ->Arg(int(GeneticSquare::Coloring::Phenotypes))
    ->Arg(int(GeneticSquare::Coloring::Genotypes))
    ->Unit(benchmark::kMillisecond);

// `punnett square` as text: the grid and the legend, into a device that swallows it.
void BM_SquareText(benchmark::State& state) {
    const auto square = Built(int(state.range(0)), GeneticSquare::Coloring::Phenotypes);
    NullDevice device;
    for (auto _ : state) {
        QTextStream out(&device);
        out.setCodec("UTF-8");
        ResultWriter::WriteSquare(*square, ResultWriter::SquareFormat::Text, out);
        out.flush();
    }
    const double cells = double(square->rowCount()) * double(square->columnCount());
    state.counters["cells_per_second"] =
        benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate);
}
// Negative arguments: polygenes.
BENCHMARK(BM_SquareText)->Arg(10)->Arg(12)->Arg(-12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
