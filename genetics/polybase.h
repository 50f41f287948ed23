#pragma once
#include "genetics/geneticobject.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Common base of the polyploid and polygene models: both read a block with one dominant and
// one recessive allele text and draw copies with binomial probabilities.
class Poly_Base : public GeneticObject {
public:
    struct AllelePair {
        QString dominant;
        QString recessive;         // empty when hasRecessive is false
        bool hasRecessive = false; // false when every token is the same text
    };

    // The first token and the first later token that differs from it; of the two, the one
    // that sorts first (code-unit order) is dominant. Every other allele text is ignored by
    // the callers. Throws std::out_of_range for an empty token list.
    static AllelePair FindAllelePair(const QStringList& tokens);

    // C(m, i) / 2^m for i = 0..m (Pascal's triangle with factor one half). Negative m gives
    // an empty row.
    static QVector<double> BinomialRow(int m);
    // The next row of the same triangle: row m (m + 1 entries) becomes row m + 1.
    static void NextBinomialRow(QVector<double>& row);

    // What the lists of one category of a block may hold in all, counted in characters (each
    // copy of an allele text costs its length plus a few for its place in the list). Beyond
    // it a block would take more memory and time than any calculation may, so it is refused
    // as out of memory (std::bad_alloc) before it is built.
    static constexpr double MaxListCost = 33554432.0;
    // The most steps (candidate gametes, gamete pairs, cells of Pascal's triangle) one
    // category of a block may take.
    static constexpr double MaxSteps = 67108864.0;

    // Adds `cost` to `used`; throws std::bad_alloc when the sum passes MaxListCost.
    static void SpendListCost(double& used, double cost);
    // Throws std::bad_alloc when `steps` passes MaxSteps.
    static void CheckSteps(double steps);
    // The cost of `count` copies of `allele` in the lists.
    static double CopiesCost(const QString& allele, double count) { return count * (allele.size() + 4.0); }

    // How many parts equal `text`. The parts of a block are copies of a few allele texts, so
    // each distinct text storage is compared once and its copies by their storage alone.
    static int CountOf(const QStringList& parts, const QString& text);

protected:
    Poly_Base(const QString& first, const QString& second, int lettersPerAllele)
        : GeneticObject(first, second, lettersPerAllele) {}

    // A parts list of `dominantCount` copies of `dominant` followed by `recessiveCount`
    // copies of `recessive`.
    static QStringList Copies(const QString& dominant, int dominantCount, const QString& recessive,
                              int recessiveCount);
};
