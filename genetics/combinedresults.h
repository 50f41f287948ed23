#pragma once
#include "genetics/geneticobject.h"

#include <QString>
#include <QStringList>

// Combined results of a cross: the independent combination of the block models, folded over
// the models one at a time. They are numbered as ResultNumbering (genetics/combinednumbering.h)
// tells and are never materialised as a list; each is rebuilt from its index on demand.

// The digit (0-based entry index) of the current model for the 1-based `resultIndex`, where
// `radixProduct` is the weight of this model (the saturating product of the entry counts of
// the models before it; updated to include this one) and `count` is its entry count.
quint32 MixedRadixDigit(quint64& radixProduct, quint64 resultIndex, quint32 count);

// The number of combined results of a category: the product of the models' entry counts,
// saturating at the largest quint64.
class CombinedCount {
public:
    explicit CombinedCount(int category) : category(category) {}
    void Apply(const GeneticObject& model);
    quint64 Count() const { return count; }

    int category;
    quint64 count = 1;
};

// The total of a category: the product of the models' totals. For phenotypes the total is
// reduced to the fewest cells in which the rarest phenotype occurs once, when that can be
// decided exactly (see Total()).
class CombinedTotal {
public:
    explicit CombinedTotal(int category) : category(category) {}
    void Apply(const GeneticObject& model);
    double Total() const;

    int category;
    double total = 1.0;
    double minProduct = 1.0;
};

namespace GeneticResult {

class BaseResult {
public:
    virtual ~BaseResult() = default;
    virtual void Apply(const GeneticObject& model) = 0;
    double probability = 1.0;
};

// One combined gamete, genotype or phenotype by its 1-based index.
class ResultObject : public BaseResult {
public:
    ResultObject(quint64 resultIndex, int category) : resultIndex(resultIndex), category(category) {}
    void Apply(const GeneticObject& model) override;

    quint64 resultIndex;
    int category;
    quint64 radixProduct = 1;
    QString text;
};

// One combined phenotype with the parts list of each model's entry.
class ResultFenotypes : public BaseResult {
public:
    ResultFenotypes(quint64 resultIndex, int category) : resultIndex(resultIndex), category(category) {}
    void Apply(const GeneticObject& model) override;

    quint64 resultIndex;
    int category;
    quint64 radixProduct = 1;
    QList<QStringList> geneParts;
    QString text;
};

// The probability of one searched object given as one text per model (owned by the caller).
class ResultFind : public BaseResult {
public:
    ResultFind(int category, const QStringList& searched) : category(category), searched(searched) {}
    void Apply(const GeneticObject& model) override;

    quint32 position = 0;
    int category;
    QString text;
    const QStringList& searched;
};

} // namespace GeneticResult

// Folds an accumulator over the models in block order.
template <class Accumulator> Accumulator& ApplyAll(Accumulator& accumulator, const GeneticModels& models) {
    for (const GeneticObjectPtr& model : models)
        accumulator.Apply(*model);
    return accumulator;
}
