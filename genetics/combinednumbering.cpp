/*
 * Numbers the combined results of a cross as a mixed-radix index and converts between indexes,
 * digits and simulated cells. ResultNumbering holds the radices and their saturating weights.
 * ResultWalker steps one digit vector down an index at a time while reading each model's entry.
 * CellLocator keeps per-model frequencies so that a cell maps to its result level by level, and
 * AscendingWalk reuses the previous cell's choices when cells arrive in non-decreasing order.
 */
#include "genetics/combinednumbering.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace {
// The saturation value: a product that reaches it counts as too large, and IndexOf rejects any
// step equal to it.
constexpr quint64 kMax = std::numeric_limits<quint64>::max();
}

// Each weight multiplies the earlier radices, skipping those of 0 and 1, while the count
// multiplies every radix; radices {2, 3, 4} give weights {1, 2, 6} and count 24, and a radix of 0
// leaves the weights alone but makes the count 0.
ResultNumbering::ResultNumbering(std::vector<quint32> radices_) : radices(std::move(radices_)) {
    weights.reserve(radices.size());
    quint64 weight = 1;
    for (const quint32 radix : radices) {
        weights.push_back(weight);
        if (radix > 1)
            weight = SaturatingProduct(weight, radix);
        count = SaturatingProduct(count, radix);
    }
}

ResultNumbering::ResultNumbering(const GeneticModels& models, int category)
    : ResultNumbering([&] {
          std::vector<quint32> counts;
          counts.reserve(size_t(models.size()));
          for (const GeneticObjectPtr& model : models)
              counts.push_back(model->EntryCount(category));
          return counts;
      }()) {}

// Dividing the maximum by b tests for overflow without forming a x b; a b of 0 skips the test and
// yields 0.
quint64 ResultNumbering::SaturatingProduct(quint64 a, quint64 b) {
    if (b != 0 && a > kMax / b)
        return kMax;
    return a * b;
}

quint32 ResultNumbering::DigitOf(quint64 index, quint64 weight, quint32 radix) {
    if (radix <= 1 || index == 0 || weight == 0)
        return 0;
    // A saturated weight is past every index - 1, so its digit is 0 as it should be.
    return quint32(((index - 1) / weight) % radix);
}

void ResultNumbering::DigitsOf(quint64 index, std::vector<quint32>& digits) const {
    digits.resize(radices.size());
    for (size_t k = 0; k < radices.size(); ++k)
        digits[k] = DigitOf(index, weights[k], radices[k]);
}

std::vector<quint32> ResultNumbering::DigitsOf(quint64 index) const {
    std::vector<quint32> digits;
    DigitsOf(index, digits);
    return digits;
}

quint32 ResultNumbering::DigitAt(quint64 index, int position) const {
    return DigitOf(index, weights[size_t(position)], radices[size_t(position)]);
}

// Adds weight x digit to 1 for each non-zero digit, so with weights {1, 2, 6} the digits {1, 2, 3}
// give 1 + 1 + 4 + 18 = 24, the inverse of DigitsOf.
quint64 ResultNumbering::IndexOf(const std::vector<quint32>& digits) const {
    if (digits.size() != radices.size())
        return 0;
    quint64 index = 1;
    for (size_t k = 0; k < radices.size(); ++k) {
        if (digits[k] >= radices[k])
            return 0;
        if (digits[k] == 0)
            continue;
        const quint64 step = SaturatingProduct(weights[k], digits[k]);
        if (step == kMax || index > kMax - step)
            return 0;
        index += step;
    }
    return index;
}

// An odometer increment: digits at their top value roll to 0 and carry, and when all roll the
// digits are back at the first result. Empty digits return false without touching changedUpTo.
bool ResultNumbering::Next(std::vector<quint32>& digits, int* changedUpTo) const {
    for (size_t k = 0; k < digits.size() && k < radices.size(); ++k) {
        if (changedUpTo)
            *changedUpTo = int(k);
        if (digits[k] + 1 < radices[k]) {
            ++digits[k];
            return true;
        }
        digits[k] = 0;
    }
    return false;
}

bool ResultNumbering::Previous(std::vector<quint32>& digits, int* changedUpTo) const {
    for (size_t k = 0; k < digits.size() && k < radices.size(); ++k) {
        if (changedUpTo)
            *changedUpTo = int(k);
        if (digits[k] > 0) {
            --digits[k];
            return true;
        }
        // Rolling below 0 sets the digit to its top value, so running out leaves the last result's
        // digits.
        digits[k] = radices[k] > 0 ? radices[k] - 1 : 0;
    }
    return false;
}

// Stores the address of each model's list, not a copy, so the models must outlive the walker
// unchanged.
ResultWalker::ResultWalker(const GeneticModels& models, int category, quint64 index)
    : numbering(models, category) {
    lists.reserve(size_t(models.size()));
    for (const GeneticObjectPtr& model : models)
        lists.push_back(&model->TextList(category));
    numbering.DigitsOf(index, digits);
}

void ResultWalker::Current(QString& text, double& probability) const {
    text.clear();
    probability = 1.0;
    for (size_t k = 0; k < lists.size(); ++k) {
        if (digits[k] >= quint32(lists[k]->size()))
            throw std::out_of_range("combined result: digit past the end of a model's list");
        const TextEntry& entry = lists[k]->at(int(digits[k]));
        probability *= entry.frequency;
        text += entry.text;
    }
}

// Level k holds model k's first EntryCount frequencies and the product of the frequency sums of
// models 0..k-1, so a group at level k spans prefix x frequency x lowerProduct of the probability.
CellLocator::CellLocator(const GeneticModels& models, int category, double total)
    : numbering(models, category), total(total) {
    double lower = 1.0;
    for (const GeneticObjectPtr& model : models) {
        const quint32 count = model->EntryCount(category);
        const QList<TextEntry>& list = model->TextList(category);
        if (quint32(list.size()) < count)
            throw std::out_of_range("combined result: digit past the end of a model's list");
        std::vector<double> frequencies;
        frequencies.reserve(count);
        double sum = 0.0;
        for (quint32 d = 0; d < count; ++d) {
            frequencies.push_back(list.at(int(d)).frequency);
            sum += frequencies.back();
        }
        levels.push_back({std::move(frequencies), lower});
        lower *= sum;
    }
}

// Goes from the last model down, trying each level's digits from the highest; before gathers the
// groups passed over, and digit 0 is taken when no higher one reaches. Example with one model of
// frequencies {0.25, 0.75} and total 4: cells 0 to 2 reach 0.75 x 4 = 3 at digit 1 and give index
// 2, while cell 3 (target 3.5) falls to digit 0 and index 1.
quint64 CellLocator::IndexOf(qint64 cell) const {
    // round(total x end) > cell  <=>  total x end >= cell + 0.5
    const double target = double(cell) + 0.5;
    double before = 0.0; // cumulative probability before the current group
    double prefix = 1.0; // product of the chosen higher digits' frequencies
    quint64 index = 1;
    for (int k = int(levels.size()) - 1; k >= 0; --k) {
        const std::vector<double>& frequencies = levels[size_t(k)].frequencies;
        if (frequencies.empty())
            return 0;
        size_t chosen = 0;
        for (size_t d = frequencies.size(); d-- > 0;) {
            const double end = before + prefix * frequencies[d] * levels[size_t(k)].lowerProduct;
            if (d == 0 || total * end >= target) {
                chosen = d;
                break;
            }
            before = end;
        }
        prefix *= frequencies[chosen];
        index += quint64(chosen) * numbering.Weight(k);
    }
    return index;
}

CellLocator::AscendingWalk::AscendingWalk(const CellLocator& locator)
    : locator(locator), choices(locator.levels.size()) {
    for (const Level& level : locator.levels)
        if (level.frequencies.empty())
            empty = true;
}

// Runs the same digit loop as CellLocator::IndexOf, but also records the group's bounds and reach.
// Because lowestReach never grows with depth, IndexOf can search it by halving.
void CellLocator::AscendingWalk::Choose(size_t depth, size_t from, double before, double prefix, double target) {
    const size_t k = locator.levels.size() - 1 - depth;
    const Level& level = locator.levels[k];
    Choice& choice = choices[depth];
    size_t d = from;
    double end = 0.0;
    for (;; --d) {
        end = before + prefix * level.frequencies[d] * level.lowerProduct;
        if (d == 0 || locator.total * end >= target)
            break;
        before = end;
    }
    choice.digit = d;
    choice.prefix = prefix;
    choice.before = before;
    choice.end = end;
    choice.reach = d == 0 ? std::numeric_limits<double>::infinity() : locator.total * end;
    choice.lowestReach = depth == 0 ? choice.reach : qMin(choice.reach, choices[depth - 1].lowestReach);
    choice.index = (depth == 0 ? 1 : choices[depth - 1].index) + quint64(d) * locator.numbering.Weight(int(k));
}

// The first call chooses every level from its highest digit. Later calls keep each level whose
// reach still covers the new target, which holds only because cells come in non-decreasing order.
quint64 CellLocator::AscendingWalk::IndexOf(qint64 cell) {
    if (empty)
        return 0;
    const size_t depths = choices.size();
    if (depths == 0)
        return 1;
    const double target = double(cell) + 0.5;
    size_t depth = 0;
    if (!started) {
        started = true;
        Choose(0, locator.levels.back().frequencies.size() - 1, 0.0, 1.0, target);
    } else {
        // The highest level whose choice the larger target changes: the first whose reach is
        // below it, found by halving over the least reaches from the top.
        if (choices.back().lowestReach >= target)
            return choices.back().index;
        // The first depth whose lowestReach is below the target has its own reach below it, so its
        // digit is not 0 and passed.digit - 1 is a valid start.
        size_t low = 0, high = depths - 1;
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (choices[middle].lowestReach >= target)
                low = middle + 1;
            else
                high = middle;
        }
        depth = low;
        const Choice passed = choices[depth];
        // The passed group's end is where the next lower digit's group begins, and the prefix into
        // this level is unchanged.
        Choose(depth, passed.digit - 1, passed.end, passed.prefix, target);
    }
    // Each deeper level restarts at its highest digit from the start of the newly chosen group
    // above, with the prefix extended by that choice's frequency.
    for (++depth; depth < depths; ++depth) {
        const Choice& above = choices[depth - 1];
        const size_t k = depths - 1 - depth;
        Choose(depth, locator.levels[k].frequencies.size() - 1, above.before,
               above.prefix * locator.levels[k + 1].frequencies[above.digit], target);
    }
    return choices.back().index;
}
