#pragma once
#include "geneticobject.h"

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

protected:
    Poly_Base(const QString& first, const QString& second, int lettersPerAllele)
        : GeneticObject(first, second, lettersPerAllele) {}

    // A parts list of `dominantCount` copies of `dominant` followed by `recessiveCount`
    // copies of `recessive`.
    static QStringList Copies(const QString& dominant, int dominantCount, const QString& recessive,
                              int recessiveCount);
};
