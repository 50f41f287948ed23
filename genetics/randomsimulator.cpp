/*
 * Implements a combined two-state congruential generator whose shared state s1 and s2 lives in
 * this file, plus seeding and RandomSimulator's sampler. SimulateSample resets the sampler and
 * seeds the shared generator. It then draws sampleSize cells uniformly from 0..cells-1, keeping
 * either per-cell counts or a radix-sorted list of the draws. TakeCount then walks the cells from
 * left to right, so its calls must follow SimulateSample in the caller's result order.
 */
#include "genetics/randomsimulator.h"

#include "genetics/cancellation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {
qint32 s1 = 0;
qint32 s2 = 0;

// One step of the combined generator on the state (first, second).
qint32 NextOf(qint32& first, qint32& second) {
    // Any state outside its modulus range, such as the initial 0, is reseeded from rand() into
    // 1..32000.
    if (first < 1 || first > 2147483562)
        first = (std::rand() % 32000) + 1;
    if (second < 1 || second > 2147483398)
        second = (std::rand() % 32000) + 1;
    // Schrage's method computes 40014*first mod 2147483563 without 32-bit overflow, since
    // 40014*53668 + 12211 = 2147483563.
    qint32 k = first / 53668;
    first = 40014 * (first - k * 53668) - k * 12211;
    if (first < 0)
        first += 2147483563;
    k = second / 52774;
    second = 40692 * (second - k * 52774) - k * 3791;
    if (second < 0)
        second += 2147483399;
    // The difference of the two states, folded into 1..2147483562.
    qint32 r = first - second;
    if (r < 1)
        r += 2147483562;
    return r;
}

} // namespace

qint32 RndIntegerBase() {
    return NextOf(s1, s2);
}

qint32 RndUniformI(qint64 n) {
    if (n < 1)
        throw ap::ap_error("RndUniformI: N<=0!");
    if (n >= RNDBaseMax)
        throw ap::ap_error("RndUniformI: N>RNDBaseMax!");
    return RndIntegerBase() % qint32(n);
}

void RndSeed(qint64 a, qint64 b) {
    s1 = qint32(a % 2147483562) + 1;
    s2 = qint32(b % 2147483398) + 1;
}

void RndGenerator::Seed(qint64 a, qint64 b) {
    s1 = qint32(a % 2147483562) + 1;
    s2 = qint32(b % 2147483398) + 1;
}

qint32 RndGenerator::Next() {
    return NextOf(s1, s2);
}

// The step is 10^(digits-2) with a minimum of 1, giving 10 to 100 updates; for example, 5000 draws
// give a step of 100.
qint32 RandomSimulator::ProgressStep(qint32 sampleSize) {
    if (sampleSize <= 99)
        return 1;
    if (sampleSize <= 999)
        return 10;
    if (sampleSize <= 9999)
        return 100;
    if (sampleSize <= 99999)
        return 1000;
    if (sampleSize <= 999999)
        return 10000;
    if (sampleSize <= 9999999)
        return 100000;
    if (sampleSize <= 99999999)
        return 1000000;
    if (sampleSize < 1000000000)
        return 10000000;
    return 100000000;
}

void RandomSimulator::SimulateSample(qint32 sampleSize_, double total_, const ProgressHook& progress,
                                     const StopCheck& stop) {
    sampleSize = sampleSize_;
    total = total_;
    position = 0;
    cumulative = 0.0;
    nextDraw = 0;
    counts.clear();
    counts.shrink_to_fit();
    draws.clear();
    draws.shrink_to_fit();
    cells = 0;

    // The total is validated only when there will be draws; an empty sample leaves cells at 0.
    if (sampleSize >= 1) {
        // The cell count is checked before it is converted or anything is allocated.
        if (!(total > 0.0))
            throw ap::ap_error("RndUniformI: N<=0!");
        if (!(std::ceil(total) < double(RNDBaseMax)))
            throw ap::ap_error("RndUniformI: N>RNDBaseMax!");
    }
    if (total > 0.0 && std::ceil(total) < double(RNDBaseMax))
        cells = qint64(std::ceil(total));

    const qint64 seed = fixedSeed >= 0 ? fixedSeed : qint64(std::time(nullptr));
    // Mixing the cell count and sample size into the second seed separates runs started in the
    // same second.
    RndSeed(seed, cells + qint64(sampleSize));
    if (progress)
        progress(0);
    if (sampleSize < 1) {
        if (progress)
            progress(sampleSize);
        return;
    }

    // Whichever storage is smaller wins. With 4 cells and 1000 draws, 4 counters are kept; with
    // 10^9 cells and 1000 draws, the 1000 draws are kept and sorted later.
    dense = cells <= sampleSize;
    if (dense)
        counts.assign(size_t(cells), 0);
    else
        draws.reserve(size_t(sampleSize));

    const qint32 step = ProgressStep(sampleSize);
    qint32 sinceUpdate = 0;
    for (qint32 i = 0; i < sampleSize; ++i) {
        const qint32 cell = RndUniformI(cells);
        if (dense)
            ++counts[size_t(cell)];
        else
            draws.push_back(quint32(cell));
        // Progress is reported at i = step, 2*step and so on, because the counter restarts at 1
        // after each report.
        if (sinceUpdate == step) {
            if (progress)
                progress(i);
            sinceUpdate = 0;
        }
        ++sinceUpdate;
        // StopInterval is a power of two, so the mask picks every 2^20th draw.
        if ((i & (StopInterval - 1)) == StopInterval - 1 && stop && stop())
            throw CalculationCancelled();
    }
    if (!dense)
        SortCells(draws, cells);
    if (progress)
        progress(sampleSize);
}

void RandomSimulator::SortCells(std::vector<quint32>& cells, qint64 cellCount) {
    // Least significant digit first, 16 bits at a time, as many digits as the cell numbers
    // have: two passes over the draws at most instead of a comparison sort.
    constexpr int bits = 16;
    constexpr size_t buckets = size_t(1) << bits;
    int width = 1;
    // The width is the number of bits needed for cellCount-1. For 65536 cells it is 16 (one pass);
    // for 70000 cells it is 17 (two passes).
    while (width < 32 && (qint64(1) << width) < cellCount)
        ++width;
    std::vector<quint32> other(cells.size());
    std::vector<size_t> starts(buckets);
    for (int shift = 0; shift < width; shift += bits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const quint32 cell : cells)
            ++starts[(cell >> shift) & (buckets - 1)];
        size_t position = 0;
        // An exclusive prefix sum turns the bucket counts into start offsets. The scatter that
        // follows is stable, so earlier digits stay ordered.
        for (size_t& start : starts) {
            const size_t count = start;
            start = position;
            position += count;
        }
        for (const quint32 cell : cells)
            other[starts[(cell >> shift) & (buckets - 1)]++] = cell;
        cells.swap(other);
    }
}

// Assumes each end is past the previous one. The sparse branch advances nextDraw through the
// sorted draws instead of rescanning them.
qint64 RandomSimulator::CountBelow(qint64 end) {
    qint64 sum = 0;
    if (dense) {
        for (qint64 cell = position; cell < end; ++cell)
            sum += counts[size_t(cell)];
    } else {
        while (nextDraw < draws.size() && qint64(draws[nextDraw]) < end) {
            ++nextDraw;
            ++sum;
        }
    }
    return sum;
}

qint32 RandomSimulator::TakeCount(double probability, bool lastResult) {
    cumulative += probability;
    qint64 end;
    if (lastResult) {
        end = cells;
    } else {
        // For example, total 16 and cumulative 0.25 give end 4; the end is clamped to 0..cells.
        const double boundary = std::round(total * cumulative);
        end = boundary >= double(cells) ? cells : (boundary > 0.0 ? qint64(boundary) : 0);
    }
    // A boundary that does not pass the current position, such as from rounding or a zero
    // probability, gets 0 and consumes nothing.
    if (end <= position)
        return 0;
    const qint64 count = CountBelow(end);
    position = end;
    return qint32(count);
}
