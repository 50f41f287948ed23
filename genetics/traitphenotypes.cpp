#include "genetics/traitphenotypes.h"

#include <QHash>

#include <algorithm>
#include <new>

namespace Traits {

// ---------------------------------------------------------------------------------------
// Trait phenotypes of a cross

void TraitPhenotypeData::clear() {
    traitPhenotypes.clear();
    traitPhenotypeGenotypes.clear();
    phenotypeProbabilities.clear();
}

bool FillTraitPhenotypes(const TraitTable& traitTable, quint64 combinedCount,
                         const CombinedResultSource& resultAt, TraitPhenotypeData& data,
                         EngineMessage& message) {
    data.clear();
    if (combinedCount > MaxTraitResults) {
        message = EngineMessage(MessageId::TooManyToPrint);
        return false;
    }
    try {
        const TraitNamer namer(traitTable);
        // One look-up per result: the phenotypes met so far, by their names.
        QHash<QStringList, int> positions;
        QVector<TraitPhenotypeEntry> phenotypes;
        QVector<TraitGenotypeList> genotypes;
        for (quint64 i = combinedCount; i >= 1; --i) {
            CombinedResult result = resultAt(i);
            QStringList names = namer.NamesOf(result.parts);
            auto position = positions.find(names);
            if (position == positions.end()) {
                position = positions.insert(names, phenotypes.size());
                phenotypes.append(TraitPhenotypeEntry{names, 0.0});
                genotypes.append(TraitGenotypeList());
            }
            phenotypes[*position].probability += result.probability;
            // One entry per combined result: keep each text no larger than it is.
            result.text.squeeze();
            genotypes[*position].append(TraitGenotype{result.text, result.probability});
        }
        for (int p = 0; p < phenotypes.size(); ++p) {
            genotypes[p].squeeze();
            data.phenotypeProbabilities.insert(phenotypes[p].names, phenotypes[p].probability);
            data.traitPhenotypeGenotypes.insert(phenotypes[p].names, genotypes[p]);
        }
        genotypes.clear();
        for (auto it = data.phenotypeProbabilities.cbegin(); it != data.phenotypeProbabilities.cend(); ++it)
            data.traitPhenotypes.append(TraitPhenotypeEntry{it.key(), it.value()});
    } catch (const std::bad_alloc&) {
        data.clear();
        message = EngineMessage(MessageId::OutOfMemory);
        return false;
    } catch (...) {
        data.clear();
        message = EngineMessage(MessageId::CannotFillPhenotypes);
        return false;
    }
    return true;
}

QStringList TraitFindQuery(const QStringList& chosenTraits, const QString& wildTypeTrait) {
    QStringList query;
    QStringList sums;
    QString overriding;
    for (const QString& trait : chosenTraits) {
        if (trait == wildTypeTrait)
            continue;
        double number = 0.0;
        if (!trait.isEmpty() && ReadsAsNumber(trait, number))
            sums.append(trait);
        if (overriding.isEmpty() && trait.startsWith(QLatin1Char('!')))
            overriding = trait;
        query.append(trait);
    }
    // A name starting with "!" is shown first and keeps only the sums beside it.
    if (!overriding.isEmpty())
        return QStringList{overriding} + sums;
    if (query.isEmpty())
        query.append(wildTypeTrait);
    return query;
}

// ---------------------------------------------------------------------------------------
// Genotypes of one trait phenotype

double GenotypeFrequencySum(const TraitGenotypeList& genotypes) {
    double sum = 0.0;
    for (const TraitGenotype& g : genotypes)
        sum += g.frequency;
    return sum;
}

double ShareWithinPhenotype(double genotypeFrequency, double phenotypeSum) {
    if (!(phenotypeSum > 0.0))
        return 0.0;
    return std::min(100.0, genotypeFrequency / phenotypeSum * 100.0);
}

double SimulatedGenotypeShare(double simulatedFrequency, double genotypeFrequency, double phenotypeSum) {
    if (!(phenotypeSum > 0.0))
        return 0.0;
    return simulatedFrequency * std::min(1.0, genotypeFrequency / phenotypeSum);
}

QVector<TraitGenotypeRow> TraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount) {
    const double sum = GenotypeFrequencySum(genotypes);
    QVector<TraitGenotypeRow> rows;
    rows.reserve(genotypes.size());
    for (const TraitGenotype& g : genotypes)
        rows.append(
            {g.text, totalCount * g.frequency, g.frequency * 100.0, ShareWithinPhenotype(g.frequency, sum)});
    return rows;
}

QVector<TraitGenotypeRow> SimulatedTraitGenotypeRows(const TraitGenotypeList& genotypes, double totalCount,
                                                     double simulatedCount, double sampleSize) {
    const double sum = GenotypeFrequencySum(genotypes);
    const double frequency = sampleSize > 0.0 ? simulatedCount / sampleSize : 0.0;
    QVector<TraitGenotypeRow> rows;
    rows.reserve(genotypes.size());
    for (const TraitGenotype& g : genotypes) {
        const double share = SimulatedGenotypeShare(frequency, g.frequency, sum);
        rows.append({g.text, totalCount * share, share * 100.0, ShareWithinPhenotype(g.frequency, sum)});
    }
    return rows;
}

QString TraitGenotypeShareText(const TraitGenotypeRow& row) {
    return QString::number(row.crossPercent, 'g', 6) + QStringLiteral(" ( ") +
           QString::number(row.withinPercent, 'g', 6) + QStringLiteral(" )");
}

} // namespace Traits
