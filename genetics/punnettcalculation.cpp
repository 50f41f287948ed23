#include "genetics/punnettcalculation.h"

#include "genetics/combinedresults.h"
#include "genetics/numberformat.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Punnett Square Calculator");
const QString kVariantTitle = QStringLiteral("Punnett Squre Calculator");

// Walks the combined results from one index downwards, keeping the digits as an odometer
// (the first model is the fastest digit), so each step costs one digit change instead of a
// full decomposition. Text and probability are built exactly as ResultObject builds them.
class ResultWalker {
public:
    ResultWalker(const GeneticModels& models, int category, quint64 index) {
        for (const GeneticObjectPtr& model : models) {
            lists.push_back(&model->TextList(category));
            counts.push_back(model->EntryCount(category));
        }
        digits.resize(lists.size());
        quint64 rest = index - 1;
        for (size_t k = 0; k < lists.size(); ++k) {
            if (counts[k] == 0) {
                digits[k] = 0;
                continue;
            }
            digits[k] = quint32(rest % counts[k]);
            rest /= counts[k];
        }
    }

    void current(QString& text, double& probability) const {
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

    void previous() {
        for (size_t k = 0; k < digits.size(); ++k) {
            if (digits[k] > 0) {
                --digits[k];
                return;
            }
            digits[k] = counts[k] > 0 ? counts[k] - 1 : 0;
        }
    }

private:
    std::vector<const QList<TextEntry>*> lists;
    std::vector<quint32> counts;
    std::vector<quint32> digits;
};

// Finds the combined result whose run of cells holds a given cell of the simulated square.
// In table order (the highest index first) the results form groups by the last model's
// digit, highest digit first, inside them groups by the model before, and so on; a result's
// run ends at round(total x the cumulative probability through it), the last one at the
// last cell. So a cell is found digit by digit, without visiting the other results.
class CellLocator {
public:
    CellLocator(const GeneticModels& models, int category, double total) : total(total) {
        double lower = 1.0;
        quint64 radix = 1;
        for (const GeneticObjectPtr& model : models) {
            const quint32 count = model->EntryCount(category);
            const QList<TextEntry>& list = model->TextList(category);
            if (quint32(list.size()) < count)
                throw std::out_of_range("combined result: digit past the end of a model's list");
            std::vector<double> frequencies;
            double sum = 0.0;
            for (quint32 d = 0; d < count; ++d) {
                frequencies.push_back(list.at(int(d)).frequency);
                sum += frequencies.back();
            }
            levels.push_back({std::move(frequencies), lower, radix});
            lower *= sum;
            radix *= count;
        }
    }

    quint64 IndexOf(qint64 cell) const {
        // round(total x end) > cell  <=>  total x end >= cell + 0.5
        const double target = double(cell) + 0.5;
        double before = 0.0; // cumulative probability before the current group
        double prefix = 1.0; // product of the chosen higher digits' frequencies
        quint64 index = 1;
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            const std::vector<double>& frequencies = level->frequencies;
            if (frequencies.empty())
                return 0;
            size_t chosen = 0;
            for (size_t d = frequencies.size(); d-- > 0;) {
                const double end = before + prefix * frequencies[d] * level->lowerProduct;
                if (d == 0 || total * end >= target) {
                    chosen = d;
                    break;
                }
                before = end;
            }
            prefix *= frequencies[chosen];
            index += quint64(chosen) * level->radix;
        }
        return index;
    }

private:
    struct Level {
        std::vector<double> frequencies; // per digit
        double lowerProduct;             // product of the frequency sums of the models before
        quint64 radix;                   // product of the entry counts of the models before
    };
    std::vector<Level> levels;
    double total;
};

QString Translated(const char* text) {
    return QCoreApplication::translate("PunnettSquareCalculator", text);
}

// Sorts (index, count) pairs highest index first and adds up the counts of equal indices.
void MergeByIndex(std::vector<std::pair<quint64, qint32>>& counts) {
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
    return {
        kVariantTitle,
        QStringLiteral("Programm cannot print data because number of unique objects more then 2147483647")};
}

EngineMessage PunnettCalculation::saveRefusal() {
    return {
        kVariantTitle,
        QStringLiteral("Programm cannot save data because number of unique objects more then 2147483647")};
}

EngineMessage PunnettCalculation::initRefusal() {
    return {kTitle, QStringLiteral("Cannot initialize! Data is wrong!")};
}

EngineMessage PunnettCalculation::linesFailure(bool simulatedView) const {
    if (type == 5)
        return {kTitle, simulatedView ? QStringLiteral("Cannot generate phenotypes random statistics!")
                                      : QStringLiteral("Cannot print phenotypes!")};
    return {kTitle, simulatedView ? QStringLiteral("Cannot generate objects random statistics!")
                                  : QStringLiteral("Cannot print objects!")};
}

void PunnettCalculation::invalidateModels() {
    modelsBuilt = false;
    traitsBuilt = false;
    traitPhenotypesBuilt = false;
}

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
    simulatedCounts.shrink_to_fit();
}

bool PunnettCalculation::prepare(const PunnettInputs& inputs) {
    lastMessages.clear();
    prepared = false;
    total = 0.0;
    unique = 0;
    simulated = false;
    simulatedCounts.clear();
    simulatedCounts.shrink_to_fit();

    QString first = inputs.firstParent.trimmed();
    QString second = inputs.secondParent.trimmed();
    if (first.isEmpty() && second.isEmpty()) {
        modelsBuilt = false;
        lastMessages.append(initRefusal());
        return false;
    }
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

    if (modelsBuilt && (first != modelsFirst || second != modelsSecond))
        modelsBuilt = false;
    if (!modelsBuilt) {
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

    if (type >= 1 && type <= 4)
        resultCategory = type;
    else if (type == 5)
        resultCategory = inputs.fromPhenotypes ? Phenotypes : Genotypes;
    else
        resultCategory = 0;

    CombinedTotal combinedTotal(resultCategory);
    total = ApplyAll(combinedTotal, modelList).Total();
    CombinedCount combinedCount(resultCategory);
    unique = ApplyAll(combinedCount, modelList).Count();

    if (type == 5) {
        if (!prepareTraitPhenotypes(inputs))
            return false;
    } else if (inputs.simulate && sample != 0 && !tooManyToList()) {
        simulator.SetSeed(inputs.seed);
        simulator.SimulateSample(sample, total, simulationProgress);
        // Each drawn cell goes to the result whose run holds it; cells ascend as the table
        // descends, so the counts come out highest index first.
        if (unique > 0) {
            const CellLocator locator(modelList, resultCategory, simulator.Total());
            bool ordered = true;
            qint64 visited = 0;
            simulator.ForEachDrawnCell([&](qint64 cell, qint32 count) {
                const quint64 index = locator.IndexOf(cell);
                if (!simulatedCounts.empty() && simulatedCounts.back().first == index) {
                    simulatedCounts.back().second += count;
                } else {
                    if (!simulatedCounts.empty() && simulatedCounts.back().first < index)
                        ordered = false;
                    simulatedCounts.emplace_back(index, count);
                }
                if ((++visited & 0xFFFF) == 0 && simulationProgress)
                    simulationProgress(sample);
            });
            if (!ordered)
                MergeByIndex(simulatedCounts);
        }
        simulatedSample = sample;
        simulated = true;
    }

    if (sample != 0 && double(sample) >= total)
        total = sample;
    prepared = true;
    return true;
}

bool PunnettCalculation::prepareTraitPhenotypes(const PunnettInputs& inputs) {
    if (!traitsBuilt) {
        traitTable.clear();
        traitNamesPerGene.clear();
        wildType = Traits::WildTypeTraitOf(traitLines);
        if (!Traits::BuildTraitTable(traitLines, traitTable, traitNamesPerGene)) {
            lastMessages.append(initRefusal());
            return false;
        }
        traitsBuilt = true;
    }
    if (!traitPhenotypesBuilt || traitCategory != resultCategory) {
        traitPhenotypesBuilt = false;
        const int category = resultCategory;
        const GeneticModels& models = modelList;
        const Traits::CombinedResultSource source = [category, &models](quint64 index) {
            GeneticResult::ResultFenotypes result(index, category);
            ApplyAll(result, models);
            Traits::CombinedResult combined;
            combined.text = std::move(result.text);
            combined.parts = std::move(result.geneParts);
            combined.probability = result.probability;
            return combined;
        };
        EngineMessage message;
        if (!Traits::FillTraitPhenotypes(traitTable, unique, source, traitData, message)) {
            lastMessages.append(message);
            lastMessages.append(initRefusal());
            return false;
        }
        traitPhenotypesBuilt = true;
        traitCategory = resultCategory;
    }
    unique = quint64(traitData.traitPhenotypes.size());

    if (inputs.simulate && sample != 0) {
        simulator.SetSeed(inputs.seed);
        simulator.SimulateSample(sample, total, simulationProgress);
        // Handed out in table order: from the last trait phenotype to the first.
        traitCounts.assign(traitData.traitPhenotypes.size(), 0);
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

qint32 PunnettCalculation::simulatedCount(quint64 resultIndex) const {
    if (!simulated)
        return 0;
    // Sorted by index, highest first.
    auto it = std::lower_bound(
        simulatedCounts.begin(), simulatedCounts.end(), resultIndex,
        [](const std::pair<quint64, qint32>& entry, quint64 index) { return entry.first > index; });
    return it != simulatedCounts.end() && it->first == resultIndex ? it->second : 0;
}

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
    if (type == 5)
        return traitRows(firstRow, rowCount, simulatedView);
    QVector<PunnettRow> result;
    if (!prepared || tooManyToList() || rowCount <= 0 || firstRow >= unique)
        return result;
    if (simulatedView && !simulated)
        return result;
    const quint64 available = unique - firstRow;
    const int count = int(qMin<quint64>(available, quint64(rowCount)));
    result.reserve(count);
    for (int r = 0; r < count; ++r) {
        const quint64 index = unique - firstRow - quint64(r);
        GeneticResult::ResultObject object(index, resultCategory);
        ApplyAll(object, modelList);
        result.append(rowOf(firstRow + quint64(r), object.text, object.probability,
                            simulatedView ? std::optional<qint32>(simulatedCount(index)) : std::nullopt));
    }
    return result;
}

QVector<PunnettRow> PunnettCalculation::traitRows(quint64 firstRow, int rowCount, bool simulatedView) const {
    QVector<PunnettRow> result;
    if (!prepared || rowCount <= 0)
        return result;
    if (simulatedView && !simulated)
        return result;
    const QList<Traits::TraitPhenotypeEntry>& phenotypes = traitData.traitPhenotypes;
    const qint64 n = phenotypes.size();
    if (firstRow >= quint64(n))
        throw std::out_of_range("no trait phenotype at this row");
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
    if (type == 5)
        return traitNamesPerGene;
    QList<QStringList> choices;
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
    if (!prepared || type == 5)
        return outcome;
    if (simulatedView) {
        // Only a simulation of this preparation counts; the object is found by its index,
        // each piece giving its model's digit.
        if (!simulated || pieces.size() != modelList.size())
            return outcome;
        quint64 index = 1;
        quint64 radix = 1;
        for (int k = 0; k < modelList.size(); ++k) {
            const QList<TextEntry>& list = modelList.at(k)->TextList(resultCategory);
            auto it = std::lower_bound(
                list.begin(), list.end(), pieces.at(k),
                [](const TextEntry& entry, const QString& text) { return entry.text < text; });
            if (it == list.end() || it->text != pieces.at(k))
                return outcome;
            index += quint64(it - list.begin()) * radix;
            radix *= modelList.at(k)->EntryCount(resultCategory);
        }
        if (index > unique)
            return outcome;
        const qint32 c = simulatedCount(index);
        outcome.found = true;
        outcome.frequency = double(c) / double(simulatedSample);
        outcome.ratio = c;
        return outcome;
    }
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
    if (!prepared || type != 5)
        return outcome;
    const QStringList query = Traits::TraitFindQuery(chosenTraits, wildType);
    const auto genotypes = traitData.traitPhenotypeGenotypes.constFind(query);
    if (genotypes == traitData.traitPhenotypeGenotypes.constEnd())
        return outcome;
    if (simulatedView) {
        if (!simulated)
            return outcome;
        const QList<Traits::TraitPhenotypeEntry>& phenotypes = traitData.traitPhenotypes;
        int position = -1;
        for (int p = 0; p < phenotypes.size() && position < 0; ++p)
            if (phenotypes.at(p).names == query)
                position = p;
        if (position < 0)
            return outcome;
        const qint32 c = traitCounts.at(size_t(position));
        outcome.genotypes = Traits::SimulatedTraitGenotypeRows(*genotypes, total, c, simulatedSample);
        outcome.frequency = double(c) / double(simulatedSample);
        outcome.ratio = c;
    } else {
        const auto probability = traitData.phenotypeProbabilities.constFind(query);
        if (probability == traitData.phenotypeProbabilities.constEnd())
            return outcome;
        outcome.genotypes = Traits::TraitGenotypeRows(*genotypes, total);
        outcome.frequency = *probability;
        outcome.ratio = *probability * total;
    }
    outcome.found = true;
    return outcome;
}

QString PunnettCalculation::heading() const {
    switch (type) {
    case 1:
        return Translated("First genotype - ") + firstText + Translated(" gametes: ");
    case 2:
        return Translated("Second genotype - ") + secondText + Translated(" gametes: ");
    case 3:
        return Translated("Parents genotypes - ") + firstText + QStringLiteral(" X ") + secondText +
               Translated(" crossing genotypes: ");
    case 4:
    case 5:
        return Translated("Parents genotypes - ") + firstText + QStringLiteral(" X ") + secondText +
               Translated(" crossing phenotypes: ");
    default:
        return QString();
    }
}

quint64 PunnettCalculation::saveProgressStep(quint64 count) {
    quint64 step = 1;
    for (quint64 limit = 100; step < 100000000u && count >= limit; limit *= 10)
        step *= 10;
    return step;
}

void PunnettCalculation::appendShare(QString& line, NumberFormatter& numbers, double probability,
                                     std::optional<qint32> simulatedCount) const {
    line += QLatin1Char(' ');
    if (simulatedCount) {
        line += QString::number(*simulatedCount);
        line += QLatin1String(" (");
        numbers.Append(line, double(*simulatedCount) / double(simulatedSample) * 100.0);
    } else {
        numbers.Append(line, probability * total);
        line += QLatin1String(" (");
        numbers.Append(line, probability * 100.0);
    }
    line += QLatin1String("%)\n");
}

SaveOutcome PunnettCalculation::writeBlock(QTextStream& out, bool simulatedView,
                                           const SaveProgressHook& progress) const {
    if (tooManyToList())
        return SaveOutcome::TooManyResults;
    if (!modelsBuilt || (type == 5 && !traitPhenotypesBuilt))
        return SaveOutcome::NothingToSave;

    QString buffer;
    if (type != 0)
        buffer += heading() + QLatin1Char('\n');
    buffer += QLatin1Char('\n');
    buffer += Translated("Total: ");
    AppendNumber(buffer, total);
    buffer += QLatin1Char('\n') + Translated("Unique: ") + QString::number(unique) + QLatin1String("\n\n");
    out << buffer;
    buffer.clear();
    if (simulatedView && !simulated)
        return SaveOutcome::NoSimulation;
    if (type == 5)
        return writeTraitLines(out, simulatedView, progress);

    const quint64 step = saveProgressStep(unique);
    const int flushAt = 1 << 16;
    buffer.reserve(flushAt + 1024);
    NumberFormatter numbers;
    bool cancelled = false;
    if (unique > 0) {
        ResultWalker walker(modelList, resultCategory, unique);
        QString text;
        double probability = 1.0;
        quint64 written = 0;
        quint64 sinceUpdate = 0;
        auto simulatedIt = simulatedCounts.begin();
        for (quint64 index = unique; index >= 1; --index) {
            walker.current(text, probability);
            buffer += text;
            // The counts are stored highest index first, as the lines are written.
            qint32 c = 0;
            if (simulatedView && simulatedIt != simulatedCounts.end() && simulatedIt->first == index)
                c = (simulatedIt++)->second;
            appendShare(buffer, numbers, probability,
                        simulatedView ? std::optional<qint32>(c) : std::nullopt);
            ++written;
            if (buffer.size() >= flushAt) {
                out << buffer;
                buffer.clear();
            }
            if (++sinceUpdate == step) {
                sinceUpdate = 0;
                if (progress) {
                    out << buffer;
                    buffer.clear();
                    if (!progress(written - 1, unique)) {
                        cancelled = true;
                        break;
                    }
                }
            }
            walker.previous();
        }
    }
    buffer += QLatin1Char('\n');
    out << buffer;
    return cancelled ? SaveOutcome::Cancelled : SaveOutcome::Written;
}

SaveOutcome PunnettCalculation::writeTraitLines(QTextStream& out, bool simulatedView,
                                                const SaveProgressHook& progress) const {
    const QList<Traits::TraitPhenotypeEntry>& phenotypes = traitData.traitPhenotypes;
    const quint64 count = quint64(phenotypes.size());
    const quint64 step = saveProgressStep(count);
    quint64 written = 0;
    quint64 sinceUpdate = 0;
    bool cancelled = false;
    // A phenotype no rule names; translated like the heading on the page.
    const QString unknownText = Translated("unknown");
    NumberFormatter numbers;
    QString line;
    for (int q = phenotypes.size() - 1; q >= 0; --q) {
        const Traits::TraitPhenotypeEntry& entry = phenotypes.at(q);
        line = Traits::TraitPhenotypeName(entry.names, unknownText);
        const qint32 c = simulatedView ? traitCounts.at(size_t(q)) : 0;
        appendShare(line, numbers, entry.probability,
                    simulatedView ? std::optional<qint32>(c) : std::nullopt);
        out << line;
        if (withGenotypes) {
            const auto genotypes = traitData.traitPhenotypeGenotypes.constFind(entry.names);
            if (genotypes != traitData.traitPhenotypeGenotypes.constEnd()) {
                const QVector<Traits::TraitGenotypeRow> rows =
                    simulatedView ? Traits::SimulatedTraitGenotypeRows(*genotypes, total, c, simulatedSample)
                                  : Traits::TraitGenotypeRows(*genotypes, total);
                for (const Traits::TraitGenotypeRow& row : rows)
                    Traits::WriteTraitGenotypeLine(out, row);
            }
        }
        ++written;
        if (++sinceUpdate == step) {
            sinceUpdate = 0;
            if (progress && !progress(written - 1, count)) {
                cancelled = true;
                break;
            }
        }
    }
    out << '\n';
    return cancelled ? SaveOutcome::Cancelled : SaveOutcome::Written;
}
