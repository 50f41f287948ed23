#pragma once
#include "genetics/geneticobject.h"

#include <QString>

#include <vector>

// The numbering of the combined results of a cross, in one place.
//
// A combined result picks one entry (a digit) from each block model; the results are numbered
// 1..Count() as a mixed-radix number whose first model is the fastest-varying digit: with
// radices r0, r1, ... the result with digits d0, d1, ... has the index
//     1 + d0 + d1 x r0 + d2 x r0 x r1 + ...
// Products of radices saturate at the largest quint64 instead of wrapping, so a count past
// 2^64 reads as "too many", and a digit whose weight saturated is 0 for every index there is.
// A model without entries makes the count 0 and takes no part in the weights of the others.
//
// Used for the results table and the saved block (walking the results in table order, the
// highest index first), the Find tab (digits to index), the simulation (a drawn cell to its
// result) and the gametes of a Punnett square (a combined gamete to its entry per block).
class ResultNumbering {
public:
    ResultNumbering() = default;
    // One radix per digit (per model), the fastest digit first.
    explicit ResultNumbering(std::vector<quint32> radices);
    // The entry counts of each model in one result category.
    ResultNumbering(const GeneticModels& models, int category);

    // a x b, or the largest quint64 when that does not fit.
    static quint64 SaturatingProduct(quint64 a, quint64 b);
    // The digit of the 1-based `index` whose radix is `radix` and whose weight (the saturating
    // product of the radices before it) is `weight`; 0 for index 0 and for radices 0 and 1.
    static quint32 DigitOf(quint64 index, quint64 weight, quint32 radix);

    int DigitCount() const { return int(radices.size()); }
    quint32 Radix(int position) const { return radices[size_t(position)]; }
    // The saturating product of the radices before `position` (those of 0 or 1 count as 1).
    quint64 Weight(int position) const { return weights[size_t(position)]; }
    // The number of results: the saturating product of every radix (0 when one is 0).
    quint64 Count() const { return count; }

    // Index to digits: one digit per model for the 1-based `index` (all 0 for index 0).
    void DigitsOf(quint64 index, std::vector<quint32>& digits) const;
    std::vector<quint32> DigitsOf(quint64 index) const;
    quint32 DigitAt(quint64 index, int position) const;

    // Digits to index: 0 when the digits are not one per model, a digit is not below its
    // radix, or the index would pass the largest quint64.
    quint64 IndexOf(const std::vector<quint32>& digits) const;

    // Walking: the digits of the next / previous index, the first digit fastest. They return
    // false (and leave the digits of the first / last result) when they step past the end.
    // `changedUpTo`, when given, receives the highest position whose digit changed.
    bool Next(std::vector<quint32>& digits, int* changedUpTo = nullptr) const;
    bool Previous(std::vector<quint32>& digits, int* changedUpTo = nullptr) const;

private:
    std::vector<quint32> radices;
    std::vector<quint64> weights;
    quint64 count = 1;
};

// Walks the combined results of one category from one index towards the first, keeping the
// digits as an odometer, so a step costs one digit change instead of a full decomposition.
// The text joins the models' entry texts in block order; the probability multiplies their
// frequencies in the same order, starting from 1.
class ResultWalker {
public:
    ResultWalker(const GeneticModels& models, int category, quint64 index);

    // The current result; throws std::out_of_range when a digit is past its model's list.
    void Current(QString& text, double& probability) const;
    // The digits of the current result, one per model.
    const std::vector<quint32>& Digits() const { return digits; }
    // Steps to index - 1 (from the first result to the last).
    void Previous() { numbering.Previous(digits); }

private:
    ResultNumbering numbering;
    std::vector<const QList<TextEntry>*> lists;
    std::vector<quint32> digits;
};

// Finds the combined result whose run of cells holds a given cell of the simulated square.
// In table order (the highest index first) the results form groups by the last model's
// digit, highest digit first, inside them groups by the model before, and so on; a result's
// run ends at round(total x the cumulative probability through it), the last one at the
// last cell. So a cell is found digit by digit, without visiting the other results.
class CellLocator {
public:
    // Throws std::out_of_range when a model's list is shorter than its entry count.
    CellLocator(const GeneticModels& models, int category, double total);
    // The 1-based index of the result holding `cell` (0 when there are no results).
    quint64 IndexOf(qint64 cell) const;

    // The same for cells taken in ascending order (each no smaller than the one before), as a
    // drawn sample is handed out. A larger cell can only move a level's choice to a lower
    // digit, and the digits a level passed over stay passed over; so each cell goes on from
    // the previous one's choices and redoes only the levels from the highest one whose chosen
    // group it leaves, with the very same arithmetic as IndexOf, and answers exactly as it.
    class AscendingWalk {
    public:
        explicit AscendingWalk(const CellLocator& locator);
        quint64 IndexOf(qint64 cell);

    private:
        struct Choice {
            size_t digit = 0;
            double prefix = 1.0; // the prefix coming into the level
            double before = 0.0; // the cumulative probability before the chosen digit's group
            double end = 0.0;    // and at its end
            double reach = 0.0;  // total x end: a cell's target below it keeps the choice
                                 // (infinite for digit 0, which is never left)
            double lowestReach = 0.0; // the least reach of this level and those above it
            quint64 index = 1;   // the index through this level
        };
        // Chooses at depth `depth` (0: the last model), trying digits from `from` down with
        // the cumulative probability `before` and the prefix `prefix`.
        void Choose(size_t depth, size_t from, double before, double prefix, double target);

        const CellLocator& locator;
        std::vector<Choice> choices; // by depth
        bool started = false;
        bool empty = false;
    };

private:
    struct Level {
        std::vector<double> frequencies; // per digit
        double lowerProduct;             // product of the frequency sums of the models before
    };
    ResultNumbering numbering;
    std::vector<Level> levels;
    double total;
};
