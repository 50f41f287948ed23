#pragma once
// Trait phenotypes of a cross: every combined result named after the trait table, the
// phenotypes with their summed probabilities and genotypes, the phenotype that Find searches
// for, and the rows of a phenotype's genotypes (the Find table and the saved lines).

#include "genetics/genotypenotation.h"
#include "genetics/traitnaming.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace Traits {

// ---------------------------------------------------------------------------------------
// Trait phenotypes of a cross

// One combined result as produced by the cross: its text, the parts lists of its entries
// (one per model) and its probability.
struct CombinedResult {
    QString text;
    GeneParts parts;
    double probability = 1.0;
};

// Produces combined result number `index` (1-based) of the chosen category.
using CombinedResultSource = std::function<CombinedResult(quint64 index)>;

struct TraitPhenotypeEntry {
    QStringList names;
    double probability = 0.0;
};

// One genotype (combined result) giving a trait phenotype.
struct TraitGenotype {
    QString text;
    double frequency = 0.0;
};
using TraitGenotypeList = QVector<TraitGenotype>;

struct TraitPhenotypeData {
    // one entry per distinct list of trait names, in the order of the lists
    QList<TraitPhenotypeEntry> traitPhenotypes;
    // per list of trait names, its combined results in the order of the walk
    QMap<QStringList, TraitGenotypeList> traitPhenotypeGenotypes;
    // per list of trait names, the summed probability
    QMap<QStringList, double> phenotypeProbabilities;

    void clear();
};

// Largest number of combined results that can be named (and listed).
constexpr quint64 MaxTraitResults = 2147483647u;

// Names every combined result from `combinedCount` down to 1 and fills `data` (emptied
// first). Returns false with a message when the count is above MaxTraitResults
// (MessageId::TooManyToPrint), when memory runs out (MessageId::OutOfMemory) or when the
// source fails (MessageId::CannotFillPhenotypes); `data` is then empty.
bool FillTraitPhenotypes(const TraitTable& traitTable, quint64 combinedCount,
                         const CombinedResultSource& resultAt, TraitPhenotypeData& data,
                         EngineMessage& message);

// Trait phenotypes of a cross named from its models. A phenotype keeps the indices of its
// combined results, not their texts: a genotype's text and probability are built from its
// index when it is shown or saved (GenotypesOf).
struct CrossTraitPhenotypes {
    // one entry per distinct list of trait names, in the order of the lists
    QList<TraitPhenotypeEntry> traitPhenotypes;
    // The combined results of the phenotype at position p are indices[offsets[p]] up to
    // indices[offsets[p + 1]] (not included), in the order of the walk (the highest first).
    QVector<quint32> offsets;
    QVector<quint32> indices;

    // The position of the phenotype with these names, or -1.
    int PositionOf(const QStringList& names) const;
    void clear();
};

// Called now and then while the results are named, with how many are named and how many
// there are; it may throw CalculationCancelled (genetics/cancellation.h) to stop.
using NamingProgress = std::function<void(quint64 named, quint64 count)>;

// Names every combined result of `category` from the highest index down to 1, as
// FillTraitPhenotypes does with a source giving the results of `models`, and fills
// `phenotypes` (emptied first) with the same phenotypes, probabilities and genotypes in the
// same order. The same failures give the same messages; CalculationCancelled from `progress`
// is passed on (with `phenotypes` empty).
bool FillTraitPhenotypes(const TraitTable& traitTable, const GeneticModels& models, int category,
                         CrossTraitPhenotypes& phenotypes, EngineMessage& message,
                         const NamingProgress& progress = {});

// The genotypes of the phenotype at `position`: for each of its combined results, its text
// (the models' entry texts joined) and its probability (the product of the frequencies of
// the models' parts entries), as the walk met them. `models` and `category` are those the
// phenotypes were named from.
TraitGenotypeList GenotypesOf(const CrossTraitPhenotypes& phenotypes, int position, const GeneticModels& models,
                              int category);

// The trait phenotype searched by Find from the text chosen in each gene-group row: the
// texts other than the wild-type trait, or the wild-type trait alone when nothing else is
// chosen. A chosen trait starting with "!" replaces the other names, as it does when results
// are named: the first such text is searched, followed by the chosen texts that read as
// numbers (the sums it keeps), in the order given.
QStringList TraitFindQuery(const QStringList& chosenTraits, const QString& wildTypeTrait);

// ---------------------------------------------------------------------------------------
// Genotypes of one trait phenotype (the Find table and the saved genotype lines)

// The sum of the frequencies of a phenotype's genotypes.
double GenotypeFrequencySum(const TraitGenotypeList& genotypes);

// A genotype's share within its phenotype, in per cent: frequency / sum x 100, at most 100,
// and 0 when the sum is not positive.
double ShareWithinPhenotype(double genotypeFrequency, double phenotypeSum);

// A genotype's share of the whole simulated sample: the phenotype's simulated frequency
// (count / sample size) split among its genotypes by their frequencies; 0 when the sum is
// not positive.
double SimulatedGenotypeShare(double simulatedFrequency, double genotypeFrequency, double phenotypeSum);

// One row of the genotype table of a trait phenotype.
struct TraitGenotypeRow {
    QString text;
    double ratio = 0.0;         // cells of "Total :" (totalCount x share of the cross)
    double crossPercent = 0.0;  // share of the whole cross, in per cent
    double withinPercent = 0.0; // share within the phenotype, in per cent
};

// Rows from exact frequencies.
QVector<TraitGenotypeRow> TraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount);

// Rows from a simulated count of the phenotype in a sample of `sampleSize`.
QVector<TraitGenotypeRow> SimulatedTraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount,
                                                     double simulatedCount, double sampleSize);

// The text of the share cell: "cross ( within )", numbers with 6 significant digits.
QString TraitGenotypeShareText(const TraitGenotypeRow& row);

} // namespace Traits
