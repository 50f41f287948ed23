#pragma once
#include <QString>

#include <functional>
#include <vector>

// The process-wide pseudo-random generator: a combined multiplicative congruential generator
// after L'Ecuyer (1988), and the sampler behind "Simulate statistic".

namespace ap {
// The generator's error: carries only its message text.
class ap_error {
public:
    explicit ap_error(const char* message) : msg(message) {}
    QString Message() const { return QString::fromLatin1(msg); }
    const char* msg;
};
} // namespace ap

constexpr qint32 RNDBaseMax = 2147483563;

// An integer in 1..2147483562. A state value outside its range (such as the initial 0) is
// replaced from rand() on the next draw.
qint32 RndIntegerBase();
// An integer in 0..n-1; throws ap::ap_error for n < 1 or n >= RNDBaseMax.
qint32 RndUniformI(qint64 n);
// Seeds the generator: s1 = (a rem 2147483562) + 1, s2 = (b rem 2147483398) + 1.
void RndSeed(qint64 a, qint64 b);

// A generator of its own with the same steps, seeding and range as the process-wide one, for
// work that must not share that state (a Monte Carlo test running beside the window).
class RndGenerator {
public:
    RndGenerator(qint64 a, qint64 b) { Seed(a, b); }
    void Seed(qint64 a, qint64 b);
    qint32 Next(); // 1..2147483562
    // A uniform number strictly between 0 and 1.
    double Uniform() { return double(Next()) / double(RNDBaseMax); }

private:
    qint32 s1 = 0;
    qint32 s2 = 0;
};

// Draws a sample uniformly from the cells of a cross and hands the draws out to the combined
// results: each result, taken in the caller's order, owns the run of cells that ends at
// round(total x the cumulative probability through it); the last result's run ends at the
// last cell, so the runs tile the cells and the counts add up to the sample size.
// Memory grows with min(cells, sample size), never with the cells alone.
class RandomSimulator {
public:
    // Called with the counter value at each progress step (and at the start and the end);
    // the page lets pending events run in it.
    using ProgressHook = std::function<void(qint32 counter)>;
    // Asked every StopInterval draws, far more often than a large sample's progress steps: true
    // stops the draws at once by throwing CalculationCancelled (genetics/cancellation.h).
    using StopCheck = std::function<bool()>;
    static constexpr qint32 StopInterval = 1 << 20;

    // Fills the sample. The cell count ceil(total) is validated before anything is allocated
    // (the generator's texts: "RndUniformI: N<=0!", "RndUniformI: N>RNDBaseMax!"). Seeds the
    // generator with (seed, cells + sample size); the seed is the current time in seconds
    // unless one was set with SetSeed.
    void SimulateSample(qint32 sampleSize, double total, const ProgressHook& progress = {},
                        const StopCheck& stop = {});
    // The count of the next result in the caller's order, from its probability.
    qint32 TakeCount(double probability, bool lastResult = false);

    // Visits the cells that received draws, in ascending cell order, with their counts.
    template <class Visit> void ForEachDrawnCell(Visit&& visit) const {
        if (dense) {
            for (size_t cell = 0; cell < counts.size(); ++cell)
                if (counts[cell] != 0)
                    visit(qint64(cell), counts[cell]);
            return;
        }
        for (size_t i = 0; i < draws.size();) {
            size_t j = i + 1;
            while (j < draws.size() && draws[j] == draws[i])
                ++j;
            visit(qint64(draws[i]), qint32(j - i));
            i = j;
        }
    }

    // How many distinct cells received draws (ForEachDrawnCell visits as many).
    size_t DrawnCellCount() const {
        size_t distinct = 0;
        if (dense) {
            for (const qint32 count : counts)
                distinct += count != 0 ? 1 : 0;
        } else {
            for (size_t i = 0; i < draws.size(); ++i)
                distinct += i == 0 || draws[i] != draws[i - 1] ? 1 : 0;
        }
        return distinct;
    }

    // A fixed seed in place of the time (negative: the time again).
    void SetSeed(qint64 seed) { fixedSeed = seed; }
    static qint32 ProgressStep(qint32 sampleSize);

    qint32 SampleSize() const { return sampleSize; }
    double Total() const { return total; }
    qint64 Cells() const { return cells; }

private:
    qint64 CountBelow(qint64 end);
    // Sorts drawn cell numbers below `cellCount` in ascending order.
    static void SortCells(std::vector<quint32>& cells, qint64 cellCount);

    qint32 sampleSize = 0;
    qint64 position = 0; // next unassigned cell
    double total = 0.0;
    double cumulative = 0.0;
    qint64 cells = 0;
    qint64 fixedSeed = -1;
    // Dense counts per cell when the cells are no more than the draws, else the sorted draws.
    bool dense = false;
    std::vector<qint32> counts;
    std::vector<quint32> draws;
    size_t nextDraw = 0;
};
