/*
 * Turns two parent texts into a Punnett result that can be paged, searched and saved. prepare()
 * trims and pairs the parents, builds or reuses the genetic models, picks the result category from
 * the type, and gets total and unique by passing combined visitors through every model. It may
 * also draw a simulated sample and turn the drawn cells into per-result counts. rows(), find() and
 * the trait functions then rebuild what they need from that state. The flags modelsBuilt,
 * traitsBuilt, traitPhenotypesBuilt, prepared and simulated decide what a later prepare() rebuilds
 * and what the readers return.
 */
#include "genetics/punnettcalculation.h"

#include "genetics/parenttext.h"

#include "genetics/combinednumbering.h"
#include "genetics/combinedresults.h"
#include "genetics/resultwriter.h"
#include "genetics/traitsfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Every user text here is looked up under the "PunnettSquareCalculator" translation context.
QString Translated(const char* text) {
    return QCoreApplication::translate("PunnettSquareCalculator", text);
}

// Sorts (index, count) pairs highest index first and adds up the counts of equal indices.
void MergeByIndex(std::vector<std::pair<quint64, qint32>>& counts) {
    // Descending order is the order simulatedCount() searches with its reversed comparator; for
    // example {(2,1),(5,3),(2,4)} becomes {(5,3),(2,5)} after the merge below.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const std::pair<quint64, qint32>& a, const std::pair<quint64, qint32>& b) {
                         return a.first > b.first;
                     });
    std::vector<std::pair<quint64, qint32>> merged;
    for (const auto& entry : counts) {
        if (!merged.empty() && merged.back().first == entry.first)
            merged.back().second += entry.second;
        else
            merged.push_back(entry);
    }
    counts.swap(merged);
}

} // namespace

EngineMessage PunnettCalculation::printRefusal() {
    return EngineMessage(MessageId::TooManyToPrint);
}

EngineMessage PunnettCalculation::saveRefusal() {
    return EngineMessage(MessageId::TooManyToSave);
}

EngineMessage PunnettCalculation::initRefusal() {
    return EngineMessage(MessageId::DataIsWrong);
}

// Type 5 rows are trait phenotypes, so their failure message differs from that of the object rows
// of types 1 to 4.
EngineMessage PunnettCalculation::linesFailure(bool simulatedView) const {
    if (type == TraitsPhenotypes)
        return EngineMessage(simulatedView ? MessageId::CannotSimulatePhenotypes
                                           : MessageId::CannotPrintPhenotypes);
    return EngineMessage(simulatedView ? MessageId::CannotSimulateObjects : MessageId::CannotPrintObjects);
}

// prepared stays as it is, so results already shown can still be paged; the next prepare() parses
// the parents again.
void PunnettCalculation::invalidateModels() {
    modelsBuilt = false;
    traitsBuilt = false;
    traitPhenotypesBuilt = false;
}

// Only the trait data goes stale here; the models built from the parent texts stay valid.
void PunnettCalculation::setTraitLines(const QStringList& lines) {
    traitLines = lines;
    traitsBuilt = false;
    traitPhenotypesBuilt = false;
}

void PunnettCalculation::clear() {
    invalidateModels();
    prepared = false;
    simulated = false;
    simulatedCounts.clear();
    // shrink_to_fit frees the memory as well, since a large sample can leave many entries.
    simulatedCounts.shrink_to_fit();
}

bool PunnettCalculation::prepare(const PunnettInputs& inputs) {
    lastMessages.clear();
    // The result state is reset before anything can fail, so a failed prepare() leaves prepared
    // and simulated false.
    prepared = false;
    total = 0.0;
    unique = 0;
    simulated = false;
    simulatedCounts.clear();
    simulatedCounts.shrink_to_fit();

    QString first = inputs.firstParent.trimmed();
    QString second = inputs.secondParent.trimmed();
    if (first.isEmpty() && second.isEmpty()) {
        // With nothing built, the next call parses again instead of reusing models from older
        // texts.
        modelsBuilt = false;
        lastMessages.append(initRefusal());
        return false;
    }
    // One empty parent copies the other: "" and "Aa" become "Aa" and "Aa".
    if (first.isEmpty())
        first = second;
    if (second.isEmpty())
        second = first;
    firstText = first;
    secondText = second;
    type = inputs.resultType;
    sample = inputs.sampleSize;
    withGenotypes = inputs.withGenotypes;
    traitCounts.clear();

    // Models are reused only when both trimmed texts match the texts they were built from.
    if (modelsBuilt && (first != modelsFirst || second != modelsSecond))
        modelsBuilt = false;
    if (!modelsBuilt) {
        // Trait phenotypes named from the old models no longer match, so they are rebuilt as well.
        traitPhenotypesBuilt = false;
        modelList.clear();
        if (!ParseParentGenotypes(first, second, inputs.lettersPerAllele, modelList, lastMessages)) {
            lastMessages.append(initRefusal());
            return false;
        }
        modelsBuilt = true;
        modelsFirst = first;
        modelsSecond = second;
    }

    // Types 1 to 4 use their own number as the category; type 5 takes Phenotypes or Genotypes from
    // fromPhenotypes; any other type gets category 0.
    if (type >= GametesFirst && type <= Phenotypes)
        resultCategory = type;
    else if (type == TraitsPhenotypes)
        resultCategory = inputs.fromPhenotypes ? Phenotypes : Genotypes;
    else
        resultCategory = 0;

    // Each visitor is applied to every model: the total visitor gives the number of cells, and the
    // count visitor gives the number of distinct results.
    CombinedTotal combinedTotal(resultCategory);
    total = ApplyAll(combinedTotal, modelList).Total();
    CombinedCount combinedCount(resultCategory);
    unique = ApplyAll(combinedCount, modelList).Count();

    if (type == TraitsPhenotypes) {
        if (!prepareTraitPhenotypes(inputs))
            return false;
    } else if (inputs.simulate && sample != 0 && !tooManyToList()) {
        simulator.SetSeed(inputs.seed);
        simulator.SimulateSample(sample, total, simulationProgress, simulationStop);
        // Each drawn cell goes to the result whose run holds it; cells ascend as the table
        // descends, so the counts come out highest index first.
        if (unique > 0) {
            const CellLocator locator(modelList, resultCategory, simulator.Total());
            // The walk turns each drawn cell into the index of the result that holds it.
            CellLocator::AscendingWalk walk(locator);
            // Each entry holds a distinct index, so there can be no more entries than drawn cells
            // or results.
            simulatedCounts.reserve(size_t(qMin<quint64>(simulator.DrawnCellCount(), unique)));
            bool ordered = true;
            qint64 visited = 0;
            simulator.ForEachDrawnCell([&](qint64 cell, qint32 count) {
                const quint64 index = walk.IndexOf(cell);
                // Consecutive cells of the same result add up in one entry: counts 2 and 3 at
                // index 7 give (7,5).
                if (!simulatedCounts.empty() && simulatedCounts.back().first == index) {
                    simulatedCounts.back().second += count;
                } else {
                    // A higher index after a lower one breaks the descending order. It is only
                    // flagged here, and MergeByIndex sorts and merges once after the walk.
                    if (!simulatedCounts.empty() && simulatedCounts.back().first < index)
                        ordered = false;
                    simulatedCounts.emplace_back(index, count);
                }
                // Every 65536 cells the progress hook is called with the sample size, so the page
                // can let pending events run.
                if ((++visited & 0xFFFF) == 0 && simulationProgress)
                    simulationProgress(sample);
            });
            if (!ordered)
                MergeByIndex(simulatedCounts);
        }
        simulatedSample = sample;
        simulated = true;
    }

    // When the sample reaches the total, the total becomes the sample: with total 16 and sample
    // 100, ratios are computed against 100. Type 5 passes through here too.
    if (sample != 0 && double(sample) >= total)
        total = sample;
    prepared = true;
    return true;
}

bool PunnettCalculation::prepareTraitPhenotypes(const PunnettInputs& inputs) {
    // The trait table is built once per set of trait lines; setTraitLines() clears the flag.
    if (!traitsBuilt) {
        traitTable.clear();
        traitNamesPerGene.clear();
        // The wild-type trait is read before the table is built, so it is set even when building
        // fails.
        wildType = Traits::WildTypeTraitOf(traitLines);
        if (!Traits::BuildTraitTable(traitLines, traitTable, traitNamesPerGene)) {
            lastMessages.append(initRefusal());
            return false;
        }
        traitsBuilt = true;
    }
    // A change of category, for example 3 to 4 after "From Phenotypes", names the trait phenotypes
    // again.
    if (!traitPhenotypesBuilt || traitCategory != resultCategory) {
        traitPhenotypesBuilt = false;
        EngineMessage message;
        if (!Traits::FillTraitPhenotypes(traitTable, modelList, resultCategory, traitData, message,
                                         namingProgress)) {
            lastMessages.append(message);
            lastMessages.append(initRefusal());
            return false;
        }
        traitPhenotypesBuilt = true;
        traitCategory = resultCategory;
    }
    // For type 5, unique becomes the number of trait phenotypes instead of the count of combined
    // results.
    unique = quint64(traitData.traitPhenotypes.size());

    if (inputs.simulate && sample != 0) {
        simulator.SetSeed(inputs.seed);
        simulator.SimulateSample(sample, total, simulationProgress, simulationStop);
        // Handed out in table order: from the last trait phenotype to the first.
        traitCounts.assign(traitData.traitPhenotypes.size(), 0);
        // The loop walks the positions from the last to the first, in table order; only the final
        // call passes true.
        for (int p = traitData.traitPhenotypes.size() - 1; p >= 0; --p)
            traitCounts[size_t(p)] = simulator.TakeCount(traitData.traitPhenotypes.at(p).probability, p == 0);
        simulatedSample = sample;
        simulated = true;
    }
    return true;
}

QString PunnettCalculation::totalText() const {
    return QString::number(total, 'g', 6);
}

QString PunnettCalculation::uniqueText() const {
    return QString::number(unique);
}

// In the descending vector, lower_bound stops at the first index not above resultIndex. With
// indices 9, 4, 2, a search for 4 finds 4; a search for 5 lands on 4, does not match and gives 0.
qint32 PunnettCalculation::simulatedCount(quint64 resultIndex) const {
    if (!simulated)
        return 0;
    // Sorted by index, highest first.
    auto it = std::lower_bound(
        simulatedCounts.begin(), simulatedCounts.end(), resultIndex,
        [](const std::pair<quint64, qint32>& entry, quint64 index) { return entry.first > index; });
    return it != simulatedCounts.end() && it->first == resultIndex ? it->second : 0;
}

// A simulated count of 25 in a sample of 100 gives ratio 25 and probability 0.25.
PunnettRow PunnettCalculation::rowOf(quint64 position, const QString& text, double probability,
                                     std::optional<qint32> simulatedCount) const {
    PunnettRow row;
    row.position = position;
    row.text = text;
    if (simulatedCount) {
        row.ratio = *simulatedCount;
        row.probability = double(*simulatedCount) / double(simulatedSample);
    } else {
        row.ratio = probability * total;
        row.probability = probability;
    }
    return row;
}

QVector<PunnettRow> PunnettCalculation::rows(quint64 firstRow, int rowCount, bool simulatedView) const {
    if (type == TraitsPhenotypes)
        return traitRows(firstRow, rowCount, simulatedView);
    QVector<PunnettRow> result;
    // Nothing is listed before a successful prepare(), above MaxListed, or past the last row.
    if (!prepared || tooManyToList() || rowCount <= 0 || firstRow >= unique)
        return result;
    if (simulatedView && !simulated)
        return result;
    const quint64 available = unique - firstRow;
    const int count = int(qMin<quint64>(available, quint64(rowCount)));
    result.reserve(count);
    for (int r = 0; r < count; ++r) {
        // Indices are 1-based and row 0 holds the highest one: with unique 10 and firstRow 0, the
        // rows show 10, 9, 8 and so on.
        const quint64 index = unique - firstRow - quint64(r);
        GeneticResult::ResultObject object(index, resultCategory);
        // Each row's object is rebuilt from all models by its index rather than read from a stored
        // list.
        ApplyAll(object, modelList);
        result.append(rowOf(firstRow + quint64(r), object.text, object.probability,
                            simulatedView ? std::optional<qint32>(simulatedCount(index)) : std::nullopt));
    }
    return result;
}

QString PunnettCalculation::parentTextOfRow(quint64 position) const {
    if (!prepared || type != Genotypes || tooManyToList() || position >= unique)
        return QString();
    // The position maps to an index exactly as in rows(), and that index is split into per-model
    // digits.
    return ParentText::Of(modelList, ResultNumbering(modelList, Genotypes).DigitsOf(unique - position));
}

QString PunnettCalculation::parentTextOfGenotype(const QString& text) const {
    if (!prepared || modelList.isEmpty())
        return QString();
    std::vector<quint32> digits;
    // A text that does not map to a digit for every model gives an empty result.
    if (!ParentText::DigitsOfText(modelList, text, digits))
        return QString();
    return ParentText::Of(modelList, digits);
}

QVector<PunnettRow> PunnettCalculation::traitRows(quint64 firstRow, int rowCount, bool simulatedView) const {
    QVector<PunnettRow> result;
    if (!prepared || rowCount <= 0)
        return result;
    if (simulatedView && !simulated)
        return result;
    const QList<Traits::TraitPhenotypeEntry>& phenotypes = traitData.traitPhenotypes;
    const qint64 n = phenotypes.size();
    // Unlike rows(), a first row past the end throws instead of returning an empty list.
    if (firstRow >= quint64(n))
        throw std::out_of_range("no trait phenotype at this row");
    // q counts down through traitPhenotypes: with n 5 and firstRow 1, the rows show positions 3,
    // 2, 1 and 0.
    qint64 q = n - 1 - qint64(firstRow);
    for (int r = 0; r < rowCount && q >= 0; ++r, --q) {
        const Traits::TraitPhenotypeEntry& entry = phenotypes.at(int(q));
        result.append(rowOf(firstRow + quint64(r),
                            Traits::TraitPhenotypeName(entry.names, Translated("unknown")), entry.probability,
                            simulatedView ? std::optional<qint32>(traitCounts.at(size_t(q))) : std::nullopt));
    }
    return result;
}

QList<QStringList> PunnettCalculation::findChoices() const {
    if (type == TraitsPhenotypes)
        return traitNamesPerGene;
    QList<QStringList> choices;
    // There is one list per model, in model order, which is the order find() expects its pieces.
    for (const GeneticObjectPtr& model : modelList) {
        QStringList texts;
        for (const TextEntry& entry : model->TextList(resultCategory))
            texts.append(entry.text);
        choices.append(texts);
    }
    return choices;
}

FindOutcome PunnettCalculation::find(const QStringList& pieces, bool simulatedView) const {
    FindOutcome outcome;
    if (!prepared || type == TraitsPhenotypes)
        return outcome;
    if (simulatedView) {
        // Only a simulation of this preparation counts; the object is found by its index,
        // each piece giving its model's digit.
        if (!simulated || pieces.size() != modelList.size())
            return outcome;
        std::vector<quint32> digits;
        digits.reserve(size_t(modelList.size()));
        for (int k = 0; k < modelList.size(); ++k) {
            const QList<TextEntry>& list = modelList.at(k)->TextList(resultCategory);
            // The binary search relies on each model's TextList being sorted ascending by text.
            auto it = std::lower_bound(
                list.begin(), list.end(), pieces.at(k),
                [](const TextEntry& entry, const QString& text) { return entry.text < text; });
            if (it == list.end() || it->text != pieces.at(k))
                return outcome;
            // A model's digit is the position of the piece in its sorted list.
            digits.push_back(quint32(it - list.begin()));
        }
        const quint64 index = ResultNumbering(modelList, resultCategory).IndexOf(digits);
        // Index 0 means no result, and an index above unique lies outside this preparation.
        if (index == 0)
            return outcome;
        if (index > unique)
            return outcome;
        const qint32 c = simulatedCount(index);
        outcome.found = true;
        outcome.frequency = double(c) / double(simulatedSample);
        outcome.ratio = c;
        return outcome;
    }
    // Without a simulation, the frequency is the probability the search visitor gathers from all
    // models, and the ratio scales it by total.
    GeneticResult::ResultFind search(resultCategory, pieces);
    ApplyAll(search, modelList);
    outcome.found = true;
    outcome.frequency = search.probability;
    outcome.ratio = search.probability * total;
    return outcome;
}

PunnettCalculation::TraitFindOutcome PunnettCalculation::findTraitPhenotype(const QStringList& chosenTraits,
                                                                            bool simulatedView) const {
    TraitFindOutcome outcome;
    if (!prepared || type != TraitsPhenotypes)
        return outcome;
    const QStringList query = Traits::TraitFindQuery(chosenTraits, wildType);
    // The query combines the chosen traits with the wild-type trait; a negative position means the
    // phenotype is not among the cross's.
    const int position = traitData.PositionOf(query);
    if (position < 0)
        return outcome;
    if (simulatedView) {
        if (!simulated)
            return outcome;
        const qint32 c = traitCounts.at(size_t(position));
        // The genotype rows are scaled to this phenotype's simulated count instead of its
        // probability.
        outcome.genotypes = Traits::SimulatedTraitGenotypeRows(traitGenotypesAt(position), total, c, simulatedSample);
        outcome.frequency = double(c) / double(simulatedSample);
        outcome.ratio = c;
    } else {
        const double probability = traitData.traitPhenotypes.at(position).probability;
        outcome.genotypes = Traits::TraitGenotypeRows(traitGenotypesAt(position), total);
        outcome.frequency = probability;
        outcome.ratio = probability * total;
    }
    outcome.found = true;
    return outcome;
}

Traits::TraitGenotypeList PunnettCalculation::traitGenotypesAt(int position) const {
    // This uses traitCategory, the category the trait phenotypes were named from, which can differ
    // from resultCategory.
    return Traits::GenotypesOf(traitData, position, modelList, traitCategory);
}

QString PunnettCalculation::heading() const {
    switch (type) {
    case GametesFirst:
        return Translated("First genotype - ") + firstText + Translated(" gametes: ");
    case GametesSecond:
        return Translated("Second genotype - ") + secondText + Translated(" gametes: ");
    case Genotypes:
        return Translated("Parents genotypes - ") + firstText + QStringLiteral(" X ") + secondText +
               Translated(" crossing genotypes: ");
    case Phenotypes:
    // Trait phenotypes share the heading of plain phenotypes.
    case TraitsPhenotypes:
        return Translated("Parents genotypes - ") + firstText + QStringLiteral(" X ") + secondText +
               Translated(" crossing phenotypes: ");
    default:
        return QString();
    }
}

// The step grows tenfold per decade of count from 100 on, up to 100000000. Counts under 100 give
// 1, and 25000 gives 1000 because the limit passes 100, 1000 and 10000 but stops at 100000.
quint64 PunnettCalculation::saveProgressStep(quint64 count) {
    quint64 step = 1;
    for (quint64 limit = 100; step < 100000000u && count >= limit; limit *= 10)
        step *= 10;
    return step;
}

SaveOutcome PunnettCalculation::writeBlock(QTextStream& out, bool simulatedView,
                                           const SaveProgressHook& progress) const {
    // Writing the block is left to ResultWriter, which reads the calculation through its public
    // getters.
    return ResultWriter::WriteBlock(*this, out, simulatedView, progress);
}
