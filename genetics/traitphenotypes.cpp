/*
 * Groups the combined results of a cross into trait phenotypes, each with its summed probability
 * and the results that give it, and turns the genotypes of one phenotype into table rows and share
 * texts. The first fill names every result from its strings through a TraitNamer and keeps each
 * result's text. The second names a cross from its models through a CrossNamer, working on classes
 * of each model's entries, and keeps only result indices, grouped by phenotype and sorted by names
 * so that PositionOf can binary search them. GenotypesOf rebuilds texts and frequencies from those
 * indices, so it needs the same models and category as the fill. Both fills clear their output and
 * report a failure through an EngineMessage.
 */
#include "genetics/traitphenotypes.h"

#include "genetics/cancellation.h"
#include "genetics/combinednumbering.h"

#include <QHash>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

namespace Traits {

// ---------------------------------------------------------------------------------------
// Trait phenotypes of a cross

void TraitPhenotypeData::clear() {
    // Empties all three collections; the fill calls it before starting and again after a failure,
    // so no half-filled data is left.
    traitPhenotypes.clear();
    traitPhenotypeGenotypes.clear();
    phenotypeProbabilities.clear();
}

// Names the results from index combinedCount down to 1, so each genotype list holds its results in
// descending index order; a combinedCount of 0 runs no iteration. A phenotype's probability is the
// sum of its results' probabilities. Any exception from resultAt or the namer clears the data and
// returns false, with OutOfMemory for a failed allocation and CannotFillPhenotypes for anything
// else.
bool FillTraitPhenotypes(const TraitTable& traitTable, quint64 combinedCount,
                         const CombinedResultSource& resultAt, TraitPhenotypeData& data,
                         EngineMessage& message) {
    data.clear();
    // Checked before any naming, so an over-large cross costs no work.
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
                // A new phenotype takes the next position in both phenotypes and genotypes, which
                // are appended in step here, so the hash and the two vectors stay aligned.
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
            // The positions hash makes names unique among the phenotypes, so each insert adds a
            // new key and none overwrites another.
            data.phenotypeProbabilities.insert(phenotypes[p].names, phenotypes[p].probability);
            data.traitPhenotypeGenotypes.insert(phenotypes[p].names, genotypes[p]);
        }
        genotypes.clear();
        // traitPhenotypes follows the iteration order of phenotypeProbabilities, not the order in
        // which the phenotypes were met.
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

// ---------------------------------------------------------------------------------------
// Trait phenotypes of a cross named from its models

namespace {

// The phenotypes met so far, by their names as text ids: one look-up per result, with no
// allocation once a phenotype is known.
class PhenotypesByNames {
public:
    // The phenotype with these names; a new one (numbered in order of meeting) when absent.
    int FindOrAdd(const TraitRuleSet::NameIds& ids, bool& added) {
        // Growing before probing keeps at most half the slots taken, so the probe below always
        // meets a free slot and ends. With 64 slots, adding a 33rd phenotype ((32 + 1) * 2 = 66 >
        // 64) first doubles the table to 128.
        if (size_t(count + 1) * 2 > slots.size())
            Grow();
        const quint64 hash = HashOf(ids.constData(), ids.size());
        // Linear probing from the hash's low bits; the mask works only because slots.size() is a
        // power of two.
        for (size_t slot = hash & (slots.size() - 1);; slot = (slot + 1) & (slots.size() - 1)) {
            const int phenotype = slots[slot];
            if (phenotype < 0) {
                slots[slot] = count;
                hashes.push_back(hash);
                starts.push_back(pool.size());
                pool.insert(pool.end(), ids.begin(), ids.end());
                added = true;
                return count++;
            }
            // The stored hash is compared first, so the id lists themselves are compared only on a
            // likely match.
            if (hashes[size_t(phenotype)] == hash && Equal(phenotype, ids)) {
                added = false;
                return phenotype;
            }
        }
    }
    int Count() const { return count; }
    TraitRuleSet::NameIds IdsOf(int phenotype) const {
        TraitRuleSet::NameIds ids;
        // A phenotype's ids end where the next phenotype's begin; those of the last one end at the
        // end of the pool.
        const size_t end = size_t(phenotype + 1) < starts.size() ? starts[size_t(phenotype + 1)] : pool.size();
        for (size_t i = starts[size_t(phenotype)]; i < end; ++i)
            ids.append(pool[i]);
        return ids;
    }

private:
    static quint64 HashOf(const int* ids, int size) {
        // Two ids at a time: the chain of multiplications is what a look-up waits for.
        quint64 hash = 0x9E3779B97F4A7C15ull * quint64(size + 1);
        int i = 0;
        for (; i + 1 < size; i += 2)
            hash = (hash ^ (quint64(quint32(ids[i])) | quint64(quint32(ids[i + 1])) << 32)) * 0xFF51AFD7ED558CCDull;
        if (i < size)
            hash = (hash ^ quint64(quint32(ids[i]))) * 0xFF51AFD7ED558CCDull;
        // Folds high bits into low ones, because the slot is taken from the low bits.
        return hash ^ (hash >> 29);
    }
    bool Equal(int phenotype, const TraitRuleSet::NameIds& ids) const {
        const size_t start = starts[size_t(phenotype)];
        const size_t end = size_t(phenotype + 1) < starts.size() ? starts[size_t(phenotype + 1)] : pool.size();
        return end - start == size_t(ids.size()) && std::equal(ids.begin(), ids.end(), pool.begin() + long(start));
    }
    void Grow() {
        // Rehashes from the stored hashes without touching the pool or the starts, so every
        // phenotype number already handed out stays valid.
        std::vector<int> grown(slots.empty() ? 64 : slots.size() * 2, -1);
        for (int phenotype = 0; phenotype < count; ++phenotype) {
            size_t slot = hashes[size_t(phenotype)] & (grown.size() - 1);
            while (grown[slot] >= 0)
                slot = (slot + 1) & (grown.size() - 1);
            grown[slot] = phenotype;
        }
        slots.swap(grown);
    }

    std::vector<int> slots; // phenotype per slot, -1 when free; a power of two
    std::vector<quint64> hashes;
    std::vector<size_t> starts; // where each phenotype's ids start in the pool
    std::vector<int> pool;
    int count = 0;
};

// Steps between two calls of the naming progress.
constexpr quint64 ProgressStep = 1u << 16;

// The largest table of phenotypes by combination of classes (4 bytes an entry); past it every
// result is named from its classes.
constexpr quint64 MaxCombinationTable = quint64(1) << 22;

} // namespace

// Binary search, which needs traitPhenotypes sorted by names in the order of QStringList's
// operator<; the model fill leaves them in that order. Returns -1 when no phenotype has exactly
// these names.
int CrossTraitPhenotypes::PositionOf(const QStringList& names) const {
    const auto it = std::lower_bound(
        traitPhenotypes.cbegin(), traitPhenotypes.cend(), names,
        [](const TraitPhenotypeEntry& entry, const QStringList& key) { return entry.names < key; });
    if (it == traitPhenotypes.cend() || it->names != names)
        return -1;
    return int(it - traitPhenotypes.cbegin());
}

void CrossTraitPhenotypes::clear() {
    traitPhenotypes.clear();
    offsets.clear();
    indices.clear();
}

// Rejects a cross past MaxTraitResults before any naming. A CalculationCancelled thrown during the
// fill clears the output and goes on to the caller. Other failures, including the out_of_range
// thrown below, clear it and return false with a message.
bool FillTraitPhenotypes(const TraitTable& traitTable, const GeneticModels& models, int category,
                         CrossTraitPhenotypes& phenotypes, EngineMessage& message, const NamingProgress& progress) {
    phenotypes.clear();
    ResultNumbering numbering(models, category);
    const quint64 count = numbering.Count();
    if (count > MaxTraitResults) {
        message = EngineMessage(MessageId::TooManyToPrint);
        return false;
    }
    try {
        TraitRuleSet rules(traitTable);
        // The parts lists and the probability of each entry of each model.
        const int modelCount = models.size();
        QVector<QVector<QStringList>> blocks(modelCount);
        std::vector<std::vector<double>> frequencies(static_cast<size_t>(modelCount));
        std::vector<quint32> radices(static_cast<size_t>(modelCount));
        for (int k = 0; k < modelCount; ++k) {
            const QList<PartsEntry>& parts = models.at(k)->PartsList(category);
            // A result's text takes the model's text entry of the same digit: two parts lists
            // joined to one text leave too few of them, and some result fails to be named.
            if (count > 0 && models.at(k)->TextList(category).size() < parts.size())
                throw std::out_of_range("combined result: digit past the end of a model's list");
            // Digit k of a result's index picks one of model k's entries, so the radix is the size
            // of that model's list.
            radices[size_t(k)] = quint32(parts.size());
            blocks[k].reserve(parts.size());
            for (const PartsEntry& entry : parts) {
                blocks[k].append(entry.parts);
                frequencies[size_t(k)].push_back(entry.frequency);
            }
        }
        TraitRuleSet::CrossNamer namer(rules, blocks);
        // The namer has already read the parts lists, so dropping them here frees that memory
        // before the walk.
        blocks.clear();

        // A result's phenotype is that of its combination of the blocks' classes: named once
        // per combination met and, unless the combinations are too many, looked up in a
        // table by the combination's number after that.
        std::vector<const quint32*> classOf(static_cast<size_t>(modelCount));
        std::vector<quint64> classWeights(static_cast<size_t>(modelCount));
        quint64 combinations = 1;
        for (int k = 0; k < modelCount; ++k) {
            classOf[size_t(k)] = namer.ClassesOf(k);
            // Mixed-radix numbering of class combinations, with weight 1 for the first block.
            // Class counts 3, 2 and 4 give weights 1, 3 and 6 and 24 combinations, and classes (2,
            // 1, 3) become combination 2 + 3 + 18 = 23.
            classWeights[size_t(k)] = combinations;
            combinations *= namer.ClassCount(k);
        }
        std::vector<qint32> phenotypeOfCombination(
            combinations <= MaxCombinationTable ? static_cast<size_t>(combinations) : 0, -1);
        const bool tabled = !phenotypeOfCombination.empty();
        // combinationFrom[k]: the part of the combination's number from blocks k onwards.
        std::vector<quint64> combinationFrom(static_cast<size_t>(modelCount) + 1, 0);
        std::vector<quint32> classes(static_cast<size_t>(modelCount));
        std::vector<const double*> frequencyOf(static_cast<size_t>(modelCount));
        for (int k = 0; k < modelCount; ++k)
            frequencyOf[size_t(k)] = frequencies[size_t(k)].data();

        // The walk, from the highest index down (every digit at its highest, the first model
        // counting down fastest): the phenotype of each result.
        PhenotypesByNames byNames;
        std::vector<double> probabilities;
        std::vector<quint32> sizes;
        std::vector<quint32> phenotypeOf(static_cast<size_t>(count));
        std::vector<quint32> digits(static_cast<size_t>(modelCount));
        for (int k = 0; k < modelCount; ++k)
            digits[size_t(k)] = radices[size_t(k)] > 0 ? radices[size_t(k)] - 1 : 0;
        // At the first result every digit is new, so every block's class and its share of the
        // combination number get worked out.
        int changed = modelCount - 1;
        TraitRuleSet::NameIds ids;
        if (progress)
            progress(0, count);
        for (quint64 walked = 0; walked < count; ++walked) {
            double probability = 1.0;
            for (int k = 0; k < modelCount; ++k)
                probability *= frequencyOf[size_t(k)][digits[size_t(k)]];
            // Only blocks 0 to changed took a new digit since the last result; the share of the
            // higher blocks, combinationFrom[changed + 1], still holds.
            for (int k = changed; k >= 0; --k) {
                classes[size_t(k)] = classOf[size_t(k)][digits[size_t(k)]];
                combinationFrom[size_t(k)] =
                    combinationFrom[size_t(k) + 1] + classes[size_t(k)] * classWeights[size_t(k)];
            }
            int phenotype = tabled ? phenotypeOfCombination[size_t(combinationFrom[0])] : -1;
            // Without the table every result is named from its classes; between calls the namer
            // folds in again only the blocks whose class changed.
            if (phenotype < 0) {
                namer.NamesOf(classes.data(), ids);
                bool added = false;
                phenotype = byNames.FindOrAdd(ids, added);
                if (added) {
                    probabilities.push_back(0.0);
                    sizes.push_back(0);
                }
                if (tabled)
                    phenotypeOfCombination[size_t(combinationFrom[0])] = phenotype;
            }
            probabilities[size_t(phenotype)] += probability;
            ++sizes[size_t(phenotype)];
            phenotypeOf[size_t(walked)] = quint32(phenotype);
            // The previous index: the first digit that is not 0 counts down, those before it
            // go back to their highest.
            changed = 0;
            while (changed < modelCount && digits[size_t(changed)] == 0) {
                digits[size_t(changed)] = radices[size_t(changed)] > 0 ? radices[size_t(changed)] - 1 : 0;
                ++changed;
            }
            if (changed < modelCount)
                --digits[size_t(changed)];
            // Reports progress after every 65536 results and once more at the end.
            if (progress && (walked + 1) % ProgressStep == 0)
                progress(walked + 1, count);
        }
        // Swapping in an empty vector releases the table's memory, since nothing reads it after
        // the walk.
        phenotypeOfCombination = std::vector<qint32>();

        // The phenotypes in the order of their names, each with its results in walk order.
        // Names compare as lists of texts; each distinct text is ranked once, so that two
        // phenotypes compare by the ranks of their texts.
        const int phenotypeCount = byNames.Count();
        std::vector<TraitRuleSet::NameIds> idsOf(static_cast<size_t>(phenotypeCount));
        std::vector<int> rankOf;
        for (int p = 0; p < phenotypeCount; ++p) {
            idsOf[size_t(p)] = byNames.IdsOf(p);
            for (int id : idsOf[size_t(p)]) {
                // rankOf grows to the largest id in use; ids no phenotype uses stay at -1 and get
                // no rank.
                if (size_t(id) >= rankOf.size())
                    rankOf.resize(size_t(id) + 1, -1);
                rankOf[size_t(id)] = 0;
            }
        }
        std::vector<int> used;
        for (size_t id = 0; id < rankOf.size(); ++id) {
            if (rankOf[id] == 0)
                used.push_back(int(id));
        }
        // The used texts are sorted once, so the sort of phenotypes below compares integers. Each
        // id has its own text, so comparing ranks orders name lists as QStringList's operator<
        // does, which is the order PositionOf relies on.
        std::sort(used.begin(), used.end(), [&rules](int a, int b) { return rules.Text(a) < rules.Text(b); });
        for (size_t r = 0; r < used.size(); ++r)
            rankOf[size_t(used[r])] = int(r);
        std::vector<int> order(static_cast<size_t>(phenotypeCount));
        for (int p = 0; p < phenotypeCount; ++p)
            order[size_t(p)] = p;
        std::sort(order.begin(), order.end(), [&idsOf, &rankOf](int a, int b) {
            const TraitRuleSet::NameIds& x = idsOf[size_t(a)];
            const TraitRuleSet::NameIds& y = idsOf[size_t(b)];
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [&rankOf](int i, int j) {
                return rankOf[size_t(i)] < rankOf[size_t(j)];
            });
        });
        QVector<QStringList> names(phenotypeCount);
        for (int p = 0; p < phenotypeCount; ++p)
            names[p] = rules.Texts(idsOf[size_t(p)]);
        std::vector<quint32> positionOf(static_cast<size_t>(phenotypeCount));
        // offsets are prefix sums of the result counts in sorted order: counts 3, 1 and 2 give 0,
        // 3, 4 and 6, and the phenotype at position i owns indices offsets[i] up to offsets[i +
        // 1].
        phenotypes.offsets.resize(phenotypeCount + 1);
        quint32 offset = 0;
        for (int position = 0; position < phenotypeCount; ++position) {
            const int p = order[size_t(position)];
            positionOf[size_t(p)] = quint32(position);
            phenotypes.traitPhenotypes.append(TraitPhenotypeEntry{names[p], probabilities[size_t(p)]});
            phenotypes.offsets[position] = offset;
            offset += sizes[size_t(p)];
        }
        phenotypes.offsets[phenotypeCount] = offset;
        phenotypes.indices.resize(int(count));
        // A counting sort: next holds each phenotype's next free place in indices, starting at its
        // offset.
        std::vector<quint32> next(phenotypes.offsets.cbegin(), phenotypes.offsets.cend() - 1);
        for (quint64 walked = 0; walked < count; ++walked) {
            const quint32 position = positionOf[phenotypeOf[size_t(walked)]];
            // Walk step w is index count - w, so the indices are 1-based and come out in
            // descending order within each phenotype.
            phenotypes.indices[int(next[position]++)] = quint32(count - walked);
        }
        if (progress)
            progress(count, count);
    } catch (const CalculationCancelled&) {
        phenotypes.clear();
        throw;
    } catch (const std::bad_alloc&) {
        phenotypes.clear();
        message = EngineMessage(MessageId::OutOfMemory);
        return false;
    } catch (...) {
        phenotypes.clear();
        message = EngineMessage(MessageId::CannotFillPhenotypes);
        return false;
    }
    return true;
}

TraitGenotypeList GenotypesOf(const CrossTraitPhenotypes& phenotypes, int position, const GeneticModels& models,
                              int category) {
    TraitGenotypeList genotypes;
    // A position out of range, or a set never filled (offsets empty), gives an empty list.
    if (position < 0 || position + 1 >= phenotypes.offsets.size())
        return genotypes;
    // Each model's texts and parts frequencies by digit, and the weight of its digit.
    const int modelCount = models.size();
    std::vector<const QList<TextEntry>*> texts;
    std::vector<const QList<PartsEntry>*> parts;
    std::vector<quint64> weights;
    const ResultNumbering numbering(models, category);
    for (int k = 0; k < modelCount; ++k) {
        texts.push_back(&models.at(k)->TextList(category));
        parts.push_back(&models.at(k)->PartsList(category));
        weights.push_back(numbering.Weight(k));
    }
    std::vector<quint32> digits(static_cast<size_t>(modelCount));
    const quint32 begin = phenotypes.offsets.at(position);
    const quint32 end = phenotypes.offsets.at(position + 1);
    genotypes.reserve(int(end - begin));
    for (quint32 i = begin; i < end; ++i) {
        // The digits of the index (the first model fastest), then the text in one piece.
        quint64 rest = phenotypes.indices.at(int(i)) - 1;
        int length = 0;
        TraitGenotype genotype;
        genotype.frequency = 1.0;
        for (int k = modelCount - 1; k >= 0; --k) {
            const quint64 weight = weights[size_t(k)];
            const quint32 radix = numbering.Radix(k);
            quint32 digit = 0;
            // A model with a single entry always takes digit 0, without dividing.
            if (radix > 1) {
                digit = quint32(rest / weight);
                rest -= quint64(digit) * weight;
            }
            digits[size_t(k)] = digit;
            length += texts[size_t(k)]->at(int(digit)).text.size();
        }
        // The lengths are summed first, so the text is allocated once and then filled in model
        // order.
        genotype.text.resize(length);
        QChar* out = genotype.text.data();
        for (int k = 0; k < modelCount; ++k) {
            const quint32 digit = digits[size_t(k)];
            // As in the fill, the frequency is the product of the chosen entries' frequencies.
            genotype.frequency *= parts[size_t(k)]->at(int(digit)).frequency;
            const QString& piece = texts[size_t(k)]->at(int(digit)).text;
            std::copy(piece.constBegin(), piece.constEnd(), out);
            out += piece.size();
        }
        genotypes.append(genotype);
    }
    return genotypes;
}

// Builds the names to look up for the chosen traits, read the way TraitNamesOf names a result. The
// wild-type trait is dropped, and an empty query falls back to it alone. Chosen traits red, 2 and
// !lethal with wild type wild give !lethal, 2.
QStringList TraitFindQuery(const QStringList& chosenTraits, const QString& wildTypeTrait) {
    QStringList query;
    QStringList sums;
    QString overriding;
    for (const QString& trait : chosenTraits) {
        if (trait == wildTypeTrait)
            continue;
        double number = 0.0;
        // ReadsAsNumber reads an empty trait as 0, so the empty check keeps an empty trait out of
        // the sums.
        if (!trait.isEmpty() && ReadsAsNumber(trait, number))
            sums.append(trait);
        // Only the first trait that starts with "!" is kept.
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
    // The negated test also turns a zero, negative or NaN sum into 0. A frequency of 0.1 within a
    // sum of 0.4 gives 25, and the result never exceeds 100.
    if (!(phenotypeSum > 0.0))
        return 0.0;
    return std::min(100.0, genotypeFrequency / phenotypeSum * 100.0);
}

double SimulatedGenotypeShare(double simulatedFrequency, double genotypeFrequency, double phenotypeSum) {
    if (!(phenotypeSum > 0.0))
        return 0.0;
    // A simulated frequency of 0.3, with a genotype of 0.1 within a sum of 0.4, gives 0.3 * 0.25 =
    // 0.075.
    return simulatedFrequency * std::min(1.0, genotypeFrequency / phenotypeSum);
}

// Each row holds the text, the expected count totalCount * frequency, the percent of the cross and
// the percent within the phenotype. totalCount 200, frequency 0.1 and sum 0.4 give 20, 10 and 25.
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
    // The phenotype's simulated frequency is split among its genotypes by their shares. With 30 in
    // a sample of 100 and the numbers above, a row shows 15, 7.5 and 25. A sample size of 0 or
    // less gives zero counts and cross percents.
    const double frequency = sampleSize > 0.0 ? simulatedCount / sampleSize : 0.0;
    QVector<TraitGenotypeRow> rows;
    rows.reserve(genotypes.size());
    for (const TraitGenotype& g : genotypes) {
        const double share = SimulatedGenotypeShare(frequency, g.frequency, sum);
        rows.append({g.text, totalCount * share, share * 100.0, ShareWithinPhenotype(g.frequency, sum)});
    }
    return rows;
}

// Up to six significant digits each: 7.5 and 25 read as "7.5 ( 25 )".
QString TraitGenotypeShareText(const TraitGenotypeRow& row) {
    return QString::number(row.crossPercent, 'g', 6) + QStringLiteral(" ( ") +
           QString::number(row.withinPercent, 'g', 6) + QStringLiteral(" )");
}

} // namespace Traits
